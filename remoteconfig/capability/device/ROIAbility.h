#ifndef YK_CONFIG_CAPABILITY_ROIABILITY_H
#define YK_CONFIG_CAPABILITY_ROIABILITY_H

// The region-of-interest capability of one channel (root ROIAbility): for
// the main, sub and third stream, how many fixed and tracking regions, their
// identifier ranges, name length, quality levels, detection switches and
// tracking modes ("all", "faceDetect", "moveTrack" are the ones the ROI page
// names). Below the root every class searches the children of whatever
// element it is handed.

#include "CBaseCapability.h"
#include "MinMaxElement.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

class FixROIRectCfg : public CBaseCapability {
public:
    explicit FixROIRectCfg(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement roiSupportEncodeType;
    int singleScreenFixROITotalNum = 0;
    MinMaxElement singleScreenFixROIID;
    int multiScreenFixROITotalNum = 0;
    MinMaxElement multiScreenFixROIID;
    MinMaxElement fixROINameLength;
    bool fixROIDetectEnable = false;  // an opt with any text
    MinMaxElement roiImageQualityLevel;
};

class TrackROIRectCfg : public CBaseCapability {
public:
    explicit TrackROIRectCfg(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement roiSupportEncodeType;
    int singleScreenTrackROITotalNum = 0;
    MinMaxElement singleScreenTrackROIID;
    int multiScreenTrackROITotalNum = 0;
    MinMaxElement multiScreenTrackROIID;
    bool trackROIDetectEnable = false;  // an opt with any text
    MinMaxElement roiImageQualityLevel;
    OptElement trackROIModeType;
};

// The limits of one stream; the three streams are read alike.
template <int Stream>
class ROIStream : public CBaseCapability {
public:
    explicit ROIStream(const std::string& xml = std::string()) { Parse(xml); }
    void Parse(const std::string& xml);

    FixROIRectCfg fixROIRectCfg;
    TrackROIRectCfg trackROIRectCfg;
};

using ROIMainStream = ROIStream<0>;
using ROISubStream = ROIStream<1>;
using ROIThirdStream = ROIStream<2>;

extern template class ROIStream<0>;
extern template class ROIStream<1>;
extern template class ROIStream<2>;

class ROIRectCfg : public CBaseCapability {
public:
    explicit ROIRectCfg(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    ROIMainStream mainStream;
    ROISubStream subStream;
    ROIThirdStream stream3;
};

// The document. Parse only adds; the ROI page empties its document before
// each request.
class ROIAbility : public CBaseCapability {
public:
    explicit ROIAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    int channelNO = 0;
    ROIRectCfg roiRectCfg;
};

}  // namespace KELO_CORE_NS

#endif

#ifndef YK_CONFIG_CAPABILITY_MAINCHANNEL_H
#define YK_CONFIG_CAPABILITY_MAINCHANNEL_H

#include "CBaseCapability.h"
#include "MinMaxOrRangeElement.h"
#include "OptElement.h"
#include "RangeElement.h"
#include "SmartCodecCap.h"
#include "VideoResolutionEntryOfAVCI.h"

#include <string>
#include <vector>

namespace KELO_CORE_NS {

// What one video stream of a channel offers: encodings, resolutions with
// their frame and bit rates, frame intervals, scalable coding and the smart
// codec. One class reads all five stream elements (main, sub, event, third
// and transcoding stream). CABAC alone never makes it capable; an EFrame
// element does, whatever its value. The program's older documents have no
// scalable coding and no smart codec.
class MainChannel : public CBaseCapability {
public:
    explicit MainChannel(const std::string& xml = std::string());
    ~MainChannel() override;

    void Parse(const std::string& xml);

    RangeElement VideoEncodeType;
    RangeElement VideoEncodeEfficiency;
    bool VideoCabac = false;
    std::vector<VideoResolutionEntryOfAVCI> VideoResolutionList;  // every entry, capable or not
    RangeElement VideoFrameRate;
    MinMaxOrRangeElement VideoBitrate;
    RangeElement IntervalBPFrame;
    OptElement SVCFunEnable;
    OptElement SVCSupportEncodeType;
    unsigned int EFrame = 0;
    KELO_CORE_NS::SmartCodecCap SmartCodecCap;
};

}  // namespace KELO_CORE_NS

#endif

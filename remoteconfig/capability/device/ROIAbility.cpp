/*
 * Reads how many fixed and tracking regions of interest each video stream of a channel can hold,
 * and within which limits. The text is cut down level by level: ROIAbility hands ROIRectCfg its
 * element, that one splits it into three streams, and each stream into a fixed and a tracking
 * part. Only the outermost class asks for its root by name. A part that becomes capable makes each
 * level above it capable in turn.
 */
#include "ROIAbility.h"

#include "CapabilityRead.h"
#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

FixROIRectCfg::FixROIRectCfg(const std::string& xml) { Parse(xml); }

void FixROIRectCfg::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOptions(*this, reader, "ROISupportEncodeType", roiSupportEncodeType, CapableRule::IfCapable);
    // The totals count by presence, unlike the ranges around them: a stated total of 0 still makes
    // this part capable, so callers need the number as well.
    ReadNumber(*this, reader, "singleScreenFixROITotalNum", singleScreenFixROITotalNum, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "singleScreenFixROIID", singleScreenFixROIID, CapableRule::IfCapable);
    ReadNumber(*this, reader, "multiScreenFixROITotalNum", multiScreenFixROITotalNum, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "multiScreenFixROIID", multiScreenFixROIID, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "fixROINameLength", fixROINameLength, CapableRule::IfCapable);
    // Any text in the opt sets the flag, so even "false" turns it on; this differs from flags that
    // wait for the word "true".
    ReadOptGiven(*this, reader, "fixROIDetectEnable", fixROIDetectEnable, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "ROIImageQualityLevel", roiImageQualityLevel, CapableRule::IfCapable);
}

TrackROIRectCfg::TrackROIRectCfg(const std::string& xml) { Parse(xml); }

void TrackROIRectCfg::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOptions(*this, reader, "ROISupportEncodeType", roiSupportEncodeType, CapableRule::IfCapable);
    ReadNumber(*this, reader, "singleScreenTrackROITotalNum", singleScreenTrackROITotalNum, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "singleScreenTrackROIID", singleScreenTrackROIID, CapableRule::IfCapable);
    ReadNumber(*this, reader, "multiScreenTrackROITotalNum", multiScreenTrackROITotalNum, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "multiScreenTrackROIID", multiScreenTrackROIID, CapableRule::IfCapable);
    ReadOptGiven(*this, reader, "trackROIDetectEnable", trackROIDetectEnable, CapableRule::OnPresence);
    ReadMinMaxAttributes(*this, reader, "ROIImageQualityLevel", roiImageQualityLevel, CapableRule::IfCapable);
    ReadOptions(*this, reader, "trackROIModeType", trackROIModeType, CapableRule::IfCapable);
}

// The Stream number is not used in the body. It only makes the three streams separate types; which
// element each one gets is decided in ROIRectCfg::Parse.
template <int Stream>
void ROIStream<Stream>::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "FixROIRectCfg", fixROIRectCfg, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "TrackROIRectCfg", trackROIRectCfg, CapableRule::IfCapable);
}

// Parse is defined in this source file, so other units can link only against the instantiations
// made here. A fourth stream needs its own line here and an extern declaration in the header.
template class ROIStream<0>;
template class ROIStream<1>;
template class ROIStream<2>;

ROIRectCfg::ROIRectCfg(const std::string& xml) { Parse(xml); }

void ROIRectCfg::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "MainStream", mainStream, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "SubStream", subStream, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "Stream3", stream3, CapableRule::IfCapable);
}

ROIAbility::ROIAbility(const std::string& xml) { Parse(xml); }

void ROIAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "ROIAbility");
    ReadNumber(*this, reader, "channelNO", channelNO, CapableRule::OnPresence);
    ReadSubDocument(*this, reader, "ROIRectCfg", roiRectCfg, CapableRule::IfCapable);
}

}  // namespace KELO_CORE_NS

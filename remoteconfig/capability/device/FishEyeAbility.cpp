#include "FishEyeAbility.h"

#include "CapabilityRead.h"
#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

FENeedReboot::FENeedReboot(const std::string& xml) { Parse(xml); }

void FENeedReboot::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadBoolean(*this, reader, "RealTimeOutputChange", realTimeOutputChange, CapableRule::OnPresence);
}

MotionDetectTrack::MotionDetectTrack(const std::string& xml) { Parse(xml); }

void MotionDetectTrack::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadOptions(*this, reader, "trackMode", trackMode, CapableRule::IfCapable);
}

FishEyeAbility::FishEyeAbility(const std::string& xml) { Parse(xml); }

void FishEyeAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "FishEyeAbility");
    ReadNumber(*this, reader, "channelNO", channelNO, CapableRule::OnPresence);
    ReadOptions(*this, reader, "correctMode", correctMode, CapableRule::IfCapable);
    ReadOptions(*this, reader, "mountType", mountType, CapableRule::IfCapable);
    ReadOptions(*this, reader, "streamOutputMode", streamOutputMode, CapableRule::IfCapable);
    ReadOptions(*this, reader, "realTimeOutput", realTimeOutput, CapableRule::IfCapable);
    ReadOptions(*this, reader, "previewMode", previewMode, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "NeedReboot", needReboot, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "MotionDetectTrack", motionDetectTrack, CapableRule::IfCapable);
}

}  // namespace KELO_CORE_NS

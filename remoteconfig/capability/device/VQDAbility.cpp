#include "VQDAbility.h"

#include "CapabilityRead.h"
#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

DiagnoseType::DiagnoseType(const std::string& xml) { Parse(xml); }

void DiagnoseType::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    // Each level carries Min, Max and an optional Default as children.
    ReadSubDocument(*this, reader, "BlurLevel", blurLevel, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "LumaLevel", lumaLevel, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "ChromaLevel", chromaLevel, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "SnowLevel", snowLevel, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "StreakLevel", streakLevel, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "FreezeLevel", freezeLevel, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "SignalLoseLevel", signalLoseLevel, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "PTZLevel", ptzLevel, CapableRule::IfCapable);
}

VQDLoopDiagnose::VQDLoopDiagnose(const std::string& xml) { Parse(xml); }

void VQDLoopDiagnose::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "DiagnoseType", diagnoseType, CapableRule::IfCapable);
    ReadOptions(*this, reader, "alarmHandleType", alarmHandleType, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "sensitivity", sensitivity, CapableRule::IfCapable);
}

VQDManualDiagnose::VQDManualDiagnose(const std::string& xml) { Parse(xml); }

void VQDManualDiagnose::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadTrueText(*this, reader, "enabled", enabled, TrueText::SetsOnly, CapableRule::WhenTrue);
}

VQDAbility::VQDAbility(const std::string& xml) { Parse(xml); }

void VQDAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "VQDAbility");
    ReadSubDocument(*this, reader, "VQDLoopDiagnose", loopDiagnose, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "VQDManualDiagnose", manualDiagnose, CapableRule::IfCapable);
}

}  // namespace KELO_CORE_NS

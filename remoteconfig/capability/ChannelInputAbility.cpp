#include "ChannelInputAbility.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

ChannelInputAbility::ChannelInputAbility(const std::string& xml) { Parse(xml); }

void ChannelInputAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "ChannelInputAbility");
    if (reader.FindElem("channelNO")) {
        const std::string text = reader.GetData();
        if (!text.empty()) {
            ConvertLeaf(text, channelNO);
            SetCapable();
        }
    }
    if (reader.FindElem("CameraInterface")) {
        CameraInterface.Parse(reader.GetSubDoc());
        if (CameraInterface.m_bCapable) {
            SetCapable();
        }
    }
    if (reader.FindElem("WD1Enable")) {
        WD1Enable = reader.GetAttrib("opt") == "true";
        SetCapable();
    }
    if (ReadElemOptions(reader, "recordPlanAbility", recordPlanAbility)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS

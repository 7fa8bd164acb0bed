#include "GetAccessDeviceChannelAbility.h"

#include "CapabilityRead.h"
#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

GetAccessDeviceChannelAbility::GetAccessDeviceChannelAbility(const std::string& xml) { Parse(xml); }

void GetAccessDeviceChannelAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadBoolean(*this, reader, "Enable", enable, CapableRule::OnPresence);
    ReadBoolean(*this, reader, "SupportActivateIPC", supportActivateIPC, CapableRule::OnPresence);
    ReadBoolean(*this, reader, "SupportCheckIPCRiskPwd", supportCheckIPCRiskPwd, CapableRule::OnPresence);
}

}  // namespace KELO_CORE_NS

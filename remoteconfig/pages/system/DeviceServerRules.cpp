#include "system/DeviceServerRules.h"

#include "DevModuleServerCfg.h"

namespace YKConfig {

DeviceServerRules::Offered DeviceServerRules::FromCapability(const KELO_CORE_NS::DevModuleServerCfg& services) {
    Offered offered;
    offered.irLight = !services.irLampServer.m_options.empty();
    offered.telnet = !services.telnetServer.m_options.empty();
    offered.abf = !services.abfServer.m_options.empty();
    return offered;
}

DeviceServerRules::Checks DeviceServerRules::Show(const NET_DVR_DEVSERVER_CFG& record, const Offered& offered,
                                                  Checks shown) {
    if (offered.irLight) {
        shown.irLight = record.byIrLampServer != 0;
    }
    if (offered.telnet) {
        shown.telnet = record.byTelnetServer != 0;
    }
    if (offered.abf) {
        if (record.byABFServer == 0) {
            shown.abf = true;
        } else if (record.byABFServer == 1) {
            shown.abf = false;
        }
    }
    return shown;
}

void DeviceServerRules::Store(const Checks& checks, const Offered& offered, NET_DVR_DEVSERVER_CFG& record) {
    if (offered.irLight) {
        record.byIrLampServer = checks.irLight ? 1 : 0;
    }
    if (offered.telnet) {
        record.byTelnetServer = checks.telnet ? 1 : 0;
    }
    if (offered.abf) {
        record.byABFServer = checks.abf ? 0 : 1;
    }
}

}  // namespace YKConfig

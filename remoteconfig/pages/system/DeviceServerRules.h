#ifndef YK_CONFIG_PAGES_SYSTEM_DEVICESERVERRULES_H
#define YK_CONFIG_PAGES_SYSTEM_DEVICESERVERRULES_H

#include "Public/GuiVariant.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace KELO_CORE_NS {
class DevModuleServerCfg;
}

namespace YKConfig {

// The service switches record (config id 86) and the boxes of its page,
// without widgets: which boxes the device offers and how their states land in
// bytes 4 (IR lamp), 5 (telnet) and 6 (ABF, inverted).
class DeviceServerRules {
public:
    struct Offered {
        bool irLight = false;
        bool telnet = false;
        bool abf = false;
    };
    struct Checks {
        bool irLight = false;
        bool telnet = false;
        bool abf = false;
    };

    // A switch is offered when its element lists at least one option.
    static Offered FromCapability(const KELO_CORE_NS::DevModuleServerCfg& services);
    // "Hardware" heads the IR lamp and ABF boxes, "Software" the telnet box.
    static bool HardwareShown(const Offered& offered) { return offered.irLight || offered.abf; }
    static bool SoftwareShown(const Offered& offered) { return offered.telnet; }

    // The boxes for the record; `shown` holds their states before, which a
    // hidden box and an ABF byte other than 0 or 1 keep.
    static Checks Show(const NET_DVR_DEVSERVER_CFG& record, const Offered& offered, Checks shown);
    // The boxes into the record; a hidden box leaves its byte as read.
    static void Store(const Checks& checks, const Offered& offered, NET_DVR_DEVSERVER_CFG& record);
};

}  // namespace YKConfig

#endif

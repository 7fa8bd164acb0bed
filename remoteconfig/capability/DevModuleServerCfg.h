#ifndef YK_CONFIG_CAPABILITY_DEVMODULESERVERCFG_H
#define YK_CONFIG_CAPABILITY_DEVMODULESERVERCFG_H

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

// The options of the device's telnet, infrared lamp and auto back focus
// services; capable when any of them lists an option.
class DevModuleServerCfg : public CBaseCapability {
public:
    explicit DevModuleServerCfg(const std::string& xml = std::string());

    // xml: the element's own markup.
    void Parse(const std::string& xml);

    OptElement telnetServer;
    OptElement irLampServer;
    OptElement abfServer;
};

}  // namespace KELO_CORE_NS

#endif

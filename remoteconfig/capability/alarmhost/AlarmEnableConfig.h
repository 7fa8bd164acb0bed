#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMENABLECONFIG_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMENABLECONFIG_H

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// What a panel lets the operator enable, and the purposes of its serial ports.
class AlarmEnableConfig : public CBaseCapability {
public:
    explicit AlarmEnableConfig(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    bool enabled = false;
    OptElement enableType;
    OptElement serialPurpose;
};

}  // namespace YKConfig

#endif

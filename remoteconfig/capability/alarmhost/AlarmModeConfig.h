#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMMODECONFIG_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMMODECONFIG_H

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// How a panel uploads its data: by channel or by point.
class AlarmModeConfig : public CBaseCapability {
public:
    explicit AlarmModeConfig(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    bool enable = false;
    OptElement dataUploadMode;
};

}  // namespace YKConfig

#endif

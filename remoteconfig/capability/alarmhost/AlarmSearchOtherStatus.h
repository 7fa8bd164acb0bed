#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSEARCHOTHERSTATUS_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSEARCHOTHERSTATUS_H

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The other status kinds a panel can be queried for.
class AlarmSearchOtherStatus : public CBaseCapability {
public:
    explicit AlarmSearchOtherStatus(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    bool enabled = false;
    OptElement otherStatusType;
};

}  // namespace YKConfig

#endif

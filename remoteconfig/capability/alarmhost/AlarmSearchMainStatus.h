#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSEARCHMAINSTATUS_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSEARCHMAINSTATUS_H

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The main status kinds the zone status page can query.
class AlarmSearchMainStatus : public CBaseCapability {
public:
    explicit AlarmSearchMainStatus(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    bool enabled = false;
    OptElement mainStatusType;
};

}  // namespace YKConfig

#endif

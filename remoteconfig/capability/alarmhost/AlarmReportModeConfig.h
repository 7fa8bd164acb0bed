#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMREPORTMODECONFIG_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMREPORTMODECONFIG_H

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// How the centres are reported to: data types, channel mode and the reports
// that are uploaded.
class AlarmReportModeConfig : public CBaseCapability {
public:
    explicit AlarmReportModeConfig(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    bool enabled = false;
    bool valid = false;
    OptElement dataType;
    bool alarmChannelMode = false;
    bool dealFailCenter = false;
    OptElement uploadZoneReport;
    OptElement uploadNonZoneReport;
};

}  // namespace YKConfig

#endif

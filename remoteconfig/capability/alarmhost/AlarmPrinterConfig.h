#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMPRINTERCONFIG_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMPRINTERCONFIG_H

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The panel's printer and what it can print.
class AlarmPrinterConfig : public CBaseCapability {
public:
    explicit AlarmPrinterConfig(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    bool enablePrinter = false;
    bool printTime = false;
    bool faultDetect = false;
    OptElement alarmInfo;
    OptElement deviceInfo;
    OptElement operateInfo;
};

}  // namespace YKConfig

#endif

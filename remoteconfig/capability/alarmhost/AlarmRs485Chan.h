#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMRS485CHAN_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMRS485CHAN_H

#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The RS-485 channel and sub-channel numbers a history search may name.
class AlarmRs485Chan : public CBaseCapability {
public:
    explicit AlarmRs485Chan(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    MinMaxAttributeElement chanNo;
    MinMaxAttributeElement subChanNo;
};

}  // namespace YKConfig

#endif

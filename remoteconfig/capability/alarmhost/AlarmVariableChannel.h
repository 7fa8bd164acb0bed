#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMVARIABLECHANNEL_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMVARIABLECHANNEL_H

#include "CBaseCapability.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// A channel kind that variables can come from: whether the kind, its
// channel and its sub-channel can be given. The local sensor, local switch
// and RS-485 kinds have this one shape, read once here; the point page
// offers the kinds that are capable.
class AlarmVariableChannel : public CBaseCapability {
public:
    explicit AlarmVariableChannel(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    bool enable = false;
    bool channel = false;
    bool subChannel = false;
};

struct AlarmLocalSensor : AlarmVariableChannel {
    using AlarmVariableChannel::AlarmVariableChannel;
};
struct AlarmLocalSwitch : AlarmVariableChannel {
    using AlarmVariableChannel::AlarmVariableChannel;
};
struct AlarmRs485 : AlarmVariableChannel {
    using AlarmVariableChannel::AlarmVariableChannel;
};

}  // namespace YKConfig

#endif

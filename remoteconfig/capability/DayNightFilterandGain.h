#ifndef YK_CONFIG_CAPABILITY_DAYNIGHTFILTERANDGAIN_H
#define YK_CONFIG_CAPABILITY_DAYNIGHTFILTERANDGAIN_H

#include "EnabledSwitch.h"

namespace KELO_CORE_NS {

// Whether the day/night switch can follow the gain.
class DayNightFilterandGain : public EnabledSwitch {
public:
    using EnabledSwitch::EnabledSwitch;
};

}  // namespace KELO_CORE_NS

#endif

#ifndef YK_CONFIG_CAPABILITY_WHITEBALANCEANDBACKLIGHT_H
#define YK_CONFIG_CAPABILITY_WHITEBALANCEANDBACKLIGHT_H

#include "EnabledSwitch.h"

namespace KELO_CORE_NS {

// Whether the white balance can follow the backlight compensation.
class WhiteBalanceandBacklight : public EnabledSwitch {
public:
    using EnabledSwitch::EnabledSwitch;
};

}  // namespace KELO_CORE_NS

#endif

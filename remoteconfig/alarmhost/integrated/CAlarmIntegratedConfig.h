#ifndef YK_CONFIG_ALARMHOST_CALARMINTEGRATEDCONFIG_H
#define YK_CONFIG_ALARMHOST_CALARMINTEGRATEDCONFIG_H

#include "CAlarmHostLogin.h"

namespace YKConfig {

// An alarm panel's zone lists and abilities for its pages, over the panel's
// login. Its operations join with the alarm-host pages.
class CAlarmIntegratedConfig : public CAlarmHostLogin {};

}  // namespace YKConfig

#endif

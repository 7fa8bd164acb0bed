#ifndef YK_CONFIG_ALARMHOST_CALARMDEVICEINTEGRATEDSTATUS_H
#define YK_CONFIG_ALARMHOST_CALARMDEVICEINTEGRATEDSTATUS_H

#include "CAlarmHostLogin.h"

namespace YKConfig {

// Reads an alarm panel's status for its status window, over the panel's
// login. Its reads join with the status pages.
class CAlarmDeviceIntegratedStatus : public CAlarmHostLogin {};

}  // namespace YKConfig

#endif

#ifndef YK_CONFIG_ALARMHOST_CALARMDEVICEINTEGRATEDOPERATOR_H
#define YK_CONFIG_ALARMHOST_CALARMDEVICEINTEGRATEDOPERATOR_H

#include "CAlarmHostLogin.h"

namespace YKConfig {

// Arms, disarms and controls an alarm panel for its operation window, over
// the panel's login. Its commands join with the operation pages.
class CAlarmDeviceIntegratedOperator : public CAlarmHostLogin {};

}  // namespace YKConfig

#endif

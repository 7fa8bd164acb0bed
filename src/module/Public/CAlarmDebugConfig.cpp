#include "Public/CAlarmDebugConfig.h"

namespace Kelo7310 {

const char* const CAlarmDebugConfig::kSwitchNames[kSwitchCount] = {"OnAlarm"};

}  // namespace Kelo7310

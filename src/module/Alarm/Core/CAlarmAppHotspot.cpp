#include "Alarm/Core/CAlarmAppHotspot.h"

namespace Kelo7310 {

bool CAlarmAppHotspot::FilterAlarmType(AlarmType::Type type) { return IsNotVideoAlarm(type); }

}  // namespace Kelo7310

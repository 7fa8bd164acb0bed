#include "Alarm/Core/CAlarmAppViewVideo.h"

namespace Kelo7310 {

bool CAlarmAppViewVideo::FilterAlarmType(AlarmType::Type type) { return IsNotVideoAlarm(type); }

}  // namespace Kelo7310

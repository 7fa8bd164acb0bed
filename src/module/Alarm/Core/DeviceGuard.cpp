#include "Alarm/Core/DeviceGuard.h"

#include "Public/StringResource.h"

namespace Kelo7310 {

const char* DeviceGuardTraits::Format() { return g_struStrResource.szDeviceAlarmSetupFailed; }

}  // namespace Kelo7310

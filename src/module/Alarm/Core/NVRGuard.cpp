#include "Alarm/Core/NVRGuard.h"

#include "Public/StringResource.h"

namespace Kelo7310 {

const char* NVRGuardTraits::Format() { return g_struStrResource.szNVRAlarmSetupFailed; }

}  // namespace Kelo7310

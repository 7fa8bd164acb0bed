#ifndef KELO_MODULE_ALARM_CORE_DEVICEGUARD_H
#define KELO_MODULE_ALARM_CORE_DEVICEGUARD_H

#include <cstddef>

#include "Alarm/Core/CAlarmGuardBase.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "Alarm/Core/CObservableAlarmGuard.h"

namespace Kelo7310 {

// The subject side of a device guard.
class CObservableDeviceGuard : public CObservableAlarmGuard {};

struct DeviceGuardTraits {
    using Target = CDevice;
    using Observable = CObservableDeviceGuard;
    static constexpr int kLogoutBegins = CObservableDevice::StatePreLogout;
    static constexpr const char* kClassName = "CDeviceGuard";
    static constexpr const char* kBuiltInFormat = "Failed to setup alarm, device name: %s, error code: %d.";
    static constexpr std::size_t kMaxChars = 499;
    static const char* Format();
    static bool IsLoggedIn(const CDevice& device) { return device.IsLogin(); }
};

// Keeps the SDK alarm channel of one armed device open while the device is
// logged in.
class CDeviceGuard : public CAlarmGuardBase<DeviceGuardTraits> {
public:
    CDeviceGuard(const CHandle<CDevice>& device, bool observe) : CAlarmGuardBase(device, observe) {}
};

}  // namespace Kelo7310

#endif

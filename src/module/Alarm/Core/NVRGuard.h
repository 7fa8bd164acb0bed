#ifndef KELO_MODULE_ALARM_CORE_NVRGUARD_H
#define KELO_MODULE_ALARM_CORE_NVRGUARD_H

#include <cstddef>

#include "Alarm/Core/CAlarmGuardBase.h"
#include "InfoMgr/NVRMgr/NVR/CNVR.h"
#include "Alarm/Core/CObservableAlarmGuard.h"

namespace Kelo7310 {

// The subject side of a storage-server guard.
class CObservableNVRGuard : public CObservableAlarmGuard {};

struct NVRGuardTraits {
    using Target = CNVR;
    using Observable = CObservableNVRGuard;
    static constexpr int kLogoutBegins = CObservableNVR::StatePreLogout;
    static constexpr const char* kClassName = "CNVRGuard";
    static constexpr const char* kBuiltInFormat = "Failed to setup alarm, NVR name: %s, error code: %d.";
    static constexpr std::size_t kMaxChars = 199;
    static const char* Format();
    static bool IsLoggedIn(const CNVR& nvr) { return nvr.GetUserID() >= 0; }
};

// Keeps the SDK alarm channel of one armed storage server open while the
// server is logged in.
class CNVRGuard : public CAlarmGuardBase<NVRGuardTraits> {
public:
    CNVRGuard(const CHandle<CNVR>& server, bool observe) : CAlarmGuardBase(server, observe) {}

    // The server exists and is logged in.
    bool IsEnable() const { return CanArm(); }
};

}  // namespace Kelo7310

#endif

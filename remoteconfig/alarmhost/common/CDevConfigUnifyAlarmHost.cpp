// The hub's alarm panel objects: the hub stands below the panel's layer and
// only declares them, so they are made, bound and counted here.
#include <new>

#include "CDevConfigUnify.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "integrated/CAlarmDeviceIntegratedOperator.h"
#include "integrated/CAlarmDeviceIntegratedStatus.h"
#include "integrated/CAlarmIntegratedConfig.h"

namespace YKConfig {

// Copying is deleted because the destructor deletes helper, and two copies would delete it twice.
// The other three objects are held by value and live exactly as long as the struct.
struct CDevConfigUnify::AlarmHostParts {
    AlarmHostParts() = default;
    AlarmHostParts(const AlarmHostParts&) = delete;
    AlarmHostParts& operator=(const AlarmHostParts&) = delete;
    // A destructor's body runs before the members are destroyed, so helper goes while the other
    // three still exist.
    ~AlarmHostParts() { delete helper; }

    CAlarmDeviceAbilityHelper* helper = nullptr;
    CAlarmIntegratedConfig config;
    CAlarmDeviceIntegratedOperator integratedOperator;
    CAlarmDeviceIntegratedStatus status;
};

CDevConfigUnify::AlarmHostParts* CDevConfigUnify::NewAlarmHostParts() { return new AlarmHostParts; }

// The delete needs the complete struct, which is defined in this file. A null pointer is accepted.
void CDevConfigUnify::DeleteAlarmHostParts(AlarmHostParts* parts) { delete parts; }

// Needs m_alarmHostParts to be set. It can be called again: an existing helper is kept, while the
// other three objects take the new user id.
bool CDevConfigUnify::BindAlarmHostParts(int userId) {
    AlarmHostParts& parts = *m_alarmHostParts;
    if (parts.helper == nullptr) {
        // On a failed allocation helper stays null and the result is false, but the user ids below
        // are still set; a later call tries again.
        parts.helper = new (std::nothrow) CAlarmDeviceAbilityHelper(this);
    }
    parts.config.SetUserID(userId);
    parts.integratedOperator.SetUserID(userId);
    parts.status.SetUserID(userId);
    return parts.helper != nullptr;
}

// Null when there are no parts, and also until BindAlarmHostParts has made the helper, so callers
// must check it.
CAlarmDeviceAbilityHelper* CDevConfigUnify::GetAlarmDevAbilityHepler() {
    return m_alarmHostParts ? m_alarmHostParts->helper : nullptr;
}

// The parts must exist. The pointer stays theirs, so the caller must not delete it or keep it
// beyond them.
CAlarmIntegratedConfig* CDevConfigUnify::GetAlarmDevOperator() { return &m_alarmHostParts->config; }

CAlarmDeviceIntegratedOperator* CDevConfigUnify::GetAlarmDevIntegratedOperator() {
    return &m_alarmHostParts->integratedOperator;
}

CAlarmDeviceIntegratedStatus* CDevConfigUnify::GetAlarmDevIntegratedStatus() { return &m_alarmHostParts->status; }

// Local and extended triggers together: 4 and 8 give 12. Without a helper the count is 0.
int CDevConfigUnify::GetAlarmDeviceAlarmOutCount() {
    CAlarmDeviceAbilityHelper* helper = GetAlarmDevAbilityHepler();
    if (helper == nullptr) {
        return 0;
    }
    return helper->GetLocalTriggerNum() + helper->GetExtendTriggerNum();
}

}  // namespace YKConfig

#ifndef KELO_MODULE_ALARM_CORE_CALARMGUARDBASE_H
#define KELO_MODULE_ALARM_CORE_CALARMGUARDBASE_H

#include <mutex>
#include <string>

#include "Alarm/Core/AlarmSetupText.h"
#include "Alarm/Core/CGuardLifetime.h"
#include "Log/logmodule.h"
#include "Public/CHandle.h"
#include "Public/CHandleException.h"
#include "Public/CObserver.h"
#include "XRNetSDK.h"

namespace Kelo7310 {

// Hands an arming failure to the alarm manager's error callback.
void SendAlarmGuardError(const std::string& text);

// What a device guard and a storage-server guard share: the SDK alarm
// channel of one target, open whenever the target is logged in. Traits
// name the target, when it may be armed, the state that announces its
// logout and the failure text.
//
// The guard's mutex serialises opening and closing; observers and the
// error callback run without it.
template <class Traits>
class CAlarmGuardBase : public Traits::Observable, public CObserver {
public:
    using Target = typename Traits::Target;
    using StateType = typename Traits::Observable::StateType;

    CAlarmGuardBase(const CHandle<Target>& target, bool observe) : m_target(target), m_bObserve(observe) {
        CGuardLifetime::Add(this);
        if (!m_target.Empty() && m_bObserve) {
            m_pObserved = m_target.GetObservable();
            RegisterWith(m_pObserved);
        }
    }

    // Closes the channel once the guard is retired: closing first would let
    // a login notification already on its way open it again on a guard
    // about to go.
    ~CAlarmGuardBase() override {
        Retire();
        CloseIfArmed(true);
    }

    // Stops observing and waits for the calls already inside the guard; no
    // call gets in afterwards. The owner retires a guard before deleting
    // it, so that no notification reaches it while its destructors run.
    void Retire() {
        CObservable* observed = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            std::swap(observed, m_pObserved);
        }
        if (observed != nullptr) {
            UnregisterWith(observed);
        }
        CGuardLifetime::Retire(this);
    }

    CAlarmGuardBase(const CAlarmGuardBase&) = delete;
    CAlarmGuardBase& operator=(const CAlarmGuardBase&) = delete;

    // Opens the channel when the target is logged in; true when it is open.
    // A failure is logged and sent to the manager's error callback.
    bool OnGuard() {
        CGuardLifetime::CCall call(this);
        return call && Open();
    }

    // Closes an open channel while the target is still logged in.
    void OffGuard() {
        CGuardLifetime::CCall call(this);
        if (call) {
            CloseIfArmed(true);
        }
    }

    // The target's login opens the channel; the beginning of its logout
    // closes it while the login is still valid.
    void Update() override {
        CGuardLifetime::CCall call(this);
        if (!call) {
            return;
        }
        try {
            if (m_target.Empty()) {
                return;
            }
            const int state = m_target->GetState();
            if (state == 1) {
                Open();
            } else if (state == Traits::kLogoutBegins) {
                CloseIfArmed(false);
            }
        } catch (const CHandleException&) {
            // The target went meanwhile.
        }
    }

    LONG GetAlarmHandle() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lAlarmHandle;
    }

protected:
    // Whether the target may be armed now: it exists and is logged in.
    bool CanArm() const {
        try {
            return !m_target.Empty() && Traits::IsLoggedIn(*m_target.CurrentLink());
        } catch (const CHandleException&) {
            return false;
        }
    }

    const CHandle<Target>& TargetHandle() const { return m_target; }

private:
    bool Open() {
        std::unique_lock<std::mutex> lock(m_mutex);
        try {
            if (m_target.Empty() || !Traits::IsLoggedIn(*m_target.CurrentLink())) {
                return false;
            }
            if (m_lAlarmHandle != -1) {
                return true;
            }
            m_lAlarmHandle = NET_DVR_SetupAlarmChan_V30(m_target->GetUserID());
            if (m_lAlarmHandle != -1) {
                lock.unlock();
                this->NotifyObservers(static_cast<StateType>(1));
                return true;
            }
            const int error = static_cast<int>(NET_DVR_GetLastError());
            const std::string text = FormatAlarmSetupFailure(Traits::Format(), Traits::kBuiltInFormat,
                                                             m_target->GetName(), error, Traits::kMaxChars);
            KELO_LOG(DBG, "[tq][%s::OnGuard]%s", Traits::kClassName, text.c_str());
            lock.unlock();
            SendAlarmGuardError(text);
            return false;
        } catch (const CHandleException&) {
            return false;
        }
    }

    // Closes an open channel; with needLogin only while the target is
    // still logged in (a logout that has ended took the channel with it).
    void CloseIfArmed(bool needLogin) {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_lAlarmHandle == -1 || (needLogin && !CanArm())) {
            return;
        }
        NET_DVR_CloseAlarmChan_V30(m_lAlarmHandle);
        m_lAlarmHandle = -1;
        lock.unlock();
        this->NotifyObservers(static_cast<StateType>(2));
    }

    CHandle<Target> m_target;
    bool m_bObserve;
    LONG m_lAlarmHandle = -1;
    mutable std::mutex m_mutex;
    CObservable* m_pObserved = nullptr;  // the target handle's link, while observed
};

}  // namespace Kelo7310

#endif

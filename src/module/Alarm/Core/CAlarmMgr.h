#ifndef KELO_MODULE_ALARM_CORE_CALARMMGR_H
#define KELO_MODULE_ALARM_CORE_CALARMMGR_H

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Alarm/Core/CBaseAlarmFactory.h"
#include "Alarm/Core/DeviceGuard.h"
#include "Alarm/Core/NVRGuard.h"
#include "InfoMgr/DataProcess/CAlarmGuardDataProcess.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/NVRMgr/NVR/CNVR.h"
#include "Public/CHandle.h"
#include "Public/CRelinkableHandle.h"

namespace Kelo7310 {

class CAlarmListener;

// The entry of the alarm core, reached through CSingleton<CAlarmMgr>: which
// devices and storage servers are armed (one guard each, the list kept in
// TInfo_AlarmGuard so that it survives restarts), the start and stop of
// the alarm centre and the SDK alarm source, and the one callback that
// shows arming errors.
//
// A map's mutex is held only to look up, insert or remove; never while a
// guard arms, disarms or goes, nor while the database is written. A failed
// statement on the guard table reaches the caller as CError.
class CAlarmMgr {
public:
    using GuardErrorCallBack = void (*)(const std::string& text, void* user);

    CAlarmMgr();
    ~CAlarmMgr();
    CAlarmMgr(const CAlarmMgr&) = delete;
    CAlarmMgr& operator=(const CAlarmMgr&) = delete;

    bool IsOnGuard(const CHandle<CDevice>& device) const;
    bool IsOnGuard(const CHandle<CNVR>& server) const;
    // Arms for good (stores the row the first time) and opens the channel
    // when logged in. An empty handle for an empty or deleted target; a
    // failed opening still gives the guard and was reported as a text.
    CHandle<CDeviceGuard> OnGuard(const CHandle<CDevice>& device);
    CHandle<CNVRGuard> OnGuard(const CHandle<CNVR>& server);
    CHandle<CDeviceGuard> FindGuard(const CHandle<CDevice>& device) const;
    CHandle<CNVRGuard> FindGuard(const CHandle<CNVR>& server) const;
    // Disarms for good: every copy of the guard's handle becomes empty, the
    // channel closes, the row goes. Nothing for a target not armed.
    void DelGuard(const CHandle<CDevice>& device);
    void DelGuard(const CHandle<CNVR>& server);

    void RegisterListener(CAlarmListener* listener);
    void UnregisterListener(CAlarmListener* listener);
    void ClearAlarms();

    // A null callback switches the reports off. The callback runs on the
    // arming thread with the callback lock held.
    void SetGuardErrorMsgCallBack(GuardErrorCallBack callback, void* user);
    // Switches the reports off only while `user` is the one installed, so
    // an object that leaves cannot withdraw its successor's callback; a
    // report in flight is waited for.
    void RemoveGuardErrorMsgCallBack(void* user);
    void SendErrorMsg(const std::string& text);

    // Guards of the stored list, then the centre, then the alarm source.
    void InitAlarmMgr();
    // The alarm source, the centre, then the guards; the rows stay.
    void UninitAlarmMgr();
    void ClearDeviceGuards();
    void ClearNVRGuards();

    CBaseAlarmFactory* GetAlarmSource() const { return m_pAlarmSource; }

private:
    template <class T, class G>
    struct Guards {
        std::map<CHandle<T>, CRelinkableHandle<G>> map;
        mutable std::mutex mutex;
    };

    template <class T, class G>
    CHandle<G> Arm(Guards<T, G>& guards, const CHandle<T>& target, bool storeRow);
    template <class T, class G>
    void Disarm(Guards<T, G>& guards, const CHandle<T>& target);
    template <class T, class G>
    static CHandle<G> Find(const Guards<T, G>& guards, const CHandle<T>& target);
    // The guards of the targets on the stored list, without writing rows.
    template <class T, class G>
    void ArmStored(Guards<T, G>& guards, const std::vector<CHandle<T>>& targets,
                   const std::vector<tagAlarmGuardData>& rows);
    template <class G>
    static void Release(CRelinkableHandle<G>& guard);
    template <class T, class G>
    static void ClearGuards(Guards<T, G>& guards);

    Guards<CDevice, CDeviceGuard> m_deviceGuards;
    Guards<CNVR, CNVRGuard> m_nvrGuards;
    CBaseAlarmFactory* m_pAlarmSource;
    bool m_bObserve = true;
    GuardErrorCallBack m_pCallBack = nullptr;
    void* m_pUser = nullptr;
    // Recursive: a callback may set or clear itself.
    std::recursive_mutex m_callbackMutex;
};

}  // namespace Kelo7310

#endif

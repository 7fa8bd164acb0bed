/*
 * Keeps one guard per armed device or storage server, stores a row for each target armed on
 * request, and starts and stops the alarm factory and the alarm centre. Arm and Disarm work on
 * both the guard map and the rows; ArmStored rebuilds guards from the rows at start-up, and
 * ClearGuards drops guards but leaves the rows. Each map has its own mutex, held only for a lookup
 * or change, while guards are built, opened and released outside it.
 */
#include "Alarm/Core/CAlarmMgr.h"

#include <algorithm>
#include <vector>

#include "Alarm/Core/CAlarmCenter.h"
#include "Alarm/Core/CAlarmFactoryV30.h"
#include "InfoMgr/DataProcess/CAlarmGuardDataProcess.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"

namespace Kelo7310 {

namespace {

// Only the device key is set here, and only the server key in the overload below. A target that
// has gone makes this throw CHandleException, which the callers catch.
tagAlarmGuardData RowOf(const CHandle<CDevice>& device) {
    tagAlarmGuardData row;
    row.DeviceLSH = device->GetLSH();
    return row;
}

tagAlarmGuardData RowOf(const CHandle<CNVR>& server) {
    tagAlarmGuardData row;
    row.NVRLSH = server->GetLSH();
    return row;
}

bool IsStored(const std::vector<tagAlarmGuardData>& rows, const CHandle<CDevice>& device) {
    const unsigned int key = device->GetLSH();
    return std::any_of(rows.begin(), rows.end(), [key](const tagAlarmGuardData& row) { return row.DeviceLSH == key; });
}

bool IsStored(const std::vector<tagAlarmGuardData>& rows, const CHandle<CNVR>& server) {
    const unsigned int key = server->GetLSH();
    return std::any_of(rows.begin(), rows.end(), [key](const tagAlarmGuardData& row) { return row.NVRLSH == key; });
}

}  // namespace

// Guards call this after unlocking their own mutex, so the error callback may use the guard that
// failed.
void SendAlarmGuardError(const std::string& text) { CSingleton<CAlarmMgr>::Instance()->SendErrorMsg(text); }

CAlarmMgr::CAlarmMgr() : m_pAlarmSource(new CAlarmFactoryV30()) {}

CAlarmMgr::~CAlarmMgr() { delete m_pAlarmSource; }

template <class G>
void CAlarmMgr::Release(CRelinkableHandle<G>& guard) {
    // The raw pointer is taken first because Clear leaves the handle with nothing to delete. An
    // empty handle makes the whole call do nothing.
    G* object = guard.Empty() ? nullptr : guard.CurrentLink();
    if (object == nullptr) {
        return;
    }
    // Every copy of the handle is empty, and no call is inside the guard,
    // before its destructors begin; the last of them closes the channel.
    guard.Clear();
    object->Retire();
    delete object;
}

// Hands out a copy of the handle, so the guard is used without the map's lock. If the guard is
// released meanwhile, that copy becomes empty too.
template <class T, class G>
CHandle<G> CAlarmMgr::Find(const Guards<T, G>& guards, const CHandle<T>& target) {
    std::lock_guard<std::mutex> lock(guards.mutex);
    auto found = guards.map.find(target);
    return found != guards.map.end() ? CHandle<G>(found->second) : CHandle<G>();
}

// Returns the guard even when its channel did not open, for example because the target is logged
// out; an observing guard then opens it at login. An empty handle means that the target is empty
// or has gone.
template <class T, class G>
CHandle<G> CAlarmMgr::Arm(Guards<T, G>& guards, const CHandle<T>& target, bool storeRow) {
    if (target.Empty()) {
        return CHandle<G>();
    }
    try {
        CHandle<G> existing = Find(guards, target);
        if (!existing.Empty()) {
            existing->OnGuard();
            return existing;
        }
        // Made outside the map's lock: the guard registers with its target,
        // which waits for a notification of the target in progress.
        G* guard = new G(target, m_bObserve);
        CRelinkableHandle<G> handle(guard, true);
        bool inserted = false;
        {
            std::lock_guard<std::mutex> lock(guards.mutex);
            // emplace leaves an existing entry alone. If two threads both found no guard for a
            // device and each built one, the first to get here inserts its own; the second gets
            // that entry back with second false, and must give up its own guard.
            auto placed = guards.map.emplace(target, handle);
            inserted = placed.second;
            if (!inserted) {
                existing = CHandle<G>(placed.first->second);
            }
        }
        if (!inserted) {
            // Another thread armed it meanwhile: its guard is the one.
            Release(handle);
            existing->OnGuard();
            return existing;
        }
        // The row does not depend on the channel opening, so a target that is offline now is still
        // armed again at the next start.
        if (storeRow) {
            CAlarmGuardDataProcess::InsertInto(RowOf(target));
        }
        handle->OnGuard();
        return CHandle<G>(handle);
    } catch (const CHandleException&) {
        return CHandle<G>();
    }
}

template <class T, class G>
void CAlarmMgr::Disarm(Guards<T, G>& guards, const CHandle<T>& target) {
    CRelinkableHandle<G> guard;
    {
        std::lock_guard<std::mutex> lock(guards.mutex);
        auto found = guards.map.find(target);
        if (found == guards.map.end()) {
            return;
        }
        // The copy must come before the erase, which destroys the map's handle. Of two threads
        // disarming one target, only the one that erased the entry releases the guard.
        guard = found->second;
        guards.map.erase(found);
    }
    Release(guard);
    try {
        CAlarmGuardDataProcess::Delete(RowOf(target));
    } catch (const CHandleException&) {
        // The target was deleted meanwhile; its row stays.
    }
}

template <class T, class G>
void CAlarmMgr::ArmStored(Guards<T, G>& guards, const std::vector<CHandle<T>>& targets,
                          const std::vector<tagAlarmGuardData>& rows) {
    for (const CHandle<T>& target : targets) {
        try {
            if (IsStored(rows, target)) {
                // The row already exists, so none is stored again.
                Arm(guards, target, false);
            }
        } catch (const CHandleException&) {
            // Deleted while the list was walked.
        }
    }
}

template <class T, class G>
void CAlarmMgr::ClearGuards(Guards<T, G>& guards) {
    std::map<CHandle<T>, CRelinkableHandle<G>> taken;
    {
        std::lock_guard<std::mutex> lock(guards.mutex);
        // Swapping empties the map in one step, so the slow releases below run without the lock.
        taken.swap(guards.map);
    }
    for (auto& entry : taken) {
        Release(entry.second);
    }
}

// Tells whether a guard exists, not whether its channel is open.
bool CAlarmMgr::IsOnGuard(const CHandle<CDevice>& device) const {
    std::lock_guard<std::mutex> lock(m_deviceGuards.mutex);
    return m_deviceGuards.map.count(device) != 0;
}

bool CAlarmMgr::IsOnGuard(const CHandle<CNVR>& server) const {
    std::lock_guard<std::mutex> lock(m_nvrGuards.mutex);
    return m_nvrGuards.map.count(server) != 0;
}

CHandle<CDeviceGuard> CAlarmMgr::OnGuard(const CHandle<CDevice>& device) { return Arm(m_deviceGuards, device, true); }

CHandle<CNVRGuard> CAlarmMgr::OnGuard(const CHandle<CNVR>& server) { return Arm(m_nvrGuards, server, true); }

CHandle<CDeviceGuard> CAlarmMgr::FindGuard(const CHandle<CDevice>& device) const {
    return Find(m_deviceGuards, device);
}

CHandle<CNVRGuard> CAlarmMgr::FindGuard(const CHandle<CNVR>& server) const { return Find(m_nvrGuards, server); }

void CAlarmMgr::DelGuard(const CHandle<CDevice>& device) { Disarm(m_deviceGuards, device); }

void CAlarmMgr::DelGuard(const CHandle<CNVR>& server) { Disarm(m_nvrGuards, server); }

void CAlarmMgr::RegisterListener(CAlarmListener* listener) {
    CSingleton<CAlarmCenter>::Instance()->RegisterListener(listener);
}

void CAlarmMgr::UnregisterListener(CAlarmListener* listener) {
    CSingleton<CAlarmCenter>::Instance()->UnregisterListener(listener);
}

void CAlarmMgr::ClearAlarms() { CSingleton<CAlarmCenter>::Instance()->ClearAlarms(); }

void CAlarmMgr::SetGuardErrorMsgCallBack(GuardErrorCallBack callback, void* user) {
    std::lock_guard<std::recursive_mutex> lock(m_callbackMutex);
    m_pCallBack = callback;
    m_pUser = user;
}

void CAlarmMgr::RemoveGuardErrorMsgCallBack(void* user) {
    std::lock_guard<std::recursive_mutex> lock(m_callbackMutex);
    // The user pointer identifies the owner: if A sets a callback and B then replaces it, A's
    // removal leaves B's in place.
    if (m_pUser == user) {
        m_pCallBack = nullptr;
        m_pUser = nullptr;
    }
}

void CAlarmMgr::SendErrorMsg(const std::string& text) {
    // Held during the callback, so a removal on another thread returns only after a running call
    // has ended. The mutex is recursive so that the callback itself may set or remove the
    // callback.
    std::lock_guard<std::recursive_mutex> lock(m_callbackMutex);
    if (m_pCallBack != nullptr) {
        m_pCallBack(text, m_pUser);
    }
}

void CAlarmMgr::InitAlarmMgr() {
    std::vector<tagAlarmGuardData> rows;
    CAlarmGuardDataProcess::Select(rows);

    std::vector<CHandle<CDevice>> devices;
    CSingleton<CDeviceMgr>::Instance()->GetAllDevices(devices);
    ArmStored(m_deviceGuards, devices, rows);
    std::vector<CHandle<CNVR>> servers;
    CSingleton<CNVRMgr>::Instance()->GetAllNVRs(servers);
    ArmStored(m_nvrGuards, servers, rows);

    // The centre starts before the factory, whose worker hands it records.
    CSingleton<CAlarmCenter>::Instance()->StartCenter();
    m_pAlarmSource->ProductAlarms();
}

void CAlarmMgr::UninitAlarmMgr() {
    // Stopping the factory joins its worker, so it hands over no more records by the time the
    // centre closes. The guards go last, and their rows remain for the next InitAlarmMgr.
    m_pAlarmSource->StopAlarms();
    CSingleton<CAlarmCenter>::Instance()->Close();
    ClearDeviceGuards();
    ClearNVRGuards();
}

void CAlarmMgr::ClearDeviceGuards() { ClearGuards(m_deviceGuards); }

void CAlarmMgr::ClearNVRGuards() { ClearGuards(m_nvrGuards); }

}  // namespace Kelo7310

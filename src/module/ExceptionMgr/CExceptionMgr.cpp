/*
 * Carries a lost connection from the SDK's callback to a logout on the manager's own thread. The
 * callback appends the login to m_queue under m_mutex; the thread wakes periodically, takes the
 * records out in order and tries each login first as a device, then as a storage server. A failed
 * voice talk bypasses the queue and is stopped in the callback itself.
 */
#include "ExceptionMgr/CExceptionMgr.h"

#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Log/LogText.h"
#include "Log/logmodule.h"
#include "PreviewEx/CVoiceIntercom.h"
#include "Public/CHandleException.h"

namespace Kelo7310 {

namespace {

// A lost connection can wait about this long for its logout, plus the time that logouts ahead of
// it in the queue take.
const unsigned kExceptionPeriodMs = 40;

}  // namespace

// The thread calls this class's overrides and uses its queue, so it has to end here, before the
// members and then the base are destroyed.
CExceptionMgr::~CExceptionMgr() { EndThread(); }

bool CExceptionMgr::InitExceptionMgr() {
    // The object travels as the user pointer, from which the static callback gets it back. Losses
    // reported before the thread runs wait in the queue.
    NET_DVR_SetExceptionCallBack_V30(0, 0, &CExceptionMgr::ExceptionCallBack, this);
    return BeginThread();
}

void CExceptionMgr::UninitExceptionMgr() {
    EndThread();
    NET_DVR_SetExceptionCallBack_V30(0, 0, nullptr, this);
}

void CExceptionMgr::ExceptionCallBack(DWORD type, LONG userId, LONG handle, void* user) {
    CExceptionMgr* self = static_cast<CExceptionMgr*>(user);
    if (self == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> lock(self->m_mutex);
    if (type == kVoiceTalkFailed) {
        CSingleton<CVoiceIntercom>::Instance()->StopVoice(userId, true);
    } else if (type == kExceptionExchange) {
        self->m_queue.push_back({type, userId});
    }
}

bool CExceptionMgr::InitInstance() {
    KELO_LOG_TEXT(INF, "[tq][CExceptionMgr::InitInstance]异常处理线程启动");
    return true;
}

void CExceptionMgr::ExitInstance() { KELO_LOG_TEXT(INF, "[tq][CExceptionMgr::ExitInstance]异常处理线程结束"); }

bool CExceptionMgr::Run() {
    if (WaitForPeriod(kExceptionPeriodMs)) {
        ProcessQueue();
    }
    return true;
}

// A record leaves the queue before its logout starts, so one being handled is no longer counted.
std::size_t CExceptionMgr::QueuedCount() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_queue.size();
}

void CExceptionMgr::ProcessQueue() {
    for (;;) {
        tagExceptionRecord record{};
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_queue.empty()) {
                return;
            }
            // Copied before the pop, which destroys the queue's own element. Records that arrive
            // during a logout are still handled in this same pass.
            record = m_queue.front();
            m_queue.pop_front();
        }
        // The logout runs without the queue's lock, so the SDK's callback
        // never waits for it.
        if (!LogoutDevice(record.UserID)) {
            LogoutNVR(record.UserID);
        }
    }
}

bool CExceptionMgr::LogoutDevice(LONG userId) {
    try {
        CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDeviceByUserID(userId);
        if (device.Empty()) {
            return false;
        }
        device->Logout();
        // Read after the logout: a device deleted meanwhile empties the
        // handle, which is reported below rather than logged as handled.
        const std::string name = device->GetName();
        KELO_LOG(INF, "[tq][CExceptionMgr::Run]Receive EXCEPTION_EXCHANGE exception, device name [%s]", name.c_str());
        return true;
    } catch (const CHandleException& error) {
        // Caught here so that one vanished device does not stop the rest of the queue. The false
        // result makes ProcessQueue try the login as a storage server too.
        KELO_LOG(ERR,
                 "[tq][CExceptionMgr::Run]CHandleException after receive EXCEPTION_EXCHANGE exception, Device is not "
                 "existed, msg: [%s]",
                 error.what());
        return false;
    }
}

bool CExceptionMgr::LogoutNVR(LONG userId) {
    try {
        CHandle<CNVR> nvr = CSingleton<CNVRMgr>::Instance()->FindNVRByUserID(userId);
        if (nvr.Empty()) {
            return false;
        }
        nvr->Logout();
        const std::string name = nvr->GetName();
        KELO_LOG(INF, "[tq][CExceptionMgr::Run]Receive EXCEPTION_EXCHANGE exception, pcnvr name [%s]", name.c_str());
        return true;
    } catch (const CHandleException& error) {
        KELO_LOG(ERR,
                 "[tq][CExceptionMgr::Run]CHandleException after receive EXCEPTION_EXCHANGE exception, PCNVR is not "
                 "existed, msg: [%s]",
                 error.what());
        return false;
    }
}

}  // namespace Kelo7310

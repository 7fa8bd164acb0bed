#ifndef KELO_MODULE_EXCEPTIONMGR_CEXCEPTIONMGR_H
#define KELO_MODULE_EXCEPTIONMGR_CEXCEPTIONMGR_H

#include <cstddef>
#include <deque>
#include <mutex>

#include "Public/CBaseThread.h"
#include "Public/CSingleton.h"
#include "XRNetSDK.h"

namespace Kelo7310 {

// Turns the SDK's lost connections into orderly logouts of the device or
// storage server that owned the login. The SDK's callback only queues (or
// stops a failed voice talk); the manager's thread logs out, so no SDK
// thread waits on a device's locks.
class CExceptionMgr : public CSingleton<CExceptionMgr>, public CBaseThread {
    friend class CSingleton<CExceptionMgr>;

public:
    static const DWORD kExceptionExchange = 0x8000;
    static const DWORD kVoiceTalkFailed = 0x8001;

    ~CExceptionMgr() override;

    // Registers the callback and starts the thread; the thread's start result.
    bool InitExceptionMgr();
    void UninitExceptionMgr();

    static void ExceptionCallBack(DWORD type, LONG userId, LONG handle, void* user);

    // Handles every queued lost connection now (the thread's pass).
    void ProcessQueue();
    std::size_t QueuedCount();

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    struct tagExceptionRecord {
        DWORD Type;
        LONG UserID;
    };

    CExceptionMgr() = default;

    // Whether a device or storage server had the login and was logged out.
    bool LogoutDevice(LONG userId);
    bool LogoutNVR(LONG userId);

    std::mutex m_mutex;
    std::deque<tagExceptionRecord> m_queue;
};

}  // namespace Kelo7310

#endif

#include "LoginDevice/CLoginDevice.h"

#include <exception>
#include <memory>
#include <mutex>
#include <utility>

#include "Alarm/Core/CAlarmMgr.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Log/logmodule.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "ZulWorkers.h"

namespace {

using Kelo7310::CSingleton;

constexpr unsigned int kLoginThreadStack = 0x40000;
constexpr unsigned int kLoginPoolStack = 0x80000;
// A cycle lasts at least the first wait and one poll; the end of its logins
// is noticed within one poll.
constexpr unsigned int kLoginCycleFirstWaitMs = 500;
constexpr unsigned int kLoginCyclePollMs = 300;
constexpr unsigned int kLoginCyclePauseMs = 60000;

// One device's login of one cycle. The worker thread owns it; the pool task
// only reads it, before it marks its flag done.
struct SLoginTask {
    int flagIndex;  // -1: no flag, nothing to do
    int position;   // in the manager's list, -1 for none
    CLoginDevice* worker;
};

// Destroys the pool before the task records go: a dropped task's record is
// the worker's to free, and a running one must not outlive its record.
class CLoginPool {
public:
    explicit CLoginPool(ZUL_THREADPOOL pool) : m_pool(pool) {}
    ~CLoginPool() { ZUL_ThreadPool_Destroy(m_pool); }
    CLoginPool(const CLoginPool&) = delete;
    CLoginPool& operator=(const CLoginPool&) = delete;
    ZUL_THREADPOOL Get() const { return m_pool; }

private:
    ZUL_THREADPOOL m_pool;
};

// The records outlive the pool: the caller destroys it before they go.
void RunLoginCycles(CLoginDevice& worker, CLoginPool& pool, SLoginTask& idle,
                    std::vector<std::unique_ptr<SLoginTask>>& tasks) {
    for (;;) {
        // Every flagged task of the last cycle has returned, so no pool
        // thread reads these records any more.
        tasks.clear();
        if (worker.Kind() == CLoginDevice::DeviceDecoder) {
            ZUL_ThreadPool_WorkEx(pool.Get(), DeviceLoginPoolProc, &idle, 1);
        }
        worker.ClearFlags();
        // Devices added from here on wait for the next cycle.
        const int count = worker.GetDeviceNum();
        for (int position = 0; position < count; ++position) {
            if (worker.IsEmpty(position)) {
                continue;
            }
            const int flag = worker.AddFlag();
            tasks.emplace_back(new SLoginTask{flag, position, &worker});
            if (ZUL_ThreadPool_WorkEx(pool.Get(), DeviceLoginPoolProc, tasks.back().get(), 1) != 0) {
                // A task the pool refused would hold the cycle for ever.
                worker.SetFlagDone(flag);
            }
        }
        if (worker.WaitForStop(kLoginCycleFirstWaitMs)) {
            return;
        }
        for (;;) {
            if (worker.WaitForStop(kLoginCyclePollMs)) {
                return;
            }
            if (worker.AllFlagsDone()) {
                break;
            }
        }
        if (worker.WaitForStop(kLoginCyclePauseMs)) {
            return;
        }
    }
}

void LoginRecorderAt(int position) {
    Kelo7310::CHandle<Kelo7310::CDevice> device = CSingleton<Kelo7310::CDeviceMgr>::Instance()->GetDevice(position);
    if (device.Empty()) {
        return;
    }
    if (!device->IsLogin()) {
        device->Login();
        return;
    }
    device->RefreshDevice();
    // Arming again opens a channel that failed to open before; an open one
    // stays as it is.
    Kelo7310::CHandle<Kelo7310::CDeviceGuard> guard = CSingleton<Kelo7310::CAlarmMgr>::Instance()->FindGuard(device);
    if (!guard.Empty()) {
        guard->OnGuard();
    }
}

void LoginStorageServerAt(int position) {
    Kelo7310::CHandle<Kelo7310::CNVR> server = CSingleton<Kelo7310::CNVRMgr>::Instance()->GetNVR(position);
    if (server.Empty()) {
        return;
    }
    if (server->GetUserID() < 0) {
        server->Login();
        return;
    }
    Kelo7310::CHandle<Kelo7310::CNVRGuard> guard = CSingleton<Kelo7310::CAlarmMgr>::Instance()->FindGuard(server);
    if (!guard.Empty()) {
        guard->OnGuard();
    }
}

std::mutex& TaskEntryHookLock() {
    static std::mutex lock;
    return lock;
}

CLoginDevice::TaskEntryHook& TaskEntryHookSlot() {
    static CLoginDevice::TaskEntryHook hook;
    return hook;
}

}  // namespace

void CLoginDevice::SetTaskEntryHook(TaskEntryHook hook) {
    std::lock_guard<std::mutex> lock(TaskEntryHookLock());
    TaskEntryHookSlot() = std::move(hook);
}

CLoginDevice::CLoginDevice() {
    ZUL_SemCreate(&m_stopSem, 0);
    ZUL_MutexCreate(&m_doneMutex);
}

CLoginDevice::~CLoginDevice() {
    StopLoginAll();
    ZUL_SemDestroy(&m_stopSem);
    ZUL_MutexDestroy(&m_doneMutex);
}

bool CLoginDevice::LoginAll(CDeviceType kind) {
    m_kind = kind;
    // Counted from before the thread exists, so that no wait for the workers
    // passes a cycle that has not begun yet.
    m_hThread = ZUL_Thread_CreateCounted("login(" + ThreadType(kind).toStdString() + ") cycles", ZUL_WORKER_PROGRAM,
                                         DevicesLoginProc, this, kLoginThreadStack);
    if (m_hThread == ZUL_INVALID_THREAD) {
        WriteLoginLog(__LINE__, "[fzo][CLoginDevice::LoginAll]Start login(%s) thread fail!");
        return false;
    }
    m_bRunning = true;
    WriteLoginLog(__LINE__, "[fzo][CLoginDevice::LoginAll]Start login(%s) thread success!");
    return true;
}

void CLoginDevice::StopLoginAll() {
    if (!m_bRunning) {
        return;
    }
    ZUL_SemPost(&m_stopSem);
    ZUL_Thread_Wait(m_hThread);
    m_hThread = ZUL_INVALID_THREAD;
    WriteLoginLog(__LINE__, "[fzo][CLoginDevice::LoginAll]Stop login(%s) thread success!");
    ClearFlags();
    m_bRunning = false;
}

QString CLoginDevice::ThreadType(CDeviceType kind) {
    switch (kind) {
        case DeviceDVR:
            return QStringLiteral("DVR");
        case DeviceNVR:
            return QStringLiteral("NVR");
        case DeviceDecoder:
            return QStringLiteral("Decoder");
    }
    return QString();
}

void CLoginDevice::WriteLoginLog(int line, const char* format) const {
    WriteLog(DBG, __FILE__, line, format, ThreadType(m_kind).toLatin1().constData());
}

int CLoginDevice::GetDeviceNum() const {
    if (m_kind == DeviceDVR) {
        std::vector<Kelo7310::CHandle<Kelo7310::CDevice>> devices;
        CSingleton<Kelo7310::CDeviceMgr>::Instance()->GetAllDevices(devices);
        return static_cast<int>(devices.size());
    }
    if (m_kind == DeviceNVR) {
        std::vector<Kelo7310::CHandle<Kelo7310::CNVR>> servers;
        CSingleton<Kelo7310::CNVRMgr>::Instance()->GetAllNVRs(servers);
        return static_cast<int>(servers.size());
    }
    return 0;
}

bool CLoginDevice::IsEmpty(int position) const {
    if (m_kind == DeviceDVR) {
        return CSingleton<Kelo7310::CDeviceMgr>::Instance()->GetDevice(position).Empty();
    }
    if (m_kind == DeviceNVR) {
        return CSingleton<Kelo7310::CNVRMgr>::Instance()->GetNVR(position).Empty();
    }
    return true;
}

void CLoginDevice::Login(int position) {
    TaskEntryHook hook;
    {
        std::lock_guard<std::mutex> lock(TaskEntryHookLock());
        hook = TaskEntryHookSlot();
    }
    if (hook) {
        hook(m_kind, position);
    }
    try {
        if (m_kind == DeviceDVR) {
            LoginRecorderAt(position);
        } else if (m_kind == DeviceNVR) {
            LoginStorageServerAt(position);
        }
    } catch (const Kelo7310::CHandleException&) {
        // The device or its guard was removed while the login ran.
    }
}

void CLoginDevice::ClearFlags() {
    ZUL_MutexLock(&m_doneMutex);
    m_vecDone.clear();
    ZUL_MutexUnlock(&m_doneMutex);
}

int CLoginDevice::AddFlag() {
    ZUL_MutexLock(&m_doneMutex);
    m_vecDone.push_back(false);
    const int index = static_cast<int>(m_vecDone.size()) - 1;
    ZUL_MutexUnlock(&m_doneMutex);
    return index;
}

void CLoginDevice::SetFlagDone(int index) {
    ZUL_MutexLock(&m_doneMutex);
    if (index >= 0 && static_cast<size_t>(index) < m_vecDone.size()) {
        m_vecDone[static_cast<size_t>(index)] = true;
    }
    ZUL_MutexUnlock(&m_doneMutex);
}

bool CLoginDevice::AllFlagsDone() {
    ZUL_MutexLock(&m_doneMutex);
    bool done = true;
    for (bool flag : m_vecDone) {
        done = done && flag;
    }
    ZUL_MutexUnlock(&m_doneMutex);
    return done;
}

bool CLoginDevice::WaitForStop(unsigned int milliseconds) { return ZUL_SemTimedWait(&m_stopSem, milliseconds) == 0; }

void* DevicesLoginProc(void* param) {
    // Counted by the runtime from LoginAll until this returns: every clock
    // wait of the thread parks it, the stop's wait included, which a post of
    // the stop marks busy again.
    CLoginDevice* worker = static_cast<CLoginDevice*>(param);
    const CLoginDevice::CDeviceType kind = worker->Kind();
    if (kind != CLoginDevice::DeviceDVR && kind != CLoginDevice::DeviceNVR && kind != CLoginDevice::DeviceDecoder) {
        return nullptr;
    }
    // At most three recorders or cameras log in at once, one storage server.
    const unsigned int threads = kind == CLoginDevice::DeviceDVR ? 3 : 1;
    ZUL_THREADPOOL created = ZUL_ThreadPool_CreateEx(1, threads, kLoginPoolStack);
    if (created == nullptr) {
        return nullptr;
    }
    // Decoders have nothing to log in: one idle task a cycle, whose record
    // lives as long as the pool.
    SLoginTask idle{-1, -1, worker};
    std::vector<std::unique_ptr<SLoginTask>> tasks;
    try {
        CLoginPool pool(created);
        RunLoginCycles(*worker, pool, idle, tasks);
    } catch (const std::exception& e) {
        // The pool is gone with its tasks; the devices stay as they are.
        WriteLog(ERR, __FILE__, __LINE__, "[fzo][DevicesLoginProc]login(%s) thread ended: %s",
                 CLoginDevice::ThreadType(kind).toLatin1().constData(), e.what());
    }
    return nullptr;
}

void* DeviceLoginPoolProc(void* param) {
    const SLoginTask* task = static_cast<const SLoginTask*>(param);
    const int flag = task->flagIndex;
    const int position = task->position;
    CLoginDevice* worker = task->worker;
    if (flag == -1) {
        return nullptr;
    }
    try {
        worker->Login(position);
    } catch (const std::exception& e) {
        // A pool thread must not end the program; the device is tried again
        // in the next cycle.
        WriteLog(ERR, __FILE__, __LINE__, "[fzo][DeviceLoginPoolProc]login of position %d failed: %s", position,
                 e.what());
    }
    // Marked after the login returned, whatever its outcome; the record is
    // not read after this.
    worker->SetFlagDone(flag);
    return nullptr;
}

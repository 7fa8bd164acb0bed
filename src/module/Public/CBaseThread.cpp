#include "Public/CBaseThread.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <typeinfo>

#include "Public/CError.h"
#include "Public/CErrorImplMgr.h"
#include "Public/CSingleton.h"
#include "ZulWorkers.h"

namespace Kelo7310 {

namespace {

std::string BaseThreadWorkerName(const CBaseThread& thread) {
    const char* mangled = typeid(thread).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

}  // namespace

CBaseThread::~CBaseThread() {
    if (m_hThread != ZUL_INVALID_THREAD) {
        if (!m_bEnded.load(std::memory_order_acquire)) {
            ZUL_OutputDebug(
                "[tq][CBaseThread::~CBaseThread]Worker still running at destruction, "
                "thread id: [%llu]",
                static_cast<unsigned long long>(GetThreadId()));
        }
        RequestStop();
        JoinWorker();
    }
    if (m_hStartSem != nullptr) {
        ZUL_SemDestroy(&m_hStartSem);
        m_hStartSem = nullptr;
    }
}

int CBaseThread::JoinWorker() {
    const int result = ZUL_Thread_Wait(m_hThread);
    if (result == 0) {
        m_hThread = ZUL_INVALID_THREAD;
        m_bEnded.store(false, std::memory_order_release);
    }
    return result;
}

bool CBaseThread::BeginThread() {
    if (m_hThread != ZUL_INVALID_THREAD) {
        if (!m_bEnded.load(std::memory_order_acquire)) {
            return false;
        }
        // The previous worker ended by itself; collect it before starting anew.
        if (JoinWorker() != 0) {
            return false;
        }
    }

    if (ZUL_SemCreate(&m_hStartSem, 0) != 0) {
        m_hStartSem = nullptr;
        return false;
    }
    m_bInitResult = false;
    m_bEnded.store(false, std::memory_order_release);
    // Counted from before the thread exists, so that a wait for the workers
    // right after the start waits for the set-up too.
    m_hThread =
        ZUL_Thread_CreateCounted(BaseThreadWorkerName(*this), ZUL_WORKER_PROGRAM, &CBaseThread::WorkThread, this, 0);
    if (m_hThread == ZUL_INVALID_THREAD) {
        ZUL_SemDestroy(&m_hStartSem);
        m_hStartSem = nullptr;
        return false;
    }

    ZUL_SemWait(&m_hStartSem);
    ZUL_SemDestroy(&m_hStartSem);
    m_hStartSem = nullptr;

    if (!m_bInitResult) {
        // The worker is on its way out (offering its error, if any); wait for
        // it so that a failed start leaves no thread behind.
        JoinWorker();
        return false;
    }
    return true;
}

int CBaseThread::EndThread() {
    if (m_hThread == ZUL_INVALID_THREAD) {
        return 0;
    }
    RequestStop();
    return JoinWorker();
}

void CBaseThread::RequestStop() {
    {
        std::lock_guard<std::mutex> lock(m_stopMutex);
        m_bStop.store(true, std::memory_order_release);
        if (m_worker != nullptr) {
            m_worker->Busy();
        }
    }
    m_stopCond.notify_all();
}

bool CBaseThread::WaitForPeriod(unsigned int milliseconds) {
    std::unique_lock<std::mutex> lock(m_stopMutex);
    return !ZUL_WaitFor(m_stopCond, lock, milliseconds, [this] { return m_bStop.load(std::memory_order_acquire); });
}

bool CBaseThread::WaitForWork(const std::function<bool()>& ready) {
    std::unique_lock<std::mutex> lock(m_stopMutex);
    // Parked while it waits: whoever hands it work marks it busy first.
    while (!m_bStop.load(std::memory_order_acquire) && !ready()) {
        if (m_worker != nullptr) {
            m_worker->Park(ZUL_NO_DEADLINE);
        }
        m_stopCond.wait(lock);
    }
    if (m_worker != nullptr) {
        m_worker->Busy();
    }
    return !m_bStop.load(std::memory_order_acquire);
}

void CBaseThread::WakeWorker() {
    {
        // Taken so that a waiter between its test and its wait is not missed.
        std::lock_guard<std::mutex> lock(m_stopMutex);
        if (m_worker != nullptr) {
            m_worker->Busy();
        }
    }
    m_stopCond.notify_all();
}

void* CBaseThread::WorkThread(void* param) {
    static_cast<CBaseThread*>(param)->Work();
    return nullptr;
}

void CBaseThread::ReleaseStarter(bool initResult, bool& released) {
    if (released) {
        return;
    }
    released = true;
    m_bInitResult = initResult;
    ZUL_SemPost(&m_hStartSem);
}

void CBaseThread::Work() {
    m_ullThreadId.store(ZUL_Thread_GetSelfId(), std::memory_order_release);
    {
        // Entered by the runtime before this: every clock wait on the
        // thread, the periods and the stand-ins' calls included, parks it.
        std::lock_guard<std::mutex> lock(m_stopMutex);
        m_worker = ZUL_Worker_Current();
    }
    bool released = false;
    try {
        if (InitInstance()) {
            m_bStop.store(false, std::memory_order_release);
            ReleaseStarter(true, released);
            while (!m_bStop.load(std::memory_order_acquire) && Run()) {
            }
            ExitInstance();
        } else {
            ExitInstance();
            ReleaseStarter(false, released);
        }
    } catch (const CError& error) {
        ZUL_OutputDebug(
            "[tq][CBaseThread::WorkThread]The thread quit with a CError exception. Thread id: "
            "[%llu],  error code level1: [%d], error code level2: [%d], error message :[%s]",
            static_cast<unsigned long long>(GetThreadId()), error.GetFirstLevelCode(), error.GetSecondLevelCode(),
            error.GetMessage().c_str());
        ReleaseStarter(false, released);
        CSingleton<CErrorImplMgr>::Instance()->Send(&error);
    } catch (const std::bad_alloc& exception) {
        ZUL_OutputDebug(
            "[CBaseThread::WorkThread]The thread quit with a bad_alloc exception. Thread id: "
            "[%llu], error message [%s]",
            static_cast<unsigned long long>(GetThreadId()), exception.what());
        ReleaseStarter(false, released);
        const CError error(6, exception.what(), 1);
        CSingleton<CErrorImplMgr>::Instance()->Send(&error);
    } catch (const std::exception& exception) {
        // Anything else ends this worker's work, never the program.
        ZUL_OutputDebug("[CBaseThread::WorkThread]The thread quit with an exception. Thread id: [%llu], message [%s]",
                        static_cast<unsigned long long>(GetThreadId()), exception.what());
        ReleaseStarter(false, released);
    } catch (...) {
        ZUL_OutputDebug("[CBaseThread::WorkThread]The thread quit with an unknown exception. Thread id: [%llu]",
                        static_cast<unsigned long long>(GetThreadId()));
        ReleaseStarter(false, released);
    }
    {
        std::lock_guard<std::mutex> lock(m_stopMutex);
        m_worker = nullptr;
    }
    m_ullThreadId.store(0, std::memory_order_release);
    m_bEnded.store(true, std::memory_order_release);
}

}  // namespace Kelo7310

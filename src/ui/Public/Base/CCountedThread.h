#ifndef KELO_UI_PUBLIC_BASE_CCOUNTEDTHREAD_H
#define KELO_UI_PUBLIC_BASE_CCOUNTEDTHREAD_H

#include "Public/GuiVariant.h"

#include <QThread>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "ZulWorkers.h"

KELO_WIDGET_NS_BEGIN

// A one-shot worker thread that the runtime's worker accounting counts from
// its start to the end of its run(): busy while it works, parked while it
// waits on the clock. A test that holds the clock then waits for it before
// it moves the clock on, instead of stepping past work still in progress.
// The derived class opens its run() with a CountedRun.
class CCountedThread : public QThread {
public:
    explicit CCountedThread(QObject* parent = nullptr) : QThread(parent) {}

    // Hides QThread::start, so that the worker counts from here on and not
    // only once the new thread got to run(). QThread::start is not virtual:
    // a start through a QThread* goes past this, and its run is refused at
    // its CountedRun rather than left uncounted.
    void start(Priority priority = InheritPriority) {
        std::unique_lock<std::mutex> lock(m_countedMutex);
        if (m_runPassedCount) {
            // The last run is through its CountedRun, its thread perhaps not
            // finished yet: Qt would take the start for a no-op, and the
            // restart would be lost, or begin uncounted once the thread is
            // in its finish. What is left of it needs no clock.
            lock.unlock();
            wait();
            lock.lock();
            // That run is over: until the new one reaches its CountedRun, a
            // second start finds it running and, as on a fresh thread,
            // starts nothing, instead of waiting that run out too.
            m_runPassedCount = false;
        }
        if (!isRunning()) {
            m_counted = ZUL_Worker_Create(CountedName(), ZUL_WORKER_PROGRAM, true);
        }
        // Held across the start: a run in progress cannot end its count
        // between the look above and Qt's own, and Qt never waits here for
        // a thread's finish.
        QThread::start(priority);
    }

    // From start() until run() is through its CountedRun, while the
    // accounting counts the worker. What is left of the thread after it
    // needs no clock, so a test that holds the clock advances it until this
    // clears and then waits for the thread.
    bool IsCounted() const {
        std::lock_guard<std::mutex> lock(m_countedMutex);
        return m_counted != nullptr;
    }

protected:
    // For whoever hands the worker work while it may be parked (a wait on
    // the clock that the hand-over ends early): called under the lock the
    // worker waits with, before the wake, so that no test sees the worker
    // resting with work already in hand.
    void MarkCountedBusy() {
        std::lock_guard<std::mutex> lock(m_countedMutex);
        if (m_counted) {
            m_counted->Busy();
        }
    }

    class CountedRun {
    public:
        explicit CountedRun(CCountedThread& thread) : m_thread(thread) {
            std::lock_guard<std::mutex> lock(m_thread.m_countedMutex);
            if (!m_thread.m_counted) {
                // Nothing a test waits for may run uncounted: the clock
                // would step past it.
                qFatal("CCountedThread: %s runs without a counted start (started through QThread::start)",
                       m_thread.CountedName().c_str());
            }
            m_thread.m_counted->Enter();
            m_thread.m_runPassedCount = false;
        }
        ~CountedRun() {
            std::lock_guard<std::mutex> lock(m_thread.m_countedMutex);
            m_thread.m_counted.reset();
            m_thread.m_runPassedCount = true;
        }
        CountedRun(const CountedRun&) = delete;
        CountedRun& operator=(const CountedRun&) = delete;

    private:
        CCountedThread& m_thread;
    };

private:
    std::string CountedName() const {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> readable(
            abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), std::free);
        return status == 0 && readable ? readable.get() : typeid(*this).name();
    }

    mutable std::mutex m_countedMutex;
    std::unique_ptr<ZUL_Worker> m_counted;
    // The run in progress, or the last one, has left its CountedRun.
    bool m_runPassedCount = false;
};

KELO_WIDGET_NS_END

#endif

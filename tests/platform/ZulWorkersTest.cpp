#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include <sys/syscall.h>
#include <unistd.h>

#include "Zul.h"
#include "ZulWorkers.h"

// The accounting on the held clock; every test hands the clock back.
class ZulWorkers : public ::testing::Test {
protected:
    static constexpr int64_t kWall = 1700000000000LL;
    void SetUp() override { ZUL_Clock_SetManual(kWall); }
    void TearDown() override { ZUL_Clock_UseReal(); }
};

namespace {

// A guard long enough that a worker that is parked is always seen so, and
// short enough that a test of the report does not wait long: the outcome
// never depends on it, a busy worker stays busy however long one waits.
constexpr uint32_t kReportGuardMs = 50;
constexpr uint32_t kHangGuardMs = 60000;

}  // namespace

TEST_F(ZulWorkers, AWaitForOneKindIgnoresTheOtherAndTheReportNamesTheBusyWorker) {
    const std::unique_ptr<ZUL_Worker> program =
        ZUL_Worker_Create("search of the record page", ZUL_WORKER_PROGRAM, true);
    const std::unique_ptr<ZUL_Worker> pump = ZUL_Worker_Create("stream pump", ZUL_WORKER_SIMULATED, false);

    std::string report;
    EXPECT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKER_SIMULATED, kHangGuardMs, &report)) << report;
    EXPECT_FALSE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kReportGuardMs, &report));
    EXPECT_NE(report.find("search of the record page"), std::string::npos) << report;
    EXPECT_EQ(report.find("stream pump"), std::string::npos) << report;
    EXPECT_NE(report.find(std::to_string(ZUL_GetTimeTick64())), std::string::npos) << report;

    // Parked with no deadline it rests until someone hands it work.
    program->Park(ZUL_NO_DEADLINE);
    EXPECT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kHangGuardMs, &report)) << report;
    program->Busy();
    EXPECT_FALSE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kReportGuardMs, &report));
}

namespace {

long ZulTestThreadId() { return static_cast<long>(::syscall(SYS_gettid)); }

// The report of a wait for the workers that gave up, taken until `holds`
// finds in it what the kernel is to say of a thread that is still on its
// way there; a thread that never gets there ends the loop at the guard.
std::string ZulReportOnceItHolds(const std::function<bool(const std::string&)>& holds) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHangGuardMs);
    std::string report;
    do {
        EXPECT_FALSE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kReportGuardMs, &report));
    } while (!holds(report) && std::chrono::steady_clock::now() < limit);
    return report;
}

bool ZulReportHas(const std::string& report, const std::string& text) { return report.find(text) != std::string::npos; }

}  // namespace

// What the kernel says of a busy worker's thread sets a thread blocked on a
// lock the accounting does not see apart from one that works or waits for a
// core, and from one whose thread has gone; the process's page faults tell a
// machine short of memory.
TEST_F(ZulWorkers, AReportTellsWhatTheKernelSaysOfEachBusyWorkersThread) {
    std::mutex uncounted;
    std::unique_lock<std::mutex> held(uncounted);
    std::atomic<bool> spin{true};
    std::atomic<long> blockedTid{0};
    std::atomic<long> spinningTid{0};
    std::atomic<long> endedTid{0};
    std::unique_ptr<ZUL_Worker> blocked = ZUL_Worker_Create("blocked worker", ZUL_WORKER_PROGRAM, true);
    std::unique_ptr<ZUL_Worker> spinning = ZUL_Worker_Create("spinning worker", ZUL_WORKER_PROGRAM, true);
    std::unique_ptr<ZUL_Worker> ended = ZUL_Worker_Create("ended worker", ZUL_WORKER_PROGRAM, true);
    std::thread blocker([&] {
        blocked->Enter();
        blockedTid = ZulTestThreadId();
        std::lock_guard<std::mutex> lock(uncounted);
    });
    std::thread spinner([&] {
        spinning->Enter();
        spinningTid = ZulTestThreadId();
        while (spin.load()) {
        }
    });
    std::thread ender([&] {
        ended->Enter();
        endedTid = ZulTestThreadId();
    });
    ender.join();

    const auto thread = [](const std::atomic<long>& tid) { return "thread " + std::to_string(tid.load()); };
    const std::string report = ZulReportOnceItHolds([&](const std::string& text) {
        return blockedTid.load() != 0 && spinningTid.load() != 0 && ZulReportHas(text, thread(blockedTid) + " S");
    });
    EXPECT_TRUE(ZulReportHas(report, "[blocked worker, running; " + thread(blockedTid) + " S")) << report;
    EXPECT_TRUE(ZulReportHas(report, "[spinning worker, running; " + thread(spinningTid) + " R")) << report;
    EXPECT_TRUE(ZulReportHas(report, "[ended worker, running; " + thread(endedTid) + " ended]")) << report;
    EXPECT_TRUE(ZulReportHas(report, " ms of CPU")) << report;
    EXPECT_TRUE(ZulReportHas(report, " major page faults), still busy:")) << report;
    EXPECT_EQ(ZUL_Thread_KernelState(spinningTid), 'R');
    EXPECT_EQ(ZUL_Thread_KernelState(blockedTid), 'S');
    EXPECT_EQ(ZUL_Thread_KernelState(endedTid), '\0');

    spin = false;
    held.unlock();
    blocker.join();
    spinner.join();
}

TEST_F(ZulWorkers, AParkedWorkerCountsBusyOnceTheClockReachesItsDeadline) {
    // Workers of a simulated world made by earlier tests of this process may
    // rest with deadlines of their own, far ahead: the checks are against
    // what stood before this test's worker. One still busy from the test
    // before (on a loaded machine it may not have settled yet) has no
    // deadline until it rests, so what stands is read once all rest.
    std::string report;
    ASSERT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kHangGuardMs, &report)) << report;
    const uint64_t before = ZUL_Workers_NextDeadline(ZUL_WORKERS_ALL);
    const uint64_t simulatedBefore = ZUL_Workers_NextDeadline(ZUL_WORKER_SIMULATED);
    const std::unique_ptr<ZUL_Worker> worker = ZUL_Worker_Create("periodic worker", ZUL_WORKER_PROGRAM, true);
    const uint64_t due = ZUL_GetTimeTick64() + 100;
    ASSERT_GT(before, due) << "another worker's deadline falls inside the test";
    worker->Park(due);
    EXPECT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kHangGuardMs, &report)) << report;
    EXPECT_EQ(ZUL_Workers_NextDeadline(ZUL_WORKERS_ALL), due);
    EXPECT_EQ(ZUL_Workers_NextDeadline(ZUL_WORKER_SIMULATED), simulatedBefore) << "a program worker is no world's";

    ZUL_Clock_Advance(100);
    EXPECT_FALSE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kReportGuardMs, &report));
    EXPECT_NE(report.find("periodic worker"), std::string::npos) << report;
    EXPECT_EQ(ZUL_Workers_NextDeadline(ZUL_WORKERS_ALL), before) << "a deadline passed is no stop ahead";
}

TEST_F(ZulWorkers, AClockWaitOnAnEnteredThreadParksItsWorkerUntilTheDeadline) {
    // A simulated world of an earlier test may keep a timer of its own on
    // the clock, far ahead: the wait's own deadline must go with it.
    std::string report;
    ASSERT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kHangGuardMs, &report)) << report;
    const uint64_t clockBefore = ZUL_Clock_NextDeadline();
    std::atomic<bool> woke{false};
    const uint64_t start = ZUL_GetTimeTick64();
    std::unique_ptr<ZUL_Worker> worker = ZUL_Worker_Create("waiting thread", ZUL_WORKER_PROGRAM, true);
    ZUL_Worker* raw = worker.get();
    std::thread thread([raw, &woke] {
        raw->Enter();
        std::mutex mutex;
        std::condition_variable cond;
        std::unique_lock<std::mutex> lock(mutex);
        ZUL_WaitFor(cond, lock, 250, [] { return false; });
        woke = true;
        // Busy again after the wait, until the test lets it go.
        raw->Park(ZUL_NO_DEADLINE);
    });
    ASSERT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kHangGuardMs, &report)) << report;
    EXPECT_FALSE(woke);
    EXPECT_EQ(ZUL_Workers_NextDeadline(ZUL_WORKERS_ALL), start + 250);

    ZUL_Clock_Advance(250);
    ASSERT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kHangGuardMs, &report)) << report;
    EXPECT_TRUE(woke) << "idle only once the woken thread rested again";
    thread.join();
    EXPECT_EQ(ZUL_Clock_NextDeadline(), clockBefore);
}

TEST_F(ZulWorkers, ASleepOnAProgramThreadStillCountsForAWorldThatWaitsForItsOwn) {
    std::unique_ptr<ZUL_Worker> program = ZUL_Worker_Create("program thread", ZUL_WORKER_PROGRAM, true);
    ZUL_Worker* raw = program.get();
    const uint64_t end = ZUL_GetTimeTick64() + 40;
    std::atomic<bool> slept{false};
    std::thread thread([raw, end, &slept] {
        raw->Enter();
        ZUL_Worker_SleepUntil(end, ZUL_WORKER_SIMULATED, "call latency", nullptr);
        slept = true;
        raw->Park(ZUL_NO_DEADLINE);
    });
    std::string report;
    ASSERT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kHangGuardMs, &report)) << report;
    // The world sees the sleep as its own, with its end.
    EXPECT_EQ(ZUL_Workers_NextDeadline(ZUL_WORKER_SIMULATED), end);
    EXPECT_EQ(ZUL_Workers_NextDeadline(ZUL_WORKER_PROGRAM), end);

    ZUL_Clock_Advance(40);
    ASSERT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kHangGuardMs, &report)) << report;
    EXPECT_TRUE(slept);
    thread.join();
}

// A post hands a counted waiter its work: it is busy from the post on, so a
// wait for the workers right after the post never sees it resting before it
// took what it was given.
TEST_F(ZulWorkers, APostOnASemaphoreMarksItsTimedWaiterBusyBeforeItWakes) {
    constexpr int kRounds = 200;
    ZUL_SEM sem = nullptr;
    ASSERT_EQ(ZUL_SemCreate(&sem, 0), 0);
    std::unique_ptr<ZUL_Worker> worker = ZUL_Worker_Create("semaphore waiter", ZUL_WORKER_PROGRAM, true);
    std::atomic<int> taken{0};
    std::thread thread([&sem, &taken, counted = std::move(worker)] {
        counted->Enter();
        while (taken.load() < kRounds) {
            if (ZUL_SemTimedWait(&sem, 3600000) == 0) {
                ++taken;
            }
        }
    });
    std::string report;
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kHangGuardMs, &report)) << report;
        ASSERT_EQ(taken.load(), round);
        ZUL_SemPost(&sem);
    }
    ASSERT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kHangGuardMs, &report)) << report;
    thread.join();
    EXPECT_EQ(taken.load(), kRounds);
    ZUL_SemDestroy(&sem);
}

// A worker blocked on a counted lock waits for the holder, not for the
// clock: it rests while blocked, and the holder's last unlock marks it busy
// before it wakes, so a wait for the workers right after the unlock sees it
// take the lock. The holder locks twice and unlocks once in between: that
// hands nothing over.
TEST_F(ZulWorkers, AWorkerBlockedOnACountedLockRestsUntilTheHoldersLastUnlock) {
    constexpr int kRounds = 100;
    ZUL_CountedRecursiveMutex mutex;
    ZUL_SEM sem = nullptr;
    ASSERT_EQ(ZUL_SemCreate(&sem, 0), 0);
    std::unique_ptr<ZUL_Worker> worker = ZUL_Worker_Create("lock waiter", ZUL_WORKER_PROGRAM, true);
    std::atomic<int> taken{0};
    std::thread thread([&mutex, &sem, &taken, counted = std::move(worker)] {
        counted->Enter();
        while (taken.load() < kRounds) {
            if (ZUL_SemTimedWait(&sem, 3600000) == 0) {
                std::lock_guard<ZUL_CountedRecursiveMutex> lock(mutex);
                ++taken;
            }
        }
    });
    std::string report;
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kHangGuardMs, &report)) << report;
        mutex.lock();
        mutex.lock();
        ZUL_SemPost(&sem);
        ASSERT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kHangGuardMs, &report)) << "blocked on the lock, " << report;
        mutex.unlock();
        ASSERT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kHangGuardMs, &report)) << report;
        ASSERT_EQ(taken.load(), round) << "the lock is still held";
        mutex.unlock();
        ASSERT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kHangGuardMs, &report)) << report;
        ASSERT_EQ(taken.load(), round + 1);
    }
    thread.join();
    EXPECT_TRUE(mutex.try_lock()) << "free once the worker let go";
    mutex.unlock();
    ZUL_SemDestroy(&sem);
}

namespace {

struct ZulJoinedSleeper {
    ZUL_SEM entered = nullptr;
};

// A thread of the runtime that counts, then waits on the clock.
void* ZulJoinedSleeperProc(void* param) {
    ZulJoinedSleeper* sleeper = static_cast<ZulJoinedSleeper*>(param);
    std::unique_ptr<ZUL_Worker> worker = ZUL_Worker_Create("joined sleeper", ZUL_WORKER_PROGRAM, true);
    worker->Enter();
    ZUL_SemPost(&sleeper->entered);
    ZUL_Sleep(100);
    return nullptr;
}

}  // namespace

// A counted thread joining a counted one waits for its end, not for the
// clock: it rests while the joined thread waits on the clock, and the end
// marks it busy before the join returns, so a wait for the workers right
// after the clock moved sees it go on.
TEST_F(ZulWorkers, ACountedJoinerRestsUntilTheCountedThreadItJoinsHasEnded) {
    ZulJoinedSleeper sleeper;
    ASSERT_EQ(ZUL_SemCreate(&sleeper.entered, 0), 0);
    const ZUL_THREAD joined = ZUL_Thread_Create(ZulJoinedSleeperProc, &sleeper, 0, 0, 0);
    ASSERT_NE(joined, ZUL_INVALID_THREAD);
    ASSERT_EQ(ZUL_SemWait(&sleeper.entered), 0);

    ZUL_SEM rest = nullptr;
    ASSERT_EQ(ZUL_SemCreate(&rest, 0), 0);
    std::atomic<int> result{1};
    std::unique_ptr<ZUL_Worker> worker = ZUL_Worker_Create("joiner", ZUL_WORKER_PROGRAM, true);
    std::thread joiner([&rest, &result, joined, counted = std::move(worker)] {
        counted->Enter();
        result = ZUL_Thread_Wait(joined);
        ZUL_SemTimedWait(&rest, 3600000);
    });
    std::string report;
    EXPECT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kHangGuardMs, &report)) << "joining, " << report;
    EXPECT_EQ(result.load(), 1) << "the joined thread still sleeps";
    ZUL_Clock_Advance(100);
    EXPECT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kHangGuardMs, &report)) << report;
    EXPECT_EQ(result.load(), 0) << "joined once the clock let the thread end";
    ZUL_SemPost(&rest);
    joiner.join();
    ZUL_SemDestroy(&rest);
    ZUL_SemDestroy(&sleeper.entered);
}

namespace {

// Held off the clock until the test opens the gate, then a wait on the
// clock of 100 ms.
struct ZulGatedThread {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
};

void* ZulGatedThreadProc(void* param) {
    ZulGatedThread* gated = static_cast<ZulGatedThread*>(param);
    {
        std::unique_lock<std::mutex> lock(gated->mutex);
        gated->opened.wait(lock, [gated] { return gated->open; });
    }
    ZUL_Sleep(100);
    return nullptr;
}

}  // namespace

// A thread of the runtime made counted is busy from its creation, before it
// runs, until its procedure returns; its clock waits park it meanwhile, and
// the test switch fails its creation as it fails a plain one.
TEST_F(ZulWorkers, ACountedRuntimeThreadCountsFromItsCreationToItsProceduresEnd) {
    std::string report;
    ASSERT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kHangGuardMs, &report)) << report;
    ZulGatedThread gated;
    const uint64_t start = ZUL_GetTimeTick64();
    const ZUL_THREAD thread =
        ZUL_Thread_CreateCounted("gated runtime thread", ZUL_WORKER_PROGRAM, ZulGatedThreadProc, &gated, 0);
    ASSERT_NE(thread, ZUL_INVALID_THREAD);
    EXPECT_FALSE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kReportGuardMs, &report));
    EXPECT_NE(report.find("gated runtime thread"), std::string::npos) << report;

    {
        std::lock_guard<std::mutex> lock(gated.mutex);
        gated.open = true;
    }
    gated.opened.notify_all();
    EXPECT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kHangGuardMs, &report)) << "asleep on the clock, " << report;
    EXPECT_EQ(ZUL_Workers_NextDeadline(ZUL_WORKER_PROGRAM), start + 100);
    ZUL_Clock_Advance(100);
    EXPECT_EQ(ZUL_Thread_Wait(thread), 0);
    EXPECT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kHangGuardMs, &report)) << "gone with its end, " << report;

    ZUL_SetCreateFailures(1, 0);
    EXPECT_EQ(ZUL_Thread_CreateCounted("refused", ZUL_WORKER_PROGRAM, ZulGatedThreadProc, &gated, 0),
              ZUL_INVALID_THREAD);
    ZUL_SetCreateFailures(0, 0);
    EXPECT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kHangGuardMs, &report)) << "no worker left of it, " << report;
}

namespace {

struct ZulCountedTasks {
    std::atomic<int> ran{0};
    unsigned int sleepMs = 0;
};

void* ZulCountedTaskProc(void* param) {
    ZulCountedTasks* tasks = static_cast<ZulCountedTasks*>(param);
    if (tasks->sleepMs != 0) {
        ZUL_Sleep(tasks->sleepMs);
    }
    ++tasks->ran;
    return nullptr;
}

}  // namespace

// A pool's threads rest while they wait for tasks, a task handed over counts
// from the hand-over on, one waiting on the clock rests until its deadline,
// and one queued behind the busy threads waits for them without counting.
TEST_F(ZulWorkers, APoolCountsItsTasksAndNotItsIdleThreads) {
    ZUL_THREADPOOL pool = ZUL_ThreadPool_CreateEx(1, 2, 0);
    ASSERT_NE(pool, nullptr);
    std::string report;
    ASSERT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kHangGuardMs, &report)) << report;

    ZulCountedTasks quick;
    for (int round = 0; round < 100; ++round) {
        ASSERT_EQ(ZUL_ThreadPool_WorkEx(pool, ZulCountedTaskProc, &quick, 1), 0);
        ASSERT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kHangGuardMs, &report)) << report;
        ASSERT_EQ(quick.ran.load(), round + 1);
    }

    ZulCountedTasks sleeping;
    sleeping.sleepMs = 100;
    const uint64_t start = ZUL_GetTimeTick64();
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(ZUL_ThreadPool_WorkEx(pool, ZulCountedTaskProc, &sleeping, 1), 0);
    }
    ASSERT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kHangGuardMs, &report)) << report;
    EXPECT_EQ(sleeping.ran.load(), 0);
    EXPECT_EQ(ZUL_Workers_NextDeadline(ZUL_WORKERS_ALL), start + 100);
    ZUL_Clock_Advance(100);
    ASSERT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kHangGuardMs, &report)) << report;
    EXPECT_EQ(sleeping.ran.load(), 2) << "two threads, the third task behind them";
    EXPECT_EQ(ZUL_Workers_NextDeadline(ZUL_WORKERS_ALL), start + 200);
    ZUL_Clock_Advance(100);
    ASSERT_TRUE(ZUL_Workers_WaitIdle(ZUL_WORKERS_ALL, kHangGuardMs, &report)) << report;
    EXPECT_EQ(sleeping.ran.load(), 3);
    EXPECT_EQ(ZUL_ThreadPool_Destroy(pool), 0);
}

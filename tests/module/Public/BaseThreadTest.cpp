#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Public/CBaseThread.h"
#include "Public/CError.h"
#include "Public/CErrorImpl.h"
#include "Public/CErrorImplMgr.h"
#include "Public/CSingleton.h"
#include "sim/AdvanceClock.h"

namespace kelo_basethread_test {

enum class Throw { None, CError, BadAlloc, Other };
enum class Where { Nowhere, Init, Run, Exit };

// A worker whose three steps do what the test says and count their calls.
// Owners stop their workers themselves; this one leaves that to each test so
// that the base destructor's own joining can be seen.
class Worker : public Kelo7310::CBaseThread {
public:
    bool initResult = true;
    int passesBeforeStop = -1;  // -1: run until stopped
    Where throwWhere = Where::Nowhere;
    Throw throwKind = Throw::None;

    std::atomic<int> inits{0};
    std::atomic<int> runs{0};
    std::atomic<int> exits{0};
    std::atomic<bool> leftExit{false};
    std::atomic<uint64_t> idSeenInRun{0};

protected:
    bool InitInstance() override {
        ++inits;
        MaybeThrow(Where::Init);
        return initResult;
    }
    bool Run() override {
        const int pass = ++runs;
        idSeenInRun = GetThreadId();
        MaybeThrow(Where::Run);
        if (passesBeforeStop >= 0 && pass >= passesBeforeStop) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    }
    void ExitInstance() override {
        ++exits;
        MaybeThrow(Where::Exit);
        leftExit = true;
    }

private:
    void MaybeThrow(Where where) {
        if (throwWhere != where) {
            return;
        }
        leftExit = true;  // the worker leaves the derived code with this exception
        if (throwKind == Throw::CError) {
            throw Kelo7310::CError(3, "database is locked", 5);
        }
        if (throwKind == Throw::BadAlloc) {
            throw std::bad_alloc();
        }
        if (throwKind == Throw::Other) {
            throw std::runtime_error("not a core error");
        }
    }
};

// Collects the errors that workers hand to the registry.
class CollectingReceiver : public Kelo7310::CErrorImpl {
public:
    bool Receive(const Kelo7310::CError* error) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_errors.push_back(*error);
        return true;
    }
    std::vector<Kelo7310::CError> Errors() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_errors;
    }

private:
    std::mutex m_mutex;
    std::vector<Kelo7310::CError> m_errors;
};

void WaitFor(const std::atomic<bool>& flag) {
    for (int i = 0; i < 5000 && !flag.load(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace kelo_basethread_test

class BaseThread : public ::testing::Test {
protected:
    void SetUp() override { Registry()->AddErrorImpl(&receiver); }
    void TearDown() override { Registry()->DelErrorImpl(&receiver); }
    static Kelo7310::CErrorImplMgr* Registry() { return Kelo7310::CSingleton<Kelo7310::CErrorImplMgr>::Instance(); }

    kelo_basethread_test::CollectingReceiver receiver;
};

TEST_F(BaseThread, RunsUntilStoppedThenCleansUpOnce) {
    kelo_basethread_test::Worker worker;
    EXPECT_EQ(worker.EndThread(), 0);  // never started: returns at once
    ASSERT_TRUE(worker.BeginThread());
    EXPECT_EQ(worker.inits.load(), 1);   // the set-up ran before BeginThread returned
    EXPECT_FALSE(worker.BeginThread());  // already running: nothing new starts
    while (worker.runs.load() < 3) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(worker.EndThread(), 0);
    EXPECT_EQ(worker.inits.load(), 1);
    EXPECT_EQ(worker.exits.load(), 1);
    EXPECT_NE(worker.idSeenInRun.load(), 0u);
    EXPECT_EQ(worker.GetThreadId(), 0u);
    EXPECT_EQ(worker.EndThread(), 0);
    EXPECT_TRUE(receiver.Errors().empty());
}

TEST_F(BaseThread, FailedSetUpRunsOnlyTheCleanUp) {
    kelo_basethread_test::Worker worker;
    worker.initResult = false;
    EXPECT_FALSE(worker.BeginThread());
    EXPECT_EQ(worker.runs.load(), 0);
    EXPECT_EQ(worker.exits.load(), 1);
    EXPECT_EQ(worker.EndThread(), 0);
    EXPECT_TRUE(receiver.Errors().empty());

    // A later start makes a fresh worker.
    worker.initResult = true;
    EXPECT_TRUE(worker.BeginThread());
    EXPECT_EQ(worker.inits.load(), 2);
    worker.EndThread();
    EXPECT_EQ(worker.exits.load(), 2);
}

TEST_F(BaseThread, FatalExceptionsReachTheErrorReceivers) {
    using kelo_basethread_test::Throw;
    using kelo_basethread_test::Where;
    struct Case {
        Where where;
        Throw kind;
        bool begins;
        int exits;  // ExitInstance calls (a throwing step skips it)
        int firstLevel;
        int secondLevel;
    };
    const Case cases[] = {
        {Where::Init, Throw::CError, false, 0, 3, 5}, {Where::Init, Throw::BadAlloc, false, 0, 6, 1},
        {Where::Run, Throw::CError, true, 0, 3, 5},   {Where::Run, Throw::BadAlloc, true, 0, 6, 1},
        {Where::Exit, Throw::CError, true, 1, 3, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "where " << static_cast<int>(c.where) << " kind " << static_cast<int>(c.kind));
        kelo_basethread_test::CollectingReceiver local;
        Registry()->AddErrorImpl(&local);
        {
            kelo_basethread_test::Worker worker;
            worker.throwWhere = c.where;
            worker.throwKind = c.kind;
            worker.passesBeforeStop = 1;
            EXPECT_EQ(worker.BeginThread(), c.begins);
            // Let the worker fail by itself; a stop requested at once could
            // end it before its first pass.
            kelo_basethread_test::WaitFor(worker.leftExit);
            EXPECT_EQ(worker.EndThread(), 0);  // also collects a worker that ended by itself
            EXPECT_EQ(worker.exits.load(), c.exits);
            if (c.where != Where::Init) {
                EXPECT_EQ(worker.runs.load(), 1);
            }
        }
        Registry()->DelErrorImpl(&local);
        const auto errors = local.Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].GetFirstLevelCode(), c.firstLevel);
        EXPECT_EQ(errors[0].GetSecondLevelCode(), c.secondLevel);
        EXPECT_FALSE(errors[0].GetMessage().empty());
    }
}

// Any other exception ends the worker's work, logged, without ending the
// program; the receivers hear nothing of it.
TEST_F(BaseThread, OtherExceptionsEndTheWorkerCleanly) {
    using kelo_basethread_test::Where;
    for (const Where where : {Where::Init, Where::Run, Where::Exit}) {
        SCOPED_TRACE(static_cast<int>(where));
        kelo_basethread_test::Worker worker;
        worker.throwWhere = where;
        worker.throwKind = kelo_basethread_test::Throw::Other;
        worker.passesBeforeStop = 1;
        EXPECT_EQ(worker.BeginThread(), where != Where::Init);
        kelo_basethread_test::WaitFor(worker.leftExit);
        EXPECT_EQ(worker.EndThread(), 0);
        EXPECT_EQ(worker.GetThreadId(), 0u);
    }
    EXPECT_TRUE(receiver.Errors().empty());
}

TEST_F(BaseThread, InitErrorIsDeliveredBeforeBeginThreadReturns) {
    kelo_basethread_test::Worker worker;
    worker.throwWhere = kelo_basethread_test::Where::Init;
    worker.throwKind = kelo_basethread_test::Throw::CError;
    EXPECT_FALSE(worker.BeginThread());
    EXPECT_EQ(receiver.Errors().size(), 1u);
}

TEST_F(BaseThread, SelfEndingWorkerIsJoinedAndCanStartAgain) {
    kelo_basethread_test::Worker worker;
    worker.passesBeforeStop = 1;
    ASSERT_TRUE(worker.BeginThread());
    kelo_basethread_test::WaitFor(worker.leftExit);
    EXPECT_EQ(worker.runs.load(), 1);
    EXPECT_EQ(worker.exits.load(), 1);

    // The ended worker is collected by the next start, which runs anew.
    worker.leftExit = false;
    ASSERT_TRUE(worker.BeginThread());
    EXPECT_EQ(worker.inits.load(), 2);
    kelo_basethread_test::WaitFor(worker.leftExit);
    EXPECT_EQ(worker.EndThread(), 0);
    EXPECT_EQ(worker.runs.load(), 2);
    EXPECT_EQ(worker.exits.load(), 2);
}

TEST_F(BaseThread, DestroyingAnObjectWhoseWorkerEndedByItselfJoinsIt) {
    // Deleted right after the worker left the derived code but possibly
    // before it finished: the destructor must wait, or the worker's last
    // writes land in freed memory (and its thread is never collected).
    for (int round = 0; round < 30; ++round) {
        auto* worker = new kelo_basethread_test::Worker;
        worker->passesBeforeStop = 1;
        ASSERT_TRUE(worker->BeginThread());
        kelo_basethread_test::WaitFor(worker->leftExit);
        delete static_cast<Kelo7310::CBaseThread*>(worker);
    }
    EXPECT_TRUE(receiver.Errors().empty());
}

namespace kelo_basethread_test {

// A periodic worker: one pass, then the pause, as the core's watchers do.
class PeriodicWorker : public Kelo7310::CBaseThread {
public:
    std::atomic<int> passes{0};
    std::atomic<int> fullPeriods{0};

protected:
    bool Run() override {
        ++passes;
        if (!WaitForPeriod(60000)) {
            return false;
        }
        ++fullPeriods;
        return true;
    }
};

}  // namespace kelo_basethread_test

TEST_F(BaseThread, PeriodicWaitEndsAtOnceOnStopAndOtherwiseLastsItsPeriod) {
    ZUL_Clock_SetManual(1700000000000LL);
    const uint64_t start = ZUL_GetTimeTick64();
    kelo_basethread_test::PeriodicWorker worker;
    ASSERT_TRUE(worker.BeginThread());

    // A full period on the clock gives the next pass.
    while (worker.passes.load() < 2) {
        ZUL_Clock_Advance(1000);
        std::this_thread::yield();
    }
    EXPECT_GE(ZUL_GetTimeTick64(), start + 60000);
    EXPECT_GE(worker.fullPeriods.load(), 1);

    // With the clock standing still, the stop ends the wait.
    const uint64_t stopAt = ZUL_GetTimeTick64();
    const int periods = worker.fullPeriods.load();
    EXPECT_EQ(worker.EndThread(), 0);
    EXPECT_EQ(ZUL_GetTimeTick64(), stopAt);
    EXPECT_EQ(worker.fullPeriods.load(), periods);
    ZUL_Clock_UseReal();
}

namespace kelo_basethread_test {

// A worker that sleeps until it is given work, as the record-day checker
// does.
class WaitingWorker : public Kelo7310::CBaseThread {
public:
    void Give() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_waiting;
        }
        WakeWorker();
    }
    std::atomic<int> done{0};

protected:
    bool Run() override {
        if (!WaitForWork([this] {
                std::lock_guard<std::mutex> lock(m_mutex);
                return m_waiting > 0;
            })) {
            return true;
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            --m_waiting;
        }
        ++done;
        return true;
    }

private:
    std::mutex m_mutex;
    int m_waiting = 0;
};

}  // namespace kelo_basethread_test

TEST_F(BaseThread, AWorkerWaitingForWorkWakesOnItAndEndsAtOnceWhenIdle) {
    ZUL_Clock_SetManual(1700000000000LL);
    const uint64_t start = ZUL_GetTimeTick64();
    kelo_basethread_test::WaitingWorker worker;
    ASSERT_TRUE(worker.BeginThread());
    for (int given = 1; given <= 3; ++given) {
        worker.Give();
        while (worker.done.load() < given) {
            std::this_thread::yield();
        }
    }
    EXPECT_EQ(worker.EndThread(), 0);
    EXPECT_EQ(3, worker.done.load());
    EXPECT_EQ(start, ZUL_GetTimeTick64()) << "neither the work nor the stop waited on the clock";
    ZUL_Clock_UseReal();
}

// The clock's verb waits for the program's own workers: every period of a
// periodic worker passes as one pass at its own time, and a worker given work
// has done it before the verb returns, however busy the machine is.
TEST_F(BaseThread, TheClockVerbWaitsForTheWorkersAtEachOfTheirDeadlines) {
    ZUL_Clock_SetManual(1700000000000LL);
    const uint64_t start = ZUL_GetTimeTick64();
    kelo_basethread_test::PeriodicWorker periodic;
    kelo_basethread_test::WaitingWorker waiting;
    ASSERT_TRUE(periodic.BeginThread());
    ASSERT_TRUE(waiting.BeginThread());

    ASSERT_TRUE(kelotest::AdvanceClock(0));
    EXPECT_EQ(1, periodic.passes.load());
    ASSERT_TRUE(kelotest::AdvanceClock(5 * 60000 - 1));
    EXPECT_EQ(5, periodic.passes.load()) << "one pass at each minute passed, none ahead";
    ASSERT_TRUE(kelotest::AdvanceClock(1));
    EXPECT_EQ(6, periodic.passes.load());
    EXPECT_EQ(start + 5 * 60000, ZUL_GetTimeTick64());

    for (int given = 1; given <= 3; ++given) {
        waiting.Give();
        ASSERT_TRUE(kelotest::SettleClock());
        EXPECT_EQ(given, waiting.done.load()) << "done before the verb returned";
    }
    EXPECT_EQ(periodic.EndThread(), 0);
    EXPECT_EQ(waiting.EndThread(), 0);
    ZUL_Clock_UseReal();
}

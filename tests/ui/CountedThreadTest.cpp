#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Public/Base/CCountedThread.h"
#include "Zul.h"
#include "sim/AdvanceClock.h"
#include "sim/MediaTestStreams.h"

namespace {

// A worker that waits on the clock as soon as it runs: the tick it started
// at and the tick it ended at show whether the clock's verb waited for it.
class PausingThread : public CCountedThread {
public:
    std::atomic<uint64_t> began{0};
    std::atomic<uint64_t> ended{0};

protected:
    void run() override {
        const CountedRun counted(*this);
        began = ZUL_GetTimeTick64();
        ZUL_Sleep(300);
        ended = ZUL_GetTimeTick64();
    }
};

}  // namespace

class CountedThreadTest : public kelotest::ClockedTest {};

// Counted from start(), not only once the new thread got to run(): a step
// right after the start cannot pass the worker's pause before it began.
TEST_F(CountedThreadTest, TheVerbWaitsForAThreadFromItsStartAndStopsAtItsPause) {
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const uint64_t start = ZUL_GetTimeTick64();
        PausingThread thread;
        thread.start();
        ASSERT_TRUE(kelotest::AdvanceClock(1000));
        ASSERT_TRUE(thread.wait(60000));
        EXPECT_EQ(start, thread.began.load());
        EXPECT_EQ(start + 300, thread.ended.load());
    }
}

namespace {

// Counted for its run, then on its way out for a while on the clock, as a
// thread is between its run's end and its finish.
class LingeringThread : public CCountedThread {
public:
    std::atomic<int> runs{0};

protected:
    void run() override {
        {
            const CountedRun counted(*this);
            ++runs;
        }
        ZUL_Sleep(100);
    }
};

}  // namespace

// A restart once the last run is through its count, its thread not yet
// finished: Qt alone takes the start for a no-op and the run is lost.
TEST_F(CountedThreadTest, ARestartWhileTheLastRunIsOnItsWayOutRunsAgainCounted) {
    LingeringThread thread;
    thread.start();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&thread] { return !thread.IsCounted(); }));
    ASSERT_EQ(1, thread.runs.load());
    ASSERT_TRUE(thread.isRunning());
    kelotest::AdvanceClockDuringCall([&thread] {
        thread.start();
        thread.wait();
    });
    EXPECT_EQ(2, thread.runs.load());
}

namespace {

// Its second and later runs hold before their CountedRun until let go, so
// that a start can land while the run is on its way to its count.
class HeldBeforeCountThread : public CCountedThread {
public:
    std::atomic<int> runs{0};
    kelotest::CLatch letGo;

protected:
    void run() override {
        if (runs.load() > 0) {
            letGo.Wait();
        }
        const CountedRun counted(*this);
        ++runs;
    }
};

}  // namespace

// A start on a running thread does nothing, on a fresh thread as on one
// that ran before: here the thread's last run passed its count, and the new
// one has not reached its own yet.
TEST(CountedThreadStarts, ASecondStartOfARunningThreadReturnsAtOnceAndStartsNothing) {
    HeldBeforeCountThread thread;
    thread.start();
    ASSERT_TRUE(thread.wait(kelotest::kWorkerHangGuardMs));
    ASSERT_EQ(1, thread.runs.load());
    thread.start();
    ASSERT_TRUE(thread.isRunning());

    // The second start on a thread of the test's, so that a start that
    // waits for the held run cannot hold the test with it.
    kelotest::CLatch returned;
    std::thread second([&] {
        thread.start();
        returned.Raise();
    });
    const bool returnedAtOnce = returned.WaitFor(kelotest::kWorkerHangGuardMs);
    thread.letGo.Raise();
    second.join();
    ASSERT_TRUE(thread.wait(kelotest::kWorkerHangGuardMs));
    EXPECT_TRUE(returnedAtOnce) << "the second start waited for the run it found";
    EXPECT_EQ(2, thread.runs.load()) << "one run for the two starts";
    EXPECT_FALSE(thread.IsCounted());
}

namespace {

class PlainRun : public CCountedThread {
protected:
    void run() override { const CountedRun counted(*this); }
};

}  // namespace

// QThread::start is not virtual: a start through a QThread* skips the count,
// and the run it makes must not go on uncounted, neither on a fresh thread
// nor on one whose counted run already ended.
TEST(CountedThreadDeathTest, ARunStartedPastTheCountedStartIsRefused) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* what;
        bool countedRunFirst;
    } cases[] = {{"a fresh thread", false}, {"after a counted run", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DEATH(
            {
                PlainRun thread;
                if (c.countedRunFirst) {
                    thread.start();
                    thread.wait();
                }
                QThread& plain = thread;
                plain.start();
                thread.wait();
            },
            "PlainRun runs without a counted start");
    }
}

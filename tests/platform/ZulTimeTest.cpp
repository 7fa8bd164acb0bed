#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "Zul.h"

// Each test gets the clock in manual mode and hands it back afterwards.
class ZulClock : public ::testing::Test {
protected:
    static constexpr int64_t kWall = 1700000000000LL;
    void SetUp() override { ZUL_Clock_SetManual(kWall); }
    void TearDown() override { ZUL_Clock_UseReal(); }

    // Steps the clock in small stages until the thread has finished, so a
    // wait that overlooks a step is caught as a hang, not passed by luck.
    static void AdvanceUntilDone(const std::atomic<bool>& done, std::thread& thread, uint64_t step) {
        while (!done.load()) {
            ZUL_Clock_Advance(step);
            std::this_thread::yield();
        }
        thread.join();
    }
};

TEST_F(ZulClock, StandsStillUntilSteppedAndMovesWallAndTickTogether) {
    const uint64_t tick = ZUL_GetTimeTick64();
    EXPECT_EQ(ZUL_Clock_IsManual(), 1);
    EXPECT_EQ(ZUL_GetWallTime(), kWall);
    EXPECT_EQ(ZUL_GetTimeTick64(), tick);

    ZUL_Clock_Advance(1500);
    EXPECT_EQ(ZUL_GetWallTime(), kWall + 1500);
    EXPECT_EQ(ZUL_GetTimeTick64(), tick + 1500);

    // Setting the wall time (a time synchronisation) leaves the tick alone.
    ZUL_Clock_SetWallTime(kWall - 3600000);
    EXPECT_EQ(ZUL_GetWallTime(), kWall - 3600000);
    EXPECT_EQ(ZUL_GetTimeTick64(), tick + 1500);
}

TEST_F(ZulClock, TickWrapsAt32BitsButDifferencesStayRight) {
    ZUL_Clock_SetTick(0xFFFFFFFFull - 4);
    const uint32_t before = ZUL_GetTimeTick();
    ZUL_Clock_Advance(10);
    EXPECT_EQ(ZUL_GetTimeTick(), 5u);
    EXPECT_EQ(static_cast<uint32_t>(ZUL_GetTimeTick() - before), 10u);
    EXPECT_EQ(ZUL_GetTimeTick64(), 0x100000005ull);
}

TEST_F(ZulClock, BackToTheSystemTheTickGoesOnWithoutRunningBack) {
    ZUL_Clock_SetTick(ZUL_GetTimeTick64() + 86400000ull);
    const uint64_t manualTick = ZUL_GetTimeTick64();
    ZUL_Clock_UseReal();
    EXPECT_EQ(ZUL_Clock_IsManual(), 0);
    EXPECT_GE(ZUL_GetTimeTick64(), manualTick);
    EXPECT_LT(ZUL_GetTimeTick64(), manualTick + 60000);
}

TEST_F(ZulClock, SleepEndsOnlyWhenTheClockPassesItsEnd) {
    const uint64_t start = ZUL_GetTimeTick64();
    std::atomic<bool> done{false};
    std::atomic<uint64_t> wokeAt{0};
    std::thread sleeper([&] {
        ZUL_Sleep(100);
        wokeAt = ZUL_GetTimeTick64();
        done = true;
    });
    AdvanceUntilDone(done, sleeper, 7);
    EXPECT_GE(wokeAt.load(), start + 100);
}

TEST_F(ZulClock, TimedWaitsEndOnTheirConditionOrOnTheClock) {
    std::mutex mutex;
    std::condition_variable cond;
    bool flag = false;

    // The condition comes first: the clock never moves.
    const uint64_t start = ZUL_GetTimeTick64();
    std::thread setter([&] {
        std::lock_guard<std::mutex> lock(mutex);
        flag = true;
        cond.notify_all();
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        EXPECT_TRUE(ZUL_WaitFor(cond, lock, 3600000, [&] { return flag; }));
    }
    setter.join();
    EXPECT_EQ(ZUL_GetTimeTick64(), start);

    // The clock comes first: the wait reports the condition unmet.
    flag = false;
    std::atomic<bool> done{false};
    std::atomic<bool> result{true};
    std::atomic<uint64_t> endedAt{0};
    std::thread waiter([&] {
        std::unique_lock<std::mutex> lock(mutex);
        result = ZUL_WaitFor(cond, lock, 250, [&] { return flag; });
        endedAt = ZUL_GetTimeTick64();
        done = true;
    });
    AdvanceUntilDone(done, waiter, 20);
    EXPECT_FALSE(result.load());
    EXPECT_GE(endedAt.load(), start + 250);
}

TEST_F(ZulClock, SemaphoreWaitFollowsTheClock) {
    ZUL_SEM sem = nullptr;
    ASSERT_EQ(ZUL_SemCreate(&sem, 0), 0);
    const uint64_t start = ZUL_GetTimeTick64();
    std::atomic<bool> done{false};
    std::atomic<int> result{0};
    std::thread waiter([&] {
        result = ZUL_SemTimedWait(&sem, 1000);
        done = true;
    });
    AdvanceUntilDone(done, waiter, 50);
    EXPECT_EQ(result.load(), -1);
    EXPECT_GE(ZUL_GetTimeTick64(), start + 1000);

    // A post wakes a wait whose deadline the frozen clock never reaches.
    done = false;
    std::thread poster([&] { ZUL_SemPost(&sem); });
    EXPECT_EQ(ZUL_SemTimedWait(&sem, 1000), 0);
    poster.join();
    EXPECT_EQ(ZUL_SemDestroy(&sem), 0);
}

#include <gtest/gtest.h>

#include <atomic>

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

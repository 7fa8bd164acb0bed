#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "Zul.h"

namespace {

// Tasks that hold until the test opens the gate, counting how many ran, how
// many run now and the most that ran at once.
struct ZulPoolGate {
    std::mutex mutex;
    std::condition_variable cond;
    bool open = false;
    int running = 0;
    int peak = 0;
    int ran = 0;
    std::vector<int> order;

    void Open() {
        std::lock_guard<std::mutex> lock(mutex);
        open = true;
        cond.notify_all();
    }
    // Real time is right here: the pool runs no timer, so nothing waits on
    // the program's clock.
    bool WaitRunning(int count) {
        std::unique_lock<std::mutex> lock(mutex);
        return cond.wait_for(lock, std::chrono::seconds(20), [&] { return running == count; });
    }
    bool WaitRan(int count) {
        std::unique_lock<std::mutex> lock(mutex);
        return cond.wait_for(lock, std::chrono::seconds(20), [&] { return ran == count; });
    }
};

struct ZulPoolTask {
    ZulPoolGate* gate;
    int number;
};

void* ZulPoolGateProc(void* param) {
    ZulPoolTask* task = static_cast<ZulPoolTask*>(param);
    ZulPoolGate& gate = *task->gate;
    std::unique_lock<std::mutex> lock(gate.mutex);
    ++gate.running;
    gate.peak = std::max(gate.peak, gate.running);
    gate.order.push_back(task->number);
    gate.cond.notify_all();
    gate.cond.wait(lock, [&] { return gate.open; });
    --gate.running;
    ++gate.ran;
    gate.cond.notify_all();
    return nullptr;
}

void* ZulPoolNothingProc(void*) { return nullptr; }

class ZulThreadPoolTest : public ::testing::Test {
protected:
    void TearDown() override { ZUL_SetCreateFailures(0, 0); }
};

TEST_F(ZulThreadPoolTest, EachTaskRunsOnceOnAtMostMaxThreadsInHandOverOrder) {
    struct Case {
        unsigned int minThreads;
        unsigned int maxThreads;
        int tasks;
    } cases[] = {{1, 3, 7}, {1, 1, 4}, {0, 2, 2}, {4, 2, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minThreads << "/" << c.maxThreads << ", " << c.tasks << " tasks");
        ZUL_THREADPOOL pool = ZUL_ThreadPool_CreateEx(c.minThreads, c.maxThreads, 0x80000);
        ASSERT_NE(nullptr, pool);
        ZulPoolGate gate;
        std::vector<ZulPoolTask> tasks;
        for (int i = 0; i < c.tasks; ++i) {
            tasks.push_back(ZulPoolTask{&gate, i});
        }
        for (ZulPoolTask& task : tasks) {
            EXPECT_EQ(0, ZUL_ThreadPool_WorkEx(pool, ZulPoolGateProc, &task, 1));
        }
        const int busy = std::min<int>(c.tasks, static_cast<int>(c.maxThreads));
        EXPECT_TRUE(gate.WaitRunning(busy)) << "every thread the pool may have takes a task";
        gate.Open();
        EXPECT_TRUE(gate.WaitRan(c.tasks));
        EXPECT_EQ(0, ZUL_ThreadPool_Destroy(pool));
        EXPECT_EQ(busy, gate.peak);
        EXPECT_EQ(c.tasks, gate.ran) << "each task once";
        // Tasks leave the queue in order; with one thread that is also the
        // order they run in, with more two may reach the gate the other way.
        std::vector<int> expected;
        for (int i = 0; i < c.tasks; ++i) {
            expected.push_back(i);
        }
        if (c.maxThreads > 1) {
            std::sort(gate.order.begin(), gate.order.end());
        }
        EXPECT_EQ(expected, gate.order);
    }
}

TEST_F(ZulThreadPoolTest, DestroyLetsRunningTasksEndAndDropsTheRest) {
    ZUL_THREADPOOL pool = ZUL_ThreadPool_CreateEx(1, 2, 0);
    ASSERT_NE(nullptr, pool);
    ZulPoolGate gate;
    std::vector<ZulPoolTask> tasks;
    for (int i = 0; i < 5; ++i) {
        tasks.push_back(ZulPoolTask{&gate, i});
    }
    for (ZulPoolTask& task : tasks) {
        ASSERT_EQ(0, ZUL_ThreadPool_WorkEx(pool, ZulPoolGateProc, &task, 1));
    }
    ASSERT_TRUE(gate.WaitRunning(2));
    int ranAtReturn = -1;
    std::thread destroyer([&] {
        EXPECT_EQ(0, ZUL_ThreadPool_Destroy(pool));
        std::lock_guard<std::mutex> lock(gate.mutex);
        ranAtReturn = gate.ran;
    });
    // The pool refuses work once its destroy has begun; only then may the
    // running tasks end, or the queued ones would start.
    while (ZUL_ThreadPool_WorkEx(pool, ZulPoolNothingProc, nullptr, 1) == 0) {
        std::this_thread::yield();
    }
    gate.Open();
    destroyer.join();
    EXPECT_EQ(2, ranAtReturn) << "destroy returns once the running tasks have ended";
    EXPECT_EQ(2, gate.ran) << "the three tasks not started were dropped";
    // The first two left the queue; on two threads either may reach the
    // gate first.
    std::sort(gate.order.begin(), gate.order.end());
    EXPECT_EQ((std::vector<int>{0, 1}), gate.order);
}

TEST_F(ZulThreadPoolTest, RefusedArgumentsAndTheCreationSwitch) {
    EXPECT_EQ(nullptr, ZUL_ThreadPool_CreateEx(1, 0, 0));
    EXPECT_EQ(-1, ZUL_ThreadPool_WorkEx(nullptr, ZulPoolNothingProc, nullptr, 1));
    EXPECT_EQ(-1, ZUL_ThreadPool_Destroy(nullptr));

    // Two pools fail, the third is made; the thread failure waits for a
    // thread of its own, as a pool's threads do not count.
    ZUL_SetCreateFailures(1, 2);
    EXPECT_EQ(nullptr, ZUL_ThreadPool_CreateEx(1, 3, 0));
    EXPECT_EQ(nullptr, ZUL_ThreadPool_CreateEx(1, 3, 0));
    ZUL_THREADPOOL pool = ZUL_ThreadPool_CreateEx(2, 3, 0);
    ASSERT_NE(nullptr, pool);
    EXPECT_EQ(0, ZUL_ThreadPool_WorkEx(pool, ZulPoolNothingProc, nullptr, 1));
    EXPECT_EQ(0, ZUL_ThreadPool_Destroy(pool));

    EXPECT_EQ(ZUL_INVALID_THREAD, ZUL_Thread_Create(ZulPoolNothingProc, nullptr, 0, 0, 0));
    ZUL_THREAD thread = ZUL_Thread_Create(ZulPoolNothingProc, nullptr, 0, 0, 0);
    ASSERT_NE(ZUL_INVALID_THREAD, thread) << "one failure asked, one given";
    EXPECT_EQ(0, ZUL_Thread_Wait(thread));

    ZUL_SetCreateFailures(3, 3);
    ZUL_SetCreateFailures(0, 0);
    pool = ZUL_ThreadPool_CreateEx(1, 1, 0);
    ASSERT_NE(nullptr, pool) << "clearing the switch drops what was left";
    EXPECT_EQ(0, ZUL_ThreadPool_Destroy(pool));
}

}  // namespace

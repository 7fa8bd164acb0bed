#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Zul.h"

namespace {

// True when another thread can take the mutex right now.
bool ZulSyncTestOtherThreadCanLock(ZUL_Mutex& mutex) {
    bool taken = false;
    std::thread other([&] {
        taken = mutex.TryLock();
        if (taken) {
            mutex.Unlock();
        }
    });
    other.join();
    return taken;
}

}  // namespace

TEST(ZulMutex, HolderRelocksAndReleasesAfterAsManyUnlocks) {
    ZUL_Mutex mutex;
    mutex.Lock();
    mutex.Lock();  // would dead-lock on a plain mutex
    EXPECT_TRUE(mutex.TryLock());
    mutex.Unlock();
    mutex.Unlock();
    EXPECT_FALSE(ZulSyncTestOtherThreadCanLock(mutex));
    mutex.Unlock();
    EXPECT_TRUE(ZulSyncTestOtherThreadCanLock(mutex));
}

TEST(ZulMutex, PlainMutexGuardsAndIsDestroyed) {
    ZUL_MUTEX mutex = nullptr;
    ASSERT_EQ(ZUL_MutexCreate(&mutex), 0);
    int counter = 0;
    auto work = [&] {
        for (int i = 0; i < 10000; ++i) {
            ZUL_MutexLock(&mutex);
            ++counter;
            ZUL_MutexUnlock(&mutex);
        }
    };
    std::thread a(work);
    std::thread b(work);
    a.join();
    b.join();
    EXPECT_EQ(counter, 20000);
    EXPECT_EQ(ZUL_MutexDestroy(&mutex), 0);
    EXPECT_EQ(mutex, nullptr);
    EXPECT_EQ(ZUL_MutexLock(&mutex), -1);
}

// On the system clock: the clock-driven cases are in the clock's own tests.
TEST(ZulSemaphore, TimedWaitTakesWhatIsThereOrGivesUp) {
    ZUL_SEM sem = nullptr;
    ASSERT_EQ(ZUL_SemCreate(&sem, 1), 0);
    EXPECT_EQ(ZUL_SemTimedWait(&sem, 3600000), 0);  // a count is there: no wait
    EXPECT_EQ(ZUL_SemTimedWait(&sem, 0), -1);       // none left, no time given
    EXPECT_EQ(ZUL_SemDestroy(&sem), 0);
}

TEST(ZulSemaphore, EveryPostWakesOneWait) {
    ZUL_SEM sem = nullptr;
    ASSERT_EQ(ZUL_SemCreate(&sem, 0), 0);
    std::atomic<int> woken{0};
    std::thread waiters[3];
    for (std::thread& t : waiters) {
        t = std::thread([&] {
            ZUL_SemWait(&sem);
            ++woken;
        });
    }
    for (int i = 0; i < 3; ++i) {
        ZUL_SemPost(&sem);
    }
    for (std::thread& t : waiters) {
        t.join();
    }
    EXPECT_EQ(woken.load(), 3);
    EXPECT_EQ(ZUL_SemTimedWait(&sem, 0), -1);  // all posts used up
    ZUL_SemDestroy(&sem);
}

/*
 * Tests singletons that are built on first use, and maps that keep the first value added for a
 * key, both also under concurrent calls. The singleton instances and the static counters of their
 * helper types last for the whole process, so each of those types serves a single test and its
 * counts hold for one run. The map tests build their maps locally and start fresh.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <vector>

#include "Public/CSafeMap.h"
#include "Public/CSafeMapPointer.h"
#include "Public/CSingleton.h"

namespace kelo_singleton_test {

// Slow to build, so that concurrent first calls really overlap.
struct SlowToBuild {
    static std::atomic<int> s_constructed;
    SlowToBuild() {
        // Counted before the pause, while ready is set after it. A second construction would raise
        // the count, and a pointer handed out too early would show ready as false.
        ++s_constructed;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        ready = true;
    }
    bool ready = false;
};
std::atomic<int> SlowToBuild::s_constructed{0};

// Throws on its first attempts.
struct FailsFirst {
    static int s_attempts;
    static int s_failuresLeft;
    FailsFirst() {
        ++s_attempts;
        // With 2 failures to start with, attempts 1 and 2 throw and attempt 3 succeeds.
        if (s_failuresLeft > 0) {
            --s_failuresLeft;
            throw std::runtime_error("not yet");
        }
    }
};
int FailsFirst::s_attempts = 0;
int FailsFirst::s_failuresLeft = 2;

// The "derive from CSingleton<itself>" form, with a constructor only the
// singleton may call.
class SelfSingleton : public Kelo7310::CSingleton<SelfSingleton> {
    // The base creates the object, so it needs access to the private constructor.
    friend class Kelo7310::CSingleton<SelfSingleton>;
    SelfSingleton() = default;

public:
    int value = 7;
};

struct Item {
    int id;
};

}  // namespace kelo_singleton_test

TEST(Singleton, ConcurrentFirstCallsConstructOnce) {
    using kelo_singleton_test::SlowToBuild;
    // Holds the threads back until all have been created, so that their first calls come close
    // together.
    std::atomic<bool> go{false};
    std::vector<SlowToBuild*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) {
        // The index is captured by value because the loop changes it while threads start. Each
        // thread writes its own element, and the joins make the writes visible here.
        threads.emplace_back([&, i] {
            while (!go.load()) {
                std::this_thread::yield();
            }
            seen[i] = Kelo7310::CSingleton<SlowToBuild>::Instance();
        });
    }
    go = true;
    for (auto& t : threads) {
        t.join();
    }
    EXPECT_EQ(SlowToBuild::s_constructed.load(), 1);
    for (SlowToBuild* p : seen) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p, seen[0]);
        EXPECT_TRUE(p->ready);  // no caller sees a half-built object
    }
    EXPECT_EQ(Kelo7310::CSingleton<SlowToBuild>::Instance(), seen[0]);
}

TEST(Singleton, ThrowingConstructorIsRetriedByTheNextCall) {
    using kelo_singleton_test::FailsFirst;
    // After one run the object exists and Instance no longer throws, as when gtest repeats the
    // tests in one process.
    if (FailsFirst::s_attempts > 0) {
        GTEST_SKIP() << "the instance outlives one run of the tests";
    }
    EXPECT_THROW(Kelo7310::CSingleton<FailsFirst>::Instance(), std::runtime_error);
    EXPECT_THROW(Kelo7310::CSingleton<FailsFirst>::Instance(), std::runtime_error);
    FailsFirst* instance = Kelo7310::CSingleton<FailsFirst>::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(FailsFirst::s_attempts, 3);
    // Returns the stored object without another construction, so the attempts stay at 3.
    EXPECT_EQ(Kelo7310::CSingleton<FailsFirst>::Instance(), instance);
    EXPECT_EQ(FailsFirst::s_attempts, 3);
}

TEST(Singleton, SelfDerivedSingletonIsReachableAndNotCopyable) {
    using kelo_singleton_test::SelfSingleton;
    static_assert(!std::is_copy_constructible<SelfSingleton>::value, "singletons are not copyable");
    static_assert(!std::is_copy_assignable<SelfSingleton>::value, "singletons are not copyable");
    SelfSingleton* instance = SelfSingleton::Instance();
    EXPECT_EQ(instance->value, 7);
    EXPECT_EQ(Kelo7310::CSingleton<SelfSingleton>::Instance(), instance);
}

// Adding 9 under key 5 does not replace the 2 already there; 9 gets in once the key has been
// removed. Removing an absent key, such as 6 or 5 a second time, has no effect.
TEST(SafeMap, FirstValueOfAKeyWinsAndAbsentKeysAreNoError) {
    Kelo7310::CSafeMap<unsigned int, int> snapshotCodes;
    int value = -1;
    EXPECT_FALSE(snapshotCodes.Find(5, value));
    EXPECT_EQ(value, -1);  // untouched on a miss

    snapshotCodes.Add(5, 2);
    snapshotCodes.Add(5, 9);
    ASSERT_TRUE(snapshotCodes.Find(5, value));
    EXPECT_EQ(value, 2);

    snapshotCodes.Remove(6);
    snapshotCodes.Remove(5);
    EXPECT_FALSE(snapshotCodes.Find(5, value));
    snapshotCodes.Remove(5);

    snapshotCodes.Add(5, 9);
    ASSERT_TRUE(snapshotCodes.Find(5, value));
    EXPECT_EQ(value, 9);
}

TEST(SafeMap, PointerMapRoutesToTheFirstRegistrantUntilItLeaves) {
    using kelo_singleton_test::Item;
    Kelo7310::CSafeMapPointer<Item> streams;
    Item first{1};
    Item second{2};
    streams.Add(42, &first);
    streams.Add(42, &second);  // a second stream for the same login stays unregistered
    EXPECT_EQ(streams.Find(42), &first);

    Item* found = nullptr;
    ASSERT_TRUE(streams.Find(42, found));
    EXPECT_EQ(found, &first);

    // The second item was refused, not queued, so the key is empty afterwards instead of passing
    // to it.
    streams.Remove(42);
    EXPECT_EQ(streams.Find(42), nullptr);
    EXPECT_FALSE(streams.Find(42, found));
}

// Each item's id equals its port, so the reading thread can tell when a lookup returns the entry
// of another key. A null result is normal between Remove and the next Add and is not counted.
TEST(SafeMap, ConcurrentCallbacksAndRegistrationsStayConsistent) {
    using kelo_singleton_test::Item;
    Kelo7310::CSafeMapPointer<Item> ports;
    std::vector<Item> items(16);
    for (int i = 0; i < 16; ++i) {
        items[i].id = i;
    }
    std::atomic<bool> stop{false};
    std::atomic<int> wrongHits{0};
    std::thread callbacks([&] {
        while (!stop.load()) {
            for (int port = 0; port < 16; ++port) {
                Item* item = ports.Find(port);
                if (item != nullptr && item->id != port) {
                    ++wrongHits;
                }
            }
        }
    });
    for (int round = 0; round < 200; ++round) {
        for (int port = 0; port < 16; ++port) {
            ports.Add(port, &items[port]);
        }
        for (int port = 0; port < 16; ++port) {
            ports.Remove(port);
        }
    }
    stop = true;
    // The thread reads ports and items by reference, so it has to end before they are destroyed.
    callbacks.join();
    EXPECT_EQ(wrongHits.load(), 0);
    EXPECT_EQ(ports.Find(3), nullptr);
}

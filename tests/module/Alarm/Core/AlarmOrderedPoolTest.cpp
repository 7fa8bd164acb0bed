#include <algorithm>
#include <cstddef>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Alarm/Core/CAlarmOrderedPool.h"

namespace {

using Kelo7310::CAlarmOrderedPool;

// Counts its destructions, so a test sees which blocks the pool's own
// destructor still finds taken.
struct SCounted {
    explicit SCounted(int* destroyed) : destroyed(destroyed) {}
    ~SCounted() { ++*destroyed; }
    int* destroyed;
    char padding[40] = {};
};

// The pool's blocks lie one object apart when no padding is needed.
static_assert(sizeof(SCounted) % sizeof(void*) == 0 && sizeof(SCounted) % sizeof(std::size_t) == 0, "no padding");

using Pool = CAlarmOrderedPool<SCounted>;
using Address = std::less<const void*>;

// Takes 700 blocks, gives back those `order` picks in its order, then takes
// as many again: they must come lowest address first, as the ordered free
// leaves the list. The last chunk's blocks past the ones taken are free as
// well, and the heap may place a chunk below those made before it: what
// comes again is the lowest of the blocks given back and those.
TEST(AlarmOrderedPoolTest, BlocksGivenBackInAnyOrderComeAgainLowestFirst) {
    struct Row {
        const char* name;
        std::function<std::vector<std::size_t>(std::size_t)> order;
    };
    const auto ascending = [](std::size_t n) {
        std::vector<std::size_t> order(n);
        for (std::size_t i = 0; i < n; ++i) {
            order[i] = i;
        }
        return order;
    };
    const Row rows[] = {
        {"in the order taken", ascending},
        {"newest first",
         [&](std::size_t n) {
             auto order = ascending(n);
             std::reverse(order.begin(), order.end());
             return order;
         }},
        {"both ends inwards",
         [&](std::size_t n) {
             std::vector<std::size_t> order;
             for (std::size_t low = 0, high = n; low < high;) {
                 order.push_back(low++);
                 if (low < high) {
                     order.push_back(--high);
                 }
             }
             return order;
         }},
        {"every third, shuffled",
         [&](std::size_t n) {
             std::vector<std::size_t> order;
             for (std::size_t i = 0; i < n; i += 3) {
                 order.push_back(i);
             }
             std::shuffle(order.begin(), order.end(), std::mt19937(7));
             return order;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int destroyed = 0;
        Pool pool(4, 0);
        std::vector<SCounted*> taken;
        // Chunks of 4, 8, 16, 32, 64, 128, 256 and a part of the next.
        for (int i = 0; i < 700; ++i) {
            SCounted* block = pool.Malloc();
            ASSERT_NE(nullptr, block);
            taken.push_back(new (block) SCounted(&destroyed));
        }
        EXPECT_EQ(8u, pool.CountChunks());
        // The last chunk, of 512 blocks, begins with the 509th block taken.
        SCounted* const last = taken[508];
        std::vector<SCounted*> given;
        for (const std::size_t i : row.order(taken.size())) {
            given.push_back(taken[i]);
            pool.Destroy(taken[i]);
            taken[i] = nullptr;
        }
        EXPECT_EQ(static_cast<int>(given.size()), destroyed);
        std::vector<SCounted*> free = given;
        for (std::size_t i = taken.size() - 508; i < 512; ++i) {
            free.push_back(last + i);
        }
        std::sort(free.begin(), free.end(), Address());
        free.resize(given.size());
        std::vector<SCounted*> again;
        for (std::size_t i = 0; i < given.size(); ++i) {
            again.push_back(new (pool.Malloc()) SCounted(&destroyed));
        }
        EXPECT_EQ(free, again);
        EXPECT_EQ(8u, pool.CountChunks()) << "no chunk while blocks were free";
    }
}

// Random takes and gives back against a model of the free set: a take
// hands out the lowest free block, or grows the pool by a chunk of twice
// the blocks of the last when none is, the rest of the chunk free; the
// pool's destructor then ends exactly the objects still taken, which it
// finds by walking the free list in address order.
TEST(AlarmOrderedPoolTest, TakesFollowTheFreeSetAndTheDestructorEndsTheRest) {
    int destroyed = 0;
    int live = 0;
    {
        Pool pool(32, 0);
        std::set<const void*, Address> free;
        std::vector<SCounted*> taken;
        std::size_t chunkBlocks = 32;
        std::mt19937 random(2026);
        for (int step = 0; step < 20000; ++step) {
            // Phases that fill up and drain, as a site's bursts do.
            const bool fill = (step / 2500) % 2 == 0;
            const bool take = taken.empty() || random() % 100 < (fill ? 70u : 30u);
            if (take) {
                const void* expected = free.empty() ? nullptr : *free.begin();
                SCounted* block = pool.Malloc();
                ASSERT_NE(nullptr, block);
                if (expected != nullptr) {
                    ASSERT_EQ(expected, static_cast<const void*>(block)) << "step " << step;
                    free.erase(free.begin());
                } else {
                    const char* first = reinterpret_cast<const char*>(block);
                    for (std::size_t i = 1; i < chunkBlocks; ++i) {
                        free.insert(first + i * sizeof(SCounted));
                    }
                    chunkBlocks *= 2;
                }
                taken.push_back(new (block) SCounted(&destroyed));
            } else {
                const std::size_t at = random() % taken.size();
                SCounted* block = taken[at];
                taken[at] = taken.back();
                taken.pop_back();
                free.insert(block);
                pool.Destroy(block);
            }
        }
        live = static_cast<int>(taken.size());
        ASSERT_GT(live, 0);
        destroyed = 0;
    }
    EXPECT_EQ(live, destroyed);
}

}  // namespace

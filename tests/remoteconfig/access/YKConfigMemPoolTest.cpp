#include "CMemPoolForConfig.h"
#include "CYKRemErrorCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace mempool {
namespace {

using YKConfig::CMemPoolForConfig;

uint64_t LastError() { return CYKRemErrorCode::GetInstance()->GetYKRemInterLastError(); }

bool AllZero(const CMemPoolForConfig& pool) {
    return std::all_of(pool.Buffer(), pool.Buffer() + pool.CurrentSize(), [](unsigned char b) { return b == 0; });
}

// The record pool's numbers: 512 bytes at first, in blocks of 512, up to 64 KiB.
TEST(ConfigMemPoolTest, LoansGrowInWholeBlocksUpToTheMaximum) {
    const struct {
        unsigned long request;
        uint32_t sizeAfter;
        bool granted;
        int32_t state;
    } cases[] = {
        {512, 512, true, CMemPoolForConfig::StateNone},   // equal to the size: no growth
        {513, 1024, true, CMemPoolForConfig::StateNone},  // one byte more: the next whole block
        {600, 1024, true, CMemPoolForConfig::StateNone},
        {10, 1024, true, CMemPoolForConfig::StateNone},      // never shrinks
        {65536, 65536, true, CMemPoolForConfig::StateNone},  // the maximum itself
        {65537, 65536, false, CMemPoolForConfig::StateTooLarge},
        {100, 65536, true, CMemPoolForConfig::StateTooLarge},  // the state keeps the last refusal
    };
    CMemPoolForConfig pool(512, 512, 65536);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        void* buffer = pool.NewAlloc(c.request);
        EXPECT_EQ(buffer != nullptr, c.granted);
        EXPECT_EQ(pool.CurrentSize(), c.sizeAfter);
        EXPECT_EQ(pool.State(), c.state);
        EXPECT_TRUE(AllZero(pool));
        if (buffer) {
            EXPECT_EQ(buffer, pool.Buffer());
            EXPECT_TRUE(pool.IsLent());
            pool.DelAlloc();
        }
        EXPECT_FALSE(pool.IsLent());
    }
}

TEST(ConfigMemPoolTest, RefusalsLeaveTheBufferAndTheLastErrorAlone) {
    CMemPoolForConfig pool(512, 512, 65536);
    auto* held = static_cast<unsigned char*>(pool.NewAlloc(600));
    ASSERT_NE(held, nullptr);
    std::fill(held, held + 600, 0x5A);
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);

    // A second loan while lent.
    EXPECT_EQ(pool.NewAlloc(8), nullptr);
    EXPECT_EQ(pool.State(), CMemPoolForConfig::StateLent);
    EXPECT_EQ(held[599], 0x5A);
    EXPECT_TRUE(pool.IsLent());
    // Past the maximum: the old buffer, its size and content stay.
    EXPECT_EQ(pool.NewAlloc(65537), nullptr);
    EXPECT_EQ(pool.State(), CMemPoolForConfig::StateLent);  // the lent test comes first
    pool.DelAlloc();
    EXPECT_TRUE(AllZero(pool));  // given back: wiped
    std::fill(const_cast<unsigned char*>(pool.Buffer()), const_cast<unsigned char*>(pool.Buffer()) + 1024, 0x5A);
    EXPECT_EQ(pool.NewAlloc(65537), nullptr);
    EXPECT_EQ(pool.State(), CMemPoolForConfig::StateTooLarge);
    EXPECT_EQ(pool.Buffer(), held);
    EXPECT_EQ(pool.CurrentSize(), 1024u);
    EXPECT_EQ(held[1023], 0x5A);
    EXPECT_EQ(LastError(), (uint64_t{77} << 32));
    // DelAlloc on a pool that is not lent only wipes it.
    pool.DelAlloc();
    EXPECT_TRUE(AllZero(pool));
    EXPECT_FALSE(pool.IsLent());
}

TEST(ConfigMemPoolTest, MemPoolCreateReplacesTheBufferWithExactlyTheSize) {
    CMemPoolForConfig pool(4, 256, 65536);
    EXPECT_EQ(pool.CurrentSize(), 4u);  // the initial size is not rounded
    ASSERT_NE(pool.NewAlloc(8), nullptr);
    EXPECT_EQ(pool.CurrentSize(), 256u);
    EXPECT_EQ(pool.MemPoolCreate(100), 1);
    EXPECT_EQ(pool.CurrentSize(), 100u);
    EXPECT_FALSE(pool.IsLent());
    EXPECT_TRUE(AllZero(pool));
}

// Each thread borrows from its own set: two threads holding a loan at the
// same time hold different buffers, and neither is refused.
TEST(ConfigMemPoolTest, EachThreadBorrowsItsOwnPools) {
    void* mine = YKConfig::g_ConfigMem.NewAlloc(100);
    ASSERT_NE(mine, nullptr);
    void* theirs = nullptr;
    int32_t theirState = -1;
    std::thread other([&] {
        theirs = YKConfig::g_ConfigMem.NewAlloc(100);
        theirState = YKConfig::g_ConfigMem.State();
        YKConfig::g_ConfigMem.DelAlloc();
    });
    other.join();
    EXPECT_NE(theirs, nullptr);
    EXPECT_NE(theirs, mine);
    EXPECT_EQ(theirState, CMemPoolForConfig::StateNone);
    YKConfig::g_ConfigMem.DelAlloc();
}

}  // namespace
}  // namespace mempool

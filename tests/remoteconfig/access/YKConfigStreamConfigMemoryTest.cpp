#include "AbsStreamConfigWithSameGet.h"
#include "CYKRemErrorCode.h"

#include "sim/SimTestFixture.h"

#include <cstring>
#include <functional>
#include <new>

namespace streamconfigmemory {
namespace {

// The record schedule (508 bytes) with an allocation that can be made to
// fail: the n-th block the accessor asks for from now comes back null.
int g_allocationsLeft = -1;  // -1: never fail

struct SFallibleRecord {
    uint8_t bytes[508];

    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
        if (g_allocationsLeft == 0) {
            g_allocationsLeft = -1;
            return nullptr;
        }
        if (g_allocationsLeft > 0) {
            --g_allocationsLeft;
        }
        return ::operator new(size, std::nothrow);
    }
    static void operator delete(void* block) noexcept { ::operator delete(block); }
};

class CProbe : public YKConfig::AbsStreamConfigWithSameGet<SFallibleRecord> {
public:
    CProbe() : AbsStreamConfigWithSameGet<SFallibleRecord>(1004, 1005) {}
    int Copies(int channel) const {
        return (Find(m_mapWorking, channel) ? 1 : 0) | (Find(m_mapDevice, channel) ? 2 : 0);
    }
};
constexpr int kNone = 0, kWorking = 1, kBoth = 3;

class StreamConfigMemoryTest : public simtest::NvrTest {
protected:
    void SetUp() override {
        simtest::NvrTest::SetUp();
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
    }
    void TearDown() override {
        g_allocationsLeft = -1;
        simtest::NvrTest::TearDown();
    }
    static bool OutOfMemoryRecorded() {
        const uint64_t pair = CYKRemErrorCode::GetInstance()->GetYKRemInterLastError();
        return CYKRemErrorCode::KindOf(pair) == 0 && CYKRemErrorCode::CodeOf(pair) == CYKRemErrorCode::NoMemory;
    }
};

// A read needs three blocks at once (the read block and both copies); any
// of them failing is an ordinary failure that leaves the channel empty, and
// the next read succeeds.
TEST_F(StreamConfigMemoryTest, ReadFailsCleanlyAtEachAllocation) {
    for (int failing = 0; failing < 3; ++failing) {
        SCOPED_TRACE(failing);
        CProbe accessor;
        accessor.SetUserID(m_login);
        SFallibleRecord out{};
        out.bytes[7] = 0xAB;
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
        simctl::ClearCallLog();
        g_allocationsLeft = failing;
        EXPECT_EQ(accessor.GetConfig(&out, 1, 0), 0);
        EXPECT_TRUE(OutOfMemoryRecorded());
        EXPECT_EQ(accessor.Copies(1), kNone);
        EXPECT_EQ(out.bytes[7], 0xAB) << "the caller's buffer is untouched";
        EXPECT_EQ(simctl::CountCalls("NET_DVR_GetDVRConfig"), failing == 0 ? 0u : 1u);
        EXPECT_EQ(accessor.GetConfig(&out, 1, 0), 1);
        EXPECT_EQ(accessor.Copies(1), kBoth);
    }
}

TEST_F(StreamConfigMemoryTest, WritesAndCopiesStopAtTheFailedAllocation) {
    CProbe accessor;
    accessor.SetUserID(m_login);
    SFallibleRecord record{};
    ASSERT_EQ(accessor.GetConfig(&record, 1, 0), 1);

    g_allocationsLeft = 0;
    EXPECT_EQ(accessor.SetConfig(&record, 2), 0);
    EXPECT_TRUE(OutOfMemoryRecorded());
    EXPECT_EQ(accessor.Copies(2), kNone);

    // The device takes the write, but its copy cannot be made: a failure,
    // with the channel left holding its working copy.
    ASSERT_EQ(accessor.SetConfig(&record, 2), 1);
    g_allocationsLeft = 0;
    EXPECT_EQ(accessor.UpdateToDevice(2), 0);
    EXPECT_TRUE(OutOfMemoryRecorded());
    EXPECT_EQ(accessor.Copies(2), kWorking);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_SetDVRConfig"), 1u);

    // Copying to 33 and 34: the source's snapshot, 33's working copy, 33's
    // device copy, then 34's working copy fails. 34 reports 0 and nothing
    // after it is tried.
    g_allocationsLeft = 3;
    const std::map<int, int> failed = accessor.CopyToWithError(1, {33, 34, 2});
    EXPECT_EQ(failed, (std::map<int, int>{{34, 0}}));
    EXPECT_TRUE(OutOfMemoryRecorded());
    EXPECT_EQ(accessor.Copies(33), kBoth);
    EXPECT_EQ(accessor.Copies(34), kNone);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_SetDVRConfig"), 2u);
}

}  // namespace
}  // namespace streamconfigmemory

#include "CYKRemErrorCode.h"
#include "DebugOutputOn.h"
#include "ReplaceCharacter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace {

uint64_t ReadOnNewThread(const CYKRemErrorCode& store) {
    uint64_t pair = 1;
    std::thread([&] { pair = store.GetYKRemInterLastError(); }).join();
    return pair;
}

TEST(YKRemErrorCodeTest, EachThreadReadsOnlyItsOwnPair) {
    CYKRemErrorCode* store = CYKRemErrorCode::GetInstance();
    ASSERT_EQ(store, CYKRemErrorCode::GetInstance());
    EXPECT_EQ(0u, ReadOnNewThread(*store)) << "a thread that recorded nothing";

    store->SetYKRemInterLastError(1, 23);
    EXPECT_EQ((uint64_t{23} << 32) + 1, store->GetYKRemInterLastError());
    uint64_t other = 0;
    std::thread([&] {
        store->SetYKRemInterLastError(0, CYKRemErrorCode::InvalidParameter);
        other = store->GetYKRemInterLastError();
    }).join();
    EXPECT_EQ((uint64_t{2} << 32), other);
    EXPECT_EQ((uint64_t{23} << 32) + 1, store->GetYKRemInterLastError()) << "the worker's error stays its own";
    EXPECT_EQ(0u, ReadOnNewThread(*store));

    // Reading does not clear it: a later success leaves the last failure.
    EXPECT_EQ(store->GetYKRemInterLastError(), store->GetYKRemInterLastError());
}

TEST(YKRemErrorCodeTest, NegativeValuesComeBackAsTheirOwnSign) {
    const struct {
        int kind;
        int code;
    } cases[] = {{1, -1}, {0, 3}, {1, INT32_MIN}, {-5, 7}};
    for (const auto& c : cases) {
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(c.kind, c.code);
        const uint64_t pair = CYKRemErrorCode::GetInstance()->GetYKRemInterLastError();
        EXPECT_EQ(c.kind, CYKRemErrorCode::KindOf(pair));
        EXPECT_EQ(c.code, CYKRemErrorCode::CodeOf(pair));
    }
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, -1);
    EXPECT_EQ(0xFFFFFFFFu, static_cast<uint32_t>(CYKRemErrorCode::GetInstance()->GetYKRemInterLastError() >> 32));
}

// Every record leaves its line, whether or not the slots hold the pair; a
// helper that succeeds afterwards leaves the pair alone.
TEST(YKRemErrorCodeTest, EveryRecordIsLoggedAndSuccessKeepsThePair) {
    kelotest::CDebugOutputOn debug;
    CYKRemErrorCode* store = CYKRemErrorCode::GetInstance();
    ::testing::internal::CaptureStderr();
    store->SetYKRemInterLastError(0, CYKRemErrorCode::InvalidParameter);
    std::string text = "a";
    YKConfig::ReplaceCharacter(text, "a", "b");
    CYKRemErrorCode lost([]() -> ZUL_TLS { return nullptr; });
    lost.SetYKRemInterLastError(1, -1);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("[Error]YK_REM---Ostrelle ErrorCode is: 0, 2"), std::string::npos) << log;
    EXPECT_NE(log.find("[Error]YK_REM---Ostrelle ErrorCode is: 1, -1"), std::string::npos) << log;
    EXPECT_EQ(CYKRemErrorCode::KindOf(store->GetYKRemInterLastError()), 0);
    EXPECT_EQ(CYKRemErrorCode::CodeOf(store->GetYKRemInterLastError()), 2);
}

// A slot the runtime could not make loses that half of every pair, and
// reads give 0 even though the other half is stored.
TEST(YKRemErrorCodeTest, AMissingSlotReadsAsNoError) {
    static std::atomic<int> made{0};
    const CYKRemErrorCode::SlotCreator secondFails = []() -> ZUL_TLS {
        if (made++ % 2 == 1) {
            return nullptr;
        }
        ZUL_TLS slot = nullptr;
        ZUL_ThreadTls_Create(&slot);
        return slot;
    };
    const CYKRemErrorCode::SlotCreator none = []() -> ZUL_TLS { return nullptr; };
    for (const auto create : {secondFails, none}) {
        CYKRemErrorCode store(create);
        store.SetYKRemInterLastError(1, 23);
        EXPECT_EQ(0u, store.GetYKRemInterLastError());
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Public/CBaseErrorCode.h"
#include "Public/CError.h"
#include "Public/CErrorImpl.h"
#include "Public/CErrorImplMgr.h"
#include "Public/CErrorMgr.h"
#include "Public/CSimpleErrorCode.h"

namespace kelo_error_test {

using Kelo7310::CErrorMgr;

// Records what it is offered and answers as told; may act inside Receive.
class Receiver : public Kelo7310::CErrorImpl {
public:
    Receiver(const char* name, bool answer, std::vector<std::string>& calls)
        : m_name(name), m_answer(answer), m_calls(calls) {}
    bool Receive(const Kelo7310::CError* error) override {
        m_calls.push_back(m_name);
        lastFirstLevel = error->GetFirstLevelCode();
        if (onReceive) {
            onReceive();
        }
        return m_answer;
    }
    std::function<void()> onReceive;
    int lastFirstLevel = 0;

private:
    std::string m_name;
    bool m_answer;
    std::vector<std::string>& m_calls;
};

struct ErrorCodeCase {
    CErrorMgr::ErrorMgrMainModule main;
    CErrorMgr::ErrorMgrSubModule sub;
    unsigned int number;
    uint32_t moduleCode;
    uint64_t errorCode;
};

const ErrorCodeCase kErrorCodeCases[] = {
    {CErrorMgr::EMM_INFOMGR, CErrorMgr::EMS_CLIENT, 0x10102u, 0x00020000u, 0x0002000000010102ull},
    {CErrorMgr::EMM_UI, CErrorMgr::EMS_NETSDK, 0u, 0x00070001u, 0x0007000100000000ull},
    {CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_PLAYER, 17u, 0x00030005u, 0x0003000500000011ull},
    {CErrorMgr::EMM_VOICETALK, CErrorMgr::EMS_LOCALSTORAGE, 0xFFFFFFFFu, 0x000A0008u, 0x000A0008FFFFFFFFull},
    {CErrorMgr::EMM_DATABASE, CErrorMgr::EMS_DATABASE, 11u, 0x00010004u, 0x000100040000000Bull},
};

class ErrorCodeHolder : public Kelo7310::CBaseErrorCode {};

}  // namespace kelo_error_test

TEST(ErrorCode, SixtyFourBitLayoutTable) {
    using kelo_error_test::kErrorCodeCases;
    for (const auto& c : kErrorCodeCases) {
        SCOPED_TRACE(::testing::Message() << "main " << c.main << " sub " << c.sub << " number " << c.number);
        EXPECT_EQ(Kelo7310::CErrorMgr::CreateModuleCode(c.main, c.sub), c.moduleCode);
        EXPECT_EQ(Kelo7310::CErrorMgr::CreateErrorCode(c.main, c.sub, c.number), c.errorCode);

        // The halves that the error texts are chosen by.
        kelo_error_test::ErrorCodeHolder holder;
        EXPECT_EQ(holder.GetLastErrorCode(), 0u);
        holder.SetLastErrorCode(c.main, c.sub, c.number);
        EXPECT_EQ(holder.GetLastErrorCode(), c.errorCode);
        EXPECT_EQ(holder.GetLastErrorModuleCode(), c.moduleCode);
        EXPECT_EQ(holder.GetLastErrorNumber(), c.number);
    }
}

TEST(ErrorCode, SimplePairIsSetThroughAConstOwner) {
    struct Stream : Kelo7310::CSimpleErrorCode {};
    const Stream stream;
    EXPECT_EQ(stream.GetLastErrorSubModule(), Kelo7310::CErrorMgr::EMS_CLIENT);
    EXPECT_EQ(stream.GetLastErrorNumber(), 0u);

    stream.SetLastErrorCode(Kelo7310::CErrorMgr::EMS_SMS, 0xFFFFFFFEu);
    Kelo7310::ErrorMgrSubModule sub = Kelo7310::CErrorMgr::EMS_CLIENT;
    unsigned int number = 0;
    stream.GetLastErrorCode(sub, number);
    EXPECT_EQ(sub, Kelo7310::CErrorMgr::EMS_SMS);
    EXPECT_EQ(number, 0xFFFFFFFEu);
}

TEST(Error, CarriesBothLevelsAndTheMessageBytes) {
    const std::string gbText = "\xCA\xFD\xBE\xDD\xBF\xE2";
    const Kelo7310::CError error(3, gbText, 11);
    const Kelo7310::CError copy = error;
    EXPECT_EQ(copy.GetFirstLevelCode(), 3);
    EXPECT_EQ(copy.GetSecondLevelCode(), 11);
    EXPECT_EQ(copy.GetMessage(), gbText);
    EXPECT_EQ(Kelo7310::CError(4, "x").GetSecondLevelCode(), 0);
}

TEST(ErrorImplMgr, EveryReceiverIsOfferedTheErrorAndAnyYesCounts) {
    struct Case {
        bool first;
        bool second;
        bool handled;
    };
    const Case cases[] = {{true, true, true}, {false, true, true}, {true, false, true}, {false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first << "/" << c.second);
        std::vector<std::string> calls;
        kelo_error_test::Receiver a("a", c.first, calls);
        kelo_error_test::Receiver b("b", c.second, calls);
        Kelo7310::CErrorImplMgr registry;
        ASSERT_TRUE(registry.AddErrorImpl(&a));
        ASSERT_TRUE(registry.AddErrorImpl(&b));
        const Kelo7310::CError error(3, "disk I/O error", 10);
        EXPECT_EQ(registry.Send(&error), c.handled);
        EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));  // most recently added first
        EXPECT_EQ(a.lastFirstLevel, 3);
    }
}

TEST(ErrorImplMgr, NoReceiverMeansNotHandled) {
    Kelo7310::CErrorImplMgr registry;
    const Kelo7310::CError error(1, "x", 0);
    EXPECT_FALSE(registry.Send(&error));
}

TEST(ErrorImplMgr, RefusesNullAndDuplicatesAndRemovesEveryEntry) {
    std::vector<std::string> calls;
    kelo_error_test::Receiver a("a", true, calls);
    Kelo7310::CErrorImplMgr registry;
    EXPECT_FALSE(registry.AddErrorImpl(nullptr));
    EXPECT_TRUE(registry.AddErrorImpl(&a));
    EXPECT_FALSE(registry.AddErrorImpl(&a));

    const Kelo7310::CError error(2, "x", 0);
    EXPECT_TRUE(registry.Send(&error));
    EXPECT_EQ(calls.size(), 1u);  // one entry only

    registry.DelErrorImpl(&a);
    registry.DelErrorImpl(&a);  // absent: no error
    EXPECT_FALSE(registry.Send(&error));
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(registry.AddErrorImpl(&a));
}

TEST(ErrorImplMgr, ReceiverMayRemoveItselfInsideReceive) {
    std::vector<std::string> calls;
    kelo_error_test::Receiver last("last", false, calls);
    kelo_error_test::Receiver leaving("leaving", true, calls);
    kelo_error_test::Receiver first("first", false, calls);
    Kelo7310::CErrorImplMgr registry;
    registry.AddErrorImpl(&last);
    registry.AddErrorImpl(&leaving);
    registry.AddErrorImpl(&first);
    leaving.onReceive = [&] {
        registry.DelErrorImplAsyn(&leaving);
        registry.DelErrorImplAsyn(&leaving);  // a second request changes nothing
    };

    const Kelo7310::CError error(3, "x", 1);
    EXPECT_TRUE(registry.Send(&error));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "leaving", "last"}));

    calls.clear();
    EXPECT_FALSE(registry.Send(&error));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));

    // Gone for good: it may be added again as a new receiver.
    EXPECT_TRUE(registry.AddErrorImpl(&leaving));
}

TEST(ErrorImplMgr, ReceiverMarkedForRemovalDuringAWalkIsSkipped) {
    std::vector<std::string> calls;
    kelo_error_test::Receiver later("later", true, calls);
    kelo_error_test::Receiver remover("remover", false, calls);
    Kelo7310::CErrorImplMgr registry;
    registry.AddErrorImpl(&later);
    registry.AddErrorImpl(&remover);
    remover.onReceive = [&] { registry.DelErrorImplAsyn(&later); };

    const Kelo7310::CError error(3, "x", 1);
    EXPECT_FALSE(registry.Send(&error));
    EXPECT_EQ(calls, (std::vector<std::string>{"remover"}));
}

TEST(ErrorImplMgr, SynchronousRemovalInsideReceiveDoesNotBreakTheWalk) {
    std::vector<std::string> calls;
    kelo_error_test::Receiver victim("victim", true, calls);
    kelo_error_test::Receiver remover("remover", false, calls);
    Kelo7310::CErrorImplMgr registry;
    registry.AddErrorImpl(&victim);
    registry.AddErrorImpl(&remover);
    remover.onReceive = [&] {
        registry.DelErrorImpl(&remover);
        registry.DelErrorImpl(&victim);
    };

    const Kelo7310::CError error(3, "x", 1);
    EXPECT_FALSE(registry.Send(&error));
    EXPECT_EQ(calls, (std::vector<std::string>{"remover"}));
    EXPECT_FALSE(registry.Send(&error));
}

TEST(ErrorImplMgr, AddingAgainCancelsAnEarlierRemovalRequest) {
    std::vector<std::string> calls;
    kelo_error_test::Receiver a("a", true, calls);
    Kelo7310::CErrorImplMgr registry;
    registry.DelErrorImplAsyn(&a);  // not registered yet
    EXPECT_TRUE(registry.AddErrorImpl(&a));
    const Kelo7310::CError error(3, "x", 1);
    EXPECT_TRUE(registry.Send(&error));
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

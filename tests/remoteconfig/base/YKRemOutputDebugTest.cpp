/*
 * Checks the exact text that two log helpers put on stderr. The fixture turns the debug channel on
 * before a test and puts the environment back afterwards, while Captured runs one call and returns
 * what it wrote. One test walks a table of levels, formats and arguments; the other makes a login
 * fail first, so that the SDK has a last error to show.
 */
#include "SdkLog.h"
#include "YKRemOutputDebug.h"

#include "sim/SimTestFixture.h"
#include "Zul.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The runtime's debug channel speaks only while ZUL_DEBUG_OUTPUT is 1.
class DebugOutputTest : public simtest::SimTest {
protected:
    void SetUp() override {
        simtest::SimTest::SetUp();
        const char* before = std::getenv("ZUL_DEBUG_OUTPUT");
        // Keeps an unset variable apart from an empty one, since m_before is "" for both.
        m_had = before != nullptr;
        // Copied before setenv, which may invalidate the pointer from getenv.
        m_before = before != nullptr ? before : "";
        setenv("ZUL_DEBUG_OUTPUT", "1", 1);
    }
    void TearDown() override {
        if (m_had) {
            setenv("ZUL_DEBUG_OUTPUT", m_before.c_str(), 1);
        } else {
            unsetenv("ZUL_DEBUG_OUTPUT");
        }
        simtest::SimTest::TearDown();
    }

    template <typename Write>
    static std::string Captured(Write write) {
        ::testing::internal::CaptureStderr();
        write();
        return ::testing::internal::GetCapturedStderr();
    }

private:
    bool m_had = false;
    std::string m_before;
};

TEST_F(DebugOutputTest, LinesCarryTagPrefixAndMessage) {
    // Too long for one line: after the 15-character prefix 1013 of the 2000 characters are
    // expected, 1028 in all.
    const std::string long2000(2000, 'm');
    const struct {
        const char* what;
        int level;
        const char* format;
        const char* argument;
        std::string expected;
    } cases[] = {
        {"error", 1, "NET_DVR_GetDVRConfig failed! Errorcode is %s", "7",
         "[Error]YK_REM---NET_DVR_GetDVRConfig failed! Errorcode is 7"},
        {"debug", 2, "%s", "d", "[Debug]YK_REM---d"},
        {"info", 3, "Status:%s", "upgrade successfully", "[Info]YK_REM---Status:upgrade successfully"},
        {"empty message", 1, "%s", "", "[Error]YK_REM---"},
        {"a directive in the message", 1, "%s", "100%s %d%%", "[Error]YK_REM---100%s %d%%"},
        {"level 0", 0, "%s", "x", ""},
        {"level 4", 4, "%s", "x", ""},
        {"2000 characters", 3, "%s", long2000.c_str(), "[Info]YK_REM---" + std::string(1013, 'm')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Captured([&] { YK_REM_OutputDebug(static_cast<YK_REM_LOG_LEVEL>(c.level), c.format, c.argument); }),
                  c.expected);
    }
}

TEST_F(DebugOutputTest, SdkLogAddsTheLastErrorOfTheSdk) {
    ASSERT_TRUE(NET_DVR_SetConnectTime(0, 0));
    NET_DVR_DEVICEINFO_V30 info{};
    ASSERT_EQ(NET_DVR_Login_V30("192.0.2.99", 8000, "admin", "x", &info), -1);
    // The expected text below contains this 7, so another error must stop the test here.
    ASSERT_EQ(NET_DVR_GetLastError(), 7u);
    EXPECT_EQ(Captured([] { YKConfig::SdkLog::Print("Login"); }), "Login, error code[7].\n");
}

}  // namespace

// The simulated devices' mail test: its progress on the held clock, its end,
// and the settings it went out with.
#include "sim/SimTestFixture.h"
#include "simctl/SimTransferControl.h"

#include <cstring>
#include <vector>

namespace simemailtest {
namespace {

using SimEmailTestTest = simtest::NvrTest;

// Mail settings belong to the whole device, hence channel -1. The check is an EXPECT because an
// ASSERT cannot be used in a function that returns a value; after a failed read the test goes on
// with the block as it is.
NET_DVR_EMAILCFG_V30 Mail(LONG login) {
    NET_DVR_EMAILCFG_V30 mail{};
    DWORD returned = 0;
    EXPECT_TRUE(NET_DVR_GetDVRConfig(login, NET_DVR_GET_EMAILCFG_V30, -1, &mail, sizeof(mail), &returned));
    return mail;
}

TEST_F(SimEmailTestTest, ByDefaultATestSendsForTwoSecondsThenSucceedsUntilStopped) {
    simctl::SetTime(1700000000000);
    const NET_DVR_EMAILCFG_V30 mail = Mail(m_login);
    EXPECT_STREQ("smtp.example.net", reinterpret_cast<const char*>(mail.sSmtpServer));
    EXPECT_EQ(587, mail.wSmtpPort);
    EXPECT_EQ(1, mail.bySmtpServerVerify);
    EXPECT_EQ(1, mail.byAttachment);
    EXPECT_EQ(1, mail.byMailInterval) << "3 s";
    EXPECT_STREQ("recorder@example.net", reinterpret_cast<const char*>(mail.struSender.sAddress));
    EXPECT_NE(0, mail.struReceiver[1].sAddress[0]);
    EXPECT_EQ(0, mail.struReceiver[2].sAddress[0]);

    const LONG handle = NET_DVR_StartEmailTest(m_login);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(1, simctl::OpenEmailTests());
    // Each "at" is added to the clock, not counted from the start: the reads fall at 0, 1999, 2000
    // and 62000 ms, so the change to 100 is caught to the millisecond.
    const struct {
        int64_t at;
        DWORD state;
    } steps[] = {{0, 0}, {1999, 0}, {1, 100}, {60000, 100}};
    for (const auto& step : steps) {
        simctl::AdvanceTime(step.at);
        // Starts at 7, which no step expects, so a call that leaves the state untouched is
        // noticed.
        DWORD state = 7;
        ASSERT_TRUE(NET_DVR_GetEmailTestProgress(handle, &state));
        EXPECT_EQ(step.state, state) << simctl::Now();
    }
    // A null state is refused, but the test stays open, as the stop that follows shows.
    EXPECT_FALSE(NET_DVR_GetEmailTestProgress(handle, nullptr));
    ASSERT_TRUE(NET_DVR_StopEmailTest(handle));
    EXPECT_EQ(0, simctl::OpenEmailTests());
    DWORD state = 0;
    EXPECT_FALSE(NET_DVR_GetEmailTestProgress(handle, &state)) << "a stopped test is gone";
    EXPECT_EQ(static_cast<DWORD>(NET_DVR_PARAMETER_ERROR), NET_DVR_GetLastError());
    EXPECT_FALSE(NET_DVR_StopEmailTest(handle));
}

TEST_F(SimEmailTestTest, AScriptedTestFailsAsToldAndNotesTheSettingsInForce) {
    simctl::SetTime(1700000000000);
    EXPECT_FALSE(simctl::SetEmailTestScript("nobody", {{0, false, 0}}));
    // Each step gives a state, whether the progress call itself fails, and an error; 500 is the
    // length of a step in milliseconds. The steps therefore apply from 0, 500 and 1000 ms.
    ASSERT_TRUE(
        simctl::SetEmailTestScript("nvr", {{0, false, 0}, {5, false, NET_DVR_NETWORK_ERRORDATA}, {0, true, 0}}, 500));
    std::vector<uint8_t> noted;
    EXPECT_FALSE(simctl::LastEmailTestBlock("nvr", &noted)) << "no test ran yet";

    NET_DVR_EMAILCFG_V30 mail = Mail(m_login);
    std::strcpy(reinterpret_cast<char*>(mail.sSmtpServer), "other.example.org");
    // The settings are changed before the start, because the noted block is compared byte for byte
    // with those in force when the test began.
    ASSERT_TRUE(NET_DVR_SetDVRConfig(m_login, NET_DVR_SET_EMAILCFG_V30, -1, &mail, sizeof(mail)));
    const LONG handle = NET_DVR_StartEmailTest(m_login);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(simctl::LastEmailTestBlock("nvr", &noted));
    ASSERT_EQ(sizeof(mail), noted.size());
    EXPECT_EQ(0, std::memcmp(&mail, noted.data(), sizeof(mail)));

    DWORD state = 9;
    ASSERT_TRUE(NET_DVR_GetEmailTestProgress(handle, &state));
    EXPECT_EQ(0u, state);
    simctl::AdvanceTime(500);
    ASSERT_TRUE(NET_DVR_GetEmailTestProgress(handle, &state));
    EXPECT_EQ(5u, state);
    // The progress call succeeded here, yet the last error is set: state 5 brings its reason that
    // way. At the next step the call fails outright.
    EXPECT_EQ(static_cast<DWORD>(NET_DVR_NETWORK_ERRORDATA), NET_DVR_GetLastError()) << "the device's reason";
    simctl::AdvanceTime(500);
    EXPECT_FALSE(NET_DVR_GetEmailTestProgress(handle, &state));
    EXPECT_EQ(static_cast<DWORD>(NET_DVR_NETWORK_RECV_TIMEOUT), NET_DVR_GetLastError());
    EXPECT_TRUE(NET_DVR_StopEmailTest(handle));

    // An empty script is the default again.
    ASSERT_TRUE(simctl::SetEmailTestScript("nvr", {}));
    const LONG next = NET_DVR_StartEmailTest(m_login);
    simctl::AdvanceTime(2000);
    ASSERT_TRUE(NET_DVR_GetEmailTestProgress(next, &state));
    EXPECT_EQ(100u, state);
    EXPECT_TRUE(NET_DVR_StopEmailTest(next));
}

}  // namespace
}  // namespace simemailtest

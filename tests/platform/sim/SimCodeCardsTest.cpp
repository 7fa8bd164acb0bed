// The simulated encoder cards: display channel outputs kept per display
// channel of the device's code-card record, and the window status, start and
// stop commands with their refusals.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "sim/SimTestFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace {

// Logs in to two devices set up alike but for id, address and code-card record: m_login reaches
// "cards", whose record SetUp fills in, and m_plain reaches "plain", which is given none. Status,
// Start and Stop each fold a call into one DWORD, 0 for success or else the last error, so a test
// compares a single value.
class SimCodeCardsTest : public simtest::SimTest {
protected:
    void SetUp() override {
        simtest::SimTest::SetUp();
        std::string error;
        ASSERT_TRUE(simctl::AddDevice(R"({"id":"cards","address":"192.0.2.31","password":"Pass1234","deviceType":2201,
            "analogChannels":8})",
                                      &error))
            << error;
        ASSERT_TRUE(simctl::AddDevice(R"({"id":"plain","address":"192.0.2.32","password":"Pass1234","deviceType":2201,
            "analogChannels":8})",
                                      &error))
            << error;
        // A 2-BNC card (code 1-4, display 1-2) and an HDMI card (code 5-8, display 3).
        simctl::SetAbilityBytes("cards", 625, 5352, 4, {2});
        // Card entries begin at offset 8 and lie 660 bytes apart, so the second one is written at
        // 668. The count at offset 4 has to agree with the number of entries written here.
        simctl::SetAbilityBytes("cards", 625, 5352, 8, {22, 4, 2, 0, 0});
        simctl::SetAbilityBytes("cards", 625, 5352, 8 + 660, {42, 4, 1, 4, 2});
        NET_DVR_DEVICEINFO_V30 info{};
        m_login = NET_DVR_Login_V30("192.0.2.31", 8000, "admin", "Pass1234", &info);
        m_plain = NET_DVR_Login_V30("192.0.2.32", 8000, "admin", "Pass1234", &info);
        ASSERT_GE(m_login, 0);
        ASSERT_GE(m_plain, 0);
    }
    // inSize changes only the length handed to the call, while cond.dwSize stays right, so a wrong
    // size tests the length argument alone. The status is cleared first, so values from an earlier
    // read cannot pass for a new answer when one struct is used again.
    static DWORD Status(LONG login, uint32_t display, uint32_t window, DisplayWindowStatus* status,
                        DWORD inSize = sizeof(DisplayWindowCond)) {
        DisplayWindowCond cond{};
        cond.dwSize = sizeof(cond);
        cond.dwDisplayChan = display;
        cond.dwWindowNo = window;
        *status = DisplayWindowStatus{};
        return NET_DVR_GetDeviceStatus(login, 6405, 1, &cond, inSize, nullptr, status, sizeof(*status))
                   ? 0
                   : NET_DVR_GetLastError();
    }
    // As in Status, size is only the length passed to the call; dwSize inside the block keeps the
    // true size.
    static DWORD Start(LONG login, uint32_t display, uint32_t code, uint32_t window, uint8_t audio,
                       DWORD size = sizeof(DisplayWindowStartParam)) {
        DisplayWindowStartParam start{};
        start.dwSize = sizeof(start);
        start.dwDisplayChan = display;
        start.dwCodeChan = code;
        start.dwWindowNo = window;
        start.byAudio = audio;
        return NET_DVR_RemoteControl(login, 6403, &start, size) ? 0 : NET_DVR_GetLastError();
    }
    // A stop names its window with the same condition block as a status query, so it needs no code
    // channel.
    static DWORD Stop(LONG login, uint32_t display, uint32_t window) {
        DisplayWindowCond cond{};
        cond.dwSize = sizeof(cond);
        cond.dwDisplayChan = display;
        cond.dwWindowNo = window;
        return NET_DVR_RemoteControl(login, 6404, &cond, sizeof(cond)) ? 0 : NET_DVR_GetLastError();
    }
    // Negative until a login succeeds. The ASSERT_GE checks in SetUp keep a test body from running
    // with an unset handle.
    LONG m_login = -1;
    LONG m_plain = -1;
};

// Only a device with encoder cards has a code-card record; any other refuses
// the type as a device without cards does, so no code display is offered.
TEST_F(SimCodeCardsTest, OnlyADeviceWithCardsAnswersTheCodeCardAbility) {
    struct Case {
        const char* what;
        LONG login;
        DWORD error;
        uint8_t cards;
    };
    const Case cases[] = {{"cards set by the test", m_login, 0, 2}, {"no cards", m_plain, 23, 0}};
    for (const Case& c : cases) {
        // The buffer is filled with 0x55, so a card count of 2 can only have been written by the
        // call.
        std::vector<char> record(5352, '\x55');
        const BOOL ok = NET_DVR_GetDeviceAbility(c.login, 625, nullptr, 0, record.data(), 5352);
        EXPECT_EQ(c.error, ok ? 0u : NET_DVR_GetLastError()) << c.what;
        if (ok) {
            EXPECT_EQ(c.cards, static_cast<uint8_t>(record[4])) << c.what;
        }
    }
}

TEST_F(SimCodeCardsTest, OutputsArePerDisplayChannelWithBncAndHdmiDefaults) {
    NET_DVR_CODER_SERVER_OUTPUT_CFG bnc{};
    DWORD returned = 0;
    ASSERT_TRUE(NET_DVR_GetDVRConfig(m_login, 6401, 2, &bnc, sizeof(bnc), &returned));
    EXPECT_EQ(2, bnc.byVideoFormat);
    EXPECT_EQ(1u, bnc.dwWindowMode);
    NET_DVR_CODER_SERVER_OUTPUT_CFG hdmi{};
    ASSERT_TRUE(NET_DVR_GetDVRConfig(m_login, 6401, 3, &hdmi, sizeof(hdmi), &returned));
    EXPECT_EQ(125967420u, hdmi.dwResolution);
    EXPECT_EQ(4u, hdmi.dwWindowMode);

    hdmi.dwWindowMode = 9;
    // Writes display channel 3 only; reading channel 2 again then shows whether the two share a
    // block.
    ASSERT_TRUE(NET_DVR_SetDVRConfig(m_login, 6402, 3, &hdmi, sizeof(hdmi)));
    ASSERT_TRUE(NET_DVR_GetDVRConfig(m_login, 6401, 2, &bnc, sizeof(bnc), &returned));
    EXPECT_EQ(1u, bnc.dwWindowMode) << "each display channel keeps its own";

    // The cards give display channels 1 to 3, so 0 and 4 lie just outside either end. -1, which
    // some commands take for the whole device, is refused here too.
    for (LONG channel : {0, 4, -1}) {
        EXPECT_FALSE(NET_DVR_GetDVRConfig(m_login, 6401, channel, &bnc, sizeof(bnc), &returned)) << channel;
        EXPECT_EQ(4u, NET_DVR_GetLastError()) << channel;
    }
}

TEST_F(SimCodeCardsTest, WindowsStartStopAndRefuse) {
    DisplayWindowStatus status{};
    ASSERT_EQ(0u, Status(m_login, 3, 2, &status));
    EXPECT_EQ(0, status.byOutputState);
    // Display 3 has window mode 4, so window 2 exists, and code channel 6 is one of the HDMI
    // card's 5 to 8.
    ASSERT_EQ(0u, Start(m_login, 3, 6, 2, 1));
    ASSERT_EQ(0u, Status(m_login, 3, 2, &status));
    EXPECT_EQ(1, status.byOutputState);
    EXPECT_EQ(6u, status.dwCodeChan);
    EXPECT_EQ(1, status.byAudio);
    ASSERT_EQ(0u, Stop(m_login, 3, 2));
    ASSERT_EQ(0u, Status(m_login, 3, 2, &status));
    EXPECT_EQ(0, status.byOutputState);

    // The calls run while the table is being built, in the order written, so the loop below only
    // compares results. The limits are tried one step past the end: window 5 where the mode allows
    // 4, display 4 of 3, code channel 9 of 8.
    const struct {
        const char* what;
        DWORD error;
    } refusals[] = {
        {"window past the window mode", Start(m_login, 3, 6, 5, 0)},
        {"window 0", Stop(m_login, 3, 0)},
        {"unknown display channel", Start(m_login, 4, 6, 1, 0)},
        {"code channel the device lacks", Start(m_login, 3, 9, 1, 0)},
        {"wrong start size", Start(m_login, 3, 6, 1, 0, 40)},
        {"wrong condition size", Status(m_login, 3, 1, &status, 24)},
        {"status past the window mode", Status(m_login, 1, 2, &status)},
        {"no code cards: start", Start(m_plain, 1, 1, 1, 0)},
        {"no code cards: status", Status(m_plain, 1, 1, &status)},
    };
    for (const auto& row : refusals) {
        // The expected error hangs on the row's name: one that starts with the 13 characters "no
        // code cards" expects 23, any other 17. Renaming a row can therefore change what it
        // checks.
        const DWORD expected = std::strncmp(row.what, "no code cards", 13) == 0 ? 23u : 17u;
        EXPECT_EQ(expected, row.error) << row.what;
    }
}

// A window can be given in a state or with an audio byte other than off and
// on, which the status reports as it stands; a stop turns it off all the same.
TEST_F(SimCodeCardsTest, AWindowsBytesAreReportedAsGiven) {
    // After the device id come display, window, state, code channel and audio byte; the checks
    // below read back 2, 5 and 7.
    simctl::SetDisplayWindowBytes("cards", 3, 1, 2, 5, 7);
    DisplayWindowStatus status{};
    ASSERT_EQ(0u, Status(m_login, 3, 1, &status));
    EXPECT_EQ(2, status.byOutputState);
    EXPECT_EQ(5u, status.dwCodeChan);
    EXPECT_EQ(7, status.byAudio);
    ASSERT_EQ(0u, Stop(m_login, 3, 1));
    ASSERT_EQ(0u, Status(m_login, 3, 1, &status));
    EXPECT_EQ(0, status.byOutputState);
    EXPECT_EQ(7, status.byAudio) << "a stop leaves the rest";
}

// A scenario's own binary code-card record gives the cards, and its display
// windows are on from the start; a record a test sets replaces it whole.
TEST_F(SimCodeCardsTest, AScenarioRecordGivesTheCardsAndItsWindowsStartOn) {
    std::string error;
    // The hex bytes are the same five that SetUp writes for its HDMI card. They give display 3
    // here with one card as they do there with two, so the number does not follow from the card's
    // place in the record.
    ASSERT_TRUE(simctl::AddDevice(R"({"id":"given","address":"192.0.2.33","password":"Pass1234","deviceType":2201,
        "analogChannels":8,
        "abilities":[{"type":625,"size":5352,"patches":[{"offset":4,"u32":1},{"offset":8,"hex":"2a04010402"}]}],
        "displayWindows":[{"display":3,"window":2,"codeChannel":6,"audio":true}]})",
                                  &error))
        << error;
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.33", 8000, "admin", "Pass1234", &info);
    ASSERT_GE(login, 0);
    NET_DVR_CODER_SERVER_OUTPUT_CFG hdmi{};
    DWORD returned = 0;
    ASSERT_TRUE(NET_DVR_GetDVRConfig(login, 6401, 3, &hdmi, sizeof(hdmi), &returned));
    EXPECT_EQ(4u, hdmi.dwWindowMode);
    DisplayWindowStatus status{};
    ASSERT_EQ(0u, Status(login, 3, 2, &status));
    EXPECT_EQ(1, status.byOutputState);
    EXPECT_EQ(6u, status.dwCodeChan);
    EXPECT_EQ(1, status.byAudio);
    // Window 1 is not listed under displayWindows, so it starts off although its display has a
    // window that is on.
    ASSERT_EQ(0u, Status(login, 3, 1, &status));
    EXPECT_EQ(0, status.byOutputState);
    ASSERT_EQ(0u, Stop(login, 3, 2));
    ASSERT_EQ(0u, Status(login, 3, 2, &status));
    EXPECT_EQ(0, status.byOutputState) << "a stopped window stays off";
    EXPECT_EQ(6u, status.dwCodeChan);

    // The error is 17 and not the 23 of a device without cards: the type is still known, but the
    // display is not.
    simctl::SetAbilityBytes("given", 625, 5352, 4, {0});
    EXPECT_EQ(17u, Status(login, 3, 2, &status)) << "the set record lists no card, so no display channel 3";

    std::string bad;
    // The entry names a display but no window, so the whole device is refused. The search is
    // case-sensitive: the key "displayWindows" alone in the message would not satisfy it.
    EXPECT_FALSE(simctl::AddDevice(
        R"({"id":"badwin","address":"192.0.2.34","password":"Pass1234","deviceType":2201,"displayWindows":[{"display":3}]})",
        &bad));
    EXPECT_NE(std::string::npos, bad.find("window")) << bad;
}

}  // namespace

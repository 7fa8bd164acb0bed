/*
 * Reads the LED screen blocks of the demo alarm panel and drives the screen with remote controls.
 * Each test logs in to a fresh panel, sends its controls and reads the status block back, and
 * TearDown resets the simulated world so that no setting carries over. The controls share one
 * block type whose size field has to be filled in; a refused control must leave the status as it
 * was.
 */
#include <cstring>
#include <vector>

#include "sim/SimTestFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

// The demo panel's LED screen: its starting blocks and the remote controls
// that switch it and set its brightness.
namespace simledscreen {
namespace {

const char kPanel[] = "alarm-panel";

class SimLedScreenTest : public ::testing::Test {
public:
    void SetUp() override {
        m_login = simtest::LoginDemoPanel();
        ASSERT_GE(m_login, 0);
    }
    void TearDown() override { simctl::Reset(); }

    // Reads the state from the device on each call, so a check after a control sees what the
    // device holds and not a remembered value.
    NET_DVR_LED_STATUS Status() const {
        NET_DVR_LED_STATUS status{};
        DWORD returned = 0;
        EXPECT_TRUE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_LED_STATUS, 0, &status, sizeof(status), &returned));
        return status;
    }
    // The block comes by value because the call takes a pointer to it: tests can pass a temporary,
    // and their own copy stays as it was.
    bool Control(DWORD command, NET_DVR_LED_CONTROL block) const {
        return NET_DVR_RemoteControl(m_login, command, &block, sizeof(block)) != FALSE;
    }
    static NET_DVR_LED_CONTROL Block(int brightness) {
        NET_DVR_LED_CONTROL block{};
        // Without its size the block is refused with error 17, as the second test shows.
        block.dwSize = sizeof(block);
        block.byBrightness = static_cast<BYTE>(brightness);
        return block;
    }

    LONG m_login = -1;
};

TEST_F(SimLedScreenTest, TheScreenStartsAsTheDemosScreen) {
    NET_DVR_LED_SCREEN_CFG screen{};
    NET_DVR_LED_CONTENT_CFG content{};
    NET_DVR_LED_SWITCH_TIME times{};
    NET_DVR_LED_BRIGHTNESS_STEP steps{};
    DWORD returned = 0;
    ASSERT_TRUE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_LED_SCREEN_CFG, 0, &screen, sizeof(screen), &returned));
    ASSERT_TRUE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_LED_CONTENT_CFG, 0, &content, sizeof(content), &returned));
    ASSERT_TRUE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_LED_TIMER_SWITCH, 0, &times, sizeof(times), &returned));
    ASSERT_TRUE(NET_DVR_GetDVRConfig(m_login, NET_DVR_GET_LED_BRIGHTNESS, 0, &steps, sizeof(steps), &returned));
    // Ten bytes are the nine letters and the closing zero, so a longer name with the same start
    // would fail.
    EXPECT_EQ(0, std::memcmp("Lobby LED\0", screen.sLEDName, 10));
    EXPECT_EQ(2, screen.byColor);
    EXPECT_EQ(64, screen.wLEDWidth);
    EXPECT_EQ(32, screen.wLEDHeight);
    EXPECT_EQ(0, std::memcmp("Welcome\0", content.sLEDContent, 8));
    // The first two time slots are in use with different marks, 1 and 2, and the third is empty.
    EXPECT_EQ(1, times.struTimeSwitch[0].byValid);
    EXPECT_EQ(2, times.struTimeSwitch[1].byValid);
    EXPECT_EQ(0, times.struTimeSwitch[2].byValid);
    EXPECT_EQ(1, steps.byValid);
    // The filled brightness steps stop between index 7 and index 8.
    EXPECT_NE(0, steps.byValue[7]);
    EXPECT_EQ(0, steps.byValue[8]);
    EXPECT_EQ(1, Status().bySwitchState);
    EXPECT_EQ(8, Status().byBrightValue);
}

TEST_F(SimLedScreenTest, ControlsSwitchTheScreenAndSetItsBrightness) {
    // The block carries brightness 0, yet the status keeps 8: a switch control does not apply that
    // field.
    ASSERT_TRUE(Control(NET_DVR_TURNOFF_LED, Block(0)));
    EXPECT_EQ(2, Status().bySwitchState);
    EXPECT_EQ(8, Status().byBrightValue) << "switching leaves the brightness";
    ASSERT_TRUE(Control(NET_DVR_LED_BRIGHTNESS_ADJUST, Block(5)));
    EXPECT_EQ(5, Status().byBrightValue);
    ASSERT_TRUE(Control(NET_DVR_TURNON_LED, Block(0)));
    EXPECT_EQ(1, Status().bySwitchState);

    NET_DVR_LED_CONTROL sizeless = Block(9);
    sizeless.dwSize = 0;
    EXPECT_FALSE(Control(NET_DVR_LED_BRIGHTNESS_ADJUST, sizeless));
    EXPECT_EQ(17u, NET_DVR_GetLastError());
    NET_DVR_LED_CONTROL block = Block(9);
    // The size field is right this time, so the refusal is about the length 68 given to the call.
    EXPECT_FALSE(NET_DVR_RemoteControl(m_login, NET_DVR_LED_BRIGHTNESS_ADJUST, &block, 68));
    // Makes the next switch-off fail once with error 23, although the same control worked at the
    // start of the test.
    simctl::FailNextCall("NET_DVR_RemoteControl", 23, 1, NET_DVR_TURNOFF_LED);
    EXPECT_FALSE(Control(NET_DVR_TURNOFF_LED, Block(0)));
    EXPECT_EQ(23u, NET_DVR_GetLastError());
    // The three refusals before this asked for brightness 9 twice and for a switch-off once; on
    // and 5 are still the values set earlier.
    EXPECT_EQ(1, Status().bySwitchState) << "a refused control changes nothing";
    EXPECT_EQ(5, Status().byBrightValue);
}

}  // namespace
}  // namespace simledscreen

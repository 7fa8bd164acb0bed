#include "AccessorTestFixture.h"
#include "PTZProtolConfig.h"
#include "PictureColorConfig.h"
#include "NetUserConfig.h"
#include "AnalogRealDataConfig.h"

#include <cstring>

namespace streamconfigown {
namespace {

using StreamConfigOwnTest = accessortest::AccessorTest;

// The device keeps one PTZ protocol list; each channel key caches its own
// copy of it, and refreshing one key leaves the other alone.
TEST_F(StreamConfigOwnTest, PtzProtocolKeysKeepSeparateCopies) {
    YKConfig::PTZProtolConfig accessor;
    accessor.SetUserID(m_login);
    NET_DVR_PTZCFG one{}, two{};
    ASSERT_EQ(accessor.GetConfig(&one, 1, 0), 1);
    ASSERT_EQ(accessor.GetConfig(&two, 2, 0), 1);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetPTZProtocol"), 2u);

    one.byRes[2] = 0x11;
    ASSERT_EQ(accessor.SetConfig(&one, 1), 1);
    NET_DVR_PTZCFG seen{};
    ASSERT_EQ(accessor.GetConfig(&seen, 2, 0), 1);
    EXPECT_EQ(seen.byRes[2], 0);
    EXPECT_EQ(accessor.Changed(2), 0);

    ASSERT_EQ(accessor.GetConfig(&seen, 1, 1), 1);
    EXPECT_EQ(seen.byRes[2], 0) << "the refresh drops the edit";
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetPTZProtocol"), 3u);
    EXPECT_EQ(accessor.UpdateToDevice(1), 0);
    EXPECT_EQ(Error(), Pair(0, 77));
}

// A write of a channel that has nothing to send counts as done and sends
// nothing; a written one brings the device copy up to the working copy.
TEST_F(StreamConfigOwnTest, PictureColoursWriteOnlyWhatIsThere) {
    YKConfig::PictureColorConfig accessor;
    accessor.SetUserID(m_login);
    EXPECT_EQ(accessor.SaveStruToDev(2), 1);
    EXPECT_EQ(accessor.UpdateToDevice(2), 1);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_SetVideoEffect"), 0u);

    YKConfig::_tagPictureColor colours{};
    ASSERT_EQ(accessor.GetConfig(&colours, 2, 0), 1);
    EXPECT_EQ(colours.dwBrightness, 6u);
    EXPECT_EQ(colours.dwRes[0], 0u);
    colours.dwHue = 12;
    colours.dwRes[1] = 99;  // travels with the copies, never to the device
    ASSERT_EQ(accessor.SetConfig(&colours, 2), 1);
    ASSERT_EQ(accessor.UpdateToDevice(2), 1);
    EXPECT_EQ(accessor.Changed(2), 0);
    DWORD values[4] = {};
    ASSERT_TRUE(NET_DVR_GetVideoEffect(m_login, 2, &values[0], &values[1], &values[2], &values[3]));
    EXPECT_EQ(values[3], 12u);

    colours.dwHue = 300;  // out of the device's range
    ASSERT_EQ(accessor.SetConfig(&colours, 2), 1);
    EXPECT_EQ(accessor.UpdateToDevice(2), 0);
    EXPECT_EQ(Error(), Pair(1, NET_DVR_PARAMETER_ERROR));
    EXPECT_EQ(accessor.Changed(2), 1) << "the edit is still pending";
}

TEST_F(StreamConfigOwnTest, FailedReadsRecordTheSdkErrorAndCacheNothing) {
    YKConfig::NetUserConfig users;
    YKConfig::AnalogRealDataConfig sensors;
    YKConfig::PictureColorConfig colours;
    users.SetUserID(m_login);
    sensors.SetUserID(m_login);
    colours.SetUserID(m_login);
    uint8_t buffer[440] = {};
    simctl::FailNextCall("NET_DVR_GetAlarmDeviceUser", NET_DVR_NETWORK_RECV_TIMEOUT, 1, simctl::kAnyCall, 3);
    EXPECT_EQ(users.GetConfig(buffer, 2, 0), 1);
    EXPECT_EQ(users.GetConfig(buffer, 3, 0), 0);
    EXPECT_EQ(Error(), Pair(1, NET_DVR_NETWORK_RECV_TIMEOUT));
    EXPECT_EQ(users.Changed(3), 0);
    EXPECT_EQ(users.GetConfig(buffer, 3, 0), 1);

    EXPECT_EQ(sensors.GetConfig(buffer, 64, 0), 0) << "the panel has no such sensor";
    EXPECT_EQ(Error(), Pair(1, NET_DVR_CHANNEL_ERROR));
    ASSERT_EQ(sensors.GetConfig(buffer, 5, 0), 1);
    uint32_t size = 0;
    std::memcpy(&size, buffer, 4);
    EXPECT_EQ(size, 80u);

    EXPECT_EQ(colours.GetConfig(buffer, 40, 0), 0);
    EXPECT_EQ(Error(), Pair(1, NET_DVR_CHANNEL_ERROR));
    EXPECT_EQ(colours.ResetChannel(40), 0) << "nothing cached";
}

}  // namespace
}  // namespace streamconfigown

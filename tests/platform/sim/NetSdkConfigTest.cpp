/*
 * Exercises the calls that read and write one config block at a time, on the scenario's recorder
 * and cameras. Tables drive the round trips and the refusals, where command, channel and size each
 * have their own way to fail. Other tests follow a setting to its effect: the time block moves the
 * device clock, the user table decides who may log in, and the IP channel records follow their
 * cameras. The fixture's Read and ReadBytes fetch blocks, while the simctl calls change time,
 * devices and connections from outside the SDK.
 */
#include <QDateTime>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "sim/SimTestFixture.h"

namespace {

using simtest::SimTest;
using NetSdkConfigTest = SimTest;

// One command pair with the channel to write, a second channel that must stay unchanged, and the
// exact record size that both calls must state.
struct SBlockCase {
    const char* what;
    DWORD get;
    DWORD set;
    LONG channel;
    LONG otherChannel;  // of the same scope, must keep its own block; -2 = none
    size_t size;
};

// One row per scope of channel argument.
const SBlockCase kConfigBlockCases[] = {
    {"device parameters", NET_DVR_GET_DEVICECFG_V40, NET_DVR_SET_DEVICECFG_V40, -1, -2, 180},
    {"network, channel 0xFFFF", NET_DVR_GET_NETCFG_V30, NET_DVR_SET_NETCFG_V30, 0xFFFF, -2, 1956},
    {"user table", NET_DVR_GET_USERCFG_V30, NET_DVR_SET_USERCFG_V30, -1, -2, 25348},
    {"compression, analog channel", NET_DVR_GET_COMPRESSCFG_V30, NET_DVR_SET_COMPRESSCFG_V30, 1, 2, 116},
    {"compression, IP channel", NET_DVR_GET_COMPRESSCFG_V30, NET_DVR_SET_COMPRESSCFG_V30, 34, 33, 116},
    {"picture, IP channel", NET_DVR_GET_PICCFG_V30, NET_DVR_SET_PICCFG_V30, 33, 1, 7752},
    {"alarm input", NET_DVR_GET_ALARMINCFG_V30, NET_DVR_SET_ALARMINCFG_V30, 1, 0, 1020},
    {"alarm output", NET_DVR_GET_ALARMOUTCFG_V30, NET_DVR_SET_ALARMOUTCFG_V30, 0, -2, 280},
    {"zero channel", NET_DVR_GET_ZEROCHANCFG, NET_DVR_SET_ZEROCHANCFG, 1, -2, 48},
    {"IP channel group", NET_DVR_GET_IPPARACFG_V40, NET_DVR_SET_IPPARACFG_V40, 0, -2, 50792},
    {"disks under a second command pair", 6122, 6123, 0, -2, 4760},
};

// Goes over the table twice: the first pass marks each block and reads it back, the second looks
// for the marks after a restart of the SDK and a new login.
TEST_F(NetSdkConfigTest, WrittenBlocksAreReadBackPerDeviceAndChannel) {
    LONG login = LoginNvr();
    ASSERT_GE(login, 0);
    for (const SBlockCase& c : kConfigBlockCases) {
        SCOPED_TRACE(c.what);
        // Starts from the block as the device answers it, so the write changes nothing but the two
        // marked bytes.
        std::vector<uint8_t> block = ReadBytes(login, c.get, c.channel, c.size);
        // Must be read before the write to serve as the comparison after it. An empty vector
        // stands for a row without a second channel.
        const std::vector<uint8_t> other =
            c.otherChannel == -2 ? std::vector<uint8_t>() : ReadBytes(login, c.get, c.otherChannel, c.size);
        // XOR with a nonzero mask changes the byte whatever it held, so the write is sure to
        // differ from what was stored.
        block[c.size - 1] ^= 0x5A;  // the last bytes are reserved everywhere
        block[c.size - 2] ^= 0xA5;
        ASSERT_TRUE(NET_DVR_SetDVRConfig(login, c.set, c.channel, block.data(), static_cast<DWORD>(c.size)))
            << NET_DVR_GetLastError();
        EXPECT_EQ(ReadBytes(login, c.get, c.channel, c.size), block);
        if (!other.empty()) {
            EXPECT_EQ(ReadBytes(login, c.get, c.otherChannel, c.size), other);
        }
    }

    // Kept for the process's life: past logout, cleanup and a new login.
    ASSERT_TRUE(NET_DVR_Logout_V30(login));
    ASSERT_TRUE(NET_DVR_Cleanup());
    ASSERT_TRUE(ROV_OVO_Dazo());
    // The old handle ended with the logout, so the second pass needs a new one.
    login = LoginNvr();
    for (const SBlockCase& c : kConfigBlockCases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> block = ReadBytes(login, c.get, c.channel, c.size);
        // The first pass's copies are gone, so the marks are checked against each other: two bytes
        // that began equal, such as 0 and 0, now differ by 0x5A ^ 0xA5 = 0xFF.
        EXPECT_EQ(block[c.size - 1] ^ block[c.size - 2], 0x5A ^ 0xA5);
    }
    const LONG cam = LoginCam();
    // Same command and channel number as a row of the table, on another device. Byte 115 is the
    // last of the 116 and would carry the mark if blocks were shared between devices.
    const std::vector<uint8_t> camCompression = ReadBytes(cam, NET_DVR_GET_COMPRESSCFG_V30, 1, 116);
    EXPECT_EQ(camCompression[115], 0) << "another device keeps its own blocks";
}

TEST_F(NetSdkConfigTest, DefaultsDescribeTheDevice) {
    const LONG login = LoginNvr();
    NET_DVR_DEVICECFG_V40 cfg{};
    ASSERT_TRUE(Read(login, NET_DVR_GET_DEVICECFG_V40, -1, &cfg));
    EXPECT_EQ(cfg.dwSize, 180u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(cfg.sSerialNumber)), "SN-NVR-1");
    EXPECT_EQ(cfg.wDevType, 2201);
    EXPECT_EQ(cfg.byChanNum, 2);
    // The count is split into a low and a high byte; 4 channels give 4 + 256 * 0.
    EXPECT_EQ(cfg.byIPChanNum + 256 * cfg.byHighIPChanNum, 4);
    EXPECT_EQ(cfg.byAlarmInPortNum, 2);
    EXPECT_EQ(cfg.byDiskNum, 1);

    NET_DVR_COMPRESSIONCFG_V30 compression{};
    ASSERT_TRUE(Read(login, NET_DVR_GET_COMPRESSCFG_V30, 1, &compression));
    EXPECT_EQ(compression.dwSize, 116u);
    EXPECT_NE(compression.struNormHighRecordPara.wIntervalFrameI, 0);

    const std::vector<uint8_t> picture = ReadBytes(login, NET_DVR_GET_PICCFG_V30, 33, 7752);
    // The name starts right behind the 4-byte size word.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(picture.data() + 4)), "Door")
        << "an IP channel is named after its camera's channel";

    const std::vector<uint8_t> disks = ReadBytes(login, NET_DVR_GET_HDCFG, -1, 4760);
    EXPECT_EQ(disks[4], 1) << "disk count";
    // Disk 0 starts at byte 8 and its capacity 4 bytes further on, low byte first: 1000 is 232 + 3
    // * 256. Only the two low bytes are looked at, which is enough for values below 65536.
    EXPECT_EQ(disks[8 + 4] | (disks[8 + 5] << 8), 1000) << "capacity of disk 0";
}

// A camera channel's image record: auto switch with the day window kept at
// 06:00-18:00, and three sets that agree on a plain picture.
TEST_F(NetSdkConfigTest, ACameraChannelsImageRecordIsBelievable) {
    const LONG login = LoginNvr();
    auto image = std::make_unique<NET_DVR_ISP_CAMERAPARAMCFG>();
    ASSERT_TRUE(Read(login, 3255, 1, image.get()));
    EXPECT_EQ(2012u, image->dwSize);
    EXPECT_EQ(0, image->byWorkType);
    EXPECT_EQ(6, image->struDayStartTime.byHour);
    EXPECT_EQ(18, image->struDayEndTime.byHour);
    // Goes through pointers into the one record, so the common, day and night sets all face the
    // same checks.
    for (const NET_DVR_ISP_PARAMSET* set : {&image->struCommonParam, &image->struDayParam, &image->struNightParam}) {
        const NET_DVR_CAMERAPARAMCFG& p = set->struBase;
        // Comparing vectors checks six fields at once and prints all of them when one differs.
        EXPECT_EQ((std::vector<int>{50, 50, 50, 50, 50, 50}),
                  (std::vector<int>{p.byBrightness, p.byContrast, p.bySharpness, p.bySaturation, p.byHue, p.byGain}));
        EXPECT_EQ(1, p.byWhiteBalanceMode) << "automatic white balance";
        EXPECT_EQ(20000u, p.dwExposureUserSet);
        EXPECT_EQ(0, p.byIrisMode) << "auto iris";
        EXPECT_EQ(0, p.byWDREnabled);
        EXPECT_EQ(2, p.byDayNightFilterType) << "automatic";
        EXPECT_EQ(0, p.struBackLight.byBacklightMode);
        EXPECT_EQ(1, p.byDigitalNoiseReductionEnable) << "normal";
        EXPECT_EQ(50, p.byDigitalNoiseReductionLevel);
        EXPECT_EQ(0, p.byPowerLineFrequencyMode) << "50 Hz";
        EXPECT_EQ(2, p.bySceneMode) << "default";
    }
}

TEST_F(NetSdkConfigTest, SizeOtherThanTheRecordsFailsWithParameterError) {
    const LONG login = LoginNvr();
    // Covers the largest size tried, 181, and starts out zero so that the last check can tell
    // whether a refused read wrote anything.
    std::vector<uint8_t> buffer(200, 0);
    // No size at all, one byte to either side of the right 180, and 132, which is right for the
    // older device record but not for this command.
    for (DWORD size : {0u, 179u, 181u, 132u}) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(NET_DVR_GetDVRConfig(login, NET_DVR_GET_DEVICECFG_V40, -1, buffer.data(), size, nullptr));
        EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_PARAMETER_ERROR));
        EXPECT_FALSE(NET_DVR_SetDVRConfig(login, NET_DVR_SET_DEVICECFG_V40, -1, buffer.data(), size));
        EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_PARAMETER_ERROR));
    }
    // Here the size is right and the missing buffer alone causes the refusal.
    EXPECT_FALSE(NET_DVR_GetDVRConfig(login, NET_DVR_GET_DEVICECFG_V40, -1, nullptr, 180, nullptr));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_PARAMETER_ERROR));
    EXPECT_EQ(buffer, std::vector<uint8_t>(200, 0)) << "a refused read leaves the buffer alone";
}

TEST_F(NetSdkConfigTest, UnknownOrUnsupportedCommandsFail) {
    // The list names only 1040, the read command of the compression block, yet the cases below
    // expect its write to be refused as well: one entry blocks both directions.
    ASSERT_TRUE(simctl::AddDevice(R"({"id":"plain","address":"192.0.2.31","password":"Pass1234",)"
                                  R"("deviceType":31,"analogChannels":1,"unsupportedCommands":[1040]})"));
    const LONG nvr = LoginNvr();
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG plain = NET_DVR_Login_V30("192.0.2.31", 8000, "admin", "Pass1234", &info);
    ASSERT_GE(plain, 0);
    // Shared by all the cases, so it has the size of the largest, 2564.
    std::vector<uint8_t> buffer(2564, 0);
    // Covers three reasons for the same error: a number no block has, a block used in the
    // direction it lacks, and a command this one device does not offer.
    struct {
        const char* what;
        LONG login;
        bool write;
        DWORD command;
        DWORD size;
    } cases[] = {
        {"unknown read", nvr, false, 9999, 16},
        {"unknown write", nvr, true, 9998, 16},
        {"read-only block written", nvr, true, 1050, 2564},
        {"write-only block read", nvr, false, 6008, 68},
        {"read the device does not offer", plain, false, NET_DVR_GET_COMPRESSCFG_V30, 116},
        {"write the device does not offer", plain, true, NET_DVR_SET_COMPRESSCFG_V30, 116},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const BOOL ok = c.write ? NET_DVR_SetDVRConfig(c.login, c.command, 1, buffer.data(), c.size)
                                : NET_DVR_GetDVRConfig(c.login, c.command, 1, buffer.data(), c.size, nullptr);
        EXPECT_FALSE(ok);
        EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NOSUPPORT));
    }
}

TEST_F(NetSdkConfigTest, ChannelsTheDeviceLacksAreRefused) {
    const LONG login = LoginNvr();
    // Large enough for the biggest block in the table, the 50792 bytes of the IP channel group.
    std::vector<uint8_t> buffer(50792, 0);
    // The recorder has analog channels 1 and 2 and IP channels 33 to 36, so 0, 3, 32 and 37 lie
    // just outside. Alarm inputs and outputs count from 0, which makes input 2 the first one
    // missing. The error differs by kind: alarm ports have their own.
    struct {
        const char* what;
        DWORD command;
        LONG channel;
        DWORD size;
        DWORD error;
    } cases[] = {
        {"channel 0", NET_DVR_GET_COMPRESSCFG_V30, 0, 116, NET_DVR_CHANNEL_ERROR},
        {"past the analog channels", NET_DVR_GET_COMPRESSCFG_V30, 3, 116, NET_DVR_CHANNEL_ERROR},
        {"between analog and IP channels", NET_DVR_GET_COMPRESSCFG_V30, 32, 116, NET_DVR_CHANNEL_ERROR},
        {"past the IP channels", NET_DVR_GET_PICCFG_V30, 37, 7752, NET_DVR_CHANNEL_ERROR},
        {"negative channel", NET_DVR_GET_PICCFG_V30, -1, 7752, NET_DVR_CHANNEL_ERROR},
        {"zero channel 0", NET_DVR_GET_ZEROCHANCFG, 0, 48, NET_DVR_CHANNEL_ERROR},
        {"zero channel 2", NET_DVR_GET_ZEROCHANCFG, 2, 48, NET_DVR_CHANNEL_ERROR},
        {"second IP channel group", NET_DVR_GET_IPPARACFG_V40, 1, 50792, NET_DVR_CHANNEL_ERROR},
        {"alarm input 2", NET_DVR_GET_ALARMINCFG_V30, 2, 1020, NET_DVR_ERRORALARMPORT},
        {"alarm output 1", NET_DVR_GET_ALARMOUTCFG_V30, 1, 280, NET_DVR_ERRORALARMPORT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(NET_DVR_GetDVRConfig(login, c.command, c.channel, buffer.data(), c.size, nullptr));
        EXPECT_EQ(NET_DVR_GetLastError(), c.error);
        // Relies on the write command being the read command + 1, which holds for the pairs in
        // this table; a new row must use a pair numbered that way.
        EXPECT_FALSE(NET_DVR_SetDVRConfig(login, c.command + 1, c.channel, buffer.data(), c.size));
        EXPECT_EQ(NET_DVR_GetLastError(), c.error);
    }
    // Device-wide blocks take whatever channel the caller passes.
    const std::vector<uint8_t> reference = ReadBytes(login, NET_DVR_GET_DEVICECFG_V40, -1, 180);
    // Mixes a number that is no channel here, one that is, the 0xFFFF used for whole-device calls,
    // and one far out of range.
    for (LONG channel : {0, 1, 0xFFFF, 12345}) {
        EXPECT_EQ(ReadBytes(login, NET_DVR_GET_DEVICECFG_V40, channel, 180), reference) << channel;
    }
}

// Gives a moment by its local wall-clock fields. SetTime wants milliseconds since the epoch, and
// converting through the local zone makes 10:00 here read as hour 10 on a device in whatever zone
// the test runs.
QDateTime ConfigTestLocal(int y, int mo, int d, int h, int mi, int s) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

TEST_F(NetSdkConfigTest, TimeCommandMovesTheDeviceClock) {
    simctl::SetTime(ConfigTestLocal(2024, 3, 5, 10, 0, 0).toMSecsSinceEpoch());
    const LONG login = LoginNvr();
    NET_DVR_TIME time{2024, 3, 5, 12, 30, 15};
    ASSERT_TRUE(NET_DVR_SetDVRConfig(login, NET_DVR_SET_TIMECFG, 0, &time, sizeof(time)));
    // Setting the time shifts this device against the simulated clock, which itself stays put:
    // 12:30:15 less 10:00:00 is 9015 seconds, or 9015000 ms.
    EXPECT_EQ(simctl::DeviceClock("nvr") - simctl::Now(), (2 * 3600 + 30 * 60 + 15) * 1000);

    // 61 seconds move both the minute and the second, so 12:30:15 must become 12:31:16.
    simctl::AdvanceTime(61 * 1000);
    NET_DVR_TIME read{};
    ASSERT_TRUE(Read(login, NET_DVR_GET_TIMECFG, -1, &read));
    EXPECT_EQ(read.dwHour, 12u);
    EXPECT_EQ(read.dwMinute, 31u);
    EXPECT_EQ(read.dwSecond, 16u);

    NET_DVR_TIME camTime{};
    // The camera has seen the 61 seconds pass but not the recorder's shift, so it stands at
    // 10:01:01.
    ASSERT_TRUE(Read(LoginCam(), NET_DVR_GET_TIMECFG, -1, &camTime));
    EXPECT_EQ(camTime.dwHour, 10u) << "other devices keep their own clock";

    // A month past 12, a day that February lacks and an hour past 23. The second needs a check
    // against the calendar, as each of its fields is in range by itself.
    for (NET_DVR_TIME bad :
         {NET_DVR_TIME{2024, 13, 1, 0, 0, 0}, NET_DVR_TIME{2024, 2, 30, 0, 0, 0}, NET_DVR_TIME{2024, 1, 1, 24, 0, 0}}) {
        EXPECT_FALSE(NET_DVR_SetDVRConfig(login, NET_DVR_SET_TIMECFG, 0, &bad, sizeof(bad)));
        EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_PARAMETER_ERROR));
    }
    ASSERT_TRUE(Read(login, NET_DVR_GET_TIMECFG, -1, &read));
    EXPECT_EQ(read.dwHour, 12u) << "a refused time leaves the clock";
}

TEST_F(NetSdkConfigTest, UserTableDecidesWhoMayLogIn) {
    // Opened with the old password and used again at the end, after that password has been
    // replaced.
    const LONG login = LoginNvr();
    NET_DVR_USER_V30 users{};
    ASSERT_TRUE(Read(login, NET_DVR_GET_USERCFG_V30, -1, &users));
    EXPECT_STREQ(reinterpret_cast<const char*>(users.struUser[0].sUserName), "admin");
    EXPECT_EQ(users.struUser[0].byPriority, 2);

    // Cleared first so that nothing of the old password can stay behind the new one. The copies
    // below bring no terminator and count on zero bytes after them.
    std::memset(users.struUser[0].sPassword, 0, sizeof(users.struUser[0].sPassword));
    std::memcpy(users.struUser[0].sPassword, "NewPass1", 8);
    std::memcpy(users.struUser[1].sUserName, "viewer", 6);
    std::memcpy(users.struUser[1].sPassword, "View1234", 8);
    // The table is written as a whole, so it is read, edited and sent back; the entries not
    // touched here return as they were.
    ASSERT_TRUE(NET_DVR_SetDVRConfig(login, NET_DVR_SET_USERCFG_V30, -1, &users, sizeof(users)));

    NET_DVR_DEVICEINFO_V30 info{};
    // The new password replaces the old one at once for new logins, and the error is about the
    // password, not the user.
    EXPECT_EQ(NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Pass1234", &info), -1);
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_PASSWORD_ERROR));
    EXPECT_GE(NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "NewPass1", &info), 0);
    EXPECT_GE(NET_DVR_Login_V30("192.0.2.10", 8000, "viewer", "View1234", &info), 0);
    NET_DVR_TIME time{};
    EXPECT_TRUE(Read(login, NET_DVR_GET_TIMECFG, -1, &time)) << "a running login stays";
}

TEST_F(NetSdkConfigTest, OlderDeviceRecordIsAViewOfTheNewerOne) {
    const LONG login = LoginNvr();
    NET_DVR_DEVICECFG_V40 v40{};
    ASSERT_TRUE(Read(login, NET_DVR_GET_DEVICECFG_V40, -1, &v40));
    // Without this, the end of a longer old name would remain after the seven bytes of the new
    // one.
    std::memset(v40.sDVRName, 0, sizeof(v40.sDVRName));
    std::memcpy(v40.sDVRName, "Renamed", 7);
    ASSERT_TRUE(NET_DVR_SetDVRConfig(login, NET_DVR_SET_DEVICECFG_V40, -1, &v40, sizeof(v40)));

    NET_DVR_DEVICECFG old{};
    ASSERT_TRUE(Read(login, NET_DVR_GET_DEVICECFG, -1, &old));
    EXPECT_EQ(old.dwSize, 132u);
    EXPECT_STREQ(reinterpret_cast<const char*>(old.sDVRName), "Renamed");
    // The older record's 132 bytes are the front of the newer one's 180. The first 4 bytes are
    // left out because each record states its own size there.
    EXPECT_EQ(std::memcmp(reinterpret_cast<const uint8_t*>(&old) + 4, reinterpret_cast<const uint8_t*>(&v40) + 4, 128),
              0);

    old.dwDVRID = 42;
    // Now the other direction: the 132 bytes must be merged into the stored 180 and not replace
    // them, which the device type check below shows.
    ASSERT_TRUE(NET_DVR_SetDVRConfig(login, NET_DVR_SET_DEVICECFG, -1, &old, sizeof(old)));
    ASSERT_TRUE(Read(login, NET_DVR_GET_DEVICECFG_V40, -1, &v40));
    EXPECT_EQ(v40.dwDVRID, 42u);
    EXPECT_EQ(v40.wDevType, 2201) << "fields beyond the older record survive its write";
}

TEST_F(NetSdkConfigTest, IpChannelsFollowTheirCameras) {
    const LONG login = LoginNvr();
    // Reads the record anew on each call, so it tells the state at that moment. Slots count from
    // channel 33, so slot 1 is channel 34. It uses EXPECT_TRUE because gtest's ASSERT macros
    // cannot be used in a function that returns a value.
    auto online = [&](int slot) {
        NET_DVR_IPPARACFG_V40 ip{};
        EXPECT_TRUE(Read(login, NET_DVR_GET_IPPARACFG_V40, 0, &ip));
        return ip.struStreamMode[slot].uGetStream.struChanInfo.byEnable != 0;
    };
    NET_DVR_IPPARACFG_V40 ip{};
    ASSERT_TRUE(Read(login, NET_DVR_GET_IPPARACFG_V40, 0, &ip));
    EXPECT_EQ(ip.lGroupNum, 1);
    EXPECT_EQ(ip.dwAnalogChanNum, 2u);
    EXPECT_EQ(ip.dwDigitalChanNum, 4u);
    EXPECT_EQ(ip.lStartDigitalChan, 33);
    const NET_DVR_IPCHANINFO& first = ip.struStreamMode[0].uGetStream.struChanInfo;
    // byIPID counts from 1 with 0 for unbound, so an id of 1 refers to struIPDevInfo[0], checked
    // next.
    ASSERT_EQ(first.byIPID, 1);
    EXPECT_STREQ(ip.struIPDevInfo[0].struIP.sIpV4, "192.0.2.21");
    EXPECT_EQ(ip.struIPDevInfo[0].wPort, 8000);
    EXPECT_EQ(ip.struStreamMode[2].uGetStream.struChanInfo.byIPID, 0) << "channel 35 is unbound";

    EXPECT_TRUE(online(0));
    EXPECT_FALSE(online(1)) << "its camera is cut off";
    // Nothing is written to the recorder here: its answer must change merely because the camera's
    // connection does.
    ASSERT_TRUE(simctl::DropConnection("cam"));
    EXPECT_FALSE(online(0));
    ASSERT_TRUE(simctl::RestoreConnection("cam"));
    ASSERT_TRUE(simctl::RestoreConnection("cam-off"));
    EXPECT_TRUE(online(0));
    EXPECT_TRUE(online(1));

    NET_DVR_IPPARACFG_V31 v31{};
    ASSERT_TRUE(Read(login, NET_DVR_GET_IPPARACFG_V31, -1, &v31));
    EXPECT_EQ(v31.struIPChanInfo[0].byIPID, 1);
    EXPECT_EQ(v31.struIPChanInfo[0].byEnable, 1);
    EXPECT_STREQ(v31.struIPDevInfo[0].struIP.sIpV4, "192.0.2.21");
    // The older record is derived; what it cannot show (a channel fed
    // through a media server) must read as zero, not as whatever the
    // caller's buffer held.
    ASSERT_TRUE(Read(login, NET_DVR_GET_IPPARACFG_V40, 0, &ip));
    // Slot 2 is channel 35, which had no camera bound to it.
    ip.struStreamMode[2].byGetStreamType = NET_DVR_STREAM_FROM_MEDIA_SERVER;
    ASSERT_TRUE(NET_DVR_SetDVRConfig(login, NET_DVR_SET_IPPARACFG_V40, 0, &ip, sizeof(ip)));
    // Taken as raw bytes, so that the whole entry can be compared with zeros, bytes without a
    // named field included.
    const std::vector<uint8_t> raw = ReadBytes(login, NET_DVR_GET_IPPARACFG_V31, -1, sizeof(v31));
    // Start of the third channel entry, which is channel 33 + 2 = 35.
    const size_t unbound = offsetof(NET_DVR_IPPARACFG_V31, struIPChanInfo) + 2 * sizeof(NET_DVR_IPCHANINFO);
    EXPECT_EQ(std::vector<uint8_t>(raw.begin() + unbound, raw.begin() + unbound + sizeof(NET_DVR_IPCHANINFO)),
              std::vector<uint8_t>(sizeof(NET_DVR_IPCHANINFO), 0))
        << "channel 35 comes from a media server";

    // Unbinding channel 33 through the older record reaches the newer one.
    std::memset(&v31.struIPChanInfo[0], 0, sizeof(v31.struIPChanInfo[0]));
    // v31 was read while channel 33 was still bound, and its first entry is the only one changed
    // since.
    ASSERT_TRUE(NET_DVR_SetDVRConfig(login, NET_DVR_SET_IPPARACFG_V31, -1, &v31, sizeof(v31)));
    ASSERT_TRUE(Read(login, NET_DVR_GET_IPPARACFG_V40, 0, &ip));
    EXPECT_EQ(ip.struStreamMode[0].uGetStream.struChanInfo.byIPID, 0);
    EXPECT_FALSE(online(0));
}

TEST_F(NetSdkConfigTest, CutOffDeviceAnswersNothingUntilRestored) {
    const LONG login = LoginNvr();
    // The handle survives the cut: calls on it fail with a connection error meanwhile and work
    // again after the restore, without a new login.
    ASSERT_TRUE(simctl::DropConnection("nvr"));
    NET_DVR_TIME time{};
    EXPECT_FALSE(Read(login, NET_DVR_GET_TIMECFG, -1, &time));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NETWORK_FAIL_CONNECT));
    NET_DVR_WORKSTATE_V30 state{};
    EXPECT_FALSE(NET_DVR_GetDVRWorkState_V30(login, &state));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NETWORK_FAIL_CONNECT));
    ASSERT_TRUE(simctl::RestoreConnection("nvr"));
    EXPECT_TRUE(Read(login, NET_DVR_GET_TIMECFG, -1, &time));
}

TEST_F(NetSdkConfigTest, WorkStateShowsDisksAndIpChannelSignal) {
    const LONG login = LoginNvr();
    auto state = std::make_unique<NET_DVR_WORKSTATE_V30>();
    // Filled with 0xEE so that the zeros expected below, such as the volume of the absent disk 1,
    // must have been written by the call.
    std::memset(state.get(), 0xEE, sizeof(*state));
    ASSERT_TRUE(NET_DVR_GetDVRWorkState_V30(login, state.get()));
    EXPECT_EQ(state->struHardDiskStatic[0].dwVolume, 1000u);
    EXPECT_EQ(state->struHardDiskStatic[0].dwFreeSpace, 400u);
    EXPECT_EQ(state->struHardDiskStatic[1].dwVolume, 0u);
    // Index = channel number - first channel number.
    EXPECT_EQ(state->struChanStatic[0].bySignalStatic, 0) << "analog channel 1";
    // Channel 33 stands at 33 - 1 = 32, so numbers the recorder does not have still take up
    // places. A 0 means that there is a signal and 1 that it is lost, the reverse of byEnable in
    // the IP channel records.
    EXPECT_EQ(state->struChanStatic[32].bySignalStatic, 0) << "channel 33, camera answers";
    EXPECT_EQ(state->struChanStatic[32].dwIPLinkNum, 1u);
    EXPECT_EQ(state->struChanStatic[33].bySignalStatic, 1) << "channel 34, camera cut off";
    // A missing buffer is refused even though the device is reachable.
    EXPECT_FALSE(NET_DVR_GetDVRWorkState_V30(login, nullptr));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_PARAMETER_ERROR));
}

}  // namespace

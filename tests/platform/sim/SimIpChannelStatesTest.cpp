// What the simulated recorder tells of its IP channels now: the link state
// and security level of each bound channel, derived from its camera and the
// account the recorder uses for it, and the record status of each group of
// 64 channels, until a test writes a block of its own.
#include <cstring>
#include <string>
#include <vector>

#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"
#include "xrnetsdk/NetSdkCameraSettings.h"
#include "xrnetsdk/NetSdkChannelSettings.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace simipchannelstates {
namespace {

using simtest::SimTest;
using SimIpChannelStatesTest = SimTest;

const DWORD kLinkStates = 6126;
const DWORD kSecurity = 13001;
const DWORD kRecordStatus = 6013;

// Binds IP channel index `index` of group 0 to a device entry of its own
// with this address and account.
void Bind(NET_DVR_IPPARACFG_V40& ip, int index, int device, const char* domain, WORD port, const char* user,
          const char* password) {
    NET_DVR_IPDEVINFO& dev = ip.struIPDevInfo[device];
    std::memset(&dev, 0, sizeof(dev));
    dev.byEnable = 1;
    std::strncpy(dev.sDomain, domain, sizeof(dev.sDomain) - 1);
    std::strncpy(dev.sUserName, user, sizeof(dev.sUserName) - 1);
    std::strncpy(dev.sPassword, password, sizeof(dev.sPassword) - 1);
    dev.wPort = port;
    NET_DVR_STREAM_MODE& mode = ip.struStreamMode[index];
    std::memset(&mode, 0, sizeof(mode));
    mode.uGetStream.struChanInfo.byIPID = static_cast<BYTE>(device + 1);
}

TEST_F(SimIpChannelStatesTest, EachBoundChannelShowsHowItsCameraTakesTheRecordersAccount) {
    const LONG login = LoginNvr();
    ASSERT_GE(login, 0);
    NET_DVR_IPPARACFG_V40 ip{};
    ASSERT_TRUE(Read(login, NET_DVR_GET_IPPARACFG_V40, 0, &ip));
    // Index 2: the camera that was never activated; index 3: the camera
    // under a wrong, weak password.
    Bind(ip, 2, 2, "cam.example", 8001, "admin", "Whatever1");
    Bind(ip, 3, 3, "192.0.2.21", 8000, "admin", "abc");
    Bind(ip, 4, 4, "192.0.2.21", 8000, "admin", "Cam-12345");
    ASSERT_TRUE(NET_DVR_SetDVRConfig(login, NET_DVR_SET_IPPARACFG_V40, 0, &ip, sizeof(ip)));

    NET_DVR_DIGITAL_CHANNEL_STATE states{};
    ASSERT_TRUE(Read(login, kLinkStates, 0, &states));
    EXPECT_EQ(states.dwSize, sizeof(states));
    EXPECT_EQ(std::vector<int>(states.byDigitalChanState, states.byDigitalChanState + 5),
              (std::vector<int>{1, 11, 6, 6, 6}))
        << "reachable, cut off, not activated, refused twice";

    NET_DVR_DIGITAL_CHANNEL_SECURITY_STATUS_ levels{};
    ASSERT_TRUE(Read(login, kSecurity, 1, &levels));
    EXPECT_EQ(std::vector<int>(levels.byDigitalChanSecurityLevel, levels.byDigitalChanSecurityLevel + 5),
              (std::vector<int>{4, 4, 1, 2, 5}))
        << "three kinds twice, inactive, short, four kinds";
    EXPECT_EQ(levels.byDigitalChanSecurityLevel[5], 0) << "unbound";

    EXPECT_EQ(states.byDigitalChanState[5], 0) << "unbound: no state";

    // A camera that comes back is connected at the next read.
    ASSERT_TRUE(simctl::RestoreConnection("cam-off"));
    ASSERT_TRUE(Read(login, kLinkStates, 0, &states));
    EXPECT_EQ(states.byDigitalChanState[1], 1);

    // Once a test writes the block, it answers as written.
    std::vector<uint8_t> fixed(sizeof(states), 0);
    fixed[0] = sizeof(states) & 0xFF;
    fixed[1] = sizeof(states) >> 8;
    fixed[324] = 12;
    ASSERT_TRUE(simctl::WriteDeviceConfig("nvr", kLinkStates, 0, fixed));
    ASSERT_TRUE(Read(login, kLinkStates, 0, &states));
    EXPECT_EQ(states.byDigitalChanState[1], 0);
    EXPECT_EQ(states.byDigitalChanStateEx[0], 12);
}

// A network change through the recorder moves the camera: the world's
// device answers at the new place and the recorder's entry follows, so the
// channel stays connected there.
TEST_F(SimIpChannelStatesTest, ANetworkChangeMovesTheCameraAndTheRecordersEntryFollows) {
    const LONG login = LoginNvr();
    ASSERT_GE(login, 0);
    auto change = [login](const char* address, WORD port, LONG channel) {
        NET_DVR_IPC_NETCFG record;
        std::memset(&record, 0, sizeof(record));
        record.dwSize = sizeof(record);
        std::strncpy(record.struIP.sIpV4, address, sizeof(record.struIP.sIpV4) - 1);
        record.wPort = port;
        return NET_DVR_SetDVRConfig(login, NET_DVR_SET_IPC_NETCFG, channel, &record, sizeof(record))
                   ? 0u
                   : static_cast<unsigned>(NET_DVR_GetLastError());
    };
    struct SRefused {
        const char* address;
        WORD port;
        LONG channel;
        unsigned error;
    };
    const SRefused refused[] = {
        {"", 8000, 33, NET_DVR_PARAMETER_ERROR},
        {"192.0.2.121", 0, 33, NET_DVR_PARAMETER_ERROR},
        {"192.0.2.10", 8000, 33, NET_DVR_PARAMETER_ERROR},   // the recorder answers there
        {"192.0.2.121", 8000, 34, NET_DVR_IPCHAN_NOTALIVE},  // its camera is cut off
        {"192.0.2.121", 8000, 35, NET_DVR_IPCHAN_NOTALIVE},  // no camera
        {"192.0.2.121", 8000, 1, NET_DVR_CHANNEL_ERROR},
    };
    for (const SRefused& r : refused) {
        EXPECT_EQ(r.error, change(r.address, r.port, r.channel)) << r.address << ":" << r.port << " on " << r.channel;
    }
    NET_DVR_IPPARACFG_V40 ip{};
    ASSERT_TRUE(Read(login, NET_DVR_GET_IPPARACFG_V40, 0, &ip));
    EXPECT_STREQ("192.0.2.21", ip.struIPDevInfo[0].struIP.sIpV4) << "nothing moved";

    ASSERT_EQ(0u, change("192.0.2.121", 8100, 33));
    ASSERT_TRUE(Read(login, NET_DVR_GET_IPPARACFG_V40, 0, &ip));
    EXPECT_STREQ("192.0.2.121", ip.struIPDevInfo[0].struIP.sIpV4);
    EXPECT_EQ(8100, ip.struIPDevInfo[0].wPort);
    NET_DVR_DIGITAL_CHANNEL_STATE states{};
    ASSERT_TRUE(Read(login, kLinkStates, 0, &states));
    EXPECT_EQ(1, states.byDigitalChanState[0]) << "connected at its new place";
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG camera = NET_DVR_Login_V30("192.0.2.121", 8100, "admin", "Cam12345", &info);
    EXPECT_GE(camera, 0) << NET_DVR_GetLastError();
    NET_DVR_Logout_V30(camera);
}

TEST_F(SimIpChannelStatesTest, RecordStatusIsKeptPerGroupOfSixtyFourChannels) {
    const LONG login = LoginNvr();
    ASSERT_GE(login, 0);
    NET_DVR_CHAN_GROUP_RECORD_STATUS status{};
    ASSERT_TRUE(Read(login, kRecordStatus, 0, &status));
    // Entry e of group 0 is channel e + 1: 33 records by its recordings,
    // 34's camera is cut off, 35 is unbound.
    const NET_DVR_CHAN_RECORD_STATUS& fed = status.struChanStatus[32];
    EXPECT_EQ(fed.wChannelNO, 33);
    EXPECT_EQ(fed.byValid, 1);
    EXPECT_TRUE(fed.byRecord == 0 || fed.byRecord == 1) << static_cast<int>(fed.byRecord);
    EXPECT_EQ(status.struChanStatus[33].wChannelNO, 34);
    EXPECT_EQ(status.struChanStatus[33].byRecord, 3);
    EXPECT_EQ(status.struChanStatus[34].byValid, 0);
    EXPECT_EQ(status.struChanStatus[34].wChannelNO, 35) << "an unbound entry still names its channel";
    EXPECT_EQ(status.struChanStatus[63].wChannelNO, 64);

    // A client's related disk and offline flag are kept; what the device
    // derives is not taken from it.
    status.struChanStatus[34].dwRelatedHD = 2;
    status.struChanStatus[34].byOffLineRecord = 1;
    status.struChanStatus[34].byValid = 1;
    status.struChanStatus[34].wChannelNO = 7;
    ASSERT_TRUE(NET_DVR_SetDVRConfig(login, kRecordStatus + 1, 0, &status, sizeof(status)));
    NET_DVR_CHAN_GROUP_RECORD_STATUS again{};
    ASSERT_TRUE(Read(login, kRecordStatus, 0, &again));
    EXPECT_EQ(again.struChanStatus[34].dwRelatedHD, 2u);
    EXPECT_EQ(again.struChanStatus[34].byOffLineRecord, 1);
    EXPECT_EQ(again.struChanStatus[34].byValid, 0);
    EXPECT_EQ(again.struChanStatus[34].wChannelNO, 35);
    EXPECT_EQ(again.struChanStatus[33].byRecord, 3);

    // The recorder has one group: another is not a channel of it.
    DWORD returned = 0;
    EXPECT_FALSE(NET_DVR_GetDVRConfig(login, kRecordStatus, 1, &status, sizeof(status), &returned));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_CHANNEL_ERROR));
}

}  // namespace
}  // namespace simipchannelstates

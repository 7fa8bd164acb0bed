#include "sim/SimTestFixture.h"
#include "simctl/SimBatchControl.h"
#include "simctl/SimDeviceControl.h"

#include <cstring>
#include <string>
#include <vector>

namespace netsdkdeviceops {
namespace {

using NetSdkDeviceOpsTest = simtest::NvrTest;

// Each fixed-structure setting keeps what was written and reads it back;
// the read-only ones answer a zeroed block led by its size.
TEST_F(NetSdkDeviceOpsTest, FixedStructureSettingsPersist) {
    NET_DVR_RTSPCFG rtsp{};
    ASSERT_TRUE(NET_DVR_GetRtspConfig(m_login, 0, &rtsp, sizeof(rtsp)));
    EXPECT_EQ(rtsp.dwSize, sizeof(rtsp));
    rtsp.byRes[0] = 54;
    ASSERT_TRUE(NET_DVR_SetRtspConfig(m_login, 0, &rtsp, sizeof(rtsp)));
    NET_DVR_RTSPCFG again{};
    ASSERT_TRUE(NET_DVR_GetRtspConfig(m_login, 0, &again, sizeof(again)));
    EXPECT_EQ(again.byRes[0], 54);
    EXPECT_FALSE(NET_DVR_GetRtspConfig(m_login, 0, &again, sizeof(again) - 1));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_PARAMETER_ERROR));

    NET_DVR_SCALECFG scale{};
    scale.byRes[3] = 9;
    ASSERT_TRUE(NET_DVR_SetScaleCFG_V30(m_login, &scale));
    NET_DVR_SCALECFG scaleRead{};
    ASSERT_TRUE(NET_DVR_GetScaleCFG_V30(m_login, &scaleRead));
    EXPECT_EQ(scaleRead.byRes[3], 9);

    NET_DVR_ATM_FRAMEFORMAT_V30 atm{};
    ASSERT_TRUE(NET_DVR_GetAtmFrameFormat_V30(m_login, 0, &atm));
    NET_DVR_ATM_PROTOCOL protocols{};
    NET_DVR_IPC_PROTO_LIST ipc{};
    NET_DVR_UPNP_NAT_STATE nat{};
    NET_DVR_PHY_DISK_LIST disks{};
    NET_DVR_ARRAY_LIST arrays{};
    NET_DVR_VD_LIST virtualDisks{};
    NET_DVR_ARRAY_SPACE_ALLOC_INFO space{};
    EXPECT_TRUE(NET_DVR_GetAtmProtocol(m_login, &protocols));
    EXPECT_TRUE(NET_DVR_GetIPCProtoList(m_login, &ipc));
    EXPECT_TRUE(NET_DVR_GetUpnpNatState(m_login, &nat));
    EXPECT_TRUE(NET_DVR_GetPDList(m_login, &disks));
    EXPECT_TRUE(NET_DVR_GetArrayList(m_login, &arrays));
    EXPECT_TRUE(NET_DVR_GetVDList(m_login, &virtualDisks));
    EXPECT_TRUE(NET_DVR_GetArraySpaceAlloc(m_login, 3, &space));
    EXPECT_EQ(virtualDisks.dwSize, sizeof(virtualDisks));
    EXPECT_FALSE(NET_DVR_GetArraySpaceAlloc(m_login, 64, &space));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_CHANNEL_ERROR));
    EXPECT_FALSE(NET_DVR_GetPDList(m_login, nullptr));
    EXPECT_FALSE(NET_DVR_GetPDList(m_login + 100, &disks));
}

TEST_F(NetSdkDeviceOpsTest, VideoEffectIsKeptPerChannelWithinItsRange) {
    DWORD values[4] = {};
    ASSERT_TRUE(NET_DVR_GetVideoEffect(m_login, 1, &values[0], &values[1], &values[2], &values[3]));
    // A camera's own levels run 1..10.
    EXPECT_EQ(std::vector<DWORD>(values, values + 4), (std::vector<DWORD>{6, 5, 7, 4}));
    ASSERT_TRUE(NET_DVR_SetVideoEffect(m_login, 2, 10, 20, 30, 40));
    ASSERT_TRUE(NET_DVR_GetVideoEffect(m_login, 2, &values[0], &values[1], &values[2], &values[3]));
    EXPECT_EQ(values[3], 40u);
    ASSERT_TRUE(NET_DVR_GetVideoEffect(m_login, 1, &values[0], &values[1], &values[2], &values[3]));
    EXPECT_EQ(values[3], 4u);
    EXPECT_FALSE(NET_DVR_SetVideoEffect(m_login, 1, 256, 0, 0, 0));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_PARAMETER_ERROR));
    EXPECT_FALSE(NET_DVR_GetVideoEffect(m_login, 1, &values[0], nullptr, &values[2], &values[3]));
    EXPECT_FALSE(NET_DVR_GetVideoEffect(m_login, 9, &values[0], &values[1], &values[2], &values[3]));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_CHANNEL_ERROR));
}

TEST_F(NetSdkDeviceOpsTest, PanelUsersAndPtzProtocolsAreKeptByIndex) {
    NET_DVR_ALARM_DEVICE_USER user{};
    user.sUserName[0] = 'a';
    ASSERT_TRUE(NET_DVR_SetAlarmDeviceUser(m_login, 4, &user));
    NET_DVR_ALARM_DEVICE_USER read{};
    ASSERT_TRUE(NET_DVR_GetAlarmDeviceUser(m_login, 4, &read));
    EXPECT_EQ(read.sUserName[0], 'a');
    ASSERT_TRUE(NET_DVR_GetAlarmDeviceUser(m_login, 5, &read));
    EXPECT_EQ(read.sUserName[0], 0);

    NET_DVR_OPERATE_USER op{};
    op.sUserName[1] = 3;
    ASSERT_TRUE(NET_DVR_SetOperateUser(m_login, 0, &op));
    NET_DVR_OPERATE_USER opRead{};
    ASSERT_TRUE(NET_DVR_GetOperateUser(m_login, 0, &opRead));
    EXPECT_EQ(opRead.sUserName[1], 3);

    NET_DVR_PTZCFG ptz{};
    EXPECT_TRUE(NET_DVR_GetPTZProtocol(m_login, &ptz));
    EXPECT_TRUE(NET_DVR_GetPTZProtocol_Ex(m_login, 2, &ptz));
    EXPECT_FALSE(NET_DVR_GetPTZProtocol_Ex(m_login, 7, &ptz));
}

// Each remote control command takes exactly its block: the right size, and
// for the arm and study blocks their own size in the first word.
TEST_F(NetSdkDeviceOpsTest, RemoteControlChecksEachCommandsBlock) {
    uint8_t block[80] = {};
    const auto withSize = [&block](DWORD size) {
        std::memset(block, 0, sizeof(block));
        std::memcpy(block, &size, 4);
        return block;
    };
    struct SCase {
        DWORD command;
        DWORD size;
        bool sizeWord;
        DWORD error;  // 0: taken
    } cases[] = {
        {3205, 40, true, 0},
        {3206, 40, true, 0},
        {3206, 40, false, NET_DVR_PARAMETER_ERROR},
        {3207, 24, true, 0},
        {3208, 24, true, 0},
        {3208, 40, true, NET_DVR_PARAMETER_ERROR},
        {3220, 80, false, 0},
        {3223, 0, false, 0},
        {3223, 4, false, NET_DVR_PARAMETER_ERROR},
        {6106, 24, false, 0},
        {6107, 40, false, 0},
        {6107, 36, false, NET_DVR_PARAMETER_ERROR},
        {9999, 40, false, NET_DVR_NOSUPPORT},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.command);
        uint8_t* buffer = c.sizeWord ? withSize(c.size) : withSize(0);
        const BOOL ok = NET_DVR_RemoteControl(m_login, c.command, c.size == 0 ? nullptr : buffer, c.size);
        EXPECT_EQ(ok != FALSE, c.error == 0);
        if (c.error != 0) {
            EXPECT_EQ(NET_DVR_GetLastError(), c.error);
        }
    }
    EXPECT_FALSE(NET_DVR_RemoteControl(m_login, 6107, nullptr, 40));
    EXPECT_FALSE(NET_DVR_RebootDVR(-1));
    // A restart ends the device's logins, so it comes last.
    EXPECT_TRUE(NET_DVR_RestoreConfig(m_login));
    EXPECT_TRUE(NET_DVR_RebootDVR(m_login));
}

TEST_F(NetSdkDeviceOpsTest, DefaultVideoEffectIsReadPerCondition) {
    NET_DVR_DEFAULT_VIDEO_COND cond[2] = {};
    cond[0].dwSize = sizeof(NET_DVR_DEFAULT_VIDEO_COND);
    cond[0].dwChannel = 1;
    cond[1].dwSize = sizeof(NET_DVR_DEFAULT_VIDEO_COND);
    cond[1].dwChannel = 9;  // a channel the recorder lacks
    NET_DVR_VIDEO_EFFECT effects[2] = {};
    DWORD status[2] = {99, 99};
    ASSERT_TRUE(NET_DVR_GetDeviceConfig(m_login, 6105, 2, cond, sizeof(cond), status, effects, sizeof(effects)));
    EXPECT_EQ(status[0], 0u);
    EXPECT_EQ(effects[0].dwSize, sizeof(NET_DVR_VIDEO_EFFECT));
    EXPECT_EQ(status[1], static_cast<DWORD>(NET_DVR_CHANNEL_ERROR));

    // An item refused by the device carries its status; the others answer.
    cond[1].dwChannel = 1;
    cond[1].dwVideoMode = 1;
    simctl::FailBatchItem(0, NET_DVR_NOSUPPORT);
    std::memset(effects, 0, sizeof(effects));
    ASSERT_TRUE(NET_DVR_GetDeviceConfig(m_login, 6105, 2, cond, sizeof(cond), status, effects, sizeof(effects)));
    EXPECT_EQ(status[0], static_cast<DWORD>(NET_DVR_NOSUPPORT));
    EXPECT_EQ(effects[0].dwSize, 0u) << "a refused item is not filled";
    EXPECT_EQ(status[1], 0u);
    EXPECT_EQ(effects[1].dwSize, sizeof(NET_DVR_VIDEO_EFFECT));
    ASSERT_TRUE(NET_DVR_GetDeviceConfig(m_login, 6105, 2, cond, sizeof(cond), status, effects, sizeof(effects)));
    EXPECT_EQ(status[0], 0u) << "the refusal served one batch";

    EXPECT_FALSE(NET_DVR_GetDeviceConfig(m_login, 6105, 2, cond, sizeof(cond[0]), status, effects, sizeof(effects)));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_PARAMETER_ERROR));
    EXPECT_FALSE(NET_DVR_GetDeviceConfig(m_login, 6104, 1, cond, sizeof(cond[0]), status, effects, sizeof(effects[0])));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NOSUPPORT));
}

// A failure aimed at a command or a channel waits for the call that names
// them; calls that name neither never take it.
TEST_F(NetSdkDeviceOpsTest, FailNextCallCanAimAtACommandAndChannel) {
    NET_DVR_RECORD_V30 record{};
    simctl::FailNextCall("NET_DVR_GetDVRConfig", NET_DVR_NETWORK_RECV_TIMEOUT, 1, 1004, 2);
    EXPECT_TRUE(Read(m_login, 1004, 1, &record));
    // Another command on that channel fails for its own reason (a record of
    // the wrong size) and leaves the aimed failure in place.
    EXPECT_FALSE(Read(m_login, 1040, 2, &record));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_PARAMETER_ERROR));
    EXPECT_FALSE(Read(m_login, 1004, 2, &record));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NETWORK_RECV_TIMEOUT));
    EXPECT_TRUE(Read(m_login, 1004, 2, &record)) << "taken once";

    simctl::FailNextCall("NET_DVR_RemoteControl", NET_DVR_BUSY, 1, 3223);
    simctl::FailNextCall("NET_DVR_GetVideoEffect", NET_DVR_BUSY, 1, simctl::kAnyCall, 2);
    NET_DVR_INVALID_DISK_PARAM disk{};
    EXPECT_TRUE(NET_DVR_RemoteControl(m_login, 6107, &disk, sizeof(disk)));
    EXPECT_FALSE(NET_DVR_RemoteControl(m_login, 3223, nullptr, 0));
    DWORD v[4];
    EXPECT_TRUE(NET_DVR_GetVideoEffect(m_login, 1, &v[0], &v[1], &v[2], &v[3]));
    EXPECT_FALSE(NET_DVR_GetVideoEffect(m_login, 2, &v[0], &v[1], &v[2], &v[3]));

    // A failure for a command never reaches a call that has none.
    simctl::FailNextCall("NET_DVR_RebootDVR", NET_DVR_BUSY, 1, 5);
    EXPECT_TRUE(NET_DVR_RebootDVR(m_login));
    simctl::FailNextCall("NET_DVR_RebootDVR", NET_DVR_BUSY);
    EXPECT_FALSE(NET_DVR_RebootDVR(m_login));
}

// The rows the direct wrappers need: on channels 1-16 for the custom
// protocols, device-wide for the others.
TEST_F(NetSdkDeviceOpsTest, WrapperBlocksAnswerWithTheirSizes) {
    struct SCase {
        DWORD get;
        DWORD set;  // 0: read only
        size_t size;
        LONG channel;
    } cases[] = {
        {6114, 6115, 272, -1}, {6009, 0, 52, -1}, {155649, 155650, 68, -1}, {6116, 6117, 812, 16}, {2063, 0, 80, 3},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.get);
        std::vector<uint8_t> block = ReadBytes(m_login, c.get, c.channel, c.size);
        if (c.set != 0) {
            block[8] = 0x42;
            ASSERT_TRUE(NET_DVR_SetDVRConfig(m_login, c.set, c.channel, block.data(), static_cast<DWORD>(c.size)));
            EXPECT_EQ(ReadBytes(m_login, c.get, c.channel, c.size)[8], 0x42);
        }
    }
}

// The computer's addresses: the demo network's one by default, at most 16
// texts of 15 bytes and a zero, each call logged.
TEST_F(NetSdkDeviceOpsTest, LocalAddressesFitTheCallersSixteenTexts) {
    char texts[16][16];
    std::memset(texts, 'x', sizeof(texts));
    DWORD count = 99;
    BOOL bound = TRUE;
    simctl::ClearCallLog();
    ASSERT_TRUE(NET_DVR_GetLocalIP(texts, &count, &bound));
    EXPECT_EQ(1u, count);
    EXPECT_STREQ("192.0.2.100", texts[0]);
    EXPECT_EQ(0, texts[1][0]) << "the unused texts are zeroed";
    EXPECT_FALSE(bound);
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_GetLocalIP"));

    std::vector<std::string> many;
    for (int i = 0; i < 18; ++i) {
        many.push_back("10.0.0." + std::to_string(i));
    }
    many[2] = "2001:db8::1234:5678";  // 19 bytes
    simctl::SetLocalAddresses(many);
    ASSERT_TRUE(NET_DVR_GetLocalIP(texts, &count, &bound));
    EXPECT_EQ(16u, count);
    EXPECT_STREQ("10.0.0.15", texts[15]);
    EXPECT_EQ(std::string("2001:db8::1234:"), std::string(texts[2]));
    EXPECT_FALSE(NET_DVR_GetLocalIP(nullptr, &count, &bound));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_PARAMETER_ERROR));
    EXPECT_FALSE(NET_DVR_GetLocalIP(texts, nullptr, &bound));
}

// The demo recorder's bandwidth use follows what it carries now: the live
// streams it sends (main and sub), and the main streams of its four bound
// cameras; a block a test writes is answered as written.
TEST(NetSdkUsageTest, TheRecordersUsageFollowsItsStreams) {
    const LONG login = simtest::LoginDemoRecorder();
    ASSERT_GE(login, 0);
    const auto usage = [login]() {
        NET_DEVICE_NET_USING_INFO info;
        std::memset(&info, 0xEE, sizeof(info));
        DWORD returned = 0;
        EXPECT_TRUE(NET_DVR_GetDVRConfig(login, NET_DVR_GET_NET_USING_INFO, -1, &info, sizeof(info), &returned));
        return std::vector<DWORD>{info.dwPreview, info.dwPlayback, info.dwIPCModule};
    };
    EXPECT_EQ((std::vector<DWORD>{0, 0, 4 * 4096}), usage());
    const auto open = [login](bool sub) {
        NET_DVR_CLIENTINFO info{};
        info.lChannel = 33;
        info.lLinkMode = sub ? static_cast<LONG>(0x80000000u) : 0;
        return NET_DVR_RealPlay_V30(
            login, &info, [](LONG, DWORD, BYTE*, DWORD, void*) {}, nullptr, TRUE);
    };
    const LONG main = open(false);
    const LONG sub = open(true);
    ASSERT_GE(main, 0);
    ASSERT_GE(sub, 0);
    EXPECT_EQ((std::vector<DWORD>{4096 + 512, 0, 4 * 4096}), usage());
    EXPECT_TRUE(NET_DVR_StopRealPlay(main));
    EXPECT_EQ((std::vector<DWORD>{512, 0, 4 * 4096}), usage());

    std::vector<uint8_t> written(52, 0);
    written[4] = 7;
    ASSERT_TRUE(simctl::WriteDeviceConfig("recorder", NET_DVR_GET_NET_USING_INFO, -1, written));
    EXPECT_EQ((std::vector<DWORD>{7, 0, 0}), usage()) << "as written, whatever runs";
    EXPECT_TRUE(NET_DVR_StopRealPlay(sub));
    simctl::Reset();
}

}  // namespace
}  // namespace netsdkdeviceops

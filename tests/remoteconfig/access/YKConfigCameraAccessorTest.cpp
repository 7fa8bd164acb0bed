#include "AccessorTestFixture.h"
#include "StreamConfigClasses.h"
#include "StreamConfigRows.h"
#include "StreamConfigRules.h"
#include "VideoPicAbility.h"

#include "simctl/SimDeviceControl.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace cameraaccessor {
namespace {

using Bytes = std::vector<uint8_t>;

class CameraAccessorTest : public accessortest::AccessorTest {
protected:
    // The hub's accessor of a per-channel config id, bound to the recorder.
    std::unique_ptr<YKConfig::StreamConfigInterface> Make(int configId) const {
        const YKConfig::SStreamConfigRow* row = YKConfig::FindStreamConfigRow(configId);
        EXPECT_NE(row, nullptr) << configId;
        std::unique_ptr<YKConfig::StreamConfigInterface> accessor(row ? row->create() : nullptr);
        if (accessor) {
            accessor->SetUserID(m_login);
        }
        return accessor;
    }

    static Bytes OnDevice(uint32_t command, int channel) {
        Bytes block;
        EXPECT_TRUE(simctl::ReadDeviceConfig("nvr", command, channel, &block)) << command << " " << channel;
        return block;
    }

    // Calls of `function` whose detail names this command and channel.
    static size_t Calls(const std::string& function, int command, int channel) {
        const std::string wanted = "command=" + std::to_string(command) + " channel=" + std::to_string(channel) + " ";
        size_t count = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            count += call.function == function && call.detail.find(wanted) != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

// Only the fields that take effect after a reboot make the hub's reboot
// question say yes, and only while an edit of a read channel is pending.
TEST_F(CameraAccessorTest, RebootFollowsTheFieldsThatNeedIt) {
    const struct {
        const char* what;
        int configId;
        size_t offset;
        int reboot;
    } cases[] = {
        {"audio encoding", 8196, 0, 1},
        {"audio sampling", 8196, 1, 0},
        {"main stream encoding", 8195, 20, 1},
        {"sub stream encoding", 8195, 104, 1},
        {"main stream type", 8195, 4, 1},
        {"sub stream type", 8195, 88, 1},
        {"main stream bit rate", 8195, 4 + offsetof(NET_DVR_COMPRESSION_INFO_V30, dwVideoBitrate), 0},
        {"event stream type", 8195, 60, 0},
        {"main stream audio encoding", 8195, 21, 0},
        {"fisheye display mode", 8231, 6, 1},
        {"fisheye mount type", 8231, 5, 0},
        {"audio input, no rule", 8197, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto accessor = Make(c.configId);
        const YKConfig::SStreamConfigRow* row = YKConfig::FindStreamConfigRow(c.configId);
        Bytes block(row->size, 0);
        ASSERT_EQ(accessor->GetConfig(block.data(), 1, 0), 1) << NET_DVR_GetLastError();
        block[c.offset] ^= 0x03;
        ASSERT_EQ(accessor->SetConfig(block.data(), 1), 1);
        EXPECT_EQ(accessor->Changed(1), 1);
        EXPECT_EQ(accessor->IsNeedReboot(1, 0), c.reboot);
        ASSERT_EQ(accessor->UpdateToDevice(1), 1) << NET_DVR_GetLastError();
        EXPECT_EQ(accessor->IsNeedReboot(1, 0), 0) << "written";

        // A channel only set has no device copy to differ from.
        ASSERT_EQ(accessor->SetConfig(block.data(), 2), 1);
        EXPECT_EQ(accessor->IsNeedReboot(2, 0), 0);
        EXPECT_EQ(accessor->Changed(2), 0);
    }

    auto fisheye = Make(8231);
    NET_DVR_PREVIEW_DISPLAYCFG display{};
    ASSERT_EQ(fisheye->GetConfig(&display, 1, 0), 1);
    display.byDisplayMode = 1;
    ASSERT_EQ(fisheye->SetConfig(&display, 1), 1);
    ASSERT_EQ(fisheye->UpdateToDevice(1), 1);
    display.byDisplayMode = 2;
    ASSERT_EQ(fisheye->SetConfig(&display, 1), 1);
    EXPECT_EQ(fisheye->IsNeedReboot(1, 0), 1) << "mode 1 to mode 2";
}

TEST_F(CameraAccessorTest, CompressionLimitsAskTheChannelAsFourBytes) {
    YKConfig::CompressionConfig accessor;
    accessor.SetUserID(m_login);
    std::unique_ptr<NET_DVR_COMPRESSIONCFG_ABILITY> ability(new NET_DVR_COMPRESSIONCFG_ABILITY());
    ASSERT_EQ(accessor.GetAbility(ability.get(), 2), 1) << NET_DVR_GetLastError();
    auto calls = simctl::CallLog();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].detail, "type=1024 request=02000000 length=4 size=160232");
    EXPECT_EQ(ability->dwSize, sizeof(NET_DVR_COMPRESSIONCFG_ABILITY));

    EXPECT_EQ(accessor.GetAbility(ability.get(), -1), 0);
    EXPECT_EQ(accessor.GetAbility(static_cast<NET_DVR_COMPRESSIONCFG_ABILITY*>(nullptr), 2), 0);
    EXPECT_EQ(accessor.GetAbility(static_cast<void*>(ability.get()), 2), 0) << "the interface's form asks nothing";
    EXPECT_EQ(simctl::CallLog().size(), 1u);

    // A refusal leaves the caller's record and the library's error alone.
    std::memset(static_cast<void*>(ability.get()), 0xEE, sizeof(*ability));
    simctl::SetAbilityError("nvr", NET_DVR_COMPRESSION_LIMIT_ABILITY, NET_DVR_NOENOUGHPRI);
    EXPECT_EQ(accessor.GetAbility(ability.get(), 2), 0);
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NOENOUGHPRI));
    EXPECT_EQ(Error(), Pair(0, 77));
    const auto* bytes = reinterpret_cast<const uint8_t*>(ability.get());
    EXPECT_EQ(bytes[0], 0xEE);
    EXPECT_EQ(bytes[sizeof(*ability) - 1], 0xEE);
}

TEST_F(CameraAccessorTest, VideoPictureAbilityRecordsTheRequestsError) {
    YKConfig::VideoInputConfig accessor;
    accessor.SetUserID(m_login);
    YKConfig::VideoPicAbility ability;
    simctl::SetAbilityAnswer("nvr", 14, "<VideoPicAbility version=\"2.0\"/>");
    EXPECT_EQ(accessor.GetAbility(ability, 1), 1);
    EXPECT_EQ(Error(), Pair(0, 77));

    // The request's error word is recorded as it is; the word it gives when
    // the answer never fits (43) is the capability request's own to test,
    // which takes a thousand attempts.
    simctl::SetAbilityError("nvr", 14, NET_DVR_NOSUPPORT);
    EXPECT_EQ(accessor.GetAbility(ability, 1), 0);
    EXPECT_EQ(Error(), Pair(1, NET_DVR_NOSUPPORT));
}

// Both picture layouts copy the same twelve display fields and nothing else.
class PictureCopyTest : public CameraAccessorTest, public ::testing::WithParamInterface<YKConfig::EPictureLayout> {
protected:
    bool V40() const { return GetParam() == YKConfig::EPictureLayout::V40; }
    int ConfigId() const { return V40() ? 8205 : 8204; }
    uint32_t Get() const { return V40() ? NET_DVR_GET_PICCFG_V40 : NET_DVR_GET_PICCFG_V30; }
    int Set() const { return V40() ? NET_DVR_SET_PICCFG_V40 : NET_DVR_SET_PICCFG_V30; }
    size_t Size() const { return V40() ? sizeof(NET_DVR_PICCFG_V40) : sizeof(NET_DVR_PICCFG_V30); }
    size_t Masks() const { return V40() ? 116 : 7644; }
    static size_t Offset(const YKConfig::SPictureDisplayField& field, bool v40) {
        return v40 ? field.offsetV40 : field.offsetV30;
    }

    // Gives a channel on the device its own name, mask rectangles and
    // display values.
    void Seed(int channel, uint8_t mark) {
        auto writer = Make(ConfigId());
        Bytes block(Size(), 0);
        ASSERT_EQ(writer->GetConfig(block.data(), channel, 0), 1);
        std::snprintf(reinterpret_cast<char*>(&block[4]), 32, "Name %d", channel);
        std::memset(&block[Masks()], mark, 32);
        for (const YKConfig::SPictureDisplayField& field : YKConfig::kPictureDisplayFields) {
            std::memset(&block[Offset(field, V40())], mark, field.width);
        }
        ASSERT_EQ(writer->SetConfig(block.data(), channel), 1);
        ASSERT_EQ(writer->UpdateToDevice(channel), 1);
    }

    void ExpectOwnWithDisplayOf(int channel, uint8_t own, uint8_t display) {
        SCOPED_TRACE(channel);
        const Bytes block = OnDevice(Get(), channel);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&block[4])), "Name " + std::to_string(channel));
        EXPECT_EQ(block[Masks()], own);
        EXPECT_EQ(block[Masks() + 31], own);
        for (const YKConfig::SPictureDisplayField& field : YKConfig::kPictureDisplayFields) {
            EXPECT_EQ(block[Offset(field, V40())], display) << Offset(field, V40());
            EXPECT_EQ(block[Offset(field, V40()) + field.width - 1], display) << Offset(field, V40());
        }
    }
};

TEST_P(PictureCopyTest, TargetsGetTheDisplayFieldsAndKeepTheirOwn) {
    Seed(1, 0x11);
    Seed(2, 0x22);
    Seed(33, 0x33);
    auto accessor = Make(ConfigId());
    simctl::ClearCallLog();
    const std::map<int, int> failed = accessor->CopyToWithError(1, {2, 33});
    EXPECT_TRUE(failed.empty());
    ExpectOwnWithDisplayOf(2, 0x22, 0x11);
    ExpectOwnWithDisplayOf(33, 0x33, 0x11);
    ExpectOwnWithDisplayOf(1, 0x11, 0x11);
    EXPECT_EQ(Calls("NET_DVR_SetDVRConfig", Set(), 1), 0u);
    EXPECT_EQ(accessor->Changed(2), 0);
    EXPECT_EQ(accessor->Changed(33), 0);
}

TEST_P(PictureCopyTest, FailuresAreMappedPerTarget) {
    Seed(1, 0x11);
    Seed(2, 0x22);
    Seed(33, 0x33);

    // The source cannot be read: nothing else happens.
    auto accessor = Make(ConfigId());
    simctl::FailCommand("nvr", Get(), 1, NET_DVR_NETWORK_RECV_TIMEOUT);
    simctl::ClearCallLog();
    EXPECT_EQ(accessor->CopyToWithError(1, {2, 33}), (std::map<int, int>{{1, NET_DVR_NETWORK_RECV_TIMEOUT}}));
    EXPECT_EQ(simctl::CountCalls("NET_DVR_SetDVRConfig"), 0u);

    // A target that cannot be read is not written; the others are.
    simctl::FailCommand("nvr", Get(), 2, NET_DVR_NETWORK_RECV_TIMEOUT);
    EXPECT_EQ(accessor->CopyToWithError(1, {2, 33}), (std::map<int, int>{{2, NET_DVR_NETWORK_RECV_TIMEOUT}}));
    EXPECT_EQ(Calls("NET_DVR_SetDVRConfig", Set(), 2), 0u);
    ExpectOwnWithDisplayOf(2, 0x22, 0x22);
    ExpectOwnWithDisplayOf(33, 0x33, 0x11);

    // A target the device refuses loses its working copy.
    Bytes edited(Size(), 0);
    ASSERT_EQ(accessor->GetConfig(edited.data(), 2, 0), 1);
    edited[Masks()] = 0x7E;
    ASSERT_EQ(accessor->SetConfig(edited.data(), 2), 1);
    simctl::FailCommand("nvr", Set(), 2, NET_DVR_NOENOUGHPRI);
    EXPECT_EQ(accessor->CopyToWithError(1, {2}), (std::map<int, int>{{2, NET_DVR_NOENOUGHPRI}}));
    EXPECT_EQ(accessor->Changed(2), 0);
    const size_t reads = Calls("NET_DVR_GetDVRConfig", static_cast<int>(Get()), 2);
    ASSERT_EQ(accessor->GetConfig(edited.data(), 2, 0), 1);
    EXPECT_EQ(Calls("NET_DVR_GetDVRConfig", static_cast<int>(Get()), 2), reads + 1) << "read again";
    EXPECT_EQ(edited[Masks()], 0x22);
}

// The display page saves the current channel by listing it among the
// targets: its own unsaved edits reach it alone.
TEST_P(PictureCopyTest, SourceAmongTargetsWritesItsOwnEdits) {
    Seed(1, 0x11);
    Seed(2, 0x22);
    auto accessor = Make(ConfigId());
    Bytes source(Size(), 0);
    ASSERT_EQ(accessor->GetConfig(source.data(), 1, 0), 1);
    std::memset(&source[Masks()], 0x44, 32);
    std::memset(&source[Offset(YKConfig::kPictureDisplayFields[11], V40())], 0x55, 1);
    ASSERT_EQ(accessor->SetConfig(source.data(), 1), 1);
    EXPECT_TRUE(accessor->CopyToWithError(1, {1, 2}).empty());

    const Bytes one = OnDevice(Get(), 1);
    const Bytes two = OnDevice(Get(), 2);
    EXPECT_EQ(one[Masks()], 0x44);
    EXPECT_EQ(two[Masks()], 0x22);
    EXPECT_EQ(one[Offset(YKConfig::kPictureDisplayFields[11], V40())], 0x55);
    EXPECT_EQ(two[Offset(YKConfig::kPictureDisplayFields[11], V40())], 0x55);
}

TEST_P(PictureCopyTest, EmptyListReadsOnlyTheSource) {
    auto accessor = Make(ConfigId());
    EXPECT_TRUE(accessor->CopyToWithError(1, {}).empty());
    const auto calls = simctl::CallLog();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(Calls("NET_DVR_GetDVRConfig", static_cast<int>(Get()), 1), 1u);
    EXPECT_TRUE(accessor->CopyToWithError(1, {}).empty());
    EXPECT_EQ(simctl::CallLog().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, PictureCopyTest,
                         ::testing::Values(YKConfig::EPictureLayout::V30, YKConfig::EPictureLayout::V40));

TEST_F(CameraAccessorTest, TextOverlaysCopyWhole) {
    auto accessor = Make(8206);
    NET_DVR_SHOWSTRING_V30 overlay{};
    ASSERT_EQ(accessor->GetConfig(&overlay, 1, 0), 1);
    for (NET_DVR_SHOWSTRINGINFO& line : overlay.struStringInfo) {
        line.wShowString = 1;
        line.wStringSize = 5;
        line.wShowStringTopLeftX = 17;
        std::strcpy(line.sString, "Gate");
    }
    ASSERT_EQ(accessor->SetConfig(&overlay, 1), 1);
    EXPECT_EQ(accessor->CopyTo(1, {2, 33}), 1);
    const Bytes expected(reinterpret_cast<const uint8_t*>(&overlay),
                         reinterpret_cast<const uint8_t*>(&overlay) + sizeof(overlay));
    EXPECT_EQ(OnDevice(NET_DVR_GET_SHOWSTRING_V30, 2), expected);
    EXPECT_EQ(OnDevice(NET_DVR_GET_SHOWSTRING_V30, 33), expected);
}

// The camera behind IP channel 33 takes the new password, and the recorder
// keeps reaching it with that password.
TEST_F(CameraAccessorTest, CameraPasswordIsSetNeverRead) {
    auto accessor = Make(8220);
    NET_DVR_IPC_PASSWD change{};
    EXPECT_EQ(accessor->GetConfig(&change, 33, 0), 0);
    EXPECT_TRUE(simctl::CallLog().empty());
    EXPECT_EQ(Error(), Pair(0, 77));

    change.dwSize = sizeof(change);
    std::strcpy(change.sOldPasswd, "Cam12345");
    std::strcpy(change.sNewPasswd, "NewCam678");
    ASSERT_EQ(accessor->SetConfig(&change, 33), 1);
    NET_DVR_IPC_PASSWD seen{};
    EXPECT_EQ(accessor->GetConfig(&seen, 33, 0), 1);
    EXPECT_EQ(std::memcmp(&seen, &change, sizeof(seen)), 0);
    EXPECT_EQ(accessor->Changed(33), 0) << "no device copy yet";
    ASSERT_EQ(accessor->UpdateToDevice(33), 1) << NET_DVR_GetLastError();
    const auto calls = simctl::CallLog();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].function, "NET_DVR_SetDVRConfig");
    EXPECT_NE(calls[0].detail.find("command=6008 channel=33 size=68"), std::string::npos) << calls[0].detail;
    EXPECT_EQ(accessor->Changed(33), 0);

    NET_DVR_DEVICEINFO_V30 info{};
    const LONG camera = NET_DVR_Login_V30("192.0.2.21", 8000, "admin", "NewCam678", &info);
    EXPECT_GE(camera, 0) << NET_DVR_GetLastError();
    EXPECT_LT(NET_DVR_Login_V30("192.0.2.21", 8000, "admin", "Cam12345", &info), 0);
    std::unique_ptr<NET_DVR_IPPARACFG_V40> ip(new NET_DVR_IPPARACFG_V40());
    ASSERT_TRUE(Read(m_login, NET_DVR_GET_IPPARACFG_V40, 0, ip.get()));
    EXPECT_EQ(ip->struStreamMode[0].uGetStream.struChanInfo.byEnable, 1) << "the recorder still reaches it";

    // The old password no longer opens the camera's account.
    ASSERT_EQ(accessor->SetConfig(&change, 33), 1);
    EXPECT_EQ(accessor->UpdateToDevice(33), 0);
    EXPECT_EQ(Error(), Pair(1, NET_DVR_PASSWORD_ERROR));

    EXPECT_EQ(accessor->GetConfig(&seen, 33, 1), 0) << "a refresh drops what was set";
}

TEST_F(CameraAccessorTest, IpChannelGroupsAndArraySpace) {
    EXPECT_EQ(YKConfig::IpChannelSlot(70).group, 1);
    EXPECT_EQ(YKConfig::IpChannelSlot(70).entry, 6);
    EXPECT_EQ(YKConfig::IpChannelSlot(63).group, 0);
    EXPECT_EQ(YKConfig::IpChannelSlot(64).entry, 0);

    simctl::Reset();
    std::string error;
    ASSERT_TRUE(simctl::LoadScenarioText(R"({ "devices": [
      { "id": "big", "address": "192.0.2.40", "password": "Pass1234", "deviceType": 2201,
        "ipChannels": 80, "firstIpChannel": 33, "channels": [ { "number": 103, "camera": "cam" } ] },
      { "id": "cam", "address": "192.0.2.21", "password": "Cam12345", "deviceType": 31, "analogChannels": 1 } ] })",
                                         &error))
        << error;
    ASSERT_TRUE(ROV_OVO_Dazo());
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.40", 8000, "admin", "Pass1234", &info);
    ASSERT_GE(login, 0);
    YKConfig::IPPramWithGroupConfig groups;
    groups.SetUserID(login);
    std::unique_ptr<NET_DVR_IPPARACFG_V40> group(new NET_DVR_IPPARACFG_V40());
    const YKConfig::SIpChannelSlot slot = YKConfig::IpChannelSlot(103 - 33);
    ASSERT_EQ(groups.GetConfig(group.get(), slot.group, 0), 1) << NET_DVR_GetLastError();
    const NET_DVR_IPCHANINFO& entry = group->struStreamMode[slot.entry].uGetStream.struChanInfo;
    EXPECT_EQ(entry.byIPID, 1);
    EXPECT_EQ(entry.byEnable, 1);
    EXPECT_STREQ(group->struIPDevInfo[0].struIP.sIpV4, "192.0.2.21");
    EXPECT_EQ(group->struStreamMode[slot.entry - 1].uGetStream.struChanInfo.byIPID, 0);

    YKConfig::ArraySpaceAllocConfig arrays;
    arrays.SetUserID(login);
    NET_DVR_ARRAY_SPACE_ALLOC_INFO space{};
    simctl::ClearCallLog();
    ASSERT_EQ(arrays.GetConfig(&space, 0, 1), 1) << NET_DVR_GetLastError();
    ASSERT_EQ(arrays.GetConfig(&space, 0, 1), 1);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetArraySpaceAlloc"), 2u) << "a refresh reads again";
    EXPECT_EQ(arrays.UpdateToDevice(0), 0);
    EXPECT_EQ(simctl::CallLog().size(), 2u);
}

TEST_F(CameraAccessorTest, PtzProtocolListsAndDecoderCopies) {
    YKConfig::PTZProtolConfig list;
    YKConfig::PTZProtolExConfig channelList;
    list.SetUserID(m_login);
    channelList.SetUserID(m_login);
    NET_DVR_PTZCFG protocols{};
    ASSERT_EQ(list.GetConfig(&protocols, 3, 0), 1);
    ASSERT_EQ(list.GetConfig(&protocols, 3, 0), 1);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetPTZProtocol"), 1u);
    ASSERT_EQ(list.GetConfig(&protocols, 4, 0), 1);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetPTZProtocol"), 2u);
    ASSERT_EQ(channelList.GetConfig(&protocols, 33, 0), 1);
    auto calls = simctl::CallLog();
    EXPECT_EQ(calls.back().function, "NET_DVR_GetPTZProtocol_Ex");
    EXPECT_EQ(calls.back().detail.rfind("channel=33 ", 0), 0u) << calls.back().detail;

    auto decoder = Make(8217);
    NET_DVR_DECODERCFG_V30 settings{};
    ASSERT_EQ(decoder->GetConfig(&settings, 1, 0), 1);
    settings.bySetPreset[88] = 0x3C;  // byte 104
    ASSERT_EQ(decoder->SetConfig(&settings, 1), 1);
    simctl::ClearCallLog();
    EXPECT_EQ(decoder->CopyTo(1, {2, 33}), 1);
    EXPECT_EQ(Calls("NET_DVR_SetDVRConfig", 1043, 2), 1u);
    EXPECT_EQ(Calls("NET_DVR_SetDVRConfig", 1043, 33), 1u);
    EXPECT_EQ(OnDevice(1042, 33)[104], 0x3C);
    simctl::FailCommand("nvr", 1043, 33, NET_DVR_NOENOUGHPRI);
    EXPECT_EQ(decoder->CopyTo(1, {2, 33}), 0);
}

TEST_F(CameraAccessorTest, PictureColoursTravelAsFourValues) {
    ASSERT_TRUE(NET_DVR_SetVideoEffect(m_login, 2, 10, 20, 30, 40));
    auto accessor = Make(8193);
    Bytes colours(24, 0xEE);
    ASSERT_EQ(accessor->GetConfig(colours.data(), 2, 0), 1);
    uint32_t words[6];
    std::memcpy(words, colours.data(), sizeof(words));
    EXPECT_EQ(std::vector<uint32_t>(words, words + 6), (std::vector<uint32_t>{10, 20, 30, 40, 0, 0}));

    // Only the words the device never sees change: the four values the
    // accessor holds are sent as they are, over what the device has now.
    ASSERT_TRUE(NET_DVR_SetVideoEffect(m_login, 2, 1, 2, 3, 4));
    words[4] = 9;
    std::memcpy(colours.data(), words, sizeof(words));
    ASSERT_EQ(accessor->SetConfig(colours.data(), 2), 1);
    EXPECT_EQ(accessor->Changed(2), 1);
    ASSERT_EQ(accessor->UpdateToDevice(2), 1);
    EXPECT_EQ(accessor->Changed(2), 0);
    DWORD values[4] = {};
    ASSERT_TRUE(NET_DVR_GetVideoEffect(m_login, 2, &values[0], &values[1], &values[2], &values[3]));
    EXPECT_EQ(std::vector<DWORD>(values, values + 4), (std::vector<DWORD>{10, 20, 30, 40}));
}

}  // namespace
}  // namespace cameraaccessor

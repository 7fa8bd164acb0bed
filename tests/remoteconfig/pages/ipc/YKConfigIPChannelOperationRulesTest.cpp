// The rules behind the IP channel buttons on byte fixtures of the group
// record (50792 bytes), the device parameters (180), the password change
// (68) and the activation record (644): the channel limit, which camera an
// operation finds, what a remove clears, the records sent, and the groups
// the channel dialog is given and gives back.
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QByteArray>

#include <gtest/gtest.h>

#include "ipc/IPChannelPageRules.h"
#include "MarkedRecord.h"

namespace ipchannelops {
namespace {

using Rules = YKConfig::IPChannelPageRules;

const size_t kDevicesAt = 84;
const size_t kDeviceSize = 296;
const size_t kStreamsAt = 19028;
const size_t kStreamSize = 496;

std::unique_ptr<NET_DVR_IPPARACFG_V40> ZeroGroup() {
    auto group = std::make_unique<NET_DVR_IPPARACFG_V40>();
    std::memset(group.get(), 0, sizeof(*group));
    return group;
}

uint8_t* Bytes(NET_DVR_IPPARACFG_V40& group) { return reinterpret_cast<uint8_t*>(&group); }

void PutStream(NET_DVR_IPPARACFG_V40& group, int entry, uint8_t kind, bool online, int device) {
    uint8_t* at = Bytes(group) + kStreamsAt + kStreamSize * static_cast<size_t>(entry);
    at[0] = kind;
    at[4] = online ? 1 : 0;
    at[5] = static_cast<uint8_t>(device & 0xFF);
    at[7] = static_cast<uint8_t>(device >> 8);
}

// IP device entry d: user name at +4, password at +36, IPv4 text at +116,
// port at +260.
void PutCamera(NET_DVR_IPPARACFG_V40& group, int device, const char* user, const char* password, const char* address,
               uint16_t port) {
    uint8_t* at = Bytes(group) + kDevicesAt + kDeviceSize * static_cast<size_t>(device);
    at[0] = 1;
    std::memcpy(at + 4, user, std::strlen(user));
    std::memcpy(at + 36, password, std::min<size_t>(std::strlen(password), 16));
    std::memcpy(at + 116, address, std::strlen(address));
    std::memcpy(at + 260, &port, 2);
}

bool DeviceEntryZero(const NET_DVR_IPPARACFG_V40& group, int device) {
    const auto* at = reinterpret_cast<const uint8_t*>(&group) + kDevicesAt + kDeviceSize * static_cast<size_t>(device);
    for (size_t i = 0; i < kDeviceSize; ++i) {
        if (at[i] != 0) {
            return false;
        }
    }
    return true;
}

// Device parameters: IP channels low byte at 131, high byte at 170.
TEST(IPChannelOperationRulesTest, ChannelLimitTakesBothBytesOfTheDeviceParameters) {
    struct Case {
        uint8_t low;
        uint8_t high;
        int rows;
        int limit;
        bool reached;
    };
    const Case cases[] = {
        {0, 0, 0, 0, true},  // no IP channels: the first add is refused
        {8, 0, 7, 8, false},     {8, 0, 8, 8, true},
        {8, 0, 9, 8, true},      {0, 1, 255, 256, false},  // a count above 255 lives in the high byte
        {44, 1, 300, 300, true},
    };
    for (const Case& c : cases) {
        NET_DVR_DEVICECFG_V40 device;
        std::memset(&device, 0, sizeof(device));
        reinterpret_cast<uint8_t*>(&device)[131] = c.low;
        reinterpret_cast<uint8_t*>(&device)[170] = c.high;
        EXPECT_EQ(Rules::IPChannelLimit(device), c.limit) << int(c.low) << "/" << int(c.high);
        EXPECT_EQ(Rules::LimitReached(device, c.rows), c.reached) << c.rows;
        const Rules::SHandOver add = Rules::AddHandOver(device, c.rows, false, 1);
        EXPECT_EQ(add.freeChannels, std::max(c.limit - c.rows, 0));
        EXPECT_EQ(add.ipChannelCount, c.low) << "the dialog gets the low byte only";
    }
}

// A group past the first numbers its cameras from 1 again: channel 70
// (group 1, entry 6) with device number 2 is fed by entry 1 of group 1's
// own table, never by an entry of another group.
TEST(IPChannelOperationRulesTest, CameraIsTheEntryOfTheChannelsOwnGroup) {
    auto group1 = ZeroGroup();
    PutCamera(*group1, 0, "other", "Other1234", "192.0.2.61", 8000);
    PutCamera(*group1, 1, "admin", "Cam12345", "192.0.2.62", 8001);
    PutStream(*group1, 6, 0, true, 2);
    PutStream(*group1, 7, 0, false, 1);
    PutStream(*group1, 8, 0, true, 0);
    PutStream(*group1, 9, 0, true, 66);  // a number past the table wraps into it

    const NET_DVR_IPDEVINFO* camera = Rules::Camera(*group1, 70);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(camera) - Bytes(*group1), static_cast<long>(kDevicesAt + kDeviceSize));
    EXPECT_EQ(Rules::CameraAddress(*camera).toStdString(), "192.0.2.62");
    EXPECT_EQ(Rules::CameraPort(*camera).toStdString(), "8001");
    EXPECT_EQ(Rules::Camera(*group1, 73), &group1->struIPDevInfo[1]);
    EXPECT_EQ(Rules::Camera(*group1, 72), nullptr);

    EXPECT_TRUE(Rules::CameraReachable(*group1, 70));
    EXPECT_FALSE(Rules::CameraReachable(*group1, 71)) << "not online";
    EXPECT_FALSE(Rules::CameraReachable(*group1, 72)) << "no camera";
    // The camera's own settings are addressed by start + index, never at a
    // number wrapped past either end of int.
    const struct {
        int start;
        int index;
        std::optional<int> channel;
    } numbers[] = {
        {33, 70, 103},
        {INT32_MAX, 0, INT32_MAX},
        {INT32_MAX, 5, std::nullopt},
        {INT32_MIN, 5, INT32_MIN + 5},
    };
    for (const auto& n : numbers) {
        EXPECT_EQ(Rules::DeviceChannel(n.start, n.index), n.channel) << n.start << " + " << n.index;
    }
}

// Removing one of two channels of one camera keeps the camera; removing
// the last clears it; nothing else of the group changes.
TEST(IPChannelOperationRulesTest, RemoveClearsTheCameraOnlyWithItsLastChannel) {
    auto group = std::make_unique<NET_DVR_IPPARACFG_V40>(kelotest::Marked<NET_DVR_IPPARACFG_V40>());
    PutStream(*group, 3, 0, true, 5);
    PutStream(*group, 9, 0, true, 5);
    PutStream(*group, 12, 1, true, 6);  // another source kind: not a sharer of 6
    PutStream(*group, 14, 0, true, 6);
    PutStream(*group, 20, 0, true, 0);
    for (int entry = 21; entry < 64; ++entry) {
        PutStream(*group, entry, 0, true, 100 + entry);
    }
    for (int entry : {0, 1, 2, 4, 5, 6, 7, 8, 10, 11, 13, 15, 16, 17, 18, 19}) {
        PutStream(*group, entry, 0, true, 40 + entry);
    }
    const NET_DVR_IPPARACFG_V40 before = *group;
    const auto streamBytes = [](int entry) {
        std::set<size_t> bytes;
        for (size_t i = 0; i < kStreamSize; ++i) {
            bytes.insert(kStreamsAt + kStreamSize * static_cast<size_t>(entry) + i);
        }
        return bytes;
    };
    const auto deviceBytes = [](int device) {
        std::set<size_t> bytes;
        for (size_t i = 0; i < kDeviceSize; ++i) {
            bytes.insert(kDevicesAt + kDeviceSize * static_cast<size_t>(device) + i);
        }
        return bytes;
    };
    const auto changed = [&before](const NET_DVR_IPPARACFG_V40& after) {
        std::set<size_t> bytes;
        for (size_t at : kelotest::ChangedBytes(before, after)) {
            bytes.insert(at);
        }
        return bytes;
    };
    // Bytes of the marked fixture that are 0 already do not show as changed.
    const auto nonZero = [&before](std::set<size_t> bytes) {
        std::set<size_t> kept;
        for (size_t at : bytes) {
            if (reinterpret_cast<const uint8_t*>(&before)[at] != 0) {
                kept.insert(at);
            }
        }
        return kept;
    };

    auto shared = std::make_unique<NET_DVR_IPPARACFG_V40>(before);
    Rules::RemoveChannel(*shared, 9);
    EXPECT_EQ(changed(*shared), nonZero(streamBytes(9))) << "camera 5 still feeds entry 3";

    auto last = std::make_unique<NET_DVR_IPPARACFG_V40>(before);
    Rules::RemoveChannel(*last, 14);
    std::set<size_t> expected = nonZero(streamBytes(14));
    for (size_t at : nonZero(deviceBytes(5))) {
        expected.insert(at);
    }
    EXPECT_EQ(changed(*last), expected) << "entry 12 takes no stream straight from camera 6";
    EXPECT_TRUE(DeviceEntryZero(*last, 5));

    auto none = std::make_unique<NET_DVR_IPPARACFG_V40>(before);
    Rules::RemoveChannel(*none, 20);
    EXPECT_EQ(changed(*none), nonZero(streamBytes(20))) << "no camera number: no camera entry goes";

    // A channel of a later group clears the entry of its own group's table.
    auto later = std::make_unique<NET_DVR_IPPARACFG_V40>(before);
    Rules::RemoveChannel(*later, 64 + 14);
    EXPECT_EQ(changed(*later), expected);
}

TEST(IPChannelOperationRulesTest, PasswordRecordCarriesTheStoredAndTheNewPassword) {
    auto group = ZeroGroup();
    PutCamera(*group, 0, "admin", "Old456789012345x", "192.0.2.21", 8000);  // 16 bytes, no terminator
    const NET_DVR_IPDEVINFO& camera = group->struIPDevInfo[0];
    struct Case {
        const char* typed;
        bool fits;
    };
    const Case cases[] = {{"New12345", true}, {"Sixteen-Bytes-16", true}, {"Seventeen-Bytes17", false}, {"", true}};
    for (const Case& c : cases) {
        const QByteArray typed(c.typed);
        EXPECT_EQ(Rules::PasswordFits(typed), c.fits) << c.typed;
        if (!c.fits) {
            continue;
        }
        const NET_DVR_IPC_PASSWD record = Rules::PasswordRecord(camera, typed);
        ASSERT_EQ(sizeof(record), 68u);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + 4), 16), "Old456789012345x");
        std::string expected(c.typed);
        expected.resize(16, '\0');
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + 20), 16), expected) << c.typed;
        for (size_t at : {size_t{0}, size_t{1}, size_t{2}, size_t{3}}) {
            EXPECT_EQ(bytes[at], 0) << "the size word is left 0";
        }
        for (size_t at = 36; at < 68; ++at) {
            EXPECT_EQ(bytes[at], 0) << at;
        }
    }
}

TEST(IPChannelOperationRulesTest, ActivationRecordWithAndWithoutTheAdminPassword) {
    auto group = ZeroGroup();
    PutCamera(*group, 2, "admin", "", "192.0.2.25", 8000);
    struct Case {
        bool useOwn;
        const char* typed;
        const NET_DVR_IPDEVINFO* camera;
        uint8_t flag;
        const char* password;
        const char* user;
    };
    const Case cases[] = {
        {true, "Fresh!2024x", &group->struIPDevInfo[2], 1, "Fresh!2024x", "admin"},
        {true, "Sixteen-Bytes-16", &group->struIPDevInfo[2], 1, "Sixteen-Bytes-16", "admin"},
        {false, "Ignored1234", &group->struIPDevInfo[2], 0, "", "admin"},
        {true, "Fresh!2024x", nullptr, 1, "Fresh!2024x", ""},
    };
    for (const Case& c : cases) {
        const NET_DVR_ACTIVATE_IPC_PARAM record = Rules::ActivationRecord(97, c.camera, c.useOwn, QByteArray(c.typed));
        ASSERT_EQ(sizeof(record), 644u);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
        uint32_t size = 0;
        uint32_t channel = 0;
        std::memcpy(&size, bytes, 4);
        std::memcpy(&channel, bytes + 132, 4);
        EXPECT_EQ(size, 644u);
        EXPECT_EQ(bytes[4], 0);
        EXPECT_EQ(bytes[5], c.flag) << c.typed;
        std::string password(c.password);
        password.resize(16, '\0');
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + 6), 16), password);
        std::string user(c.user);
        user.resize(32, '\0');
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + 22), 32), user);
        EXPECT_EQ(channel, 97u);
        for (size_t at = 54; at < 644; ++at) {
            if (at < 132 || at >= 136) {
                ASSERT_EQ(bytes[at], 0) << at;
            }
        }
    }
}

// What the dialog is given and what is taken back: a group the dialog
// returns no record for keeps its working copy.
TEST(IPChannelOperationRulesTest, DialogGroupsHandedOverAndTakenBack) {
    NET_DVR_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    device.byIPChanNum = 200;

    const Rules::SHandOver add = Rules::AddHandOver(device, 3, false, 3);
    EXPECT_FALSE(add.modify);
    EXPECT_EQ(add.currentGroup, 0);
    EXPECT_EQ(add.tableGroups, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(add.freeChannels, 197);

    const Rules::SHandOver modify = Rules::ModifyHandOver(device, 130, false, 3);
    EXPECT_TRUE(modify.modify);
    EXPECT_EQ(modify.channelIndex, 2);
    EXPECT_EQ(modify.groupNo, 2);
    EXPECT_EQ(modify.tableGroups, (std::vector<int>{0, 1, 2}));

    const Rules::SHandOver paged = Rules::ModifyHandOver(device, 130, true, 3);
    EXPECT_EQ(paged.currentGroup, 2) << "a paged device gets the channel's group alone";
    EXPECT_TRUE(paged.tableGroups.empty());
    EXPECT_EQ(Rules::GroupsBack(paged, true, 2, {}, 3), std::vector<int>{2}) << "index 130 writes group 2";

    const Rules::SHandOver pagedAdd = Rules::AddHandOver(device, 0, true, 3);
    EXPECT_EQ(pagedAdd.currentGroup, 0);
    EXPECT_EQ(Rules::GroupsBack(pagedAdd, true, 70, {}, 3), std::vector<int>{1}) << "the group of the chosen channel";

    std::map<int, NET_DVR_IPPARACFG_V40> table;
    table[0] = NET_DVR_IPPARACFG_V40{};
    table[2] = NET_DVR_IPPARACFG_V40{};
    table[5] = NET_DVR_IPPARACFG_V40{};  // past the group count
    EXPECT_EQ(Rules::GroupsBack(modify, false, 2, table, 3), (std::vector<int>{0, 2}));
    EXPECT_TRUE(Rules::GroupsBack(add, false, 0, {}, 3).empty());
}

}  // namespace
}  // namespace ipchannelops

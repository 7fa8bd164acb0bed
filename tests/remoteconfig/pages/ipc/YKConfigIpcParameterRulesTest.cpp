// The IP channel dialog's rules on byte fixtures of the 50792-byte group
// record and the 1016-byte protocol list: what the form shows of a channel,
// the lists, the checks in their order, the device maps, the PoE choice, the
// duplicate check and the saves of a modify and of a type-203 recorder.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "ipc/IpcParameterRules.h"

namespace ipcparameterrules {
namespace {

using Rules = YKConfig::IpcParameterRules;
using Groups = Rules::Groups;

// Zero fill makes each stream entry kind 0 with device id 0, which means no device, and leaves
// each device entry disabled with empty address texts. The tests give the count to group 0, where
// the lookups across groups find it.
NET_DVR_IPPARACFG_V40 IpcGroupZero(int groupCount = 0) {
    NET_DVR_IPPARACFG_V40 group;
    std::memset(&group, 0, sizeof(group));
    std::memcpy(reinterpret_cast<uint8_t*>(&group) + 4, &groupCount, 4);
    return group;
}

uint8_t* IpcBytes(NET_DVR_IPPARACFG_V40& group) { return reinterpret_cast<uint8_t*>(&group); }

// Stream entry p at 19028 + 496p: kind 0, the device id's two bytes (5, 7),
// the channel on the device (6) and the transport (8).
void IpcStream(NET_DVR_IPPARACFG_V40& group, int position, int id, int channel, int transport = 0) {
    // Device ids start at 1 and run on across groups of 64: id = 64 * group + slot + 1, so 69 is
    // slot 4 of group 1. The two id bytes are not adjacent, as the channel sits between them: 300
    // is stored as 44 in byte 5 and 1 in byte 7. Byte 4, the channel's enable flag, is left as it
    // was.
    uint8_t* entry = IpcBytes(group) + 19028 + 496 * position;
    entry[0] = 0;
    entry[5] = static_cast<uint8_t>(id & 0xFF);
    entry[6] = static_cast<uint8_t>(channel);
    entry[7] = static_cast<uint8_t>(id >> 8);
    entry[8] = static_cast<uint8_t>(transport);
}

// No terminator is written, so the text ends only where the bytes behind it are already zero. An
// empty text changes nothing, and a shorter text over a longer one would leave the old tail.
void IpcText(uint8_t* at, const char* text) { std::memcpy(at, text, std::strlen(text)); }

// Device entry s at 84 + 296s: enable, protocol, user (4), password (36),
// domain (52), IPv4 (116), IPv6 (132), port (260).
void IpcDevice(NET_DVR_IPPARACFG_V40& group, int slot, const char* ipv4, const char* domain, uint16_t port,
               const char* user = "admin", const char* password = "Cam12345", uint8_t protocol = 0) {
    // The IPv6 field is not touched here. Tests that need one write it afterwards at field offset
    // 132.
    uint8_t* entry = IpcBytes(group) + 84 + 296 * slot;
    entry[0] = 1;
    entry[1] = protocol;
    IpcText(entry + 4, user);
    IpcText(entry + 36, password);
    IpcText(entry + 52, domain);
    IpcText(entry + 116, ipv4);
    std::memcpy(entry + 260, &port, 2);
}

void IpcBlank(NET_DVR_IPPARACFG_V40& group, int slot) {
    uint8_t* entry = IpcBytes(group) + 84 + 296 * slot;
    std::memset(entry, 0, 296);
    IpcText(entry + 116, "0.0.0.0");
    IpcText(entry + 132, "::");
}

// The length is bounded by the width because a text may fill its field and leave no zero, in which
// case the next field would be read along with it.
std::string IpcField(const NET_DVR_IPPARACFG_V40& group, size_t offset, size_t width) {
    const char* at = reinterpret_cast<const char*>(&group) + offset;
    return std::string(at, strnlen(at, width));
}

// The 64 device entries end at 84 + 296 * 64 = 19028, exactly where the stream entries begin, so a
// slot of 64 would land in stream entry 0.
size_t IpcDeviceAt(int slot, size_t field) { return 84 + 296 * static_cast<size_t>(slot) + field; }
size_t IpcStreamAt(int position, size_t field) { return 19028 + 496 * static_cast<size_t>(position) + field; }

// Mode 0 logs in by address and mode 1 by domain. The password, protocol 1 and transport 3 differ
// from the defaults of the fixture helpers, so a test can tell a written entry from an untouched
// one.
Rules::SSave IpcSave(int mode, const char* address, int port, int channel) {
    Rules::SSave save;
    save.loginMode = mode;
    save.address = QString::fromLatin1(address);
    save.port = port;
    save.userName = QStringLiteral("admin");
    save.password = QStringLiteral("New12345");
    save.channelNo = channel;
    save.protocol = 1;
    save.transport = 3;
    return save;
}

// The count is at byte 4, and the entries start at byte 8 with 20 bytes each: four for the type,
// then 16 for the name. The third name has exactly 16 characters, so it has no terminator of its
// own.
TEST(IpcParameterRules, ProtocolListFromItsBytesBoundedByItsEntries) {
    std::vector<uint8_t> bytes(1016, 0);
    const uint32_t count = 3;
    std::memcpy(bytes.data() + 4, &count, 4);
    const uint32_t types[] = {0, 1, 37};
    const char* names[] = {"Kelo", "ONVIF", "SIXTEEN-CHARS-AB"};
    for (int i = 0; i < 3; ++i) {
        std::memcpy(bytes.data() + 8 + 20 * i, &types[i], 4);
        std::memcpy(bytes.data() + 12 + 20 * i, names[i], std::strlen(names[i]));
    }
    // The next entry's type right behind a name that fills its field.
    bytes[8 + 20 * 3] = 'Z';
    NET_DVR_IPC_PROTO_LIST list;
    ASSERT_EQ(bytes.size(), sizeof(list));
    std::memcpy(&list, bytes.data(), sizeof(list));
    // Entry 2's name covers bytes 52 to 67, and the Z sits at 68. Reading on to the next zero
    // would give a name of 17 characters.
    const std::vector<Rules::SItem> items = Rules::Protocols(list);
    ASSERT_EQ(3u, items.size());
    EXPECT_EQ("Kelo", items[0].text.toStdString());
    EXPECT_EQ(0, items[0].data);
    EXPECT_EQ("SIXTEEN-CHARS-AB", items[2].text.toStdString());
    EXPECT_EQ(37, items[2].data);
    EXPECT_EQ(-1, Rules::IndexOfData(items, 5)) << "a stored type not listed: nothing current";

    // The record holds 50 entries, so a count of 1000 must be cut to 50 instead of being followed
    // beyond the end.
    const uint32_t many = 1000;
    std::memcpy(&list.dwProtoNum, &many, 4);
    EXPECT_EQ(50u, Rules::Protocols(list).size());
}

TEST(IpcParameterRules, TransportAndNicLists) {
    // Each item is flattened to text=data, so that one comparison covers the wording, the value
    // and the order.
    auto texts = [](const std::vector<Rules::SItem>& items) {
        std::vector<std::string> out;
        for (const Rules::SItem& item : items) {
            out.push_back(item.text.toStdString() + "=" + std::to_string(item.data));
        }
        return out;
    };
    EXPECT_EQ(texts(Rules::DefaultTransports()), (std::vector<std::string>{"UDP=1", "TCP=3", "auto=4"}));
    EXPECT_TRUE(Rules::OfferedTransports({}).empty());
    // The result follows the rules' own order, not the order of the input, and drops the unknown
    // value 9: {4, 0, 3, 9} comes back as 0, 3, 4.
    EXPECT_EQ(texts(Rules::OfferedTransports({4, 0, 3, 9})),
              (std::vector<std::string>{"TCP/auto=0", "TCP=3", "auto=4"}));
    EXPECT_EQ(-1, Rules::IndexOfData(Rules::OfferedTransports({0, 1, 3, 4}), 2)) << "multicast not offered";
    // Here the order does follow the input, so the entry that the combo box shows first depends on
    // the interface names. A name such as wlan0 adds nothing.
    EXPECT_EQ(texts(Rules::NicTypes({"poe0", "eth0"})), (std::vector<std::string>{"Plug-and-Play=0", "Manual=1"}));
    EXPECT_EQ(texts(Rules::NicTypes({"eth0", "wlan0", "poe0"})),
              (std::vector<std::string>{"Manual=1", "Plug-and-Play=0"}));

    NET_DVR_POE_CHANNEL_ADD_MODE mode;
    std::memset(&mode, 0, sizeof(mode));
    // The return value tells whether there is a mode to store: index 0 gives false, while index 1
    // gives true and puts 1 into byte 4 of the record.
    EXPECT_FALSE(Rules::StorePoeMode(0, mode));
    EXPECT_TRUE(Rules::StorePoeMode(1, mode));
    EXPECT_EQ(1, reinterpret_cast<const uint8_t*>(&mode)[4]);
    EXPECT_FALSE(Rules::LoginFieldsEnabled(Rules::kPoePlugAndPlay));
    EXPECT_TRUE(Rules::LoginFieldsEnabled(Rules::kPoeManual));
}

TEST(IpcParameterRules, PagedFormReadsTheChannelsEntryInItsOwnGroup) {
    // Group 1 of a type-203 recorder: position 2 bound to device 69 (slot 4
    // of group 1), position 3 to device 4 (group 0: not in this record),
    // position 5 to device 0.
    auto record = std::make_unique<NET_DVR_IPPARACFG_V40>(IpcGroupZero(3));
    IpcDevice(*record, 4, "192.0.2.44", "", 8000, "viewer", "Pass1234", 1);
    IpcDevice(*record, 3, "192.0.2.45", "", 8000);
    IpcStream(*record, 2, 69, 2);
    IpcStream(*record, 3, 4, 1);
    // The record carries a single group and the group number comes in separately, because the ids
    // in the stream entries count across all groups.
    const Rules::SForm form = Rules::PagedForm(*record, 1, 2);
    EXPECT_TRUE(form.hasDevice);
    EXPECT_EQ(Rules::kLoginAddress, form.loginMode);
    EXPECT_EQ("192.0.2.44", form.address.toStdString());
    EXPECT_EQ("8000", form.port.toStdString());
    EXPECT_EQ("viewer", form.userName.toStdString());
    EXPECT_EQ("Pass1234", form.password.toStdString());
    EXPECT_EQ("2", form.channelNo.toStdString());
    EXPECT_EQ(1, form.protocol);
    EXPECT_EQ(-1, form.transport) << "type 203 keeps no transport";
    EXPECT_EQ(1, form.deviceGroup);
    EXPECT_EQ(4, form.deviceSlot);

    // An id of another group and id 0 both give an empty form, with slot -1 so that no real slot
    // can be taken for it.
    for (const int position : {3, 5}) {
        const Rules::SForm none = Rules::PagedForm(*record, 1, position);
        EXPECT_FALSE(none.hasDevice) << position;
        EXPECT_TRUE(none.address.isEmpty());
        EXPECT_TRUE(none.userName.isEmpty());
        EXPECT_EQ(-1, none.deviceSlot);
    }
    // Positions run from 0 to 63, and 64 must be refused before any entry is read.
    EXPECT_FALSE(Rules::PagedForm(*record, 1, 64).hasDevice);
}

TEST(IpcParameterRules, GroupFormLooksDevicesUpAcrossGroupsWithoutAddingOne) {
    Groups groups;
    groups[0] = IpcGroupZero(2);
    groups[1] = IpcGroupZero();
    // With a domain stored the form switches to domain login. This is slot 2 of group 0, which a
    // stream entry names as id 3.
    IpcDevice(groups[0], 2, "", "cam.example.net", 8100, "op", "Secret99", 2);
    IpcStream(groups[1], 0, 3, 4, 3);  // group 1's channel, camera in group 0
    IpcStream(groups[1], 1, 0, 1);     // id 0
    // Id 300 resolves to group 4, slot 43, and id 129 to group 2, slot 0. Neither group exists
    // here, so each must yield an empty form.
    IpcStream(groups[1], 2, 300, 1);   // group 4: not held
    IpcStream(groups[1], 3, 129, 1);   // group 2: past the count
    const Rules::SForm form = Rules::GroupForm(groups, 1, 0);
    EXPECT_TRUE(form.hasDevice);
    EXPECT_EQ(Rules::kLoginDomain, form.loginMode);
    EXPECT_EQ("cam.example.net", form.address.toStdString());
    EXPECT_EQ("8100", form.port.toStdString());
    EXPECT_EQ("4", form.channelNo.toStdString());
    EXPECT_EQ(3, form.transport);
    EXPECT_EQ(2, form.protocol);
    EXPECT_EQ(0, form.deviceGroup);
    EXPECT_EQ(2, form.deviceSlot);

    // Indexing a map with a missing key inserts that key. The copy lets the test show that a
    // lookup neither adds a group nor changes a byte of the existing ones.
    const Groups before = groups;
    for (const int position : {1, 2, 3}) {
        const Rules::SForm none = Rules::GroupForm(groups, 1, position);
        EXPECT_FALSE(none.hasDevice) << position;
        EXPECT_TRUE(none.address.isEmpty() && none.port.isEmpty() && none.channelNo.isEmpty()) << position;
    }
    EXPECT_FALSE(Rules::GroupForm(groups, 5, 0).hasDevice);
    ASSERT_EQ(before.size(), groups.size()) << "no group added by a lookup";
    for (const auto& group : groups) {
        EXPECT_TRUE(kelotest::ChangedBytes(before.at(group.first), group.second).empty());
    }

    // A camera stored by IPv6 alone shows that address.
    IpcDevice(groups[0], 5, "0.0.0.0", "", 8000);
    IpcText(IpcBytes(groups[0]) + IpcDeviceAt(5, 132), "2001:db8::21");
    IpcStream(groups[0], 9, 6, 1);
    EXPECT_EQ("2001:db8::21", Rules::GroupForm(groups, 0, 9).address.toStdString());
}

// The order is address, port, user name, password, channel, and the first failure ends the check.
// Several cases leave later fields wrong on purpose: the one without a user name also lacks a
// channel, yet the user name is reported.
TEST(IpcParameterRules, ChecksInTheirOrder) {
    struct SCase {
        const char* what;
        int mode;
        const char* address;
        const char* port;
        const char* user;
        QString password;
        const char* channel;
        bool addressShown;
        bool channelShown;
        Rules::EField field;
        const char* message;
    };
    using F = Rules::EField;
    // This letter takes two bytes in UTF-8, so 15 letters p and one of these are 16 characters but
    // 17 bytes, which is over the limit.
    const QString e = QString::fromUtf8("\xC3\xA9");
    const SCase cases[] = {
        {"empty address first", 0, "", "", "", QString(), "", true, true, F::Address, "Address cannot be empty."},
        {"not an address", 0, "192.0.2", "8000", "admin", QString(), "1", true, true, F::Address,
         "IP address is not correct."},
        {"an apostrophe in an IP", 0, "192.0.2.1'", "8000", "admin", QString(), "1", true, true, F::Address,
         "IP address is not correct."},
        {"an apostrophe in a domain", 1, "cam's.example", "8000", "admin", QString(), "1", true, true, F::Address,
         "Domain name cannot contain the following symbol (')."},
        {"IPv6 passes", 0, "2001:db8::21", "8000", "admin", QString(), "1", true, true, F::None, ""},
        {"hidden address not checked", 0, "", "8000", "admin", QString(), "1", false, true, F::None, ""},
        {"port empty", 1, "cam.example", "", "", QString(), "", true, true, F::Port, "Port cannot be empty."},
        {"port 0", 1, "cam.example", "0", "admin", QString(), "1", true, true, F::Port, "Port range is 1 to 65535."},
        {"port not a number", 1, "cam.example", "70000", "admin", QString(), "1", true, true, F::Port,
         "Port range is 1 to 65535."},
        {"user empty", 1, "cam.example", "8000", "", QString(), "", true, true, F::UserName,
         "User name cannot be empty."},
        {"16 ASCII bytes", 1, "cam.example", "8000", "admin", QString(16, QLatin1Char('p')), "1", true, true, F::None,
         ""},
        {"17 bytes with an e-acute", 1, "cam.example", "8000", "admin", QString(15, QLatin1Char('p')) + e, "", true,
         true, F::Password, "The password cannot be longer than 16 bytes."},
        {"channel empty", 1, "cam.example", "8000", "admin", QString(), "", true, true, F::ChannelNo,
         "Channel No. cannot be empty."},
        {"channel 0", 1, "cam.example", "8000", "admin", QString(), "0", true, true, F::ChannelNo,
         "Channel No. ranges from 1 to 64."},
        {"channel 65", 1, "cam.example", "8000", "admin", QString(), "65", true, true, F::ChannelNo,
         "Channel No. ranges from 1 to 64."},
        {"hidden channel not checked", 1, "cam.example", "8000", "admin", QString(), "", true, false, F::None, ""},
        {"empty password passes", 0, "192.0.2.21", "1", "admin", QString(), "64", true, true, F::None, ""},
    };
    // A field that is not shown is skipped even when empty, so the user is never stopped by
    // something that cannot be corrected in the dialog. An empty password is accepted too.
    for (const SCase& c : cases) {
        Rules::SCheckInput input;
        input.loginMode = c.mode;
        input.address = QString::fromUtf8(c.address);
        input.port = QString::fromLatin1(c.port);
        input.userName = QString::fromLatin1(c.user);
        input.password = c.password;
        input.channelNo = QString::fromLatin1(c.channel);
        input.addressShown = c.addressShown;
        input.channelShown = c.channelShown;
        const Rules::SCheck check = Rules::Check(input);
        EXPECT_EQ(c.field, check.field) << c.what;
        EXPECT_EQ(c.message, check.message.toStdString()) << c.what;
    }
}

TEST(IpcParameterRules, DeviceMapsCountKindZeroChannelsOfEveryGroup) {
    Groups groups;
    groups[0] = IpcGroupZero(2);
    groups[1] = IpcGroupZero();
    // The maps are keyed by the id less 1, and channels are numbered 64 * group + position.
    // Position 7 of group 1 is channel 71 and counts for device 0 of group 0, because a camera may
    // serve channels in several groups.
    IpcStream(groups[0], 0, 1, 1);
    IpcStream(groups[0], 1, 1, 2);
    IpcStream(groups[1], 7, 1, 3);
    IpcStream(groups[1], 8, 66, 1);
    // Id 500 would be in group 7, beyond the two groups held, so it must not create a key. With id
    // 66 under key 65, two devices remain.
    IpcStream(groups[1], 9, 500, 1);             // past the groups: no device
    IpcBytes(groups[0])[IpcStreamAt(2, 0)] = 2;  // kind 2: its bytes are no device id
    IpcBytes(groups[0])[IpcStreamAt(2, 5)] = 1;
    const Rules::SDeviceMaps maps = Rules::DeviceMaps(groups);
    EXPECT_EQ(maps.channelNos.at(0), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(maps.channels.at(0), (std::vector<int>{0, 1, 71}));
    EXPECT_EQ(maps.channels.at(65), (std::vector<int>{72}));
    EXPECT_EQ(2u, maps.channels.size());
    // The channel is looked up per device: device 0 serves 1, 2 and 3 but not 4, and a device
    // without an entry in the maps gives false.
    EXPECT_TRUE(Rules::ChannelExist(maps, 0, 3));
    EXPECT_FALSE(Rules::ChannelExist(maps, 0, 4));
    EXPECT_FALSE(Rules::ChannelExist(maps, 7, 1));
    EXPECT_EQ(2, Rules::GroupCountOf(groups));
}

// By domain, the same name and port are a duplicate whatever the channel. By address, the channel
// must match too, so one address and port can serve several channels. The entry being edited is
// left out of the comparison, or saving it unchanged would be refused.
TEST(IpcParameterRules, ModifyDuplicateCheckByLoginMode) {
    Groups groups;
    groups[0] = IpcGroupZero(1);
    IpcDevice(groups[0], 0, "192.0.2.21", "", 8000);          // serves channel 1
    IpcDevice(groups[0], 1, "0.0.0.0", "cam.example", 8000);  // serves channel 1
    IpcDevice(groups[0], 2, "192.0.2.30", "", 8000);          // the edited one
    IpcStream(groups[0], 0, 1, 1);
    IpcStream(groups[0], 1, 2, 1);
    IpcStream(groups[0], 2, 3, 1);
    struct SCase {
        const char* what;
        Rules::SSave save;
        bool duplicate;
    };
    const SCase cases[] = {
        {"same domain and port, another channel", IpcSave(1, "cam.example", 8000, 5), true},
        {"same domain, another port", IpcSave(1, "cam.example", 8001, 1), false},
        {"same address, port and channel", IpcSave(0, "192.0.2.21", 8000, 1), true},
        {"same address and port, another channel", IpcSave(0, "192.0.2.21", 8000, 2), false},
        {"its own entry", IpcSave(0, "192.0.2.30", 8000, 1), false},
    };
    for (const SCase& c : cases) {
        // SaveModify writes into the groups it is given, so each case needs its own copy;
        // otherwise one saved case would alter what the next is compared with.
        Groups copy = groups;
        EXPECT_EQ(c.duplicate, Rules::IsDuplicate(copy, 0, 2, c.save)) << c.what;
        const Rules::ESaveResult result = Rules::SaveModify(copy, 0, 2, 0, 2, c.save);
        EXPECT_EQ(c.duplicate ? Rules::ESaveResult::Duplicate : Rules::ESaveResult::Saved, result) << c.what;
        if (c.duplicate) {
            EXPECT_TRUE(kelotest::ChangedBytes(groups[0], copy[0]).empty()) << c.what << ": nothing changed";
        }
    }
    EXPECT_EQ("This IP channel already exist.", Rules::SaveResultText(Rules::ESaveResult::Duplicate).toStdString());
}

TEST(IpcParameterRules, ModifyWritesTheEntryAndMovesACameraOfAnotherGroup) {
    Groups groups;
    groups[0] = IpcGroupZero(2);
    groups[1] = IpcGroupZero();
    IpcDevice(groups[0], 0, "192.0.2.21", "", 8000);
    IpcStream(groups[0], 0, 1, 1, 4);
    // Group 1's channel 0 takes its camera from group 0's slot 0; slots 0
    // and 1 of group 1 are in use, slot 2 is the first blank one.
    IpcStream(groups[1], 0, 1, 2);
    // Stream ids 1 and 2 less, the occupied slots here are told by their addresses: only entries
    // made by IpcBlank can be taken.
    IpcDevice(groups[1], 0, "192.0.2.60", "", 8000);
    IpcDevice(groups[1], 1, "192.0.2.61", "", 8000);
    IpcBlank(groups[1], 2);
    IpcBlank(groups[1], 3);

    // Its own entry, in place.
    Groups own = groups;
    // The arguments after the groups are the channel's group and position, then the group and slot
    // of its present device. Both groups are 0 here, so the entry is rewritten in place and the id
    // stays 1.
    ASSERT_EQ(Rules::ESaveResult::Saved, Rules::SaveModify(own, 0, 0, 0, 0, IpcSave(0, "192.0.2.21", 8001, 1)));
    EXPECT_EQ(8001, own[0].struIPDevInfo[0].wPort);
    EXPECT_EQ("New12345", IpcField(own[0], IpcDeviceAt(0, 36), 16));
    EXPECT_EQ(1, own[0].struIPDevInfo[0].byProtocolType);
    EXPECT_EQ(3, IpcBytes(own[0])[IpcStreamAt(0, 8)]) << "the transport";
    EXPECT_EQ(1, IpcBytes(own[0])[IpcStreamAt(0, 5)]);

    // The moved camera: group 1's slot 2 with id 64 + 2 + 1, group 0 untouched.
    Groups moved = groups;
    ASSERT_EQ(Rules::ESaveResult::Saved, Rules::SaveModify(moved, 1, 0, 0, 0, IpcSave(1, "yard.example", 8002, 3)));
    // The old entry has to stay as it is, because group 0's own channel 0 still uses that camera.
    EXPECT_TRUE(kelotest::ChangedBytes(groups[0], moved[0]).empty());
    // The new id 67 fits into the low byte, so the high byte must be 0.
    EXPECT_EQ(67, IpcBytes(moved[1])[IpcStreamAt(0, 5)]);
    EXPECT_EQ(0, IpcBytes(moved[1])[IpcStreamAt(0, 7)]);
    EXPECT_EQ(3, IpcBytes(moved[1])[IpcStreamAt(0, 6)]);
    EXPECT_EQ("yard.example", IpcField(moved[1], IpcDeviceAt(2, 52), 64));
    EXPECT_EQ("0.0.0.0", IpcField(moved[1], IpcDeviceAt(2, 116), 16));
    EXPECT_EQ(1, moved[1].struIPDevInfo[2].byEnable);
    // Slot 3 was blank as well. One save takes just the first blank entry.
    EXPECT_TRUE(kelotest::ChangedBytes(groups[1].struIPDevInfo[3], moved[1].struIPDevInfo[3]).empty());

    // No blank entry left in the channel's group: refused, nothing written.
    Groups full = groups;
    // Slots 4 to 63 of this group are zero-filled and disabled, yet they do not count as blank, so
    // filling slots 2 and 3 is enough to exhaust the group.
    IpcDevice(full[1], 2, "192.0.2.62", "", 8000);
    IpcDevice(full[1], 3, "192.0.2.63", "", 8000);
    const Groups fullBefore = full;
    EXPECT_EQ(Rules::ESaveResult::NoFreeEntry,
              Rules::SaveModify(full, 1, 0, 0, 0, IpcSave(1, "yard.example", 8002, 3)));
    EXPECT_TRUE(kelotest::ChangedBytes(fullBefore.at(1), full[1]).empty());
    EXPECT_EQ("No free IP device entry in this channel group.",
              Rules::SaveResultText(Rules::ESaveResult::NoFreeEntry).toStdString());

    // An IPv6 address goes to the IPv6 field, IPv4 "0.0.0.0".
    Groups v6 = groups;
    // The login mode stays 0 for IPv6, and the form of the address decides which field receives
    // it.
    ASSERT_EQ(Rules::ESaveResult::Saved, Rules::SaveModify(v6, 0, 0, 0, 0, IpcSave(0, "2001:db8::21", 8000, 1)));
    EXPECT_EQ("0.0.0.0", IpcField(v6[0], IpcDeviceAt(0, 116), 16));
    EXPECT_EQ("2001:db8::21", IpcField(v6[0], IpcDeviceAt(0, 132), 128));
    EXPECT_EQ("", IpcField(v6[0], IpcDeviceAt(0, 52), 64));
    // ... and the duplicate check compares that field.
    Groups twin = v6;
    IpcDevice(twin[0], 5, "0.0.0.0", "", 8000);
    IpcText(IpcBytes(twin[0]) + IpcDeviceAt(5, 132), "2001:db8::21");
    IpcStream(twin[0], 5, 6, 2);
    EXPECT_TRUE(Rules::IsDuplicate(twin, 0, 0, IpcSave(0, "2001:db8::21", 8000, 2)));
}

TEST(IpcParameterRules, PagedSavesUseTheRecordsOwnSlots) {
    // Free for the add: kind 0 with both bytes 0; low 0 with high 1 is device 256.
    auto record = std::make_unique<NET_DVR_IPPARACFG_V40>(IpcGroupZero(2));
    IpcStream(*record, 0, 65, 1);
    // Id 256 has low byte 0 and high byte 1. A test of the low byte alone would offer position 1
    // as free.
    IpcStream(*record, 1, 256, 1);
    // The remaining positions are bound to device 66, which leaves position 2 as the single free
    // one.
    for (int position = 3; position < 64; ++position) {
        IpcStream(*record, position, 66, 1);
    }
    EXPECT_EQ(Rules::PagedFreePositions(*record), (std::vector<int>{2}));

    IpcDevice(*record, 0, "192.0.2.80", "", 8000);
    IpcDevice(*record, 1, "192.0.2.81", "", 8000);
    record->struIPDevInfo[1].byEnable = 1;
    // Slot 2 not enabled but holding bytes: the add takes it.
    IpcText(IpcBytes(*record) + IpcDeviceAt(2, 116), "198.51.100.9");
    auto add = std::make_unique<NET_DVR_IPPARACFG_V40>(*record);
    // An add goes by the enable flag, so it takes slot 2 despite the text there. The old address
    // is two characters longer than the new one: without clearing the field first, it would read
    // 192.0.2.82.9.
    ASSERT_EQ(Rules::ESaveResult::Saved, Rules::SavePaged(*add, 1, 2, true, IpcSave(0, "192.0.2.82", 8000, 1)));
    EXPECT_EQ(64 + 2 + 1, IpcBytes(*add)[IpcStreamAt(2, 5)]);
    EXPECT_EQ(0, IpcBytes(*add)[IpcStreamAt(2, 7)]);
    EXPECT_EQ(1, IpcBytes(*add)[IpcStreamAt(2, 4)]) << "the channel enabled";
    EXPECT_EQ("192.0.2.82", IpcField(*add, IpcDeviceAt(2, 116), 16));
    EXPECT_EQ(1, add->struIPDevInfo[2].byEnable);

    // A modify writes the entry its id names in this group; one naming
    // another group's entry (or none) takes a blank one of this group.
    auto modify = std::make_unique<NET_DVR_IPPARACFG_V40>(*record);
    // Position 0 holds id 65, which is slot 0 of group 1, so the change is made there and no other
    // slot is needed.
    ASSERT_EQ(Rules::ESaveResult::Saved, Rules::SavePaged(*modify, 1, 0, false, IpcSave(0, "192.0.2.90", 9000, 4)));
    EXPECT_EQ(9000, modify->struIPDevInfo[0].wPort);
    EXPECT_EQ("192.0.2.90", IpcField(*modify, IpcDeviceAt(0, 116), 16));
    EXPECT_EQ(4, IpcBytes(*modify)[IpcStreamAt(0, 6)]);
    auto elsewhere = std::make_unique<NET_DVR_IPPARACFG_V40>(*record);
    // Id 256 belongs to group 3, slot 63, so this modify needs a blank entry here. Slots 3 to 63
    // are disabled but zero-filled, which would do for an add but not for a modify.
    EXPECT_EQ(Rules::ESaveResult::NoFreeEntry,
              Rules::SavePaged(*elsewhere, 1, 1, false, IpcSave(0, "192.0.2.90", 9000, 4)));
    EXPECT_TRUE(kelotest::ChangedBytes(*record, *elsewhere).empty());
    IpcBlank(*elsewhere, 7);
    ASSERT_EQ(Rules::ESaveResult::Saved, Rules::SavePaged(*elsewhere, 1, 1, false, IpcSave(0, "192.0.2.90", 9000, 4)));
    EXPECT_EQ(64 + 7 + 1, IpcBytes(*elsewhere)[IpcStreamAt(1, 5)]);
    // The high byte was 1 from id 256 and must be reset. If it stayed, the new id 72 would read as
    // 328 and name a device of another group.
    EXPECT_EQ(0, IpcBytes(*elsewhere)[IpcStreamAt(1, 7)]);

    // Every entry in use: an add is refused and writes nothing.
    auto full = std::make_unique<NET_DVR_IPPARACFG_V40>(*record);
    // Only the flag is set, and most entries still have no address, so the refusal shows that an
    // add relies on the flag alone.
    for (NET_DVR_IPDEVINFO& entry : full->struIPDevInfo) {
        entry.byEnable = 1;
    }
    const auto fullBefore = std::make_unique<NET_DVR_IPPARACFG_V40>(*full);
    EXPECT_EQ(Rules::ESaveResult::NoFreeEntry, Rules::SavePaged(*full, 1, 2, true, IpcSave(0, "192.0.2.82", 8000, 1)));
    EXPECT_TRUE(kelotest::ChangedBytes(*fullBefore, *full).empty());
}

TEST(IpcParameterRules, PasswordsAreStoredWhole) {
    Groups groups;
    groups[0] = IpcGroupZero(1);
    IpcDevice(groups[0], 0, "192.0.2.21", "", 8000);
    IpcStream(groups[0], 0, 1, 1);
    Rules::SSave save = IpcSave(0, "192.0.2.21", 8000, 1);
    // These 16 characters fill the field from byte 36 to 51, leaving no room for a terminator. One
    // written after them would land in the domain at byte 52.
    save.password = QStringLiteral("ABCDEFGHIJKLMNOP");
    ASSERT_EQ(Rules::ESaveResult::Saved, Rules::SaveModify(groups, 0, 0, 0, 0, save));
    // The comparison uses a fixed length because the stored password has no closing zero to stop
    // at.
    EXPECT_EQ(0, std::memcmp(IpcBytes(groups[0]) + IpcDeviceAt(0, 36), "ABCDEFGHIJKLMNOP", 16));
    EXPECT_EQ("", IpcField(groups[0], IpcDeviceAt(0, 52), 64)) << "the domain after it stays empty";
}

}  // namespace
}  // namespace ipcparameterrules

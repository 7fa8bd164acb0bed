// The users page's rules on fixtures of the device's user table (536,584
// bytes: an 8-byte head, then 32 records of 16,768): the view the login's
// slot gives, the level and security texts, the cells of a row, the slot of
// a row's name, the slot an add takes and what a delete leaves in a slot.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include <gtest/gtest.h>

#include "system/DeviceUserPageRules.h"
#include "MarkedRecord.h"
#include "UserAbility.h"

namespace deviceuserrules {
namespace {

using Rules = YKConfig::DeviceUserPageRules;

// Together these give the table's size: 8 + 32 * 16768 = 536584. Slot 5, for example, starts at 8
// + 5 * 16768 = 83848.
const size_t kRecordsAt = 8;
const size_t kRecordSize = 16768;

// The table is over half a megabyte, so it lives on the heap rather than on the stack. A record of
// zeros has an empty name, which the rules take as a free slot.
std::unique_ptr<NET_DVR_USER_V40> EmptyTable() {
    auto table = std::make_unique<NET_DVR_USER_V40>();
    std::memset(table.get(), 0, sizeof(*table));
    return table;
}

// Gives raw access by byte offset, so the fixtures don't rely on the struct's member names. The
// slot counts from 0 and isn't checked here; callers must stay within 0 to 31.
uint8_t* Record(NET_DVR_USER_V40& table, int slot) {
    return reinterpret_cast<uint8_t*>(&table) + kRecordsAt + kRecordSize * static_cast<size_t>(slot);
}

// Name at +0 (32), password at +32 (16), IPv4 at +16496, IPv6 at +16512,
// MAC at +16640, level at +16646.
void PutUser(NET_DVR_USER_V40& table, int slot, const std::string& name, const std::string& password, int level,
             const char* ipv4 = "0.0.0.0", const char* ipv6 = "::") {
    // Only the given bytes are written. Put over a longer name, a shorter one leaves the old tail
    // behind, so tests that compare names start from an empty table. Names are cut at 32 bytes and
    // passwords at 16, and a text of full length has no terminator.
    uint8_t* at = Record(table, slot);
    std::memcpy(at, name.data(), std::min<size_t>(name.size(), 32));
    std::memcpy(at + 32, password.data(), std::min<size_t>(password.size(), 16));
    std::memcpy(at + 16496, ipv4, std::strlen(ipv4));
    std::memcpy(at + 16512, ipv6, std::strlen(ipv6));
    at[16646] = static_cast<uint8_t>(level);
}

// Ties the byte offsets that PutUser writes to the struct members the rules read. If the struct's
// packing or a field length changes, this test points at the layout before the others fail in less
// obvious ways.
TEST(DeviceUserPageRulesTest, RecordLayoutOfTheTable) {
    EXPECT_EQ(sizeof(NET_DVR_USER_V40), 536584u);
    auto table = EmptyTable();
    PutUser(*table, 5, "viewer", "View5678", 0, "10.1.2.3", "fe80::1");
    Record(*table, 5)[16640] = 0xAB;
    const NET_DVR_USER_INFO_V40& user = table->struUser[5];
    EXPECT_STREQ(reinterpret_cast<const char*>(user.sUserName), "viewer");
    EXPECT_STREQ(user.struUserIP.sIpV4, "10.1.2.3");
    EXPECT_STREQ(user.struUserIP.sIpV6, "fe80::1");
    EXPECT_EQ(user.byMACAddr[0], 0xAB);
    EXPECT_EQ(user.byPriority, 0);
}

// Levels 0 and 1 see just their own slot. Level 2 sees all accounts, as does 255 in slot 0, while
// 255 in another slot is limited to its own. A login name that isn't in the table also gets the
// full view, and in the full view ownSlot is -1.
TEST(DeviceUserPageRulesTest, ViewFollowsTheLoginsSlotAndLevel) {
    struct Case {
        int level;
        int slot;
        bool found;
        bool allUsers;
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, true, false},   {0, 4, true, false},   {1, 0, true, false},  {1, 4, true, false},
        {2, 0, true, true},    {2, 4, true, true},    {255, 0, true, true}, {255, 4, true, false},
        {7, 4, true, true},  // an unknown level manages every account
        {0, 4, false, true},   {1, 4, false, true},   {2, 4, false, true},  {255, 4, false, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        // For a login in slot 4 another account fills slot 0, so the view has to find the login by
        // name and can't get by with the first used slot.
        auto table = EmptyTable();
        if (c.slot != 0) {
            PutUser(*table, 0, "admin", "Admin12345", 2);
        }
        PutUser(*table, c.slot, "Kvist", "Kvist12345", c.level);
        const Rules::SView view = Rules::View(*table, c.found ? "Kvist" : "nobody");
        EXPECT_EQ(view.allUsers, c.allUsers) << c.level << " in " << c.slot << (c.found ? "" : " not found");
        EXPECT_EQ(view.ownSlot, c.allUsers ? -1 : c.slot) << c.level << " in " << c.slot;
    }
    // The name is compared over all 32 bytes: a longer name is another one.
    auto table = EmptyTable();
    PutUser(*table, 3, "Kvist2", "Kvist12345", 1);
    EXPECT_TRUE(Rules::View(*table, "Kvist").allUsers);
    const std::string full(32, 'n');
    PutUser(*table, 6, full, "Long123456", 0);
    EXPECT_EQ(Rules::View(*table, full.c_str()).ownSlot, 6) << "a 32-byte name has no terminator";
}

// Level 255 has no fixed text: in slot 0 it reads Administrator, elsewhere Guest, and for a row
// just added Guest even in slot 0. Levels 0 to 2 read the same wherever they are, and an unknown
// level such as 9 gives an empty text.
TEST(DeviceUserPageRulesTest, LevelAndSecurityTexts) {
    struct Case {
        int level;
        int slot;
        bool justAdded;
        const char* text;
    };
    const Case cases[] = {
        {0, 3, false, "Guest"},           {1, 3, false, "Operator"},     {2, 3, false, "Administrator"},
        {255, 0, false, "Administrator"}, {255, 3, false, "Guest"},      {255, 0, true, "Guest"},
        {255, 3, true, "Guest"},          {2, 0, true, "Administrator"}, {9, 0, false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rules::LevelText(c.level, c.slot, c.justAdded).toStdString(), c.text)
            << c.level << " slot " << c.slot << (c.justAdded ? " added" : "");
    }
    struct Rating {
        const char* name;
        const char* password;
        const char* text;
    };
    // Length alone doesn't raise the rating: ten lower-case letters stay Risky, and so does the
    // name itself, forwards or backwards. Adding digits gives Weak, adding punctuation Medium, and
    // three kinds of characters Strong. The last password fills its 16 bytes, so it must be read
    // without a terminator.
    const Rating ratings[] = {
        {"operator", "Ab1", "Risky"},        {"operator", "rotarepo", "Risky"},  // the name reversed
        {"operator", "operator", "Risky"},   {"operator", "abcdefghij", "Risky"},
        {"operator", "abcd12345", "Weak"},   {"operator", "abcd!!!!!", "Medium"},
        {"operator", "Oper12345", "Strong"}, {"operator", "Sixteen-Bytes-16", "Strong"},
    };
    for (const Rating& r : ratings) {
        auto table = EmptyTable();
        PutUser(*table, 1, r.name, r.password, 1);
        EXPECT_EQ(Rules::Cells(table->struUser[1], 1, true, false).security.toStdString(), r.text) << r.password;
    }
}

TEST(DeviceUserPageRulesTest, CellsShowIpv6OnlyInTheAllUsersView) {
    struct Case {
        const char* ipv4;
        const char* ipv6;
        bool allUsers;
        const char* shown;
    };
    const Case cases[] = {
        {"0.0.0.0", "fe80::20", true, "fe80::20"},  {"0.0.0.0", "fe80::20", false, "0.0.0.0"},
        {"0.0.0.0", "::", true, "0.0.0.0"},         {"0.0.0.0", "no-address", true, "0.0.0.0"},
        {"10.0.0.9", "fe80::20", true, "10.0.0.9"},
    };
    for (const Case& c : cases) {
        auto table = EmptyTable();
        PutUser(*table, 2, "operator", "Oper12345", 1, c.ipv4, c.ipv6);
        uint8_t* mac = Record(*table, 2) + 16640;
        // Mixed values show that the MAC text uses lower case and keeps leading zeros: 0x07
        // becomes 07, not 7.
        const uint8_t bytes[6] = {0x00, 0x1a, 0x2B, 0xc3, 0xff, 0x07};
        std::memcpy(mac, bytes, 6);
        const Rules::SCells cells = Rules::Cells(table->struUser[2], 2, c.allUsers, false);
        EXPECT_EQ(cells.address.toStdString(), c.shown) << c.ipv6 << (c.allUsers ? " all" : " own");
        EXPECT_EQ(cells.name.toStdString(), "operator");
        EXPECT_EQ(cells.level.toStdString(), "Operator");
        EXPECT_EQ(cells.mac.toStdString(), "00:1a:2b:c3:ff:07");
    }
}

// Names are compared whole, after the row's text is cut to 32 bytes. With "operator" in slots 4
// and 9 the lower slot is found, so a row with a repeated name leads to slot 4.
TEST(DeviceUserPageRulesTest, RowNameFindsTheFirstSlotOfThatName) {
    auto table = EmptyTable();
    PutUser(*table, 0, "admin", "Admin12345", 2);
    PutUser(*table, 4, "operator", "Oper12345", 1);
    PutUser(*table, 9, "operator", "Other12345", 1);
    const std::string full(32, 'x');
    PutUser(*table, 11, full, "Long123456", 0);
    EXPECT_EQ(Rules::SlotOfRowName(*table, QStringLiteral("admin")), 0);
    EXPECT_EQ(Rules::SlotOfRowName(*table, QStringLiteral("operator")), 4);
    EXPECT_EQ(Rules::SlotOfRowName(*table, QStringLiteral("oper")), -1) << "a prefix is another name";
    EXPECT_EQ(Rules::SlotOfRowName(*table, QString::fromStdString(full)), 11);
    EXPECT_EQ(Rules::SlotOfRowName(*table, QString::fromStdString(full + "yy")), 11) << "cut to 32 bytes";
    // Unused slots have an empty name as well, so an empty row text needs its own answer; a plain
    // comparison would return slot 1 here.
    EXPECT_EQ(Rules::SlotOfRowName(*table, QString()), -1) << "no free slot matches an empty row";
}

TEST(DeviceUserPageRulesTest, AddTakesTheLowestFreeSlotWithinTheLimit) {
    YKConfig::UserAbility none;
    YKConfig::UserAbility capable;
    capable.m_bCapable = true;
    capable.userNum = 3;
    YKConfig::UserAbility unlimited;
    unlimited.m_bCapable = true;
    unlimited.userNum = 0;
    YKConfig::UserAbility notCapable;
    notCapable.userNum = 3;

    auto table = EmptyTable();
    PutUser(*table, 0, "admin", "Admin12345", 2);
    PutUser(*table, 1, "operator", "Oper12345", 1);
    PutUser(*table, 3, "guest1", "Guest12345", 0);
    // Slots 0, 1 and 3 are used. The limit is compared with the row count passed in, not with this
    // number: with userNum 3, a count of 2 still gets slot 2, while 3 is refused. Without
    // m_bCapable the userNum is ignored.
    EXPECT_EQ(Rules::UsedSlots(*table), 3);
    EXPECT_EQ(Rules::AddSlot(*table, none, 3), 2) << "a gap between users is taken first";
    EXPECT_EQ(Rules::AddSlot(*table, capable, 2), 2);
    EXPECT_EQ(Rules::AddSlot(*table, capable, 3), -1) << "userNum reached by the list's rows";
    EXPECT_EQ(Rules::AddSlot(*table, unlimited, 3), 2) << "userNum 0 sets no limit";
    EXPECT_EQ(Rules::AddSlot(*table, notCapable, 3), 2);

    for (int slot = 0; slot < 32; ++slot) {
        PutUser(*table, slot, "user" + std::to_string(slot), "Pass12345", 0);
    }
    EXPECT_EQ(Rules::AddSlot(*table, none, 32), -1) << "32 used";
    EXPECT_TRUE(Rules::LevelsOffered(*table));
    // One byte decides this: level 255 in slot 0 takes the choice of levels away, although nothing
    // else in the table has changed.
    Record(*table, 0)[16646] = 255;
    EXPECT_FALSE(Rules::LevelsOffered(*table));
}

TEST(DeviceUserPageRulesTest, ModifyModesDeleteRefusalAndButtons) {
    struct Mode {
        bool allUsers;
        int slot;
        int level;
        int mode;
    };
    // The own-account view gives mode 3 whatever the level. In the all-users view an
    // administrator, which is level 2 or 255 in slot 0, gives mode 2 and other accounts mode 1,
    // the same reading of 255 as in LevelText.
    const Mode modes[] = {{true, 3, 2, 2}, {true, 0, 255, 2}, {true, 3, 255, 1}, {true, 3, 1, 1},
                          {true, 0, 0, 1}, {false, 3, 1, 3},  {false, 5, 255, 3}};
    for (const Mode& m : modes) {
        EXPECT_EQ(Rules::ModifyMode(m.allUsers, m.slot, m.level), m.mode) << m.level << " in " << m.slot;
    }
    EXPECT_TRUE(Rules::DeleteRefused(2));
    for (int level : {0, 1, 255}) {
        EXPECT_FALSE(Rules::DeleteRefused(level)) << level;
    }

    struct Buttons {
        bool allUsers;
        const char* name;
        bool guestUser;
        bool remove;
    };
    // Removing depends on the exact name: "admin" is protected but "Admin" isn't, and "guest" is
    // protected only while the guestUser argument is false. The own-account view offers no removal
    // at all.
    const Buttons buttons[] = {
        {true, "admin", false, false},  {true, "guest", true, false}, {true, "guest", false, true},
        {true, "operator", true, true}, {true, "Admin", false, true}, {false, "operator", false, false},
    };
    for (const Buttons& b : buttons) {
        const Rules::SButtons state = Rules::SelectionButtons(b.allUsers, QString::fromLatin1(b.name), b.guestUser);
        EXPECT_TRUE(state.modify);
        EXPECT_EQ(state.remove, b.remove) << b.name << (b.guestUser ? " GuestUser" : "");
    }
}

TEST(DeviceUserPageRulesTest, ClearedSlotIsZerosWithEndedListsAndNoAddress) {
    // Starting from marks instead of zeros makes a byte that ClearSlot forgot visible, since a
    // zeroed slot would pass without any work being done.
    auto table = std::make_unique<NET_DVR_USER_V40>(kelotest::Marked<NET_DVR_USER_V40>());
    auto before = std::make_unique<NET_DVR_USER_V40>(*table);
    Rules::ClearSlot(table->struUser[7]);
    const uint8_t* at = Record(*table, 7);
    for (size_t i = 0; i < kRecordSize; ++i) {
        uint8_t expected = 0;
        // Bytes 112 to 16495 are filled with 0xFF, and the 7 characters of the IPv4 text stand at
        // 16496 to 16502. The rest is zero, including the name, which makes the slot free again,
        // and the IPv6 text, which stays empty instead of "::".
        if (i >= 112 && i < 16496) {
            expected = 0xFF;
        } else if (i >= 16496 && i < 16503) {
            expected = static_cast<uint8_t>("0.0.0.0"[i - 16496]);
        }
        // ASSERT stops at the first wrong byte; EXPECT could print up to 16768 failures for one
        // mistake.
        ASSERT_EQ(at[i], expected) << i;
    }
    // Nothing outside the slot changes.
    for (size_t i : kelotest::ChangedBytes(*before, *table)) {
        ASSERT_GE(i, kRecordsAt + 7 * kRecordSize);
        ASSERT_LT(i, kRecordsAt + 8 * kRecordSize);
    }
}

}  // namespace
}  // namespace deviceuserrules

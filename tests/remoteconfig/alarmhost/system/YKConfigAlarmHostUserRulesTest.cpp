#include <cstddef>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "Public/DeviceFieldText.h"
#include "system/AlarmHostUserRules.h"

// The alarm panel's users without widgets: the dialog's rights and type
// tables, the rights it keeps in a record, its checks and the record OK
// writes, and the page's loading, rows, delete rules and keypad users, on
// byte fixtures.
namespace {

using AlarmHostspace::tagAlarmDeviceNetUser;
using YKConfig::AlarmHostUserRules;
using Rules = AlarmHostUserRules;

const uint8_t* Bytes(const NET_DVR_ALARM_DEVICE_USER& user) { return reinterpret_cast<const uint8_t*>(&user); }

tagAlarmDeviceNetUser User(int index, const char* name, BYTE level) {
    tagAlarmDeviceNetUser user;
    user.index = index;
    std::memcpy(user.struUser.sUserName, name, std::strlen(name));
    user.struUser.byUserType = level;
    user.inUse = name[0] != 0;
    return user;
}

std::vector<int> Numbers(const std::vector<Rules::SRight>& rights) {
    std::vector<int> numbers;
    for (const Rules::SRight& right : rights) {
        numbers.push_back(right.number);
    }
    return numbers;
}

TEST(AlarmHostUserRulesTest, PtzControlIsAByteWithoutAnalogChannelsAndABitmapWithThem) {
    const std::vector<Rules::SRight> none = Rules::RightNames(0);
    const std::vector<Rules::SRight> four = Rules::RightNames(4);
    ASSERT_EQ(22u, none.size());
    EXPECT_TRUE(Rules::IsKnownRight(106, none));
    EXPECT_FALSE(Rules::IsKnownRight(119, none));
    EXPECT_TRUE(Rules::IsKnownRight(119, four));
    EXPECT_FALSE(Rules::IsKnownRight(106, four));
    EXPECT_EQ(-3, none.front().number) << "ordered by right number";
    EXPECT_EQ(118, none.back().number);

    NET_DVR_ALARM_DEVICE_USER user{};
    Rules::SetRemoteRight(user, Rules::RightsOfTokens({"PTZControl"}, none).front().number, {true}, 0);
    EXPECT_EQ(1, Bytes(user)[212]);
    NET_DVR_ALARM_DEVICE_USER channels{};
    Rules::SetRemoteRight(channels, Rules::RightsOfTokens({"PTZControl"}, four).front().number,
                          {true, false, false, true}, 4);
    EXPECT_EQ(0x09, Bytes(channels)[262]);
    EXPECT_EQ(0, Bytes(channels)[212]);

    // The plain rights' bytes, by their place in the record.
    const struct {
        int right;
        size_t at;
    } plain[] = {{-1, 203}, {-2, 204}, {-3, 205}, {100, 206}, {103, 209}, {115, 221}};
    for (const auto& c : plain) {
        NET_DVR_ALARM_DEVICE_USER one{};
        Rules::SetRemoteRight(one, c.right, {true}, 0);
        EXPECT_EQ(std::set<size_t>{c.at}, kelotest::ChangedBytes(NET_DVR_ALARM_DEVICE_USER{}, one)) << c.right;
        EXPECT_TRUE(Rules::IsRemoteRight(one, c.right));
    }
}

TEST(AlarmHostUserRulesTest, TheTypeListsComeFromTheTokensThroughTheirNames) {
    YKConfig::AlarmhostPermission permission(
        "<AlarmhostPermission><netUserNo min=\"1\" max=\"16\"/>"
        "<AdminPermissionType opt=\"arm,noSuchRight,preview,PTZControl\"/>"
        "<ManagerPermissionType opt=\"getConfig,arm\"/>"
        "<OperaterPermissionType opt=\"disarm,disarm\"/></AlarmhostPermission>");
    const Rules::SRightsLists lists = Rules::RightsLists(&permission, 2);
    EXPECT_EQ((std::vector<int>{-1, 116, 119}), Numbers(lists.byType[2])) << "a token without a right is skipped";
    EXPECT_EQ((std::vector<int>{-1, 103}), Numbers(lists.byType[1])) << "in right-number order";
    EXPECT_EQ((std::vector<int>{-2}), Numbers(lists.byType[0]));
    const Rules::SRightsLists unread = Rules::RightsLists(nullptr, 2);
    for (const auto& list : unread.byType) {
        EXPECT_TRUE(list.empty()) << "an unreadable capability gives no rights";
    }
}

TEST(AlarmHostUserRulesTest, TheTypeTableByDialogAndLoginType) {
    // items as values; the selected value; the enabled fields as T(ype),
    // N(ame), I(P), M(AC).
    const struct {
        int dlg;
        int login;
        std::vector<int> items;
        int selected;
        const char* enabled;
        bool preset;
    } rows[] = {
        {0, 0, {0}, 0, "TNIM", true},     {0, 1, {0}, 0, "TNIM", true}, {0, 2, {0, 1}, 0, "TNIM", true},
        {1, 0, {2}, 2, "IM", false},      {1, 1, {2}, 2, "IM", false},  {1, 2, {2}, 2, "IM", false},
        {2, 0, {0, 1}, 1, "TNIM", false}, {2, 1, {0, 1}, 1, "", false}, {2, 2, {0, 1}, 1, "TNIM", false},
        {3, 0, {0}, 0, "", false},        {3, 1, {0}, 0, "NIM", false}, {3, 2, {0, 1}, 0, "TNIM", false},
    };
    for (const auto& row : rows) {
        const Rules::STypeView view = Rules::TypeView(row.dlg, row.login);
        std::vector<int> items;
        for (const Rules::STypeItem& item : view.items) {
            items.push_back(item.value);
        }
        const std::string what = "dialog " + std::to_string(row.dlg) + " login " + std::to_string(row.login);
        EXPECT_EQ(row.items, items) << what;
        ASSERT_LT(view.selected, static_cast<int>(view.items.size())) << what;
        EXPECT_EQ(row.selected, view.items[static_cast<size_t>(view.selected)].value) << what;
        std::string enabled;
        enabled += view.typeEnabled ? "T" : "";
        enabled += view.nameEnabled ? "N" : "";
        enabled += view.ipEnabled ? "I" : "";
        enabled += view.macEnabled ? "M" : "";
        EXPECT_EQ(row.enabled, enabled) << what;
        EXPECT_EQ(row.preset, view.presetAddresses) << what;
    }
    EXPECT_EQ("Administrator", Rules::TypeView(1, 2).items[0].text.toStdString());
    EXPECT_EQ(2, Rules::StoredTypeValue(1, 1));
    EXPECT_EQ(1, Rules::StoredTypeValue(2, 1));
    EXPECT_EQ(0, Rules::StoredTypeValue(3, 7));
    // Rows are read-only for "admin" on the super administrator's record and
    // for any other login on another administrator's.
    EXPECT_TRUE(Rules::RowsLocked(2, 1));
    EXPECT_FALSE(Rules::RowsLocked(2, 2));
    EXPECT_TRUE(Rules::RowsLocked(1, 2));
    EXPECT_TRUE(Rules::RowsLocked(0, 2));
    EXPECT_FALSE(Rules::RowsLocked(1, 1));
    EXPECT_FALSE(Rules::RowsLocked(1, 3));
}

TEST(AlarmHostUserRulesTest, RightsRowsFixGetConfigForEveryTypeAndAGuestsSystemRights) {
    std::vector<Rules::SRight> list;
    for (const int number : {-1, 101, 103, 104, 107, 114, 116}) {
        list.push_back({number, QString::number(number)});
    }
    const auto flags = [](const Rules::SRightRow& row) {
        return std::string(row.checked ? "C" : "-") + (row.selectable ? "S" : "-") + (row.checkable ? "K" : "-");
    };
    const struct {
        int type;
        std::vector<std::string> rows;  // in the list's order
    } cases[] = {
        {0, {"-SK", "---", "C--", "---", "---", "---", "-SK"}},
        {1, {"CSK", "CSK", "C--", "CSK", "CSK", "CSK", "CSK"}},
        {2, {"C--", "C--", "C--", "C--", "C--", "C--", "C--"}},
    };
    for (const auto& c : cases) {
        const std::vector<Rules::SRightRow> rows = Rules::RightRows(list, c.type);
        ASSERT_EQ(c.rows.size(), rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(list[i].number, rows[i].right);
            EXPECT_EQ(c.rows[i], flags(rows[i])) << "type " << c.type << " right " << rows[i].right;
        }
    }
    // The stored rights come back on a rebuild only for an edited record
    // past index 0 whose level is the type shown.
    EXPECT_TRUE(Rules::RebuildRestoresStored(3, 2, 0, 0));
    EXPECT_FALSE(Rules::RebuildRestoresStored(3, 2, 0, 1)) << "a changed type grants afresh";
    EXPECT_FALSE(Rules::RebuildRestoresStored(0, 2, 0, 0)) << "a new user";
    EXPECT_FALSE(Rules::RebuildRestoresStored(1, 0, 1, 1)) << "index 0";
}

TEST(AlarmHostUserRulesTest, ChannelBitmapsHoldSixtyFourCamerasBitByBit) {
    const auto bitmap = [](const NET_DVR_ALARM_DEVICE_USER& user, size_t at) {
        return std::vector<uint8_t>(Bytes(user) + at, Bytes(user) + at + 8);
    };
    NET_DVR_ALARM_DEVICE_USER user = kelotest::Marked<NET_DVR_ALARM_DEVICE_USER>();
    Rules::SaveChannelRight(user, 116, {{8, true}}, 16);
    EXPECT_EQ((std::vector<uint8_t>{0, 1, 0, 0, 0, 0, 0, 0}), bitmap(user, 238)) << "camera 9";
    EXPECT_FALSE(Rules::IsRemoteRight(user, 116)) << "granted counts on cameras 1 to 8 only";
    Rules::SaveChannelRight(user, 116, {{0, true}, {8, false}}, 16);
    EXPECT_EQ((std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0}), bitmap(user, 238)) << "camera 1";
    EXPECT_TRUE(Rules::IsRemoteRight(user, 116));

    // 70 cameras listed: the rows past 64 are neither stored nor shown from
    // the bitmap, and nothing beyond the bitmap is written.
    std::vector<Rules::SChannelRow> rows;
    for (int c = 0; c < 70; ++c) {
        rows.push_back({c, true});
    }
    const NET_DVR_ALARM_DEVICE_USER before = user;
    Rules::SaveChannelRight(user, 118, rows, 70);
    EXPECT_EQ(std::vector<uint8_t>(8, 0xFF), bitmap(user, 254));
    std::set<size_t> expected;
    for (size_t i = 254; i < 262; ++i) {
        expected.insert(i);
    }
    for (const size_t at : kelotest::ChangedBytes(before, user)) {
        EXPECT_TRUE(expected.count(at) == 1) << "byte " << at;
    }
    const std::vector<bool> shown = Rules::ChannelRight(user, 118, 70);
    ASSERT_EQ(70u, shown.size());
    EXPECT_TRUE(shown[63]);
    EXPECT_FALSE(shown[64]);
    EXPECT_TRUE(Rules::ChannelRight(user, 103, 70).empty()) << "a plain right has no camera rows";
    // A plain right is no bitmap.
    Rules::SaveChannelRight(user, -1, rows, 70);
    EXPECT_EQ(before.byAlarmOnRight, user.byAlarmOnRight);
}

TEST(AlarmHostUserRulesTest, OkChecksRunInFieldOrderAndNameTheirField) {
    std::vector<tagAlarmDeviceNetUser> list = {User(0, "admin", 1), User(1, "guard", 0), User(2, "", 0)};
    Rules::SNetUserForm good;
    good.name = "night";
    good.password = "Pass1234";
    good.verify = "Pass1234";
    good.ip = "198.51.100.7";
    good.mac = "02:4b:53:00:01:09";
    using F = Rules::EField;
    const struct {
        const char* what;
        void (*edit)(Rules::SNetUserForm&);
        F field;
        const char* message;
        bool focus;
    } cases[] = {
        {"good", [](Rules::SNetUserForm&) {}, F::None, "", false},
        {"empty name", [](Rules::SNetUserForm& f) { f.name = "  "; }, F::Name, "User name cannot be empty.", true},
        {"another's name", [](Rules::SNetUserForm& f) { f.name = " guard "; }, F::Name, "This user name already exist.",
         true},
        {"differs in case", [](Rules::SNetUserForm& f) { f.name = "Guard"; }, F::None, "", false},
        {"empty password", [](Rules::SNetUserForm& f) { f.password.clear(); }, F::Password, "Password cannot be empty.",
         true},
        {"empty verify", [](Rules::SNetUserForm& f) { f.verify.clear(); }, F::Verify, "Password cannot be empty.",
         false},
        {"mismatch", [](Rules::SNetUserForm& f) { f.verify = "Pass12345"; }, F::Verify,
         "The password you typed do not match.", false},
        {"blanks count", [](Rules::SNetUserForm& f) { f.verify = " Pass1234"; }, F::Verify,
         "The password you typed do not match.", false},
        {"bad IP", [](Rules::SNetUserForm& f) { f.ip = "300.1.1.1"; }, F::Ip, "IP address is not correct.", false},
        {"IP with a quote", [](Rules::SNetUserForm& f) { f.ip = "198.51.100.7'"; }, F::Ip, "IP address is not correct.",
         false},
        {"no IP", [](Rules::SNetUserForm& f) { f.ip.clear(); }, F::None, "", false},
        {"IP 0.0.0.0", [](Rules::SNetUserForm& f) { f.ip = "0.0.0.0"; }, F::None, "", false},
        {"bad MAC", [](Rules::SNetUserForm& f) { f.mac = "02-4b-53-00-01-09"; }, F::Mac, "MAC address is not correct.",
         false},
        {"zero MAC", [](Rules::SNetUserForm& f) { f.mac = "00:00:00:00:00:00"; }, F::None, "", false},
        {"name first",
         [](Rules::SNetUserForm& f) {
             f.name.clear();
             f.mac = "x";
         },
         F::Name, "User name cannot be empty.", true},
    };
    for (const auto& c : cases) {
        Rules::SNetUserForm form = good;
        c.edit(form);
        const Rules::SRefusal refusal = Rules::CheckNetUser(form, list, 2);
        EXPECT_EQ(c.field, refusal.field) << c.what;
        EXPECT_EQ(c.message, refusal.message.toStdString()) << c.what;
        EXPECT_EQ(c.focus, refusal.focus) << c.what;
    }
    Rules::SNetUserForm own = good;
    own.name = "guard";
    EXPECT_FALSE(Rules::CheckNetUser(own, list, 1).Refused()) << "the edited record keeps its own name";
}

TEST(AlarmHostUserRulesTest, OkWritesLevelNamePasswordAddressesAndNothingElse) {
    const NET_DVR_ALARM_DEVICE_USER read = kelotest::Marked<NET_DVR_ALARM_DEVICE_USER>();
    Rules::SNetUserForm form;
    form.name = " night ";
    form.password = " pw ";
    form.ip = "  ";
    form.mac = "00:00:00:00:00:00";
    NET_DVR_ALARM_DEVICE_USER user = read;
    Rules::WriteNetUser(form, 2, user);
    EXPECT_EQ(440u, user.dwSize);
    EXPECT_EQ(1, user.byUserType) << "type 2 is an administrator";
    EXPECT_EQ(0, std::memcmp(user.sUserName, "night\0\0", 7));
    EXPECT_EQ(0, std::memcmp(user.sPassword, " pw \0", 5)) << "the password as typed";
    EXPECT_EQ(0, std::memcmp(user.struUserIP.sIpV4, "0.0.0.0\0", 8)) << "no address binds none";
    EXPECT_EQ(std::vector<uint8_t>(6, 0), std::vector<uint8_t>(user.byMACAddr, user.byMACAddr + 6));
    for (const size_t at : kelotest::ChangedBytes(read, user)) {
        EXPECT_TRUE(at < 68 || (at >= 196 && at <= 202)) << "byte " << at << " is no field OK writes";
    }
    form.mac = "02:4B:53:00:01:0a";
    form.ip = "198.51.100.7";
    Rules::WriteNetUser(form, 1, user);
    EXPECT_EQ(1, user.byUserType);
    EXPECT_EQ((std::vector<uint8_t>{0x02, 0x4b, 0x53, 0x00, 0x01, 0x0a}),
              std::vector<uint8_t>(user.byMACAddr, user.byMACAddr + 6));
    EXPECT_EQ("02:4b:53:00:01:0a", Rules::MacText(user.byMACAddr).toStdString());
    Rules::WriteNetUser(form, 0, user);
    EXPECT_EQ(0, user.byUserType);
    // The record at list index 2 is the panel's user first number + 2.
    EXPECT_EQ(3, Rules::UserNumber(1, 2));
    EXPECT_EQ(2, Rules::UserNumber(0, 2));
}

TEST(AlarmHostUserRulesTest, LoadingCountsRefusalsForLackOfRightsAsInUseAndFindsTheOwnRecord) {
    NET_DVR_ALARM_DEVICE_USER guard{};
    std::memcpy(guard.sUserName, "guard", 5);
    NET_DVR_ALARM_DEVICE_USER full = guard;
    std::memset(full.sUserName, 'g', 32);
    const NET_DVR_ALARM_DEVICE_USER marked = kelotest::Marked<NET_DVR_ALARM_DEVICE_USER>();
    const struct {
        const char* what;
        bool ok;
        int error;
        const NET_DVR_ALARM_DEVICE_USER* read;
        const char* login;
        bool inUse;
        bool own;
    } cases[] = {
        {"a user", true, 0, &guard, "admin", true, false},
        {"the own record", true, 0, &guard, "guard", true, true},
        {"another case", true, 0, &guard, "Guard", true, false},
        {"a longer login", true, 0, &guard, "guard2", true, false},
        {"a full name", true, 0, &full, "gggggggggggggggggggggggggggggggg", true, true},
        {"empty", true, 0, nullptr, "admin", false, false},
        {"refused, 2", false, 2, &marked, "admin", true, false},
        {"refused, 13", false, 13, &marked, "admin", true, false},
        {"failed otherwise", false, 7, &marked, "admin", false, false},
    };
    for (const auto& c : cases) {
        const NET_DVR_ALARM_DEVICE_USER read = c.read != nullptr ? *c.read : NET_DVR_ALARM_DEVICE_USER{};
        const Rules::SLoaded loaded = Rules::LoadUser(4, c.ok, c.error, read, QByteArray(c.login));
        EXPECT_EQ(4, loaded.user.index) << c.what;
        EXPECT_EQ(c.inUse, loaded.user.inUse) << c.what;
        EXPECT_EQ(c.own, loaded.own) << c.what;
        if (!c.ok) {
            EXPECT_TRUE(kelotest::ChangedBytes(NET_DVR_ALARM_DEVICE_USER{}, loaded.user.struUser).empty())
                << c.what << ": a failed read is a zeroed record";
        }
    }
    EXPECT_EQ(2, Rules::LoginType(false, "admin"));
    EXPECT_EQ(1, Rules::LoginType(true, "night"));
    EXPECT_EQ(0, Rules::LoginType(false, "guard"));
    EXPECT_EQ(0, Rules::LoginType(false, "Admin"));
}

TEST(AlarmHostUserRulesTest, RowsAndDeleteRulesByLogin) {
    std::vector<tagAlarmDeviceNetUser> list = {User(0, "root", 1), User(1, "admin", 1), User(2, "night", 1),
                                               User(3, "guard", 0), User(4, "", 0)};
    list[4].inUse = true;  // refused for lack of rights: in use, not shown
    EXPECT_TRUE(Rules::ShowsRow(list[3], 1, -1));
    EXPECT_FALSE(Rules::ShowsRow(list[3], 0, 2)) << "a guest sees only the own row";
    EXPECT_TRUE(Rules::ShowsRow(list[3], 0, 3));
    EXPECT_FALSE(Rules::ShowsRow(list[4], 2, -1));
    EXPECT_EQ(-1, Rules::GetFreeUserIndex(list)) << "every number in use or refused";
    list[4].inUse = false;
    EXPECT_EQ(4, Rules::GetFreeUserIndex(list));
    std::vector<tagAlarmDeviceNetUser> onlyFirst = {User(0, "", 0)};
    EXPECT_EQ(-1, Rules::GetFreeUserIndex(onlyFirst)) << "index 0 is never free";

    EXPECT_FALSE(Rules::DeleteEnabled(1, "admin", "night"));
    EXPECT_FALSE(Rules::DeleteEnabled(1, "night", "night"));
    EXPECT_TRUE(Rules::DeleteEnabled(1, "guard", "night"));
    EXPECT_FALSE(Rules::DeleteEnabled(0, "guard", "night"));
    EXPECT_TRUE(Rules::DeleteEnabled(2, "night", "admin"));

    EXPECT_EQ(3, Rules::FindRecord(list, "guard"));
    EXPECT_EQ(-1, Rules::FindRecord(list, "Guard"));
    EXPECT_EQ(1, Rules::EditDialogType(list[0]));
    EXPECT_EQ(2, Rules::EditDialogType(list[2]));
    EXPECT_EQ(3, Rules::EditDialogType(list[3]));

    const struct {
        int index;
        int login;
        const char* refusal;
    } deletes[] = {
        {0, 2, "Can not delete administrator."},
        {0, 1, "Can not delete administrator."},
        {2, 1, "Can not delete admin."},
        {2, 0, "Can not delete admin."},
        {2, 2, ""},
        {3, 1, ""},
    };
    for (const auto& d : deletes) {
        EXPECT_EQ(d.refusal, Rules::DeleteRefusal(list[static_cast<size_t>(d.index)], d.login).toStdString())
            << "index " << d.index << " login " << d.login;
    }

    const NET_DVR_ALARM_DEVICE_USER old = kelotest::Marked<NET_DVR_ALARM_DEVICE_USER>();
    const NET_DVR_ALARM_DEVICE_USER deleted = Rules::DeletedRecord(old);
    NET_DVR_ALARM_DEVICE_USER expected{};
    expected.dwSize = 440;
    std::memcpy(expected.struUserIP.sIpV4, "0.0.0.0", 7);
    expected.byUserType = old.byUserType;
    EXPECT_TRUE(kelotest::ChangedBytes(expected, deleted).empty());

    NET_DVR_ALARM_DEVICE_USER zeroMac{};
    std::memcpy(zeroMac.struUserIP.sIpV4, "198.51.100.50", 13);
    const Rules::SRow row = Rules::RowOf(zeroMac);
    EXPECT_EQ("00:00:00:00:00:00", row.mac.toStdString());
    EXPECT_EQ("Guest", row.level.toStdString());
    EXPECT_EQ("198.51.100.50", row.ip.toStdString());
}

TEST(AlarmHostUserRulesTest, KeypadUsersPasswordRulePermissionsAndRecord) {
    YKConfig::AlarmHostAbility ability(
        "<AlarmHostAbility><operatorPasswordLen min=\"4\" max=\"6\"/><operatorPassword opt=\"0-9\"/>"
        "<installerPasswordLen min=\"6\" max=\"8\"/><installerPassword opt=\"0-9,A-Z\"/></AlarmHostAbility>");
    const Rules::SPasswordRule operators = Rules::PasswordRule(ability, false);
    const Rules::SPasswordRule installer = Rules::PasswordRule(ability, true);
    EXPECT_EQ(4, operators.minLen);
    EXPECT_EQ(8, installer.maxLen);
    EXPECT_EQ((std::vector<std::string>{"0-9", "A-Z"}), installer.classes);
    EXPECT_TRUE(Rules::PasswordFits(" 1234 ", operators)) << "measured trimmed";
    EXPECT_FALSE(Rules::PasswordFits("123", operators));
    EXPECT_FALSE(Rules::PasswordFits("1234567", operators));
    EXPECT_FALSE(Rules::PasswordFits("12345", installer));

    // Value 1 + action + 3 x report + 6 x bypass, read back from the words.
    const std::vector<Rules::SPermission> permissions = Rules::Permissions();
    ASSERT_EQ(12u, permissions.size());
    for (size_t i = 0; i < permissions.size(); ++i) {
        const QStringList words = permissions[i].text.split(QLatin1Char(','));
        ASSERT_EQ(3, words.size()) << i;
        const int action = words[0] == "danbufang" ? 0 : words[0] == "danchefang" ? 1 : 2;
        const int report = words[1].startsWith("you") ? 1 : 0;
        const int bypass = words[2] == "yespanglu" ? 1 : 0;
        EXPECT_EQ(static_cast<int>(i) + 1, permissions[i].value);
        EXPECT_EQ(permissions[i].value, 1 + action + 3 * report + 6 * bypass) << permissions[i].text.toStdString();
    }

    const NET_DVR_OPERATE_USER read = kelotest::Marked<NET_DVR_OPERATE_USER>();
    NET_DVR_OPERATE_USER op = read;
    Rules::WriteKeypadUser("Operator9", " 9876 ", false, 12, op);
    EXPECT_EQ(0, std::memcmp(op.sUserName, "Operator9\0", 10));
    EXPECT_EQ(0, std::memcmp(op.sPassword, "9876\0", 5)) << "trimmed";
    EXPECT_EQ(12, op.byPermission);
    for (const size_t at : kelotest::ChangedBytes(read, op)) {
        EXPECT_TRUE(at >= 4 && at <= 52) << "byte " << at << " passes through";
    }
    NET_DVR_OPERATE_USER none = read;
    Rules::WriteKeypadUser("Operator9", "9876", false, 0, none);
    EXPECT_EQ(read.byPermission, none.byPermission) << "no chosen permission keeps the stored byte";
    NET_DVR_OPERATE_USER super = read;
    Rules::WriteKeypadUser("installer", "123456", true, 7, super);
    EXPECT_EQ(0, super.byPermission) << "the installer is written with permission 0";
    EXPECT_TRUE(Rules::ShowsKeypad(0, 4));
    EXPECT_FALSE(Rules::ShowsKeypad(0, 0));
}

// A keypad user applied as shown goes back in the panel's bytes: its full
// name and password fields hold no terminator and bytes no text gives back.
TEST(AlarmHostUserRulesTest, AKeypadUserAppliedAsShownKeepsThePanelsBytes) {
    const NET_DVR_OPERATE_USER read = kelotest::Marked<NET_DVR_OPERATE_USER>();
    const QString name = YKConfig::DeviceFieldText(read.sUserName, true);
    const QString password = YKConfig::DeviceFieldText(read.sPassword, false);
    NET_DVR_OPERATE_USER op = read;
    Rules::WriteKeypadUser(name, password, false, read.byPermission, op);
    EXPECT_TRUE(kelotest::ChangedBytes(read, op).empty()) << "an operator left as shown";
    NET_DVR_OPERATE_USER renamed = read;
    Rules::WriteKeypadUser("Desk", password, false, 0, renamed);
    for (const size_t at : kelotest::ChangedBytes(read, renamed)) {
        EXPECT_TRUE(at >= offsetof(NET_DVR_OPERATE_USER, sUserName) &&
                    at < offsetof(NET_DVR_OPERATE_USER, sUserName) + sizeof(read.sUserName))
            << "byte " << at << ": only the name was changed";
    }
    NET_DVR_OPERATE_USER installer = read;
    Rules::WriteKeypadUser(name, password, true, 0, installer);
    for (const size_t at : kelotest::ChangedBytes(read, installer)) {
        EXPECT_EQ(offsetof(NET_DVR_OPERATE_USER, byPermission), at) << "the installer's permission alone";
    }
}

}  // namespace

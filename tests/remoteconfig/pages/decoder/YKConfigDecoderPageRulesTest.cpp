#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SerialAbility.h"
#include "UserAbility.h"
#include "decoder/DecoderConfigRules.h"
#include "system/RemoteUserRules.h"

namespace {

using namespace YKConfig::DecoderConfigRules;
using YKConfig::RemoteUserRules;

// A record of `N` bytes as the device sends it: every byte a pattern of its
// offset, so that a byte the rules move by mistake shows; fields are laid
// at the offsets the pages use and read back the same way.
template <std::size_t N>
struct DecoderPageBytes {
    std::vector<unsigned char> bytes;
    DecoderPageBytes() : bytes(N) {
        for (std::size_t i = 0; i < N; ++i) {
            bytes[i] = static_cast<unsigned char>((i * 7 + 3) & 0xFF);
        }
    }
    DecoderPageBytes& U8(std::size_t offset, unsigned value) {
        bytes[offset] = static_cast<unsigned char>(value);
        return *this;
    }
    DecoderPageBytes& U32(std::size_t offset, uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            bytes[offset + i] = static_cast<unsigned char>(value >> (8 * i));
        }
        return *this;
    }
    // The text and zeros up to `width`.
    DecoderPageBytes& Text(std::size_t offset, const std::string& text, std::size_t width) {
        std::memset(&bytes[offset], 0, width);
        std::memcpy(&bytes[offset], text.data(), std::min(text.size(), width));
        return *this;
    }
    uint32_t ReadU32(std::size_t offset) const {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
        }
        return value;
    }
    template <class Record>
    Record As() const {
        static_assert(sizeof(Record) == N, "the fixture is the record's size");
        Record record;
        std::memcpy(&record, bytes.data(), N);
        return record;
    }
    template <class Record>
    static DecoderPageBytes From(const Record& record) {
        static_assert(sizeof(Record) == N, "the fixture is the record's size");
        DecoderPageBytes out;
        std::memcpy(out.bytes.data(), &record, N);
        return out;
    }
    // The offsets at which two records differ.
    std::vector<std::size_t> Differences(const DecoderPageBytes& other) const {
        std::vector<std::size_t> offsets;
        for (std::size_t i = 0; i < N; ++i) {
            if (bytes[i] != other.bytes[i]) {
                offsets.push_back(i);
            }
        }
        return offsets;
    }
};

using DeviceBytes = DecoderPageBytes<180>;
using WorkModeBytes = DecoderPageBytes<68>;
using SerialBytes = DecoderPageBytes<492>;
using RebootBytes = DecoderPageBytes<20>;
using UserTableBytes = DecoderPageBytes<25348>;

std::vector<std::size_t> DecoderRange(std::size_t from, std::size_t to) {
    std::vector<std::size_t> offsets;
    for (std::size_t i = from; i < to; ++i) {
        offsets.push_back(i);
    }
    return offsets;
}

// ---- general page ----

TEST(DecoderPageRulesTest, TheDeviceNumberIsATrimmedWholeNumberFromOneTo255) {
    const struct {
        const char* text;
        std::optional<uint32_t> number;
    } rows[] = {
        {"0", std::nullopt}, {"256", std::nullopt}, {"", std::nullopt},    {" 12 ", 12u},        {"1", 1u},
        {"255", 255u},       {"-3", std::nullopt},  {"12a", std::nullopt}, {"  ", std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(DeviceNumber(QString::fromLatin1(row.text)), row.number) << '"' << row.text << '"';
    }
    EXPECT_EQ("Device No. ranges is 1-255.", DeviceNumberRefusal().toStdString());
}

TEST(DecoderPageRulesTest, TheGeneralFormWritesNameNumberAndTheModesItShowsAndNothingElse) {
    const DeviceBytes device = DeviceBytes().Text(4, "Old name", 32).U32(36, 7);
    const WorkModeBytes mode = WorkModeBytes().U8(4, 1).U8(5, 0);
    const std::string full32 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    const struct {
        const char* what;
        std::string name;
        const char* number;
        std::optional<int> work;
        std::optional<int> display;
        bool taken;
        std::vector<std::size_t> deviceChanged;
        std::vector<std::size_t> modeChanged;
    } rows[] = {
        {"a full name has no terminator", full32, "12", 3, 1, true, DecoderRange(4, 40), {4, 5}},
        {"a short name is zero-filled", "Hall", " 7 ", std::nullopt, std::nullopt, true, DecoderRange(4, 12), {}},
        {"a longer text is cut to the field", full32 + "67", "7", 1, std::nullopt, true, DecoderRange(4, 36), {}},
        {"the display mode alone", "Old name", "7", std::nullopt, 1, true, {}, {5}},
        {"a refused number takes nothing", "Hall", "256", 3, 1, false, {}, {}},
    };
    for (const auto& row : rows) {
        NET_DVR_DEVICECFG_V40 deviceRecord = device.As<NET_DVR_DEVICECFG_V40>();
        NET_DVR_DEV_WORK_MODE modeRecord = mode.As<NET_DVR_DEV_WORK_MODE>();
        SGeneralForm form;
        form.name = QString::fromStdString(row.name);
        form.number = QString::fromLatin1(row.number);
        form.workMode = row.work;
        form.displayMode = row.display;
        EXPECT_EQ(row.taken, TakeGeneral(form, deviceRecord, modeRecord)) << row.what;
        const DeviceBytes after = DeviceBytes::From(deviceRecord);
        std::vector<std::size_t> changed = device.Differences(after);
        // Bytes that happen to equal the pattern do not show as changed.
        EXPECT_TRUE(std::includes(row.deviceChanged.begin(), row.deviceChanged.end(), changed.begin(), changed.end()))
            << row.what;
        EXPECT_EQ(row.modeChanged, mode.Differences(WorkModeBytes::From(modeRecord))) << row.what;
        if (!row.taken) {
            continue;
        }
        const std::string stored(reinterpret_cast<const char*>(&after.bytes[4]), 32);
        EXPECT_EQ(stored, (row.name + std::string(32, '\0')).substr(0, 32)) << row.what;
        EXPECT_EQ(DeviceNumber(QString::fromLatin1(row.number)).value(), after.ReadU32(36)) << row.what;
        EXPECT_EQ(row.name.substr(0, 32), DeviceNameText(deviceRecord).toStdString()) << row.what;
        if (row.work) {
            EXPECT_EQ(*row.work, modeRecord.byWorkMode) << row.what;
        }
    }
}

TEST(DecoderPageRulesTest, ModeListsFollowTheDevicesOrderAndSkipUnnamedValues) {
    EXPECT_EQ((std::vector<SComboEntry>{{"GB28281", 3}, {"Channel", 1}, {"StreamID", 2}}),
              WorkModeEntries({3, 7, 1, 0, 2}));
    EXPECT_EQ((std::vector<SComboEntry>{{"Smooth", 1}, {"Normal", 0}}), DisplayModeEntries({1, 2, 0}));
    EXPECT_TRUE(WorkModeEntries({}).empty());
    EXPECT_TRUE(DisplayModeEntries({}).empty());
}

TEST(DecoderPageRulesTest, OnlyAChangedWorkModeByteRebootsAndOnlyWhenTheDeviceSaysSo) {
    const struct {
        int before;
        int after;
        int displayBefore;
        int displayAfter;
        int capability;
        bool reboots;
    } rows[] = {
        {1, 2, 0, 0, 1, true},  {1, 2, 0, 0, 0, false}, {1, 2, 0, 0, 2, false},
        {1, 1, 0, 1, 1, false}, {3, 3, 0, 0, 1, false},
    };
    for (const auto& row : rows) {
        const NET_DVR_DEV_WORK_MODE before =
            WorkModeBytes().U8(4, row.before).U8(5, row.displayBefore).As<NET_DVR_DEV_WORK_MODE>();
        const NET_DVR_DEV_WORK_MODE after =
            WorkModeBytes().U8(4, row.after).U8(5, row.displayAfter).As<NET_DVR_DEV_WORK_MODE>();
        EXPECT_EQ(row.reboots, WorkModeWriteReboots(after, before, row.capability))
            << row.before << "->" << row.after << " with " << row.capability;
    }
}

// ---- RS-232 page ----

TEST(DecoderPageRulesTest, SerialTokensBecomeTheirEntriesInTheDevicesOrder) {
    const struct {
        ESerialField field;
        std::vector<std::string> tokens;
        std::vector<SComboEntry> entries;
    } rows[] = {
        {ESerialField::BaudRate, {"115.2k", "9600", "14400", "50"}, {{"115.2k", 14}, {"9600", 9}, {"50", 0}}},
        {ESerialField::DataBits, {"8", "5", "9"}, {{"8", 3}, {"5", 0}}},
        {ESerialField::StopBits, {"2", "1"}, {{"2", 1}, {"1", 0}}},
        {ESerialField::Parity, {"even", "none", "mark"}, {{"Even", 2}, {"None", 0}}},
        {ESerialField::FlowControl, {"hard", "soft", "none"}, {{"Hardware", 2}, {"Software", 1}, {"None", 0}}},
        {ESerialField::WorkMode,
         {"Alarm Box Mode", "inquestSensor", "alarmBox", "console", "narrowBand", "transparentChan"},
         {{"Alarm Box Mode", 4},
          {"PTZ Mode", 3},
          {"Control Panel", 1},
          {"Narrow Transmission", 0},
          {"Transparent Channel", 2}}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.entries, SerialEntries(row.field, row.tokens)) << static_cast<int>(row.field);
    }
}

TEST(DecoderPageRulesTest, SerialListsComeFromAFirstPortThatIsThereAndAnEmptyFlowListKeepsTheCombo) {
    const std::string port =
        "<RS232Entry><baudRate opt=\"9600,115.2k\"/><dataBit opt=\"8\"/><stopBit opt=\"1\"/>"
        "<parity opt=\"none,odd\"/>%FLOW%<workMode opt=\"console,Alarm Box Mode\"/></RS232Entry>";
    const auto document = [&port](const std::string& count, const std::string& flow, bool withPort) {
        std::string entry = port;
        entry.replace(entry.find("%FLOW%"), 6, flow);
        return "<SerialAbility version=\"2.0\"><RS232>" + count + (withPort ? entry : std::string()) +
               "</RS232></SerialAbility>";
    };
    const struct {
        const char* what;
        std::string xml;
        bool filled;
        bool flow;
    } rows[] = {
        {"a first port", document("<RS232Num>1</RS232Num>", "<flowcontrol opt=\"none,hard\"/>", true), true, true},
        {"no flow control options", document("<RS232Num>1</RS232Num>", "", true), true, false},
        {"an empty flow control list", document("<RS232Num>1</RS232Num>", "<flowcontrol opt=\"\"/>", true), true,
         false},
        {"no port count", document("", "<flowcontrol opt=\"none\"/>", true), false, false},
        {"a count without a port", document("<RS232Num>2</RS232Num>", "", false), false, false},
        {"a count of 0", document("<RS232Num>0</RS232Num>", "<flowcontrol opt=\"none\"/>", true), false, false},
        {"no RS-232 part", "<SerialAbility version=\"2.0\"/>", false, false},
    };
    for (const auto& row : rows) {
        const YKConfig::SerialAbility ability(row.xml);
        const SSerialLists lists = SerialLists(ability);
        EXPECT_EQ(row.filled, lists.filled) << row.what;
        EXPECT_EQ(row.flow, lists.flowControl.has_value()) << row.what;
        if (!row.filled) {
            EXPECT_TRUE(lists.baudRate.empty() && lists.workMode.empty()) << row.what;
            continue;
        }
        EXPECT_EQ((std::vector<SComboEntry>{{"9600", 9}, {"115.2k", 14}}), lists.baudRate) << row.what;
        EXPECT_EQ((std::vector<SComboEntry>{{"Control Panel", 1}, {"Alarm Box Mode", 4}}), lists.workMode) << row.what;
        if (row.flow) {
            EXPECT_EQ((std::vector<SComboEntry>{{"None", 0}, {"Hardware", 2}}), *lists.flowControl) << row.what;
        }
    }
}

TEST(DecoderPageRulesTest, TheFirstPortsFieldsSitAtTheirOffsetsAndAFieldWithoutEntryStaysAsRead) {
    const SerialBytes device = SerialBytes().U32(4, 9).U8(8, 3).U8(9, 0).U8(10, 0).U8(11, 0).U32(12, 1);
    const NET_DVR_RS232CFG_V30 record = device.As<NET_DVR_RS232CFG_V30>();
    const struct {
        ESerialField field;
        int read;
        std::optional<int> set;
        std::vector<std::size_t> changed;
    } rows[] = {
        {ESerialField::BaudRate, 9, 14, {4}},          {ESerialField::DataBits, 3, 1, {8}},
        {ESerialField::StopBits, 0, 1, {9}},           {ESerialField::Parity, 0, 2, {10}},
        {ESerialField::FlowControl, 0, 1, {11}},       {ESerialField::WorkMode, 1, 4, {12}},
        {ESerialField::WorkMode, 1, std::nullopt, {}}, {ESerialField::BaudRate, 9, std::nullopt, {}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.read, SerialValue(record, row.field)) << static_cast<int>(row.field);
        NET_DVR_RS232CFG_V30 edited = record;
        SetSerialValue(edited, row.field, row.set);
        EXPECT_EQ(row.changed, device.Differences(SerialBytes::From(edited))) << static_cast<int>(row.field);
        if (row.set) {
            EXPECT_EQ(*row.set, SerialValue(edited, row.field));
        }
        EXPECT_EQ(row.field == ESerialField::WorkMode && row.set.has_value(), SerialWorkModeChanged(edited, record));
    }
}

// ---- automatic reboot page ----

TEST(DecoderPageRulesTest, TheRebootDayListFollowsTheModeByte) {
    const NET_DVR_AUTO_REBOOT_CFG weekly = RebootBytes().U8(8, 0).As<NET_DVR_AUTO_REBOOT_CFG>();
    const NET_DVR_AUTO_REBOOT_CFG monthly = RebootBytes().U8(8, 1).As<NET_DVR_AUTO_REBOOT_CFG>();
    const NET_DVR_AUTO_REBOOT_CFG other = RebootBytes().U8(8, 9).As<NET_DVR_AUTO_REBOOT_CFG>();
    EXPECT_FALSE(MonthlyReboot(weekly));
    EXPECT_TRUE(MonthlyReboot(monthly));
    EXPECT_TRUE(MonthlyReboot(other));

    const std::vector<SComboEntry> week = RebootDayEntries(false);
    ASSERT_EQ(7u, week.size());
    const char* const names[] = {"Monday", "Tuesday", "Wensday", "Thrisday", "Friday", "Satuday", "Sunday"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ((SComboEntry{names[i], i + 1}), week[i]);
    }
    const std::vector<SComboEntry> month = RebootDayEntries(true);
    ASSERT_EQ(31u, month.size());
    EXPECT_EQ((SComboEntry{"1", 1}), month.front());
    EXPECT_EQ((SComboEntry{"31", 31}), month.back());
    EXPECT_EQ("Week:", RebootDayLabel(false).toStdString());
    EXPECT_EQ("Days:", RebootDayLabel(true).toStdString());
}

TEST(DecoderPageRulesTest, TheRebootFormWritesDayHourAndMinuteAndKeepsTheMode) {
    const RebootBytes device = RebootBytes().U8(4, 7).U8(5, 3).U8(6, 30).U8(8, 0);
    const struct {
        const char* what;
        int dayIndex;
        const char* hour;
        const char* minute;
        std::vector<std::size_t> changed;
        int day, h, m;
    } rows[] = {
        {"as read", 6, "3", "30", {}, 7, 3, 30},
        {"an empty hour is 0", 6, "", "30", {5}, 7, 0, 30},
        {"another day and time", 0, "23", "59", {4, 5, 6}, 1, 23, 59},
        {"no current day keeps the day", -1, " 4 ", "5", {5, 6}, 7, 4, 5},
    };
    for (const auto& row : rows) {
        NET_DVR_AUTO_REBOOT_CFG record = device.As<NET_DVR_AUTO_REBOOT_CFG>();
        TakeReboot({row.dayIndex, QString::fromLatin1(row.hour), QString::fromLatin1(row.minute)}, record);
        const RebootBytes after = RebootBytes::From(record);
        EXPECT_EQ(row.changed, device.Differences(after)) << row.what;
        EXPECT_EQ(row.day, after.bytes[4]) << row.what;
        EXPECT_EQ(row.h, after.bytes[5]) << row.what;
        EXPECT_EQ(row.m, after.bytes[6]) << row.what;
    }
    const struct {
        const char* hour;
        const char* minute;
        ERebootRefusal refusal;
    } checks[] = {
        {"23", "59", ERebootRefusal::None},  {"", "", ERebootRefusal::None},     {"24", "0", ERebootRefusal::Hour},
        {"0", "60", ERebootRefusal::Minute}, {"99", "99", ERebootRefusal::Hour}, {"0", "7", ERebootRefusal::None},
    };
    for (const auto& check : checks) {
        EXPECT_EQ(check.refusal, CheckReboot(QString::fromLatin1(check.hour), QString::fromLatin1(check.minute)))
            << check.hour << ":" << check.minute;
    }
}

// ---- users page ----

constexpr std::size_t kRulesUserRecordBytes = 792;

// The user table with accounts laid at slot * 792 + 4: name (0), IPv4 text
// (624), IPv6 text (640), MAC (768) and level (774); free slots all zero.
struct DecoderUserTable {
    UserTableBytes table;
    DecoderUserTable() { std::memset(table.bytes.data() + 4, 0, 32 * kRulesUserRecordBytes); }
    DecoderUserTable& User(int slot, const std::string& name, unsigned level, const std::string& ipv4 = "0.0.0.0",
                           const std::string& ipv6 = "") {
        const std::size_t at = 4 + static_cast<std::size_t>(slot) * kRulesUserRecordBytes;
        for (std::size_t i = 32; i < kRulesUserRecordBytes; ++i) {
            table.bytes[at + i] = static_cast<unsigned char>((i * 5 + slot) & 0xFF);
        }
        table.Text(at, name, 32).Text(at + 624, ipv4, 16).Text(at + 640, ipv6, 128).U8(at + 774, level);
        return *this;
    }
    DecoderUserTable& Mac(int slot, std::vector<unsigned> mac) {
        for (std::size_t i = 0; i < mac.size(); ++i) {
            table.U8(4 + static_cast<std::size_t>(slot) * kRulesUserRecordBytes + 768 + i, mac[i]);
        }
        return *this;
    }
    std::unique_ptr<NET_DVR_USER_V30> Record() const {
        auto record = std::make_unique<NET_DVR_USER_V30>();
        std::memcpy(record.get(), table.bytes.data(), sizeof(NET_DVR_USER_V30));
        return record;
    }
};

TEST(DecoderPageRulesTest, TheLoggedInAccountsLevelDecidesTheViewAndAStrangerGetsNothing) {
    const std::string full32 = "abcdefghijklmnopqrstuvwxyz012345";
    const struct {
        const char* what;
        DecoderUserTable table;
        const char* login;
        bool allUsers;
        int ownSlot;
    } rows[] = {
        {"an operator", DecoderUserTable().User(0, "admin", 2).User(1, "operator", 1), "operator", false, 1},
        {"a guest", DecoderUserTable().User(0, "admin", 2).User(2, "guest", 0), "guest", false, 2},
        {"an administrator", DecoderUserTable().User(0, "admin", 1).User(4, "chief", 2), "chief", true, 4},
        {"level-less at slot 0", DecoderUserTable().User(0, "admin", 255), "admin", true, 0},
        {"level-less at slot 3", DecoderUserTable().User(0, "admin", 255).User(3, "night", 255), "night", false, 3},
        {"a login name in no slot", DecoderUserTable().User(0, "admin", 2), "visitor", false, -1},
        {"a prefix of a name is not the name", DecoderUserTable().User(0, "admin", 2), "adm", false, -1},
        {"a level the device does not define", DecoderUserTable().User(0, "admin", 2).User(5, "odd", 7), "odd", false,
         5},
        {"a full 32-byte name", DecoderUserTable().User(6, full32, 2), full32.c_str(), true, 6},
        {"no login name", DecoderUserTable().User(0, "admin", 2), "", false, -1},
    };
    for (const auto& row : rows) {
        const SUserView view = UserView(*row.table.Record(), QByteArray(row.login));
        EXPECT_EQ(row.allUsers, view.allUsers) << row.what;
        EXPECT_EQ(row.ownSlot, view.ownSlot) << row.what;
    }
}

TEST(DecoderPageRulesTest, RowCellsShowLevelAddressAndMac) {
    const struct {
        int level;
        int slot;
        bool justAdded;
        const char* text;
    } levels[] = {
        {0, 3, false, "Guest"},
        {1, 3, false, "Operator"},
        {2, 3, false, "Administrator"},
        {255, 0, false, "Administrator"},
        {255, 3, false, "Guest"},
        {255, 0, true, "Guest"},
        {7, 3, false, ""},
    };
    for (const auto& row : levels) {
        EXPECT_EQ(row.text, LevelText(row.level, row.slot, row.justAdded).toStdString())
            << row.level << "@" << row.slot;
    }

    const std::unique_ptr<NET_DVR_USER_V30> table = DecoderUserTable()
                                                        .User(0, "v6", 1, "0.0.0.0", "2001:db8::7")
                                                        .User(1, "none", 1, "0.0.0.0", "::")
                                                        .User(2, "bad", 1, "0.0.0.0", "2001:::zz")
                                                        .User(3, "v4", 1, "10.1.2.3", "2001:db8::7")
                                                        .Mac(3, {0x02, 0x4b, 0x53, 0x0a, 0xff, 0x00})
                                                        .Record();
    const struct {
        int slot;
        const char* listed;
        const char* afterEdit;
    } addresses[] = {
        {0, "0.0.0.0", "2001:db8::7"},
        {1, "0.0.0.0", "0.0.0.0"},
        {2, "0.0.0.0", "0.0.0.0"},
        {3, "10.1.2.3", "10.1.2.3"},
    };
    for (const auto& row : addresses) {
        EXPECT_EQ(row.listed, AddressText(table->struUser[row.slot], false).toStdString()) << row.slot;
        EXPECT_EQ(row.afterEdit, AddressText(table->struUser[row.slot], true).toStdString()) << row.slot;
    }
    EXPECT_EQ("02:4b:53:0a:ff:00", MacText(table->struUser[3]).toStdString());
}

TEST(DecoderPageRulesTest, AnAddTakesTheLowestFreeSlotWithinTheDevicesUserNumber) {
    DecoderUserTable full;
    for (int slot = 0; slot < 32; ++slot) {
        full.User(slot, "user" + std::to_string(slot), 1);
    }
    const YKConfig::UserAbility none;
    const YKConfig::UserAbility eight("<UserAbility version=\"2.0\"><userNum>8</userNum></UserAbility>");
    ASSERT_TRUE(eight.m_bCapable);
    ASSERT_EQ(8u, eight.userNum);
    const struct {
        const char* what;
        DecoderUserTable table;
        const YKConfig::UserAbility* ability;
        int rows;
        int slot;
    } rows[] = {
        {"all 32 names set", full, &none, 32, -1},
        {"the first gap", DecoderUserTable().User(0, "admin", 2).User(1, "a", 1).User(3, "b", 1), &none, 3, 2},
        {"8 rows of userNum 8", DecoderUserTable().User(0, "admin", 2), &eight, 8, -1},
        {"7 rows of userNum 8", DecoderUserTable().User(0, "admin", 2), &eight, 7, 1},
    };
    for (const auto& row : rows) {
        const std::unique_ptr<NET_DVR_USER_V30> table = row.table.Record();
        EXPECT_EQ(row.slot, AddSlot(*table, *row.ability, row.rows)) << row.what;
    }
    EXPECT_EQ(32, UsedSlots(*full.Record()));
    EXPECT_EQ(3, UsedSlots(*DecoderUserTable().User(0, "admin", 2).User(1, "a", 1).User(9, "b", 1).Record()));
}

TEST(DecoderPageRulesTest, LookupModesRemovalAndDeletion) {
    const std::unique_ptr<NET_DVR_USER_V30> table =
        DecoderUserTable().User(0, "admin", 255).User(1, "admin2", 2).User(2, "operator", 1).Record();
    EXPECT_EQ(1, SlotOfName(*table, "admin2"));
    EXPECT_EQ(1, SlotOfRowName(*table, QStringLiteral("admin2")));
    EXPECT_EQ(-1, SlotOfRowName(*table, QStringLiteral("admin2x")));
    EXPECT_EQ("operator", UserNameText(table->struUser[2]).toStdString());
    EXPECT_EQ(-1, SlotOfName(*table, "admin22"));
    EXPECT_EQ(-1, SlotOfName(*table, QByteArray()));
    EXPECT_TRUE(LevelsOffered(*DecoderUserTable().User(0, "admin", 2).Record()));
    EXPECT_FALSE(LevelsOffered(*table));

    EXPECT_EQ(RemoteUserRules::kModifyAdministrator, ModifyMode(true, 0, 255));
    EXPECT_EQ(RemoteUserRules::kModifyAdministrator, ModifyMode(true, 4, 2));
    EXPECT_EQ(RemoteUserRules::kModifyUser, ModifyMode(true, 4, 255));
    EXPECT_EQ(RemoteUserRules::kModifyUser, ModifyMode(true, 2, 1));
    EXPECT_EQ(RemoteUserRules::kModifyOwnAccount, ModifyMode(false, 2, 1));

    EXPECT_FALSE(RemoveOffered(true, "admin"));
    EXPECT_TRUE(RemoveOffered(true, "admin2"));
    EXPECT_FALSE(RemoveOffered(false, "operator"));

    NET_DVR_USER_INFO_V30 user = table->struUser[2];
    ClearUser(user);
    DecoderUserTable expected;
    expected.table.Text(4 + 624, "0.0.0.0", 16);
    const std::vector<unsigned char> record(expected.table.bytes.begin() + 4,
                                            expected.table.bytes.begin() + 4 + kRulesUserRecordBytes);
    EXPECT_EQ(0, std::memcmp(record.data(), &user, sizeof(user)));
}

// ---- the user dialog over the smaller table ----

TEST(RemoteUserRulesV30Test, AnAccountRoundTripsThroughTheLargerLayoutAndKeepsItsOtherBytes) {
    DecoderUserTable bytes;
    bytes.User(1, "operator", 1, "10.0.0.9", "2001:db8::9").Mac(1, {1, 2, 3, 4, 5, 6});
    const std::size_t at = 4 + kRulesUserRecordBytes;
    // Per-channel rights: remote preview (112) for channels 1 and 33, local
    // backup (560) for channel 64, nothing else.
    for (std::size_t offset = 112; offset < 624; ++offset) {
        bytes.table.U8(at + offset, 0);
    }
    bytes.table.U8(at + 112, 1).U8(at + 112 + 32, 1).U8(at + 560 + 63, 1);
    const std::unique_ptr<NET_DVR_USER_V30> table = bytes.Record();

    auto large = std::make_unique<NET_DVR_USER_V40>();
    RemoteUserRules::TableFromV30(*table, *large);
    const NET_DVR_USER_INFO_V40& account = large->struUser[1];
    EXPECT_EQ(0, std::memcmp(account.sUserName, "operator", 9));
    EXPECT_EQ(1, account.byPriority);
    EXPECT_STREQ("10.0.0.9", account.struUserIP.sIpV4);
    EXPECT_STREQ("2001:db8::9", account.struUserIP.sIpV6);
    EXPECT_EQ((std::vector<DWORD>{1, 33, NET_DVR_CHANNEL_LIST_END}),
              std::vector<DWORD>(account.dwNetPreviewRight, account.dwNetPreviewRight + 3));
    EXPECT_EQ((std::vector<DWORD>{64, NET_DVR_CHANNEL_LIST_END}),
              std::vector<DWORD>(account.dwLocalBackupRight, account.dwLocalBackupRight + 2));
    EXPECT_EQ(NET_DVR_CHANNEL_LIST_END, account.dwNetPTZRight[0]);
    EXPECT_EQ(0, large->struUser[5].sUserName[0]) << "a free slot stays free";

    // Unchanged, the account comes back byte for byte.
    NET_DVR_USER_INFO_V30 back = table->struUser[1];
    RemoteUserRules::RecordToV30(account, back);
    EXPECT_EQ(0, std::memcmp(&back, &table->struUser[1], sizeof(back)));

    // Edited: channel 2 instead of 1, a channel above 64 has no byte, the
    // level and name change; the bytes the larger layout lacks stay.
    NET_DVR_USER_INFO_V40 edited = account;
    const DWORD preview[] = {2, 33, 65, NET_DVR_CHANNEL_LIST_END};
    std::memcpy(edited.dwNetPreviewRight, preview, sizeof(preview));
    edited.byPriority = 0;
    std::memcpy(edited.sUserName, "viewer\0\0", 8);
    RemoteUserRules::RecordToV30(edited, back);
    const std::vector<unsigned char> before(table->struUser[1].byRes, table->struUser[1].byRes + 17);
    EXPECT_EQ(before, std::vector<unsigned char>(back.byRes, back.byRes + 17));
    EXPECT_EQ(0, back.byPriority);
    EXPECT_EQ(0, std::memcmp(back.sUserName, "viewer", 7));
    std::vector<unsigned char> expected(64, 0);
    expected[1] = 1;
    expected[32] = 1;
    EXPECT_EQ(expected, std::vector<unsigned char>(back.byNetPreviewRight, back.byNetPreviewRight + 64));
    EXPECT_EQ(1, back.byLocalBackupRight[63]);
}

}  // namespace

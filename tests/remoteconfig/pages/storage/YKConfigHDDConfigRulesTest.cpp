// The disk page's rules on byte fixtures: the records as a device sends
// them, the controls, table and buttons the page derives from them, the
// format run's answers and the repair of the disk group table.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DeviceConfig/HDGroupRules.h"
#include "XRNetSDK.h"
#include "storage/CHDDConfigRules.h"
#include "storage/CHDDFormatRun.h"

namespace {

using YKConfig::CHDDConfigRules;
using YKConfig::CHDDFormatRun;
namespace Groups = YKConfig::HDGroupRules;

// A disk entry laid into the record's bytes at its stated offsets.
struct SDiskBytes {
    // Counted from 0 on the wire. The table shows it plus one, so number 4 appears as "5".
    uint32_t number;
    uint32_t capacity;
    uint32_t free;
    // A status code, not a flag: the tests below expect 0 to read "Normal Status" and 14 to read
    // "No HDD Found ".
    uint32_t status;
    // 3 shows as "Archive" in the table, and 0 is the read-write value that ApplyModify falls back
    // to.
    uint8_t attribute;
    // 0 shows as "Local" and 1 as "ESATA"; a 1 also sets the row's eSata flag.
    uint8_t type;
    char letter;
    uint32_t group;
    uint8_t recycling;
};

// Builds the record from raw bytes rather than through its members, so a test fails if the
// struct's layout drifts from the offsets the device uses. The count is written as given and is
// independent of the number of entries, which lets a test claim 40 disks while supplying 33. The
// entries themselves must fit the record's 33, because nothing here bounds the writes.
NET_DVR_HDCFG DiskList(uint32_t count, const std::vector<SDiskBytes>& entries) {
    std::vector<uint8_t> bytes(sizeof(NET_DVR_HDCFG), 0);
    auto put32 = [&](size_t at, uint32_t value) { std::memcpy(&bytes[at], &value, 4); };
    put32(0, sizeof(NET_DVR_HDCFG));
    put32(4, count);
    for (size_t i = 0; i < entries.size(); ++i) {
        // The size and the count take the first 8 bytes and each entry takes 144, so entry 1
        // starts at 152 and its group lies at 172. Bytes that are not written, such as the one
        // between the letter and the group, stay 0.
        const size_t at = 8 + 144 * i;
        const SDiskBytes& d = entries[i];
        put32(at, d.number);
        put32(at + 4, d.capacity);
        put32(at + 8, d.free);
        put32(at + 12, d.status);
        bytes[at + 16] = d.attribute;
        bytes[at + 17] = d.type;
        bytes[at + 18] = static_cast<uint8_t>(d.letter);
        put32(at + 20, d.group);
        bytes[at + 24] = d.recycling;
    }
    NET_DVR_HDCFG record;
    std::memcpy(&record, bytes.data(), sizeof(record));
    return record;
}

// Lays three 32-bit values per disk, capacity, free space and state, in 12-byte slots from byte 4;
// disk 1 therefore starts at byte 16. Each inner list needs at least three values, since the loop
// reads exactly that many. Slots not given stay all zero, which the table treats as no disk.
NET_DVR_WORKSTATE_V30 WorkState(const std::vector<std::vector<uint32_t>>& disks) {
    std::vector<uint8_t> bytes(sizeof(NET_DVR_WORKSTATE_V30), 0);
    for (size_t i = 0; i < disks.size(); ++i) {
        for (size_t k = 0; k < 3; ++k) {
            std::memcpy(&bytes[4 + 12 * i + 4 * k], &disks[i][k], 4);
        }
    }
    NET_DVR_WORKSTATE_V30 record;
    std::memcpy(&record, bytes.data(), sizeof(record));
    return record;
}

// Copies the column flags into a vector so that they can be compared with a literal list in one
// expectation, which prints the whole set on a mismatch.
std::vector<bool> Shown(const CHDDConfigRules::STable& table) {
    return std::vector<bool>(table.shown.begin(), table.shown.end());
}

// Each case pairs a set of capabilities with a device type, because a control can depend on
// either. Type 2301, for example, loses the port column although eSataNum is 1, while type 200
// keeps it but loses modify.
TEST(HDDConfigRulesTest, ControlsFollowCapabilitiesAndDeviceTypes) {
    CHDDConfigRules::SCapabilities all;
    all.delInvalidDisk = true;
    all.mountOrUnmountDisk = true;
    all.nPlusOneCapable = true;
    all.sleepCapable = true;
    all.basicCapable = true;
    all.eSataNum = 1;
    all.cvrOneKey = true;
    CHDDConfigRules::SCapabilities none;
    // Ports need basicCapable and at least one port of either kind. Here eSataNum keeps its
    // default and the two miniSAS ports alone turn the control on.
    CHDDConfigRules::SCapabilities sasOnly;
    sasOnly.basicCapable = true;
    sasOnly.miniSasNum = 2;
    // Everything stays set except basicCapable, so eSataNum is still 1 and yet the ports must be
    // hidden; the other controls must not change.
    CHDDConfigRules::SCapabilities portsUnread = all;
    portsUnread.basicCapable = false;
    const struct {
        const char* what;
        CHDDConfigRules::SCapabilities caps;
        int type;
        bool modify, del, mount, nPlusOne, sleeping, ports, quick, log;
    } cases[] = {
        {"all on a recorder", all, 2201, true, true, true, true, true, true, true, true},
        {"type 200", all, 200, false, true, true, true, true, true, true, false},
        {"type 202", all, 202, false, true, true, true, true, true, true, false},
        {"type 203", all, 203, true, true, true, true, true, true, true, false},
        {"type 2301: no ports, no log backup", all, 2301, false, true, true, true, true, false, true, false},
        {"a type without log backup", all, 96, true, true, true, true, true, true, true, false},
        {"nothing offered", none, 2201, true, false, false, false, false, false, false, true},
        {"miniSAS ports alone", sasOnly, 2201, true, false, false, false, false, true, false, true},
        {"ports in an unreadable document", portsUnread, 2201, true, true, true, true, true, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CHDDConfigRules::SCapabilities caps = c.caps;
        caps.deviceType = c.type;
        const CHDDConfigRules::SControls shown = CHDDConfigRules::Controls(caps);
        EXPECT_EQ(c.modify, shown.modify);
        // The same answer is expected from the free function, so the rule for modify cannot change
        // in one place without the other.
        EXPECT_EQ(c.modify, YKConfig::IsSupportModifyHD(c.type));
        EXPECT_EQ(c.del, shown.deleteInvalid);
        EXPECT_EQ(c.mount, shown.mount);
        EXPECT_EQ(c.nPlusOne, shown.nPlusOne);
        EXPECT_EQ(c.sleeping, shown.sleeping);
        EXPECT_EQ(c.ports, shown.eSataMiniSas);
        EXPECT_EQ(c.quick, shown.quickConfig);
        EXPECT_EQ(c.log, shown.logBackup);
    }
}

TEST(HDDConfigRulesTest, TheTableShowsTheDiskListByDeviceType) {
    const NET_DVR_HDCFG disks =
        DiskList(2, {{0, 1907729, 812345, 0, 3, 0, 'C', 2, 1}, {4, 500, 10, 14, 1, 1, 'D', 11, 0}});
    // These values differ from the list on purpose: if the work state were used while the list has
    // disks, the capacity cell would read 999 instead of 1907729.
    const NET_DVR_WORKSTATE_V30 state = WorkState({{999, 9, 0}});

    const CHDDConfigRules::STable recorder = CHDDConfigRules::Table(disks, state, 96);
    ASSERT_EQ(2u, recorder.rows.size());
    EXPECT_TRUE(recorder.fromDiskList);
    // The flags follow the column order of the cells. Type 96 hides column 1, the drive letter,
    // and column 8, recycling.
    EXPECT_EQ((std::vector<bool>{true, false, true, true, true, true, true, true, false}), Shown(recorder));
    const auto& first = recorder.rows[0].cells;
    EXPECT_EQ("1", first[0]);
    EXPECT_EQ("1907729", first[2]);
    EXPECT_EQ("812345", first[3]);
    EXPECT_EQ("Normal Status", first[4]);
    EXPECT_EQ("Local", first[5]);
    EXPECT_EQ("Group02", first[6]);
    EXPECT_EQ("Archive", first[7]);
    // The entry's recycling byte is 1, but the cell is left empty on a type that does not show the
    // column. Type 203 below turns the same byte into "Yes".
    EXPECT_TRUE(first[8].isEmpty());
    const auto& second = recorder.rows[1];
    EXPECT_EQ("5", second.cells[0]) << "the disk's own number, not the row's";
    EXPECT_EQ("No HDD Found ", second.cells[4]);
    EXPECT_EQ("ESATA", second.cells[5]);
    EXPECT_EQ("Group11", second.cells[6]);
    EXPECT_EQ(14, second.status);
    EXPECT_TRUE(second.eSata);
    EXPECT_TRUE(CHDDConfigRules::AnyInvalidDisk(recorder));

    const CHDDConfigRules::STable letters = CHDDConfigRules::Table(disks, state, 200);
    // Type 200 shows the letter and drops columns 6 to 8. The group cell is then empty too,
    // although the disk is in group 2.
    EXPECT_EQ((std::vector<bool>{true, true, true, true, true, true, false, false, false}), Shown(letters));
    EXPECT_EQ("C", letters.rows[0].cells[1]);
    EXPECT_TRUE(letters.rows[0].cells[6].isEmpty());

    const CHDDConfigRules::STable recycling = CHDDConfigRules::Table(disks, state, 203);
    EXPECT_TRUE(recycling.shown[8]);
    EXPECT_EQ("Yes", recycling.rows[0].cells[8]);
    EXPECT_EQ("No", recycling.rows[1].cells[8]);
}

TEST(HDDConfigRulesTest, AnEmptyListFallsBackToTheWorkStateAndCountsAreBounded) {
    // The two all-zero slots are skipped and the remaining rows are numbered by their position in
    // the table: slot 1 becomes "1" and slot 3 becomes "2". This differs from the disk list, where
    // a row carries the disk's own number.
    const NET_DVR_WORKSTATE_V30 state = WorkState({{0, 0, 0}, {2000, 100, 1}, {0, 0, 0}, {3000, 300, 9}});
    const CHDDConfigRules::STable table = CHDDConfigRules::Table(DiskList(0, {}), state, 96);
    EXPECT_FALSE(table.fromDiskList);
    EXPECT_EQ((std::vector<bool>{true, false, true, true, true, false, false, false, false}), Shown(table));
    ASSERT_EQ(2u, table.rows.size());
    EXPECT_EQ("1", table.rows[0].cells[0]);
    EXPECT_EQ("2000", table.rows[0].cells[2]);
    EXPECT_EQ("Hibernation", table.rows[0].cells[4]);
    EXPECT_EQ("2", table.rows[1].cells[0]);
    EXPECT_TRUE(table.rows[1].cells[4].isEmpty()) << "an unknown state";
    EXPECT_EQ(-1, table.rows[1].status);
    // Without a list the capacities of the work state are summed and divided by 1024: 2000 + 3000
    // gives about 4.88.
    EXPECT_FLOAT_EQ(5000.0f / 1024, CHDDConfigRules::Space(nullptr, &state));

    // A device's count past the 33 entries the list holds.
    std::vector<SDiskBytes> many;
    for (uint32_t i = 0; i < 33; ++i) {
        many.push_back({i, 1024, 0, 0, 0, 0, 'C', 1, 0});
    }
    const NET_DVR_HDCFG forty = DiskList(40, many);
    EXPECT_EQ(33u, CHDDConfigRules::Table(forty, state, 96).rows.size());
    // 33 entries of 1024 give 33.0; using the stated count of 40 would read beyond the array.
    EXPECT_FLOAT_EQ(33.0f, CHDDConfigRules::Space(&forty, &state));
    const NET_DVR_HDCFG empty = DiskList(0, {});
    // Space and Table treat an empty list differently. Table falls back to the work state, while
    // Space does so only for a null list; with neither record it answers -1, which keeps "unknown"
    // apart from a real 0.
    EXPECT_FLOAT_EQ(0.0f, CHDDConfigRules::Space(&empty, &state)) << "a valid empty list is 0";
    EXPECT_FLOAT_EQ(-1.0f, CHDDConfigRules::Space(nullptr, nullptr));
    // The disks are numbered 0 to 32, so 33 matches no entry and gives -1. Callers have to test
    // for that before using the result as an index.
    EXPECT_EQ(-1, CHDDConfigRules::CountedEntryOfDisk(forty, 33));
    EXPECT_EQ(32, CHDDConfigRules::CountedEntryOfDisk(forty, 32));
}

// The same capability object is changed step by step, so each block builds on the values left by
// the one before it.
TEST(HDDConfigRulesTest, StorageModesOfferedAndChosen) {
    CHDDConfigRules::SCapabilities caps;
    caps.deviceType = 96;
    caps.hdGroupConfig = true;
    caps.drawFrameRecord = true;
    std::vector<CHDDConfigRules::SModeItem> items = CHDDConfigRules::StorageModes(caps);
    ASSERT_EQ(3u, items.size());
    EXPECT_EQ("DiskGroup", items[0].text);
    EXPECT_EQ(2, items[2].mode);
    EXPECT_EQ(2, CHDDConfigRules::ModeIndex(items, 2));
    EXPECT_EQ(0, CHDDConfigRules::ModeIndex(items, 7)) << "an unknown mode byte selects the first";

    caps.deviceType = 200;
    // hdGroupConfig is still true here, yet the group mode is gone along with the quota. The one
    // item left has mode 2 at index 0, so a mode value must not be used as an index; ModeIndex
    // does the translation.
    caps.notSupportDiskQuota = 1;
    items = CHDDConfigRules::StorageModes(caps);
    ASSERT_EQ(1u, items.size());
    EXPECT_EQ(2, items[0].mode);

    caps.drawFrameRecord = false;
    EXPECT_TRUE(CHDDConfigRules::StorageModes(caps).empty());
    // The fallback to the first item needs an item to exist; an empty list gives -1.
    EXPECT_EQ(-1, CHDDConfigRules::ModeIndex({}, 0));

    NET_DVR_DEVICECFG_V40 device{};
    // Set through the byte offset, so the expectation also pins where the mode lies in the record.
    reinterpret_cast<uint8_t*>(&device)[136] = 2;
    EXPECT_EQ(2, CHDDConfigRules::StorageMode(device));
}

// The device's mode stays in the selector where the capability does not
// offer it, after the offered ones and marked as having no sub-page.
TEST(HDDConfigRulesTest, ShownModesKeepTheDevicesOwnMode) {
    CHDDConfigRules::SCapabilities quotaOnly;
    quotaOnly.deviceType = 202;
    CHDDConfigRules::SCapabilities none = quotaOnly;
    none.notSupportDiskQuota = 1;
    struct SCase {
        const CHDDConfigRules::SCapabilities* caps;
        int stored;
        std::vector<std::string> texts;
        std::vector<bool> offered;
    };
    // A stored mode that is already offered is not added twice, and one without a name is shown as
    // its number, as with 255. A stored value of -1 adds nothing, and neither does mode 0 when no
    // mode is offered: the selector then stays empty.
    const SCase cases[] = {
        {&quotaOnly, 1, {"Quota"}, {true}},
        {&quotaOnly, 0, {"Quota", "DiskGroup"}, {true, false}},
        {&quotaOnly, 2, {"Quota", "Draw Frame"}, {true, false}},
        {&quotaOnly, 255, {"Quota", "255"}, {true, false}},
        {&quotaOnly, -1, {"Quota"}, {true}},
        {&none, 0, {}, {}},
    };
    for (const SCase& c : cases) {
        const std::vector<CHDDConfigRules::SModeItem> items = CHDDConfigRules::ShownModes(*c.caps, c.stored);
        std::vector<std::string> texts;
        std::vector<bool> offered;
        for (const CHDDConfigRules::SModeItem& item : items) {
            texts.push_back(item.text.toStdString());
            offered.push_back(item.offered);
        }
        EXPECT_EQ(c.texts, texts) << c.stored;
        EXPECT_EQ(c.offered, offered) << c.stored;
        // For an empty list ModeIndex gives -1, which the cast would turn into a huge index, and
        // -1 as the stored mode has no item to find. Comparing the item's mode, not just the
        // index, tells a true match from the fallback to the first item.
        if (!items.empty() && c.stored >= 0) {
            EXPECT_EQ(c.stored, items[static_cast<size_t>(CHDDConfigRules::ModeIndex(items, c.stored))].mode);
        }
    }
}

// A tick row holds whether it is ticked, whether the disk is eSATA, and its status. Only ticked
// rows count: any of them enables format and log backup, while install needs an eSATA disk with
// status 13 and uninstall one with another status, here 0. A mixed selection enables both.
TEST(HDDConfigRulesTest, TicksEnableTheButtons) {
    using Tick = CHDDConfigRules::STick;
    const struct {
        const char* what;
        std::vector<Tick> rows;
        bool install, uninstall, format;
    } cases[] = {
        {"nothing ticked", {{false, true, 13}, {false, false, 0}}, false, false, false},
        {"an unloaded eSATA disk", {{true, true, 13}}, true, false, true},
        {"eSATA disks unloaded and not", {{true, true, 13}, {true, true, 0}}, true, true, true},
        {"a local disk", {{true, false, 13}}, false, false, true},
        {"an unticked eSATA disk", {{false, true, 0}, {true, false, 0}}, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CHDDConfigRules::STickButtons enabled = CHDDConfigRules::TickButtons(c.rows);
        EXPECT_EQ(c.install, enabled.install);
        EXPECT_EQ(c.uninstall, enabled.uninstall);
        EXPECT_EQ(c.format, enabled.format);
        EXPECT_EQ(c.format, enabled.logBackup);
    }
}

TEST(HDDConfigRulesTest, WhatTheDiskOperationsWrite) {
    NET_DVR_HD_STATUS sleep;
    // The filler is neither 0 nor 1, so both calls must really write byte 4, and byte 5 shows
    // whether a neighbour was touched.
    std::memset(&sleep, 0x5A, sizeof(sleep));
    CHDDConfigRules::SetSleep(sleep, true);
    EXPECT_EQ(1, reinterpret_cast<const uint8_t*>(&sleep)[4]);
    EXPECT_EQ(0x5A, reinterpret_cast<const uint8_t*>(&sleep)[5]) << "the rest passes through";
    CHDDConfigRules::SetSleep(sleep, false);
    EXPECT_EQ(0, reinterpret_cast<const uint8_t*>(&sleep)[4]);

    const NET_DVR_INVALID_DISK_PARAM request = CHDDConfigRules::InvalidDiskRequest();
    // The whole request is compared: its size, 40, in the low byte of the first field, a 1 at byte
    // 8, and zeros everywhere else, so stray stack content would fail the test.
    std::vector<uint8_t> expected(40, 0);
    expected[0] = 40;
    expected[8] = 1;
    EXPECT_EQ(0, std::memcmp(expected.data(), &request, 40));

    // Every other archive disk turns read-write, whatever was chosen.
    NET_DVR_HDCFG disks =
        DiskList(3, {{0, 1, 1, 0, 3, 0, 'C', 1, 0}, {1, 1, 1, 0, 3, 0, 'D', 1, 0}, {2, 1, 1, 0, 2, 0, 'E', 1, 0}});
    disks.struHDInfo[3].byHDAttr = 3;  // past the count: not a disk
    // Picks the second disk, gives it attribute 3 and moves it to group 5. The first disk drops
    // from 3 to 0, the third keeps its 2 because it was no archive disk, and the fourth entry lies
    // outside the count of 3.
    CHDDConfigRules::ApplyModify(disks, 1, 3, 5);
    EXPECT_EQ(0, disks.struHDInfo[0].byHDAttr);
    EXPECT_EQ(3, disks.struHDInfo[1].byHDAttr);
    EXPECT_EQ(5u, disks.struHDInfo[1].dwHdGroup);
    EXPECT_EQ(2, disks.struHDInfo[2].byHDAttr);
    EXPECT_EQ(3, disks.struHDInfo[3].byHDAttr);
}

// ---- the format run ----

TEST(HDDFormatRunTest, ProgressAnswersByState) {
    const struct {
        int state;
        CHDDFormatRun::EStep step;
        int bar;
        bool closes;
        const char* failure;
    } cases[] = {
        {0, CHDDFormatRun::EStep::Progress, 40, false, ""},
        {1, CHDDFormatRun::EStep::Finished, 100, true, ""},
        {2, CHDDFormatRun::EStep::Failed, 40, true, "Hard disk 3  formatting failed!(Formatting exception)"},
        {3, CHDDFormatRun::EStep::Failed, 40, true, "Hard disk 3  formatting failed!(Network exception)"},
        {9, CHDDFormatRun::EStep::Failed, -1, true, "Hard disk 3  formatting failed!()"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        CHDDFormatRun run;
        run.Begin({"3"});
        run.Started(0);
        const CHDDFormatRun::SAnswer answer = run.Poll(true, c.state, 40, 1000, QString());
        EXPECT_EQ(c.step, answer.step);
        EXPECT_EQ(c.bar, answer.percent);
        EXPECT_EQ(c.closes, answer.closeHandle);
        EXPECT_EQ(QString::fromLatin1(c.failure), run.FailureReport());
    }
}

TEST(HDDFormatRunTest, DisksInTableOrderAndOneReportLinePerFailure) {
    CHDDFormatRun run;
    // The texts are the numbers shown in the table, which start at 1. "0" and "x" name no disk and
    // are dropped, and the rest become 1 and 4 for the device, in the order given.
    run.Begin({"2", "0", "x", "5"});
    ASSERT_EQ(2u, run.Disks().size());
    EXPECT_EQ((std::vector<int>{1, 4}), run.DiskNumbers());
    EXPECT_EQ(2, run.Current().shown);
    run.Started(0);
    // A failed start counts as this disk's failure, and its text follows without parentheses,
    // unlike a failure reported by Poll. The run goes on: Next moves to the following disk, and a
    // blank line separates the two reports.
    run.StartFailed(QStringLiteral("Device not found."));
    run.Next();
    run.Started(0);
    run.Poll(true, 3, 70, 500, QString());
    run.Next();
    EXPECT_TRUE(run.AtEnd());
    EXPECT_EQ(QStringLiteral("Hard disk 2  formatting failed!Device not found.\n\n"
                             "Hard disk 5  formatting failed!(Network exception)"),
              run.FailureReport());

    run.Begin({});
    EXPECT_TRUE(run.Empty());
    EXPECT_FALSE(run.Failed()) << "a new run forgets the old failures";
}

TEST(HDDFormatRunTest, ADeviceSilentForThirtySecondsFailsTheDisk) {
    CHDDFormatRun run;
    run.Begin({"1"});
    // Times are in milliseconds and passed in, so the test needs no real waiting.
    run.Started(5000);
    EXPECT_EQ(CHDDFormatRun::EStep::Progress, run.Poll(true, 0, 10, 6000, QString()).step);
    const QString error = QStringLiteral("Network failure.");
    // The silence is counted from the last answer, at 6000, not from the start at 5000. Here it
    // has lasted 29000, so the disk is still alive; counted from the start it would already be
    // 30000 and fail.
    EXPECT_EQ(CHDDFormatRun::EStep::Silent, run.Poll(false, 0, 0, 6000 + 29000, error).step);
    EXPECT_FALSE(run.Failed());
    // Exactly 30000 after the last answer is enough to fail. Only now is the failure recorded and
    // the handle given up.
    const CHDDFormatRun::SAnswer failed = run.Poll(false, 0, 0, 6000 + 30000, error);
    EXPECT_EQ(CHDDFormatRun::EStep::Failed, failed.step);
    EXPECT_TRUE(failed.closeHandle);
    EXPECT_EQ(QStringLiteral("Hard disk 1  formatting failed!(Network failure.)"), run.FailureReport());
}

// ---- the repair of the larger group record ----

NET_DVR_HDGROUP_CFG_V40 GroupsV40(const std::vector<int>& numbers, DWORD inUse) {
    NET_DVR_HDGROUP_CFG_V40 groups;
    std::memset(&groups, 0, sizeof(groups));
    groups.dwSize = sizeof(groups);
    groups.dwHDGroupCount = inUse;
    for (int i = 0; i < Groups::kGroupCount; ++i) {
        auto& entry = groups.struHDGroupAttr[i];
        entry.dwHDGroupNo = i < static_cast<int>(numbers.size()) ? static_cast<DWORD>(numbers[i]) : 0;
        std::memset(entry.byHDGroupChans, 0x10 + i, sizeof(entry.byHDGroupChans));
        std::memset(entry.byRes, 0x80 + i, sizeof(entry.byRes));
    }
    return groups;
}

// Returns the numbers of the leading slots only; anything after the first four goes unchecked
// unless a larger length is passed.
std::vector<int> NumbersV40(const NET_DVR_HDGROUP_CFG_V40& groups, size_t first = 4) {
    std::vector<int> numbers;
    for (const auto& entry : groups.struHDGroupAttr) {
        numbers.push_back(static_cast<int>(entry.dwHDGroupNo));
    }
    numbers.resize(first);
    return numbers;
}

// Puts disk k into groups[k]. A count larger than the list makes the remaining entries count as
// disks in group 0.
NET_DVR_HDCFG DisksInGroups(const std::vector<int>& groups, DWORD count) {
    std::vector<SDiskBytes> entries;
    for (size_t k = 0; k < groups.size(); ++k) {
        entries.push_back({static_cast<uint32_t>(k), 100, 100, 0, 0, 0, 'C', static_cast<uint32_t>(groups[k]), 0});
    }
    return DiskList(count, entries);
}

TEST(HDGroupRulesV40Test, RepairSortsAndMovesTheChannelLists) {
    NET_DVR_HDGROUP_CFG_V40 groups = GroupsV40({3, 0, 1, 2}, 3);
    Groups::Repair(groups, DisksInGroups({1, 2, 3}, 3));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 0}), NumbersV40(groups));
    EXPECT_EQ(3u, groups.dwHDGroupCount);
    // The slot each group came from: group 1 was in slot 2, group 2 in slot 3 and group 3 in slot
    // 0. Slot 0 must therefore now hold the channel fill 0x12, while its reserved bytes keep 0x80.
    const int from[] = {2, 3, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(0x10 + from[i], groups.struHDGroupAttr[i].byHDGroupChans[0]) << i;
        EXPECT_EQ(0x10 + from[i], groups.struHDGroupAttr[i].byHDGroupChans[2047]) << "all 2,048 bytes move, " << i;
        EXPECT_EQ(0x80 + i, groups.struHDGroupAttr[i].byRes[0]) << "the rest of a slot stays, " << i;
    }
    // Read from raw bytes because the device sees only the layout, not the member names. The
    // second slot's number lies at 12 + 2116 = 2128.
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&groups);
    uint32_t count = 0;
    std::memcpy(&count, bytes + 8, 4);
    EXPECT_EQ(3u, count) << "the count at byte 8";
    uint32_t second = 0;
    std::memcpy(&second, bytes + 12 + 2116, 4);
    EXPECT_EQ(2u, second) << "slots of 2,116 bytes from 12";
}

TEST(HDGroupRulesV40Test, MovedAndNewGroups) {
    // The last disk of group 3 goes to a new group 5.
    NET_DVR_HDGROUP_CFG_V40 moved = GroupsV40({1, 3}, 2);
    // Group 3 has no disk left and is removed, and group 5 is added in its place, so the count
    // stays 2. Its channels must be 0, not the 0x11 fill that slot 1 had.
    Groups::Repair(moved, DisksInGroups({1, 5}, 2));
    EXPECT_EQ((std::vector<int>{1, 5, 0, 0}), NumbersV40(moved));
    EXPECT_EQ(2u, moved.dwHDGroupCount);
    EXPECT_EQ(0, moved.struHDGroupAttr[1].byHDGroupChans[0]) << "a new group has no channels";

    // A disk in the 20th entry counts like the first.
    std::vector<int> twenty(20, 1);
    twenty[19] = 7;
    NET_DVR_HDGROUP_CFG_V40 late = GroupsV40({1}, 1);
    Groups::Repair(late, DisksInGroups(twenty, 20));
    EXPECT_EQ((std::vector<int>{1, 7, 0, 0}), NumbersV40(late));

    // A device's count past the 33 entries is bounded, not read past.
    NET_DVR_HDGROUP_CFG_V40 bounded = GroupsV40({2}, 1);
    // Only the first entry names a group. The other counted ones are all zero, and group 0 must
    // not be added as a new group.
    Groups::Repair(bounded, DisksInGroups({2}, 40));
    EXPECT_EQ((std::vector<int>{2, 0, 0, 0}), NumbersV40(bounded));

    // With 16 groups in use no group is added.
    std::vector<int> sixteen;
    for (int g = 1; g <= 16; ++g) {
        sixteen.push_back(g);
    }
    NET_DVR_HDGROUP_CFG_V40 full = GroupsV40(sixteen, 16);
    EXPECT_EQ(0, Groups::Add(9, full));
    // No slot has number 0, so there is none to hand out, and -1 says so.
    EXPECT_EQ(-1, Groups::EmptyIndex(full));
    // Group 16 sits in the last slot, so the search has to reach the end of the table to find it.
    EXPECT_EQ(0, Groups::IsNew(16, full));
}

}  // namespace

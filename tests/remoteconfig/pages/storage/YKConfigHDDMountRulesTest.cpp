// The disk page's direct operations on byte fixtures: which ticked rows a
// mount or unmount takes, the report it ends with, the unmount progress
// line and the log backup parameter the ticks give.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "XRNetSDK.h"
#include "storage/CHDDMountRules.h"

namespace {

using YKConfig::CHDDMountRules;
using Operation = CHDDMountRules::EOperation;
using MountRow = CHDDMountRules::SRow;
using Disk = CHDDMountRules::SDisk;

// Drops each disk's success flag, so a case compares only which disks were taken and in what
// order.
std::vector<int> Numbers(const std::vector<Disk>& disks) {
    std::vector<int> numbers;
    for (const Disk& disk : disks) {
        numbers.push_back(disk.number);
    }
    return numbers;
}

// A ticked row that is not eSATA refuses the whole operation and leaves no disks, even when a
// fitting row came before it. Ticked eSATA rows of the wrong status are merely skipped, and a
// refusal follows only if no row is left.
TEST(HDDMountRulesTest, CollectingTakesTheTickedESataDisksOfTheOperationsStatus) {
    struct SCase {
        const char* name;
        std::vector<MountRow> rows;
        Operation operation;
        std::vector<int> disks;
        // Empty when the operation may go ahead; otherwise the exact text expected, with an empty
        // disk list.
        const char* refusal;
    };
    // The fields are ticked, eSATA, status and the number shown in the table. Shown numbers start
    // at 1 and disk numbers at 0, so this row is collected as disk 0.
    const MountRow unloaded1{true, true, 13, 1};
    const MountRow unloaded2{true, true, 13, 2};
    const MountRow normal3{true, true, 0, 3};
    const MountRow untickedLocal{false, false, 0, 4};
    const MountRow tickedLocal{true, false, 0, 5};
    // Status 2 shows that unmount accepts any status but 13, not just 0.
    const MountRow sleeping6{true, true, 2, 6};
    const std::vector<SCase> cases = {
        {"mount takes status 13 in table order", {unloaded2, normal3, unloaded1}, Operation::Mount, {1, 0}, ""},
        {"unmount takes every other status", {unloaded1, normal3, sleeping6}, Operation::Unmount, {2, 5}, ""},
        {"an unticked local row is no refusal", {untickedLocal, unloaded1}, Operation::Mount, {0}, ""},
        {"a ticked local row refuses a mount",
         {unloaded1, tickedLocal},
         Operation::Mount,
         {},
         "Please all HDDs are eSATA type."},
        {"and an unmount, before the rows after it",
         {tickedLocal, normal3},
         Operation::Unmount,
         {},
         "Please all HDDs are eSATA type."},
        {"nothing to mount", {normal3}, Operation::Mount, {}, "Please select one unmount HDD at least."},
        {"nothing to unmount", {unloaded1}, Operation::Unmount, {}, "Please select one normal HDD at least."},
        {"nothing ticked", {}, Operation::Unmount, {}, "Please select one normal HDD at least."},
    };
    for (const SCase& c : cases) {
        const CHDDMountRules::SCollected collected = CHDDMountRules::Collect(c.rows, c.operation);
        EXPECT_EQ(c.disks, Numbers(collected.disks)) << c.name;
        EXPECT_EQ(QString::fromLatin1(c.refusal), collected.refusal) << c.name;
    }
}

TEST(HDDMountRulesTest, TheReportListsSuccessesThenFailuresWithTheShownNumbers) {
    struct SCase {
        std::vector<Disk> disks;
        Operation operation;
        const char* report;
    };
    // The success line ends with a line break even when no failure follows, the failure line has
    // none, and a group without disks adds no text.
    const std::vector<SCase> cases = {
        {{{0, true}, {1, false}}, Operation::Mount, "HDD No.1 mount successful!\nHDD No.2 mount failed!"},
        {{{0, true}}, Operation::Unmount, "Disk No.1 umount successful!\n"},
        {{{4, false}, {2, true}, {7, false}},
         Operation::Unmount,
         "Disk No.3 umount successful!\nDisk No.5 8 umount failed!"},
        // A disk the run never reached stays failed, disk 0 included.
        {{{0, false}}, Operation::Mount, "HDD No.1 mount failed!"},
        {{}, Operation::Mount, ""},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(QString::fromLatin1(c.report), CHDDMountRules::Report(c.disks, c.operation)) << c.report;
    }
}

TEST(HDDMountRulesTest, TheProgressLineAndTheRequestCarryTheDisk) {
    // The arguments are the zero-based disk, the number already unmounted and the total, so disk 2
    // appears as No. 3.
    EXPECT_EQ(QStringLiteral("HDD No. 3 is being unmounted; 1/3 has been unmounted."),
              CHDDMountRules::ProgressLine(2, 1, 3));
    const NET_DVR_INVALID_MOUNT_DISK_PARAM request = CHDDMountRules::Request(0);
    std::vector<uint8_t> bytes(sizeof(request));
    std::memcpy(bytes.data(), &request, sizeof(request));
    ASSERT_EQ(40u, bytes.size());
    std::vector<uint8_t> expected(40, 0);
    // The record's first field holds its own size, low byte first.
    expected[0] = 40;
    EXPECT_EQ(expected, bytes) << "size 40, disk 0, every other byte 0";
    EXPECT_EQ(7u, CHDDMountRules::Request(7).dwDiskNo);
}

// Ticks alone decide here: the local disk and the eSATA disk of status 13 are both taken, and the
// unticked row leaves no gap in the list.
TEST(HDDMountRulesTest, TheLogBackupParameterHoldsTheTickedDisksFromByte36AndTheirCountAt164) {
    const std::vector<MountRow> rows = {{true, false, 0, 1}, {false, false, 0, 2}, {true, true, 13, 3}};
    const NET_DVR_BACKUP_LOG_PARAM param = CHDDMountRules::LogBackupParam(rows);
    std::vector<uint8_t> bytes(sizeof(param));
    std::memcpy(bytes.data(), &param, sizeof(param));
    ASSERT_EQ(196u, bytes.size());
    std::vector<uint8_t> expected(196, 0);
    // Disk 0 looks the same as an unused entry, so only the count at byte 164 tells that it is
    // listed.
    expected[36] = 0;
    expected[37] = 2;
    expected[164] = 2;
    EXPECT_EQ(expected, bytes);

    // Thirty-three ticked rows, the most a table holds, fit the record.
    std::vector<MountRow> full;
    for (int shown = 1; shown <= 33; ++shown) {
        full.push_back(MountRow{true, false, 0, shown});
    }
    const NET_DVR_BACKUP_LOG_PARAM all = CHDDMountRules::LogBackupParam(full);
    EXPECT_EQ(33, all.byHardDiskNum);
    // The last row, shown as 33, is stored as disk 32 in entry 32, and the entry after it stays 0.
    EXPECT_EQ(32, all.byHardDisk[32]);
    EXPECT_EQ(0, all.byHardDisk[33]);
}

}  // namespace

// The RAID page's rules on byte fixtures laid at the records' offsets: the
// rows of the three lists, what the RAID document shows, the adapter's
// values, the scan, unplug and upgrade states, and the virtual disk
// dialog's slots, checks and request.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RAID.h"
#include "storage/CRaidConfig.h"
#include "storage/RaidPageRules.h"

namespace {

using YKConfig::RaidPageRules;
using RpRaid = KELO_CORE_NS::RAID;

// A record built byte by byte at the offsets the device uses.
template <class T>
class RpBytes {
public:
    // The buffer holds exactly sizeof(T) zero bytes, so a field that a test does not set reads as
    // zero in the finished record, and Make can copy the whole record without a length check.
    RpBytes() : m_bytes(sizeof(T), 0) {}
    RpBytes& U8(size_t at, uint8_t value) {
        // The at() call throws for an offset outside the record, so a mistyped offset stops the
        // test instead of writing into foreign memory.
        m_bytes.at(at) = value;
        return *this;
    }
    // Numbers are copied in the machine's own byte order, which is how the record's fields read
    // them back once Make has copied the bytes. Writes apply in call order, so a later one over
    // the same offset wins.
    RpBytes& U16(size_t at, uint16_t value) { return Raw(at, &value, 2); }
    RpBytes& U32(size_t at, uint32_t value) { return Raw(at, &value, 4); }
    // No terminating zero is added. A text shorter than its field ends at the buffer's zero fill,
    // while one as long as the field runs straight into the next field, which several tests use on
    // purpose.
    RpBytes& Text(size_t at, const std::string& text) { return Raw(at, text.data(), text.size()); }
    // The record, on the heap: the virtual disk list is 33800 bytes.
    std::unique_ptr<T> Make() const {
        // Each call builds a fresh copy and leaves the builder as it was. A test that writes
        // *bytes.Make() in an argument may use the record only until the end of that statement,
        // because the temporary pointer frees it there.
        auto record = std::make_unique<T>();
        std::memcpy(record.get(), m_bytes.data(), sizeof(T));
        return record;
    }

private:
    RpBytes& Raw(size_t at, const void* data, size_t size) {
        // A write that does not fit is reported as a test failure and then skipped, since
        // EXPECT_LE does not leave the function. The chain of calls goes on with the bytes
        // unchanged.
        EXPECT_LE(at + size, m_bytes.size());
        if (at + size <= m_bytes.size()) {
            std::memcpy(&m_bytes[at], data, size);
        }
        return *this;
    }

    std::vector<uint8_t> m_bytes;
};

// Entry i of a list starts at 8 + i * size, so the second disk is at 8 + 172 = 180. The virtual
// disk list confirms the figures: 8 + 128 * 264 = 33800 bytes, the size named at Make.
constexpr size_t kRpDisk = 8;  // entries of every list start at 8
constexpr size_t kRpDiskSize = 172;
constexpr size_t kRpArraySize = 192;
constexpr size_t kRpVirtualSize = 264;

// The body is wrapped in the root element, so a test writes just the capability elements it is
// about, and an element it leaves out is absent from the document.
RpRaid RpDocument(const std::string& body) { return RpRaid("<RAID version=\"2.0\">" + body + "</RAID>"); }

// Cells become std::string so that the expectations compare with plain literals and a failure
// prints readable text. The copies also outlive the temporary record the row was made from.
std::vector<std::string> RpTexts(const QStringList& cells) {
    std::vector<std::string> texts;
    for (const QString& cell : cells) {
        texts.push_back(cell.toStdString());
    }
    return texts;
}

// ---- lists ----

TEST(RaidPageRulesTest, DiskRowsShowSlotCapacityArrayAndTheWholeSerial) {
    const YKConfig::CRaidConfig texts;
    RpBytes<tagNET_DVR_PHY_DISK_LIST> bytes;
    // The serial fills bytes 4 to 43 of the entry and the capacity's high word starts at 44 with a
    // non-zero byte. A reader looking for a terminating zero would run into the capacity, so the
    // row has to stop at 40.
    const std::string serial(40, 'S');  // no zero anywhere
    // The three entries cover a disk in no named array, a disk whose short serial ends at a zero,
    // and a disk that carries an array name at offset 52. Slots are stored from 0 and shown from
    // 1.
    bytes.U32(4, 3)
        .U16(kRpDisk + 0, 0)
        .U8(kRpDisk + 2, 0)
        .U32(kRpDisk + 44, 1)
        .U32(kRpDisk + 48, 0)
        .Text(kRpDisk + 4, serial)
        .U16(kRpDisk + 68, 0xFFFF)
        .U16(kRpDisk + kRpDiskSize + 0, 1)
        .U8(kRpDisk + kRpDiskSize + 2, 1)
        .Text(kRpDisk + kRpDiskSize + 4, "WD-1")
        .U8(kRpDisk + kRpDiskSize + 8, 0)
        .U16(kRpDisk + 2 * kRpDiskSize + 0, 2)
        .U8(kRpDisk + 2 * kRpDiskSize + 2, 3)
        .Text(kRpDisk + 2 * kRpDiskSize + 52, "Array1")
        .U16(kRpDisk + 2 * kRpDiskSize + 68, 1);
    const auto disks = bytes.Make();
    ASSERT_EQ(3, RaidPageRules::DiskCount(*disks));
    const std::vector<std::string> first = RpTexts(RaidPageRules::DiskRow(texts, disks->struPhyDiskInfo[0]));
    ASSERT_EQ(6u, first.size());
    EXPECT_EQ("1", first[0]);
    // The two words form one 64-bit count, here 1 * 2^32 units. With 2^20 units to the gigabyte
    // that is 4096, so dropping the high word would show 0.
    EXPECT_EQ("4096", first[1]) << "high word 1, low word 0";
    EXPECT_EQ("", first[2]);
    EXPECT_EQ(serial, first[5]) << "40 bytes without a zero are shown whole";
    const std::vector<std::string> spare = RpTexts(RaidPageRules::DiskRow(texts, disks->struPhyDiskInfo[1]));
    EXPECT_EQ("2", spare[0]);
    EXPECT_EQ("WD-1", spare[5]);
    // The expected word comes from the same lookup the row uses. The test therefore pins which
    // byte feeds which column and stays valid when the wording or the language of the texts
    // changes.
    EXPECT_EQ(texts.GetPhysicalDiskTypeStr(1).toStdString(), spare[3]);
    const std::vector<std::string> member = RpTexts(RaidPageRules::DiskRow(texts, disks->struPhyDiskInfo[2]));
    EXPECT_EQ("Array1", member[2]);
    EXPECT_EQ(texts.GetPhysicalDiskTypeStr(3).toStdString(), member[3]);
}

TEST(RaidPageRulesTest, CountsNeverReachPastTheRecords) {
    RpBytes<tagNET_DVR_PHY_DISK_LIST> disks;
    // The headers claim 20 disks, 10 arrays and 4294967295 virtual disks, against 16, 8 and 128
    // entries in the records. The last claim would be -1 as a signed number, so the limit has to
    // hold for the unsigned value too.
    disks.U32(4, 20);
    RpBytes<tagNET_DVR_ARRAY_LIST> arrays;
    arrays.U32(4, 10);
    RpBytes<tagNET_DVR_VD_LIST> virtuals;
    virtuals.U32(4, 0xFFFFFFFFu);
    EXPECT_EQ(16, RaidPageRules::DiskCount(*disks.Make()));
    EXPECT_EQ(8, RaidPageRules::ArrayCount(*arrays.Make()));
    EXPECT_EQ(128, RaidPageRules::VirtualCount(*virtuals.Make()));
    // Member and spare counts past the 16 entries read the 16.
    RpBytes<tagNET_DVR_ARRAY_LIST> wide;
    // Members lie at 40 to 71 and spares at 72 to 103, two bytes each. With the count of 200 taken
    // at its word, the 17th member would be read from the first spare's bytes and the list would
    // then leave the entry.
    wide.U32(4, 1).U8(kRpDisk + 36, 200).U8(kRpDisk + 37, 17);
    for (int i = 0; i < 16; ++i) {
        wide.U16(kRpDisk + 40 + 2 * i, static_cast<uint16_t>(i)).U16(kRpDisk + 72 + 2 * i, static_cast<uint16_t>(i));
    }
    // The stored disk numbers 0 to 15 are shown as 1 to 16. Both lists hold the same numbers, so
    // the spare cell must equal the member cell although their claimed counts, 200 and 17, differ.
    const std::vector<std::string> row =
        RpTexts(RaidPageRules::ArrayRow(YKConfig::CRaidConfig(), wide.Make()->struArrayInfo[0]));
    EXPECT_EQ("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", row[3]);
    EXPECT_EQ(row[3], row[4]);
}

TEST(RaidPageRulesTest, ArrayRowsListMembersSparesAndFreeOfCapacity) {
    const YKConfig::CRaidConfig texts;
    RpBytes<tagNET_DVR_ARRAY_LIST> bytes;
    // The name takes bytes 20 to 35 in full and the member count 3 follows at 36, so a name read
    // up to a zero would pick up that byte as well. The spare count at 37 stays zero, which gives
    // the empty spare cell.
    bytes.U32(4, 1)
        .U16(kRpDisk + 0, 4)
        .U8(kRpDisk + 2, 5)
        .U32(kRpDisk + 8, 3u << 20)
        .U32(kRpDisk + 16, 1u << 20)
        .Text(kRpDisk + 20, "0123456789ABCDEF")  // 16 bytes, no zero
        .U8(kRpDisk + 36, 3)
        .U16(kRpDisk + 40, 0)
        .U16(kRpDisk + 42, 1)
        .U16(kRpDisk + 44, 2);
    const std::vector<std::string> row = RpTexts(RaidPageRules::ArrayRow(texts, bytes.Make()->struArrayInfo[0]));
    ASSERT_EQ(8u, row.size());
    EXPECT_EQ("5", row[0]) << "array number + 1";
    EXPECT_EQ("0123456789ABCDEF", row[1]) << "a full name stops at its 16 bytes";
    // The free amount comes first: 1 * 2^20 units at offset 16 give 1, and 3 * 2^20 units at
    // offset 8 give the 3 after the slash.
    EXPECT_EQ("1 / 3", row[2]);
    EXPECT_EQ("1,2,3", row[3]);
    EXPECT_EQ("", row[4]);
    EXPECT_EQ(texts.GetArrayTypeStr(5).toStdString(), row[6]);
}

TEST(RaidPageRulesTest, VirtualDiskRowsNameTheirArrayOrNone) {
    const YKConfig::CRaidConfig texts;
    RpBytes<tagNET_DVR_ARRAY_LIST> arrays;
    // The header counts two arrays, yet a third record with number 7 is filled in behind them. It
    // is there so that a search running past the count would find a match and show "Ghost".
    arrays.U32(4, 2)
        .U16(kRpDisk, 1)
        .Text(kRpDisk + 20, "Array1")
        .U16(kRpDisk + kRpArraySize, 2)
        .Text(kRpDisk + kRpArraySize + 20, "Array2")
        // A third record past the count is not an array.
        .U16(kRpDisk + 2 * kRpArraySize, 7)
        .Text(kRpDisk + 2 * kRpArraySize + 20, "Ghost");
    RpBytes<tagNET_DVR_VD_LIST> virtuals;
    // Each virtual disk names its array by number at offset 4. The first refers to array 2, the
    // second to number 7, which exists just in the record beyond the arrays' count.
    virtuals.U32(4, 2)
        .U16(kRpDisk + 0, 3)
        .U8(kRpDisk + 2, 1)
        .U8(kRpDisk + 3, 5)
        .U16(kRpDisk + 4, 2)
        .U8(kRpDisk + 6, 1)
        .Text(kRpDisk + 24, "Record1")
        .U32(kRpDisk + 40, 0)
        .U32(kRpDisk + 44, 200u << 20)
        .U16(kRpDisk + kRpVirtualSize + 0, 4)
        .U16(kRpDisk + kRpVirtualSize + 4, 7)
        .Text(kRpDisk + kRpVirtualSize + 24, "Lost");
    const auto arrayList = arrays.Make();
    const auto list = virtuals.Make();
    const std::vector<std::string> first = RpTexts(RaidPageRules::VirtualRow(texts, list->struVDInfo[0], *arrayList));
    ASSERT_EQ(7u, first.size());
    EXPECT_EQ("4", first[0]);
    EXPECT_EQ("Record1", first[1]);
    EXPECT_EQ("200", first[2]);
    // Number 2 is matched against the arrays' own numbers, not used as an index. As an index from
    // 0 it would pick the third record, "Ghost", while the matching array sits at index 1.
    EXPECT_EQ("Array2", first[3]);
    EXPECT_EQ(texts.GetVirtualDiskStatusStr(1).toStdString(), first[4]);
    EXPECT_EQ(texts.GetArrayTypeStr(5).toStdString(), first[5]);
    const std::vector<std::string> second = RpTexts(RaidPageRules::VirtualRow(texts, list->struVDInfo[1], *arrayList));
    EXPECT_EQ("", second[3]) << "array 7 lies past the list's count";
}

// ---- the RAID document and the adapter ----

TEST(RaidPageRulesTest, TheDocumentSwitchesControls) {
    // A default document has no capability at all, so each control checked here stays off, and
    // levelsCopied tells the page that there is no level list to take over.
    const RaidPageRules::SAbilityView none = RaidPageRules::AbilityView(RpRaid());
    EXPECT_FALSE(none.virtualTabEnabled);
    EXPECT_FALSE(none.rebuildShown);
    EXPECT_FALSE(none.rescanShown);
    EXPECT_FALSE(none.levelsCopied);

    // This document names one element for every control the view switches, so all flags have to be
    // on together. The two counts are handed on as text for the labels.
    const RaidPageRules::SAbilityView full = RaidPageRules::AbilityView(RpDocument(
        "<RaidAutoRebuild><Range>0,1</Range></RaidAutoRebuild><AdapterUpgrade><Range>1</Range></AdapterUpgrade>"
        "<MaxArrayCount><Value>4</Value></MaxArrayCount><MaxCreateVdCount><Value>16</Value></MaxCreateVdCount>"
        "<RaidMode><Range>1,5</Range></RaidMode><RebuildArray><Range>1</Range></RebuildArray>"
        "<MigrateArray><Range>1</Range></MigrateArray><ScanArray><Range>1</Range></ScanArray>"
        "<StopArray><Range>1</Range></StopArray><ArrayTaskSpeed><Range>0,1,2</Range></ArrayTaskSpeed>"));
    EXPECT_TRUE(full.autoRebuildEnabled && full.upgradeShown && full.rebuildShown && full.migrateShown &&
                full.unplugShown && full.rescanShown && full.virtualTabEnabled && full.speedShown && full.levelsCopied);
    EXPECT_EQ("4", full.arrayNumber.toStdString());
    EXPECT_EQ("16", full.virtualDiskNumber.toStdString());

    // An element that is present but carries the value 0 still switches the virtual disk tab off.
    // The other controls follow their own elements alone: ScanArray is there and RebuildArray is
    // not.
    const RaidPageRules::SAbilityView noVd = RaidPageRules::AbilityView(
        RpDocument("<MaxCreateVdCount><Value>0</Value></MaxCreateVdCount><ScanArray><Range>1</Range></ScanArray>"));
    EXPECT_FALSE(noVd.virtualTabEnabled);
    EXPECT_FALSE(noVd.rebuildShown);
    EXPECT_TRUE(noVd.rescanShown);
}

TEST(RaidPageRulesTest, SpareButtonAndSelectionBounds) {
    using E = RaidPageRules::ESpareButton;
    // Classifications 1 and 2 both offer to take the spare role away, 3 shows a disabled button
    // and 0 offers to set a spare. An unknown value such as -1 leaves the button as it is.
    const struct {
        int classification;
        E button;
    } rows[] = {{1, E::NonSpare}, {2, E::NonSpare}, {3, E::SetSpareDisabled}, {0, E::SetSpare}, {-1, E::Unchanged}};
    for (const auto& row : rows) {
        EXPECT_EQ(row.button, RaidPageRules::SpareButton(row.classification)) << row.classification;
    }
    // The index is valid from 0 to count - 1. The count itself is already outside, so 16 of 16 and
    // 8 of 8 both give -1, as a table with no current row does.
    EXPECT_EQ(-1, RaidPageRules::SelectIndex(-1, 16));
    EXPECT_EQ(0, RaidPageRules::SelectIndex(0, 16));
    EXPECT_EQ(15, RaidPageRules::SelectIndex(15, 16));
    EXPECT_EQ(-1, RaidPageRules::SelectIndex(16, 16));
    EXPECT_EQ(-1, RaidPageRules::SelectIndex(8, 8));
    EXPECT_EQ(127, RaidPageRules::SelectIndex(127, 128));
}

TEST(RaidPageRulesTest, AdapterValuesWithAndWithoutACapableDocument) {
    const YKConfig::CRaidConfig texts;
    RpBytes<tagNET_DVR_RAID_ADAPTER_INFO> bytes;
    // The four 16-bit words from offset 4 form the version 5.0.2.0007, with the last part padded
    // to four digits. The bytes at 13 and 14 are set to opposite values so that migrate and expand
    // cannot be swapped unnoticed.
    bytes.U16(4, 5)
        .U16(6, 0)
        .U16(8, 2)
        .U16(10, 7)
        .U8(12, 8)
        .U8(13, 0)
        .U8(14, 1)
        .U16(16, 0x0005)
        .U16(18, 0x0011)
        .U8(20, 1);
    const auto adapter = bytes.Make();
    EXPECT_EQ("5.0.2.0007", RaidPageRules::VersionText(*adapter).toStdString());

    // With an empty document the adapter's own fields decide, and the level list {1, 5} passed in
    // is ignored: the RAID types come from the adapter's word 0x0011.
    const RaidPageRules::SAdapterValues plain = RaidPageRules::AdapterValues(texts, RpRaid(), {1, 5}, *adapter);
    EXPECT_EQ("8", plain.interfaceNumber.toStdString()) << "the adapter's own count";
    EXPECT_EQ(texts.GetInterfaceTypeStr(5).toStdString(), plain.interfaceType.toStdString());
    EXPECT_EQ(texts.GetRaidTypeStr(0x0011).toStdString(), plain.raidType.toStdString());
    EXPECT_EQ("No", plain.migrate.toStdString()) << "the adapter's migration byte";
    EXPECT_EQ("Yes", plain.expand.toStdString());
    EXPECT_TRUE(plain.autoRebuildShown);

    const RpRaid document = RpDocument(
        "<MaxPdCount><Value>16</Value></MaxPdCount>"
        "<MigrateArray><Range>1</Range></MigrateArray>");
    // Once the document has capabilities it takes precedence: 16 interfaces replace the adapter's
    // 8, the types come from the level list, and MigrateArray turns the adapter's "No" into "Yes".
    const RaidPageRules::SAdapterValues capable = RaidPageRules::AdapterValues(texts, document, {1, 5}, *adapter);
    EXPECT_EQ("16", capable.interfaceNumber.toStdString()) << "MaxPdCount, not the adapter's 8";
    EXPECT_EQ(texts.GetRaidTypeStrByAbility({1, 5}).toStdString(), capable.raidType.toStdString());
    EXPECT_EQ("Yes", capable.migrate.toStdString());
    // The auto rebuild control was shown with the empty document and is hidden here. A missing
    // RaidAutoRebuild element therefore counts against the control only when the document has
    // other capabilities.
    EXPECT_FALSE(capable.autoRebuildShown) << "a capable document without RaidAutoRebuild";
}

// ---- states ----

TEST(RaidPageRulesTest, RescanAndUnplugStates) {
    // State 1 is the sole one that asks for a reload and 3 the sole one that counts as running.
    // Code 4 differs between the two operations: no support for a rescan, a missing array for an
    // unplug, whose "not support" is 5.
    const struct {
        bool unplug;
        long state;
        const char* text;  // null: the label keeps its text
        bool running;
        bool reload;
    } rows[] = {
        {false, 1, "Rescan raid succeed.", false, true},
        {false, 2, "Rescan raid failed.", false, false},
        {false, 3, "Rescan raid, please don't close the window...", true, false},
        {false, 4, "The device is not support.", false, false},
        {false, 7, nullptr, false, false},
        {true, 1, "Unplug disk succeed.", false, true},
        {true, 2, "Unplug disk failed.", false, false},
        {true, 3, "Unplug disk, please don't close the window...", true, false},
        {true, 4, "The array is not exist.", false, false},
        {true, 5, "The device is not support.", false, false},
        {true, 0, nullptr, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.unplug ? "unplug " : "rescan ") + std::to_string(row.state));
        const RaidPageRules::SProgressState state =
            row.unplug ? RaidPageRules::UnplugState(row.state) : RaidPageRules::RescanState(row.state);
        // An unnamed code keeps the label's text but still reports running as false, so a state
        // the table does not know cannot leave the page waiting.
        EXPECT_EQ(row.text != nullptr, state.textChanged);
        if (row.text != nullptr) {
            EXPECT_EQ(row.text, state.text.toStdString());
        }
        EXPECT_EQ(row.running, state.running);
        EXPECT_EQ(row.reload, state.reload);
    }
}

TEST(RaidPageRulesTest, UpgradeStatesGiveTextAndBar) {
    // A bar of -1 is not a position: while the device is still upgrading, the bar is left to the
    // progress figure. A code outside 1 to 5 reads as a failure, with an emptied bar and a box.
    const struct {
        int state;
        const char* text;
        int bar;
        bool boxed;
    } rows[] = {
        {1, "Upgrade is successful, please reboot remote device.", 100, false},
        {2, "Upgrading now...", -1, false},
        {3, "Upgrade failed!", 0, true},
        {4, "Network is broken, unknown status.", 0, true},
        {5, "Document language upgrade version does not match.", 0, true},
        {-1, "Upgrade failed!", 0, true},
        {0, "Upgrade failed!", 0, true},
        {6, "Upgrade failed!", 0, true},
    };
    for (const auto& row : rows) {
        const RaidPageRules::SUpgradeState state = RaidPageRules::UpgradeState(row.state);
        EXPECT_EQ(row.text, state.text.toStdString()) << row.state;
        EXPECT_EQ(row.bar, state.bar) << row.state;
        EXPECT_EQ(row.boxed, state.boxed) << row.state;
    }
}

TEST(RaidPageRulesTest, MigrationTargetsPerLevelCode) {
    // The level code selects the element: 1 reads RAID0, 5 reads RAID5 and 9 reads RAID60. The
    // ranges all differ, so a wrong mapping shows in the result.
    const RpRaid document = RpDocument(
        "<MigrateArrayType><RAID0><Range>5,6</Range></RAID0>"
        "<RAID5><Range>6</Range></RAID5><RAID60><Range>9</Range></RAID60>"
        "</MigrateArrayType>");
    std::vector<int> targets;
    EXPECT_TRUE(RaidPageRules::MigrateTargets(document, 5, targets));
    EXPECT_EQ(std::vector<int>{6}, targets);
    // The same vector is used again with {6} still in it. The expected {5, 6} shows that a
    // successful call replaces the content rather than adding to it.
    EXPECT_TRUE(RaidPageRules::MigrateTargets(document, 1, targets));
    EXPECT_EQ((std::vector<int>{5, 6}), targets);
    EXPECT_TRUE(RaidPageRules::MigrateTargets(document, 9, targets));
    EXPECT_EQ(std::vector<int>{9}, targets);
    std::vector<int> kept{42};
    // On a false return the caller's vector is left alone, which the 42 proves for a code above
    // the known levels, for code 0 and for a document without the element.
    EXPECT_FALSE(RaidPageRules::MigrateTargets(document, 10, kept));
    EXPECT_FALSE(RaidPageRules::MigrateTargets(document, 0, kept));
    EXPECT_FALSE(RaidPageRules::MigrateTargets(RpRaid(), 5, kept)) << "no MigrateArrayType";
    EXPECT_EQ(std::vector<int>{42}, kept);
}

TEST(RaidPageRulesTest, UpgradePathFitsWithItsZeroOrIsRefused) {
    char buffer[RaidPageRules::kUpgradePathBytes];
    std::memset(buffer, 'x', sizeof(buffer));
    // A path may have at most 511 bytes, because the byte at index 511 is needed for the
    // terminating zero. The buffer is filled with 'x' first so that this zero must have been
    // written by the call.
    const QByteArray fits(511, 'a');
    ASSERT_TRUE(RaidPageRules::UpgradePath(fits, buffer));
    EXPECT_EQ(0, std::memcmp(buffer, fits.constData(), 511));
    EXPECT_EQ('\0', buffer[511]);
    std::memset(buffer, 'x', sizeof(buffer));
    EXPECT_FALSE(RaidPageRules::UpgradePath(QByteArray(512, 'a'), buffer)) << "a cut path names another file";
    EXPECT_FALSE(RaidPageRules::UpgradePath(QByteArray(600, 'a'), buffer));
    // A refusal leaves the whole buffer zeroed, with neither the 'x' filling nor the start of the
    // refused path remaining in it.
    EXPECT_EQ(std::string(sizeof(buffer), '\0'), std::string(buffer, sizeof(buffer)));
    EXPECT_TRUE(RaidPageRules::UpgradePath(QByteArray(), buffer)) << "an empty path goes to the device";
}

// ---- the virtual disk dialog ----

// An allocation record: count at 4, 12-byte slots from 8 (slot 0, flag 2,
// capacity high 4, low 8).
RpBytes<tagNET_DVR_ARRAY_SPACE_ALLOC_INFO>& RpSlot(RpBytes<tagNET_DVR_ARRAY_SPACE_ALLOC_INFO>& bytes, int position,
                                                   int slot, bool allocated, uint64_t size) {
    // Position 2, for example, starts at 8 + 12 * 2 = 32. The position in the list and the slot
    // number stored there are independent, and the tests give them different values.
    const size_t at = 8 + 12 * static_cast<size_t>(position);
    return bytes.U16(at, static_cast<uint16_t>(slot))
        .U8(at + 2, allocated ? 1 : 0)
        .U32(at + 4, static_cast<uint32_t>(size >> 32))
        .U32(at + 8, static_cast<uint32_t>(size & 0xFFFFFFFFu));
}

TEST(RaidPageRulesTest, SlotsOfAGigabyteOrMoreKeepTheirPositionAndName) {
    RpBytes<tagNET_DVR_ARRAY_SPACE_ALLOC_INFO> space;
    space.U8(4, 3);
    // The list leaves out the slot below 2^20 units, but the shown index is still the position in
    // the record plus one. The first listed row therefore has index 2, not 1.
    RpSlot(space, 0, 9, false, 1ull << 19);  // half a gigabyte: not listed
    RpSlot(space, 1, 3, true, 200ull << 20);
    RpSlot(space, 2, 4, true, 50ull << 20);
    RpBytes<tagNET_DVR_VD_LIST> virtuals;
    // Two virtual disks carry number 4, "Old" and "Archive". The slot takes the name of the later
    // one, so the search must not end at its first match.
    virtuals.U32(4, 3)
        .U16(kRpDisk, 4)
        .Text(kRpDisk + 24, "Old")
        .U16(kRpDisk + kRpVirtualSize, 3)
        .Text(kRpDisk + kRpVirtualSize + 24, "Video")
        .U16(kRpDisk + 2 * kRpVirtualSize, 4)
        .Text(kRpDisk + 2 * kRpVirtualSize + 24, "Archive");
    const std::vector<RaidPageRules::SSlotRow> rows = RaidPageRules::SlotRows(*space.Make(), *virtuals.Make());
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(2, rows[0].index);
    EXPECT_EQ(3, rows[1].index);
    EXPECT_EQ(200u, rows[0].gigabytes);
    EXPECT_EQ("Video", rows[0].name.toStdString());
    EXPECT_EQ(50u, rows[1].gigabytes);
    EXPECT_EQ("Archive", rows[1].name.toStdString()) << "the last virtual disk of the slot's number";
    EXPECT_EQ(4, rows[1].slot);
    EXPECT_EQ(0, RaidPageRules::CurrentSlotRow(rows)) << "none free: the first row";

    RpBytes<tagNET_DVR_ARRAY_SPACE_ALLOC_INFO> edge;
    edge.U8(4, 200);  // claims more than the 128 slots
    RpSlot(edge, 0, 1, true, 1ull << 20);
    // One unit less than a gigabyte drops this slot, while exactly 2^20 units keep the one before
    // it. Positions that are not filled in hold 0 units and drop out in the same way.
    RpSlot(edge, 1, 2, false, (1ull << 20) - 1);
    RpSlot(edge, 2, 5, false, 7ull << 20);
    // The size has its top bit set and is left out as a negative count. Read as unsigned it would
    // be listed with an enormous capacity.
    RpSlot(edge, 3, 6, false, (1ull << 63) + (5ull << 20));  // negative as a signed count
    RpSlot(edge, 127, 8, false, 2ull << 20);
    const std::vector<RaidPageRules::SSlotRow> edgeRows = RaidPageRules::SlotRows(*edge.Make(), *virtuals.Make());
    ASSERT_EQ(3u, edgeRows.size());
    EXPECT_EQ(1u, edgeRows[0].gigabytes) << "exactly 1048576 units";
    EXPECT_EQ("", edgeRows[0].name.toStdString()) << "no virtual disk holds slot 1";
    EXPECT_EQ(3, edgeRows[1].index);
    EXPECT_EQ(128, edgeRows[2].index);
    // The preselected row is counted among the listed rows: row 0 is allocated, so row 1 is the
    // first free one, although its slot lies at position 2 of the record. With no rows at all the
    // answer is -1.
    EXPECT_EQ(1, RaidPageRules::CurrentSlotRow(edgeRows)) << "the first free row";
    EXPECT_EQ(-1, RaidPageRules::CurrentSlotRow({}));
}

TEST(RaidPageRulesTest, CreateChecksInOrder) {
    using E = RaidPageRules::ECreateRefusal;
    // The name is checked before the capacity, as the row with both empty shows. Blanks count as
    // empty, a capacity of "0" is treated like a missing one, and 100 is the lowest size accepted.
    const struct {
        const char* name;
        const char* capacity;
        E refusal;
        const char* text;
    } rows[] = {
        {"   ", "500", E::NameEmpty, "Name cannot be empty."},
        {"", "", E::NameEmpty, "Name cannot be empty."},
        {"VD", " ", E::CapacityEmpty, "Capacity cannot be empty."},
        {"VD", "0", E::CapacityEmpty, "Capacity cannot be empty."},
        {"VD", "99", E::CapacityLow, "The capacity can't be lower than 100GB."},
        {"VD", "100", E::None, ""},
        {" VD ", "99999999", E::None, ""},
    };
    for (const auto& row : rows) {
        const E refusal = RaidPageRules::CheckCreate(QString::fromUtf8(row.name), QString::fromUtf8(row.capacity));
        EXPECT_EQ(row.refusal, refusal) << row.name << "/" << row.capacity;
        EXPECT_EQ(row.text, RaidPageRules::RefusalText(refusal).toStdString());
    }
}

TEST(RaidPageRulesTest, TheRequestCarriesGigabytesInTwoWordsAndSixteenNameBytes) {
    // Gigabytes times 2^20 are split into two 32-bit words. 4096 gives exactly 2^32, so high 1 and
    // low 0. 99999999 gives high 24414, and the remaining 255 gigabytes go into the low word as
    // 255 * 2^20.
    const struct {
        unsigned long long gigabytes;
        uint32_t high;
        uint32_t low;
    } rows[] = {{100, 0, 100u << 20}, {4096, 1, 0}, {4097, 1, 1u << 20}, {99999999, 99999999u >> 12, 99999999u << 20}};
    for (const auto& row : rows) {
        const tagNET_DVR_OPERATE_VD_PARAM request =
            RaidPageRules::VirtualDiskRequest(2, 0x105, 1, row.gigabytes, QByteArray("0123456789ABCDEFGHIJ"));
        std::vector<uint8_t> bytes(sizeof(request));
        std::memcpy(bytes.data(), &request, sizeof(request));
        // The offsets read below hold only for a 44-byte request: array number at 0, slot at 2,
        // the third argument at 3, the size words at 4 and 8, the name from 12 to 27 and zeros
        // from there on.
        ASSERT_EQ(44u, bytes.size());
        uint32_t high = 0;
        uint32_t low = 0;
        std::memcpy(&high, &bytes[4], 4);
        std::memcpy(&low, &bytes[8], 4);
        EXPECT_EQ(row.high, high) << row.gigabytes;
        EXPECT_EQ(row.low, low) << row.gigabytes;
        EXPECT_EQ(2, bytes[0] | (bytes[1] << 8));
        EXPECT_EQ(0x05, bytes[2]) << "the slot's low 8 bits";
        EXPECT_EQ(1, bytes[3]);
        // The 20-byte name is cut to the field's 16 bytes with no terminating zero. The zeros
        // checked next prove that the rest of the name did not spill into the bytes behind it.
        EXPECT_EQ("0123456789ABCDEF", std::string(reinterpret_cast<const char*>(&bytes[12]), 16));
        EXPECT_EQ(std::vector<uint8_t>(16, 0), std::vector<uint8_t>(bytes.begin() + 28, bytes.end()));
    }
}

TEST(RaidPageRulesTest, InitialiseTypesFromTheDocument) {
    const RpRaid listed = RpDocument("<VdInitType><Range>2,0</Range></VdInitType>");
    const RaidPageRules::SInitTypes some = RaidPageRules::VdInitTypes(&listed);
    EXPECT_TRUE(some.shown);
    // The codes come out in ascending order whatever order the document lists them in: "2,0"
    // becomes 0, 2.
    EXPECT_EQ((std::vector<int>{0, 2}), some.codes);
    // A 0 in the range is not enough to show the choice: together with the unknown code 3 it gives
    // a hidden control and no codes.
    const RpRaid hidden = RpDocument("<VdInitType><Range>0,3</Range></VdInitType>");
    const RaidPageRules::SInitTypes none = RaidPageRules::VdInitTypes(&hidden);
    EXPECT_FALSE(none.shown);
    EXPECT_TRUE(none.codes.empty());
    const RpRaid empty;
    // An empty document and a null pointer are told apart. The empty one offers all three types,
    // the null one offers none.
    EXPECT_EQ((std::vector<int>{0, 1, 2}), RaidPageRules::VdInitTypes(&empty).codes) << "nothing capable: all";
    EXPECT_TRUE(RaidPageRules::VdInitTypes(nullptr).codes.empty());
    EXPECT_EQ("Background Initialize", RaidPageRules::InitTypeText(2).toStdString());
}

}  // namespace

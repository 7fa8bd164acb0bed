// The rules the record file and picture searches share, on byte fixtures:
// the channels a device offers, the two search conditions, the lock and
// backup controls, the backup blocks gathered from ticked rows and where
// the backup dialog goes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QStandardItemModel>

#include <gtest/gtest.h>

#include "record/FilePageRules.h"
#include "record/RecordSearchRows.h"

namespace filepagerules {
namespace {

using YKConfig::BasicCapability;
using YKConfig::FilePageRules;

// Every byte is zero when the record is handed out, padding included, so a test that finds a
// nonzero byte later knows that something wrote it. Record must be a plain structure, since memset
// goes straight over it.
template <class Record>
std::unique_ptr<Record> FilePageZeroed() {
    auto record = std::make_unique<Record>();
    std::memset(record.get(), 0, sizeof(Record));
    return record;
}

// The offset counts bytes from the start of the record and T fixes how many are written, so call
// sites name T outright: a bare 7 would write four bytes. memcpy lets the offset be unaligned, as
// 19033 is. Nothing checks the end; the caller keeps offset + sizeof(T) inside the record.
template <class T>
void FilePagePut(void* record, size_t offset, T value) {
    std::memcpy(static_cast<unsigned char*>(record) + offset, &value, sizeof(value));
}

// Reads in the machine's own byte order, like FilePagePut. Going through a local copy avoids an
// unaligned access, and lets the tests pin the layout by number without using the structure's
// field names.
template <class T>
T FilePageGet(const void* record, size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const unsigned char*>(record) + offset, sizeof(value));
    return value;
}

// Device parameters with the analog channel count at 124 and the type at 138.
std::unique_ptr<NET_DVR_DEVICECFG_V40> FilePageDevice(uint8_t analog, uint16_t type) {
    auto device = FilePageZeroed<NET_DVR_DEVICECFG_V40>();
    FilePagePut<uint8_t>(device.get(), 124, analog);
    // The type needs both bytes: 2201 is 0x0899, so a reader that took only the byte at 138 would
    // see 153.
    FilePagePut<uint16_t>(device.get(), 138, type);
    return device;
}

// IP channel parameters with the first IP channel at 16 and the listed
// slots bound (device number low byte at 19033 + 496 j, high at 19035 + 496 j).
std::unique_ptr<NET_DVR_IPPARACFG_V40> FilePageIpGroup(int32_t first,
                                                       const std::vector<std::pair<int, uint16_t>>& bound) {
    auto group = FilePageZeroed<NET_DVR_IPPARACFG_V40>();
    FilePagePut<int32_t>(group.get(), 16, first);
    // slot.first is the slot counted from 0 and slot.second the device number. Device 256 is
    // stored as 0 in the low byte and 1 in the high byte; the byte between the two stays zero.
    for (const auto& slot : bound) {
        FilePagePut<uint8_t>(group.get(), 19033 + 496 * slot.first, static_cast<uint8_t>(slot.second & 0xFF));
        FilePagePut<uint8_t>(group.get(), 19035 + 496 * slot.first, static_cast<uint8_t>(slot.second >> 8));
    }
    return group;
}

// Turns the items into plain pairs, which the test library can compare and print. The order is
// kept, so a list in the wrong order fails as well as one with wrong entries.
std::vector<std::pair<std::string, unsigned>> FilePageItems(const std::vector<FilePageRules::SChannelItem>& items) {
    std::vector<std::pair<std::string, unsigned>> out;
    for (const auto& item : items) {
        out.emplace_back(item.text.toStdString(), item.data);
    }
    return out;
}

// An item's data is its channel less one: "Camera 01" holds 0, and with a first IP channel of 33
// slot 0 holds 32 and slot 2 holds 34. The number in the text is the slot plus one, so the unbound
// slot 1 leaves a gap and "IP Camera 02" is missing.
TEST(FilePageRulesTest, ChannelsComeFromTheDeviceAndItsBoundIpSlots) {
    const auto device = FilePageDevice(4, 2201);
    EXPECT_EQ(4, FilePageRules::AnalogChannelCount(*device));
    EXPECT_EQ(2201, FilePageRules::DeviceType(*device));
    EXPECT_EQ(2301, FilePageRules::DeviceType(*FilePageDevice(0, 2301)));

    // Slot 2 is bound to device 7 yet must appear as "IP Camera 03": the device number only
    // decides whether the slot is listed, never its text or channel.
    const auto group = FilePageIpGroup(33, {{0, 1}, {2, 7}});
    EXPECT_EQ(33, FilePageRules::FirstIpChannel(*group));
    auto items = FilePageRules::AnalogItems(FilePageRules::AnalogChannelCount(*device), QStringLiteral("Camera "));
    const auto ip =
        FilePageRules::IpItems(FilePageRules::FirstIpChannel(*group), {group.get()}, QStringLiteral("IP Camera "));
    // Analog items come first and the IP items are appended, the order in which the page's channel
    // box shows them.
    items.insert(items.end(), ip.begin(), ip.end());
    EXPECT_EQ((std::vector<std::pair<std::string, unsigned>>{{"Camera 01", 0},
                                                             {"Camera 02", 1},
                                                             {"Camera 03", 2},
                                                             {"Camera 04", 3},
                                                             {"IP Camera 01", 32},
                                                             {"IP Camera 03", 34}}),
              FilePageItems(items));
    // "IP Camera 03" searches channel 35; an empty combo channel 1.
    EXPECT_EQ(35, FilePageRules::SearchedChannel(QVariant(34u)));
    EXPECT_EQ(1, FilePageRules::SearchedChannel(QVariant()));

    // A first channel near either end of int: every listed slot searches its
    // own channel, and one whose channel no int holds is not listed.
    const struct {
        // With INT32_MAX slot 2 would be two past the largest int, so only slot 0 is left. With
        // INT32_MIN the channel less one fits no int, but as unsigned data it is 0x7FFFFFFF, and
        // adding one gives 0x80000000, which is INT32_MIN again.
        int32_t start;
        std::vector<std::pair<std::string, int>> searched;
    } starts[] = {
        {33, {{"IP Camera 01", 33}, {"IP Camera 03", 35}}},
        {INT32_MAX, {{"IP Camera 01", INT32_MAX}}},
        {INT32_MIN, {{"IP Camera 01", INT32_MIN}, {"IP Camera 03", INT32_MIN + 2}}},
    };
    for (const auto& c : starts) {
        const auto spoilt = FilePageIpGroup(c.start, {{0, 1}, {2, 7}});
        std::vector<std::pair<std::string, int>> searched;
        // Each item's data goes through a QVariant and SearchedChannel, the way back from a chosen
        // combo entry to a channel, so this checks the round trip and not just the stored number.
        for (const FilePageRules::SChannelItem& item : FilePageRules::IpItems(
                 FilePageRules::FirstIpChannel(*spoilt), {spoilt.get()}, QStringLiteral("IP Camera "))) {
            searched.emplace_back(item.text.toStdString(), FilePageRules::SearchedChannel(QVariant(item.data)));
        }
        EXPECT_EQ(c.searched, searched) << c.start;
    }
}

// The device number is split over two bytes, and either one being nonzero binds the slot. 256 and
// 512 have a low byte of 0, so a test of the low byte alone would drop those cameras from the
// list.
TEST(FilePageRulesTest, AnIpSlotCountsWhateverByteOfItsDeviceNumberIsSet) {
    const struct {
        const char* what;
        uint16_t device;
        bool bound;
    } cases[] = {
        {"no device", 0, false},   {"device 1", 1, true},
        {"device 255", 255, true}, {"device 256: low byte 0", 256, true},
        {"device 512", 512, true},
    };
    for (const auto& c : cases) {
        const auto group = FilePageIpGroup(33, {{5, c.device}});
        EXPECT_EQ(c.bound, FilePageRules::IpSlotInUse(*group, 5)) << c.what;
        // The neighbouring slot stays unbound in each case, which shows that the slot's position
        // is computed with the right stride of 496 bytes.
        EXPECT_FALSE(FilePageRules::IpSlotInUse(*group, 4)) << c.what;
    }
    // Slot 63 is the last one, with its low byte at 19033 + 496 * 63 = 50281. Indexes 64 and -1
    // have to be turned down by the index itself, before any byte is read, because their positions
    // are not slots of this group.
    const auto full = FilePageIpGroup(33, {{63, 1}});
    EXPECT_TRUE(FilePageRules::IpSlotInUse(*full, 63));
    EXPECT_FALSE(FilePageRules::IpSlotInUse(*full, 64)) << "past the 64 entries of a group";
    EXPECT_FALSE(FilePageRules::IpSlotInUse(*full, -1));
}

// A slot's place is 64 times its group's index plus the slot. Slot 2 of the second group is place
// 66, so its text says 67 and its data is 33 + 66 - 1 = 98. The second group's own first channel
// is 0 and plays no part: the first channel is passed in once for the whole list.
TEST(FilePageRulesTest, LaterGroupsNumberTheirCamerasOnFromTheFirst) {
    const auto first = FilePageIpGroup(33, {{63, 3}});
    const auto second = FilePageIpGroup(0, {{0, 4}, {2, 5}});
    EXPECT_EQ((std::vector<std::pair<std::string, unsigned>>{
                  {"IP Camera 64", 95}, {"IP Camera 65", 96}, {"IP Camera 67", 98}}),
              FilePageItems(FilePageRules::IpItems(33, {first.get(), second.get()}, QStringLiteral("IP Camera "))));
    // A device without analog channels gives an empty list, not one "Camera 01" entry.
    EXPECT_TRUE(FilePageRules::AnalogItems(0, QStringLiteral("Camera ")).empty());
}

// The layout pinned here is the channel at 0, the file type at 4, the lock filter at 8, the start
// time at 48 and the stop time at 72. The bytes from 12 to 47 and from 96 to the end must be zero.
TEST(FilePageRulesTest, TheRecordConditionCarriesChannelLockFilterAndSpan) {
    const QDateTime start(QDate(2026, 3, 10), QTime(0, 0, 0));
    const QDateTime stop(QDate(2026, 3, 10), QTime(23, 59, 59));
    const struct {
        // The attribute is the page's own choice value and not the filter sent to the device: All
        // becomes 255, Unlocked 0 and Locked 1. Passing it through unchanged would ask for the
        // wrong files.
        int attribute;
        uint32_t filter;
    } cases[] = {
        {FilePageRules::AttributeAll, 255}, {FilePageRules::AttributeUnlocked, 0}, {FilePageRules::AttributeLocked, 1}};
    for (const auto& c : cases) {
        const NET_DVR_FILECOND_V40 condition = FilePageRules::RecordCondition(35, c.attribute, start, stop);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&condition);
        // The offsets and the scan up to byte 160 below hold only for a structure of this size, so
        // the size is pinned before the fields are read.
        EXPECT_EQ(160u, sizeof(condition));
        EXPECT_EQ(35, FilePageGet<int32_t>(bytes, 0));
        EXPECT_EQ(255u, FilePageGet<uint32_t>(bytes, 4));
        EXPECT_EQ(c.filter, FilePageGet<uint32_t>(bytes, 8)) << c.attribute;
        const uint32_t startFields[] = {2026, 3, 10, 0, 0, 0};
        const uint32_t stopFields[] = {2026, 3, 10, 23, 59, 59};
        for (size_t i = 0; i < 6; ++i) {
            // A time is six 32-bit fields in the order year, month, day, hour, minute, second. The
            // stop hour, i = 3, is read at 72 + 12 = 84 and must be 23. The month is counted from
            // 1, so March is 3.
            EXPECT_EQ(startFields[i], FilePageGet<uint32_t>(bytes, 48 + 4 * i)) << i;
            EXPECT_EQ(stopFields[i], FilePageGet<uint32_t>(bytes, 72 + 4 * i)) << i;
        }
        for (size_t at = 12; at < 48; ++at) {
            EXPECT_EQ(0, bytes[at]) << at;
        }
        for (size_t at = 96; at < 160; ++at) {
            EXPECT_EQ(0, bytes[at]) << at;
        }
    }
    // Only the data and its order are compared; the texts are left to the page tests. The order
    // matters because the first item is the one a freshly filled box selects.
    EXPECT_EQ((std::vector<int>{0, 1, 2}), [] {
        std::vector<int> data;
        for (const auto& item : FilePageRules::AttributeItems()) {
            data.push_back(item.data);
        }
        return data;
    }());
}

// The picture condition is laid out differently from the record one: the size at 0, the channel at
// 4, a single type byte at 8, the start at 52 and the stop at 76, with 140 bytes scanned in all.
TEST(FilePageRulesTest, ThePictureConditionTakesTheTypeAsEightBits) {
    const QDateTime start(QDate(2026, 3, 10), QTime(8, 0, 0));
    // The stop differs from the start in day, hour, minute and second, so swapping the two times
    // or two of those fields changes at least one compared value.
    const QDateTime stop(QDate(2026, 3, 11), QTime(9, 30, 15));
    const struct {
        int type;
        uint8_t sent;
    } cases[] = {{255, 255}, {10, 10}, {6, 6}, {0, 0}, {0x1FF, 0xFF}};
    for (const auto& c : cases) {
        const NET_DVR_FIND_PICTURE_PARAM condition = FilePageRules::PictureCondition(33, c.type, start, stop);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&condition);
        EXPECT_EQ(0u, FilePageGet<uint32_t>(bytes, 0)) << "the search sets the size itself";
        EXPECT_EQ(33, FilePageGet<int32_t>(bytes, 4));
        EXPECT_EQ(c.sent, bytes[8]) << c.type;
        // For the type 0x1FF this also shows that the ninth bit is cut off and does not spill into
        // byte 9.
        for (size_t at = 9; at < 52; ++at) {
            EXPECT_EQ(0, bytes[at]) << at;
        }
        const uint32_t startFields[] = {2026, 3, 10, 8, 0, 0};
        const uint32_t stopFields[] = {2026, 3, 11, 9, 30, 15};
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(startFields[i], FilePageGet<uint32_t>(bytes, 52 + 4 * i)) << i;
            EXPECT_EQ(stopFields[i], FilePageGet<uint32_t>(bytes, 76 + 4 * i)) << i;
        }
        for (size_t at = 100; at < 140; ++at) {
            EXPECT_EQ(0, bytes[at]) << at;
        }
    }
    // The arguments are start, then stop, and they are passed the wrong way round here on purpose:
    // a span is refused only when its start is later than its stop.
    EXPECT_TRUE(FilePageRules::SpanRefused(stop, start));
    EXPECT_FALSE(FilePageRules::SpanRefused(start, start)) << "equal times are searched";
    EXPECT_FALSE(FilePageRules::SpanRefused(start, stop));
}

// A vector of pairs keeps the order and the repeated codes. A map keyed by code would lose one of
// the two entries that carry 10.
std::vector<std::pair<std::string, int>> FilePageTypes(FilePageRules::EPictureTypes list) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& item : FilePageRules::PictureTypes(list)) {
        out.emplace_back(item.text, item.data);
    }
    return out;
}

TEST(FilePageRulesTest, PictureTypeListsOfTheSearchPageAndTheFilesPage) {
    // "PIR Alarm" and "Capture" share the code 10, so a code does not lead back to one text; a
    // chosen entry has to be found by its text or index. The codes are not continuous either: 5,
    // 7, 8, 9 and 14 are absent.
    const std::vector<std::pair<std::string, int>> page = {{"All", 255},
                                                           {"Normal", 0},
                                                           {"Motion", 1},
                                                           {"Alarm", 2},
                                                           {"Alarm | Motion", 3},
                                                           {"Alarm & Motion", 4},
                                                           {"Continuous Capture", 6},
                                                           {"PIR Alarm", 10},
                                                           {"Wireless Alarm", 11},
                                                           {"Emergency Alarm", 12},
                                                           {"Capture", 10},
                                                           {"Face Alarm", 13},
                                                           {"Intrusion Detection", 15},
                                                           {"Scene Change Detection", 16}};
    EXPECT_EQ(page, FilePageTypes(FilePageRules::EPictureTypes::SearchPage));
    std::vector<std::pair<std::string, int>> files = page;
    // Index 11 is "Face Alarm" on the search page. The files page gives the same code 13 another
    // text and adds two entries at the end, so the two lists agree in everything else.
    files[11] = {"Face Detection", 13};
    files.emplace_back("Playback Capture", 17);
    files.emplace_back("VCA", 18);
    EXPECT_EQ(files, FilePageTypes(FilePageRules::EPictureTypes::FilesPage));
}

// The argument is a run of complete elements placed inside SoftwareCapability, so the result
// always has a software part, even when the element under test is absent from it.
BasicCapability FilePageBasic(const char* software) {
    return BasicCapability(std::string("<BasicCapability version=\"2.0\"><SoftwareCapability>") + software +
                           "</SoftwareCapability></BasicCapability>");
}

// Without a parsed software part the controls stay shown, and a document with only a hardware part
// counts as that case. Once it is parsed, the lock and backup elements decide. Type 2301 loses the
// attribute box in every case but keeps the status column whenever locking is supported or
// unknown.
TEST(FilePageRulesTest, LockAndBackupControlsFollowAParsedSoftwarePart) {
    const BasicCapability unparsed;
    const BasicCapability hardwareOnly(
        "<BasicCapability version=\"2.0\"><HardwareCapability><USBNum>2</USBNum></HardwareCapability>"
        "</BasicCapability>");
    const struct {
        const char* what;
        BasicCapability basic;
        int type;
        bool attribute;
        bool status;
        bool backup;  // from a shown button
    } cases[] = {
        {"lock and backup", FilePageBasic("<BackupSupport>true</BackupSupport><FileLockSupport>true</FileLockSupport>"),
         2201, true, true, true},
        {"neither", FilePageBasic("<SNMPSupport>true</SNMPSupport>"), 2201, false, false, false},
        {"not parsed", unparsed, 2201, true, true, true},
        {"software part missing", hardwareOnly, 2201, true, true, true},
        {"2301 parsed with lock", FilePageBasic("<FileLockSupport>true</FileLockSupport>"), 2301, false, true, false},
        {"2301 unparsed", unparsed, 2301, false, true, true},
        {"2301 without lock", FilePageBasic("<SNMPSupport>true</SNMPSupport>"), 2301, false, false, false},
    };
    for (const auto& c : cases) {
        const FilePageRules::SLockControls lock = FilePageRules::LockControls(c.basic, c.type);
        EXPECT_EQ(c.attribute, lock.attributeShown) << c.what;
        EXPECT_EQ(c.status, lock.statusColumnShown) << c.what;
        // The second argument is whether the button is shown now. It matters only without a parsed
        // software part, where the button stays as it was; a parsed one overrides it, as "neither"
        // turns true into false.
        EXPECT_EQ(c.backup, FilePageRules::BackupShown(c.basic, true)) << c.what;
    }
    EXPECT_FALSE(FilePageRules::BackupShown(unparsed, false)) << "an unparsed document keeps a hidden button hidden";
}

// A found record built byte by byte: name, the two times, size, card,
// lock byte and the byte after it, and a marker past the entry's part.
NET_DVR_FINDDATA_V40 FilePageRecord(int number, uint32_t size) {
    NET_DVR_FINDDATA_V40 record;
    std::memset(&record, 0, sizeof(record));
    const std::string name = "ch01_" + std::to_string(number) + ".mp4";
    // The name is copied without its terminator; the zeroed record supplies it. Names such as
    // "ch01_45.mp4" end far before the times at 100.
    std::memcpy(&record, name.data(), name.size());
    // The twelve time fields hold 1 to 12, which is no real date but makes each field different,
    // so a copy shifted by one field is noticed.
    for (size_t i = 0; i < 12; ++i) {
        FilePagePut<uint32_t>(&record, 100 + 4 * i, static_cast<uint32_t>(i + 1));
    }
    FilePagePut<uint32_t>(&record, 148, size);
    // The text is exactly 32 characters and fills the card number with no terminator. A copy that
    // stops at a terminator or keeps room for one would differ in the last byte.
    std::memcpy(reinterpret_cast<unsigned char*>(&record) + 152, "CARD-0123456789-ABCDEFGHIJKLMNOP", 32);
    FilePagePut<uint8_t>(&record, 184, 1);
    FilePagePut<uint8_t>(&record, 185, 7);
    FilePagePut<uint8_t>(&record, 186, 0xEE);
    FilePagePut<uint8_t>(&record, 187, 0xEE);
    return record;
}

// The rows are the numbers shown to the user, counted from 1, and not model indexes. Each file
// gets the same size, which makes the expected total a simple product.
std::vector<FilePageRules::SChosenRow> FilePageChosenFiles(const std::vector<int>& rows, uint32_t size = 2048) {
    std::vector<FilePageRules::SChosenRow> chosen;
    for (const int row : rows) {
        chosen.push_back({row, QVariant::fromValue(FilePageRecord(row, size))});
    }
    return chosen;
}

// Both ends are included, so (3, 22) gives 20 rows; a last below the first gives none.
std::vector<int> FilePageRange(int first, int last) {
    std::vector<int> rows;
    for (int row = first; row <= last; ++row) {
        rows.push_back(row);
    }
    return rows;
}

TEST(FilePageRulesTest, TickedFilesGoInBlocksOfTwentyWithTheirRowPairs) {
    // Done before a record is first wrapped in a QVariant, as in each test here that wraps
    // records.
    YKConfig::RegisterRecordSearchTypes();
    const struct {
        const char* what;
        std::vector<int> rows;
        std::vector<uint32_t> counts;
        // A pair holds the first and last row number in a block, not a promise that the rows
        // between are in it: rows 2, 5 and 9 give {2, 9} with a count of 3. With 21 rows the last
        // block holds one file, and its pair repeats the number as {21, 21}.
        std::vector<std::pair<int, int>> pairs;
    } cases[] = {
        {"rows 1-45", FilePageRange(1, 45), {20, 20, 5}, {{1, 20}, {21, 40}, {41, 45}}},
        {"rows 2, 5, 9", {2, 5, 9}, {3}, {{2, 9}}},
        {"21 rows", FilePageRange(1, 21), {20, 1}, {{1, 20}, {21, 21}}},
        {"20 rows", FilePageRange(3, 22), {20}, {{3, 22}}},
        {"none", {}, {}, {}},
    };
    for (const auto& c : cases) {
        const FilePageRules::SRecordBlocks made = FilePageRules::RecordBlocks(FilePageChosenFiles(c.rows));
        std::vector<uint32_t> counts;
        for (const NET_DVR_BACKUP_NAME_PARAM* block : made.blocks) {
            counts.push_back(FilePageGet<uint32_t>(block, 0));
        }
        EXPECT_EQ(c.counts, counts) << c.what;
        EXPECT_EQ(c.pairs, made.rows) << c.what;
        // The total is in bytes, so 45 files of 2048 bytes give 92160, and no files give 0.
        EXPECT_EQ(2048ull * c.rows.size(), made.total) << c.what;
    }
}

TEST(FilePageRulesTest, AFileEntryCopiesItsRecordAndLeavesTheLastTwoBytesZero) {
    YKConfig::RegisterRecordSearchTypes();
    const NET_DVR_FINDDATA_V40 record = FilePageRecord(7, 123456789);
    // Rows 3 and 9 carry no usable record, one an empty QVariant and the other a string. They
    // still take an entry each, so the count is 3 and row 7 stays second.
    std::vector<FilePageRules::SChosenRow> chosen = {
        {3, QVariant()}, {7, QVariant::fromValue(record)}, {9, QVariant(QStringLiteral("not a record"))}};
    const FilePageRules::SRecordBlocks made = FilePageRules::RecordBlocks(chosen);
    ASSERT_EQ(1u, made.blocks.size());
    const auto* block = reinterpret_cast<const unsigned char*>(made.blocks[0]);
    EXPECT_EQ(3u, FilePageGet<uint32_t>(block, 0));
    // A block is a 32-bit count followed by entries of 188 bytes, so entry k starts at 4 + 188 * k
    // and the second one at 192.
    const unsigned char* entry = block + 4 + 188;
    const auto* source = reinterpret_cast<const unsigned char*>(&record);
    EXPECT_EQ(0, std::memcmp(entry, source, 148)) << "name and times";
    EXPECT_EQ(123456789u, FilePageGet<uint32_t>(entry, 148));
    EXPECT_EQ(0, std::memcmp(entry + 152, source + 152, 32)) << "card number";
    EXPECT_EQ(1, entry[184]);
    EXPECT_EQ(7, entry[185]);
    // The source record holds 0xEE in these two bytes. Finding 0 shows that copying stops after
    // byte 185 and does not take the whole first 188 bytes of the record.
    EXPECT_EQ(0, entry[186]);
    EXPECT_EQ(0, entry[187]);
    // Rows without a record give all-zero entries of size 0.
    for (const unsigned char* empty : {block + 4, block + 4 + 2 * 188}) {
        for (size_t at = 0; at < 188; ++at) {
            ASSERT_EQ(0, empty[at]) << at;
        }
    }
    // Three entries end at 4 + 564 = 568; from there on the block must be untouched. ASSERT stops
    // at the first bad byte and avoids thousands of failures.
    for (size_t at = 4 + 3 * 188; at < sizeof(NET_DVR_BACKUP_NAME_PARAM); ++at) {
        ASSERT_EQ(0, block[at]) << "left to the backup dialog: " << at;
    }
    EXPECT_EQ(123456789ull, made.total);
}

// The 25 files fill two blocks, so the sum has to carry over from one block to the next. In 32
// bits it would wrap to 4294966896, just below 4 GiB, and the last check would catch it.
TEST(FilePageRulesTest, TheRecordTotalPassesFourGibibytesExactly) {
    YKConfig::RegisterRecordSearchTypes();
    const FilePageRules::SRecordBlocks made =
        FilePageRules::RecordBlocks(FilePageChosenFiles(FilePageRange(1, 25), 0xFFFFFFF0u));
    EXPECT_EQ(25ull * 0xFFFFFFF0ull, made.total);
    EXPECT_GT(made.total, 4ull * 1024 * 1024 * 1024);
}

// The sizes are used in turn, starting again when they run out, so {4096} gives every picture the
// same size while {1500, 3000} alternates. The list of sizes must not be empty, because its length
// is a divisor.
std::vector<FilePageRules::SChosenRow> FilePageChosenPictures(const std::vector<int>& rows,
                                                              const std::vector<uint32_t>& sizes) {
    std::vector<FilePageRules::SChosenRow> chosen;
    for (size_t i = 0; i < rows.size(); ++i) {
        NET_DVR_FIND_PICTURE picture;
        std::memset(&picture, 0, sizeof(picture));
        const std::string name = "pic_" + std::to_string(rows[i]) + ".jpg";
        std::memcpy(&picture, name.data(), name.size());
        FilePagePut<uint32_t>(&picture, 64, 2026);
        FilePagePut<uint32_t>(&picture, 88, sizes[i % sizes.size()]);
        chosen.push_back({rows[i], QVariant::fromValue(picture)});
    }
    return chosen;
}

// Each picture is cut down to whole KiB before it is added. 1500 and 3000 bytes give 1 + 2 = 3,
// where dividing their sum would give 4, and three pictures of 1023 bytes give 0. The record
// total, in contrast, is counted in bytes.
TEST(FilePageRulesTest, TickedPicturesGoInBlocksOfFiftyWithAKibibyteTotal) {
    YKConfig::RegisterRecordSearchTypes();
    const struct {
        const char* what;
        std::vector<int> rows;
        std::vector<uint32_t> sizes;
        std::vector<uint32_t> counts;
        std::vector<std::pair<int, int>> pairs;
        unsigned long long total;
    } cases[] = {
        {"pictures 1-120", FilePageRange(1, 120), {4096}, {50, 50, 20}, {{1, 50}, {51, 100}, {101, 120}}, 480},
        {"rows 3 and 7", {3, 7}, {1500, 3000}, {2}, {{3, 7}}, 3},
        {"under a KiB each", {1, 2, 3}, {1023}, {3}, {{1, 3}}, 0},
        {"51 pictures", FilePageRange(1, 51), {1024}, {50, 1}, {{1, 50}, {51, 51}}, 51},
    };
    for (const auto& c : cases) {
        const FilePageRules::SPictureBlocks made =
            FilePageRules::PictureBlocks(FilePageChosenPictures(c.rows, c.sizes));
        std::vector<uint32_t> counts;
        for (const NET_DVR_BACKUP_PICTURE_PARAM* block : made.blocks) {
            // Unlike a record block, a picture block begins with its own size and has the count
            // second. Fifty pictures of 164 bytes after those 8 bytes reach 8208, so 68 bytes
            // remain behind the last picture.
            EXPECT_EQ(8276u, FilePageGet<uint32_t>(block, 0)) << c.what;
            counts.push_back(FilePageGet<uint32_t>(block, 4));
        }
        EXPECT_EQ(c.counts, counts) << c.what;
        EXPECT_EQ(c.pairs, made.rows) << c.what;
        EXPECT_EQ(c.total, made.total) << c.what;
    }
    // A picture goes in whole, at 8 + 164 k.
    const auto chosen = FilePageChosenPictures({4, 8}, {5000});
    const FilePageRules::SPictureBlocks made = FilePageRules::PictureBlocks(chosen);
    const auto* block = reinterpret_cast<const unsigned char*>(made.blocks.at(0));
    const NET_DVR_FIND_PICTURE second = chosen[1].record.value<NET_DVR_FIND_PICTURE>();
    // This is the second picture, k = 1, at byte 172. Comparing the whole 164 bytes includes the
    // size at 88 and the value at 64, not just the name.
    EXPECT_EQ(0, std::memcmp(block + 8 + 164, &second, 164));
    for (size_t at = 8 + 2 * 164; at < sizeof(NET_DVR_BACKUP_PICTURE_PARAM); ++at) {
        ASSERT_EQ(0, block[at]) << at;
    }
}

// Seventy files need four blocks, but the maker passed as second argument fails on the third call.
// What was gathered before that is kept: two blocks, their row pairs, and a total of 40 * 1000
// bytes that leaves out the files of the missing block.
TEST(FilePageRulesTest, ABlockThatCannotBeHadEndsTheGathering) {
    YKConfig::RegisterRecordSearchTypes();
    int recordBlocks = 0;
    const FilePageRules::SRecordBlocks files =
        FilePageRules::RecordBlocks(FilePageChosenFiles(FilePageRange(1, 70), 1000),
                                    [&recordBlocks]() -> std::unique_ptr<NET_DVR_BACKUP_NAME_PARAM> {
                                        // The return type of the lambda is written out because one
                                        // path returns nullptr and the other a unique_ptr, from
                                        // which no common type could be deduced.
                                        if (++recordBlocks > 2) {
                                            return nullptr;
                                        }
                                        return FilePageZeroed<NET_DVR_BACKUP_NAME_PARAM>();
                                    });
    EXPECT_EQ(2u, files.blocks.size());
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 20}, {21, 40}}), files.rows);
    EXPECT_EQ(40000ull, files.total) << "only the files that went in";
    EXPECT_EQ(3, recordBlocks) << "nothing more is asked for after the failure";

    // When the very first block fails there is no row pair and no total either, so a caller can
    // tell from the empty lists that there is nothing to back up.
    const FilePageRules::SPictureBlocks none = FilePageRules::PictureBlocks(
        FilePageChosenPictures({1, 2}, {4096}), [] { return std::unique_ptr<NET_DVR_BACKUP_PICTURE_PARAM>(); });
    EXPECT_TRUE(none.blocks.empty());
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(0ull, none.total);
}

// The tick is read from column 0 and the record from the column passed in, under the user role.
// Model rows 1 and 4 are ticked and come out as numbers 2 and 5, since the numbers are counted
// from 1, with their data 10 and 40.
TEST(FilePageRulesTest, ChosenRowsAreTheCheckedOnesWithTheirRecordColumn) {
    QStandardItemModel model(5, 8);
    for (int row = 0; row < 5; ++row) {
        model.setData(model.index(row, 0), row == 1 || row == 4 ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        model.setData(model.index(row, 7), row * 10, Qt::UserRole);
    }
    const auto chosen = FilePageRules::ChosenRows(model, 7);
    ASSERT_EQ(2u, chosen.size());
    EXPECT_EQ(2, chosen[0].number);
    EXPECT_EQ(10, chosen[0].record.toInt());
    EXPECT_EQ(5, chosen[1].number);
    EXPECT_EQ(40, chosen[1].record.toInt());
}

// The corner is the page's corner plus half the page's size less half the dialog's, each half
// rounded down by itself: 10 + 250 - 150 = 110 for both widths 500 and 501. The dialog's own
// position is ignored, and a dialog larger than its page gets a corner to the left of and above
// it.
TEST(FilePageRulesTest, TheBackupDialogIsCentredWithHalvesRoundedDown) {
    const struct {
        QRect page;
        QRect dialog;
        QPoint at;
    } cases[] = {
        {QRect(10, 20, 500, 400), QRect(0, 0, 300, 200), QPoint(110, 120)},
        {QRect(10, 20, 501, 401), QRect(0, 0, 301, 201), QPoint(110, 120)},
        {QRect(0, 0, 200, 100), QRect(50, 50, 400, 300), QPoint(-100, -100)},
        {QRect(-30, 7, 99, 3), QRect(0, 0, 10, 2), QPoint(-30 + 49 - 5, 7 + 1 - 1)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.at, FilePageRules::CentredOn(c.page, c.dialog));
    }
}

}  // namespace
}  // namespace filepagerules

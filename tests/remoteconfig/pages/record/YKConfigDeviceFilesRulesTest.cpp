// The files page's own rules on byte fixtures: the N+1 and backup-volume
// search scope, the channel lists over the device's IP groups, the spare
// machine list and the download items with their totals.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QDateTime>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include "record/DeviceFilesRules.h"
#include "record/FilePageRules.h"
#include "record/RecordSearchRows.h"

namespace devicefilesrules {
namespace {

using YKConfig::DeviceFilesRules;
using YKConfig::FilePageRules;

// Record has to be a plain C struct, since its bytes are overwritten directly. Clearing the whole
// of it means a field that a test does not put reads back as zero, so each test lists just the
// bytes it depends on.
template <class Record>
std::unique_ptr<Record> DeviceFilesZeroed() {
    auto record = std::make_unique<Record>();
    std::memset(record.get(), 0, sizeof(Record));
    return record;
}

// T decides how many bytes are written, so callers name it: a bare literal such as 1 would deduce
// int and overwrite four bytes where one was meant. Copying through memcpy allows offsets that are
// not aligned for T. Nothing checks the range, so offset + sizeof(T) must stay inside the record.
template <class T>
void DeviceFilesPut(void* record, size_t offset, T value) {
    std::memcpy(static_cast<unsigned char*>(record) + offset, &value, sizeof(value));
}

// T appears in no parameter and must be spelled out. It has to match the width of the field:
// reading one byte of a four-byte field would miss the rest of its value.
template <class T>
T DeviceFilesGet(const void* record, size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const unsigned char*>(record) + offset, sizeof(value));
    return value;
}

// Bytes count up from the seed and wrap at 256, so 0xA0 gives A0, A1, A2 and so on. Different
// seeds differ in every position, which lets a test tell whose GUID it got and notice one copied
// from a shifted offset.
DeviceFilesRules::Guid DeviceFilesGuid(unsigned char seed) {
    DeviceFilesRules::Guid guid{};
    for (size_t i = 0; i < guid.size(); ++i) {
        guid[i] = static_cast<unsigned char>(seed + i);
    }
    return guid;
}

// The condition's bytes, read at the offsets the device expects.
struct SDeviceFilesCond {
    int32_t channel;
    uint8_t findType;
    uint32_t volume;
    DeviceFilesRules::Guid guid;
};

// Reading by raw offset rather than by member name makes the test hold the layout of the condition
// as well as its values.
SDeviceFilesCond DeviceFilesReadCond(const NET_DVR_FILECOND_V40& cond) {
    SDeviceFilesCond out{};
    out.channel = DeviceFilesGet<int32_t>(&cond, 0);
    out.findType = DeviceFilesGet<uint8_t>(&cond, 97);
    out.volume = DeviceFilesGet<uint32_t>(&cond, 100);
    // The GUID takes bytes 104 to 119. Byte 120 is the first one after it, and the scope test
    // checks that it stays zero.
    std::memcpy(out.guid.data(), reinterpret_cast<const unsigned char*>(&cond) + 104, 16);
    return out;
}

TEST(DeviceFilesRulesTest, SearchScopeWritesTheNPlusOneAndBackupVolumeFields) {
    const QDateTime start(QDate(2026, 12, 29), QTime(0, 0, 0));
    const QDateTime stop(QDate(2026, 12, 29), QTime(23, 59, 59));
    const DeviceFilesRules::Guid guid = DeviceFilesGuid(0xA0);
    // N+1 moves the search from channel 3 to 40 and brings the machine's GUID; the backup volume
    // sets volume 1. Each also picks a find type, 2 and 1. When both are on, channel and GUID
    // still come from N+1 but the backup's find type 1 wins.
    const struct {
        const char* what;
        bool nPlusOne;
        bool backup;
        int32_t channel;
        uint8_t findType;
        uint32_t volume;
        bool guidSet;
    } cases[] = {
        {"plain", false, false, 3, 0, 0, false},
        {"N+1", true, false, 40, 2, 0, true},
        {"backup volume", false, true, 3, 1, 1, false},
        {"both: the volume on the N+1 channel", true, true, 40, 1, 1, true},
    };
    for (const auto& c : cases) {
        // The scope is applied to the condition in place, so each case needs a new one. A shared
        // condition would carry channel 40 and the GUID from the N+1 case into the backup case,
        // which expects channel 3 and a zero GUID.
        NET_DVR_FILECOND_V40 cond = FilePageRules::RecordCondition(3, FilePageRules::AttributeLocked, start, stop);
        DeviceFilesRules::SNPlusOneChoice choice;
        choice.on = c.nPlusOne;
        // Channel and GUID are filled in even when the choice is off, so the plain and backup
        // cases show that they are then ignored.
        choice.channel = 40;
        choice.guid = guid;
        DeviceFilesRules::ApplySearchScope(cond, choice, c.backup);
        const SDeviceFilesCond read = DeviceFilesReadCond(cond);
        EXPECT_EQ(c.channel, read.channel) << c.what;
        EXPECT_EQ(c.findType, read.findType) << c.what;
        EXPECT_EQ(c.volume, read.volume) << c.what;
        EXPECT_EQ(c.guidSet ? guid : DeviceFilesRules::Guid{}, read.guid) << c.what;
        // The rest stays as the shared condition made it.
        EXPECT_EQ(255u, DeviceFilesGet<uint32_t>(&cond, 4)) << c.what;
        EXPECT_EQ(1u, DeviceFilesGet<uint32_t>(&cond, 8)) << c.what;
        // The two times lie next to each other as six four-byte numbers each: the start from 48
        // and the stop from 72. Offset 48 is therefore the start year, and 92 (72 + 5 * 4) the
        // stop second, 59.
        EXPECT_EQ(2026u, DeviceFilesGet<uint32_t>(&cond, 48)) << c.what;
        EXPECT_EQ(59u, DeviceFilesGet<uint32_t>(&cond, 92)) << c.what;
        // Bytes 96, 98 and 99 surround the one-byte find type at 97, and 120 follows the GUID. A
        // stray value there would mean a field was written too wide or in the wrong place.
        for (size_t b : {size_t(96), size_t(98), size_t(99), size_t(120), size_t(159)}) {
            EXPECT_EQ(0, DeviceFilesGet<uint8_t>(&cond, b)) << c.what << " byte " << b;
        }
    }
}

// Looking up a number that is not in the map must give the zero GUID instead of failing, and an
// empty map must do so even for number 0, which is otherwise a valid key.
TEST(DeviceFilesRulesTest, AMachineWithoutAStoredGuidSearchesAZeroGuid) {
    std::map<int, DeviceFilesRules::Guid> guids{{0, DeviceFilesGuid(1)}, {1, DeviceFilesGuid(50)}};
    EXPECT_EQ(DeviceFilesGuid(50), DeviceFilesRules::GuidFor(guids, 1));
    EXPECT_EQ(DeviceFilesRules::Guid{}, DeviceFilesRules::GuidFor(guids, 7));
    EXPECT_EQ(DeviceFilesRules::Guid{}, DeviceFilesRules::GuidFor({}, 0));
}

TEST(DeviceFilesRulesTest, ChannelListsCoverTheGroupsAndEveryDigitalChannel) {
    auto whole = DeviceFilesZeroed<NET_DVR_IPPARACFG_V40>();
    // Offset 4 holds the group count, 12 the digital channel count and 16 the first digital
    // channel's number.
    DeviceFilesPut<int32_t>(whole.get(), 4, 2);
    DeviceFilesPut<uint32_t>(whole.get(), 12, 3);
    DeviceFilesPut<int32_t>(whole.get(), 16, 33);
    EXPECT_EQ(2, DeviceFilesRules::IpGroupCount(*whole));
    EXPECT_EQ(3, DeviceFilesRules::DigitalChannelCount(*whole));
    DeviceFilesPut<int32_t>(whole.get(), 4, -5);
    // The same field is written as signed here. Its bits equal 4294967295, so code that took the
    // count as unsigned would reach the upper limit of 512 instead of the expected 0.
    DeviceFilesPut<int32_t>(whole.get(), 12, -1);
    EXPECT_EQ(0, DeviceFilesRules::IpGroupCount(*whole)) << "a negative count lists nothing";
    EXPECT_EQ(0, DeviceFilesRules::DigitalChannelCount(*whole));
    // A count past any recorder is its error: the page reads no more groups
    // and lists no more channels than one holds.
    DeviceFilesPut<int32_t>(whole.get(), 4, 100000);
    DeviceFilesPut<int32_t>(whole.get(), 12, 0x7FFFFFFF);
    EXPECT_EQ(8, DeviceFilesRules::IpGroupCount(*whole));
    EXPECT_EQ(512, DeviceFilesRules::DigitalChannelCount(*whole));
    // A start the device got wrong: each channel listed is searched by its
    // own number, and the list ends before the first an int cannot hold.
    const struct {
        int32_t start;
        std::vector<int> searched;
    } starts[] = {{INT32_MIN, {INT32_MIN, INT32_MIN + 1}}, {INT32_MAX, {INT32_MAX}}};
    for (const auto& c : starts) {
        std::vector<int> searched;
        for (const FilePageRules::SChannelItem& item :
             DeviceFilesRules::NPlusOneChannelItems(c.start, 2, QStringLiteral("IP Camera "))) {
            // An item carries one less than its channel number, as 33 gives 32 further down. For
            // INT32_MIN that is below the int range, so the test goes through the item data and
            // back to prove that the searched channel still comes out right.
            searched.push_back(FilePageRules::SearchedChannel(QVariant(item.data)));
        }
        EXPECT_EQ(c.searched, searched) << c.start;
    }

    // The group read of 8223: slots 0 and 2 bound, slot 1 free but counted.
    auto group = DeviceFilesZeroed<NET_DVR_IPPARACFG_V40>();
    DeviceFilesPut<int32_t>(group.get(), 16, 33);
    // Slot records are 496 bytes apart. Slot 0 is marked through the byte at 19033 and slot 2
    // through the one two bytes further into its own record; a slot marked either way must be
    // listed.
    DeviceFilesPut<uint8_t>(group.get(), 19033 + 496 * 0, 1);
    DeviceFilesPut<uint8_t>(group.get(), 19035 + 496 * 2, 1);
    const auto ip = FilePageRules::IpItems(33, {group.get()}, QStringLiteral("IP Camera "));
    ASSERT_EQ(2u, ip.size());
    EXPECT_EQ("IP Camera 01", ip[0].text.toStdString());
    EXPECT_EQ(32u, ip[0].data);
    // Text and data follow the slot, not the position in the list. Slot 2 is the second item, yet
    // it is named 03 and carries 33 + 2 - 1 = 34. Numbering by position would search the wrong
    // camera.
    EXPECT_EQ("IP Camera 03", ip[1].text.toStdString());
    EXPECT_EQ(34u, ip[1].data);

    // This list is built from the start and the count alone, with no group to consult, so the
    // channel that was skipped above as free appears here as 02.
    const auto npo = DeviceFilesRules::NPlusOneChannelItems(33, 3, QStringLiteral("IP Camera "));
    ASSERT_EQ(3u, npo.size());
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(QStringLiteral("IP Camera 0%1").arg(k + 1), npo[k].text);
        EXPECT_EQ(static_cast<unsigned>(32 + k), npo[k].data);
    }
    EXPECT_TRUE(DeviceFilesRules::NPlusOneChannelItems(33, 0, QStringLiteral("IP Camera ")).empty());
}

// The name goes in at 4, the GUID at 220 and the kind byte at 516. The name is copied without its
// terminator and relies on the zeroed record for it, so it must be shorter than its field.
std::unique_ptr<NET_DVR_N_PLUS_ONE_DEVICE_INFO> DeviceFilesMachine(const char* name, unsigned char seed, uint8_t kind) {
    auto machine = DeviceFilesZeroed<NET_DVR_N_PLUS_ONE_DEVICE_INFO>();
    std::memcpy(reinterpret_cast<unsigned char*>(machine.get()) + 4, name, std::strlen(name));
    const DeviceFilesRules::Guid guid = DeviceFilesGuid(seed);
    std::memcpy(reinterpret_cast<unsigned char*>(machine.get()) + 220, guid.data(), guid.size());
    DeviceFilesPut<uint8_t>(machine.get(), 516, kind);
    return machine;
}

TEST(DeviceFilesRulesTest, MachineListSkipsMarkedRecordsAndNumbersTheRest) {
    std::vector<NET_DVR_N_PLUS_ONE_DEVICE_INFO> machines;
    machines.push_back(*DeviceFilesMachine("192.0.2.21", 0x10, 0));
    machines.push_back(*DeviceFilesMachine("192.0.2.22", 0x20, 1));
    machines.push_back(*DeviceFilesMachine("192.0.2.23", 0x30, 0));
    // A name that fills its field runs on, but never past the status union.
    auto longName = DeviceFilesMachine("", 0x40, 0);
    // This fills bytes 4 to 203 with no zero among them, so the name can end only where the reader
    // stops. The GUID at 220 is left intact.
    std::memset(reinterpret_cast<unsigned char*>(longName.get()) + 4, 'x', 200);
    DeviceFilesPut<uint8_t>(longName.get(), 516, 0);
    machines.push_back(*longName);

    const auto items = DeviceFilesRules::MachineItems(machines);
    ASSERT_EQ(3u, items.size());
    EXPECT_EQ("192.0.2.21", items[0].text.toStdString());
    EXPECT_EQ(0, items[0].data);
    EXPECT_EQ(DeviceFilesGuid(0x10), items[0].guid);
    EXPECT_EQ("192.0.2.23", items[1].text.toStdString());
    // The data counts the machines listed, not the records read: the third record gets 1 because
    // the second was skipped. The GUID check beside it shows that name, number and GUID still
    // belong to the same machine.
    EXPECT_EQ(1, items[1].data);
    EXPECT_EQ(DeviceFilesGuid(0x30), items[1].guid);
    // The text stops after 144 characters, at offset 4 + 144 = 148, although the x's go on to 203.
    EXPECT_EQ(144, items[2].text.size());
    EXPECT_TRUE(DeviceFilesRules::MachineItems({}).empty());
}

TEST(DeviceFilesRulesTest, MachinesAreListedOnlyBySpareMachinesWithGuids) {
    auto mode = DeviceFilesZeroed<NET_DVR_N_PLUS_ONE_WORK_MODE_CFG>();
    DeviceFilesPut<uint8_t>(mode.get(), 4, 1);
    EXPECT_TRUE(DeviceFilesRules::ListsMachines(true, true, *mode));
    EXPECT_FALSE(DeviceFilesRules::ListsMachines(false, true, *mode));
    EXPECT_FALSE(DeviceFilesRules::ListsMachines(true, false, *mode));
    DeviceFilesPut<uint8_t>(mode.get(), 4, 0);
    EXPECT_FALSE(DeviceFilesRules::ListsMachines(true, true, *mode)) << "a failed read leaves work mode 0";
    // Mode 2 shows that the work mode must equal 1; being nonzero is not enough.
    DeviceFilesPut<uint8_t>(mode.get(), 4, 2);
    EXPECT_FALSE(DeviceFilesRules::ListsMachines(true, true, *mode));

    using EPoll = DeviceFilesRules::EPoll;
    // One status asks for another try and one delivers a record. Everything else ends the loop,
    // including values such as -1 and 0, so an unexpected status cannot keep the polling going.
    const std::pair<int, EPoll> polls[] = {
        {1001, EPoll::Again}, {1000, EPoll::Append}, {1002, EPoll::End},
        {1003, EPoll::End},   {-1, EPoll::End},      {0, EPoll::End},
    };
    for (const auto& poll : polls) {
        EXPECT_EQ(poll.second, DeviceFilesRules::Poll(poll.first)) << poll.first;
    }
}

// The order of the items is the column order: tick box and number, file name, size, start, end,
// lock state. The row owns nothing; the items belong to the model once it is appended.
QList<QStandardItem*> DeviceFilesRecordRow(int number, const QString& size, bool ticked) {
    QList<QStandardItem*> row;
    auto* id = new QStandardItem(QString::number(number));
    id->setCheckable(true);
    id->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    row << id << new QStandardItem(QStringLiteral("ch01_%1.mp4").arg(number)) << new QStandardItem(size)
        << new QStandardItem(QStringLiteral("2026-12-29 01:00:00"))
        << new QStandardItem(QStringLiteral("2026-12-29 02:00:00")) << new QStandardItem(QStringLiteral("Unlocked"));
    return row;
}

TEST(DeviceFilesRulesTest, RecordDownloadTakesTheTickedRowsAndSumsTheirShownSizes) {
    QStandardItemModel model;
    model.appendRow(DeviceFilesRecordRow(1, QStringLiteral("1,234KB"), true));
    model.appendRow(DeviceFilesRecordRow(2, QStringLiteral("99KB"), false));
    model.appendRow(DeviceFilesRecordRow(3, QStringLiteral("1KB"), true));
    // Two separators in one size make sure that all of them are removed before the number is read.
    model.appendRow(DeviceFilesRecordRow(4, QStringLiteral("2,000,000KB"), true));
    const auto download = DeviceFilesRules::RecordDownload(model);
    ASSERT_EQ(3u, download.items.size());
    // The sum is 2001235. The 99KB of the unticked row must not be in it.
    EXPECT_EQ(1234u + 1u + 2000000u, download.totalKB);
    EXPECT_EQ("ch01_1.mp4", download.items[0].strFileName.toStdString());
    EXPECT_EQ("1,234KB", download.items[0].strSize.toStdString());
    EXPECT_EQ("2026-12-29 01:00:00", download.items[0].strStartTime.toStdString());
    EXPECT_EQ("2026-12-29 02:00:00", download.items[0].strEndTime.toStdString());
    EXPECT_FALSE(download.items[0].bFinished);
    EXPECT_EQ("ch01_3.mp4", download.items[1].strFileName.toStdString());

    QStandardItemModel none;
    none.appendRow(DeviceFilesRecordRow(1, QStringLiteral("5KB"), false));
    EXPECT_TRUE(DeviceFilesRules::RecordDownload(none).items.empty());
}

TEST(DeviceFilesRulesTest, FreeSpaceIsComparedInKilobytesAndAnUnreadVolumeIsNotGuessed) {
    using ESpace = DeviceFilesRules::ESpace;
    // An exact fit is enough: 3 KB need 3072 bytes, and 3071 is short. The case of 2^40 bytes
    // against 2^30 KB is also an exact fit and needs 64-bit arithmetic. A failed read outranks
    // both numbers, even when they would fit.
    const struct {
        bool read;
        unsigned long long freeBytes;
        unsigned long long totalKB;
        ESpace expected;
    } cases[] = {
        {true, 3 * 1024, 3, ESpace::Enough},  // three files of 1KB need 3 KB
        {true, 3 * 1024 - 1, 3, ESpace::Short},
        {true, 0, 0, ESpace::Enough},
        {true, 1ull << 40, 1ull << 30, ESpace::Enough},
        {false, 1ull << 40, 1, ESpace::Unreadable},  // the outputs were never written
        {false, 0, 0, ESpace::Unreadable},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, DeviceFilesRules::Space(c.read, c.freeBytes, c.totalKB))
            << c.freeBytes << " free for " << c.totalKB << " KB";
    }
    EXPECT_EQ(".", DeviceFilesRules::ChooserStart(QString()).toStdString());
    EXPECT_EQ("/tmp/clips", DeviceFilesRules::ChooserStart(QStringLiteral("/tmp/clips")).toStdString());
}

// The name starts at 0, the time at 64, the size at 88 and the card text at 92. Both strings are
// copied without a terminator and depend on the memset for it.
NET_DVR_FIND_PICTURE DeviceFilesPicture(const char* name, uint32_t size, const char* text) {
    NET_DVR_FIND_PICTURE record;
    std::memset(&record, 0, sizeof(record));
    std::memcpy(reinterpret_cast<unsigned char*>(&record), name, std::strlen(name));
    // Year, month, day, hour, minute and second, four bytes each, so the 24 bytes end exactly
    // where the size begins.
    const uint32_t time[6] = {2026, 12, 29, 8, 30, 15};
    std::memcpy(reinterpret_cast<unsigned char*>(&record) + 64, time, sizeof(time));
    DeviceFilesPut<uint32_t>(&record, 88, size);
    std::memcpy(reinterpret_cast<unsigned char*>(&record) + 92, text, std::strlen(text));
    return record;
}

TEST(DeviceFilesRulesTest, PictureDownloadBuildsPicturesFromTheTickedRecords) {
    QStandardItemModel model;
    const NET_DVR_FIND_PICTURE records[] = {
        DeviceFilesPicture("pic_a", 2048, "card-1"),
        DeviceFilesPicture("pic_b", 700, ""),
        DeviceFilesPicture("pic_c", 5000, ""),
    };
    const bool ticked[] = {true, false, true};
    for (int r = 0; r < 3; ++r) {
        QList<QStandardItem*> row;
        auto* id = new QStandardItem(QString::number(r + 1));
        id->setCheckable(true);
        id->setCheckState(ticked[r] ? Qt::Checked : Qt::Unchecked);
        row << id;
        // Five blank columns put the record item in column 6, the column number passed to
        // PictureDownload below.
        for (int c = 1; c < 6; ++c) {
            row << new QStandardItem;
        }
        auto* record = new QStandardItem;
        record->setData(QVariant::fromValue(records[r]), Qt::UserRole);
        row << record;
        model.appendRow(row);
    }
    // A ticked row without a record still counts as an empty picture.
    QList<QStandardItem*> bare;
    auto* id = new QStandardItem(QStringLiteral("4"));
    id->setCheckable(true);
    id->setCheckState(Qt::Checked);
    bare << id;
    // This row has one item, so the model has no item at column 6 for it. The download must cope
    // with that and add nothing to the total.
    model.appendRow(bare);

    const auto download = DeviceFilesRules::PictureDownload(model, 6);
    ASSERT_EQ(3u, download.pictures.size());
    EXPECT_EQ(2048u + 5000u, download.totalBytes);
    EXPECT_EQ("pic_a", download.pictures[0].m_strFileName);
    EXPECT_EQ(2048u, download.pictures[0].m_dwFileSize);
    EXPECT_EQ(255, download.pictures[0].m_iKind);
    EXPECT_EQ("card-1", download.pictures[0].m_strCardNo);
    // The record's time has no zone and is taken as local time. The expected value is built the
    // same way, so the test holds in any time zone.
    EXPECT_EQ(QDateTime(QDate(2026, 12, 29), QTime(8, 30, 15), Qt::LocalTime).toSecsSinceEpoch(),
              static_cast<qint64>(download.pictures[0].m_tTime));
    EXPECT_EQ("pic_c", download.pictures[1].m_strFileName);
    EXPECT_EQ("", download.pictures[2].m_strFileName);

    // A name filling all 64 bytes stops at its field.
    NET_DVR_FIND_PICTURE full = DeviceFilesPicture("", 1, "");
    // The time follows the name directly and its first byte is not zero, so a reader looking for a
    // terminator would run on into the year.
    std::memset(full.sFileName, 'n', sizeof(full.sFileName));
    EXPECT_EQ(std::string(64, 'n'), DeviceFilesRules::PictureOf(full).m_strFileName);
}

}  // namespace
}  // namespace devicefilesrules

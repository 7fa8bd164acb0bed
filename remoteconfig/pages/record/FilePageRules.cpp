#include "record/FilePageRules.h"

#include <cstddef>
#include <cstring>
#include <new>
#include <optional>

#include <QAbstractItemModel>

#include "Public/IpChannelRecordRules.h"
#include "QDateTimeToSDKTime.h"
#include "record/RecordSearchRows.h"

namespace YKConfig {

namespace {

// The device parameters: analog channels at 124, the type at 138.
constexpr size_t kAnalogCountOffset = 124;
constexpr size_t kDeviceTypeOffset = 138;
// The IP channel parameters: the first IP channel at 16; slot j's entry
// of the stream source table starts at 19028 + 496 j, its IP device number
// in two bytes of it, the low one at 5 and the high one at 7.
constexpr size_t kFirstIpChannelOffset = 16;
constexpr size_t kStreamEntriesOffset = 19028;
constexpr size_t kStreamEntryBytes = 496;
constexpr size_t kStreamEntryDeviceLow = 5;
constexpr size_t kStreamEntryDeviceHigh = 7;

static_assert(offsetof(NET_DVR_DEVICECFG_V40, byChanNum) == kAnalogCountOffset, "analog channels at 124");
static_assert(offsetof(NET_DVR_DEVICECFG_V40, wDevType) == kDeviceTypeOffset, "device type at 138");
static_assert(offsetof(NET_DVR_IPPARACFG_V40, lStartDigitalChan) == kFirstIpChannelOffset, "first IP channel at 16");
static_assert(offsetof(NET_DVR_IPPARACFG_V40, struStreamMode) == kStreamEntriesOffset, "stream entries at 19028");
static_assert(kStreamEntriesOffset + FilePageRules::kIpSlotsPerGroup * kStreamEntryBytes <=
                  sizeof(NET_DVR_IPPARACFG_V40),
              "64 stream entries fit the record");
// A record block's file entry: name and times, the size, the card, the
// lock byte and the one after it, two bytes left zero.
static_assert(sizeof(NET_DVR_FINDDATA_V30) == 188, "file entry of 188 bytes");
static_assert(offsetof(NET_DVR_BACKUP_NAME_PARAM, struFileList) == 4, "file entries from 4");
static_assert(offsetof(NET_DVR_BACKUP_PICTURE_PARAM, struPicture) == 8, "pictures from 8");

template <class T>
T ReadAt(const void* record, size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const unsigned char*>(record) + offset, sizeof(value));
    return value;
}

QString Numbered(const QString& prefix, int number) { return prefix + QString::asprintf("%02d", number); }

template <class Block>
std::unique_ptr<Block> ZeroedBlock() {
    std::unique_ptr<Block> block(new (std::nothrow) Block);
    if (block) {
        std::memset(block.get(), 0, sizeof(Block));
    }
    return block;
}

// Gathers the chosen rows into blocks of `perBlock`, each row put in by
// `put` at the block's next place; a block that cannot be had ends it.
template <class Block, class Put>
FilePageRules::SBlocks<Block> Gather(const std::vector<FilePageRules::SChosenRow>& chosen, int perBlock,
                                     const FilePageRules::BlockSource<Block>& source, Put put) {
    FilePageRules::SBlocks<Block> made;
    Block* current = nullptr;
    int inBlock = 0;
    for (const FilePageRules::SChosenRow& row : chosen) {
        if (current == nullptr || inBlock == perBlock) {
            std::unique_ptr<Block> block = source ? source() : ZeroedBlock<Block>();
            if (!block) {
                break;
            }
            current = block.get();
            inBlock = 0;
            made.blocks.push_back(current);
            made.owned.push_back(std::move(block));
            made.rows.emplace_back(row.number, row.number);
        }
        made.total += put(*current, inBlock, row.record);
        ++inBlock;
        made.rows.back().second = row.number;
    }
    return made;
}

}  // namespace

int FilePageRules::AnalogChannelCount(const NET_DVR_DEVICECFG_V40& device) {
    return ReadAt<uint8_t>(&device, kAnalogCountOffset);
}

int FilePageRules::DeviceType(const NET_DVR_DEVICECFG_V40& device) {
    return ReadAt<uint16_t>(&device, kDeviceTypeOffset);
}

int FilePageRules::FirstIpChannel(const NET_DVR_IPPARACFG_V40& ipChannels) {
    return ReadAt<int32_t>(&ipChannels, kFirstIpChannelOffset);
}

bool FilePageRules::IpSlotInUse(const NET_DVR_IPPARACFG_V40& group, int slot) {
    if (slot < 0 || slot >= kIpSlotsPerGroup) {
        return false;
    }
    // A device numbered 256 or above has a low byte of 0 and is bound all
    // the same.
    const size_t entry = kStreamEntriesOffset + kStreamEntryBytes * static_cast<size_t>(slot);
    return ReadAt<uint8_t>(&group, entry + kStreamEntryDeviceLow) != 0 ||
           ReadAt<uint8_t>(&group, entry + kStreamEntryDeviceHigh) != 0;
}

std::vector<FilePageRules::SChannelItem> FilePageRules::AnalogItems(int analogCount, const QString& analogPrefix) {
    std::vector<SChannelItem> items;
    for (int i = 0; i < analogCount; ++i) {
        items.push_back({Numbered(analogPrefix, i + 1), static_cast<unsigned>(i)});
    }
    return items;
}

std::vector<FilePageRules::SChannelItem> FilePageRules::IpItems(int firstIpChannel,
                                                                const std::vector<const NET_DVR_IPPARACFG_V40*>& groups,
                                                                const QString& ipPrefix) {
    std::vector<SChannelItem> items;
    for (size_t g = 0; g < groups.size(); ++g) {
        if (groups[g] == nullptr) {
            continue;
        }
        for (int j = 0; j < kIpSlotsPerGroup; ++j) {
            if (!IpSlotInUse(*groups[g], j)) {
                continue;
            }
            const int k = kIpSlotsPerGroup * static_cast<int>(g) + j;
            // A start the device got wrong may put the channel past an int:
            // no search can ask for it, nor for a number wrapped onto
            // another camera's.
            const std::optional<int> channel = IpChannelRecordRules::OffsetChannel(firstIpChannel, k);
            if (channel) {
                items.push_back({Numbered(ipPrefix, k + 1), static_cast<unsigned>(*channel) - 1U});
            }
        }
    }
    return items;
}

// In unsigned words, which give back the number the datum was made from
// even for channel -2^31, whose datum is 2^31-1.
int FilePageRules::SearchedChannel(const QVariant& currentData) { return static_cast<int>(currentData.toUInt() + 1U); }

std::vector<FilePageRules::SItem> FilePageRules::AttributeItems() {
    return {{QT_TRANSLATE_NOOP("RecordFileSearch", "All"), AttributeAll},
            {QT_TRANSLATE_NOOP("RecordFileSearch", "Unlocked"), AttributeUnlocked},
            {QT_TRANSLATE_NOOP("RecordFileSearch", "Locked"), AttributeLocked}};
}

DWORD FilePageRules::LockFilter(int attribute) {
    switch (attribute) {
        case AttributeUnlocked:
            return 0;
        case AttributeLocked:
            return 1;
        default:
            return NET_DVR_RECORD_ALL;
    }
}

NET_DVR_FILECOND_V40 FilePageRules::RecordCondition(int channel, int attribute, const QDateTime& start,
                                                    const QDateTime& stop) {
    NET_DVR_FILECOND_V40 condition;
    std::memset(&condition, 0, sizeof(condition));
    condition.lChannel = channel;
    condition.dwFileType = NET_DVR_RECORD_ALL;
    condition.dwIsLocked = LockFilter(attribute);
    QDateTimeToSDKTime(start, condition.struStartTime);
    QDateTimeToSDKTime(stop, condition.struStopTime);
    return condition;
}

std::vector<FilePageRules::SItem> FilePageRules::PictureTypes(EPictureTypes list) {
    std::vector<SItem> items = {
        {QT_TRANSLATE_NOOP("SnapshotFileSearch", "All"), 255},
        {QT_TRANSLATE_NOOP("SnapshotFileSearch", "Normal"), 0},
        {QT_TRANSLATE_NOOP("SnapshotFileSearch", "Motion"), 1},
        {QT_TRANSLATE_NOOP("SnapshotFileSearch", "Alarm"), 2},
        {QT_TRANSLATE_NOOP("SnapshotFileSearch", "Alarm | Motion"), 3},
        {QT_TRANSLATE_NOOP("SnapshotFileSearch", "Alarm & Motion"), 4},
        {QT_TRANSLATE_NOOP("SnapshotFileSearch", "Continuous Capture"), 6},
        {QT_TRANSLATE_NOOP("SnapshotFileSearch", "PIR Alarm"), 10},
        {QT_TRANSLATE_NOOP("SnapshotFileSearch", "Wireless Alarm"), 11},
        {QT_TRANSLATE_NOOP("SnapshotFileSearch", "Emergency Alarm"), 12},
        // The device files its captures under the PIR alarm's type.
        {QT_TRANSLATE_NOOP("SnapshotFileSearch", "Capture"), 10},
        {list == EPictureTypes::FilesPage ? QT_TRANSLATE_NOOP("SnapshotFileSearch", "Face Detection")
                                          : QT_TRANSLATE_NOOP("SnapshotFileSearch", "Face Alarm"),
         13},
        {QT_TRANSLATE_NOOP("SnapshotFileSearch", "Intrusion Detection"), 15},
        {QT_TRANSLATE_NOOP("SnapshotFileSearch", "Scene Change Detection"), 16},
    };
    if (list == EPictureTypes::FilesPage) {
        items.push_back({QT_TRANSLATE_NOOP("SnapshotFileSearch", "Playback Capture"), 17});
        items.push_back({QT_TRANSLATE_NOOP("SnapshotFileSearch", "VCA"), 18});
    }
    return items;
}

NET_DVR_FIND_PICTURE_PARAM FilePageRules::PictureCondition(int channel, int type, const QDateTime& start,
                                                           const QDateTime& stop) {
    NET_DVR_FIND_PICTURE_PARAM condition;
    std::memset(&condition, 0, sizeof(condition));
    condition.lChannel = channel;
    condition.byFileType = static_cast<BYTE>(type & 0xFF);
    QDateTimeToSDKTime(start, condition.struStartTime);
    QDateTimeToSDKTime(stop, condition.struStopTime);
    return condition;
}

FilePageRules::SLockControls FilePageRules::LockControls(const BasicCapability& basic, int deviceType) {
    SLockControls controls;
    if (basic.m_bCapable && basic.m_software.m_bCapable) {
        controls.attributeShown = basic.m_software.FileLockSupport;
        controls.statusColumnShown = basic.m_software.FileLockSupport;
    }
    if (deviceType == kNoLockFilterType) {
        controls.attributeShown = false;
    }
    return controls;
}

bool FilePageRules::BackupShown(const BasicCapability& basic, bool shownNow) {
    if (basic.m_bCapable && basic.m_software.m_bCapable) {
        return basic.m_software.BackupSupport;
    }
    return shownNow;
}

std::vector<FilePageRules::SChosenRow> FilePageRules::ChosenRows(const QAbstractItemModel& model, int recordColumn) {
    std::vector<SChosenRow> chosen;
    const int rows = model.rowCount();
    for (int r = 0; r < rows; ++r) {
        if (!model.data(model.index(r, 0), Qt::CheckStateRole).toBool()) {
            continue;
        }
        chosen.push_back({r + 1, model.data(model.index(r, recordColumn), Qt::UserRole)});
    }
    return chosen;
}

void FilePageRules::FillFileEntry(NET_DVR_FINDDATA_V30& entry, const NET_DVR_FINDDATA_V40& record) {
    auto* to = reinterpret_cast<unsigned char*>(&entry);
    const auto* from = reinterpret_cast<const unsigned char*>(&record);
    std::memset(to, 0, sizeof(entry));
    std::memcpy(to, from, 148);
    std::memcpy(to + 148, from + 148, 4);
    std::memcpy(to + 152, from + 152, 32);
    std::memcpy(to + 184, from + 184, 2);
}

FilePageRules::SRecordBlocks FilePageRules::RecordBlocks(const std::vector<SChosenRow>& chosen,
                                                         const BlockSource<NET_DVR_BACKUP_NAME_PARAM>& source) {
    return Gather<NET_DVR_BACKUP_NAME_PARAM>(
        chosen, kRecordFilesPerBlock, source,
        [](NET_DVR_BACKUP_NAME_PARAM& block, int at, const QVariant& value) -> unsigned long long {
            NET_DVR_FINDDATA_V40 record;
            std::memset(&record, 0, sizeof(record));
            if (value.userType() == qMetaTypeId<NET_DVR_FINDDATA_V40>()) {
                record = value.value<NET_DVR_FINDDATA_V40>();
            }
            FillFileEntry(block.struFileList[at], record);
            block.dwFileNum = static_cast<DWORD>(at + 1);
            return record.dwFileSize;
        });
}

FilePageRules::SPictureBlocks FilePageRules::PictureBlocks(const std::vector<SChosenRow>& chosen,
                                                           const BlockSource<NET_DVR_BACKUP_PICTURE_PARAM>& source) {
    return Gather<NET_DVR_BACKUP_PICTURE_PARAM>(
        chosen, kPicturesPerBlock, source,
        [](NET_DVR_BACKUP_PICTURE_PARAM& block, int at, const QVariant& value) -> unsigned long long {
            NET_DVR_FIND_PICTURE picture;
            std::memset(&picture, 0, sizeof(picture));
            if (value.userType() == qMetaTypeId<NET_DVR_FIND_PICTURE>()) {
                picture = value.value<NET_DVR_FIND_PICTURE>();
            }
            block.dwSize = sizeof(NET_DVR_BACKUP_PICTURE_PARAM);
            block.struPicture[at] = picture;
            block.dwPicNum = static_cast<DWORD>(at + 1);
            return picture.dwFileSize / 1024u;
        });
}

QPoint FilePageRules::CentredOn(const QRect& page, const QRect& dialog) {
    return QPoint(page.x() + page.width() / 2 - dialog.width() / 2, page.y() + page.height() / 2 - dialog.height() / 2);
}

}  // namespace YKConfig

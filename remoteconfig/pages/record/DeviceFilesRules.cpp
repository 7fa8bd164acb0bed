/*
 * Turns device records and table rows into the plain values a file page works with: list entries,
 * a search condition, download lists and a verdict on disk space. The functions keep no state and
 * touch neither device nor widget; they return their result, except ApplySearchScope, which
 * changes the condition it is given. Several fields are reached as bytes at fixed offsets, and the
 * static_asserts stop the build when a structure's layout no longer fits them. Counts and texts
 * from a device are bounded before use.
 */
#include "record/DeviceFilesRules.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>

#include <QAbstractItemModel>
#include <QDateTime>

#include "Public/IpChannelRecordRules.h"
#include "record/RecordSearchRows.h"
#include "record/RemoteFileSearchThread.h"

namespace YKConfig {

namespace {

// The whole device's IP channel setting: groups at 4, digital channels at 12.
constexpr size_t kGroupCountOffset = 4;
constexpr size_t kDigitalCountOffset = 12;
static_assert(offsetof(NET_DVR_IPPARACFG_V40, lGroupNum) == kGroupCountOffset, "group count at 4");
static_assert(offsetof(NET_DVR_IPPARACFG_V40, dwDigitalChanNum) == kDigitalCountOffset, "digital channels at 12");

// The record condition's reserved tail from 96: the find type at 97, the
// backup volume's number at 100-103, the spare machine's GUID at 104-119.
constexpr size_t kCondTailOffset = 96;
// These three places lie inside the reserved bytes and have no member of their own to assert on,
// so the start of the tail and the size of the whole condition are pinned instead.
constexpr size_t kFindTypeOffset = 97;
constexpr size_t kVolumeOffset = 100;
constexpr size_t kGuidOffset = 104;
static_assert(offsetof(NET_DVR_FILECOND_V40, byRes) == kCondTailOffset, "condition tail at 96");
static_assert(sizeof(NET_DVR_FILECOND_V40) == 160, "condition of 160 bytes");

// A spare machine's record: its name at 4, GUID at 220, kind at 516.
constexpr size_t kMachineNameOffset = 4;
constexpr size_t kMachineGuidOffset = 220;
constexpr size_t kMachineKindOffset = 516;
// The name runs at most up to the status union at 148.
constexpr size_t kMachineNameBytes = 144;
static_assert(offsetof(NET_DVR_N_PLUS_ONE_DEVICE_INFO, uStatus) == kMachineNameOffset + kMachineNameBytes,
              "statuses at 148");
static_assert(offsetof(NET_DVR_N_PLUS_ONE_DEVICE_INFO, sAddress) == kMachineNameOffset, "machine name at 4");
static_assert(offsetof(NET_DVR_N_PLUS_ONE_DEVICE_INFO, byGUID) == kMachineGuidOffset, "machine GUID at 220");
static_assert(offsetof(NET_DVR_N_PLUS_ONE_DEVICE_INFO, byDeviceKind) == kMachineKindOffset, "machine kind at 516");
static_assert(offsetof(NET_DVR_N_PLUS_ONE_WORK_MODE_CFG, byWorkMode) == 4, "work mode at 4");

// A picture record: name 0-63, time 64-87, size 88-91, text from 92.
static_assert(offsetof(NET_DVR_FIND_PICTURE, struTime) == 64, "picture time at 64");
static_assert(offsetof(NET_DVR_FIND_PICTURE, dwFileSize) == 88, "picture size at 88");
static_assert(offsetof(NET_DVR_FIND_PICTURE, sCardNum) == 92, "picture text at 92");
static_assert(sizeof(NET_DVR_FIND_PICTURE) == 164, "picture record of 164 bytes");

// Copying the bytes avoids any demand on alignment or on the type stored there. T must be
// trivially copyable, and offset plus sizeof(T) must lie within the record, which is not checked
// here.
template <class T>
T DeviceFilesReadAt(const void* record, size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const unsigned char*>(record) + offset, sizeof(value));
    return value;
}

// The counterpart of DeviceFilesReadAt, under the same conditions. The width written is that of T,
// so callers name it explicitly: a bare int constant would overwrite four bytes where one is
// meant.
template <class T>
void DeviceFilesWriteAt(void* record, size_t offset, T value) {
    std::memcpy(static_cast<unsigned char*>(record) + offset, &value, sizeof(value));
}

// A text field that need not end in a zero.
std::string BoundedText(const char* field, size_t size) {
    size_t length = 0;
    // The length is tested before the byte is read, so a field filled to its last byte is not read
    // past its end.
    while (length < size && field[length] != '\0') {
        ++length;
    }
    return std::string(field, length);
}

}  // namespace

int DeviceFilesRules::IpGroupCount(const NET_DVR_IPPARACFG_V40& whole) {
    // Each group is a blocking read as the page opens: never more than a
    // recorder holds, whatever the device states.
    const int32_t groups = DeviceFilesReadAt<int32_t>(&whole, kGroupCountOffset);
    // A negative count becomes 0, so no group is read.
    return std::clamp<int32_t>(groups, 0, IpChannelRecordRules::kMostGroups);
}

// The count is read as signed, so a device value of 0xFFFFFFFF becomes -1 and is clamped to 0, not
// to the maximum. A caller can loop up to the result without a further check.
int DeviceFilesRules::DigitalChannelCount(const NET_DVR_IPPARACFG_V40& whole) {
    const int32_t count = DeviceFilesReadAt<int32_t>(&whole, kDigitalCountOffset);
    return std::clamp<int32_t>(count, 0, NET_DVR_MAX_CHANNUM_V40);
}

// Labels count from 1 with at least two digits, so k = 0 gives the prefix followed by 01. The list
// ends at the first offset that has no channel number, and may thus be shorter than
// `digitalCount`.
std::vector<FilePageRules::SChannelItem> DeviceFilesRules::NPlusOneChannelItems(int firstIpChannel, int digitalCount,
                                                                                const QString& ipPrefix) {
    std::vector<FilePageRules::SChannelItem> items;
    for (int k = 0; k < digitalCount; ++k) {
        FilePageRules::SChannelItem item;
        item.text = ipPrefix + QString::asprintf("%02d", k + 1);
        const std::optional<int> channel = IpChannelRecordRules::OffsetChannel(firstIpChannel, k);
        if (!channel) {
            break;
        }
        // The entry carries the channel number less one: channel 33 is stored as 32.
        item.data = static_cast<unsigned>(*channel) - 1U;
        items.push_back(item);
    }
    return items;
}

bool DeviceFilesRules::OffersTraversingPlane(const KELO_CORE_NS::EventAbility& event) {
    return event.traversingVirtualPlane.m_bCapable && !event.traversingVirtualPlane.supportLogNotCfg;
}

// The work mode counts only when both abilities are there, so a mode record left unfilled on a
// device without them cannot bring up the machine list.
bool DeviceFilesRules::ListsMachines(bool nPlusOneSupported, bool supportGUID,
                                     const NET_DVR_N_PLUS_ONE_WORK_MODE_CFG& mode) {
    return nPlusOneSupported && supportGUID && mode.byWorkMode == kSpareWorkMode;
}

DeviceFilesRules::EPoll DeviceFilesRules::Poll(int result) {
    if (result == NET_SDK_GET_NEXT_STATUS_NEED_WAIT) {
        return EPoll::Again;
    }
    if (result == NET_SDK_GET_NEXT_STATUS_SUCCESS) {
        return EPoll::Append;
    }
    // Any other status ends the reading, failures and unknown values included, so a caller's loop
    // cannot go on waiting for a status it does not know.
    return EPoll::End;
}

std::vector<DeviceFilesRules::SMachineItem> DeviceFilesRules::MachineItems(
    const std::vector<NET_DVR_N_PLUS_ONE_DEVICE_INFO>& machines) {
    std::vector<SMachineItem> items;
    for (const NET_DVR_N_PLUS_ONE_DEVICE_INFO& machine : machines) {
        // Only machines of kind 0 are listed.
        if (DeviceFilesReadAt<unsigned char>(&machine, kMachineKindOffset) != 0) {
            continue;
        }
        SMachineItem item;
        item.text = QString::fromLatin1(
            BoundedText(reinterpret_cast<const char*>(&machine) + kMachineNameOffset, kMachineNameBytes).c_str());
        // The number is the place among the listed machines, not among those received: with kinds
        // 0, 1, 0 the first and third machine get 0 and 1.
        item.data = static_cast<int>(items.size());
        std::memcpy(item.guid.data(), reinterpret_cast<const unsigned char*>(&machine) + kMachineGuidOffset,
                    item.guid.size());
        items.push_back(item);
    }
    return items;
}

// Narrows a condition that is already filled in; with neither scope chosen it stays as it was.
void DeviceFilesRules::ApplySearchScope(NET_DVR_FILECOND_V40& cond, const SNPlusOneChoice& nPlusOne,
                                        bool backupVolume) {
    if (nPlusOne.on) {
        cond.lChannel = nPlusOne.channel;
        DeviceFilesWriteAt<unsigned char>(&cond, kFindTypeOffset, kFindNPlusOne);
        std::memcpy(reinterpret_cast<unsigned char*>(&cond) + kGuidOffset, nPlusOne.guid.data(), nPlusOne.guid.size());
    }
    if (backupVolume) {
        // Both scopes write the same find type byte. With both on, the backup volume's value
        // stands, while the channel and GUID set above remain.
        DeviceFilesWriteAt<unsigned char>(&cond, kFindTypeOffset, kFindBackupVolume);
        DeviceFilesWriteAt<uint32_t>(&cond, kVolumeOffset, 1);
    }
}

// Uses find() because the map is const and a lookup must not add an entry; an unknown number gives
// a value-initialised Guid.
DeviceFilesRules::Guid DeviceFilesRules::GuidFor(const std::map<int, Guid>& guids, int data) {
    const auto found = guids.find(data);
    return found == guids.end() ? Guid{} : found->second;
}

DeviceFilesRules::SRecordDownload DeviceFilesRules::RecordDownload(const QAbstractItemModel& model) {
    SRecordDownload download;
    for (int row = 0; row < model.rowCount(); ++row) {
        // toBool() is true for any state other than unchecked, so a partly checked row would count
        // as chosen too.
        if (!model.index(row, 0).data(Qt::CheckStateRole).toBool()) {
            continue;
        }
        const auto text = [&](int column) { return model.index(row, column).data(Qt::DisplayRole).toString(); };
        FileItem item;
        item.strFileName = text(RemoteFileSearchThread::ColumnName);
        item.strStartTime = text(RemoteFileSearchThread::ColumnStart);
        item.strEndTime = text(RemoteFileSearchThread::ColumnStop);
        item.strSize = text(RemoteFileSearchThread::ColumnSize);
        item.bFinished = false;
        // The size is recovered from the displayed text: "1,536KB" becomes "1536" and adds 1536.
        // Text that still is no number adds 0, though its file stays in the list. A change to how
        // the column shows sizes has to be matched here.
        QString digits = item.strSize;
        digits.remove(QLatin1Char(',')).remove(QStringLiteral("KB"), Qt::CaseSensitive);
        download.totalKB += digits.toULongLong();
        download.items.push_back(item);
    }
    return download;
}

DeviceFilesRules::ESpace DeviceFilesRules::Space(bool read, unsigned long long freeBytes, unsigned long long totalKB) {
    if (!read) {
        return ESpace::Unreadable;
    }
    // Dividing the free bytes, rather than multiplying the total, keeps a huge total from
    // overflowing. The division rounds down: 1048575 free bytes count as 1023 KB and are short for
    // a total of 1024.
    return freeBytes / 1024 >= totalKB ? ESpace::Enough : ESpace::Short;
}

KELO_CORE_NS::CPictureFile DeviceFilesRules::PictureOf(const NET_DVR_FIND_PICTURE& record) {
    const NET_DVR_TIME& t = record.struTime;
    const QDateTime local(QDate(static_cast<int>(t.dwYear), static_cast<int>(t.dwMonth), static_cast<int>(t.dwDay)),
                          QTime(static_cast<int>(t.dwHour), static_cast<int>(t.dwMinute), static_cast<int>(t.dwSecond)),
                          Qt::LocalTime);
    // The device's time is taken as local time of this computer. An impossible one, such as month
    // 13, gives -1.
    const long when = local.isValid() ? static_cast<long>(local.toSecsSinceEpoch()) : -1;
    return KELO_CORE_NS::CPictureFile(BoundedText(record.sFileName, sizeof(record.sFileName)), when, record.dwFileSize,
                                      255, BoundedText(record.sCardNum, sizeof(record.sCardNum)));
}

DeviceFilesRules::SPictureDownload DeviceFilesRules::PictureDownload(const QAbstractItemModel& model,
                                                                     int recordColumn) {
    SPictureDownload download;
    for (const FilePageRules::SChosenRow& row : FilePageRules::ChosenRows(model, recordColumn)) {
        NET_DVR_FIND_PICTURE record;
        std::memset(&record, 0, sizeof(record));
        // A row whose data is no picture record still yields an entry, made from the zeroed
        // record: empty name, size 0 and time -1.
        if (row.record.canConvert<NET_DVR_FIND_PICTURE>()) {
            record = row.record.value<NET_DVR_FIND_PICTURE>();
        }
        download.pictures.push_back(PictureOf(record));
        // This total is in bytes, whereas RecordDownload adds up KB and Space() expects KB.
        download.totalBytes += record.dwFileSize;
    }
    return download;
}

// With no folder remembered yet, the chooser starts in the current directory.
QString DeviceFilesRules::ChooserStart(const QString& lastFolder) {
    return lastFolder.isEmpty() ? QStringLiteral(".") : lastFolder;
}

}  // namespace YKConfig

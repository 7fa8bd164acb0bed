#include "record/RemoteBackupRules.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>

#include "CBackupPoll.h"

namespace YKConfig {

namespace {

QString RemoteBackupText(const char* text) { return QCoreApplication::translate("YKConfig::CRemoteBackup", text); }

constexpr uint64_t kRemoteBackupBytesPerMB = 1048576;

template <class Block>
void PutBackupTarget(Block& block, const NET_DVR_DESC_NODE& disk, bool withPlayer) {
    static_assert(sizeof(block.byDiskDes) == sizeof(disk.byDescribe), "one description width");
    // The device finds the disk by its description: a short one is ended by
    // zeros, whatever the block held before.
    const QByteArray description = RemoteBackupRules::Description(disk);
    std::memset(block.byDiskDes, 0, sizeof(block.byDiskDes));
    std::memcpy(block.byDiskDes, description.constData(), static_cast<size_t>(description.size()));
    block.byWithPlayer = withPlayer ? 1 : 0;
}

// What the bar and the thread do with each answer.
RemoteBackupRules::SPoll RemoteBackupShown(EBackupPoll step, bool answered, uint32_t state) {
    using EPoll = RemoteBackupRules::EPoll;
    RemoteBackupRules::SPoll poll;
    switch (step) {
        case EBackupPoll::Percent:
            poll.percent = static_cast<int>(state);
            break;
        case EBackupPoll::Done:
            poll.step = EPoll::Done;
            break;
        case EBackupPoll::Exception:
            poll.step = EPoll::Exception;
            break;
        case EBackupPoll::NoNews:
            // A state of the device's own leaves the block under way at 0 %
            // as far as the bar knows; the preset of a failed question is no
            // percent of the block.
            poll.percent = answered ? 0 : -1;
            break;
        case EBackupPoll::Stalled:
            poll.step = EPoll::Stalled;
            poll.percent = -1;
            break;
    }
    return poll;
}

}  // namespace

QString RemoteBackupRules::RequiredSpaceText(uint64_t total, bool recordMode) {
    double mb = static_cast<double>(total) / 1024.0;
    if (recordMode) {
        mb /= 1024.0;
    }
    if (mb < 0.01) {
        mb = 0.01;
    }
    return QString::asprintf("%.2fMB", mb);
}

uint64_t RemoteBackupRules::RequiredBytes(uint64_t total, bool recordMode) {
    return recordMode ? total : total * 1024u;
}

uint64_t RemoteBackupRules::FreeBytes(const NET_DVR_DESC_NODE& node) {
    return static_cast<uint64_t>(node.dwFreeSpace) * kRemoteBackupBytesPerMB;
}

QString RemoteBackupRules::FreeSpaceText(const NET_DVR_DESC_NODE& node) {
    return QStringLiteral("%1MB").arg(static_cast<quint32>(node.dwFreeSpace));
}

int RemoteBackupRules::Listed(const NET_DVR_DISKABILITY_LIST& list) {
    return static_cast<int>(std::min<uint32_t>(list.dwNodeNum, NET_DVR_MAX_DISK_NODES));
}

QByteArray RemoteBackupRules::Description(const NET_DVR_DESC_NODE& node) {
    const auto* text = reinterpret_cast<const char*>(node.byDescribe);
    return QByteArray(text, static_cast<int>(qstrnlen(text, sizeof(node.byDescribe))));
}

std::vector<RemoteBackupRules::SDiskItem> RemoteBackupRules::DiskItems(const NET_DVR_DISKABILITY_LIST& list) {
    std::vector<SDiskItem> items;
    const int listed = Listed(list);
    for (int i = 0; i < listed; ++i) {
        items.push_back(SDiskItem{Description(list.struDescNode[i]), i});
    }
    return items;
}

void RemoteBackupRules::PrepareBlock(NET_DVR_BACKUP_NAME_PARAM& block, const NET_DVR_DESC_NODE& disk, bool withPlayer) {
    PutBackupTarget(block, disk, withPlayer);
}

void RemoteBackupRules::PrepareBlock(NET_DVR_BACKUP_PICTURE_PARAM& block, const NET_DVR_DESC_NODE& disk,
                                     bool withPlayer) {
    PutBackupTarget(block, disk, withPlayer);
}

RemoteBackupRules::SPoll RemoteBackupRules::Poll(uint32_t state) {
    return RemoteBackupShown(CBackupPoll::News(state), true, state);
}

RemoteBackupRules::SPoll RemoteBackupRules::Poll(bool answered, uint32_t state, int64_t now, int64_t& lastKnown) {
    CBackupPoll watch(lastKnown);
    const EBackupPoll step = watch.Poll(answered, state, now);
    lastKnown = watch.LastNews();
    return RemoteBackupShown(step, answered, state);
}

QString RemoteBackupRules::FailureLine(int blockIndex, int state, const std::vector<std::pair<int, int>>& rows) {
    if (blockIndex < 0 || static_cast<size_t>(blockIndex) >= rows.size()) {
        return QString();
    }
    const std::pair<int, int>& pair = rows[static_cast<size_t>(blockIndex)];
    const QString reason = state == 101 ? RemoteBackupText("No enough space, operation cannot continue")
                                        : RemoteBackupText("Backup failed");
    return RemoteBackupText("File %1 - %2:").arg(pair.first).arg(pair.second) + reason;
}

}  // namespace YKConfig

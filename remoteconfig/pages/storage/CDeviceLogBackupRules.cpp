#include "storage/CDeviceLogBackupRules.h"

#include <algorithm>
#include <cstring>

#include "CBackupPoll.h"

namespace YKConfig {

int CDeviceLogBackupRules::Listed(const NET_DVR_DISKABILITY_LIST& list) {
    return static_cast<int>(std::min<uint32_t>(list.dwNodeNum, NET_DVR_MAX_DISK_NODES));
}

QByteArray CDeviceLogBackupRules::Description(const NET_DVR_DESC_NODE& node) {
    const auto* text = reinterpret_cast<const char*>(node.byDescribe);
    return QByteArray(text, static_cast<int>(qstrnlen(text, sizeof(node.byDescribe))));
}

QString CDeviceLogBackupRules::FreeSpaceText(const NET_DVR_DESC_NODE& node) {
    return QString::asprintf("%dMB", static_cast<int>(node.dwFreeSpace));
}

void CDeviceLogBackupRules::SetTarget(NET_DVR_BACKUP_LOG_PARAM& param, const NET_DVR_DESC_NODE& node) {
    static_assert(sizeof(param.byDiskDes) == sizeof(node.byDescribe), "one description width");
    std::memcpy(param.byDiskDes, node.byDescribe, sizeof(param.byDiskDes));
}

CDeviceLogBackupRules::SPoll CDeviceLogBackupRules::Poll(bool answered, uint32_t state, int64_t now,
                                                         int64_t& lastAnswer) {
    CBackupPoll watch(lastAnswer);
    const EBackupPoll step = watch.Poll(answered, state, now);
    lastAnswer = watch.LastNews();
    SPoll poll;
    switch (step) {
        case EBackupPoll::Percent:
            poll.step = EPoll::Progress;
            poll.percent = static_cast<int>(state);
            break;
        case EBackupPoll::Done:
            // Callers were promised the tick of the last answer up to 100.
            lastAnswer = now;
            poll.step = EPoll::Complete;
            poll.percent = 100;
            break;
        case EBackupPoll::Exception:
        case EBackupPoll::Stalled:
            poll.step = EPoll::Abnormal;
            break;
        case EBackupPoll::NoNews:
            break;
    }
    return poll;
}

}  // namespace YKConfig

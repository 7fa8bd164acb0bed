#include "storage/CDeviceLogBackupRules.h"

#include <algorithm>
#include <cstring>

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
    SPoll poll;
    if (answered && state <= 100) {
        lastAnswer = now;
        poll.step = state < 100 ? EPoll::Progress : EPoll::Complete;
        poll.percent = static_cast<int>(state);
        return poll;
    }
    if (answered && (state == 101 || state == 400 || state > 499)) {
        poll.step = EPoll::Abnormal;
        return poll;
    }
    // A failed query or a state the device does not name: no news of the
    // backup, so the bound is not renewed.
    poll.step = now - lastAnswer >= kFailingQueriesMs ? EPoll::Abnormal : EPoll::GoesOn;
    return poll;
}

}  // namespace YKConfig

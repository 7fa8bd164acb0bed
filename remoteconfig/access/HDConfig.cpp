#include "HDConfig.h"

namespace YKConfig {

void HDConfig::CarryDiskGroups(const NET_DVR_HDCFG& working, const QList<int>& entries, NET_DVR_HDCFG& fresh) {
    const auto* from = reinterpret_cast<const uint8_t*>(&working);
    auto* to = reinterpret_cast<uint8_t*>(&fresh);
    for (const int d : entries) {
        if (d < 0 || d >= kDisks) {
            continue;
        }
        const size_t offset = kDiskEntriesOffset + kDiskEntryBytes * static_cast<size_t>(d) + kDiskGroupOffset;
        std::memcpy(to + offset, from + offset, sizeof(uint32_t));
    }
}

int HDConfig::UpdateHDDInfoAfterFormat(const QList<int>& entries) {
    ZUL_AutoLock lock(m_mutex);
    NET_DVR_HDCFG fresh;
    std::memset(&fresh, 0, sizeof(fresh));
    DWORD returned = 0;
    if (!NET_DVR_GetDVRConfig(m_lUserID, NET_DVR_GET_HDCFG_AFTER_FORMAT, -1, &fresh, sizeof(fresh), &returned)) {
        RecordSdkError();
        return 0;
    }
    // A part-record would stand as the disks after the format, and the next
    // write would send its zeros back.
    if (!RecordAnswer::Take(fresh, returned)) {
        RecordAnswer::RecordShort(returned, RecordAnswer::StatedSize(fresh), sizeof(fresh));
        return 0;
    }
    m_struDevice = fresh;
    CarryDiskGroups(m_struWorking, entries, fresh);
    m_struWorking = fresh;
    return 1;
}

}  // namespace YKConfig

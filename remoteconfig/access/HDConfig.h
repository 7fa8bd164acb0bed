#ifndef YK_CONFIG_ACCESS_HDCONFIG_H
#define YK_CONFIG_ACCESS_HDCONFIG_H

#include <QList>

#include "AbsDevConfigWithSameGet.h"

namespace YKConfig {

// The hard disks: a size word, the disk count at 4, then 33 disk entries
// of 144 bytes from 8, each with its disk number first and its disk group
// at 20.
class HDConfig : public AbsDevConfigWithSameGet<NET_DVR_HDCFG> {
public:
    static constexpr int kDisks = 33;
    static constexpr size_t kDiskEntriesOffset = 8;
    static constexpr size_t kDiskEntryBytes = 144;
    static constexpr size_t kDiskGroupOffset = 20;

    HDConfig() : AbsDevConfigWithSameGet<NET_DVR_HDCFG>(6122, 6123, 0) {}

    // Reads the disks again after the disks at the given entry indexes were
    // formatted: the device's values everywhere, but the group assignment the
    // user made for a formatted disk survives. 0, with the copies as they
    // were, when the read fails.
    int UpdateHDDInfoAfterFormat(const QList<int>& entries);

    // The merge behind it: the disk group of each listed entry (0-32; other
    // indexes are ignored) of `working` laid over `fresh`.
    static void CarryDiskGroups(const NET_DVR_HDCFG& working, const QList<int>& entries, NET_DVR_HDCFG& fresh);
};

}  // namespace YKConfig

#endif

#ifndef YK_CONFIG_PAGES_STORAGE_CDISKQUOTACFGRULES_H
#define YK_CONFIG_PAGES_STORAGE_CDISKQUOTACFGRULES_H

#include <array>
#include <cstdint>
#include <vector>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// The disk quota sub-page's records without widgets. Quotas are kept per
// channel index 0 to 63; a camera listed with a higher index has no entry,
// so it is never read, summed or written.
class CDiskQuotaCfgRules {
public:
    static constexpr int kEntries = 64;
    static constexpr int kIpSlots = 64;
    static constexpr int kMaxGB = 65535;
    using SQuotaTable = std::array<NET_DVR_DISK_QUOTA_CFG, kEntries>;

    static bool HasEntry(int index) { return index >= 0 && index < kEntries; }

    struct SChannelItem {
        QString text;
        int index = 0;
    };
    // The cameras offered: with IP channel parameters the enabled analog
    // cameras and the bound IP slots, named by their slot; without them
    // every analog camera.
    static std::vector<SChannelItem> ChannelItems(int analogCount, const NET_DVR_IPPARACFG_V40* ip);
    // The device channel numbers whose quota is read and sent, in that
    // order: the analog ones, then the bound IP slots with an entry.
    static std::vector<int> QuotaChannels(int analogCount, const NET_DVR_IPPARACFG_V40* ip);

    static int64_t PictureMB(const NET_DVR_DISK_QUOTA_CFG& quota);
    static int64_t RecordMB(const NET_DVR_DISK_QUOTA_CFG& quota);
    // Whole GB as shown and summed: truncated, a negative size as 0.
    static int64_t WholeGB(int64_t megabytes);
    // The edits' numbers in GB stored as MB; an empty edit counts as 0.
    static void StoreGB(NET_DVR_DISK_QUOTA_CFG& quota, const QString& recordGB, const QString& pictureGB);
    static void StoreRatio(NET_DVR_DISK_QUOTA_CFG& quota, int recordPercent, int picturePercent);

    // The disks' capacity in GB as shown (two decimals, -1.00 without disk
    // information) and as the limit of the check (its integer part).
    static QString TotalText(double totalGB);
    static int64_t TotalLimit(double totalGB);
    // Whether the quotas of the listed cameras fit the disks; a fisheye
    // device counts only its first camera.
    static bool Fits(const std::vector<int>& listedIndexes, bool fisheye, const SQuotaTable& quotas, int64_t totalGB);

    enum class EView { WithPicture, WithoutPicture, Disabled };
    static EView View(int notSupportDiskQuota, bool quotaRatio);

    static bool Differs(const NET_DVR_DISK_QUOTA_CFG& a, const NET_DVR_DISK_QUOTA_CFG& b);
};

}  // namespace YKConfig

#endif

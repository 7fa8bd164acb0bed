#include "storage/CDiskQuotaCfgRules.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>

#include "Public/IpChannelRecordRules.h"

namespace YKConfig {

namespace {

QString QuotaPageText(const char* text) { return QCoreApplication::translate("YKConfig::CDiskQuotaCfg", text); }

bool QuotaPageIpBound(const NET_DVR_IPPARACFG_V40& ip, int slot) {
    return ip.struStreamMode[slot].uGetStream.struChanInfo.byIPID != 0;
}

// The enable bytes cover 64 analog channels; a count beyond them names
// channels the record says nothing of.
bool QuotaPageAnalogListed(const NET_DVR_IPPARACFG_V40* ip, int channel) {
    if (ip == nullptr) {
        return true;
    }
    return channel < static_cast<int>(sizeof(ip->byAnalogChanEnable)) && ip->byAnalogChanEnable[channel] != 0;
}

int64_t QuotaPageJoin(DWORD high, DWORD low) { return static_cast<int64_t>((static_cast<uint64_t>(high) << 32) | low); }

// The records are packed: their words are assigned, never bound.
DWORD QuotaPageHigh(int64_t megabytes) { return static_cast<DWORD>(static_cast<uint64_t>(megabytes) >> 32); }

DWORD QuotaPageLow(int64_t megabytes) { return static_cast<DWORD>(static_cast<uint64_t>(megabytes) & 0xFFFFFFFFu); }

}  // namespace

std::vector<CDiskQuotaCfgRules::SChannelItem> CDiskQuotaCfgRules::ChannelItems(int analogCount,
                                                                               const NET_DVR_IPPARACFG_V40* ip) {
    std::vector<SChannelItem> items;
    for (int i = 0; i < analogCount; ++i) {
        if (QuotaPageAnalogListed(ip, i)) {
            items.push_back({QuotaPageText("Camera ") + QString::asprintf("%02d", i + 1), i});
        }
    }
    if (ip != nullptr) {
        for (int slot = 0; slot < kIpSlots; ++slot) {
            if (QuotaPageIpBound(*ip, slot)) {
                // A start near either end of int gives an index no int holds:
                // listed, like every index past the table's, without an entry.
                items.push_back({QuotaPageText("IP Camera ") + QString::asprintf("%02d", slot + 1),
                                 IpChannelRecordRules::OffsetChannel(ip->lStartDigitalChan, slot - 1, kEntries)});
            }
        }
    }
    return items;
}

std::vector<int> CDiskQuotaCfgRules::QuotaChannels(int analogCount, const NET_DVR_IPPARACFG_V40* ip) {
    std::vector<int> channels;
    for (int i = 0; i < analogCount && i < kEntries; ++i) {
        if (QuotaPageAnalogListed(ip, i)) {
            channels.push_back(i + 1);
        }
    }
    if (ip != nullptr) {
        for (int slot = 0; slot < kIpSlots; ++slot) {
            const int index = IpChannelRecordRules::OffsetChannel(ip->lStartDigitalChan, slot - 1, kEntries);
            if (QuotaPageIpBound(*ip, slot) && HasEntry(index)) {
                channels.push_back(index + 1);
            }
        }
    }
    return channels;
}

int64_t CDiskQuotaCfgRules::PictureMB(const NET_DVR_DISK_QUOTA_CFG& quota) {
    return QuotaPageJoin(quota.dwHighPictureQuota, quota.dwLowPictureQuota);
}

int64_t CDiskQuotaCfgRules::RecordMB(const NET_DVR_DISK_QUOTA_CFG& quota) {
    return QuotaPageJoin(quota.dwHighRecordQuota, quota.dwLowRecordQuota);
}

int64_t CDiskQuotaCfgRules::WholeGB(int64_t megabytes) { return megabytes < 0 ? 0 : megabytes / 1024; }

void CDiskQuotaCfgRules::StoreGB(NET_DVR_DISK_QUOTA_CFG& quota, const QString& recordGB, const QString& pictureGB) {
    const int64_t record = recordGB.toLongLong() * 1024;
    const int64_t picture = pictureGB.toLongLong() * 1024;
    quota.dwHighRecordQuota = QuotaPageHigh(record);
    quota.dwLowRecordQuota = QuotaPageLow(record);
    quota.dwHighPictureQuota = QuotaPageHigh(picture);
    quota.dwLowPictureQuota = QuotaPageLow(picture);
}

void CDiskQuotaCfgRules::StoreRatio(NET_DVR_DISK_QUOTA_CFG& quota, int recordPercent, int picturePercent) {
    quota.byRecordQuotaRatio = static_cast<BYTE>(recordPercent);
    quota.byPicQuotaRatio = static_cast<BYTE>(picturePercent);
}

QString CDiskQuotaCfgRules::TotalText(double totalGB) { return QString::number(totalGB, 'f', 2); }

int64_t CDiskQuotaCfgRules::TotalLimit(double totalGB) { return static_cast<int64_t>(totalGB); }

bool CDiskQuotaCfgRules::Fits(const std::vector<int>& listedIndexes, bool fisheye, const SQuotaTable& quotas,
                              int64_t totalGB) {
    const size_t counted = fisheye ? std::min<size_t>(1, listedIndexes.size()) : listedIndexes.size();
    int64_t sum = 0;
    for (size_t i = 0; i < counted; ++i) {
        const int index = listedIndexes[i];
        if (HasEntry(index)) {
            sum += WholeGB(PictureMB(quotas[index])) + WholeGB(RecordMB(quotas[index]));
        }
    }
    return sum <= totalGB;
}

CDiskQuotaCfgRules::EView CDiskQuotaCfgRules::View(int notSupportDiskQuota, bool quotaRatio) {
    if (notSupportDiskQuota == 0 && !quotaRatio) {
        return EView::WithPicture;
    }
    if (notSupportDiskQuota == 2 || quotaRatio) {
        return EView::WithoutPicture;
    }
    return EView::Disabled;
}

bool CDiskQuotaCfgRules::Differs(const NET_DVR_DISK_QUOTA_CFG& a, const NET_DVR_DISK_QUOTA_CFG& b) {
    return std::memcmp(&a, &b, sizeof(a)) != 0;
}

}  // namespace YKConfig

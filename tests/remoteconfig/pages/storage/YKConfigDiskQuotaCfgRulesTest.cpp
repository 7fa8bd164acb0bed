// The quota sub-page's rules on byte fixtures: the quota record and the IP
// channel parameters laid at their stated offsets.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <QString>

#include <gtest/gtest.h>

#include "XRNetSDK.h"
#include "storage/CDiskQuotaCfgRules.h"

namespace {

using QuotaRules = YKConfig::CDiskQuotaCfgRules;

// memcpy writes the word in the host's byte order and works at an offset of any alignment.
void PutWord(uint8_t* bytes, size_t at, uint32_t value) { std::memcpy(bytes + at, &value, 4); }

// IP channel parameters with this start channel, these analog channels
// enabled and these IP slots bound.
std::unique_ptr<NET_DVR_IPPARACFG_V40> IpBytes(int32_t start, const std::vector<int>& enabled,
                                               const std::vector<int>& bound) {
    // The record is zeroed first, so a channel or slot the caller does not name reads as disabled
    // or unbound. The first IP channel number stands at offset 16 and one enable byte per analog
    // channel follows from 20.
    auto ip = std::make_unique<NET_DVR_IPPARACFG_V40>();
    auto* bytes = reinterpret_cast<uint8_t*>(ip.get());
    std::memset(bytes, 0, sizeof(*ip));
    std::memcpy(bytes + 16, &start, 4);
    for (int channel : enabled) {
        bytes[20 + channel] = 1;
    }
    for (int slot : bound) {
        // Slots repeat every 496 bytes from 19033, so slot 3 is bound through byte 19033 + 1488 =
        // 20521.
        bytes[19033 + 496 * slot] = 1;
    }
    return ip;
}

// Each size is 64 bits of MB split into two words, the high one first: the picture size at 12 and
// 16, the record size at 60 and 64. All other bytes are zero.
NET_DVR_DISK_QUOTA_CFG QuotaBytes(uint64_t recordMB, uint64_t pictureMB) {
    NET_DVR_DISK_QUOTA_CFG quota;
    std::memset(&quota, 0, sizeof(quota));
    auto* bytes = reinterpret_cast<uint8_t*>(&quota);
    PutWord(bytes, 12, static_cast<uint32_t>(pictureMB >> 32));
    PutWord(bytes, 16, static_cast<uint32_t>(pictureMB));
    PutWord(bytes, 60, static_cast<uint32_t>(recordMB >> 32));
    PutWord(bytes, 64, static_cast<uint32_t>(recordMB));
    return quota;
}

TEST(DiskQuotaCfgRulesTest, CamerasListedAndTheChannelsRead) {
    // An IP camera's index is the start channel minus one plus its slot, so from 33 slot 0 gives
    // 32, slot 3 gives 35 and slot 40 gives 72. Its text counts from the slot instead, which makes
    // index 72 "IP Camera 41".
    const auto ip = IpBytes(33, {0, 2}, {0, 3, 40});
    const auto lastAnalog = IpBytes(0, {63}, {});
    // The two extreme start channels check the index arithmetic. From 2^31-1 slot 0 gives
    // INT32_MAX - 1 but slot 3 would overflow, and from -2^31 slot 0 would underflow while slot 3
    // gives INT32_MIN + 2. The unrepresentable ones become kEntries, and neither those nor the
    // negative index reaches QuotaChannels.
    const auto highest = IpBytes(INT32_MAX, {0}, {0, 3});
    const auto lowest = IpBytes(INT32_MIN, {0}, {0, 3});
    const struct {
        const char* what;
        int analog;
        const NET_DVR_IPPARACFG_V40* ip;
        std::vector<QString> texts;
        std::vector<int> indexes;
        std::vector<int> channels;
        // clang-format off
    } cases[] = {
        {"enabled analog cameras, then bound IP slots by their slot number; index 72 listed, not read", 3, ip.get(),
         {"Camera 01", "Camera 03", "IP Camera 01", "IP Camera 04", "IP Camera 41"},
         {0, 2, 32, 35, 72},
         {1, 3, 33, 36}},
        {"without IP channel parameters every analog camera", 3, nullptr, {"Camera 01", "Camera 02", "Camera 03"},
         {0, 1, 2}, {1, 2, 3}},
        {"an analog count past the enable bytes lists nothing beyond them", 70, lastAnalog.get(),
         {"Camera 64"}, {63}, {64}},
        // An index no int holds is listed like one past the table: no entry.
        {"a first channel of 2^31-1", 1, highest.get(), {"Camera 01", "IP Camera 01", "IP Camera 04"},
         {0, INT32_MAX - 1, QuotaRules::kEntries}, {1}},
        {"a first channel of -2^31", 1, lowest.get(), {"Camera 01", "IP Camera 01", "IP Camera 04"},
         {0, QuotaRules::kEntries, INT32_MIN + 2}, {1}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<QString> texts;
        std::vector<int> indexes;
        for (const QuotaRules::SChannelItem& item : QuotaRules::ChannelItems(c.analog, c.ip)) {
            texts.push_back(item.text);
            indexes.push_back(item.index);
        }
        EXPECT_EQ(c.texts, texts);
        EXPECT_EQ(c.indexes, indexes);
        // QuotaChannels returns channel numbers, one more than the index, and drops what lies
        // outside the quota table, so this list can be shorter than the items shown.
        EXPECT_EQ(c.channels, QuotaRules::QuotaChannels(c.analog, c.ip));
    }
}

TEST(DiskQuotaCfgRulesTest, SizesInMBAsHighAndLowWordsAndTheEditsInGB) {
    // 5 TB and a bit: the high word carries.
    const uint64_t big = (uint64_t{1} << 32) + 2048;
    // The record size has a high word of 1 and a low word of 2048, which is 4194304 + 2 = 4194306
    // whole GB. The picture size is 11263 MB, one short of 11 GB, and so reads as 10.
    NET_DVR_DISK_QUOTA_CFG quota = QuotaBytes(big, 10 * 1024 + 1023);
    EXPECT_EQ(static_cast<int64_t>(big), QuotaRules::RecordMB(quota));
    EXPECT_EQ((static_cast<int64_t>(big)) / 1024, QuotaRules::WholeGB(QuotaRules::RecordMB(quota)));
    EXPECT_EQ(10, QuotaRules::WholeGB(QuotaRules::PictureMB(quota))) << "truncated";
    EXPECT_EQ(0, QuotaRules::WholeGB(-5 * 1024)) << "a negative size as 0";

    // Bytes 20 to 27 lie just behind the picture size; the marker there shows a store that writes
    // too far.
    std::memset(reinterpret_cast<uint8_t*>(&quota) + 20, 0x5A, 8);
    // The record size still has its high word of 1 from above, so StoreGB has to write both words:
    // 65535 GB is 67107840 MB, which fits the low word and leaves the high one 0.
    QuotaRules::StoreGB(quota, QStringLiteral("65535"), QString());
    const auto* bytes = reinterpret_cast<const uint8_t*>(&quota);
    uint32_t high = 0;
    uint32_t low = 0;
    std::memcpy(&high, bytes + 60, 4);
    std::memcpy(&low, bytes + 64, 4);
    EXPECT_EQ(0u, high);
    EXPECT_EQ(65535u * 1024u, low);
    std::memcpy(&low, bytes + 16, 4);
    EXPECT_EQ(0u, low) << "an empty edit counts as 0";
    EXPECT_EQ(0x5A, bytes[20]) << "other bytes pass through";

    // The record share comes first in the call but lands at 76, and the picture share at 28, each
    // 16 bytes behind the high word of its own size.
    QuotaRules::StoreRatio(quota, 60, 15);
    EXPECT_EQ(15, bytes[28]);
    EXPECT_EQ(60, bytes[76]);
}

TEST(DiskQuotaCfgRulesTest, TheCapacityCheck) {
    QuotaRules::SQuotaTable quotas;
    std::memset(quotas.data(), 0, sizeof(quotas));
    // Each size is cut to whole GB before it is added: camera 0 needs 100 + 10 and camera 1 needs
    // 50, together 160. That fits a total of 160.9 but not 159.99. Entry 63, the last of the
    // table, adds 1 + 1 = 2.
    quotas[0] = QuotaBytes(100 * 1024, 10 * 1024);
    quotas[1] = QuotaBytes(50 * 1024 + 1000, 0);  // 50 GB and change: counts 50
    quotas[63] = QuotaBytes(1024, 1024);
    const struct {
        const char* what;
        std::vector<int> listed;
        bool fisheye;
        double total;
        bool fits;
    } cases[] = {
        {"sum exactly the total", {0, 1}, false, 160.9, true},
        {"one GB over", {0, 1}, false, 159.99, false},
        {"a fisheye device counts its first camera only", {0, 1}, true, 110.0, true},
        {"an index of 64 or more adds nothing", {63, 64, 200}, false, 2.0, true},
        {"no disk information refuses everything", {0}, false, -1.0, false},
        {"no disk information refuses even zero quotas", {5}, false, -1.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.fits, QuotaRules::Fits(c.listed, c.fisheye, quotas, QuotaRules::TotalLimit(c.total)));
    }
    // The total is shown with two decimals, rounded, and the -1 that stands for missing disk
    // information is printed as it is.
    EXPECT_EQ(QStringLiteral("-1.00"), QuotaRules::TotalText(-1.0));
    EXPECT_EQ(QStringLiteral("931.51"), QuotaRules::TotalText(931.5078));
}

TEST(DiskQuotaCfgRulesTest, WhatTheCapabilitiesShow) {
    // With the ratio flag set, the listed cases all show the view without pictures, whatever
    // notSupport says. Without it 0 shows pictures, 2 leaves them out, and both 1 and 3 disable
    // the view.
    const struct {
        int notSupport;
        bool ratio;
        QuotaRules::EView view;
    } cases[] = {
        {0, false, QuotaRules::EView::WithPicture},    {0, true, QuotaRules::EView::WithoutPicture},
        {2, false, QuotaRules::EView::WithoutPicture}, {2, true, QuotaRules::EView::WithoutPicture},
        {1, false, QuotaRules::EView::Disabled},       {1, true, QuotaRules::EView::WithoutPicture},
        {3, false, QuotaRules::EView::Disabled},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.view, QuotaRules::View(c.notSupport, c.ratio)) << c.notSupport << " " << c.ratio;
    }
}

}  // namespace

// The disk group sub-page's rules on byte fixtures: the group record and the
// IP channel parameters laid at their stated offsets.
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "XRNetSDK.h"
#include "remoteconfig/HDGroupRecordBytes.h"
#include "storage/CHDDGroupAttributeRules.h"

namespace {

using YKConfig::CHDDGroupAttributeRules;
using Rules = CHDDGroupAttributeRules;

// A group record as the device sends it.
NET_DVR_HDGROUP_CFG_V40 GroupBytes(uint32_t count, const std::vector<uint32_t>& numbers,
                                   const std::vector<std::vector<int32_t>>& lists) {
    const std::vector<uint8_t> bytes = kelotest::HDGroupRecordBytes(count, numbers, lists);
    NET_DVR_HDGROUP_CFG_V40 record;
    std::memcpy(&record, bytes.data(), sizeof(record));
    return record;
}

std::vector<int32_t> ListBytes(const NET_DVR_HDGROUP_CFG_V40& record, size_t slot, size_t entries) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    std::vector<int32_t> list(entries);
    std::memcpy(list.data(), bytes + 16 + 2116 * slot, 4 * entries);
    return list;
}

TEST(HDDGroupAttributeRulesTest, GroupsOfferedAndTheSlotShownFirst) {
    const struct {
        const char* what;
        uint32_t count;
        std::vector<uint32_t> numbers;
        std::vector<int> itemSlots;
        std::vector<const char*> texts;
        int first;
    } cases[] = {
        {"two groups", 2, {1, 2}, {0, 1}, {"HDD Group 01", "HDD Group 02"}, 0},
        {"an empty slot between used ones", 2, {3, 0, 12}, {0, 2}, {"HDD Group 03", "HDD Group 12"}, 0},
        {"slot 0 empty: the first shown group's slot", 2, {0, 4, 5}, {1, 2}, {"HDD Group 04", "HDD Group 05"}, 1},
        {"no group reported", 0, {}, {}, {}, -1},
        {"a count without numbers", 3, {}, {}, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const NET_DVR_HDGROUP_CFG_V40 groups = GroupBytes(c.count, c.numbers, {});
        const std::vector<Rules::SGroupItem> items = Rules::GroupItems(groups);
        ASSERT_EQ(c.itemSlots.size(), items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(c.itemSlots[i], items[i].slot);
            EXPECT_EQ(QString::fromLatin1(c.texts[i]), items[i].text);
        }
        EXPECT_EQ(c.first, Rules::FirstSlot(groups));
    }
}

TEST(HDDGroupAttributeRulesTest, CamerasListedByTheirNumbersWithTheChannelIndexStored) {
    // IP slots 1 and 6 bound, slot 4 only enabled. An IP row's index is the
    // first channel + slot - 1; one an int cannot hold gives a row that is
    // listed but never loaded nor saved, like any index past 63.
    const struct {
        int32_t start;
        std::vector<int32_t> saved;  // every row ticked over a list of {70}
    } cases[] = {
        {33, {1, 2, 33, 38, 70, -1}},
        {std::numeric_limits<int32_t>::max(), {1, 2, 70, -1}},
        {std::numeric_limits<int32_t>::min(), {1, 2, 70, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        std::vector<uint8_t> bytes(sizeof(NET_DVR_IPPARACFG_V40), 0);
        std::memcpy(&bytes[16], &c.start, 4);
        bytes[19033 + 496 * 0] = 1;
        bytes[19033 + 496 * 5] = 2;
        bytes[19032 + 496 * 3] = 1;
        NET_DVR_IPPARACFG_V40 ip;
        std::memcpy(&ip, bytes.data(), sizeof(ip));

        const std::vector<Rules::SCameraRow> rows = Rules::CameraRows(2, ip);
        ASSERT_EQ(4u, rows.size());
        EXPECT_EQ("Camera 01", rows[0].text);
        EXPECT_EQ(0, rows[0].index);
        EXPECT_EQ("Camera 02", rows[1].text);
        EXPECT_EQ("IP Camera 01", rows[2].text) << "named by the IP slot";
        EXPECT_EQ("IP Camera 06", rows[3].text);
        for (const auto& [row, slot] : {std::pair<size_t, int>{2, 0}, {3, 5}}) {
            const int64_t wide = static_cast<int64_t>(c.start) + slot - 1;
            if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max()) {
                EXPECT_EQ(wide, rows[row].index) << "stored from the start channel";
            } else {
                EXPECT_GE(rows[row].index, Rules::kShownIndexes) << "slot " << slot + 1;
            }
        }

        NET_DVR_HDGROUP_CFG_V40 groups = GroupBytes(1, {1}, {{70}});
        std::vector<Rules::SRowTick> ticks;
        for (const Rules::SCameraRow& row : rows) {
            ticks.push_back({row.index, true});
        }
        Rules::Collect(groups, 0, ticks);
        EXPECT_EQ(c.saved, ListBytes(groups, 0, c.saved.size()));
    }
}

TEST(HDDGroupAttributeRulesTest, TicksFromAListAndBackKeepingWhatTheTableCannotShow) {
    // Slot 1's list: channels 33, 65 and 1, then the end; 7 lies past it.
    NET_DVR_HDGROUP_CFG_V40 groups = GroupBytes(2, {1, 2}, {{2}, {33, 65, 1, -1, 7}});
    EXPECT_TRUE(Rules::Ticked(groups, 1, 32));
    EXPECT_TRUE(Rules::Ticked(groups, 1, 0));
    EXPECT_FALSE(Rules::Ticked(groups, 1, 6)) << "past the list's end";
    EXPECT_FALSE(Rules::Ticked(groups, 1, 64)) << "index 64 is never loaded";
    EXPECT_FALSE(Rules::Ticked(groups, 0, 32)) << "another group";
    EXPECT_FALSE(Rules::Ticked(groups, 16, 0)) << "no such slot";

    Rules::Collect(groups, 1, {{0, false}, {32, true}, {5, true}, {64, true}, {70, true}});
    EXPECT_EQ((std::vector<int32_t>{33, 6, 65, -1, -1}), ListBytes(groups, 1, 5))
        << "the ticked rows in order, then channel 65 kept; rows of index 64 and more are not saved";
    EXPECT_EQ((std::vector<int32_t>{2, -1}), ListBytes(groups, 0, 2)) << "other groups untouched";

    // A list full of channels the table cannot show stays a list of 512.
    std::vector<int32_t> full(512);
    for (int i = 0; i < 512; ++i) {
        full[i] = 65 + i % 400;
    }
    NET_DVR_HDGROUP_CFG_V40 crowded = GroupBytes(1, {1}, {full});
    Rules::Collect(crowded, 0, {{3, true}});
    const std::vector<int32_t> after = ListBytes(crowded, 0, 512);
    EXPECT_EQ(4, after[0]);
    EXPECT_EQ(65, after[1]);
    EXPECT_EQ(full[510], after[511]) << "the last kept entry that fits";
    EXPECT_EQ(0u, crowded.struHDGroupAttr[1].dwHDGroupNo) << "nothing written past the slot";
}

// The table lists the analog cameras and the bound IP slots only: a channel
// the device keeps in the group without a row of its own (an IP slot not
// bound now, as the demo recorder's channels 37 to 40) is not the
// operator's to drop, and a list whose channels are all still there is sent
// as the device holds it.
TEST(HDDGroupAttributeRulesTest, ChannelsWithoutARowAndAnUntouchedListKeepTheDevicesBytes) {
    using Row = Rules::SRowTick;
    const std::vector<Row> demoRows = {{32, true}, {33, true}, {34, true}, {35, true}};
    const struct {
        const char* what;
        std::vector<int32_t> list;
        std::vector<Row> rows;
        std::vector<int32_t> after;  // empty: the record's bytes unchanged
    } cases[] = {
        {"bound slots ticked, unbound ones kept", {33, 34, 35, 36, 37, 38, 39, 40}, demoRows, {}},
        {"the device's order", {40, 36, 33, 35, 34}, demoRows, {}},
        {"a channel listed twice", {33, 33, 34, 35, 36}, demoRows, {}},
        {"a stray number after the end", {33, 34, 35, 36, -1, 7}, demoRows, {}},
        {"no row at all", {12, 33}, {}, {}},
        {"an unticked row leaves, the unbound slot stays", {33, 34, 37}, {{32, true}, {33, false}}, {33, 37, -1}},
        {"a new tick after the ticked rows, then what has no row",
         {37, 33},
         {{32, true}, {33, true}},
         {33, 34, 37, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NET_DVR_HDGROUP_CFG_V40 groups = GroupBytes(1, {1}, {c.list});
        const NET_DVR_HDGROUP_CFG_V40 before = groups;
        Rules::Collect(groups, 0, c.rows);
        if (c.after.empty()) {
            EXPECT_EQ(0, std::memcmp(&before, &groups, sizeof(groups)));
        } else {
            EXPECT_EQ(c.after, ListBytes(groups, 0, c.after.size()));
        }
    }
}

}  // namespace

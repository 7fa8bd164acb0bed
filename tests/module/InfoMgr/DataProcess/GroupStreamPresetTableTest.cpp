#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DataProcess/CGroupDataProcess.h"
#include "InfoMgr/DataProcess/CPresetDataProcess.h"
#include "InfoMgr/DataProcess/CStreamDataProcess.h"

namespace {

using Kelo7310::CBaseProcess;
using Kelo7310::CGroupDataProcess;
using Kelo7310::CPresetDataProcess;
using Kelo7310::CStreamDataProcess;
using Kelo7310::tagGroupData;
using Kelo7310::tagPresetData;
using Kelo7310::tagStreamData;

std::vector<int> GroupTableKeys(const std::vector<tagGroupData>& groups) {
    std::vector<int> keys;
    for (const tagGroupData& g : groups) {
        keys.push_back(g.LSH);
    }
    return keys;
}

std::vector<int> StreamTableKeys(const std::vector<tagStreamData>& streams) {
    std::vector<int> keys;
    for (const tagStreamData& s : streams) {
        keys.push_back(s.LSH);
    }
    return keys;
}

using GroupTableTest = kelotest::DBFixture;

TEST_F(GroupTableTest, OrderedGroupsComeFirstThenTheRestByKey) {
    CBaseProcess::Execute(
        "INSERT INTO TInfo_Group (LSH, Name, GroupIndex, Sequence) VALUES "
        "(10, 'a', '', 1), (11, 'b', '', -1), (12, 'c', '', 0), (13, 'd', '', -1)");
    std::vector<tagGroupData> groups(3);
    CGroupDataProcess::SelectAll(groups);
    EXPECT_EQ(GroupTableKeys(groups), (std::vector<int>{12, 10, 11, 13}));

    // A new group has no saved position until the order is saved.
    tagGroupData added;
    std::snprintf(added.Name, sizeof(added.Name), "%s", "new");
    CGroupDataProcess::InsertInto(added);
    EXPECT_GT(added.LSH, 13);
    CGroupDataProcess::SelectAll(groups);
    EXPECT_EQ(GroupTableKeys(groups), (std::vector<int>{12, 10, 11, 13, added.LSH}));
    EXPECT_EQ(groups.back().Sequence, -1);

    {
        Kelo7310::CDBTransaction transaction;
        const int order[] = {added.LSH, 13, 12, 11, 10};
        for (unsigned int i = 0; i < 5; ++i) {
            CGroupDataProcess::UpdateSequence(i, static_cast<unsigned int>(order[i]));
        }
        ASSERT_TRUE(transaction.Commit());
    }
    CGroupDataProcess::SelectAll(groups);
    EXPECT_EQ(GroupTableKeys(groups), (std::vector<int>{added.LSH, 13, 12, 11, 10}));
}

TEST_F(GroupTableTest, ApostrophesAndIndexCodes) {
    tagGroupData group;
    std::snprintf(group.Name, sizeof(group.Name), "%s", "Lobby's ''group''");
    std::snprintf(group.GroupIndex, sizeof(group.GroupIndex), "%s", "IDX'1");
    CGroupDataProcess::InsertInto(group);
    EXPECT_TRUE(CGroupDataProcess::IsGroupIndexExist("IDX'1"));
    EXPECT_FALSE(CGroupDataProcess::IsGroupIndexExist("IDX"));

    tagGroupData back;
    ASSERT_TRUE(CGroupDataProcess::SelectByLSH(back, static_cast<unsigned int>(group.LSH)));
    EXPECT_STREQ(back.Name, "Lobby's ''group''");
    EXPECT_STREQ(back.GroupIndex, "IDX'1");

    // Update changes name and code, never the saved position.
    CGroupDataProcess::UpdateSequence(4, static_cast<unsigned int>(group.LSH));
    std::snprintf(group.Name, sizeof(group.Name), "%s", "renamed");
    group.Sequence = 99;
    CGroupDataProcess::Update(group);
    ASSERT_TRUE(CGroupDataProcess::SelectByLSH(back, static_cast<unsigned int>(group.LSH)));
    EXPECT_STREQ(back.Name, "renamed");
    EXPECT_EQ(back.Sequence, 4);

    CGroupDataProcess::DeleteByLSH(static_cast<unsigned int>(group.LSH));
    EXPECT_FALSE(CGroupDataProcess::SelectByLSH(back, static_cast<unsigned int>(group.LSH)));
    EXPECT_EQ(back.LSH, 0);
    EXPECT_FALSE(CGroupDataProcess::IsGroupIndexExist("IDX'1"));
}

using StreamTableTest = kelotest::DBFixture;

TEST_F(StreamTableTest, NewCameraIsListedAfterTheOrderedOnes) {
    auto add = [](int group, const char* name, int sequence) {
        tagStreamData stream;
        std::snprintf(stream.Name, sizeof(stream.Name), "%s", name);
        stream.GroupLSH = group;
        stream.Sequence = sequence;
        CStreamDataProcess::InsertInto(stream);
        return stream.LSH;
    };
    const int s1 = add(1, "one", 2);
    const int s2 = add(1, "two", 0);
    const int s3 = add(1, "three", -1);
    const int e1 = add(2, "elsewhere", -1);
    const int s4 = add(1, "four", 1);
    const int s5 = add(1, "five", -1);
    const int e2 = add(2, "elsewhere too", 0);

    std::vector<tagStreamData> streams;
    CStreamDataProcess::SelectByGroupLSH(streams, 1);
    EXPECT_EQ(StreamTableKeys(streams), (std::vector<int>{s2, s4, s1, s3, s5}));

    CStreamDataProcess::UpdateSequence(3, static_cast<unsigned int>(s5));
    CStreamDataProcess::SelectByGroupLSH(streams, 1);
    EXPECT_EQ(StreamTableKeys(streams), (std::vector<int>{s2, s4, s1, s5, s3}));

    // The read of all groups at once gives each group the same list.
    std::unordered_map<int, std::vector<tagStreamData>> byGroup;
    CStreamDataProcess::SelectAllByGroup(byGroup);
    EXPECT_EQ(byGroup.size(), 2u);
    EXPECT_EQ(StreamTableKeys(byGroup[1]), (std::vector<int>{s2, s4, s1, s5, s3}));
    EXPECT_EQ(StreamTableKeys(byGroup[2]), (std::vector<int>{e2, e1}));
}

TEST_F(StreamTableTest, RowRoundTripFlagsAndServers) {
    tagStreamData stream;
    std::snprintf(stream.Name, sizeof(stream.Name), "%s", std::string(128, 'x').c_str());
    stream.GroupLSH = 1;
    stream.ChannelLSH = 2;
    stream.StreamType = tagStreamData::SubStream;
    stream.Protocol = tagStreamData::RTP;
    stream.SMSLSH = 7;
    std::snprintf(stream.StreamIndex, sizeof(stream.StreamIndex), "%s", "cam'idx");
    stream.IsInAlarm = true;
    stream.Sequence = 3;
    CStreamDataProcess::InsertInto(stream);

    tagStreamData back;
    ASSERT_TRUE(CStreamDataProcess::SelectByLSH(back, static_cast<unsigned int>(stream.LSH)));
    EXPECT_EQ(std::string(back.Name), std::string(128, 'x'));
    EXPECT_EQ(back.GroupLSH, 1);
    EXPECT_EQ(back.ChannelLSH, 2);
    EXPECT_EQ(back.StreamType, tagStreamData::SubStream);
    EXPECT_EQ(back.Protocol, tagStreamData::RTP);
    EXPECT_EQ(back.SMSLSH, 7);
    EXPECT_STREQ(back.StreamIndex, "cam'idx");
    EXPECT_TRUE(back.IsInAlarm);
    EXPECT_EQ(back.Sequence, 3);
    EXPECT_TRUE(CStreamDataProcess::IsStreamIndexExist("cam'idx"));
    EXPECT_FALSE(CStreamDataProcess::IsStreamIndexExist("cam"));

    // Any non-zero flag reads as set.
    CBaseProcess::Execute("UPDATE TInfo_Stream SET IsInAlarm = 2 WHERE LSH = ?", {stream.LSH});
    ASSERT_TRUE(CStreamDataProcess::SelectByLSH(back, static_cast<unsigned int>(stream.LSH)));
    EXPECT_TRUE(back.IsInAlarm);
    back.IsInAlarm = false;
    back.SMSLSH = -1;
    CStreamDataProcess::Update(back);

    tagStreamData relayed;
    relayed.SMSLSH = 7;
    CStreamDataProcess::InsertInto(relayed);
    std::vector<unsigned int> keys{99};
    CStreamDataProcess::SelectBySMSLSH(keys, 7);
    EXPECT_EQ(keys, std::vector<unsigned int>{static_cast<unsigned int>(relayed.LSH)});
    CStreamDataProcess::SelectBySMSLSH(keys, static_cast<unsigned int>(-1));
    EXPECT_EQ(keys, std::vector<unsigned int>{static_cast<unsigned int>(stream.LSH)});

    ASSERT_TRUE(CStreamDataProcess::SelectByLSH(back, static_cast<unsigned int>(stream.LSH)));
    EXPECT_FALSE(back.IsInAlarm);
    CStreamDataProcess::DeleteAll();
    EXPECT_FALSE(CStreamDataProcess::SelectByLSH(back, static_cast<unsigned int>(stream.LSH)));
}

using PresetTableTest = kelotest::DBFixture;

TEST_F(PresetTableTest, PresetsComeInNumberOrder) {
    std::vector<tagPresetData> presets(2);
    CPresetDataProcess::SeletByChannelLSH(presets, 5);
    EXPECT_TRUE(presets.empty());

    for (int number : {30, 2, 17}) {
        tagPresetData preset;
        std::snprintf(preset.Name, sizeof(preset.Name), "Door's %d", number);
        preset.ChannelLSH = 5;
        preset.PresetNo = number;
        CPresetDataProcess::InsertInto(preset);
    }
    tagPresetData other;
    other.ChannelLSH = 6;
    other.PresetNo = 1;
    CPresetDataProcess::InsertInto(other);

    CPresetDataProcess::SeletByChannelLSH(presets, 5);
    ASSERT_EQ(presets.size(), 3u);
    EXPECT_EQ(presets[0].PresetNo, 2);
    EXPECT_EQ(presets[1].PresetNo, 17);
    EXPECT_EQ(presets[2].PresetNo, 30);
    EXPECT_STREQ(presets[0].Name, "Door's 2");

    presets[0].PresetNo = 99;
    std::snprintf(presets[0].Name, sizeof(presets[0].Name), "%s", "moved");
    CPresetDataProcess::Update(presets[0]);
    CPresetDataProcess::DeleteByLSH(static_cast<unsigned int>(presets[1].LSH));
    CPresetDataProcess::SeletByChannelLSH(presets, 5);
    ASSERT_EQ(presets.size(), 2u);
    EXPECT_EQ(presets[1].PresetNo, 99);
    EXPECT_STREQ(presets[1].Name, "moved");

    CPresetDataProcess::DeleteAll();
    CPresetDataProcess::SeletByChannelLSH(presets, 6);
    EXPECT_TRUE(presets.empty());
}

}  // namespace

// What the rebuild and migrate dialogs decide without widgets, on byte
// fixtures: the migration targets of an array's level, the level box they
// make, the slots of the chosen disk entries and the request sent.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RAID.h"
#include "storage/RaidArrayRules.h"

namespace {

using YKConfig::RaidArrayRules;
using RepairRaid = KELO_CORE_NS::RAID;

// The targets by source level as a device writes them, sources it does not
// list left out.
const char* const kRepairRulesDocument = R"(<RAID version="2.0">
  <SpareType><Range>1,2</Range></SpareType>
  <MigrateArrayType>
    <RAID0><Range>5,6</Range></RAID0>
    <RAID1><Range>5</Range></RAID1>
    <RAID5><Range>6</Range></RAID5>
    <RAID60><Range>9</Range></RAID60>
  </MigrateArrayType>
</RAID>)";

std::vector<std::pair<std::string, int>> RepairLevelBox(const std::vector<RaidArrayRules::SChoice>& choices) {
    std::vector<std::pair<std::string, int>> box;
    for (const RaidArrayRules::SChoice& choice : choices) {
        box.emplace_back(choice.text.toStdString(), choice.code);
    }
    return box;
}

TEST(RaidRepairRulesTest, MigrationTargetsComeFromTheSourceLevelsEntry) {
    const RepairRaid document(kRepairRulesDocument);
    ASSERT_TRUE(document.migrateArrayType.m_bCapable);
    const struct {
        int level;
        std::vector<int> targets;
    } cases[] = {
        {1, {5, 6}},
        {2, {5}},
        {5, {6}},
        {9, {9}},
        // Sources the device leaves out, and codes that are no level.
        {3, {}},
        {6, {}},
        {0, {}},
        {10, {}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RaidArrayRules::MigrateTargets(&document, c.level), c.targets) << c.level;
    }
    const RepairRaid without(R"(<RAID version="2.0"><SpareType><Range>1</Range></SpareType></RAID>)");
    EXPECT_TRUE(RaidArrayRules::MigrateTargets(&without, 5).empty());
    EXPECT_TRUE(RaidArrayRules::MigrateTargets(nullptr, 5).empty());
}

// The box names the level the request will carry: the targets when there
// are any, else the array's own level, never a level it does not send.
TEST(RaidRepairRulesTest, TheLevelBoxListsTheTargetsOrTheCurrentLevelAlone) {
    using Box = std::vector<std::pair<std::string, int>>;
    const struct {
        const char* what;
        std::vector<int> targets;
        int current;
        Box box;
    } cases[] = {
        {"one target", {6}, 5, {{"RAID6", 6}}},
        {"in the order given, each once", {6, 5, 6}, 1, {{"RAID6", 6}, {"RAID5", 5}}},
        {"none", {}, 2, {{"RAID1", 2}}},
        {"none that is a level", {0, 10}, 5, {{"RAID5", 5}}},
        // A level the texts do not know reads as they read it, and is sent
        // back as the device gave it.
        {"current level unknown", {}, 12, {{"RAID0", 12}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RepairLevelBox(RaidArrayRules::MigrateLevels(c.targets, c.current)), c.box) << c.what;
    }
}

TEST(RaidRepairRulesTest, ChosenEntriesGiveTheirSlotsAndTheRequestKeepsTheArraysNameBytes) {
    std::vector<uint8_t> list(sizeof(tagNET_DVR_PHY_DISK_LIST), 0);
    const uint32_t count = 8;
    std::memcpy(&list[4], &count, 4);
    const uint16_t entrySlots[8] = {0, 1, 2, 3, 4, 9, 6, 7};
    for (size_t entry = 0; entry < 8; ++entry) {
        std::memcpy(&list[8 + 172 * entry], &entrySlots[entry], 2);
    }
    tagNET_DVR_PHY_DISK_LIST disks;
    std::memcpy(&disks, list.data(), sizeof(disks));
    // Entries, not slots, and in the order the rows were ticked; an entry
    // past the 16 records never reads beyond them.
    EXPECT_EQ(RaidArrayRules::EntrySlots(disks, {5, 16, -1, 2, 15}), (std::vector<int>{9, 2, 0}));

    // Array number 3 at 0, level 5 at 2, a name filling its 16 bytes at 20
    // and one member.
    std::vector<uint8_t> record(sizeof(tagNET_DVR_ARRAY_INFO), 0);
    record[0] = 3;
    record[2] = 5;
    record[3] = 3;
    std::memcpy(&record[20], "ArrayNameOf16B\xE9!", 16);
    record[36] = 1;
    tagNET_DVR_ARRAY_INFO array;
    std::memcpy(&array, record.data(), sizeof(array));

    const tagNET_DVR_OPERATE_ARRAY_PARAM rebuild = RaidArrayRules::ArrayRepairRequest(array, 5, {7});
    uint8_t expected[72] = {};
    expected[0] = 5;
    expected[1] = 1;
    expected[2] = 3;
    expected[4] = 7;
    std::memcpy(expected + 36, "ArrayNameOf16B\xE9!", 16);
    uint8_t bytes[72];
    std::memcpy(bytes, &rebuild, sizeof(bytes));
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 72), std::vector<uint8_t>(expected, expected + 72));

    // A migration to another level with two disks, in their order.
    const tagNET_DVR_OPERATE_ARRAY_PARAM migrate = RaidArrayRules::ArrayRepairRequest(array, 6, {9, 2});
    std::memcpy(bytes, &migrate, sizeof(bytes));
    expected[0] = 6;
    expected[1] = 2;
    expected[4] = 9;
    expected[6] = 2;
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 72), std::vector<uint8_t>(expected, expected + 72));
}

}  // namespace

// The scene change and face detection pages' rules on byte fixtures: groups
// of 64 rows and their lists, the handling word with the hidden e-map box,
// the three-a-row layout of the handling boxes and the arm schedule bounded
// by the record's 8 segments a day.

#include <cstring>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "event/CEventGroupLinkageRules.h"
#include "event/CEventLinkageRules.h"

namespace {

using YKConfig::CEventGroupLinkageRules;
using YKConfig::OptElement;
using YKConfig::ScheduleData;
using YKConfig::ScheduleWeek;
using GroupRules = CEventGroupLinkageRules;
using GroupBox = CEventGroupLinkageRules::EBox;

OptElement GroupTokens(const char* list) {
    OptElement tokens;
    tokens.Parse(list);
    return tokens;
}

DWORD GroupWordAt(const std::vector<BYTE>& record, size_t offset) {
    DWORD value = 0;
    std::memcpy(&value, record.data() + offset, sizeof(value));
    return value;
}

void GroupPutWord(std::vector<BYTE>& record, size_t offset, DWORD value) {
    std::memcpy(record.data() + offset, &value, sizeof(value));
}

// Rows with ids base + k, checked where listed.
std::vector<GroupRules::SRow> GroupRowsOf(int count, DWORD base, const std::set<int>& checked) {
    std::vector<GroupRules::SRow> rows;
    for (int k = 0; k < count; ++k) {
        rows.push_back({base + static_cast<DWORD>(k), checked.count(k) != 0});
    }
    return rows;
}

TEST(EventGroupLinkageRulesTest, GroupCountIsTheLargerListOver64PlusOne) {
    const struct {
        int outputs;
        int records;
        int groups;
    } cases[] = {{0, 0, 1},  {63, 0, 1}, {0, 63, 1},  {0, 64, 2},  {64, 10, 2},
                 {70, 0, 2}, {4, 70, 2}, {80, 16, 2}, {0, 127, 2}, {128, 0, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.groups, GroupRules::GroupCount(c.outputs, c.records)) << c.outputs << " " << c.records;
    }
}

TEST(EventGroupLinkageRulesTest, TheRecordFormsNameTheStatedOffsets) {
    const GroupRules::SRecordForm& scene = GroupRules::SceneForm();
    EXPECT_EQ(956u, scene.size);
    EXPECT_EQ(4u, scene.enable);
    EXPECT_EQ(5u, scene.sensitivity);
    EXPECT_GT(0, scene.display);
    EXPECT_EQ(8u, scene.schedule);
    EXPECT_EQ(232u, scene.handle);
    EXPECT_EQ(240u, scene.outputCount);
    EXPECT_EQ(244u, scene.outputs);
    EXPECT_EQ(568u, scene.recordCount);
    EXPECT_EQ(572u, scene.records);
    const GroupRules::SRecordForm& face = GroupRules::FaceForm();
    EXPECT_EQ(892u, face.size);
    EXPECT_EQ(4u, face.enable);
    EXPECT_EQ(5u, face.sensitivity);
    EXPECT_EQ(6, face.display);
    EXPECT_EQ(8u, face.handle);
    EXPECT_EQ(16u, face.outputCount);
    EXPECT_EQ(20u, face.outputs);
    EXPECT_EQ(340u, face.schedule);
    EXPECT_EQ(568u, face.recordCount);
    EXPECT_EQ(572u, face.records);

    const NET_DVR_CHANNEL_GROUP condition = GroupRules::Condition(33, 2);
    std::vector<BYTE> bytes(sizeof(condition));
    std::memcpy(bytes.data(), &condition, sizeof(condition));
    EXPECT_EQ(76u, GroupWordAt(bytes, 0));
    EXPECT_EQ(33u, GroupWordAt(bytes, 4));
    EXPECT_EQ(2u, GroupWordAt(bytes, 8));
    for (size_t k = 12; k < bytes.size(); ++k) {
        EXPECT_EQ(0, bytes[k]) << k;
    }
}

// ---- splitting and merging the groups' lists ----

TEST(EventGroupLinkageRulesTest, EachGroupWritesItsOwn64RowsAndEndsTheRestOfBothLists) {
    for (const GroupRules::SRecordForm* form : {&GroupRules::SceneForm(), &GroupRules::FaceForm()}) {
        SCOPED_TRACE(form->size);
        // 4 outputs (ids 0-3), 70 record rows from channel 1; rows 1, 64,
        // 65 and 70 checked, and the second output.
        const std::vector<GroupRules::SRow> outputs = GroupRowsOf(4, 0, {1});
        const std::vector<GroupRules::SRow> records = GroupRowsOf(70, 1, {0, 63, 64, 69});
        std::vector<BYTE> group1(form->size, 0xAB);
        std::vector<BYTE> group2(form->size, 0xAB);
        const std::vector<BYTE> before = group1;
        GroupRules::WriteGroup(outputs, records, 1, *form, group1.data());
        GroupRules::WriteGroup(outputs, records, 2, *form, group2.data());

        EXPECT_EQ(1u, GroupWordAt(group1, form->outputCount));
        EXPECT_EQ(2u, GroupWordAt(group1, form->outputs)) << "the second output, stored as id + 1";
        EXPECT_EQ(2u, GroupWordAt(group1, form->recordCount));
        EXPECT_EQ(1u, GroupWordAt(group1, form->records));
        EXPECT_EQ(64u, GroupWordAt(group1, form->records + 4));
        EXPECT_EQ(0u, GroupWordAt(group2, form->outputCount)) << "group 2 has no output rows";
        EXPECT_EQ(2u, GroupWordAt(group2, form->recordCount));
        EXPECT_EQ(65u, GroupWordAt(group2, form->records));
        EXPECT_EQ(70u, GroupWordAt(group2, form->records + 4));
        for (int k = 0; k < 64; ++k) {
            if (k >= 1) {
                EXPECT_EQ(0xFFFFFFFFu, GroupWordAt(group1, form->outputs + 4 * k)) << k;
            }
            if (k >= 2) {
                EXPECT_EQ(0xFFFFFFFFu, GroupWordAt(group1, form->records + 4 * k)) << k;
                EXPECT_EQ(0xFFFFFFFFu, GroupWordAt(group2, form->records + 4 * k)) << k;
            }
            EXPECT_EQ(0xFFFFFFFFu, GroupWordAt(group2, form->outputs + 4 * k)) << k;
        }
        // Only the counts and lists were touched.
        for (size_t k = 0; k < form->size; ++k) {
            const bool owned = (k >= form->outputCount && k < form->outputCount + 4) ||
                               (k >= form->outputs && k < form->outputs + 256) ||
                               (k >= form->recordCount && k < form->recordCount + 4) ||
                               (k >= form->records && k < form->records + 256);
            if (!owned) {
                ASSERT_EQ(before[k], group1[k]) << k;
            }
        }
    }
}

TEST(EventGroupLinkageRulesTest, EntriesBeyondTheNewCountNeverComeBackChecked) {
    // A face group that held 5 outputs, applied with 2 checked: the three
    // left over must not be read back as links at the next load.
    const GroupRules::SRecordForm& form = GroupRules::FaceForm();
    std::vector<BYTE> record(form.size, 0);
    GroupPutWord(record, form.outputCount, 5);
    for (DWORD k = 0; k < 5; ++k) {
        GroupPutWord(record, form.outputs + 4 * k, 10 + k);
    }
    GroupRules::WriteGroup(GroupRowsOf(8, 0, {0, 6}), {}, 1, form, record.data());
    EXPECT_EQ(2u, GroupWordAt(record, form.outputCount));
    EXPECT_EQ(1u, GroupWordAt(record, form.outputs));
    EXPECT_EQ(7u, GroupWordAt(record, form.outputs + 4));
    for (int k = 2; k < 5; ++k) {
        EXPECT_EQ(0xFFFFFFFFu, GroupWordAt(record, form.outputs + 4 * k)) << k;
    }
    std::set<DWORD> outputs;
    std::set<DWORD> records;
    GroupRules::MarkGroup(record.data(), form, outputs, records);
    EXPECT_EQ((std::set<DWORD>{0, 6}), outputs);
}

TEST(EventGroupLinkageRulesTest, MarksReadAll64EntriesAndSkipTheEmptyOnes) {
    const GroupRules::SRecordForm& form = GroupRules::SceneForm();
    std::vector<BYTE> record(form.size, 0);
    for (int k = 0; k < 64; ++k) {
        GroupPutWord(record, form.outputs + 4 * k, 0xFFFFFFFF);
        GroupPutWord(record, form.records + 4 * k, 0xFFFFFFFF);
    }
    // A count far past the list reads nothing past it.
    GroupPutWord(record, form.outputCount, 100000);
    GroupPutWord(record, form.recordCount, 1);
    GroupPutWord(record, form.outputs, 0);  // empty, not output -1
    GroupPutWord(record, form.outputs + 4, 3);
    GroupPutWord(record, form.outputs + 4 * 63, 33);
    GroupPutWord(record, form.records, 9);
    GroupPutWord(record, form.records + 4 * 5, 40);  // beyond the count: still a link
    // The byte just past the output list is the first unnamed field.
    GroupPutWord(record, form.outputs + 256, 77);
    std::set<DWORD> outputs{50};
    std::set<DWORD> records;
    GroupRules::MarkGroup(record.data(), form, outputs, records);
    EXPECT_EQ((std::set<DWORD>{2, 32, 50}), outputs) << "merged into what earlier groups marked";
    EXPECT_EQ((std::set<DWORD>{9, 40}), records);
}

TEST(EventGroupLinkageRulesTest, GroupIdsTakeTheGroupsRowsAsFarAsTheyExist) {
    const std::vector<GroupRules::SRow> rows = GroupRowsOf(80, 0, {0, 63, 64, 79});
    EXPECT_EQ((std::vector<DWORD>{0, 63}), GroupRules::GroupIds(rows, 1));
    EXPECT_EQ((std::vector<DWORD>{64, 79}), GroupRules::GroupIds(rows, 2));
    EXPECT_TRUE(GroupRules::GroupIds(rows, 3).empty());
    EXPECT_TRUE(GroupRules::GroupIds(rows, 0).empty());
}

TEST(EventGroupLinkageRulesTest, AnAlarmIoGroupDevicesEightyOutputsFillTwoGroups) {
    const std::vector<YKConfig::CEventLinkageRules::SRow> outputs = YKConfig::CEventLinkageRules::IoGroupRows(80);
    ASSERT_EQ(80u, outputs.size());
    EXPECT_EQ("A->65", outputs[64].text.toStdString());
    ASSERT_EQ(2, GroupRules::GroupCount(static_cast<int>(outputs.size()), 0));
    std::vector<GroupRules::SRow> rows;
    for (const auto& output : outputs) {
        rows.push_back({static_cast<DWORD>(output.number), true});
    }
    const std::vector<BYTE> empty(GroupRules::SceneForm().size, 0);
    std::vector<BYTE> group2 = empty;
    GroupRules::WriteGroup(rows, {}, 2, GroupRules::SceneForm(), group2.data());
    const size_t at = GroupRules::SceneForm().outputs;
    EXPECT_EQ(16u, GroupWordAt(group2, GroupRules::SceneForm().outputCount));
    EXPECT_EQ(65u, GroupWordAt(group2, at)) << "output 65 is id 64, stored + 1";
    EXPECT_EQ(80u, GroupWordAt(group2, at + 4 * 15));
    EXPECT_EQ(0xFFFFFFFFu, GroupWordAt(group2, at + 4 * 16));
}

// ---- the channel's settings and the handling word ----

TEST(EventGroupLinkageRulesTest, HandlingWordKeepsTheHiddenEmapBitAndClearsUnknownBits) {
    const struct {
        DWORD stored;
        DWORD written;
    } cases[] = {{0xC1, 0x41}, {0x0, 0x0}, {0xFFFFFFFF, 0x27F}, {0x200, 0x200}, {0x180, 0x0}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.written, GroupRules::WordOf(GroupRules::BoxesOf(c.stored))) << std::hex << c.stored;
    }
    GroupRules::BoxStates boxes = GroupRules::BoxesOf(0);
    boxes[GroupBox::AlarmOut] = true;
    boxes[GroupBox::Ftp] = true;
    EXPECT_EQ(0x208u, GroupRules::WordOf(boxes));
}

TEST(EventGroupLinkageRulesTest, SwitchesAreWrittenAsZeroOrOneAndOtherBytesPassThrough) {
    const GroupRules::SRecordForm& face = GroupRules::FaceForm();
    std::vector<BYTE> record(face.size, 0x5A);
    record[face.enable] = 0;
    record[face.display] = 7;
    record[face.sensitivity] = 3;
    GroupPutWord(record, face.handle, 0xC1);
    const GroupRules::SFields read = GroupRules::ReadFields(record.data(), face);
    EXPECT_FALSE(read.enable);
    EXPECT_TRUE(read.display);
    EXPECT_EQ(3, read.sensitivity);
    EXPECT_EQ(0xC1u, read.handle);
    const std::vector<BYTE> before = record;
    GroupRules::WriteFields(read, face, record.data());
    EXPECT_EQ(0, record[face.enable]);
    EXPECT_EQ(1, record[face.display]);
    EXPECT_EQ(0xC1u, GroupWordAt(record, face.handle));
    for (size_t k = 0; k < record.size(); ++k) {
        if (k != static_cast<size_t>(face.display)) {
            EXPECT_EQ(before[k], record[k]) << k;
        }
    }

    // The scene record has no display byte: offset 6 is not the page's.
    const GroupRules::SRecordForm& scene = GroupRules::SceneForm();
    std::vector<BYTE> sceneRecord(scene.size, 0x5A);
    GroupRules::SFields on;
    on.enable = true;
    on.display = true;
    on.sensitivity = 50;
    GroupRules::WriteFields(on, scene, sceneRecord.data());
    EXPECT_EQ(1, sceneRecord[4]);
    EXPECT_EQ(50, sceneRecord[5]);
    EXPECT_EQ(0x5A, sceneRecord[6]);
    EXPECT_EQ(0x5A, sceneRecord[7]);
}

// ---- handling layout ----

TEST(EventGroupLinkageRulesTest, HandlingBoxesGoThreeARowInTheDevicesOrder) {
    const GroupRules::SArrangement two = GroupRules::Arrange(GroupTokens("picture,monitor"));
    ASSERT_EQ(2u, two.cells.size());
    EXPECT_EQ(GroupBox::Email, two.cells[0].box);
    EXPECT_EQ(0, two.cells[0].row);
    EXPECT_EQ(0, two.cells[0].column);
    EXPECT_EQ(GroupBox::Monitor, two.cells[1].box);
    EXPECT_EQ(0, two.cells[1].row);
    EXPECT_EQ(1, two.cells[1].column);
    EXPECT_FALSE(two.alarmOut);

    const GroupRules::SArrangement all =
        GroupRules::Arrange(GroupTokens("monitor,audio,center,picture,wirelesslight,uploadftp,alarmout"));
    EXPECT_TRUE(all.alarmOut);
    const struct {
        GroupBox box;
        int row;
        int column;
    } expected[] = {{GroupBox::Monitor, 0, 0}, {GroupBox::Audio, 0, 1},    {GroupBox::Center, 0, 2},
                    {GroupBox::Email, 1, 0},   {GroupBox::Wireless, 1, 1}, {GroupBox::Ftp, 1, 2}};
    ASSERT_EQ(6u, all.cells.size()) << "the alarm output box keeps its own section";
    for (size_t k = 0; k < all.cells.size(); ++k) {
        EXPECT_EQ(expected[k].box, all.cells[k].box) << k;
        EXPECT_EQ(expected[k].row, all.cells[k].row) << k;
        EXPECT_EQ(expected[k].column, all.cells[k].column) << k;
    }

    // Unknown tokens, the e-map box (no token) and a repeat take no cell.
    const GroupRules::SArrangement odd = GroupRules::Arrange(GroupTokens("emap,focus,alarmout,audio,audio,center"));
    ASSERT_EQ(2u, odd.cells.size());
    EXPECT_EQ(GroupBox::Audio, odd.cells[0].box);
    EXPECT_EQ(GroupBox::Center, odd.cells[1].box);
    EXPECT_EQ(1, odd.cells[1].column);
    EXPECT_TRUE(odd.alarmOut);
    EXPECT_TRUE(GroupRules::Arrange(GroupTokens("")).cells.empty());
}

// ---- arm schedule ----

TEST(EventGroupLinkageRulesTest, TheEditorNeverOffersMoreSegmentsThanTheRecordHolds) {
    const struct {
        unsigned int alarmTime;
        int segments;
    } cases[] = {{0, 8}, {1, 1}, {4, 4}, {8, 8}, {9, 8}, {16, 8}, {0xFFFFFFFF, 8}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.segments, GroupRules::MaxSegments(c.alarmTime)) << c.alarmTime;
    }
}

TEST(EventGroupLinkageRulesTest, WeekShowsTheFirstSegmentsAndStoresAtMostThemWithTheEndOfDay) {
    NET_DVR_SCHEDTIME days[7][8];
    std::memset(days, 0, sizeof(days));
    for (int segment = 0; segment < 8; ++segment) {
        days[2][segment] = NET_DVR_SCHEDTIME{static_cast<BYTE>(segment * 2), 0, static_cast<BYTE>(segment * 2 + 1), 30};
    }
    days[0][0] = NET_DVR_SCHEDTIME{0, 0, 24, 0};
    const ScheduleWeek shown = GroupRules::ShowWeek(days, 4);
    ASSERT_EQ(4u, shown.value(2).size());
    EXPECT_EQ(QTime(6, 0), shown.value(2)[3].timeStart);
    EXPECT_EQ(QTime(23, 59, 59), shown.value(0)[0].timeStop);

    // The editor hands back more than 4 a day: only 4 are stored, the
    // rest of every day is zero, and 23:59:59 goes back as 24:00.
    ScheduleWeek edited = GroupRules::ShowWeek(days, 8);
    NET_DVR_SCHEDTIME stored[7][8];
    std::memset(stored, 0x11, sizeof(stored));
    GroupRules::StoreWeek(edited, 4, stored);
    EXPECT_EQ(24, stored[0][0].byStopHour);
    EXPECT_EQ(0, stored[0][0].byStopMin);
    EXPECT_EQ(6, stored[2][3].byStartHour);
    const NET_DVR_SCHEDTIME zero{0, 0, 0, 0};
    for (int day = 0; day < 7; ++day) {
        for (int segment = 4; segment < 8; ++segment) {
            EXPECT_EQ(0, std::memcmp(&zero, &stored[day][segment], sizeof(zero))) << day << " " << segment;
        }
    }
    EXPECT_EQ(0, std::memcmp(&zero, &stored[6][0], sizeof(zero))) << "a day the week lacks is stored empty";
    EXPECT_EQ(-1, GroupRules::TemplateSlot(-1));
    EXPECT_EQ(1, GroupRules::TemplateSlot(12));
}

}  // namespace

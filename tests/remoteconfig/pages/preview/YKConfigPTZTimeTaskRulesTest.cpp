// The timed task dialog's rules on byte fixtures of the 1476-byte record:
// actions and their numbers, the rows a day shows, the period checks, how a
// day is stored into its ten units, copying a day and the park time.

#include <cstring>
#include <string>
#include <vector>

#include <QTime>

#include <gtest/gtest.h>

#include "PTZAbility.h"
#include "preview/CPTZTimeTaskRules.h"

namespace ptztimetaskrules {

using YKConfig::CPTZTimeTaskRules;
using Row = CPTZTimeTaskRules::Row;
using EDayError = CPTZTimeTaskRules::EDayError;

KELO_CORE_NS::SchduleTask TaskOf(const std::string& inner) {
    const KELO_CORE_NS::PTZAbility ability("<PTZAbility version=\"2.0\"><SchduleTask>" + inner +
                                           "</SchduleTask></PTZAbility>");
    return ability.scheduleTask;
}

Row RowAt(int startHour, int startMinute, int endHour, int endMinute, int type = 6, int number = 1) {
    return Row{QTime(startHour, startMinute), QTime(endHour, endMinute), type, number};
}

// A day whose units all carry marker bytes, so that what a store leaves
// alone shows.
void MarkDay(NET_DVR_TIME_TASK_UNIT (&day)[10]) {
    auto* bytes = reinterpret_cast<unsigned char*>(day);
    for (size_t i = 0; i < sizeof(day); ++i) {
        bytes[i] = static_cast<unsigned char>(0x40 + i % 13);
    }
}

TEST(PTZTimeTaskRulesTest, ActionsFollowTheCapabilitysOrderAndTakeTheirNumbers) {
    const KELO_CORE_NS::SchduleTask task = TaskOf(
        "<actionType opt=\"close,preset,sweep,patrol,auxoutput\"/><patrolID min=\"3\" max=\"2\"/>"
        "<presetID min=\"1\" max=\"8\"/><auxoutput min=\"1\" max=\"2\"/>");
    std::vector<std::string> texts;
    std::vector<int> types;
    for (const CPTZTimeTaskRules::ActionItem& item : CPTZTimeTaskRules::ActionItems(task)) {
        texts.push_back(item.text.toStdString());
        types.push_back(item.type);
    }
    EXPECT_EQ((std::vector<std::string>{"Close", "Preset", "Patrol", "Aux Output"}), texts) << "sweep is unknown";
    EXPECT_EQ((std::vector<int>{0, 6, 4, 11}), types);

    const struct {
        int type;
        bool takes;
        std::vector<unsigned int> numbers;
    } cases[] = {
        {6, true, {1, 2, 3, 4, 5, 6, 7, 8}},
        {4, true, {}},  // minimum above maximum
        {11, true, {1, 2}},
        {5, true, {0}},  // no patternID: 0 to 0
        {0, false, {}},
        {1, false, {}},
        {9, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(c.takes, CPTZTimeTaskRules::TakesNumber(c.type));
        if (c.takes) {
            EXPECT_EQ(c.numbers, CPTZTimeTaskRules::Numbers(task, c.type));
        }
    }
    // The unit keeps a 16-bit number: none above it is offered.
    const KELO_CORE_NS::SchduleTask wide = TaskOf("<presetID min=\"65534\" max=\"4294967295\"/>");
    EXPECT_EQ((std::vector<unsigned int>{65534, 65535}), CPTZTimeTaskRules::Numbers(wide, 6));
}

TEST(PTZTimeTaskRulesTest, ADayShowsTheCapabilitysPeriodsAndNeverMoreThanTheRecordHolds) {
    const struct {
        const char* inner;
        int rows;
    } cases[] = {{"<maxTimeNum>4</maxTimeNum>", 4},
                 {"<maxTimeNum>10</maxTimeNum>", 10},
                 {"<maxTimeNum>11</maxTimeNum>", 10},
                 {"<maxTimeNum>0</maxTimeNum>", 10},
                 {"<actionType opt=\"close\"/>", 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.rows, CPTZTimeTaskRules::RowCount(TaskOf(c.inner))) << c.inner;
    }
}

TEST(PTZTimeTaskRulesTest, PeriodsAreCheckedInTableOrderAndStoredUpToTheFirstThatFails) {
    const struct {
        const char* what;
        std::vector<Row> rows;
        EDayError error;
        int row;
    } cases[] = {
        {"touching periods", {RowAt(8, 0, 12, 0), RowAt(12, 0, 18, 0)}, EDayError::None, -1},
        {"an overlap", {RowAt(8, 0, 12, 0), RowAt(11, 59, 18, 0)}, EDayError::Duplicated, 1},
        {"equal starts", {RowAt(8, 0, 12, 0), RowAt(8, 0, 9, 0)}, EDayError::Duplicated, 1},
        {"a later row inside an earlier one",
         {RowAt(8, 0, 18, 0), RowAt(20, 0, 21, 0), RowAt(9, 0, 10, 0)},
         EDayError::Duplicated,
         2},
        {"start after end", {RowAt(18, 0, 8, 0)}, EDayError::StartNotBeforeEnd, 0},
        {"start equal to end", {RowAt(7, 0, 9, 0), RowAt(10, 0, 10, 0)}, EDayError::StartNotBeforeEnd, 1},
        {"an end of 00:00 is stored unchecked", {RowAt(18, 0, 0, 0), RowAt(19, 0, 20, 0)}, EDayError::None, -1},
        {"a start of 00:00 too", {RowAt(0, 0, 6, 0), RowAt(5, 0, 7, 0)}, EDayError::None, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NET_DVR_TIME_TASK_UNIT day[10];
        MarkDay(day);
        NET_DVR_TIME_TASK_UNIT before[10];
        std::memcpy(before, day, sizeof(day));
        const CPTZTimeTaskRules::DayResult result = CPTZTimeTaskRules::StoreRows(day, c.rows);
        EXPECT_EQ(c.error, result.error);
        EXPECT_EQ(c.row, result.row);
        const int stored = result.row < 0 ? static_cast<int>(c.rows.size()) : result.row;
        for (int r = 0; r < 10; ++r) {
            if (r < stored) {
                const Row& row = c.rows[static_cast<size_t>(r)];
                EXPECT_EQ(row.start.hour(), day[r].byStartHour) << r;
                EXPECT_EQ(row.start.minute(), day[r].byStartMin) << r;
                EXPECT_EQ(row.end.hour(), day[r].byStopHour) << r;
                EXPECT_EQ(row.end.minute(), day[r].byStopMin) << r;
                EXPECT_EQ(row.type, day[r].wActionType) << r;
                EXPECT_EQ(row.number, day[r].wActionNum) << r;
                EXPECT_EQ(0, std::memcmp(before[r].byRes, day[r].byRes, 12)) << "the unit's tail passes through";
            } else {
                EXPECT_EQ(0, std::memcmp(&before[r], &day[r], sizeof(day[r]))) << "unit " << r << " untouched";
            }
        }
    }
    EXPECT_EQ("The time Duplicated.", CPTZTimeTaskRules::ErrorText(EDayError::Duplicated).toStdString());
    EXPECT_EQ("The start time should be earlier than end time.",
              CPTZTimeTaskRules::ErrorText(EDayError::StartNotBeforeEnd).toStdString());
}

TEST(PTZTimeTaskRulesTest, SortingAndTheOverlapCheck) {
    using ST = CPTZTimeTaskRules::ScheduleTime;
    const std::vector<ST> sorted = CPTZTimeTaskRules::SortTimeVector(
        {ST{QTime(12, 0), QTime(13, 0), 0}, ST{QTime(8, 0), QTime(12, 0), 1}, ST{QTime(8, 0), QTime(9, 0), 2}});
    ASSERT_EQ(3u, sorted.size());
    EXPECT_EQ(2, sorted[0].row) << "equal starts by end";
    EXPECT_EQ(1, sorted[1].row);
    EXPECT_EQ(0, sorted[2].row);
    EXPECT_FALSE(CPTZTimeTaskRules::CheckTime(sorted));
    EXPECT_TRUE(CPTZTimeTaskRules::CheckTime({}));
    EXPECT_TRUE(CPTZTimeTaskRules::CheckTime({ST{QTime(8, 0), QTime(9, 0), 0}}));
    EXPECT_TRUE(CPTZTimeTaskRules::CheckTime({ST{QTime(8, 0), QTime(9, 0), 0}, ST{QTime(9, 0), QTime(10, 0), 1}}));
}

TEST(PTZTimeTaskRulesTest, AnAllDayDayIsOneUnitAndCopyingMovesAllTenUnits) {
    NET_DVR_TIME_TASK task{};
    auto* bytes = reinterpret_cast<unsigned char*>(&task);
    for (size_t i = 0; i < sizeof(task); ++i) {
        bytes[i] = static_cast<unsigned char>(i % 251);
    }
    const NET_DVR_TIME_TASK before = task;
    CPTZTimeTaskRules::StoreAllDay(task.struTask[0], 6, 3);
    EXPECT_TRUE(CPTZTimeTaskRules::IsAllDay(task.struTask[0][0]));
    const unsigned char unit0[20] = {0, 0, 24, 0, 6, 0, 3, 0};
    EXPECT_EQ(0, std::memcmp(unit0, &task.struTask[0][0], 20));
    const unsigned char zeros[180] = {};
    EXPECT_EQ(0, std::memcmp(zeros, &task.struTask[0][1], 180)) << "units 1 to 9 cleared";
    EXPECT_EQ(0, std::memcmp(&before.struTask[1], &task.struTask[1], sizeof(task.struTask[1]) * 6))
        << "the other days stay";
    EXPECT_EQ(0, std::memcmp(bytes, &before, 8)) << "size and enable bytes untouched";

    NET_DVR_TIME_TASK_UNIT notAllDay{};
    notAllDay.byStopHour = 24;
    notAllDay.byStartMin = 1;
    EXPECT_FALSE(CPTZTimeTaskRules::IsAllDay(notAllDay));

    CPTZTimeTaskRules::CopyDay(task, 0, {0, 1, 4, 9, -1});
    EXPECT_EQ(0, std::memcmp(&task.struTask[0], &task.struTask[1], 200));
    EXPECT_EQ(0, std::memcmp(&task.struTask[0], &task.struTask[4], 200));
    for (int day : {2, 3, 5, 6}) {
        EXPECT_EQ(0, std::memcmp(&before.struTask[day], &task.struTask[day], 200)) << day;
    }
    EXPECT_EQ(before.dwParkTime, task.dwParkTime) << "a day outside the week reaches nothing";
    EXPECT_EQ(0, std::memcmp(before.byRes, task.byRes, sizeof(task.byRes)));
}

TEST(PTZTimeTaskRulesTest, TheParkTimeMustLieInTheCapabilitysRange) {
    const KELO_CORE_NS::SchduleTask task = TaskOf("<parkTime min=\"5\" max=\"720\"/>");
    const struct {
        const char* text;
        bool ok;
        unsigned int seconds;
    } cases[] = {{"5", true, 5}, {" 720 ", true, 720}, {"4", false, 0},  {"721", false, 0},
                 {"", false, 0}, {"abc", false, 0},    {"-5", false, 0}, {"30", true, 30}};
    for (const auto& c : cases) {
        unsigned int seconds = 999;
        EXPECT_EQ(c.ok, CPTZTimeTaskRules::ParkTime(QString::fromLatin1(c.text), task, &seconds)) << c.text;
        if (c.ok) {
            EXPECT_EQ(c.seconds, seconds);
        } else {
            EXPECT_EQ(999u, seconds) << "nothing taken";
        }
    }
    // Without a range only 0 passes.
    unsigned int seconds = 999;
    EXPECT_TRUE(CPTZTimeTaskRules::ParkTime(QString(), TaskOf("<actionType opt=\"close\"/>"), &seconds));
    EXPECT_EQ(0u, seconds);
    EXPECT_FALSE(CPTZTimeTaskRules::ParkTime(QStringLiteral("10"), TaskOf("<actionType opt=\"close\"/>"), &seconds));
    EXPECT_EQ("Park Time ranges from 5 to 720.", CPTZTimeTaskRules::ParkTimeText().toStdString());
}

}  // namespace ptztimetaskrules

// A device's weekly segments against the schedule editor's week, in the
// program's build: the type table of a record schedule, and stored times
// the editor could not show.
#include <QMap>
#include <QTime>

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "Public/DeviceWeekConvert.h"

namespace {

using Kelo7310::DeviceWeekConvert;

// The editor's segment as the conversion sees it.
struct EditorSegment {
    QTime timeStart;
    QTime timeStop;
    int type = 0;
};
typedef QMap<int, std::vector<EditorSegment>> EditorWeek;

// A record schedule's bytes 0 (timing), 3 (motion) and 6 (alarm) against
// the editor's types 1, 4 and 7.
const DeviceWeekConvert::TypeTable kRecordTypes{{0, 1}, {3, 4}, {6, 7}};

TEST(DeviceWeekConvertTest, ARecordDayConvertsItsTypesByTheTableBothWays) {
    NET_DVR_RECORDSCHED day[8];
    std::memset(day, 0, sizeof(day));
    day[0] = NET_DVR_RECORDSCHED{{0, 0, 8, 0}, 3, {}};
    day[1] = NET_DVR_RECORDSCHED{{8, 0, 24, 0}, 6, {}};
    day[2] = NET_DVR_RECORDSCHED{{1, 0, 2, 0}, 9, {}};  // no row: the table's first

    const std::vector<EditorSegment> shown = DeviceWeekConvert::ShowDay<EditorSegment>(day, kRecordTypes);
    ASSERT_EQ(8u, shown.size());
    EXPECT_EQ(4, shown[0].type);
    EXPECT_EQ(7, shown[1].type);
    EXPECT_EQ(QTime(23, 59, 59), shown[1].timeStop);
    EXPECT_EQ(1, shown[2].type);

    std::vector<EditorSegment> edited = shown;
    edited[2].type = 5;  // no row either: stored as the first row's byte
    NET_DVR_RECORDSCHED stored[8];
    std::memset(stored, 0x5A, sizeof(stored));
    DeviceWeekConvert::StoreDay(edited, kRecordTypes, stored);
    EXPECT_EQ(3, stored[0].byRecordType);
    EXPECT_EQ(6, stored[1].byRecordType);
    EXPECT_EQ(24, stored[1].struRecordTime.byStopHour);
    EXPECT_EQ(0, stored[1].struRecordTime.byStopMin);
    EXPECT_EQ(0, stored[2].byRecordType);
    EXPECT_EQ(0, stored[3].byRes[0]) << "the rest of the day is cleared";
}

TEST(DeviceWeekConvertTest, StoredTimesOutsideTheDayReachTheEditorAsMidnight) {
    // A device may hold any byte; the editor never gets an invalid time.
    const NET_DVR_SCHEDTIME odd{25, 70, 30, 0};
    EXPECT_EQ(QTime(0, 0), DeviceWeekConvert::StartOf(odd));
    EXPECT_EQ(QTime(0, 0), DeviceWeekConvert::StopOf(odd));
    EXPECT_EQ(QTime(23, 59, 59), DeviceWeekConvert::StopOf(NET_DVR_SCHEDTIME{0, 0, 24, 30}));

    const NET_DVR_SCHEDTIME kept = DeviceWeekConvert::TimeOf(QTime(23, 0), QTime(23, 59));
    EXPECT_EQ(23, kept.byStopHour);
    EXPECT_EQ(59, kept.byStopMin);
    const NET_DVR_SCHEDTIME end = DeviceWeekConvert::TimeOf(QTime(23, 0), QTime(23, 59, 59));
    EXPECT_EQ(24, end.byStopHour);
    EXPECT_EQ(0, end.byStopMin);
}

TEST(DeviceWeekConvertTest, ADetectorWeekGoesToTheEditorAndBackUnchanged) {
    NET_DVR_SCHEDTIME days[7][8];
    std::memset(days, 0, sizeof(days));
    days[0][0] = NET_DVR_SCHEDTIME{0, 0, 24, 0};
    days[4][2] = NET_DVR_SCHEDTIME{6, 15, 7, 45};
    days[6][7] = NET_DVR_SCHEDTIME{22, 0, 23, 59};
    EditorWeek week;
    DeviceWeekConvert::ShowWeek(days, DeviceWeekConvert::ArmScheduleTypes(), week);
    ASSERT_EQ(7, week.size());
    EXPECT_EQ(4, week.value(4)[2].type);

    NET_DVR_SCHEDTIME back[7][8];
    std::memset(back, 0x33, sizeof(back));
    DeviceWeekConvert::StoreWeek(week, back);
    EXPECT_EQ(0, std::memcmp(days, back, sizeof(days)));
}

}  // namespace

#include "sim/SimTestFixture.h"

#include <cstring>
#include <set>

namespace simrecordschedule {
namespace {

using SimRecordScheduleTest = simtest::NvrTest;

// A channel's record schedule starts as a week the schedule pages have
// something to show in: whole days, a segment up to the end of the day and
// several record types; neighbouring channels record differently, and a
// write is what later reads see.
TEST_F(SimRecordScheduleTest, EachChannelStartsWithAWeekOfItsOwnAndKeepsWhatIsWritten) {
    NET_DVR_RECORD_V30 first{};
    NET_DVR_RECORD_V30 second{};
    ASSERT_TRUE(Read(m_login, 1004, 1, &first));
    ASSERT_TRUE(Read(m_login, 1004, 2, &second));
    EXPECT_EQ(DWORD(first.dwSize), sizeof(first));
    EXPECT_EQ(DWORD(first.dwRecord), 1u);

    int wholeDays = 0;
    bool endsAtMidnight = false;
    std::set<int> types;
    for (int day = 0; day < NET_DVR_MAX_DAYS; ++day) {
        if (first.struRecAllDay[day].wAllDayRecord != 0) {
            ++wholeDays;
            types.insert(first.struRecAllDay[day].byRecordType);
        }
        for (const NET_DVR_RECORDSCHED& segment : first.struRecordSched[day]) {
            const NET_DVR_SCHEDTIME& time = segment.struRecordTime;
            if (time.byStopHour == 0 && time.byStopMin == 0) {
                continue;
            }
            endsAtMidnight = endsAtMidnight || (time.byStopHour == 24 && time.byStopMin == 0);
            types.insert(segment.byRecordType);
        }
    }
    EXPECT_GE(wholeDays, 1);
    EXPECT_TRUE(endsAtMidnight);
    EXPECT_GE(types.size(), 4u);
    EXPECT_NE(std::memcmp(first.struRecAllDay, second.struRecAllDay, sizeof(first.struRecAllDay)), 0);

    first.struRecordSched[6][7] = NET_DVR_RECORDSCHED{{1, 0, 2, 30}, 4, {0, 0, 0}};
    ASSERT_TRUE(NET_DVR_SetDVRConfig(m_login, 1005, 1, &first, sizeof(first)));
    NET_DVR_RECORD_V30 again{};
    ASSERT_TRUE(Read(m_login, 1004, 1, &again));
    EXPECT_EQ(std::memcmp(&again, &first, sizeof(first)), 0);
}

// The snapshot schedule starts enabled with whole-day capture on every day;
// the holiday record schedule and the CABAC switch start empty, and the
// record status of a group of 64 starts with no related disk and no offline
// recording.
TEST_F(SimRecordScheduleTest, SnapshotHolidayAndCabacStartAsAFreshChannel) {
    NET_DVR_SCHED_CAPTURECFG capture{};
    ASSERT_TRUE(Read(m_login, 1282, 1, &capture));
    EXPECT_EQ(DWORD(capture.dwSize), sizeof(capture));
    EXPECT_EQ(capture.byEnable, 1);
    for (int day = 0; day < NET_DVR_MAX_DAYS; ++day) {
        EXPECT_EQ(capture.struAllDayCapture[day].byAllDayCapture, 1) << "day " << day;
        EXPECT_EQ(capture.struAllDayCapture[day].byCaptureType, 0) << "day " << day;
    }
    EXPECT_EQ(capture.struCaptureHoliday.byAllDayCapture, 0);

    NET_DVR_HOLIDAY_RECORD holiday{};
    ASSERT_TRUE(Read(m_login, 1252, 1, &holiday));
    EXPECT_EQ(holiday.struRecDay.wAllDayRecord, 0);
    for (const NET_DVR_RECORDSCHED& segment : holiday.struRecordSched) {
        EXPECT_EQ(segment.struRecordTime.byStopHour, 0);
    }

    NET_DVR_STREAM_CABAC cabac{};
    ASSERT_TRUE(Read(m_login, 6118, 1, &cabac));
    for (BYTE b : cabac.byRes) {
        EXPECT_EQ(b, 0);
    }

    NET_DVR_CHAN_GROUP_RECORD_STATUS status{};
    ASSERT_TRUE(Read(m_login, 6013, 0, &status));
    for (const NET_DVR_CHAN_RECORD_STATUS& entry : status.struChanStatus) {
        EXPECT_EQ(entry.dwRelatedHD, 0u);
        EXPECT_EQ(entry.byOffLineRecord, 0);
    }

    capture.byEnable = 0;
    capture.struCaptureHoliday.byAllDayCapture = 1;
    ASSERT_TRUE(NET_DVR_SetDVRConfig(m_login, 1283, 1, &capture, sizeof(capture)));
    NET_DVR_SCHED_CAPTURECFG again{};
    ASSERT_TRUE(Read(m_login, 1282, 1, &again));
    EXPECT_EQ(std::memcmp(&again, &capture, sizeof(capture)), 0);
}

}  // namespace
}  // namespace simrecordschedule

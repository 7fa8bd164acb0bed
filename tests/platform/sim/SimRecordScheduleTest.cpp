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

}  // namespace
}  // namespace simrecordschedule

/*
 * Checks the recording templates through CRecordScheduleMgr: loading, comparing periods, searching
 * a block of templates and comparing weeks under a period limit. Period, UniqueWeek and SetWeek
 * build the weeks, which the cases write into a template and then look for or compare. Two cases
 * change templates, and such edits reach the store, so each case needs a fresh one or the next
 * would start from altered templates.
 */
#ifndef KELO_TESTS_MODULE_PUBLIC_RECORDSCHEDULECASES_H
#define KELO_TESTS_MODULE_PUBLIC_RECORDSCHEDULECASES_H

// The template cases both builds pass over their own store: each test
// executable runs every one of them as a test of its own fixture, which
// installs a fresh store of the 66 shipped templates:
//   TEST_F(RecordScheduleTest, LoadsSixtySixTemplatesOnce) {
//       recordschedulecases::LoadsSixtySixTemplatesOnce();
//   }

#include "LocalTimeFields.h"

#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Public/CRecordScheduleMgr.h"
#include "Public/CRecordScheduleStore.h"

namespace kelotest {

using KELO_CORE_NS::CRecordingTime;
using KELO_CORE_NS::CRecordSchedule;
using KELO_CORE_NS::CRecordScheduleMgr;
using KELO_CORE_NS::RecordingWeek;
using KELO_CORE_NS::tagRecordingTimeData;
using KELO_CORE_NS::tagRecordScheduleData;

// The end is the last second before endHour: Period(8, 12) runs from 08:00:00 to 11:59:59.
// Period(0, 2) and Period(2, 4) therefore touch without overlapping. endHour must be at least 1,
// and 24 gives 23:59:59.
inline CRecordingTime Period(int beginHour, int endHour,
                             enum tagRecordingTimeData::RecordType type = tagRecordingTimeData::Alarm) {
    return CRecordingTime(kelotest::LocalTime(2010, 1, 2, beginHour, 0, 0),
                          kelotest::LocalTime(2010, 1, 2, endHour - 1, 59, 59), type);
}

// A week no shipped template has: one alarm period each day at its own hour.
inline RecordingWeek UniqueWeek(size_t days = 8) {
    // Day 0 gets 01:00:00 to 01:59:59 and day 7 gets 08:00:00 to 08:59:59. Index 7 is the holiday;
    // other sizes serve to test weeks that are too short or too long.
    RecordingWeek week(days);
    for (size_t d = 0; d < days; ++d) {
        week[d].push_back(Period(static_cast<int>(d) + 1, static_cast<int>(d) + 2));
    }
    return week;
}

// Replaces the days that week holds, by index; a shorter week leaves the remaining days of the
// schedule untouched.
inline void SetWeek(CRecordSchedule& schedule, const RecordingWeek& week) {
    for (size_t d = 0; d < week.size(); ++d) {
        schedule.SetRecordingTimes(week[d], static_cast<tagRecordScheduleData::Week>(d));
    }
}

namespace recordschedulecases {

inline void LoadsSixtySixTemplatesOnce() {
    CRecordScheduleMgr mgr;
    std::vector<CRecordSchedule*> all;
    mgr.GetRecordSchedule(all);
    ASSERT_EQ(all.size(), 66u);
    ASSERT_NE(mgr.GetRecordSchedule(65), nullptr);
    // Indexes start at 0 and template numbers at 1, so index 65 is template 66 and index 66 is
    // already past the end.
    EXPECT_EQ(mgr.GetRecordSchedule(65)->GetTemplateNo(), 66u);
    EXPECT_EQ(mgr.GetRecordSchedule(66), nullptr);
    EXPECT_EQ(mgr.GetRecordSchedule(0), all[0]) << "the same objects on every call";
}

inline void PeriodsCompareByClockTimeAndType() {
    const CRecordingTime day2010(kelotest::LocalTime(2010, 1, 2, 8, 0, 0), kelotest::LocalTime(2010, 1, 2, 11, 59, 59),
                                 tagRecordingTimeData::Motion);
    const CRecordingTime day1970(kelotest::LocalTime(1970, 1, 4, 8, 0, 0), kelotest::LocalTime(1970, 1, 4, 11, 59, 59),
                                 tagRecordingTimeData::Motion);
    // Reuses the exact times of day1970, so the type alone makes the difference.
    const CRecordingTime otherType(day1970.GetBeginTime(), day1970.GetEndTime(), tagRecordingTimeData::Alarm);
    EXPECT_TRUE(day2010 == day1970);
    EXPECT_FALSE(day2010 == otherType);
    // A negative time gives midnight instead of a wrapped clock time.
    EXPECT_EQ(CRecordingTime::TimeOfDay(-5), "00:00:00");
}

inline void MatchSearchesItsBlockOnly() {
    CRecordScheduleMgr mgr;
    // Index 65 becomes the one template that holds this week, so a hit can't come from a shipped
    // one.
    SetWeek(*mgr.GetRecordSchedule(65), UniqueWeek());
    struct SCase {
        unsigned long first;
        unsigned long count;
        unsigned int found;
    } const cases[] = {
        {55, 11, 65},
        {60, 11, 65},
        {0, 11, CRecordScheduleMgr::kNoMatch},
        {66, 11, CRecordScheduleMgr::kNoMatch},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(mgr.MathRecordSchedule(UniqueWeek(), c.first, c.count, 0), c.found);
        EXPECT_EQ(mgr.MathRecordSchedule(UniqueWeek(), c.first, c.count, 4), c.found);
    }
    EXPECT_EQ(mgr.MathRecordSchedule(UniqueWeek(7), 55, 11, 0), 65u) << "a 7-day week ignores the holiday";
    EXPECT_EQ(mgr.MathRecordSchedule(UniqueWeek(6), 55, 11, 0), CRecordScheduleMgr::kNoMatch);
    EXPECT_EQ(mgr.MathRecordSchedule(UniqueWeek(9), 55, 11, 4), CRecordScheduleMgr::kNoMatch);

    // The edit is stored: a fresh load finds it too.
    CRecordScheduleMgr reloaded;
    // No save call was made and mgr is still alive, so the edit must already be visible to a
    // second manager.
    EXPECT_EQ(reloaded.MathRecordSchedule(UniqueWeek(), 55, 11, 0), 65u);
}

inline void CompareWithAPeriodLimit() {
    CRecordScheduleMgr mgr;
    CRecordSchedule& schedule = *mgr.GetRecordSchedule(10);
    RecordingWeek stored = UniqueWeek();
    stored[0] = {Period(0, 2), Period(2, 4), Period(4, 6), Period(6, 8), Period(8, 10), Period(10, 12)};
    stored[1] = {Period(0, 2), Period(2, 4)};
    SetWeek(schedule, stored);

    RecordingWeek given = stored;
    // The fifth period differs from the stored one and the sixth is missing, but both lie past the
    // limit of 4. The == operator looks at the whole day and so sees the difference.
    given[0] = {Period(0, 2), Period(2, 4), Period(4, 6), Period(6, 8), Period(20, 22)};
    EXPECT_TRUE(schedule.Compare(given, 4)) << "6 stored, the first 4 given";
    EXPECT_FALSE(schedule == given);

    given = stored;
    // Day 1 stays under the limit, so the number of periods has to agree there.
    given[1].push_back(Period(4, 6));
    EXPECT_FALSE(schedule.Compare(given, 4)) << "2 stored, 3 given";

    given = stored;
    // Keeps 3 of the 6 periods. They all match, but 3 is below the limit of 4, so the fourth
    // stored period has no partner.
    given[0].erase(given[0].begin() + 3, given[0].end());
    EXPECT_FALSE(schedule.Compare(given, 4)) << "fewer than the compared periods";
    EXPECT_TRUE(schedule.Compare(stored, 4));
    EXPECT_TRUE(schedule == stored);
}

}  // namespace recordschedulecases

}  // namespace kelotest

#endif

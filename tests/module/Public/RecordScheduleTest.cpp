// The program's templates over a database built from the shipped schema:
// the cases both builds share, and what only the database store does.
#include <gtest/gtest.h>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/RecordScheduleMgr/CRecordScheduleDBStore.h"
#include "Public/CError.h"
#include "Public/CRecordScheduleMgr.h"

namespace kelotest {

// Runs each test against a store backed by the fixture's database. Install receives a bare pointer
// to m_store, so the store has to be a member that lives until TearDown has withdrawn it.
class RecordScheduleTest : public DBFixture {
protected:
    void SetUp() override {
        DBFixture::SetUp();
        Kelo7310::CRecordScheduleStore::Install(&m_store);
    }
    void TearDown() override {
        // Reverse order of SetUp: the store is withdrawn while its database is still there.
        Kelo7310::CRecordScheduleStore::Install(nullptr);
        DBFixture::TearDown();
    }

    Kelo7310::CRecordScheduleDBStore m_store;
};

}  // namespace kelotest

#include "RecordScheduleCases.h"

namespace kelotest {

TEST_F(RecordScheduleTest, LoadsSixtySixTemplatesOnce) { recordschedulecases::LoadsSixtySixTemplatesOnce(); }
TEST_F(RecordScheduleTest, PeriodsCompareByClockTimeAndType) {
    recordschedulecases::PeriodsCompareByClockTimeAndType();
}
TEST_F(RecordScheduleTest, MatchSearchesItsBlockOnly) { recordschedulecases::MatchSearchesItsBlockOnly(); }
TEST_F(RecordScheduleTest, CompareWithAPeriodLimit) { recordschedulecases::CompareWithAPeriodLimit(); }

}  // namespace kelotest

namespace kelotest {

// Takes day 7 of template 3 away. Asking for number 0 fails too, because one incomplete template
// stops the whole load.
TEST_F(RecordScheduleTest, ATemplateWithoutEightDaysStopsTheLoadUntilMended) {
    // The rows are parked in a temporary table, so that mending puts back exactly what was
    // removed.
    Kelo7310::CBaseProcess::Execute(
        "CREATE TEMP TABLE SavedDay AS SELECT * FROM TCfg_RecordSchedule WHERE TemplateNo = 3 AND DayOfWeek = 7");
    Kelo7310::CBaseProcess::Execute("DELETE FROM TCfg_RecordSchedule WHERE TemplateNo = 3 AND DayOfWeek = 7");
    CRecordScheduleMgr mgr;
    try {
        mgr.GetRecordSchedule(0);
        FAIL() << "no exception";
    } catch (const Kelo7310::CError& error) {
        EXPECT_EQ(error.GetFirstLevelCode(), 4);
    }
    Kelo7310::CBaseProcess::Execute("INSERT INTO TCfg_RecordSchedule SELECT * FROM SavedDay");
    // Uses the same manager on purpose: a failure it remembered would show up here.
    EXPECT_NE(mgr.GetRecordSchedule(2), nullptr) << "the failed load is tried again";
}

// Replacing the periods of a day must be all or nothing, in memory and in the database. The first
// new period passes the trigger and the second, of type 8, is refused, so a replacement without
// rollback would leave the day with the first one alone.
TEST_F(RecordScheduleTest, AFailedDayReplacementKeepsTheDay) {
    CRecordScheduleMgr mgr;
    CRecordSchedule& schedule = *mgr.GetRecordSchedule(20);
    const std::vector<CRecordingTime> before = {Period(1, 3), Period(5, 7)};
    schedule.SetRecordingTimes(before, tagRecordScheduleData::Tuesday);

    // The database refuses the second new period half way through.
    Kelo7310::CBaseProcess::Execute(
        "CREATE TEMP TRIGGER RefuseType8 BEFORE INSERT ON TCfg_RecordingTime WHEN NEW.RecordType = 8 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const std::vector<CRecordingTime> after = {Period(9, 10),
                                               Period(11, 12, static_cast<enum tagRecordingTimeData::RecordType>(8))};
    EXPECT_THROW(schedule.SetRecordingTimes(after, tagRecordScheduleData::Tuesday), Kelo7310::CError);

    // Looks at the live object first and then at a fresh manager, which has to load the day again;
    // either check alone would miss the two drifting apart.
    std::vector<CRecordingTime> held;
    schedule.GetRecordingTimes(held, tagRecordScheduleData::Tuesday);
    EXPECT_EQ(held, before);
    CRecordScheduleMgr reloaded;
    reloaded.GetRecordSchedule(20)->GetRecordingTimes(held, tagRecordScheduleData::Tuesday);
    EXPECT_EQ(held, before) << "the stored day is whole";

    // The trigger watches another table, so this write shows that the failed replacement left
    // nothing open that blocks later changes.
    EXPECT_TRUE(schedule.SetTemplateName("Night shift"));
    CRecordScheduleMgr renamed;
    EXPECT_EQ(renamed.GetRecordSchedule(20)->GetTemplateName(), "Night shift");
}

}  // namespace kelotest

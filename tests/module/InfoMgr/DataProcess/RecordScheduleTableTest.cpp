#include "LocalTimeFields.h"
#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CRecordScheduleDataProcess.h"
#include "InfoMgr/DataProcess/CRecordScheduleTemplateDataProcess.h"
#include "InfoMgr/DataProcess/CRecordingTimeDataProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "Public/CError.h"
#include "Public/CErrorImpl.h"
#include "Public/CErrorImplMgr.h"
#include "Public/CSingleton.h"

namespace {

using Kelo7310::CBaseProcess;
using Kelo7310::CRecordingTimeDataProcess;
using Kelo7310::CRecordScheduleDataProcess;
using Kelo7310::CRecordScheduleTemplateDataProcess;
using Kelo7310::CSQLite3Recordset;
using Kelo7310::tagRecordingTimeData;
using Kelo7310::tagRecordScheduleData;
using Kelo7310::tagRecordScheduleTemplate;

// Takes every database error while registered, as the running program does.
class RecordScheduleReceiver : public Kelo7310::CErrorImpl {
public:
    RecordScheduleReceiver() { Kelo7310::CSingleton<Kelo7310::CErrorImplMgr>::Instance()->AddErrorImpl(this); }
    ~RecordScheduleReceiver() { Kelo7310::CSingleton<Kelo7310::CErrorImplMgr>::Instance()->DelErrorImpl(this); }
    bool Receive(const Kelo7310::CError*) override {
        ++count;
        return true;
    }
    int count = 0;
};

tagRecordingTimeData RecordSchedulePeriod(long begin, long end, unsigned int day) {
    tagRecordingTimeData rec;
    rec.BeginTime = begin;
    rec.EndTime = end;
    rec.RecordType = tagRecordingTimeData::Motion;
    rec.RecordScheduleLSH = day;
    return rec;
}

std::string RecordScheduleRawBegin(unsigned int lsh) {
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT BeginTime FROM TCfg_RecordingTime WHERE LSH = ?", {lsh}, rs);
    return rs.m_bEOF ? std::string("<no row>") : rs.GetString(0);
}

using RecordScheduleTableTest = kelotest::DBFixture;

// The shipped database is what the template manager finds on a new install:
// 66 templates, each with exactly eight day rows under the keys the import
// of older databases writes to.
TEST_F(RecordScheduleTableTest, BenchmarkShipsEveryTemplateWithItsEightDays) {
    CBaseProcess::ResetSharedConnections();
    const std::string benchmark = kelotest::ReadFileBytes(KELO_BENCHMARK_DB);
    ASSERT_FALSE(benchmark.empty()) << "the build puts the benchmark at " << KELO_BENCHMARK_DB;
    ASSERT_TRUE(kelotest::WriteFileBytes(Database().DBPath(), benchmark));

    std::vector<tagRecordScheduleTemplate> templates;
    CRecordScheduleTemplateDataProcess::SelectAll(templates);
    ASSERT_EQ(templates.size(), 66u);
    for (unsigned int n = 1; n <= 66; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(templates[n - 1].No, n);
        EXPECT_STRNE(templates[n - 1].Name, "");

        std::vector<tagRecordScheduleData> days;
        CRecordScheduleDataProcess::SelectByTemplateNo(days, n);
        ASSERT_EQ(days.size(), static_cast<std::size_t>(tagRecordScheduleData::DaysOfWeek));
        for (unsigned int d = 0; d < days.size(); ++d) {
            EXPECT_EQ(static_cast<unsigned int>(days[d].DayOfWeek), d);
            EXPECT_EQ(days[d].TemplateNo, n);
            EXPECT_EQ(days[d].LSH, 8 * (n - 1) + d + 1);
        }
    }

    std::vector<tagRecordScheduleData> none(2);
    CRecordScheduleDataProcess::SelectByTemplateNo(none, 67);
    EXPECT_TRUE(none.empty());

    // Every shipped period reads back as a clock time of the reader's fixed
    // day, in order; a malformed text would read as 0 or -1.
    const long dayStart = kelotest::LocalTime(1970, 1, 4, 0, 0, 0);
    const long dayEnd = kelotest::LocalTime(1970, 1, 4, 23, 59, 59);
    for (unsigned int key = 1; key <= 528; ++key) {
        std::vector<tagRecordingTimeData> periods;
        CRecordingTimeDataProcess::SelectByScheduleLSH(periods, key);
        for (const tagRecordingTimeData& period : periods) {
            SCOPED_TRACE(key);
            EXPECT_GE(period.BeginTime, dayStart);
            EXPECT_LE(period.BeginTime, period.EndTime);
            EXPECT_LE(period.EndTime, dayEnd);
        }
    }
}

TEST_F(RecordScheduleTableTest, PeriodsComeBackInClockOrder) {
    const unsigned int day = 9001;  // no shipped day row has this key
    tagRecordingTimeData evening = RecordSchedulePeriod(kelotest::LocalTime(2010, 1, 2, 20, 0, 0),
                                                        kelotest::LocalTime(2010, 1, 2, 23, 59, 59), day);
    tagRecordingTimeData morning = RecordSchedulePeriod(kelotest::LocalTime(2010, 1, 2, 8, 0, 0),
                                                        kelotest::LocalTime(2010, 1, 2, 11, 59, 59), day);
    morning.RecordType = tagRecordingTimeData::Alarm;
    ASSERT_TRUE(CRecordingTimeDataProcess::InsertInto(evening));
    ASSERT_TRUE(CRecordingTimeDataProcess::InsertInto(morning));
    EXPECT_GT(morning.LSH, evening.LSH);

    std::vector<tagRecordingTimeData> periods(4);
    CRecordingTimeDataProcess::SelectByScheduleLSH(periods, day);
    ASSERT_EQ(periods.size(), 2u);
    EXPECT_EQ(periods[0].LSH, morning.LSH);
    EXPECT_EQ(periods[0].BeginTime, kelotest::LocalTime(1970, 1, 4, 8, 0, 0));
    EXPECT_EQ(periods[0].EndTime, kelotest::LocalTime(1970, 1, 4, 11, 59, 59));
    EXPECT_EQ(periods[0].RecordType, tagRecordingTimeData::Alarm);
    EXPECT_EQ(periods[0].RecordScheduleLSH, day);
    EXPECT_EQ(periods[1].LSH, evening.LSH);
}

TEST_F(RecordScheduleTableTest, OnlyTheClockTimeIsStored) {
    const struct {
        long value;
        const char* stored;
        long readBack;
    } cases[] = {
        {kelotest::LocalTime(2010, 1, 2, 17, 30, 0), "17:30:00", kelotest::LocalTime(1970, 1, 4, 17, 30, 0)},
        {kelotest::LocalTime(2024, 7, 15, 17, 30, 0), "17:30:00", kelotest::LocalTime(1970, 1, 4, 17, 30, 0)},
        {-1, "00:00:00", kelotest::LocalTime(1970, 1, 4, 0, 0, 0)},
        {kelotest::LocalTime(2010, 1, 2, 0, 0, 5), "00:00:05", kelotest::LocalTime(1970, 1, 4, 0, 0, 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        tagRecordingTimeData rec = RecordSchedulePeriod(c.value, c.value, 9077);
        ASSERT_TRUE(CRecordingTimeDataProcess::InsertInto(rec));
        EXPECT_EQ(RecordScheduleRawBegin(rec.LSH), c.stored);
        std::vector<tagRecordingTimeData> periods;
        CRecordingTimeDataProcess::SelectByScheduleLSH(periods, 9077);
        ASSERT_EQ(periods.size(), 1u);
        EXPECT_EQ(periods[0].BeginTime, c.readBack);
        CRecordingTimeDataProcess::DeleteByScheduleLSH(9077);
    }
}

TEST_F(RecordScheduleTableTest, PeriodUpdateAndDeletesTouchOnlyTheirRows) {
    tagRecordingTimeData a = RecordSchedulePeriod(kelotest::LocalTime(2010, 1, 2, 1, 0, 0), 0, 9100);
    tagRecordingTimeData b = RecordSchedulePeriod(kelotest::LocalTime(2010, 1, 2, 2, 0, 0), 0, 9100);
    tagRecordingTimeData c = RecordSchedulePeriod(kelotest::LocalTime(2010, 1, 2, 3, 0, 0), 0, 9101);
    ASSERT_TRUE(CRecordingTimeDataProcess::InsertInto(a));
    ASSERT_TRUE(CRecordingTimeDataProcess::InsertInto(b));
    ASSERT_TRUE(CRecordingTimeDataProcess::InsertInto(c));

    b.BeginTime = kelotest::LocalTime(2010, 1, 2, 0, 30, 0);
    b.RecordType = tagRecordingTimeData::Continuous;
    CRecordingTimeDataProcess::Update(b);
    std::vector<tagRecordingTimeData> periods;
    CRecordingTimeDataProcess::SelectByScheduleLSH(periods, 9100);
    ASSERT_EQ(periods.size(), 2u);
    EXPECT_EQ(periods[0].LSH, b.LSH) << "the updated begin sorts it first";
    EXPECT_EQ(periods[0].RecordType, tagRecordingTimeData::Continuous);

    CRecordingTimeDataProcess::Delete(a.LSH);
    CRecordingTimeDataProcess::SelectByScheduleLSH(periods, 9100);
    ASSERT_EQ(periods.size(), 1u);
    EXPECT_EQ(periods[0].LSH, b.LSH);

    CRecordingTimeDataProcess::DeleteByScheduleLSH(9100);
    CRecordingTimeDataProcess::SelectByScheduleLSH(periods, 9100);
    EXPECT_TRUE(periods.empty());
    CRecordingTimeDataProcess::SelectByScheduleLSH(periods, 9101);
    ASSERT_EQ(periods.size(), 1u) << "another day's periods stay";
    EXPECT_EQ(periods[0].LSH, c.LSH);
}

TEST_F(RecordScheduleTableTest, DeletingTemplateDaysLeavesTheirPeriods) {
    std::vector<tagRecordScheduleData> days;
    CRecordScheduleDataProcess::SelectByTemplateNo(days, 2);
    ASSERT_EQ(days.size(), 8u);
    std::vector<tagRecordingTimeData> periods;
    CRecordingTimeDataProcess::SelectByScheduleLSH(periods, days[3].LSH);
    const std::size_t shipped = periods.size();
    tagRecordingTimeData period = RecordSchedulePeriod(0, 0, days[3].LSH);
    ASSERT_TRUE(CRecordingTimeDataProcess::InsertInto(period));

    CRecordScheduleDataProcess::DeleteByTemplateNo(2);
    CRecordScheduleDataProcess::SelectByTemplateNo(days, 2);
    EXPECT_TRUE(days.empty());
    CRecordScheduleDataProcess::SelectByTemplateNo(days, 3);
    EXPECT_EQ(days.size(), 8u) << "other templates keep their days";

    CRecordingTimeDataProcess::SelectByScheduleLSH(periods, period.RecordScheduleLSH);
    ASSERT_EQ(periods.size(), shipped + 1);
    bool found = false;
    for (const tagRecordingTimeData& kept : periods) {
        found = found || kept.LSH == period.LSH;
    }
    EXPECT_TRUE(found);
}

TEST_F(RecordScheduleTableTest, DayRowsAreInsertedWithNewKeysAndUpdated) {
    CRecordScheduleDataProcess::DeleteByTemplateNo(66);
    std::vector<tagRecordScheduleData> inserted;
    for (int d = tagRecordScheduleData::Holiday; d >= tagRecordScheduleData::Monday; --d) {
        tagRecordScheduleData rec;
        rec.DayOfWeek = static_cast<tagRecordScheduleData::Week>(d);
        rec.TemplateNo = 66;
        CRecordScheduleDataProcess::InsertInto(rec);
        EXPECT_GT(rec.LSH, 528u) << "larger than every shipped key";
        inserted.push_back(rec);
    }
    std::vector<tagRecordScheduleData> days;
    CRecordScheduleDataProcess::SelectByTemplateNo(days, 66);
    ASSERT_EQ(days.size(), 8u);
    for (unsigned int d = 0; d < 8; ++d) {
        EXPECT_EQ(static_cast<unsigned int>(days[d].DayOfWeek), d) << "day order, not insert order";
    }

    tagRecordScheduleData moved = inserted.front();
    moved.TemplateNo = 70;
    CRecordScheduleDataProcess::Update(moved);
    CRecordScheduleDataProcess::SelectByTemplateNo(days, 70);
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].LSH, moved.LSH);
    EXPECT_EQ(days[0].DayOfWeek, tagRecordScheduleData::Holiday);
}

TEST_F(RecordScheduleTableTest, TemplateRenameKeepsApostrophes) {
    CRecordScheduleTemplateDataProcess::Update("Lobby's week", 12);
    std::vector<tagRecordScheduleTemplate> templates;
    CRecordScheduleTemplateDataProcess::SelectAll(templates);
    ASSERT_EQ(templates.size(), 66u);
    EXPECT_STREQ(templates[11].Name, "Lobby's week");
    EXPECT_EQ(templates[11].No, 12u);
    EXPECT_STRNE(templates[10].Name, "Lobby's week");

    const std::string longName(300, '\'');
    CRecordScheduleTemplateDataProcess::Update(longName, 13);
    CRecordScheduleTemplateDataProcess::SelectAll(templates);
    EXPECT_EQ(std::string(templates[12].Name), std::string(64, '\'')) << "read back cut to the record's field";
}

TEST_F(RecordScheduleTableTest, FailedPeriodInsertReportsFalseAndKeepsTheKey) {
    CBaseProcess::Execute("DROP TABLE TCfg_RecordingTime");
    RecordScheduleReceiver receiver;
    tagRecordingTimeData rec = RecordSchedulePeriod(0, 0, 1);
    rec.LSH = 4242;
    EXPECT_FALSE(CRecordingTimeDataProcess::InsertInto(rec));
    EXPECT_EQ(rec.LSH, 4242u);
    EXPECT_GE(receiver.count, 1);
}

}  // namespace

// The library's templates over its template file: the cases the program
// passes over its database, and what the library does differently.
#include "ProcessFolder.h"
#include "CScheduleDateBaseStore.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "GetCurExeDir.h"
#include "ScheduleDateBase.h"
#include "TestDir.h"

namespace kelotest {

// A template file of the defaults in a folder of its own, which stands in for
// the application's while the file is made.
struct FreshScheduleFile {
    FreshScheduleFile() {
        YKConfig::SetCurExeDir(dir.Path());
        file = std::make_unique<YKConfig::ScheduleDateBase>();
        YKConfig::SetCurExeDir(kelotest::ProcessFolder());
    }
    TestDir dir;
    std::unique_ptr<YKConfig::ScheduleDateBase> file;
};

// A fresh store of the default templates per test; the one the library
// installed for itself is put back afterwards.
template <class Store>
class LibraryScheduleStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = &YKConfig::CRecordScheduleStore::Get();
        YKConfig::CRecordScheduleStore::Install(&m_store);
    }
    void TearDown() override { YKConfig::CRecordScheduleStore::Install(m_previous); }

    FreshScheduleFile m_file;
    Store m_store{m_file.file.get()};
    YKConfig::CRecordScheduleStore* m_previous = nullptr;
};

using RecordScheduleTest = LibraryScheduleStoreTest<YKConfig::CScheduleDateBaseStore>;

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

TEST_F(RecordScheduleTest, TheLibraryStartsWithItsTemplateFile) {
    ASSERT_NE(dynamic_cast<YKConfig::CScheduleDateBaseStore*>(m_previous), nullptr);
    CRecordScheduleMgr mgr;
    // Working hours of the motion block: every day, holiday included.
    std::vector<CRecordingTime> times;
    for (const auto day :
         {tagRecordScheduleData::Monday, tagRecordScheduleData::Saturday, tagRecordScheduleData::Holiday}) {
        mgr.GetRecordSchedule(12)->GetRecordingTimes(times, day);
        ASSERT_EQ(times.size(), 1u);
        EXPECT_EQ(CRecordingTime::TimeOfDay(times[0].GetBeginTime()), "08:00:00");
        EXPECT_EQ(CRecordingTime::TimeOfDay(times[0].GetEndTime()), "19:59:59");
        EXPECT_EQ(times[0].GetRecordType(), tagRecordingTimeData::Motion);
    }
    mgr.GetRecordSchedule(3)->GetRecordingTimes(times, tagRecordScheduleData::Monday);
    EXPECT_TRUE(times.empty()) << "template 4 starts without periods";
    EXPECT_EQ(mgr.GetRecordSchedule(0)->GetTemplateName(), "") << "new templates have no names";
}

TEST_F(RecordScheduleTest, EditsReachTheFileAndComeBackByClockTime) {
    CRecordScheduleMgr mgr;
    CRecordSchedule& schedule = *mgr.GetRecordSchedule(20);
    schedule.SetRecordingTimes({Period(14, 16), Period(2, 4)}, tagRecordScheduleData::Tuesday);
    schedule.SetTemplateName("Night shift");

    // Another process's view: the file alone.
    YKConfig::SetCurExeDir(m_file.dir.Path());
    YKConfig::ScheduleDateBase reread;
    YKConfig::SetCurExeDir(kelotest::ProcessFolder());
    YKConfig::CScheduleDateBaseStore store(&reread);
    YKConfig::CRecordScheduleStore::Install(&store);
    CRecordScheduleMgr reloaded;
    std::vector<CRecordingTime> times;
    reloaded.GetRecordSchedule(20)->GetRecordingTimes(times, tagRecordScheduleData::Tuesday);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_EQ(CRecordingTime::TimeOfDay(times[0].GetBeginTime()), "02:00:00");
    EXPECT_EQ(CRecordingTime::TimeOfDay(times[1].GetBeginTime()), "14:00:00");
    EXPECT_EQ(reloaded.GetRecordSchedule(20)->GetTemplateName(), "Night shift");
    YKConfig::CRecordScheduleStore::Install(&m_store);
}

// Template 3 has lost its holiday row.
class ShortTemplateStore : public YKConfig::CScheduleDateBaseStore {
public:
    using CScheduleDateBaseStore::CScheduleDateBaseStore;
    void SelectByTemplateNo(std::vector<YKConfig::tagRecordScheduleData>& out, unsigned int templateNo) override {
        CScheduleDateBaseStore::SelectByTemplateNo(out, templateNo);
        if (templateNo == 3) {
            out.pop_back();
        }
    }
};

using ShortTemplateTest = LibraryScheduleStoreTest<ShortTemplateStore>;

TEST_F(ShortTemplateTest, ATemplateWithFewerDaysLoadsWithoutError) {
    CRecordScheduleMgr mgr;
    CRecordSchedule* schedule = mgr.GetRecordSchedule(2);
    ASSERT_NE(schedule, nullptr);
    std::vector<CRecordingTime> times;
    schedule->GetRecordingTimes(times, tagRecordScheduleData::Holiday);
    EXPECT_TRUE(times.empty());
    schedule->GetRecordingTimes(times, tagRecordScheduleData::Sunday);
    EXPECT_EQ(times.size(), 1u);
    // Writing the missing day is ignored rather than stored elsewhere.
    schedule->SetRecordingTimes({Period(1, 2)}, tagRecordScheduleData::Holiday);
    schedule->GetRecordingTimes(times, tagRecordScheduleData::Holiday);
    EXPECT_TRUE(times.empty());
}

// Counts the listings of all templates, each of which is a load.
class CountingStore : public YKConfig::CScheduleDateBaseStore {
public:
    using CScheduleDateBaseStore::CScheduleDateBaseStore;
    void SelectAllTemplate(std::vector<YKConfig::tagRecordScheduleTemplate>& out) override {
        ++listings;
        CScheduleDateBaseStore::SelectAllTemplate(out);
    }
    std::atomic<int> listings{0};
};

using ConcurrentLoadTest = LibraryScheduleStoreTest<CountingStore>;

TEST_F(ConcurrentLoadTest, TwoThreadsAskingAtOnceLoadOnce) {
    CRecordScheduleMgr mgr;
    std::atomic<bool> go{false};
    CRecordSchedule* seen[2] = {nullptr, nullptr};
    std::vector<std::thread> threads;
    for (int i = 0; i < 2; ++i) {
        threads.emplace_back([&, i] {
            while (!go.load()) {
                std::this_thread::yield();
            }
            seen[i] = mgr.GetRecordSchedule(40);
        });
    }
    go = true;
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(m_store.listings.load(), 1);
    ASSERT_NE(seen[0], nullptr);
    EXPECT_EQ(seen[0], seen[1]);
}

}  // namespace kelotest

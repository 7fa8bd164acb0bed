// The library's templates over its in-memory store: the cases the program
// passes over its database, and what the library does differently.
#include "CMemoryRecordScheduleStore.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace kelotest {

// A fresh store of the shipped templates per test; the one the library
// installed for itself is put back afterwards.
template <class Store>
class LibraryScheduleStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = &YKConfig::CRecordScheduleStore::Get();
        YKConfig::CRecordScheduleStore::Install(&m_store);
    }
    void TearDown() override { YKConfig::CRecordScheduleStore::Install(m_previous); }

    Store m_store;
    YKConfig::CRecordScheduleStore* m_previous = nullptr;
};

using RecordScheduleTest = LibraryScheduleStoreTest<YKConfig::CMemoryRecordScheduleStore>;

}  // namespace kelotest

#include "../module/Public/RecordScheduleCases.h"

namespace kelotest {

TEST_F(RecordScheduleTest, TheLibraryStartsWithItsOwnStoreOfTheShippedTemplates) {
    ASSERT_NE(dynamic_cast<YKConfig::CMemoryRecordScheduleStore*>(m_previous), nullptr);
    YKConfig::CRecordScheduleStore::Install(m_previous);
    CRecordScheduleMgr mgr;
    const struct {
        unsigned long index;
        const char* name;
    } names[] = {{0, "Day Template"}, {1, "Business Day"}, {2, "Alarm Template"},  {3, "Template01"},
                 {13, "Template01"},  {21, "Template09"},  {57, "Alarm Template"}, {65, "Template08"}};
    for (const auto& row : names) {
        ASSERT_NE(mgr.GetRecordSchedule(row.index), nullptr);
        EXPECT_EQ(mgr.GetRecordSchedule(row.index)->GetTemplateName(), row.name) << row.index;
    }
    // "Business Day" of the motion block: Monday to Friday 08:00 to 18:00.
    std::vector<CRecordingTime> times;
    mgr.GetRecordSchedule(12)->GetRecordingTimes(times, tagRecordScheduleData::Friday);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_EQ(CRecordingTime::TimeOfDay(times[0].GetBeginTime()), "08:00:00");
    EXPECT_EQ(CRecordingTime::TimeOfDay(times[0].GetEndTime()), "17:59:59");
    EXPECT_EQ(times[0].GetRecordType(), tagRecordingTimeData::Motion);
    mgr.GetRecordSchedule(12)->GetRecordingTimes(times, tagRecordScheduleData::Saturday);
    EXPECT_TRUE(times.empty());
}

// Template 3 has lost its holiday row.
class ShortTemplateStore : public YKConfig::CMemoryRecordScheduleStore {
public:
    void SelectByTemplateNo(std::vector<YKConfig::tagRecordScheduleData>& out, unsigned int templateNo) override {
        CMemoryRecordScheduleStore::SelectByTemplateNo(out, templateNo);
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
class CountingStore : public YKConfig::CMemoryRecordScheduleStore {
public:
    void SelectAllTemplate(std::vector<YKConfig::tagRecordScheduleTemplate>& out) override {
        ++listings;
        CMemoryRecordScheduleStore::SelectAllTemplate(out);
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

/*
 * Tests the background search for the days of a date range on which a camera has recordings. A
 * request made with StartCheck is either answered at once from the last result or searched for on
 * the checker's thread; both ways end in SignalCheckFinish, which a counter records, and the days
 * are then fetched with GetExistFileDate. Counting the device's find calls tells the two ways
 * apart. The thread has to be started before a request and ended before the simulated device goes
 * away.
 */
#include "playback/CheckRemoteFileExistThread.h"
#include "ui/LiveViewFixture.h"
#include "sim/AdvanceClock.h"

#include <atomic>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Kelo7310::CHandle;
using Kelo7310::CStream;

class CheckRemoteFileExistTest : public kelotest::LiveViewFixture {
protected:
    void SetUp() override {
        LiveViewFixture::SetUp();
        // The direct connection runs the lambda on whichever thread emits, so the count rises
        // without an event loop. That is also why m_announced is atomic. Connecting before
        // InitThread means that no announcement can be missed.
        QObject::connect(
            &m_checker, &CCheckRemoteFileExistThread::SignalCheckFinish, &m_checker, [this] { ++m_announced; },
            Qt::DirectConnection);
        ASSERT_TRUE(m_checker.InitThread());
    }
    void TearDown() override {
        // The idle test has already ended the thread when this runs, so a second UninitThread has
        // to be harmless.
        m_checker.UninitThread();
        LiveViewFixture::TearDown();
    }

    // Asks, and waits for the answer when one is searched for.
    void Check(const QDate& from, const QDate& to, const CHandle<CStream>& camera, bool force = false) {
        // Read before the request, because a known range is announced inside StartCheck; a count
        // taken afterwards would make the wait endless.
        const int before = m_announced;
        m_checker.StartCheck(from, to, camera, force);
        ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return m_announced > before; }));
    }
    std::vector<QDate> Days() {
        std::vector<QDate> days;
        m_checker.GetExistFileDate(days);
        return days;
    }
    // Counts since the last ClearCallLog, so tests clear the log before the request they want to
    // measure.
    static size_t Searches() { return simctl::CountCalls("NET_DVR_FindFile_V30"); }

    CCheckRemoteFileExistThread m_checker;
    std::atomic<int> m_announced{0};
    const QDate m_octFirst{2016, 10, 1};
    const QDate m_octLast{2016, 10, 31};
};

TEST_F(CheckRemoteFileExistTest, ARangeAlreadySearchedIsAnsweredAtOnceFromWhatWasFound) {
    Check(m_octFirst, m_octLast, m_live);
    EXPECT_EQ((std::vector<QDate>{m_day1, m_day2}), Days());

    simctl::ClearCallLog();
    const int before = m_announced;
    m_checker.StartCheck(m_octFirst, m_octLast, m_live, false);
    // The 24th to the 30th lies within the month already searched, so a part of a known range
    // needs no new search either. The days still come back for the whole month.
    m_checker.StartCheck(QDate(2016, 10, 24), QDate(2016, 10, 30), m_live, false);
    EXPECT_EQ(before + 2, m_announced.load()) << "both answered on the caller's thread";
    EXPECT_EQ(0u, Searches());
    EXPECT_EQ((std::vector<QDate>{m_day1, m_day2}), Days());

    struct Case {
        const char* what;
        QDate from;
        QDate to;
        CHandle<CStream> camera;
        bool force;
        bool known;  // the other channel's recordings are the device's own
        std::vector<QDate> days;
    };
    CHandle<CStream> other = m_hallGroup->CreateStream(Channels(m_dvr)[1], 1);
    // November has no recordings, so its empty list also shows that October's days do not linger.
    // The forced case repeats October for the first camera and must find both days again.
    const Case cases[] = {
        {"the next month", QDate(2016, 11, 1), QDate(2016, 11, 30), m_live, false, true, {}},
        {"another camera", m_octFirst, m_octLast, other, false, false, {}},
        {"forced", m_octFirst, m_octLast, m_live, true, true, {m_day1, m_day2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        simctl::ClearCallLog();
        Check(c.from, c.to, c.camera, c.force);
        EXPECT_GT(Searches(), 0u);
        if (c.known) {
            EXPECT_EQ(c.days, Days());
        }
    }
}

TEST_F(CheckRemoteFileExistTest, OnlyTheLastOfQuickRequestsIsAnnounced) {
    // The delay keeps the first search busy while the other two requests arrive and overtake it.
    simctl::SetCallLatency("NET_DVR_FindFile_V30", 200);
    m_checker.StartCheck(QDate(2016, 9, 1), QDate(2016, 9, 30), m_live, false);
    m_checker.StartCheck(QDate(2016, 11, 1), QDate(2016, 11, 30), m_live, false);
    m_checker.StartCheck(m_octFirst, m_octLast, m_live, false);
    EXPECT_TRUE(Days().empty()) << "nothing to read while a request waits";
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return m_announced > 0; }));
    // Give an overtaken search the time to announce itself wrongly.
    kelotest::StepClockBy(20, 40);
    QCoreApplication::processEvents();
    // Three requests end in one announcement, and the days are those of October, the last one
    // asked for.
    EXPECT_EQ(1, m_announced.load());
    EXPECT_EQ((std::vector<QDate>{m_day1, m_day2}), Days());
}

TEST_F(CheckRemoteFileExistTest, AFailedSearchIsAskedAgainForTheSameMonth) {
    simctl::FailNextCall("NET_DVR_FindFile_V30", NET_DVR_NETWORK_FAIL_CONNECT);
    Check(m_octFirst, m_octLast, m_live);
    EXPECT_TRUE(Days().empty()) << "announced all the same, without marks";

    simctl::ClearCallLog();
    // The same range without force. Had the failed search been remembered as done, this would be
    // answered with no find call and an empty list.
    Check(m_octFirst, m_octLast, m_live);
    EXPECT_GT(Searches(), 0u);
    EXPECT_EQ((std::vector<QDate>{m_day1, m_day2}), Days());
}

TEST_F(CheckRemoteFileExistTest, AnIdleCheckerEndsAtOnceAndThenIgnoresRequests) {
    const int64_t now = simctl::Now();
    m_checker.UninitThread();
    EXPECT_EQ(now, simctl::Now()) << "no period had to pass";
    // StartCheck is called directly, since Check would wait for an announcement that does not
    // come.
    m_checker.StartCheck(m_octFirst, m_octLast, m_live, false);
    EXPECT_EQ(0, m_announced.load());
    std::vector<QDate> days;
    m_checker.GetExistFileDate(days);
    EXPECT_TRUE(days.empty());
}

}  // namespace

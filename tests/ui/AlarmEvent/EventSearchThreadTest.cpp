#include "AlarmEvent/CEventSearchThread.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "ui/LiveViewFixture.h"
#include "Playback/PlaybackEvent/CPlaybackEvent.h"
#include "simctl/SimEventControl.h"
#include "sim/AdvanceClock.h"

#include <QCoreApplication>
#include <QObject>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Kelo7310::CHandle;
using Kelo7310::CPlaybackEvent;

// What the page would see of one run, in the order it arrived. Batches are
// taken only when the test says so.
struct SearchRecorder {
    std::vector<std::string> heard;
    std::vector<int> ends;
    std::vector<int> totals;
    std::vector<QList<CDateTimePair>> spans;
    std::vector<QStringList> firstColumn;
    QStringList types;
    QString error;

    void Attach(CEventSearchThread& thread, QObject* context) {
        QObject::disconnect(&thread, nullptr, context, nullptr);
        QObject::connect(&thread, &CEventSearchThread::SetTimeToView, context, [this](QList<CDateTimePair> batch) {
            heard.push_back("spans");
            spans.push_back(batch);
        });
        QObject::connect(&thread, &CEventSearchThread::SetInfoToView, context,
                         [this](QList<CTreeViewItem*> rows, int end, int total) {
                             heard.push_back("rows");
                             ends.push_back(end);
                             totals.push_back(total);
                             QStringList times;
                             for (CTreeViewItem* row : rows) {
                                 times << row->data(0, Qt::DisplayRole).toString();
                                 types << row->data(1, Qt::DisplayRole).toString();
                             }
                             firstColumn.push_back(times);
                             held.append(rows);
                         });
        QObject::connect(&thread, &CEventSearchThread::SignalSearchFail, context, [this] { heard.push_back("fail"); });
        QObject::connect(&thread, &CEventSearchThread::SendSearchError, context, [this](const QString& text) {
            heard.push_back("error");
            error = text;
        });
        QObject::connect(&thread, &CEventSearchThread::SendWriteOver, context, [this] { heard.push_back("over"); });
    }
    // Takes the rows of the oldest batch as the page does: the thread hands
    // them over with the page's StartNow(), also after a stop.
    void Take(CEventSearchThread& thread) {
        if (!held.isEmpty()) {
            thread.StartNow();
            qDeleteAll(held.takeFirst());
        }
    }
    QList<QList<CTreeViewItem*>> held;
    bool Over() const { return !heard.empty() && (heard.back() == "over" || heard.back() == "error"); }
};

// Motion recordings of the first camera of "dvr", searched through a real
// event playback object.
class EventSearchThreadTest : public kelotest::LiveViewFixture {
protected:
    void SetUp() override {
        LiveViewFixture::SetUp();
        m_t = kelotest::LocalTime(2016, 10, 26, 0, 0, 0);
        m_event = std::make_unique<CPlaybackEvent>();
        m_thread = std::make_unique<CEventSearchThread>();
        m_thread->SetPlaybackEvent(m_event.get());
        m_recorder.Attach(*m_thread, &m_context);
    }
    void TearDown() override {
        while (!m_recorder.held.isEmpty()) {
            m_recorder.Take(*m_thread);
        }
        m_thread.reset();
        QCoreApplication::processEvents();
        m_event.reset();
        LiveViewFixture::TearDown();
    }

    // `count` motion events of 5 s, 10 s apart, from `offset` after midnight.
    void SetMotions(int count, long offset = 60) {
        std::vector<simctl::SearchEvent> events;
        for (int i = 0; i < count; ++i) {
            simctl::SearchEvent event;
            event.begin = m_t + offset + 10L * i;
            event.end = event.begin + 5;
            event.channels = {1};
            events.push_back(event);
        }
        ASSERT_TRUE(simctl::SetEvents("dvr", events));
    }
    void SearchDay() {
        m_thread->SetEventInfo(Channels(m_dvr)[0], m_t, m_t + 86399);
        m_thread->StartThread();
    }
    // Takes every batch as it comes, as the page does, until the run ends.
    bool TakeAll() {
        size_t taken = 0;
        return kelotest::AdvanceClockUntil([&] {
            if (m_recorder.ends.size() > taken) {
                EXPECT_FALSE(m_recorder.Over()) << "the end is told only after the last batch was taken";
                taken = m_recorder.ends.size();
                m_recorder.Take(*m_thread);
            }
            return m_recorder.Over() && m_thread->isFinished();
        });
    }
    bool BatchesArrived(size_t count) {
        return kelotest::AdvanceClockUntil([&] { return m_recorder.ends.size() >= count; });
    }

    time_t m_t = 0;
    QObject m_context;
    std::unique_ptr<CPlaybackEvent> m_event;
    std::unique_ptr<CEventSearchThread> m_thread;
    SearchRecorder m_recorder;
};

TEST_F(EventSearchThreadTest, FoundRecordingsArriveInBatchesOfFiveHundred) {
    const struct {
        int found;
        std::vector<int> ends;
    } cases[] = {
        {0, {}},
        {500, {500}},
        {501, {500, 501}},
        {1200, {500, 1000, 1200}},
        {4000, {500, 1000, 1500, 2000, 2500, 3000, 3500, 4000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.found);
        ASSERT_TRUE(m_recorder.held.isEmpty());
        m_recorder = SearchRecorder();
        m_recorder.Attach(*m_thread, &m_context);
        if (c.found == 0) {
            // A device with events elsewhere only.
            SetMotions(1, -7200);
        } else {
            SetMotions(c.found);
        }
        SearchDay();
        ASSERT_TRUE(TakeAll());
        EXPECT_EQ(m_recorder.ends, c.ends);
        std::vector<std::string> expected;
        for (size_t i = 0; i < c.ends.size(); ++i) {
            expected.insert(expected.end(), {"spans", "rows"});
        }
        expected.push_back("over");
        EXPECT_EQ(m_recorder.heard, expected);
        EXPECT_EQ(m_recorder.totals, std::vector<int>(c.ends.size(), c.found));
        // Rows and spans in record order, one type text for the search.
        int i = 0;
        for (size_t batch = 0; batch < m_recorder.spans.size(); ++batch) {
            ASSERT_EQ(m_recorder.spans[batch].size(), m_recorder.firstColumn[batch].size());
            for (int k = 0; k < m_recorder.spans[batch].size(); ++k, ++i) {
                const QDateTime begin = QDateTime::fromSecsSinceEpoch(m_t + 60 + 10L * i);
                ASSERT_EQ(m_recorder.spans[batch][k].start, begin) << i;
                ASSERT_EQ(m_recorder.spans[batch][k].end, begin.addSecs(5)) << i;
                ASSERT_EQ(m_recorder.firstColumn[batch][k], begin.toString("yyyy-MM-dd hh:mm:ss")) << i;
            }
        }
        EXPECT_EQ(i, c.found);
        EXPECT_EQ(m_recorder.types.removeDuplicates(), c.found == 0 ? 0 : c.found - 1);
        if (c.found != 0) {
            EXPECT_EQ(m_recorder.types.front(), "Motion Detection");
        }
    }
}

TEST_F(EventSearchThreadTest, ARecordingJustAfterMidnightShowsThatDay) {
    SetMotions(1, 5);
    SearchDay();
    ASSERT_TRUE(TakeAll());
    ASSERT_EQ(m_recorder.firstColumn.size(), 1u);
    EXPECT_EQ(m_recorder.firstColumn[0], QStringList{"2016-10-26 00:00:05"});
}

TEST_F(EventSearchThreadTest, AnAlarmInputSearchNamesItsType) {
    simctl::SearchEvent alarm;
    alarm.begin = m_t + 100;
    alarm.end = m_t + 110;
    alarm.majorType = 1;
    alarm.alarmInput = 0;
    alarm.channels = {1, 2};
    ASSERT_TRUE(simctl::SetEvents("dvr", {alarm}));
    std::vector<CHandle<Kelo7310::CAlarmIn>> inputs;
    m_dvr->GetAlarmIns(inputs);
    ASSERT_FALSE(inputs.empty());
    m_thread->SetEventInfo(inputs[0], m_t, m_t + 86399);
    m_thread->StartThread();
    ASSERT_TRUE(TakeAll());
    EXPECT_EQ(m_recorder.types, QStringList{"Alarm Input"});
}

TEST_F(EventSearchThreadTest, AStopWhileWaitingEndsTheDelivery) {
    SetMotions(1200);
    SearchDay();
    ASSERT_TRUE(BatchesArrived(1));
    m_thread->StopThread();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return m_recorder.Over() && m_thread->isFinished(); }));
    EXPECT_EQ(m_recorder.ends, std::vector<int>{500});
    EXPECT_EQ(m_recorder.heard, (std::vector<std::string>{"spans", "rows", "over"}));
}

TEST_F(EventSearchThreadTest, AStopDuringTheSearchDeliversNothing) {
    SetMotions(20);
    // The device answers only once the held clock has moved on, so the
    // search is still running when the stop comes, and a second start
    // meets a running thread.
    ASSERT_TRUE(simctl::SetDeviceLatency("dvr", 2000));
    simctl::ClearCallLog();
    SearchDay();
    m_thread->StartThread();
    m_thread->StopThread();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return m_recorder.Over() && m_thread->isFinished(); }));
    EXPECT_EQ(m_recorder.heard, std::vector<std::string>{"over"});
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindFileByEvent"), 1u) << "the second start did nothing";
    EXPECT_EQ(m_event->GetEventFiles().size(), 20u) << "the search itself ran to its end";
}

TEST_F(EventSearchThreadTest, AFailedSearchReportsItsErrorAndNoEnd) {
    SetMotions(3);
    m_dvr->Logout();
    SearchDay();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return m_recorder.Over() && m_thread->isFinished(); }));
    EXPECT_EQ(m_recorder.heard, (std::vector<std::string>{"fail", "error"}));
    const uint64_t error = m_event->GetLastErrorCode();
    EXPECT_EQ(m_recorder.error, Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(
                                    Kelo7310::CErrorMgr::ModuleCodeOf(error), Kelo7310::CErrorMgr::NumberOf(error)));
    EXPECT_TRUE(m_recorder.error.startsWith("Error code is 19.")) << m_recorder.error.toStdString();

    // The next run starts afresh.
    ASSERT_TRUE(m_dvr->Login());
    m_recorder = SearchRecorder();
    m_recorder.Attach(*m_thread, &m_context);
    SearchDay();
    ASSERT_TRUE(TakeAll());
    EXPECT_EQ(m_recorder.ends, std::vector<int>{3});
}

}  // namespace

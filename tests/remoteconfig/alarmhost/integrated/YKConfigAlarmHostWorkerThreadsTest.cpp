// The points page's variable-list worker and the history page's search
// worker against the demo panel on the held clock: what reaches the GUI
// thread and in which order, the pauses between polls, the stop request,
// and the panel-side end of every session that started.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "integrated/GetVariableListThread.h"
#include "integrated/HistorySearchThread.h"
#include "sim/AdvanceClock.h"
#include "sim/MediaTestStreams.h"
#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"

namespace alarmhostworkers {
namespace {

using YKConfig::GetVariableListThread;
using YKConfig::HistorySearchThread;

constexpr DWORD kVariableList = 2057;
constexpr DWORD kHistorySearch = 2060;

class AlarmHostWorkerThreadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_login = simtest::LoginDemoPanel();
        ASSERT_GE(m_login, 0);
        ASSERT_EQ(m_hub.SetUserID(m_login), 1);
        // Held from before any worker starts: a poll's pause then lasts
        // exactly as long as the clock the test moves, however busy the
        // machine is.
        simctl::SetTime(kelotest::kMediaTestWallMs);
        simctl::ClearCallLog();
    }
    void TearDown() override {
        simctl::UseRealTime();
        simctl::Reset();
    }

    static NET_DVR_INPUT_INFO Channel(int channelType) {
        NET_DVR_INPUT_INFO condition;
        std::memset(&condition, 0, sizeof(condition));
        condition.dwSize = sizeof(condition);
        reinterpret_cast<uint8_t*>(&condition)[4] = static_cast<uint8_t>(channelType);
        return condition;
    }
    static NET_DVR_SEARCH_CONDITION Search() {
        NET_DVR_SEARCH_CONDITION condition;
        std::memset(&condition, 0, sizeof(condition));
        condition.dwSize = sizeof(condition);
        condition.byMajorType = 1;
        return condition;
    }
    // Until the worker is through its counted run, then its end.
    template <class Worker>
    static void RunOut(Worker& worker) {
        EXPECT_TRUE(kelotest::AdvanceClockUntil([&worker] { return !worker.IsCounted(); }, 5, 60000));
        EXPECT_TRUE(worker.wait(kelotest::kWorkerHangGuardMs));
        QCoreApplication::processEvents();
    }
    // The times of the fetches, on the program's clock.
    static std::vector<int64_t> FetchTimes() {
        std::vector<int64_t> times;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == "NET_DVR_GetNextRemoteConfig") {
                times.push_back(call.time);
            }
        }
        return times;
    }

    LONG m_login = -1;
    YKConfig::CDevConfigUnify m_hub{1};
};

// What the points page hears of one variable list, as its slots take it.
struct SVariableRun {
    std::vector<std::string> heard;
    std::vector<std::string> names;
    bool onGuiThread = true;
};

SVariableRun HearVariables(GetVariableListThread& worker) {
    auto run = std::make_shared<SVariableRun>();
    auto* page = new QObject();
    QObject::connect(&worker, &GetVariableListThread::SignalGetVaribleListFinish, page, [run, &worker] {
        run->heard.push_back("list");
        run->onGuiThread = run->onGuiThread && QThread::currentThread() == qApp->thread();
        QList<NET_DVR_ALARM_VARIABLE_CFG> list;
        worker.GetResult(list);
        for (const NET_DVR_ALARM_VARIABLE_CFG& variable : list) {
            run->names.emplace_back(reinterpret_cast<const char*>(variable.byVariableName),
                                    strnlen(reinterpret_cast<const char*>(variable.byVariableName), 32));
        }
    });
    QObject::connect(&worker, &GetVariableListThread::SignalFinish, page, [run] {
        run->heard.push_back("finish");
        run->onGuiThread = run->onGuiThread && QThread::currentThread() == qApp->thread();
    });
    worker.start();
    EXPECT_TRUE(kelotest::AdvanceClockUntil([&worker] { return !worker.IsCounted(); }, 5, 60000));
    EXPECT_TRUE(worker.wait(kelotest::kWorkerHangGuardMs));
    QCoreApplication::processEvents();
    delete page;
    return *run;
}

TEST_F(AlarmHostWorkerThreadsTest, VariableListsReachThePageBeforeTheEnd) {
    const std::vector<std::string> both = {"list", "finish"};
    const struct {
        const char* what;
        int channelType;
        const char* script;  // empty: as the panel lists
        std::vector<std::string> names;
    } cases[] = {
        {"local sensor", 1, "", {"Temperature", "Humidity"}},
        {"switch", 2, "", {"Switch State"}},
        {"no variables", 0, "", {}},
        {"waits first", 1, "1001,1001,item,1001,item,1002", {"Temperature", "Humidity"}},
        {"broken off", 1, "item,1003", {"Temperature"}},
        {"failed fetch", 1, "item,-1", {"Temperature"}},
    };
    GetVariableListThread worker(nullptr);  // reused, as the page does
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(simctl::SetRemoteConfigScript("alarm-panel", kVariableList, c.script));
        simctl::ClearCallLog();
        ASSERT_TRUE(worker.Init(m_login, Channel(c.channelType)));
        const SVariableRun run = HearVariables(worker);
        EXPECT_EQ(run.heard, both);
        EXPECT_TRUE(run.onGuiThread);
        EXPECT_EQ(run.names, c.names);
        EXPECT_EQ(simctl::CountCalls("NET_DVR_StopRemoteConfig"), 1u);
        EXPECT_EQ(simctl::OpenRemoteConfigSessions(), 0);
    }

    // "Not yet" waits 3 ms of the clock; a record is followed by the next
    // poll at once.
    ASSERT_TRUE(simctl::SetRemoteConfigScript("alarm-panel", kVariableList, "1001,item,item,1002"));
    simctl::ClearCallLog();
    ASSERT_TRUE(worker.Init(m_login, Channel(1)));
    HearVariables(worker);
    const std::vector<int64_t> times = FetchTimes();
    ASSERT_EQ(times.size(), 4u);
    EXPECT_EQ(times[1] - times[0], 3);
    EXPECT_EQ(times[2] - times[1], 0);
    EXPECT_EQ(times[3] - times[2], 0);
}

TEST_F(AlarmHostWorkerThreadsTest, VariableListWithoutASessionAsksNothing) {
    GetVariableListThread worker(nullptr);
    EXPECT_FALSE(worker.Init(-1, Channel(1)));
    EXPECT_TRUE(simctl::CallLog().empty());

    setenv("ZUL_DEBUG_OUTPUT", "1", 1);
    simctl::FailNextCall("NET_DVR_StartRemoteConfig", NET_DVR_NOSUPPORT, 1, kVariableList);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(worker.Init(m_login, Channel(1)));
    const std::string lines = ::testing::internal::GetCapturedStderr();
    unsetenv("ZUL_DEBUG_OUTPUT");
    EXPECT_NE(lines.find("AlarmDevice: Call NET_DVR_StartRemoteConfig failed. Last Error: 23"), std::string::npos)
        << lines;
    const uint64_t error = CYKRemErrorCode::GetInstance()->GetYKRemInterLastError();
    EXPECT_EQ(CYKRemErrorCode::KindOf(error), 1);
    EXPECT_EQ(CYKRemErrorCode::CodeOf(error), NET_DVR_NOSUPPORT);

    // Started anyway, the run has no session to read: silent, no fetch.
    simctl::ClearCallLog();
    EXPECT_TRUE(HearVariables(worker).heard.empty());
    EXPECT_TRUE(simctl::CallLog().empty());

    // A session opened and never read is closed when the worker goes.
    {
        GetVariableListThread unread(nullptr);
        ASSERT_TRUE(unread.Init(m_login, Channel(2)));
        EXPECT_EQ(simctl::OpenRemoteConfigSessions(), 1);
    }
    EXPECT_EQ(simctl::OpenRemoteConfigSessions(), 0);
}

// What the history page hears of one search.
struct SHistoryRun {
    std::vector<std::string> heard;  // "item", "success", "failed"
    std::vector<NET_DVR_HISTORY_DATA> records;
    bool onGuiThread = true;
};

class HistoryListener {
public:
    explicit HistoryListener(HistorySearchThread& worker) : m_run(std::make_shared<SHistoryRun>()) {
        auto run = m_run;
        QObject::connect(&worker, QOverload<const NET_DVR_HISTORY_DATA&>::of(&HistorySearchThread::signalItem), &m_page,
                         [run](const NET_DVR_HISTORY_DATA& record) {
                             run->heard.push_back("item");
                             run->records.push_back(record);
                             run->onGuiThread = run->onGuiThread && QThread::currentThread() == qApp->thread();
                         });
        QObject::connect(&worker, &HistorySearchThread::signalSuccess, &m_page, [run] {
            run->heard.push_back("success");
            run->onGuiThread = run->onGuiThread && QThread::currentThread() == qApp->thread();
        });
        QObject::connect(&worker, &HistorySearchThread::signalFailed, &m_page,
                         [run] { run->heard.push_back("failed"); });
    }
    const SHistoryRun& Run() const { return *m_run; }

private:
    QObject m_page;
    std::shared_ptr<SHistoryRun> m_run;
};

TEST_F(AlarmHostWorkerThreadsTest, HistorySearchDeliversEachRecordThenItsEnd) {
    const struct {
        const char* what;
        const char* script;
        std::vector<std::string> heard;
        size_t fetches;
    } cases[] = {
        {"as the panel finds", "", {"item", "item", "item", "success"}, 4},
        {"three, then done", "item,item,item,1002", {"item", "item", "item", "success"}, 4},
        {"waits first", "1001,1001,item,1002", {"item", "success"}, 4},
        {"the panel fails it", "item,1003", {"item", "failed"}, 2},
        // A failed fetch, or a status no search has, would be asked again
        // at once, without end.
        {"the fetch fails", "item,-1", {"item", "failed"}, 2},
        {"no status of a search", "7", {"failed"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(simctl::SetRemoteConfigScript("alarm-panel", kHistorySearch, c.script));
        simctl::ClearCallLog();
        HistorySearchThread worker;
        const HistoryListener listener(worker);
        worker.SetCondition(&m_hub, Search());
        ASSERT_TRUE(worker.Prepare());
        worker.start();
        RunOut(worker);
        EXPECT_EQ(listener.Run().heard, c.heard);
        EXPECT_TRUE(listener.Run().onGuiThread);
        EXPECT_EQ(FetchTimes().size(), c.fetches);
        EXPECT_EQ(simctl::CountCalls("NET_DVR_StopRemoteConfig"), 1u);
        EXPECT_EQ(simctl::OpenRemoteConfigSessions(), 0);
    }

    // The demo panel's readings arrive whole, as copies.
    ASSERT_TRUE(simctl::SetRemoteConfigScript("alarm-panel", kHistorySearch, ""));
    HistorySearchThread worker(Search());
    const HistoryListener listener(worker);
    worker.SetCondition(&m_hub, Search());
    ASSERT_TRUE(worker.Prepare());
    worker.start();
    RunOut(worker);
    ASSERT_EQ(listener.Run().records.size(), 3u);
    const LONG values[] = {18250, 23500, 20750};
    for (size_t i = 0; i < 3; ++i) {
        const NET_DVR_HISTORY_DATA& record = listener.Run().records[i];
        EXPECT_EQ(record.dwSize, 84u);
        EXPECT_EQ(record.byChanType, 1);
        EXPECT_EQ(record.lChanNo, 1);
        EXPECT_EQ(record.lSubChanNo, -1);
        EXPECT_EQ(record.lData, values[i]);
    }
}

TEST_F(AlarmHostWorkerThreadsTest, AStoppedSearchEndsSilentAndClosesItsSession) {
    ASSERT_TRUE(simctl::SetRemoteConfigScript("alarm-panel", kHistorySearch, "1001"));
    HistorySearchThread worker;
    const HistoryListener listener(worker);
    worker.SetCondition(&m_hub, Search());
    ASSERT_TRUE(worker.Prepare());
    worker.start();
    bool stopped = false;
    EXPECT_TRUE(kelotest::AdvanceClockUntil(
        [&] {
            if (!stopped && FetchTimes().size() >= 4) {
                worker.OnStop();
                stopped = true;
            }
            return !worker.IsCounted();
        },
        5, 60000));
    EXPECT_TRUE(worker.wait(kelotest::kWorkerHangGuardMs));
    QCoreApplication::processEvents();
    EXPECT_TRUE(listener.Run().heard.empty());
    EXPECT_EQ(simctl::OpenRemoteConfigSessions(), 0);
    // Each "not yet" waits 5 ms of the clock.
    const std::vector<int64_t> times = FetchTimes();
    ASSERT_GE(times.size(), 4u);
    EXPECT_LE(times.size(), 6u) << "the stop is seen after the poll under way";
    for (size_t i = 1; i < times.size(); ++i) {
        EXPECT_EQ(times[i] - times[i - 1], 5) << "fetch " << i;
    }
}

// A stop given between the start of a session and the first poll of the
// new thread (a window closed at once) holds: one poll at most, nothing
// told, the session closed, though the panel would say "not yet" for ever.
TEST_F(AlarmHostWorkerThreadsTest, AStopGivenBeforeTheRunBeganHolds) {
    {
        SCOPED_TRACE("history search");
        ASSERT_TRUE(simctl::SetRemoteConfigScript("alarm-panel", kHistorySearch, "1001"));
        simctl::ClearCallLog();
        HistorySearchThread worker;
        const HistoryListener listener(worker);
        worker.SetCondition(&m_hub, Search());
        ASSERT_TRUE(worker.Prepare());
        worker.OnStop();
        worker.start();
        RunOut(worker);
        EXPECT_TRUE(listener.Run().heard.empty());
        EXPECT_LE(FetchTimes().size(), 1u);
        EXPECT_EQ(simctl::OpenRemoteConfigSessions(), 0);
    }
    {
        SCOPED_TRACE("variable list");
        ASSERT_TRUE(simctl::SetRemoteConfigScript("alarm-panel", kVariableList, "1001"));
        simctl::ClearCallLog();
        GetVariableListThread worker(nullptr);
        int told = 0;
        QObject::connect(&worker, &GetVariableListThread::SignalGetVaribleListFinish, [&told] { ++told; });
        QObject::connect(&worker, &GetVariableListThread::SignalFinish, [&told] { ++told; });
        ASSERT_TRUE(worker.Init(m_login, Channel(1)));
        worker.Stop();
        worker.start();
        RunOut(worker);
        EXPECT_EQ(0, told);
        EXPECT_LE(FetchTimes().size(), 1u);
        EXPECT_EQ(simctl::OpenRemoteConfigSessions(), 0);
    }
}

TEST_F(AlarmHostWorkerThreadsTest, AnUnfinishedSearchClosesItsSessionWhenItGoes) {
    // Prepared, never started.
    {
        HistorySearchThread worker;
        worker.SetCondition(&m_hub, Search());
        ASSERT_TRUE(worker.Prepare());
        EXPECT_EQ(simctl::OpenRemoteConfigSessions(), 1);
    }
    EXPECT_EQ(simctl::OpenRemoteConfigSessions(), 0);

    // Still waiting for the panel.
    ASSERT_TRUE(simctl::SetRemoteConfigScript("alarm-panel", kHistorySearch, "1001"));
    auto worker = std::make_unique<HistorySearchThread>();
    worker->SetCondition(&m_hub, Search());
    ASSERT_TRUE(worker->Prepare());
    worker->start();
    EXPECT_TRUE(kelotest::AdvanceClockUntil([] { return FetchTimes().size() >= 2; }, 5, 60000));
    kelotest::AdvanceClockDuringCall([&worker] { worker.reset(); });
    EXPECT_EQ(simctl::OpenRemoteConfigSessions(), 0);

    // No hub to give the login, or a panel that refuses: nothing started.
    simctl::ClearCallLog();
    HistorySearchThread orphan;
    EXPECT_FALSE(orphan.Prepare());
    EXPECT_TRUE(simctl::CallLog().empty());
    setenv("ZUL_DEBUG_OUTPUT", "1", 1);
    simctl::FailNextCall("NET_DVR_StartRemoteConfig", NET_DVR_NOSUPPORT, 1, kHistorySearch);
    ::testing::internal::CaptureStderr();
    HistorySearchThread refused;
    refused.SetCondition(&m_hub, Search());
    EXPECT_FALSE(refused.Prepare());
    const std::string lines = ::testing::internal::GetCapturedStderr();
    unsetenv("ZUL_DEBUG_OUTPUT");
    EXPECT_NE(lines.find("AlarmDevice: Call NET_DVR_StartRemoteConfig failed. Last Error: 23"), std::string::npos)
        << lines;
    EXPECT_EQ(simctl::OpenRemoteConfigSessions(), 0);
}

TEST(AlarmHostHistoryTextsTest, ChannelTypesAndNumbers) {
    const struct {
        int value;
        const char* type;
        const char* number;
    } cases[] = {
        {1, "Sensor", "1"}, {2, "Switch", "2"},  {3, "485 Channel", "3"},
        {0, "N/A", "0"},    {255, "N/A", "255"}, {-1, "N/A", "N/A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(HistorySearchThread::ChannelType(c.value).toStdString(), c.type);
        EXPECT_EQ(HistorySearchThread::ChannelNumer(c.value).toStdString(), c.number);
    }
}

}  // namespace
}  // namespace alarmhostworkers

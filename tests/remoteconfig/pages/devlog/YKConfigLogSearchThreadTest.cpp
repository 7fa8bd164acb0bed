#include "devlog/RemoteLogSearchThread.h"

#include "CYKRemErrorCode.h"
#include "LogSearchConfig.h"
#include "Public/DeviceLog/CRemoteLogTrans.h"
#include "sim/MediaTestStreams.h"
#include "sim/SimTestFixture.h"
#include "simctl/SimLogControl.h"
#include "remoteconfig/LogSearchThreadSteps.h"
#include "sim/AdvanceClock.h"

#include <QCoreApplication>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

using YKConfig::CRemoteLogTrans;
using YKConfig::CTreeViewItem;
using YKConfig::LogSearchConfig;
using YKConfig::RemoteLogSearchThread;
using YKConfig::tagDEVICE_LOG;

constexpr int kLogRowColumns = 9;
constexpr time_t kFirstEntry = 1700000000;

const char kLogMatrix[] = R"({"id": "matrix", "address": "192.0.2.120", "password": "Pass1234", "deviceType": 100})";

// The device log page's stand-in.
using CLogPageReceiver = kelotest::CLogSearchReceiver<RemoteLogSearchThread>;
using SSeenPage = kelotest::SLogSearchPage;

simctl::DeviceLogEntry LogEntry(uint32_t major, uint32_t minor, const std::string& info, bool smart = false) {
    simctl::DeviceLogEntry entry;
    entry.time = kFirstEntry;
    entry.major = major;
    entry.minor = minor;
    entry.info = info;
    entry.smart = smart;
    return entry;
}

size_t CallsOf(const std::string& function) { return kelotest::SimCallsOf(function); }

std::vector<std::string> DetailsOf(const std::string& function) {
    std::vector<std::string> details;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == function) {
            details.push_back(call.detail);
        }
    }
    return details;
}

// The recorder, a matrix and the log search operation of a window, on the
// manual clock: the worker's pause between two "still searching" answers
// ends only when the test moves the clock.
class YKConfigLogSearchThreadTest : public kelotest::LogSearchThreadFixture {
protected:
    void SetUp() override {
        LogSearchThreadFixture::SetUp();
        SetUpMatrix(kLogMatrix, "192.0.2.120", kFirstEntry);
        if (HasFatalFailure()) {
            return;
        }
        m_search.m_lUserID = m_login;
        m_search.SetMatrixUserID(m_matrix);
    }

    void Start(RemoteLogSearchThread& thread, LogSearchConfig::LogDeviceType kind, int mode = 0, int major = 0,
               int minor = 0, tagVEDIOPLATLOG* condition = nullptr) {
        // A day around the entries: modes 2 and 3 search by time.
        NET_DVR_TIME from = simtest::LocalSdkTime(kFirstEntry - 3600);
        NET_DVR_TIME to = simtest::LocalSdkTime(kFirstEntry + 86400);
        thread.SetQueryInfo(mode, major, minor, condition, &from, &to, &m_search, kind);
        thread.start();
    }

    // One whole run, every page answered.
    std::unique_ptr<CLogPageReceiver> Run(RemoteLogSearchThread& thread, LogSearchConfig::LogDeviceType kind,
                                          int mode = 0, int major = 0, int minor = 0,
                                          tagVEDIOPLATLOG* condition = nullptr) {
        auto receiver = std::make_unique<CLogPageReceiver>(thread, true);
        Start(thread, kind, mode, major, minor, condition);
        EXPECT_TRUE(Drive([&] { return thread.isFinished(); }));
        return receiver;
    }

    static std::vector<simctl::DeviceLogEntry> Numbered(int count) {
        std::vector<simctl::DeviceLogEntry> entries;
        for (int i = 0; i < count; ++i) {
            simctl::DeviceLogEntry entry = LogEntry(3, 0x70, "entry " + std::to_string(i + 1));
            entry.time = kFirstEntry + i;
            entries.push_back(entry);
        }
        return entries;
    }

    LogSearchConfig m_search;
};

TEST_F(YKConfigLogSearchThreadTest, HandsTheRowsOverFiftyAtATimeEachAfterTheLastWasShown) {
    const struct {
        int records;
        std::vector<int> delivered;
    } cases[] = {
        {50, {50}},
        {51, {50, 51}},
        {120, {50, 100, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        ASSERT_TRUE(simctl::SetDeviceLog("nvr", Numbered(c.records)));
        RemoteLogSearchThread thread;
        CLogPageReceiver receiver(thread, false);
        Start(thread, LogSearchConfig::kRecorder);
        for (size_t page = 1; page <= c.delivered.size(); ++page) {
            ASSERT_TRUE(Drive([&] { return receiver.pages.size() == page || thread.isFinished(); }));
            ASSERT_EQ(receiver.pages.size(), page);
            // The thread waits for the page to be shown, the last one too.
            EXPECT_FALSE(thread.isFinished());
            EXPECT_EQ(receiver.pages.back().total, c.records);
            receiver.Answer();
        }
        ASSERT_TRUE(Drive([&] { return thread.isFinished(); }));
        std::vector<int> delivered;
        for (const SSeenPage& page : receiver.pages) {
            delivered.push_back(page.delivered);
        }
        EXPECT_EQ(delivered, c.delivered);
        std::vector<QString> expected;
        for (int i = 1; i <= c.records; ++i) {
            expected.push_back(QString::number(i));
        }
        EXPECT_EQ(receiver.Column(0), expected);
        EXPECT_EQ(receiver.Column(8).back(), QString("entry %1").arg(c.records));
        EXPECT_EQ(receiver.nulls, 0);
        EXPECT_EQ(CallsOf("NET_DVR_FindLogClose_V30"), 2u) << "both searches closed";
        simctl::ClearCallLog();
    }
}

TEST_F(YKConfigLogSearchThreadTest, AnEmptyLogGivesTheNoRecordSignalAlone) {
    ASSERT_TRUE(simctl::SetDeviceLog("nvr", {}));
    RemoteLogSearchThread thread;
    const auto receiver = Run(thread, LogSearchConfig::kRecorder);
    EXPECT_EQ(receiver->nulls, 1);
    EXPECT_TRUE(receiver->pages.empty());
    EXPECT_TRUE(receiver->errors.empty());
}

TEST_F(YKConfigLogSearchThreadTest, MakesTheSearchesTheQueryAndTheDeviceNeed) {
    simctl::DeviceLogEntry old = LogEntry(3, 0x70, "old");
    old.time = kFirstEntry - 7200;  // before the span of a search by time
    ASSERT_TRUE(simctl::SetDeviceLog(
        "nvr", {LogEntry(4, 162, "smart", true), LogEntry(1, 3, "motion"), LogEntry(3, 0x70, "login"), old}));
    const struct {
        LogSearchConfig::LogDeviceType kind;
        int mode, major, minor;
        std::vector<std::string> recorderSearches;  // the smart switch of each
        size_t alarmHostSearches;
        std::vector<QString> descriptions;
    } cases[] = {
        {LogSearchConfig::kRecorder, 0, 0, 0, {"smart=0", "smart=1"}, 0, {"motion", "login", "old", "smart"}},
        {LogSearchConfig::kRecorderAlso, 2, 0, 0, {"smart=0", "smart=1"}, 0, {"motion", "login", "smart"}},
        {LogSearchConfig::kRecorder, 1, 4, 162, {"smart=1"}, 0, {"smart"}},
        {LogSearchConfig::kRecorder, 3, 4, 162, {"smart=1"}, 0, {"smart"}},
        {LogSearchConfig::kRecorder, 1, 1, 0, {"smart=0"}, 0, {"motion"}},
        {LogSearchConfig::kAlarmHost, 0, 0, 0, {}, 1, {"motion", "login", "old"}},
        {LogSearchConfig::kAlarmHost, 1, 4, 162, {}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + ": " + std::to_string(c.mode) + "/" + std::to_string(c.major) + "/" +
                     std::to_string(c.minor));
        simctl::ClearCallLog();
        RemoteLogSearchThread thread;
        const auto receiver = Run(thread, c.kind, c.mode, c.major, c.minor);
        EXPECT_EQ(receiver->Column(8), c.descriptions);
        std::vector<std::string> switches;
        for (const std::string& detail : DetailsOf("NET_DVR_FindDVRLog_V30")) {
            switches.push_back(detail.substr(detail.find("smart=")));
        }
        EXPECT_EQ(switches, c.recorderSearches);
        EXPECT_EQ(CallsOf("NET_DVR_FindAlarmHostLog"), c.alarmHostSearches);
        EXPECT_EQ(CallsOf("NET_DVR_FindDVRLog_Matrix"), 0u);
        EXPECT_EQ(receiver->nulls, c.descriptions.empty() ? 1 : 0);
    }
}

TEST_F(YKConfigLogSearchThreadTest, MatrixKindsSearchOnceTheBoardThePageNamed) {
    simctl::DeviceLogEntry panel = LogEntry(1, 3, "panel");
    simctl::DeviceLogEntry two = LogEntry(1, 3, "board two");
    two.board = 2;
    simctl::DeviceLogEntry three = LogEntry(1, 3, "board three");
    three.board = 3;
    ASSERT_TRUE(simctl::SetDeviceLog("matrix", {panel, two, three}));
    m_search.m_lUserID = m_matrix;
    const struct {
        LogSearchConfig::LogDeviceType kind;
        int board;
        QString description;
    } cases[] = {
        {LogSearchConfig::kMatrixPanel, simctl::kMatrixPanelBoard, "panel"},
        {LogSearchConfig::kMatrixEncoder, 2, "board two"},
        {LogSearchConfig::kMatrixEncoderAlso, 3, "board three"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        simctl::ClearCallLog();
        tagVEDIOPLATLOG condition{};
        condition.byDevSequence = static_cast<BYTE>(c.board);
        RemoteLogSearchThread thread;
        const auto receiver = Run(thread, c.kind, 0, 0, 0, &condition);
        EXPECT_EQ(receiver->Column(8), std::vector<QString>{c.description});
        const std::vector<std::string> searches = DetailsOf("NET_DVR_FindDVRLog_Matrix");
        ASSERT_EQ(searches.size(), 1u);
        EXPECT_NE(searches[0].find("board=" + std::to_string(c.board)), std::string::npos) << searches[0];
        EXPECT_EQ(CallsOf("NET_DVR_FindDVRLog_V30"), 0u);
    }
}

TEST_F(YKConfigLogSearchThreadTest, ARefusedSearchOfTheQueryIsReportedNeverShownAsAnEmptyLog) {
    ASSERT_TRUE(simctl::SetDeviceLog("nvr", {LogEntry(4, 162, "smart", true), LogEntry(1, 3, "motion")}));
    const struct {
        const char* what;
        LogSearchConfig::LogDeviceType kind;
        int mode, major, minor;
        const char* function;
        uint32_t error;
    } cases[] = {
        {"no right", LogSearchConfig::kRecorder, 0, 0, 0, "NET_DVR_FindDVRLog_V30", 13},
        {"another refusal", LogSearchConfig::kRecorder, 0, 0, 0, "NET_DVR_FindDVRLog_V30", 23},
        {"smart only", LogSearchConfig::kRecorder, 1, 4, 162, "NET_DVR_FindDVRLog_V30", 23},
        {"alarm host", LogSearchConfig::kAlarmHost, 0, 0, 0, "NET_DVR_FindAlarmHostLog", 23},
        {"matrix", LogSearchConfig::kMatrixPanel, 0, 0, 0, "NET_DVR_FindDVRLog_Matrix", 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        simctl::ClearCallLog();
        simctl::FailNextCall(c.function, c.error);
        tagVEDIOPLATLOG condition{};
        condition.byDevSequence = simctl::kMatrixPanelBoard;
        RemoteLogSearchThread thread;
        const auto receiver = Run(thread, c.kind, c.mode, c.major, c.minor, &condition);
        EXPECT_EQ(receiver->errors, std::vector<int>{static_cast<int>(c.error)});
        EXPECT_TRUE(receiver->pages.empty());
        EXPECT_EQ(receiver->nulls, 0);
        // Nothing more is searched once the query's search is refused.
        EXPECT_EQ(CallsOf(c.function), 1u);
        simctl::ClearFaults();
    }
}

TEST_F(YKConfigLogSearchThreadTest, ASmartSearchRefusedBesideTheOrdinaryOneOnlyLacksItsRows) {
    ASSERT_TRUE(simctl::SetDeviceLog("nvr", {LogEntry(4, 162, "smart", true), LogEntry(1, 3, "motion")}));
    simctl::FailNthCall("NET_DVR_FindDVRLog_V30", 23, 2, simctl::kAnyCall);
    RemoteLogSearchThread thread;
    const auto receiver = Run(thread, LogSearchConfig::kRecorder);
    EXPECT_EQ(receiver->Column(8), std::vector<QString>{"motion"});
    EXPECT_TRUE(receiver->errors.empty());
    EXPECT_EQ(CallsOf("NET_DVR_FindDVRLog_V30"), 2u);
}

TEST_F(YKConfigLogSearchThreadTest, AStopWhileThePageIsShownEndsTheRunWithoutAnotherSignal) {
    ASSERT_TRUE(simctl::SetDeviceLog("nvr", Numbered(120)));
    RemoteLogSearchThread thread;
    CLogPageReceiver receiver(thread, false);
    Start(thread, LogSearchConfig::kRecorder);
    ASSERT_TRUE(Drive([&] { return receiver.pages.size() == 1; }));
    thread.stop();
    ASSERT_TRUE(Drive([&] { return thread.isFinished(); }));
    EXPECT_EQ(receiver.pages.size(), 1u);
    EXPECT_EQ(receiver.nulls, 0);
    EXPECT_TRUE(receiver.errors.empty());
    // The next query runs whole on the same thread.
    receiver.Answer();
    CLogPageReceiver next(thread, true);
    QObject::disconnect(&thread, nullptr, &receiver, nullptr);
    Start(thread, LogSearchConfig::kRecorder);
    ASSERT_TRUE(Drive([&] { return thread.isFinished(); }));
    EXPECT_EQ(next.Rows().size(), 120u);
}

TEST_F(YKConfigLogSearchThreadTest, DestroyingTheThreadWhilePagedJoinsItAndFreesThePageInFlight) {
    ASSERT_TRUE(simctl::SetDeviceLog("nvr", Numbered(120)));
    auto thread = std::make_unique<RemoteLogSearchThread>();
    CLogPageReceiver receiver(*thread, false);
    Start(*thread, LogSearchConfig::kRecorder);
    ASSERT_TRUE(Drive([&] { return receiver.pages.size() == 1; }));
    const QList<CTreeViewItem*> inFlight = receiver.held;
    ASSERT_EQ(inFlight.size(), 50);
    receiver.held.clear();
    thread.reset();
#if defined(__SANITIZE_ADDRESS__)
    // The rows were freed with the thread: their memory is poisoned now.
    for (CTreeViewItem* row : inFlight) {
        EXPECT_TRUE(__asan_address_is_poisoned(row));
    }
#endif
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.pages.size(), 1u);
}

TEST_F(YKConfigLogSearchThreadTest, DestroyingTheThreadWhileItCollectsClosesTheSearch) {
    ASSERT_TRUE(simctl::SetDeviceLog("nvr", Numbered(10)));
    auto thread = std::make_unique<RemoteLogSearchThread>();
    CLogPageReceiver receiver(*thread, true);
    Start(*thread, LogSearchConfig::kRecorder);
    // The first fetch answers "still searching": the worker pauses on the
    // clock, which only the destruction's stepping moves on.
    ASSERT_TRUE(kelotest::SettleClock());
    ASSERT_EQ(CallsOf("NET_DVR_FindNextLog_V30"), 1u);
    std::atomic<bool> gone{false};
    std::thread stepper([&gone] {
        while (!gone) {
            kelotest::StepClock(5);
        }
    });
    thread.reset();
    gone = true;
    stepper.join();
    QCoreApplication::processEvents();
    EXPECT_TRUE(receiver.pages.empty());
    EXPECT_EQ(receiver.nulls, 0);
    EXPECT_EQ(CallsOf("NET_DVR_FindLogClose_V30"), 1u);
}

TEST_F(YKConfigLogSearchThreadTest, AlarmHostRowsNameTheirTypesAndChannelsTheirOwnWay) {
    simctl::DeviceLogEntry alarm = LogEntry(1, 0x01, "zone");
    alarm.channel = 7;
    alarm.netUser = std::string(32, 'k');  // fills the alarm host's field: no terminator
    simctl::DeviceLogEntry none = LogEntry(3, 0x18, "");
    ASSERT_TRUE(simctl::SetDeviceLog("nvr", {alarm, none}));
    RemoteLogSearchThread thread;
    const auto receiver = Run(thread, LogSearchConfig::kAlarmHost);
    const std::vector<QStringList> rows = receiver->Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value(2), "Alarm");
    EXPECT_EQ(rows[0].value(3), "Short circuit alarm");
    EXPECT_EQ(rows[0].value(4), QString(32, 'k'));
    EXPECT_EQ(rows[0].value(7), "07");
    EXPECT_EQ(rows[1].value(3), "Modify  the back operator");
    EXPECT_EQ(rows[1].value(7), QString());
}

// ---- rows from record bytes ----

tagDEVICE_LOG Record(DWORD major, DWORD minor, DWORD channel, const char* ipv4, const char* ipv6) {
    tagDEVICE_LOG record;
    std::memset(&record, 0, sizeof(record));
    record.strLogTime = NET_DVR_TIME{2016, 3, 5, 7, 8, 9};
    record.dwMajorType = major;
    record.dwMinorType = minor;
    record.dwChannel = channel;
    qstrncpy(record.struRemoteHostAddr.sIpV4, ipv4, sizeof(record.struRemoteHostAddr.sIpV4));
    qstrncpy(record.struRemoteHostAddr.sIpV6, ipv6, sizeof(record.struRemoteHostAddr.sIpV6));
    return record;
}

QStringList RowTexts(const tagDEVICE_LOG& record, int number = 1) {
    std::vector<RemoteLogSearchThread::SLogEntry> entries(static_cast<size_t>(number));
    entries.back() = RemoteLogSearchThread::SLogEntry::FromRecord(record);
    RemoteLogSearchThread thread;
    const QList<CTreeViewItem*> rows = thread.BuildRows(entries, number - 1, number);
    QStringList texts;
    for (int column = 0; column < kLogRowColumns; ++column) {
        texts << rows[0]->data(column, Qt::DisplayRole).toString();
        EXPECT_EQ(rows[0]->data(column, Qt::ToolTipRole).toString(), texts.back()) << "column " << column;
    }
    qDeleteAll(rows);
    return texts;
}

TEST(YKConfigLogSearchThreadRows, HostTextFallsBackToIpv6AndNamesTheDeviceItself) {
    const struct {
        const char* ipv4;
        const char* ipv6;
        const char* shown;
    } cases[] = {
        {"192.0.2.7", "2001:db8::1", "192.0.2.7"},
        {"0.0.0.0", "::", "local"},
        {"", "::", "local"},
        {"0.0.0.0", "2001:db8::1", "2001:db8::1"},
        {"", "", ""},
        {"0.0.0.0", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RowTexts(Record(3, 0x70, 0, c.ipv4, c.ipv6)).value(6), c.shown) << c.ipv4 << " " << c.ipv6;
    }
}

TEST(YKConfigLogSearchThreadRows, CellsOfARecorderRecord) {
    tagDEVICE_LOG record = Record(3, 0x70, 5, "192.0.2.7", "");
    std::memset(record.sNetUser, 'r', sizeof(record.sNetUser));  // 32 bytes, no terminator
    qstrncpy(reinterpret_cast<char*>(record.sPanelUser), "desk", sizeof(record.sPanelUser));
    qstrncpy(record.sInfo, "line one\nline two\n", sizeof(record.sInfo));
    record.dwInfoLen = 50000;  // claimed past the field: not read
    const QStringList expected = {"7",    "2016-03-05 07:08:09", "Operation", "Remote Login",      QString(32, 'r'),
                                  "desk", "192.0.2.7",           "Camera 05", "line one line two "};
    EXPECT_EQ(RowTexts(record, 7), expected);

    // Channel 0 is none; a long channel is printed whole.
    EXPECT_EQ(RowTexts(Record(3, 0x70, 0, "", "")).value(7), QString());
    EXPECT_EQ(RowTexts(Record(3, 0x70, 123, "", "")).value(7), "Camera 123");
    // A description that fills its field is read to its end and no further.
    std::memset(record.sInfo, 'd', sizeof(record.sInfo));
    EXPECT_EQ(RowTexts(record).value(8), QString(11840, 'd'));
}

TEST(YKConfigLogSearchThreadRows, AnAlarmHostRecordUsesItsTablesAndABareChannel) {
    tagDEVICE_LOG record = Record(2, 0x20, 3, "", "");
    record.dwParaType = YKConfig::kAlarmHostLogParameter;
    const QStringList host = RowTexts(record);
    EXPECT_EQ(host.value(2), "Exception");
    EXPECT_EQ(host.value(3), "HD error");
    EXPECT_EQ(host.value(7), "03");
    // The same codes from a recorder name the recorder's event.
    record.dwParaType = 0;
    record.dwMajorType = 1;
    record.dwMinorType = 0x01;
    EXPECT_EQ(RowTexts(record).value(3), "Alarm Input");
    record.dwParaType = YKConfig::kAlarmHostLogParameter;
    EXPECT_EQ(RowTexts(record).value(3), "Short circuit alarm");
    record.dwChannel = 0;
    EXPECT_EQ(RowTexts(record).value(7), QString());
}

}  // namespace

#include "Public/DeviceLog/CRemoteLogTrans.h"
#include "ServerManage/RemoteFileSearchThread.h"
#include "ServerManage/RemoteLogSearchThread.h"

#include "LocalTimeFields.h"
#include "XRNetSDK.h"
#include "Zul.h"
#include "ZulWorkers.h"
#include "simctl/SimControl.h"
#include "simctl/SimLogControl.h"
#include "simctl/SimSearchControl.h"
#include "sim/AdvanceClock.h"
#include "ui/CountedThreadSteps.h"

#include <QCoreApplication>
#include <QTranslator>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kChannel = 1;
constexpr int kRowColumns = 9;  // the log's; the file rows have 8
constexpr time_t kFirst = 1700000000;

const char kStorageServer[] = R"({"devices": [
    {"id": "store", "address": "192.0.2.50", "password": "Store123", "deviceType": 202, "analogChannels": 2}]})";

NET_DVR_TIME SdkTime(time_t value) { return kelotest::ToLocalFields<NET_DVR_TIME>(value); }

size_t CallsOn(const std::string& function, int handle) {
    size_t count = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        count += call.function == function && call.detail == "handle=" + std::to_string(handle) ? 1 : 0;
    }
    return count;
}

// One page as the receiver saw it.
struct SPage {
    std::vector<QStringList> rows;  // the display texts of each row's columns
    int delivered = 0;
    int total = 0;
};

// What a page of the configuration dialog does with the rows: takes them and
// asks for the next page, unless a test holds the answer back (the rows then
// stay the thread's).
class CPageReceiver : public QObject {
public:
    std::vector<SPage> pages;
    int nulls = 0;
    bool answer = true;
    std::function<void()> startNow;

    void Take(const QList<CTreeViewItem*>& items, int delivered, int total) {
        SPage page{{}, delivered, total};
        for (CTreeViewItem* item : items) {
            QStringList texts;
            for (int column = 0; column < kRowColumns; ++column) {
                texts << item->data(column, Qt::DisplayRole).toString();
            }
            page.rows.push_back(texts);
        }
        pages.push_back(page);
        if (answer) {
            Own(items);
            startNow();
        } else {
            // Until answered the rows stay the thread's, which frees them
            // at a stop.
            m_unanswered = items;
        }
    }
    // Answers the page it left unanswered: an answered page is the
    // receiver's.
    void AnswerLast() {
        Own(m_unanswered);
        m_unanswered.clear();
        startNow();
    }
    std::vector<int> Sizes() const {
        std::vector<int> sizes;
        for (const SPage& page : pages) {
            sizes.push_back(static_cast<int>(page.rows.size()));
        }
        return sizes;
    }

private:
    void Own(const QList<CTreeViewItem*>& items) {
        for (CTreeViewItem* item : items) {
            m_owned.emplace_back(item);
        }
    }

    std::vector<std::unique_ptr<CTreeViewItem>> m_owned;
    QList<CTreeViewItem*> m_unanswered;
};

// Either search thread over the simulated storage server, so each paging and
// stopping rule is checked on both.
class CSearchDriver {
public:
    virtual ~CSearchDriver() = default;
    virtual CCountedThread& Thread() = 0;
    // The server holds `count` records; the search is opened and handed over.
    virtual void Prepare(LONG login, int count) = 0;
    virtual void Start() = 0;
    virtual void StartNow() = 0;
    virtual void Stop() = 0;
    virtual void Connect(CPageReceiver& receiver) = 0;
    // Records of the search are answered only after `answers` "still
    // searching" answers.
    virtual void SlowDown(LONG login, int answers) = 0;
    virtual std::string CloseFunction() const = 0;
    virtual int Handle() const = 0;
    // Destroys the thread object.
    virtual void Destroy() = 0;
};

class CFileDriver : public CSearchDriver {
public:
    CCountedThread& Thread() override { return *m_thread; }
    void Prepare(LONG login, int count) override {
        std::vector<simctl::SearchRecord> records;
        for (int i = 0; i < count; ++i) {
            simctl::SearchRecord record;
            record.begin = kFirst + i * 60;
            record.end = record.begin + 50;
            record.fileName = "ch01_" + std::to_string(i + 1);
            record.size = static_cast<uint32_t>(i) << 20;
            records.push_back(record);
        }
        ASSERT_TRUE(simctl::SetRecordings("store", kChannel, records));
        Open(login);
    }
    void Open(LONG login) {
        NET_DVR_FILECOND condition{};
        condition.lChannel = kChannel;
        condition.dwFileType = NET_DVR_RECORD_ALL;
        condition.dwIsLocked = NET_DVR_RECORD_ALL;
        condition.struStartTime = SdkTime(kFirst - 3600);
        condition.struStopTime = SdkTime(kFirst + 86400);
        m_handle = NET_DVR_FindFile_V30(login, &condition);
        ASSERT_GE(m_handle, 0) << NET_DVR_GetLastError();
        m_thread->SetFileInfo(m_handle);
        m_thread->SetSupportRemoteBackup(false);
    }
    void Start() override { m_thread->StartThread(); }
    void StartNow() override { m_thread->StartNow(); }
    void Stop() override { m_thread->stop(); }
    void Connect(CPageReceiver& receiver) override {
        receiver.startNow = [this] { m_thread->StartNow(); };
        QObject::connect(m_thread.get(), &RemoteFileSearchThread::SetFileInfoToView, &receiver, &CPageReceiver::Take);
        QObject::connect(m_thread.get(), &RemoteFileSearchThread::SetFileInfoNullToView, &receiver,
                         [&receiver] { ++receiver.nulls; });
    }
    void SlowDown(LONG login, int answers) override {
        ASSERT_TRUE(simctl::SetRecordSearchFinding("store", kChannel, answers));
        Open(login);
    }
    std::string CloseFunction() const override { return "NET_DVR_FindClose_V30"; }
    int Handle() const override { return m_handle; }
    void Destroy() override { m_thread.reset(); }

    std::unique_ptr<RemoteFileSearchThread> m_thread = std::make_unique<RemoteFileSearchThread>();
    LONG m_handle = -1;
};

class CLogDriver : public CSearchDriver {
public:
    CCountedThread& Thread() override { return *m_thread; }
    void Prepare(LONG login, int count) override {
        std::vector<simctl::DeviceLogEntry> entries;
        for (int i = 0; i < count; ++i) {
            simctl::DeviceLogEntry entry;
            entry.time = kFirst + i * 60;
            entry.major = 3;
            entry.minor = 0x70;
            entry.info = "entry " + std::to_string(i + 1);
            entries.push_back(entry);
        }
        ASSERT_TRUE(simctl::SetDeviceLog("store", entries));
        Open(login, 0, 0, 0);
    }
    void Open(LONG login, int mode, int major, int minor) {
        NET_DVR_TIME start = SdkTime(kFirst - 3600), stop = SdkTime(kFirst + 86400);
        m_handle = NET_DVR_FindDVRLog_V30(login, mode, major, minor, &start, &stop, FALSE);
        m_smartHandle = NET_DVR_FindDVRLog_V30(login, mode, major, minor, &start, &stop, TRUE);
        ASSERT_GE(m_handle, 0) << NET_DVR_GetLastError();
        ASSERT_GE(m_smartHandle, 0) << NET_DVR_GetLastError();
        m_thread->SetQueryInfo(login, m_handle, m_smartHandle, mode, major, minor, &start, &stop);
    }
    void Start() override { m_thread->StartThread(); }
    void StartNow() override { m_thread->StartNow(); }
    void Stop() override { m_thread->stop(); }
    void Connect(CPageReceiver& receiver) override {
        receiver.startNow = [this] { m_thread->StartNow(); };
        QObject::connect(m_thread.get(), &RemoteLogSearchThread::SetLogInfoToView, &receiver, &CPageReceiver::Take);
        QObject::connect(m_thread.get(), &RemoteLogSearchThread::SetLogInfoNullToView, &receiver,
                         [&receiver] { ++receiver.nulls; });
    }
    // Every log search answers "still searching" once before its first
    // record; the pause after it waits on the clock.
    void SlowDown(LONG login, int) override { Open(login, 0, 0, 0); }
    std::string CloseFunction() const override { return "NET_DVR_FindLogClose_V30"; }
    int Handle() const override { return m_handle; }
    void Destroy() override { m_thread.reset(); }

    std::unique_ptr<RemoteLogSearchThread> m_thread = std::make_unique<RemoteLogSearchThread>();
    LONG m_handle = -1;
    LONG m_smartHandle = -1;
};

class SimulatedStorageServer : public ::testing::Test {
protected:
    void SetUp() override {
        simctl::Reset();
        std::string error;
        ASSERT_TRUE(simctl::LoadScenarioText(kStorageServer, &error)) << error;
        // Held, so that a search's pauses pass only as the test moves it.
        simctl::SetTime(kFirst * 1000);
        ASSERT_TRUE(ROV_OVO_Dazo());
        NET_DVR_DEVICEINFO_V30 info{};
        m_login = NET_DVR_Login_V30("192.0.2.50", 8000, "admin", "Store123", &info);
        ASSERT_GE(m_login, 0);
    }
    void TearDown() override {
        simctl::Reset();
        ZUL_Clock_UseReal();
    }

    LONG m_login = -1;
};

using DriverFactory = std::function<std::unique_ptr<CSearchDriver>()>;

class RemoteSearchThreads : public SimulatedStorageServer, public ::testing::WithParamInterface<DriverFactory> {
protected:
    void SetUp() override {
        SimulatedStorageServer::SetUp();
        m_driver = GetParam()();
        m_driver->Connect(m_receiver);
    }
    void TearDown() override {
        m_driver.reset();
        SimulatedStorageServer::TearDown();
    }
    bool Finished() { return kelotest::AdvanceClockUntilEnded(m_driver->Thread()); }

    std::unique_ptr<CSearchDriver> m_driver;
    CPageReceiver m_receiver;
};

TEST_P(RemoteSearchThreads, DeliverFiftyRowsAPageAndWaitForEachAnswer) {
    const struct {
        int records;
        std::vector<int> sizes;
        std::vector<int> delivered;
    } cases[] = {
        {50, {50}, {50}},
        {51, {50, 1}, {50, 51}},
        {120, {50, 50, 20}, {50, 100, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        m_receiver.pages.clear();
        m_driver->Prepare(m_login, c.records);
        m_driver->Start();
        ASSERT_TRUE(Finished());
        QCoreApplication::processEvents();
        EXPECT_EQ(m_receiver.Sizes(), c.sizes);
        std::vector<int> delivered;
        for (const SPage& page : m_receiver.pages) {
            delivered.push_back(page.delivered);
            EXPECT_EQ(page.total, c.records);
        }
        EXPECT_EQ(delivered, c.delivered);
        EXPECT_EQ(m_receiver.pages.back().rows.back().value(0), QString::number(c.records));
        EXPECT_EQ(m_receiver.nulls, 0);
        EXPECT_EQ(CallsOn(m_driver->CloseFunction(), m_driver->Handle()), 1u);
    }
}

TEST_P(RemoteSearchThreads, NothingFoundGivesOneNullSignal) {
    m_driver->Prepare(m_login, 0);
    m_driver->Start();
    ASSERT_TRUE(Finished());
    QCoreApplication::processEvents();
    EXPECT_EQ(m_receiver.nulls, 1);
    EXPECT_TRUE(m_receiver.pages.empty());
}

TEST_P(RemoteSearchThreads, StopWhileWaitingForAnAnswerEndsWithoutAnotherSignal) {
    m_receiver.answer = false;
    m_driver->Prepare(m_login, 120);
    m_driver->Start();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([this] { return m_receiver.pages.size() == 1; }));
    m_driver->Stop();
    ASSERT_TRUE(kelotest::AdvanceClockUntilEnded(m_driver->Thread()));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_receiver.pages.size(), 1u);
    EXPECT_EQ(m_receiver.nulls, 0);
    // The unanswered page is freed with the thread.
    m_driver->Destroy();
}

// Stops the search from inside the building of a page: the row texts are
// translated there, on the worker thread.
class CStopOnTranslate : public QTranslator {
public:
    explicit CStopOnTranslate(std::function<void()> stop) : m_stop(std::move(stop)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char*, const char*, int) const override {
        if (QThread::currentThread() != qApp->thread() && !m_stopped.exchange(true)) {
            m_stop();
        }
        return QString();
    }

private:
    std::function<void()> m_stop;
    mutable std::atomic<bool> m_stopped{false};
};

TEST_P(RemoteSearchThreads, StopWhileAPageIsBuiltLetsThatPageOutAndEnds) {
    m_driver->Prepare(m_login, 120);
    CStopOnTranslate translator([this] { m_driver->Stop(); });
    QCoreApplication::installTranslator(&translator);
    m_driver->Start();
    const bool finished = Finished();
    QCoreApplication::removeTranslator(&translator);
    ASSERT_TRUE(finished);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_receiver.Sizes(), std::vector<int>{50});
}

TEST_P(RemoteSearchThreads, StopWhileCollectingStillClosesTheSearchOnceAndEmitsNothing) {
    simctl::SetTime(kFirst * 1000);
    m_driver->Prepare(m_login, 10);
    m_driver->SlowDown(m_login, 1000);
    m_driver->Start();
    // The worker pauses on the manual clock after the first answer.
    const std::string next =
        m_driver->CloseFunction() == "NET_DVR_FindClose_V30" ? "NET_DVR_FindNextFile_V30" : "NET_DVR_FindNextLog_V30";
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return CallsOn(next, m_driver->Handle()) >= 1; }));
    m_driver->Stop();
    ASSERT_TRUE(kelotest::AdvanceClockDuring([this] { m_driver->Thread().wait(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_receiver.pages.empty());
    EXPECT_EQ(m_receiver.nulls, 0);
    EXPECT_EQ(CallsOn(m_driver->CloseFunction(), m_driver->Handle()), 1u);
}

TEST_P(RemoteSearchThreads, DestructionEndsTheThreadInEveryState) {
    // Never started.
    m_driver->Destroy();
    // Collecting, paused on the clock.
    m_driver = GetParam()();
    simctl::SetTime(kFirst * 1000);
    m_driver->Prepare(m_login, 10);
    m_driver->SlowDown(m_login, 1000);
    m_driver->Start();
    ASSERT_TRUE(kelotest::AdvanceClockDuring([this] { m_driver->Destroy(); }));
    simctl::Reset();
    SetUp();
    // Waiting after a page nobody answered.
    m_receiver.answer = false;
    m_driver->Prepare(m_login, 60);
    m_driver->Start();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([this] { return m_receiver.pages.size() == 1; }));
    m_driver->Destroy();
    // Finished.
    m_driver = GetParam()();
    m_driver->Connect(m_receiver);
    m_receiver.answer = true;
    m_driver->Prepare(m_login, 3);
    m_driver->Start();
    ASSERT_TRUE(Finished());
    m_driver->Destroy();
}

// The receiver goes away with a page still queued for it: the page never
// reaches anybody and goes with the thread (checked under the leak
// checker).
TEST_P(RemoteSearchThreads, APageStillQueuedWhenTheReceiverGoesIsFreed) {
    m_driver = GetParam()();  // without the fixture's receiver
    auto receiver = std::make_unique<CPageReceiver>();
    m_driver->Connect(*receiver);
    std::mutex emittedMutex;
    std::condition_variable emittedCond;
    int emitted = 0;
    QThread* thread = &m_driver->Thread();
    const auto count = [&] {
        std::lock_guard<std::mutex> lock(emittedMutex);
        ++emitted;
        emittedCond.notify_all();
    };
    if (auto* file = dynamic_cast<RemoteFileSearchThread*>(thread)) {
        QObject::connect(file, &RemoteFileSearchThread::SetFileInfoToView, file, count, Qt::DirectConnection);
    } else if (auto* log = dynamic_cast<RemoteLogSearchThread*>(thread)) {
        QObject::connect(log, &RemoteLogSearchThread::SetLogInfoToView, log, count, Qt::DirectConnection);
    }
    m_driver->Prepare(m_login, 60);
    m_driver->Start();
    // No events are processed meanwhile, so the page stays queued; the
    // clock moves for the search's pauses alone. Real time bounds only a
    // search that never emits.
    bool emittedOne = false;
    ASSERT_TRUE(kelotest::AdvanceClockDuring([&] {
        std::unique_lock<std::mutex> lock(emittedMutex);
        emittedOne = emittedCond.wait_for(lock, std::chrono::milliseconds(kelotest::kWorkerHangGuardMs),
                                          [&emitted] { return emitted > 0; });
    }));
    ASSERT_TRUE(emittedOne);
    receiver.reset();
    m_driver->Destroy();
    QCoreApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(
    FileAndLog, RemoteSearchThreads,
    ::testing::Values(DriverFactory([] { return std::unique_ptr<CSearchDriver>(std::make_unique<CFileDriver>()); }),
                      DriverFactory([] { return std::unique_ptr<CSearchDriver>(std::make_unique<CLogDriver>()); })),
    [](const ::testing::TestParamInfo<DriverFactory>& info) { return info.index == 0 ? "File" : "Log"; });

}  // namespace

namespace {

using FileSearchThread = SimulatedStorageServer;

NET_DVR_FINDDATA_V30 FoundRecord(const char* name, DWORD size, BYTE locked) {
    NET_DVR_FINDDATA_V30 record{};
    qstrncpy(record.sFileName, name, sizeof(record.sFileName));
    record.struStartTime = NET_DVR_TIME{2014, 3, 5, 7, 8, 9};
    record.struStopTime = NET_DVR_TIME{2014, 3, 5, 8, 0, 0};
    record.dwFileSize = size;
    record.byLocked = locked;
    return record;
}

TEST_F(FileSearchThread, RowsShowSizeTimesLockAndCarryTheRecord) {
    RemoteFileSearchThread thread;
    const std::vector<NET_DVR_FINDDATA_V30> records = {FoundRecord("a.mp4", 0, 0), FoundRecord("b.mp4", 1048575, 1),
                                                       FoundRecord("c.mp4", 3145727, 0)};
    QList<CTreeViewItem*> rows = thread.BuildRows(records, 1, 3);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->data(RemoteFileSearchThread::ColumnNumber, Qt::DisplayRole).toString(), "2");
    EXPECT_EQ(rows[0]->data(RemoteFileSearchThread::ColumnSize, Qt::DisplayRole).toString(), "1M");
    EXPECT_EQ(rows[1]->data(RemoteFileSearchThread::ColumnSize, Qt::DisplayRole).toString(), "2M");
    EXPECT_EQ(rows[0]->data(RemoteFileSearchThread::ColumnStart, Qt::DisplayRole).toString(), "2014-03-05 07:08:09");
    EXPECT_EQ(rows[0]->data(RemoteFileSearchThread::ColumnStatus, Qt::DisplayRole).toString(), "Locked");
    EXPECT_EQ(rows[1]->data(RemoteFileSearchThread::ColumnStatus, Qt::DisplayRole).toString(), "Unlocked");
    // With backup support the rows are checkable, unchecked.
    EXPECT_EQ(rows[0]->data(RemoteFileSearchThread::ColumnNumber, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    const QVariant carried = rows[0]->data(RemoteFileSearchThread::ColumnRecord, Qt::UserRole);
    EXPECT_EQ(QMetaType::typeName(carried.userType()), QByteArray("NET_DVR_FINDDATA_V30"));
    const NET_DVR_FINDDATA_V30 back = carried.value<NET_DVR_FINDDATA_V30>();
    EXPECT_EQ(std::memcmp(&back, &records[1], sizeof(back)), 0);
    qDeleteAll(rows);

    thread.SetSupportRemoteBackup(false);
    rows = thread.BuildRows(records, 0, 1);
    EXPECT_EQ(rows[0]->data(RemoteFileSearchThread::ColumnSize, Qt::DisplayRole).toString(), "1M");
    EXPECT_FALSE(rows[0]->data(RemoteFileSearchThread::ColumnNumber, Qt::CheckStateRole).isValid());
    qDeleteAll(rows);
}

TEST_F(FileSearchThread, ShowsTheServersLockAndIgnoresAStartWhileRunning) {
    simctl::SearchRecord locked;
    locked.begin = kFirst;
    locked.end = kFirst + 60;
    locked.fileName = "locked.mp4";
    locked.locked = true;
    simctl::SearchRecord open = locked;
    open.begin += 120;
    open.end += 120;
    open.fileName = "open.mp4";
    open.locked = false;
    std::vector<simctl::SearchRecord> records = {locked, open};
    for (int i = 0; i < 58; ++i) {
        records.push_back(open);
    }
    ASSERT_TRUE(simctl::SetRecordings("store", kChannel, records));
    CFileDriver driver;
    CPageReceiver receiver;
    receiver.answer = false;
    driver.Connect(receiver);
    driver.Open(m_login);
    driver.Start();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return receiver.pages.size() == 1; }));
    driver.Start();  // ignored: the search runs
    receiver.answer = true;
    receiver.AnswerLast();
    ASSERT_TRUE(kelotest::AdvanceClockUntilEnded(*driver.m_thread));
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.Sizes(), (std::vector<int>{50, 10}));
    EXPECT_EQ(receiver.pages[0].rows[0].value(RemoteFileSearchThread::ColumnStatus), "Locked");
    EXPECT_EQ(receiver.pages[0].rows[1].value(RemoteFileSearchThread::ColumnStatus), "Unlocked");
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindClose_V30"), 1u);
}

TEST_F(FileSearchThread, TheServerAnswersAsTheTestSays) {
    ASSERT_TRUE(
        simctl::SetRecordings("store", kChannel, {simctl::SearchRecord{kFirst, kFirst + 60, 0, "x", 1, "", true}}));
    ASSERT_TRUE(simctl::SetRecordSearchFinding("store", kChannel, 3));
    NET_DVR_FILECOND condition{};
    condition.lChannel = kChannel;
    condition.dwFileType = NET_DVR_RECORD_ALL;
    condition.dwIsLocked = NET_DVR_RECORD_ALL;
    condition.struStartTime = SdkTime(kFirst - 60);
    condition.struStopTime = SdkTime(kFirst + 600);
    const LONG handle = NET_DVR_FindFile_V30(m_login, &condition);
    ASSERT_GE(handle, 0);
    NET_DVR_FINDDATA_V30 found{};
    std::vector<LONG> answers;
    for (int i = 0; i < 5; ++i) {
        answers.push_back(NET_DVR_FindNextFile_V30(handle, &found));
    }
    EXPECT_EQ(answers, (std::vector<LONG>{1002, 1002, 1002, 1000, 1003}));
    EXPECT_EQ(found.byLocked, 1);
    // A held search answers only once it is released.
    ASSERT_TRUE(simctl::HoldRecordSearch("store", kChannel, true));
    std::atomic<LONG> held{0};
    // A counted caller, as the search threads are: held, it rests.
    std::unique_ptr<ZUL_Worker> counted = ZUL_Worker_Create("held caller", ZUL_WORKER_PROGRAM, true);
    std::thread caller([&, counted = std::move(counted)] {
        counted->Enter();
        held = NET_DVR_FindNextFile_V30(handle, &found);
    });
    ASSERT_TRUE(kelotest::AdvanceClockUntil([] { return simctl::RecordSearchCallsHeld("store", kChannel) == 1; }));
    EXPECT_EQ(held.load(), 0);
    ASSERT_TRUE(simctl::HoldRecordSearch("store", kChannel, false));
    caller.join();
    EXPECT_EQ(held.load(), 1003);
    EXPECT_TRUE(NET_DVR_FindClose_V30(handle));
    EXPECT_FALSE(NET_DVR_FindClose_V30(-1));
}

TEST_F(FileSearchThread, AHeldSearchIsClosedOnceAndEmitsNothing) {
    CFileDriver driver;
    CPageReceiver receiver;
    driver.Connect(receiver);
    driver.Prepare(m_login, 5);
    ASSERT_TRUE(simctl::HoldRecordSearch("store", kChannel, true));
    driver.Start();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([] { return simctl::RecordSearchCallsHeld("store", kChannel) == 1; }));
    driver.Stop();
    ASSERT_TRUE(simctl::HoldRecordSearch("store", kChannel, false));
    ASSERT_TRUE(kelotest::AdvanceClockUntilEnded(*driver.m_thread));
    QCoreApplication::processEvents();
    EXPECT_TRUE(receiver.pages.empty());
    EXPECT_EQ(receiver.nulls, 0);
    EXPECT_EQ(CallsOn("NET_DVR_FindClose_V30", driver.m_handle), 1u);
    EXPECT_EQ(CallsOn("NET_DVR_FindNextFile_V30", driver.m_handle), 1u);
}

using LogSearchThread = SimulatedStorageServer;

QString LogTimeText(time_t time) { return Kelo7310::CRemoteLogTrans().GetLogTime(SdkTime(time)); }

simctl::DeviceLogEntry LogEntry(time_t time, uint32_t major, uint32_t minor, bool smart = false) {
    simctl::DeviceLogEntry entry;
    entry.time = time;
    entry.major = major;
    entry.minor = minor;
    entry.smart = smart;
    return entry;
}

// A run of the log thread over the server's log for one query; the
// receiver's rows.
std::vector<QStringList> RunLogQuery(CLogDriver& driver, LONG login, int mode, int major, int minor) {
    CPageReceiver receiver;
    driver.Connect(receiver);
    driver.Open(login, mode, major, minor);
    driver.Start();
    EXPECT_TRUE(kelotest::AdvanceClockUntilEnded(*driver.m_thread));
    QCoreApplication::processEvents();
    std::vector<QStringList> rows;
    for (const SPage& page : receiver.pages) {
        rows.insert(rows.end(), page.rows.begin(), page.rows.end());
    }
    QObject::disconnect(driver.m_thread.get(), nullptr, &receiver, nullptr);
    return rows;
}

TEST_F(LogSearchThread, ReadsTheSearchesTheQueryNeedsAndMergesThemByTime) {
    // The S.M.A.R.T. record is the oldest but comes from the search read last.
    ASSERT_TRUE(simctl::SetDeviceLog(
        "store", {LogEntry(kFirst + 60, 3, 0x70), LogEntry(kFirst, 4, 162, true), LogEntry(kFirst + 120, 1, 3)}));
    const struct {
        int mode, major, minor;
        bool normalRead, smartRead;
        std::vector<QString> minors;
    } cases[] = {
        {1, 4, 162, false, true, {"SMART Information"}},
        {3, 4, 162, false, true, {"SMART Information"}},
        {1, 3, 0, true, false, {"Remote Login"}},
        {3, 3, 0, true, false, {"Remote Login"}},
        {0, 0, 0, true, true, {"SMART Information", "Remote Login", "Motion Detection Starts"}},
        {2, 0, 0, true, true, {"SMART Information", "Remote Login", "Motion Detection Starts"}},
        {1, 0, 0, true, true, {"SMART Information", "Remote Login", "Motion Detection Starts"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.major) + "/" + std::to_string(c.minor));
        CLogDriver driver;
        simctl::ClearCallLog();
        const std::vector<QStringList> rows = RunLogQuery(driver, m_login, c.mode, c.major, c.minor);
        std::vector<QString> minors;
        for (const QStringList& row : rows) {
            minors.push_back(row.value(3));
        }
        EXPECT_EQ(minors, c.minors);
        EXPECT_EQ(CallsOn("NET_DVR_FindNextLog_V30", driver.m_handle) > 0, c.normalRead);
        EXPECT_EQ(CallsOn("NET_DVR_FindNextLog_V30", driver.m_smartHandle) > 0, c.smartRead);
        // Read or not, both searches are closed, once.
        EXPECT_EQ(CallsOn("NET_DVR_FindLogClose_V30", driver.m_handle), 1u);
        EXPECT_EQ(CallsOn("NET_DVR_FindLogClose_V30", driver.m_smartHandle), 1u);
    }
}

TEST_F(LogSearchThread, AFailedSearchIsNeitherReadNorClosed) {
    ASSERT_TRUE(simctl::SetDeviceLog("store", {LogEntry(kFirst, 4, 162, true)}));
    CLogDriver driver;
    CPageReceiver receiver;
    driver.Connect(receiver);
    driver.Open(m_login, 0, 0, 0);
    NET_DVR_FindLogClose_V30(driver.m_handle);
    simctl::ClearCallLog();
    driver.m_thread->SetQueryInfo(m_login, -1, driver.m_smartHandle, 0, 0, 0, nullptr, nullptr);
    driver.Start();
    ASSERT_TRUE(kelotest::AdvanceClockUntilEnded(*driver.m_thread));
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.Sizes(), std::vector<int>{1});
    EXPECT_EQ(CallsOn("NET_DVR_FindNextLog_V30", -1), 0u);
    EXPECT_EQ(CallsOn("NET_DVR_FindLogClose_V30", -1), 0u);
}

TEST_F(LogSearchThread, RowsShowChannelsWholeNamesAndOneLineDescriptions) {
    simctl::DeviceLogEntry first = LogEntry(kFirst, 3, 0x70);
    first.channel = 5;
    first.netUser = "remote-operator1";  // 16 bytes: no terminator
    first.panelUser = "local";
    first.address = "192.0.2.7";
    first.info = "line one\nline two";
    simctl::DeviceLogEntry second = LogEntry(kFirst + 1, 2, 52);
    second.channel = 0;
    simctl::DeviceLogEntry third = LogEntry(kFirst + 2, 3, 311);
    third.channel = 123;
    ASSERT_TRUE(simctl::SetDeviceLog("store", {first, second, third}));
    CLogDriver driver;
    const std::vector<QStringList> rows = RunLogQuery(driver, m_login, 0, 0, 0);
    ASSERT_EQ(rows.size(), 3u);
    const QStringList expected = {"1",     LogTimeText(kFirst), "Operation", "Remote Login",     "remote-operator1",
                                  "local", "192.0.2.7",         "Camera 05", "line one line two"};
    EXPECT_EQ(rows[0], expected);
    EXPECT_EQ(rows[1].value(3), "shipin zonghe pingtai");
    EXPECT_EQ(rows[1].value(7), QString());
    EXPECT_EQ(rows[2].value(3), QString());
    EXPECT_EQ(rows[2].value(7), "Camera 123");
}

}  // namespace

// The record file, picture and device log search workers over search
// objects handed recording calls: each worker reaches the device only
// through those calls, and a device that refuses the reading of an open
// search is reported as a failed search, never as a search that found
// nothing.

#include "devlog/RemoteLogSearchThread.h"
#include "record/RemoteFileSearchThread.h"
#include "record/RemoteSnapshotSearchThread.h"

#include <QCoreApplication>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CPageContext.h"
#include "CYKRemErrorCode.h"
#include "LogSearchConfig.h"
#include "RemoteBackUpOperator.h"
#include "Public/DeviceLog/CRowPageHandshake.h"
#include "Zul.h"
#include "remoteconfig/RecordingSearchCalls.h"
#include "sim/AdvanceClock.h"

namespace {

using YKConfig::CPageContext;
using YKConfig::LogSearchConfig;
using YKConfig::RemoteBackUpOperator;
using YKConfig::RemoteFileSearchThread;
using YKConfig::RemoteLogSearchThread;
using YKConfig::RemoteSnapshotSearchThread;

constexpr int kWorkerLogin = 7;
constexpr long kWorkerNoon = 1700049600;

// Lets the worker's pages reach the view, which answers each at once, until
// the worker ends.
bool RunToEnd(QThread& worker) {
    const bool ended = kelotest::AdvanceClockUntil([&worker] { return worker.isFinished(); },
                                                   YKConfig::CRowPageHandshake::kPollPauseMs);
    QCoreApplication::processEvents();
    return ended;
}

// What a worker told its view: the failures with their codes, the searches
// that found nothing, the pages of rows.
struct SWorkerTold {
    std::vector<int> failures;
    int nothingFound = 0;
    int pages = 0;
};

SWorkerTold RunFileWorker(kelotest::CRecordingSearchCalls& calls, bool openRefused) {
    SWorkerTold told;
    RemoteBackUpOperator operation;
    operation.m_lUserID = kWorkerLogin;
    operation.SetSdkCalls(&calls);
    RemoteFileSearchThread worker;
    QObject view;
    QObject::connect(&worker, &RemoteFileSearchThread::SetFileInfoFailedToView, &view,
                     [&told](int error) { told.failures.push_back(error); });
    QObject::connect(&worker, &RemoteFileSearchThread::SetFileInfoNullToView, &view, [&told] { ++told.nothingFound; });
    QObject::connect(&worker, &RemoteFileSearchThread::SetFileInfoToView, &view,
                     [&told, &worker](QList<YKConfig::CTreeViewItem*> rows, int, int) {
                         qDeleteAll(rows);
                         ++told.pages;
                         worker.StartNow();
                     });
    NET_DVR_FILECOND_V40 condition{};
    CPageContext().SetLastError(0, 0);
    const int opened = worker.SetFileInfo(&operation, condition);
    EXPECT_EQ(openRefused ? 0 : 1, opened);
    if (opened == 0) {
        // The view reports a refused open itself, from the calling thread's
        // error, and never starts the worker.
        const uint64_t error = CPageContext().LastError();
        told.failures.push_back(CYKRemErrorCode::KindOf(error) == 1 ? CYKRemErrorCode::CodeOf(error) : -1);
        return told;
    }
    worker.StartThread();
    EXPECT_TRUE(RunToEnd(worker)) << "the file search worker hung";
    return told;
}

SWorkerTold RunPictureWorker(kelotest::CRecordingSearchCalls& calls, bool) {
    SWorkerTold told;
    RemoteBackUpOperator operation;
    operation.m_lUserID = kWorkerLogin;
    operation.SetSdkCalls(&calls);
    RemoteSnapshotSearchThread worker;
    QObject view;
    QObject::connect(&worker, &RemoteSnapshotSearchThread::SignalSnapshotSearchException, &view, [&told](int type) {
        if (type == RemoteSnapshotSearchThread::ExceptionNothingFound) {
            ++told.nothingFound;
        } else {
            told.failures.push_back(-type);
        }
    });
    QObject::connect(&worker, &RemoteSnapshotSearchThread::SignalSetSnapshotInfo, &view,
                     [&told, &worker](QList<YKConfig::CTreeViewItem*> rows, int, int) {
                         qDeleteAll(rows);
                         ++told.pages;
                         worker.StartNow();
                     });
    NET_DVR_FIND_PICTURE_PARAM condition =
        RemoteBackUpOperator::PictureCondition(1, kWorkerNoon, kWorkerNoon + 3600, 0xFF, std::string());
    worker.SetSearchInfo(&operation, condition);
    worker.start();
    EXPECT_TRUE(RunToEnd(worker)) << "the picture search worker hung";
    return told;
}

SWorkerTold RunLogWorker(kelotest::CRecordingSearchCalls& calls, bool) {
    SWorkerTold told;
    LogSearchConfig search;
    search.m_lUserID = kWorkerLogin;
    search.SetSdkCalls(&calls);
    RemoteLogSearchThread worker;
    QObject view;
    QObject::connect(&worker, &RemoteLogSearchThread::SetLogInfoErrorToView, &view,
                     [&told](int error) { told.failures.push_back(error); });
    QObject::connect(&worker, &RemoteLogSearchThread::SetLogInfoNullToView, &view, [&told] { ++told.nothingFound; });
    QObject::connect(&worker, &RemoteLogSearchThread::SetLogInfoToView, &view,
                     [&told, &worker](QList<YKConfig::CTreeViewItem*> rows, int, int) {
                         qDeleteAll(rows);
                         ++told.pages;
                         worker.StartNow();
                     });
    // A recorder's alarm entries by type: one ordinary search, no
    // S.M.A.R.T. one beside it.
    worker.SetQueryInfo(1, 1, 0, nullptr, nullptr, nullptr, &search, LogSearchConfig::kRecorder);
    worker.start();
    EXPECT_TRUE(RunToEnd(worker)) << "the log search worker hung";
    return told;
}

struct SWorkerCase {
    const char* name;
    std::function<SWorkerTold(kelotest::CRecordingSearchCalls&, bool)> run;
    // What a refused read is told as: the SDK's code, or the picture
    // worker's failed-search kind as its negative.
    int failure;
    // The lines of a search whose first read is refused.
    std::vector<std::string> refusedRead;
};

std::vector<SWorkerCase> WorkerCases() {
    return {
        {"record files", RunFileWorker, 23, {"find file user 7", "next file 61", "close file 61"}},
        {"pictures",
         RunPictureWorker,
         -RemoteSnapshotSearchThread::ExceptionSearchFailed,
         {"find picture user 7", "next picture 61", "close picture 61"}},
        {"device log", RunLogWorker, 23, {"find log user 7 smart 0", "next log 61", "close log 61"}},
    };
}

// On a held clock, which the workers' polls wait on.
class SearchWorkerCallsTest : public ::testing::Test {
protected:
    void SetUp() override { ZUL_Clock_SetManual(static_cast<int64_t>(kWorkerNoon) * 1000); }
    void TearDown() override { ZUL_Clock_UseReal(); }
};

TEST_F(SearchWorkerCallsTest, ARefusedReadIsAFailedSearchAndAnEmptyAnswerIsNoFinding) {
    for (const SWorkerCase& c : WorkerCases()) {
        SCOPED_TRACE(c.name);
        {
            SCOPED_TRACE("the first read refused");
            kelotest::CRecordingSearchCalls calls;
            calls.answers = {-1};
            const SWorkerTold told = c.run(calls, false);
            EXPECT_EQ(std::vector<int>{c.failure}, told.failures);
            EXPECT_EQ(0, told.nothingFound) << "a refusal is no empty list";
            EXPECT_EQ(0, told.pages);
            EXPECT_EQ(c.refusedRead, calls.Calls()) << "the device is reached only through the handed calls";
        }
        {
            SCOPED_TRACE("the search failed at the device");
            kelotest::CRecordingSearchCalls calls;
            calls.answers = {NET_DVR_FILE_EXCEPTION};
            const SWorkerTold told = c.run(calls, false);
            EXPECT_EQ(std::vector<int>{c.failure}, told.failures);
            EXPECT_EQ(0, told.nothingFound);
        }
        {
            SCOPED_TRACE("nothing found");
            kelotest::CRecordingSearchCalls calls;
            calls.endAnswer = NET_DVR_NOMOREFILE;
            const SWorkerTold told = c.run(calls, false);
            EXPECT_TRUE(told.failures.empty());
            EXPECT_EQ(1, told.nothingFound);
            EXPECT_EQ(0, told.pages);
        }
        {
            SCOPED_TRACE("found one, then the end");
            kelotest::CRecordingSearchCalls calls;
            calls.answers = {NET_DVR_FILE_SUCCESS};
            const SWorkerTold told = c.run(calls, false);
            EXPECT_TRUE(told.failures.empty());
            EXPECT_EQ(0, told.nothingFound);
            EXPECT_EQ(1, told.pages);
        }
    }
}

// A refused open is the SDK's error as the caller's; a worker left without
// a view for the failure hears the end of the list, as it always did.
TEST_F(SearchWorkerCallsTest, ARefusedOpenAndAViewWithoutTheFailureSignal) {
    kelotest::CRecordingSearchCalls calls;
    calls.refused = true;
    calls.lastError = 13;
    const SWorkerTold refused = RunFileWorker(calls, true);
    EXPECT_EQ(std::vector<int>{13}, refused.failures);
    EXPECT_EQ(std::vector<std::string>{"find file user 7"}, calls.Calls()) << "nothing read or closed";

    kelotest::CRecordingSearchCalls broken;
    broken.answers = {-1};
    RemoteBackUpOperator operation;
    operation.m_lUserID = kWorkerLogin;
    operation.SetSdkCalls(&broken);
    RemoteFileSearchThread worker;
    int nothingFound = 0;
    QObject view;
    QObject::connect(&worker, &RemoteFileSearchThread::SetFileInfoNullToView, &view, [&] { ++nothingFound; });
    NET_DVR_FILECOND_V40 condition{};
    ASSERT_EQ(1, worker.SetFileInfo(&operation, condition));
    worker.StartThread();
    ASSERT_TRUE(RunToEnd(worker));
    EXPECT_EQ(1, nothingFound);
}

// An object no page handed calls to searches through the library's.
TEST_F(SearchWorkerCallsTest, WithoutHandedCallsTheLibrarysAreUsed) {
    RemoteBackUpOperator operation;
    EXPECT_EQ(&YKConfig::ISearchSdkCalls::LibraryCalls(), &operation.SdkCalls());
    kelotest::CRecordingSearchCalls calls;
    operation.SetSdkCalls(&calls);
    EXPECT_EQ(&calls, &operation.SdkCalls());
    operation.SetSdkCalls(nullptr);
    EXPECT_EQ(&YKConfig::ISearchSdkCalls::LibraryCalls(), &operation.SdkCalls());
    LogSearchConfig search;
    EXPECT_EQ(&YKConfig::ISearchSdkCalls::LibraryCalls(), &search.SdkCalls());
}

}  // namespace

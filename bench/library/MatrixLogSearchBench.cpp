// A matrix's log of 10,000 entries read through the matrix log search
// thread to its last page (collecting the search, then building and handing
// over 200 pages of 50 rows, each after the receiver's StartNow) against
// the same work in one loop: each NET_DVR_FindNextLog_MATRIX until the
// end, every entry kept as the thread keeps it, and the same rows built 50
// at a time, with no paging handshake and no handing over. The thread
// should stay within 1.5 times that loop. The fetch loop alone (nothing
// kept, no rows) shows how much of both is the device's answering. The
// memory the thread holds per entry once it has collected them is reported
// as bytes_per_entry (at most 1 KiB: an entry is 12 KB).

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <QElapsedTimer>
#include <QEventLoop>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BenchApplication.h"
#include "RemoteLogSearchThreadMatrix.h"
#include "XRNetSDK.h"
#include "Zul.h"
#include "simctl/SimControl.h"
#include "simctl/SimLogControl.h"

namespace {

using YKConfig::RemoteLogSearchThreadMatrix;

constexpr int kMatrixLogEntries = 10000;
constexpr time_t kFirstMatrixLogEntry = 1700000000;

// The simulated matrix with its long log, logged in once.
LONG MatrixLogLogin() {
    static const LONG login = [] {
        simctl::Reset();
        std::string error;
        simctl::LoadScenarioText(R"({"devices": [{"id": "vp", "address": "192.0.2.220", "password": "Pass1234",
            "deviceType": 301}]})",
                                 &error);
        ROV_OVO_Dazo();
        std::vector<simctl::DeviceLogEntry> entries;
        entries.reserve(kMatrixLogEntries);
        for (int i = 0; i < kMatrixLogEntries; ++i) {
            simctl::DeviceLogEntry entry;
            entry.time = kFirstMatrixLogEntry + i;
            entry.major = 1 + i % 4;
            entry.minor = entry.major == 1 ? 1 + i % 13 : 0x41;
            entry.channel = static_cast<uint32_t>(i % 17);
            entry.netUser = "admin";
            entry.address = "192.0.2.7";
            entry.info = "Operator's change from the client,\nentry " + std::to_string(i);
            entries.push_back(entry);
        }
        simctl::SetDeviceLog("vp", entries);
        NET_DVR_DEVICEINFO_V30 info{};
        return NET_DVR_Login_V30("192.0.2.220", 8000, "admin", "Pass1234", &info);
    }();
    return login;
}

LONG OpenMatrixLogSearch(LONG login) {
    tagVEDIOPLATLOG condition{};
    condition.byDevSequence = static_cast<BYTE>(simctl::kMatrixPanelBoard);
    return NET_DVR_FindDVRLog_Matrix(login, 0, 0, 0, &condition, nullptr, nullptr);
}

size_t MatrixLogHeapInUse() { return mallinfo2().uordblks; }

struct MatrixLogThreadRun {
    size_t rows = 0;
    double bytesPerEntry = 0;
    double collectedMs = 0;
};

// One search through the thread to its last page. The heap is only probed
// when asked: walking it takes milliseconds of its own, which are not the
// thread's.
MatrixLogThreadRun RunMatrixLogThread(LONG login, bool probeHeap) {
    MatrixLogThreadRun run;
    RemoteLogSearchThreadMatrix thread;
    QElapsedTimer clock;
    QObject receiver;
    // The page's table keeps the rows it was handed until the next search
    // clears it: they are freed once the search is over.
    QList<YKConfig::CTreeViewItem*> table;
    bool firstPage = true;
    size_t heldAtFirstPage = 0;
    const size_t before = probeHeap ? MatrixLogHeapInUse() : 0;
    QObject::connect(&thread, &RemoteLogSearchThreadMatrix::SetLogInfoToView, &receiver,
                     [&](const QList<YKConfig::CTreeViewItem*>& page, int, int) {
                         if (firstPage) {
                             firstPage = false;
                             run.collectedMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
                             heldAtFirstPage = probeHeap ? MatrixLogHeapInUse() : 0;
                         }
                         table.append(page);
                         thread.StartNow();
                     });
    // The page's event loop: it sleeps until a page or the end arrives.
    QEventLoop loop;
    QObject::connect(&thread, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    clock.start();
    thread.SetLogInfo(static_cast<int>(OpenMatrixLogSearch(login)));
    thread.start();
    loop.exec();
    QCoreApplication::processEvents();
    run.rows = static_cast<size_t>(table.size());
    qDeleteAll(table);
    run.bytesPerEntry =
        heldAtFirstPage > before ? static_cast<double>(heldAtFirstPage - before) / kMatrixLogEntries : 0;
    return run;
}

void BM_MatrixLogThreadToLastPage(benchmark::State& state) {
    StartBenchApplication();
    const LONG login = MatrixLogLogin();
    // The memory held per entry, from a run of its own before the timed ones.
    const double bytesPerEntry = RunMatrixLogThread(login, true).bytesPerEntry;
    double collectedMs = 0;
    for (auto _ : state) {
        const MatrixLogThreadRun run = RunMatrixLogThread(login, false);
        if (run.rows != static_cast<size_t>(kMatrixLogEntries)) {
            state.SkipWithError("the thread lost rows");
            break;
        }
        collectedMs = run.collectedMs;
    }
    state.counters["bytes_per_entry"] = bytesPerEntry;
    // How long the search took to collect every entry before its first page.
    state.counters["collected_ms"] = collectedMs;
    state.counters["sizeof_entry"] = sizeof(RemoteLogSearchThreadMatrix::SMatrixLogEntry);
}
BENCHMARK(BM_MatrixLogThreadToLastPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

// The fetch loop alone, with the thread's pause after a "still searching".
void BM_MatrixLogFetchLoopAlone(benchmark::State& state) {
    StartBenchApplication();
    const LONG login = MatrixLogLogin();
    size_t stillSearching = 0;
    for (auto _ : state) {
        auto record = std::make_unique<NET_DVR_LOG_MATRIX>();
        const LONG handle = OpenMatrixLogSearch(login);
        size_t found = 0;
        stillSearching = 0;
        for (;;) {
            std::memset(record.get(), 0, sizeof(NET_DVR_LOG_MATRIX));
            const LONG answer = NET_DVR_FindNextLog_MATRIX(handle, record.get());
            if (answer == NET_DVR_ISFINDING) {
                ++stillSearching;
                ZUL_Sleep(YKConfig::CRowPageHandshake::kPollPauseMs);
            } else if (answer == NET_DVR_FILE_SUCCESS) {
                ++found;
            } else {
                break;
            }
        }
        NET_DVR_FindLogClose_V30(handle);
        if (found != static_cast<size_t>(kMatrixLogEntries)) {
            state.SkipWithError("the loop lost entries");
            break;
        }
        benchmark::DoNotOptimize(found);
    }
    // The pauses both runs make alike.
    state.counters["still_searching"] = static_cast<double>(stillSearching);
}
BENCHMARK(BM_MatrixLogFetchLoopAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

// The thread's work without its paging: the same fetches with the same
// pause, the entries kept as the thread keeps them, and the same rows.
void BM_MatrixLogDrainAndRowsInOneLoop(benchmark::State& state) {
    StartBenchApplication();
    const LONG login = MatrixLogLogin();
    RemoteLogSearchThreadMatrix builder;
    for (auto _ : state) {
        auto record = std::make_unique<NET_DVR_LOG_MATRIX>();
        const LONG handle = OpenMatrixLogSearch(login);
        std::vector<RemoteLogSearchThreadMatrix::SMatrixLogEntry> entries;
        for (;;) {
            std::memset(record.get(), 0, sizeof(NET_DVR_LOG_MATRIX));
            const LONG answer = NET_DVR_FindNextLog_MATRIX(handle, record.get());
            if (answer == NET_DVR_ISFINDING) {
                ZUL_Sleep(YKConfig::CRowPageHandshake::kPollPauseMs);
            } else if (answer == NET_DVR_FILE_SUCCESS) {
                entries.push_back(RemoteLogSearchThreadMatrix::SMatrixLogEntry::FromRecord(*record));
            } else {
                break;
            }
        }
        NET_DVR_FindLogClose_V30(handle);
        // Kept until the end, as the page's table keeps them.
        QList<YKConfig::CTreeViewItem*> table;
        int rowNumber = 1;
        for (int first = 0; first < static_cast<int>(entries.size()); first += YKConfig::CRowPageHandshake::kPageRows) {
            QList<YKConfig::CTreeViewItem*> page;
            builder.InsertMatrixLog(first, rowNumber, entries, page);
            table.append(page);
        }
        const size_t rows = static_cast<size_t>(table.size());
        qDeleteAll(table);
        if (rows != static_cast<size_t>(kMatrixLogEntries)) {
            state.SkipWithError("the loop lost rows");
            break;
        }
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_MatrixLogDrainAndRowsInOneLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

}  // namespace

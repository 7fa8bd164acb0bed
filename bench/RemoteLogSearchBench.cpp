// A storage server's log of 100,000 entries read through the log search
// thread to its last page (collecting both searches, sorting by time,
// building and handing over 2,000 pages of 50 rows through the queued
// handshake to a receiver that keeps them, as the dialog's table does)
// against the same drain of both searches followed by building the same
// rows in one plain loop. The thread should stay within 1.5 times
// the plain loop. The memory the thread holds per entry while it sorts is
// reported as bytes_per_entry (at most 1 KiB: a record is 12 KB).

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <QCoreApplication>
#include <QEventLoop>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BenchApplication.h"
#include "ServerManage/RemoteLogSearchThread.h"
#include "XRNetSDK.h"
#include "Zul.h"
#include "simctl/SimControl.h"
#include "simctl/SimLogControl.h"

namespace {

constexpr int kLogEntries = 100000;
constexpr time_t kFirstEntry = 1700000000;

struct SLogServer {
    LONG login = -1;
};

// The simulated storage server with its long log, logged in once.
const SLogServer& LogServer() {
    static const SLogServer server = [] {
        SLogServer made;
        simctl::Reset();
        std::string error;
        simctl::LoadScenarioText(R"({"devices": [{"id": "store", "address": "192.0.2.50", "password": "Store123",
            "deviceType": 202, "analogChannels": 16}]})",
                                 &error);
        ROV_OVO_Dazo();
        std::vector<simctl::DeviceLogEntry> entries;
        entries.reserve(kLogEntries);
        for (int i = 0; i < kLogEntries; ++i) {
            simctl::DeviceLogEntry entry;
            // Out of time order, as two searches merged would be.
            entry.time = kFirstEntry + (static_cast<int64_t>(i) * 7919) % kLogEntries;
            entry.major = 1 + i % 4;
            entry.minor = entry.major == 4 ? 0xA1 : 0x70;
            entry.channel = static_cast<uint32_t>(i % 17);
            entry.netUser = "admin";
            entry.address = "192.0.2.7";
            entry.info = "Remote login from the operator's client, entry " + std::to_string(i);
            entries.push_back(entry);
        }
        simctl::SetDeviceLog("store", entries);
        NET_DVR_DEVICEINFO_V30 info{};
        made.login = NET_DVR_Login_V30("192.0.2.50", 8000, "admin", "Store123", &info);
        return made;
    }();
    return server;
}

struct SSearches {
    LONG normal = -1;
    LONG smart = -1;
};

SSearches OpenSearches(LONG login) {
    SSearches searches;
    searches.normal = NET_DVR_FindDVRLog_V30(login, 0, 0, 0, nullptr, nullptr, FALSE);
    searches.smart = NET_DVR_FindDVRLog_V30(login, 0, 0, 0, nullptr, nullptr, TRUE);
    return searches;
}

size_t HeapInUse() { return mallinfo2().uordblks; }

void BM_LogSearchThreadToLastPage(benchmark::State& state) {
    StartBenchApplication();
    const LONG login = LogServer().login;
    double bytesPerEntry = 0;
    for (auto _ : state) {
        RemoteLogSearchThread thread;
        QObject receiver;
        // The dialog's table keeps the rows it was handed until the next
        // search clears it: they are freed once the search is over, not
        // while the thread is still building the next pages.
        QList<CTreeViewItem*> table;
        size_t heldAtFirstPage = 0;
        const size_t before = HeapInUse();
        QObject::connect(&thread, &RemoteLogSearchThread::SetLogInfoToView, &receiver,
                         [&](const QList<CTreeViewItem*>& page, int, int) {
                             if (heldAtFirstPage == 0) {
                                 heldAtFirstPage = HeapInUse();
                             }
                             table.append(page);
                             thread.StartNow();
                         });
        // The dialog's event loop: it sleeps until a page or the end
        // arrives, where polling for the end spun on the GUI thread.
        QEventLoop loop;
        QObject::connect(&thread, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        const SSearches searches = OpenSearches(login);
        thread.SetQueryInfo(login, searches.normal, searches.smart, 0, 0, 0, nullptr, nullptr);
        thread.StartThread();
        loop.exec();
        QCoreApplication::processEvents();
        const size_t rows = static_cast<size_t>(table.size());
        qDeleteAll(table);
        if (rows != static_cast<size_t>(kLogEntries)) {
            state.SkipWithError("the thread lost rows");
            break;
        }
        bytesPerEntry = heldAtFirstPage > before ? static_cast<double>(heldAtFirstPage - before) / kLogEntries : 0;
    }
    state.counters["bytes_per_entry"] = bytesPerEntry;
    state.counters["sizeof_entry"] = sizeof(RemoteLogSearchThread::SLogEntry);
}
BENCHMARK(BM_LogSearchThreadToLastPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

// The same drain and rows without sorting, paging or handing over.
void BM_LogDrainAndRowsInOneLoop(benchmark::State& state) {
    StartBenchApplication();
    const LONG login = LogServer().login;
    RemoteLogSearchThread builder;
    for (auto _ : state) {
        const SSearches searches = OpenSearches(login);
        std::vector<RemoteLogSearchThread::SLogEntry> entries;
        auto record = std::make_unique<NET_DVR_LOG_V30>();
        for (const LONG handle : {searches.normal, searches.smart}) {
            for (;;) {
                std::memset(record.get(), 0, sizeof(NET_DVR_LOG_V30));
                const LONG answer = NET_DVR_FindNextLog_V30(handle, record.get());
                if (answer == 1002) {
                    ZUL_Sleep(5);
                } else if (answer == 1000) {
                    entries.push_back(RemoteLogSearchThread::SLogEntry::FromRecord(*record));
                } else {
                    break;
                }
            }
            NET_DVR_FindLogClose_V30(handle);
        }
        const QList<CTreeViewItem*> rows = builder.BuildRows(entries, 0, static_cast<int>(entries.size()));
        benchmark::DoNotOptimize(rows.size());
        qDeleteAll(rows);
    }
}
BENCHMARK(BM_LogDrainAndRowsInOneLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

}  // namespace

// A recorder's log of 100,000 entries read through the window's log search
// operation and the device log search thread to its last page (collecting
// both searches, building and handing over 2,000 pages of 50 rows through
// the queued handshake) against the same drain of both searches followed by
// building the same rows in one plain loop. The thread should stay within
// 1.5 times the plain loop. The memory the thread holds per entry once it
// has collected them is reported as bytes_per_entry (at most 1 KiB: an entry
// is 12 KB).

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <QApplication>
#include <QEventLoop>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "LogSearchConfig.h"
#include "XRNetSDK.h"
#include "Zul.h"
#include "devlog/RemoteLogSearchThread.h"
#include "simctl/SimControl.h"
#include "BenchApplication.h"
#include "simctl/SimLogControl.h"

namespace {

using YKConfig::LogSearchConfig;
using YKConfig::RemoteLogSearchThread;

constexpr int kDeviceLogEntries = 100000;
constexpr time_t kFirstDeviceLogEntry = 1700000000;

// The simulated recorder with its long log, logged in once.
LONG LogRecorderLogin() {
    static const LONG login = [] {
        simctl::Reset();
        std::string error;
        simctl::LoadScenarioText(R"({"devices": [{"id": "nvr", "address": "192.0.2.10", "password": "Pass1234",
            "deviceType": 2201, "analogChannels": 16}]})",
                                 &error);
        ROV_OVO_Dazo();
        std::vector<simctl::DeviceLogEntry> entries;
        entries.reserve(kDeviceLogEntries);
        for (int i = 0; i < kDeviceLogEntries; ++i) {
            simctl::DeviceLogEntry entry;
            entry.time = kFirstDeviceLogEntry + i;
            entry.major = 1 + i % 4;
            entry.minor = entry.major == 4 ? 0xA1 : 0x70;
            // One in fifty is a disk's S.M.A.R.T. record, read by the second search.
            entry.smart = i % 50 == 49;
            if (entry.smart) {
                entry.major = 4;
                entry.minor = 0xA2;
            }
            entry.channel = static_cast<uint32_t>(i % 17);
            entry.netUser = "admin";
            entry.address = i % 3 == 0 ? "::" : "192.0.2.7";
            entry.info = "Remote login from the operator's client,\nentry " + std::to_string(i);
            entries.push_back(entry);
        }
        simctl::SetDeviceLog("nvr", entries);
        NET_DVR_DEVICEINFO_V30 info{};
        return NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Pass1234", &info);
    }();
    return login;
}

size_t LibraryHeapInUse() { return mallinfo2().uordblks; }

void BM_DeviceLogThreadToLastPage(benchmark::State& state) {
    StartBenchApplication();
    const LONG login = LogRecorderLogin();
    double bytesPerEntry = 0;
    for (auto _ : state) {
        LogSearchConfig search;
        search.m_lUserID = login;
        RemoteLogSearchThread thread;
        QObject receiver;
        // The page's table keeps the rows it was handed until the next
        // search clears it: they are freed once the search is over, not
        // while the thread is still building the next pages.
        QList<YKConfig::CTreeViewItem*> table;
        size_t heldAtFirstPage = 0;
        const size_t before = LibraryHeapInUse();
        QObject::connect(&thread, &RemoteLogSearchThread::SetLogInfoToView, &receiver,
                         [&](const QList<YKConfig::CTreeViewItem*>& page, int, int) {
                             if (heldAtFirstPage == 0) {
                                 heldAtFirstPage = LibraryHeapInUse();
                             }
                             table.append(page);
                             thread.StartNow();
                         });
        // The page's event loop: it sleeps until a page or the end arrives.
        QEventLoop loop;
        QObject::connect(&thread, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        thread.SetQueryInfo(0, 0, 0, nullptr, nullptr, nullptr, &search, LogSearchConfig::kRecorder);
        thread.start();
        loop.exec();
        QCoreApplication::processEvents();
        const size_t rows = static_cast<size_t>(table.size());
        qDeleteAll(table);
        if (rows != static_cast<size_t>(kDeviceLogEntries)) {
            state.SkipWithError("the thread lost rows");
            break;
        }
        bytesPerEntry =
            heldAtFirstPage > before ? static_cast<double>(heldAtFirstPage - before) / kDeviceLogEntries : 0;
    }
    state.counters["bytes_per_entry"] = bytesPerEntry;
    state.counters["sizeof_entry"] = sizeof(RemoteLogSearchThread::SLogEntry);
}
BENCHMARK(BM_DeviceLogThreadToLastPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

// The same drain and rows without paging or handing over.
void BM_DeviceLogDrainAndRowsInOneLoop(benchmark::State& state) {
    StartBenchApplication();
    const LONG login = LogRecorderLogin();
    RemoteLogSearchThread builder;
    for (auto _ : state) {
        LogSearchConfig search;
        search.m_lUserID = login;
        search.m_iDevKind = LogSearchConfig::kRecorder;
        tagVEDIOPLATLOG zeros{};
        std::vector<RemoteLogSearchThread::SLogEntry> entries;
        auto record = std::make_unique<YKConfig::tagDEVICE_LOG>();
        for (const int smart : {0, 1}) {
            const LONG handle = search.FindDeviceLog(0, 0, 0, &zeros, nullptr, nullptr, smart);
            for (;;) {
                std::memset(record.get(), 0, sizeof(YKConfig::tagDEVICE_LOG));
                const LONG answer = search.FindNextDeviceLog(handle, record.get());
                if (answer == NET_DVR_ISFINDING) {
                    ZUL_Sleep(5);
                } else if (answer == NET_DVR_FILE_SUCCESS) {
                    entries.push_back(RemoteLogSearchThread::SLogEntry::FromRecord(*record));
                } else {
                    break;
                }
            }
            search.FindDeviceLogClose(handle);
        }
        const QList<YKConfig::CTreeViewItem*> rows = builder.BuildRows(entries, 0, static_cast<int>(entries.size()));
        benchmark::DoNotOptimize(rows.size());
        qDeleteAll(rows);
    }
}
BENCHMARK(BM_DeviceLogDrainAndRowsInOneLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

}  // namespace

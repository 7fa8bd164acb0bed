// The device log page's Search over a recorder's log of 20,000 entries, from
// the press until the progress dialog has closed with every row in the
// table (offscreen), against the search thread alone handing the same pages
// to a receiver that drops them. The page should stay within 3 times the
// thread alone: showing a page costs little beside reading it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>

#include <string>
#include <vector>

#include "CDevConfigUnify.h"
#include "LogSearchConfig.h"
#include "Public/Table/CTableView.h"
#include "XRNetSDK.h"
#include "devlog/CRemoteLog.h"
#include "devlog/RemoteLogSearchThread.h"
#include "simctl/SimControl.h"
#include "simctl/SimLogControl.h"

namespace {

using YKConfig::LogSearchConfig;
using YKConfig::RemoteLogSearchThread;

constexpr int kDevLogPageEntries = 20000;
constexpr time_t kDevLogPageFirstEntry = 1700000000;

void StartDevLogPageApplication() {
    static QApplication* application = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char program[] = "ostrelle_bench";
        static char* argv[] = {program, nullptr};
        return QCoreApplication::instance() != nullptr ? nullptr : new QApplication(argc, argv);
    }();
    (void)application;
}

// A recorder of its own with the log, beside whatever the other benchmarks
// put in the world.
LONG DevLogPageRecorderLogin() {
    static const LONG login = [] {
        ROV_OVO_Dazo();
        std::string error;
        simctl::AddDevice(R"({"id": "devlog-bench", "address": "192.0.2.210", "password": "Pass1234",
            "deviceType": 2201, "analogChannels": 4})",
                          &error);
        std::vector<simctl::DeviceLogEntry> entries;
        entries.reserve(kDevLogPageEntries);
        for (int i = 0; i < kDevLogPageEntries; ++i) {
            simctl::DeviceLogEntry entry;
            entry.time = kDevLogPageFirstEntry + i;
            entry.major = 1 + i % 3;
            entry.minor = 0x70;
            entry.channel = static_cast<uint32_t>(i % 5);
            entry.netUser = "admin";
            entry.address = "192.0.2.7";
            entry.info = "Remote login from the operator's client, entry " + std::to_string(i);
            entries.push_back(entry);
        }
        simctl::SetDeviceLog("devlog-bench", entries);
        NET_DVR_DEVICEINFO_V30 info{};
        return NET_DVR_Login_V30("192.0.2.210", 8000, "admin", "Pass1234", &info);
    }();
    return login;
}

void BM_DeviceLogPageSearchUntilTheProgressCloses(benchmark::State& state) {
    StartDevLogPageApplication();
    const LONG login = DevLogPageRecorderLogin();
    YKConfig::CDevConfigUnify hub(1);
    hub.SetUserID(login);
    for (auto _ : state) {
        YKConfig::CRemoteLog page(nullptr);
        page.SetDevConfigUnify(&hub);
        page.ShowWnd();
        // The progress dialog runs modally and closes itself at the last row.
        page.findChild<QPushButton*>(QStringLiteral("m_pLogSearchBtn"))->click();
        QCoreApplication::processEvents();
        if (page.findChild<YKConfig::CTableView*>(QStringLiteral("m_pLogTreeView"))->GetRowCount() !=
            kDevLogPageEntries) {
            state.SkipWithError("the table lacks rows");
            break;
        }
    }
}
BENCHMARK(BM_DeviceLogPageSearchUntilTheProgressCloses)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DeviceLogPageBaselineThreadToADroppingReceiver(benchmark::State& state) {
    StartDevLogPageApplication();
    const LONG login = DevLogPageRecorderLogin();
    for (auto _ : state) {
        LogSearchConfig search;
        search.m_lUserID = login;
        RemoteLogSearchThread thread;
        QObject receiver;
        int rows = 0;
        QObject::connect(&thread, &RemoteLogSearchThread::SetLogInfoToView, &receiver,
                         [&](const QList<YKConfig::CTreeViewItem*>& page, int, int) {
                             rows += page.size();
                             qDeleteAll(page);
                             thread.StartNow();
                         });
        QEventLoop loop;
        QObject::connect(&thread, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        tagVEDIOPLATLOG zeros{};
        NET_DVR_TIME start{};
        NET_DVR_TIME stop{};
        thread.SetQueryInfo(0, 0, 0, &zeros, &start, &stop, &search, LogSearchConfig::kRecorder);
        thread.start();
        loop.exec();
        QCoreApplication::processEvents();
        if (rows != kDevLogPageEntries) {
            state.SkipWithError("the thread lost rows");
            break;
        }
    }
}
BENCHMARK(BM_DeviceLogPageBaselineThreadToADroppingReceiver)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

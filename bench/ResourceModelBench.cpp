// What one 64-channel recorder logging in costs the shared models: its
// device event on the device list and its 64 camera events on the group
// tree, queued by the login on a worker thread and applied on the GUI
// thread. The site around it has 1,024 or 16,384 cameras (sites made
// by the site builder: recorders of 64 cameras, one group each). A camera
// event must not walk the whole tree, so the cost per event at 16,384 may
// be at most twice that at 1,024: the counter "ratio_to_1024" of the large
// run compares the two of the same run.

#include <benchmark/benchmark.h>

#include "BenchApplication.h"
#include "BenchScale.h"
#include "BenchSite.h"

#include <QApplication>
#include <QDir>
#include <QProcess>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "CSiteBuilder.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "Public/CSingleton.h"
#include "Public/CStoredSecret.h"
#include "Public/KeloUtility.h"
#include "Public/StringResource.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/DeviceModel.h"
#include "StreamClient.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"

namespace {

using Kelo7310::CDevice;
using Kelo7310::CHandle;
using Kelo7310::CSingleton;

constexpr int kResourceChannels = 64;
constexpr int kEventsPerLogin = kResourceChannels + 1;

// Made once per size by the site builder's program, then loaded here as
// the program loads its installation.
class ResourceSite {
public:
    explicit ResourceSite(int recorders) : recorders(recorders) {
        const QString folder = QStringLiteral(KELO_BENCH_SITES "/recorders-%1").arg(recorders);
        if (BuildAndLoadBenchSite(folder, recorders, kResourceChannels).empty()) {
            return;
        }
        CSingleton<Kelo7310::CSMSMgr>::Instance()->InitSMSMgr();
        Kelo7310::CGroupMgr::Instance()->InitGroupMgr();
        deviceModel = std::make_unique<DeviceModel>(nullptr);
        groupModel = std::make_unique<CGroupModel>(nullptr);
        ready = true;
    }
    ~ResourceSite() {
        groupModel.reset();
        deviceModel.reset();
        if (ready) {
            Kelo7310::CGroupMgr::Instance()->UninitGroupMgr();
            CSingleton<Kelo7310::CSMSMgr>::Instance()->UninitSMSMgr();
            Devices()->UninitDeviceMgr();
            CSingleton<Kelo7310::CNVRMgr>::Instance()->UninitNVRMgr();
        }
    }

    static Kelo7310::CDeviceMgr* Devices() { return CSingleton<Kelo7310::CDeviceMgr>::Instance(); }

    const int recorders;
    bool ready = false;
    std::unique_ptr<DeviceModel> deviceModel;
    std::unique_ptr<CGroupModel> groupModel;
};

double g_perEventAt1024 = 0;

void BM_OneRecorderLogsIn(benchmark::State& state) {
    StartBenchApplication();
    static const bool sdk = ROV_OVO_Dazo() && NET_DVR_SetConnectTime(50, 0) && InitStreamClientLib() == 0;
    const int recorders = static_cast<int>(state.range(0));
    // Loaded for this run only: the managers are the process's own, and
    // they must be stopped while the singletons they use still live.
    ResourceSite site(recorders);
    if (!sdk || !site.ready || site.groupModel->GetStreamCount(0) != kResourceChannels) {
        state.SkipWithError("the site could not be made or loaded");
        return;
    }
    // The recorder in the middle of the tree.
    const CHandle<CDevice> device = site.deviceModel->GetDevice(recorders / 2);
    int applied = 0;
    const QMetaObject::Connection cameras =
        // Queued behind the model's own slot: counted once applied.
        QObject::connect(site.groupModel.get(), &CGroupModel::SignalStreamEvent, site.groupModel.get(),
                         [&](CStreamEvent& event) {
                             applied += event.m_nState == Kelo7310::CObservableStream::StateEnable ? 1 : 0;
                         });
    const QMetaObject::Connection logins =
        QObject::connect(site.deviceModel.get(), &DeviceModel::DeviceLogin, [&] { ++applied; });

    // The login runs on a worker, where its notifications only queue the
    // events; what is timed is the GUI thread applying them.
    std::chrono::duration<double> total{0};
    for (auto _ : state) {
        state.PauseTiming();
        device->Logout();
        QCoreApplication::processEvents();
        applied = 0;
        std::thread([&] { device->Login(); }).join();
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        while (applied < kEventsPerLogin) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        total += std::chrono::steady_clock::now() - start;
    }
    QObject::disconnect(cameras);
    QObject::disconnect(logins);
    const double perEvent = total.count() * 1e6 / (static_cast<double>(state.iterations()) * kEventsPerLogin);
    ReportCameraScale(state, recorders * kResourceChannels, "us_per_event", perEvent, g_perEventAt1024);
}

}  // namespace

// Fixed iterations: one call per size, so each site is made and loaded once.
BENCHMARK(BM_OneRecorderLogsIn)
    ->Arg(1024 / kResourceChannels)
    ->Arg(16384 / kResourceChannels)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(40);

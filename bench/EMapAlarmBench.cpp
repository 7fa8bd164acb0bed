// What one alarm start and its finish cost the e-map's alarm store, with the
// items of one shown map registered: the map of the first group with 16
// camera items and two region items leading to the maps of two other groups
// (16 hot spots each), the same in every case. The installations have 1,024
// or 16,384 cameras in 64 groups, every group with a map (sites made by the
// site builder: 64 recorders of 16 or 256 cameras, one group each). The
// store finds an alarm's cameras through its index, so the cost per alarm at
// 16,384 may be at most twice that at 1,024: the counter "ratio_to_1024" of
// the large run compares the two of the same run.

#include <benchmark/benchmark.h>

#include "BenchApplication.h"
#include "BenchScale.h"
#include "BenchSite.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QProcess>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "BusinessRelated/CameraLookup.h"
#include "CSiteBuilder.h"
#include "ElectronicMap/CCameraNode.h"
#include "ElectronicMap/CEMapNode.h"
#include "ElectronicMap/CEMapStreamAlarm.h"
#include "ElectronicMap/CHotRegionNode.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/EmapMgr/CEmapMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "Public/CSingleton.h"
#include "Public/CStoredSecret.h"
#include "Public/KeloUtility.h"
#include "Public/StringResource.h"
#include "simctl/SimControl.h"

namespace {

using Kelo7310::CEmap;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CSingleton;
using Kelo7310::CStream;

constexpr int kEMapBenchGroups = 64;
constexpr int kEMapBenchShown = 16;

// A site of 64 recorders made once per size by the site builder's program,
// loaded as the program loads its installation, every group given a map.
class EMapBenchSite {
public:
    explicit EMapBenchSite(int channels) {
        const QString folder = QStringLiteral(KELO_BENCH_SITES "/emap-%1").arg(channels);
        if (BuildAndLoadBenchSite(folder, kEMapBenchGroups, channels).empty()) {
            return;
        }
        CSingleton<Kelo7310::CSMSMgr>::Instance()->InitSMSMgr();
        Kelo7310::CGroupMgr::Instance()->InitGroupMgr();
        Kelo7310::CEmapMgr::Instance()->InitEmapMgr();
        Kelo7310::CGroupMgr::Instance()->GetAllGroups(groups);
        Kelo7310::CDBTransaction transaction;
        for (const CHandle<CGroup>& group : groups) {
            CHandle<CEmap> map = Kelo7310::CEmapMgr::Instance()->FindEmap(group);
            maps.push_back(map.Empty() ? Kelo7310::CEmapMgr::Instance()->CreateEmap(group, "/maps/plan.png") : map);
        }
        transaction.Commit();
        ready = groups.size() == static_cast<std::size_t>(kEMapBenchGroups) && !maps.back().Empty();
    }
    ~EMapBenchSite() {
        maps.clear();
        groups.clear();
        if (ready) {
            Kelo7310::CEmapMgr::Instance()->UninitEmapMgr();
            Kelo7310::CGroupMgr::Instance()->UninitGroupMgr();
            CSingleton<Kelo7310::CSMSMgr>::Instance()->UninitSMSMgr();
            CSingleton<Kelo7310::CDeviceMgr>::Instance()->UninitDeviceMgr();
            CSingleton<Kelo7310::CNVRMgr>::Instance()->UninitNVRMgr();
        }
    }

    std::vector<CHandle<CGroup>> groups;
    std::vector<CHandle<CEmap>> maps;
    bool ready = false;
};

std::vector<CHandle<CStream>> EMapBenchCameras(const CHandle<CGroup>& group) {
    std::vector<CHandle<CStream>> cameras;
    group->GetAllStreams(cameras);
    return cameras;
}

double g_eMapPerAlarmAt1024 = 0;

void BM_EMapAlarmStartAndFinish(benchmark::State& state) {
    StartBenchApplication();
    const int channels = static_cast<int>(state.range(0));
    EMapBenchSite site(channels);
    if (!site.ready) {
        state.SkipWithError("the site could not be made or loaded");
        return;
    }
    // The shown map: the first group's, its first cameras as hot spots, and
    // regions to the second and third groups' maps, which show their first
    // cameras too.
    for (int g = 0; g < 3; ++g) {
        const std::vector<CHandle<CStream>> cameras = EMapBenchCameras(site.groups[g]);
        for (int c = 0; c < kEMapBenchShown && c < static_cast<int>(cameras.size()); ++c) {
            site.maps[g]->CreateHotSpot(cameras[c]);
        }
    }
    std::vector<Kelo7310::CHandle<Kelo7310::CHotZone>> zones;
    for (int g = 1; g < 3; ++g) {
        zones.push_back(site.maps[0]->CreateHotZone("to " + std::to_string(g), 10, 10, 0xFF00FF00u, 0,
                                                    site.maps[g]->GetEmapData().LSH));
    }
    auto store = std::make_unique<CEMapStreamAlarm>();
    QGraphicsScene scene;
    auto* picture = new CEMapNode;
    scene.addItem(picture);
    const std::vector<CHandle<CStream>> shown = EMapBenchCameras(site.groups[0]);
    for (int c = 0; c < kEMapBenchShown; ++c) {
        store->InsertToNotifyList(new CCameraNode(shown[c], QStringLiteral("cam"), picture));
    }
    for (auto& zone : zones) {
        auto* region = new CHotRegionNode(nullptr, picture);
        region->SetHHotRegion(zone);
        store->InsertHotRegionToList(region);
    }

    // An alarm of a camera shown on the second group's map, in the middle of
    // its hot spots.
    CHandle<CStream> camera = EMapBenchCameras(site.groups[1])[kEMapBenchShown / 2];
    tagEmapAlarmInfo info;
    if (!GetDeviceInfoByHStream(info.iDeviceLSH, info.iChannelLSH, camera)) {
        state.SkipWithError("the alarm's camera has no channel");
        return;
    }
    info.strAlarmInfo = QStringLiteral("12:00:00 Motion Detection");

    std::chrono::duration<double> total{0};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        store->ProcessAlarm(info);
        store->OnCleanHotspotAlarm(info);
        total += std::chrono::steady_clock::now() - start;
    }
    store.reset();
    const double perAlarm = total.count() * 1e6 / static_cast<double>(state.iterations());
    ReportCameraScale(state, kEMapBenchGroups * channels, "us_per_alarm", perAlarm, g_eMapPerAlarmAt1024);
}

}  // namespace

BENCHMARK(BM_EMapAlarmStartAndFinish)
    ->Arg(1024 / kEMapBenchGroups)
    ->Arg(16384 / kEMapBenchGroups)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);

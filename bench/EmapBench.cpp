// What the e-map page costs on a large map: a 4000 x 3000 picture with 256
// camera hot spots and 64 hot regions (to the maps of 64 other groups), all
// in the site's database. Two steps are timed: showing the map (picture,
// thumbnail, items from the rows) and one zoom step with the position writes
// it causes once the held clock has been stepped 500 ms. Each has a baseline
// made in the same run: as many plain pixmap items placed (and scaled), with
// the same rows read (and written, with the scaled places and the map's
// scale, through the table classes). The counters "ratio_show" and
// "ratio_zoom" compare the page with its baseline.

#include <benchmark/benchmark.h>

#include "BenchApplication.h"
#include "BenchSite.h"

#include <QAbstractItemView>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSlider>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ResourceModel/CModelManager.h"
#include "ElectronicMap/CElectronicMap.h"
#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DataProcess/CEmapDataProcess.h"
#include "InfoMgr/DataProcess/CHotSpotDataProcess.h"
#include "InfoMgr/DataProcess/CHotZoneDataProcess.h"
#include "InfoMgr/EmapMgr/CEmapMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CSingleton.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/EmapModel.h"
#include "ResourceModel/CEMapGroupView.h"
#include "Zul.h"

namespace {

using Kelo7310::CHandle;
using Kelo7310::CSingleton;

constexpr int kEmapBenchSpots = 256;
constexpr int kEmapBenchRegions = 64;
constexpr int kEmapBenchWidth = 4000;
constexpr int kEmapBenchHeight = 3000;

QString EmapBenchPicture(const QString& path, int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(226, 230, 224));
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(90, 90, 90), 6));
    for (int x = 0; x < width; x += 400) {
        painter.drawLine(x, 0, x, height);
    }
    for (int y = 0; y < height; y += 300) {
        painter.drawLine(0, y, width, y);
    }
    painter.end();
    picture.save(path, "PNG");
    return path;
}

// 65 recorders of 4 cameras, one group each; the first group also holds
// the cameras of the others (256 in all), every group has a map, and the
// first map carries a hot spot for each of its cameras and a region to
// every other map.
struct EmapBenchSite {
    QTemporaryDir folder;
    std::vector<CHandle<Kelo7310::CGroup>> groups;
    std::vector<CHandle<Kelo7310::CEmap>> maps;
    std::string error;

    EmapBenchSite() {
        StartBenchApplication();
        ZUL_Clock_SetManual(1773144000LL * 1000);
        if (BuildAndLoadBenchSite(folder.path() + "/site", kEmapBenchRegions + 1, 4).empty()) {
            error = "the site could not be made";
            return;
        }
        CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->InitSystemMgr();
        CSingleton<Kelo7310::CSMSMgr>::Instance()->InitSMSMgr();
        Kelo7310::CGroupMgr::Instance()->InitGroupMgr();
        Kelo7310::CEmapMgr::Instance()->InitEmapMgr();
        Kelo7310::CUserMgr* users = CSingleton<Kelo7310::CUserMgr>::Instance();
        users->InitUserMgr();
        if (users->RegisterSuperAdmin("bench", "Bench12345") == nullptr || !users->Login("bench", "Bench12345")) {
            error = "no user could log in";
            return;
        }
        Kelo7310::CGroupMgr::Instance()->GetAllGroups(groups);
        if (groups.size() < static_cast<size_t>(kEmapBenchRegions + 1)) {
            error = "the site has too few groups";
            return;
        }
        const QString large = EmapBenchPicture(folder.path() + "/large.png", kEmapBenchWidth, kEmapBenchHeight);
        const QString small = EmapBenchPicture(folder.path() + "/small.png", 400, 300);
        Kelo7310::CDBTransaction transaction;
        std::vector<CHandle<Kelo7310::CStream>> cameras;
        groups[0]->GetAllStreams(cameras);
        unsigned long position = cameras.size();
        for (size_t g = 1; g < groups.size() && cameras.size() < static_cast<size_t>(kEmapBenchSpots); ++g) {
            std::vector<CHandle<Kelo7310::CStream>> others;
            groups[g]->GetAllStreams(others);
            for (const auto& other : others) {
                if (cameras.size() < static_cast<size_t>(kEmapBenchSpots)) {
                    cameras.push_back(groups[0]->CreateStream(other->GetChannelHandle(), position++));
                }
            }
        }
        for (size_t g = 0; g <= static_cast<size_t>(kEmapBenchRegions); ++g) {
            maps.push_back(
                Kelo7310::CEmapMgr::Instance()->CreateEmap(groups[g], (g == 0 ? large : small).toStdString()));
        }
        for (size_t i = 0; i < cameras.size(); ++i) {
            CHandle<Kelo7310::CHotSpot> spot = maps[0]->CreateHotSpot(cameras[i]);
            spot->SetName("camera " + std::to_string(i));
            spot->SetPosition(100 + static_cast<int>(i % 16) * 240, 100 + static_cast<int>(i / 16) * 180);
        }
        for (int r = 1; r <= kEmapBenchRegions; ++r) {
            maps[0]->CreateHotZone("to " + std::to_string(r), 200 + (r % 8) * 460, 150 + (r / 8) * 340, 0xFF92BD56u, 0,
                                   maps[r]->GetEmapData().LSH);
        }
        transaction.Commit();
        CModelManager* models = CSingleton<CModelManager>::Instance();
        models->Clear();
        models->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));
        models->AddModel(CModelManager::kEmapModel, new EmapModel(nullptr));
    }
    ~EmapBenchSite() {
        maps.clear();
        groups.clear();
        EndBenchSite();
    }
};

using Clock = std::chrono::steady_clock;
double Micro(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void BM_EmapShowAndZoom(benchmark::State& state) {
    // Made for this run and gone after it, held clock included: what runs
    // next in the process finds none of it.
    EmapBenchSite site;
    if (!site.error.empty()) {
        state.SkipWithError(site.error.c_str());
        return;
    }
    auto* model = static_cast<EmapModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kEmapModel));
    CElectronicMap page;
    page.resize(1048, 726);
    page.show();
    QCoreApplication::processEvents();
    auto* tree = page.findChild<CEMapGroupView*>(QStringLiteral("m_pGroupsTree"));
    auto* slider = page.findChild<QSlider*>(QStringLiteral("m_pSliderMapSize"));
    const QModelIndex large = model->GetGroupIndex(site.groups[0]);
    const QModelIndex other = model->GetGroupIndex(site.groups[1]);
    const unsigned int mapKey = site.maps[0]->GetEmapData().LSH;
    const QString path = QString::fromStdString(site.maps[0]->GetEmapData().MapFilePath);

    double show = 0;
    double zoom = 0;
    double showBase = 0;
    double zoomBase = 0;
    int step = 0;
    for (auto _ : state) {
        tree->setCurrentIndex(other);
        page.ClickedGroup(other);
        auto start = Clock::now();
        tree->setCurrentIndex(large);
        page.ClickedGroup(large);
        show += Micro(Clock::now() - start);

        start = Clock::now();
        slider->setValue(step++ % 2 == 0 ? 60 : 50);
        CTimerFactory::AdvanceClock(500);
        zoom += Micro(Clock::now() - start);

        // The baseline: the same picture and items as plain pixmap items,
        // the same rows read, then scaled and written.
        start = Clock::now();
        QPixmapCache::clear();
        QGraphicsScene scene;
        auto* picture = scene.addPixmap(QPixmap(path));
        const QPixmap icon(QStringLiteral(":/images/eMap/camera.png"));
        std::vector<Kelo7310::tagHotSpotData> spots;
        Kelo7310::CHotSpotDataProcess::SelectByEMapLSH(spots, mapKey);
        std::vector<Kelo7310::tagHotZoneData> zones;
        Kelo7310::CHotZoneDataProcess::SelectByLocationEMapLSH(zones, mapKey);
        std::vector<QGraphicsPixmapItem*> items;
        for (const auto& spot : spots) {
            items.push_back(new QGraphicsPixmapItem(icon, picture));
            items.back()->setPos(spot.XPos, spot.YPos);
        }
        for (const auto& zone : zones) {
            items.push_back(new QGraphicsPixmapItem(icon, picture));
            items.back()->setPos(zone.XPos, zone.YPos);
        }
        showBase += Micro(Clock::now() - start);

        // The rows get new values, as a zoom's writes do: the database
        // skips a row written with what it holds already.
        start = Clock::now();
        const double factor = step % 2 == 0 ? 1.2 : 1.0 / 1.2;
        picture->setScale(step % 2 == 0 ? 1.2 : 1.0);
        for (auto* item : items) {
            item->setPos(item->pos() * factor);
        }
        {
            Kelo7310::CDBTransaction transaction;
            Kelo7310::tagEmapData mapRow = site.maps[0]->GetEmapData();
            mapRow.Scale = step % 2 == 0 ? 1.2 : 1.0;
            Kelo7310::CEmapDataProcess::Update(mapRow);
            size_t i = 0;
            for (auto& spot : spots) {
                spot.XPos = static_cast<int>(items[i]->pos().x());
                spot.YPos = static_cast<int>(items[i]->pos().y()) + step;
                ++i;
                Kelo7310::CHotSpotDataProcess::Update(spot);
            }
            for (auto& zone : zones) {
                zone.XPos = static_cast<int>(items[i]->pos().x());
                zone.YPos = static_cast<int>(items[i]->pos().y()) + step;
                ++i;
                Kelo7310::CHotZoneDataProcess::Update(zone);
            }
            transaction.Commit();
        }
        zoomBase += Micro(Clock::now() - start);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["us_show"] = show / n;
    state.counters["us_show_base"] = showBase / n;
    state.counters["ratio_show"] = showBase > 0 ? show / showBase : 0;
    state.counters["us_zoom"] = zoom / n;
    state.counters["us_zoom_base"] = zoomBase / n;
    state.counters["ratio_zoom"] = zoomBase > 0 ? zoom / zoomBase : 0;
    state.counters["hot_spots"] = page.GetCameraNodeCount();
    state.counters["hot_regions"] = page.GetHotRegionNodeCount();
}

}  // namespace

BENCHMARK(BM_EmapShowAndZoom)->Unit(benchmark::kMillisecond)->Iterations(10);

#include <QApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTreeView>

#include <string>
#include <vector>

#include "ResourceModel/CModelManager.h"
#include "CScreenSite.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "Playback/LockedType.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Playback/SynPlaybackRemote.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "ScreenWindows.h"
#include "playback/CPlayBackWidget.h"
#include "playback/CPlayBackWidgetPrivate.h"
#include "ResourceModel/CPlaybackGroupModel.h"
#include "playback/CPlaybackSearchThread.h"
#include "playback/CPlaybackWnd.h"
#include "simctl/SimControl.h"
#include "simctl/SimSearchControl.h"

namespace {

// The demo cameras with two recordings of hours this morning on every
// channel of every simulated device, so that whichever camera a window gets
// has files, and the timeline shows them as bars at its starting zoom of a
// whole day, where a minute is less than a pixel.
std::vector<Kelo7310::CHandle<Kelo7310::CStream>> ScreenPlaybackCameras(CScreenSite& site, time_t begin) {
    std::vector<Kelo7310::CHandle<Kelo7310::CStream>> cameras;
    std::string error;
    if (!site.BuildDemoMaps(&error)) {
        return cameras;
    }
    simctl::SearchRecord morning;
    morning.begin = begin;
    morning.end = begin + 2 * 3600;
    morning.fileName = "ch01_0800";
    morning.size = 2 * 3600 * 1000;
    simctl::SearchRecord noon = morning;
    noon.begin = begin + 3 * 3600;
    noon.end = begin + 5 * 3600;
    noon.fileName = "ch01_1100";
    const std::vector<simctl::SearchRecord> recordings{morning, noon};
    // Analog channels 1 to 16, and the IP channels from 33 on: the 8-channel
    // recorder's IP cameras are its channels 33 to 40.
    for (const std::string& device : simctl::DeviceIds()) {
        for (int channel = 1; channel <= 16; ++channel) {
            simctl::SetRecordings(device, channel, recordings);
        }
        for (int channel = 33; channel <= 40; ++channel) {
            simctl::SetRecordings(device, channel, recordings);
        }
    }
    // The page's camera tree lists the site's groups.
    CModelManager* models = Kelo7310::CSingleton<CModelManager>::Instance();
    if (models->GetModel(CModelManager::kPlaybackGroupModel) == nullptr) {
        models->AddModel(CModelManager::kPlaybackGroupModel, new CPlaybackGroupModel(nullptr));
    }
    for (const Kelo7310::CHandle<Kelo7310::CGroup>& group : site.Groups()) {
        std::vector<Kelo7310::CHandle<Kelo7310::CStream>> streams;
        group->GetAllStreams(streams);
        cameras.insert(cameras.end(), streams.begin(), streams.end());
    }
    return cameras;
}

// The page as a search leaves it: each window its remote playback and its
// camera's files and their spans, windows 0 to 3 in the step-keeping group.
void ScreenPlaybackInstall(CPlayBackWidget& page, int window, const Kelo7310::CHandle<Kelo7310::CStream>& camera,
                           time_t begin) {
    CPlayBackWidgetPrivate* data = page.Private();
    auto* remote = new Kelo7310::CPlaybackRemote();
    data->SetPlaybackRemote(window, remote);
    data->m_vecPlaybackWnd[window]->SetStream(camera);
    if (window <= 3) {
        data->m_pSynPlayback->AddPlaybackRemote(
            remote, reinterpret_cast<void*>(data->m_vecPlaybackWnd[window]->GetPlayWndId()));
    }
    std::vector<Kelo7310::CPlaybackFile*> files;
    remote->FindRocordFiles(files, static_cast<long>(begin - 3600), static_cast<long>(begin + 6 * 3600), 255,
                            Kelo7310::LockedType::All, std::string());
    data->m_mapRecordFiles.insert(static_cast<unsigned>(window), files);
    data->m_mapRecordTimes.insert(static_cast<unsigned>(window), CPlaybackSearchThread::Spans(files));
}

QPixmap ScreenPlaybackShot(QWidget* page) { return GrabScreenWindow(page); }

}  // namespace

// The page in 3x3 after a search of four cameras: three windows playing,
// the fourth paused.
QPixmap PicturePlaybackPage(CScreenSite& site) {
    const time_t begin = static_cast<time_t>(QDateTime(QDate::currentDate(), QTime(8, 0, 0)).toSecsSinceEpoch());
    const std::vector<Kelo7310::CHandle<Kelo7310::CStream>> cameras = ScreenPlaybackCameras(site, begin);
    if (cameras.size() < 4) {
        return QPixmap();
    }
    CPlayBackWidget page(nullptr);
    page.resize(1240, 960);
    page.move(10, 10);
    page.show();
    page.findChild<QTreeView*>("m_pPlayBackTreeView")->expandAll();
    page.OnNineCut();
    SettleScreen(600);
    for (int window = 0; window < 4; ++window) {
        ScreenPlaybackInstall(page, window, cameras[static_cast<size_t>(window)], begin);
    }
    page.OnSearchFinished();
    for (int window = 0; window < 4; ++window) {
        page.Private()->m_vecPlaybackWnd[window]->OnPlay();
    }
    SettleScreen(2500);
    page.Private()->m_vecPlaybackWnd[3]->OnPause();
    page.Private()->m_vecPlaybackWnd[1]->OnSelectedThis();
    SettleScreen(1200);
    QPixmap picture = ScreenPlaybackShot(&page);
    page.OnStopAllPlayback();
    SettleScreen(300);
    page.OnClose();
    return picture;
}

// The camera tree's menu on a group row: both groups' rows expanded, so
// "All Expand" is ticked.
QPixmap PicturePlaybackGroupMenu(CScreenSite& site) {
    const time_t begin = static_cast<time_t>(QDateTime(QDate::currentDate(), QTime(8, 0, 0)).toSecsSinceEpoch());
    if (ScreenPlaybackCameras(site, begin).empty()) {
        return QPixmap();
    }
    CPlayBackWidget page(nullptr);
    page.resize(1000, 760);
    page.move(10, 10);
    page.show();
    QTreeView* tree = page.findChild<QTreeView*>("m_pPlayBackTreeView");
    tree->expandAll();
    SettleScreen(600);
    QModelIndex group = tree->model()->index(0, 0);
    const QRect row = tree->visualRect(group);
    QPixmap picture;
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), CModalSeam::DialogHook(),
                                  [&](QMenu& menu, const QPoint&) -> QAction* {
                                      menu.popup(tree->viewport()->mapToGlobal(row.center()));
                                      SettleScreen(600);
                                      picture = ScreenPlaybackShot(&page);
                                      menu.close();
                                      return nullptr;
                                  });
    page.OnItemRightClicked(group);
    page.OnClose();
    return picture;
}

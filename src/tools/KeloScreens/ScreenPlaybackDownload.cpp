#include <QDateTime>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStandardItem>
#include <QTabWidget>

#include <string>
#include <vector>

#include "ResourceModel/CModelManager.h"
#include "CScreenSite.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "Playback/LockedType.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/DateTimeEdit/CDateTimeEdit.h"
#include "Public/Table/CStandardItemModel.h"
#include "ScreenWindows.h"
#include "playback/CPlayBackWidget.h"
#include "playback/CPlayBackWidgetPrivate.h"
#include "playback/CPlaybackDownLoad.h"
#include "playback/CPlaybackEditTag.h"
#include "ResourceModel/CPlaybackGroupModel.h"
#include "playback/CPlaybackWnd.h"
#include "simctl/SimControl.h"
#include "simctl/SimSearchControl.h"

#include <QCheckBox>

namespace {

// The demo's first camera with three recordings this morning, two tags and
// two motion hits, searched and playing in window 0 of a page in one
// division; null when the site has no camera.
struct DownloadScene {
    CPlaybackWnd* window = nullptr;
    time_t begin = 0;
};

DownloadScene ScreenDownloadScene(CScreenSite& site, CPlayBackWidget& page) {
    DownloadScene scene;
    std::string error;
    if (!site.BuildDemoMaps(&error) || site.Groups().empty()) {
        return scene;
    }
    const Kelo7310::CHandle<Kelo7310::CStream> camera = site.Groups()[0]->GetStream(0);
    if (camera.Empty()) {
        return scene;
    }
    const time_t begin = static_cast<time_t>(QDateTime(QDate::currentDate(), QTime(8, 0, 0)).toSecsSinceEpoch());
    std::vector<simctl::SearchRecord> recordings;
    for (int i = 0; i < 3; ++i) {
        simctl::SearchRecord recording;
        recording.begin = begin + 3600 * i;
        recording.end = recording.begin + 600;
        recording.fileName = "ch01_0" + std::to_string(8 + i) + "00";
        recording.size = 600 * 40000;
        recordings.push_back(recording);
    }
    simctl::RecordTag gate;
    gate.time = begin + 120;
    gate.name = "gate opened";
    simctl::RecordTag van;
    van.time = begin + 3700;
    van.name = "delivery van";
    const int channel = camera->GetChannelHandle()->GetChannelNo();
    for (const std::string& device : simctl::DeviceIds()) {
        simctl::SetRecordings(device, channel, recordings);
        simctl::SetRecordTags(device, channel, {gate, van});
        simctl::SetSmartHits(device, channel, {{begin + 60, begin + 200}, {begin + 3650, begin + 3900}});
    }
    CModelManager* models = Kelo7310::CSingleton<CModelManager>::Instance();
    if (models->GetModel(CModelManager::kPlaybackGroupModel) == nullptr) {
        models->AddModel(CModelManager::kPlaybackGroupModel, new CPlaybackGroupModel(nullptr));
    }
    page.resize(1000, 700);
    page.move(10, 10);
    page.show();
    page.OnOneCut();
    SettleScreen(600);
    CPlayBackWidgetPrivate* data = page.Private();
    auto* remote = new Kelo7310::CPlaybackRemote();
    data->SetPlaybackRemote(0, remote);
    CPlaybackWnd* window = data->m_vecPlaybackWnd[0];
    window->SetStream(camera);
    data->m_tmSearchStart = begin - 3600;
    std::vector<Kelo7310::CPlaybackFile*> files;
    remote->FindRocordFiles(files, static_cast<long>(begin - 3600), static_cast<long>(begin + 6 * 3600), 255,
                            Kelo7310::LockedType::All, std::string());
    data->m_mapRecordFiles.insert(0u, files);
    std::vector<Kelo7310::CPlaybackFile*> tags;
    remote->FindLabelFiles(tags, static_cast<long>(begin - 3600), static_cast<long>(begin + 6 * 3600), std::string());
    data->m_mapTagFiles.insert(0u, tags);
    window->OnPlay();
    SettleScreen(2500);
    scene.window = window;
    scene.begin = begin;
    return scene;
}

QPixmap ScreenDownloadClose(CPlayBackWidget& page, const QPixmap& picture) {
    page.StopAllDownLoad();
    page.OnStopAllPlayback();
    SettleScreen(300);
    page.OnClose();
    return picture;
}

// The dialog mid-download on tab `tab`: ticked rows or a period fetched at
// a trickle, so the states stand still for the picture.
QPixmap ScreenDownloadTab(CScreenSite& site, int tab) {
    CPlayBackWidget page(nullptr);
    const DownloadScene scene = ScreenDownloadScene(site, page);
    if (scene.window == nullptr) {
        return QPixmap();
    }
    scene.window->OnDownLoad();
    CPlaybackDownLoad* dialog = scene.window->DownLoadDlg();
    if (dialog == nullptr) {
        return ScreenDownloadClose(page, QPixmap());
    }
    dialog->move(60, 60);
    dialog->findChild<QTabWidget*>("m_pDownloadTabWidget")->setCurrentIndex(tab);
    if (tab == 0) {
        dialog->FileModel()->item(0, 0)->setCheckState(Qt::Checked);
        dialog->FileModel()->item(2, 0)->setCheckState(Qt::Checked);
    } else if (tab == 1) {
        dialog->BeginEdit(0)->setDateTime(QDateTime::fromSecsSinceEpoch(scene.begin + 60));
        dialog->EndEdit(0)->setDateTime(QDateTime::fromSecsSinceEpoch(scene.begin + 500));
        dialog->PeriodBox(0)->setChecked(true);
        dialog->BeginEdit(1)->setDateTime(QDateTime::fromSecsSinceEpoch(scene.begin + 3600));
        dialog->EndEdit(1)->setDateTime(QDateTime::fromSecsSinceEpoch(scene.begin + 3900));
        dialog->PeriodBox(1)->setChecked(true);
    } else {
        dialog->TagModel()->item(0, 0)->setCheckState(Qt::Checked);
        dialog->TagModel()->item(1, 0)->setCheckState(Qt::Checked);
    }
    dialog->OnDownLoad();
    SettleScreen(800);
    dialog->findChild<QLineEdit*>("m_pSpeedLineEdit")->setText("64");
    dialog->OnSetFlowControl();
    SettleScreen(2500);
    return ScreenDownloadClose(page, GrabScreen(dialog));
}

}  // namespace

QPixmap PicturePlaybackDownloadFiles(CScreenSite& site) { return ScreenDownloadTab(site, 0); }

QPixmap PicturePlaybackDownloadTime(CScreenSite& site) { return ScreenDownloadTab(site, 1); }

QPixmap PicturePlaybackDownloadTags(CScreenSite& site) { return ScreenDownloadTab(site, 2); }

// The tag edit dialog of a playing window with its two tags and a quick one.
QPixmap PicturePlaybackEditTag(CScreenSite& site) {
    CPlayBackWidget page(nullptr);
    const DownloadScene scene = ScreenDownloadScene(site, page);
    if (scene.window == nullptr) {
        return QPixmap();
    }
    scene.window->OnAddDefaultTag();
    scene.window->OnEditTag();
    CPlaybackEditTag* dialog = scene.window->EditTagDlg();
    if (dialog == nullptr) {
        return ScreenDownloadClose(page, QPixmap());
    }
    dialog->move(60, 60);
    SettleScreen(800);
    return ScreenDownloadClose(page, GrabScreen(dialog));
}

// A window with the whole-picture grid drawn, searched, its hits on the
// time line, and the grid chosen again for the picture.
QPixmap PicturePlaybackSmartSearch(CScreenSite& site) {
    CPlayBackWidget page(nullptr);
    const DownloadScene scene = ScreenDownloadScene(site, page);
    if (scene.window == nullptr) {
        return QPixmap();
    }
    scene.window->OnDrawFullScreen();
    {
        CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), &SettleScreenUntilFinished);
        scene.window->OnAnalysis();
    }
    scene.window->OnDrawFullScreen();
    SettleScreen(1500);
    const QPixmap picture = GrabScreenWindow(&page);
    return ScreenDownloadClose(page, picture);
}

#include <QDateTime>
#include <QLineEdit>
#include <QStandardItemModel>

#include <memory>
#include <vector>

#include "playback/CRemoteSearchDownLoad.h"
#include "CScreenSite.h"
#include "MainView/CStreamStateWnd.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "Playback/CDVRLabelFile.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "Public/CSingleton.h"
#include "ScreenWindows.h"

namespace {

// The demo recorder's first camera in a group, as the live view shows it.
Kelo7310::CHandle<Kelo7310::CStream> ScreenDemoCamera(CScreenSite& site) {
    auto* groups = Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance();
    Kelo7310::CHandle<Kelo7310::CGroup> group = groups->FindGroup(std::string("Entrance"));
    if (group.Empty()) {
        group = groups->CreateGroup("Entrance");
        std::vector<Kelo7310::CHandle<Kelo7310::CChannel>> channels;
        site.Devices()[0]->GetAllChannels(channels);
        group->CreateStream(channels[0], 0);
    }
    return group->GetStream(0);
}

}  // namespace

// Three samples of the camera while the client watches it live.
QPixmap PictureStreamState(CScreenSite& site) {
    Kelo7310::CHandle<Kelo7310::CStream> camera = ScreenDemoCamera(site);
    Kelo7310::CPreviewStream preview;
    preview.SetParem(camera);
    preview.StartPreview(0);
    CStreamStateWnd window(nullptr);
    window.SetHStream(camera);
    window.StartUpdate();
    for (int sample = 0; sample < 2; ++sample) {
        SettleScreen(1200);
        window.UpdateStreamState();
    }
    window.move(40, 40);
    window.show();
    SettleScreen();
    QPixmap picture = GrabScreen(&window);
    preview.StopPreview();
    return picture;
}

// Three tags of a day: the first fetched, the second in transfer, the
// third not chosen.
QPixmap PictureTagDownload(CScreenSite& site) {
    Kelo7310::CHandle<Kelo7310::CStream> camera = ScreenDemoCamera(site);
    const long morning = static_cast<long>(QDateTime(QDate::currentDate(), QTime(8, 15, 0)).toSecsSinceEpoch());
    std::vector<std::unique_ptr<Kelo7310::CPlaybackFile>> owned;
    owned.emplace_back(new Kelo7310::CDVRLabelFile("Delivery van", "1", morning));
    owned.emplace_back(new Kelo7310::CDVRLabelFile("Gate left open", "2", morning + 2460));
    owned.emplace_back(new Kelo7310::CDVRLabelFile("Visitor", "3", morning + 7325));
    std::vector<Kelo7310::CPlaybackFile*> tags;
    for (const auto& tag : owned) {
        tags.push_back(tag.get());
    }
    // An unbound playback object: the transfer is told to the dialog below
    // rather than run, so the picture shows the middle of it.
    Kelo7310::CPlaybackRemote remote;
    CRemoteSearchDownLoad dialog(nullptr, true);
    dialog.SetTitle(QObject::tr("Files download") + " Entrance-" + QString::fromStdString(camera->GetName()));
    dialog.SetDownloadFiles(tags, &remote);
    for (int row : {0, 1}) {
        dialog.GetModel()->item(row, CRemoteSearchDownLoad::ColumnID)->setCheckState(Qt::Checked);
    }
    dialog.OnDownLoad();
    REMOTE_PLAYBACK_DATA data;
    dialog.SetState(Kelo7310::CPlaybackRemote::StateDownloadStart, data);
    data.iValue = 0;
    dialog.SetState(Kelo7310::CPlaybackRemote::StateDownloadFileStart, data);
    dialog.SetState(Kelo7310::CPlaybackRemote::StateDownloadFileFinished, data);
    data.iValue = 1;
    dialog.SetState(Kelo7310::CPlaybackRemote::StateDownloadFileStart, data);
    dialog.GetSpeedEdit()->setText("2048");
    dialog.move(40, 40);
    dialog.show();
    SettleScreen();
    return GrabScreen(&dialog);
}

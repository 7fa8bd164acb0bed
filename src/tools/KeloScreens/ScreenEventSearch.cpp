/*
 * Stages recordings and events in the simulator, then pictures the event search's windows working
 * on them. The play window and the download dialog share one setup: a scene seeds the data and
 * searches it, and a window wrapper connects the found events to a play window and starts
 * playback. Once that playback runs, both pictures stop it before they return, while the window
 * still exists. The search page seeds alarm-input data of its own and is driven through its
 * widgets and slots. In each case the simulator must be filled before the search, since the search
 * can find only what is already there.
 */
#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QDateTime>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QStandardItemModel>

#include <memory>
#include <string>
#include <vector>

#include "AlarmEvent/CAlarmInputModel.h"
#include "AlarmEvent/CEventPlaybackPlayWnd.h"
#include "AlarmEvent/CEventSearch.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Public/CSingleton.h"
#include "simctl/SimControl.h"
#include "AlarmEvent/CEventSearchDownLoad.h"
#include "CScreenSite.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "Playback/PlaybackEvent/CPlaybackEvent.h"
#include "Public/CModalSeam.h"
#include "Public/CStreamDownloaderEvent.h"
#include "ScreenWindows.h"
#include "playback/CPlayWndBottom.h"
#include "AlarmEvent/CPlayWndGroup.h"
#include "simctl/SimEventControl.h"
#include "simctl/SimSearchControl.h"

namespace {

// The demo camera with a motion event this morning, found by an event
// search of its channel.
struct ScreenEventScene {
    Kelo7310::CHandle<Kelo7310::CStream> camera;
    QString group;
    // Owned by the scene; the play window gets only a raw pointer to it.
    std::unique_ptr<Kelo7310::CPlaybackEvent> event = std::make_unique<Kelo7310::CPlaybackEvent>();
    // Seconds since the epoch for 07:30 local time today; the times of recordings and motions are
    // offsets from it.
    long begin = 0;

    // Picks the camera, seeds the simulator and runs the search. False means that there is no demo
    // map, group or camera, or that the search call failed, and then nothing may be played.
    bool Build(CScreenSite& site) {
        std::string error;
        if (!site.BuildDemoMaps(&error) || site.Groups().empty()) {
            return false;
        }
        camera = site.Groups()[0]->GetStream(0);
        if (camera.Empty()) {
            return false;
        }
        group = QString::fromStdString(site.Groups()[0]->GetName());
        begin = static_cast<long>(QDateTime(QDate::currentDate(), QTime(7, 30, 0)).toSecsSinceEpoch());
        const Kelo7310::CHandle<Kelo7310::CChannel> channel = camera->GetChannelHandle();
        const int channelNo = channel->GetChannelNo();
        std::vector<simctl::SearchRecord> recordings;
        std::vector<simctl::SearchEvent> motions;
        // Makes five recordings of 120 seconds, ten minutes apart, each with a motion inside it.
        // For i = 2 the recording runs from 07:50:00 to 07:52:00 and its motion from 07:50:20 to
        // 07:51:20, which leaves footage on both sides of the event.
        for (int i = 0; i < 5; ++i) {
            simctl::SearchRecord recording;
            recording.begin = begin + 600 * i;
            recording.end = recording.begin + 120;
            recording.fileName = "ch01_07" + std::to_string(30 + 10 * i);
            recording.size = 120 * 1000;
            recordings.push_back(recording);
            simctl::SearchEvent motion;
            motion.begin = recording.begin + 20;
            motion.end = recording.begin + 80;
            motion.channels = {channelNo};
            motions.push_back(motion);
        }
        // Both simulated devices get the same data, so the search finds it whichever of them the
        // camera belongs to.
        for (const char* device : {"recorder", "cam-lobby"}) {
            simctl::SetRecordings(device, channelNo, recordings);
            simctl::SetEvents(device, motions);
        }
        // The search runs from 07:29 to 13:30, as 86400 / 4 is six hours. The last motion ends at
        // 08:11:20, well within it.
        return event->FindEventFiles(channel, begin - 60, begin + 86400 / 4);
    }
};

// The play window on the scene's camera, numbered by a window group.
struct ScreenEventWindow {
    // Members are destroyed in reverse order: the window goes first, then the group that was given
    // its address, and last the scene with the event that the window points to. Keep this order.
    ScreenEventScene scene;
    CPlayWndGroup group;
    CEventPlaybackPlayWnd window;

    bool Play(CScreenSite& site) {
        if (!scene.Build(site)) {
            return false;
        }
        window.setObjectName("m_pPlayWnd0");
        window.resize(520, 400);
        window.move(40, 40);
        window.show();
        group.AddPlay(std::vector<CEventPlaybackPlayWnd*>{&window});
        window.SetPlayBackEvent(scene.event.get());
        const unsigned channel = static_cast<unsigned>(scene.camera->GetChannelHandle()->GetChannelNo());
        group.SetAllPerIndex({channel, channel + 1, channel + 2}, {scene.camera});
        // The three lists run in parallel: the channel, the native window to draw in and the
        // camera's name stand at the same position. The window is shown earlier, so its play area
        // is in place when its id is passed on.
        if (!scene.event->SetPlayChannels({channel}, {reinterpret_cast<void*>(window.GetPlayWndId())},
                                          {scene.camera->GetName()}, scene.group.toStdString())) {
            return false;
        }
        window.Reset();
        window.SetStream(scene.camera);
        window.SetGroupAndStreamName(scene.group, QString::fromStdString(scene.camera->GetName()));
        // Starts 20 seconds into the first recording, which is exactly where its motion begins.
        return scene.event->StartPlayback(scene.begin + 20);
    }
};

}  // namespace

// An event recording of the demo camera playing in the event search's play
// window, its bottom bar up and its context menu open.
QPixmap PictureEventPlayWindow(CScreenSite& site) {
    ScreenEventWindow shown;
    if (!shown.Play(site)) {
        return QPixmap();
    }
    ScreenEventScene& scene = shown.scene;
    SettleScreen(3000);
    shown.window.SetOSDTime(scene.event->GetOSDTime());
    // sendEvent delivers the event before it returns, so the window has handled the pointer's
    // entry by the next statement.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&shown.window, &enter);
    // The bar follows the pointer, which the virtual display does not move.
    shown.window.GetBottomBanner()->show();
    SettleScreen(300);
    QPixmap picture;
    const QPoint menuAt = shown.window.mapToGlobal(QPoint(300, 110));
    // Only the menu hook is replaced; the message and dialog hooks are passed on as they were. The
    // hook runs inside RightMouseResponse, so the picture must be taken there, while the menu is
    // open. Returning a null action means that no entry was chosen.
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), CModalSeam::DialogHook(),
                                  [&](QMenu& menu, const QPoint&) -> QAction* {
                                      menu.popup(menuAt);
                                      SettleScreen(400);
                                      const QRect frame = shown.window.frameGeometry();
                                      // The menu may reach beyond the window, so the area is the
                                      // union of both, with 40 pixels more at the bottom.
                                      const QRect both = frame.united(menu.geometry()).adjusted(0, 0, 0, 40);
                                      picture = GrabScreenArea(both, {&shown.window});
                                      menu.close();
                                      return nullptr;
                                  });
    // The point passed here does not matter to the picture, because the hook ignores its own point
    // and opens the menu at menuAt.
    shown.window.RightMouseResponse(QPoint());
    scene.event->StopPlayback();
    SettleScreen(300);
    return picture;
}

// The play window's download dialog in the middle of a download: the first
// file done, the second coming, the third waiting.
QPixmap PictureEventDownload(CScreenSite& site) {
    ScreenEventWindow shown;
    if (!shown.Play(site)) {
        return QPixmap();
    }
    ScreenEventScene& scene = shown.scene;
    SettleScreen(1000);
    shown.window.OnDownLoad();
    CEventSearchDownLoad* dialog = shown.window.GetDownLoadDlg();
    if (dialog == nullptr) {
        scene.event->StopPlayback();
        return QPixmap();
    }
    QStandardItemModel* model = dialog->GetModel();
    // Row 3 exists only if at least four files are listed; the scene seeds five. Row 2 is left
    // unticked, so the list shows both states.
    for (int row : {0, 1, 3}) {
        model->item(row, CEventSearchDownLoad::ColumnID)->setCheckState(Qt::Checked);
    }
    // The downloader's reports are told to the dialog, so the picture holds
    // the middle of the transfer however fast the demo recorder answers.
    dialog->OnDownLoad();
    // The real transfer is stopped right after the dialog started it, and the pause lets reports
    // already under way arrive before the made-up ones.
    scene.event->GetStreamDownloader(0)->StopDownload(false);
    SettleScreen(300);
    // One report object is reused, so a field keeps its value until it is set again: the finished
    // report still carries index 0 from the start before it. File 1 gets a start but no finish,
    // which leaves it in progress.
    qKelo7310::CStreamDownloaderEvent report;
    report.m_nState = Kelo7310::CObservableStreamDownloader::StateStart;
    dialog->OnStreamDownloaderEvent(report);
    report.m_nState = Kelo7310::CObservableStreamDownloader::StateFileStart;
    report.m_nDownloadIndex = 0;
    dialog->OnStreamDownloaderEvent(report);
    report.m_nState = Kelo7310::CObservableStreamDownloader::StateFileFinished;
    dialog->OnStreamDownloaderEvent(report);
    report.m_nState = Kelo7310::CObservableStreamDownloader::StateFileStart;
    report.m_nDownloadIndex = 1;
    dialog->OnStreamDownloaderEvent(report);
    dialog->move(120, 80);
    SettleScreen(600);
    QPixmap picture = GrabScreen(dialog);
    scene.event->StopPlayback();
    return picture;
}

// The event search page after an alarm-input search of the first demo
// group: the results listed, the time line marked and four windows playing
// the channels the input triggered.
QPixmap PictureEventSearchPage(CScreenSite& site) {
    std::string error;
    if (!site.BuildDemoMaps(&error) || site.Groups().empty()) {
        return QPixmap();
    }
    EnsureGroupModel();
    std::vector<Kelo7310::CHandle<Kelo7310::CStream>> cameras;
    site.Groups()[0]->GetAllStreams(cameras);
    if (cameras.empty()) {
        return QPixmap();
    }
    const Kelo7310::CHandle<Kelo7310::CDevice> device =
        Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->FindDevice(cameras[0]->GetChannelHandle());
    std::vector<Kelo7310::CHandle<Kelo7310::CAlarmIn>> inputs;
    device->GetAlarmIns(inputs);
    if (inputs.empty()) {
        return QPixmap();
    }
    // Every channel of the group's recorder recorded this morning; the first
    // alarm input triggered its channels eight times.
    const long begin = static_cast<long>(QDateTime(QDate::currentDate(), QTime(7, 30, 0)).toSecsSinceEpoch());
    std::vector<int> channels;
    for (const auto& camera : cameras) {
        const Kelo7310::CHandle<Kelo7310::CChannel> channel = camera->GetChannelHandle();
        // Channel numbers have a meaning only within one device, so cameras of the group that sit
        // on another device are left out.
        if (!channel.Empty() && channel->GetHostDevice() == device.CurrentLink()) {
            channels.push_back(channel->GetChannelNo());
        }
    }
    std::vector<simctl::SearchEvent> alarms;
    // Eight alarms of 90 seconds, one every 15 minutes: the first begins at 07:30:00, the last at
    // 09:15:00. Each names all the collected channels as triggered.
    for (int i = 0; i < 8; ++i) {
        simctl::SearchEvent alarm;
        alarm.begin = begin + 900 * i;
        alarm.end = alarm.begin + 90;
        alarm.majorType = 1;
        alarm.alarmInput = 0;
        alarm.channels = channels;
        alarms.push_back(alarm);
    }
    for (const std::string& id : simctl::DeviceIds()) {
        for (int channel : channels) {
            std::vector<simctl::SearchRecord> recordings;
            for (const simctl::SearchEvent& alarm : alarms) {
                simctl::SearchRecord recording;
                // Each recording reaches 30 seconds beyond its alarm on both sides, 150 seconds in
                // all. The first runs from 07:29:30 to 07:32:00. The start time in the file name
                // keeps the names within a channel distinct.
                recording.begin = alarm.begin - 30;
                recording.end = alarm.end + 30;
                recording.fileName = "ch" + std::to_string(channel) + "_" + std::to_string(recording.begin);
                recording.size = 150 * 1000;
                recordings.push_back(recording);
            }
            simctl::SetRecordings(id, channel, recordings);
        }
        simctl::SetEvents(id, alarms);
    }
    CEventSearch page(nullptr);
    page.resize(1240, 900);
    page.move(10, 10);
    page.show();
    // The widgets are found by object name, so renaming one in the page makes its lookup null and
    // the picture empty.
    auto* inputKind = page.findChild<QRadioButton*>("m_pRBtnInput");
    auto* groupCombo = page.findChild<QComboBox*>("m_pCmbGroup");
    auto* inputCombo = page.findChild<QComboBox*>("m_pCmbIO");
    if (inputKind == nullptr || groupCombo == nullptr || inputCombo == nullptr) {
        return QPixmap();
    }
    inputKind->setChecked(true);
    groupCombo->setCurrentIndex(0);
    QAbstractItemModel* io = inputCombo->model();
    for (int row = 0; row < io->rowCount(); ++row) {
        const QModelIndex index = io->index(row, 0);
        // An input number can occur on several devices, so a row must match both the device key
        // and the number. If no row does, the combo box keeps its current entry.
        if (index.data(CAlarmInputModel::kDeviceKeyRole).toUInt() == device->GetLSH() &&
            index.data(CAlarmInputModel::kAlarmInNumberRole).toUInt() == inputs[0]->GetNumber()) {
            inputCombo->setCurrentIndex(row);
        }
    }
    SettleScreen(300);
    // The search comes first because playing needs its results. After the grab, the windows are
    // stopped before the page is closed.
    page.OnSearchEvent();
    page.OnPlay();
    SettleScreen(3000);
    QPixmap picture = GrabScreen(&page);
    page.OnStopAll();
    SettleScreen(300);
    page.OnClose();
    return picture;
}

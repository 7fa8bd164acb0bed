#include <QDateTime>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTreeView>

#include <string>
#include <vector>

#include "ResourceModel/CModelManager.h"
#include "CScreenSite.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "Public/CSingleton.h"
#include "Public/CModalSeam.h"
#include "Public/Calendar/CCalendarWidget.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "ScreenWindows.h"
#include "playback/CPlayBackWidget.h"
#include "playback/CPlayBackWidgetPrivate.h"
#include "ResourceModel/CPlaybackGroupModel.h"
#include "playback/CPlaybackWnd.h"
#include "simctl/SimControl.h"
#include "simctl/SimMediaControl.h"
#include "simctl/SimSearchControl.h"

namespace {

// The first four cameras of the site's recorder, with their seeded
// recordings of the last days and a tag each yesterday morning.
std::vector<Kelo7310::CHandle<Kelo7310::CStream>> ScreenSearchCameras(CScreenSite& site) {
    std::vector<Kelo7310::CHandle<Kelo7310::CStream>> cameras;
    std::string error;
    if (!site.BuildDemoMaps(&error)) {
        return cameras;
    }
    CModelManager* models = Kelo7310::CSingleton<CModelManager>::Instance();
    if (models->GetModel(CModelManager::kPlaybackGroupModel) == nullptr) {
        models->AddModel(CModelManager::kPlaybackGroupModel, new CPlaybackGroupModel(nullptr));
    }
    const time_t morning =
        static_cast<time_t>(QDateTime(QDate::currentDate().addDays(-1), QTime(9, 30, 0)).toSecsSinceEpoch());
    for (const Kelo7310::CHandle<Kelo7310::CGroup>& group : site.Groups()) {
        std::vector<Kelo7310::CHandle<Kelo7310::CStream>> streams;
        group->GetAllStreams(streams);
        if (streams.size() >= 4) {
            streams.resize(4);
            for (size_t i = 0; i < streams.size(); ++i) {
                simctl::RecordTag tag;
                tag.time = morning + static_cast<time_t>(i) * 900;
                tag.name = "Delivery";
                simctl::SetRecordTags(simctl::DeviceIds().front(), streams[i]->GetChannelHandle()->GetChannelNo(),
                                      {tag});
            }
            return streams;
        }
    }
    return cameras;
}

// `wanted` when the camera recorded then, else a moment half a minute into
// its first recording after it that day: each window shows a picture of the
// moment clicked, not the next day's first file.
time_t RecordedMoment(const Kelo7310::CHandle<Kelo7310::CStream>& camera, time_t wanted) {
    const int channel = static_cast<int>(camera->GetChannelHandle()->GetChannelNo());
    const std::vector<simctl::RecordSegment> segments =
        simctl::Recordings(simctl::DeviceIds().front(), channel, wanted - 9 * 3600, wanted + 12 * 3600);
    for (const simctl::RecordSegment& segment : segments) {
        if (segment.begin <= wanted && wanted + 30 < segment.end) {
            return wanted;
        }
    }
    for (const simctl::RecordSegment& segment : segments) {
        if (segment.begin > wanted && segment.end - segment.begin > 60) {
            return segment.begin + 30;
        }
    }
    return wanted;
}

}  // namespace

// Four cameras checked and searched over the last two days, each row
// clicked: the 2x2 windows playing their own camera, the time line with
// the coloured record spans and the tag marks, and the calendar marking
// the days the current camera has recordings.
QPixmap PicturePlaybackSearch(CScreenSite& site) {
    const std::vector<Kelo7310::CHandle<Kelo7310::CStream>> cameras = ScreenSearchCameras(site);
    if (cameras.size() < 4) {
        return QPixmap();
    }
    CPlayBackWidget page(nullptr);
    page.resize(1240, 960);
    page.move(10, 10);
    page.show();
    auto* tree = page.findChild<QTreeView*>("m_pPlayBackTreeView");
    auto* calendar = page.findChild<CCalendarWidget*>("m_pCalendarWidget");
    auto* timeLine = page.findChild<CMultiTimeSlider*>("m_pMultiTimeSlider");
    if (tree == nullptr || calendar == nullptr || timeLine == nullptr) {
        return QPixmap();
    }
    tree->expandAll();
    const QDate today = QDate::currentDate();
    calendar->SetSelectedDate(today.addDays(-1), today);
    for (const auto& camera : cameras) {
        page.GroupModel()->setData(page.GroupModel()->GetStreamIndex(camera), Qt::Checked, Qt::CheckStateRole);
    }
    SettleScreen(400);
    // The real busy dialog: the search thread closes it.
    page.OnSearchPlayback();
    const time_t moment = static_cast<time_t>(QDateTime(today.addDays(-1), QTime(9, 30, 30)).toSecsSinceEpoch());
    for (int row = 0; row < 4; ++row) {
        timeLine->toEmitMouseClick(
            row, static_cast<long>(RecordedMoment(cameras[static_cast<size_t>(row)], moment + row * 600)));
    }
    tree->setCurrentIndex(page.GroupModel()->GetStreamIndex(cameras.front()));
    page.OnCheckRemoteFile();
    SettleScreen(3000);
    page.Private()->m_vecPlaybackWnd[0]->OnSelectedThis();
    SettleScreen(800);
    QPixmap picture = GrabScreenWindow(&page);
    page.OnStopAllPlayback();
    SettleScreen(300);
    page.OnClose();
    return picture;
}

// The first camera's recording played in the first window, expanded in
// the fisheye window from that window: its play buttons and the one-row
// time line of the window's recordings under the views.
QPixmap PicturePlaybackFishEye(CScreenSite& site) {
    const std::vector<Kelo7310::CHandle<Kelo7310::CStream>> cameras = ScreenSearchCameras(site);
    if (cameras.empty()) {
        return QPixmap();
    }
    CPlayBackWidget page(nullptr);
    page.resize(1240, 960);
    page.move(10, 10);
    page.show();
    auto* tree = page.findChild<QTreeView*>("m_pPlayBackTreeView");
    auto* calendar = page.findChild<CCalendarWidget*>("m_pCalendarWidget");
    auto* timeLine = page.findChild<CMultiTimeSlider*>("m_pMultiTimeSlider");
    if (tree == nullptr || calendar == nullptr || timeLine == nullptr) {
        return QPixmap();
    }
    tree->expandAll();
    const QDate today = QDate::currentDate();
    calendar->SetSelectedDate(today.addDays(-1), today);
    page.GroupModel()->setData(page.GroupModel()->GetStreamIndex(cameras.front()), Qt::Checked, Qt::CheckStateRole);
    SettleScreen(400);
    page.OnSearchPlayback();
    const time_t moment = static_cast<time_t>(QDateTime(today.addDays(-1), QTime(9, 30, 30)).toSecsSinceEpoch());
    timeLine->toEmitMouseClick(0, static_cast<long>(moment));
    SettleScreen(3000);
    QPixmap picture;
    {
        CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&picture](QDialog& dialog) {
            dialog.move(0, 0);
            dialog.show();
            SettleScreen(2000);
            picture = GrabScreenWindow(&dialog);
            dialog.hide();
            return 0;
        });
        page.Private()->m_vecPlaybackWnd[0]->OnFishEyeStart();
    }
    page.OnStopAllPlayback();
    SettleScreen(300);
    page.OnClose();
    return picture;
}

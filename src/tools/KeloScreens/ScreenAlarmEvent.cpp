/*
 * Pictures the alarm list in three states: raised, with a live preview popped up, and turned to
 * its event tab. Each picture builds its own ScreenAlarmPanel, whose constructor feeds alarm
 * records into the panel's model and shows the window; the picture function then waits and grabs
 * it. The site must already be built, with a first device that has at least two cameras, because
 * both are read by index. The camera group and the event messages live in singletons, so they
 * outlast a single picture.
 */
#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardItem>

#include <string>
#include <vector>

#include "Alarm/Core/AlarmRecords.h"
#include "AlarmEvent/CAlarmEvent.h"
#include "AlarmEvent/CAlarmModel.h"
#include "AlarmEvent/CAlarmPreview.h"
#include "ResourceModel/CEventModel.h"
#include "ResourceModel/CModelManager.h"
#include "CScreenSite.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "Public/CSingleton.h"
#include "ScreenWindows.h"

namespace {

using Kelo7310::CAlarmInfo;

// The demo recorder's cameras in the group "Entrance", as the alarm pop-up
// finds them.
std::vector<Kelo7310::CHandle<Kelo7310::CChannel>> ScreenAlarmChannels(CScreenSite& site) {
    std::vector<Kelo7310::CHandle<Kelo7310::CChannel>> channels;
    site.Devices()[0]->GetAllChannels(channels);
    auto* groups = Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance();
    // The group manager is shared by the pictures, so the group is made by the first call and
    // found by later ones. With two or more cameras, cameras 0 and 1 become streams 0 and 1;
    // further cameras stay out of the group but are still returned.
    if (groups->FindGroup(std::string("Entrance")).Empty()) {
        Kelo7310::CHandle<Kelo7310::CGroup> group = groups->CreateGroup("Entrance");
        for (size_t i = 0; i < channels.size() && i < 2; ++i) {
            group->CreateStream(channels[i], static_cast<unsigned>(i));
        }
    }
    return channels;
}

// The panel raised over a morning's alarms: motion at the entrance (started,
// noted and stopped), a video loss, a full disk and an alarm input.
struct ScreenAlarmPanel {
    CAlarmEvent panel;

    explicit ScreenAlarmPanel(CScreenSite& site) {
        const std::vector<Kelo7310::CHandle<Kelo7310::CChannel>> channels = ScreenAlarmChannels(site);
        const unsigned device = site.Devices()[0]->GetLSH();
        const std::string name = site.Devices()[0]->GetName();
        CAlarmModel* model = panel.GetAlarmModel();
        auto share = [](CAlarmInfo* record) {
            // Records made by Construct are released through Destruct, so the shared pointer
            // carries that as its deleter. They live until the constructor ends, past the last
            // processEvents.
            return std::shared_ptr<CAlarmInfo>(record, [](CAlarmInfo* alarm) { CAlarmInfo::Destruct(alarm); });
        };
        const auto motion = share(Kelo7310::CMotionDetectionAlarmInfo::Construct(
            CAlarmInfo::Device, device, channels[0]->GetLSH(), name + " Camera 01"));
        const auto loss = share(Kelo7310::CSignalLossAlarmInfo::Construct(CAlarmInfo::Device, device,
                                                                          channels[1]->GetLSH(), name + " Camera 02"));
        const auto disk = share(Kelo7310::CHDDFullAlarmInfo::Construct(CAlarmInfo::Device, device, name + " HDD 1"));
        // An alarm input belongs to no camera, so kNoChannel stands where the others pass a
        // camera's number.
        const auto input = share(Kelo7310::CSemaphoreAlarmInfo::Construct(
            CAlarmInfo::Device, device, CAlarmInfo::kNoChannel, name + " Alarm Input 1"));
        model->Receive(motion.get());
        model->Receive(loss.get());
        model->Receive(disk.get());
        // Pending events run first, because the note below addresses row 2, the third row, which
        // exists only once all three alarms are listed.
        QCoreApplication::processEvents();
        model->item(2, CAlarmModel::ColumnNotation)->setText(QObject::tr("Courier at the gate, checked"));
        // The stop is reported with the same record that started the motion alarm, and after its
        // note was written.
        model->ReceiveFinishAlarm(motion.get());
        model->Receive(input.get());
        QCoreApplication::processEvents();
        panel.setWindowFlags(Qt::FramelessWindowHint);
        panel.resize(1000, CAlarmEvent::kRaisedHeight);
        panel.move(20, 520);
        panel.show();
        // The handlers are called directly in place of clicks on the buttons, once the panel is
        // shown.
        panel.on_btnShowHideContent_clicked();
        panel.OnVoiceBtnClicked();
        panel.OnAutoPreviewBtnClicked();
    }
};

}  // namespace

// The raised alarm list: start and stop rows, a notation, sound and
// auto preview on.
QPixmap PictureAlarmPanel(CScreenSite& site) {
    ScreenAlarmPanel shown(site);
    SettleScreen();
    return GrabScreen(&shown.panel);
}

// The pop-up live view of the motion alarm's camera, playing.
QPixmap PictureAlarmPreview(CScreenSite& site) {
    ScreenAlarmPanel shown(site);
    CAlarmModel* model = shown.panel.GetAlarmModel();
    // With no alarm to preview, value(0) gives an invalid index, whose id reads as 0.
    const QModelIndex cell = model->GetValidPreviewIndexs().value(0);
    auto* preview = new CAlarmPreview(cell.data(CAlarmModel::kIdRole).toUInt(), model, &shown.panel);
    preview->move(300, 40);
    preview->show();
    SettleScreen(2500);
    // The video is drawn into a native window: grab it from the screen.
    QPixmap picture = GrabScreenWindow(preview);
    // Closed while the panel and the model it was given still exist; both go when this function
    // returns.
    preview->close();
    return picture;
}

// The event tab with the messages of a working morning.
QPixmap PictureAlarmEvents(CScreenSite& site) {
    // The cast gives null when the model is absent or of another type; the tab is then pictured
    // without these messages.
    auto* events = dynamic_cast<CEventModel*>(
        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kEventModel));
    const std::string name = site.Devices()[0]->GetName();
    const QDateTime now = QDateTime::currentDateTime();
    if (events != nullptr) {
        // Added oldest first: with the clock at 10:00 the four messages read 09:00, 09:30, 09:59
        // and 10:00.
        events->OnAddEvent(QString::fromStdString("Device " + name + " synchronize time Successful."),
                           now.addSecs(-3600));
        events->OnAddEvent(QString::fromStdString("Failed to setup alarm, device name: " + name + ", error code: 7."),
                           now.addSecs(-1800));
        events->OnAddEvent(QObject::tr("Camera 02 lost its stream,\n reconnecting."), now.addSecs(-60));
        events->OnAddEvent(QObject::tr("Email send successful."), now);
        QCoreApplication::processEvents();
    }
    // Built after the messages are in the shared model, so they are there when the panel is made.
    ScreenAlarmPanel shown(site);
    shown.panel.OnEventBtnClicked();
    SettleScreen();
    return GrabScreen(&shown.panel);
}

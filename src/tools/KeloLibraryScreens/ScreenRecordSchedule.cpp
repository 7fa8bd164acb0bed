#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTime>

#include <functional>

#include "CDeviceConfig.h"
#include "DeviceWindowShot.h"
#include "LibraryScreens.h"
#include "Public/CModalSeam.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "preview/StreamCfgCopy.h"
#include "record/CEventScheduleConfig.h"

namespace {

constexpr const char* kScheduleShotRecorder = "192.0.2.10";
// The record schedule item of the event group.
constexpr int kScheduleShotItem = 6;
constexpr int kScheduleShotGroup = 2;

YKConfig::ScheduleData ScheduleShotSegment(QTime start, QTime stop, YKConfig::ScheduleTimeItem::ScheduleItemType type) {
    YKConfig::ScheduleData segment;
    segment.timeStart = start;
    segment.timeStop = stop;
    segment.type = type;
    return segment;
}

// The dialog that `open` runs from the demo recorder's schedule page,
// pictured over the window once `ready` has prepared it, then cancelled.
QPixmap ScheduleShotDialog(const std::function<void(YKConfig::CEventScheduleConfig&)>& open,
                           const std::function<void(QDialog&)>& ready) {
    DeviceWindowShot shot(kScheduleShotRecorder);
    YKConfig::CDeviceConfig* window = shot.Window();
    if (window == nullptr) {
        return QPixmap();
    }
    window->move(20, 20);
    shot.Click(kScheduleShotItem, kScheduleShotGroup);
    DeviceWindowShot::Settle();
    auto* page = window->findChild<YKConfig::CEventScheduleConfig*>();
    if (page == nullptr) {
        return QPixmap();
    }
    QPixmap picture;
    YKConfig::CModalSeam::ScopedHooks hooks([](YKConfig::CModalSeam::Kind, const QString&, const QString&,
                                               QMessageBox::StandardButtons) { return QMessageBox::Ok; },
                                            [&](QDialog& dialog) {
                                                DeviceWindowShot::ShowOver(*window, dialog);
                                                ready(dialog);
                                                DeviceWindowShot::Settle();
                                                picture =
                                                    DeviceWindowShot::GrabOver(*window, dialog, dialog.windowTitle());
                                                return int(QDialog::Rejected);
                                            });
    open(*page);
    return picture;
}

}  // namespace

// The demo recorder's record schedule item on IP Channel 1: recording on
// with its stream, the record schedule's template name, snapshots on with
// theirs, "Copy to ..." and "Apply".
QPixmap PictureRecordSchedule() {
    DeviceWindowShot shot(kScheduleShotRecorder);
    YKConfig::CDeviceConfig* window = shot.Window();
    if (window == nullptr) {
        return QPixmap();
    }
    window->move(20, 20);
    shot.Click(kScheduleShotItem, kScheduleShotGroup);
    DeviceWindowShot::Settle();
    return WithCaption(window->grab(), window->windowTitle());
}

// The record schedule editor over IP Channel 1 with its holiday row and a
// custom week: office hours continuous, evenings on events, the weekend and
// the holiday continuous all day.
QPixmap PictureRecordEditor() {
    using Type = YKConfig::ScheduleTimeItem;
    return ScheduleShotDialog(
        [](YKConfig::CEventScheduleConfig& page) {
            if (auto* combo = page.findChild<QComboBox*>(QStringLiteral("m_pcomboBox_RecordSchedule"))) {
                combo->showPopup();
            }
        },
        [](QDialog& dialog) {
            auto* editor = dynamic_cast<YKConfig::ScheduleWidget*>(&dialog);
            if (editor == nullptr) {
                return;
            }
            YKConfig::ScheduleWeek week;
            for (int day = 0; day < 5; ++day) {
                week.insert(day, {ScheduleShotSegment(QTime(8, 0), QTime(18, 0), Type::TypeContinuous),
                                  ScheduleShotSegment(QTime(18, 0), QTime(23, 59, 59), Type::TypeEvent)});
            }
            for (int day = 5; day < 8; ++day) {
                week.insert(day, {ScheduleShotSegment(QTime(0, 0), QTime(23, 59, 59), Type::TypeContinuous)});
            }
            editor->SetRecordParameters(week);
        });
}

// The "Copy to" picker over the demo recorder's channels, opened on IP
// Channel 1 with two others checked.
QPixmap PictureScheduleCopyTo() {
    return ScheduleShotDialog(
        [](YKConfig::CEventScheduleConfig& page) {
            if (auto* copy = page.findChild<QPushButton*>(QStringLiteral("m_pbtnScheduleCopy"))) {
                copy->click();
            }
        },
        [](QDialog& dialog) {
            if (auto* picker = dynamic_cast<YKConfig::StreamCfgCopy*>(&dialog)) {
                picker->SetSeletectedChannels({34, 36});
            }
        });
}

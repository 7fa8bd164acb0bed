#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

#include <algorithm>
#include <cstring>
#include <functional>

#include "CDevConfigUnify.h"
#include "CDeviceConfig.h"
#include "DeviceWindowShot.h"
#include "LibraryScreens.h"
#include "Public/CModalSeam.h"
#include "Public/IpChannelRecordRules.h"
#include "alarm/CVCADetectPTZAction.h"

namespace {

constexpr int kAlarmShotDeviceParameters = 8;
constexpr int kAlarmShotIpParameters = 27;

// The modal dialog that `open` runs over the device's window, pictured as the
// screen shows both once `ready` has prepared it; the dialog is left with
// Cancel.
QPixmap AlarmDialogShot(const char* address, const std::function<void(DeviceWindowShot&)>& open,
                        const std::function<void(QDialog&)>& ready) {
    DeviceWindowShot shot(address);
    YKConfig::CDeviceConfig* window = shot.Window();
    if (window == nullptr) {
        return QPixmap();
    }
    window->move(20, 20);
    DeviceWindowShot::Settle();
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
    open(shot);
    return picture;
}

// The PTZ part of a linkage dialog on the channel row `text`, its preset
// box ticked with `preset`.
void AlarmShotPresetOn(QDialog& dialog, const QString& text, int preset) {
    if (auto* channels = dialog.findChild<QComboBox*>(QStringLiteral("m_pcomboBox_Channel"))) {
        channels->setCurrentIndex(std::max(0, channels->findText(text)));
    }
    if (auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("m_pcheckBox_Preset"))) {
        box->setChecked(true);
    }
    if (auto* spin = dialog.findChild<QSpinBox*>(QStringLiteral("m_pspinBox_Preset"))) {
        spin->setValue(preset);
    }
}

}  // namespace

// The alarm input action dialog over the demo recorder's window on its
// first alarm input: local outputs and IP outputs, the analog and IP
// cameras, the PTZ on IP Camera 01 going to preset 3.
QPixmap PictureAlarmInAction() {
    return AlarmDialogShot(
        "192.0.2.10", [](DeviceWindowShot& shot) { shot.Window()->ShowAlarmInActionDlg(); },
        [](QDialog& dialog) {
            if (auto* audio = dialog.findChild<QCheckBox*>(QStringLiteral("m_pcheckBox_Audio"))) {
                audio->setChecked(true);
            }
            AlarmShotPresetOn(dialog, QStringLiteral("IP Camera 01"), 3);
        });
}

// The smart-detection PTZ dialog built over the demo recorder's hub as its
// page builds it, on IP channel 1 with a patrol stored.
QPixmap PictureVcaPtzAction() {
    return AlarmDialogShot(
        "192.0.2.10",
        [](DeviceWindowShot& shot) {
            YKConfig::CDeviceConfig* window = shot.Window();
            YKConfig::CDevConfigUnify* hub = window->GetDevConfigUnify();
            YKConfig::CVCADetectPTZAction dialog(window);
            dialog.SetTitle(QObject::tr("PTZ Action Settings"));
            hub->GetConfig(kAlarmShotDeviceParameters, &dialog.m_struDeviceCfg, 0);
            hub->GetConfig(kAlarmShotIpParameters, &dialog.m_struIPParaCfg, 0);
            const int ipChannel1 = YKConfig::IpChannelRecordRules::OffsetChannel(
                dialog.m_struIPParaCfg.lStartDigitalChan, -1, NET_DVR_VCA_DETION_CHANNELS);
            if (ipChannel1 >= 0 && ipChannel1 < NET_DVR_VCA_DETION_CHANNELS) {
                dialog.m_struVcaDetion.byEnableCruise[ipChannel1] = 1;
                dialog.m_struVcaDetion.byCruiseNo[ipChannel1] = 2;
            }
            dialog.ShowAlarmActionInfo();
            YKConfig::CModalSeam::ExecDialog(dialog);
        },
        [](QDialog& dialog) {
            if (auto* channels = dialog.findChild<QComboBox*>(QStringLiteral("m_pcomboBox_Channel"))) {
                channels->setCurrentIndex(std::max(0, channels->findText(QStringLiteral("IP Camera 01"))));
            }
        });
}

// The auxiliary alarm linkage dialog that the lobby camera's auxiliary
// alarm page opens for its PIR alarm: only the PIR document's action boxes.
QPixmap PictureAuxAlarmAction() {
    return AlarmDialogShot(
        "192.0.2.21",
        [](DeviceWindowShot& shot) {
            shot.Click(8, 2);
            DeviceWindowShot::Settle();
            if (auto* settings = shot.Window()->findChild<QPushButton*>(QStringLiteral("m_ppushButton_ActionSet"))) {
                settings->click();
            }
        },
        [](QDialog&) {});
}

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>

#include <functional>

#include "CViewStoregeManager.h"
#include "Frame/CMainWindow.h"
#include "Public/CSingleton.h"
#include "Public/struFrameTypeData.h"
#include "Public/Slider/CSlider.h"
#include "StreamConfig/CStreamConfig.h"
#include "StreamConfig/CStreamPreviewWnd.h"
#include "CScreenSite.h"
#include "ScreenWindows.h"
#include "ui_CStreamConfigClass.h"

namespace {

// The main window on the camera settings view, on the demo recorder's
// first camera, turned to one page by its button; `prepare` runs before the
// page is shown, `arrange` sets what the picture shows beyond what the
// camera holds. What is drawn over the video is the player's native window,
// which only a grab of the screen holds (`overlay`).
QPixmap PictureCameraSettingsPage(CScreenSite& site, const char* button,
                                  const std::function<void(KeloUiForMac::Ui_CStreamConfigClass&)>& arrange,
                                  const std::function<void()>& prepare = {}, bool overlay = false) {
    return CameraSettingsShot(site, [button, &arrange, &prepare, overlay](CMainWindow& window) {
        SettleScreen(900);
        if (prepare) {
            prepare();
        }
        auto* view = qobject_cast<CStreamConfig*>(Kelo7310::CSingleton<CViewStoregeManager>::Instance()->GetViewByType(
            qKelo7310::struFrameTypeData::CameraConfiguration));
        QAbstractButton* page = view == nullptr ? nullptr : view->findChild<QAbstractButton*>(QLatin1String(button));
        if (page == nullptr) {
            qWarning("the camera settings view has no page button %s", button);
            return QPixmap();
        }
        page->click();
        if (arrange) {
            arrange(*view->Form());
        }
        SettleScreen(600);
        if (overlay) {
            return GrabScreenWindow(&window);
        }
        return GrabScreen(&window);
    });
}

}  // namespace

// The three streams' resolutions, ranks and sizes a day.
QPixmap PictureCameraSettingsQuality(CScreenSite& site) { return PictureCameraSettingsPage(site, "btnQuality", {}); }

// The record schedule's template name, the snapshot box and schedule and
// the storage server of the camera.
QPixmap PictureCameraSettingsSchedule(CScreenSite& site) { return PictureCameraSettingsPage(site, "btnShedule", {}); }

// The decoder line, the protocol list and the address.
QPixmap PictureCameraSettingsPtz(CScreenSite& site) {
    return PictureCameraSettingsPage(
        site, "btnPTZ", [](KeloUiForMac::Ui_CStreamConfigClass& form) { form.m_pcomboBox_PTZ_Protocol->showPopup(); });
}

// TCP and the main stream through the demo's media server.
QPixmap PictureCameraSettingsConnection(CScreenSite& site) {
    return PictureCameraSettingsPage(
        site, "btnConnection",
        [](KeloUiForMac::Ui_CStreamConfigClass& form) {
            form.m_pcomboBox_Connection_Protocal->setCurrentIndex(form.m_pcomboBox_Connection_Protocal->findData(0));
            form.m_pcomboBox_Connection_Stream->setCurrentIndex(form.m_pcomboBox_Connection_Stream->findData(0));
            form.m_pcheckBox_Connection_UseSMS->setChecked(true);
            if (form.m_pSMSCBox->count() > 0) {
                form.m_pSMSCBox->setCurrentIndex(0);
            }
        },
        [] { RegisterMediaServer(); });
}

// The demo camera live with its motion cells drawn, the sensitivity slider
// and the name of the week's template.
QPixmap PictureCameraSettingsMotion(CScreenSite& site) {
    return PictureCameraSettingsPage(
        site, "btnMotion",
        [](KeloUiForMac::Ui_CStreamConfigClass&) {
            // The cells show once the preview plays.
            SettleScreen(2500);
        },
        {}, true);
}

// Tampering switched on, its rectangle drawn on the preview.
QPixmap PictureCameraSettingsTampering(CScreenSite& site) {
    return PictureCameraSettingsPage(
        site, "btnCover",
        [](KeloUiForMac::Ui_CStreamConfigClass& form) {
            SettleScreen(2500);
            form.m_pcheckBox_Cover->setChecked(true);
            form.m_pSlider_Sensitivity->setValue(2);
            if (auto* preview = form.m_pFrameView->findChild<CStreamPreviewWnd*>()) {
                preview->m_rcArea[0].setCoords(96, 64, 256, 192);
                preview->m_iSelRect = 0;
                preview->PublishShapes();
            }
        },
        {}, true);
}

// Video loss on with its audio warning, armed all day.
QPixmap PictureCameraSettingsVideoLoss(CScreenSite& site) {
    return PictureCameraSettingsPage(site, "btnVideoLoss", {});
}

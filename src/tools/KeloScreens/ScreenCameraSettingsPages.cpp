#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>

#include <functional>

#include "CViewStoregeManager.h"
#include "Frame/CMainWindow.h"
#include "Public/CSingleton.h"
#include "Public/struFrameTypeData.h"
#include "StreamConfig/CStreamConfig.h"
#include "CScreenSite.h"
#include "ScreenWindows.h"
#include "ui_CStreamConfigClass.h"

namespace {

// The main window on the camera settings view, on the demo recorder's
// first camera, turned to one page by its button; `prepare` runs before the
// page is shown, `arrange` sets what the picture shows beyond what the
// camera holds.
QPixmap PictureCameraSettingsPage(CScreenSite& site, const char* button,
                                  const std::function<void(KeloUiForMac::Ui_CStreamConfigClass&)>& arrange,
                                  const std::function<void()>& prepare = {}) {
    return CameraSettingsShot(site, [button, &arrange, &prepare](CMainWindow& window) {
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
        return GrabScreen(&window);
    });
}

}  // namespace

// The three streams' resolutions, ranks and sizes a day.
QPixmap PictureCameraSettingsQuality(CScreenSite& site) { return PictureCameraSettingsPage(site, "btnQuality", {}); }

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

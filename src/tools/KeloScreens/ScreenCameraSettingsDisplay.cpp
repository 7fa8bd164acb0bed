#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>

#include "CViewStoregeManager.h"
#include "Frame/CMainWindow.h"
#include "Public/CSingleton.h"
#include "Public/struFrameTypeData.h"
#include "StreamConfig/CStreamConfig.h"
#include "StreamConfig/CStreamPreviewWnd.h"
#include "CScreenSite.h"
#include "ScreenWindows.h"
#include "ui_CStreamConfigClass.h"

// The Display page beside the demo camera playing: its name, date and text
// overlay frames where the camera draws them, and "Enable Privacy Zones"
// checked with a zone drawn, before the texts were chosen for drawing again
// (the preview draws either the zones or the text frames).
QPixmap PictureCameraSettingsDisplay(CScreenSite& site) {
    return CameraSettingsShot(site, [](CMainWindow& window) {
        SettleScreen(900);
        auto* view = qobject_cast<CStreamConfig*>(Kelo7310::CSingleton<CViewStoregeManager>::Instance()->GetViewByType(
            qKelo7310::struFrameTypeData::CameraConfiguration));
        if (view == nullptr) {
            qWarning("the camera settings view is missing");
            return QPixmap();
        }
        KeloUiForMac::Ui_CStreamConfigClass& form = *view->Form();
        form.btnOSD->click();
        // Long enough for the preview's worker to log in and play.
        SettleScreen(3000);
        form.m_pcheckBox_Tampering->setChecked(true);
        form.m_pcomboBox_DrawMode->setCurrentIndex(form.m_pcomboBox_DrawMode->findData(0));
        CStreamPreviewWnd* preview = view->Parts().preview;
        preview->m_rcArea[0].setCoords(200, 150, 300, 230);
        preview->PublishShapes();
        SettleScreen(600);
        form.m_pcomboBox_DrawMode->setCurrentIndex(form.m_pcomboBox_DrawMode->findData(1));
        SettleScreen(1200);
        // The video is the player's native window and the text frames are
        // windows of their own, which a widget grab leaves out.
        return GrabScreenWindow(&window);
    });
}

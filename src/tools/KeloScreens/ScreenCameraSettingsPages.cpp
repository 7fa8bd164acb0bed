#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>

#include <functional>

#include "CViewStoregeManager.h"
#include "Frame/CBaseDragFrame.h"
#include "Frame/CMainWindow.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/CUiSingleton.h"
#include "Public/ClientRestoreMgr.h"
#include "Public/struFrameTypeData.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/CModelManager.h"
#include "StreamConfig/CStreamConfig.h"
#include "CScreenSite.h"
#include "ScreenWindows.h"
#include "ui_CStreamConfigClass.h"

namespace {

// The main window on the camera settings view, on the demo recorder's
// first camera, turned to one page by its button; `arrange` sets what the
// picture shows beyond what the camera holds.
QPixmap PictureCameraSettingsPage(CScreenSite& site, const char* button,
                                  const std::function<void(KeloUiForMac::Ui_CStreamConfigClass&)>& arrange) {
    std::string error;
    if (!site.BuildDemoMaps(&error) || site.Groups().empty()) {
        qWarning("%s", error.c_str());
        return QPixmap();
    }
    CModelManager* models = Kelo7310::CSingleton<CModelManager>::Instance();
    if (models->GetModel(CModelManager::kGroupModel) == nullptr) {
        models->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));
    }
    CViewStoregeManager* pages = Kelo7310::CSingleton<CViewStoregeManager>::Instance();
    pages->ResetNextWndId();
    QPixmap picture;
    {
        CModalSeam::ScopedHooks declined(CModalSeam::MessageHook(), [](QDialog&) { return int(QDialog::Rejected); });
        CMainWindow window(nullptr);
        window.resize(1280, 900);
        window.move(0, 0);
        window.show();
        SettleScreen(300);
        window.GetMainFrame()->ShowPageByType(qKelo7310::struFrameTypeData::CameraConfiguration);
        SettleScreen(900);
        auto* view = qobject_cast<CStreamConfig*>(pages->GetViewByType(13));
        QAbstractButton* page = view == nullptr ? nullptr : view->findChild<QAbstractButton*>(QLatin1String(button));
        if (page == nullptr) {
            qWarning("the camera settings view has no page button %s", button);
        } else {
            page->click();
            if (arrange) {
                arrange(*view->Form());
            }
            SettleScreen(600);
            picture = GrabScreen(&window);
        }
        window.hide();
    }
    pages->Clear();
    CUiSingleton<ClientRestoreMgr>::Instance()->Clear();
    return picture;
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
    return PictureCameraSettingsPage(site, "btnConnection", [](KeloUiForMac::Ui_CStreamConfigClass& form) {
        form.m_pcomboBox_Connection_Protocal->setCurrentIndex(form.m_pcomboBox_Connection_Protocal->findData(0));
        form.m_pcomboBox_Connection_Stream->setCurrentIndex(form.m_pcomboBox_Connection_Stream->findData(0));
        form.m_pcheckBox_Connection_UseSMS->setChecked(true);
        if (form.m_pSMSCBox->count() > 0) {
            form.m_pSMSCBox->setCurrentIndex(0);
        }
    });
}

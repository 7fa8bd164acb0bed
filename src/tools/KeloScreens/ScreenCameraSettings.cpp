#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include <functional>

#include "CBaseFrame.h"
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
#include "CScreenSite.h"
#include "ScreenWindows.h"

QPixmap CameraSettingsShot(CScreenSite& site, const std::function<QPixmap(CMainWindow& window)>& shoot) {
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
        picture = shoot(window);
        if (auto* view = pages->GetViewByType(qKelo7310::struFrameTypeData::CameraConfiguration)) {
            view->OnClose();
        }
        SettleScreen(300);
        window.hide();
    }
    pages->Clear();
    CUiSingleton<ClientRestoreMgr>::Instance()->Clear();
    return picture;
}

// The view chooses the first camera of the first group, the demo
// recorder's, and reads it; the Picture Settings button is the selected one
// and "Host Device" is enabled for the super user.
QPixmap PictureCameraSettings(CScreenSite& site) {
    return CameraSettingsShot(site, [](CMainWindow& window) {
        SettleScreen(900);
        return GrabScreen(&window);
    });
}

// The same window once the demo camera plays in the view's preview beside
// the Picture page, whose sliders show the camera's own values.
QPixmap PictureCameraSettingsPicture(CScreenSite& site) {
    return CameraSettingsShot(site, [](CMainWindow& window) {
        // Long enough for the preview's worker to log in and play.
        SettleScreen(3000);
        // The video is the player's native window, which a widget grab
        // leaves out.
        return GrabScreenWindow(&window);
    });
}

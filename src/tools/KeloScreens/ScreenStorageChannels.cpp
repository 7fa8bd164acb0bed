#include <QListWidget>

#include <string>

#include "CModelManager.h"
#include "CNVRConfig.h"
#include "CScreenSite.h"
#include "Public/CSingleton.h"
#include "ResourceModel/CGroupModel.h"
#include "ScreenWindows.h"
#include "XRNetSDK.h"

// The demo's storage server on its Channels page with its first channel
// selected, so the text under the list names the groups of its camera.
QPixmap PictureStorageConfigChannels(CScreenSite& site) {
    std::string error;
    if (!site.BuildDemoMaps(&error)) {
        return QPixmap();
    }
    CModelManager* models = Kelo7310::CSingleton<CModelManager>::Instance();
    if (models->GetModel(CModelManager::kGroupModel) == nullptr) {
        models->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));
    }
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.50", 8000, "admin", "Demo12345", &info);
    QPixmap picture;
    {
        CNVRConfig dialog(nullptr);
        dialog.SetTitle(CNVRConfig::tr("NVR Parameters"));
        dialog.SetLoginID(login);
        if (dialog.ShowDeviceInfo()) {
            dialog.findChild<QListWidget*>(QStringLiteral("m_pListWidget"))->setCurrentRow(CNVRConfig::PageChannels);
            dialog.findChild<QListWidget*>(QStringLiteral("m_pDigitalView"))->setCurrentRow(0);
            picture = ScreenDialogShot(dialog);
        }
    }
    NET_DVR_Logout_V30(login);
    return picture;
}

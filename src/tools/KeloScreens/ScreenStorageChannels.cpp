#include <QListWidget>

#include <string>

#include "ServerManage/CNVRConfig.h"
#include "CScreenSite.h"
#include "ScreenWindows.h"
#include "XRNetSDK.h"

// The demo's storage server on its Channels page with its first channel
// selected, so the text under the list names the groups of its camera.
QPixmap PictureStorageConfigChannels(CScreenSite& site) {
    std::string error;
    if (!site.BuildDemoMaps(&error)) {
        return QPixmap();
    }
    EnsureGroupModel();
    return StorageConfigShot(CNVRConfig::PageChannels, [](CNVRConfig& dialog) {
        dialog.findChild<QListWidget*>(QStringLiteral("m_pDigitalView"))->setCurrentRow(0);
        return ScreenDialogShot(dialog);
    });
}

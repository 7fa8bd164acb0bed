#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QListWidget>

#include <cstring>

#include "ServerManage/CNVRConfig.h"
#include "CScreenSite.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/NVRMgr/NVR/CNVR.h"
#include "Public/CSingleton.h"
#include "Public/Table/CTableView.h"
#include "ScreenWindows.h"
#include "XRNetSDK.h"

namespace {

void PutAccount(NET_DVR_USER_INFO_V30& entry, const char* name, BYTE priority, const char* ip) {
    std::memset(&entry, 0, sizeof(entry));
    std::strncpy(reinterpret_cast<char*>(entry.sUserName), name, sizeof(entry.sUserName));
    std::strncpy(reinterpret_cast<char*>(entry.sPassword), "Demo12345", sizeof(entry.sPassword));
    std::strncpy(entry.struUserIP.sIpV4, ip, sizeof(entry.struUserIP.sIpV4));
    entry.byPriority = priority;
}

}  // namespace

// The demo's storage server, registered with the client so that the window
// knows whose account it shows, on its User page with a few accounts and
// one of them selected. The server's accounts are put back afterwards.
QPixmap PictureStorageConfigUsers(CScreenSite&) {
    auto* servers = Kelo7310::CSingleton<Kelo7310::CNVRMgr>::Instance();
    Kelo7310::CHandle<Kelo7310::CNVR> nvr =
        servers->CreateNVRByIP("Storage Server", "192.0.2.50", 8000, "admin", "Demo12345");
    QPixmap picture;
    if (nvr.Empty() || !nvr->Login()) {
        return picture;
    }
    const LONG login = nvr->GetUserID();
    NET_DVR_USER_V30 original{};
    DWORD returned = 0;
    NET_DVR_GetDVRConfig(login, 1006, 0, &original, sizeof(original), &returned);
    NET_DVR_USER_V30 shown = original;
    PutAccount(shown.struUser[1], "operator1", 1, "0.0.0.0");
    PutAccount(shown.struUser[2], "frontdesk", 0, "192.0.2.20");
    shown.struUser[2].byMACAddr[0] = 0x02;
    shown.struUser[2].byMACAddr[5] = 0x20;
    PutAccount(shown.struUser[3], "nightshift", 0, "0.0.0.0");
    NET_DVR_SetDVRConfig(login, 1007, 0, &shown, sizeof(shown));
    {
        CNVRConfig dialog(nullptr);
        dialog.SetTitle(CNVRConfig::tr("NVR Parameters"));
        dialog.SetLoginID(login);
        if (dialog.ShowDeviceInfo()) {
            dialog.findChild<QListWidget*>(QStringLiteral("m_pListWidget"))->setCurrentRow(CNVRConfig::PageUser);
            auto* table = dialog.findChild<CTableView*>(QStringLiteral("m_pUserTreeView"));
            table->selectionModel()->setCurrentIndex(table->model()->index(2, 0),
                                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            picture = ScreenDialogShot(dialog);
        }
    }
    NET_DVR_SetDVRConfig(login, 1007, 0, &original, sizeof(original));
    servers->Delete(nvr);
    return picture;
}

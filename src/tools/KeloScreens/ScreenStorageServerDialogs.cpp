#include "ServerManage/CDDNSSettings.h"
#include "ServerManage/CNTPSettings.h"
#include "ServerManage/CRemoteUser.h"
#include "CScreenSite.h"
#include "Public/Table/CTreeView.h"
#include "ScreenWindows.h"
#include "XRNetSDK.h"

namespace {

// The demo's storage server, logged in as the configuration dialog does.
LONG StorageServerLogin() {
    NET_DVR_DEVICEINFO_V30 info{};
    return NET_DVR_Login_V30("192.0.2.50", 8000, "admin", "Demo12345", &info);
}

template <class Record>
bool ReadFromServer(LONG login, DWORD command, LONG channel, Record* record) {
    DWORD returned = 0;
    return NET_DVR_GetDVRConfig(login, command, channel, record, sizeof(Record), &returned) != FALSE;
}

QPixmap Picture(QDialog& dialog, const QString& title) {
    static_cast<CBaseDialog&>(dialog).SetTitle(title);
    return ScreenDialogShot(dialog);
}

}  // namespace

// The server's time settings, synchronisation switched on.
QPixmap PictureStorageNtp(CScreenSite&) {
    const LONG login = StorageServerLogin();
    CNTPSettings dialog(nullptr);
    ReadFromServer(login, 224, 0, &dialog.m_struNtpPara);
    dialog.m_struNtpPara.byEnableNTP = 1;
    dialog.ShowNTPInfo();
    const QPixmap picture = Picture(dialog, CNTPSettings::tr("NTP Settings"));
    NET_DVR_Logout_V30(login);
    return picture;
}

// The server's dynamic DNS, switched on with the IP server it reports.
QPixmap PictureStorageDdns(CScreenSite&) {
    const LONG login = StorageServerLogin();
    CDDNSSettings dialog(nullptr);
    NET_DVR_DEVICECFG_V40 device{};
    ReadFromServer(login, 1100, 0, &device);
    dialog.m_wDevType = device.wDevType;
    ReadFromServer(login, 1010, 0, &dialog.m_struDDNSPara);
    dialog.m_struDDNSPara.enableDdns = 1;
    dialog.ShowDDNSInfo();
    const QPixmap picture = Picture(dialog, CDDNSSettings::tr("DDNS Settings"));
    NET_DVR_Logout_V30(login);
    return picture;
}

// Changing an account of the server: its rights, the remote playback right
// chosen to show the cameras it covers.
QPixmap PictureStorageUser(CScreenSite&) {
    const LONG login = StorageServerLogin();
    CRemoteUser dialog(nullptr);
    NET_DVR_DEVICECFG_V40 device{};
    ReadFromServer(login, 1100, 0, &device);
    ReadFromServer(login, 1006, 0, &dialog.m_struUserCfg);
    dialog.m_bIPParaCfgV40 = ReadFromServer(login, 1062, 0, &dialog.m_struIPParaCfgV40);
    dialog.m_wDevType = device.wDevType;
    dialog.m_byChanNum = device.byChanNum;
    dialog.m_bSupportUserLevel = dialog.m_struUserCfg.struUser[0].byPriority != 255;
    // The first account that is no administrator.
    int chosen = -1;
    for (int i = 0; i < NET_DVR_MAX_USERNUM_V30 && chosen < 0; ++i) {
        const NET_DVR_USER_INFO_V30& user = dialog.m_struUserCfg.struUser[i];
        if (user.sUserName[0] != 0 && user.byPriority != 2) {
            chosen = i;
        }
    }
    // The administrator when no other account exists.
    dialog.m_iEditMode = chosen >= 0 ? CRemoteUser::ChangeUser : CRemoteUser::ChangeAdministrator;
    dialog.m_struUserInfo = dialog.m_struUserCfg.struUser[chosen >= 0 ? chosen : 0];
    dialog.ShowRemoteUserInfo();
    if (auto* rights = dialog.findChild<CTreeView*>("m_pLeftTreeView")) {
        rights->setCurrentIndex(dialog.GetIndexByType(12));
    }
    const QPixmap picture = Picture(dialog, CRemoteUser::tr("User Parameters"));
    NET_DVR_Logout_V30(login);
    return picture;
}

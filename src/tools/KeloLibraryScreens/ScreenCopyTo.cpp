#include <vector>

#include "CDevConfigUnify.h"
#include "LibraryScreens.h"
#include "Public/Table/CTableView.h"
#include "XRNetSDK.h"
#include "common/CCopyToUI.h"
#include "preview/StreamCfgCopy.h"

// The copy-to picker as a page opens it on the demo recorder's first IP
// channel, with two of the other channels checked.
QPixmap PictureCopyTo() {
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Demo12345", &info);
    std::vector<int> analog;
    for (int i = 0; i < info.byChanNum; ++i) {
        analog.push_back(info.byStartChan + i);
    }
    std::vector<int> ip;
    const int ipCount = info.byIPChanNum + 256 * info.byHighDChanNum;
    const int firstIp = info.byStartDChan;
    for (int i = 0; i < ipCount; ++i) {
        ip.push_back(firstIp + i);
    }
    YKConfig::StreamCfgCopy picker;
    picker.SetTitle(QObject::tr("Copy to"));
    picker.AddChannelsToTable(analog, ip, firstIp, firstIp);
    picker.SetSeletectedChannels({firstIp + 1, firstIp + 3});
    const QPixmap picture = WithCaption(GrabShown(&picker), picker.windowTitle());
    NET_DVR_Logout_V30(login);
    return picture;
}

// The alarm panel's copy list as the zone settings dialog opens it for the
// demo panel's first zone, with zones 2 and 3 ticked.
QPixmap PictureAlarmHostCopyTo() {
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.40", 8000, "admin", "Demo12345", &info);
    YKConfig::CDevConfigUnify hub(1);
    hub.SetUserID(login);
    hub.InitAbility();
    hub.EndInitAbility();
    YKConfig::CCopyToUI dialog(&hub, nullptr);
    dialog.SetCopyParams(YKConfig::COPY_TO_DEFENCE_AREA, 0);
    if (auto* table = dialog.findChild<YKConfig::CTableView*>(QStringLiteral("m_pTableView"))) {
        for (int row = 0; row < table->GetRowCount(); ++row) {
            const int zone = table->GetUserDefineData(row, 0, Qt::UserRole).toInt();
            table->SetCheckState(row, 0, zone == 1 || zone == 2);
        }
    }
    const QPixmap picture = WithCaption(GrabShown(&dialog), dialog.GetTitle());
    NET_DVR_Logout_V30(login);
    return picture;
}

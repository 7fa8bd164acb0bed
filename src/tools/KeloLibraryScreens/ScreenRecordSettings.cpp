#include <QComboBox>
#include <QLineEdit>

#include "request/CCapabilityApp.h"
#include "LibraryScreens.h"
#include "Public/RecordSettings/AdvancedRecordCfg.h"
#include "Public/RecordSettings/AdvancedSnapshotCfg.h"
#include "XRNetSDK.h"

namespace {

LONG RecordScreenLogin(NET_DVR_DEVICEINFO_V30& info) {
    return NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Demo12345", &info);
}

}  // namespace

// The advanced record options of the demo recorder's first IP channel as the
// schedule page opens them.
QPixmap PictureAdvancedRecord() {
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = RecordScreenLogin(info);
    YKConfig::AdvancedRecordCfg dialog(nullptr);
    dialog.SetTitle(QObject::tr("Advanced Settings"));
    DWORD returned = 0;
    // The channel's record configuration as the device keeps it.
    NET_DVR_GetDVRConfig(login, 1004, info.byStartDChan, &dialog.m_struRecord, sizeof(dialog.m_struRecord), &returned);
    dialog.m_iDeviceType = info.wDevType;
    dialog.ShowAdvancedInfo(1);
    const QPixmap picture = WithCaption(GrabShown(&dialog), dialog.GetTitle());
    NET_DVR_Logout_V30(login);
    return picture;
}

// The snapshot settings of the demo recorder's first IP channel with its
// capture capability: continuous capture from the interval list, event
// capture typed in milliseconds with its pictures per event.
QPixmap PictureAdvancedSnapshot() {
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = RecordScreenLogin(info);
    const int channel = info.byStartDChan;
    YKConfig::JpegCaptureAbility ability;
    unsigned int error = 0;
    YKConfig::CCapabilityApp::GetJpegCaptureAbility(ability, error, login, channel, std::string());
    NET_DVR_JPEG_CAPTURE_CFG cfg{};
    cfg.dwSize = sizeof(cfg);
    cfg.wTimingPicSize = 19;
    cfg.wTimingPicQuality = 1;
    cfg.dwTimingInterval = 3;
    cfg.wEventPicSize = 19;
    cfg.wEventPicQuality = 0;
    cfg.dwEventInterval = 2000;
    cfg.byEventCapTimes = 4;
    YKConfig::AdvancedSnapshotCfg dialog(nullptr);
    dialog.SetTitle(QObject::tr("Advanced Settings"));
    dialog.SetSnapshotParam(login, channel, &cfg, &ability, 1, 1);
    const QPixmap picture = WithCaption(GrabShown(&dialog), dialog.GetTitle());
    NET_DVR_Logout_V30(login);
    return picture;
}

#include <cstring>

#include "CScreenSite.h"
#include "ScreenWindows.h"
#include "XRNetSDK.h"
#include "simctl/SimAlarmPanelControl.h"

namespace {

const char kPanelAddress[] = "192.0.2.40";
const char kPanelId[] = "alarm-panel";

// The demo panel's status window on item `item`.
QPixmap StatusPage(CScreenSite& site, int item) {
    return PictureDeviceConfigPage(site, kPanelAddress, item, 0, 600, EConfigWindowFamily::AlarmHostStatus);
}

}  // namespace

// Subsystem 1 armed at once (so the entry delay does not hold the alarm
// back) and zone 1 tripped, as an operator would find the panel.
QPixmap PictureAlarmHostZoneStatus(CScreenSite& site) {
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30(kPanelAddress, 8000, "admin", "Demo12345", &info);
    NET_DVR_ALARMHOST_SUBSYSTEM_CONTROL control;
    std::memset(&control, 0, sizeof(control));
    control.dwSize = sizeof(control);
    control.bySubSystemNo = 1;
    control.dwArmType = 2;  // instant
    NET_DVR_RemoteControl(login, NET_DVR_ARM_ALARMHOST_SUBSYSTEM, &control, sizeof(control));
    NET_DVR_Logout_V30(login);
    simctl::ViolateZone(kPanelId, 0);
    return StatusPage(site, 0);
}

QPixmap PictureAlarmHostTriggerStatus(CScreenSite& site) { return StatusPage(site, 1); }
QPixmap PictureAlarmHostSirenStatus(CScreenSite& site) { return StatusPage(site, 2); }
QPixmap PictureAlarmHostBattery(CScreenSite& site) { return StatusPage(site, 3); }
QPixmap PictureAlarmHostExternalDevice(CScreenSite& site) { return StatusPage(site, 4); }

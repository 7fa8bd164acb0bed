/*
 * Holds the table that ties a window's name to the function that pictures it, and the helpers such
 * functions share for waiting and grabbing. A picture function typically shows its window, lets
 * SettleScreen run the event loop so that layout and painting get done, and then grabs the result
 * while the window and its pop-ups are still visible. The longer waits are built from SettleScreen
 * steps, so events keep flowing in all of them. Everything here touches widgets or runs their
 * events, so it belongs on the GUI thread with a QApplication alive. Between calls only the table
 * and the shared group model persist.
 */
#include "ScreenWindows.h"

#include "CutTexts.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPainter>
#include <QWidget>

#include "Public/Base/CTimerFactory.h"
#include "Public/CSingleton.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/CModelManager.h"

// The table is kept by hand: a new picture function needs its declaration in the header and a row
// here, or no name leads to it. Nothing in this function checks that names are unique, so a new
// row needs a name not yet taken.
const std::vector<ScreenWindow>& AllScreenWindows() {
    // Built on the first call and kept for the rest of the run. A row holds either a function's
    // address or a small lambda that fixes the arguments of a shared function. The unary plus
    // turns a captureless lambda into a plain function pointer; std::function takes the lambda
    // without it too, as the guide rows show.
    static const std::vector<ScreenWindow> windows = {
        {"setalarm", &PictureDeviceSetalarm},
        {"broadcast", &PictureBroadcast},
        {"status", &PictureStatusPanel},
        {"livetree", &PictureLiveTree},
        {"divisions", &PictureDivisionSelector},
        {"layout-4x4-13", &PictureLayout4x4_13},
        {"layout-7x7-32", &PictureLayout7x7_32},
        {"mainwindow", &PictureMainWindow},
        {"titlebar", &PictureWindowTitle},
        {"about", &PictureAbout},
        {"startup-database-replaced", &PictureStartupDatabaseReplaced},
        {"startup-sdk-refused", &PictureStartupSdkRefused},
        {"login-register", &PictureLoginRegister},
        {"login", &PictureLogin},
        {"streamstate", &PictureStreamState},
        {"tagdownload", &PictureTagDownload},
        {"emap-view", &PictureEMapView},
        {"emap-page", &PictureEMapPage},
        {"emap-page-edit", &PictureEMapPageEdit},
        {"emap-add-hotspot", &PictureAddHotspot},
        {"emap-modify-hotregion", &PictureModifyHotRegion},
        {"emap-popups", &PictureEMapPopups},
        {"group-combo", &PictureGroupCombo},
        {"camera-settings-form", &PictureCameraSettingsForm},
        {"camera-settings", &PictureCameraSettings},
        {"camera-settings-quality", &PictureCameraSettingsQuality},
        {"camera-settings-schedule", &PictureCameraSettingsSchedule},
        {"camera-settings-ptz", &PictureCameraSettingsPtz},
        {"camera-settings-connection", &PictureCameraSettingsConnection},
        {"camera-settings-motion", &PictureCameraSettingsMotion},
        {"camera-settings-tampering", &PictureCameraSettingsTampering},
        {"camera-settings-videoloss", &PictureCameraSettingsVideoLoss},
        {"camera-settings-display", &PictureCameraSettingsDisplay},
        {"camera-settings-picture", &PictureCameraSettingsPicture},
        {"camera-settings-preview-motion", &PictureCameraSettingsPreviewMotion},
        {"camera-settings-preview-tamper", &PictureCameraSettingsPreviewTamper},
        {"camera-settings-preview-osd", &PictureCameraSettingsPreviewOsd},
        {"picture-group", &PictureGroupPanel},
        {"local-snapshots", &PictureLocalSnapshots},
        {"local-clips", &PictureLocalClips},
        {"alarm-panel", &PictureAlarmPanel},
        {"alarm-preview", &PictureAlarmPreview},
        {"alarm-events", &PictureAlarmEvents},
        {"remoteconfig", &PictureRemoteConfig},
        {"remoteconfig-network-general",
         +[](CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.10", 0, 1); }},
        {"remoteconfig-network-general-camera", &PictureNetworkGeneralCamera},
        {"remoteconfig-network-general-reboot", &PictureNetworkGeneralReboot},
        {"remoteconfig-network-advance",
         +[](CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.10", 12, 1); }},
        {"remoteconfig-network-bonjour",
         +[](CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.10", 8, 1); }},
        {"remoteconfig-network-ddns",
         +[](CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.10", 1, 1); }},
        {"remoteconfig-nat", +[](CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.10", 5, 1); }},
        {"remoteconfig-socks", &PictureNetworkSocks},
        {"remoteconfig-ftp", &PictureNetworkFtp},
        {"remoteconfig-snmp", &PictureNetworkSnmp},
        {"remoteconfig-gbt", &PictureNetworkGbt},
        {"remoteconfig-pppoe", +[](CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.10", 2, 1); }},
        {"remoteconfig-qos", +[](CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.10", 9, 1); }},
        {"device-config-tree", &PictureDeviceConfigTree},
        {"decoder-config",
         +[](CScreenSite& site) {
             // The numbers are the sub item first, then the group, then the settle time. The 600
             // equals the default and is written out only because the family comes after it, and
             // C++ cannot skip a default argument in the middle.
             return PictureDeviceConfigPage(site, "192.0.2.66", 0, 0, 600, EConfigWindowFamily::Decoder);
         }},
        {"decoder-general",
         +[](CScreenSite& site) {
             // Decoder rows stay in group 0 and differ only in the sub item: 0, 1, 4, 7 and 8.
             return PictureDeviceConfigPage(site, "192.0.2.66", 1, 0, 600, EConfigWindowFamily::Decoder);
         }},
        {"decoder-rs232",
         +[](CScreenSite& site) {
             return PictureDeviceConfigPage(site, "192.0.2.66", 4, 0, 600, EConfigWindowFamily::Decoder);
         }},
        {"decoder-auto-reboot",
         +[](CScreenSite& site) {
             return PictureDeviceConfigPage(site, "192.0.2.66", 7, 0, 600, EConfigWindowFamily::Decoder);
         }},
        {"decoder-users",
         +[](CScreenSite& site) {
             return PictureDeviceConfigPage(site, "192.0.2.66", 8, 0, 600, EConfigWindowFamily::Decoder);
         }},
        {"alarmhost-config",
         +[](CScreenSite& site) {
             // An alarm panel has three window families. This row, the operation row and the
             // status row all ask for item (0, 0) at the same address, so the family alone decides
             // which window is pictured.
             return PictureDeviceConfigPage(site, "192.0.2.40", 0, 0, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-operation",
         +[](CScreenSite& site) {
             // Same item as the configuration row above, but in the operation window; leaving out
             // the family would fall back to Device.
             return PictureDeviceConfigPage(site, "192.0.2.40", 0, 0, 600, EConfigWindowFamily::AlarmHostOperation);
         }},
        {"alarmhost-status",
         +[](CScreenSite& site) {
             return PictureDeviceConfigPage(site, "192.0.2.40", 0, 0, 600, EConfigWindowFamily::AlarmHostStatus);
         }},
        {"alarmhost-zone-status", &PictureAlarmHostZoneStatus},
        {"alarmhost-trigger-status", &PictureAlarmHostTriggerStatus},
        {"alarmhost-siren-status", &PictureAlarmHostSirenStatus},
        {"alarmhost-battery", &PictureAlarmHostBattery},
        {"alarmhost-external-device", &PictureAlarmHostExternalDevice},
        {"alarmhost-subsystem-operation", &PictureAlarmHostSubsystemOperation},
        {"alarmhost-zone-operation", &PictureAlarmHostZoneOperation},
        {"alarmhost-trigger-operation", &PictureAlarmHostTriggerOperation},
        {"alarmhost-siren-operation", &PictureAlarmHostSirenOperation},
        {"alarmhost-access-control", &PictureAlarmHostAccessControl},
        {"alarmhost-fault-sound", &PictureAlarmHostFaultSound},
        {"alarmhost-power-control", &PictureAlarmHostPowerControl},
        {"alarmhost-base-info",
         +[](CScreenSite& site) {
             // Makes the same call as the alarmhost-config row, so the two names give the same
             // page: item 0 of group 0 is where that window's picture starts. A change to one row
             // should be weighed against the other.
             return PictureDeviceConfigPage(site, "192.0.2.40", 0, 0, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-data-upload",
         +[](CScreenSite& site) {
             // Sub item 6 of group 4, not item 4 of group 6. Both arguments are plain ints, so
             // swapping them compiles without a word and asks for another page.
             return PictureDeviceConfigPage(site, "192.0.2.40", 6, 4, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-net-center",
         +[](CScreenSite& site) {
             return PictureDeviceConfigPage(site, "192.0.2.40", 5, 1, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-dial-center",
         +[](CScreenSite& site) {
             // Shares sub item 6 with the data upload row and differs only by group, 1 against 4:
             // a sub item means nothing without its group.
             return PictureDeviceConfigPage(site, "192.0.2.40", 6, 1, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-wireless-center",
         +[](CScreenSite& site) {
             return PictureDeviceConfigPage(site, "192.0.2.40", 7, 1, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-cms",
         +[](CScreenSite& site) {
             return PictureDeviceConfigPage(site, "192.0.2.40", 9, 1, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-led",
         +[](CScreenSite& site) {
             // The two LED rows are neighbours in group 5, settings at sub item 2 and operation at
             // 3. Both are in the configuration family, even the one named for operation.
             return PictureDeviceConfigPage(site, "192.0.2.40", 2, 5, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-led-operation",
         +[](CScreenSite& site) {
             return PictureDeviceConfigPage(site, "192.0.2.40", 3, 5, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-analog-values",
         +[](CScreenSite& site) {
             // Analog values sit in group 4 at sub item 4, while the analog sensor settings
             // further down use the same sub item in group 3.
             return PictureDeviceConfigPage(site, "192.0.2.40", 4, 4, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-points", &PictureAlarmHostPoints},
        {"alarmhost-history", &PictureAlarmHostHistory},
        {"alarmhost-subsystem",
         +[](CScreenSite& site) {
             // First of the group 3 rows, which use sub items 0 to 7 once each: subsystem 0, zones
             // 1, triggers 2, sirens 3, analog sensor 4, audio 5, cabin 6 and schedule 7.
             return PictureDeviceConfigPage(site, "192.0.2.40", 0, 3, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-linkage", &PictureAlarmHostLinkage},
        {"alarmhost-zones",
         +[](CScreenSite& site) {
             return PictureDeviceConfigPage(site, "192.0.2.40", 1, 3, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-zone-settings", &PictureAlarmHostZoneSettings},
        {"alarmhost-module-number", &PictureAlarmHostModuleNumber},
        {"alarmhost-triggers",
         +[](CScreenSite& site) {
             return PictureDeviceConfigPage(site, "192.0.2.40", 2, 3, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-trigger-settings", &PictureAlarmHostTriggerSettings},
        {"alarmhost-sirens",
         +[](CScreenSite& site) {
             return PictureDeviceConfigPage(site, "192.0.2.40", 3, 3, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-analog-sensor",
         +[](CScreenSite& site) {
             return PictureDeviceConfigPage(site, "192.0.2.40", 4, 3, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-analog-sensor-bytype", &PictureAlarmHostAnalogByType},
        {"alarmhost-audio",
         +[](CScreenSite& site) {
             return PictureDeviceConfigPage(site, "192.0.2.40", 5, 3, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-schedule",
         +[](CScreenSite& site) {
             // Sub item 7 comes before the cabin row's 6. Row order in the table has no bearing on
             // the numbers, which must be read from each call and not counted off from the row
             // above.
             return PictureDeviceConfigPage(site, "192.0.2.40", 7, 3, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-cabin",
         +[](CScreenSite& site) {
             return PictureDeviceConfigPage(site, "192.0.2.40", 6, 3, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-fault",
         +[](CScreenSite& site) {
             return PictureDeviceConfigPage(site, "192.0.2.40", 0, 4, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-external-limits",
         +[](CScreenSite& site) {
             return PictureDeviceConfigPage(site, "192.0.2.40", 1, 4, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-printer",
         +[](CScreenSite& site) {
             return PictureDeviceConfigPage(site, "192.0.2.40", 2, 4, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-upload-mode",
         +[](CScreenSite& site) {
             // Back in group 1 with the centre rows: upload mode 4, net centre 5, dial centre 6,
             // wireless centre 7 and CMS 9.
             return PictureDeviceConfigPage(site, "192.0.2.40", 4, 1, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-gateway",
         +[](CScreenSite& site) {
             return PictureDeviceConfigPage(site, "192.0.2.40", 7, 4, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-prompt-audio", &PictureAlarmHostPromptAudio},
        {"alarmhost-rs485",
         +[](CScreenSite& site) {
             // Group 0 of the configuration window: base information is sub item 0, RS-485 is 4
             // and users is 6.
             return PictureDeviceConfigPage(site, "192.0.2.40", 4, 0, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-transparent",
         +[](CScreenSite& site) {
             return PictureDeviceConfigPage(site, "192.0.2.40", 8, 4, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-users",
         +[](CScreenSite& site) {
             return PictureDeviceConfigPage(site, "192.0.2.40", 6, 0, 600, EConfigWindowFamily::AlarmHostConfig);
         }},
        {"alarmhost-user-dialog", &PictureAlarmHostUserDialog},
        {"device-config-information", &PictureDeviceConfigInformation},
        {"device-config-resource", &PictureDeviceConfigResource},
        {"device-config-general", &PictureDeviceConfigGeneral},
        {"device-config-holidays",
         +[](CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.10", 7, 2); }},
        {"holiday-edit", &PictureHolidayEdit},
        {"code-display", &PictureCodeDisplay},
        {"code-display-output", &PictureCodeDisplayOutput},
        {"code-display-control", &PictureCodeDisplayControl},
        {"remoteconfig-alarm", +[](CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.10", 3, 2); }},
        {"remoteconfig-alarm-schedule", &PictureAlarmInSchedule},
        {"remoteconfig-videoloss", &PictureVideoLoss},
        {"remoteconfig-exception",
         +[](CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.10", 5, 2); }},
        {"remoteconfig-vcadetect",
         +[](CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.10", 15, 2); }},
        {"remoteconfig-scene", +[](CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.21", 16, 2); }},
        {"remoteconfig-face", +[](CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.21", 10, 2); }},
        {"remoteconfig-auxalarm", +[](CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.21", 8, 2); }},
        {"device-config-users", +[](CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.10", 7, 0); }},
        {"remoteconfig-user", &PictureRemoteUser},
        {"remoteconfig-email", &PictureEmail},
        {"remoteconfig-ccd-isp", &PictureCcdIsp},
        {"remoteconfig-ccd-focus", &PictureCcdFocus},
        {"remoteconfig-ccd-dome-exposure", &PictureCcdDomeExposure},
        {"remoteconfig-ccd-video", &PictureCcdVideo},
        {"remoteconfig-ccd-exposure", &PictureCcdExposure},
        {"remoteconfig-ccd-white-balance", &PictureCcdWhiteBalance},
        {"remoteconfig-ccd-park-action", &PictureCcdParkAction},
        {"remoteconfig-ccd-other", &PictureCcdOther},
        {"remoteconfig-email-account", &PictureEmailAccount},
        {"device-config-hdd", &PictureDeviceConfigHdd},
        {"device-config-network-disks", &PictureDeviceConfigNetworkDisks},
        {"device-config-hdd-formatting", &PictureDeviceConfigHddFormatting},
        {"hdd-attribute", &PictureHddAttribute},
        {"hdd-unmount", &PictureHddUnmount},
        {"hdd-port-use", &PictureHddPortUse},
        {"hdd-log-backup", &PictureHddLogBackup},
        {"hdd-quick-config", &PictureHddQuickConfig},
        {"hdd-nplusone-standby", &PictureNPlusOneStandby},
        {"hdd-backup-machine-standby", &PictureBackupMachineStandby},
        {"device-config-hdd-quota", &PictureDeviceConfigHddQuota},
        {"device-config-hdd-drawframe", &PictureDeviceConfigHddDrawFrame},
        {"device-config-vqd", &PictureDeviceConfigVqd},
        {"remoteconfig-wifi", &PictureWifi},
        {"remoteconfig-wifi-enterprise", &PictureWifiEnterprise},
        {"remoteconfig-wifi-select", &PictureWifiSelect},
        {"remoteconfig-https", &PictureHttps},
        {"remoteconfig-https-create", &PictureHttpsCreate},
        {"device-config-zero-channel",
         +[](CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.10", 5, 16); }},
        {"zero-channel-order", &PictureZeroChannelOrder},
        {"fisheye-display", +[](CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.24", 12, 0); }},
        {"device-config-atm", +[](CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.18", -1, 14); }},
        {"remoteconfig-time", &PictureRemoteConfigTime},
        {"remoteconfig-picture", &PictureRemoteConfigPicture},
        {"remoteconfig-rs232", &PictureRemoteConfigRs232},
        {"remoteconfig-device-log", &PictureRemoteConfigDeviceLog},
        {"remoteconfig-service", &PictureRemoteConfigService},
        {"remoteconfig-channels", &PictureRemoteConfigChannels},
        {"remoteconfig-ipc-modify", &PictureRemoteConfigIpcModify},
        {"remoteconfig-ptz", &PictureRemoteConfigPtz},
        {"remoteconfig-ptztasks", &PictureRemoteConfigPtzTasks},
        {"remoteconfig-voicetalk", &PictureRemoteConfigVoiceTalk},
        {"remoteconfig-maintenance", &PictureMaintenance},
        {"remoteconfig-maintenance-upgrade", &PictureMaintenanceUpgrade},
        {"remoteconfig-remote-control", &PictureRemoteControl},
        {"remoteconfig-encoding",
         +[](CScreenSite& site) { return PictureDeviceConfigPage(site, "192.0.2.21", 0, 16); }},
        {"storage-ntp", &PictureStorageNtp},
        {"storage-ddns", &PictureStorageDdns},
        {"storage-user", &PictureStorageUser},
        {"storage-config-status", &PictureStorageConfigStatus},
        {"storage-config-network", &PictureStorageConfigNetwork},
        {"storage-config-hdd", &PictureStorageConfigHdd},
        {"storage-config-channels", &PictureStorageConfigChannels},
        {"storage-config-schedule", &PictureStorageConfigSchedule},
        {"storage-config-users", &PictureStorageConfigUsers},
        {"storage-config-files", &PictureStorageConfigFiles},
        {"livegrid-4", &PictureLiveGrid4},
        {"ptz-panel", &PicturePtzPanel},
        {"fisheye", &PictureFishEye},
        {"fisheye-presets", &PictureFishEyePresets},
        {"fisheye-patrol", &PictureFishEyePatrol},
        {"livegrid-16", &PictureLiveGrid16},
        {"livegrid-dragged", &PictureLiveGridDragged},
        {"livegrid-ptz", &PictureLiveGridPtz},
        {"livegrid-playback", &PictureLiveGridPlayback},
        {"livegrid-menu", &PictureLiveGridMenu},
        {"localplayer-zoom", &PictureLocalPlayerZoom},
        {"remoteplayer", &PictureRemotePlayer},
        {"playback", &PicturePlaybackPage},
        {"playback-groupmenu", &PicturePlaybackGroupMenu},
        {"playback-zoom", &PicturePlaybackZoom},
        {"playback-wndmenu", &PicturePlaybackWndMenu},
        {"playback-search", &PicturePlaybackSearch},
        {"playback-fisheye", &PicturePlaybackFishEye},
        {"playback-download-files", &PicturePlaybackDownloadFiles},
        {"playback-download-time", &PicturePlaybackDownloadTime},
        {"playback-download-tags", &PicturePlaybackDownloadTags},
        {"playback-edittag", &PicturePlaybackEditTag},
        {"playback-smart", &PicturePlaybackSmartSearch},
        {"previewdlg", &PicturePreviewDialog},
        {"toolbar-popup", &PictureToolBarPopup},
        {"users", &PictureUserManagement},
        {"user-dialog", &PictureUserDialog},
        {"advanced-record", &PictureAdvancedRecord},
        {"advanced-snapshot", &PictureAdvancedSnapshot},
        // The camera settings view's dialogs.
        {"camera-settings-advanced", &PictureCameraSettingsAdvanced},
        {"camera-settings-advanced-event", &PictureCameraSettingsAdvancedEvent},
        {"camera-settings-copyto", &PictureCameraSettingsCopyTo},
        {"camera-settings-ccd-video", &PictureCameraSettingsCcdVideo},
        {"camera-settings-ccd-exposure", &PictureCameraSettingsCcdExposure},
        {"camera-settings-ccd-daynight", &PictureCameraSettingsCcdDayNight},
        {"camera-settings-ccd-other", &PictureCameraSettingsCcdOther},
        {"options-general", &PictureOptionsGeneral},
        {"options-email", &PictureOptionsEmail},
        {"local-log-search", &PictureLocalLogSearch},
        {"log-file-viewer", &PictureLogFileViewer},
        {"orbis-search", &PictureOrbisSearch},
        {"orbis-activate", &PictureOrbisActivate},
        {"add-device-private-domain", &PictureAddDevicePrivateDomain},
        {"orbis-reset-new-password", &PictureOrbisResetNewPassword},
        {"orbis-reset-default-by-key", &PictureOrbisResetDefaultByKey},
        {"orbis-reset-by-code", &PictureOrbisResetByCode},
        {"event-playwnd", &PictureEventPlayWindow},
        {"event-download", &PictureEventDownload},
        {"device-list", &PictureDeviceManage},
        {"event-search", &PictureEventSearchPage},
        {"import-tree", &PictureImportTree},
        {"storage-server-page", &PictureStorageServerPage},
        {"media-server-page", &PictureMediaServerPage},
        {"media-server-config", &PictureMediaServerConfig},
        {"import-page", &PictureImportPage},
        {"guide-welcome", [](CScreenSite& site) { return PictureGuideStep(site, 0); }},
        {"guide-devices", [](CScreenSite& site) { return PictureGuideStep(site, 1); }},
        {"guide-groups", [](CScreenSite& site) { return PictureGuideStep(site, 2); }},
        {"guide-import", [](CScreenSite& site) { return PictureGuideStep(site, 3); }},
        {"guide-success", [](CScreenSite& site) { return PictureGuideStep(site, 4); }},
    };
    // The reference stays good after the call because the vector is static, and since it is const
    // its rows never move, so a caller may hold on to a row.
    return windows;
}

// Waits by running a nested event loop instead of sleeping, so paints, timers and queued calls are
// delivered during the wait. Code reached from those events can therefore run before this returns,
// and a caller must expect its widgets to have changed. The time is a lower bound in practice: a
// slow event handler delays the timer's own callback.
void SettleScreen(int milliseconds) {
    QEventLoop loop;
    // Declared after the loop and so destroyed before it, which keeps the timer's context from
    // outliving the loop that the callback refers to.
    QObject context;
    // The timer is set before exec, since nothing after exec runs until the loop has been told to
    // quit.
    CTimerFactory::SingleShot(milliseconds, &context, [&loop] { loop.quit(); });
    loop.exec();
}

// Checks first and waits second, so a condition that already holds returns at once with no
// settling at all. A caller that also needs repainting afterwards has to call SettleScreen itself.
void SettleScreenUntil(const std::function<bool()>& done, int stepMilliseconds) {
    while (!done()) {
        // The condition is looked at only between steps. With 100 ms steps, something that becomes
        // true after 250 ms is noticed at about 300 ms, when the third step ends.
        SettleScreen(stepMilliseconds);
    }
}

// The dialog must not have finished yet on entry: only a finished signal sent after the connect
// below ends the wait. It must also outlive its own closing, because its result is read
// afterwards. This function does not show the dialog; that is left to the caller.
int SettleScreenUntilFinished(QDialog& dialog) {
    bool done = false;
    // QDialog sends finished for accept, reject and done alike, so any of these ends the wait. The
    // connection is kept so that it can be undone below.
    const QMetaObject::Connection finished = QObject::connect(&dialog, &QDialog::finished, [&done] { done = true; });
    // The flag is set inside a step, but the step still runs to its end, so the return can come up
    // to 100 ms after the dialog closed.
    SettleScreenUntil([&done] { return done; });
    // The slot writes to a local variable by reference. If it stayed connected and the dialog were
    // shown and finished again, it would write to a stack frame that is gone.
    QObject::disconnect(finished);
    // QDialog stores the result before it sends finished, so the value is settled here: Accepted,
    // Rejected, or whatever number was passed to done.
    return dialog.result();
}

// The picture has the size of the widget and never grows. A pop-up that reaches past the widget's
// edge is cut there, so a window pictured with a menu open has to be large enough to hold it, as
// the title bar's 760 by 260 window makes room below the bar.
QPixmap GrabScreen(QWidget* widget) {
    NoteCutTexts(widget);
    // Renders the widget and its children straight into a pixmap, not from the screen, so other
    // windows lying over it do not show. Menus and combo box lists are top-level windows of their
    // own and are missing here, which is why the loop below adds them.
    QPixmap picture = widget->grab();
    for (QWidget* popup : QApplication::topLevelWidgets()) {
        // Closed menus can linger as hidden top-level widgets, so visibility is tested. The type
        // is compared as a whole and not as a flag, because a tool tip's type contains the Popup
        // bits; tool tips and dialogs are thus left out. A widget that is itself a pop-up must not
        // be drawn over itself.
        if (popup != widget && popup->isVisible() && popup->windowType() == Qt::Popup) {
            // The painter lives for one pop-up only, so painting on the picture has ended before
            // the picture is returned.
            QPainter painter(&picture);
            // A top-level pop-up's position is in screen coordinates and the picture's origin is
            // the widget's corner, so the difference is the place to draw. With the widget at (40,
            // 40) and a menu at (100, 70), the menu lands at (60, 30). A menu further left or
            // higher gives a negative offset and loses that part.
            painter.drawPixmap(popup->pos() - widget->mapToGlobal(QPoint(0, 0)), popup->grab());
        }
    }
    return picture;
}

// For a top-level window the area includes the title bar and borders that the window system draws,
// which GrabScreen cannot show because it renders only the widget. For a child it is the child's
// own rectangle moved to the screen: a child at (10, 30) in a parent whose contents start at (40,
// 40) gives an area starting at (50, 70).
QPixmap GrabScreenWindow(QWidget* window) {
    // A child's frame is in its parent's coordinates, not the screen's.
    const QRect area =
        window->isWindow() ? window->frameGeometry() : QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
    // The area is worked out at the moment of the call, so the window should be shown and in its
    // final place by then.
    return GrabScreenArea(area, {window});
}

// Uses show and not exec, so control comes straight back and the picture can be taken while the
// dialog is open. The dialog remains the caller's, hidden and with the result Rejected.
QPixmap ScreenDialogShot(QDialog& dialog) {
    // Moving before showing matters: QDialog places itself, for instance over its parent, only if
    // nobody has moved it, so this position holds from the first paint.
    dialog.move(40, 40);
    dialog.show();
    // Right after show the dialog may not have been laid out or painted yet, and data it loads
    // through queued calls would be missing from the shot.
    SettleScreen();
    const QPixmap shot = GrabScreen(&dialog);
    // Comes after the grab because it hides the dialog. It also sends rejected and finished, so
    // whatever is connected to them runs before the shot is returned.
    dialog.reject();
    return shot;
}

// Can be called any number of times: the first call that finds no group model adds one and later
// calls leave it alone, along with whatever groups it holds by then. The test and the adding are
// separate steps, so calls are expected from one thread.
void EnsureGroupModel() {
    // The manager is shared by the whole process, so a model added for one picture is there for
    // those taken later in the same run.
    CModelManager* models = Kelo7310::CSingleton<CModelManager>::Instance();
    if (models->GetModel(CModelManager::kGroupModel) == nullptr) {
        // The model is created without a parent and this function keeps no pointer to it; from
        // here on it is reached through the manager under the same key that was tested above.
        models->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));
    }
}

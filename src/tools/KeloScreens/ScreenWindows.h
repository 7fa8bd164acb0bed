#ifndef KELO_TOOLS_KELOSCREENS_SCREENWINDOWS_H
#define KELO_TOOLS_KELOSCREENS_SCREENWINDOWS_H

#include <QPixmap>
#include <QRect>

class QDialog;
class QWidget;
#include <QString>

#include <functional>
#include <vector>

#include "InfoMgr/SMSMgr/CSMS.h"
#include "Public/CHandle.h"
#include "ScreenRuns.h"

class CMainWindow;
class CNVRConfig;
class CScreenSite;

// One window the tool can picture: its name on the command line and how to
// picture it on the site. A picture shows the window as the operator sees
// it, pop-ups included.
struct ScreenWindow {
    const char* name;
    std::function<QPixmap(CScreenSite& site)> picture;
};

// Every window, one row each.
const std::vector<ScreenWindow>& AllScreenWindows();

// Lets layouts, polish, animations and queued work settle.
void SettleScreen(int milliseconds = 400);
// Settles in steps until `done`, however long a loaded machine takes: a
// picture taken before would show a state the window only passes through.
// What never comes is a hang, which the runner's guard on the child ends.
void SettleScreenUntil(const std::function<bool()>& done, int stepMilliseconds = 100);
// Runs in place of a dialog's own loop until the dialog closes itself, as a
// search's progress does once its rows are in; the dialog's result.
int SettleScreenUntilFinished(QDialog& dialog);
// The widget as shown, with any open pop-up window drawn over it where it
// stands on the screen.
QPixmap GrabScreen(QWidget* widget);
// The screen under the window's frame, as GrabScreenArea (ScreenRuns.h).
QPixmap GrabScreenWindow(QWidget* window);
// The dialog as the operator sees it, then closed.
QPixmap ScreenDialogShot(QDialog& dialog);
// The demo storage server's configuration window, logged in and read, on
// `page`; `shoot` takes the picture before the window and the login go.
QPixmap StorageConfigShot(int page, const std::function<QPixmap(CNVRConfig&)>& shoot);
// The main window on the camera settings view, shown for the first time on
// the demo maps; `shoot` takes the picture once the view has chosen and read
// its camera, before the view closes and the pages are cleared.
QPixmap CameraSettingsShot(CScreenSite& site, const std::function<QPixmap(CMainWindow& window)>& shoot);

// The demo's stream media server, made and listed once per run.
Kelo7310::CHandle<Kelo7310::CSMS> RegisterMediaServer();

// The group model the start-up makes, made once for the pictures that need it.
void EnsureGroupModel();

// The windows, each in its own file.
QPixmap PictureDeviceSetalarm(CScreenSite& site);
QPixmap PictureBroadcast(CScreenSite& site);
QPixmap PictureStatusPanel(CScreenSite& site);
QPixmap PictureLiveTree(CScreenSite& site);
QPixmap PictureDivisionSelector(CScreenSite& site);
QPixmap PictureLayout4x4_13(CScreenSite& site);
QPixmap PictureLayout7x7_32(CScreenSite& site);
QPixmap PictureMainWindow(CScreenSite& site);
QPixmap PictureWindowTitle(CScreenSite& site);
QPixmap PictureAbout(CScreenSite& site);
QPixmap PictureCameraSettingsForm(CScreenSite& site);
QPixmap PictureCameraSettings(CScreenSite& site);
QPixmap PictureCameraSettingsQuality(CScreenSite& site);
QPixmap PictureCameraSettingsSchedule(CScreenSite& site);
QPixmap PictureCameraSettingsPtz(CScreenSite& site);
QPixmap PictureCameraSettingsMotion(CScreenSite& site);
QPixmap PictureCameraSettingsTampering(CScreenSite& site);
QPixmap PictureCameraSettingsVideoLoss(CScreenSite& site);
QPixmap PictureCameraSettingsConnection(CScreenSite& site);
QPixmap PictureCameraSettingsDisplay(CScreenSite& site);
QPixmap PictureCameraSettingsPicture(CScreenSite& site);
QPixmap PictureCameraSettingsPreviewMotion(CScreenSite& site);
QPixmap PictureCameraSettingsPreviewTamper(CScreenSite& site);
QPixmap PictureCameraSettingsPreviewOsd(CScreenSite& site);
QPixmap PictureStartupDatabaseReplaced(CScreenSite& site);
QPixmap PictureStartupSdkRefused(CScreenSite& site);
QPixmap PictureLoginRegister(CScreenSite& site);
QPixmap PictureLogin(CScreenSite& site);
QPixmap PictureStreamState(CScreenSite& site);
QPixmap PictureTagDownload(CScreenSite& site);
QPixmap PictureEMapView(CScreenSite& site);
QPixmap PictureEMapPage(CScreenSite& site);
QPixmap PictureEMapPageEdit(CScreenSite& site);
QPixmap PictureAddHotspot(CScreenSite& site);
QPixmap PictureModifyHotRegion(CScreenSite& site);
QPixmap PictureEMapPopups(CScreenSite& site);
QPixmap PictureGroupCombo(CScreenSite& site);
QPixmap PictureGroupPanel(CScreenSite& site);
QPixmap PictureLocalSnapshots(CScreenSite& site);
QPixmap PictureLocalClips(CScreenSite& site);
QPixmap PictureAlarmPanel(CScreenSite& site);
QPixmap PictureAlarmPreview(CScreenSite& site);
QPixmap PictureAlarmEvents(CScreenSite& site);
QPixmap PictureRemoteConfig(CScreenSite& site);
// The families of configuration windows the library opens for a device;
// an alarm panel has three windows, asked for by the request value.
enum class EConfigWindowFamily {
    Device,
    Decoder,
    ZHVServer,
    Matrix,
    AlarmHostConfig,
    AlarmHostOperation,
    AlarmHostStatus
};
// A demo device's configuration window of that family (the encoder and
// recorder window by default) on the tree item (sub, group); sub -1 for a
// group without items.
QPixmap PictureDeviceConfigPage(CScreenSite& site, const char* address, int sub, int group, int settleMs = 600,
                                EConfigWindowFamily family = EConfigWindowFamily::Device);
// The first modal dialog that `open` runs from the page (sub, group) of a
// demo device's window, pictured over the window and cancelled.
QPixmap PictureDeviceConfigModal(const char* address, int sub, int group, EConfigWindowFamily family,
                                 const std::function<void(QWidget* window)>& open);
// The demo panel's zone pages: the zone linkage of subsystem 1, zone 1's
// settings on their siren tab and the module numbers of the zones.
QPixmap PictureAlarmHostLinkage(CScreenSite& site);
QPixmap PictureAlarmHostZoneSettings(CScreenSite& site);
QPixmap PictureAlarmHostModuleNumber(CScreenSite& site);
// The demo panel's status pages: zones with subsystem 1 armed and zone 1 in
// alarm, triggers, sirens, the battery and the UPS on port 1, slot 1.
// The demo panel's analog sensor page in the by-type linkage view.
QPixmap PictureAlarmHostAnalogByType(CScreenSite& site);
// The demo panel's prompt voice page with a transfer at 40 %.
QPixmap PictureAlarmHostPromptAudio(CScreenSite& site);
// The demo panel's points page with local sensor 1's first point got.
QPixmap PictureAlarmHostPoints(CScreenSite& site);
// The demo panel's history page with the readings its search found.
QPixmap PictureAlarmHostHistory(CScreenSite& site);
QPixmap PictureAlarmHostZoneStatus(CScreenSite& site);
QPixmap PictureAlarmHostTriggerStatus(CScreenSite& site);
QPixmap PictureAlarmHostSirenStatus(CScreenSite& site);
QPixmap PictureAlarmHostBattery(CScreenSite& site);
QPixmap PictureAlarmHostExternalDevice(CScreenSite& site);
// A demo device's window on (sub, group) after `prepare` ran on it, as an
// operator leaves it.
QPixmap PictureDeviceConfigPageAfter(const char* address, int sub, int group, EConfigWindowFamily family,
                                     const std::function<void(QWidget* window)>& prepare);
// The demo panel's operation pages: subsystem 1 armed away with zone 2 in
// alarm, two zones checked and one bypassed, trigger 1 on, siren 1, gate 1,
// the fault-sound entries and the air conditioner.
QPixmap PictureAlarmHostSubsystemOperation(CScreenSite& site);
QPixmap PictureAlarmHostZoneOperation(CScreenSite& site);
QPixmap PictureAlarmHostTriggerOperation(CScreenSite& site);
QPixmap PictureAlarmHostSirenOperation(CScreenSite& site);
QPixmap PictureAlarmHostAccessControl(CScreenSite& site);
QPixmap PictureAlarmHostFaultSound(CScreenSite& site);
QPixmap PictureAlarmHostPowerControl(CScreenSite& site);
// The first trigger's settings dialog over the demo panel's trigger page.
QPixmap PictureAlarmHostTriggerSettings(CScreenSite& site);
// The network user dialog adding a guest over the demo panel's users page.
QPixmap PictureAlarmHostUserDialog(CScreenSite& site);
// The general network page of a camera in IPv6 mode "Manual", and the
// reboot question over the demo recorder's.
QPixmap PictureNetworkGeneralCamera(CScreenSite& site);
QPixmap PictureNetworkGeneralReboot(CScreenSite& site);
QPixmap PictureNetworkSocks(CScreenSite& site);
QPixmap PictureNetworkFtp(CScreenSite& site);
QPixmap PictureNetworkSnmp(CScreenSite& site);
QPixmap PictureNetworkGbt(CScreenSite& site);
QPixmap PictureDeviceConfigInformation(CScreenSite& site);
QPixmap PictureDeviceConfigGeneral(CScreenSite& site);
// The demo recorder's holiday edit dialog over a by-week holiday.
QPixmap PictureHolidayEdit(CScreenSite& site);
QPixmap PictureZeroChannelOrder(CScreenSite& site);
// The 16-channel recorder's encoder cards: the page with the HDMI card, its
// output dialog and its window control dialog.
QPixmap PictureCodeDisplay(CScreenSite& site);
QPixmap PictureCodeDisplayOutput(CScreenSite& site);
QPixmap PictureCodeDisplayControl(CScreenSite& site);
// The demo recorder's alarm input schedule editor with its holiday row.
QPixmap PictureAlarmInSchedule(CScreenSite& site);
// The demo recorder's video loss page, its channel playing.
QPixmap PictureVideoLoss(CScreenSite& site);
QPixmap PictureRemoteUser(CScreenSite& site);
QPixmap PictureEmail(CScreenSite& site);
QPixmap PictureCcdIsp(CScreenSite& site);
// The demo PTZ camera's focus sub-page: distances and zoom limits.
QPixmap PictureCcdFocus(CScreenSite& site);
// The demo PTZ camera's own exposure in its manual mode.
QPixmap PictureCcdDomeExposure(CScreenSite& site);
QPixmap PictureCcdVideo(CScreenSite& site);
QPixmap PictureCcdExposure(CScreenSite& site);
QPixmap PictureCcdWhiteBalance(CScreenSite& site);
QPixmap PictureCcdParkAction(CScreenSite& site);
QPixmap PictureCcdOther(CScreenSite& site);
QPixmap PictureEmailAccount(CScreenSite& site);
QPixmap PictureDeviceConfigNetworkDisks(CScreenSite& site);
QPixmap PictureDeviceConfigHdd(CScreenSite& site);
QPixmap PictureDeviceConfigHddFormatting(CScreenSite& site);
QPixmap PictureHddAttribute(CScreenSite& site);
QPixmap PictureHddUnmount(CScreenSite& site);
QPixmap PictureHddPortUse(CScreenSite& site);
QPixmap PictureHddLogBackup(CScreenSite& site);
QPixmap PictureHddQuickConfig(CScreenSite& site);
QPixmap PictureNPlusOneStandby(CScreenSite& site);
QPixmap PictureBackupMachineStandby(CScreenSite& site);
QPixmap PictureDeviceConfigHddQuota(CScreenSite& site);
QPixmap PictureDeviceConfigHddDrawFrame(CScreenSite& site);
// The 16-channel recorder's manual diagnosis page after a run with one fault.
QPixmap PictureDeviceConfigVqd(CScreenSite& site);
QPixmap PictureWifi(CScreenSite& site);
QPixmap PictureWifiEnterprise(CScreenSite& site);
QPixmap PictureWifiSelect(CScreenSite& site);
// The demo recorder's HTTPS page with its self-signed certificate, and the
// certificate dialog in self-signed mode over it.
QPixmap PictureHttps(CScreenSite& site);
QPixmap PictureHttpsCreate(CScreenSite& site);
QPixmap PictureRemoteConfigTime(CScreenSite& site);
QPixmap PictureRemoteConfigPicture(CScreenSite& site);
QPixmap PictureRemoteConfigRs232(CScreenSite& site);
// The demo recorder's log item after a search for operations.
QPixmap PictureRemoteConfigDeviceLog(CScreenSite& site);
QPixmap PictureRemoteConfigService(CScreenSite& site);
QPixmap PictureRemoteConfigChannels(CScreenSite& site);
QPixmap PictureRemoteConfigIpcModify(CScreenSite& site);
QPixmap PictureRemoteConfigPtz(CScreenSite& site);
QPixmap PictureRemoteConfigPtzTasks(CScreenSite& site);
QPixmap PictureRemoteConfigVoiceTalk(CScreenSite& site);
// The demo recorder's maintenance page with every row; the same page mid-way
// through a firmware upgrade, its window locked; and its wireless remote
// control dialog with a typed arm delay and a door detector's study.
QPixmap PictureMaintenance(CScreenSite& site);
QPixmap PictureMaintenanceUpgrade(CScreenSite& site);
QPixmap PictureRemoteControl(CScreenSite& site);
QPixmap PictureDeviceConfigTree(CScreenSite& site);
QPixmap PictureDeviceConfigResource(CScreenSite& site);
QPixmap PictureStorageNtp(CScreenSite& site);
QPixmap PictureStorageDdns(CScreenSite& site);
QPixmap PicturePlaybackPage(CScreenSite& site);
QPixmap PicturePlaybackGroupMenu(CScreenSite& site);
QPixmap PicturePlaybackZoom(CScreenSite& site);
QPixmap PicturePlaybackWndMenu(CScreenSite& site);
QPixmap PicturePlaybackSearch(CScreenSite& site);
QPixmap PicturePlaybackFishEye(CScreenSite& site);
QPixmap PicturePlaybackDownloadFiles(CScreenSite& site);
QPixmap PicturePlaybackDownloadTime(CScreenSite& site);
QPixmap PicturePlaybackDownloadTags(CScreenSite& site);
QPixmap PicturePlaybackEditTag(CScreenSite& site);
QPixmap PicturePlaybackSmartSearch(CScreenSite& site);
QPixmap PictureStorageUser(CScreenSite& site);
QPixmap PictureStorageConfigStatus(CScreenSite& site);
QPixmap PictureStorageConfigNetwork(CScreenSite& site);
QPixmap PictureStorageConfigHdd(CScreenSite& site);
QPixmap PictureStorageConfigChannels(CScreenSite& site);
QPixmap PictureStorageConfigSchedule(CScreenSite& site);
QPixmap PictureStorageConfigUsers(CScreenSite& site);
QPixmap PictureStorageConfigFiles(CScreenSite& site);
QPixmap PictureLiveGrid4(CScreenSite& site);
QPixmap PictureLiveGrid16(CScreenSite& site);
QPixmap PictureLiveGridDragged(CScreenSite& site);
QPixmap PictureLiveGridPtz(CScreenSite& site);
QPixmap PictureLiveGridPlayback(CScreenSite& site);
QPixmap PictureLiveGridMenu(CScreenSite& site);
QPixmap PicturePtzPanel(CScreenSite& site);
QPixmap PictureFishEye(CScreenSite& site);
QPixmap PictureFishEyePresets(CScreenSite& site);
QPixmap PictureFishEyePatrol(CScreenSite& site);
QPixmap PictureLocalPlayerZoom(CScreenSite& site);
QPixmap PictureRemotePlayer(CScreenSite& site);
QPixmap PicturePreviewDialog(CScreenSite& site);
QPixmap PictureToolBarPopup(CScreenSite& site);
QPixmap PictureUserManagement(CScreenSite& site);
QPixmap PictureDeviceManage(CScreenSite& site);
QPixmap PictureImportTree(CScreenSite& site);
QPixmap PictureStorageServerPage(CScreenSite& site);
QPixmap PictureMediaServerPage(CScreenSite& site);
QPixmap PictureMediaServerConfig(CScreenSite& site);
QPixmap PictureImportPage(CScreenSite& site);
// Step 0 (welcome) to 4 (done).
QPixmap PictureGuideStep(CScreenSite& site, int step);
QPixmap PictureUserDialog(CScreenSite& site);
QPixmap PictureAdvancedRecord(CScreenSite& site);
QPixmap PictureAdvancedSnapshot(CScreenSite& site);
// The camera settings view's dialogs.
QPixmap PictureCameraSettingsAdvanced(CScreenSite& site);
QPixmap PictureCameraSettingsAdvancedEvent(CScreenSite& site);
QPixmap PictureCameraSettingsCopyTo(CScreenSite& site);
QPixmap PictureCameraSettingsCcdVideo(CScreenSite& site);
QPixmap PictureCameraSettingsCcdExposure(CScreenSite& site);
QPixmap PictureCameraSettingsCcdDayNight(CScreenSite& site);
QPixmap PictureCameraSettingsCcdOther(CScreenSite& site);
QPixmap PictureOptionsGeneral(CScreenSite& site);
QPixmap PictureOptionsEmail(CScreenSite& site);
QPixmap PictureLocalLogSearch(CScreenSite& site);
QPixmap PictureLogFileViewer(CScreenSite& site);
QPixmap PictureOrbisSearch(CScreenSite& site);
QPixmap PictureOrbisActivate(CScreenSite& site);
QPixmap PictureAddDevicePrivateDomain(CScreenSite& site);
QPixmap PictureOrbisResetNewPassword(CScreenSite& site);
QPixmap PictureOrbisResetDefaultByKey(CScreenSite& site);
QPixmap PictureOrbisResetByCode(CScreenSite& site);
QPixmap PictureEventPlayWindow(CScreenSite& site);
QPixmap PictureEventDownload(CScreenSite& site);
QPixmap PictureEventSearchPage(CScreenSite& site);

#endif

#ifndef YK_CONFIG_PAGES_SYSTEM_CSYSTEMMAINTENANCE_H
#define YK_CONFIG_PAGES_SYSTEM_CSYSTEMMAINTENANCE_H

#include <memory>
#include <string>

#include "CContextPage.h"
#include "system/RegisterExternalDevice.h"
#include "system/SearchExternalDevice.h"

class QHideEvent;

namespace YKConfig {

class CWidgetTimer;
class DeviceUpgrade;
class Ui_DlgSystemMaintenance;

// The one-shot operations on a whole device: reboot, factory reset, the
// configuration file's import and export, the firmware upgrade from a file
// or a folder with its progress, the search and registration of an alarm
// panel's external modules, and the entries to the remote control and IP
// camera dialogs. Every button acts at once; the page keeps no settings.
//
// GUI thread. The device calls block it (a long-link transfer until it
// ends, on the program's clock); an upgrade runs on the device and is
// polled once a second by a widget timer, with the window locked meanwhile.
// The module sessions' callbacks reach the page over queued signals only.
class CSystemMaintenance : public CContextPage {
    Q_OBJECT

public:
    explicit CSystemMaintenance(QWidget* parent);
    ~CSystemMaintenance() override;

    bool ShowWnd() override;

    // Writes the full path of the folder's one upgrade file (a "*.mav" or
    // "*.dav", any case, not in a sub-folder) into `target`, which holds
    // 260 bytes; -1 and `target` untouched when the folder holds none or
    // more than one. `info` is the device's fuzzy-upgrade record, which
    // names no file the page can use.
    static int FindTargetFile(const char* folder, const char* info, char* target);

    // True while an upgrade this page started is polled.
    bool UpgradeRunning() const { return m_upgrade != nullptr; }

signals:
    void SignalRebootMatrix();

public slots:
    void RebootDevice();
    void ResetDevice();
    void ImportRemoteCfgFile();
    void ExportRemoteCfgFile();
    void UpgradeModeChange(int index);
    void UpgradeDevice();
    void AutoUpgradeDevice();
    void UpdateOnTimer();
    void OnAutoSearch();
    void OnAutoRegister();
    void OnSearchExternalDeviceFinish();
    void OnRegisterExternalDeviceFinish();
    void OnRemoteControlSet();
    void OnImportExportIPCConfig();
    void OnIPCUpgrade();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void InitUIControl();
    void InitConnectSlot();
    void SetParentWinEnable(bool enable);
    // The path and Upgrade button of the mode shown, the other pair hidden.
    void ShowUpgradeMode(int index);
    // Reboots by the device's own way (type 203 by remote control); false
    // with the device's error recorded.
    bool RebootThroughHub();
    // After a reboot the page started: the matrix main panel is told, any
    // other device's window closes and the host hears the device rebooted.
    void EndWindow();
    // Reboots through the hub; a refusal shows the last error and keeps the
    // window, a reboot is told and ends it.
    void RebootAndEnd();
    void Inform(const QString& text);
    void ShowLastError(const QString& prefix);
    bool Ask(const QString& title, const QString& text);
    // Starts the upgrade from the path (in the locale code page), the
    // button it came from disabled while it runs.
    void StartUpgrade(const std::string& path, QWidget* button);
    void EndUpgrade();

    std::unique_ptr<Ui_DlgSystemMaintenance> m_ui;
    CWidgetTimer* m_pUpgradeTimer = nullptr;
    // The hub's upgrade operation while an upgrade runs.
    DeviceUpgrade* m_upgrade = nullptr;
    SearchExternalDevice m_searchExternalDevice;
    RegisterExternalDevice m_registerExternalDevice;
};

}  // namespace YKConfig

#endif

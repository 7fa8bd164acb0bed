#ifndef YK_CONFIG_FRAME_CDECODERCONFIG_H
#define YK_CONFIG_FRAME_CDECODERCONFIG_H

#include <map>
#include <memory>

#include "BasicCapability.h"
#include "DecoderAbility.h"
#include "DeviceConfig/HostedPageTable.h"
#include "Window/CMainWindow.h"
#include "XRNetSDK.h"
#include "decoder/DecoderConfigRules.h"
#include "xrnetsdk/NetSdkDecoderSettings.h"

#include <QItemSelection>
#include <QModelIndex>

class QCloseEvent;
class QLabel;
class QShowEvent;
class QStackedWidget;

namespace YKConfig {

class CBaseDlgWithBusiness;
class CConfigTreeView;
class CDecoderAutoReboot;
class CDecoderGeneral;
class CDecoderRS232;
class CDecoderStatus;
class CDecoderUsers;
class Ui_DecodeWndConfig;

// The configuration window of decoders (window kind 5), also of a decoder
// board in a matrix slot: the device's information, general, serial,
// auto-reboot and user pages, kit pages made from the page table for every
// device, and the time, maintenance, log, network, DDNS, RS-485, exception
// and alarm pages it shares with the other windows, made on their first
// visit. The tree offers only what the device and its capabilities support.
// The pages' slots below stay for the window's callers and forward to them.
class CDecoderConfig : public CMainWindow {
    Q_OBJECT

public:
    explicit CDecoderConfig(QWidget* parent);
    ~CDecoderConfig() override;

    void SetUserID(int loginId);
    void SetUserName(const char* userName);
    void SetMatrixInfo(int matrixLoginId, int slot);
    // Back to the state of a new window before it is prepared for another
    // device: every tree item back, the shared pages of the last device gone.
    void ReInit();
    // Reads the device, fills the information page and trims the tree;
    // false when the device parameters cannot be read.
    bool ShowDeviceInfo();
    // The reads of ShowDeviceInfo alone, without display or tree changes.
    bool GetFirstDeviceConfig();
    void ShowDeviceInfo_Status();
    // The hub's end-of-parsing callback, on the hub's thread.
    static void AfterParseAbility(void* window);

    int GetUserID() const { return m_lUserID; }
    int GetMatrixUserID() const { return m_lMatrixUserID; }
    int GetSlotNum() const { return m_iSlotNum; }
    // The type the window works with (a guessed 701 for some unset devices).
    int GetDeviceType() const { return m_iDeviceType; }
    const NET_DVR_DEVICECFG_V40& DeviceParameters() const { return m_struDeviceCfg; }
    const NET_DVR_DEVICECFG_V40& DeviceParametersOnDevice() const { return m_struDeviceCfgDevice; }
    bool AutoRebootSupported() const { return m_bAutoRebootSupported; }
    const BasicCapability& BasicAbility() const { return m_basicCapability; }
    const DecoderAbility& DecoderAbilityCopy() const { return m_decoderAbility; }
    // The records the window's own pages hold, zeros before they read them.
    const NET_DVR_DEV_WORK_MODE& WorkMode() const;
    const NET_DVR_AUTO_REBOOT_CFG& AutoReboot() const;
    const NET_DVR_USER_V30& UserList() const;
    bool AllUsersView() const;
    int OwnUserIndex() const;

    CConfigTreeView* GetTreeView() const;
    QStackedWidget* GetPageArea() const;
    QLabel* GetHeader() const;
    Ui_DecodeWndConfig* Form() const { return m_ui.get(); }
    // The page the window made from the table for the id, null for one it
    // did not.
    CBaseDlgWithBusiness* HostedPage(EHostedPage id) const;
    // How often the end of ability parsing has been handled.
    int ParseEndRuns() const { return m_iParseEndRuns; }

signals:
    void ParseAbilityEnd();

public slots:
    void InitSerialControls();
    void ClickDeviceConfigSlot(int iID, int iParentID);
    // The page of the id under its header, made from its row on the first
    // visit; false when the window hosts no such page or it cannot be made
    // (reported).
    bool ShowPage(EHostedPage id);
    bool ChangePageToSystem(int iIndex);
    bool ChangePageToNetwork(int iIndex);
    bool ChangePageToEvent(int iIndex);

    bool ChangePageToSystem_Status();
    bool ChangePageToSystem_General();
    bool ChangePageToSystem_Time();
    bool ChangePageToSystem_Maintenance();
    bool ChangePageToSystem_RS232();
    bool ChangePageToSystem_RS485();
    bool ChangePageToSystem_Log();
    bool ChangePageToSystem_AutoReboot();
    bool ChangePageToSystem_User();
    bool ChangePageToNetwork_General();
    bool ChangePageToNetwork_DDNS();
    bool ChangePageToNetwork_Advance();
    bool ChangePageToEvent_Exception();
    bool ChangePageToEvent_Alarm();

    // The message after a save: the error on failure, then, when the
    // device reboots, the window closes as rebooted.
    void ShowSaveInformation(int iState, bool bNeedReLogin);
    void OnClose();

    // General page: the visit (read and shown), the controls taken, the
    // changed records written (true: the device reboots and the window
    // closes), the device number checked, Apply.
    void GetDeviceConfig_General();
    void ShowDeviceInfo_General();
    void SetDeviceInfo_General();
    bool SaveDeviceInfo_General();
    bool CheckGeneralValid();
    void on_m_pPushButtonApplyGeneral_clicked();

    // RS-232 page: the visit (read and shown), Apply.
    void GetDeviceConfig_RS232();
    void ShowDeviceInfo_RS232();
    void on_m_pPushButtonApplyRS232_clicked();

    // Automatic reboot page: the visit, the controls taken, the write (0
    // for success), Apply.
    void GetDeviceConfig_AutoReboot();
    void ShowDeviceInfo_AutoReboot();
    void SetDeviceInfo_AutoReboot();
    int SaveDeviceInfo_AutoReboot();
    void on_m_pPushButtonApplyAutoReboot_clicked();

    // Users page: the visit, the list built, and the account operations,
    // each written at once through the hub's user table; the write alone
    // tells a failure, SaveDeviceInfo_User does not.
    void GetDeviceConfig_User();
    void ShowDeviceInfo_User();
    void OnSelectionChanged(QItemSelection selected, QItemSelection deselected);
    void OnDoubleClicked(QModelIndex index);
    void AddRemoteUser();
    void ModifyRemoteUser();
    void DeleteRemoteUser();
    void on_m_pPushButtonApplyUser_clicked();
    void SaveDeviceInfo_User();

protected:
    void showEvent(QShowEvent* event) override;
    // Refused while the hub parses the capabilities: its thread ends with a
    // call that carries this window.
    void closeEvent(QCloseEvent* event) override;

private:
    void InitialControls();
    void InitialMembers();
    void SetHeader(const char* title);
    // The form's own page of the id, null for a page made from the table.
    QWidget* OwnPage(EHostedPage id) const;
    // What a visit of the form's own page reads and shows.
    void VisitOwnPage(EHostedPage id);
    bool ShowPageAt(int group, int item);
    // The shared page of the id, made through the hosted-page table on the
    // first visit and appended to the stack; null when it cannot be made
    // (reported).
    CBaseDlgWithBusiness* SharedPage(EHostedPage id, bool windowParent);
    void HideItems(const std::vector<DecoderConfigRules::STreeItem>& items);
    void Inform(const QString& text);
    // The kit pages of the window's own places, made anew for every device
    // and stacked where the form's pages have always been.
    void MakePages();
    CDecoderStatus* Status() const;
    CDecoderGeneral* General() const;
    CDecoderRS232* Serial() const;
    CDecoderAutoReboot* AutoRebootPage() const;
    CDecoderUsers* Users() const;
    void RemoveSharedPages();
    DecoderConfigRules::SLoadedDevice LoadedDevice();

    std::unique_ptr<Ui_DecodeWndConfig> m_ui;

    NET_DVR_DEVICECFG_V40 m_struDeviceCfg{};
    NET_DVR_DEVICECFG_V40 m_struDeviceCfgDevice{};
    bool m_bAutoRebootSupported = true;

    int m_lUserID = -1;
    int m_lMatrixUserID = -1;
    int m_iSlotNum = -1;
    int m_iDeviceType = -1;

    // The kit pages of the window's own places, owned by the stack.
    std::map<EHostedPage, CBaseDlgWithBusiness*> m_pages;
    // The nine shared pages, owned by the stack once made.
    std::map<EHostedPage, CBaseDlgWithBusiness*> m_sharedPages;

    BasicCapability m_basicCapability;
    DecoderAbility m_decoderAbility;
    int m_iParseEndRuns = 0;
};

}  // namespace YKConfig

#endif

#ifndef YK_CONFIG_FRAME_CDEVICECONFIG_H
#define YK_CONFIG_FRAME_CDEVICECONFIG_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QItemSelection>
#include <QModelIndex>
#include <QString>

#include "AlarmAbility.h"
#include "BasicCapability.h"
#include "CameraPara.h"
#include "DeviceConfig/AbilityDisplayRules.h"
#include "record/DeviceFilesRules.h"
#include "DeviceConfig/DeviceHostedPages.h"
#include "DeviceConfig/DeviceTreeDispatch.h"
#include "ipc/IPChannelPageRules.h"
#include "DynChannelAbility.h"
#include "event/CHolidayPage.h"
#include "ipc/CDeviceChannelsPage.h"
#include "EventAbility.h"
#include "GetAccessDeviceChannelAbility.h"
#include "NetAppAbility.h"
#include "Public/Dialog/ProgressInfo.h"
#include "Public/Table/CHeldRowPages.h"
#include "Public/Table/CTreeViewItem.h"
#include "Public/Table/RemoteFileEvent.h"
#include "Public/Table/RemoteSnapshotEvent.h"
#include "record/CDeviceFilesPage.h"
#include "record/RemoteFileSearchThread.h"
#include "record/RemoteSnapshotSearchThread.h"
#include "system/CDeviceGeneralPage.h"
#include "system/CDeviceInfoPage.h"
#include "system/CDeviceUsersPage.h"
#include "VQDAbility.h"
#include "Window/CMainWindow.h"
#include "XRNetSDK.h"
#include "Zul.h"

class QCloseEvent;
class QEvent;
class QModelIndex;
class QLabel;
class QMoveEvent;
class QShowEvent;
class QStackedWidget;
class QThread;

namespace YKConfig {

class CBaseDlgWithBusiness;
class CConfigTreeView;
class ConfigWithDevThread;
class CATMPage;
class CHolidayTempModel;
class CZeroChannelPage;
class CResourceUsagePage;
class CTableView;
class CWidgetTimer;
class Ui_DeviceWndConfig;

// The configuration window of encoders and recorders (window kind 0): the
// page tree of its kind, trimmed by the host's page lists, beside a header
// and the page stack. Nine pages are built into its form; the pages of
// other areas are made on their first visit and kept in the same stack.
// Once shown the hub fetches the device's capabilities while the tree shows
// that it waits; the ability display then adapts the window to the device.
// Every save of a built-in page is reported through InformationAfterSave.
class CDeviceConfig : public CMainWindow {
    Q_OBJECT

public:
    // The number of built-in save operations whose results the window keeps.
    static constexpr int kSaveResultCount = 12;

    explicit CDeviceConfig(QWidget* parent);
    // Stops what reports to this window from other threads (the flow tests,
    // the capability fetch) before anything goes.
    ~CDeviceConfig() override;

    // Binds the login (and user name) in the window and its hub: every page
    // starts again as for a fresh login, the tree is reloaded and its first
    // page dispatched, and any matrix login and slot are forgotten.
    void SetUserID(int loginId, const char* userName);
    void SetMatrixUserID(int matrixLoginId);
    void SetSlotNum(int slot);
    void SetStreamKeys(std::map<int, std::string> keys);

    // Called on the fetching thread with the window; nothing for null.
    static void AfterParseAbility(void* window);

    void ClearTreeView();
    void ClearTableView();
    void InitialMembers();
    void InitSaveStatus();
    void InitNeedRebootStatus();
    QString GetDevName() const;
    ZUL_BOOL IsRightToRemoteCfg();

    void ShowOnlyOneItem(int iID, int iParentID);
    void HideTreeItemByID(int iID, int iParentID);
    void ExpandTree(int row, int column);
    // Both tests; safe to call when none runs.
    void StopNetworkFlowTest();

    // The flow reports of the first (or bonded) card and of the second,
    // posted to the window from the SDK's thread; role 132 carries the send
    // figure, 133 the receive figure, both decimal texts in kbps.
    static constexpr int kFirstFlowEvent = CDeviceInfoPage::kFirstFlowEvent;
    static constexpr int kSecondFlowEvent = CDeviceInfoPage::kSecondFlowEvent;
    static constexpr int kFlowSendRole = CDeviceInfoPage::kFlowSendRole;
    static constexpr int kFlowReceiveRole = CDeviceInfoPage::kFlowReceiveRole;
    // On the SDK's thread, with the window as the user pointer: they post
    // the figures and touch no widget.
    static void FlowTestCallback(LONG lHandle, NET_DVR_FLOW_INFO* pFlowInfo, void* pUser);
    static void FlowTestCallback2(LONG lHandle, NET_DVR_FLOW_INFO* pFlowInfo, void* pUser);
    // Fills the information page from the record and starts the flow tests
    // of the cards the device uses (the second card's first).
    void ShowDeviceInfo_Information(NET_DVR_DEVICECFG_V40& cfg);

    // The general page's steps: the reads of the four settings, shown; the
    // widgets into the hub's working copies; the writes of what changed.
    void ShowDeviceInfo_General(NET_DVR_DEVICECFG_V40& cfg);
    void ShowDeviceInfo_General_Scale(NET_DVR_SCALECFG& cfg);
    void ShowDeviceInfo_General_SyncIPC(tagNET_DVR_SYNCHRONOUS_IPC& cfg, int visible);
    void ShowDeviceInfo_General_PackRecord(tagNET_DVR_RECORD_PACK& cfg);
    void SetDeviceInfo_General();
    void SaveDeviceInfo_General();
    // Which of the general page's settings the last visit could read.
    GeneralPageRules::SRecords GeneralRecords() const { return m_generalPage->Records(); }
    bool ResourceUsageStarted() const;

    // The ability display's per-channel abilities of the IP channels and the
    // channels whose ability offers a network card choice, in that order.
    void SetIPChannelAbilities(std::map<int, DynChannelAbility> abilities, std::list<int> nicSelectChannels);
    const std::map<int, DynChannelAbility>& IPChannelAbilities() const { return m_mapIPChanAbility; }
    const std::list<int>& NICSelectChannels() const { return m_lstNICSelectChannels; }

    // The channels page's fill of both lists (every device but type 203),
    // and the paged fill of type 203, whose IP channels a reader collects in
    // the background, group by group.
    void ShowDeviceInfo_Channel();
    void ShowDVRInfo_Channel();
    // The IP channel indexes the paged fill has found so far, in order.
    const std::vector<int>& FoundChannels() const { return m_channelsPage->FoundChannels(); }
    // Null until the first paged fill.
    ConfigWithDevThread* ChannelReader() const { return m_channelsPage->Reader(); }

    // The hosted page of an id, null until made (or of another class).
    template <class T>
    T* HostedPage(EHostedPage id) const {
        const auto it = m_hostedPages.find(id);
        return it == m_hostedPages.end() ? nullptr : dynamic_cast<T*>(it->second);
    }
    // The window keeps the page until it is destroyed; never replaced.
    void SetHostedPage(EHostedPage id, CBaseDlgWithBusiness* page);

    int GetUserID() const { return m_iUserID; }
    int GetMatrixUserID() const { return m_iMatrixUserID; }
    int GetSlotNum() const { return m_iSlotNum; }
    int GetDeviceType() const { return m_iDeviceType; }
    SDeviceTreeClick LastTreeClick() const { return m_lastClick; }
    int SaveResult(int index) const { return m_saveResults.at(index); }
    void SetSaveResult(int index, int result) { m_saveResults.at(index) = result; }
    bool IsRebootNeeded() const { return m_bNeedReboot; }
    void SetNeedReboot(bool need) { m_bNeedReboot = need; }
    bool InformationShown() const { return m_infoPage->Shown(); }
    int FlowTestHandle(int interfaceIndex) const { return m_infoPage->FlowTestHandle(interfaceIndex); }
    const NET_DVR_FLOW_TEST_PARAM& FlowTestRequest(int interfaceIndex) const {
        return m_infoPage->FlowTestRequest(interfaceIndex);
    }
    CWidgetTimer* ResourceUsageTimer() const;
    CWidgetTimer* FileSearchTimer() const { return m_pFileSearchTimer; }

    const BasicCapability& BasicAbility() const { return m_basicCapability; }
    const NetAppAbility& NetAppAbilityCopy() const { return m_netAppAbility; }
    const CameraPara& CameraAbility() const { return m_cameraPara; }

    // How often the ability display ran, and on which thread last.
    int ControlDisplayRuns() const { return m_controlDisplayRuns; }
    QThread* ControlDisplayThread() const { return m_pControlDisplayThread; }

    // The ability display's steps, in the order ControlDisplay runs them;
    // each asks the device what only it needs and trims the tree.
    void ControlDisplay_System();
    void ControlDisplay_Network();
    void ControlDisplay_HDD();
    void ControlDisplay_CCD();
    void ControlDisplay_StreamCfg();
    void ControlDisplay_Zero();
    void ControlDisplay_ROI();
    void ControlDisplay_ATM();
    void ControlDisplay_Event();
    void ControlDisplay_CodeDisplay();
    // What the last ability display decided from.
    const SAbilityInputs& AbilityInputs() const { return m_abilityInputs; }
    // The per-channel VQD abilities (channel 1 once the display ran).
    const std::map<int, VQDAbility>& VQDAbilities() const { return m_mapVQDAbility; }

    // The files page's rows the device decides: snapshot half (1 shown),
    // backup button, lock filter and status column. Its channel lists are
    // refreshed from the stream page's set-up.
    using SFileRows = CDeviceFilesPage::SRows;
    void InitDisplaySnapshotFile(int snapshot);
    void ShowFileBackupAndLock(bool backup, bool lockFilter, bool statusColumn);
    void ShowDeviceInfo_File();
    const SFileRows& FileRows() const { return m_filesPage->Rows(); }

    Ui_DeviceWndConfig* Form() const { return m_ui.get(); }
    CConfigTreeView* GetTreeView() const;
    QStackedWidget* GetPageArea() const;
    QLabel* GetHeader() const;

    // The files page: the machines its N+1 combo offers by item data, the
    // search threads of its two halves, and the folder the last record
    // download went to.
    const std::map<int, DeviceFilesRules::Guid>& NPlusOneGuids() const { return m_filesPage->NPlusOneGuids(); }
    RemoteFileSearchThread& FileSearchThread() { return m_filesPage->FileSearchThread(); }
    RemoteSnapshotSearchThread& SnapshotSearchThread() { return m_filesPage->SnapshotSearchThread(); }
    const QString& DownloadPath() const { return m_filesPage->DownloadPath(); }
    // The ticked rows handed to the backup dialog, the half chosen by the
    // radios; the snapshot half only where the device type backs pictures up.
    void BackupRecordFile();
    void BackupSnapshotFile();

signals:
    void ParseAbilityEnd();
    void ParseAbilityStart();
    void SetProgressChanged(ProgressInfo info);
    void StopChase();

public slots:
    // 1 once the device parameters (config id 8) could be read; 0 without a
    // hub or when the device does not answer.
    ZUL_BOOL ShowDeviceInfo();
    void InitMainTreeView();
    void ClickDeviceConfigSlot(int iID, int iParentID);
    // The result of a built-in page's save; with a reboot pending, asks to
    // reboot. A failure is told as "Save <strWarnInfo> failed." with the
    // last error.
    void InformationAfterSave(ZUL_BOOL bSuccess, QString strWarnInfo);
    void OnFormatHDD(bool bStart);
    void OnUpgradeStateChanged(bool bStart);
    void ControlDisplay();

    // A page made from the page table, under the row's header, with what
    // the row's place in this window does on its visits; FALSE when it
    // could not be had (reported).
    ZUL_BOOL ShowPage(EHostedPage id);
    ZUL_BOOL ChangePageToSystem(ZUL_INT32 iIndex);
    ZUL_BOOL ChangePageToNetwork(ZUL_INT32 iIndex);
    ZUL_BOOL ChangePageToEvent(ZUL_INT32 iIndex);
    ZUL_BOOL ChangePagetoCCD(ZUL_INT32 iIndex);
    ZUL_BOOL ChangePageToImage(ZUL_INT32 iIndex);
    ZUL_BOOL ChangePagetoCodeDisplay();
    ZUL_BOOL ChangePageToHDD_General();
    ZUL_BOOL ChangePageToHDD_NFS();
    ZUL_BOOL ChangePageToHDD_Raid();

    ZUL_BOOL ChangePageToSystem_Time();
    ZUL_BOOL ChangePagetoSystem_Maintenance();
    ZUL_BOOL ChangePageToSystem_RS232();
    ZUL_BOOL ChangePageToSystem_RS485();
    ZUL_BOOL ChangePagetoSystem_Log();
    ZUL_BOOL ChangePagetoSystem_DevServer();
    ZUL_BOOL ChangePagetoSystem_VoiceTalkBind();
    ZUL_BOOL ChangePagetoSystem_Fisheye();
    ZUL_BOOL ChangePagetoNetwork_General();
    ZUL_BOOL ChangePageToNetwork_DDNS();
    ZUL_BOOL ChangePageToNetwork_PPPoE();
    ZUL_BOOL ChangePageToNetwork_SNMP();
    ZUL_BOOL ChangePageToNetwork_FTP();
    ZUL_BOOL ChangePageToNetwork_UPnP();
    ZUL_BOOL ChangePageToNetwork_Wifi();
    ZUL_BOOL ChangePageToNetwork_IPFiliter();
    ZUL_BOOL ChangePageToNetwork_Bonjour();
    ZUL_BOOL ChangePageToNetwork_QoS();
    ZUL_BOOL ChangePageToNetwork_Socks();
    ZUL_BOOL ChangePageToNetwork_Https();
    ZUL_BOOL ChangePageToNetwork_Advance();
    ZUL_BOOL ChangePageToNetwork_GBTAccess();

    ZUL_BOOL ChangePageToEvent_Alarm();
    ZUL_BOOL ChangePageToEvent_Email();
    ZUL_BOOL ChangePageToEvent_Exception();
    ZUL_BOOL ChangePageToEvent_AuxAlarm();
    ZUL_BOOL ChangePagetoEvent_VQD();
    ZUL_BOOL ChangePageToEvent_VCADetect();
    void ShowEmailSettingsDlg();
    // Operations no control of the window starts.
    void ShowAlarmInActionDlg();
    void OnBtnEditTempAlarm();
    ZUL_BOOL ChangePagetoHDD(ZUL_INT32 iIndex);
    void NFSConfig();
    // The files page reloads its N+1 machine list.
    void OnInitNPlusOneFile();
    void OnTimeOutToSearch();
    ZUL_BOOL GetDeviceConfig_Files();
    void QueryRemoteFile();
    void OnCancelFindFile();
    void OnSetFileInfoToView(QList<CTreeViewItem*> listItems, int iCurrent, int iTotal);
    void OnSetFileInfoNullToView();
    void OnNoRightSearchToView();
    void OnCheckBoxBackup(int iState);
    void OnNPlusOneFileCheckBox(int iState);
    void OnRecordFileRadioClick();
    void OnSnapshotFileRadioClick();
    void OnSnapshotSearchClick();
    void OnSetSnapshotInfo(QList<CTreeViewItem*> listItems, int iCurrent, int iTotal);
    void OnSnapshotSearchException(int iExceptionType);
    void OnCancelSearchSnapshot();
    void BackupFile();
    void OnDownloadFile();
    void DownloadFile();
    void DownloadSnapShot();

    ZUL_BOOL ChangePageToSystem_Information();
    ZUL_BOOL ChangePageToSystem_General();
    // TRUE when the device parameters could be read, FALSE when they or an
    // offered output scaling could not.
    ZUL_BOOL GetDeviceConfig_General();
    void OnClickApplyStatus();
    // One read of the usage record into the page's three figures.
    void UpdateResourceUsage();
    // The users page: the device's own accounts, each change sent at once.
    ZUL_BOOL ChangePageToSystem_User();
    // FALSE when the table cannot be read; the list then stays as it was.
    ZUL_BOOL GetDeviceConfig_User();
    void AddRemoteUser();
    void ModifyRemoteUser();
    void DeleteRemoteUser();
    void OnDoubleClicked(QModelIndex index);
    void OnSelectionChanged(QItemSelection selected, QItemSelection deselected);
    void OnClickApplyUser();
    ZUL_BOOL ChangePagetoResourceUsage();
    ZUL_BOOL ChangePagetoSystem_Channel();
    void OnIPCState();
    void OnRefreshIPCamera();
    void SlotDigitalSelectionChanged(QItemSelection selected, QItemSelection deselected);
    void OnClickIPChan(QModelIndex miIndex);
    void OnClickApplyChannel();
    void SetAnalogChannel();
    void OnGetIPParaChannel(int iState, int iGroup);
    void OnCVRPageChanged(int iValue);
    // The IP channel buttons: add, modify and remove change the hub's
    // working copies only (Apply sends them); network, password and
    // activation write the camera's setting at once and reload the page.
    void AddIPC();
    void ModifyIPC();
    void DeleteIPC();
    void OnShowIPCConfig();
    void OnShowIPCPasswordCfg();
    void OnShowCustomProCfg();
    void OnActivedIPC();
    ZUL_BOOL ChangePagetoFiles();
    ZUL_BOOL ChangePagetoEvent_Holiday();
    ZUL_BOOL ChangePagetoImage_ZeroChannel();
    ZUL_BOOL ChangePagetoATM();

    // Reads config id 28 into the holiday model, made on the first visit;
    // FALSE only when the model cannot be made.
    ZUL_BOOL GetDeviceConfig_Holiday();
    // Opens the edit dialog for the index's row.
    void OnSlotClickAction(const QModelIndex& index);
    void OnClickApplyHoliday();
    // The zero channel page.
    ZUL_BOOL GetDeviceConfig_Zero();
    void OnZeroCodingCheckStateChanged();
    void ZeroChannelSet();
    void OnClickApplyZero();

    // The ATM page.
    ZUL_BOOL GetDeviceConfig_ATM();
    void OnSetATMEnable();
    void OnInputModeChanged(int iIndex);
    void SetATMType(int iIndex);
    void OnATMTypeChanged(const QString& strType);
    void OnClickPacketSet();
    void OnClickTransactionSet();
    void OnClickChannelSet();
    void OnClickApplyATM();

public:
    // Puts the holiday table into the hub and sends it when it changed,
    // reported as the page's Apply is.
    void SaveDeviceInfo_Holiday();
    static constexpr int kHolidaySaveResult = 9;
    // Null until the holiday page was first shown.
    CHolidayTempModel* HolidayModel() const { return m_holidayPage->Model(); }

    // Writes the exception settings (config id 12) when they changed; the
    // outcome, 0 when nothing changed.
    int SaveDeviceInfo_Exception();
    static constexpr int kExceptionSaveResult = 5;
    static constexpr int kChannelSaveResult = 1;
    static constexpr int kUserSaveResult = 2;
    // Fills the user list from a table and decides the view and buttons.
    void ShowDeviceInfo_User(tagNET_DVR_USER_V40& table);
    bool AllUsersView() const { return m_usersPage->AllUsersView(); }
    int OwnUserSlot() const { return m_usersPage->OwnSlot(); }

    static constexpr int kZeroSaveResult = 10;
    static constexpr int kATMSaveResult = 11;
    void ShowDeviceInfo_Zero(tagNET_DVR_ZEROCHANCFG& zero, NET_DVR_PREVIEWCFG_V30& preview);
    void SetDeviceInfo_Zero();
    void SaveDeviceInfo_Zero();
    void ShowDeviceInfo_ATM(tagNET_DVR_ATM_FRAMEFORMAT_V30& frame);
    void SetDeviceInfo_ATM();
    // Writes config 29 when it changed; the outcome, 0 when nothing changed.
    int SaveDeviceInfo_ATM();

    // The disk group operations over records the caller holds; those that
    // change the group record put it into the hub's working copy of config
    // id 40 (nothing is sent).
    int ResortHDGroupInfo(NET_DVR_HDGROUP_CFG& groups);
    int RemoveEmptyHDGroup(NET_DVR_HDGROUP_CFG& groups, const NET_DVR_HDCFG& disks);
    int AddHDGroup(int groupNumber, NET_DVR_HDGROUP_CFG& groups);
    int IsHDGroupEmpty(int groupNumber, const NET_DVR_HDCFG& disks);
    int IsNewHDGroup(int groupNumber, const NET_DVR_HDGROUP_CFG& groups);
    int GetEmptyHDGroupIndex(const NET_DVR_HDGROUP_CFG& groups);
    int GetHDDIndexByNo(const NET_DVR_HDCFG& disks, int diskNumber);

protected:
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    // The form's fixed set-up of the built-in pages of this window.
    void InitBuiltInPages();
    // Hands the built-in pages the window's hub, bound to the login.
    void BindBuiltInPages();

    // How one hosted page switch differs from the common sequence.
    struct SHostedSwitch {
        // After the header, before anything is made: false ends the switch.
        std::function<bool()> gate;
        // Once, when the page has been made and added.
        std::function<void(CBaseDlgWithBusiness&)> afterCreation;
        // On every visit, before the page becomes current.
        std::function<void(CBaseDlgWithBusiness&)> beforeCurrent;
        // The show step; by default ShowWnd() and TRUE.
        std::function<ZUL_BOOL(CBaseDlgWithBusiness&)> show;
        // The header waits until the page exists.
        bool headerAfterCreation = false;
        // The show step runs before the page becomes current.
        bool showBeforeCurrent = false;
    };
    // The common switch: the row's header, the page made once through its
    // row (nothing thrown; a failure reported as the row says), handed the
    // hub and added to the stack, made current, then shown. FALSE when the
    // page could not be had.
    ZUL_BOOL SwitchHostedPage(EHostedPage id, const SHostedSwitch& how);

    // The table's page at a group's item; FALSE where it places none.
    ZUL_BOOL ShowPageAt(int group, int item);
    // What the window lends its places' hooks.
    SPageHost PageHost();
    // The place's visit of a made page, and its answer.
    static ZUL_BOOL VisitPlace(const SPagePlace& place, CBaseDlgWithBusiness& page, const SPageHost& host);
    // The visit of a page the window makes for itself, once it exists.
    ZUL_BOOL ShowMadePage(const SPagePlace& place, EHostedPage id, const SPageHost& host);
    // The built-in pages by their rows: the form's widget each brings
    // forward (null: the page brings its own) and what a visit does.
    struct SOwnPage {
        QWidget* widget = nullptr;
        std::function<void()> visit;
    };
    void PlaceOwnPages();
    CPageContext Context();
    // The built-in page handed the window's hub again: a page used before
    // a login was bound has none yet.
    template <class Page>
    Page& Bound(Page& page) {
        page.SetPageContext(Context());
        return page;
    }
    // "Get <record> failed." / "Save <record> failed." with the last error.
    void ShowReadError(const QString& record);
    void ShowSaveError(const QString& record);
    // The save report of a page whose records went out each on its own:
    // the failed ones named with the last error, and the ones the device
    // took, so a half-done save never looks undone.
    void ReportSave(bool success, const QString& failed, const QString& saved);
    void Inform(const QString& text);

    // The channel page host, made on the first event or image visit; null
    // when it cannot be made (reported).
    CBaseDlgWithBusiness* ChannelHost(bool reInit);
    // Brings the host forward on a kind of page, under the title if any.
    void ShowHostKind(int kind, const QString& title);
    // The host's kind at a group's item, shown; false where the item is
    // no kind of the host's.
    bool ShowHostKindAt(int group, int item);
    void PutGroupRecord(NET_DVR_HDGROUP_CFG& groups);

    // The channels page over its widgets and their connections, once.
    void InitChannelPage();
    // The device channel number of IP channel index 0; 1 when unreadable.
    int StartDigitalChannel();
    // Says once a window that the IP parameters state a group count or a
    // first IP channel no recorder has; the reads they drive are bounded.
    void TellUnsoundIpParameters();

    // The zero channel page over its widgets, once; bound to the login's
    // hub; gone with the window.
    void InitZeroAtmPages();
    // The table's ATM page, null before its first visit.
    CATMPage* AtmPage() const;
    void BindZeroAtmPages(const CPageContext& context);
    void DeleteZeroAtmPages();

    void ApplyAbilitySteps(const std::vector<SAbilityTreeStep>& steps);

    void SetHeader(const QString& title, const QString& note = QString());

    std::unique_ptr<Ui_DeviceWndConfig> m_ui;
    int m_iUserID = -1;
    int m_iDeviceType = 0;
    int m_iMatrixUserID = -1;
    int m_iSlotNum = -1;
    SDeviceTreeClick m_lastClick;

    BasicCapability m_basicCapability;
    NetAppAbility m_netAppAbility;
    AlarmAbility m_alarmAbility;
    EventAbility m_eventAbility;
    CameraPara m_cameraPara;
    GetAccessDeviceChannelAbility m_accessChannelAbility;
    std::map<int, DynChannelAbility> m_mapIPChanAbility;
    std::list<int> m_lstNICSelectChannels;

    std::array<int, kSaveResultCount> m_saveResults{};
    bool m_bNeedReboot = false;
    // Made and deleted by the zero channel and ATM source alone.
    CZeroChannelPage* m_zeroPage = nullptr;
    // The alarm input the action dialog edits; 0 for every login.
    int m_iAlarmInIndex = 0;
    std::unique_ptr<CDeviceInfoPage> m_infoPage;
    std::unique_ptr<CDeviceGeneralPage> m_generalPage;
    CWidgetTimer* m_pFileSearchTimer = nullptr;
    std::unique_ptr<CResourceUsagePage> m_resourceUsagePage;

    std::map<EHostedPage, CBaseDlgWithBusiness*> m_hostedPages;
    std::map<EHostedPage, SOwnPage> m_ownPages;

    std::unique_ptr<CDeviceChannelsPage> m_channelsPage;

    std::unique_ptr<CDeviceUsersPage> m_usersPage;

    std::unique_ptr<CHolidayPage> m_holidayPage;

    SAbilityInputs m_abilityInputs;
    std::map<int, VQDAbility> m_mapVQDAbility;
    std::unique_ptr<tagNET_DVR_CODESVR_ABILITY> m_pCodeCardAbility = std::make_unique<tagNET_DVR_CODESVR_ABILITY>();
    // The files page, made with the window and deleted before the hub its
    // searches read through goes.
    void InitFilesPage();
    void DeleteFilesPage();
    CDeviceFilesPage* m_filesPage = nullptr;

    int m_controlDisplayRuns = 0;
    bool m_bIpParametersTold = false;
    QThread* m_pControlDisplayThread = nullptr;
};

}  // namespace YKConfig

#endif

#include "CDeviceConfig.h"

#include <algorithm>
#include <optional>
#include <cstring>
#include <new>
#include <vector>
#include <utility>

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QList>
#include <QMetaType>
#include <QHeaderView>
#include <QMoveEvent>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QThread>

#include "CBaseDlgWithBusiness.h"
#include "CConfigTreeView.h"
#include "CPageContext.h"
#include "CYKRemErrorCode.h"
#include "CDevConfigUnify.h"
#include "CRecordPage.h"
#include "ConfigFileManager.h"
#include "ConfigWithDevThread.h"
#include "CWarnInfoDlg.h"
#include "system/DeviceUserPageRules.h"
#include "ipc/IPChannelPageRules.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/RemoteFileEvent.h"
#include "YKRemShowConfig.h"
#include "ipc/CActivedIPCDlg.h"
#include "ipc/CIPCConfig.h"
#include "ipc/CIPCCustomProtocol.h"
#include "ipc/CIPCParameter.h"
#include "ipc/CIPCPawwsord.h"
#include "ipc/CIPCState.h"
#include "Public/DeviceFieldText.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Public/Table/CTreeViewItem.h"
#include "XRNetSDK.h"
#include "YKConfigPageHelper.h"
#include "YKConfigUtility.h"
#include "decoder/CFisheyeDisplayConfigWidget.h"
#include "devlog/CRemoteLog.h"
#include "network/CPPPOESettings.h"
#include "preview/CStreamConfig.h"
#include "preview/CVoiceTalkBindWidget.h"
#include "system/CDeviceServerConfig.h"
#include "DeviceConfig/AlarmInRecordConvert.h"
#include "event/CHolidayPage.h"
#include "DeviceConfig/HDGroupRules.h"
#include "DeviceArrayConfigRows.h"
#include "DeviceConfigRows.h"
#include "DeviceTypePredicates.h"
#include "Public/CModalSeam.h"
#include "Public/CCustomEvent.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "system/InfoPageRules.h"
#include "system/CResourceUsagePage.h"
#include "YKRemOutputDebug.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "alarm/CAlarm.h"
#include "alarm/CAlarmAction.h"
#include "event/CChannelConfig.h"
#include "image/CCDParam.h"
#include "storage/CHDDConfigGeneral.h"
#include "ui_DeviceWndConfig.h"

namespace YKConfig {

namespace {

const int kDeviceTreeType = 0;
const int kDeviceParametersId = 8;
const int kWindowWidth = 868;
const int kWindowHeight = 660;

// The items of the system and network groups.
enum ESystemSub {
    kSystemInformation = 0,
    kSystemGeneral = 1,
    kSystemTime = 2,
    kSystemMaintenance = 3,
    kSystemRS232 = 4,
    kSystemRS485 = 5,
    kSystemLog = 6,
    kSystemUser = 7,
    kSystemResourceUsage = 8,
    kSystemChannel = 9,
    kSystemDevServer = 10,
    kSystemVoiceTalkBind = 11,
    kSystemFisheye = 12,
};
enum ENetworkSub {
    kNetworkGeneral = 0,
    kNetworkDDNS,
    kNetworkPPPoE,
    kNetworkSNMP,
    kNetworkFTP,
    kNetworkUPnP,
    kNetworkWifi,
    kNetworkIPFilter,
    kNetworkBonjour,
    kNetworkQoS,
    kNetworkSocks,
    kNetworkHttps,
    kNetworkAdvance,
    kNetworkGBTAccess,
};
const int kStreamPTZPage = 8;
const int kStreamPicturePage = 2;
// Settings the event and storage switches read.
const int kExceptionId = 12;
const int kAlarmInId = 14;
const int kAlarmOutId = 13;
const int kIPParaId = 27;
const int kIPAlarmOutId = 19;
const int kHDGroupId = 40;
const int kTempAlarmSchedule = 260;
const int kIPDeviceSegments = 4;
const int kFirstAnalogChannelAt = 125;
const int kEventHoliday = 7;
const int kImageZeroChannel = 5;

// The bytes of a whole setting of the hub, tables of records included.
size_t HubRecordBytes(int configId) {
    if (const SDeviceConfigRow* row = FindDeviceConfigRow(configId)) {
        return row->size;
    }
    if (const SDeviceArrayConfigRow* row = FindDeviceArrayConfigRow(configId)) {
        return static_cast<size_t>(row->entrySize) * static_cast<size_t>(row->entries);
    }
    return 0;
}

}  // namespace

CDeviceConfig::CDeviceConfig(QWidget* parent) : CMainWindow(parent), m_ui(std::make_unique<Ui_DeviceWndConfig>()) {
    m_saveResults.fill(1);
    m_pFileSearchTimer = CTimerFactory::Create(this);

    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(kWindowWidth, kWindowHeight);
    InitFilesPage();
    SetShowCloseBtn(true);
    // The title bar's button closes as any other close does, through
    // closeEvent, which may refuse while the capabilities are fetched.
    SetCloseBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &QWidget::close);

    m_ui->m_pLabelHeaderInfo->setMaximumWidth(QWIDGETSIZE_MAX);
    m_ui->m_pMainTreeView->setFocusPolicy(Qt::ClickFocus);
    connect(m_ui->m_pMainTreeView, &CConfigTreeView::TreeItemClicked, this, &CDeviceConfig::ClickDeviceConfigSlot);
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    connect(this, &CDeviceConfig::ParseAbilityEnd, this, &CDeviceConfig::ControlDisplay);
    connect(this, &CDeviceConfig::ParseAbilityStart, m_ui->m_pMainTreeView, &CConfigTreeView::StartWaitStatus);
    m_ui->m_pListWidget->hide();
    InitBuiltInPages();
}

void CDeviceConfig::InitBuiltInPages() {
    CDeviceInfoPage::SWidgets info;
    info.deviceType = m_ui->m_plineEdit_DeviceType;
    info.channels = m_ui->m_plineEdit_ChannelNumber;
    info.disks = m_ui->m_plineEdit_HDDNumber;
    info.alarmInputs = m_ui->m_plineEdit_AlarmInNumber;
    info.alarmOutputs = m_ui->m_plineEdit_AlarmOutNumber;
    info.serial = m_ui->m_plineEdit_SerialNumber;
    info.version = m_ui->m_plabel_Version;
    info.encodeVersion = m_ui->m_plabel_EncodeVersion;
    info.panelVersion = m_ui->m_plabel_PanelVersion;
    info.hardwareVersion = m_ui->m_plabel_HardwareVersion;
    info.firstCard = {m_ui->m_pLabelLan1, m_ui->m_pLan1FlowLable1, m_ui->m_pLan1FlowLable2};
    info.secondCard = {m_ui->m_pLabelLan2, m_ui->m_pLan2FlowLable1, m_ui->m_pLan2FlowLable2};
    m_infoPage = std::make_unique<CDeviceInfoPage>(info, this, &CDeviceConfig::FlowTestCallback,
                                                   &CDeviceConfig::FlowTestCallback2);
    m_resourceUsagePage = std::make_unique<CResourceUsagePage>(
        this,
        CResourceUsagePage::SWidgets{m_ui->m_plabel_Preview, m_ui->m_plabel_Playback, m_ui->m_pLabelIPCModuleValue,
                                     m_ui->m_plabel_Dist_RW, m_ui->m_plabel_NetDiskRW});

    CDeviceGeneralPage::SWidgets general;
    general.name = m_ui->m_plineEdit_DeviceName;
    general.number = m_ui->m_plineEdit_DeviceNumber;
    general.recordReplace = m_ui->m_pcomboBox_RecordReplace;
    general.mainScaleCaption = m_ui->m_pMainScaleLable;
    general.mainScale = m_ui->m_pcomboBox_MainScale;
    general.spotScaleCaption = m_ui->m_pSpotScaleLable;
    general.spotScale = m_ui->m_pcomboBox_SubScale;
    general.synchronousIpc = m_ui->m_pcheckBox_SynchronousIPC;
    general.clipCaption = m_ui->m_plabelRecordPack;
    general.clipMinutes = m_ui->m_plineEditRecordPack;
    general.clipUnit = m_ui->m_plabelRecordPackBit;
    general.apply = m_ui->m_pBtnApplyStatus;
    CDeviceGeneralPage::SHost generalHost;
    generalHost.scaleOffered = [this] { return m_basicCapability.m_software.VideoOutScaleConfig; };
    generalHost.deviceType = [this] { return m_iDeviceType; };
    generalHost.loginId = [this] { return m_iUserID; };
    generalHost.readFailed = [this](const QString& record) { ShowReadError(record); };
    generalHost.saved = [this](bool success) {
        InformationAfterSave(success ? TRUE : FALSE, QString());
        InitSaveStatus();
    };
    m_generalPage = std::make_unique<CDeviceGeneralPage>(general, std::move(generalHost));
    InitChannelPage();
    CDeviceUsersPage::SHost usersHost;
    usersHost.guestUser = [this] { return m_basicCapability.m_software.GuestUser; };
    usersHost.apply = [this] {
        OnClickApplyUser();
        return SaveResult(kUserSaveResult);
    };
    usersHost.resetSaveResults = [this] { InitSaveStatus(); };
    usersHost.closeWindow = [](int handle) { CloseAfterConfig(handle, 1); };
    m_usersPage =
        std::make_unique<CDeviceUsersPage>(this,
                                           CDeviceUsersPage::SWidgets{m_ui->m_pUserTreeView, m_ui->m_pUserAddBtn,
                                                                      m_ui->m_pUserModifyBtn, m_ui->m_pUserRemoveBtn},
                                           std::move(usersHost));

    m_holidayPage = std::make_unique<CHolidayPage>(this, m_ui->m_pHolidayTreeView, m_ui->m_pBtnApplyHoliday);
    connect(m_ui->m_pBtnApplyHoliday, &QPushButton::clicked, this, &CDeviceConfig::OnClickApplyHoliday);
    InitZeroAtmPages();
}

void CDeviceConfig::BindBuiltInPages() {
    const CPageContext context(GetDevConfigUnify());
    m_infoPage->SetPageContext(context);
    m_generalPage->SetPageContext(context);
    m_usersPage->SetPageContext(context);
    m_resourceUsagePage->SetPageContext(context);
    m_holidayPage->SetPageContext(context);
    m_filesPage->SetPageContext(context);
    m_channelsPage->SetPageContext(context);
    BindZeroAtmPages(context);
}

void CDeviceConfig::InitChannelPage() {
    CDeviceChannelsPage::SHost host;
    host.deviceType = [this] { return m_iDeviceType; };
    host.loginId = [this] { return m_iUserID; };
    host.readError = [this](const QString& record) { ShowReadError(record); };
    host.saveError = [this](const QString& record) { ShowSaveError(record); };
    host.saveFailed = [this] {
        m_saveResults.at(kChannelSaveResult) = 0;
        InformationAfterSave(FALSE, tr("Channel "));
        InitSaveStatus();
    };
    host.closeRebooted = [this] { CloseAfterConfig(GetWinHandle(), 1); };
    host.revisit = [this] { ChangePagetoSystem_Channel(); };
    host.abilities = &m_mapIPChanAbility;
    host.nicSelectChannels = &m_lstNICSelectChannels;
    host.access = &m_accessChannelAbility;
    m_channelsPage = std::make_unique<CDeviceChannelsPage>(this, *m_ui, std::move(host));
    CTableView* ip = m_ui->m_pIPChannelView;
    connect(m_ui->m_pAnalogChannelBtn, &QPushButton::clicked, this, &CDeviceConfig::SetAnalogChannel);
    connect(m_ui->m_pIPCStateBtn, &QPushButton::clicked, this, &CDeviceConfig::OnIPCState);
    connect(m_ui->m_pRefreshBtn, &QPushButton::clicked, this, &CDeviceConfig::OnRefreshIPCamera);
    connect(m_ui->m_pBtnApplyChannel, &QPushButton::clicked, this, &CDeviceConfig::OnClickApplyChannel);
    connect(ip, &QAbstractItemView::doubleClicked, this, &CDeviceConfig::OnClickIPChan);
    connect(m_ui->m_pDigitalAddBtn, &QPushButton::clicked, this, &CDeviceConfig::AddIPC);
    connect(m_ui->m_pDigitalModifyBtn, &QPushButton::clicked, this, &CDeviceConfig::ModifyIPC);
    connect(m_ui->m_pDigitalRemBtn, &QPushButton::clicked, this, &CDeviceConfig::DeleteIPC);
    connect(m_ui->m_pIPCNetCfgBtn, &QPushButton::clicked, this, &CDeviceConfig::OnShowIPCConfig);
    connect(m_ui->m_pIPCPasswordCfgBtn, &QPushButton::clicked, this, &CDeviceConfig::OnShowIPCPasswordCfg);
    connect(m_ui->m_pProManageBtn, &QPushButton::clicked, this, &CDeviceConfig::OnShowCustomProCfg);
    connect(m_ui->m_pBtnActived, &QPushButton::clicked, this, &CDeviceConfig::OnActivedIPC);
    connect(ip->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDeviceConfig::SlotDigitalSelectionChanged);
    connect(m_ui->m_pSpinBoxPage, qOverload<int>(&QSpinBox::valueChanged), this, &CDeviceConfig::OnCVRPageChanged);
}

CDeviceConfig::~CDeviceConfig() {
    // The paged list's reader works through the hub, which goes with the
    // base; it is stopped and waited for first, and nothing it found after
    // this reaches the window.
    m_channelsPage->StopReader();
    // So is the channel page host's, and its pages outlive the hub.
    if (auto* host = HostedPage<CChannelConfig>(EHostedPage::ChannelHost)) {
        host->DetachDevConfigUnify();
    }
    // The flow tests' callbacks carry this window; their stop joins, so no
    // report follows it. A window deleted without a close needs it here.
    StopNetworkFlowTest();
    m_resourceUsagePage->Stop();
    m_holidayPage.reset();
    DeleteZeroAtmPages();
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->EndInitAbility();
        hub->SetAfterParse(nullptr, nullptr);
    }
}

CConfigTreeView* CDeviceConfig::GetTreeView() const { return m_ui->m_pMainTreeView; }

QStackedWidget* CDeviceConfig::GetPageArea() const { return m_ui->m_pStackedWidget; }

QLabel* CDeviceConfig::GetHeader() const { return m_ui->m_pLabelHeaderInfo; }

void CDeviceConfig::SetUserID(int loginId, const char* userName) {
    m_iUserID = loginId;
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (hub == nullptr) {
        return;
    }
    m_ui->m_pMainTreeView->setEnabled(true);
    hub->SetUserID(loginId);
    hub->SetUserName(userName);
    BindBuiltInPages();
    ClearTreeView();
    ClearTableView();
    InitialMembers();
    m_ui->m_pMainTreeView->SetConfigTreeType(kDeviceTreeType);
    InitMainTreeView();
    m_lastClick = SDeviceTreeClick();
    SetMatrixUserID(-1);
    SetSlotNum(-1);
}

void CDeviceConfig::SetMatrixUserID(int matrixLoginId) {
    m_iMatrixUserID = matrixLoginId;
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->SetMatrixUserID(matrixLoginId);
    }
}

void CDeviceConfig::SetSlotNum(int slot) {
    m_iSlotNum = slot;
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->SetSlotNum(slot);
    }
}

void CDeviceConfig::SetStreamKeys(std::map<int, std::string> keys) {
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->SetStreamKeys(std::move(keys));
    }
}

ZUL_BOOL CDeviceConfig::ShowDeviceInfo() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (hub == nullptr) {
        return FALSE;
    }
    setEnabled(true);
    NET_DVR_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    if (hub->GetConfig(kDeviceParametersId, &device, 0) == 0) {
        return FALSE;
    }
    m_iDeviceType = device.wDevType;
    hub->SetAfterParse(reinterpret_cast<void*>(&CDeviceConfig::AfterParseAbility), this);
    return TRUE;
}

void CDeviceConfig::AfterParseAbility(void* window) {
    if (window == nullptr) {
        return;
    }
    emit static_cast<CDeviceConfig*>(window)->ParseAbilityEnd();
}

// The users page's table; the files page empties its own two.
void CDeviceConfig::ClearTreeView() { m_usersPage->Clear(); }

// Each built-in page adds the state it keeps per login.
void CDeviceConfig::InitialMembers() {
    m_infoPage->Reset();
    m_channelsPage->Reset();
    m_generalPage->Reset();
    m_iAlarmInIndex = 0;
    m_usersPage->Reset();
    m_filesPage->Reset();
    InitSaveStatus();
    InitNeedRebootStatus();
    m_resourceUsagePage->Reset();
}

void CDeviceConfig::InitSaveStatus() { m_saveResults.fill(1); }

void CDeviceConfig::InitNeedRebootStatus() { m_bNeedReboot = false; }

// The host's show-only list keeps one item (its first entry); a hide list
// is removed entry by entry.
void CDeviceConfig::InitMainTreeView() {
    QList<YK_REM_TreeItem> items;
    const bool showOnly = CSingleton<ConfigFileManager>::Instance()->GetConfigItem(items);
    if (items.isEmpty()) {
        return;
    }
    if (showOnly) {
        ShowOnlyOneItem(items.first().iNodeID, items.first().iParentID);
        return;
    }
    for (const YK_REM_TreeItem& item : items) {
        HideTreeItemByID(item.iNodeID, item.iParentID);
    }
}

QString CDeviceConfig::GetDevName() const { return ConvertToUnicode("device", true); }

ZUL_BOOL CDeviceConfig::IsRightToRemoteCfg() { return TRUE; }

void CDeviceConfig::ShowOnlyOneItem(int iID, int iParentID) { m_ui->m_pMainTreeView->ShowOnlyOneItem(iID, iParentID); }

void CDeviceConfig::HideTreeItemByID(int iID, int iParentID) {
    m_ui->m_pMainTreeView->HideTreeItemByID(iID, iParentID);
}

void CDeviceConfig::ExpandTree(int row, int column) {
    CConfigTreeView* tree = m_ui->m_pMainTreeView;
    tree->expand(tree->model()->index(row, column));
}

void CDeviceConfig::StopNetworkFlowTest() { m_infoPage->StopFlowTests(); }

void CDeviceConfig::SetIPChannelAbilities(std::map<int, DynChannelAbility> abilities,
                                          std::list<int> nicSelectChannels) {
    m_mapIPChanAbility = std::move(abilities);
    m_lstNICSelectChannels = std::move(nicSelectChannels);
}

void CDeviceConfig::SetHostedPage(EHostedPage id, CBaseDlgWithBusiness* page) {
    if (page != nullptr && m_hostedPages.find(id) == m_hostedPages.end()) {
        m_hostedPages.emplace(id, page);
    }
}

void CDeviceConfig::showEvent(QShowEvent* event) {
    CMainWindow::showEvent(event);
    if (event->spontaneous()) {
        return;
    }
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->InitAbility();
    }
    emit ParseAbilityStart();
}

void CDeviceConfig::moveEvent(QMoveEvent* event) {
    CMainWindow::moveEvent(event);
    update();
}

// What runs on other threads or on the clock stops first, even when the
// close is then refused because the capabilities are still fetched.
void CDeviceConfig::closeEvent(QCloseEvent* event) {
    StopNetworkFlowTest();
    m_resourceUsagePage->Stop();
    if (CHDDConfigGeneral* disks = HostedPage<CHDDConfigGeneral>(EHostedPage::HDDGeneral)) {
        disks->StopAction();
    }
    CMainWindow::closeEvent(event);
}

void CDeviceConfig::ClickDeviceConfigSlot(int iID, int iParentID) {
    const SDeviceTreeClick click = NormaliseDeviceTreeClick(iID, iParentID);
    if (click != m_lastClick) {
        // Edits left unsaved on the page being left are dropped.
        if (CDevConfigUnify* hub = GetDevConfigUnify()) {
            hub->ResetAllConfig();
        }
        m_lastClick = click;
    }
    switch (DeviceTreeRoute(click)) {
        case EDeviceTreeRoute::System:
            ChangePageToSystem(click.sub);
            break;
        case EDeviceTreeRoute::Network:
            ChangePageToNetwork(click.sub);
            break;
        case EDeviceTreeRoute::Event:
            ChangePageToEvent(click.sub);
            break;
        case EDeviceTreeRoute::HDDGeneral:
            ChangePageToHDD_General();
            break;
        case EDeviceTreeRoute::HDDNfs:
            ChangePageToHDD_NFS();
            break;
        case EDeviceTreeRoute::HDDRaid:
            ChangePageToHDD_Raid();
            break;
        case EDeviceTreeRoute::Files:
            ChangePagetoFiles();
            break;
        case EDeviceTreeRoute::ATM:
            ChangePagetoATM();
            break;
        case EDeviceTreeRoute::CCD:
            ChangePagetoCCD(click.sub);
            break;
        case EDeviceTreeRoute::Image:
            ChangePageToImage(click.sub);
            break;
        case EDeviceTreeRoute::CodeDisplay:
            ChangePagetoCodeDisplay();
            break;
        case EDeviceTreeRoute::None:
            break;
    }
}

void CDeviceConfig::InformationAfterSave(ZUL_BOOL bSuccess, QString) {
    QString question;
    if (bSuccess) {
        if (m_bNeedReboot) {
            question = tr("Save successful. The parameters will take effect after rebooting device, reboot now?");
        }
    } else {
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowLastErrorInfo(this, QString(), true);
        }
        if (m_bNeedReboot) {
            question = tr("The parameters will take effect after rebooting device, reboot now?");
        }
    }
    // The flag stays set: every later save of this login asks again.
    if (m_bNeedReboot) {
        RebootDeviceInConfig(this, GetDevConfigUnify(), question);
    }
}

void CDeviceConfig::OnFormatHDD(bool bStart) { m_ui->m_pMainTreeView->setEnabled(!bStart); }

void CDeviceConfig::OnUpgradeStateChanged(bool bStart) { m_ui->m_pMainTreeView->setEnabled(!bStart); }

void CDeviceConfig::SetHeader(const QString& title, const QString& note) {
    m_ui->m_pLabelHeaderInfo->setText(CombineInfoToFormatString(title, note));
}

void CDeviceConfig::ShowBuiltInPage(QWidget* page, const QString& title) {
    SetHeader(title);
    m_ui->m_pStackedWidget->setCurrentWidget(page);
}

// ---- group switches ----

ZUL_BOOL CDeviceConfig::ChangePageToSystem(ZUL_INT32 iIndex) {
    switch (iIndex) {
        case kSystemInformation:
            ChangePageToSystem_Information();
            return TRUE;
        case kSystemGeneral:
            ChangePageToSystem_General();
            return TRUE;
        case kSystemTime:
            return ChangePageToSystem_Time();
        case kSystemMaintenance:
            return ChangePagetoSystem_Maintenance();
        case kSystemRS232:
            return ChangePageToSystem_RS232();
        case kSystemRS485:
            return ChangePageToSystem_RS485();
        case kSystemLog:
            return ChangePagetoSystem_Log();
        case kSystemUser:
            ChangePageToSystem_User();
            return TRUE;
        case kSystemResourceUsage:
            ChangePagetoResourceUsage();
            return TRUE;
        case kSystemChannel:
            ChangePagetoSystem_Channel();
            return TRUE;
        case kSystemDevServer:
            return ChangePagetoSystem_DevServer();
        case kSystemVoiceTalkBind:
            return ChangePagetoSystem_VoiceTalkBind();
        case kSystemFisheye:
            return ChangePagetoSystem_Fisheye();
        default:
            return FALSE;
    }
}

ZUL_BOOL CDeviceConfig::ChangePageToNetwork(ZUL_INT32 iIndex) {
    SetHeader(tr("Configure network parameters."));
    switch (iIndex) {
        case kNetworkGeneral:
            return ChangePagetoNetwork_General();
        case kNetworkDDNS:
            return ChangePageToNetwork_DDNS();
        case kNetworkPPPoE:
            return ChangePageToNetwork_PPPoE();
        case kNetworkSNMP:
            return ChangePageToNetwork_SNMP();
        case kNetworkFTP:
            return ChangePageToNetwork_FTP();
        case kNetworkUPnP:
            return ChangePageToNetwork_UPnP();
        case kNetworkWifi:
            return ChangePageToNetwork_Wifi();
        case kNetworkIPFilter:
            return ChangePageToNetwork_IPFiliter();
        case kNetworkBonjour:
            return ChangePageToNetwork_Bonjour();
        case kNetworkQoS:
            return ChangePageToNetwork_QoS();
        case kNetworkSocks:
            return ChangePageToNetwork_Socks();
        case kNetworkHttps:
            return ChangePageToNetwork_Https();
        case kNetworkAdvance:
            return ChangePageToNetwork_Advance();
        case kNetworkGBTAccess:
            return ChangePageToNetwork_GBTAccess();
        default:
            return FALSE;
    }
}

// ---- the common switch of the hosted pages ----

ZUL_BOOL CDeviceConfig::SwitchHostedPage(EHostedPage id, const SHostedSwitch& how) {
    const std::map<EHostedPage, SHostedPageRow>& rows = DeviceHostedPageRows();
    const auto row = rows.find(id);
    if (row == rows.end()) {
        return FALSE;
    }
    const QString title = row->second.title != nullptr ? tr(row->second.title) : QString();
    if (!title.isEmpty() && !how.headerAfterCreation) {
        SetHeader(title);
    }
    if (how.gate && !how.gate()) {
        return FALSE;
    }
    CBaseDlgWithBusiness* page = HostedPage<CBaseDlgWithBusiness>(id);
    if (page == nullptr) {
        page = MakeHostedPage(id, CPageContext(GetDevConfigUnify()), nullptr);
        if (page == nullptr) {
            if (row->second.recordsFailure) {
                CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::NoMemory);
            }
            Inform(tr(row->second.failureText));
            return FALSE;
        }
        m_hostedPages[id] = page;
        m_ui->m_pStackedWidget->addWidget(page);
        if (how.afterCreation) {
            how.afterCreation(*page);
        }
    }
    if (!title.isEmpty() && how.headerAfterCreation) {
        SetHeader(title);
    }
    if (how.beforeCurrent) {
        how.beforeCurrent(*page);
    }
    const auto show = [&]() -> ZUL_BOOL {
        if (how.show) {
            return how.show(*page);
        }
        page->ShowWnd();
        return TRUE;
    };
    if (how.showBeforeCurrent) {
        const ZUL_BOOL result = show();
        m_ui->m_pStackedWidget->setCurrentWidget(page);
        return result;
    }
    m_ui->m_pStackedWidget->setCurrentWidget(page);
    return show();
}

void CDeviceConfig::ShowReadError() {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowLastErrorInfo(this, QString(), true);
    }
}

// A bare error code does not say which of the page's records failed.
void CDeviceConfig::ShowReadError(const QString& record) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowLastErrorInfoInConfig(this, record, true, true);
    }
}

void CDeviceConfig::ShowSaveError(const QString& record) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowLastErrorInfoInConfig(this, record, false, true);
    }
}

void CDeviceConfig::Inform(const QString& text) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformation(text, this);
    }
}

// ---- system group ----

ZUL_BOOL CDeviceConfig::ShowPage(EHostedPage id) {
    const SPagePlace* place = HostedPlace(id, EHostFamily::Device);
    if (place == nullptr) {
        return FALSE;
    }
    SPageHost host;
    host.window = this;
    host.hub = GetDevConfigUnify();
    host.slot = m_iSlotNum;
    SHostedSwitch how;
    how.headerAfterCreation = place->headerAfterMade;
    how.showBeforeCurrent = place->visitBeforeCurrent;
    if (place->made) {
        how.afterCreation = [place, host](CBaseDlgWithBusiness& page) { place->made(page, host); };
    }
    if (place->visit) {
        how.show = [place, host](CBaseDlgWithBusiness& page) {
            place->visit(page, host);
            return TRUE;
        };
    }
    return SwitchHostedPage(id, how);
}

ZUL_BOOL CDeviceConfig::ChangePageToSystem_Time() { return ShowPage(EHostedPage::SystemTime); }

ZUL_BOOL CDeviceConfig::ChangePagetoSystem_Maintenance() { return ShowPage(EHostedPage::SystemMaintenance); }

ZUL_BOOL CDeviceConfig::ChangePageToSystem_RS232() { return ShowPage(EHostedPage::RS232); }

// The stream page is the ability display's: until it exists nothing moves.
ZUL_BOOL CDeviceConfig::ChangePageToSystem_RS485() {
    CStreamConfig* stream = HostedPage<CStreamConfig>(EHostedPage::Stream);
    if (stream == nullptr) {
        return FALSE;
    }
    SetHeader(m_basicCapability.m_software.CoaxitronPTZControl.m_bCapable ? tr("Configure PTZ parameters.")
                                                                          : tr("Configure RS485 parameters."));
    m_ui->m_pStackedWidget->setCurrentWidget(stream);
    stream->ClickBtn(kStreamPTZPage);
    return TRUE;
}

ZUL_BOOL CDeviceConfig::ChangePagetoSystem_Log() { return ShowPage(EHostedPage::RemoteLog); }

ZUL_BOOL CDeviceConfig::ChangePagetoSystem_DevServer() { return ShowPage(EHostedPage::DeviceServer); }

ZUL_BOOL CDeviceConfig::ChangePagetoSystem_VoiceTalkBind() { return ShowPage(EHostedPage::VoiceTalkBind); }

ZUL_BOOL CDeviceConfig::ChangePagetoSystem_Fisheye() { return ShowPage(EHostedPage::FisheyeDisplay); }

// ---- network group ----

ZUL_BOOL CDeviceConfig::ChangePagetoNetwork_General() { return SwitchHostedPage(EHostedPage::NetworkGeneral, {}); }

// DDNS, FTP and Wi-Fi set the enabled state on every visit, so a visit that
// reads the record enables the page again. The DDNS page reads its record
// itself, once a visit, and names a failure.
ZUL_BOOL CDeviceConfig::ChangePageToNetwork_DDNS() {
    SHostedSwitch how;
    how.show = [](CBaseDlgWithBusiness& base) {
        auto& page = static_cast<CRecordPage&>(base);
        page.setEnabled(true);
        page.ShowWnd();
        page.setEnabled(page.LastVisitRead());
        return TRUE;
    };
    return SwitchHostedPage(EHostedPage::DDNS, how);
}

// The PPPoE page reads its record itself; the window tells it whether the
// device dials with DHCP on.
ZUL_BOOL CDeviceConfig::ChangePageToNetwork_PPPoE() {
    SHostedSwitch how;
    how.show = [this](CBaseDlgWithBusiness& page) {
        const DHCPandPPPoE& dhcp = m_netAppAbility.net.dhcpAndPPPoE;
        // A page put in the row's place (a test's) is visited as any other.
        if (auto* pppoe = dynamic_cast<CPPPOESettings*>(&page)) {
            pppoe->ShowPPPOEInfo(dhcp.m_bCapable && dhcp.enabled ? 1 : 0);
        } else {
            page.ShowWnd();
        }
        return TRUE;
    };
    return SwitchHostedPage(EHostedPage::PPPoE, how);
}

ZUL_BOOL CDeviceConfig::ChangePageToNetwork_SNMP() {
    const QString lacking = tr("Device not support SNMP config.");
    return SwitchRecordPage(EHostedPage::SNMP, lacking, true, [this, lacking] {
        if (m_basicCapability.m_software.SNMPSupport) {
            return true;
        }
        Inform(lacking);
        return false;
    });
}

ZUL_BOOL CDeviceConfig::ChangePageToNetwork_FTP() {
    const QString lacking = tr("Device not support Ftp config.");
    return SwitchRecordPage(EHostedPage::FTP, lacking, true, [this, lacking] {
        if (m_netAppAbility.ftp.m_bCapable) {
            return true;
        }
        Inform(lacking);
        return false;
    });
}

// The NAT page reads the mapping and its state itself; a mapping that could
// not be read is named and never shown for saving, while the state still is.
ZUL_BOOL CDeviceConfig::ChangePageToNetwork_UPnP() {
    return SwitchRecordPage(EHostedPage::UPnP, tr("Device not support NAT config."));
}

ZUL_BOOL CDeviceConfig::ChangePageToNetwork_Wifi() {
    return SwitchRecordPage(EHostedPage::Wifi, tr("Device not support Wifi config."), true);
}

// A page on the page kit reads, reports and guards its records itself: the
// window only names what the device lacks. Some pages are disabled while a
// visit could not read them, and a visit that reads enables them again.
ZUL_BOOL CDeviceConfig::SwitchRecordPage(EHostedPage id, const QString& notSupported, bool disableUnread,
                                         std::function<bool()> gate) {
    SHostedSwitch how;
    how.gate = std::move(gate);
    how.show = [notSupported, disableUnread](CBaseDlgWithBusiness& base) {
        auto& page = static_cast<CRecordPage&>(base);
        page.SetNotSupportedText(notSupported);
        if (disableUnread) {
            page.setEnabled(true);
        }
        page.ShowWnd();
        const bool read = page.LastVisitRead();
        if (disableUnread) {
            page.setEnabled(read);
        }
        return read ? TRUE : FALSE;
    };
    return SwitchHostedPage(id, how);
}

ZUL_BOOL CDeviceConfig::ChangePageToNetwork_IPFiliter() {
    return SwitchRecordPage(EHostedPage::IPFilter, tr("Device not support IP address filiter."));
}

ZUL_BOOL CDeviceConfig::ChangePageToNetwork_Bonjour() {
    return SwitchRecordPage(EHostedPage::Bonjour, tr("Device not support Bonjour."));
}

ZUL_BOOL CDeviceConfig::ChangePageToNetwork_QoS() {
    return SwitchRecordPage(EHostedPage::QoS, tr("Device not support QoS."));
}

ZUL_BOOL CDeviceConfig::ChangePageToNetwork_Socks() {
    return SwitchRecordPage(EHostedPage::Socks, tr("Device not support Socks."));
}

ZUL_BOOL CDeviceConfig::ChangePageToNetwork_Https() {
    return SwitchRecordPage(EHostedPage::HTTPS, tr("Device not support HTTPS."));
}

ZUL_BOOL CDeviceConfig::ChangePageToNetwork_Advance() { return SwitchHostedPage(EHostedPage::NetAdvance, {}); }

ZUL_BOOL CDeviceConfig::ChangePageToNetwork_GBTAccess() { return SwitchHostedPage(EHostedPage::GBTAccess, {}); }

// ---- event, camera image, image and code display groups ----

CBaseDlgWithBusiness* CDeviceConfig::ChannelHost(bool reInit) {
    if (CBaseDlgWithBusiness* host = HostedPage<CBaseDlgWithBusiness>(EHostedPage::ChannelHost)) {
        return host;
    }
    CBaseDlgWithBusiness* made = MakeHostedPage(EHostedPage::ChannelHost, CPageContext(GetDevConfigUnify()), this);
    auto* host = dynamic_cast<CChannelConfig*>(made);
    if (host == nullptr) {
        delete made;
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::NoMemory);
        Inform(tr("Memory is not enough."));
        return nullptr;
    }
    m_hostedPages[EHostedPage::ChannelHost] = host;
    if (reInit) {
        host->ReInit();
    }
    m_ui->m_pStackedWidget->addWidget(host);
    // The two pages follow each other's camera only when both exist now.
    if (CStreamConfig* stream = HostedPage<CStreamConfig>(EHostedPage::Stream)) {
        connect(host, &CChannelConfig::CurrentChanNoChangeSig, stream, &CStreamConfig::OnSetCurrentChannelNO);
        connect(stream, &CStreamConfig::CurrentChanNoChangeSig, host, &CChannelConfig::OnSetCurrentChannelNO);
    }
    return host;
}

void CDeviceConfig::ShowHostKind(int kind, const QString& title) {
    auto* host = HostedPage<CChannelConfig>(EHostedPage::ChannelHost);
    if (host == nullptr) {
        return;
    }
    if (!title.isEmpty()) {
        SetHeader(title);
    }
    m_ui->m_pStackedWidget->setCurrentWidget(host);
    host->ChangeToPage(static_cast<CChannelConfig::CHANNEL_PAGE_ENUM>(kind));
}

void CDeviceConfig::ShowEmptyEventPage(const QString& title) {
    if (m_pEmptyEventPage == nullptr) {
        m_pEmptyEventPage = new QWidget(m_ui->m_pStackedWidget);
        m_pEmptyEventPage->setObjectName(QStringLiteral("m_pEmptyEventPage"));
        m_ui->m_pStackedWidget->addWidget(m_pEmptyEventPage);
    }
    SetHeader(title);
    m_ui->m_pStackedWidget->setCurrentWidget(m_pEmptyEventPage);
}

ZUL_BOOL CDeviceConfig::ChangePageToEvent(ZUL_INT32 iIndex) {
    if (ChannelHost(true) == nullptr) {
        return FALSE;
    }
    switch (iIndex) {
        case 0:
            ShowHostKind(CChannelConfig::MOTION_PAGE, tr("Configure motion detection parameters."));
            break;
        case 1:
            ShowHostKind(CChannelConfig::TAMPER_PAGE, tr("Configure video tampering parameters."));
            break;
        case 2:
            ShowHostKind(CChannelConfig::VIDEOLOSS_PAGE, tr("Configure video loss detection parameters."));
            break;
        case 3:
            ChangePageToEvent_Alarm();
            break;
        case 4:
            ChangePageToEvent_Email();
            break;
        case 5:
            ChangePageToEvent_Exception();
            break;
        case 6:
            ShowHostKind(CChannelConfig::RECORD_SCHEDULE_PAGE, tr("Configure record schedule."));
            break;
        case kEventHoliday:
            ChangePagetoEvent_Holiday();
            break;
        case 8:
            ChangePageToEvent_AuxAlarm();
            break;
        case 9:
            ChangePagetoEvent_VQD();
            break;
        case 10:
            ShowHostKind(CChannelConfig::FACE_DETECTION_PAGE, tr("Configure face detection parameters."));
            break;
        // The host has no page for these two detections: the host is not
        // asked, which would report missing memory, and an empty page stands
        // under the header instead of the page shown before.
        case 11:
            ShowEmptyEventPage(tr("Configure Traversing Virtual Plane detection parameters."));
            break;
        case 12:
            ShowEmptyEventPage(tr("Configure Intrusion detection parameters."));
            break;
        case 13:
            ShowHostKind(CChannelConfig::AUDIO_EXCEPTION_PAGE, tr("Configure Audio Exception detection parameters."));
            break;
        case 14:
            ShowHostKind(CChannelConfig::DEFOCUS_PAGE, tr("Configure Defocus detection parameters."));
            break;
        case 15:
            ChangePageToEvent_VCADetect();
            break;
        case 16:
            ShowHostKind(CChannelConfig::SCENE_CHANGE_PAGE, tr("Configure scene detection parameters."));
            break;
        default:
            break;
    }
    return TRUE;
}

ZUL_BOOL CDeviceConfig::ChangePageToEvent_Alarm() { return ShowPage(EHostedPage::Alarm); }

ZUL_BOOL CDeviceConfig::ChangePageToEvent_Email() { return ShowPage(EHostedPage::Email); }

// The e-mail page's visit as its place in the page table makes it.
void CDeviceConfig::ShowEmailSettingsDlg() {
    const SPagePlace* place = HostedPlace(EHostedPage::Email, EHostFamily::Device);
    CBaseDlgWithBusiness* page = HostedPage<CBaseDlgWithBusiness>(EHostedPage::Email);
    if (place == nullptr || !place->visit || page == nullptr) {
        return;
    }
    SPageHost host;
    host.window = this;
    host.hub = GetDevConfigUnify();
    host.slot = m_iSlotNum;
    place->visit(*page, host);
}

ZUL_BOOL CDeviceConfig::ChangePageToEvent_Exception() { return ShowPage(EHostedPage::EventException); }

ZUL_BOOL CDeviceConfig::ChangePageToEvent_AuxAlarm() { return ShowPage(EHostedPage::AuxAlarm); }

ZUL_BOOL CDeviceConfig::ChangePagetoEvent_VQD() { return ShowPage(EHostedPage::VQDManual); }

ZUL_BOOL CDeviceConfig::ChangePageToEvent_VCADetect() { return ShowPage(EHostedPage::VCADetect); }

ZUL_BOOL CDeviceConfig::ChangePagetoCCD(ZUL_INT32 iIndex) {
    // clang-format off
    static const char* const kTitles[] = {
        QT_TR_NOOP("Video Parameters"),        QT_TR_NOOP("White Balance"),
        QT_TR_NOOP("Exposure"),                QT_TR_NOOP("WDR"),
        QT_TR_NOOP("Day/Night Switch"),        QT_TR_NOOP("Gamma Correction"),
        QT_TR_NOOP("Digital Noise Reduction"), QT_TR_NOOP("Backlight Compensation"),
        QT_TR_NOOP("Low Illumination"),        QT_TR_NOOP("Focus Mode"),
        QT_TR_NOOP("Infrared"),                QT_TR_NOOP("Auto Exposure"),
        QT_TR_NOOP("Dehaze"),                  QT_TR_NOOP("Park Action"),
        QT_TR_NOOP("Electronic Stabilization"), QT_TR_NOOP("Others"),
        QT_TR_NOOP("ISP"),
    };
    // clang-format on
    const int titles = static_cast<int>(sizeof(kTitles) / sizeof(kTitles[0]));
    SHostedSwitch how;
    how.beforeCurrent = [&](CBaseDlgWithBusiness&) {
        SetHeader(iIndex >= 0 && iIndex < titles ? tr(kTitles[iIndex]) : QString());
    };
    how.show = [iIndex](CBaseDlgWithBusiness& page) {
        static_cast<CCDParam&>(page).OnListItemChanged(iIndex);
        return TRUE;
    };
    return SwitchHostedPage(EHostedPage::CCDParam, how);
}

ZUL_BOOL CDeviceConfig::ChangePageToImage(ZUL_INT32 iIndex) {
    if (ChannelHost(false) == nullptr) {
        return FALSE;
    }
    SetHeader(tr("Configure channel parameters of a device."));
    switch (iIndex) {
        case 0:
        case 1:
            ShowHostKind(CChannelConfig::ENCODE_QUALITY_PAGE,
                         tr("Configure image quality, resolution and other parameters for the video."));
            break;
        case 2: {
            SetHeader(tr("Configure video parameters."));
            CStreamConfig* stream = HostedPage<CStreamConfig>(EHostedPage::Stream);
            if (stream == nullptr) {
                return FALSE;
            }
            m_ui->m_pStackedWidget->setCurrentWidget(stream);
            stream->ClickBtn(kStreamPicturePage);
            break;
        }
        case 4:
            ShowHostKind(CChannelConfig::OSD_PAGE,
                         tr("Configure display parameters, including OSD, privacy mask, etc."));
            break;
        case kImageZeroChannel:
            ChangePagetoImage_ZeroChannel();
            break;
        case 6:
            ShowHostKind(CChannelConfig::ROI_PAGE, QString());
            break;
        default:
            break;
    }
    return TRUE;
}

ZUL_BOOL CDeviceConfig::ChangePagetoCodeDisplay() { return ShowPage(EHostedPage::CodeDisplay); }

// The window hands the action dialog one record of its own kind: the
// table's record is converted, and only its shared fields come back.
void CDeviceConfig::ShowAlarmInActionDlg() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    const size_t tableBytes = HubRecordBytes(kAlarmInId);
    if (hub == nullptr || tableBytes < sizeof(NET_DVR_ALARMINCFG_V30)) {
        return;
    }
    std::vector<unsigned char> table(tableBytes, 0);
    hub->GetConfig(kAlarmInId, table.data(), 0);
    const size_t at = sizeof(NET_DVR_ALARMINCFG_V30) * static_cast<size_t>(m_iAlarmInIndex);
    if (at + sizeof(NET_DVR_ALARMINCFG_V30) > table.size()) {
        return;
    }
    NET_DVR_ALARMINCFG_V30 input;
    std::memcpy(&input, table.data() + at, sizeof(input));

    CAlarmAction dialog(this);
    dialog.SetTitle(tr("Alarm In Action Settings"));
    hub->GetConfig(kDeviceParametersId, &dialog.m_struDeviceCfg, 0);
    const int firstChannel = reinterpret_cast<const unsigned char*>(&dialog.m_struDeviceCfg)[kFirstAnalogChannelAt];
    AlarmInRecordConvert::ToActionRecord(input, firstChannel, dialog.m_struAlarmInCfg);
    const auto copy = [hub](int configId, std::vector<unsigned char>& into) {
        into.assign(HubRecordBytes(configId), 0);
        if (!into.empty()) {
            hub->GetConfig(configId, into.data(), 0);
        }
    };
    copy(kIPParaId, dialog.m_vecIPParaCfg);
    copy(kAlarmOutId, dialog.m_vecAlarmOutCfg);
    copy(kIPAlarmOutId, dialog.m_vecIPAlarmOutCfg);
    dialog.ShowAlarmActionInfo(hub->GetEventAbility(), hub->GetBasicAbility());
    if (CModalSeam::ExecDialog(dialog) != 1) {
        return;
    }
    AlarmInRecordConvert::FromActionRecord(dialog.m_struAlarmInCfg, firstChannel, input);
    std::memcpy(table.data() + at, &input, sizeof(input));
    hub->SetConfig(kAlarmInId, table.data());
}

void CDeviceConfig::OnBtnEditTempAlarm() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    const bool holidays = hub != nullptr && hub->ParaseAllHolidayEnable() != 0;
    ScheduleWidget schedule(kTempAlarmSchedule, holidays, this, false);
    if (IsIPDevice(m_iDeviceType)) {
        schedule.SetMaxItemNum(kIPDeviceSegments);
    }
    CModalSeam::ExecDialog(schedule);
}

int CDeviceConfig::SaveDeviceInfo_Exception() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (hub == nullptr || hub->Changed(kExceptionId) == 0) {
        return 0;
    }
    const int result = hub->UpdateToDevice(kExceptionId);
    m_saveResults.at(kExceptionSaveResult) = result;
    return result;
}

// ---- storage group ----

ZUL_BOOL CDeviceConfig::ChangePagetoHDD(ZUL_INT32 iIndex) {
    switch (DeviceTreeRoute(SDeviceTreeClick{iIndex, 6})) {
        case EDeviceTreeRoute::HDDGeneral:
            ChangePageToHDD_General();
            break;
        case EDeviceTreeRoute::HDDNfs:
            ChangePageToHDD_NFS();
            break;
        case EDeviceTreeRoute::HDDRaid:
            ChangePageToHDD_Raid();
            break;
        case EDeviceTreeRoute::Files:
            ChangePagetoFiles();
            break;
        default:
            break;
    }
    return TRUE;
}

ZUL_BOOL CDeviceConfig::ChangePageToHDD_General() { return ShowPage(EHostedPage::HDDGeneral); }

ZUL_BOOL CDeviceConfig::ChangePageToHDD_NFS() { return ShowPage(EHostedPage::NFS); }

void CDeviceConfig::NFSConfig() { ShowPage(EHostedPage::NFS); }

// FALSE as well when the device has no RAID to show: its visit leaves the
// page disabled.
ZUL_BOOL CDeviceConfig::ChangePageToHDD_Raid() {
    return ShowPage(EHostedPage::Raid) != FALSE && HostedPage<CBaseDlgWithBusiness>(EHostedPage::Raid)->isEnabled();
}

// ---- disk group operations ----

void CDeviceConfig::PutGroupRecord(NET_DVR_HDGROUP_CFG& groups) {
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->SetConfig(kHDGroupId, &groups);
    }
}

int CDeviceConfig::ResortHDGroupInfo(NET_DVR_HDGROUP_CFG& groups) {
    HDGroupRules::Resort(groups);
    PutGroupRecord(groups);
    return 1;
}

int CDeviceConfig::RemoveEmptyHDGroup(NET_DVR_HDGROUP_CFG& groups, const NET_DVR_HDCFG& disks) {
    HDGroupRules::RemoveEmpty(groups, disks);
    PutGroupRecord(groups);
    return 1;
}

int CDeviceConfig::AddHDGroup(int groupNumber, NET_DVR_HDGROUP_CFG& groups) {
    if (HDGroupRules::Add(groupNumber, groups) == 0) {
        return 0;
    }
    PutGroupRecord(groups);
    return 1;
}

int CDeviceConfig::IsHDGroupEmpty(int groupNumber, const NET_DVR_HDCFG& disks) {
    return HDGroupRules::IsEmpty(groupNumber, disks);
}

int CDeviceConfig::IsNewHDGroup(int groupNumber, const NET_DVR_HDGROUP_CFG& groups) {
    return HDGroupRules::IsNew(groupNumber, groups);
}

int CDeviceConfig::GetEmptyHDGroupIndex(const NET_DVR_HDGROUP_CFG& groups) { return HDGroupRules::EmptyIndex(groups); }

int CDeviceConfig::GetHDDIndexByNo(const NET_DVR_HDCFG& disks, int diskNumber) {
    return HDGroupRules::DiskIndexByNumber(disks, diskNumber);
}

// ---- built-in pages ----

ZUL_BOOL CDeviceConfig::ChangePageToSystem_Information() {
    ShowBuiltInPage(m_ui->m_pPageStatus, tr("Display device information."));
    m_infoPage->SetPageContext(CPageContext(GetDevConfigUnify()));
    m_infoPage->Visit();
    return TRUE;
}

void CDeviceConfig::ShowDeviceInfo_Information(NET_DVR_DEVICECFG_V40& cfg) {
    m_infoPage->SetPageContext(CPageContext(GetDevConfigUnify()));
    m_infoPage->Show(cfg);
}

namespace {

QObject* FlowReceiver(void* window) { return window != nullptr ? static_cast<CDeviceConfig*>(window) : nullptr; }

}  // namespace

void CDeviceConfig::FlowTestCallback(LONG, NET_DVR_FLOW_INFO* pFlowInfo, void* pUser) {
    CDeviceInfoPage::PostFlowFigures(kFirstFlowEvent, pFlowInfo, FlowReceiver(pUser));
}

void CDeviceConfig::FlowTestCallback2(LONG, NET_DVR_FLOW_INFO* pFlowInfo, void* pUser) {
    CDeviceInfoPage::PostFlowFigures(kSecondFlowEvent, pFlowInfo, FlowReceiver(pUser));
}

void CDeviceConfig::customEvent(QEvent* event) {
    const int type = static_cast<int>(event->type());
    if (type == RemoteFileEvent::kType) {
        if (auto* rows = dynamic_cast<RemoteFileEvent*>(event)) {
            m_filesPage->TakeFilePage(*rows);
            return;
        }
    }
    if (type == RemoteSnapshotEvent::kType) {
        if (auto* rows = dynamic_cast<RemoteSnapshotEvent*>(event)) {
            m_filesPage->TakeSnapshotPage(*rows);
            return;
        }
    }
    // Event numbers are unique per receiver only: the class tells a flow
    // report from anything else that arrives under the same number.
    const auto* report = dynamic_cast<const CCustomEvent*>(event);
    if (report == nullptr || (type != kFirstFlowEvent && type != kSecondFlowEvent)) {
        CMainWindow::customEvent(event);
        return;
    }
    m_infoPage->ShowFlow(type, report->GetData(kFlowSendRole).toString(), report->GetData(kFlowReceiveRole).toString());
}

// ---- general page ----

ZUL_BOOL CDeviceConfig::ChangePageToSystem_General() {
    ShowBuiltInPage(m_ui->m_pPageGeneral, tr("Configure general parameters of device."));
    GetDeviceConfig_General();
    return TRUE;
}

ZUL_BOOL CDeviceConfig::GetDeviceConfig_General() {
    m_generalPage->SetPageContext(CPageContext(GetDevConfigUnify()));
    return m_generalPage->Read();
}

void CDeviceConfig::ShowDeviceInfo_General(NET_DVR_DEVICECFG_V40& cfg) { m_generalPage->ShowDevice(cfg); }

void CDeviceConfig::ShowDeviceInfo_General_Scale(NET_DVR_SCALECFG& cfg) { m_generalPage->ShowScale(cfg); }

void CDeviceConfig::ShowDeviceInfo_General_SyncIPC(tagNET_DVR_SYNCHRONOUS_IPC& cfg, int visible) {
    m_generalPage->ShowSynchronous(cfg, visible);
}

void CDeviceConfig::ShowDeviceInfo_General_PackRecord(tagNET_DVR_RECORD_PACK& cfg) {
    m_generalPage->ShowPackRecord(cfg);
}

void CDeviceConfig::OnClickApplyStatus() { m_generalPage->Apply(); }

void CDeviceConfig::SetDeviceInfo_General() {
    m_generalPage->SetPageContext(CPageContext(GetDevConfigUnify()));
    m_generalPage->Store();
}

void CDeviceConfig::SaveDeviceInfo_General() {
    m_generalPage->SetPageContext(CPageContext(GetDevConfigUnify()));
    m_generalPage->Save();
}

// ---- users page ----

ZUL_BOOL CDeviceConfig::ChangePageToSystem_User() {
    ShowBuiltInPage(m_ui->m_pPageUser, tr("Add, modify and delete the user."));
    if (!GetDeviceConfig_User()) {
        ShowReadError(tr("user parameters"));
    }
    return TRUE;
}

ZUL_BOOL CDeviceConfig::GetDeviceConfig_User() {
    m_usersPage->SetPageContext(CPageContext(GetDevConfigUnify()));
    return m_usersPage->Read();
}

void CDeviceConfig::ShowDeviceInfo_User(tagNET_DVR_USER_V40& table) {
    m_usersPage->SetPageContext(CPageContext(GetDevConfigUnify()));
    m_usersPage->Show(table);
}

void CDeviceConfig::OnSelectionChanged(QItemSelection, QItemSelection) { m_usersPage->SelectionChanged(); }

void CDeviceConfig::OnDoubleClicked(QModelIndex) { ModifyRemoteUser(); }

void CDeviceConfig::AddRemoteUser() {
    m_usersPage->SetPageContext(CPageContext(GetDevConfigUnify()));
    m_usersPage->Add();
}

void CDeviceConfig::ModifyRemoteUser() {
    m_usersPage->SetPageContext(CPageContext(GetDevConfigUnify()));
    m_usersPage->Modify();
}

void CDeviceConfig::DeleteRemoteUser() {
    m_usersPage->SetPageContext(CPageContext(GetDevConfigUnify()));
    m_usersPage->Delete();
}

void CDeviceConfig::OnClickApplyUser() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (m_iUserID < 0 || hub == nullptr) {
        return;
    }
    if (hub->Changed(DeviceUserPageRules::kUserTableId, DeviceUserPageRules::kUserTableKey) != 0) {
        SetSaveResult(kUserSaveResult,
                      hub->UpdateToDevice(DeviceUserPageRules::kUserTableId, DeviceUserPageRules::kUserTableKey));
    }
    const int result = SaveResult(kUserSaveResult);
    QString prefix;
    if (result == 0) {
        prefix = tr("User ");
        hub->ResetChannel(DeviceUserPageRules::kUserTableId, DeviceUserPageRules::kUserTableKey);
    }
    InformationAfterSave(result != 0 ? TRUE : FALSE, prefix);
}

ZUL_BOOL CDeviceConfig::ChangePagetoResourceUsage() {
    ShowBuiltInPage(m_ui->m_pPageResource, tr("Network Resource Usage"));
    m_resourceUsagePage->SetPageContext(CPageContext(GetDevConfigUnify()));
    m_resourceUsagePage->Visit();
    return TRUE;
}

void CDeviceConfig::UpdateResourceUsage() { m_resourceUsagePage->Update(); }

bool CDeviceConfig::ResourceUsageStarted() const { return m_resourceUsagePage->Started(); }

CWidgetTimer* CDeviceConfig::ResourceUsageTimer() const { return m_resourceUsagePage->Timer(); }

// ---- channels page ----

ZUL_BOOL CDeviceConfig::ChangePagetoSystem_Channel() {
    SetHeader(tr("Configure channels."));
    m_channelsPage->SetPageContext(CPageContext(GetDevConfigUnify()));
    m_channelsPage->Visit();
    return TRUE;
}

void CDeviceConfig::ShowDeviceInfo_Channel() {
    m_channelsPage->SetPageContext(CPageContext(GetDevConfigUnify()));
    m_channelsPage->ShowDeviceInfo_Channel();
}

void CDeviceConfig::ShowDVRInfo_Channel() {
    m_channelsPage->SetPageContext(CPageContext(GetDevConfigUnify()));
    m_channelsPage->ShowDVRInfo_Channel();
}

int CDeviceConfig::StartDigitalChannel() {
    m_channelsPage->SetPageContext(CPageContext(GetDevConfigUnify()));
    return m_channelsPage->StartDigitalChannel();
}

void CDeviceConfig::OnIPCState() { m_channelsPage->OnIPCState(sender() == m_ui->m_pIPCStateBtn); }

void CDeviceConfig::OnRefreshIPCamera() { m_channelsPage->OnRefreshIPCamera(); }

void CDeviceConfig::SlotDigitalSelectionChanged(QItemSelection selected, QItemSelection) {
    m_channelsPage->ApplyChannelButtons(selected);
}

void CDeviceConfig::OnClickIPChan(QModelIndex miIndex) { m_channelsPage->OnClickIPChan(miIndex); }

void CDeviceConfig::AddIPC() { m_channelsPage->AddIPC(); }

void CDeviceConfig::ModifyIPC() { m_channelsPage->ModifyIPC(); }

void CDeviceConfig::DeleteIPC() { m_channelsPage->DeleteIPC(); }

void CDeviceConfig::OnShowIPCConfig() { m_channelsPage->OnShowIPCConfig(); }

void CDeviceConfig::OnShowIPCPasswordCfg() { m_channelsPage->OnShowIPCPasswordCfg(); }

void CDeviceConfig::OnShowCustomProCfg() { m_channelsPage->OnShowCustomProCfg(); }

void CDeviceConfig::OnActivedIPC() { m_channelsPage->OnActivedIPC(); }

void CDeviceConfig::SetAnalogChannel() {}

void CDeviceConfig::OnClickApplyChannel() { m_channelsPage->OnClickApplyChannel(); }

void CDeviceConfig::OnGetIPParaChannel(int iState, int iGroup) { m_channelsPage->OnGetIPParaChannel(iState, iGroup); }

void CDeviceConfig::OnCVRPageChanged(int iValue) { m_channelsPage->OnCVRPageChanged(iValue); }

ZUL_BOOL CDeviceConfig::ChangePagetoEvent_Holiday() {
    ShowBuiltInPage(m_ui->m_pPageHoliday, tr("Holiday Settings"));
    GetDeviceConfig_Holiday();
    return TRUE;
}

ZUL_BOOL CDeviceConfig::GetDeviceConfig_Holiday() {
    m_holidayPage->SetPageContext(CPageContext(GetDevConfigUnify()));
    return m_holidayPage->Read() ? TRUE : FALSE;
}

void CDeviceConfig::OnSlotClickAction(const QModelIndex& index) { m_holidayPage->Edit(index); }

void CDeviceConfig::OnClickApplyHoliday() {
    if (m_iUserID < 0) {
        return;
    }
    SaveDeviceInfo_Holiday();
    if (m_saveResults.at(kHolidaySaveResult) != 0) {
        InformationAfterSave(TRUE, QString());
    } else {
        InformationAfterSave(FALSE, tr("Holiday "));
    }
    InitSaveStatus();
}

void CDeviceConfig::SaveDeviceInfo_Holiday() {
    m_holidayPage->SetPageContext(CPageContext(GetDevConfigUnify()));
    if (const std::optional<int> sent = m_holidayPage->Save(IsSupportHolidaySettings(m_iDeviceType))) {
        m_saveResults.at(kHolidaySaveResult) = *sent;
    }
}

ZUL_BOOL CDeviceConfig::ChangePagetoImage_ZeroChannel() {
    ShowBuiltInPage(m_ui->m_pPageZeroChannel, tr("Zero Channel Settings."));
    GetDeviceConfig_Zero();
    return TRUE;
}

ZUL_BOOL CDeviceConfig::ChangePagetoATM() {
    ShowBuiltInPage(m_ui->m_pPageATM, tr("Configure ATM parameters."));
    GetDeviceConfig_ATM();
    return TRUE;
}

}  // namespace YKConfig

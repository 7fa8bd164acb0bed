#include "CDeviceConfig.h"

#include <cstring>
#include <utility>

#include <QCloseEvent>
#include <QList>
#include <QMetaType>
#include <QMoveEvent>
#include <QShowEvent>
#include <QStackedWidget>
#include <QThread>

#include "CBaseDlgWithBusiness.h"
#include "CConfigTreeView.h"
#include "CDevConfigUnify.h"
#include "ConfigFileManager.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Public/Table/CTreeViewItem.h"
#include "XRNetSDK.h"
#include "YKConfigPageHelper.h"
#include "YKConfigUtility.h"
#include "storage/CHDDConfigGeneral.h"
#include "ui_DeviceWndConfig.h"

namespace YKConfig {

namespace {

const int kDeviceTreeType = 0;
const int kDeviceParametersId = 8;
const int kWindowWidth = 868;
const int kWindowHeight = 660;

// Built-in pages of the system group.
enum ESystemSub {
    kSystemInformation = 0,
    kSystemGeneral = 1,
    kSystemUser = 7,
    kSystemResourceUsage = 8,
    kSystemChannel = 9,
};
const int kEventHoliday = 7;
const int kImageZeroChannel = 5;

}  // namespace

CDeviceConfig::CDeviceConfig(QWidget* parent) : CMainWindow(parent), m_ui(std::make_unique<Ui_DeviceWndConfig>()) {
    m_saveResults.fill(1);
    m_pFileSearchTimer = CTimerFactory::Create(this);
    m_pResourceTimer = CTimerFactory::Create(this);

    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(kWindowWidth, kWindowHeight);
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
}

CDeviceConfig::~CDeviceConfig() {
    // The flow tests' callbacks carry this window; their stop joins, so no
    // report follows it. A window deleted without a close needs it here.
    StopNetworkFlowTest();
    if (m_pResourceTimer->IsActive()) {
        m_pResourceTimer->Stop();
    }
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

// The users and files pages give these their tables.
void CDeviceConfig::ClearTreeView() {}

void CDeviceConfig::ClearTableView() {}

// Each built-in page adds the state it keeps per login.
void CDeviceConfig::InitialMembers() {
    m_bInformationShown = false;
    InitSaveStatus();
    InitNeedRebootStatus();
    if (m_pResourceTimer->IsActive()) {
        m_pResourceTimer->Stop();
    }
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

void CDeviceConfig::StopNetworkFlowTest() {
    for (int& handle : m_flowTestHandles) {
        if (handle != -1) {
            NET_DVR_StopNetworkFlowTest(handle);
            handle = -1;
        }
    }
}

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

// The capability copies come from the hub on this thread, after the fetch
// has parsed them; the ability display adapts the tree and the pages.
void CDeviceConfig::ControlDisplay() {
    ++m_controlDisplayRuns;
    m_pControlDisplayThread = QThread::currentThread();
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        m_basicCapability = hub->GetBasicAbility();
        m_netAppAbility = hub->GetNetAppAbility();
        m_cameraPara = hub->GetCameraAbility();
    }
    m_ui->m_pMainTreeView->EndWaitStatus();
}

void CDeviceConfig::moveEvent(QMoveEvent* event) {
    CMainWindow::moveEvent(event);
    update();
}

// What runs on other threads or on the clock stops first, even when the
// close is then refused because the capabilities are still fetched.
void CDeviceConfig::closeEvent(QCloseEvent* event) {
    StopNetworkFlowTest();
    if (m_pResourceTimer->IsActive()) {
        m_pResourceTimer->Stop();
    }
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
    case kSystemUser:
        ChangePageToSystem_User();
        return TRUE;
    case kSystemResourceUsage:
        ChangePagetoResourceUsage();
        return TRUE;
    case kSystemChannel:
        ChangePagetoSystem_Channel();
        return TRUE;
    default:
        return FALSE;
    }
}

ZUL_BOOL CDeviceConfig::ChangePageToNetwork(ZUL_INT32) {
    SetHeader(tr("Configure network parameters."));
    return FALSE;
}

ZUL_BOOL CDeviceConfig::ChangePageToEvent(ZUL_INT32 iIndex) {
    if (iIndex == kEventHoliday) {
        return ChangePagetoEvent_Holiday();
    }
    return FALSE;
}

ZUL_BOOL CDeviceConfig::ChangePagetoCCD(ZUL_INT32) { return FALSE; }

ZUL_BOOL CDeviceConfig::ChangePageToImage(ZUL_INT32 iIndex) {
    if (iIndex == kImageZeroChannel) {
        return ChangePagetoImage_ZeroChannel();
    }
    return FALSE;
}

ZUL_BOOL CDeviceConfig::ChangePagetoCodeDisplay() { return FALSE; }

ZUL_BOOL CDeviceConfig::ChangePageToHDD_General() { return FALSE; }

ZUL_BOOL CDeviceConfig::ChangePageToHDD_NFS() { return FALSE; }

ZUL_BOOL CDeviceConfig::ChangePageToHDD_Raid() { return FALSE; }

// ---- built-in pages ----

ZUL_BOOL CDeviceConfig::ChangePageToSystem_Information() {
    ShowBuiltInPage(m_ui->m_pPageStatus, tr("Display device information."));
    if (!m_bInformationShown) {
        // A failed read shows the zero record; later visits keep what the
        // page shows.
        NET_DVR_DEVICECFG_V40 device;
        std::memset(&device, 0, sizeof(device));
        if (CDevConfigUnify* hub = GetDevConfigUnify()) {
            hub->GetConfig(kDeviceParametersId, &device, 0);
        }
        m_bInformationShown = true;
    }
    return TRUE;
}

ZUL_BOOL CDeviceConfig::ChangePageToSystem_General() {
    ShowBuiltInPage(m_ui->m_pPageGeneral, tr("Configure general parameters of device."));
    return TRUE;
}

ZUL_BOOL CDeviceConfig::ChangePageToSystem_User() {
    ShowBuiltInPage(m_ui->m_pPageUser, tr("Add, modify and delete the user."));
    return TRUE;
}

ZUL_BOOL CDeviceConfig::ChangePagetoResourceUsage() {
    ShowBuiltInPage(m_ui->m_pPageResource, tr("Network Resource Usage"));
    return TRUE;
}

ZUL_BOOL CDeviceConfig::ChangePagetoSystem_Channel() {
    ShowBuiltInPage(m_ui->m_pPageChannels, tr("Configure channels."));
    return TRUE;
}

ZUL_BOOL CDeviceConfig::ChangePagetoFiles() {
    ShowBuiltInPage(m_ui->m_pPageFiles, tr("Search and view the record files of a device."));
    return TRUE;
}

ZUL_BOOL CDeviceConfig::ChangePagetoEvent_Holiday() {
    ShowBuiltInPage(m_ui->m_pPageHoliday, tr("Holiday Settings"));
    return TRUE;
}

ZUL_BOOL CDeviceConfig::ChangePagetoImage_ZeroChannel() {
    ShowBuiltInPage(m_ui->m_pPageZeroChannel, tr("Zero Channel Settings."));
    return TRUE;
}

ZUL_BOOL CDeviceConfig::ChangePagetoATM() {
    ShowBuiltInPage(m_ui->m_pPageATM, tr("Configure ATM parameters."));
    return TRUE;
}

}  // namespace YKConfig

#include "CDecoderConfig.h"

#include <cstring>
#include <new>
#include <type_traits>

#include <QCloseEvent>
#include <QShowEvent>
#include <QStackedWidget>

#include "CBaseDlgWithBusiness.h"
#include "CConfigTreeView.h"
#include "CDevConfigUnify.h"
#include "CDeviceCfgBusiness.h"
#include "CYKRemErrorCode.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "Public/GuiTextCodec.h"
#include "YKConfigPageHelper.h"
#include "YKConfigUtility.h"
#include "YKRemShowConfig.h"
#include "alarm/CAlarm.h"
#include "alarm/CEventException.h"
#include "devlog/CRemoteLog.h"
#include "network/CDDNSSettings.h"
#include "network/CNetAdvanceSettings.h"
#include "network/CNetWorkGeneral.h"
#include "preview/CStreamConfig.h"
#include "system/CSystemMaintenance.h"
#include "system/CSystemTime.h"
#include "ui_DecodeWndConfig.h"

namespace YKConfig {

namespace {

using DecoderConfigRules::EDecoderPage;

const int kDecoderTreeType = 5;
const int kDecoderDDNSId = 3;
// The log sources of a decoder and of a decoder board in a matrix.
const int kDecoderLogKind = 4;
const int kMatrixDecoderLogKind = 5;
// The PTZ (RS-485) sub-page of the picture page.
const int kDecoderRS485SubPage = 8;
const int kDecoderRebooted = 1;

}  // namespace

CDecoderConfig::CDecoderConfig(QWidget* parent) : CMainWindow(parent), m_ui(std::make_unique<Ui_DecodeWndConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CDecoderConfig::OnClose);
    m_ui->m_pLabelHeaderInfo->setMaximumWidth(QWIDGETSIZE_MAX);
    InitialControls();
    InitialMembers();
    connect(m_ui->m_pBtnApplyGeneral, &QPushButton::clicked, this,
            &CDecoderConfig::on_m_pPushButtonApplyGeneral_clicked);
    connect(m_ui->m_pBtnApplyRS232, &QPushButton::clicked, this, &CDecoderConfig::on_m_pPushButtonApplyRS232_clicked);
    connect(m_ui->m_pBtnApplyAutoReboot, &QPushButton::clicked, this,
            &CDecoderConfig::on_m_pPushButtonApplyAutoReboot_clicked);
    connect(m_ui->m_pMainTreeView, &CConfigTreeView::TreeItemClicked, this, &CDecoderConfig::ClickDeviceConfigSlot);
    // Emitted on the hub's ability thread; the handling runs queued on the
    // GUI thread, which owns the widgets it changes.
    connect(this, &CDecoderConfig::ParseAbilityEnd, this, &CDecoderConfig::InitSerialControls);
    m_ui->m_pMainTreeView->SetConfigTreeType(kDecoderTreeType);
}

CDecoderConfig::~CDecoderConfig() {
    // The hub goes with the base; its ability thread ends with a call that
    // carries this window, so it is waited for and the call taken back first.
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->EndInitAbility();
        hub->SetAfterParse(nullptr, nullptr);
    }
}

CConfigTreeView* CDecoderConfig::GetTreeView() const { return m_ui->m_pMainTreeView; }

QStackedWidget* CDecoderConfig::GetPageArea() const { return m_ui->m_pStackedWidget; }

QLabel* CDecoderConfig::GetHeader() const { return m_ui->m_pLabelHeaderInfo; }

void CDecoderConfig::InitialControls() {
    for (QLineEdit* field : {m_ui->m_plineEdit_DeviceType, m_ui->m_plineEdit_ChannelNumber,
                             m_ui->m_plineEdit_AlarmInNumber, m_ui->m_plineEdit_AlarmOutNumber,
                             m_ui->m_plineEdit_SerialNumber}) {
        field->setReadOnly(true);
    }
    m_ui->m_pUserTreeView->SetHeaderLabels({tr("User name"), tr("Priority"), tr(" IP Address"), tr(" Physical Address")});
    m_ui->m_pUserTreeView->setColumnWidth(0, 100);
}

void CDecoderConfig::InitialMembers() {
    std::memset(&m_struDeviceCfg, 0, sizeof(m_struDeviceCfg));
    std::memset(&m_struDeviceCfgDevice, 0, sizeof(m_struDeviceCfgDevice));
    std::memset(&m_struUserCfg, 0, sizeof(m_struUserCfg));
    std::memset(&m_struUserCfgDevice, 0, sizeof(m_struUserCfgDevice));
    std::memset(&m_struRS232Cfg, 0, sizeof(m_struRS232Cfg));
    std::memset(&m_struRS232CfgDevice, 0, sizeof(m_struRS232CfgDevice));
    std::memset(&m_struAutoReboot, 0, sizeof(m_struAutoReboot));
    std::memset(&m_struAutoRebootDevice, 0, sizeof(m_struAutoRebootDevice));
    std::memset(&m_struWorkMode, 0, sizeof(m_struWorkMode));
    std::memset(&m_struWorkModeDevice, 0, sizeof(m_struWorkModeDevice));
    m_saveResults.fill(0);
    m_bReReadGeneral = true;
    m_bReReadUser = true;
    m_bReReadRS232 = true;
    m_bReReadAutoReboot = true;
    m_bAutoRebootSupported = true;
    m_bAllUsersView = false;
    m_iOwnUserIndex = -1;
    m_lUserID = -1;
    m_lMatrixUserID = -1;
    m_iSlotNum = -1;
    m_iDeviceType = -1;
}

void CDecoderConfig::SetUserID(int loginId) {
    m_lUserID = loginId;
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->SetUserID(loginId);
    }
}

void CDecoderConfig::SetUserName(const char* userName) {
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->SetUserName(userName);
    }
}

void CDecoderConfig::SetMatrixInfo(int matrixLoginId, int slot) {
    m_lMatrixUserID = matrixLoginId;
    m_iSlotNum = slot;
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->SetMatrixUserID(matrixLoginId);
    }
}

void CDecoderConfig::RemoveSharedPages() {
    for (auto& entry : m_sharedPages) {
        m_ui->m_pStackedWidget->removeWidget(entry.second);
        delete entry.second;
    }
    m_sharedPages.clear();
}

void CDecoderConfig::ReInit() {
    m_ui->m_pMainTreeView->SetConfigTreeType(kDecoderTreeType);
    InitialMembers();
    m_ui->m_pStackedWidget->setCurrentIndex(0);
    m_ui->m_pUserTreeView->Clear();
    // A reused window would otherwise keep the last device's pages in its
    // stack, unreachable, one set more for every device it opens.
    RemoveSharedPages();
}

bool CDecoderConfig::GetFirstDeviceConfig() {
    CDeviceCfgBusiness business;
    NET_DVR_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    if (business.GetDeviceV40Parameters(m_lUserID, &device) != 0) {
        return false;
    }
    m_struDeviceCfg = device;
    m_iDeviceType = DecoderConfigRules::HeldDeviceType(m_struDeviceCfg);
    m_struDeviceCfgDevice = m_struDeviceCfg;
    if (business.GetDecodeRebootTime(m_lUserID, &m_struAutoReboot) < 0) {
        m_bAutoRebootSupported = false;
    }
    m_struAutoRebootDevice = m_struAutoReboot;
    return true;
}

DecoderConfigRules::SLoadedDevice CDecoderConfig::LoadedDevice() {
    DecoderConfigRules::SLoadedDevice loaded;
    CDevConfigUnify* hub = GetDevConfigUnify();
    loaded.deviceType = hub != nullptr ? hub->GetDeviceType() : m_struDeviceCfg.wDevType;
    loaded.matrixBoard = (hub != nullptr ? hub->GetMatrixUserID() : m_lMatrixUserID) >= 0;
    loaded.alarmInputs = m_struDeviceCfg.byAlarmInPortNum;
    loaded.alarmOutputs = m_struDeviceCfg.byAlarmOutPortNum;
    return loaded;
}

void CDecoderConfig::HideItems(const std::vector<DecoderConfigRules::STreeItem>& items) {
    for (const DecoderConfigRules::STreeItem& item : items) {
        m_ui->m_pMainTreeView->HideTreeItemByID(item.item, item.group);
    }
}

bool CDecoderConfig::ShowDeviceInfo() {
    if (!GetFirstDeviceConfig()) {
        return false;
    }
    ShowDeviceInfo_Status();
    const DecoderConfigRules::SLoadedDevice loaded = LoadedDevice();
    HideItems(DecoderConfigRules::HiddenAtLoad(loaded));
    // Shown again for every other device: a reused window may come from one
    // that hid them.
    const bool counts = DecoderConfigRules::ShowsCounts(loaded);
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui->m_plabel_ChannelNumber), static_cast<QWidget*>(m_ui->m_plineEdit_ChannelNumber),
          static_cast<QWidget*>(m_ui->m_plabel_AlarmInNumber), static_cast<QWidget*>(m_ui->m_plineEdit_AlarmInNumber),
          static_cast<QWidget*>(m_ui->m_plabel_AlarmOutNumber),
          static_cast<QWidget*>(m_ui->m_plineEdit_AlarmOutNumber)}) {
        widget->setVisible(counts);
    }
    m_ui->m_plineEdit_DeviceNumber->setReadOnly(!DecoderConfigRules::DeviceNumberEditable(loaded));
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->SetAfterParse(reinterpret_cast<void*>(&CDecoderConfig::AfterParseAbility), this);
    }
    return true;
}

void CDecoderConfig::ShowDeviceInfo_Status() {
    const NET_DVR_DEVICECFG_V40& device = m_struDeviceCfg;
    ShowDeviceText(m_ui->m_plineEdit_DeviceType,
                   ConvertToUnicode(DecoderConfigRules::TypeNameBytes(device).constData(), false));
    m_ui->m_plineEdit_ChannelNumber->setText(QString::number(device.byChanNum));
    m_ui->m_plineEdit_AlarmInNumber->setText(QString::number(device.byAlarmInPortNum));
    m_ui->m_plineEdit_AlarmOutNumber->setText(QString::number(device.byAlarmOutPortNum));
    ShowDeviceText(m_ui->m_plineEdit_SerialNumber,
                   ConvertToUnicode(DecoderConfigRules::SerialNumberBytes(device).constData(), true));
    m_ui->m_plabel_Version->setText(
        DecoderConfigRules::SoftwareVersionText(device.dwSoftwareVersion, device.dwSoftwareBuildDate));
    m_ui->m_plabel_EncodeVersion->setText(
        DecoderConfigRules::EncoderVersionText(device.dwDSPSoftwareVersion, device.dwDSPSoftwareBuildDate));
    m_ui->m_plabel_PanelVersion->setText(DecoderConfigRules::PanelVersionText(device.dwPanelVersion));
    m_ui->m_plabel_HardwareVersion->setText(DecoderConfigRules::HardwareVersionText(device.dwHardwareVersion));
}

void CDecoderConfig::AfterParseAbility(void* window) {
    if (window == nullptr) {
        return;
    }
    emit static_cast<CDecoderConfig*>(window)->ParseAbilityEnd();
}

void CDecoderConfig::InitSerialControls() {
    ++m_iParseEndRuns;
    m_ui->m_pMainTreeView->EndWaitStatus();
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (hub == nullptr) {
        return;
    }
    m_basicCapability = hub->GetBasicAbility();
    m_decoderAbility = hub->GetDecoderAbility();
    m_userAbility = hub->GetUserAbility();
    DecoderConfigRules::SParsedDevice parsed;
    parsed.notSupportLogSearch = m_basicCapability.m_software.NotSupportLogSearch;
    parsed.autoRebootSupported = m_bAutoRebootSupported;
    parsed.rs485Count = m_basicCapability.m_hardware.RS485Num;
    HideItems(DecoderConfigRules::HiddenAfterParse(parsed));
}

void CDecoderConfig::SetHeader(const char* title) {
    m_ui->m_pLabelHeaderInfo->setText(CombineInfoToFormatString(tr(title), QString()));
}

void CDecoderConfig::ClickDeviceConfigSlot(int iID, int iParentID) {
    const DecoderConfigRules::SDecoderPageRow* row = DecoderConfigRules::FindPage(iID, iParentID);
    if (row == nullptr) {
        return;
    }
    switch (row->group) {
    case 0:
        ChangePageToSystem(row->item);
        break;
    case 1:
        ChangePageToNetwork(row->item);
        break;
    case 2:
        ChangePageToEvent(row->item);
        break;
    default:
        break;
    }
}

bool CDecoderConfig::ChangePageToSystem(int iIndex) {
    switch (iIndex) {
    case 0:
        return ChangePageToSystem_Status();
    case 1:
        return ChangePageToSystem_General();
    case 2:
        return ChangePageToSystem_Time();
    case 3:
        return ChangePageToSystem_Maintenance();
    case 4:
        return ChangePageToSystem_RS232();
    case 5:
        return ChangePageToSystem_RS485();
    case 6:
        return ChangePageToSystem_Log();
    case 7:
        return ChangePageToSystem_AutoReboot();
    case 8:
        return ChangePageToSystem_User();
    default:
        return false;
    }
}

bool CDecoderConfig::ChangePageToNetwork(int iIndex) {
    switch (iIndex) {
    case 0:
        return ChangePageToNetwork_General();
    case 1:
        return ChangePageToNetwork_DDNS();
    case 2:
        return ChangePageToNetwork_Advance();
    default:
        return false;
    }
}

bool CDecoderConfig::ChangePageToEvent(int iIndex) {
    switch (iIndex) {
    case 0:
        return ChangePageToEvent_Exception();
    case 1:
        return ChangePageToEvent_Alarm();
    default:
        return false;
    }
}

namespace {

const char* DecoderHeaderOf(EDecoderPage page) {
    for (const DecoderConfigRules::SDecoderPageRow& row : DecoderConfigRules::PageRows()) {
        if (row.page == page) {
            return row.header;
        }
    }
    return "";
}

}  // namespace

bool CDecoderConfig::ShowBuiltInPage(EDecoderPage page, QWidget* widget) {
    SetHeader(DecoderHeaderOf(page));
    m_ui->m_pStackedWidget->setCurrentWidget(widget);
    return true;
}

bool CDecoderConfig::ChangePageToSystem_Status() {
    ShowBuiltInPage(EDecoderPage::Status, m_ui->m_pPageStatus);
    ShowDeviceInfo_Status();
    return true;
}

bool CDecoderConfig::ChangePageToSystem_General() {
    return ShowBuiltInPage(EDecoderPage::General, m_ui->m_pPageGeneral);
}

bool CDecoderConfig::ChangePageToSystem_RS232() { return ShowBuiltInPage(EDecoderPage::RS232, m_ui->m_pPageRS232); }

bool CDecoderConfig::ChangePageToSystem_AutoReboot() {
    return ShowBuiltInPage(EDecoderPage::AutoReboot, m_ui->m_pPageAutoReboot);
}

bool CDecoderConfig::ChangePageToSystem_User() { return ShowBuiltInPage(EDecoderPage::User, m_ui->m_pPageUser); }

CBaseDlgWithBusiness* CDecoderConfig::SharedPage(EHostedPage id, bool windowParent) {
    const auto held = m_sharedPages.find(id);
    if (held != m_sharedPages.end()) {
        return held->second;
    }
    const std::map<EHostedPage, SHostedPageRow>& rows = DeviceHostedPageRows();
    const auto row = rows.find(id);
    CDevConfigUnify* hub = GetDevConfigUnify();
    CBaseDlgWithBusiness* page = nullptr;
    if (row != rows.end() && row->second.create) {
        page = row->second.create(hub, windowParent ? this : nullptr);
    }
    if (page == nullptr) {
        if (row != rows.end() && row->second.recordsFailure) {
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::NoMemory);
        }
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowInformation(tr("Memory is not enough."), this);
        }
        return nullptr;
    }
    if (!windowParent) {
        page->SetDevConfigUnify(hub);
    }
    m_sharedPages[id] = page;
    return page;
}

template <class Page>
Page* CDecoderConfig::SwitchSharedPage(EDecoderPage decoderPage, EHostedPage id, bool windowParent) {
    const bool made = m_sharedPages.find(id) == m_sharedPages.end();
    CBaseDlgWithBusiness* base = SharedPage(id, windowParent);
    if (base == nullptr) {
        return nullptr;
    }
    auto* page = static_cast<Page*>(base);
    if (made) {
        if constexpr (std::is_same_v<Page, CStreamConfig>) {
            page->SetDecoderDevice();
        }
        m_ui->m_pStackedWidget->addWidget(page);
    }
    SetHeader(DecoderHeaderOf(decoderPage));
    m_ui->m_pStackedWidget->setCurrentWidget(page);
    return page;
}

bool CDecoderConfig::ChangePageToSystem_Time() {
    CSystemTime* page = SwitchSharedPage<CSystemTime>(EDecoderPage::Time, EHostedPage::SystemTime);
    if (page == nullptr) {
        return false;
    }
    page->ShowWnd();
    return true;
}

bool CDecoderConfig::ChangePageToSystem_Maintenance() {
    CSystemMaintenance* page =
        SwitchSharedPage<CSystemMaintenance>(EDecoderPage::Maintenance, EHostedPage::SystemMaintenance);
    if (page == nullptr) {
        return false;
    }
    page->ShowWnd();
    return true;
}

bool CDecoderConfig::ChangePageToSystem_RS485() {
    CStreamConfig* page = SwitchSharedPage<CStreamConfig>(EDecoderPage::RS485, EHostedPage::Stream, true);
    if (page == nullptr) {
        return false;
    }
    page->ClickBtn(kDecoderRS485SubPage);
    return true;
}

bool CDecoderConfig::ChangePageToSystem_Log() {
    CRemoteLog* page = SwitchSharedPage<CRemoteLog>(EDecoderPage::Log, EHostedPage::RemoteLog);
    if (page == nullptr) {
        return false;
    }
    CDevConfigUnify* hub = GetDevConfigUnify();
    const bool board = hub != nullptr && hub->GetMatrixUserID() >= 0;
    page->m_iDeviceKind = board ? kMatrixDecoderLogKind : kDecoderLogKind;
    page->m_iSlotNum = m_iSlotNum;
    page->ShowWnd();
    return true;
}

bool CDecoderConfig::ChangePageToNetwork_General() {
    CNetWorkGeneral* page = SwitchSharedPage<CNetWorkGeneral>(EDecoderPage::NetworkGeneral, EHostedPage::NetworkGeneral);
    if (page == nullptr) {
        return false;
    }
    page->ShowWnd();
    return true;
}

bool CDecoderConfig::ChangePageToNetwork_DDNS() {
    CDDNSSettings* page = SwitchSharedPage<CDDNSSettings>(EDecoderPage::DDNS, EHostedPage::DDNS);
    if (page == nullptr) {
        return false;
    }
    page->SetSupportDDNSTypeList(m_basicCapability.m_software.DDNSHostType);
    CDevConfigUnify* hub = GetDevConfigUnify();
    // Read into a buffer of its own: a failed read leaves nothing in the
    // page that a later save could send.
    NET_DVR_DDNSPARA_V30 record;
    std::memset(&record, 0, sizeof(record));
    const bool read = hub != nullptr && hub->GetConfig(kDecoderDDNSId, &record, 0) != 0;
    if (read) {
        page->m_struDdnsCfg = record;
    }
    page->setEnabled(read);
    if (!read) {
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowLastErrorInfoInConfig(this, tr("DDNS Settings"), true, true);
        }
    }
    page->ShowWnd();
    return true;
}

bool CDecoderConfig::ChangePageToNetwork_Advance() {
    CNetAdvanceSettings* page =
        SwitchSharedPage<CNetAdvanceSettings>(EDecoderPage::NetworkAdvance, EHostedPage::NetAdvance);
    if (page == nullptr) {
        return false;
    }
    page->ShowAdvanceInfo();
    return true;
}

bool CDecoderConfig::ChangePageToEvent_Exception() {
    CEventException* page = SwitchSharedPage<CEventException>(EDecoderPage::Exception, EHostedPage::EventException);
    if (page == nullptr) {
        return false;
    }
    page->ShowWnd();
    return true;
}

bool CDecoderConfig::ChangePageToEvent_Alarm() {
    CAlarm* page = SwitchSharedPage<CAlarm>(EDecoderPage::Alarm, EHostedPage::Alarm);
    if (page == nullptr) {
        return false;
    }
    page->ShowWnd();
    return true;
}

void CDecoderConfig::ShowSaveInformation(int iState, bool bNeedReLogin) {
    if (iState != 0) {
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowLastErrorInfo(this, tr("Saving failed."), true);
        }
    }
    if (bNeedReLogin) {
        CDevConfigUnify* hub = GetDevConfigUnify();
        CloseAfterConfig(hub != nullptr ? hub->GetHandle() : GetWinHandle(), kDecoderRebooted);
    }
}

// The title bar's button ends the modal run; like a close, it waits until
// the hub's ability thread, whose last call carries this window, is done.
void CDecoderConfig::OnClose() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (hub != nullptr && hub->InitAbilityIsEnd() == 0) {
        return;
    }
    accept();
}

// The pages' own saves come with their rules; until then Apply sends nothing.
void CDecoderConfig::on_m_pPushButtonApplyGeneral_clicked() {}

void CDecoderConfig::on_m_pPushButtonApplyRS232_clicked() {}

void CDecoderConfig::on_m_pPushButtonApplyAutoReboot_clicked() {}

void CDecoderConfig::showEvent(QShowEvent* event) {
    CMainWindow::showEvent(event);
    if (event->spontaneous()) {
        return;
    }
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->InitAbility();
    }
    m_ui->m_pMainTreeView->StartWaitStatus();
}

void CDecoderConfig::closeEvent(QCloseEvent* event) {
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (hub != nullptr && hub->InitAbilityIsEnd() == 0) {
        event->ignore();
        return;
    }
    if (isModal() && parentWidget() != nullptr) {
        setParent(nullptr);
    }
    // A close is not reported to the host: the window tells the library
    // only of a reboot.
    QDialog::closeEvent(event);
}

}  // namespace YKConfig

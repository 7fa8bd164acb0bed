#include "CDecoderConfig.h"

#include <cstring>
#include <new>

#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QShowEvent>
#include <QStackedWidget>

#include "CBaseDlgWithBusiness.h"
#include "CConfigTreeView.h"
#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "DeviceConfig/DeviceHostedPages.h"
#include "CDeviceCfgBusiness.h"
#include "CWarnInfoDlg.h"
#include "CYKRemErrorCode.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/GuiTextCodec.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "YKRemOutputDebug.h"
#include "YKConfigPageHelper.h"
#include "YKConfigUtility.h"
#include "YKRemShowConfig.h"
#include "system/CRemoteUser.h"
#include "system/RemoteUserRules.h"
#include "Public/Layout/CPageStackFitter.h"
#include "decoder/CDecoderRS232.h"
#include "decoder/CDecoderStatus.h"
#include "ui_DecodeWndConfig.h"

namespace YKConfig {

namespace {

const int kDecoderTreeType = 5;
const int kDecoderRebooted = 1;
const int kDecoderNameBytes = 32;

// The kit pages of the window's own places, with the stack index and name
// each has always had among the form's pages.
const struct {
    EHostedPage id;
    int index;
    const char* name;
} kDecoderKitPages[] = {
    {EHostedPage::DecoderStatus, 0, "m_pPageStatus"},
    {EHostedPage::DecoderRS232, 2, "m_pPageRS232"},
};

}  // namespace

CDecoderConfig::CDecoderConfig(QWidget* parent) : CMainWindow(parent), m_ui(std::make_unique<Ui_DecodeWndConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    new CPageStackFitter(m_ui->m_pStackedWidget);
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CDecoderConfig::OnClose);
    m_ui->m_pLabelHeaderInfo->setMaximumWidth(QWIDGETSIZE_MAX);
    MakePages();
    InitialControls();
    InitialMembers();
    connect(m_ui->m_pBtnApplyGeneral, &QPushButton::clicked, this,
            &CDecoderConfig::on_m_pPushButtonApplyGeneral_clicked);
    connect(m_ui->m_pBtnApplyAutoReboot, &QPushButton::clicked, this,
            &CDecoderConfig::on_m_pPushButtonApplyAutoReboot_clicked);
    connect(m_ui->m_pMainTreeView, &CConfigTreeView::TreeItemClicked, this, &CDecoderConfig::ClickDeviceConfigSlot);
    CTableView* users = m_ui->m_pUserTreeView;
    connect(m_ui->m_pUserAddBtn, &QPushButton::clicked, this, &CDecoderConfig::AddRemoteUser);
    connect(m_ui->m_pUserModifyBtn, &QPushButton::clicked, this, &CDecoderConfig::ModifyRemoteUser);
    connect(m_ui->m_pUserRemoveBtn, &QPushButton::clicked, this, &CDecoderConfig::DeleteRemoteUser);
    connect(users, &QAbstractItemView::doubleClicked, this, &CDecoderConfig::OnDoubleClicked);
    connect(users->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CDecoderConfig::OnSelectionChanged);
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

void CDecoderConfig::MakePages() {
    for (auto& entry : m_pages) {
        m_ui->m_pStackedWidget->removeWidget(entry.second);
        delete entry.second;
    }
    m_pages.clear();
    CPageContext context(GetDevConfigUnify());
    // A reboot a page asked for closes the window as rebooted.
    context.SetCloseWindow([this](int) {
        CDevConfigUnify* hub = GetDevConfigUnify();
        CloseAfterConfig(hub != nullptr ? hub->GetHandle() : GetWinHandle(), kDecoderRebooted);
    });
    for (const auto& kit : kDecoderKitPages) {
        CBaseDlgWithBusiness* page = MakeHostedPage(kit.id, context, this);
        if (page == nullptr) {
            continue;
        }
        page->setObjectName(QString::fromLatin1(kit.name));
        m_ui->m_pStackedWidget->insertWidget(kit.index, page);
        m_pages[kit.id] = page;
    }
    m_ui->m_pStackedWidget->setCurrentIndex(0);
}

CBaseDlgWithBusiness* CDecoderConfig::HostedPage(EHostedPage id) const {
    const auto found = m_pages.find(id);
    if (found != m_pages.end()) {
        return found->second;
    }
    const auto shared = m_sharedPages.find(id);
    return shared != m_sharedPages.end() ? shared->second : nullptr;
}

CDecoderStatus* CDecoderConfig::Status() const {
    return dynamic_cast<CDecoderStatus*>(HostedPage(EHostedPage::DecoderStatus));
}

CDecoderRS232* CDecoderConfig::Serial() const {
    return dynamic_cast<CDecoderRS232*>(HostedPage(EHostedPage::DecoderRS232));
}

void CDecoderConfig::InitialControls() {
    m_ui->m_pUserTreeView->SetHeaderLabels(
        {tr("User name"), tr("Priority"), tr(" IP Address"), tr(" Physical Address")});
    m_ui->m_pUserTreeView->setColumnWidth(0, 100);
    m_ui->m_plineEdit_DeviceName->setValidator(new CRegExpValidator(kDecoderNameBytes, this));
    m_ui->m_plineEdit_DeviceNumber->setValidator(new CIntValidator(1, 255, this));
    m_ui->m_plineEdit_DeviceNumber->setToolTip(tr("Device No. ranges from 1 to 255."));
    m_ui->m_plineEditResultHour->setValidator(new CIntValidator(0, 23, this));
    m_ui->m_plineEditResultHour->setMaxLength(2);
    m_ui->m_plineEditResultHour->setToolTip(tr("Hour ranges from 0 to 23."));
    m_ui->m_plineEditResultMinite->setValidator(new CIntValidator(0, 59, this));
    m_ui->m_plineEditResultMinite->setMaxLength(2);
    m_ui->m_plineEditResultMinite->setToolTip(tr("Minute ranges from 0 to 59."));
    for (QLineEdit* edit :
         {m_ui->m_plineEdit_DeviceNumber, m_ui->m_plineEditResultHour, m_ui->m_plineEditResultMinite}) {
        ExplainRefusedKeys(edit);
    }
}

void CDecoderConfig::InitialMembers() {
    std::memset(&m_struDeviceCfg, 0, sizeof(m_struDeviceCfg));
    std::memset(&m_struDeviceCfgDevice, 0, sizeof(m_struDeviceCfgDevice));
    std::memset(&m_struUserCfg, 0, sizeof(m_struUserCfg));
    std::memset(&m_struUserCfgDevice, 0, sizeof(m_struUserCfgDevice));
    std::memset(&m_struAutoReboot, 0, sizeof(m_struAutoReboot));
    std::memset(&m_struAutoRebootDevice, 0, sizeof(m_struAutoRebootDevice));
    std::memset(&m_struWorkMode, 0, sizeof(m_struWorkMode));
    std::memset(&m_struWorkModeDevice, 0, sizeof(m_struWorkModeDevice));
    m_saveResults.fill(0);
    m_bReReadGeneral = true;
    m_bReReadUser = true;
    // The settings are read with the device; the first visit shows them.
    m_bReReadAutoReboot = false;
    m_bAutoRebootSupported = true;
    m_bAllUsersView = false;
    m_iOwnUserIndex = -1;
    m_bWorkModeRead = false;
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
    MakePages();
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
    if (CDecoderStatus* status = Status()) {
        status->ShowCounts(DecoderConfigRules::ShowsCounts(loaded));
    }
    m_ui->m_plineEdit_DeviceNumber->setReadOnly(!DecoderConfigRules::DeviceNumberEditable(loaded));
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->SetAfterParse(reinterpret_cast<void*>(&CDecoderConfig::AfterParseAbility), this);
    }
    return true;
}

void CDecoderConfig::ShowDeviceInfo_Status() {
    if (CDecoderStatus* status = Status()) {
        status->ShowDevice(m_struDeviceCfg);
    }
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

    if (CDecoderRS232* serial = Serial()) {
        serial->ShowLists(DecoderConfigRules::SerialLists(hub->GetSerialAbility()),
                          m_basicCapability.m_software.NeedReboot.RS232workModeChange != 0);
    }
}

void CDecoderConfig::SetHeader(const char* title) {
    if (title == nullptr) {
        return;
    }
    m_ui->m_pLabelHeaderInfo->setText(CombineInfoToFormatString(tr(title), QString()));
}

void CDecoderConfig::ClickDeviceConfigSlot(int iID, int iParentID) {
    EHostedPage page = EHostedPage::DecoderStatus;
    if (FindHostedPage(EHostFamily::Decoder, iID, iParentID, &page)) {
        ShowPage(page);
    }
}

bool CDecoderConfig::ShowPageAt(int group, int item) {
    EHostedPage page = EHostedPage::DecoderStatus;
    return FindHostedPage(EHostFamily::Decoder, item, group, &page) && ShowPage(page);
}

bool CDecoderConfig::ChangePageToSystem(int iIndex) { return ShowPageAt(0, iIndex); }
bool CDecoderConfig::ChangePageToNetwork(int iIndex) { return ShowPageAt(1, iIndex); }
bool CDecoderConfig::ChangePageToEvent(int iIndex) { return ShowPageAt(2, iIndex); }

bool CDecoderConfig::ChangePageToSystem_Status() { return ShowPage(EHostedPage::DecoderStatus); }
bool CDecoderConfig::ChangePageToSystem_General() { return ShowPage(EHostedPage::DecoderGeneral); }
bool CDecoderConfig::ChangePageToSystem_Time() { return ShowPage(EHostedPage::SystemTime); }
bool CDecoderConfig::ChangePageToSystem_Maintenance() { return ShowPage(EHostedPage::SystemMaintenance); }
bool CDecoderConfig::ChangePageToSystem_RS232() { return ShowPage(EHostedPage::DecoderRS232); }
bool CDecoderConfig::ChangePageToSystem_RS485() { return ShowPage(EHostedPage::Stream); }
bool CDecoderConfig::ChangePageToSystem_Log() { return ShowPage(EHostedPage::RemoteLog); }
bool CDecoderConfig::ChangePageToSystem_AutoReboot() { return ShowPage(EHostedPage::DecoderAutoReboot); }
bool CDecoderConfig::ChangePageToSystem_User() { return ShowPage(EHostedPage::DecoderUser); }
bool CDecoderConfig::ChangePageToNetwork_General() { return ShowPage(EHostedPage::NetworkGeneral); }
bool CDecoderConfig::ChangePageToNetwork_DDNS() { return ShowPage(EHostedPage::DDNS); }
bool CDecoderConfig::ChangePageToNetwork_Advance() { return ShowPage(EHostedPage::NetAdvance); }
bool CDecoderConfig::ChangePageToEvent_Exception() { return ShowPage(EHostedPage::EventException); }
bool CDecoderConfig::ChangePageToEvent_Alarm() { return ShowPage(EHostedPage::Alarm); }

QWidget* CDecoderConfig::OwnPage(EHostedPage id) const {
    switch (id) {
        case EHostedPage::DecoderStatus:
        case EHostedPage::DecoderRS232:
            return HostedPage(id);
        case EHostedPage::DecoderGeneral:
            return m_ui->m_pPageGeneral;
        case EHostedPage::DecoderAutoReboot:
            return m_ui->m_pPageAutoReboot;
        case EHostedPage::DecoderUser:
            return m_ui->m_pPageUser;
        default:
            return nullptr;
    }
}

void CDecoderConfig::VisitOwnPage(EHostedPage id) {
    switch (id) {
        case EHostedPage::DecoderStatus:
        case EHostedPage::DecoderRS232:
            if (CBaseDlgWithBusiness* page = HostedPage(id)) {
                page->ShowWnd();
            }
            break;
        case EHostedPage::DecoderGeneral:
            GetDeviceConfig_General();
            ShowDeviceInfo_General();
            break;
        case EHostedPage::DecoderAutoReboot:
            GetDeviceConfig_AutoReboot();
            ShowDeviceInfo_AutoReboot();
            break;
        case EHostedPage::DecoderUser:
            GetDeviceConfig_User();
            m_struUserCfg = m_struUserCfgDevice;
            ShowDeviceInfo_User();
            break;
        default:
            break;
    }
}

bool CDecoderConfig::ShowPage(EHostedPage id) {
    const SPagePlace* place = HostedPlace(id, EHostFamily::Decoder);
    if (place == nullptr) {
        return false;
    }
    if (QWidget* own = OwnPage(id)) {
        SetHeader(place->header);
        m_ui->m_pStackedWidget->setCurrentWidget(own);
        VisitOwnPage(id);
        return true;
    }
    const bool made = m_sharedPages.find(id) == m_sharedPages.end();
    CBaseDlgWithBusiness* page = SharedPage(id, place->madeOnWindow);
    if (page == nullptr) {
        return false;
    }
    SPageHost host;
    host.window = this;
    host.hub = GetDevConfigUnify();
    host.slot = m_iSlotNum;
    if (made) {
        if (place->made) {
            place->made(*page, host);
        }
        m_ui->m_pStackedWidget->addWidget(page);
    }
    SetHeader(place->header);
    m_ui->m_pStackedWidget->setCurrentWidget(page);
    if (place->visit) {
        place->visit(*page, host);
    } else {
        page->ShowWnd();
    }
    return true;
}

CBaseDlgWithBusiness* CDecoderConfig::SharedPage(EHostedPage id, bool windowParent) {
    const auto held = m_sharedPages.find(id);
    if (held != m_sharedPages.end()) {
        return held->second;
    }
    const std::map<EHostedPage, SHostedPageRow>& rows = DeviceHostedPageRows();
    const auto row = rows.find(id);
    CBaseDlgWithBusiness* page = MakeHostedPage(id, CPageContext(GetDevConfigUnify()), windowParent ? this : nullptr);
    if (page == nullptr) {
        if (row != rows.end() && row->second.recordsFailure) {
            CPageContext(GetDevConfigUnify()).SetLastError(0, CYKRemErrorCode::NoMemory);
        }
        Inform(tr("Memory is not enough."));
        return nullptr;
    }
    m_sharedPages[id] = page;
    return page;
}

void CDecoderConfig::ShowSaveInformation(int iState, bool bNeedReLogin) {
    if (iState != 0) {
        CPageContext(GetDevConfigUnify()).ShowLastError(this, tr("Saving failed."));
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

// ---- shared by the built-in pages ----

void CDecoderConfig::Inform(const QString& text) { CPageContext(GetDevConfigUnify()).Inform(this, text); }

void CDecoderConfig::ShowReadFailure(const QString& record) {
    CPageContext(GetDevConfigUnify()).ShowLastErrorOf(this, record, true);
}

void CDecoderConfig::Refuse(QLineEdit* field, const QString& text) {
    field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, nullptr);
}

void CDecoderConfig::FillCombo(CComboBox* combo, const std::vector<DecoderConfigRules::SComboEntry>& entries) {
    combo->clear();
    for (const DecoderConfigRules::SComboEntry& entry : entries) {
        combo->addItem(entry.text, entry.value);
    }
}

void CDecoderConfig::SelectValue(CComboBox* combo, int value) { combo->setCurrentIndex(combo->findData(value)); }

std::optional<int> CDecoderConfig::CurrentValue(const CComboBox* combo) {
    if (combo->currentIndex() < 0) {
        return std::nullopt;
    }
    return combo->currentData().toInt();
}

// ---- general page ----

void CDecoderConfig::GetDeviceConfig_General() {
    if (!m_bReReadGeneral) {
        return;
    }
    CDeviceCfgBusiness business;
    NET_DVR_DEV_WORK_MODE mode;
    std::memset(&mode, 0, sizeof(mode));
    if (business.GetWorkMode(m_lUserID, &mode) != 0) {
        // The device operation keeps no error of its own; the failure is
        // told with the SDK's.
        CPageContext(GetDevConfigUnify()).TakeSdkError();
        m_bWorkModeRead = false;
        ShowReadFailure(tr("work mode"));
        return;
    }
    m_struWorkMode = mode;
    m_struWorkModeDevice = mode;
    m_bWorkModeRead = true;
    m_bReReadGeneral = false;
}

void CDecoderConfig::ShowDeviceInfo_General() {
    ShowDeviceText(m_ui->m_plineEdit_DeviceName, DecoderConfigRules::DeviceNameText(m_struDeviceCfg));
    m_ui->m_plineEdit_DeviceNumber->setText(QString::number(m_struDeviceCfg.dwDVRID));
    const DecoderConfigRules::SLoadedDevice loaded = LoadedDevice();
    m_ui->m_plineEdit_DeviceName->setReadOnly(loaded.matrixBoard);
    m_ui->m_plineEdit_DeviceNumber->setReadOnly(!DecoderConfigRules::DeviceNumberEditable(loaded));
    m_ui->m_pBtnApplyGeneral->setVisible(!loaded.matrixBoard);

    FillCombo(m_ui->m_pComboBoxWorkMode,
              DecoderConfigRules::WorkModeEntries(m_basicCapability.m_software.DeviceWorkMode));
    FillCombo(m_ui->m_pComboBoxDisplayMode, DecoderConfigRules::DisplayModeEntries(m_decoderAbility.deviceDisplayMode));
    const bool workModes = m_ui->m_pComboBoxWorkMode->count() > 0;
    const bool displayModes = m_ui->m_pComboBoxDisplayMode->count() > 0;
    m_ui->m_plabel_WorkMode->setVisible(workModes);
    m_ui->m_pComboBoxWorkMode->setVisible(workModes);
    m_ui->m_plabel_DisplayMode->setVisible(displayModes);
    m_ui->m_pComboBoxDisplayMode->setVisible(displayModes);
    m_ui->m_plabel_ModeSwitchCaption->setVisible(workModes || displayModes);
    // A work mode the device did not give is neither shown nor written.
    m_ui->m_pComboBoxWorkMode->setEnabled(m_bWorkModeRead);
    m_ui->m_pComboBoxDisplayMode->setEnabled(m_bWorkModeRead);
    SelectValue(m_ui->m_pComboBoxWorkMode, m_bWorkModeRead ? m_struWorkMode.byWorkMode : -1);
    SelectValue(m_ui->m_pComboBoxDisplayMode, m_bWorkModeRead ? m_struWorkMode.byDisplayMode : -1);
}

bool CDecoderConfig::CheckGeneralValid() {
    if (!DecoderConfigRules::DeviceNumber(m_ui->m_plineEdit_DeviceNumber->text())) {
        Refuse(m_ui->m_plineEdit_DeviceNumber, DecoderConfigRules::DeviceNumberRefusal());
        return false;
    }
    if (const std::optional<QString> refusal =
            DecoderConfigRules::DeviceNameRefusal(m_ui->m_plineEdit_DeviceName->text().trimmed())) {
        Refuse(m_ui->m_plineEdit_DeviceName, *refusal);
        return false;
    }
    return true;
}

void CDecoderConfig::SetDeviceInfo_General() {
    DecoderConfigRules::SGeneralForm form;
    form.name = m_ui->m_plineEdit_DeviceName->text().trimmed();
    form.number = m_ui->m_plineEdit_DeviceNumber->text();
    if (m_bWorkModeRead && !m_ui->m_pComboBoxWorkMode->isHidden()) {
        form.workMode = CurrentValue(m_ui->m_pComboBoxWorkMode);
    }
    if (m_bWorkModeRead && !m_ui->m_pComboBoxDisplayMode->isHidden()) {
        form.displayMode = CurrentValue(m_ui->m_pComboBoxDisplayMode);
    }
    DecoderConfigRules::TakeGeneral(form, m_struDeviceCfg, m_struWorkMode);
}

bool CDecoderConfig::SaveDeviceInfo_General() {
    CDeviceCfgBusiness business;
    if (std::memcmp(&m_struDeviceCfg, &m_struDeviceCfgDevice, sizeof(m_struDeviceCfg)) != 0) {
        const int result = business.SetDeviceV40Parameters(m_lUserID, &m_struDeviceCfg);
        m_saveResults[kSaveDevice] = result != 0 ? 1 : 0;
        if (result != 0) {
            m_bReReadGeneral = true;
        } else {
            m_struDeviceCfgDevice = m_struDeviceCfg;
        }
    }
    if (!m_bWorkModeRead || std::memcmp(&m_struWorkMode, &m_struWorkModeDevice, sizeof(m_struWorkMode)) == 0) {
        return false;
    }
    if (business.SetWorkMode(m_lUserID, &m_struWorkMode) != 0) {
        CPageContext(GetDevConfigUnify()).TakeSdkError();
        m_saveResults[kSaveWorkMode] = 1;
        return false;
    }
    m_saveResults[kSaveWorkMode] = 0;
    const bool reboots = DecoderConfigRules::WorkModeWriteReboots(
        m_struWorkMode, m_struWorkModeDevice, m_basicCapability.m_software.NeedReboot.DevWorkModeChange);
    m_struWorkModeDevice = m_struWorkMode;
    if (reboots) {
        Inform(tr("Save settings successful. Device is rebooting now..."));
    }
    return reboots;
}

void CDecoderConfig::on_m_pPushButtonApplyGeneral_clicked() {
    if (!CheckGeneralValid()) {
        return;
    }
    SetDeviceInfo_General();
    const bool mustClose = SaveDeviceInfo_General();
    const int state = m_saveResults[kSaveDevice] != 0 || m_saveResults[kSaveWorkMode] != 0 ? 1 : 0;
    ShowSaveInformation(state, mustClose);
}

// ---- RS-232 page ----

void CDecoderConfig::on_m_pPushButtonApplyRS232_clicked() {
    if (CDecoderRS232* serial = Serial()) {
        serial->Save();
    }
}

// ---- automatic reboot page ----

void CDecoderConfig::GetDeviceConfig_AutoReboot() {
    if (!m_bReReadAutoReboot) {
        return;
    }
    CDeviceCfgBusiness business;
    NET_DVR_AUTO_REBOOT_CFG reboot;
    std::memset(&reboot, 0, sizeof(reboot));
    if (business.GetDecodeRebootTime(m_lUserID, &reboot) < 0) {
        m_bAutoRebootSupported = false;
    } else {
        m_struAutoReboot = reboot;
        m_struAutoRebootDevice = reboot;
    }
    m_bReReadAutoReboot = false;
}

void CDecoderConfig::ShowDeviceInfo_AutoReboot() {
    const bool supported = m_bAutoRebootSupported;
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui->m_pComboBoxRestartDay), static_cast<QWidget*>(m_ui->m_plineEditResultHour),
          static_cast<QWidget*>(m_ui->m_plineEditResultMinite), static_cast<QWidget*>(m_ui->m_plabel_RestartCaption),
          static_cast<QWidget*>(m_ui->m_plabel_RestartDay), static_cast<QWidget*>(m_ui->m_plabel_RestartHour),
          static_cast<QWidget*>(m_ui->m_plabel_RestartMinite)}) {
        widget->setVisible(supported);
    }
    if (!supported) {
        return;
    }
    const bool monthly = DecoderConfigRules::MonthlyReboot(m_struAutoReboot);
    FillCombo(m_ui->m_pComboBoxRestartDay, DecoderConfigRules::RebootDayEntries(monthly));
    m_ui->m_plabel_RestartDay->setText(DecoderConfigRules::RebootDayLabel(monthly));
    SelectValue(m_ui->m_pComboBoxRestartDay, m_struAutoReboot.byDate);
    m_ui->m_plineEditResultHour->setText(QString::number(m_struAutoReboot.byHour));
    m_ui->m_plineEditResultMinite->setText(QString::number(m_struAutoReboot.byMinute));
}

void CDecoderConfig::SetDeviceInfo_AutoReboot() {
    DecoderConfigRules::SRebootForm form;
    form.dayIndex = m_ui->m_pComboBoxRestartDay->currentIndex();
    form.hour = m_ui->m_plineEditResultHour->text();
    form.minute = m_ui->m_plineEditResultMinite->text();
    DecoderConfigRules::TakeReboot(form, m_struAutoReboot);
}

int CDecoderConfig::SaveDeviceInfo_AutoReboot() {
    if (!m_bAutoRebootSupported) {
        return m_saveResults[kSaveAutoReboot];
    }
    if (std::memcmp(&m_struAutoReboot, &m_struAutoRebootDevice, sizeof(m_struAutoReboot)) == 0) {
        m_bReReadAutoReboot = true;
        return m_saveResults[kSaveAutoReboot];
    }
    CDeviceCfgBusiness business;
    const int result = business.SetDecodeRebootTime(m_lUserID, &m_struAutoReboot);
    m_saveResults[kSaveAutoReboot] = result != 0 ? 1 : 0;
    if (result == 0) {
        m_struAutoRebootDevice = m_struAutoReboot;
    }
    return m_saveResults[kSaveAutoReboot];
}

void CDecoderConfig::on_m_pPushButtonApplyAutoReboot_clicked() {
    if (m_bAutoRebootSupported) {
        const DecoderConfigRules::ERebootRefusal refusal =
            DecoderConfigRules::CheckReboot(m_ui->m_plineEditResultHour->text(), m_ui->m_plineEditResultMinite->text());
        if (refusal == DecoderConfigRules::ERebootRefusal::Hour) {
            Refuse(m_ui->m_plineEditResultHour, m_ui->m_plineEditResultHour->toolTip());
            return;
        }
        if (refusal == DecoderConfigRules::ERebootRefusal::Minute) {
            Refuse(m_ui->m_plineEditResultMinite, m_ui->m_plineEditResultMinite->toolTip());
            return;
        }
        SetDeviceInfo_AutoReboot();
    }
    ShowSaveInformation(SaveDeviceInfo_AutoReboot(), false);
}

// ---- users page ----

void CDecoderConfig::GetDeviceConfig_User() {
    if (!m_bReReadUser) {
        return;
    }
    CDeviceCfgBusiness business;
    std::unique_ptr<NET_DVR_USER_V30> table(new (std::nothrow) NET_DVR_USER_V30());
    if (table == nullptr || business.GetUserParameters(m_lUserID, table.get()) != 0) {
        ShowReadFailure(tr("user parameters"));
        // Read again on the next visit; meanwhile an empty list, which
        // leaves the logged-in account no operation.
        std::memset(&m_struUserCfgDevice, 0, sizeof(m_struUserCfgDevice));
        return;
    }
    m_struUserCfgDevice = *table;
    m_bReReadUser = false;
}

QByteArray CDecoderConfig::LoginNameBytes() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    const char* name = hub != nullptr ? hub->GetUserName() : nullptr;
    return QByteArray(name != nullptr ? name : "").left(DecoderConfigRules::kUserNameBytes);
}

void CDecoderConfig::SetUserRow(int row, const NET_DVR_USER_INFO_V30& user, int slot, bool afterEdit, bool justAdded) {
    CTableView* list = m_ui->m_pUserTreeView;
    list->SetText(row, 0, DecoderConfigRules::UserNameText(user));
    list->SetText(row, 1, DecoderConfigRules::LevelText(user.byPriority, slot, justAdded));
    list->SetText(row, 2, DecoderConfigRules::AddressText(user, afterEdit));
    list->SetText(row, 3, DecoderConfigRules::MacText(user));
}

void CDecoderConfig::ShowDeviceInfo_User() {
    CTableView* list = m_ui->m_pUserTreeView;
    list->clearSelection();
    list->Clear();
    const DecoderConfigRules::SUserView view = DecoderConfigRules::UserView(m_struUserCfg, LoginNameBytes());
    m_bAllUsersView = view.allUsers;
    m_iOwnUserIndex = view.ownSlot;
    m_ui->m_pUserAddBtn->setEnabled(view.allUsers);
    m_ui->m_pUserModifyBtn->setEnabled(false);
    m_ui->m_pUserRemoveBtn->setEnabled(false);
    if (!view.allUsers) {
        if (view.ownSlot >= 0) {
            SetUserRow(list->AddBottomLevelItem(), m_struUserCfg.struUser[view.ownSlot], view.ownSlot, false, false);
        }
        return;
    }
    for (int slot = 0; slot < DecoderConfigRules::kUserSlots; ++slot) {
        if (DecoderConfigRules::SlotUsed(m_struUserCfg.struUser[slot])) {
            SetUserRow(list->AddBottomLevelItem(), m_struUserCfg.struUser[slot], slot, false, false);
        }
    }
}

int CDecoderConfig::CurrentUserRow() const {
    const QModelIndex current = m_ui->m_pUserTreeView->currentIndex();
    if (!current.isValid() || current.row() >= m_ui->m_pUserTreeView->GetRowCount()) {
        return -1;
    }
    return current.row();
}

void CDecoderConfig::OnSelectionChanged(QItemSelection, QItemSelection) {
    const int row = CurrentUserRow();
    if (row < 0) {
        m_ui->m_pUserModifyBtn->setEnabled(false);
        m_ui->m_pUserRemoveBtn->setEnabled(false);
        return;
    }
    m_ui->m_pUserModifyBtn->setEnabled(true);
    m_ui->m_pUserRemoveBtn->setEnabled(
        DecoderConfigRules::RemoveOffered(m_bAllUsersView, m_ui->m_pUserTreeView->GetText(row, 0)));
}

void CDecoderConfig::OnDoubleClicked(QModelIndex) { ModifyRemoteUser(); }

std::unique_ptr<NET_DVR_USER_V30> CDecoderConfig::ReadHubUsers() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    std::unique_ptr<NET_DVR_USER_V30> table(new (std::nothrow) NET_DVR_USER_V30());
    if (hub == nullptr || table == nullptr || hub->GetConfig(DecoderConfigRules::kUserTableId, table.get(), 0) == 0) {
        return nullptr;
    }
    return table;
}

bool CDecoderConfig::RunUserDialog(CRemoteUser& dialog, const NET_DVR_USER_V30& table,
                                   const NET_DVR_DEVICECFG_V40& device) {
    CDevConfigUnify* hub = GetDevConfigUnify();
    dialog.SetTitle(tr("User Privilege"));
    RemoteUserRules::TableFromV30(table, *dialog.m_struUserCfg);
    dialog.m_wDevType = device.wDevType;
    dialog.m_byChanNum = device.byChanNum;
    std::unique_ptr<NET_DVR_IPPARACFG_V40> channels(new (std::nothrow) NET_DVR_IPPARACFG_V40());
    if (channels == nullptr) {
        return false;
    }
    if (hub->GetConfig(DecoderConfigRules::kIPParamsId, channels.get(), 0) == 0) {
        std::memset(channels.get(), 0, sizeof(NET_DVR_IPPARACFG_V40));
    }
    dialog.m_vecIPParaCfg.push_back(*channels);
    dialog.SetDevConfigUnify(hub);
    dialog.ShowRemoteUserInfo();
    return CModalSeam::ExecDialog(dialog) == 1;
}

void CDecoderConfig::KeepUserList(const NET_DVR_USER_V30& table) {
    m_struUserCfg = table;
    m_struUserCfgDevice = table;
}

void CDecoderConfig::AddRemoteUser() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    // Only an administrator adds accounts; the device decides as well.
    if (hub == nullptr || !m_bAllUsersView) {
        return;
    }
    std::unique_ptr<NET_DVR_USER_V30> table = ReadHubUsers();
    if (table == nullptr) {
        Inform(tr("Get user information fail."));
        return;
    }
    NET_DVR_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    if (hub->GetConfig(DecoderConfigRules::kDeviceParamsId, &device, 0) == 0) {
        Inform(tr("Get device information fail."));
        return;
    }
    const int used = DecoderConfigRules::UsedSlots(*table);
    m_userAbility = hub->GetUserAbility();
    const int slot = DecoderConfigRules::AddSlot(*table, m_userAbility, m_ui->m_pUserTreeView->GetRowCount());
    if (slot < 0) {
        Inform(tr("User number already achieved maximum."));
        return;
    }
    auto dialog = std::make_unique<CRemoteUser>(this);
    dialog->m_nOperType = CRemoteUser::kAddUser;
    dialog->m_bSupportPriority = DecoderConfigRules::LevelsOffered(*table);
    if (!RunUserDialog(*dialog, *table, device)) {
        return;
    }
    YK_REM_OutputDebug(YK_REM_LOG_INFO, "iRowCounts:%d, iNextUser:%d", used, slot);
    NET_DVR_USER_INFO_V30& user = table->struUser[slot];
    std::memset(&user, 0, sizeof(user));
    RemoteUserRules::RecordToV30(dialog->m_struUserInfo, user);
    dialog.reset();
    hub->SetConfig(DecoderConfigRules::kUserTableId, table.get());
    on_m_pPushButtonApplyUser_clicked();
    if (m_saveResults[kSaveUser] != 0) {
        return;
    }
    KeepUserList(*table);
    SetUserRow(m_ui->m_pUserTreeView->AddBottomLevelItem(), user, slot, true, true);
}

void CDecoderConfig::ModifyRemoteUser() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    const int row = CurrentUserRow();
    std::unique_ptr<NET_DVR_USER_V30> table = hub != nullptr && row >= 0 ? ReadHubUsers() : nullptr;
    if (table == nullptr) {
        return;
    }
    int slot = m_iOwnUserIndex;
    int mode = CRemoteUser::kModifyOwnAccount;
    if (m_bAllUsersView) {
        slot = DecoderConfigRules::SlotOfRowName(*table, m_ui->m_pUserTreeView->GetText(row, 0));
        if (slot < 0) {
            return;
        }
        mode = DecoderConfigRules::ModifyMode(true, slot, table->struUser[slot].byPriority);
    }
    if (slot < 0 || slot >= DecoderConfigRules::kUserSlots) {
        return;
    }
    NET_DVR_USER_INFO_V30& user = table->struUser[slot];
    const bool own = DecoderConfigRules::SlotOfName(*table, LoginNameBytes()) == slot;
    const NET_DVR_USER_INFO_V30 before = user;
    NET_DVR_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    if (hub->GetConfig(DecoderConfigRules::kDeviceParamsId, &device, 0) == 0) {
        std::memset(&device, 0, sizeof(device));
    }
    auto dialog = std::make_unique<CRemoteUser>(this);
    dialog->m_nOperType = mode;
    RemoteUserRules::RecordFromV30(user, dialog->m_struUserInfo);
    if (!RunUserDialog(*dialog, *table, device)) {
        return;
    }
    RemoteUserRules::RecordToV30(dialog->m_struUserInfo, user);
    dialog.reset();
    hub->SetConfig(DecoderConfigRules::kUserTableId, table.get());
    on_m_pPushButtonApplyUser_clicked();
    if (m_saveResults[kSaveUser] != 0) {
        return;
    }
    KeepUserList(*table);
    // The login's own account changed: the device drops the login.
    if (own && std::memcmp(&before, &user, sizeof(user)) != 0) {
        CloseAfterConfig(hub->GetHandle(), kDecoderRebooted);
        return;
    }
    SetUserRow(row, user, slot, true, false);
}

void CDecoderConfig::DeleteRemoteUser() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    const int row = CurrentUserRow();
    // Only an administrator removes accounts; the device decides as well.
    std::unique_ptr<NET_DVR_USER_V30> table = hub != nullptr && row >= 0 && m_bAllUsersView ? ReadHubUsers() : nullptr;
    if (table == nullptr) {
        return;
    }
    const int slot = DecoderConfigRules::SlotOfRowName(*table, m_ui->m_pUserTreeView->GetText(row, 0));
    if (slot < 0) {
        return;
    }
    if (table->struUser[slot].byPriority == DecoderConfigRules::kLevelAdministrator) {
        Inform(tr("Can not delete administrator."));
        return;
    }
    if (CWarnInfoDlg::CheckMessageInfo(tr("Delete User"), tr("Are you sure you want to delete this user ?"), this) ==
        0) {
        return;
    }
    const bool own = DecoderConfigRules::SlotOfName(*table, LoginNameBytes()) == slot;
    DecoderConfigRules::ClearUser(table->struUser[slot]);
    hub->SetConfig(DecoderConfigRules::kUserTableId, table.get());
    on_m_pPushButtonApplyUser_clicked();
    if (m_saveResults[kSaveUser] != 0) {
        return;
    }
    KeepUserList(*table);
    if (own) {
        CloseAfterConfig(hub->GetHandle(), kDecoderRebooted);
        return;
    }
    m_ui->m_pUserTreeView->RemoveItem(row);
}

void CDecoderConfig::SaveDeviceInfo_User() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (m_lUserID < 0 || hub == nullptr) {
        return;
    }
    if (hub->Changed(DecoderConfigRules::kUserTableId) != 0) {
        m_saveResults[kSaveUser] = hub->UpdateToDevice(DecoderConfigRules::kUserTableId) != 0 ? 0 : 1;
    }
    if (m_saveResults[kSaveUser] != 0) {
        hub->ResetConfig(DecoderConfigRules::kUserTableId);
    }
}

void CDecoderConfig::on_m_pPushButtonApplyUser_clicked() {
    if (m_lUserID < 0 || GetDevConfigUnify() == nullptr) {
        return;
    }
    SaveDeviceInfo_User();
    ShowSaveInformation(m_saveResults[kSaveUser], false);
}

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

/*
 * Runs a decoder's settings window from the device read to the closing of the dialog. The caller
 * sets the login and then calls ShowDeviceInfo, which reads the device, trims the tree and
 * registers the parse callback. Showing the window starts the hub's capability parsing; its end
 * comes back as a queued signal that trims the tree again and fills the lists depending on
 * capabilities. Tree clicks and page slots meet in ShowPage, which shows one of the window's own
 * pages or makes a shared one on demand. Closing is refused while the parsing still runs.
 */
#include "CDecoderConfig.h"

#include <cstring>

#include <QCloseEvent>
#include <QShowEvent>
#include <QStackedWidget>

#include "CBaseDlgWithBusiness.h"
#include "CConfigTreeView.h"
#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "DeviceConfig/DeviceHostedPages.h"
#include "CDeviceCfgBusiness.h"
#include "CYKRemErrorCode.h"
#include "Public/Layout/CPageStackFitter.h"
#include "RecordSlot.h"
#include "YKConfigUtility.h"
#include "YKRemShowConfig.h"
#include "decoder/CDecoderAutoReboot.h"
#include "decoder/CDecoderGeneral.h"
#include "decoder/CDecoderRS232.h"
#include "decoder/CDecoderStatus.h"
#include "decoder/CDecoderUsers.h"
#include "ui_DecodeWndConfig.h"

namespace YKConfig {

namespace {

const int kDecoderTreeType = 5;
// Result given to CloseAfterConfig on both ways a reboot closes the window: a page's own request
// and ShowSaveInformation.
const int kDecoderRebooted = 1;

// The kit pages of the window's own places, with the stack index and name
// each has always had among the form's pages.
const struct {
    EHostedPage id;
    // The rows stand in ascending index order, so each insertion in MakePages lands on its index
    // as long as the pages before it were made.
    int index;
    const char* name;
} kDecoderKitPages[] = {
    {EHostedPage::DecoderStatus, 0, "m_pPageStatus"},         {EHostedPage::DecoderGeneral, 1, "m_pPageGeneral"},
    {EHostedPage::DecoderRS232, 2, "m_pPageRS232"},           {EHostedPage::DecoderUser, 3, "m_pPageUser"},
    {EHostedPage::DecoderAutoReboot, 4, "m_pPageAutoReboot"},
};

// What a page the window has not made shows: nothing read.
template <class Record>
const Record& NoRecord() {
    // One zeroed record per type with static lifetime, so the getters can return a reference even
    // when no page exists to hold the record.
    static const Record none{};
    return none;
}

}  // namespace

// setupUi has to come first, because the page fitter, the tree and MakePages all work on widgets
// of the form.
CDecoderConfig::CDecoderConfig(QWidget* parent) : CMainWindow(parent), m_ui(std::make_unique<Ui_DecodeWndConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    new CPageStackFitter(m_ui->m_pStackedWidget);
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);
    // The click goes to OnClose, which can turn it down while the hub is still parsing.
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CDecoderConfig::OnClose);
    // QWIDGETSIZE_MAX is Qt's value for no maximum, so a width limit from the form no longer
    // applies to the header.
    m_ui->m_pLabelHeaderInfo->setMaximumWidth(QWIDGETSIZE_MAX);
    InitialControls();
    InitialMembers();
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

// Serves both the constructor, where m_pages is still empty, and ReInit, where the last device's
// pages are replaced.
void CDecoderConfig::MakePages() {
    for (auto& entry : m_pages) {
        // removeWidget only takes the page out of the stack and does not destroy it, hence the
        // separate delete.
        m_ui->m_pStackedWidget->removeWidget(entry.second);
        delete entry.second;
    }
    m_pages.clear();
    CPageContext context(GetDevConfigUnify());
    // A reboot a page asked for closes the window as rebooted.
    context.SetCloseWindow([this](int) {
        // The hub is looked up when the request comes rather than captured; the number the page
        // passes is ignored, and the window's own handle stands in when there is no hub.
        CDevConfigUnify* hub = GetDevConfigUnify();
        CloseAfterConfig(hub != nullptr ? hub->GetHandle() : GetWinHandle(), kDecoderRebooted);
    });
    for (const auto& kit : kDecoderKitPages) {
        CBaseDlgWithBusiness* page = MakeHostedPage(kit.id, context, this);
        // A page that cannot be made is left out of m_pages, so its typed accessor returns null
        // and the forwarding slots guard against that.
        if (page == nullptr) {
            continue;
        }
        page->setObjectName(QString::fromLatin1(kit.name));
        m_ui->m_pStackedWidget->insertWidget(kit.index, page);
        m_pages[kit.id] = page;
    }
    m_ui->m_pStackedWidget->setCurrentIndex(0);
}

// Searches the window's own pages first, then the shared ones; a shared page that has not been
// visited yet gives null.
CBaseDlgWithBusiness* CDecoderConfig::HostedPage(EHostedPage id) const {
    const auto found = m_pages.find(id);
    if (found != m_pages.end()) {
        return found->second;
    }
    const auto shared = m_sharedPages.find(id);
    return shared != m_sharedPages.end() ? shared->second : nullptr;
}

// This accessor and the four below return null both for a page that was not made and for one of
// another type, since dynamic_cast passes null through.
CDecoderStatus* CDecoderConfig::Status() const {
    return dynamic_cast<CDecoderStatus*>(HostedPage(EHostedPage::DecoderStatus));
}

CDecoderGeneral* CDecoderConfig::General() const {
    return dynamic_cast<CDecoderGeneral*>(HostedPage(EHostedPage::DecoderGeneral));
}

CDecoderRS232* CDecoderConfig::Serial() const {
    return dynamic_cast<CDecoderRS232*>(HostedPage(EHostedPage::DecoderRS232));
}

CDecoderAutoReboot* CDecoderConfig::AutoRebootPage() const {
    return dynamic_cast<CDecoderAutoReboot*>(HostedPage(EHostedPage::DecoderAutoReboot));
}

CDecoderUsers* CDecoderConfig::Users() const {
    return dynamic_cast<CDecoderUsers*>(HostedPage(EHostedPage::DecoderUser));
}

const NET_DVR_DEV_WORK_MODE& CDecoderConfig::WorkMode() const {
    return General() != nullptr ? General()->WorkMode() : NoRecord<NET_DVR_DEV_WORK_MODE>();
}

const NET_DVR_AUTO_REBOOT_CFG& CDecoderConfig::AutoReboot() const {
    return AutoRebootPage() != nullptr ? AutoRebootPage()->AutoReboot() : NoRecord<NET_DVR_AUTO_REBOOT_CFG>();
}

const NET_DVR_USER_V30& CDecoderConfig::UserList() const {
    return Users() != nullptr ? Users()->Users() : NoRecord<NET_DVR_USER_V30>();
}

bool CDecoderConfig::AllUsersView() const { return Users() != nullptr && Users()->AllUsersView(); }

// -1 when there is no users page, so that it cannot be mistaken for the first entry, 0.
int CDecoderConfig::OwnUserIndex() const { return Users() != nullptr ? Users()->OwnUserIndex() : -1; }

// The pages prepare their own controls as they are made: the window's form
// holds only the tree, the header and the page area.
void CDecoderConfig::InitialControls() { MakePages(); }

// -1 stands for no login, slot or type yet; 0 is a real login id, as the test in LoadedDevice
// shows.
void CDecoderConfig::InitialMembers() {
    std::memset(&m_struDeviceCfg, 0, sizeof(m_struDeviceCfg));
    std::memset(&m_struDeviceCfgDevice, 0, sizeof(m_struDeviceCfgDevice));
    // Assumed until GetFirstDeviceConfig has asked the device.
    m_bAutoRebootSupported = true;
    m_lUserID = -1;
    m_lMatrixUserID = -1;
    m_iSlotNum = -1;
    m_iDeviceType = -1;
}

// Kept twice: the window's own device reads use m_lUserID, while the pages work through the hub.
// Call it after ReInit, which sets the member back to -1, and before ShowDeviceInfo.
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

// The slot stays in the window and reaches shared pages through SPageHost; the matrix login also
// goes to the hub, which LoadedDevice asks first.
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
    // A reused window would otherwise keep the last device's pages in its
    // stack, unreachable, one set more for every device it opens.
    RemoveSharedPages();
    MakePages();
}

bool CDecoderConfig::GetFirstDeviceConfig() {
    CDeviceCfgBusiness business;
    NET_DVR_DEVICECFG_V40 device;
    // Read into a local record, so a failed read leaves the parameters of the last successful one
    // in place.
    std::memset(&device, 0, sizeof(device));
    if (business.GetDeviceV40Parameters(m_lUserID, &device) != 0) {
        return false;
    }
    m_struDeviceCfg = device;
    m_iDeviceType = DecoderConfigRules::HeldDeviceType(m_struDeviceCfg);
    m_struDeviceCfgDevice = m_struDeviceCfg;
    // The settings are read with the device, into the hub's copy that the
    // page's first visit shows.
    CDevConfigUnify* hub = GetDevConfigUnify();
    // Evaluated left to right: the settings are read only when the device offers the function and
    // a hub exists. An offer of 1 followed by a failed read gives false, and the parse step passes
    // that on to the rules that hide tree items.
    m_bAutoRebootSupported = business.DecodeRebootOffered(m_lUserID) > 0 && hub != nullptr &&
                             hub->Record<DecoderAutoRebootConfig>().Read().ok();
    if (CDecoderAutoReboot* reboot = AutoRebootPage()) {
        reboot->SetOffered(m_bAutoRebootSupported);
    }
    return true;
}

// Gathers what the tree and page rules need, preferring the hub's values over the window's own
// copies.
DecoderConfigRules::SLoadedDevice CDecoderConfig::LoadedDevice() {
    DecoderConfigRules::SLoadedDevice loaded;
    CDevConfigUnify* hub = GetDevConfigUnify();
    loaded.deviceType = hub != nullptr ? hub->GetDeviceType() : m_struDeviceCfg.wDevType;
    // A matrix login of -1 means a decoder on its own; 0 or higher means a board in a matrix.
    loaded.matrixBoard = (hub != nullptr ? hub->GetMatrixUserID() : m_lMatrixUserID) >= 0;
    loaded.alarmInputs = m_struDeviceCfg.byAlarmInPortNum;
    loaded.alarmOutputs = m_struDeviceCfg.byAlarmOutPortNum;
    return loaded;
}

// Hiding adds up: the pass at load and the pass after parsing both take items away, and within
// this window only SetConfigTreeType in ReInit brings them back.
void CDecoderConfig::HideItems(const std::vector<DecoderConfigRules::STreeItem>& items) {
    for (const DecoderConfigRules::STreeItem& item : items) {
        m_ui->m_pMainTreeView->HideTreeItemByID(item.item, item.group);
    }
}

bool CDecoderConfig::ShowDeviceInfo() {
    // Stops before the display, the tree and the callback are touched, so a device that cannot be
    // read leaves them as they were.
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
    if (CDecoderGeneral* general = General()) {
        general->ShowLoaded(loaded);
    }
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        // Registered here because showEvent starts the parsing: were the window shown first, the
        // end of parsing could pass without InitSerialControls running, and the tree would stay in
        // its wait status.
        hub->SetAfterParse(reinterpret_cast<void*>(&CDecoderConfig::AfterParseAbility), this);
    }
    return true;
}

void CDecoderConfig::ShowDeviceInfo_Status() {
    if (CDecoderStatus* status = Status()) {
        status->ShowDevice(m_struDeviceCfg);
    }
}

// Static because the hub keeps a bare function address and a pointer to hand back. It touches no
// widget and only emits the signal, whose handling then runs on the GUI thread.
void CDecoderConfig::AfterParseAbility(void* window) {
    if (window == nullptr) {
        return;
    }
    emit static_cast<CDecoderConfig*>(window)->ParseAbilityEnd();
}

// Second half of the loading, for everything that needs the parsed capabilities. The run is
// counted and the tree's wait status ended before the hub is checked, so both happen even without
// a hub.
void CDecoderConfig::InitSerialControls() {
    ++m_iParseEndRuns;
    m_ui->m_pMainTreeView->EndWaitStatus();
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (hub == nullptr) {
        return;
    }
    // Copies are taken so that BasicAbility and DecoderAbilityCopy can answer from the window
    // itself.
    m_basicCapability = hub->GetBasicAbility();
    m_decoderAbility = hub->GetDecoderAbility();
    DecoderConfigRules::SParsedDevice parsed;
    parsed.notSupportLogSearch = m_basicCapability.m_software.NotSupportLogSearch;
    // Comes from the earlier device read, not from the parsed capabilities, so
    // GetFirstDeviceConfig must have run by now.
    parsed.autoRebootSupported = m_bAutoRebootSupported;
    parsed.rs485Count = m_basicCapability.m_hardware.RS485Num;
    HideItems(DecoderConfigRules::HiddenAfterParse(parsed));

    if (CDecoderRS232* serial = Serial()) {
        serial->ShowLists(DecoderConfigRules::SerialLists(hub->GetSerialAbility()),
                          m_basicCapability.m_software.NeedReboot.RS232workModeChange != 0);
    }
    if (CDecoderGeneral* general = General()) {
        general->ShowModeLists(m_basicCapability.m_software.DeviceWorkMode, m_decoderAbility.deviceDisplayMode,
                               m_basicCapability.m_software.NeedReboot.DevWorkModeChange);
    }
}

void CDecoderConfig::SetHeader(const char* title) {
    if (title == nullptr) {
        return;
    }
    // The page table holds untranslated titles; tr looks them up in this class's context at the
    // moment of showing.
    m_ui->m_pLabelHeaderInfo->setText(CombineInfoToFormatString(tr(title), QString()));
}

void CDecoderConfig::ClickDeviceConfigSlot(int iID, int iParentID) {
    EHostedPage page = EHostedPage::DecoderStatus;
    // An item and group pair without a row in the table is ignored, and the current page stays.
    if (FindHostedPage(EHostFamily::Decoder, iID, iParentID, &page)) {
        ShowPage(page);
    }
}

// Takes the group first while the table lookup takes the item first: ShowPageAt(1, 0) looks for
// item 0 in group 1. The initial page value is never shown, because a failed lookup ends the
// expression.
bool CDecoderConfig::ShowPageAt(int group, int item) {
    EHostedPage page = EHostedPage::DecoderStatus;
    return FindHostedPage(EHostFamily::Decoder, item, group, &page) && ShowPage(page);
}

// The tree's groups are 0 for system, 1 for network and 2 for event, and the index is the item
// within the group.
bool CDecoderConfig::ChangePageToSystem(int iIndex) { return ShowPageAt(0, iIndex); }
bool CDecoderConfig::ChangePageToNetwork(int iIndex) { return ShowPageAt(1, iIndex); }
bool CDecoderConfig::ChangePageToEvent(int iIndex) { return ShowPageAt(2, iIndex); }

// These shortcuts name the page directly and skip the tree numbers, so a page whose tree item is
// hidden can still be opened through them.
bool CDecoderConfig::ChangePageToSystem_Status() { return ShowPage(EHostedPage::DecoderStatus); }
bool CDecoderConfig::ChangePageToSystem_General() { return ShowPage(EHostedPage::DecoderGeneral); }
bool CDecoderConfig::ChangePageToSystem_Time() { return ShowPage(EHostedPage::SystemTime); }
bool CDecoderConfig::ChangePageToSystem_Maintenance() { return ShowPage(EHostedPage::SystemMaintenance); }
bool CDecoderConfig::ChangePageToSystem_RS232() { return ShowPage(EHostedPage::DecoderRS232); }
// The RS-485 page goes by the id Stream in the page table.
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
    const auto found = m_pages.find(id);
    return found != m_pages.end() ? found->second : nullptr;
}

void CDecoderConfig::VisitOwnPage(EHostedPage id) {
    const auto found = m_pages.find(id);
    if (found != m_pages.end()) {
        found->second->ShowWnd();
    }
}

bool CDecoderConfig::ShowPage(EHostedPage id) {
    // A page without a place in the decoder family is refused before the header or the stack
    // changes.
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
    // Must be worked out before SharedPage, which enters the new page in the map; asked
    // afterwards, it would be false on the first visit too and the page would never join the
    // stack.
    const bool made = m_sharedPages.find(id) == m_sharedPages.end();
    CBaseDlgWithBusiness* page = SharedPage(id, place->madeOnWindow);
    // The header and current page have not been changed yet, so after a failure the window still
    // shows the previous page.
    if (page == nullptr) {
        return false;
    }
    SPageHost host;
    host.window = this;
    host.hub = GetDevConfigUnify();
    host.slot = m_iSlotNum;
    if (made) {
        // Runs once in the page's life, before it enters the stack; the visit step below runs each
        // time the page is opened.
        if (place->made) {
            place->made(*page, host);
        }
        m_ui->m_pStackedWidget->addWidget(page);
    }
    SetHeader(place->header);
    m_ui->m_pStackedWidget->setCurrentWidget(page);
    // A row's own visit step replaces ShowWnd, so such a step has to do the reading and showing
    // itself.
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
    // Without the window as parent the page has no owner until ShowPage adds it to the stack,
    // which then becomes its parent.
    CBaseDlgWithBusiness* page = MakeHostedPage(id, CPageContext(GetDevConfigUnify()), windowParent ? this : nullptr);
    if (page == nullptr) {
        // Only rows marked for it leave an error code behind; the message below appears in either
        // case.
        if (row != rows.end() && row->second.recordsFailure) {
            CPageContext(GetDevConfigUnify()).SetLastError(0, CYKRemErrorCode::NoMemory);
        }
        Inform(tr("Memory is not enough."));
        return nullptr;
    }
    // Stored only on success, so the next visit after a failure tries to make the page again.
    m_sharedPages[id] = page;
    return page;
}

// The two arguments act independently: 1 with true shows the error and then closes, while 0 with
// false does nothing.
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
    // 0 means the parsing still runs, and the click is dropped without a message. Without a hub
    // there is nothing to wait for.
    if (hub != nullptr && hub->InitAbilityIsEnd() == 0) {
        return;
    }
    accept();
}

void CDecoderConfig::Inform(const QString& text) { CPageContext(GetDevConfigUnify()).Inform(this, text); }

// ---- the own pages' steps, for the window's callers ----

void CDecoderConfig::GetDeviceConfig_General() { ShowDeviceInfo_General(); }

void CDecoderConfig::ShowDeviceInfo_General() {
    if (CDecoderGeneral* general = General()) {
        general->ShowWnd();
    }
}

// Without the page the check counts as failed, so a caller that tests it first does not go on to
// save.
bool CDecoderConfig::CheckGeneralValid() { return General() != nullptr && General()->CheckGeneralValid(); }

void CDecoderConfig::SetDeviceInfo_General() {
    if (CDecoderGeneral* general = General()) {
        general->TakeForm();
    }
}

// Without the page nothing is sent and the answer is false, the same as for a save that needs no
// reboot.
bool CDecoderConfig::SaveDeviceInfo_General() { return General() != nullptr && General()->SendGeneral(); }

void CDecoderConfig::on_m_pPushButtonApplyGeneral_clicked() {
    if (CDecoderGeneral* general = General()) {
        general->Save();
    }
}

// Reading and showing are one step in the page's visit, so the Get and Show slots of each own page
// do the same.
void CDecoderConfig::GetDeviceConfig_RS232() { ShowDeviceInfo_RS232(); }

void CDecoderConfig::ShowDeviceInfo_RS232() {
    if (CDecoderRS232* serial = Serial()) {
        serial->ShowWnd();
    }
}

void CDecoderConfig::on_m_pPushButtonApplyRS232_clicked() {
    if (CDecoderRS232* serial = Serial()) {
        serial->Save();
    }
}

void CDecoderConfig::GetDeviceConfig_AutoReboot() { ShowDeviceInfo_AutoReboot(); }

void CDecoderConfig::ShowDeviceInfo_AutoReboot() {
    if (CDecoderAutoReboot* reboot = AutoRebootPage()) {
        reboot->ShowWnd();
    }
}

void CDecoderConfig::SetDeviceInfo_AutoReboot() {
    if (CDecoderAutoReboot* reboot = AutoRebootPage()) {
        reboot->TakeForm();
    }
}

int CDecoderConfig::SaveDeviceInfo_AutoReboot() {
    CDecoderAutoReboot* reboot = AutoRebootPage();
    // The condition covers both sides of the or: a missing page or a successful write gives 0, and
    // a failed write gives 1.
    return reboot == nullptr || reboot->SendTaken() ? 0 : 1;
}

void CDecoderConfig::on_m_pPushButtonApplyAutoReboot_clicked() {
    if (CDecoderAutoReboot* reboot = AutoRebootPage()) {
        reboot->Save();
    }
}

void CDecoderConfig::GetDeviceConfig_User() { ShowDeviceInfo_User(); }

void CDecoderConfig::ShowDeviceInfo_User() {
    if (CDecoderUsers* users = Users()) {
        users->ShowWnd();
    }
}

// The selections are dropped, as the page's own handler takes none.
void CDecoderConfig::OnSelectionChanged(QItemSelection, QItemSelection) {
    if (CDecoderUsers* users = Users()) {
        users->OnSelectionChanged();
    }
}

// The index is not passed on; which account is changed is left to the users page.
void CDecoderConfig::OnDoubleClicked(QModelIndex) { ModifyRemoteUser(); }

void CDecoderConfig::AddRemoteUser() {
    if (CDecoderUsers* users = Users()) {
        users->AddRemoteUser();
    }
}

void CDecoderConfig::ModifyRemoteUser() {
    if (CDecoderUsers* users = Users()) {
        users->ModifyRemoteUser();
    }
}

void CDecoderConfig::DeleteRemoteUser() {
    if (CDecoderUsers* users = Users()) {
        users->DeleteRemoteUser();
    }
}

void CDecoderConfig::on_m_pPushButtonApplyUser_clicked() {
    if (CDecoderUsers* users = Users()) {
        users->WriteUsers(true);
    }
}

void CDecoderConfig::SaveDeviceInfo_User() {
    if (CDecoderUsers* users = Users()) {
        users->WriteUsers(false);
    }
}

void CDecoderConfig::showEvent(QShowEvent* event) {
    CMainWindow::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored; without this test each of them would start the parsing again.
    if (event->spontaneous()) {
        return;
    }
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->InitAbility();
    }
    // May follow InitAbility even if the parsing ends at once: the end signal is queued, so
    // EndWaitStatus cannot run before this handler has returned.
    m_ui->m_pMainTreeView->StartWaitStatus();
}

void CDecoderConfig::closeEvent(QCloseEvent* event) {
    CDevConfigUnify* hub = GetDevConfigUnify();
    // Ignoring the event keeps the window open, since the parsing thread's last call still needs
    // it.
    if (hub != nullptr && hub->InitAbilityIsEnd() == 0) {
        event->ignore();
        return;
    }
    // Comes after the refusal above, so a refused close leaves the pages' workers running.
    StopPageWorkers();
    if (isModal() && parentWidget() != nullptr) {
        setParent(nullptr);
    }
    // A close is not reported to the host: the window tells the library
    // only of a reboot.
    QDialog::closeEvent(event);
}

}  // namespace YKConfig

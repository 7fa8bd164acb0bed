#include "CDeviceConfig.h"

#include <cstring>
#include <optional>
#include <utility>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QList>
#include <QMetaType>
#include <QMoveEvent>
#include <QShowEvent>
#include <QStackedWidget>

#include "CBaseDlgWithBusiness.h"
#include "CConfigTreeView.h"
#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "CRecordPage.h"
#include "CYKRemErrorCode.h"
#include "ConfigFileManager.h"
#include "DeviceConfig/HDGroupRules.h"
#include "DeviceTypePredicates.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CCustomEvent.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Public/Table/CTreeViewItem.h"
#include "Public/Table/RemoteFileEvent.h"
#include "Public/Table/RemoteSnapshotEvent.h"
#include "YKConfigPageHelper.h"
#include "YKConfigUtility.h"
#include "YKRemShowConfig.h"
#include "image/CCDParam.h"
#include "storage/CHDDConfigGeneral.h"
#include "event/CChannelConfig.h"
#include "image/CZeroChannelPage.h"
#include "system/CResourceUsagePage.h"
#include "Public/Layout/CPageStackFitter.h"
#include "ui_DeviceWndConfig.h"

namespace YKConfig {

namespace {

const int kDeviceTreeType = 0;
const int kDeviceParametersId = 8;
const int kWindowWidth = 868;
const int kWindowHeight = 660;

// The groups the table places the system and network items in.
const int kSystemGroup = 0;
const int kNetworkGroup = 1;
// Settings the storage switches read.
const int kHDGroupId = 40;
// The built-in pages that have forms of their own keep the places the
// window's page stack gives them among the form's pages; hosted pages stand
// behind them.
const int kAtmStackIndex = 8;

}  // namespace

CDeviceConfig::CDeviceConfig(QWidget* parent) : CMainWindow(parent), m_ui(std::make_unique<Ui_DeviceWndConfig>()) {
    m_saveResults.fill(1);
    m_pFileSearchTimer = CTimerFactory::Create(this);

    m_ui->setupUi(GetSetUpUiWidget());
    new CPageStackFitter(m_ui->m_pStackedWidget);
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
    PlaceOwnPages();
}

void CDeviceConfig::PlaceOwnPages() {
    m_ownPages[EHostedPage::DeviceInformation] = {m_infoPage.get(), [this] { Bound(*m_infoPage).Visit(); }};
    m_ownPages[EHostedPage::DeviceGeneral] = {m_generalPage.get(), [this] { GetDeviceConfig_General(); }};
    m_ownPages[EHostedPage::DeviceUsers] = {m_usersPage.get(), [this] { GetDeviceConfig_User(); }};
    m_ownPages[EHostedPage::ResourceUsage] = {m_resourceUsagePage.get(),
                                              [this] { Bound(*m_resourceUsagePage).Visit(); }};
    m_ownPages[EHostedPage::DeviceChannels] = {nullptr, [this] { Bound(*m_channelsPage).Visit(); }};
    m_ownPages[EHostedPage::Holiday] = {m_holidayPage.get(), [this] { GetDeviceConfig_Holiday(); }};
    m_ownPages[EHostedPage::ZeroChannel] = {m_zeroPage, [this] { GetDeviceConfig_Zero(); }};
}

void CDeviceConfig::InitBuiltInPages() {
    m_infoPage = std::make_unique<CDeviceInfoPage>(CDeviceInfoPage::WidgetsOf(*m_ui), this,
                                                   &CDeviceConfig::FlowTestCallback, &CDeviceConfig::FlowTestCallback2);
    m_resourceUsagePage = std::make_unique<CResourceUsagePage>(CResourceUsagePage::WidgetsOf(*m_ui));
    CDeviceGeneralPage::SHost generalHost;
    generalHost.scaleOffered = [this] { return m_basicCapability.m_software.VideoOutScaleConfig; };
    generalHost.deviceType = [this] { return m_iDeviceType; };
    generalHost.loginId = [this] { return m_iUserID; };
    generalHost.saved = [this](const QString& failed, const QString& saved) {
        ReportSave(failed.isEmpty(), failed, saved);
        InitSaveStatus();
    };
    m_generalPage = std::make_unique<CDeviceGeneralPage>(CDeviceGeneralPage::WidgetsOf(*m_ui), std::move(generalHost));
    InitChannelPage();
    CDeviceUsersPage::SHost usersHost;
    usersHost.guestUser = [this] { return m_basicCapability.m_software.GuestUser; };
    usersHost.apply = [this] {
        OnClickApplyUser();
        return SaveResult(kUserSaveResult);
    };
    usersHost.resetSaveResults = [this] { InitSaveStatus(); };
    usersHost.closeWindow = [](int handle) { CloseAfterConfig(handle, 1); };
    m_usersPage = std::make_unique<CDeviceUsersPage>(this, CDeviceUsersPage::WidgetsOf(*m_ui), std::move(usersHost));

    CHolidayPage::SHost holidayHost;
    holidayHost.offered = [this] { return m_iUserID >= 0 && IsSupportHolidaySettings(m_iDeviceType); };
    holidayHost.saved = [this](bool success) {
        if (m_iUserID < 0) {
            return;
        }
        m_saveResults.at(kHolidaySaveResult) = success ? 1 : 0;
        InformationAfterSave(success ? TRUE : FALSE, success ? QString() : tr("Holiday "));
        InitSaveStatus();
    };
    m_holidayPage = std::make_unique<CHolidayPage>(this, m_ui->m_pPageHoliday, m_ui->m_pHolidayTreeView,
                                                   m_ui->m_pBtnApplyHoliday, std::move(holidayHost));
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
    DeleteFilesPage();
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
    m_holidayPage->ForgetSlots();
    m_zeroPage->ForgetSlots();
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
            ShowPage(EHostedPage::DeviceFiles);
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

void CDeviceConfig::InformationAfterSave(ZUL_BOOL bSuccess, QString strWarnInfo) {
    ReportSave(bSuccess != FALSE, strWarnInfo.trimmed(), QString());
}

void CDeviceConfig::ReportSave(bool success, const QString& failed, const QString& saved) {
    QString question;
    if (success) {
        if (m_bNeedReboot) {
            question = tr("Save successful. The parameters will take effect after rebooting device, reboot now?");
        }
    } else {
        // A bare error code does not say which setting the device refused.
        if (failed.isEmpty()) {
            Context().ShowLastError(this);
        } else if (saved.isEmpty()) {
            ShowSaveError(failed);
        } else {
            Context().Inform(
                this, Context().LastErrorTextOf(this, failed, false) + QLatin1Char('\n') + tr("Saved: %1.").arg(saved),
                QCoreApplication::translate("YKConfig::CBusinessInterfaceMgr", "Error"));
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

// ---- group switches ----

// A group's items are the table's places; the system group's built-in
// items answer TRUE whatever their page did.
ZUL_BOOL CDeviceConfig::ShowPageAt(int group, int item) {
    EHostedPage page = EHostedPage::SystemTime;
    return FindHostedPage(EHostFamily::Device, item, group, &page) ? ShowPage(page) : FALSE;
}

ZUL_BOOL CDeviceConfig::ChangePageToSystem(ZUL_INT32 iIndex) { return ShowPageAt(kSystemGroup, iIndex); }

ZUL_BOOL CDeviceConfig::ChangePageToNetwork(ZUL_INT32 iIndex) {
    SetHeader(tr("Configure network parameters."));
    return ShowPageAt(kNetworkGroup, iIndex);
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
        if (id == EHostedPage::ATM) {
            m_ui->m_pStackedWidget->insertWidget(kAtmStackIndex, page);
        } else {
            m_ui->m_pStackedWidget->addWidget(page);
        }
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

CPageContext CDeviceConfig::Context() { return CPageContext(GetDevConfigUnify()); }

// A bare error code does not say which of the page's records failed.
void CDeviceConfig::ShowReadError(const QString& record) { Context().ShowLastErrorOf(this, record, true); }

void CDeviceConfig::ShowSaveError(const QString& record) { Context().ShowLastErrorOf(this, record, false); }

void CDeviceConfig::Inform(const QString& text) { Context().Inform(this, text); }

// ---- system group ----

SPageHost CDeviceConfig::PageHost() {
    SPageHost host;
    host.window = this;
    host.hub = GetDevConfigUnify();
    host.slot = m_iSlotNum;
    host.basic = &m_basicCapability;
    host.netApp = &m_netAppAbility;
    return host;
}

ZUL_BOOL CDeviceConfig::ShowPage(EHostedPage id) {
    const SPagePlace* place = HostedPlace(id, EHostFamily::Device);
    if (place == nullptr) {
        return FALSE;
    }
    const auto own = m_ownPages.find(id);
    if (own != m_ownPages.end()) {
        SetHeader(tr(place->header));
        if (own->second.widget != nullptr) {
            m_ui->m_pStackedWidget->setCurrentWidget(own->second.widget);
        }
        own->second.visit();
        return TRUE;
    }
    const SPageHost host = PageHost();
    if (place->madeElsewhere) {
        return ShowMadePage(*place, place->pageOf.value_or(id), host);
    }
    SHostedSwitch how;
    how.headerAfterCreation = place->headerAfterMade;
    how.showBeforeCurrent = place->visitBeforeCurrent;
    if (place->offered) {
        how.gate = [this, place, host] {
            if (place->offered(host)) {
                return true;
            }
            Inform(tr(place->notSupported));
            return false;
        };
    }
    if (place->made) {
        how.afterCreation = [place, host](CBaseDlgWithBusiness& page) { place->made(page, host); };
    }
    how.show = [place, host](CBaseDlgWithBusiness& page) { return VisitPlace(*place, page, host); };
    return SwitchHostedPage(id, how);
}

// A kit page reads, reports and guards its records itself: the window only
// names what the device lacks, and turns off a page its visit could not
// read where the place says so.
ZUL_BOOL CDeviceConfig::VisitPlace(const SPagePlace& place, CBaseDlgWithBusiness& page, const SPageHost& host) {
    auto* record = dynamic_cast<CRecordPage*>(&page);
    if (record != nullptr && place.notSupported != nullptr) {
        record->SetNotSupportedText(tr(place.notSupported));
    }
    if (place.disableUnread) {
        page.setEnabled(true);
    }
    if (place.visit) {
        place.visit(page, host);
    } else {
        page.ShowWnd();
    }
    const bool read = record == nullptr || record->LastVisitRead();
    if (place.disableUnread) {
        page.setEnabled(read);
    }
    return place.answersRead && !read ? FALSE : TRUE;
}

// A page the window made for itself: until it exists the place's own
// header is all that changes.
ZUL_BOOL CDeviceConfig::ShowMadePage(const SPagePlace& place, EHostedPage id, const SPageHost& host) {
    if (place.header != nullptr) {
        SetHeader(tr(place.header));
    }
    CBaseDlgWithBusiness* page = HostedPage<CBaseDlgWithBusiness>(id);
    if (page == nullptr) {
        return FALSE;
    }
    if (place.headerOf) {
        SetHeader(tr(place.headerOf(host)));
    }
    m_ui->m_pStackedWidget->setCurrentWidget(page);
    return VisitPlace(place, *page, host);
}

ZUL_BOOL CDeviceConfig::ChangePageToSystem_Time() { return ShowPage(EHostedPage::SystemTime); }

ZUL_BOOL CDeviceConfig::ChangePagetoSystem_Maintenance() { return ShowPage(EHostedPage::SystemMaintenance); }

ZUL_BOOL CDeviceConfig::ChangePageToSystem_RS232() { return ShowPage(EHostedPage::RS232); }

ZUL_BOOL CDeviceConfig::ChangePageToSystem_RS485() { return ShowPage(EHostedPage::Stream); }

ZUL_BOOL CDeviceConfig::ChangePagetoSystem_Log() { return ShowPage(EHostedPage::RemoteLog); }

ZUL_BOOL CDeviceConfig::ChangePagetoSystem_DevServer() { return ShowPage(EHostedPage::DeviceServer); }

ZUL_BOOL CDeviceConfig::ChangePagetoSystem_VoiceTalkBind() { return ShowPage(EHostedPage::VoiceTalkBind); }

ZUL_BOOL CDeviceConfig::ChangePagetoSystem_Fisheye() { return ShowPage(EHostedPage::FisheyeDisplay); }

// ---- network group ----

ZUL_BOOL CDeviceConfig::ChangePagetoNetwork_General() { return ShowPage(EHostedPage::NetworkGeneral); }

ZUL_BOOL CDeviceConfig::ChangePageToNetwork_DDNS() { return ShowPage(EHostedPage::DDNS); }

ZUL_BOOL CDeviceConfig::ChangePageToNetwork_PPPoE() { return ShowPage(EHostedPage::PPPoE); }

ZUL_BOOL CDeviceConfig::ChangePageToNetwork_SNMP() { return ShowPage(EHostedPage::SNMP); }

ZUL_BOOL CDeviceConfig::ChangePageToNetwork_FTP() { return ShowPage(EHostedPage::FTP); }

ZUL_BOOL CDeviceConfig::ChangePageToNetwork_UPnP() { return ShowPage(EHostedPage::UPnP); }

ZUL_BOOL CDeviceConfig::ChangePageToNetwork_Wifi() { return ShowPage(EHostedPage::Wifi); }

ZUL_BOOL CDeviceConfig::ChangePageToNetwork_IPFiliter() { return ShowPage(EHostedPage::IPFilter); }

ZUL_BOOL CDeviceConfig::ChangePageToNetwork_Bonjour() { return ShowPage(EHostedPage::Bonjour); }

ZUL_BOOL CDeviceConfig::ChangePageToNetwork_QoS() { return ShowPage(EHostedPage::QoS); }

ZUL_BOOL CDeviceConfig::ChangePageToNetwork_Socks() { return ShowPage(EHostedPage::Socks); }

ZUL_BOOL CDeviceConfig::ChangePageToNetwork_Https() { return ShowPage(EHostedPage::HTTPS); }

ZUL_BOOL CDeviceConfig::ChangePageToNetwork_Advance() { return ShowPage(EHostedPage::NetAdvance); }

ZUL_BOOL CDeviceConfig::ChangePageToNetwork_GBTAccess() { return ShowPage(EHostedPage::GBTAccess); }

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

ZUL_BOOL CDeviceConfig::ChangePageToSystem_Information() { return ShowPage(EHostedPage::DeviceInformation); }

void CDeviceConfig::ShowDeviceInfo_Information(NET_DVR_DEVICECFG_V40& cfg) { Bound(*m_infoPage).Show(cfg); }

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

ZUL_BOOL CDeviceConfig::ChangePageToSystem_General() { return ShowPage(EHostedPage::DeviceGeneral); }

ZUL_BOOL CDeviceConfig::GetDeviceConfig_General() { return Bound(*m_generalPage).Read(); }

void CDeviceConfig::ShowDeviceInfo_General(NET_DVR_DEVICECFG_V40& cfg) { m_generalPage->ShowDevice(cfg); }

void CDeviceConfig::ShowDeviceInfo_General_Scale(NET_DVR_SCALECFG& cfg) { m_generalPage->ShowScale(cfg); }

void CDeviceConfig::ShowDeviceInfo_General_SyncIPC(tagNET_DVR_SYNCHRONOUS_IPC& cfg, int visible) {
    m_generalPage->ShowSynchronous(cfg, visible);
}

void CDeviceConfig::ShowDeviceInfo_General_PackRecord(tagNET_DVR_RECORD_PACK& cfg) {
    m_generalPage->ShowPackRecord(cfg);
}

void CDeviceConfig::OnClickApplyStatus() { m_generalPage->Apply(); }

void CDeviceConfig::SetDeviceInfo_General() { Bound(*m_generalPage).Store(); }

void CDeviceConfig::SaveDeviceInfo_General() { Bound(*m_generalPage).SendStored(); }

// ---- users page ----

ZUL_BOOL CDeviceConfig::ChangePageToSystem_User() { return ShowPage(EHostedPage::DeviceUsers); }

ZUL_BOOL CDeviceConfig::GetDeviceConfig_User() { return Bound(*m_usersPage).Read(); }

void CDeviceConfig::ShowDeviceInfo_User(tagNET_DVR_USER_V40& table) { Bound(*m_usersPage).Show(table); }

void CDeviceConfig::OnSelectionChanged(QItemSelection, QItemSelection) { m_usersPage->SelectionChanged(); }

void CDeviceConfig::OnDoubleClicked(QModelIndex) { ModifyRemoteUser(); }

void CDeviceConfig::AddRemoteUser() { Bound(*m_usersPage).Add(); }

void CDeviceConfig::ModifyRemoteUser() { Bound(*m_usersPage).Modify(); }

void CDeviceConfig::DeleteRemoteUser() { Bound(*m_usersPage).Delete(); }

void CDeviceConfig::OnClickApplyUser() {
    if (m_iUserID < 0 || GetDevConfigUnify() == nullptr) {
        return;
    }
    if (const std::optional<int> sent = Bound(*m_usersPage).SendTable()) {
        SetSaveResult(kUserSaveResult, *sent);
    }
    const int result = SaveResult(kUserSaveResult);
    QString prefix;
    if (result == 0) {
        prefix = tr("User ");
        m_usersPage->DropEdits();
    }
    InformationAfterSave(result != 0 ? TRUE : FALSE, prefix);
}

ZUL_BOOL CDeviceConfig::ChangePagetoResourceUsage() { return ShowPage(EHostedPage::ResourceUsage); }

void CDeviceConfig::UpdateResourceUsage() { m_resourceUsagePage->Update(); }

bool CDeviceConfig::ResourceUsageStarted() const { return m_resourceUsagePage->Started(); }

CWidgetTimer* CDeviceConfig::ResourceUsageTimer() const { return m_resourceUsagePage->Timer(); }

ZUL_BOOL CDeviceConfig::ChangePagetoEvent_Holiday() { return ShowPage(EHostedPage::Holiday); }

ZUL_BOOL CDeviceConfig::GetDeviceConfig_Holiday() {
    return Bound(*m_holidayPage).ShowWnd() || m_holidayPage->Model() != nullptr ? TRUE : FALSE;
}

void CDeviceConfig::OnSlotClickAction(const QModelIndex& index) { m_holidayPage->Edit(index); }

void CDeviceConfig::OnClickApplyHoliday() { Bound(*m_holidayPage).Save(); }

void CDeviceConfig::SaveDeviceInfo_Holiday() { Bound(*m_holidayPage).Save(); }

ZUL_BOOL CDeviceConfig::ChangePagetoImage_ZeroChannel() { return ShowPage(EHostedPage::ZeroChannel); }

ZUL_BOOL CDeviceConfig::ChangePagetoATM() { return ShowPage(EHostedPage::ATM); }

}  // namespace YKConfig

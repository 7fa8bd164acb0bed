/*
 * Runs a configuration window with a tree on one side and a stack of pages on the other, building
 * each page the first time it is opened and refreshing it on each visit. A tree click goes through
 * ClickMainPanelConfigSlot and a per-group table to ChangePage, which creates, shows and then
 * loads the page. Device access goes through the shared hub in m_pHub, which is handed to a page
 * when that page is created, so SetDevConfigUnify has to come before opening pages that need it.
 * Showing the window starts the ability query, and its callback leads to ControlDisplay, which
 * hides tree items the device does not support.
 */
#include "CMainContorlPanelCfg.h"

#include <cstring>
#include <new>

#include <QLabel>
#include <QShowEvent>
#include <QStackedWidget>

#include "CBaseDlgWithBusiness.h"
#include "CConfigTreeView.h"
#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "DeviceConfig/DeviceHostedPages.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "NetAppAbility.h"
#include "YKConfigUtility.h"
#include "devlog/CRemoteLog.h"
#include "devlog/DeviceLogPageRules.h"
#include "matrix/CBasicInfoCfg.h"
#include "matrix/CEthernetChannel.h"
#include "matrix/CGeneralInfoCfg.h"
#include "matrix/CMatrixAlarmConfig.h"
#include "matrix/CNATConfig.h"
#include "matrix/CUserInfoCfg.h"
#include "network/CNetWorkGeneral.h"
#include "system/CSystemMaintenance.h"
#include "system/CSystemTime.h"
#include "ui_MainContorlPanelCfg.h"

namespace YKConfig {

namespace {

const int kPanelTreeType = 7;
const int kSystemGroup = 0;
const int kNetworkGroup = 1;
const int kAlarmGroup = 2;
// Positions of an item inside its tree group, not EPanelPage values. They must match the kPages
// tables in ChangePageToSystem and ChangePageToNetwork, where index 2 is the time page and the
// Ethernet page.
const int kTimeItem = 2;
const int kEthernetItem = 2;
const int kTimeZoneConfig = 52;
const int kTimeZoneBytes = 68;

// The values index both m_pages and kTitles, so a new page needs an entry at the same position in
// kTitles, a larger kPageCount and a case in CreatePage. VisitPage also needs one unless the page
// derives from CBaseDlgWithBusiness.
enum EPanelPage {
    kBasicPage = 0,
    kGeneralPage,
    kUserPage,
    kLogPage,
    kMaintenancePage,
    kNetworkPage,
    kNatPage,
    kEthernetPage,
    kAlarmPage,
    kTimePage,
};

// The macro only marks the texts for translation; tr() in ChangePage does the lookup, so the
// context given here has to stay equal to the class name.
const char* const kTitles[CMainContorlPanelCfg::kPageCount] = {
    QT_TRANSLATE_NOOP("YKConfig::CMainContorlPanelCfg", "Display matrix information."),
    QT_TRANSLATE_NOOP("YKConfig::CMainContorlPanelCfg", "Configure general parameters of device."),
    QT_TRANSLATE_NOOP("YKConfig::CMainContorlPanelCfg", "Config users."),
    QT_TRANSLATE_NOOP("YKConfig::CMainContorlPanelCfg", "Search and view log."),
    QT_TRANSLATE_NOOP("YKConfig::CMainContorlPanelCfg", "System Maintenance"),
    QT_TRANSLATE_NOOP("YKConfig::CMainContorlPanelCfg", "Configure network parameters."),
    QT_TRANSLATE_NOOP("YKConfig::CMainContorlPanelCfg", "Configure NAT parameters."),
    QT_TRANSLATE_NOOP("YKConfig::CMainContorlPanelCfg", "Configure Ethernet Channel parameters."),
    QT_TRANSLATE_NOOP("YKConfig::CMainContorlPanelCfg", "Matrix Alarm Parameters"),
    QT_TRANSLATE_NOOP("YKConfig::CMainContorlPanelCfg", "Time e.g. NTP,DST"),
};

}  // namespace

CMainContorlPanelCfg::CMainContorlPanelCfg(QWidget* parent)
    : CMainWindow(parent), m_ui(std::make_unique<Ui_MainContorlPanelCfg>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    connect(m_ui->m_treeView, &CConfigTreeView::TreeItemClicked, this, &CMainContorlPanelCfg::ClickMainPanelConfigSlot);
    // With the default connection type, Qt queues ControlDisplay to the window's thread if the
    // signal is emitted from another one, so the widgets are touched only there.
    connect(this, &CMainContorlPanelCfg::SiganlParseAbilityEnd, this, &CMainContorlPanelCfg::ControlDisplay);
    connect(this, &CMainContorlPanelCfg::SiganlParseAbilityStart, m_ui->m_treeView, &CConfigTreeView::StartWaitStatus);
    m_ui->m_treeView->SetConfigTreeType(kPanelTreeType);
    m_ui->m_pLabelHeaderInfo->setMaximumWidth(QWIDGETSIZE_MAX);
    // Needs the label and stack made by setupUi. The basic page is thus built and loaded before a
    // caller can set a hub.
    ChangePage(kBasicPage);
    SetBottomFixLocation(true);
}

// The hub holds a raw pointer to this window, so the query is ended and the callback cleared
// before the window goes away. The hub is not owned here and must still be alive at this point.
CMainContorlPanelCfg::~CMainContorlPanelCfg() {
    if (m_pHub != nullptr) {
        m_pHub->EndInitAbility();
        m_pHub->SetAfterParse(nullptr, nullptr);
    }
}

// Pages that already exist are not given the new hub.
void CMainContorlPanelCfg::SetDevConfigUnify(CDevConfigUnify* hub) {
    m_pHub = hub;
    if (hub == nullptr) {
        return;
    }
    hub->SetUserID(hub->GetUserID());
    hub->SetMatrixUserID(-1);
    hub->SetSlotNum(-1);
    // The cast to void* drops the type check, so AfterParseAbility must stay static and keep its
    // single void* parameter.
    hub->SetAfterParse(reinterpret_cast<void*>(&CMainContorlPanelCfg::AfterParseAbility), this);
}

void CMainContorlPanelCfg::InitUI() {
    m_ui->m_treeView->SetConfigTreeType(kPanelTreeType);
    m_ui->m_pLabelHeaderInfo->setMaximumWidth(QWIDGETSIZE_MAX);
    ChangePage(kBasicPage);
}

// Gives nullptr for a number out of range and also for a page that has not been opened yet.
QWidget* CMainContorlPanelCfg::Page(int page) const {
    return page >= 0 && page < kPageCount ? m_pages[static_cast<size_t>(page)] : nullptr;
}

// Returns nullptr when the page cannot be made, which ChangePage reports to the user. Pages that
// can ask for a reboot are connected to OnRebootMatrix here, once per page, since ChangePage keeps
// the result.
QWidget* CMainContorlPanelCfg::CreatePage(int page) {
    switch (page) {
        case kBasicPage:
            return new (std::nothrow) CBasicInfoCfg(this);
        case kGeneralPage:
            return new (std::nothrow) CGeneralInfoCfg(this);
        case kUserPage: {
            auto* users = new (std::nothrow) CUserInfoCfg(this);
            if (users != nullptr) {
                connect(users, &CUserInfoCfg::SignalRebootMatrix, this, &CMainContorlPanelCfg::OnRebootMatrix);
            }
            return users;
        }
        case kLogPage:
            return MakeHostedPage(EHostedPage::RemoteLog, CPageContext(m_pHub), this);
        case kMaintenancePage: {
            auto* maintenance = static_cast<CSystemMaintenance*>(
                MakeHostedPage(EHostedPage::SystemMaintenance, CPageContext(m_pHub), this));
            if (maintenance != nullptr) {
                connect(maintenance, &CSystemMaintenance::SignalRebootMatrix, this,
                        &CMainContorlPanelCfg::OnRebootMatrix);
            }
            return maintenance;
        }
        case kNetworkPage: {
            auto* network =
                static_cast<CNetWorkGeneral*>(MakeHostedPage(EHostedPage::NetworkGeneral, CPageContext(m_pHub), this));
            if (network != nullptr) {
                connect(network, &CNetWorkGeneral::SignalRebootMatrix, this, &CMainContorlPanelCfg::OnRebootMatrix);
            }
            return network;
        }
        case kNatPage: {
            auto* nat = new (std::nothrow) CNATConfig(this);
            if (nat != nullptr) {
                connect(nat, &CNATConfig::SignalReboot, this, &CMainContorlPanelCfg::OnRebootMatrix);
            }
            return nat;
        }
        case kEthernetPage:
            return new (std::nothrow) CEthernetChannel(this);
        case kAlarmPage:
            return new (std::nothrow) CMatrixAlarmConfig(this);
        case kTimePage:
            return MakeHostedPage(EHostedPage::SystemTime, CPageContext(m_pHub), this);
        default:
            return nullptr;
    }
}

// A result of 0 means the page could not be created, and the current page then stays in view. A
// number out of range changes nothing and gives 1.
int CMainContorlPanelCfg::ChangePage(int page) {
    if (page < 0 || page >= kPageCount) {
        return 1;
    }
    // A reference into the array, so that the assignment below stores the new page for later
    // visits. After a failed creation the entry stays null and the next click tries again.
    QWidget*& slot = m_pages[static_cast<size_t>(page)];
    if (slot == nullptr) {
        QWidget* made = CreatePage(page);
        if (made == nullptr) {
            if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
                service->ShowInformation(tr("Memory is not enough."), this);
            }
            return 0;
        }
        if (auto* hosted = dynamic_cast<CBaseDlgWithBusiness*>(made)) {
            hosted->SetDevConfigUnify(m_pHub);
        }
        slot = made;
        // The stack becomes the Qt parent and deletes the page with the window; m_pages only
        // points to it.
        m_ui->m_pStackedWidget->addWidget(made);
        // Has to be set before VisitPage calls ShowWnd on the log page.
        if (auto* log = dynamic_cast<CRemoteLog*>(made)) {
            log->m_iDeviceKind = DeviceLogPageRules::kMatrixPanelLog;
        }
    }
    m_ui->m_pLabelHeaderInfo->setText(CombineInfoToFormatString(tr(kTitles[page]), QString()));
    m_ui->m_pStackedWidget->setCurrentWidget(slot);
    VisitPage(page);
    return 1;
}

void CMainContorlPanelCfg::VisitPage(int page) {
    QWidget* widget = m_pages[static_cast<size_t>(page)];
    switch (page) {
        case kBasicPage:
            static_cast<CBasicInfoCfg*>(widget)->ShowBasicInfo();
            break;
        case kGeneralPage:
            static_cast<CGeneralInfoCfg*>(widget)->ShowGeneralInfo();
            break;
        case kUserPage:
            static_cast<CUserInfoCfg*>(widget)->ShowUserInfo();
            break;
        case kNatPage:
            static_cast<CNATConfig*>(widget)->ShowNATInfo();
            break;
        case kAlarmPage:
            static_cast<CMatrixAlarmConfig*>(widget)->InitUI();
            break;
        // Covers the log, maintenance, network, Ethernet and time pages. The cast is unchecked, so
        // a page that does not derive from CBaseDlgWithBusiness needs its own case above.
        default:
            static_cast<CBaseDlgWithBusiness*>(widget)->ShowWnd();
            break;
    }
}

int CMainContorlPanelCfg::ChangePageToSystem(int item) {
    // Tree order differs from enum order: item 2 opens kTimePage, whose value is 9, and item 3
    // opens kUserPage, whose value is 2.
    static const int kPages[] = {kBasicPage, kGeneralPage, kTimePage, kUserPage, kLogPage, kMaintenancePage};
    if (item < 0 || item >= static_cast<int>(sizeof(kPages) / sizeof(kPages[0]))) {
        return 0;
    }
    return ChangePage(kPages[item]);
}

int CMainContorlPanelCfg::ChangePageToNetwork(int item) {
    static const int kPages[] = {kNetworkPage, kNatPage, kEthernetPage};
    if (item < 0 || item >= static_cast<int>(sizeof(kPages) / sizeof(kPages[0]))) {
        return 0;
    }
    return ChangePage(kPages[item]);
}

int CMainContorlPanelCfg::ChangePageToAlarm(int) { return ChangePage(kAlarmPage); }

void CMainContorlPanelCfg::ClickMainPanelConfigSlot(int iID, int iParentID) {
    // A parent of -1 means a group itself was clicked, which opens its first item. For example,
    // (1, -1) becomes group 1, item 0, the network page, while (2, 0) becomes group 0, item 2, the
    // time page.
    const int group = iParentID == -1 ? iID : iParentID;
    const int item = iParentID == -1 ? 0 : iID;
    switch (group) {
        case kSystemGroup:
            ChangePageToSystem(item);
            break;
        case kNetworkGroup:
            ChangePageToNetwork(item);
            break;
        case kAlarmGroup:
            ChangePageToAlarm(item);
            break;
        default:
            break;
    }
}

// Called by the hub with the window pointer registered in SetDevConfigUnify. It only emits a
// signal and leaves the widget work to ControlDisplay.
void CMainContorlPanelCfg::AfterParseAbility(void* window) {
    if (window != nullptr) {
        emit static_cast<CMainContorlPanelCfg*>(window)->SiganlParseAbilityEnd();
    }
}

// Runs on every show, not just the first, so the abilities are queried again and ControlDisplay
// must tolerate repeated runs.
void CMainContorlPanelCfg::showEvent(QShowEvent* event) {
    CMainWindow::showEvent(event);
    if (m_pHub != nullptr) {
        m_pHub->InitAbility();
    }
    emit SiganlParseAbilityStart();
}

void CMainContorlPanelCfg::ControlDisplay() {
    ++m_iControlDisplayRuns;
    if (m_pHub != nullptr) {
        const NetAppAbility& ability = m_pHub->GetNetAppAbility();
        if (!ability.ntp.m_bCapable) {
            unsigned char timeZone[kTimeZoneBytes];
            std::memset(timeZone, 0, sizeof(timeZone));
            // The time item is hidden only when NTP is not supported and this read also returns 0;
            // either one is enough to keep it.
            if (m_pHub->GetConfig(kTimeZoneConfig, timeZone, 0) == 0) {
                m_ui->m_treeView->HideTreeItemByID(kTimeItem, kSystemGroup);
            }
        }
        if (!ability.ethernetChannel.supported) {
            m_ui->m_treeView->HideTreeItemByID(kEthernetItem, kNetworkGroup);
        }
    }
    // Reached with or without a hub, so the wait state begun by SiganlParseAbilityStart ends in
    // both cases.
    m_ui->m_treeView->EndWaitStatus();
}

void CMainContorlPanelCfg::OnRebootMatrix() {
    // The window is closed first, so receivers of SignalReboot run after that.
    close();
    emit SignalReboot();
}

}  // namespace YKConfig

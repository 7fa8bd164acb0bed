#include "CMainContorlPanelCfg.h"

#include <QLabel>
#include <QShowEvent>
#include <QStackedWidget>

#include "CBaseDlgWithBusiness.h"
#include "CConfigTreeView.h"
#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "DeviceConfig/DeviceHostedPages.h"
#include "YKConfigUtility.h"
#include "Public/Layout/CPageStackFitter.h"
#include "ui_MainContorlPanelCfg.h"

namespace YKConfig {

namespace {

const int kPanelTreeType = 7;
const int kAlarmGroup = 2;

// The panel's page numbers, as its callers and tests know them, by id.
const EHostedPage kPageIds[CMainContorlPanelCfg::kPageCount] = {
    EHostedPage::PanelBasic,        EHostedPage::PanelGeneral,   EHostedPage::PanelUser, EHostedPage::RemoteLog,
    EHostedPage::SystemMaintenance, EHostedPage::NetworkGeneral, EHostedPage::PanelNAT,  EHostedPage::PanelEthernet,
    EHostedPage::PanelAlarm,        EHostedPage::SystemTime,
};

int NumberOf(EHostedPage id) {
    for (int page = 0; page < CMainContorlPanelCfg::kPageCount; ++page) {
        if (kPageIds[page] == id) {
            return page;
        }
    }
    return -1;
}

}  // namespace

CMainContorlPanelCfg::CMainContorlPanelCfg(QWidget* parent)
    : CMainWindow(parent), m_ui(std::make_unique<Ui_MainContorlPanelCfg>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    new CPageStackFitter(m_ui->m_pStackedWidget);
    connect(m_ui->m_treeView, &CConfigTreeView::TreeItemClicked, this, &CMainContorlPanelCfg::ClickMainPanelConfigSlot);
    connect(this, &CMainContorlPanelCfg::SiganlParseAbilityEnd, this, &CMainContorlPanelCfg::ControlDisplay);
    connect(this, &CMainContorlPanelCfg::SiganlParseAbilityStart, m_ui->m_treeView, &CConfigTreeView::StartWaitStatus);
    m_ui->m_treeView->SetConfigTreeType(kPanelTreeType);
    m_ui->m_pLabelHeaderInfo->setMaximumWidth(QWIDGETSIZE_MAX);
    ShowPage(EHostedPage::PanelBasic);
    SetBottomFixLocation(true);
}

CMainContorlPanelCfg::~CMainContorlPanelCfg() {
    if (m_pHub != nullptr) {
        m_pHub->EndInitAbility();
        m_pHub->SetAfterParse(nullptr, nullptr);
    }
}

void CMainContorlPanelCfg::SetDevConfigUnify(CDevConfigUnify* hub) {
    m_pHub = hub;
    if (hub == nullptr) {
        return;
    }
    // Binding the login anew drops every record the hub holds: it comes
    // before the open page reads, so what that page reads stays for the
    // pages that show the same record.
    hub->SetUserID(hub->GetUserID());
    hub->SetMatrixUserID(-1);
    hub->SetSlotNum(-1);
    hub->SetAfterParse(reinterpret_cast<void*>(&CMainContorlPanelCfg::AfterParseAbility), this);
    // The first page was made with the panel, before the hub was lent: it
    // gets the hub, and the page open is visited again to read through it.
    const QWidget* open = m_ui->m_pStackedWidget->currentWidget();
    int openPage = -1;
    for (int page = 0; page < kPageCount; ++page) {
        CBaseDlgWithBusiness* made = m_pages[static_cast<size_t>(page)];
        if (made != nullptr) {
            made->SetPageContext(CPageContext(hub));
            openPage = made == open ? page : openPage;
        }
    }
    if (openPage >= 0) {
        ShowPage(kPageIds[openPage]);
    }
}

void CMainContorlPanelCfg::InitUI() {
    m_ui->m_treeView->SetConfigTreeType(kPanelTreeType);
    m_ui->m_pLabelHeaderInfo->setMaximumWidth(QWIDGETSIZE_MAX);
    ShowPage(EHostedPage::PanelBasic);
}

QWidget* CMainContorlPanelCfg::Page(int page) const {
    return page >= 0 && page < kPageCount ? m_pages[static_cast<size_t>(page)] : nullptr;
}

SPageHost CMainContorlPanelCfg::Host() {
    SPageHost host;
    host.window = this;
    host.hub = m_pHub;
    host.rebooted = [this] { OnRebootMatrix(); };
    return host;
}

bool CMainContorlPanelCfg::ShowPage(EHostedPage id) {
    const int number = NumberOf(id);
    const SPagePlace* place = HostedPlace(id, EHostFamily::ControlPanel);
    if (number < 0 || place == nullptr) {
        return false;
    }
    CBaseDlgWithBusiness*& slot = m_pages[static_cast<size_t>(number)];
    if (slot == nullptr) {
        CBaseDlgWithBusiness* made = MakeHostedPage(id, CPageContext(m_pHub), place->madeOnWindow ? this : nullptr);
        if (made == nullptr) {
            CPageContext(m_pHub).Inform(this, tr("Memory is not enough."));
            return false;
        }
        if (place->made) {
            place->made(*made, Host());
        }
        slot = made;
        m_ui->m_pStackedWidget->addWidget(made);
    }
    if (place->header != nullptr) {
        m_ui->m_pLabelHeaderInfo->setText(CombineInfoToFormatString(tr(place->header), QString()));
    }
    m_ui->m_pStackedWidget->setCurrentWidget(slot);
    if (place->visit) {
        place->visit(*slot, Host());
    } else {
        slot->ShowWnd();
    }
    return true;
}

int CMainContorlPanelCfg::ChangePage(int page) {
    if (page < 0 || page >= kPageCount) {
        return 1;
    }
    return ShowPage(kPageIds[page]) ? 1 : 0;
}

int CMainContorlPanelCfg::ShowPageAt(int group, int item) {
    EHostedPage id = EHostedPage::PanelBasic;
    if (!FindHostedPage(EHostFamily::ControlPanel, item, group, &id)) {
        return 0;
    }
    return ShowPage(id) ? 1 : 0;
}

int CMainContorlPanelCfg::ChangePageToSystem(int item) { return ShowPageAt(0, item); }

int CMainContorlPanelCfg::ChangePageToNetwork(int item) { return ShowPageAt(1, item); }

// Every row of the alarm group opens its one page.
int CMainContorlPanelCfg::ChangePageToAlarm(int) { return ShowPage(EHostedPage::PanelAlarm) ? 1 : 0; }

void CMainContorlPanelCfg::ClickMainPanelConfigSlot(int iID, int iParentID) {
    const int group = iParentID == -1 ? iID : iParentID;
    const int item = iParentID == -1 ? 0 : iID;
    if (group == kAlarmGroup) {
        ChangePageToAlarm(item);
    } else if (group >= 0) {
        ShowPageAt(group, item);
    }
}

void CMainContorlPanelCfg::AfterParseAbility(void* window) {
    if (window != nullptr) {
        emit static_cast<CMainContorlPanelCfg*>(window)->SiganlParseAbilityEnd();
    }
}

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
        const CPageContext context(m_pHub);
        for (EHostedPage id : HostedPagesOf(EHostFamily::ControlPanel)) {
            const SPagePlace* place = HostedPlace(id, EHostFamily::ControlPanel);
            if (place->gate && !place->gate(context)) {
                m_ui->m_treeView->HideTreeItemByID(place->item, place->group);
            }
        }
    }
    m_ui->m_treeView->EndWaitStatus();
}

void CMainContorlPanelCfg::OnRebootMatrix() {
    close();
    emit SignalReboot();
}

}  // namespace YKConfig

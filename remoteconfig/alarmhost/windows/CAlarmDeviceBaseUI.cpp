#include "CAlarmDeviceBaseUI.h"

#include <QShowEvent>
#include <QStackedWidget>

#include "CBaseDlgWithBusiness.h"
#include "CConfigTreeView.h"
#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "CYKRemErrorCode.h"
#include "YKConfigUtility.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "Public/Layout/CPageStackFitter.h"
#include "ui_AlarmDeviceConfigUI.h"
#include "windows/CAlarmDeviceBaseIntegratedUI.h"

namespace YKConfig {

CAlarmDeviceBaseUI::CAlarmDeviceBaseUI(QWidget* parent)
    : CMainWindow(parent), m_ui(std::make_unique<Ui_AlarmDeviceConfigUI>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    new CPageStackFitter(m_ui->m_pStackedWidget);
    SetShowOKBtn(false);
    SetShowCancelBtn(false);
    SetBottomFixLocation(true);
    SetBottomVisible(false);
    connect(m_ui->m_pMainTreeView, &CConfigTreeView::TreeItemClicked, this, &CAlarmDeviceBaseUI::ClickDeviceConfigSlot);
    // Emitted on the hub's ability thread: the automatic connection queues
    // it to this window's thread.
    connect(this, &CAlarmDeviceBaseUI::SignalParseAbilityEnd, this, &CAlarmDeviceBaseUI::OnParseAbilityEnd);
}

// The ability thread calls back into this window: it ends before the
// window goes. The pages, children of the stack, would go after the hub,
// which the base deletes first; some still reach it on their way out (the
// channel host's reader), so they go now.
CAlarmDeviceBaseUI::~CAlarmDeviceBaseUI() {
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->EndInitAbility();
        hub->SetAfterParse(nullptr, nullptr);
    }
    m_pIntegratedUI.reset();
    while (QWidget* page = m_ui->m_pStackedWidget->widget(0)) {
        m_ui->m_pStackedWidget->removeWidget(page);
        delete page;
    }
}

int CAlarmDeviceBaseUI::InitAlarmWindow(int loginId, const char* userName, int treeType, FactoryMaker make) {
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (loginId < 0 || hub == nullptr) {
        return 0;
    }
    // A reused window keeps its factory and with it every page it made.
    if (m_pIntegratedUI == nullptr) {
        m_pIntegratedUI.reset(make());
        if (m_pIntegratedUI == nullptr) {
            CPageContext(hub).SetLastError(0, CYKRemErrorCode::NoMemory);
            return 0;
        }
        m_pIntegratedUI->SetDevConfigUnify(hub);
    }
    // Without the device information the hub has no counts, which the
    // tree's rules and the pages size themselves by.
    if (hub->SetUserID(loginId) == 0 || hub->GetAlarmDevAbilityHepler() == nullptr) {
        return 0;
    }
    hub->SetAfterParse(reinterpret_cast<void*>(&CAlarmDeviceBaseUI::CallBackAfterParseAbility), this);
    hub->SetMatrixUserID(-1);
    hub->SetSlotNum(-1);
    hub->SetUserName(userName);
    // The tree opens its first page at once: the factory must exist by now.
    m_ui->m_pMainTreeView->SetConfigTreeType(treeType);
    return 1;
}

void CAlarmDeviceBaseUI::showEvent(QShowEvent* event) {
    CMainWindow::showEvent(event);
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (hub == nullptr) {
        return;
    }
    // A show while a parse still runs waits for that parse's end.
    if (hub->InitAbility() == 0 && hub->InitAbilityIsEnd() != 0) {
        return;
    }
    SetParsing(true);
    m_ui->m_pMainTreeView->StartWaitStatus();
}

void CAlarmDeviceBaseUI::SetParsing(bool parsing) {
    m_ui->m_pMainTreeView->setEnabled(!parsing);
    m_ui->m_pStackedWidget->setEnabled(!parsing);
}

void CAlarmDeviceBaseUI::CallBackAfterParseAbility(void* user) {
    if (user == nullptr) {
        return;
    }
    emit static_cast<CAlarmDeviceBaseUI*>(user)->SignalParseAbilityEnd();
}

void CAlarmDeviceBaseUI::OnParseAbilityEnd() {
    ++m_iParseEndRuns;
    SetParsing(false);
    TellOverstatedCounts();
    InitUIControl();
    m_ui->m_pMainTreeView->EndWaitStatus();
}

void CAlarmDeviceBaseUI::TellOverstatedCounts() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    const CAlarmDeviceAbilityHelper* counts = hub != nullptr ? hub->GetAlarmDevAbilityHepler() : nullptr;
    if (counts == nullptr) {
        return;
    }
    const std::vector<CAlarmDeviceAbilityHelper::SOverstated> overstated = counts->Overstated();
    if (overstated.empty()) {
        return;
    }
    QList<QString> lines;
    lines << tr("The device states more than its records can hold; only what they hold is shown:");
    for (const CAlarmDeviceAbilityHelper::SOverstated& count : overstated) {
        lines << tr("%1: %2, taken as %3").arg(QString::fromLatin1(count.element)).arg(count.stated).arg(count.bound);
    }
    CPageContext(hub).InformAll(this, lines, tr("Error"));
}

void CAlarmDeviceBaseUI::TrimTree(const GroupTable& groups) {
    for (const auto& group : groups) {
        doControlTreeItemVisible(group.first, 0, group.second);
    }
    const int firstCount = groups.empty() ? 0 : groups.front().second;
    ClickDeviceConfigSlot(GetFirstVisibleItemID(0, 0, firstCount), 0);
}

void CAlarmDeviceBaseUI::doControlTreeItemVisible(int group, int first, int count) {
    if (m_pIntegratedUI == nullptr) {
        return;
    }
    bool anyVisible = false;
    for (int item = first; item < count; ++item) {
        if (m_pIntegratedUI->GetTreeItemVisibleByID(group, item)) {
            anyVisible = true;
        } else {
            m_ui->m_pMainTreeView->HideTreeItemByID(item, group);
        }
    }
    if (!anyVisible) {
        m_ui->m_pMainTreeView->HideTreeItemByID(group, -1);
    }
}

int CAlarmDeviceBaseUI::GetFirstVisibleItemID(int group, int first, int count) {
    if (m_pIntegratedUI == nullptr) {
        return -1;
    }
    for (int item = first; item < count; ++item) {
        if (m_pIntegratedUI->GetTreeItemVisibleByID(group, item)) {
            return item;
        }
    }
    return -1;
}

void CAlarmDeviceBaseUI::ClickDeviceConfigSlot(int iID, int iParentID) { ShowEntry(iParentID, iID); }

bool CAlarmDeviceBaseUI::ShowPage(EHostedPage id) {
    const SPagePlace* place = m_pIntegratedUI != nullptr ? HostedPlace(id, m_pIntegratedUI->Family()) : nullptr;
    return place != nullptr && ShowEntry(place->group, place->item);
}

bool CAlarmDeviceBaseUI::ShowEntry(int group, int item) {
    if (m_pIntegratedUI == nullptr) {
        return false;
    }
    // Edits left unsaved on the page before are given up.
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->ResetAllConfig();
    }
    m_ui->m_pLabelHeaderInfo->setText(
        CombineInfoToFormatString(m_pIntegratedUI->GetHeadInfoByID(group, item), QString()));
    CBaseDlgWithBusiness* page = m_pIntegratedUI->GetWindowByID(group, item);
    if (page == nullptr) {
        return false;
    }
    page->SetBottomFixLocation(true);
    if (m_ui->m_pStackedWidget->indexOf(page) < 0) {
        m_ui->m_pStackedWidget->addWidget(page);
    }
    m_ui->m_pStackedWidget->setCurrentWidget(page);
    page->setEnabled(m_pIntegratedUI->ShowWindowByID(group, item) != 0);
    return true;
}

}  // namespace YKConfig

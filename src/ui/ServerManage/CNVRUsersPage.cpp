#include "ServerManage/CNVRUsersPage.h"

#include <QByteArray>
#include <QDialog>
#include <QItemSelectionModel>
#include <QPushButton>

#include <vector>

#include "DeviceConfig/CDeviceCfgBusiness.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/NVRMgr/NVR/CNVR.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/GuiTextCodec.h"
#include "Public/Table/CTableView.h"
#include "ServerManage/CNVRConfigNotices.h"
#include "ServerManage/CNVRConfigPages.h"
#include "ServerManage/CNVRConfigSession.h"
#include "ServerManage/CNVRUserTable.h"
#include "ServerManage/CRemoteUser.h"
#include "ui_NVRWndConfig.h"

CNVRUsersPage::CNVRUsersPage(KeloUiForMac::Ui_NVRWndConfig& ui, CNVRConfigSession& session,
                             const CNVRConfigNotices& notices, QWidget* window, Kelo7310::CNVRMgr& servers)
    : m_ui(ui), m_session(session), m_notices(notices), m_window(window), m_servers(servers) {}

void CNVRUsersPage::Visit() {
    if (!m_session.IsFirstVisit(CNVRConfigPages::PageUser)) {
        return;
    }
    Kelo7310::CDeviceCfgBusiness business;
    m_session.userCfg.read = business.GetUserParameters(m_session.loginId, &m_session.userCfg.working) == 0;
    m_session.userCfg.Commit();
    m_session.MarkVisited(CNVRConfigPages::PageUser);
    Show();
    if (!m_session.userCfg.read) {
        SetButtons(false, false, false);
        m_notices.ServerFailure(tr("Failed to read the user settings."));
    }
}

void CNVRUsersPage::Show() {
    QByteArray loginName;
    bool found = false;
    try {
        Kelo7310::CHandle<Kelo7310::CNVR> nvr = m_servers.FindNVRByUserID(m_session.loginId);
        if (!nvr.Empty()) {
            loginName = QByteArray(nvr->GetNVRData().UserName);
            found = true;
        }
    } catch (const Kelo7310::CHandleException&) {
        found = false;
    }
    CNVRUserTable::PageMode mode;
    if (found) {
        mode = CNVRUserTable::DecideMode(m_session.userCfg.working, loginName);
    }
    // Without the server the login's rights are unknown: the page stays
    // empty and nothing on it can be edited, as after a failed read.
    m_mode = mode.mode;
    m_ownIndex = mode.ownIndex;
    const std::vector<int> entries = CNVRUserTable::ListedEntries(m_session.userCfg.working, mode);
    for (size_t row = 0; row < entries.size(); ++row) {
        ShowRow(m_ui.m_pUserTreeView->AddBottomLevelItem(), entries[row], false);
    }
    const CNVRUserTable::Buttons buttons = CNVRUserTable::InitialButtons(mode);
    SetButtons(buttons.add, buttons.modify, buttons.remove);
    // The one account listed is the one Modify changes: make it current, so
    // the enabled button acts without a click on the row first.
    if (mode.mode == CNVRUserTable::ModeOwnAccount && !entries.empty()) {
        m_ui.m_pUserTreeView->setCurrentIndex(m_ui.m_pUserTreeView->model()->index(0, 0));
    }
}

void CNVRUsersPage::ShowRow(int row, int index, bool added) {
    const NET_DVR_USER_INFO_V30& entry = m_session.userCfg.working.struUser[index];
    CTableView* table = m_ui.m_pUserTreeView;
    // An added account's unlevelled 255 reads as a guest wherever it went.
    const char* priority = CNVRUserTable::PriorityText(added ? CNVRUserTable::kEntries : index, entry.byPriority);
    table->SetText(row, 0, qKelo7310::ConvertToUnicode(CNVRUserTable::NameBytes(entry).constData(), false));
    table->SetText(row, 1, *priority != 0 ? QCoreApplication::translate("CNVRConfig", priority) : QString());
    table->SetText(row, 2, CNVRUserTable::IpText(entry));
    table->SetText(row, 3, CNVRUserTable::MacText(entry));
}

void CNVRUsersPage::SetButtons(bool add, bool modify, bool remove) {
    m_ui.m_pUserAddBtn->setEnabled(add);
    m_ui.m_pUserModifyBtn->setEnabled(modify);
    m_ui.m_pUserRemoveBtn->setEnabled(remove);
}

bool CNVRUsersPage::RunDialog(int kind, NET_DVR_USER_INFO_V30& entry) {
    CRemoteUser dialog(m_window);
    dialog.SetTitle(tr("User Parameters"));
    dialog.m_struUserCfg = m_session.userCfg.working;
    dialog.m_struUserInfo = entry;
    dialog.m_wDevType = m_session.deviceCfg.working.wDevType;
    dialog.m_byChanNum = m_session.deviceCfg.working.byChanNum;
    dialog.m_struIPParaCfgV40 = m_session.ipParaCfg.working;
    dialog.m_bIPParaCfgV40 = true;
    // A server whose built-in account carries no level knows no levels.
    dialog.m_bSupportUserLevel = m_session.userCfg.working.struUser[0].byPriority != 255;
    dialog.m_iEditMode = kind;
    dialog.ShowRemoteUserInfo();
    if (CModalSeam::ExecDialog(dialog) != QDialog::Accepted) {
        return false;
    }
    entry = dialog.m_struUserInfo;
    return true;
}

int CNVRUsersPage::CurrentEntry() const {
    const CTableView* table = m_ui.m_pUserTreeView;
    const QModelIndex current = table->currentIndex();
    if (!current.isValid()) {
        return -1;
    }
    switch (m_mode) {
        case CNVRUserTable::ModeOwnAccount:
            return m_ownIndex;
        case CNVRUserTable::ModeFullList:
            return CNVRUserTable::FindByName(m_session.userCfg.working, qKelo7310::ConvertFromUnicodeByteArray(
                                                                            table->GetText(current.row(), 0), true));
        default:
            return -1;
    }
}

void CNVRUsersPage::Add() {
    if (m_mode != CNVRUserTable::ModeFullList || !m_session.userCfg.read) {
        return;
    }
    const int free = CNVRUserTable::FreeEntry(m_session.userCfg.working);
    if (free < 0) {
        m_notices.Success(QObject::tr("User number already achieved maximum."));
        return;
    }
    NET_DVR_USER_INFO_V30 entry{};
    if (!RunDialog(CNVRUserTable::KindAdd, entry)) {
        return;
    }
    m_session.userCfg.working.struUser[free] = entry;
    // The row goes last whichever entry the account filled: rows find their
    // entries by name, never by position.
    ShowRow(m_ui.m_pUserTreeView->AddBottomLevelItem(), free, true);
}

void CNVRUsersPage::Modify() {
    const int index = CurrentEntry();
    if (index < 0 || index >= CNVRUserTable::kEntries) {
        return;
    }
    NET_DVR_USER_INFO_V30 entry = m_session.userCfg.working.struUser[index];
    const CNVRUserTable::PageMode mode{static_cast<CNVRUserTable::Mode>(m_mode), m_ownIndex};
    if (!RunDialog(CNVRUserTable::ModifyKind(mode, index, entry.byPriority), entry)) {
        return;
    }
    m_session.userCfg.working.struUser[index] = entry;
    ShowRow(m_ui.m_pUserTreeView->currentIndex().row(), index, false);
}

void CNVRUsersPage::Delete() {
    const int index = CurrentEntry();
    if (index < 0 || index >= CNVRUserTable::kEntries) {
        return;
    }
    if (CNVRUserTable::IsAdministrator(index, m_session.userCfg.working.struUser[index].byPriority)) {
        m_notices.Success(QObject::tr("Can not delete administrator."));
        return;
    }
    if (CWarningDlg::CheckMessageInfo(tr("Delete User"), tr("Are you sure you want to delete this user?"), m_window) !=
        1) {
        return;
    }
    const int row = m_ui.m_pUserTreeView->currentIndex().row();
    CNVRUserTable::ClearEntry(m_session.userCfg.working, index);
    m_ui.m_pUserTreeView->RemoveItem(row);
}

void CNVRUsersPage::SelectionChanged() {
    // A table that could not be read keeps the page disabled.
    if (!m_session.userCfg.read) {
        return;
    }
    const CTableView* table = m_ui.m_pUserTreeView;
    const QModelIndexList selected = table->selectionModel()->selectedRows();
    const bool hasRow = !selected.isEmpty();
    const CNVRUserTable::PageMode mode{static_cast<CNVRUserTable::Mode>(m_mode), m_ownIndex};
    const CNVRUserTable::Buttons buttons =
        CNVRUserTable::SelectionButtons(mode, hasRow, hasRow ? table->GetText(selected.first().row(), 0) : QString());
    SetButtons(buttons.add, buttons.modify, buttons.remove);
}

void CNVRUsersPage::Save() {
    if (!m_session.userCfg.NeedsWrite()) {
        return;
    }
    Kelo7310::CDeviceCfgBusiness business;
    int& result = m_session.saveResults[CNVRConfigPages::SaveUser];
    result = business.SetUserParameters(m_session.loginId, &m_session.userCfg.working);
    if (result != 0) {
        return;
    }
    if (CNVRUserTable::NeedsReboot(m_session.userCfg.device, m_session.userCfg.working)) {
        m_session.needReboot = true;
    }
    m_session.userCfg.Commit();
}

#include "Users/CUserManagement.h"

#include <QItemSelectionModel>

#include <algorithm>
#include <vector>

#include "BusinessRelated/OperationLog.h"
#include "ResourceModel/CModelManager.h"
#include "Users/CUserConfig.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/GuiTextCodec.h"
#include "Public/GuiUtility.h"
#include "ResourceModel/UserModel.h"
#include "BusinessRelated/UserLevelToString.h"
#include "Public/struFrameTypeData.h"

// What the form's generated header includes.
#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QVariant>

#include "Public/Button/CPushButton.h"
#include "Public/Table/CTableView.h"
#include "ui_CUserManagementClass.h"

using Kelo7310::CUser;
using Kelo7310::CUserMgr;
using Kelo7310::tagUserData;

namespace {

const Kelo7310::tagOperationLog::LogType kUserPageAddLog = Kelo7310::tagOperationLog::LogType(1900);
const Kelo7310::tagOperationLog::LogType kUserPageDeleteLog = Kelo7310::tagOperationLog::LogType(1901);

CUserMgr* UserPageUsers() { return Kelo7310::CSingleton<CUserMgr>::Instance(); }

// The logged-in user; an operator's rights when nobody is.
tagUserData UserPageMe() {
    tagUserData data;
    data.LSH = 0xFFFFFFFFu;
    data.Type = tagUserData::Operator;
    UserPageUsers()->GetCurrentUserData(data);
    return data;
}

int UserPageUserCount() {
    std::vector<CUser*> users;
    UserPageUsers()->GetAllUsers(users);
    return static_cast<int>(users.size());
}

}  // namespace

CUserManagement::CUserManagement(QWidget* parent)
    : CBaseFrame(parent), m_ui(std::make_unique<KeloUiForMac::Ui_CUserManagementClass>()) {
    m_ui->setupUi(this);
    m_pModel =
        qobject_cast<UserModel*>(Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kUserModel));
    if (m_pModel == nullptr) {
        // Without the shared list (a page built alone) the page keeps its own.
        m_pModel = new UserModel(nullptr);
        m_pModel->setParent(this);
    }
    m_ui->m_pUserTreeView->setModel(m_pModel);
    m_ui->m_pUserTreeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_ui->m_pUserTreeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(m_ui->m_pUserTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CUserManagement::OnSelectionChanged);
    connect(m_ui->m_pUserTreeView, &QAbstractItemView::doubleClicked, this, &CUserManagement::OnDoubleClicked);
    InitFrame();
}

CUserManagement::~CUserManagement() = default;

int CUserManagement::GetType() { return qKelo7310::struFrameTypeData::UserManagement; }

QString CUserManagement::RowName(int row) const {
    return m_pModel->index(row, UserModel::ColumnName).data().toString();
}

QString CUserManagement::RowType(int row) const {
    return m_pModel->index(row, UserModel::ColumnLevel).data().toString();
}

void CUserManagement::InitFrame() {
    m_ui->pAddBtn->setEnabled(true);
    m_ui->pModifyBtn->setEnabled(false);
    m_ui->pRemoveBtn->setEnabled(false);
    CTableView* table = m_ui->m_pUserTreeView;
    const tagUserData me = UserPageMe();
    const QString myName = qKelo7310::ConvertToUnicode(me.Name, false);
    if (me.Type == tagUserData::Operator) {
        table->setCurrentIndex(m_pModel->index(0, 0));
        return;
    }
    const QString superName = UserLevelToString(tagUserData::SuperAdmin);
    const QString adminName = UserLevelToString(tagUserData::Admin);
    int firstShown = -1;
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QString type = RowType(row);
        bool hidden = type.isEmpty();
        if (me.Type == tagUserData::Admin) {
            hidden = hidden || type == superName || (type == adminName && RowName(row) != myName);
        }
        table->setRowHidden(row, QModelIndex(), hidden);
        if (!hidden && firstShown < 0) {
            firstShown = row;
        }
    }
    if (!table->currentIndex().isValid() && firstShown >= 0) {
        table->setCurrentIndex(m_pModel->index(firstShown, 0));
    }
}

void CUserManagement::OnUpdate() {
    m_pModel->Reload();
    InitFrame();
}

void CUserManagement::OnSelectionChanged(const QItemSelection&, const QItemSelection&) {
    const QModelIndexList rows = m_ui->m_pUserTreeView->selectionModel()->selectedRows(UserModel::ColumnName);
    const tagUserData me = UserPageMe();
    if (me.Type == tagUserData::Operator) {
        m_ui->pAddBtn->setEnabled(false);
        m_ui->pRemoveBtn->setEnabled(false);
    } else {
        m_ui->pAddBtn->setEnabled(true);
        m_ui->pRemoveBtn->setEnabled(!rows.isEmpty());
    }
    m_ui->pModifyBtn->setEnabled(rows.size() == 1);
    // A store filled past the limit by an import keeps Add closed as well.
    if (UserPageUserCount() >= kMaxUsers) {
        m_ui->pAddBtn->setEnabled(false);
    }
    const QString myName = qKelo7310::ConvertToUnicode(me.Name, false);
    for (const QModelIndex& row : rows) {
        if (row.data().toString() == myName) {
            m_ui->pRemoveBtn->setEnabled(false);
        }
    }
}

void CUserManagement::OnDoubleClicked(const QModelIndex&) { on_pModifyBtn_clicked(); }

void CUserManagement::on_pAddBtn_clicked() {
    CUserConfig dialog(this, nullptr);
    dialog.SetTitle(tr("Add User"));
    if (CModalSeam::ExecDialog(dialog) != QDialog::Accepted) {
        return;
    }
    g_WriteLocalOperationLog(kUserPageAddLog, tr("Add User"));
    OnUpdate();
    m_ui->m_pUserTreeView->setCurrentIndex(m_pModel->index(m_pModel->rowCount() - 1, 0));
}

void CUserManagement::on_pModifyBtn_clicked() {
    const QModelIndex current = m_ui->m_pUserTreeView->currentIndex();
    if (!current.isValid()) {
        return;
    }
    const QString name = RowName(current.row());
    const tagUserData me = UserPageMe();
    if (name != qKelo7310::ConvertToUnicode(me.Name, false)) {
        if (me.Type == tagUserData::Operator) {
            return;
        }
        if (me.Type == tagUserData::Admin && RowType(current.row()) == UserLevelToString(tagUserData::Admin)) {
            return;
        }
    }
    CUser* user = UserPageUsers()->FindUserByName(qKelo7310::ConvertFromUnicodeQString(name, false));
    if (user == nullptr) {
        return;
    }
    CUserConfig dialog(this, user);
    dialog.SetTitle(tr("Modify User"));
    if (CModalSeam::ExecDialog(dialog) == QDialog::Accepted) {
        OnUpdate();
    }
}

void CUserManagement::on_pRemoveBtn_clicked() {
    if (CWarningDlg::CheckMessageInfo(tr("Delete User"), tr("Are you sure you want to delete selected user?"), this) !=
        1) {
        return;
    }
    tagUserData me;
    me.LSH = 0xFFFFFFFFu;
    if (!UserPageUsers()->GetCurrentUserData(me)) {
        return;
    }
    const QString myName = qKelo7310::ConvertToUnicode(me.Name, false);
    QModelIndexList rows = m_ui->m_pUserTreeView->selectionModel()->selectedRows(UserModel::ColumnName);
    std::sort(rows.begin(), rows.end(), qKelo7310::SortIndexByRow);
    // Names first: every removal reloads the model under the indexes.
    std::vector<std::pair<int, QString>> selected;
    for (const QModelIndex& row : rows) {
        selected.emplace_back(row.row(), row.data().toString());
    }
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        if (it->second == myName) {
            continue;
        }
        if (UserPageUsers()->UnregisterUser(qKelo7310::ConvertFromUnicodeQString(it->second, false))) {
            g_WriteLocalOperationLog(kUserPageDeleteLog, tr("Delete User"));
            OnUpdate();
        }
    }
    int next = 2;
    if (selected.size() == 1) {
        const int row = selected.front().first;
        next = row - 1;
        if (next >= 0 && RowType(next) == UserLevelToString(tagUserData::SuperAdmin)) {
            next = row;
        }
    }
    if (!selected.empty()) {
        m_ui->m_pUserTreeView->setCurrentIndex(m_pModel->index(next, 0));
    }
}

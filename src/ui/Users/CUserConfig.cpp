#include "Users/CUserConfig.h"

#include <QKeyEvent>
#include <QStyle>

#include <vector>

#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "ResourceModel/CModelManager.h"
#include "Users/CUserPerModel.h"
#include "Users/CUserPerTargetModel.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CError.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Public/Table/CHeaderView.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CRegExpValidator.h"
#include "ResourceModel/UserModel.h"
#include "BusinessRelated/UserLevelToString.h"

// What the form's generated header includes.
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVariant>

#include "Public/Button/CPushButton.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/LineEdit/CPasswordLineEdit.h"
#include "Public/LineEdit/CValidateLineEdit.h"
#include "Public/Table/CTreeView.h"
#include "ui_CUserConfigWidget.h"

using Kelo7310::CUser;
using Kelo7310::CUserMgr;
using Kelo7310::tagPermissionData;
using Kelo7310::tagUserData;

namespace {

const int kUserConfigTextBytes = 16;
const Kelo7310::tagOperationLog::LogType kUserConfigModifyLog = Kelo7310::tagOperationLog::LogType(1902);

CUserMgr* UserConfigUsers() { return Kelo7310::CSingleton<CUserMgr>::Instance(); }

tagUserData UserConfigLoggedIn() {
    tagUserData data;
    data.LSH = 0xFFFFFFFFu;
    UserConfigUsers()->GetCurrentUserData(data);
    return data;
}

UserModel* UserConfigUserModel() {
    return qobject_cast<UserModel*>(
        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kUserModel));
}

// Passwords reach the store as the login dialog hands them over.
std::string UserConfigPasswordBytes(const QString& password) { return password.toUtf8().toStdString(); }

void UserConfigTip(QWidget* field, const QString& text) {
    field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, field);
}

}  // namespace

CUserConfig::CUserConfig(QWidget* parent, CUser* user)
    : CBaseDialog(parent, false, false, false, false, true),
      m_ui(std::make_unique<KeloUiForMac::Ui_CUserConfigWidget>()),
      m_pUser(user) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    setFixedSize(662, 590);

    const tagUserData me = UserConfigLoggedIn();
    bool checkable = false;
    if (me.Type == tagUserData::Admin) {
        checkable = user == nullptr || user->GetUserLevel() == tagUserData::Operator;
    } else if (me.Type == tagUserData::SuperAdmin && me.LSH != 0xFFFFFFFFu) {
        checkable = user == nullptr || user->GetUserLevel() != tagUserData::SuperAdmin;
    }

    m_pPerModel = new CUserPerModel(m_ui->m_pLeftTreeView, checkable);
    m_ui->m_pLeftTreeView->setModel(m_pPerModel);
    style()->polish(m_ui->m_pLeftTreeView);
    m_pTargetModel = new CUserPerTargetModel(m_ui->m_pRightTreeView, checkable);
    m_ui->m_pRightTreeView->setModel(m_pTargetModel);
    style()->polish(m_ui->m_pRightTreeView);

    connect(m_ui->m_pLeftTreeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) { OnPerItemChanged(current); });
    if (auto* header = qobject_cast<CHeaderView*>(m_ui->m_pLeftTreeView->header())) {
        connect(header, &CHeaderView::SignalHeadClicked, this, &CUserConfig::OnLeftTreeHeaderChecked);
    }

    for (QLineEdit* edit : {static_cast<QLineEdit*>(m_ui->pUserName), static_cast<QLineEdit*>(m_ui->pPassword),
                            static_cast<QLineEdit*>(m_ui->pVerifyPassword)}) {
        edit->setValidator(new CRegExpValidator(kUserConfigTextBytes, edit));
    }
    m_ui->pPassword->setContextMenuPolicy(Qt::NoContextMenu);
    m_ui->pVerifyPassword->setContextMenuPolicy(Qt::NoContextMenu);

    connect(m_ui->pSaveBtn, &QPushButton::clicked, this, &CUserConfig::OnSave);
    connect(m_ui->pDefaultBtn, &QPushButton::clicked, this, &CUserConfig::OnDefaultPermission);
    connect(m_ui->pUserComboBox, &QComboBox::currentTextChanged, this, &CUserConfig::OnPermissionChanged);
    if (m_pUser != nullptr) {
        m_ui->pSaveBtn->setEnabled(false);
        connect(m_ui->pUserComboBox, &QComboBox::currentTextChanged, this, &CUserConfig::OnUserInfoChanged);
        for (QLineEdit* edit : {static_cast<QLineEdit*>(m_ui->pUserName), static_cast<QLineEdit*>(m_ui->pPassword),
                                static_cast<QLineEdit*>(m_ui->pVerifyPassword)}) {
            connect(edit, &QLineEdit::textChanged, this, &CUserConfig::OnUserInfoChanged);
        }
    }

    InitFrame(m_pUser, false);
    connect(m_pTargetModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex&) { OnGroupDataChanged(topLeft); });
}

CUserConfig::~CUserConfig() = default;

void CUserConfig::ConnectPerData(bool connected) {
    if (m_perDataConnection) {
        disconnect(m_perDataConnection);
        m_perDataConnection = QMetaObject::Connection();
    }
    if (connected) {
        m_perDataConnection =
            connect(m_pPerModel, &QAbstractItemModel::dataChanged, this,
                    [this](const QModelIndex& topLeft, const QModelIndex&) { OnPerDataChanged(topLeft); });
    }
}

QString CUserConfig::UserName(const CUser* user) const {
    return user != nullptr ? qKelo7310::ConvertToUnicode(user->GetName().c_str(), false) : QString();
}

bool CUserConfig::EditsHimself() const {
    const tagUserData me = UserConfigLoggedIn();
    return m_pUser != nullptr && UserName(m_pUser) == qKelo7310::ConvertToUnicode(me.Name, false);
}

tagUserData::UserLevel CUserConfig::BoxLevel() const { return StringToUserLevel(m_ui->pUserComboBox->currentText()); }

void CUserConfig::InitFrame(CUser* user, bool) {
    ConnectPerData(false);
    const tagUserData me = UserConfigLoggedIn();
    QComboBox* box = m_ui->pUserComboBox;
    if (user != nullptr) {
        if (me.Type == tagUserData::Admin || me.Type == tagUserData::Operator) {
            const bool blocked = box->blockSignals(true);
            box->clear();
            box->addItem(UserLevelToString(user->GetUserLevel()));
            box->blockSignals(blocked);
            box->setEnabled(false);
            if (EditsHimself()) {
                m_ui->pUserName->setEnabled(false);
                m_ui->pDefaultBtn->setEnabled(false);
            }
            m_pPerModel->ReLoad(user);
        } else if (EditsHimself()) {
            const bool blocked = box->blockSignals(true);
            box->clear();
            box->addItem(UserLevelToString(tagUserData::SuperAdmin));
            box->blockSignals(blocked);
            m_ui->pDefaultBtn->setEnabled(false);
            m_ui->pUserName->setEnabled(false);
            box->setEnabled(false);
            m_pPerModel->ReLoad(user, tagUserData::SuperAdmin);
        } else {
            const bool blocked = box->blockSignals(true);
            const int row =
                box->findText(UserLevelToString(user->GetUserLevel()), Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (row >= 0) {
                box->setCurrentIndex(row);
            }
            box->blockSignals(blocked);
            m_pPerModel->ReLoad(user);
        }
        m_ui->pUserName->setText(UserName(user));
    } else {
        m_bAddMode = true;
        if (me.Type == tagUserData::Admin) {
            const bool blocked = box->blockSignals(true);
            box->clear();
            box->addItem(UserLevelToString(tagUserData::Operator));
            box->blockSignals(blocked);
            box->setEnabled(false);
        }
        m_pPerModel->ReLoad(BoxLevel());
    }
    ConnectPerData(true);
    m_ui->m_pLeftTreeView->setCurrentIndex(m_pPerModel->index(0, 0));
}

void CUserConfig::ShowTargets(const QModelIndex& index) {
    const auto type = StringToPermissionType(index.data(Qt::DisplayRole).toString());
    const int number = static_cast<int>(type);
    if (number >= 1 && number <= 99) {
        m_pTargetModel->ReLoadStreams(m_pPerModel, type);
    } else if (number == 100 || number == 101) {
        m_pTargetModel->ReLoadDevices(m_pPerModel, type);
    } else {
        m_pTargetModel->ReLoadOthers();
    }
    m_ui->m_pRightTreeView->expandAll();
}

void CUserConfig::OnPerItemChanged(const QModelIndex& index) {
    if (index.row() < 0 || index.column() < 0 || index.model() == nullptr) {
        return;
    }
    ShowTargets(index);
}

void CUserConfig::OnPerDataChanged(const QModelIndex& index) {
    if (index.row() < 0 || index.column() < 0 || index.model() == nullptr) {
        return;
    }
    m_bPermChanged = true;
    OnUserInfoChanged();
    const bool checked = index.data(Qt::CheckStateRole).toInt() != Qt::Unchecked;
    const auto type = StringToPermissionType(index.data(Qt::DisplayRole).toString());
    const int number = static_cast<int>(type);
    if (number >= 1 && number <= 101) {
        if (!checked) {
            m_pPerModel->OnRemoveAllUserPermission(type);
        } else if (number <= 99) {
            m_pPerModel->OnAddAllUserPermission(type, CUserPerModel::AllStreamKeys());
        } else if (number >= 100) {
            m_pPerModel->OnAddAllUserPermission(type, CUserPerModel::AllDeviceKeys());
        }
        // The right tree keeps showing the current type's targets.
        OnPerItemChanged(m_ui->m_pLeftTreeView->currentIndex());
        return;
    }
    if (checked) {
        m_pPerModel->OnAddUserPermission(type, CUser::s_uNoneParam);
    } else {
        m_pPerModel->OnRemoveUserPermission(type, CUser::s_uNoneParam);
    }
}

void CUserConfig::OnGroupDataChanged(const QModelIndex& index) {
    if (index.row() < 0 || index.column() < 0 || index.model() == nullptr) {
        return;
    }
    const int state = index.data(Qt::CheckStateRole).toInt();
    const QModelIndex current = m_ui->m_pLeftTreeView->currentIndex();
    const QString text = current.data(Qt::DisplayRole).toString();
    if (text.isEmpty()) {
        return;
    }
    const auto type = StringToPermissionType(text);
    const QVariant key = index.data(CUserPerTargetModel::RoleTargetKey);
    // A group row stands for no target: its cameras report one by one.
    if (!key.isValid() || (key.type() == QVariant::Int && key.toInt() == -1)) {
        return;
    }
    m_bPermChanged = true;
    OnUserInfoChanged();
    ConnectPerData(false);
    if (state == Qt::Unchecked) {
        m_pPerModel->OnRemoveUserPermission(type, key.toUInt());
    } else if (state == Qt::Checked) {
        m_pPerModel->OnAddUserPermission(type, key.toUInt());
    }
    ConnectPerData(true);
}

void CUserConfig::OnLeftTreeHeaderChecked(int state) {
    if (state != Qt::Checked) {
        return;
    }
    // Rows the header moves to checked report themselves; these would not.
    for (int row = 0; row < m_pPerModel->rowCount(); ++row) {
        const QModelIndex cell = m_pPerModel->index(row, 0);
        if (cell.data(Qt::CheckStateRole).toInt() == Qt::Checked) {
            OnPerDataChanged(cell);
        }
    }
}

void CUserConfig::OnPermissionChanged(const QString&) {
    const tagUserData::UserLevel level = BoxLevel();
    if (m_bAddMode) {
        m_pPerModel->ReLoad(level);
    } else {
        m_pPerModel->ReLoad(m_pUser, level);
    }
    m_ui->m_pLeftTreeView->setCurrentIndex(m_pPerModel->index(0, 0));
}

void CUserConfig::OnDefaultPermission() { OnPermissionChanged(QString()); }

void CUserConfig::OnUserInfoChanged() {
    if (m_bAddMode || m_pUser == nullptr) {
        return;
    }
    const bool unchanged =
        BoxLevel() == m_pUser->GetUserLevel() && m_ui->pUserName->text().trimmed() == UserName(m_pUser) &&
        m_ui->pPassword->text().isEmpty() && m_ui->pVerifyPassword->text().isEmpty() && !m_bPermChanged;
    m_ui->pSaveBtn->setEnabled(!unchanged);
}

bool CUserConfig::CheckInput() {
    const QString name = m_ui->pUserName->text().trimmed();
    if (name.isEmpty()) {
        UserConfigTip(m_ui->pUserName, tr("User name cannot be empty."));
        return false;
    }
    CUser* holder = UserConfigUsers()->FindUserByName(qKelo7310::ConvertFromUnicodeQString(name, false));
    if (holder != nullptr && (m_bAddMode || holder->GetLSH() != m_pUser->GetLSH())) {
        UserConfigTip(m_ui->pUserName, tr("This user name already exist."));
        return false;
    }
    const QString password = m_ui->pPassword->text();
    if (!m_bAddMode && password.isEmpty() && m_ui->pVerifyPassword->text().isEmpty()) {
        return true;
    }
    if (password.isEmpty()) {
        UserConfigTip(m_ui->pPassword, tr("Password cannot be empty."));
        return false;
    }
    const QString boxText = m_ui->pUserComboBox->currentText();
    if (password.size() < 6 &&
        (boxText == UserLevelToString(tagUserData::Admin) || boxText == UserLevelToString(tagUserData::SuperAdmin))) {
        UserConfigTip(m_ui->pPassword, tr("The length of password cannot be less than 6."));
        return false;
    }
    if (password != m_ui->pVerifyPassword->text()) {
        UserConfigTip(m_ui->pVerifyPassword, tr("The password you typed do not match."));
        return false;
    }
    return true;
}

void CUserConfig::OnSave() {
    if (!CheckInput()) {
        return;
    }
    if (m_bAddMode) {
        SaveNewUser();
    } else {
        SaveUser();
    }
}

namespace {

// 0 when the list is stored; a refused write reaches the caller as a
// failure, never as an exception out of a slot.
int UserConfigWritePermissions(CUserPerModel* model, CUser* user) {
    try {
        return model->OnSave(user);
    } catch (const Kelo7310::CError&) {
        return -1;
    }
}

void UserConfigReport(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInfoAtRightBottomANDAddEvent(text, parent);
    }
}

}  // namespace

void CUserConfig::SaveNewUser() {
    const QString name = m_ui->pUserName->text().trimmed();
    CUser* user = UserConfigUsers()->RegisterUser(qKelo7310::ConvertFromUnicodeQString(name, false),
                                                  UserConfigPasswordBytes(m_ui->pPassword->text()), BoxLevel());
    if (user == nullptr) {
        reject();
        UserConfigReport(tr("Register failed!"), parentWidget());
        return;
    }
    if (UserModel* users = UserConfigUserModel()) {
        users->AddUser(user);
    }
    // The user exists whatever becomes of his rights; the page still records
    // and lists him.
    if (UserConfigWritePermissions(m_pPerModel, user) != 0) {
        UserConfigReport(tr("Save user permission failed!"), parentWidget());
    }
    accept();
}

void CUserConfig::SaveUser() {
    bool anyWritten = false;
    bool allWritten = true;
    auto failed = [this, &allWritten](const QString& action) {
        allWritten = false;
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowLastErrorInfo(m_pUser, UserName(m_pUser), action, this);
        }
    };

    const tagUserData::UserLevel level = BoxLevel();
    if (level != m_pUser->GetUserLevel()) {
        if (m_pUser->SetUserLevel(level)) {
            anyWritten = true;
        } else {
            failed(tr("Modify user level failed!"));
        }
    }
    const QString name = m_ui->pUserName->text().trimmed();
    if (name != UserName(m_pUser)) {
        if (m_pUser->SetName(qKelo7310::ConvertFromUnicodeQString(name, false))) {
            anyWritten = true;
        } else {
            failed(tr("Modify user name failed!"));
            m_ui->pUserName->setFocus();
        }
    }
    if (!m_ui->pPassword->text().isEmpty()) {
        if (m_pUser->SetPassword(UserConfigPasswordBytes(m_ui->pPassword->text()))) {
            anyWritten = true;
        } else {
            failed(tr("Modify user password failed!"));
        }
    }
    m_ui->pPassword->clear();
    m_ui->pVerifyPassword->clear();
    if (anyWritten) {
        if (UserModel* users = UserConfigUserModel()) {
            users->ModifyUser(m_pUser);
        }
    }
    if (m_bPermChanged) {
        if (UserConfigWritePermissions(m_pPerModel, m_pUser) == 0) {
            m_bPermChanged = false;
            anyWritten = true;
        } else {
            // The flag stays, so Save stays offered for another try.
            allWritten = false;
            UserConfigReport(tr("Save user permission failed!"), this);
        }
    }
    OnUserInfoChanged();
    if (anyWritten) {
        g_WriteLocalOperationLog(kUserConfigModifyLog, tr("Modify User"));
    }
    if (allWritten) {
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowInformationAtScreenRightBottom(tr("Save succeed!"), this, false);
        }
    }
}

void CUserConfig::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select) {
        if (m_ui->pSaveBtn->isEnabled()) {
            OnSave();
        }
        event->accept();
        return;
    }
    CBaseDialog::keyPressEvent(event);
}

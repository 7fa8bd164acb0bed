#include "matrix/CUserInfoCfg.h"

#include <cstring>

#include <QHideEvent>

#include "CASSIISignValidator.h"
#include "CMatrix.h"
#include "Public/ToolTip/CToolTip.h"
#include "matrix/MatrixInfoRules.h"
#include "matrix/MatrixPageMessages.h"
#include "ui_UserInfo.h"

namespace YKConfig {

CUserInfoCfg::CUserInfoCfg(QWidget* parent)
    : CMatrixPanelPage(parent), m_ui(std::make_unique<Ui_UserInfo>()), m_pUsers(std::make_unique<NET_DVR_USER_V30>()) {
    std::memset(m_pUsers.get(), 0, sizeof(NET_DVR_USER_V30));
    m_ui->setupUi(GetSetUpUiWidget());
    // The matrix keeps a password one Latin-1 byte a character: a character
    // it cannot store is not taken at the keyboard.
    for (QLineEdit* field : {m_ui->m_plineEdit_MatrixPassword, m_ui->m_plineEdit_Confirm}) {
        field->setValidator(new CASSIISignValidator(MatrixInfoRules::kPasswordBytes, field));
    }
    connect(m_ui->m_ApplyUserInfoBtn, &QPushButton::clicked, this, &CUserInfoCfg::clickedApplyUserInfoBtn);
    ReadMatrix();
    Show();
    SetBottomFixLocation(true);
}

CUserInfoCfg::~CUserInfoCfg() = default;

void CUserInfoCfg::InitUI() {
    ReadMatrix();
    Show();
}

void CUserInfoCfg::ReadMatrix() {
    CMatrix* matrix = &MatrixPageMessages::MatrixOf(m_context);
    auto users = std::make_unique<NET_DVR_USER_V30>(*m_pUsers);
    m_read.Read(matrix->GetMatrixUserInfo(*users));
    if (m_read.Held()) {
        m_pUsers = std::move(users);
    } else {
        MatrixPageMessages::RecordReadError(m_context, matrix->GetUserID());
        MatrixPageMessages::ShowReadFailure(m_context, this, tr("user parameters"));
    }
    // A table the page did not read would wipe every other account.
    m_ui->m_ApplyUserInfoBtn->setEnabled(m_read.Held());
}

void CUserInfoCfg::hideEvent(QHideEvent* event) {
    m_read.Left();
    CMatrixPanelPage::hideEvent(event);
}

void CUserInfoCfg::ShowUserInfo() {
    ++m_iVisits;
    if (m_read.ReadsOnVisit()) {
        ReadMatrix();
    }
    Show();
}

void CUserInfoCfg::Show() {
    m_ui->m_plineEdit_MatrixUserName->setText(MatrixInfoRules::UserNameOf(*m_pUsers));
    const QString password = MatrixInfoRules::PasswordOf(*m_pUsers);
    m_ui->m_plineEdit_MatrixPassword->setText(password);
    m_ui->m_plineEdit_Confirm->setText(password);
}

void CUserInfoCfg::clickedApplyUserInfoBtn() {
    if (!m_read.Held()) {
        return;
    }
    const QString password = m_ui->m_plineEdit_MatrixPassword->text();
    const QString confirm = m_ui->m_plineEdit_Confirm->text();
    const MatrixInfoRules::SPasswordCheck check = MatrixInfoRules::CheckPassword(password, confirm);
    if (check.field != MatrixInfoRules::kNoPasswordField) {
        QLineEdit* field = check.field == MatrixInfoRules::kPasswordField ? m_ui->m_plineEdit_MatrixPassword
                                                                          : m_ui->m_plineEdit_Confirm;
        field->setFocus();
        CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), check.message, nullptr);
        return;
    }
    auto snapshot = std::make_unique<NET_DVR_USER_V30>(*m_pUsers);
    MatrixInfoRules::WritePassword(password, confirm, m_pUsers.get());
    if (std::memcmp(snapshot.get(), m_pUsers.get(), sizeof(NET_DVR_USER_V30)) == 0) {
        return;
    }
    if (!MatrixPageMessages::MatrixOf(m_context).SetMatrixUser(*m_pUsers)) {
        // Nothing changed on the matrix: the panel stays open, and the copy
        // keeps the old password so that Apply sends the new one again.
        m_pUsers = std::move(snapshot);
        MatrixPageMessages::ShowApplyFailed(m_context, this);
        return;
    }
    emit SignalRebootMatrix();
}

}  // namespace YKConfig

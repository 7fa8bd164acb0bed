#include "matrix/CUserInfoCfg.h"

#include "CASSIISignValidator.h"
#include "matrix/MatrixInfoRules.h"
#include "matrix/MatrixPageMessages.h"
#include "ui_UserInfo.h"

namespace YKConfig {

CUserInfoCfg::CUserInfoCfg(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true, SKeepFrame()),
      m_ui(std::make_unique<Ui_UserInfo>()),
      m_users(AddSlot<MatrixUserConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    // The matrix keeps a password one Latin-1 byte a character: a character
    // it cannot store is not taken at the keyboard.
    for (QLineEdit* field : {m_ui->m_plineEdit_MatrixPassword, m_ui->m_plineEdit_Confirm}) {
        field->setValidator(new CASSIISignValidator(MatrixInfoRules::kPasswordBytes, field));
    }
    connect(m_ui->m_ApplyUserInfoBtn, &QPushButton::clicked, this, &CUserInfoCfg::clickedApplyUserInfoBtn);
    m_ui->m_ApplyUserInfoBtn->setEnabled(false);
    // Nothing of the form's own texts stands for the matrix's, until a
    // visit reads it.
    ShowForm();
    SetBottomFixLocation(true);
}

CUserInfoCfg::~CUserInfoCfg() = default;

void CUserInfoCfg::InitUI() {
    // The hub's copy would answer the visit: the matrix is asked again, and
    // a failed read is then told by the visit.
    m_users.Read(true);
    ShowWnd();
}

bool CUserInfoCfg::ShowWnd() {
    ++m_iVisits;
    return CRecordPage::ShowWnd();
}

void CUserInfoCfg::ShowForm() {
    const NET_DVR_USER_V30& users = m_users.Get();
    m_ui->m_plineEdit_MatrixUserName->setText(MatrixInfoRules::UserNameOf(users));
    const QString password = MatrixInfoRules::PasswordOf(users);
    m_ui->m_plineEdit_MatrixPassword->setText(password);
    m_ui->m_plineEdit_Confirm->setText(password);
}

SPageRefusal CUserInfoCfg::FormFromWidgets() {
    const QString password = m_ui->m_plineEdit_MatrixPassword->text();
    const QString confirm = m_ui->m_plineEdit_Confirm->text();
    const MatrixInfoRules::SPasswordCheck check = MatrixInfoRules::CheckPassword(password, confirm);
    SPageRefusal refusal;
    if (check.field != MatrixInfoRules::kNoPasswordField) {
        refusal.field = check.field == MatrixInfoRules::kPasswordField ? m_ui->m_plineEdit_MatrixPassword
                                                                       : m_ui->m_plineEdit_Confirm;
        refusal.message = check.message;
        return refusal;
    }
    // On the heap: the table is 25 kilobytes. Every byte but the first
    // account's password goes back as read.
    auto users = std::make_unique<NET_DVR_USER_V30>(m_users.Get());
    MatrixInfoRules::WritePassword(password, confirm, users.get());
    m_users.Put(*users);
    return refusal;
}

QString CUserInfoCfg::ReadFailureName() const { return tr("user parameters"); }

QPushButton* CUserInfoCfg::ApplyButton() { return m_ui->m_ApplyUserInfoBtn; }

// Nothing changed on the matrix: the panel stays open, and the next Apply
// sends the password again.
void CUserInfoCfg::TellSaveFailed(int) { MatrixPageMessages::ShowApplyFailed(Context(), this); }

bool CUserInfoCfg::AfterSend(bool changed) {
    if (changed) {
        emit SignalRebootMatrix();
    }
    return true;
}

}  // namespace YKConfig

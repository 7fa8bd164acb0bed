#include "zhv/CZHVUser.h"

#include "Public/Validator/CRegExpValidator.h"
#include "RecordSlot.h"
#include "zhv/ZHVServerRules.h"
#include "ui_ZHVUser.h"

namespace YKConfig {

namespace {

const int kZHVUserNameBytes = 32;

}  // namespace

CZHVUser::CZHVUser(QWidget* parent)
    : CZHVPage(parent), m_ui(std::make_unique<Ui_ZHVUserPage>()), m_users(AddSlot<UserRight>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetApplyButton(m_ui->m_pBtnApplyUser);
    m_ui->m_pLineEditUserName->setValidator(new CRegExpValidator(kZHVUserNameBytes, m_ui->m_pLineEditUserName));
    m_ui->m_pLineEditNewPassword->setValidator(
        new CRegExpValidator(ZHVServerRules::kPasswordBytes, m_ui->m_pLineEditNewPassword));
    m_ui->m_pLineEditConfirmNewPassword->setValidator(
        new CRegExpValidator(ZHVServerRules::kPasswordBytes, m_ui->m_pLineEditConfirmNewPassword));
}

CZHVUser::~CZHVUser() = default;

void CZHVUser::ShowForm() {
    const NET_DVR_USER_V30& users = m_users.Get();
    m_ui->m_pLineEditUserName->setText(ZHVServerRules::UserName(users));
    const QString password = ZHVServerRules::UserPassword(users);
    m_ui->m_pLineEditNewPassword->setText(password);
    m_ui->m_pLineEditConfirmNewPassword->setText(password);
}

SPageRefusal CZHVUser::FormFromWidgets() {
    SPageRefusal refusal;
    const QString password = m_ui->m_pLineEditNewPassword->text();
    const ZHVServerRules::EUserCheck check =
        ZHVServerRules::CheckUser(password, m_ui->m_pLineEditConfirmNewPassword->text());
    if (check != ZHVServerRules::EUserCheck::Ok) {
        refusal.field =
            ZHVServerRules::AtConfirmation(check) ? m_ui->m_pLineEditConfirmNewPassword : m_ui->m_pLineEditNewPassword;
        refusal.message = ZHVServerRules::UserCheckText(check);
        return refusal;
    }
    // The table is large: edited where the slot holds it.
    auto users = std::make_unique<NET_DVR_USER_V30>(m_users.Get());
    ZHVServerRules::WritePassword(*users, password);
    m_users.Put(*users);
    return refusal;
}

CRecordPage::SPageSent CZHVUser::SendSlots() { return Kept(m_users.Send()); }

QString CZHVUser::ReadFailureName() const { return tr("user parameters"); }

}  // namespace YKConfig

#include "ipc/CActivedIPCDlg.h"

#include <utility>

#include <QCheckBox>
#include <QLineEdit>
#include <QSize>

#include "Public/Layout/CPageStackFitter.h"
#include "Public/ToolTip/CToolTip.h"
#include "YKConfigPageHelper.h"
#include "ipc/IpcPasswordRules.h"
#include "ipc/IpcStrengthBar.h"
#include "ui_ActivedIPCDlg.h"

using YKConfig::IpcPasswordRules;

namespace {

const int kActivationWidth = 320;
const int kActivationHeight = 107;

}  // namespace

CActivedIPCDlg::CActivedIPCDlg(QString userName, QWidget* parent)
    : YKConfig::CBaseDialog(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_CActivedIPCDlg>()),
      m_strUserName(std::move(userName)) {
    SetShowCloseBtn(true);
    m_ui->setupUi(GetSetUpUiWidget());
    RemoveMargin();
    SetConfirmBtnText(QObject::tr("Apply"));
    SetBottomFixLocation(true);
    SetFixedSizeForForm(kActivationWidth, kActivationHeight);
    m_ui->m_plineEdit_NewPassword->setMaxLength(IpcPasswordRules::kFieldChars);
    m_ui->m_plineEdit_ConfirmPassword->setMaxLength(IpcPasswordRules::kFieldChars);
    // Apply checks first: the frame's own accept must never run.
    YKConfig::RouteConfirmToSave(this, &CActivedIPCDlg::OnApply);
    connect(m_ui->m_plineEdit_NewPassword, &QLineEdit::textChanged, this, &CActivedIPCDlg::OnEditPassword);
    connect(m_ui->m_pCheckBox_Admin, &QCheckBox::stateChanged, this, &CActivedIPCDlg::OnUserAdminCheckboxChanged);
    m_ui->m_plineEdit_NewPassword->setToolTip(PasswordRangeHint());
    OnUserAdminCheckboxChanged();
    // Any text under eight bytes: the bar starts grey.
    OnEditPassword(QStringLiteral("1"));
    m_ui->m_pCheckBox_Admin->setFocus(Qt::OtherFocusReason);
    // The password captions outgrow the library label's cap at the
    // program's font; the dialog widens to them rather than cutting them.
    YKConfig::CPageStackFitter::FitPage(this);
}

CActivedIPCDlg::~CActivedIPCDlg() = default;

void CActivedIPCDlg::GetPassword(QString& password, bool& useOwn) const {
    password = m_strNewPassword;
    useOwn = m_bUseNewPassword;
}

QString CActivedIPCDlg::PasswordRangeHint() {
    return tr(IpcPasswordRules::MessageSource(IpcPasswordRules::EMessage::Range));
}

void CActivedIPCDlg::OnUserAdminCheckboxChanged() {
    const bool own = !m_ui->m_pCheckBox_Admin->isChecked();
    m_ui->m_plineEdit_NewPassword->setEnabled(own);
    m_ui->m_plineEdit_ConfirmPassword->setEnabled(own);
}

// The text as typed: it is what the camera is given.
void CActivedIPCDlg::OnEditPassword(const QString& strPassword) {
    m_nEncryptLevel = IpcPasswordRules::Rate(m_strUserName, strPassword);
    YKConfig::IpcStrengthBar::Show(m_nEncryptLevel, m_ui->m_pLabel_1, m_ui->m_pLabel_2, m_ui->m_pLabel_3);
}

void CActivedIPCDlg::OnApply() {
    const IpcPasswordRules::SVerdict verdict =
        IpcPasswordRules::CheckActivation(m_ui->m_pCheckBox_Admin->isChecked(), m_ui->m_plineEdit_NewPassword->text(),
                                          m_ui->m_plineEdit_ConfirmPassword->text(), m_nEncryptLevel);
    m_bUseNewPassword = verdict.useOwn;
    if (verdict.accepted) {
        m_strNewPassword = verdict.password;
        accept();
        return;
    }
    QLineEdit* field = verdict.field == IpcPasswordRules::EField::NewPassword ? m_ui->m_plineEdit_NewPassword
                                                                              : m_ui->m_plineEdit_ConfirmPassword;
    Refuse(field, tr(IpcPasswordRules::MessageSource(verdict.message)));
}

void CActivedIPCDlg::Refuse(QLineEdit* field, const QString& text) {
    field->setFocus(Qt::OtherFocusReason);
    YKConfig::CToolTip::showText(mapToGlobal(field->pos()), text);
}

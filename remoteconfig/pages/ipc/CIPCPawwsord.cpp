#include "ipc/CIPCPawwsord.h"

#include <QKeyEvent>
#include <QSize>
#include <QLineEdit>

#include "Public/Layout/CPageStackFitter.h"
#include "Public/ToolTip/CToolTip.h"
#include "YKConfigPageHelper.h"
#include "ipc/IpcPasswordRules.h"
#include "ipc/IpcStrengthBar.h"
#include "ui_CIPC_Pawwsord.h"

namespace YKConfig {

namespace {

const int kIpcPasswordWidth = 292;
const int kIpcPasswordHeight = 107;

}  // namespace

CIPCPawwsord::CIPCPawwsord(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<Ui_CIPC_PawwsordClass>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    RemoveMargin();
    SetFixedSizeForForm(kIpcPasswordWidth, kIpcPasswordHeight);
    SetConfirmBtnText(QObject::tr("Apply"));
    SetBottomFixLocation(true);
    for (QLineEdit* field :
         {m_ui->m_plineEdit_OldPassword, m_ui->m_plineEdit_NewPassword, m_ui->m_plineEdit_ConfirmPassword}) {
        field->setMaxLength(IpcPasswordRules::kFieldChars);
    }
    connect(m_ui->m_plineEdit_NewPassword, &QLineEdit::textChanged, this, &CIPCPawwsord::OnEditPassword);
    m_ui->m_plineEdit_NewPassword->setToolTip(tr(IpcPasswordRules::MessageSource(IpcPasswordRules::EMessage::Range)));
    // Any text under eight bytes: the bar starts grey.
    OnEditPassword(QStringLiteral("1"));
    // Apply checks first: the frame's own accept must never run.
    RouteConfirmToSave(this, &CIPCPawwsord::SlotSettings);
    // The captions outgrow the library label's cap at the program's font;
    // the dialog widens to them rather than cutting them.
    CPageStackFitter::FitPage(this);
}

CIPCPawwsord::~CIPCPawwsord() = default;

void CIPCPawwsord::ShowIPCInfo(const QString& name, const QString& storedPassword, const QString& userName) {
    m_ui->m_plineEdit_IPChannel_2->setText(name);
    m_strOldPassword = storedPassword;
    m_strUserName = userName;
}

QString CIPCPawwsord::Name() const { return m_ui->m_plineEdit_IPChannel_2->text(); }

void CIPCPawwsord::OnEditPassword(const QString& strPassword) {
    m_nEncryptLevel = IpcPasswordRules::Rate(m_strUserName, IpcPasswordRules::SentPasswordText(strPassword));
    IpcStrengthBar::Show(m_nEncryptLevel, m_ui->m_pLabel_1, m_ui->m_pLabel_2, m_ui->m_pLabel_3);
}

void CIPCPawwsord::SlotSettings() {
    IpcPasswordRules::SChangeForm typed;
    typed.oldText = m_ui->m_plineEdit_OldPassword->text();
    typed.newText = m_ui->m_plineEdit_NewPassword->text();
    typed.confirmText = m_ui->m_plineEdit_ConfirmPassword->text();
    const IpcPasswordRules::SVerdict verdict = IpcPasswordRules::CheckChange(typed, m_strOldPassword, m_nEncryptLevel);
    if (verdict.accepted) {
        m_strNewPassword = verdict.password;
        accept();
        return;
    }
    QLineEdit* field = m_ui->m_plineEdit_ConfirmPassword;
    if (verdict.field == IpcPasswordRules::EField::OldPassword) {
        field = m_ui->m_plineEdit_OldPassword;
    } else if (verdict.field == IpcPasswordRules::EField::NewPassword) {
        field = m_ui->m_plineEdit_NewPassword;
    }
    Refuse(field, tr(IpcPasswordRules::MessageSource(verdict.message)));
}

void CIPCPawwsord::Refuse(QLineEdit* field, const QString& text) {
    field->setFocus(Qt::OtherFocusReason);
    CToolTip::showText(mapToGlobal(field->pos()), text);
}

void CIPCPawwsord::keyPressEvent(QKeyEvent* event) {
    if (IsSaveKey(event)) {
        SlotSettings();
        event->accept();
        return;
    }
    CBaseDialog::keyPressEvent(event);
}

}  // namespace YKConfig

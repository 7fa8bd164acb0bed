#include "network/CPPPOESettings.h"

#include "CDevConfigUnify.h"
#include "CWarnInfoDlg.h"
#include "Public/Validator/CDeviceRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "WindowCloser.h"
#include "YKRemConfigApi.h"
#include "network/CNetworkCfgRules.h"
#include "ui_DlgPPPOESettings.h"

namespace YKConfig {

// The window that hosts the page becomes its parent.
CPPPOESettings::CPPPOESettings(QWidget*)
    : CRecordPage(nullptr, false, false, false, false, true),
      m_ui(std::make_unique<Ui_DlgPPPOESettings>()),
      m_net(AddSlot<NetWorkConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetShowCancelBtn(false);
    SetConfirmBtnText(tr("Apply"));
    RemoveMargin();
    SetBottomFixLocation(false);
    SetOKBtnPos(m_ui->m_plineEdit_ConfirmPassword);
    RouteConfirmToSave<CRecordPage>(this, &CRecordPage::Save);
    // Counted in the device's code page, the bytes it stores them in: a
    // name of multi-byte characters is never cut short on storing, and a
    // password never stops matching what the operator typed.
    m_ui->m_plineEdit_User->setValidator(new CDeviceRegExpValidator(CNetworkCfgRules::kPppoeUserBytes, this));
    for (QLineEdit* password : {m_ui->m_plineEdit_Password, m_ui->m_plineEdit_ConfirmPassword}) {
        password->setValidator(new CDeviceRegExpValidator(CNetworkCfgRules::kPppoePasswordBytes, this));
    }
    connect(m_ui->m_pcheckBox_Enable, &QCheckBox::stateChanged, this, &CPPPOESettings::SetAllState);
    connect(m_ui->m_pBtnApply, &QPushButton::clicked, this, &CRecordPage::Save);
}

CPPPOESettings::~CPPPOESettings() = default;

QString CPPPOESettings::ReadFailureName() const { return tr("PPPoE Settings"); }

QPushButton* CPPPOESettings::ApplyButton() { return m_ui->m_pBtnApply; }

bool CPPPOESettings::ShowWnd() {
    ShowPPPOEInfo(1);
    return LastVisitRead();
}

void CPPPOESettings::ShowPPPOEInfo(int dhcpAndPppoe) {
    m_iDHCPAndPPPoE = dhcpAndPppoe;
    setEnabled(true);
    CRecordPage::ShowWnd();
    setEnabled(LastVisitRead());
    // The base offers Apply once the record was read; DHCP may take it back.
    m_ui->m_pBtnApply->setEnabled(AnySlotRead() && m_offered);
}

void CPPPOESettings::ShowForm() {
    const NET_DVR_NETCFG_V30& record = m_net.Get();
    m_struPPPoE = record.pppoe;
    const SPppoeForm form = CNetworkCfgRules::PppoeForm(m_struPPPoE);
    m_ui->m_pcheckBox_Enable->setChecked(form.enabled);
    m_ui->m_plineEdit_IP->setText(CNetworkCfgRules::PppoeAddress(m_struPPPoE));
    m_ui->m_plineEdit_User->setText(form.userName);
    m_ui->m_plineEdit_Password->setText(form.password);
    m_ui->m_plineEdit_ConfirmPassword->setText(form.confirm);
    const int offered = CNetworkCfgRules::PppoeOffered(record.dhcp, m_iDHCPAndPPPoE);
    if (offered >= 0) {
        m_ui->m_pcheckBox_Enable->setEnabled(offered == 1);
        m_offered = offered == 1;
    }
    ShowAllState(form.enabled ? 1 : 0);
    m_shown = WidgetsForm();
}

void CPPPOESettings::ShowAllState(int on) {
    for (QWidget* edit :
         {static_cast<QWidget*>(m_ui->m_plineEdit_User), static_cast<QWidget*>(m_ui->m_plineEdit_Password),
          static_cast<QWidget*>(m_ui->m_plineEdit_ConfirmPassword)}) {
        edit->setEnabled(on != 0);
    }
}

SPppoeForm CPPPOESettings::WidgetsForm() const {
    SPppoeForm form;
    form.enabled = m_ui->m_pcheckBox_Enable->isChecked();
    form.userName = m_ui->m_plineEdit_User->text();
    form.password = m_ui->m_plineEdit_Password->text();
    form.confirm = m_ui->m_plineEdit_ConfirmPassword->text();
    return form;
}

void CPPPOESettings::SetAllState() { ShowAllState(m_ui->m_pcheckBox_Enable->isChecked() ? 1 : 0); }

SPageRefusal CPPPOESettings::FormFromWidgets() {
    // While Apply is not offered (DHCP on where the device cannot dial with
    // it) no key saves behind its back either.
    if (!m_ui->m_pBtnApply->isEnabled()) {
        return {this, QString(), false, true};
    }
    const SPppoeForm form = WidgetsForm();
    const SPppoeRefusal refusal = CNetworkCfgRules::CheckPppoe(form);
    if (refusal.Refused()) {
        QWidget* field = refusal.field == EPppoeField::UserName   ? static_cast<QWidget*>(m_ui->m_plineEdit_User)
                         : refusal.field == EPppoeField::Password ? static_cast<QWidget*>(m_ui->m_plineEdit_Password)
                                                                  : m_ui->m_plineEdit_ConfirmPassword;
        return {field, refusal.message};
    }
    // Asked of the device itself: the address it dialled up since the page
    // was shown, every byte other pages do not hold and what the operator
    // left as shown go back as it has them now. A failed read sends
    // nothing, and says so: a save that did nothing never looks like one.
    if (!m_net.Read(true).ok()) {
        Context().ShowLastError(this);
        return {this, QString(), false, true};
    }
    NET_DVR_NETCFG_V30 fresh = m_net.Get();
    CNetworkCfgRules::StorePppoe(form, m_shown, fresh.pppoe);
    m_struPPPoE = fresh.pppoe;
    m_net.Put(fresh);
    // Each save starts from the device's record afresh: only a send it took
    // moves what the next Apply measures against.
    m_sending = form;
    return {};
}

bool CPPPOESettings::AfterSend(bool changed) {
    m_shown = m_sending;
    const BasicCapability* basic = Context().Basic();
    if (changed && basic != nullptr && basic->m_software.NeedReboot.PPPoEChange) {
        AskReboot();
    }
    return true;
}

void CPPPOESettings::AskReboot() {
    if (CWarnInfoDlg::CheckMessageInfo(
            tr("Information"), tr("Set PPPoE config successful, reboot to make all changes take effect, reboot now?"),
            this) != 1) {
        return;
    }
    CDevConfigUnify* hub = Context().Hub();
    if (hub->RebootDevice() == 0) {
        Context().ShowLastError(this);
        return;
    }
    Context().Inform(this, tr("Reboot successful."));
    CloseConfigWindow(hub->GetHandle(), YK_REM_MSGTYPE_DEVICE_REBOOT);
}

}  // namespace YKConfig

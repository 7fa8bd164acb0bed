#include "network/CPPPOESettings.h"

#include <QKeyEvent>

#include "CDevConfigUnify.h"
#include "CWarnInfoDlg.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "Public/Validator/CDeviceRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "WindowCloser.h"
#include "YKRemConfigApi.h"
#include "network/CNetworkCfgRules.h"
#include "ui_DlgPPPOESettings.h"

namespace YKConfig {

// The window that hosts the page becomes its parent.
CPPPOESettings::CPPPOESettings(QWidget*)
    : CBaseDlgWithBusiness(nullptr, false, false, false, false, true), m_ui(std::make_unique<Ui_DlgPPPOESettings>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetShowCancelBtn(false);
    SetConfirmBtnText(tr("Apply"));
    RemoveMargin();
    SetBottomFixLocation(false);
    SetOKBtnPos(m_ui->m_plineEdit_ConfirmPassword);
    RouteConfirmToSave(this, &CPPPOESettings::SlotSettings);
    // Counted in the device's code page, the bytes it stores them in: a
    // name of multi-byte characters is never cut short on storing, and a
    // password never stops matching what the operator typed.
    m_ui->m_plineEdit_User->setValidator(new CDeviceRegExpValidator(CNetworkCfgRules::kPppoeUserBytes, this));
    for (QLineEdit* password : {m_ui->m_plineEdit_Password, m_ui->m_plineEdit_ConfirmPassword}) {
        password->setValidator(new CDeviceRegExpValidator(CNetworkCfgRules::kPppoePasswordBytes, this));
    }
    connect(m_ui->m_pcheckBox_Enable, &QCheckBox::stateChanged, this, &CPPPOESettings::SetAllState);
    connect(m_ui->m_pBtnApply, &QPushButton::clicked, this, &CPPPOESettings::SlotSettings);
}

CPPPOESettings::~CPPPOESettings() = default;

bool CPPPOESettings::ShowWnd() {
    ShowPPPOEInfo(1);
    return true;
}

void CPPPOESettings::ShowPPPOEInfo(int dhcpAndPppoe) {
    m_iDHCPAndPPPoE = dhcpAndPppoe;
    NET_DVR_NETCFG_V30 record{};
    m_bRead =
        m_pDevConfigUnify != nullptr && m_pDevConfigUnify->GetConfig(CNetworkCfgRules::kConfigId, &record, 0) != 0;
    setEnabled(m_bRead);
    if (!m_bRead && m_pDevConfigUnify != nullptr) {
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowLastErrorInfoInConfig(this, tr("PPPoE Settings"), true, true);
        }
    }
    m_struPPPoE = record.pppoe;
    const SPppoeForm form = CNetworkCfgRules::PppoeForm(m_struPPPoE);
    m_ui->m_pcheckBox_Enable->setChecked(form.enabled);
    m_ui->m_plineEdit_IP->setText(CNetworkCfgRules::PppoeAddress(m_struPPPoE));
    m_ui->m_plineEdit_User->setText(form.userName);
    m_ui->m_plineEdit_Password->setText(form.password);
    m_ui->m_plineEdit_ConfirmPassword->setText(form.confirm);
    const int offered = CNetworkCfgRules::PppoeOffered(record.dhcp, dhcpAndPppoe);
    if (offered >= 0) {
        m_ui->m_pcheckBox_Enable->setEnabled(offered == 1);
        m_ui->m_pBtnApply->setEnabled(offered == 1);
    }
    ShowAllState(form.enabled ? 1 : 0);
}

void CPPPOESettings::ShowAllState(int on) {
    for (QWidget* edit :
         {static_cast<QWidget*>(m_ui->m_plineEdit_User), static_cast<QWidget*>(m_ui->m_plineEdit_Password),
          static_cast<QWidget*>(m_ui->m_plineEdit_ConfirmPassword)}) {
        edit->setEnabled(on != 0);
    }
}

void CPPPOESettings::SetAllState() { ShowAllState(m_ui->m_pcheckBox_Enable->isChecked() ? 1 : 0); }

void CPPPOESettings::SlotSettings() {
    // While Apply is not offered (nothing read, or DHCP on where the device
    // cannot dial with it) no key saves behind its back either.
    CDevConfigUnify* hub = m_pDevConfigUnify;
    if (!m_bRead || hub == nullptr || !m_ui->m_pBtnApply->isEnabled()) {
        return;
    }
    SPppoeForm form;
    form.enabled = m_ui->m_pcheckBox_Enable->isChecked();
    form.userName = m_ui->m_plineEdit_User->text();
    form.password = m_ui->m_plineEdit_Password->text();
    form.confirm = m_ui->m_plineEdit_ConfirmPassword->text();
    const bool rebootAfterChange = hub->GetBasicAbility().m_software.NeedReboot.PPPoEChange;
    const SPppoeRefusal refusal = CNetworkCfgRules::CheckPppoe(form);
    if (refusal.Refused()) {
        QWidget* field = refusal.field == EPppoeField::UserName   ? static_cast<QWidget*>(m_ui->m_plineEdit_User)
                         : refusal.field == EPppoeField::Password ? static_cast<QWidget*>(m_ui->m_plineEdit_Password)
                                                                  : m_ui->m_plineEdit_ConfirmPassword;
        RefuseField(this, field, refusal.message);
        return;
    }
    CNetworkCfgRules::StorePppoe(form, m_struPPPoE);
    // Asked of the device itself: the address it dialled up since the page
    // was shown, and every byte other pages do not hold, go back as it has
    // them now.
    NET_DVR_NETCFG_V30 fresh{};
    if (!ReadConfigForSave(this, hub, CNetworkCfgRules::kConfigId, &fresh, sizeof(fresh), 1)) {
        return;
    }
    CNetworkCfgRules::MergePppoe(m_struPPPoE, fresh);
    bool sent = false;
    WriteConfigRecord(this, hub, CNetworkCfgRules::kConfigId, &fresh, &sent);
    if (sent && rebootAfterChange) {
        AskReboot();
    }
}

void CPPPOESettings::AskReboot() {
    if (CWarnInfoDlg::CheckMessageInfo(
            tr("Information"), tr("Set PPPoE config successful, reboot to make all changes take effect, reboot now?"),
            this) != 1) {
        return;
    }
    CDevConfigUnify* hub = m_pDevConfigUnify;
    CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance();
    if (hub->RebootDevice() == 0) {
        if (service != nullptr) {
            service->ShowLastErrorInfo(this, QString(), true);
        }
        return;
    }
    if (service != nullptr) {
        service->ShowInformation(tr("Reboot successful."), this);
    }
    CloseConfigWindow(hub->GetHandle(), YK_REM_MSGTYPE_DEVICE_REBOOT);
}

void CPPPOESettings::keyPressEvent(QKeyEvent* e) {
    if (IsSaveKey(e)) {
        SlotSettings();
        e->accept();
        return;
    }
    CBaseDlgWithBusiness::keyPressEvent(e);
}

}  // namespace YKConfig

#include "network/CNetAdvanceSettings.h"

#include <cstring>

#include <QKeyEvent>

#include "CDevConfigUnify.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "network/CNetworkCfgRules.h"
#include "ui_DlgAdvanceSettings.h"

namespace YKConfig {

namespace {

const int kIpv4Bytes = 15;
const int kIpv6Bytes = 128;

}  // namespace

CNetAdvanceSettings::CNetAdvanceSettings(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true), m_ui(std::make_unique<Ui_DlgAdvanceSettings>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    connect(m_ui->m_pBtnApply, &QPushButton::clicked, this, &CNetAdvanceSettings::SlotSettings);
    m_ui->m_plineEdit_DNS1->setValidator(new CRegExpValidator(kIpv4Bytes, this));
    m_ui->m_pEditDNS1IPv6->setValidator(new CRegExpValidator(kIpv6Bytes, this));
    m_ui->m_plineEdit_DNS2->setValidator(new CRegExpValidator(kIpv4Bytes, this));
    m_ui->m_pEditDNS2IPv6->setValidator(new CRegExpValidator(kIpv6Bytes, this));
    m_ui->m_plineEdit_HostIP->setValidator(new CRegExpValidator(kIpv4Bytes, this));
    m_ui->lineEditAlarmIPv6->setValidator(new CRegExpValidator(kIpv6Bytes, this));
    m_ui->m_plineEdit_HostPort->setValidator(new CIntValidator(0, 65535, this));
    m_ui->m_plineEdit_HostPort->setToolTip(tr("Alarm host port ranges from 0 to 65535."));
    // Nothing to save until a record was read.
    m_ui->m_pBtnApply->setEnabled(false);
}

CNetAdvanceSettings::~CNetAdvanceSettings() = default;

bool CNetAdvanceSettings::ShowWnd() {
    ShowAdvanceInfo();
    return true;
}

bool CNetAdvanceSettings::Ipv6Support() const {
    return m_pDevConfigUnify != nullptr && m_pDevConfigUnify->GetBasicAbility().m_software.Ipv6Support;
}

void CNetAdvanceSettings::ShowAdvanceInfo() {
    std::memset(&m_struNetCfg, 0, sizeof(m_struNetCfg));
    m_bRead = m_pDevConfigUnify != nullptr &&
              m_pDevConfigUnify->GetConfig(CNetworkCfgRules::kConfigId, &m_struNetCfg, 0) != 0;
    if (!m_bRead && m_pDevConfigUnify != nullptr) {
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowLastErrorInfoInConfig(this, tr("Advance Network Settings"), true, true);
        }
    }
    const SNetAdvanceRecords records = CNetworkCfgRules::AdvanceRecords(m_struNetCfg);
    m_struDnsServer1 = records.dnsServer1;
    m_struDnsServer2 = records.dnsServer2;
    m_struAlarmHostIp = records.alarmHost;
    m_wAlarmHostPort = records.alarmHostPort;

    const int deviceType = m_pDevConfigUnify != nullptr ? m_pDevConfigUnify->GetDeviceType() : 0;
    if (m_bRead) {
        const bool editable = CNetworkCfgRules::AdvanceDnsEditable(m_struNetCfg, deviceType);
        m_ui->m_plineEdit_DNS1->setEnabled(editable);
        m_ui->m_plineEdit_DNS2->setEnabled(editable);
    } else if (deviceType == CNetworkCfgRules::kNoDnsEditDeviceType) {
        m_ui->m_plineEdit_DNS1->setEnabled(false);
        m_ui->m_plineEdit_DNS2->setEnabled(false);
    }
    const bool ipv6 = Ipv6Support();
    const SNetAdvanceForm form = CNetworkCfgRules::AdvanceForm(records, ipv6);
    m_ui->m_plineEdit_DNS1->setText(form.dns1);
    m_ui->m_plineEdit_DNS2->setText(form.dns2);
    for (QWidget* w : {static_cast<QWidget*>(m_ui->labelDNS1IPv6), static_cast<QWidget*>(m_ui->m_pEditDNS1IPv6),
                       static_cast<QWidget*>(m_ui->labelDNS2IPv6), static_cast<QWidget*>(m_ui->m_pEditDNS2IPv6),
                       static_cast<QWidget*>(m_ui->labelAlarmIPv6), static_cast<QWidget*>(m_ui->lineEditAlarmIPv6)}) {
        w->setVisible(ipv6);
    }
    if (ipv6) {
        m_ui->m_pEditDNS1IPv6->setText(form.dns1Ipv6);
        m_ui->m_pEditDNS2IPv6->setText(form.dns2Ipv6);
        m_ui->lineEditAlarmIPv6->setText(form.alarmHostIpv6);
    }
    m_ui->m_plineEdit_HostIP->setText(form.alarmHost);
    m_ui->m_plineEdit_HostPort->setText(form.alarmHostPort);
    m_ui->m_pBtnApply->setEnabled(m_bRead);
}

QLineEdit* CNetAdvanceSettings::Edit(ENetAdvanceField field) const {
    switch (field) {
        case ENetAdvanceField::Dns1:
            return m_ui->m_plineEdit_DNS1;
        case ENetAdvanceField::Dns1Ipv6:
            return m_ui->m_pEditDNS1IPv6;
        case ENetAdvanceField::Dns2:
            return m_ui->m_plineEdit_DNS2;
        case ENetAdvanceField::Dns2Ipv6:
            return m_ui->m_pEditDNS2IPv6;
        case ENetAdvanceField::AlarmHost:
            return m_ui->m_plineEdit_HostIP;
        case ENetAdvanceField::AlarmHostIpv6:
            return m_ui->lineEditAlarmIPv6;
        case ENetAdvanceField::None:
            break;
    }
    return nullptr;
}

void CNetAdvanceSettings::SlotSettings() {
    if (!m_bRead || m_pDevConfigUnify == nullptr) {
        return;
    }
    const bool ipv6 = Ipv6Support();
    SNetAdvanceForm form;
    form.dns1 = m_ui->m_plineEdit_DNS1->text();
    form.dns2 = m_ui->m_plineEdit_DNS2->text();
    form.alarmHost = m_ui->m_plineEdit_HostIP->text();
    form.alarmHostPort = m_ui->m_plineEdit_HostPort->text();
    if (ipv6) {
        form.dns1Ipv6 = m_ui->m_pEditDNS1IPv6->text();
        form.dns2Ipv6 = m_ui->m_pEditDNS2IPv6->text();
        form.alarmHostIpv6 = m_ui->lineEditAlarmIPv6->text();
    }
    const SNetAdvanceRefusal refusal = CNetworkCfgRules::CheckAdvance(form, ipv6);
    if (refusal.Refused()) {
        RefuseField(this, Edit(refusal.field), refusal.message);
        return;
    }
    SNetAdvanceRecords records{m_struDnsServer1, m_struDnsServer2, m_struAlarmHostIp, m_wAlarmHostPort};
    CNetworkCfgRules::StoreAdvance(form, ipv6, records);
    NET_DVR_NETCFG_V30 fresh{};
    if (!ReadConfigForSave(this, m_pDevConfigUnify, CNetworkCfgRules::kConfigId, &fresh, sizeof(fresh))) {
        return;
    }
    m_struDnsServer1 = records.dnsServer1;
    m_struDnsServer2 = records.dnsServer2;
    m_struAlarmHostIp = records.alarmHost;
    m_wAlarmHostPort = records.alarmHostPort;
    CNetworkCfgRules::MergeAdvance(records, fresh);
    WriteConfigRecord(this, m_pDevConfigUnify, CNetworkCfgRules::kConfigId, &fresh);
}

void CNetAdvanceSettings::keyPressEvent(QKeyEvent* e) {
    if (IsSaveKey(e)) {
        SlotSettings();
        e->accept();
        return;
    }
    CBaseDlgWithBusiness::keyPressEvent(e);
}

}  // namespace YKConfig

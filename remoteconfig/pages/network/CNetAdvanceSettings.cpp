/*
 * Shows the two DNS servers and the alarm host of the network record and writes them back without
 * touching that record's other fields. ShowForm splits the record into member copies and fills the
 * edits from them. On a save FormFromWidgets checks the texts, applies them to a copy of those
 * members, reads the record again and merges the result into the fresh bytes. The members move on
 * only after that second read worked, so a failed one leaves them as they were shown.
 */
#include "network/CNetAdvanceSettings.h"

#include "CDevConfigUnify.h"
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

// The validators get this page as parent, so Qt deletes them with it; m_net is a reference to the
// slot AddSlot returns, not a record of its own.
CNetAdvanceSettings::CNetAdvanceSettings(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_DlgAdvanceSettings>()),
      m_net(AddSlot<NetWorkConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    connect(m_ui->m_pBtnApply, &QPushButton::clicked, this, &CRecordPage::Save);
    m_ui->m_plineEdit_DNS1->setValidator(new CRegExpValidator(kIpv4Bytes, this));
    m_ui->m_pEditDNS1IPv6->setValidator(new CRegExpValidator(kIpv6Bytes, this));
    m_ui->m_plineEdit_DNS2->setValidator(new CRegExpValidator(kIpv4Bytes, this));
    m_ui->m_pEditDNS2IPv6->setValidator(new CRegExpValidator(kIpv6Bytes, this));
    m_ui->m_plineEdit_HostIP->setValidator(new CRegExpValidator(kIpv4Bytes, this));
    m_ui->lineEditAlarmIPv6->setValidator(new CRegExpValidator(kIpv6Bytes, this));
    m_ui->m_plineEdit_HostPort->setValidator(new CIntValidator(0, 65535, this));
    m_ui->m_plineEdit_HostPort->setToolTip(tr("Alarm host port ranges from 0 to 65535."));
    ExplainRefusedKeys(m_ui->m_plineEdit_HostPort);
    // Nothing to save until a record was read.
    m_ui->m_pBtnApply->setEnabled(false);
}

CNetAdvanceSettings::~CNetAdvanceSettings() = default;

QString CNetAdvanceSettings::ReadFailureName() const { return tr("Advance Network Settings"); }

QPushButton* CNetAdvanceSettings::ApplyButton() { return m_ui->m_pBtnApply; }

// Without the basic abilities the answer is no: ShowForm then hides the IPv6 rows and
// FormFromWidgets leaves their texts empty.
bool CNetAdvanceSettings::Ipv6Support() const {
    const BasicCapability* basic = Context().Basic();
    return basic != nullptr && basic->m_software.Ipv6Support;
}

// The value returned is the base page's read result; the fallback in between changes only what is
// displayed.
bool CNetAdvanceSettings::ShowWnd() {
    const bool read = CRecordPage::ShowWnd();
    if (!AnySlotRead()) {
        // Shown without a record: the rows still follow the device's
        // abilities, and a device that never lets its DNS servers be edited
        // keeps them out of reach.
        ShowForm();
        CDevConfigUnify* hub = Context().Hub();
        if (hub != nullptr && hub->GetDeviceType() == CNetworkCfgRules::kNoDnsEditDeviceType) {
            m_ui->m_plineEdit_DNS1->setEnabled(false);
            m_ui->m_plineEdit_DNS2->setEnabled(false);
        }
    }
    return read;
}

void CNetAdvanceSettings::ShowForm() {
    // A zeroed record stands in when nothing was read, so the member copies and the edits are
    // still set to defined values instead of those of an earlier visit.
    const NET_DVR_NETCFG_V30 nothingRead{};
    const NET_DVR_NETCFG_V30& record = AnySlotRead() ? m_net.Get() : nothingRead;
    const SNetAdvanceRecords records = CNetworkCfgRules::AdvanceRecords(record);
    m_struDnsServer1 = records.dnsServer1;
    m_struDnsServer2 = records.dnsServer2;
    m_struAlarmHostIp = records.alarmHost;
    m_wAlarmHostPort = records.alarmHostPort;

    // Whether DNS can be edited depends on the record's content, so it is judged only on a record
    // that was read; for the other case ShowWnd decides by device type alone.
    if (AnySlotRead()) {
        CDevConfigUnify* hub = Context().Hub();
        const int deviceType = hub != nullptr ? hub->GetDeviceType() : 0;
        const bool editable = CNetworkCfgRules::AdvanceDnsEditable(record, deviceType);
        m_ui->m_plineEdit_DNS1->setEnabled(editable);
        m_ui->m_plineEdit_DNS2->setEnabled(editable);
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
}

// Maps the field named by a refused check to its widget; None gives a null pointer.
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

// The record may carry the general page's unsent edits; their reboot
// question is that page's to ask, not this one's.
bool CNetAdvanceSettings::AfterSend(bool) { return true; }

// The checks come before any record is touched, so a refused form leaves both the members and the
// slot unchanged.
SPageRefusal CNetAdvanceSettings::FormFromWidgets() {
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
        return {Edit(refusal.field), refusal.message};
    }
    // Work goes on in a local copy that starts from the records as shown; the members take it over
    // only once the read below succeeded.
    SNetAdvanceRecords records{m_struDnsServer1, m_struDnsServer2, m_struAlarmHostIp, m_wAlarmHostPort};
    CNetworkCfgRules::StoreAdvance(form, ipv6, records);
    // The hub's working copy as it stands now: the bytes the general page
    // set since this page was shown go to the device unchanged.
    if (!m_net.Read().ok()) {
        Context().ShowLastError(this);
        // The error was already shown, so this refusal carries no text of its own.
        return {this, QString(), false, true};
    }
    m_struDnsServer1 = records.dnsServer1;
    m_struDnsServer2 = records.dnsServer2;
    m_struAlarmHostIp = records.alarmHost;
    m_wAlarmHostPort = records.alarmHostPort;
    // The merge starts from the bytes just read, not from those ShowForm saw, and Put hands the
    // slot the whole record again.
    NET_DVR_NETCFG_V30 fresh = m_net.Get();
    CNetworkCfgRules::MergeAdvance(records, fresh);
    m_net.Put(fresh);
    return {};
}

}  // namespace YKConfig

/*
 * Shows and saves a device's general network settings: addresses, ports, MTU, IPv6 mode, work mode
 * of the NICs and RTSP port. ShowWnd takes the abilities first, then has the record slots read,
 * and ShowForm fits the widgets to both. The work-mode and NIC handlers refill the same widgets
 * from other records, and m_struNetMulti keeps the edits of a NIC that was left. On a save
 * FormFromWidgets checks and stages, SendSlots sends and gathers failures in m_listError, and
 * InformationAfterSave reports them or asks about the reboot.
 */
#include "network/CNetWorkGeneral.h"

#include <algorithm>
#include <cstring>

#include <QComboBox>
#include <QLineEdit>

#include "CDevConfigUnify.h"
#include "CSDKPortValidator.h"
#include "CWarnInfoDlg.h"
#include "Public/AddressValidate.h"
#include "Public/DeviceFieldText.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "RecordAnswer.h"
#include "YKConfigPageHelper.h"
#include "WindowCloser.h"
#include "Zul.h"
#include "ui_General.h"

namespace YKConfig {

namespace {

// Fifteen characters hold the longest dotted IPv4 text, 255.255.255.255.
const int kGeneralIpv4Bytes = 15;
const int kGeneralIpv6Bytes = 128;
const DWORD kGeneralNatCommand = 1110;
const DWORD kGeneralNatSize = 3980;
// This offset must stay below kGeneralNatSize, as ShowWnd indexes a buffer of exactly that many
// bytes with it: 3916 is inside 3980.
const size_t kGeneralNatEnabledOffset = 3916;
const int kGeneralRecordDelivered = 1000;
const int kGeneralRecordNotReady = 1001;

// The label may be null, the field may not. Setting both together matters beyond looks, because
// GatherForm derives its "shown" flags from whether the field is hidden.
void GeneralRowShown(QWidget* label, QWidget* field, bool shown) {
    if (label != nullptr) {
        label->setVisible(shown);
    }
    field->setVisible(shown);
}

QString GeneralDecimal(unsigned value) { return QString::number(value); }

// The hub's working copy of a record, for a look that must not count as the
// page's read: zeros when it cannot be read.
template <class Accessor>
typename RecordRow<Accessor>::Record GeneralHubCopy(CDevConfigUnify* hub) {
    // A slot of its own is used, so the page's slots keep their WasRead state; a failed read here
    // neither blocks nor allows a later save.
    CRecordSlot<Accessor> slot(hub, -1);
    slot.Read();
    return slot.Get();
}

}  // namespace

// The RTSP condition is a lambda that looks at m_basicAbility when it is called, not now. ShowWnd
// therefore has to fill that member before it calls the base page's ShowWnd, or the decision would
// rest on the abilities of an earlier visit.
CNetWorkGeneral::CNetWorkGeneral(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_General>()),
      m_bond(AddSlot<NetworkBondingConfig>()),
      m_net(AddSlot<NetWorkConfig>()),
      // Only a device with RTSP has the record to read.
      m_rtsp(AddSlot<RTSPConfig>(-1, [this] { return m_basicAbility.m_software.RtspSupport; })),
      m_multi(AddSlot<NetworkMultiConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    connect(m_ui->m_BtnApplyNetwork, &QPushButton::clicked, this, &CNetWorkGeneral::OnSlotApply);
    ConnectWorkModes(true);
    connect(m_ui->m_pcheckBox_ObtainAuto, &QCheckBox::stateChanged, this, &CNetWorkGeneral::OnNet1DHCPStateChanged);
    connect(m_ui->m_pcheckBox_ObtainAuto_6, &QCheckBox::stateChanged, this, &CNetWorkGeneral::OnNet2DHCPStateChanged);
    connect(m_ui->combIPv6Mode1, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CNetWorkGeneral::ChangeIPv6Mode);
    ConnectNicSelector(true);
    m_ui->m_plineEdit_IPAddress->setValidator(new CRegExpValidator(kGeneralIpv4Bytes, this));
    m_ui->m_plineEdit_Mask->setValidator(new CRegExpValidator(kGeneralIpv4Bytes, this));
    m_ui->m_plineEdit_Gateway->setValidator(new CRegExpValidator(kGeneralIpv4Bytes, this));
    m_ui->m_plineEdit_Multicast->setValidator(new CRegExpValidator(kGeneralIpv4Bytes, this));
    m_ui->lineEditGatewayIPv6->setValidator(new CRegExpValidator(kGeneralIpv6Bytes, this));
    m_ui->m_plineEdit_IPv6Address->setMaxLength(kGeneralIpv6Bytes);
    m_ui->m_plineEdit_MAC->setReadOnly(true);
    m_ui->m_plineEdit_MAC_6->setReadOnly(true);
    m_ui->m_plineEdit_DevicePort->setValidator(new CSDKPortValidator(this));
    m_ui->m_plineEdit_HttpPort->setValidator(new CIntValidator(1, 65535, this));
    m_ui->m_plineEdit_RtspPort->setValidator(new CIntValidator(1, 65535, this));
    // Kept as a member because ShowForm narrows or resets this one validator's range for the
    // device at hand; 500 to 9676 is the range used when the device states none.
    m_pMtuRule = new CIntValidator(500, 9676, this);
    m_ui->m_plineEdit_MTU->setValidator(m_pMtuRule);
    // Nothing to save until a load read a record.
    m_ui->m_BtnApplyNetwork->setEnabled(false);
}

CNetWorkGeneral::~CNetWorkGeneral() = default;

// Connects or disconnects one index handler, so that a list can be refilled without the handler
// running on half-filled content. Qt::UniqueConnection makes a repeated "on" harmless: a second
// connection would run the handler twice for one change. Callers that switch a handler off must
// switch it on again on their way out.
void CNetWorkGeneral::ConnectIndexSlot(QComboBox* combo, void (CNetWorkGeneral::*slot)(int), bool on) {
    if (on) {
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, slot, Qt::UniqueConnection);
    } else {
        disconnect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, slot);
    }
}

void CNetWorkGeneral::ConnectNicSelector(bool on) {
    ConnectIndexSlot(m_ui->m_pcomboBox_NIC, &CNetWorkGeneral::OnNICCBoxChanged, on);
}

void CNetWorkGeneral::ConnectWorkModes(bool on) {
    ConnectIndexSlot(m_ui->m_pNetWorkModeComboBox, &CNetWorkGeneral::OnSlotNewWorkModeChanged, on);
}

bool CNetWorkGeneral::Ipv6Support() const { return m_basicAbility.m_software.Ipv6Support; }

// True only when the device both knows the rule and has it enabled; for example capable but not
// enabled gives false. On false, an active PPPoE link makes ShowForm and the work-mode handler
// clear and lock the DHCP box.
bool CNetWorkGeneral::DhcpMayStayWithPppoe() const {
    const DHCPandPPPoE& rule = m_netAppAbility.net.dhcpAndPPPoE;
    return rule.m_bCapable && rule.enabled;
}

// Looks for the exact text "IPV6" among the options the hub reports now, not in the page's own
// copy of the abilities. Without a hub the answer is no.
bool CNetWorkGeneral::IsSupportIPV6ForMultiCast() const {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return false;
    }
    const std::vector<std::string>& options = hub->GetNetAppAbility().net.multicastIpAddr.m_options;
    return std::find(options.begin(), options.end(), "IPV6") != options.end();
}

// A token that NicTypeOfToken answers with 0 adds no item, so 0 never becomes a selectable type.
// The code is kept as the item's data, which is what findData and GatherForm work with; the text
// is for display.
void CNetWorkGeneral::AddNetworkType(CComboBox* combo, std::string token) {
    const int code = CNetworkCfgRules::NicTypeOfToken(token);
    if (combo == nullptr || code == 0) {
        return;
    }
    combo->addItem(CNetworkCfgRules::NicTypeText(code), code);
}

// With the index signal connected, clearing the list and adding its first item each change the
// current index and so run the combo's handler. Callers that cannot have that disconnect the
// handler first.
void CNetWorkGeneral::FillCombo(QComboBox* combo, const std::vector<SNetChoice>& items) {
    combo->clear();
    for (const SNetChoice& item : items) {
        combo->addItem(item.text, item.data);
    }
}

// Despite the name, true shows the second card and false hides it. The children are set one by one
// as well, so that none keeps a visibility state of its own that differs from the container's.
void CNetWorkGeneral::SetCard2Hide(bool show) {
    m_ui->m_pLaNic1->setVisible(show);
    m_ui->m_pLineNic1->setVisible(show);
    m_ui->m_pWidgetNic2->setVisible(show);
    for (QWidget* child : m_ui->m_pWidgetNic2->findChildren<QWidget*>()) {
        child->setVisible(show);
    }
    // The style text is appended to what is there, so the test for its first rule keeps a repeated
    // load from adding it again and again.
    if (!show && !m_ui->m_pWidgetNic1->styleSheet().contains(QStringLiteral("QLabel{ min-width: 150 }"))) {
        m_ui->m_pWidgetNic1->setStyleSheet(m_ui->m_pWidgetNic1->styleSheet() +
                                           QStringLiteral(" QLabel{ min-width: 150 }") +
                                           QStringLiteral(" QLineEdit{min-width: 160;max-width: 160}") +
                                           // A MAC address needs more room than the other values.
                                           QStringLiteral(" QLineEdit#m_plineEdit_MAC{min-width: 170;max-width: 170}") +
                                           QStringLiteral(" QComboBox{min-width: 160;max-width: 160}"));
        m_ui->m_pLaNic1->setStyleSheet(QStringLiteral("min-width: 0"));
    }
}

// Hides the IPv6 rows of both cards except the first card's gateway row, which ShowForm shows or
// hides itself together with the gateway text.
void CNetWorkGeneral::HideIPv6() {
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_ui->labelIPv6Mode1, m_ui->combIPv6Mode1, m_ui->m_plabelIPv6, m_ui->m_plineEdit_IPv6Address,
             m_ui->labelIPv6AutoAddress1, m_ui->combIPv6Address1, m_ui->labelSubnetPrefixLength1,
             m_ui->lineEditSubnetPrefixLength1, m_ui->label_6, m_ui->m_plineEdit_IPv6Address_6,
             m_ui->labelIPv6AutoAddress2, m_ui->combIPv6Address2, m_ui->labelIPv6Mode1_2, m_ui->combIPv6Mode2,
             m_ui->labelSubnetPrefixLength2, m_ui->lineEditSubnetPrefixLength2, m_ui->labelGatewayIPv6_2,
             m_ui->lineEditGatewayIPv6_2}) {
        w->hide();
    }
}

int CNetWorkGeneral::SubnetPrefixLength(QString mask) { return CNetworkCfgRules::SubnetPrefixLength(mask); }

QString CNetWorkGeneral::IPv6Mask(int length) { return CNetworkCfgRules::IPv6Mask(length); }

// Loads the page in a fixed order: abilities, flags of the previous visit, device type and NAT
// state first, then the records. ShowForm uses all of the former, so none of them may move behind
// the base page's ShowWnd. The result tells only whether the network record was read; a missing
// bond, multi-NIC or RTSP record does not turn it false.
bool CNetWorkGeneral::ShowWnd() {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return CRecordPage::ShowWnd();
    }
    // 1, 2
    m_basicAbility = hub->GetBasicAbility();
    m_netAppAbility = hub->GetNetAppAbility();
    // -1 means that no work mode was loaded; ShowForm replaces it only when the records name one.
    // The two flags after it collect reasons for a reboot or for closing the window during a save,
    // and must not carry over from an earlier visit.
    m_nWorkMode = -1;
    m_bNeedReboot = false;
    m_bIpChanged = false;
    std::fill(std::begin(m_bNicStored), std::end(m_bNicStored), false);
    m_ui->m_plineEdit_DevicePort->setToolTip(GetDevicePortTooltipString());
    m_ui->m_plineEdit_HttpPort->setToolTip(tr("Http port ranges from 1 to 65535."));
    m_ui->m_plineEdit_RtspPort->setToolTip(tr("Rtsp port ranges from 1 to 65535."));
    m_ui->m_plineEdit_IPv6Address->setEnabled(true);

    // 3: the device type; a device whose configuration cannot be read is
    // taken as the type its login reported.
    m_nDeviceType = DeviceTypeNow();

    // 6
    m_bNatDisabled = false;
    // Only a device with a matrix login is asked for its NAT record. A non-zero byte at the
    // enabled offset locks the whole page; a failed or short read counts as "not enabled" and
    // leaves the page usable.
    if (hub->GetMatrixUserID() >= 0) {
        std::vector<BYTE> nat(kGeneralNatSize, 0);
        const DWORD size = kGeneralNatSize;
        // The first four bytes of the request state the record's size; they are copied in because
        // the buffer is plain bytes and not a struct.
        std::memcpy(nat.data(), &size, sizeof(size));
        unsigned returned = 0;
        bool natRead = Context().Services().GetDVRConfig(hub->GetMatrixUserID(), kGeneralNatCommand, -1, nat.data(),
                                                         kGeneralNatSize, &returned);
        // Part of the record is no answer: its zeros are no NAT setting.
        if (natRead && !RecordBytesTakeWhole(nat.data(), kGeneralNatSize, true, returned)) {
            uint32_t stated = 0;
            std::memcpy(&stated, nat.data(), sizeof(stated));
            RecordAnswer::RecordShort(returned, stated, kGeneralNatSize);
            natRead = false;
        }
        if (natRead && nat[kGeneralNatEnabledOffset] != 0) {
            m_bNatDisabled = true;
        } else {
            setEnabled(true);
        }
    } else {
        setEnabled(true);
    }

    // The records, each failure named once; then the form, which follows
    // the device's documents even when no record could be read.
    CRecordPage::ShowWnd();
    // With no record read at all the form is still built here, from the abilities and from zeroed
    // or earlier record contents.
    if (!AnySlotRead()) {
        ShowForm();
    }
    // A device that lacks the bond or the multi-NIC record has one NIC; it
    // still has this page.
    setEnabled(!m_bNatDisabled);
    return m_net.WasRead();
}

// Translates a record's id into the word used in its failure message; an id that belongs to none
// of the four slots gives an empty string.
QString CNetWorkGeneral::ReadFailureNameOf(int configId) const {
    switch (configId) {
        case CRecordSlot<NetWorkConfig>::ConfigId():
            return tr("net");
        case CRecordSlot<NetworkBondingConfig>::ConfigId():
            return tr("bonding");
        case CRecordSlot<NetworkMultiConfig>::ConfigId():
            return tr("multi net");
        case CRecordSlot<RTSPConfig>::ConfigId():
            return tr("RTSP");
        default:
            break;
    }
    return QString();
}

QPushButton* CNetWorkGeneral::ApplyButton() { return m_ui->m_BtnApplyNetwork; }

// Prefers the type in the device's own configuration, then the type the hub holds from the login.
// Without a hub the last known type stays.
int CNetWorkGeneral::DeviceTypeNow() const {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return m_nDeviceType;
    }
    CRecordSlot<SoftHardwareConfig> device = hub->Record<SoftHardwareConfig>();
    return device.Read().ok() ? device.Get().wDevType : hub->GetDeviceType();
}

// Fits every row to the abilities and the records. The order of the steps matters, because several
// handlers called on the way enable widgets again that an earlier step had locked; the PPPoE,
// device-type and NAT locks are therefore applied again or last.
void CNetWorkGeneral::ShowForm() {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return;
    }
    // A record never read shows as zeros: not bonded, fewer than two NICs.
    const NET_DVR_NETWORK_BONDING& bond = m_bond.Get();
    // Only a record that was read replaces the page's copy; otherwise the copy keeps what it held,
    // so the steps below have something to show.
    if (m_net.WasRead()) {
        m_struNetCfg = m_net.Get();
    }
    const NetworkInterface& interfaces = m_netAppAbility.net.networkInterface;
    const NetworkInterfaceEntry* firstEntry =
        interfaces.networkInterfaceEntries.empty() ? nullptr : &interfaces.networkInterfaceEntries.front();

    // 4
    if (interfaces.m_bCapable) {
        // The first interface entry supplies the type list and the MTU limits for the page. The
        // pointer is null when the device lists no entry, whatever number it reports, so both are
        // tested before it is used.
        if (interfaces.networkInterfaceNum >= 1 && firstEntry != nullptr) {
            FillCombo(m_ui->m_pcomboBox_NICType, CNetworkCfgRules::NicTypeItems(firstEntry->type.m_options));
            m_pMtuRule->setRange(static_cast<int>(firstEntry->mtu.m_nMin), static_cast<int>(firstEntry->mtu.m_nMax));
            m_ui->m_plineEdit_MTU->setToolTip(
                tr("MTU ranges from %1 to %2.").arg(firstEntry->mtu.m_nMin).arg(firstEntry->mtu.m_nMax));
        }
        m_ui->m_plineEdit_Multicast->setValidator(
            new CRegExpValidator(IsSupportIPV6ForMultiCast() ? kGeneralIpv6Bytes : kGeneralIpv4Bytes, this));
    } else {
        FillCombo(m_ui->m_pcomboBox_NICType, CNetworkCfgRules::AllNicTypeItems());
        m_pMtuRule->setRange(500, 9676);
        m_ui->m_plineEdit_MTU->setToolTip(tr("MTU ranges from 500 to 9676."));
        m_ui->m_plineEdit_Multicast->setValidator(new CRegExpValidator(kGeneralIpv6Bytes, this));
    }
    NET_DVR_ETHERNET_V30& nic1 = m_struNetCfg.struEtherNet[0];

    // 5
    m_ui->m_pcheckBox_ObtainAuto->setVisible(CNetworkCfgRules::DhcpShown(m_nDeviceType, m_struNetCfg.dhcp));

    // 7
    const bool mtuCapable =
        firstEntry != nullptr && m_netAppAbility.net.networkInterface.networkInterfaceEntries.front().mtu.m_bCapable;
    // This test stands apart from the interface ability above: the MTU row is shown only if the
    // first entry itself declares MTU support, and the range is then set from that entry.
    if (mtuCapable) {
        m_pMtuRule->setRange(static_cast<int>(firstEntry->mtu.m_nMin), static_cast<int>(firstEntry->mtu.m_nMax));
        m_ui->m_plineEdit_MTU->setToolTip(
            tr("MTU ranges from %1 to %2.").arg(firstEntry->mtu.m_nMin).arg(firstEntry->mtu.m_nMax));
    }
    GeneralRowShown(m_ui->m_pMtuLabel, m_ui->m_plineEdit_MTU, mtuCapable);
    GeneralRowShown(m_ui->m_pMulticastLabel, m_ui->m_plineEdit_Multicast,
                    m_netAppAbility.net.multicastIpAddr.m_bCapable);

    // 8
    GeneralRowShown(m_ui->m_pNetWorkModeLabel, m_ui->m_pNetWorkModeComboBox, false);
    GeneralRowShown(m_ui->m_plabel_DefaultRoute, m_ui->m_pDefaultRouteComboBox, false);
    GeneralRowShown(m_ui->m_plabel_MainNic, m_ui->m_pMainNicComboBox, false);
    SetCard2Hide(false);

    // 9
    m_ui->m_plineEdit_IPAddress->setText(DeviceFieldText(nic1.address.sIpV4, true));
    // Starting with all these rows hidden means ControlIPv6Display only has to show what applies,
    // and rows from an earlier visit in another mode do not remain.
    HideIPv6();
    ControlIPv6Display(m_struNetCfg);

    // 10, 11
    const bool pppoeBlocksDhcp = !DhcpMayStayWithPppoe() && m_struNetCfg.pppoe.pppoeEnabled == 1;
    // PPPoE and DHCP exclude each other here unless the device allows both. Take pppoeEnabled 1 on
    // a device without that permission: the box is cleared and locked, and so is the gateway. With
    // PPPoE off the same controls are released again, which undoes the lock of an earlier visit.
    if (!DhcpMayStayWithPppoe()) {
        if (pppoeBlocksDhcp) {
            m_ui->m_pcheckBox_ObtainAuto->setChecked(false);
            m_ui->m_pcheckBox_ObtainAuto->setEnabled(false);
            m_ui->m_plineEdit_Gateway->setEnabled(false);
        } else {
            m_ui->m_pcheckBox_ObtainAuto->setEnabled(true);
            m_ui->m_plineEdit_Gateway->setEnabled(true);
            m_ui->lineEditGatewayIPv6->setEnabled(true);
        }
    }
    if (m_struNetCfg.dhcp == 1) {
        m_ui->m_pcheckBox_ObtainAuto->setChecked(true);
        // Called by hand because setChecked emits no signal when the box already has that state,
        // and the address fields would then keep their old enabled state.
        OnNet1DHCPStateChanged(Qt::Checked);
    } else {
        m_ui->m_pcheckBox_ObtainAuto->setChecked(false);
        OnNet1DHCPStateChanged(Qt::Unchecked);
        // The handler just called enables the gateway for every unchecked box, so the PPPoE lock
        // has to be set a second time after it.
        if (pppoeBlocksDhcp) {
            m_ui->m_plineEdit_Gateway->setEnabled(false);
        }
    }

    // 12
    if (m_netAppAbility.net.networkInterface.m_bCapable && firstEntry != nullptr) {
        // The type list is built again from the device's tokens, and the selection below is made
        // against this final list. Clearing it after the selection would lose the chosen type.
        m_ui->m_pcomboBox_NICType->clear();
        for (const std::string& token : firstEntry->type.m_options) {
            AddNetworkType(m_ui->m_pcomboBox_NICType, token);
        }
    }
    // If the record's type is not in the list, findData gives -1 and nothing is selected;
    // GatherForm then reports type 0.
    m_ui->m_pcomboBox_NICType->setCurrentIndex(
        m_ui->m_pcomboBox_NICType->findData(static_cast<int>(nic1.dwNetInterface)));

    // 13
    m_ui->m_plineEdit_DevicePort->setText(GeneralDecimal(nic1.devicePort));
    m_ui->m_plineEdit_Mask->setText(DeviceFieldText(nic1.mask.sIpV4, true));
    m_ui->m_plineEdit_Mask->setReadOnly(false);
    m_ui->m_plineEdit_Gateway->setText(DeviceFieldText(m_struNetCfg.gateway.sIpV4, true));
    if (Ipv6Support()) {
        GeneralRowShown(m_ui->labelGatewayIPv6, m_ui->lineEditGatewayIPv6, true);
        m_ui->lineEditGatewayIPv6->setText(DeviceFieldText(m_struNetCfg.gateway.sIpV6, true));
    } else {
        GeneralRowShown(m_ui->labelGatewayIPv6, m_ui->lineEditGatewayIPv6, false);
    }
    m_ui->m_plineEdit_MAC->setText(CNetworkCfgRules::MacText(nic1.mac));

    // 14, 15
    m_ui->m_plineEdit_Multicast->setText(CNetworkCfgRules::MulticastText(m_struNetCfg.multicastAddress));
    // A port of 0 hides the row instead of showing a 0 that the validator's range of 1 to 65535
    // would not accept.
    if (m_struNetCfg.httpPortNo != 0) {
        GeneralRowShown(m_ui->label_164, m_ui->m_plineEdit_HttpPort, true);
        m_ui->m_plineEdit_HttpPort->setText(GeneralDecimal(m_struNetCfg.httpPortNo));
    } else {
        GeneralRowShown(m_ui->label_164, m_ui->m_plineEdit_HttpPort, false);
    }

    // 16: a device without RTSP, or whose RTSP record could not be read,
    // shows no RTSP row.
    GeneralRowShown(m_ui->label_21, m_ui->m_plineEdit_RtspPort,
                    m_basicAbility.m_software.RtspSupport && m_rtsp.WasRead());
    if (m_basicAbility.m_software.RtspSupport && m_rtsp.WasRead()) {
        m_ui->m_plineEdit_RtspPort->setText(GeneralDecimal(m_rtsp.Get().rtspPortNo));
    }

    // 17
    m_ui->m_plineEdit_MTU->setText(GeneralDecimal(nic1.mtuSize));

    // 18
    const NET_DVR_NETCFG_MULTI& multi = m_multi.Get();
    // Decides between the plain form and the one with work modes. Later code takes its cue from
    // whether the work-mode combo is hidden: the save skips the bond and multi-NIC records when it
    // is.
    if (CNetworkCfgRules::SingleNicForm(hub->GetNetAppAbility().net.networkInterface.networkInterfaceNum,
                                        multi.nicCount)) {
        GeneralRowShown(m_ui->m_pNetWorkModeLabel, m_ui->m_pNetWorkModeComboBox, false);
        GeneralRowShown(m_ui->m_plabelNIC, m_ui->m_pcomboBox_NIC, false);
    } else {
        GeneralRowShown(m_ui->m_pNetWorkModeLabel, m_ui->m_pNetWorkModeComboBox, true);
        // The list and the loaded mode are put in place first and the mode
        // shown once: run for the first item the fill selects, the mode's
        // handler would show a record of a mode the device is not in (the
        // bond's, all zeros on a recorder that bonds nothing).
        ConnectWorkModes(false);
        FillCombo(m_ui->m_pNetWorkModeComboBox,
                  CNetworkCfgRules::WorkModeItems(m_basicAbility.m_software.MultiNetworkCardMode));
        const std::vector<SNetChoice> nics = CNetworkCfgRules::NicItems(2, multi.nicCount);
        // The selector's handler would check and store the form for the NIC shown before, so it is
        // off while the list is replaced.
        ConnectNicSelector(false);
        FillCombo(m_ui->m_pcomboBox_NIC, nics);
        ConnectNicSelector(true);
        FillCombo(m_ui->m_pDefaultRouteComboBox, nics);
        FillCombo(m_ui->m_pMainNicComboBox, nics);
        const int mode = CNetworkCfgRules::LoadedWorkMode(bond, multi);
        m_ui->m_pcomboBox_NICType->setEnabled(bond.bondingEnabled == 0);
        // A bond the device marks invalid names no mode: the list stays at
        // its first item, which is shown.
        if (mode >= 0) {
            // m_nWorkMode remembers the mode the device is in; the save compares the chosen mode
            // with it to decide on a reboot.
            m_nWorkMode = mode;
            m_ui->m_pNetWorkModeComboBox->setCurrentIndex(m_ui->m_pNetWorkModeComboBox->findData(mode));
        }
        ConnectWorkModes(true);
        // Run by hand exactly once, since the signal was off while the index was set. It fills the
        // fields from the bond or the multi-NIC record and so replaces the texts set further up.
        OnSlotNewWorkModeChanged(m_ui->m_pNetWorkModeComboBox->currentIndex());
    }

    // 19, 20
    OnNet1DHCPStateChanged(m_ui->m_pcheckBox_ObtainAuto->checkState());
    // The work-mode handler may have changed the DHCP box, so the fields were matched to it once
    // more just above; that can enable the gateway again, and the PPPoE lock follows once more.
    if (pppoeBlocksDhcp) {
        m_ui->m_plineEdit_Gateway->setEnabled(false);
    }
    // This device type keeps these four controls locked whatever the mode handler enabled, which
    // is why the test stands after it. The same type is restarted through RebootDeviceEx after a
    // save.
    if (m_nDeviceType == CNetworkCfgRules::kRebootExType) {
        m_ui->m_pcomboBox_NICType->setEnabled(false);
        m_ui->m_plineEdit_Multicast->setEnabled(false);
        m_ui->m_plineEdit_DevicePort->setEnabled(false);
        m_ui->m_plineEdit_HttpPort->setEnabled(false);
    }

    // 21
    if (m_bNatDisabled) {
        setEnabled(false);
    }
}

// Address, mask and gateway can be typed only while the box is unchecked. The handler knows
// nothing of PPPoE: callers that need the gateway locked must do that after this has run, or after
// any setChecked that triggers it.
void CNetWorkGeneral::OnNet1DHCPStateChanged(int iState) {
    const bool manual = iState == Qt::Unchecked;
    m_ui->m_plineEdit_IPAddress->setEnabled(manual);
    m_ui->m_plineEdit_Mask->setEnabled(manual);
    m_ui->m_plineEdit_Gateway->setEnabled(manual);
}

// The same rule for the second card's fields. GatherForm reads none of them, so they have no part
// in a save.
void CNetWorkGeneral::OnNet2DHCPStateChanged(int iState) {
    const bool manual = iState == Qt::Unchecked;
    m_ui->m_plineEdit_IPAddress_6->setEnabled(manual);
    m_ui->m_plineEdit_Mask_6->setEnabled(manual);
    m_ui->m_plineEdit_Gateway_6->setEnabled(manual);
}

// Shows the IPv6 rows in one of two ways. A device that declares IPv6 addressing gets the mode
// list and the rows that belong to the mode; one that only supports IPv6 gets a single address
// field. The IPv6 gateway is not handled here.
void CNetWorkGeneral::ControlIPv6Display(NET_DVR_NETCFG_V30& netcfg) {
    if (!Ipv6Support()) {
        HideIPv6();
        return;
    }
    NET_DVR_ETHERNET_V30& nic1 = netcfg.struEtherNet[0];
    const IPv6Address& ipv6 = m_netAppAbility.net.ipv6Address;
    if (m_netAppAbility.m_bCapable && m_netAppAbility.net.m_bCapable && ipv6.m_bCapable) {
        GeneralRowShown(m_ui->labelIPv6Mode1, m_ui->combIPv6Mode1, true);
        // The mode combo's signal stays connected. Adding the first item therefore runs
        // ChangeIPv6Mode even on a repeated load, which brings back the rows HideIPv6 has just
        // hidden.
        FillCombo(m_ui->combIPv6Mode1, CNetworkCfgRules::Ipv6ModeItems(ipv6.ipv6Mode.m_options));
        // If the device's mode is not the first item, this runs ChangeIPv6Mode again for the right
        // one. A mode missing from the list gives index -1, whose invalid data the handler takes
        // as mode 0.
        m_ui->combIPv6Mode1->setCurrentIndex(m_ui->combIPv6Mode1->findData(static_cast<int>(netcfg.ipv6AddrMode)));
        // The manual rows hold NIC 1's address and prefix in every mode: a
        // switch to manual before Apply must not send an empty prefix, which
        // would clear the device's IPv6 mask.
        m_ui->m_plineEdit_IPv6Address->setText(DeviceFieldText(nic1.address.sIpV6, true));
        m_ui->m_plineEdit_IPv6Address->setCursorPosition(0);
        m_ui->lineEditSubnetPrefixLength1->setText(
            GeneralDecimal(static_cast<unsigned>(SubnetPrefixLength(DeviceFieldText(nic1.mask.sIpV6, true)))));
        // ReadIpv6List leaves the combo as it is when the device has no address list, so the one
        // address from the network record is put there instead. Mode 1 needs no entry, as it uses
        // the manual fields.
        if (netcfg.ipv6AddrMode != 1 && !ipv6.ipv6ListEnabled) {
            m_ui->combIPv6Address1->clear();
            m_ui->combIPv6Address1->addItem(DeviceFieldText(nic1.address.sIpV6, true));
        }
        return;
    }
    GeneralRowShown(m_ui->m_plabelIPv6, m_ui->m_plineEdit_IPv6Address, true);
    m_ui->m_plineEdit_IPv6Address->setText(DeviceFieldText(nic1.address.sIpV6, true));
    m_ui->m_plineEdit_IPv6Address->setCursorPosition(0);
}

// Mode 0 is router advertisement, 1 manual and 2 DHCP; an item without data counts as 0. Modes 0
// and 2 show addresses in the combo, which can be opened only in mode 0, while mode 1 shows
// address and prefix for typing. The last three lines make the manual fields and the IPv6 gateway
// editable in mode 1 alone, whichever branch ran.
void CNetWorkGeneral::ChangeIPv6Mode(int nIndex) {
    const QVariant data = m_ui->combIPv6Mode1->itemData(nIndex);
    const int mode = data.isValid() ? data.toInt() : 0;
    if (mode == 0) {
        m_ui->combIPv6Address1->setEnabled(true);
        IPv6RouterAdvertisement();
    } else if (mode == 1) {
        GeneralRowShown(m_ui->m_plabelIPv6, m_ui->m_plineEdit_IPv6Address, true);
        GeneralRowShown(m_ui->labelSubnetPrefixLength1, m_ui->lineEditSubnetPrefixLength1, true);
        GeneralRowShown(m_ui->labelIPv6AutoAddress1, m_ui->combIPv6Address1, false);
    } else if (mode == 2) {
        IPv6UseDHCP();
        m_ui->combIPv6Address1->setEnabled(false);
    }
    m_ui->m_plineEdit_IPv6Address->setEnabled(mode == 1);
    m_ui->lineEditSubnetPrefixLength1->setEnabled(mode == 1);
    m_ui->lineEditGatewayIPv6->setEnabled(mode == 1);
}

void CNetWorkGeneral::IPv6RouterAdvertisement() { ReadIpv6List(0); }

void CNetWorkGeneral::IPv6UseDHCP() { ReadIpv6List(2); }

// Switches to the address combo and fills it with those of the device's IPv6 addresses whose
// source equals the given number, 0 or 2. The rows are switched before the early return, so the
// display follows the mode even on a device that offers no list.
void CNetWorkGeneral::ReadIpv6List(int source) {
    GeneralRowShown(m_ui->m_plabelIPv6, m_ui->m_plineEdit_IPv6Address, false);
    GeneralRowShown(m_ui->labelSubnetPrefixLength1, m_ui->lineEditSubnetPrefixLength1, false);
    GeneralRowShown(m_ui->labelIPv6AutoAddress1, m_ui->combIPv6Address1, true);
    CDevConfigUnify* hub = Context().Hub();
    if (!m_netAppAbility.net.ipv6Address.ipv6ListEnabled || hub == nullptr) {
        return;
    }
    const NET_DVR_NETCFG_V30 netcfg = GeneralHubCopy<NetWorkConfig>(hub);
    NET_DVR_IPV6_ADDR_COND condition{};
    condition.conditionSize = sizeof(condition);
    // The query is tied to the first interface by its MAC address, taken from the hub's copy and
    // not from the text on the page.
    std::memcpy(condition.conditionMac, netcfg.struEtherNet[0].mac, sizeof(condition.conditionMac));
    IPageServices& sdk = Context().Services();
    const int handle =
        sdk.StartRemoteConfig(hub->GetUserID(), NET_DVR_GET_IPV6_LIST, &condition, sizeof(condition), nullptr, nullptr);
    // Leaving here keeps the combo's entries; they are cleared only once a query is really
    // running.
    if (handle == -1) {
        return;
    }
    m_ui->combIPv6Address1->clear();
    // A device that keeps answering "not ready" must not hold the page for
    // ever: it is asked at a pace, for a bounded time, on the program's clock.
    const uint64_t start = ZUL_GetTimeTick64();
    for (;;) {
        // Declared inside the loop so that each round starts with a zeroed record and no text of
        // the previous address can remain in it.
        NET_DVR_IPV6_ADDR record{};
        const int answer = sdk.GetNextRemoteConfig(handle, &record, sizeof(record));
        if (answer == kGeneralRecordDelivered) {
            if (record.ipv6Source == source) {
                m_ui->combIPv6Address1->addItem(DeviceFieldText(record.ipv6Text, true));
            }
        } else if (answer == kGeneralRecordNotReady) {
            // The time is looked at only on a "not ready" answer, so it never cuts off an address
            // that is being delivered. Both ticks are unsigned 64-bit values, and their difference
            // is the time since the query began.
            if (ZUL_GetTimeTick64() - start >= static_cast<uint64_t>(kIpv6ListWaitMs)) {
                break;
            }
            ZUL_Sleep(kIpv6ListPauseMs);
        } else {
            break;
        }
    }
    // Every way out of the loop is a break, so the handle is closed on a timeout and on an
    // unexpected answer too.
    sdk.StopRemoteConfig(handle);
}

// Fills the fields from an interface entry of the network record, while ShowNicRecord does it from
// a multi-NIC entry. This one also sets the device port, and leaves the DHCP box and the gateway
// to the caller because they are not taken from the entry.
void CNetWorkGeneral::UpdateLeftNetWidgetContent(NET_DVR_ETHERNET_V30& entry) {
    m_ui->m_plineEdit_IPAddress->setText(DeviceFieldText(entry.address.sIpV4, true));
    m_ui->m_plineEdit_Mask->setText(DeviceFieldText(entry.mask.sIpV4, true));
    m_ui->m_plineEdit_Mask->setReadOnly(false);
    if (Ipv6Support()) {
        m_ui->m_plineEdit_IPv6Address->setText(DeviceFieldText(entry.address.sIpV6, true));
        m_ui->m_plineEdit_IPv6Address->setCursorPosition(0);
        m_ui->lineEditSubnetPrefixLength1->setText(
            GeneralDecimal(static_cast<unsigned>(SubnetPrefixLength(DeviceFieldText(entry.mask.sIpV6, true)))));
    }
    m_ui->m_pcomboBox_NICType->setCurrentIndex(
        m_ui->m_pcomboBox_NICType->findData(static_cast<int>(entry.dwNetInterface)));
    m_ui->m_plineEdit_DevicePort->setText(GeneralDecimal(entry.devicePort));
    m_ui->m_plineEdit_MAC->setText(CNetworkCfgRules::MacText(entry.mac));
    m_ui->m_plineEdit_MTU->setText(GeneralDecimal(entry.mtuSize));
}

// An empty combo also gives 0, which is a bonding mode. Callers therefore act on the result only
// after they have made sure the work-mode row is shown.
int CNetWorkGeneral::CurrentWorkMode() const {
    const QVariant data = m_ui->m_pNetWorkModeComboBox->currentData();
    return data.isValid() ? data.toInt() : 0;
}

// Shows the chosen mode's record: modes 0 and 1 use the bond, 2 and 3 the multi-NIC record, and
// other values leave the form alone. Everything comes from the hub's copies, so what was typed in
// the left mode is replaced.
void CNetWorkGeneral::OnSlotNewWorkModeChanged(int iIndex) {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return;
    }
    const QVariant data = m_ui->m_pNetWorkModeComboBox->itemData(iIndex);
    const int mode = data.isValid() ? data.toInt() : 0;
    const NET_DVR_NETCFG_V30 netcfg = GeneralHubCopy<NetWorkConfig>(hub);
    const bool pppoeBlocksDhcp = !DhcpMayStayWithPppoe() && netcfg.pppoe.pppoeEnabled == 1;
    if (mode == 0 || mode == 1) {
        GeneralRowShown(m_ui->m_plabelNIC, m_ui->m_pcomboBox_NIC, false);
        SetCard2Hide(false);
        GeneralRowShown(m_ui->m_plabel_DefaultRoute, m_ui->m_pDefaultRouteComboBox, false);
        const NET_DVR_NETWORK_BONDING bond = GeneralHubCopy<NetworkBondingConfig>(hub);
        GeneralRowShown(m_ui->m_plabel_MainNic, m_ui->m_pMainNicComboBox, mode == 0);
        // Only mode 0 has a main NIC to choose, so the row and its selection belong to that mode.
        if (mode == 0) {
            m_ui->m_pMainNicComboBox->setCurrentIndex(bond.primaryNic);
        }
        m_ui->m_pcomboBox_NICType->setCurrentIndex(m_ui->m_pcomboBox_NICType->findData(5));
        m_ui->m_pcomboBox_NICType->setEnabled(false);
        m_ui->m_plineEdit_IPAddress->setText(DeviceFieldText(bond.bondIpv4, true));
        if (Ipv6Support()) {
            m_ui->m_plineEdit_IPv6Address->setText(DeviceFieldText(bond.bondIpv6, true));
            m_ui->m_plineEdit_IPv6Address->setCursorPosition(0);
        }
        m_ui->m_pcheckBox_ObtainAuto->setChecked(bond.bondDhcp == 1);
        m_ui->m_plineEdit_Mask->setText(DeviceFieldText(bond.bondMask, true));
        m_ui->m_plineEdit_MTU->setText(GeneralDecimal(bond.bondMtu));
        m_ui->m_plineEdit_Gateway->setText(DeviceFieldText(bond.bondGateway, true));
        if (Ipv6Support()) {
            m_ui->lineEditGatewayIPv6->setText(DeviceFieldText(bond.bondGatewayIpv6, true));
        }
        m_ui->m_plineEdit_MAC->setText(CNetworkCfgRules::MacText(bond.bondMac));
        // The box is cleared before the gateway is locked: clearing it can run the DHCP handler,
        // which enables the gateway, so the other order would lose the lock.
        if (pppoeBlocksDhcp) {
            m_ui->m_pcheckBox_ObtainAuto->setChecked(false);
            m_ui->m_pcheckBox_ObtainAuto->setEnabled(false);
            // As at load: the gateway comes from the PPPoE link.
            m_ui->m_plineEdit_Gateway->setEnabled(false);
            m_ui->m_plineEdit_Gateway_6->setEnabled(false);
        }
        return;
    }
    if (mode != 2 && mode != 3) {
        return;
    }
    GeneralRowShown(m_ui->m_plabel_DefaultRoute, m_ui->m_pDefaultRouteComboBox, true);
    GeneralRowShown(m_ui->m_plabel_MainNic, m_ui->m_pMainNicComboBox, false);
    m_ui->m_pcomboBox_NICType->setEnabled(true);
    GeneralRowShown(m_ui->m_plabelNIC, m_ui->m_pcomboBox_NIC, true);
    ConnectNicSelector(false);
    m_ui->m_pcomboBox_NIC->setCurrentIndex(0);
    // -1 says that no NIC is on display. Otherwise OnNICCBoxChanged would check the fields, still
    // holding the previous mode's values, and store them as a NIC's settings.
    m_nCurNic = -1;
    // The marks go together with the records they describe: the next line replaces m_struNetMulti,
    // and a mark left on NIC 0 would make it show as already stored.
    std::fill(std::begin(m_bNicStored), std::end(m_bNicStored), false);
    m_struNetMulti = GeneralHubCopy<NetworkMultiConfig>(hub);
    const std::vector<SNetChoice> nics = CNetworkCfgRules::NicItems(mode, m_struNetMulti.nicCount);
    FillCombo(m_ui->m_pcomboBox_NIC, nics);
    FillCombo(m_ui->m_pDefaultRouteComboBox, nics);
    FillCombo(m_ui->m_pMainNicComboBox, nics);
    ConnectNicSelector(true);
    // Called directly because the selector was disconnected while it was filled; it shows the
    // first NIC and sets m_nCurNic to 0.
    OnNICCBoxChanged(0);
    if (pppoeBlocksDhcp) {
        m_ui->m_pcheckBox_ObtainAuto->setChecked(false);
        m_ui->m_pcheckBox_ObtainAuto->setEnabled(false);
        m_ui->m_plineEdit_Gateway->setEnabled(false);
    }
}

// Puts one multi-NIC entry into the shared fields. Setting the DHCP box can run its handler and so
// change which address fields are enabled.
void CNetWorkGeneral::ShowNicRecord(const NET_DVR_NETCFG_MULTI_NIC& nic) {
    m_ui->m_pcomboBox_NICType->setCurrentIndex(m_ui->m_pcomboBox_NICType->findData(static_cast<int>(nic.nicType)));
    m_ui->m_plineEdit_IPAddress->setText(DeviceFieldText(nic.nicIpv4, true));
    if (Ipv6Support()) {
        m_ui->m_plineEdit_IPv6Address->setText(DeviceFieldText(nic.nicIpv6, true));
    }
    m_ui->m_pcheckBox_ObtainAuto->setChecked(nic.nicDhcp == 1);
    m_ui->m_plineEdit_Mask->setText(DeviceFieldText(nic.nicMask, true));
    m_ui->m_plineEdit_Gateway->setText(DeviceFieldText(nic.nicGateway, true));
    m_ui->lineEditGatewayIPv6->setText(DeviceFieldText(nic.nicGatewayIpv6, true));
    m_ui->m_plineEdit_MAC->setText(CNetworkCfgRules::MacText(nic.nicMac));
    m_ui->m_plineEdit_MTU->setText(GeneralDecimal(nic.nicMtu));
}

// Keeps the edits of the NIC being left, then shows the chosen one. For example, going from NIC 0
// to 1 checks the form, stores it in nic[0] and marks it, then shows nic[1]; going back stores
// nic[1] and shows nic[0] from its record. Nothing is sent to the device here.
void CNetWorkGeneral::OnNICCBoxChanged(int nIndex) {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return;
    }
    const QVariant data = m_ui->m_pcomboBox_NIC->itemData(nIndex);
    // The target is held within the array's bounds, since it indexes m_struNetMulti.nic; missing
    // data or a negative value becomes 0.
    const int target =
        std::max(0, std::min(data.isValid() ? data.toInt() : 0, static_cast<int>(NET_DVR_MAX_NETCFG_MULTI_NICS) - 1));
    NET_DVR_NETCFG_V30 netcfg = GeneralHubCopy<NetWorkConfig>(hub);
    if (m_nCurNic >= 0) {
        // With a refused value the selector goes back to the NIC whose fields are still shown. Its
        // signal is off meanwhile, as the handler would otherwise run again for this step back and
        // show the same refusal twice.
        if (!CheckValueValid()) {
            ConnectNicSelector(false);
            m_ui->m_pcomboBox_NIC->setCurrentIndex(m_ui->m_pcomboBox_NIC->findData(m_nCurNic));
            ConnectNicSelector(true);
            return;
        }
        SaveMultiNIC(m_nCurNic);
    }
    m_nCurNic = target;
    if (target != 0 || m_bNicStored[0]) {
        // NIC 0 shows from its record once the switch stored its edits
        // there, so going back never reverts them; the device port is the
        // device's, not the NIC's, and stays as typed.
        ShowNicRecord(m_struNetMulti.nic[target]);
        return;
    }
    // The first display of NIC 0 mixes two records: address, mask and ports come from the network
    // record, while type, DHCP and default route come from the multi-NIC record. The type set by
    // this call is therefore replaced a few lines below.
    UpdateLeftNetWidgetContent(netcfg.struEtherNet[0]);
    m_ui->m_pDefaultRouteComboBox->setCurrentIndex(m_struNetMulti.defaultRoute);
    const NET_DVR_NETCFG_MULTI_NIC& first = m_struNetMulti.nic[0];
    m_ui->m_pcomboBox_NICType->setCurrentIndex(m_ui->m_pcomboBox_NICType->findData(static_cast<int>(first.nicType)));
    m_ui->m_pcheckBox_ObtainAuto->setChecked(first.nicDhcp == 1);
    m_ui->m_plineEdit_Gateway->setText(DeviceFieldText(netcfg.gateway.sIpV4, true));
    m_ui->lineEditGatewayIPv6->setText(DeviceFieldText(netcfg.gateway.sIpV6, true));
}

// Collects the texts and choices once for checking and storing. The flags use isHidden and not
// isVisible, because a widget that was not hidden itself still counts as shown when the page
// around it is not on screen.
SNetGeneralForm CNetWorkGeneral::GatherForm() const {
    SNetGeneralForm form;
    form.ipv4 = m_ui->m_plineEdit_IPAddress->text();
    form.ipv6 = m_ui->m_plineEdit_IPv6Address->text();
    form.mask = m_ui->m_plineEdit_Mask->text();
    form.gateway = m_ui->m_plineEdit_Gateway->text();
    form.gatewayIpv6 = m_ui->lineEditGatewayIPv6->text();
    form.prefixLength = m_ui->lineEditSubnetPrefixLength1->text();
    form.mtu = m_ui->m_plineEdit_MTU->text();
    form.devicePort = m_ui->m_plineEdit_DevicePort->text();
    form.multicast = m_ui->m_plineEdit_Multicast->text();
    form.httpPort = m_ui->m_plineEdit_HttpPort->text();
    form.rtspPort = m_ui->m_plineEdit_RtspPort->text();
    form.dhcp = m_ui->m_pcheckBox_ObtainAuto->isChecked();
    const QVariant nicType = m_ui->m_pcomboBox_NICType->currentData();
    form.nicType = nicType.isValid() ? nicType.toInt() : 0;
    // No IPv6 mode offered counts as Router Advertisement.
    const QVariant ipv6Mode = m_ui->combIPv6Mode1->currentData();
    // A hidden mode list gives 0 even if it still has a selection from an earlier load.
    form.ipv6Mode = !m_ui->combIPv6Mode1->isHidden() && ipv6Mode.isValid() ? ipv6Mode.toInt() : 0;
    // A combo without a selection has index -1; the lower bound turns that into NIC 0, so no
    // negative index reaches the records.
    form.defaultRoute = std::max(0, m_ui->m_pDefaultRouteComboBox->currentIndex());
    form.mainNic = std::max(0, m_ui->m_pMainNicComboBox->currentIndex());
    form.ipv6Shown = !m_ui->m_plineEdit_IPv6Address->isHidden();
    form.ipv6ModeShown = !m_ui->combIPv6Mode1->isHidden();
    form.prefixShown = !m_ui->lineEditSubnetPrefixLength1->isHidden();
    form.gatewayIpv6Shown = !m_ui->lineEditGatewayIPv6->isHidden();
    form.mtuShown = !m_ui->m_plineEdit_MTU->isHidden();
    form.httpShown = !m_ui->m_plineEdit_HttpPort->isHidden();
    form.rtspShown = !m_ui->m_plineEdit_RtspPort->isHidden();
    return form;
}

QLineEdit* CNetWorkGeneral::Edit(ENetGeneralField field) const {
    switch (field) {
        case ENetGeneralField::Ipv4:
            return m_ui->m_plineEdit_IPAddress;
        case ENetGeneralField::Ipv6:
            return m_ui->m_plineEdit_IPv6Address;
        case ENetGeneralField::DevicePort:
            return m_ui->m_plineEdit_DevicePort;
        case ENetGeneralField::Mask:
            return m_ui->m_plineEdit_Mask;
        case ENetGeneralField::Gateway:
            return m_ui->m_plineEdit_Gateway;
        case ENetGeneralField::GatewayIpv6:
            return m_ui->lineEditGatewayIPv6;
        case ENetGeneralField::Mtu:
            return m_ui->m_plineEdit_MTU;
        case ENetGeneralField::Multicast:
            return m_ui->m_plineEdit_Multicast;
        case ENetGeneralField::HttpPort:
            return m_ui->m_plineEdit_HttpPort;
        case ENetGeneralField::RtspPort:
            return m_ui->m_plineEdit_RtspPort;
        case ENetGeneralField::None:
            break;
    }
    return nullptr;
}

// Judges the current form without showing anything, which lets the NIC switch and the save report
// a refusal each in its own way. Without a hub, or without interface entries, the MTU limits stay
// at the defaults of SNetGeneralLimits.
SNetGeneralRefusal CNetWorkGeneral::Refusal() const {
    SNetGeneralLimits limits;
    limits.ipv6Support = Ipv6Support();
    limits.ipv6Multicast = IsSupportIPV6ForMultiCast();
    // The device type is read afresh, as the device reports it now.
    limits.deviceType = m_nDeviceType;
    if (CDevConfigUnify* hub = Context().Hub()) {
        CRecordSlot<SoftHardwareConfig> device = hub->Record<SoftHardwareConfig>();
        if (device.Read().ok()) {
            limits.deviceType = device.Get().wDevType;
        }
        const NetworkInterface& interfaces = hub->GetNetAppAbility().net.networkInterface;
        if (interfaces.m_bCapable && !interfaces.networkInterfaceEntries.empty()) {
            limits.mtuMin = interfaces.networkInterfaceEntries.front().mtu.m_nMin;
            limits.mtuMax = interfaces.networkInterfaceEntries.front().mtu.m_nMax;
        }
    }
    return CNetworkCfgRules::CheckGeneral(GatherForm(), limits);
}

// The check for the NIC switch: it points at the offending field itself. A save uses Refusal
// directly and leaves the display to the caller of FormFromWidgets.
bool CNetWorkGeneral::CheckValueValid() {
    const SNetGeneralRefusal refusal = Refusal();
    if (refusal.Refused()) {
        Context().TipAt(this, Edit(refusal.field), refusal.message);
        return false;
    }
    return true;
}

// Reads a slot again just before its record is changed, so that bytes set elsewhere since the load
// are kept. A failure is noted in m_listError and the caller must leave the record alone. The name
// is passed untranslated, marked with QT_TR_NOOP, and translated here.
template <class Accessor>
bool CNetWorkGeneral::ReadForSave(CRecordSlot<Accessor>& slot, const char* name) {
    if (slot.Read().ok()) {
        return true;
    }
    m_listError << Context().LastErrorTextOf(parentWidget(), tr(name), true);
    // Bytes held from before may be stale against a device read again: the
    // record stays out of every save until a visit reads it.
    slot.Clear();
    return false;
}

// Adds a text only for a send that failed; the other states add nothing, so an empty m_listError
// later means that no failure was noted.
void CNetWorkGeneral::NoteSendFailure(const SSlotSendResult& sent, const char* name) {
    if (sent.state == ESlotSend::Failed) {
        m_listError << Context().LastErrorTextOf(parentWidget(), tr(name), false);
    }
}

// Stores the visible form as one NIC's settings in the page's own copy; StoreMulti brings them
// into the record during the save. The range test guards the array, and the mark makes
// OnNICCBoxChanged show this entry from now on.
void CNetWorkGeneral::SaveMultiNIC(int nic) {
    if (nic < 0 || nic >= static_cast<int>(NET_DVR_MAX_NETCFG_MULTI_NICS)) {
        return;
    }
    CNetworkCfgRules::StoreNic(GatherForm(), Ipv6Support(), m_struNetMulti.nic[nic]);
    m_bNicStored[nic] = true;
}

// Prepares the RTSP and network records for sending but sends nothing. Each is read afresh,
// changed by the form and staged, and only if the load had read it.
void CNetWorkGeneral::SetDeviceInfo_Network() {
    const SNetGeneralForm form = GatherForm();
    // The RTSP record goes its own way: a network record that could not be
    // read does not hold it back.
    if (form.rtspShown && m_rtsp.WasRead()) {
        if (ReadForSave(m_rtsp, QT_TR_NOOP("RTSP"))) {
            NET_DVR_RTSPCFG rtsp = m_rtsp.Get();
            CNetworkCfgRules::StoreRtsp(form, rtsp);
            m_rtsp.Put(rtsp);
            m_rtsp.Stage();
        }
    }
    if (!m_net.WasRead() || !ReadForSave(m_net, QT_TR_NOOP("net"))) {
        return;
    }
    m_struNetCfg = m_net.Get();
    // Whenever the single-NIC form shows, its fields are NIC 1's: a device
    // able to carry several NICs that reports fewer keeps what was typed.
    const bool singleForm = m_ui->m_pNetWorkModeComboBox->isHidden();
    // Tells whether the visible fields belong to the first NIC. On a multi-card device with
    // nicCount 2 and the work-mode row shown, all three tests fail and the answer is no, because
    // the fields may then be another NIC's or the bond's.
    const bool nic1Fields = !m_basicAbility.m_hardware.MultiNetworkCard || m_struNetMulti.nicCount == 1 || singleForm;
    bool maskRefused = false;
    if (CNetworkCfgRules::StoreNetwork(form, Ipv6Support(), nic1Fields, m_struNetCfg, &maskRefused)) {
        m_bIpChanged = true;
    }
    // Returning before Put keeps the changed local copy out of the slot.
    if (maskRefused) {
        Context().TipAt(this, m_ui->m_plineEdit_Mask, tr("IPMask is not Enable."));
        return;
    }
    m_net.Put(m_struNetCfg);
    m_net.Stage();
}

// Prepares the bond record and, in modes 2 and 3, the multi-NIC record. Both need a successful
// fresh read before they are staged, so a record made of zeros and form values is not put into a
// slot.
void CNetWorkGeneral::SetDeviceInfo_Network48QM() {
    // A device whose mode row stays hidden never sends the work-mode
    // records, so none is prepared in the hub.
    if (m_ui->m_pNetWorkModeComboBox->isHidden() || !m_basicAbility.m_hardware.MultiNetworkCard) {
        return;
    }
    std::memset(&m_struBonding, 0, sizeof(m_struBonding));
    bool bondRead = false;
    if (m_bond.WasRead()) {
        // Read afresh without a word, as the load named its failure.
        bondRead = m_bond.Read().ok();
        if (bondRead) {
            m_struBonding = m_bond.Get();
        } else {
            m_bond.Clear();
        }
    }
    const int mode = CurrentWorkMode();
    const SNetGeneralForm form = GatherForm();
    if (mode == 2 || mode == 3) {
        // The NIC on display has not been stored by a switch yet; without this its latest edits
        // would be missing from what StoreMulti merges.
        if (m_nCurNic >= 0) {
            SaveMultiNIC(m_nCurNic);
        }
        if (m_multi.WasRead() && ReadForSave(m_multi, QT_TR_NOOP("multi net"))) {
            NET_DVR_NETCFG_MULTI multi = m_multi.Get();
            const NET_DVR_NETCFG_V30 network = GeneralHubCopy<NetWorkConfig>(Context().Hub());
            CNetworkCfgRules::StoreMulti(form, mode, m_struNetMulti, network, multi);
            m_multi.Put(multi);
            m_multi.Stage();
        }
    }
    CNetworkCfgRules::StoreBonding(form, mode, Ipv6Support(), m_struBonding);
    // The local bond is filled in any case, but without a successful read it started from zeros,
    // and it then stays out of the slot.
    if (bondRead) {
        m_bond.Put(m_struBonding);
        m_bond.Stage();
    }
}

// Sends the network record, then the work-mode records, then RTSP, and works out whether a reboot
// is needed. A failed send does not stop the ones after it; it only adds its text to m_listError.
void CNetWorkGeneral::SaveDeviceInfo_Network() {
    const int mode = CurrentWorkMode();
    const bool multiCard = m_basicAbility.m_hardware.MultiNetworkCard;
    const KELO_CORE_NS::NeedReboot& flags = m_basicAbility.m_software.NeedReboot;
    bool rebootWish = false;
    bool modeResult = false;
    bool skipToRtsp = false;
    // What changed is judged on the staged copy, before the send makes it
    // the device's; a record never read was staged nowhere and judges
    // nothing.
    SNetChanges changes;
    if (m_net.WasRead()) {
        changes.nicType = m_net.NeedsReboot(0);
        changes.httpPort = m_net.NeedsReboot(1);
        changes.addresses = m_net.NeedsReboot(2);
        changes.devicePort = m_net.NeedsReboot(3);
        changes.pppoe = m_net.NeedsReboot(4);
        changes.multicast = m_net.NeedsReboot(5);
        changes.dhcp = m_net.NeedsReboot(6);
        changes.multiPppoe = m_multi.WasRead() && m_multi.NeedsReboot(0);
    }
    const SSlotSendResult net = m_net.Send();
    // Sent or failed: the bytes differed from the device's.
    if (net.state == ESlotSend::Sent || net.state == ESlotSend::Failed) {
        // This is only a wish so far; it counts further down if one of the saves went through.
        rebootWish = CNetworkCfgRules::NetworkNeedsReboot(changes, flags, m_nDeviceType);
        m_bNetSaved = net.ok() ? 1 : 0;
        NoteSendFailure(net, QT_TR_NOOP("net"));
    } else if (!multiCard) {
        // Nothing about the network changed and there is no second card, so only the RTSP record
        // is left to send.
        skipToRtsp = true;
    }
    if (!skipToRtsp && multiCard && !m_ui->m_pNetWorkModeComboBox->isHidden()) {
        // In modes 0 and 1 the bond alone describes the setup. In modes 2 and 3 the bond goes out
        // first and the multi-NIC record after it, and if both are sent the result of the latter
        // stands.
        if (mode != 2 && mode != 3) {
            const SSlotSendResult bond = m_bond.Send();
            if (bond.state == ESlotSend::Sent || bond.state == ESlotSend::Failed) {
                m_bNetSaved = bond.ok() ? 1 : 0;
                NoteSendFailure(bond, QT_TR_NOOP("bonding"));
                if (bond.ok() && CNetworkCfgRules::WorkModeNeedsReboot(m_nWorkMode, mode)) {
                    m_nWorkMode = mode;
                    m_bNeedReboot = true;
                }
            }
            modeResult = false;
        } else {
            bool ran = false;
            const SSlotSendResult bond = m_bond.Send();
            if (bond.state == ESlotSend::Sent || bond.state == ESlotSend::Failed) {
                ran = true;
                modeResult = bond.ok();
                NoteSendFailure(bond, QT_TR_NOOP("bonding"));
            }
            const SSlotSendResult multi = m_multi.Send();
            if (multi.state == ESlotSend::Sent || multi.state == ESlotSend::Failed) {
                ran = true;
                modeResult = multi.ok();
                NoteSendFailure(multi, QT_TR_NOOP("multi net"));
                if (multi.ok() && m_net.NeedsReboot(5) && flags.NetMultiCastIPChange) {
                    m_bNeedReboot = true;
                }
            }
            if (!ran) {
                modeResult = false;
            }
            // -1 means the load found no mode to compare with, so no change of mode can be
            // claimed.
            if (m_nWorkMode != -1 && m_nWorkMode != mode) {
                if (CNetworkCfgRules::WorkModeNeedsReboot(m_nWorkMode, mode)) {
                    m_bNeedReboot = true;
                }
                m_nWorkMode = mode;
            }
        }
    }
    // For example, if the network send fails but the multi-NIC send works in mode 2, m_bNetSaved
    // is 0 and modeResult true, and the wish still leads to a reboot. If neither worked there is
    // nothing a reboot would put into effect.
    if (!skipToRtsp && rebootWish && (m_bNetSaved != 0 || modeResult)) {
        m_bNeedReboot = true;
    }
    if (m_basicAbility.m_software.RtspSupport) {
        const SSlotSendResult rtsp = m_rtsp.Send();
        NoteSendFailure(rtsp, QT_TR_NOOP("RTSP"));
        if (rtsp.state == ESlotSend::Sent && flags.RtspPortChange) {
            m_bNeedReboot = true;
        }
    }
}

// Runs after SaveDeviceInfo_Network and uses the same slots. In modes 0 and 1 the bond is sent
// only while the chosen mode differs from m_nWorkMode, which the first routine has already moved
// on when the change needed a reboot. A result other than Sent or Failed changes nothing here.
void CNetWorkGeneral::SaveDeviceInfo_Network48QM() {
    if (!m_basicAbility.m_hardware.MultiNetworkCard || m_ui->m_pNetWorkModeComboBox->isHidden()) {
        return;
    }
    const int mode = CurrentWorkMode();
    if (mode != 2 && mode != 3) {
        if (mode != m_nWorkMode) {
            const SSlotSendResult bond = m_bond.Send();
            if (bond.state == ESlotSend::Sent || bond.state == ESlotSend::Failed) {
                m_bNetSaved = bond.ok() ? 1 : 0;
                NoteSendFailure(bond, QT_TR_NOOP("bonding"));
            }
        }
        return;
    }
    const SSlotSendResult multi = m_multi.Send();
    if (multi.state == ESlotSend::Sent || multi.state == ESlotSend::Failed) {
        m_bNetSaved = multi.ok() ? 1 : 0;
        NoteSendFailure(multi, QT_TR_NOOP("multi net"));
    }
}

// Ends a save with one outcome in this order: failures, the reboot question, then a changed
// address. Noted failures end it at once, so no reboot is offered after a partly failed save.
// Equal failure texts are shown once.
void CNetWorkGeneral::InformationAfterSave(int) {
    CDevConfigUnify* hub = Context().Hub();
    const bool matrixPanel = IsMatrixMainPanel();
    if (!m_listError.isEmpty()) {
        Context().Inform(parentWidget(), CNetworkCfgRules::DistinctTexts(m_listError).join(QLatin1Char('\n')));
        return;
    }
    if (hub == nullptr) {
        return;
    }
    if (m_bNeedReboot) {
        const int answer = CWarnInfoDlg::CheckMessageInfo(
            tr("Information"),
            tr("Save successful. The parameters will take effect after rebooting device, reboot now?"), this);
        // Declining leaves the window open, even if the address changed. m_bNeedReboot stays set,
        // so the next save without failures asks again until ShowWnd clears it.
        if (answer != 1) {
            return;
        }
        const int rebooted =
            m_nDeviceType == CNetworkCfgRules::kRebootExType ? hub->RebootDeviceEx() : hub->RebootDevice();
        if (rebooted == 0) {
            Context().ShowLastError(this);
            return;
        }
        Context().Inform(this, tr("Reboot successful."));
        // A matrix panel is told by a signal and decides for itself; otherwise the configuration
        // window is closed, as the device is restarting.
        if (matrixPanel) {
            emit SignalRebootMatrix();
        } else {
            CloseConfigWindow(hub->GetHandle(), 1);
        }
        return;
    }
    // Reached only when no reboot is needed: the address changed, so the window is closed or the
    // matrix panel informed without a question.
    if (m_bIpChanged) {
        if (matrixPanel) {
            emit SignalRebootMatrix();
        } else {
            CloseConfigWindow(hub->GetHandle(), 1);
        }
    }
}

// The whole form is checked before any record is read or staged. The network record is prepared
// ahead of the work-mode records, in the same order in which SendSlots sends them.
SPageRefusal CNetWorkGeneral::FormFromWidgets() {
    const SNetGeneralRefusal refusal = Refusal();
    if (refusal.Refused()) {
        return {Edit(refusal.field), refusal.message};
    }
    // Texts of reads that fail while the records are prepared stay in the
    // save's report.
    m_listError.clear();
    SetDeviceInfo_Network();
    SetDeviceInfo_Network48QM();
    return {};
}

// Every record goes out even when another failed, and every failure is
// told in one box; the reboot is judged field by field, so the question is
// this page's own.
CRecordPage::SPageSent CNetWorkGeneral::SendSlots() {
    // Both routines run before the list is looked at, so one message can name the failures of all
    // records, including reads that failed while they were prepared.
    SaveDeviceInfo_Network();
    SaveDeviceInfo_Network48QM();
    SPageSent sent;
    if (!m_listError.isEmpty()) {
        InformationAfterSave(0);
        sent.failed = true;
    }
    return sent;
}

// The argument is not needed: m_bNeedReboot and m_bIpChanged already hold what this save found
// out.
bool CNetWorkGeneral::AfterSend(bool) {
    InformationAfterSave(0);
    return true;
}

}  // namespace YKConfig

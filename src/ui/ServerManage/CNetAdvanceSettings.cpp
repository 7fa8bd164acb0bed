#include "ServerManage/CNetAdvanceSettings.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cstring>

#include "Public/AddressValidate.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "ServerManage/SettingsFields.h"
#include "ui_DlgAdvanceSettings.h"

namespace {

constexpr int kAdvanceAddressBytes = 128;
constexpr unsigned short kAdvanceAlarmHostPort = 7200;

// Addresses are ASCII.
template <size_t N>
QString AddressText(const char (&field)[N]) {
    return QString::fromLatin1(field, static_cast<int>(qstrnlen(field, N)));
}

template <size_t N>
void StoreAddress(char (&field)[N], const QString& text) {
    StoreDeviceField(field, text.toLatin1());
}

bool IsIpv4Text(const QString& text) { return text == QLatin1String("0.0.0.0") || qKelo7310::IsAvailableIpv4(text); }

}  // namespace

CNetAdvanceSettings::CNetAdvanceSettings(bool ipv6, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_ui(std::make_unique<KeloUiForMac::Ui_DlgAdvanceSettings>()),
      m_ipv6(ipv6) {
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(340, 220);
    SetShowCloseBtn(true);
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CNetAdvanceSettings::SlotSettings);
    for (QLineEdit* field : {m_ui->m_plineEdit_DNS1, m_ui->m_plineEdit_DNS2, m_ui->m_plineEdit_HostIP}) {
        field->setValidator(new CRegExpValidator(kAdvanceAddressBytes, field));
    }
    m_ui->m_plineEdit_HostPort->setValidator(new CIntValidator(0, 65535, m_ui->m_plineEdit_HostPort));
    m_ui->m_plineEdit_HostPort->setToolTip(tr("Alarm host port ranges from 0 to 65535."));
    m_struAdvanceInfo.wAlarmHostIpPort = kAdvanceAlarmHostPort;
}

CNetAdvanceSettings::~CNetAdvanceSettings() = default;

void CNetAdvanceSettings::ShowAdvanceInfo() {
    const auto shown = [](const NET_DVR_IPADDR& address) {
        const QString ipv6 = AddressText(address.sIpV6);
        return ipv6.isEmpty() || ipv6 == QLatin1String("::") ? AddressText(address.sIpV4) : ipv6;
    };
    m_ui->m_plineEdit_DNS1->setText(shown(m_struAdvanceInfo.struDnsServer1IpAddr));
    m_ui->m_plineEdit_DNS2->setText(shown(m_struAdvanceInfo.struDnsServer2IpAddr));
    m_ui->m_plineEdit_HostIP->setText(shown(m_struAdvanceInfo.struAlarmHostIpAddr));
    m_ui->m_plineEdit_HostPort->setText(QString::number(m_struAdvanceInfo.wAlarmHostIpPort));
}

void CNetAdvanceSettings::SlotSettings() {
    struct SAddressField {
        QLineEdit* field;
        NET_DVR_IPADDR* address;
        QString invalid;
        QString apostrophe;
    };
    const SAddressField fields[] = {
        {m_ui->m_plineEdit_DNS1, &m_struAdvanceInfo.struDnsServer1IpAddr, tr("DNS server1 address is not correct."),
         tr("DDNS1 contain the following symbol (')!")},
        {m_ui->m_plineEdit_DNS2, &m_struAdvanceInfo.struDnsServer2IpAddr, tr("DNS Server2 address is not correct."),
         tr("DDNS2 contain the following symbol (')!")},
        {m_ui->m_plineEdit_HostIP, &m_struAdvanceInfo.struAlarmHostIpAddr, tr("Alarm host IP address is not correct."),
         tr("Alarm host IP address contain the following symbol (').")},
    };
    for (const SAddressField& entry : fields) {
        const QString text = entry.field->text().trimmed();
        if (text.isEmpty()) {
            continue;
        }
        if (!IsIpv4Text(text) && !qKelo7310::ParseIpv6(text)) {
            ShowSettingsFieldTip(entry.field, entry.invalid, false);
            return;
        }
        if (HasApostrophe(text)) {
            ShowSettingsFieldTip(entry.field, entry.apostrophe);
            return;
        }
    }
    for (const SAddressField& entry : fields) {
        const QString text = entry.field->text().trimmed();
        // Both texts are rewritten whole, so a shorter address leaves
        // nothing of a longer one behind.
        if (IsIpv4Text(text)) {
            StoreAddress(entry.address->sIpV4, text);
            StoreAddress(entry.address->sIpV6, QStringLiteral("::"));
        } else {
            StoreAddress(entry.address->sIpV6, text);
            StoreAddress(entry.address->sIpV4, QStringLiteral("0.0.0.0"));
        }
    }
    bool ok = false;
    const unsigned short port = m_ui->m_plineEdit_HostPort->text().trimmed().toUShort(&ok);
    m_struAdvanceInfo.wAlarmHostIpPort = ok ? port : 0;
    accept();
}

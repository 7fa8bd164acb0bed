#include "ServerManage/CDDNSSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>
#include <cstring>
#include <string>

#include "Public/AddressValidate.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/GuiTextCodec.h"
#include "Public/Validator/CDeviceRegExpValidator.h"
#include "ServerManage/SettingsFields.h"
#include "ui_DlgDDNSSettings.h"

namespace {

enum EDdnsType {
    kIpServer,
    kDyndns,
    kPeanutHull,
    kNoIp,
    kTkDdns,
};

constexpr int kDdnsPasswordBytes = 16;
constexpr int kDdnsNameBytes = 32;
constexpr int kDdnsAddressBytes = 64;
constexpr int kDdnsMaxDomainChars = 64;

// Recorder types whose servers offer only the first three services.
bool DdnsHasThreeServices(unsigned short deviceType) {
    return deviceType == 200 || deviceType == 201 || deviceType == 202 || deviceType == 2301;
}

template <size_t N>
void StoreDdnsText(BYTE (&field)[N], const QString& text) {
    StoreDeviceField(field, text, true);
}

}  // namespace

CDDNSSettings::CDDNSSettings(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<KeloUiForMac::Ui_DlgDDNSSettings>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(360, 340);
    SetShowCloseBtn(true);
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CDDNSSettings::SlotSettings);
    m_ui->m_plineEdit_ServerName->setValidator(
        new CDeviceRegExpValidator(kDdnsAddressBytes, m_ui->m_plineEdit_ServerName));
    m_ui->m_plineEdit_Domain->setValidator(new CDeviceRegExpValidator(kDdnsAddressBytes, m_ui->m_plineEdit_Domain));
    m_ui->m_plineEdit_UserName->setValidator(new CDeviceRegExpValidator(kDdnsNameBytes, m_ui->m_plineEdit_UserName));
    // The password is stored in 16 bytes of the device's code page: counted
    // in characters, a non-ASCII password would be cut on storing and no
    // longer match its confirmation.
    m_ui->m_plineEdit_Password->setValidator(
        new CDeviceRegExpValidator(kDdnsPasswordBytes, m_ui->m_plineEdit_Password));
    m_ui->m_plineEdit_ConfirmPassword->setValidator(
        new CDeviceRegExpValidator(kDdnsPasswordBytes, m_ui->m_plineEdit_ConfirmPassword));
    connect(m_ui->m_pcomboBox_Protocol, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDDNSSettings::GetDDNSIndex);
    connect(m_ui->m_pcheckBox_EnableDDNS, &QCheckBox::stateChanged, this, &CDDNSSettings::SetAllState);
    m_ui->m_plabelPort->hide();
    m_ui->m_plineEdit_Port->hide();
}

CDDNSSettings::~CDDNSSettings() = default;

void CDDNSSettings::GetDDNSTypeCapInfo(const std::vector<int>& types) { m_typeCaps = types; }

bool CDDNSSettings::PraseQVDDNSDomain(const QString& domain) { return qKelo7310::PraseQVDDNSDomain(domain); }

void CDDNSSettings::ShowDDNSInfo() {
    QComboBox* list = m_ui->m_pcomboBox_Protocol;
    list->addItem(tr("IP Server"), kIpServer);
    list->addItem(tr("Dyndns"), kDyndns);
    list->addItem(tr("PeanutHull"), kPeanutHull);
    if (!DdnsHasThreeServices(m_wDevType)) {
        list->addItem(tr("No-IP"), kNoIp);
        list->addItem(tr("tkDDNS"), kTkDdns);
        if (m_bSupportCap) {
            ShowDDNSProtocol();
        }
    }
    const bool enabled = m_struDDNSPara.enableDdns != 0;
    m_ui->m_pcheckBox_EnableDDNS->setChecked(enabled);
    m_currentType = m_struDDNSPara.hostType;
    ShowDDNS(m_currentType);
    // A stored type the list lacks clears the selection, which makes the
    // dialog show and store the IP server's account.
    list->setCurrentIndex(list->findData(static_cast<int>(m_struDDNSPara.hostType)));
    ShowAllState(enabled);
}

void CDDNSSettings::ShowDDNSProtocol() {
    static const char* const kCapTexts[] = {
        QT_TR_NOOP("IP Server"), QT_TR_NOOP("Dyndns"), QT_TR_NOOP("PeanutHull"),
        QT_TR_NOOP("No-IP"),     QT_TR_NOOP("TKDDNS"),
    };
    QComboBox* list = m_ui->m_pcomboBox_Protocol;
    list->clear();
    for (const int type : m_typeCaps) {
        if (type >= kIpServer && type <= kTkDdns) {
            list->addItem(tr(kCapTexts[type]), type);
        }
    }
}

void CDDNSSettings::ShowDDNS(int type) {
    if (type >= 0 && type < NET_DVR_MAX_DDNS_SERVERS) {
        const NET_DVR_DDNS_SERVER& entry = m_struDDNSPara.struDDNS[type];
        m_ui->m_plineEdit_ServerName->setText(DeviceFieldText(entry.sServerName, true));
        m_ui->m_plineEdit_Port->setText(QString::number(entry.wDDNSPort));
        m_ui->m_plineEdit_UserName->setText(DeviceFieldText(entry.sUsername, true));
        m_ui->m_plineEdit_Password->setText(DeviceFieldText(entry.sPassword, true));
        m_ui->m_plineEdit_ConfirmPassword->setText(DeviceFieldText(entry.sPassword, true));
        m_ui->m_plineEdit_Domain->setText(DeviceFieldText(entry.sDomainName, true));
    }
    SetControlState();
}

void CDDNSSettings::ShowAllState(bool enabled) {
    m_ui->m_pcomboBox_Protocol->setEnabled(enabled);
    if (enabled) {
        SetControlState();
        return;
    }
    for (QLineEdit* field : {m_ui->m_plineEdit_ServerName, m_ui->m_plineEdit_Port, m_ui->m_plineEdit_UserName,
                             m_ui->m_plineEdit_Password, m_ui->m_plineEdit_ConfirmPassword, m_ui->m_plineEdit_Domain}) {
        field->setEnabled(false);
    }
}

void CDDNSSettings::SetControlState() {
    if (m_currentType < kIpServer || m_currentType > kTkDdns) {
        return;
    }
    struct SFields {
        bool server;
        bool account;
        bool domain;
    };
    static const SFields kFields[] = {
        {true, false, false}, {true, true, true}, {false, true, false}, {true, true, true}, {true, false, true},
    };
    const SFields& fields = kFields[m_currentType];
    m_ui->m_plineEdit_Port->setEnabled(false);
    m_ui->m_plineEdit_ServerName->setEnabled(fields.server);
    m_ui->m_plineEdit_UserName->setEnabled(fields.account);
    m_ui->m_plineEdit_Password->setEnabled(fields.account);
    m_ui->m_plineEdit_ConfirmPassword->setEnabled(fields.account);
    m_ui->m_plineEdit_Domain->setEnabled(fields.domain);
}

void CDDNSSettings::SetAllState() { ShowAllState(m_ui->m_pcheckBox_EnableDDNS->isChecked()); }

void CDDNSSettings::GetDDNSIndex(int row) {
    const QVariant data = m_ui->m_pcomboBox_Protocol->itemData(row);
    m_currentType = data.isValid() ? data.toInt() : 0;
    ShowDDNS(m_currentType);
    m_ui->m_plineEdit_Domain->setToolTip(
        m_currentType == kTkDdns ? tr("Only the numeric,lowercase letter and hyphen are valid, ") + QLatin1Char('\n') +
                                       tr("the string must be started with lowercase letter and can't be end with "
                                          "hyphen.")
                                 : QString());
}

void CDDNSSettings::SlotSettings() {
    const bool enabled = m_ui->m_pcheckBox_EnableDDNS->isChecked();
    const QVariant selected = m_ui->m_pcomboBox_Protocol->currentData();
    const int type = selected.isValid() ? selected.toInt() : 0;
    const QString server = m_ui->m_plineEdit_ServerName->text().trimmed();
    const QString user = m_ui->m_plineEdit_UserName->text().trimmed();
    const QString password = m_ui->m_plineEdit_Password->text().trimmed();
    const QString confirm = m_ui->m_plineEdit_ConfirmPassword->text().trimmed();
    const QString domain = m_ui->m_plineEdit_Domain->text().trimmed();
    bool ok = false;
    unsigned short port = m_ui->m_plineEdit_Port->text().trimmed().toUShort(&ok);
    if (!ok) {
        port = 0;
    }
    if (enabled) {
        const auto refuse = [](QLineEdit* field, const QString& message, bool focus = true) {
            ShowSettingsFieldTip(field, message, focus);
        };
        bool needAccount = type == kDyndns || type == kNoIp || type == kPeanutHull;
        if (type != kPeanutHull) {
            if (server.isEmpty()) {
                return refuse(m_ui->m_plineEdit_ServerName, tr("Server address cannot be empty."));
            }
            if (HasApostrophe(server)) {
                return refuse(m_ui->m_plineEdit_ServerName,
                              tr("Server address cannot contain the following symbol (')."));
            }
        }
        if (type == kTkDdns) {
            if (domain.length() > kDdnsMaxDomainChars) {
                return refuse(m_ui->m_plineEdit_Domain, tr("The maximum length for this field is 64."), false);
            }
            if (!PraseQVDDNSDomain(domain)) {
                return refuse(m_ui->m_plineEdit_Domain,
                              tr("Only the numeric,lowercase letter and hyphen are valid, the string must be started "
                                 "with lowercase letter and can't be end with hyphen."),
                              false);
            }
        }
        if (needAccount) {
            if (user.isEmpty()) {
                return refuse(m_ui->m_plineEdit_UserName, tr("User name cannot be empty."));
            }
            if (HasApostrophe(user)) {
                return refuse(m_ui->m_plineEdit_UserName, tr("User name cannot contain the following symbol (')."));
            }
            for (QLineEdit* field : {m_ui->m_plineEdit_Password, m_ui->m_plineEdit_ConfirmPassword}) {
                const QString text = field->text().trimmed();
                if (text.isEmpty()) {
                    return refuse(field, tr("Password cannot be empty."));
                }
                if (HasApostrophe(text)) {
                    return refuse(field, tr("Password cannot contain the following symbol (')."));
                }
            }
            if (confirm != password) {
                return refuse(m_ui->m_plineEdit_ConfirmPassword, tr("The password you typed do not match."));
            }
            if (type != kPeanutHull) {
                if (domain.isEmpty()) {
                    return refuse(m_ui->m_plineEdit_Domain, tr("Domain name cannot be empty."));
                }
                if (HasApostrophe(domain)) {
                    return refuse(m_ui->m_plineEdit_Domain, tr("Domain name cannot contain the following symbol (')."));
                }
            }
        }
        // Every text goes to the server in its code page: a character it
        // lacks would be stored as "?" and the service would refuse the
        // account the operator typed.
        const struct {
            QLineEdit* field;
            QString message;
        } texts[] = {
            {m_ui->m_plineEdit_ServerName, tr("The server address contains characters the device cannot store.")},
            {m_ui->m_plineEdit_UserName, tr("The user name contains characters the device cannot store.")},
            {m_ui->m_plineEdit_Password, tr("The password contains characters the device cannot store.")},
            {m_ui->m_plineEdit_Domain, tr("The domain name contains characters the device cannot store.")},
        };
        for (const auto& text : texts) {
            if (text.field->isEnabled() && !qKelo7310::CanEncodeText(text.field->text().trimmed(), true)) {
                return refuse(text.field, text.message);
            }
        }
    }
    m_struDDNSPara.enableDdns = enabled ? 1 : 0;
    m_struDDNSPara.hostType = static_cast<BYTE>(type);
    if (m_currentType >= 0 && m_currentType < NET_DVR_MAX_DDNS_SERVERS) {
        NET_DVR_DDNS_SERVER& entry = m_struDDNSPara.struDDNS[m_currentType];
        StoreDdnsText(entry.sServerName, server);
        StoreDdnsText(entry.sUsername, user);
        StoreDdnsText(entry.sPassword, password);
        StoreDdnsText(entry.sDomainName, domain);
        entry.wDDNSPort = port;
    }
    accept();
}

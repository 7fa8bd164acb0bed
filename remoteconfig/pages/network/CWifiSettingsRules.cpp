#include "network/CWifiSettingsRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

#include "Public/AddressValidate.h"
#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"

namespace YKConfig {

namespace {

QString WifiPageText(const char* text) { return QCoreApplication::translate("YKConfig::CWifiSettings", text); }
QString WifiSelectText(const char* text) { return QCoreApplication::translate("YKConfig::CWifiSelect", text); }

// Keys, addresses and PINs are the device's bytes as they stand: read up to
// the first zero and never past the field.
QString WifiPlainText(const void* field, size_t width) {
    const char* bytes = static_cast<const char*>(field);
    const size_t length = std::find(bytes, bytes + width, '\0') - bytes;
    return QString::fromUtf8(bytes, static_cast<int>(length));
}

// Stores whole characters only, so a cut key never ends in half a one.
void WifiStorePlain(void* field, size_t width, const QString& text) {
    QString fitted = text;
    QByteArray bytes = fitted.toUtf8();
    while (bytes.size() > static_cast<int>(width)) {
        fitted.chop(1);
        bytes = fitted.toUtf8();
    }
    StoreDeviceFieldRaw(field, width, bytes);
}

bool WifiListed(const std::vector<int>& values, int code) {
    return std::find(values.begin(), values.end(), code) != values.end();
}

// Every choice off, then each listed one on again.
QVector<bool> WifiListedChoices(const std::vector<int>& values, const std::vector<int>& codes) {
    QVector<bool> enabled;
    for (int code : codes) {
        enabled.append(WifiListed(values, code));
    }
    return enabled;
}

CWifiSettingsRules::SRefusal WifiRefuse(CWifiSettingsRules::EField field, int tab, const QString& text) {
    CWifiSettingsRules::SRefusal refusal;
    refusal.field = field;
    refusal.tab = tab;
    refusal.text = text;
    return refusal;
}

// Empty and "0.0.0.0" pass unexamined: the device reads both as unset.
bool WifiAddressRefused(const QString& text, bool (*accepts)(const QString&)) {
    return !text.isEmpty() && text != QLatin1String("0.0.0.0") && !accepts(text);
}

const KELO_CORE_NS::Certificate* WifiMethodCertificate(const NetworkSetting& cap, int method) {
    const KELO_CORE_NS::WPA_enterprise& enterprise = cap.wirelessSetting.securityMode.wpaEnterprise;
    switch (method) {
        case CWifiSettingsRules::kTtls:
            return &enterprise.eapTtls.certificate;
        case CWifiSettingsRules::kPeap:
            return &enterprise.eapPeap.certificate;
        case CWifiSettingsRules::kTls:
            return &enterprise.eapTls.certificate;
        default:
            return nullptr;
    }
}

bool WifiCertificatesGated(const NetworkSetting& cap) {
    return cap.m_bCapable && cap.wirelessSetting.securityMode.wpaEnterprise.m_bCapable;
}

const std::vector<QString>& WifiEapolNames() {
    static const std::vector<QString> names = {QStringLiteral("1"), QStringLiteral("2")};
    return names;
}

const std::vector<QString>& WifiInnerNames(int method) {
    static const std::vector<QString> ttls = {QStringLiteral("PAP"), QStringLiteral("MSCHAPV2")};
    static const std::vector<QString> peap = {QStringLiteral("GTC"), QStringLiteral("MD5"), QStringLiteral("MSCHAPV2")};
    return method == CWifiSettingsRules::kPeap ? peap : ttls;
}

}  // namespace

CWifiSettingsRules::SForm CWifiSettingsRules::FormOf(const NET_DVR_WIFI_CFG& record) {
    SForm form;
    form.ssid = SsidText(record.sEssid);
    form.workingMode = record.dwMode != 0 ? 1 : 0;
    form.security = record.dwSecurity <= kWpa2Enterprise ? static_cast<int>(record.dwSecurity) : -1;
    if (form.security == kWep) {
        const NET_DVR_WIFI_WEP_PARAM& wep = record.unSecurity.struWep;
        form.wepAuthentication = wep.dwAuthentication != 0 ? 1 : 0;
        form.wepKeyLength = wep.dwKeyLength <= 2 ? static_cast<int>(wep.dwKeyLength) : -1;
        form.wepKeyType = wep.dwKeyType != 0 ? 1 : 0;
        form.wepActive = wep.dwActive <= 3 ? static_cast<int>(wep.dwActive) : -1;
        for (int i = 0; i < 4; ++i) {
            form.keys[i] = WifiPlainText(wep.sKeyInfo[i], kWepKeyBytes);
        }
    } else if (IsPsk(form.security)) {
        const NET_DVR_WIFI_WPA_PSK_PARAM& psk = record.unSecurity.struWpaPsk;
        form.keys[0] = WifiPlainText(psk.sKeyInfo, kPskBytes);
        form.encryption = psk.byEncryptType <= 1 ? psk.byEncryptType : -1;
    } else if (IsEnterprise(form.security)) {
        const NET_DVR_WIFI_WPA_ENTERPRISE_PARAM& ent = record.unSecurity.struWpaEnterprise;
        form.encryption = ent.byEncryptType <= 1 ? ent.byEncryptType : -1;
        form.method = ent.byAuthType <= kTls ? ent.byAuthType : -1;
        form.eapolVersion = ent.byEapolVersion;
        if (form.method == kTls) {
            form.identity = DeviceFieldText(ent.sTextA, true);
            form.password = WifiPlainText(ent.sTextB, kTextBytes);
        } else if (form.method == kPeap) {
            form.innerAuth = ent.byInnerAuthType;
            form.peapVersion = ent.byPeapVersion;
            form.peapLabel = ent.byPeapLabel;
            form.anonyIdentity = DeviceFieldText(ent.sTextA, true);
            form.userName = DeviceFieldText(ent.sTextB, true);
            form.password = WifiPlainText(ent.sTextC, kTextBytes);
        } else if (form.method == kTtls) {
            form.innerAuth = ent.byInnerAuthType;
            form.anonyIdentity = DeviceFieldText(ent.sTextA, true);
            form.userName = DeviceFieldText(ent.sTextB, true);
            form.password = DeviceFieldText(ent.sTextC, true);
        }
    }
    form.dhcp = record.dwEnableDhcp == 1;
    form.autoDns = record.dwAutoDns != 0;
    form.ip = WifiPlainText(record.sIpAddress, kAddressBytes);
    form.mask = WifiPlainText(record.sIpMask, kAddressBytes);
    form.gateway = WifiPlainText(record.sGatewayIpAddr, kAddressBytes);
    form.dns1 = WifiPlainText(record.sFirstDns, kAddressBytes);
    form.dns2 = WifiPlainText(record.sSecondDns, kAddressBytes);
    return form;
}

QString CWifiSettingsRules::SsidText(const BYTE (&ssid)[32]) { return DeviceFieldText(ssid, true); }

QString CWifiSettingsRules::MacText(const NET_DVR_WIFI_CFG& record) {
    const BYTE* mac = record.byMACAddr;
    return QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

QString CWifiSettingsRules::PinText(const NET_DVR_PIN_PARAM& pin) { return WifiPlainText(pin.sPIN, sizeof(pin.sPIN)); }

QVector<bool> CWifiSettingsRules::Gate(const RangeElement& range, const std::vector<int>& codes,
                                       const QVector<bool>& current) {
    return range.m_bCapable ? WifiListedChoices(range.m_values, codes) : current;
}

QVector<bool> CWifiSettingsRules::SecurityEnabled(const NetworkSetting& cap, const QVector<bool>& current) {
    const KELO_CORE_NS::SecurityMode& security = cap.wirelessSetting.securityMode;
    if (security.m_bCapable) {
        return WifiListedChoices(security.modes, {0, 1, 2, 3, 4, 5});
    }
    QVector<bool> enabled = current;
    enabled.resize(6);
    enabled[kWpaEnterprise] = false;
    enabled[kWpa2Enterprise] = false;
    return enabled;
}

QVector<bool> CWifiSettingsRules::WorkingModeEnabled(const NetworkSetting& cap, const QVector<bool>& current) {
    const KELO_CORE_NS::WirelessSetting& wireless = cap.wirelessSetting;
    if (!wireless.m_bCapable) {
        return current;
    }
    return WifiListedChoices(wireless.networkMode.m_values, {0, 1});
}

QVector<bool> CWifiSettingsRules::PskEncryptionEnabled(const NetworkSetting& cap, const QVector<bool>& current) {
    const KELO_CORE_NS::WPA_PSK& psk = cap.wirelessSetting.securityMode.wpaPsk;
    return psk.m_bCapable ? WifiListedChoices(psk.wpaEncryptType.m_values, {1, 0}) : current;
}

QVector<bool> CWifiSettingsRules::EnterpriseEncryptionEnabled(const NetworkSetting& cap, const QVector<bool>& current) {
    const KELO_CORE_NS::WPA_enterprise& ent = cap.wirelessSetting.securityMode.wpaEnterprise;
    return ent.m_bCapable ? WifiListedChoices(ent.wpaEncryptType.m_values, {1, 0}) : current;
}

QVector<bool> CWifiSettingsRules::MethodEnabled(const NetworkSetting& cap, const QVector<bool>& current) {
    const KELO_CORE_NS::WPA_enterprise& ent = cap.wirelessSetting.securityMode.wpaEnterprise;
    return ent.m_bCapable ? WifiListedChoices(ent.authType.m_values, {kTtls, kPeap, kTls}) : current;
}

int CWifiSettingsRules::PskMaxLength(const NetworkSetting& cap) {
    const KELO_CORE_NS::WPA_PSK& psk = cap.wirelessSetting.securityMode.wpaPsk;
    if (psk.m_bCapable && psk.wpaKeyLength.m_nMax > 0) {
        return std::min<int>(static_cast<int>(psk.wpaKeyLength.m_nMax), kPskBytes);
    }
    return kPskBytes;
}

std::pair<int, int> CWifiSettingsRules::PskLengthRange(const NetworkSetting& cap, int kind) {
    const KELO_CORE_NS::SecurityMode& security = cap.wirelessSetting.securityMode;
    const MinMaxElement& length = (kind == kWpa2Psk ? security.wpa2Psk : security.wpaPsk).wpaKeyLength;
    if (length.m_nMax == 0) {
        return {8, 63};
    }
    return {static_cast<int>(length.m_nMin), static_cast<int>(length.m_nMax)};
}

CWifiSettingsRules::Items CWifiSettingsRules::ListItems(const RangeElement& range, const std::vector<QString>& names) {
    Items items;
    if (!range.m_bCapable) {
        return items;
    }
    for (int code : range.m_values) {
        if (code >= 0 && static_cast<size_t>(code) < names.size()) {
            items.emplace_back(names[static_cast<size_t>(code)], code);
        }
    }
    return items;
}

CWifiSettingsRules::Items CWifiSettingsRules::InnerAuthItems(int method) {
    Items items;
    const std::vector<QString>& names = WifiInnerNames(method);
    for (size_t i = 0; i < names.size(); ++i) {
        items.emplace_back(names[i], static_cast<int>(i));
    }
    return items;
}

int CWifiSettingsRules::EnterpriseMaxLength(const MinMaxElement& length) {
    if (length.m_bCapable && length.m_nMax > 0) {
        return std::min<int>(static_cast<int>(length.m_nMax), kTextBytes);
    }
    return kTextBytes;
}

bool CWifiSettingsRules::MethodLists(const NetworkSetting& cap, int method, SMethodLists& lists) {
    const KELO_CORE_NS::WPA_enterprise& ent = cap.wirelessSetting.securityMode.wpaEnterprise;
    lists = SMethodLists();
    if (method == kTtls && ent.eapTtls.m_bCapable) {
        lists.eapol = ListItems(ent.eapTtls.eapolVersion, WifiEapolNames());
        lists.inner = ListItems(ent.eapTtls.interAuthType, WifiInnerNames(kTtls));
        lists.anonyIdentityMax = EnterpriseMaxLength(ent.eapTtls.anonyIdentityLength);
        lists.userNameMax = EnterpriseMaxLength(ent.eapTtls.userNameLength);
        lists.passwordMax = EnterpriseMaxLength(ent.eapTtls.passwordLength);
        return true;
    }
    if (method == kPeap && ent.eapPeap.m_bCapable) {
        lists.eapol = ListItems(ent.eapPeap.eapolVersion, WifiEapolNames());
        lists.inner = ListItems(ent.eapPeap.interAuthType, WifiInnerNames(kPeap));
        lists.peapVersion = ListItems(ent.eapPeap.peapVersion, {QStringLiteral("0"), QStringLiteral("1")});
        lists.peapLabel = ListItems(ent.eapPeap.peapLabel, {QStringLiteral("Old"), QStringLiteral("New")});
        lists.anonyIdentityMax = EnterpriseMaxLength(ent.eapPeap.anonyIdentityLength);
        lists.userNameMax = EnterpriseMaxLength(ent.eapPeap.userNameLength);
        return true;
    }
    if (method == kTls && ent.eapTls.m_bCapable) {
        lists.eapol = ListItems(ent.eapTls.eapolVersion, WifiEapolNames());
        lists.identityMax = EnterpriseMaxLength(ent.eapTls.identityLength);
        lists.passwordMax = EnterpriseMaxLength(ent.eapTls.privateKeyPswdLength);
        return true;
    }
    return false;
}

QVector<bool> CWifiSettingsRules::CertRowsShown(const NetworkSetting& cap, int method, const QVector<bool>& current) {
    const KELO_CORE_NS::Certificate* certificate = WifiMethodCertificate(cap, method);
    if (!WifiCertificatesGated(cap) || certificate == nullptr || !certificate->certType.m_bCapable) {
        return current;
    }
    return WifiListedChoices(certificate->certType.m_values, {0, 1, 2});
}

QString CWifiSettingsRules::CertFileFilter(const NetworkSetting& cap, int method) {
    const QString prefix = WifiPageText("Certificate Files");
    if (!WifiCertificatesGated(cap)) {
        return prefix + QStringLiteral(" (*.pem)");
    }
    const KELO_CORE_NS::Certificate* certificate = WifiMethodCertificate(cap, method);
    if (certificate == nullptr || !certificate->fileType.m_bCapable) {
        return QString();
    }
    const bool pem = WifiListed(certificate->fileType.m_values, 0);
    const bool pfx = WifiListed(certificate->fileType.m_values, 1);
    if (pem && pfx) {
        return prefix + QStringLiteral(" (*.pem *.pfx)");
    }
    return prefix + (pfx ? QStringLiteral(" (*.pfx)") : QStringLiteral(" (*.pem)"));
}

int CWifiSettingsRules::WpsFixedState(const NetworkSetting& cap) {
    const KELO_CORE_NS::WPS& wps = cap.wps;
    if (wps.m_bCapable && wps.enabled.m_values.size() == 1) {
        return wps.enabled.m_values.front() != 0 ? 1 : 0;
    }
    return -1;
}

bool CWifiSettingsRules::CheckHex(const QString& text) {
    for (const QChar ch : text) {
        const char c = ch.toLatin1();
        const bool hex = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
        if (!hex) {
            return true;
        }
    }
    return false;
}

CWifiSettingsRules::SRefusal CWifiSettingsRules::CheckWepKey(const SForm& form) {
    if (form.wepActive < 0 || form.wepActive > 3) {
        return {};
    }
    static const EField kFields[4] = {EField::Key1, EField::Key2, EField::Key3, EField::Key4};
    static const char* const kEmpty[4] = {QT_TRANSLATE_NOOP("YKConfig::CWifiSettings", "Key 1 cannot be empty."),
                                          QT_TRANSLATE_NOOP("YKConfig::CWifiSettings", "Key 2 cannot be empty."),
                                          QT_TRANSLATE_NOOP("YKConfig::CWifiSettings", "Key 3 cannot be empty."),
                                          QT_TRANSLATE_NOOP("YKConfig::CWifiSettings", "Key 4 cannot be empty.")};
    const int n = form.wepActive;
    const QString& key = form.keys[n];
    const EField field = kFields[n];
    if (key.isEmpty()) {
        return WifiRefuse(field, 0, WifiPageText(kEmpty[n]));
    }
    struct SLengthRule {
        int length;
        const char* text;
    };
    static const SLengthRule kHex[3] = {
        {10, QT_TRANSLATE_NOOP("YKConfig::CWifiSettings", "Please input 10 Hex characters.")},
        {26, QT_TRANSLATE_NOOP("YKConfig::CWifiSettings", "Please input 26 Hex characters.")},
        {32, QT_TRANSLATE_NOOP("YKConfig::CWifiSettings", "Please input 32 Hex characters.")}};
    static const SLengthRule kAscii[3] = {
        {5, QT_TRANSLATE_NOOP("YKConfig::CWifiSettings", "Please input 5 ASCII characters.")},
        {13, QT_TRANSLATE_NOOP("YKConfig::CWifiSettings", "Please input 13 ASCII characters.")},
        {16, QT_TRANSLATE_NOOP("YKConfig::CWifiSettings", "Please input 16 ASCII characters.")}};
    if (form.wepKeyType == 0 && CheckHex(key)) {
        return WifiRefuse(field, 0, WifiPageText("Please input valid hex characters."));
    }
    if ((form.wepKeyType == 0 || form.wepKeyType == 1) && form.wepKeyLength >= 0 && form.wepKeyLength <= 2) {
        const SLengthRule& rule = (form.wepKeyType == 0 ? kHex : kAscii)[form.wepKeyLength];
        if (key.length() != rule.length) {
            return WifiRefuse(field, 0, WifiPageText(rule.text));
        }
    }
    return {};
}

CWifiSettingsRules::SRefusal CWifiSettingsRules::CheckSave(const SForm& form, const NetworkSetting& cap) {
    if (form.ssid.trimmed().isEmpty()) {
        return WifiRefuse(EField::Ssid, 0, WifiPageText("SSID cannot be empty."));
    }
    // A character the device code page lacks would be stored as "?": a
    // network or account the device then never joins.
    if (!CanEncodeText(form.ssid.trimmed(), true)) {
        return WifiRefuse(EField::Ssid, 0, WifiPageText("The SSID contains characters the device cannot store."));
    }
    if (form.wps && form.apPin && ConvertFromUnicodeQString(form.routerPin, true).size() != kPinBytes) {
        return WifiRefuse(EField::RouterPin, -1, WifiPageText("Pin code is not correct."));
    }
    if (form.security == kWep) {
        const SRefusal key = CheckWepKey(form);
        if (key.Refused()) {
            return key;
        }
    }
    if (IsPsk(form.security)) {
        if (form.keys[0].isEmpty()) {
            return WifiRefuse(EField::Key1, 0, WifiPageText("Key 1 cannot be empty."));
        }
        const std::pair<int, int> range = PskLengthRange(cap, form.security);
        const int length = form.keys[0].length();
        if (length < range.first || length > range.second) {
            return WifiRefuse(EField::Key1, 0,
                              WifiPageText("Key length ranges from %1 to %2.").arg(range.first).arg(range.second));
        }
    }
    if (IsEnterprise(form.security)) {
        if ((form.method == kTtls || form.method == kPeap) && form.userName.trimmed().isEmpty()) {
            return WifiRefuse(EField::UserName, 0, WifiPageText("User name cannot be empty."));
        }
        if (form.method == kTls && form.identity.trimmed().isEmpty()) {
            return WifiRefuse(EField::Identity, 0, WifiPageText("Identity cannot be empty."));
        }
        if (form.password.trimmed().isEmpty()) {
            return WifiRefuse(EField::Password, 0, WifiPageText("Password cannot be empty."));
        }
        const bool tls = form.method == kTls;
        const struct {
            bool stored;
            const QString& text;
            EField field;
            const char* message;
        } texts[] = {
            {tls, form.identity, EField::Identity,
             QT_TRANSLATE_NOOP("YKConfig::CWifiSettings", "The identity contains characters the device cannot store.")},
            {!tls, form.anonyIdentity, EField::AnonyIdentity,
             QT_TRANSLATE_NOOP("YKConfig::CWifiSettings",
                               "The anonymous identity contains characters the device cannot store.")},
            {!tls, form.userName, EField::UserName,
             QT_TRANSLATE_NOOP("YKConfig::CWifiSettings",
                               "The user name contains characters the device cannot store.")},
            {true, form.password, EField::Password,
             QT_TRANSLATE_NOOP("YKConfig::CWifiSettings", "The password contains characters the device cannot store.")},
        };
        const bool method = form.method >= kTtls && form.method <= kTls;
        for (const auto& t : texts) {
            if (method && t.stored && !CanEncodeText(t.text.trimmed(), true)) {
                return WifiRefuse(t.field, 0, WifiPageText(t.message));
            }
        }
    }
    if (!form.dhcp) {
        if (WifiAddressRefused(form.ip.trimmed(), &ParseIp4)) {
            return WifiRefuse(EField::Ip, 1, WifiPageText("IP address is not correct."));
        }
        if (WifiAddressRefused(form.mask.trimmed(), &IsNetMask)) {
            return WifiRefuse(EField::Mask, 1, WifiPageText("Subnet mask is not correct."));
        }
        if (WifiAddressRefused(form.gateway.trimmed(), &ParseIp4)) {
            return WifiRefuse(EField::Gateway, 1, WifiPageText("Default gateway is not correct."));
        }
    }
    // The DNS entries are examined whenever the save writes them.
    if (!form.autoDns) {
        if (WifiAddressRefused(form.dns1.trimmed(), &ParseIp4)) {
            return WifiRefuse(EField::Dns1, 1, WifiPageText("DNS 1 is not correct."));
        }
        if (WifiAddressRefused(form.dns2.trimmed(), &ParseIp4)) {
            return WifiRefuse(EField::Dns2, 1, WifiPageText("DNS 2  is not correct."));
        }
    }
    return {};
}

void CWifiSettingsRules::Fill(const SForm& form, NET_DVR_WIFI_CFG& record) {
    StoreDeviceField(record.sEssid, form.ssid.trimmed(), true);
    record.dwMode = form.workingMode == 0 ? 0 : 1;
    if (form.security >= kNone && form.security <= kWpa2Enterprise) {
        record.dwSecurity = static_cast<DWORD>(form.security);
        if (form.security == kWep) {
            NET_DVR_WIFI_WEP_PARAM& wep = record.unSecurity.struWep;
            wep.dwAuthentication = form.wepAuthentication == 0 ? 0 : 1;
            wep.dwKeyLength = form.wepKeyLength == 0 ? 0 : (form.wepKeyLength == 1 ? 1 : 2);
            wep.dwKeyType = form.wepKeyType == 0 ? 0 : 1;
            if (form.wepActive >= 0 && form.wepActive <= 3) {
                wep.dwActive = static_cast<DWORD>(form.wepActive);
            }
            for (int i = 0; i < 4; ++i) {
                WifiStorePlain(wep.sKeyInfo[i], kWepKeyBytes, form.keys[i]);
            }
        } else if (IsPsk(form.security)) {
            NET_DVR_WIFI_WPA_PSK_PARAM& psk = record.unSecurity.struWpaPsk;
            WifiStorePlain(psk.sKeyInfo, kPskBytes, form.keys[0]);
            // The length the device reads with the key: what was stored.
            psk.dwKeyLength = static_cast<DWORD>(qstrnlen(reinterpret_cast<const char*>(psk.sKeyInfo), kPskBytes));
            if (form.encryption == 0 || form.encryption == 1) {
                psk.byEncryptType = static_cast<BYTE>(form.encryption);
            }
        } else if (IsEnterprise(form.security)) {
            NET_DVR_WIFI_WPA_ENTERPRISE_PARAM& ent = record.unSecurity.struWpaEnterprise;
            if (form.encryption == 0 || form.encryption == 1) {
                ent.byEncryptType = static_cast<BYTE>(form.encryption);
            }
            if (form.method >= kTtls && form.method <= kTls) {
                ent.byAuthType = static_cast<BYTE>(form.method);
                // A list without a current item keeps the device's byte.
                auto keep = [](int value, BYTE& byte) {
                    if (value >= 0 && value <= 0xFF) {
                        byte = static_cast<BYTE>(value);
                    }
                };
                keep(form.eapolVersion, ent.byEapolVersion);
                const bool tls = form.method == kTls;
                if (!tls) {
                    keep(form.innerAuth, ent.byInnerAuthType);
                }
                if (form.method == kPeap) {
                    keep(form.peapVersion, ent.byPeapVersion);
                    keep(form.peapLabel, ent.byPeapLabel);
                }
                StoreDeviceField(ent.sTextA, (tls ? form.identity : form.anonyIdentity).trimmed(), true);
                StoreDeviceField(ent.sTextB, (tls ? form.password : form.userName).trimmed(), true);
                if (!tls) {
                    StoreDeviceField(ent.sTextC, form.password.trimmed(), true);
                }
            }
        }
    }
    record.dwEnableDhcp = form.dhcp ? 1 : 0;
    if (!form.dhcp) {
        WifiStorePlain(record.sIpAddress, kAddressBytes, form.ip.trimmed());
        WifiStorePlain(record.sIpMask, kAddressBytes, form.mask.trimmed());
        WifiStorePlain(record.sGatewayIpAddr, kAddressBytes, form.gateway.trimmed());
    }
    record.dwAutoDns = form.autoDns ? 1 : 0;
    if (!form.autoDns) {
        WifiStorePlain(record.sFirstDns, kAddressBytes, form.dns1.trimmed());
        WifiStorePlain(record.sSecondDns, kAddressBytes, form.dns2.trimmed());
    }
}

CWifiSettingsRules::SRefusal CWifiSettingsRules::FillConnect(bool pbc, const QString& pin, const QString& ssid,
                                                             NET_DVR_WPS_CONNECT_PARAM_& param) {
    const std::string converted = ConvertFromUnicodeQString(pin.trimmed(), true);
    if (!pbc && converted.size() != static_cast<size_t>(kPinBytes)) {
        return WifiRefuse(EField::RouterPin, -1, WifiPageText("Pin code is not correct."));
    }
    if (!CanEncodeText(ssid, true)) {
        return WifiRefuse(EField::Ssid, 0, WifiPageText("The SSID contains characters the device cannot store."));
    }
    param.dwSize = sizeof(param);
    param.byConnectType = pbc ? 0 : 1;
    // A push-button request carries no PIN, whatever the disabled edit kept.
    std::memset(param.sPIN, 0, sizeof(param.sPIN));
    if (!pbc) {
        std::memcpy(param.sPIN, converted.data(), sizeof(param.sPIN));
    }
    StoreDeviceField(param.sEssid, ssid, true);
    return {};
}

int CWifiSettingsRules::ListRowCount(const NET_DVR_AP_INFO_LIST& list) {
    return static_cast<int>(std::min<DWORD>(static_cast<DWORD>(list.dwCount), NET_DVR_MAX_AP_COUNT));
}

QString CWifiSettingsRules::ModeText(DWORD mode) {
    switch (mode) {
        case 0:
            return WifiSelectText("Manage");
        case 1:
            return WifiSelectText("Ad-Hoc");
        default:
            return QString();
    }
}

QString CWifiSettingsRules::SecurityText(DWORD kind) {
    static const char* const kNames[6] = {QT_TRANSLATE_NOOP("YKConfig::CWifiSelect", "None"),
                                          QT_TRANSLATE_NOOP("YKConfig::CWifiSelect", "WEP"),
                                          QT_TRANSLATE_NOOP("YKConfig::CWifiSelect", "WPA-PSK"),
                                          QT_TRANSLATE_NOOP("YKConfig::CWifiSelect", "WPA-Enterprise"),
                                          QT_TRANSLATE_NOOP("YKConfig::CWifiSelect", "WPA2_PSK"),
                                          QT_TRANSLATE_NOOP("YKConfig::CWifiSelect", "WPA2-Enterprise")};
    return kind < 6 ? WifiSelectText(kNames[kind]) : QString();
}

bool CWifiSettingsRules::Pick(const NET_DVR_AP_INFO_LIST& list, int row, NET_DVR_WIFI_CFG& record) {
    if (row < 0 || row >= ListRowCount(list)) {
        return false;
    }
    const NET_DVR_AP_INFO& entry = list.struApInfo[row];
    std::memcpy(record.sEssid, entry.sSsid, sizeof(record.sEssid));
    record.dwMode = entry.dwMode;
    record.dwSecurity = entry.dwSecurity;
    return true;
}

NET_DVR_CERT_PARAM CWifiSettingsRules::CertParam(int certType) {
    NET_DVR_CERT_PARAM param{};
    param.dwSize = sizeof(param);
    param.wCertFunc = 0;
    param.wCertType = static_cast<WORD>(certType);
    param.byFileType = 0;
    return param;
}

QString CWifiSettingsRules::UploadEndText(int state) {
    if (CTransferPoll::End(state) == ETransferEnd::Done) {
        return WifiPageText("Certificate uploading completed.");
    }
    if (state == NET_DVR_TRANSFER_NETWORK_BROKEN) {
        return WifiPageText("Network disconnected. Unknown status.");
    }
    return WifiPageText("Certificate uploading failed.");
}

}  // namespace YKConfig

// The rules of the Wi-Fi page on byte fixtures: the wireless record of each
// security kind to and from the page, what the capability document offers,
// the checks of a save in their order, the WPS request and the network list.
#include <cstddef>
#include <cstring>
#include <set>
#include <string>

#include <QString>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "network/CWifiSettingsRules.h"

namespace wifirules {
namespace {

using Rules = YKConfig::CWifiSettingsRules;
using EField = Rules::EField;
using kelotest::ChangedBytes;
using kelotest::Marked;
using YKConfig::NetworkSetting;

const size_t kParamsAt = offsetof(NET_DVR_WIFI_CFG, unSecurity);

std::set<size_t> Span(size_t from, size_t count) {
    std::set<size_t> span;
    for (size_t i = from; i < from + count; ++i) {
        span.insert(i);
    }
    return span;
}

std::set<size_t> Within(const std::set<size_t>& changed, size_t from, size_t count) {
    std::set<size_t> inside;
    for (size_t at : changed) {
        if (at >= from && at < from + count) {
            inside.insert(at);
        }
    }
    return inside;
}

void PutText(BYTE* field, size_t width, const char* text) {
    std::memset(field, 0, width);
    std::memcpy(field, text, std::min(width, std::strlen(text)));
}

NetworkSetting Doc(const std::string& wireless, const std::string& wps = std::string()) {
    return NetworkSetting("<NetworkSetting version=\"2.0\">" + wireless + wps + "</NetworkSetting>");
}

std::string Security(const std::string& inner) {
    return "<WirelessSetting><NetworkMode><Range>0,1</Range></NetworkMode><SecurityMode><NONE/>" + inner +
           "</SecurityMode></WirelessSetting>";
}

NetworkSetting Enterprise(const std::string& methods) {
    return Doc(
        Security("<WPA_enterprise><WPAEncryptType><Range>1</Range></WPAEncryptType><AuthType><Range>0,1,2</Range>"
                 "</AuthType>" +
                 methods + "</WPA_enterprise>"));
}

QVector<bool> All(int n, bool value) { return QVector<bool>(n, value); }

Rules::SForm ValidForm() {
    Rules::SForm form;
    form.ssid = QStringLiteral("Lobby");
    form.security = Rules::kNone;
    form.dhcp = true;
    form.autoDns = true;
    return form;
}

// --- decoding -------------------------------------------------------------

TEST(YKConfigWifiSettingsRulesTest, FormOfReadsEveryKindWithinItsFields) {
    NET_DVR_WIFI_CFG record = Marked<NET_DVR_WIFI_CFG>();
    // A 32-byte SSID is followed by the working mode's bytes, not a zero.
    std::memcpy(record.sEssid, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 32);
    record.dwMode = 7;
    record.dwSecurity = Rules::kWpa2Psk;
    std::memset(record.unSecurity.struWpaPsk.sKeyInfo, 'k', 63);
    record.unSecurity.struWpaPsk.byEncryptType = 1;
    record.dwEnableDhcp = 2;
    record.dwAutoDns = 5;
    PutText(record.sIpAddress, 16, "192.0.2.10");
    std::memcpy(record.sFirstDns, "203.000.113.100X", 16);  // fills the field
    Rules::SForm form = Rules::FormOf(record);
    EXPECT_EQ(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"), form.ssid);
    EXPECT_EQ(1, form.workingMode);
    EXPECT_EQ(Rules::kWpa2Psk, form.security);
    EXPECT_EQ(QString(63, QLatin1Char('k')), form.keys[0]);
    EXPECT_EQ(1, form.encryption);
    EXPECT_FALSE(form.dhcp) << "only 1 is DHCP on";
    EXPECT_TRUE(form.autoDns);
    EXPECT_EQ(QStringLiteral("192.0.2.10"), form.ip);
    EXPECT_EQ(QStringLiteral("203.000.113.100X"), form.dns1);

    record.dwSecurity = Rules::kWep;
    NET_DVR_WIFI_WEP_PARAM& wep = record.unSecurity.struWep;
    wep.dwAuthentication = 9;
    wep.dwKeyLength = 3;
    wep.dwKeyType = 4;
    wep.dwActive = 4;
    std::memset(wep.sKeyInfo, 'w', sizeof(wep.sKeyInfo));
    form = Rules::FormOf(record);
    EXPECT_EQ(1, form.wepAuthentication);
    EXPECT_EQ(-1, form.wepKeyLength) << "an unknown length leaves the radios";
    EXPECT_EQ(1, form.wepKeyType);
    EXPECT_EQ(-1, form.wepActive) << "an active key outside 0-3 keeps the checked radio";
    for (const QString& key : form.keys) {
        EXPECT_EQ(QString(33, QLatin1Char('w')), key);
    }

    record.dwSecurity = 7;
    form = Rules::FormOf(record);
    EXPECT_EQ(-1, form.security);
    EXPECT_TRUE(form.keys[0].isEmpty());
    EXPECT_EQ(QStringLiteral("192.0.2.10"), form.ip) << "the addressing is shown whatever the kind";
}

TEST(YKConfigWifiSettingsRulesTest, EnterpriseTextsFollowTheMethod) {
    NET_DVR_WIFI_CFG record{};
    record.dwSecurity = Rules::kWpaEnterprise;
    NET_DVR_WIFI_WPA_ENTERPRISE_PARAM& ent = record.unSecurity.struWpaEnterprise;
    PutText(ent.sTextA, 32, "anon");
    PutText(ent.sTextB, 32, "user");
    std::memset(ent.sTextC, 'p', 32);
    std::memset(ent.byRes, 'X', sizeof(ent.byRes));
    ent.byEapolVersion = 1;
    ent.byInnerAuthType = 2;
    ent.byPeapVersion = 1;
    ent.byPeapLabel = 0;

    const struct {
        int method;
        const char* anony;
        const char* identity;
        const char* user;
        QString password;
        int inner;
    } cases[] = {
        {Rules::kTtls, "anon", "", "user", QString(32, QLatin1Char('p')), 2},
        {Rules::kPeap, "anon", "", "user", QString(32, QLatin1Char('p')), 2},
        {Rules::kTls, "", "anon", "", QStringLiteral("user"), -1},
    };
    for (const auto& c : cases) {
        ent.byAuthType = static_cast<BYTE>(c.method);
        const Rules::SForm form = Rules::FormOf(record);
        EXPECT_EQ(c.method, form.method);
        EXPECT_EQ(QString::fromUtf8(c.anony), form.anonyIdentity) << c.method;
        EXPECT_EQ(QString::fromUtf8(c.identity), form.identity) << c.method;
        EXPECT_EQ(QString::fromUtf8(c.user), form.userName) << c.method;
        EXPECT_EQ(c.password, form.password) << c.method;
        EXPECT_EQ(c.inner, form.innerAuth) << c.method;
        EXPECT_EQ(1, form.eapolVersion);
    }
    ent.byAuthType = 3;
    EXPECT_EQ(-1, Rules::FormOf(record).method);
}

TEST(YKConfigWifiSettingsRulesTest, MacPinAndWpsAsShown) {
    NET_DVR_WIFI_CFG record{};
    const BYTE mac[6] = {0x00, 0x1A, 0x2b, 0xC3, 0x04, 0xff};
    std::memcpy(record.byMACAddr, mac, 6);
    EXPECT_EQ(QStringLiteral("00:1a:2b:c3:04:ff"), Rules::MacText(record));

    NET_DVR_PIN_PARAM pin{};
    std::memset(pin.sPIN, '9', sizeof(pin.sPIN));  // no terminator
    EXPECT_EQ(QString(40, QLatin1Char('9')), Rules::PinText(pin));

    NET_DVR_WPS_PARAM wps{};
    for (BYTE value : {0, 2, 255}) {
        wps.byEnableWps = value;
        EXPECT_FALSE(Rules::WpsOn(wps)) << int(value);
    }
    wps.byEnableWps = 1;
    EXPECT_TRUE(Rules::WpsOn(wps));
}

// --- capability gating --------------------------------------------------

TEST(YKConfigWifiSettingsRulesTest, SecurityAndModeGating) {
    const QVector<bool> on6 = All(6, true);
    const NetworkSetting none = Doc("<WirelessSetting><NetworkMode><Range>1</Range></NetworkMode></WirelessSetting>");
    EXPECT_EQ((QVector<bool>{true, true, true, false, true, false}), Rules::SecurityEnabled(none, on6))
        << "without SecurityMode only the enterprise kinds go";
    EXPECT_EQ((QVector<bool>{false, true}), Rules::WorkingModeEnabled(none, All(2, true)));

    const NetworkSetting noModes =
        Doc("<WirelessSetting><SecurityMode><Range>0,4</Range></SecurityMode></WirelessSetting>");
    EXPECT_EQ((QVector<bool>{false, false}), Rules::WorkingModeEnabled(noModes, All(2, true)))
        << "a wireless element without NetworkMode offers neither mode";
    EXPECT_EQ((QVector<bool>{true, false, false, false, true, false}), Rules::SecurityEnabled(noModes, on6));

    const NetworkSetting empty;
    EXPECT_EQ((QVector<bool>{true, false}), Rules::WorkingModeEnabled(empty, {true, false}));

    // The three WEP ranges gate their own radios only.
    const NetworkSetting wep = Doc(
        Security("<WEP><WEPKeyLength><Range>2</Range></WEPKeyLength><WEPKeyType><Range>1</Range></WEPKeyType></WEP>"));
    const KELO_CORE_NS::WEP& w = wep.wirelessSetting.securityMode.wep;
    EXPECT_EQ((QVector<bool>{true, false}), Rules::Gate(w.authenticationType, {0, 1}, {true, false}));
    EXPECT_EQ((QVector<bool>{false, false, true}), Rules::Gate(w.wepKeyLength, {0, 1, 2}, All(3, true)));
    EXPECT_EQ((QVector<bool>{false, true}), Rules::Gate(w.wepKeyType, {0, 1}, All(2, true)));
}

TEST(YKConfigWifiSettingsRulesTest, EncryptionCodesDifferBetweenDocumentAndRecord) {
    // The document says 1 for AES and 0 for TKIP; the page's radios are in
    // record order, AES then TKIP.
    const NetworkSetting aes =
        Doc(Security("<WPA_PSK><WPAKeyLength><Min>10</Min><Max>20</Max></WPAKeyLength><WPAEncryptType><Range>1</Range>"
                     "</WPAEncryptType></WPA_PSK>"));
    EXPECT_EQ((QVector<bool>{true, false}), Rules::PskEncryptionEnabled(aes, All(2, true)));
    const NetworkSetting tkip = Doc(Security("<WPA_PSK><WPAEncryptType><Range>0</Range></WPAEncryptType></WPA_PSK>"));
    EXPECT_EQ((QVector<bool>{false, true}), Rules::PskEncryptionEnabled(tkip, All(2, true)));

    NET_DVR_WIFI_CFG record{};
    record.dwSecurity = Rules::kWpaPsk;
    record.unSecurity.struWpaPsk.byEncryptType = 0;
    EXPECT_EQ(0, Rules::FormOf(record).encryption) << "record 0 is AES";
    record.unSecurity.struWpaPsk.byEncryptType = 1;
    EXPECT_EQ(1, Rules::FormOf(record).encryption) << "record 1 is TKIP";
}

TEST(YKConfigWifiSettingsRulesTest, PersonalKeyLimits) {
    const NetworkSetting declared =
        Doc(Security("<WPA_PSK><WPAKeyLength><Min>10</Min><Max>20</Max></WPAKeyLength></WPA_PSK>"));
    EXPECT_EQ(20, Rules::PskMaxLength(declared));
    EXPECT_EQ(std::make_pair(10, 20), Rules::PskLengthRange(declared, Rules::kWpaPsk));
    EXPECT_EQ(std::make_pair(10, 20), Rules::PskLengthRange(declared, Rules::kWpa2Psk));

    for (const NetworkSetting& doc : {NetworkSetting(), Doc(Security("<WPA_PSK><WPAEncryptType><Range>1</Range>"
                                                                     "</WPAEncryptType></WPA_PSK>"))}) {
        EXPECT_EQ(63, Rules::PskMaxLength(doc));
        EXPECT_EQ(std::make_pair(8, 63), Rules::PskLengthRange(doc, Rules::kWpaPsk));
    }
    const NetworkSetting tooLong =
        Doc(Security("<WPA_PSK><WPAKeyLength><Min>8</Min><Max>80</Max></WPAKeyLength></WPA_PSK>"));
    EXPECT_EQ(63, Rules::PskMaxLength(tooLong)) << "never past the record's 63 bytes";
}

TEST(YKConfigWifiSettingsRulesTest, EnterpriseListsInDocumentOrder) {
    const NetworkSetting doc = Enterprise(
        "<EAP_TTLS><EapolVersion><Range>1,0</Range></EapolVersion><InterAuthType><Range>1,5</Range></InterAuthType>"
        "<UserNameLength><Min>1</Min><Max>20</Max></UserNameLength></EAP_TTLS>"
        "<EAP_TLS><EapolVersion><Range>0</Range></EapolVersion>"
        "<IdentityLength><Min>1</Min><Max>64</Max></IdentityLength></EAP_TLS>");
    Rules::SMethodLists lists;
    ASSERT_TRUE(Rules::MethodLists(doc, Rules::kTtls, lists));
    EXPECT_EQ((Rules::Items{{QStringLiteral("2"), 1}, {QStringLiteral("1"), 0}}), lists.eapol);
    EXPECT_EQ((Rules::Items{{QStringLiteral("MSCHAPV2"), 1}}), lists.inner) << "unknown codes are left out";
    EXPECT_EQ(20, lists.userNameMax);
    EXPECT_EQ(32, lists.anonyIdentityMax) << "an absent length keeps the record width";
    EXPECT_EQ(32, lists.passwordMax);
    EXPECT_EQ(-1, lists.identityMax);

    ASSERT_TRUE(Rules::MethodLists(doc, Rules::kTls, lists));
    EXPECT_EQ(32, lists.identityMax) << "a declared 64 is cut at the record's 32 bytes";
    EXPECT_EQ(-1, lists.userNameMax);

    EXPECT_FALSE(Rules::MethodLists(doc, Rules::kPeap, lists)) << "no PEAP element: the lists stay";
    EXPECT_EQ((Rules::Items{{QStringLiteral("GTC"), 0}, {QStringLiteral("MD5"), 1}, {QStringLiteral("MSCHAPV2"), 2}}),
              Rules::InnerAuthItems(Rules::kPeap));
    EXPECT_EQ((Rules::Items{{QStringLiteral("PAP"), 0}, {QStringLiteral("MSCHAPV2"), 1}}),
              Rules::InnerAuthItems(Rules::kTtls));

    const NetworkSetting methods = Doc(Security(
        "<WPA_enterprise><WPAEncryptType><Range>0</Range></WPAEncryptType><AuthType><Range>2,0,7</Range></AuthType>"
        "</WPA_enterprise>"));
    EXPECT_EQ((QVector<bool>{true, false, true}), Rules::MethodEnabled(methods, All(3, false)));
    EXPECT_EQ((QVector<bool>{false, true}), Rules::EnterpriseEncryptionEnabled(methods, All(2, true)));
    EXPECT_EQ(All(3, false), Rules::MethodEnabled(NetworkSetting(), All(3, false)));
}

TEST(YKConfigWifiSettingsRulesTest, CertificateRowsAndFilter) {
    const std::string cert012 =
        "<Certificate><Certtype><Range>0,1,2</Range></Certtype><FileType><Range>1</Range>"
        "</FileType></Certificate>";
    const std::string cert0 =
        "<Certificate><Certtype><Range>0</Range></Certtype><FileType><Range>0,1</Range>"
        "</FileType></Certificate>";
    // The methods in the document's order: TTLS, PEAP, TLS.
    const NetworkSetting doc = Enterprise("<EAP_TTLS><EapolVersion><Range>0</Range></EapolVersion>" + cert0 +
                                          "</EAP_TTLS><EAP_PEAP><EapolVersion><Range>0</Range></EapolVersion>"
                                          "</EAP_PEAP><EAP_TLS><EapolVersion><Range>0</Range></EapolVersion>" +
                                          cert012 + "</EAP_TLS>");
    const QVector<bool> current{false, true, false};
    EXPECT_EQ((QVector<bool>{true, false, false}), Rules::CertRowsShown(doc, Rules::kTtls, current));
    EXPECT_EQ((QVector<bool>{true, true, true}), Rules::CertRowsShown(doc, Rules::kTls, current));
    EXPECT_EQ(current, Rules::CertRowsShown(doc, Rules::kPeap, current)) << "no Certtype: rows stay";
    EXPECT_EQ(current, Rules::CertRowsShown(doc, 3, current));
    EXPECT_EQ(current, Rules::CertRowsShown(NetworkSetting(), Rules::kTls, current));

    const QString prefix = QStringLiteral("Certificate Files");
    EXPECT_EQ(prefix + " (*.pem *.pfx)", Rules::CertFileFilter(doc, Rules::kTtls));
    EXPECT_EQ(prefix + " (*.pfx)", Rules::CertFileFilter(doc, Rules::kTls));
    EXPECT_TRUE(Rules::CertFileFilter(doc, Rules::kPeap).isNull()) << "no FileType: filters stay";
    EXPECT_EQ(prefix + " (*.pem)", Rules::CertFileFilter(NetworkSetting(), Rules::kTls));
    const NetworkSetting pemOnly =
        Enterprise("<EAP_TLS><Certificate><FileType><Range>0</Range></FileType></Certificate></EAP_TLS>");
    EXPECT_EQ(prefix + " (*.pem)", Rules::CertFileFilter(pemOnly, Rules::kTls));
}

TEST(YKConfigWifiSettingsRulesTest, WpsBoxFixedOnlyByASingleValue) {
    const struct {
        const char* wps;
        int fixed;
    } cases[] = {
        {"<WPS><Enabled><Range>1</Range></Enabled></WPS>", 1},
        {"<WPS><Enabled><Range>0</Range></Enabled></WPS>", 0},
        {"<WPS><Enabled><Range>0,1</Range></Enabled></WPS>", -1},
        {"", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.fixed, Rules::WpsFixedState(Doc("", c.wps))) << c.wps;
    }
}

// --- the save ---------------------------------------------------------------

TEST(YKConfigWifiSettingsRulesTest, SaveChecksRunInOrder) {
    const NetworkSetting cap =
        Doc(Security("<WPA_PSK><WPAKeyLength><Min>8</Min><Max>12</Max></WPAKeyLength></WPA_PSK>"));
    struct SCase {
        const char* name;
        void (*edit)(Rules::SForm&);
        EField field;
        int tab;
        const char* message;
    };
    const SCase cases[] = {
        {"valid", [](Rules::SForm&) {}, EField::None, -1, ""},
        {"blank SSID before a wrong PIN",
         [](Rules::SForm& f) {
             f.ssid = QStringLiteral("   ");
             f.wps = f.apPin = true;
         },
         EField::Ssid, 0, "SSID cannot be empty."},
        {"AP PIN of 7 digits",
         [](Rules::SForm& f) {
             f.wps = f.apPin = true;
             f.routerPin = QStringLiteral("1234567");
         },
         EField::RouterPin, -1, "Pin code is not correct."},
        {"PBC leaves the PIN alone", [](Rules::SForm& f) { f.wps = true; }, EField::None, -1, ""},
        {"PIN ignored with WPS off", [](Rules::SForm& f) { f.apPin = true; }, EField::None, -1, ""},
        {"PSK empty", [](Rules::SForm& f) { f.security = Rules::kWpaPsk; }, EField::Key1, 0, "Key 1 cannot be empty."},
        {"PSK too short",
         [](Rules::SForm& f) {
             f.security = Rules::kWpa2Psk;
             f.keys[0] = QStringLiteral("1234567");
         },
         EField::Key1, 0, "Key length ranges from 8 to 12."},
        {"PSK exactly min",
         [](Rules::SForm& f) {
             f.security = Rules::kWpaPsk;
             f.keys[0] = QStringLiteral("12345678");
         },
         EField::None, -1, ""},
        {"PSK exactly max",
         [](Rules::SForm& f) {
             f.security = Rules::kWpaPsk;
             f.keys[0] = QStringLiteral("123456789012");
         },
         EField::None, -1, ""},
        {"PSK one over",
         [](Rules::SForm& f) {
             f.security = Rules::kWpaPsk;
             f.keys[0] = QStringLiteral("1234567890123");
         },
         EField::Key1, 0, "Key length ranges from 8 to 12."},
        {"TTLS user before password",
         [](Rules::SForm& f) {
             f.security = Rules::kWpaEnterprise;
             f.method = Rules::kTtls;
             f.identity = QStringLiteral("ignored");
         },
         EField::UserName, 0, "User name cannot be empty."},
        {"TLS identity before password",
         [](Rules::SForm& f) {
             f.security = Rules::kWpa2Enterprise;
             f.method = Rules::kTls;
         },
         EField::Identity, 0, "Identity cannot be empty."},
        {"enterprise without method: password",
         [](Rules::SForm& f) {
             f.security = Rules::kWpa2Enterprise;
             f.password = QStringLiteral("  ");
         },
         EField::Password, 0, "Password cannot be empty."},
        {"DHCP off, bad IP",
         [](Rules::SForm& f) {
             f.dhcp = false;
             f.ip = QStringLiteral("192.0.2.300");
             f.mask = QStringLiteral("255.0.255.0");
         },
         EField::Ip, 1, "IP address is not correct."},
        {"DHCP off, bad mask",
         [](Rules::SForm& f) {
             f.dhcp = false;
             f.ip = QStringLiteral("0.0.0.0");
             f.mask = QStringLiteral("255.0.255.0");
         },
         EField::Mask, 1, "Subnet mask is not correct."},
        {"DHCP off, bad gateway",
         [](Rules::SForm& f) {
             f.dhcp = false;
             f.gateway = QStringLiteral("gw");
         },
         EField::Gateway, 1, "Default gateway is not correct."},
        {"DHCP on: addresses unexamined",
         [](Rules::SForm& f) {
             f.ip = QStringLiteral("bad");
             f.mask = QStringLiteral("bad");
         },
         EField::None, -1, ""},
        {"DNS 1 examined with DHCP off too",
         [](Rules::SForm& f) {
             f.dhcp = false;
             f.autoDns = false;
             f.dns1 = QStringLiteral("1.2.3");
         },
         EField::Dns1, 1, "DNS 1 is not correct."},
        {"DNS 2 with DHCP on",
         [](Rules::SForm& f) {
             f.autoDns = false;
             f.dns2 = QStringLiteral("x");
         },
         EField::Dns2, 1, "DNS 2  is not correct."},
        {"automatic DNS: entries unexamined",
         [](Rules::SForm& f) {
             f.dhcp = false;
             f.dns1 = QStringLiteral("x");
         },
         EField::None, -1, ""},
    };
    for (const SCase& c : cases) {
        Rules::SForm form = ValidForm();
        c.edit(form);
        const Rules::SRefusal refusal = Rules::CheckSave(form, cap);
        EXPECT_EQ(c.field, refusal.field) << c.name;
        EXPECT_EQ(c.tab, refusal.tab) << c.name;
        EXPECT_EQ(QString::fromUtf8(c.message), refusal.text) << c.name;
    }
}

TEST(YKConfigWifiSettingsRulesTest, PersonalKeyWithoutDeclaredRangeUsesEightToSixtyThree) {
    Rules::SForm form = ValidForm();
    form.security = Rules::kWpaPsk;
    const NetworkSetting noRange;
    for (int length : {7, 64}) {
        form.keys[0] = QString(length, QLatin1Char('a'));
        EXPECT_EQ(QStringLiteral("Key length ranges from 8 to 63."), Rules::CheckSave(form, noRange).text) << length;
    }
    for (int length : {8, 63}) {
        form.keys[0] = QString(length, QLatin1Char('a'));
        EXPECT_FALSE(Rules::CheckSave(form, noRange).Refused()) << length;
    }
}

TEST(YKConfigWifiSettingsRulesTest, WepKeyRules) {
    const struct {
        int type;    // 0 hex, 1 ASCII, -1 none
        int length;  // 0, 1, 2, -1 none
        const char* key;
        const char* message;
    } cases[] = {
        {0, 0, "", "Key 3 cannot be empty."},
        {0, 0, "012345678G", "Please input valid hex characters."},
        {0, 2, "0123G", "Please input valid hex characters."},  // hex before length
        {0, 0, "0123456789", ""},
        {0, 0, "aBcDeF0123", ""},
        {0, 0, "012345678", "Please input 10 Hex characters."},
        {0, 1, "0123456789abcdef0123456789abcdef", "Please input 26 Hex characters."},
        {0, 2, "0123456789abcdef0123456789abcdef", ""},
        {0, 1, "0123456789abcdef0123456789", ""},
        {1, 0, "abcd", "Please input 5 ASCII characters."},
        {1, 0, "ab cd", ""},
        {1, 1, "abcdefghijklm", ""},
        {1, 1, "abcdefghijkl", "Please input 13 ASCII characters."},
        {1, 2, "abcdefghijklmnop", ""},
        {1, 2, "abcdefghijklmnopq", "Please input 16 ASCII characters."},
        {-1, 0, "xyz", ""},
        {0, -1, "0", ""},
        {1, -1, "x", ""},
    };
    for (const auto& c : cases) {
        Rules::SForm form = ValidForm();
        form.security = Rules::kWep;
        form.wepKeyType = c.type;
        form.wepKeyLength = c.length;
        form.wepActive = 2;
        form.keys[2] = QString::fromUtf8(c.key);
        const Rules::SRefusal refusal = Rules::CheckSave(form, NetworkSetting());
        EXPECT_EQ(QString::fromUtf8(c.message), refusal.text) << c.type << "/" << c.length << " " << c.key;
        if (refusal.Refused()) {
            EXPECT_EQ(EField::Key3, refusal.field);
            EXPECT_EQ(0, refusal.tab);
        }
    }
    // Only the active key is examined; none without an active key.
    Rules::SForm form = ValidForm();
    form.security = Rules::kWep;
    form.wepKeyType = 0;
    form.wepKeyLength = 0;
    form.wepActive = -1;
    EXPECT_FALSE(Rules::CheckSave(form, NetworkSetting()).Refused());
    form.wepActive = 0;
    EXPECT_EQ(EField::Key1, Rules::CheckSave(form, NetworkSetting()).field);

    EXPECT_FALSE(Rules::CheckHex(QString()));
    EXPECT_FALSE(Rules::CheckHex(QStringLiteral("09afAF")));
    EXPECT_TRUE(Rules::CheckHex(QString::fromUtf8("0\xc3\xa9")));
}

TEST(YKConfigWifiSettingsRulesTest, FillWritesOnlyWhatTheKindOwns) {
    const NET_DVR_WIFI_CFG before = Marked<NET_DVR_WIFI_CFG>();
    const size_t macAt = offsetof(NET_DVR_WIFI_CFG, byMACAddr);

    // WEP, key 3 active, keys 1, 2 and 4 empty: all four copied, index 2.
    Rules::SForm form = ValidForm();
    form.security = Rules::kWep;
    form.wepAuthentication = 1;
    form.wepKeyLength = 1;
    form.wepKeyType = 1;
    form.wepActive = 2;
    form.keys[2] = QStringLiteral("abcdefghijklm");
    NET_DVR_WIFI_CFG record = before;
    Rules::Fill(form, record);
    const NET_DVR_WIFI_WEP_PARAM& wep = record.unSecurity.struWep;
    EXPECT_EQ(1u, record.dwSecurity);
    EXPECT_EQ(1u, wep.dwAuthentication);
    EXPECT_EQ(1u, wep.dwKeyLength);
    EXPECT_EQ(1u, wep.dwKeyType);
    EXPECT_EQ(2u, wep.dwActive);
    for (int i : {0, 1, 3}) {
        EXPECT_EQ(std::string(33, '\0'), std::string(reinterpret_cast<const char*>(wep.sKeyInfo[i]), 33)) << i;
    }
    EXPECT_EQ(0, std::memcmp(wep.sKeyInfo[2], "abcdefghijklm\0", 14));
    const std::set<size_t> changed = ChangedBytes(before, record);
    EXPECT_TRUE(Within(changed, macAt, 6).empty()) << "the MAC is never written";
    EXPECT_TRUE(Within(changed, offsetof(NET_DVR_WIFI_CFG, sIpAddress), 32).empty()) << "DHCP on: no address";
    EXPECT_TRUE(Within(changed, offsetof(NET_DVR_WIFI_CFG, sGatewayIpAddr), 16).empty());
    EXPECT_TRUE(Within(changed, offsetof(NET_DVR_WIFI_CFG, sFirstDns), 32).empty()) << "automatic DNS: no entry";

    // No key radio: the active index is kept.
    form.wepActive = -1;
    record = before;
    Rules::Fill(form, record);
    EXPECT_EQ(before.unSecurity.struWep.dwActive, record.unSecurity.struWep.dwActive);

    // Personal key: length, key and encryption; the reserve stays.
    form = ValidForm();
    form.security = Rules::kWpa2Psk;
    form.keys[0] = QString(63, QLatin1Char('z'));
    form.encryption = -1;
    record = before;
    Rules::Fill(form, record);
    const NET_DVR_WIFI_WPA_PSK_PARAM& psk = record.unSecurity.struWpaPsk;
    EXPECT_EQ(63u, psk.dwKeyLength);
    EXPECT_EQ(std::string(63, 'z'), std::string(reinterpret_cast<const char*>(psk.sKeyInfo), 63));
    EXPECT_EQ(before.unSecurity.struWpaPsk.byEncryptType, psk.byEncryptType) << "no encryption radio: kept";
    EXPECT_TRUE(Within(ChangedBytes(before, record), kParamsAt + 68, 80).empty());

    // A kind the page cannot name keeps the kind and its parameters.
    form = ValidForm();
    form.security = -1;
    record = before;
    Rules::Fill(form, record);
    EXPECT_EQ(before.dwSecurity, record.dwSecurity);
    EXPECT_TRUE(Within(ChangedBytes(before, record), kParamsAt, 148).empty());

    // SSID of 32 bytes: no terminator; a shorter one zero-padded.
    form.ssid = QStringLiteral("  ") + QString(40, QLatin1Char('s')) + QStringLiteral(" ");
    record = before;
    Rules::Fill(form, record);
    EXPECT_EQ(std::string(32, 's'), std::string(reinterpret_cast<const char*>(record.sEssid), 32));
    EXPECT_EQ(0u, record.dwMode) << "managed";
    form.workingMode = 1;
    form.ssid = QStringLiteral("ab");
    Rules::Fill(form, record);
    EXPECT_EQ(std::string("ab") + std::string(30, '\0'), std::string(reinterpret_cast<const char*>(record.sEssid), 32));
    EXPECT_EQ(1u, record.dwMode);
}

TEST(YKConfigWifiSettingsRulesTest, FillEnterpriseKeepsBytesOfListsWithoutItem) {
    const NET_DVR_WIFI_CFG before = Marked<NET_DVR_WIFI_CFG>();
    Rules::SForm form = ValidForm();
    form.security = Rules::kWpaEnterprise;
    form.encryption = 1;
    form.method = Rules::kPeap;
    form.eapolVersion = -1;
    form.innerAuth = 2;
    form.peapVersion = -1;
    form.peapLabel = 1;
    form.anonyIdentity = QStringLiteral(" anon ");
    form.userName = QString(40, QLatin1Char('u'));
    form.password = QStringLiteral("pw");
    NET_DVR_WIFI_CFG record = before;
    Rules::Fill(form, record);
    const NET_DVR_WIFI_WPA_ENTERPRISE_PARAM& ent = record.unSecurity.struWpaEnterprise;
    const NET_DVR_WIFI_WPA_ENTERPRISE_PARAM& old = before.unSecurity.struWpaEnterprise;
    EXPECT_EQ(1, ent.byEncryptType);
    EXPECT_EQ(1, ent.byAuthType);
    EXPECT_EQ(old.byEapolVersion, ent.byEapolVersion) << "no current item: the device's byte";
    EXPECT_EQ(2, ent.byInnerAuthType);
    EXPECT_EQ(old.byPeapVersion, ent.byPeapVersion);
    EXPECT_EQ(1, ent.byPeapLabel);
    EXPECT_EQ(0, std::memcmp(ent.sTextA, "anon\0\0", 6));
    EXPECT_EQ(std::string(32, 'u'), std::string(reinterpret_cast<const char*>(ent.sTextB), 32));
    EXPECT_EQ(0, std::memcmp(ent.sTextC, "pw\0", 3));
    EXPECT_EQ(0, std::memcmp(ent.byRes, old.byRes, sizeof(ent.byRes)));

    // TLS writes identity and private-key password, not text C nor inner.
    form.method = Rules::kTls;
    form.identity = QStringLiteral("dev");
    form.password = QStringLiteral("keypw");
    record = before;
    Rules::Fill(form, record);
    EXPECT_EQ(0, std::memcmp(record.unSecurity.struWpaEnterprise.sTextA, "dev\0", 4));
    EXPECT_EQ(0, std::memcmp(record.unSecurity.struWpaEnterprise.sTextB, "keypw\0", 6));
    EXPECT_EQ(0, std::memcmp(record.unSecurity.struWpaEnterprise.sTextC, old.sTextC, 32));
    EXPECT_EQ(old.byInnerAuthType, record.unSecurity.struWpaEnterprise.byInnerAuthType);

    // No method: nothing past the encryption byte changes.
    form.method = -1;
    record = before;
    Rules::Fill(form, record);
    EXPECT_EQ((std::set<size_t>{}), Within(ChangedBytes(before, record), kParamsAt + 1, 147));
}

TEST(YKConfigWifiSettingsRulesTest, FillAddressingWithDhcpOff) {
    const NET_DVR_WIFI_CFG before = Marked<NET_DVR_WIFI_CFG>();
    Rules::SForm form = ValidForm();
    form.security = -1;
    form.dhcp = false;
    form.autoDns = false;
    form.ip = QStringLiteral(" 192.0.2.9 ");
    form.mask = QStringLiteral("255.255.255.0");
    form.gateway = QStringLiteral("");
    form.dns1 = QStringLiteral("192.0.2.53");
    form.dns2 = QStringLiteral("0.0.0.0");
    NET_DVR_WIFI_CFG record = before;
    Rules::Fill(form, record);
    EXPECT_EQ(0u, record.dwEnableDhcp);
    EXPECT_EQ(0u, record.dwAutoDns);
    EXPECT_EQ(0, std::memcmp(record.sIpAddress, "192.0.2.9\0\0\0\0\0\0\0", 16));
    EXPECT_EQ(std::string(16, '\0'), std::string(reinterpret_cast<const char*>(record.sGatewayIpAddr), 16));
    EXPECT_EQ(0, std::memcmp(record.sSecondDns, "0.0.0.0\0", 8));
    EXPECT_TRUE(Within(ChangedBytes(before, record), offsetof(NET_DVR_WIFI_CFG, byMACAddr), 6).empty());
    EXPECT_TRUE(Within(ChangedBytes(before, record), offsetof(NET_DVR_WIFI_CFG, byRes2), 8).empty());
}

// --- WPS and the network list -------------------------------------------

TEST(YKConfigWifiSettingsRulesTest, ConnectRequest) {
    NET_DVR_WPS_CONNECT_PARAM_ param = Marked<NET_DVR_WPS_CONNECT_PARAM_>();
    const NET_DVR_WPS_CONNECT_PARAM_ marked = param;
    EXPECT_FALSE(
        Rules::FillConnect(true, QStringLiteral("12345678"), QStringLiteral("A-long-network-name"), param).Refused());
    EXPECT_EQ(80u, param.dwSize);
    EXPECT_EQ(0, param.byConnectType);
    EXPECT_EQ(std::string(8, '\0'), std::string(reinterpret_cast<const char*>(param.sPIN), 8))
        << "a push-button request carries no PIN";
    EXPECT_TRUE(Within(ChangedBytes(marked, param), 48, 32).empty()) << "the reserve stays";

    EXPECT_FALSE(Rules::FillConnect(false, QStringLiteral(" 87654321 "), QStringLiteral("Short"), param).Refused());
    EXPECT_EQ(1, param.byConnectType);
    EXPECT_EQ(0, std::memcmp(param.sPIN, "87654321", 8));
    EXPECT_EQ(std::string("Short") + std::string(27, '\0'),
              std::string(reinterpret_cast<const char*>(param.sEssid), 32))
        << "a shorter name after a longer one is zero-padded";

    const NET_DVR_WPS_CONNECT_PARAM_ kept = param;
    const Rules::SRefusal refusal = Rules::FillConnect(false, QStringLiteral("1234567"), QStringLiteral("X"), param);
    EXPECT_EQ(EField::RouterPin, refusal.field);
    EXPECT_EQ(QStringLiteral("Pin code is not correct."), refusal.text);
    EXPECT_TRUE(ChangedBytes(kept, param).empty()) << "nothing filled for a refused PIN";
}

TEST(YKConfigWifiSettingsRulesTest, NetworkListNeverPastItsEntries) {
    NET_DVR_AP_INFO_LIST list = Marked<NET_DVR_AP_INFO_LIST>();
    for (DWORD count : {0u, 1u, 20u, 25u, 0xFFFFFFFFu}) {
        list.dwCount = count;
        EXPECT_EQ(static_cast<int>(std::min<DWORD>(count, 20)), Rules::ListRowCount(list)) << count;
    }
    list.dwCount = 25;
    const NET_DVR_WIFI_CFG before = Marked<NET_DVR_WIFI_CFG>();
    NET_DVR_WIFI_CFG record = before;
    EXPECT_FALSE(Rules::Pick(list, 20, record));
    EXPECT_FALSE(Rules::Pick(list, -1, record));
    EXPECT_TRUE(ChangedBytes(before, record).empty());

    NET_DVR_AP_INFO& entry = list.struApInfo[19];
    std::memset(entry.sSsid, 'N', 32);
    entry.dwMode = 1;
    entry.dwSecurity = 9;
    ASSERT_TRUE(Rules::Pick(list, 19, record));
    std::set<size_t> expected = Span(offsetof(NET_DVR_WIFI_CFG, sEssid), 40);
    std::set<size_t> changed = ChangedBytes(before, record);
    for (size_t at : changed) {
        EXPECT_TRUE(expected.count(at)) << "byte " << at << " changed";
    }
    EXPECT_EQ(std::string(32, 'N'), std::string(reinterpret_cast<const char*>(record.sEssid), 32));
    EXPECT_EQ(1u, record.dwMode);
    EXPECT_EQ(9u, record.dwSecurity) << "an unknown kind is stored as it came";
    EXPECT_EQ(-1, Rules::FormOf(record).security);

    EXPECT_EQ(QStringLiteral("Ad-Hoc"), Rules::ModeText(1));
    EXPECT_TRUE(Rules::ModeText(2).isEmpty());
    EXPECT_EQ(QStringLiteral("WPA2_PSK"), Rules::SecurityText(4));
    EXPECT_TRUE(Rules::SecurityText(6).isEmpty());
}

TEST(YKConfigWifiSettingsRulesTest, UploadRecordAndStates) {
    for (int kind : {0, 1, 2}) {
        const NET_DVR_CERT_PARAM param = Rules::CertParam(kind);
        const auto* bytes = reinterpret_cast<const BYTE*>(&param);
        EXPECT_EQ(44u, param.dwSize);
        EXPECT_EQ(0, bytes[4] | bytes[5]);
        EXPECT_EQ(kind, bytes[6] | (bytes[7] << 8));
        for (size_t i = 8; i < 44; ++i) {
            EXPECT_EQ(0, bytes[i]) << i;
        }
    }
    EXPECT_TRUE(Rules::UploadRunning(2));
    EXPECT_EQ(QStringLiteral("Certificate uploading completed."), Rules::UploadEndText(1));
    EXPECT_EQ(QStringLiteral("Certificate uploading failed."), Rules::UploadEndText(3));
    EXPECT_EQ(QStringLiteral("Certificate uploading failed."), Rules::UploadEndText(-1)) << "the state call failed";
    EXPECT_FALSE(Rules::UploadRunning(-1));
    EXPECT_EQ(QStringLiteral("Network disconnected. Unknown status."), Rules::UploadEndText(4));
    for (const int unnamed : {0, 5}) {
        EXPECT_EQ(QStringLiteral("Certificate uploading failed."), Rules::UploadEndText(unnamed)) << unnamed;
        EXPECT_FALSE(Rules::UploadRunning(unnamed)) << unnamed;
    }
}

}  // namespace
}  // namespace wifirules

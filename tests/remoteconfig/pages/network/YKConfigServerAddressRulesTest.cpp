// The server fields a device is sent to reach (SNMP trap host, national
// standard SIP server, SMTP, NTP and DDNS servers) take an IPv4 or IPv6
// address or a host name and refuse what is neither, at their own field;
// the e-mail page refuses an empty server once it has an account; and names
// the device code page cannot hold are refused instead of stored as "?".
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QTextCodec>

#include <gtest/gtest.h>

#include "CLibraryProvider.h"
#include "system/GeneralPageRules.h"
#include "YKConfigInputCheck.h"
#include "decoder/DecoderConfigRules.h"
#include "ipc/CustomProtocolRules.h"
#include "ipc/IpcParameterRules.h"
#include "alarm/CAlarmRules.h"
#include "alarm/CAuxAlarmRules.h"
#include "event/HolidayRules.h"
#include "network/CBonjourCfgRules.h"
#include "network/CDDNSSettingsRules.h"
#include "network/CEmailSettingsRules.h"
#include "network/CFTPSettingsRules.h"
#include "network/CGBTAccessSettingsRules.h"
#include "network/CHTTPSCfgRules.h"
#include "network/CNetworkCfgRules.h"
#include "network/CSNMPSettingsRules.h"
#include "network/CSocksCfgRules.h"
#include "network/CWifiSettingsRules.h"
#include "network/UPnPSettingsRules.h"
#include "storage/CNFSSettingsRules.h"
#include "system/RemoteUserRules.h"
#include "system/SystemTimeRules.h"

namespace serveraddressrules {

using YKConfig::CDDNSSettingsRules;
using YKConfig::CEmailSettingsRules;
using YKConfig::CGBTAccessSettingsRules;
using YKConfig::CSNMPSettingsRules;
using YKConfig::RemoteUserRules;
using YKConfig::SystemTimeRules;

// One server field: whether the page's checks refuse `address` at that
// field, with the text they say.
struct SField {
    const char* name;
    // Gives nothing both when the page accepts the form and when it refuses some other field, so
    // an accepted address says only that this one field raised no objection.
    std::function<std::optional<QString>(const QString& address)> refusal;
};

// Runs the SNMP page's check with only the trap address varying. Version 2 is on and both ports
// and all three community names are valid, so a bad address is what is left to refuse. A refusal
// that names another field is turned into no refusal.
std::optional<QString> Snmp(const QString& address) {
    YKConfig::SSnmpInput input;
    input.v2 = true;
    input.snmpPort = QStringLiteral("161");
    input.readCommunity = QStringLiteral("public");
    input.writeCommunity = QStringLiteral("private");
    input.trapAddress = address;
    input.trapPort = QStringLiteral("162");
    input.trapCommunity = QStringLiteral("traps");
    const YKConfig::SSnmpRefusal refusal = CSNMPSettingsRules::Check(input);
    return refusal.field == YKConfig::ESnmpField::TrapAddress ? std::optional<QString>(refusal.message) : std::nullopt;
}

// Runs the SIP access check with only the server address varying. The other entries form a
// consistent set: the domain 3402000000 is the first ten digits of the server ID, and the two
// ports differ. The limits are the default-constructed ones, not those of a particular device.
std::optional<QString> Sip(const QString& address) {
    YKConfig::SGbtInput input;
    input.enabled = true;
    input.localPort = QStringLiteral("5060");
    input.serverId = QStringLiteral("34020000002000000001");
    input.domain = QStringLiteral("3402000000");
    input.address = address;
    input.serverPort = QStringLiteral("5061");
    const YKConfig::SGbtRefusal refusal = CGBTAccessSettingsRules::Check(input, YKConfig::SGbtLimits());
    return refusal.field == YKConfig::EGbtField::Address ? std::optional<QString>(refusal.message) : std::nullopt;
}

// Puts the address through both the save check and the mail test check, and expects them to blame
// the same field for every address. The two would drift apart if a rule were added to only one of
// them. The text returned is the one from the save check.
std::optional<QString> Smtp(const QString& address) {
    CEmailSettingsRules::SForm form;
    form.server = address;
    form.port = QStringLiteral("25");
    // With an account present the server is needed, so the form is judged as one of a device that
    // would send mail. Authentication stays off, which leaves the login fields out of the
    // question.
    form.accounts = true;
    const CEmailSettingsRules::SRefusal save = CEmailSettingsRules::CheckSave(form);
    const CEmailSettingsRules::SRefusal test = CEmailSettingsRules::CheckTest(form, true);
    EXPECT_EQ(save.field, test.field) << "the mail test checks the server as Apply does";
    return save.field == CEmailSettingsRules::EField::Server ? std::optional<QString>(save.text) : std::nullopt;
}

std::optional<QString> Ntp(const QString& address) {
    const auto refusal = SystemTimeRules::CheckNtp(true, address, QStringLiteral("123"), QStringLiteral("60"), true);
    // CheckNtp returns an optional refusal, so presence is tested first; the field is read only
    // when there is one. Its message is a plain character string and is converted to QString to
    // fit the signature shared by the five helpers.
    if (!refusal || refusal->field != SystemTimeRules::Field::Server) {
        return std::nullopt;
    }
    return QString::fromLatin1(refusal->message);
}

// Runs the DDNS check with only the server varying. The user name, domain and port are valid and
// the confirmation equals the password, so neither a gap nor a mismatch can be refused in place of
// the address.
std::optional<QString> Ddns(const QString& address) {
    YKConfig::SDdnsForm form;
    form.enabled = true;
    form.server = address;
    form.port = QStringLiteral("80");
    form.userName = QStringLiteral("user");
    form.password = QStringLiteral("secret");
    form.confirm = QStringLiteral("secret");
    form.domain = QStringLiteral("camera");
    NET_DVR_DDNSPARA_V30 stored;
    // The record is a plain SDK structure without constructors, so it is cleared by hand. The
    // check then compares the form with a stored record that holds no earlier account.
    std::memset(&stored, 0, sizeof(stored));
    const int kDynDns = 1;
    const YKConfig::SDdnsRefusal refusal = CDDNSSettingsRules::Check(form, kDynDns, stored);
    return refusal.field == YKConfig::EDdnsField::Server ? std::optional<QString>(refusal.message) : std::nullopt;
}

// Puts one shared list of addresses through five different pages, so that a page with a looser or
// stricter rule of its own shows up under its name. The length limits are tried after that on
// IsServerAddress directly, without going through the pages.
TEST(ServerAddressRulesTest, EveryServerFieldTakesAddressesAndHostNamesAndRefusesTheRest) {
    const SField fields[] = {
        {"SNMP trap", Snmp}, {"SIP server", Sip}, {"SMTP", Smtp}, {"NTP", Ntp}, {"DDNS", Ddns},
    };
    // The less obvious entries are an IPv6 address with a zone suffix (fe80::1%eth0), an address
    // with blanks around it, single labels without a dot, an underscore in a label, and a last
    // label that ends in a digit but is not all digits (d9).
    const char* const accepted[] = {
        "192.0.2.10", "0.0.0.0", "2001:db8::1", "fe80::1%eth0", "ntp.example.org", "smtp-1.example.org",
        "localhost",  "time1",   "a.b-c.d9",    " 192.0.2.10 ", "mail_relay.lan",
    };
    const char* const refused[] = {
        "999.1.1.1", "1.2.3",     "1.2.3.4.5", "256.0.0.1",   "-mail.example.org", "mail-.example.org",
        "mail..org", ".mail.org", "mail.org.", "smtp server", "2001:db8::g",       "mail.example.123",
    };
    for (const SField& field : fields) {
        for (const char* address : accepted) {
            EXPECT_EQ(std::nullopt, field.refusal(QString::fromLatin1(address))) << field.name << ": " << address;
        }
        for (const char* address : refused) {
            const std::optional<QString> refusal = field.refusal(QString::fromLatin1(address));
            // This is an ASSERT because the next line dereferences the optional; an address that
            // gets through ends the test here instead of reading an empty value.
            ASSERT_TRUE(refusal.has_value()) << field.name << ": " << address;
            EXPECT_EQ("Address is illegal.", refusal->toStdString()) << field.name << ": " << address;
        }
    }
    // A host name of at most 63 characters a label and 253 in all.
    const QString label63(63, QLatin1Char('a'));
    EXPECT_TRUE(YKConfig::IsServerAddress(label63 + QStringLiteral(".org")));
    // The extra letter joins the first label and makes it 64 characters long, one over the limit,
    // while the whole name stays far below 253.
    EXPECT_FALSE(YKConfig::IsServerAddress(label63 + QStringLiteral("a.org")));
    // Three labels of 63, three dots and a last label of 61 make 189 + 3 + 61 = 253. One more
    // letter brings the last label to 62, still a valid label, so the refusal that follows can
    // come only from the total length.
    const QString name253 = label63 + QLatin1Char('.') + label63 + QLatin1Char('.') + label63 + QLatin1Char('.') +
                            QString(61, QLatin1Char('b'));
    ASSERT_EQ(253, name253.size());
    EXPECT_TRUE(YKConfig::IsServerAddress(name253));
    EXPECT_FALSE(YKConfig::IsServerAddress(name253 + QLatin1Char('b')));
}

// An empty server is acceptable as long as the device has nobody to mail and no login to use.
// Either an account or authentication alone is enough to make it required, which is why the two
// flags are tried separately.
TEST(ServerAddressRulesTest, AnEmptySmtpServerIsRefusedOnceTheDeviceWouldSendMail) {
    const struct {
        const char* name;
        bool accounts;
        bool authentication;
        bool refused;
    } cases[] = {
        {"nobody to send to, no login", false, false, false},
        {"a sender or receiver", true, false, true},
        {"server authentication on", false, true, true},
    };
    for (const auto& c : cases) {
        CEmailSettingsRules::SForm form;
        // Two blanks stand for an empty entry: the check has to ignore surrounding blanks, or this
        // text would be judged as an address and refused with the other message.
        form.server = QStringLiteral("  ");
        form.port = QStringLiteral("25");
        form.accounts = c.accounts;
        form.authentication = c.authentication;
        const CEmailSettingsRules::SRefusal refusal = CEmailSettingsRules::CheckSave(form);
        if (!c.refused) {
            // Here no field at all may be refused, which is stricter than asking only about the
            // server; the port is valid, so nothing else stands in the way.
            EXPECT_FALSE(refusal.Refused()) << c.name;
            continue;
        }
        EXPECT_EQ(CEmailSettingsRules::EField::Server, refusal.field) << c.name;
        EXPECT_EQ("SMTP server cannot be empty.", refusal.text.toStdString()) << c.name;
    }

    NET_DVR_EMAILCFG_V30 record;
    std::memset(&record, 0, sizeof(record));
    EXPECT_FALSE(CEmailSettingsRules::HasAccount(record));
    // The third receiver is filled and the first two stay empty, so a check that stopped at the
    // first receiver would miss it. The 15 bytes are the address without its terminator, which the
    // cleared record supplies.
    std::memcpy(record.struReceiver[2].sAddress, "ops@example.org", 15);
    EXPECT_TRUE(CEmailSettingsRules::HasAccount(record));
    // FormOf has to carry the same answer into the form, because CheckSave looks at the form's
    // accounts flag and not at the record.
    EXPECT_TRUE(CEmailSettingsRules::FormOf(record).accounts);
    // Cleared again so that the receiver set above is gone and the sender alone has to count as an
    // account.
    std::memset(&record, 0, sizeof(record));
    std::memcpy(record.struSender.sAddress, "cam@example.org", 15);
    EXPECT_TRUE(CEmailSettingsRules::HasAccount(record));
}

// A device whose texts are ISO-8859-1.
class Latin1DeviceProvider : public YKConfig::CLibraryProvider {
public:
    // Qt owns the codec that codecForName returns, so the caller has nothing to free. The other
    // answers of the provider remain those of CLibraryProvider.
    QTextCodec* GetDeviceCodec() const override { return QTextCodec::codecForName("ISO-8859-1"); }
};

// Makes the installed provider one whose device texts are Latin-1 for the length of each test. The
// rules under test take no codec as an argument, so the provider is how the device's code page
// reaches them.
class DeviceCodePageRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The current provider is remembered before the new one replaces it. Get hands out a const
        // reference while the value must later go back through Install, which takes a non-const
        // pointer; hence the cast.
        m_previous = const_cast<YKConfig::CVariantProvider*>(&YKConfig::CVariantProvider::Get());
        YKConfig::CVariantProvider::Install(&m_provider);
    }
    // m_provider is a member and dies with the fixture, so the earlier provider has to be back in
    // place before then; otherwise later tests would use a pointer to a destroyed object.
    void TearDown() override { YKConfig::CVariantProvider::Install(m_previous); }

    Latin1DeviceProvider m_provider;
    YKConfig::CVariantProvider* m_previous = nullptr;
};

// Each name goes through three separate checks: the user page, the decoder's device name and the
// device window's general page. They must agree on which names Latin-1 can hold, while the first
// two word their refusals differently.
TEST_F(DeviceCodePageRulesTest, NamesTheDeviceCannotStoreAreRefusedNotStoredAsQuestionMarks) {
    NET_DVR_USER_V40 table;
    // A cleared table contains no user names, so the new name has no existing entry to be confused
    // with.
    std::memset(&table, 0, sizeof(table));
    // Latin-1 covers code points up to U+00FF. The third name uses UTF-8 sequences led by d0,
    // which stand for characters from U+0400 upwards, so none of its letters fits. The last has
    // three letters that fit and a single one, U+20AC, that does not; one such character is enough
    // to refuse the whole text.
    const struct {
        QString name;
        bool refused;
    } cases[] = {
        {QStringLiteral("operator"), false},
        {QString::fromUtf8("J\xc3\xbcrgen"), false},  // Latin-1 holds the umlaut
        {QString::fromUtf8("\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd"), true},
        {QString::fromUtf8("cam\xe2\x82\xac"), true},  // the euro sign is not Latin-1
    };
    for (const auto& c : cases) {
        RemoteUserRules::SForm form;
        form.name = c.name;
        form.password = QStringLiteral("Abcdef12");
        // The confirmation repeats the password, so a mismatch cannot be reported ahead of the
        // name.
        form.verify = form.password;
        const RemoteUserRules::SRefusal user = RemoteUserRules::CheckSave(form, RemoteUserRules::kAddUser, -1, table);
        const std::optional<QString> device = YKConfig::DecoderConfigRules::DeviceNameRefusal(c.name);
        // The name is passed with a blank in front, which Latin-1 can hold, so the blank must not
        // change the answer. NameStorable says whether the text fits, the opposite of the case's
        // refused flag.
        EXPECT_EQ(!c.refused, YKConfig::GeneralPageRules::NameStorable(QLatin1Char(' ') + c.name))
            << "the device window's general page: " << c.name.toStdString();
        if (!c.refused) {
            // For a name that fits, only a refusal at the name field would be wrong; one at
            // another field of the user form is not looked at here. The decoder's check covers
            // nothing but the name, so it has to give no refusal.
            EXPECT_NE(RemoteUserRules::EField::Name, user.field) << c.name.toStdString();
            EXPECT_EQ(std::nullopt, device) << c.name.toStdString();
            continue;
        }
        EXPECT_EQ(RemoteUserRules::EField::Name, user.field) << c.name.toStdString();
        EXPECT_EQ("The user name contains characters the device cannot store.", user.text.toStdString());
        ASSERT_TRUE(device.has_value()) << c.name.toStdString();
        EXPECT_EQ("The device name contains characters the device cannot store.", device->toStdString());
    }
}

// The decoder's general page keeps the device name in the device code page,
// as every other window reads and writes the same record.
TEST_F(DeviceCodePageRulesTest, TheDecoderDeviceNameIsStoredInTheDeviceCodePage) {
    // Follows one name from the form into the record and back. Both records start cleared, so
    // whatever is found in the name afterwards was put there by TakeGeneral, and the stored bytes
    // end in a zero.
    NET_DVR_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    NET_DVR_DEV_WORK_MODE mode;
    std::memset(&mode, 0, sizeof(mode));
    YKConfig::DecoderConfigRules::SGeneralForm form;
    form.name = QString::fromUtf8("Sal\xc3\xb3n");
    form.number = QStringLiteral("7");
    ASSERT_TRUE(YKConfig::DecoderConfigRules::TakeGeneral(form, device, mode));
    // The accented letter takes two bytes in the form's UTF-8 source (c3 b3) and one in the record
    // (f3), so the stored name is 5 bytes long and not 6. Comparing raw bytes catches a name
    // stored as UTF-8, which a round trip alone could hide if both directions made the same
    // choice.
    EXPECT_EQ(std::string("Sal\xf3n", 5), std::string(reinterpret_cast<const char*>(device.sDVRName)));
    EXPECT_EQ(form.name, YKConfig::DecoderConfigRules::DeviceNameText(device));
}

}  // namespace serveraddressrules

namespace serveraddressrules {

// One text field a network page stores in the device code page: the page's
// checks with `text` in that field and every other field valid, and the
// refusal they give at that field, if any.
struct SDeviceText {
    const char* name;
    // The exact text expected when the entry cannot be stored. The comparison is on the whole
    // sentence, so a field that borrows another field's wording fails.
    const char* refusal;
    std::function<std::optional<QString>(const QString& text)> check;
};

// Keeps a refusal's text only when the refusal is at the field under test. The text is a separate
// argument because the refusal types name that member differently, message in some and text in
// others, while all those passed here have a member called field.
template <class Refusal, class Field>
std::optional<QString> At(const Refusal& refusal, Field field, const QString& text) {
    return refusal.field == field ? std::optional<QString>(text) : std::nullopt;
}

// Puts the text into the one field asked for and keeps valid values in the others. The field
// chosen here is also the one the refusal is matched against, so the helper serves the server,
// user name, password and domain alike.
std::optional<QString> DdnsText(const QString& text, YKConfig::EDdnsField field) {
    YKConfig::SDdnsForm form;
    form.enabled = true;
    form.server = field == YKConfig::EDdnsField::Server ? text : QStringLiteral("members.example.org");
    form.port = QStringLiteral("80");
    form.userName = field == YKConfig::EDdnsField::UserName ? text : QStringLiteral("user");
    form.password = field == YKConfig::EDdnsField::Password ? text : QStringLiteral("secret");
    // The confirmation follows the password even when the password is the text under test; with a
    // fixed confirmation the check could stop at a mismatch before it looked at the characters.
    form.confirm = form.password;
    form.domain = field == YKConfig::EDdnsField::Domain ? text : QStringLiteral("camera");
    NET_DVR_DDNSPARA_V30 stored;
    std::memset(&stored, 0, sizeof(stored));
    const int kDynDns = 1;
    const YKConfig::SDdnsRefusal refusal = CDDNSSettingsRules::Check(form, kDynDns, stored);
    return At(refusal, field, refusal.message);
}

std::optional<QString> EmailText(const QString& text, CEmailSettingsRules::EField field) {
    using EField = CEmailSettingsRules::EField;
    CEmailSettingsRules::SForm form;
    // With authentication on, the user name and password are part of what would be sent, so the
    // check has a reason to look at them. The server and port are valid and cannot be refused
    // first.
    form.authentication = true;
    form.accounts = true;
    form.userName = field == EField::UserName ? text : QStringLiteral("mailer");
    form.password = field == EField::Password ? text : QStringLiteral("secret");
    form.confirmation = form.password;
    form.server = QStringLiteral("smtp.example.org");
    form.port = QStringLiteral("25");
    const CEmailSettingsRules::SRefusal save = CEmailSettingsRules::CheckSave(form);
    const CEmailSettingsRules::SRefusal test = CEmailSettingsRules::CheckTest(form, true);
    // Compared for accepted and refused texts alike, so the mail test can neither let through a
    // login that saving refuses nor refuse one that saving takes.
    EXPECT_EQ(save.field, test.field) << "the mail test sends the same account";
    return At(save, field, save.text);
}

// Covers the name beside a sender's or receiver's mail address. The party is checked by CheckParty
// and also written by StoreParty, whose return value has to be true exactly when the check refuses
// nothing, so a caller can rely on either one.
std::optional<QString> EmailPartyText(const QString& text, CEmailSettingsRules::EField field) {
    using EField = CEmailSettingsRules::EField;
    const QString name = field == EField::AccountName ? text : QStringLiteral("Operator");
    const CEmailSettingsRules::SRefusal refusal =
        CEmailSettingsRules::CheckParty(name, QStringLiteral("ops@example.org"));
    NET_DVR_EMAIL_PARTY party;
    std::memset(&party, 0, sizeof(party));
    EXPECT_EQ(!refusal.Refused(), CEmailSettingsRules::StoreParty(name, QStringLiteral("ops@example.org"), party));
    return At(refusal, field, refusal.text);
}

// Varies only the user name of an enabled FTP server; the address, port and password are valid and
// constant.
std::optional<QString> FtpText(const QString& text) {
    YKConfig::SFtpServerInput input;
    input.enabled = true;
    input.server = QStringLiteral("192.0.2.20");
    input.port = QStringLiteral("21");
    input.userName = text;
    input.password = QStringLiteral("secret");
    const YKConfig::SFtpRefusal refusal = YKConfig::CFTPSettingsRules::Check(input);
    return At(refusal, YKConfig::EFtpField::UserName, refusal.message);
}

// Serves both kinds of SNMP login. The v3 flag switches exactly one of the two versions on, so the
// community names are judged under version 2 and the user fields under version 3.
std::optional<QString> SnmpText(const QString& text, YKConfig::ESnmpField field, bool v3) {
    using YKConfig::ESnmpField;
    YKConfig::SSnmpInput input;
    input.v2 = !v3;
    input.v3 = v3;
    input.snmpPort = QStringLiteral("161");
    input.readCommunity = field == ESnmpField::ReadCommunity ? text : QStringLiteral("public");
    input.writeCommunity = field == ESnmpField::WriteCommunity ? text : QStringLiteral("private");
    input.trapAddress = QStringLiteral("192.0.2.30");
    input.trapPort = QStringLiteral("162");
    input.trapCommunity = field == ESnmpField::TrapCommunity ? text : QStringLiteral("traps");
    // Both version 3 users get the same valid login first. The text under test then replaces a
    // single entry of one of them, which leaves the read-write user with nothing to refuse.
    for (YKConfig::SSnmpUserInput* user : {&input.readWrite, &input.readOnly}) {
        user->userName = QStringLiteral("manager");
        user->authPassword = user->authConfirm = QStringLiteral("authsecret");
        user->privPassword = user->privConfirm = QStringLiteral("privsecret");
    }
    // The read-only user, so the refusal has to name the panel it is on.
    YKConfig::SSnmpUserInput& user = input.readOnly;
    if (field == ESnmpField::UserName) {
        user.userName = text;
    } else if (field == ESnmpField::AuthPassword) {
        // Password and confirmation change together, here and for the private password below, so
        // the characters are judged and not a difference between the two entries.
        user.authPassword = user.authConfirm = text;
    } else if (field == ESnmpField::PrivPassword) {
        user.privPassword = user.privConfirm = text;
    }
    const YKConfig::SSnmpRefusal refusal = CSNMPSettingsRules::Check(input);
    // The user named in a refusal has a meaning only for version 3. With both panels offering the
    // same fields, the field alone would not tell which of them to point at.
    if (refusal.Refused() && v3) {
        EXPECT_EQ(YKConfig::ESnmpUser::ReadOnly, refusal.user);
    }
    return At(refusal, field, refusal.message);
}

// The method picks the kind of network: a negative one means an open network, used for the SSID,
// and any other means WPA2 enterprise with that method. The caller has to pair a field with a
// method that uses it, such as the identity with TLS, or the check may not look at the field.
std::optional<QString> WifiText(const QString& text, YKConfig::CWifiSettingsRules::EField field, int method) {
    using Wifi = YKConfig::CWifiSettingsRules;
    Wifi::SForm form;
    form.ssid = field == Wifi::EField::Ssid ? text : QStringLiteral("office");
    form.security = method < 0 ? Wifi::kNone : Wifi::kWpa2Enterprise;
    form.method = method;
    // Addresses and DNS servers are obtained automatically, so the form needs no address entries
    // and none of them can be refused ahead of the text.
    form.dhcp = true;
    form.autoDns = true;
    form.anonyIdentity = field == Wifi::EField::AnonyIdentity ? text : QStringLiteral("anonymous");
    form.identity = field == Wifi::EField::Identity ? text : QStringLiteral("camera");
    form.userName = field == Wifi::EField::UserName ? text : QStringLiteral("radius");
    form.password = field == Wifi::EField::Password ? text : QStringLiteral("secret");
    const Wifi::SRefusal refusal = Wifi::CheckSave(form, KELO_CORE_NS::NetworkSetting());
    // The same network name is also sent in the WPS connect request, which FillConnect builds.
    // Field and message must match those of the save check for accepted names too, so the two ways
    // to join a network cannot differ over a name.
    if (field == Wifi::EField::Ssid) {
        // The WPS request names the network too.
        NET_DVR_WPS_CONNECT_PARAM_ param;
        std::memset(&param, 0, sizeof(param));
        const Wifi::SRefusal wps = Wifi::FillConnect(true, QString(), text, param);
        EXPECT_EQ(refusal.field, wps.field) << "WPS: " << text.toStdString();
        EXPECT_EQ(refusal.text, wps.text);
    }
    return At(refusal, field, refusal.text);
}

// Seven of the page's entries can hold the text, and the others keep valid values. The address is
// a host name here, so the only entry a code page case changes is the one under test.
std::optional<QString> GbtText(const QString& text, YKConfig::EGbtField field) {
    using YKConfig::EGbtField;
    YKConfig::SGbtInput input;
    input.enabled = true;
    input.localPort = QStringLiteral("5060");
    input.serverId = field == EGbtField::ServerId ? text : QStringLiteral("34020000002000000001");
    input.domain = field == EGbtField::Domain ? text : QStringLiteral("3402000000");
    input.address = field == EGbtField::Address ? text : QStringLiteral("sip.example.org");
    input.serverPort = QStringLiteral("5061");
    input.userName = field == EGbtField::UserName ? text : QStringLiteral("34020000001320000001");
    input.authId = field == EGbtField::AuthId ? text : QStringLiteral("34020000001320000001");
    input.password = field == EGbtField::Password ? text : QStringLiteral("secret");
    input.cameraId = field == EGbtField::CameraId ? text : QStringLiteral("34020000001310000001");
    const YKConfig::SGbtRefusal refusal = CGBTAccessSettingsRules::Check(input, YKConfig::SGbtLimits());
    return At(refusal, field, refusal.message);
}

// An empty refusal text is none.
std::optional<QString> Refusal(const QString& text) {
    // Turns the rules that answer with a plain string into the optional form used by the tables,
    // so that an accepted text compares as no refusal and not as a refusal with an empty message.
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

std::optional<QString> PppoeText(const QString& text, YKConfig::EPppoeField field) {
    YKConfig::SPppoeForm form;
    form.enabled = true;
    form.userName = field == YKConfig::EPppoeField::UserName ? text : QStringLiteral("subscriber");
    form.password = field == YKConfig::EPppoeField::Password ? text : QStringLiteral("secret");
    // Set from the password after the text has been placed, so the pair matches whichever of the
    // two fields is tested.
    form.confirm = form.password;
    const YKConfig::SPppoeRefusal refusal = YKConfig::CNetworkCfgRules::CheckPppoe(form);
    return At(refusal, field, refusal.message);
}

// Nothing of the certificate is written once a text is refused.
std::optional<QString> CertificateText(const QString& text, YKConfig::ECertificateField field) {
    using YKConfig::ECertificateField;
    YKConfig::SCertificateInput input;
    input.country = QStringLiteral("NL");
    input.commonName = field == ECertificateField::CommonName ? text : QStringLiteral("nvr.example.org");
    // The password, state, locality, organization and unit stay empty unless one of them is
    // tested, while the country, host name and validity are filled in. The form is thus acceptable
    // without the optional entries.
    input.password = field == ECertificateField::Password ? text : QString();
    input.state = field == ECertificateField::State ? text : QString();
    input.locality = field == ECertificateField::Locality ? text : QString();
    input.organization = field == ECertificateField::Organization ? text : QString();
    input.unit = field == ECertificateField::Unit ? text : QString();
    input.validity = QStringLiteral("365");
    NET_DVR_CERT_INFO record;
    std::memset(&record, 0, sizeof(record));
    const YKConfig::SCertificateRefusal refusal = YKConfig::CHTTPSCfgRules::Fill(input, record);
    // Fill has to judge all texts before it writes any. With the unit refused, for example, the
    // host name nvr.example.org is valid and would already be in the record if checking and
    // writing went field by field; a size still at 0 shows that the record was not begun.
    if (refusal.Refused()) {
        EXPECT_EQ(0u, record.dwSize) << "a refused certificate writes nothing";
        EXPECT_EQ(0, record.struCertName.byCommonName[0]);
    }
    return At(refusal, field, refusal.message);
}

// Varies the user name or the password of an enabled proxy. There is no confirmation to keep in
// step in this form.
std::optional<QString> SocksText(const QString& text, YKConfig::ESocksField field) {
    YKConfig::SSocksInput input;
    input.enabled = true;
    input.address = QStringLiteral("192.0.2.40");
    input.port = QStringLiteral("1080");
    input.userName = field == YKConfig::ESocksField::UserName ? text : QStringLiteral("proxy");
    input.password = field == YKConfig::ESocksField::Password ? text : QStringLiteral("secret");
    const YKConfig::SSocksRefusal refusal = YKConfig::CSocksCfgRules::Check(input);
    return At(refusal, field, refusal.message);
}

std::optional<QString> UpnpNameText(const QString& text) {
    YKConfig::SUPnPInput input;
    input.enabled = true;
    input.nameShown = true;
    input.name = text;
    // Each port gets a valid value, whatever their number, so that the name is the only entry left
    // to refuse.
    for (QString& port : input.ports) {
        port = QStringLiteral("8080");
    }
    const YKConfig::SUPnPRefusal refusal =
        YKConfig::UPnPSettingsRules::Check(input, YKConfig::UPNP("<UPNP><friendNameLen min=\"1\" max=\"64\"/></UPNP>"));
    return At(refusal, YKConfig::EUPnPField::Name, refusal.message);
}

// The text is in the second of two rows, so a refusal that reported row 0 by default would be
// noticed. The refusal names a cell and not a field, which is why At is not used.
std::optional<QString> NfsPathText(const QString& text) {
    using YKConfig::CNFSSettingsRules;
    const std::vector<CNFSSettingsRules::SRow> rows = {{QStringLiteral("192.0.2.50"), QStringLiteral("/export/a"), 0},
                                                       {QStringLiteral("192.0.2.51"), text, 0}};
    const CNFSSettingsRules::SRefusal refusal = CNFSSettingsRules::CheckSave(rows, false, 8, 8).refusal;
    EXPECT_TRUE(!refusal.Refused() || refusal.row == 1) << "the refusal is at the row holding the text";
    return refusal.cell == CNFSSettingsRules::ECell::Path ? std::optional<QString>(refusal.text) : std::nullopt;
}

// Tries each text against every entry in the table, so a field whose page skips the code page
// check fails under its own name. A new field that is stored in the device code page is covered by
// adding one row.
TEST_F(DeviceCodePageRulesTest, NetworkPageTextsTheDeviceCannotStoreAreRefusedAtTheirField) {
    using CEF = CEmailSettingsRules::EField;
    using YKConfig::EDdnsField;
    using YKConfig::ESnmpField;
    // The helpers take a field as well as a text, while the table wants functions of the text
    // alone. Each of these makes such a function with the field captured by value, so it stays
    // valid after the maker has returned.
    const auto ddns = [](EDdnsField field) { return [field](const QString& t) { return DdnsText(t, field); }; };
    const auto email = [](CEF field) { return [field](const QString& t) { return EmailText(t, field); }; };
    const auto snmp = [](ESnmpField field, bool v3) {
        return [field, v3](const QString& t) { return SnmpText(t, field, v3); };
    };
    using Wifi = YKConfig::CWifiSettingsRules;
    using WifiField = Wifi::EField;
    using GbtField = YKConfig::EGbtField;
    // The method is captured with the field because an enterprise field is tested under a method
    // that uses it: the user name with PEAP, the identity with TLS, the password with TTLS.
    const auto wifi = [](WifiField field, int method) {
        return [field, method](const QString& t) { return WifiText(t, field, method); };
    };
    using CertField = YKConfig::ECertificateField;
    const auto cert = [](CertField field) { return [field](const QString& t) { return CertificateText(t, field); }; };
    const auto gbt = [](GbtField field) { return [field](const QString& t) { return GbtText(t, field); }; };
    // Each row pairs an entry with its exact message. Several pages share a message, such as the
    // one for user names, so the first column is what tells the rows apart when one fails.
    const SDeviceText fields[] = {
        {"DDNS server", "The server address contains characters the device cannot store.", ddns(EDdnsField::Server)},
        {"DDNS user", "The user name contains characters the device cannot store.", ddns(EDdnsField::UserName)},
        {"DDNS password", "The password contains characters the device cannot store.", ddns(EDdnsField::Password)},
        {"DDNS domain", "The domain name contains characters the device cannot store.", ddns(EDdnsField::Domain)},
        {"e-mail user", "The user name contains characters the device cannot store.", email(CEF::UserName)},
        {"e-mail password", "The password contains characters the device cannot store.", email(CEF::Password)},
        {"e-mail account name", "The user name contains characters the device cannot store.",
         [](const QString& t) { return EmailPartyText(t, CEF::AccountName); }},
        {"FTP user", "The user name contains characters the device cannot store.", FtpText},
        {"SNMP read community", "The read community name contains characters the device cannot store.",
         snmp(ESnmpField::ReadCommunity, false)},
        {"SNMP write community", "The write community name contains characters the device cannot store.",
         snmp(ESnmpField::WriteCommunity, false)},
        {"SNMP trap name", "The trap name contains characters the device cannot store.",
         snmp(ESnmpField::TrapCommunity, false)},
        {"SNMP v3 user", "The user name contains characters the device cannot store.",
         snmp(ESnmpField::UserName, true)},
        {"SNMP v3 license password", "The license password contains characters the device cannot store.",
         snmp(ESnmpField::AuthPassword, true)},
        {"SNMP v3 private password", "The private password contains characters the device cannot store.",
         snmp(ESnmpField::PrivPassword, true)},
        {"Wi-Fi SSID", "The SSID contains characters the device cannot store.", wifi(WifiField::Ssid, -1)},
        {"Wi-Fi PEAP user", "The user name contains characters the device cannot store.",
         wifi(WifiField::UserName, Wifi::kPeap)},
        {"Wi-Fi PEAP anonymous identity", "The anonymous identity contains characters the device cannot store.",
         wifi(WifiField::AnonyIdentity, Wifi::kPeap)},
        {"Wi-Fi TLS identity", "The identity contains characters the device cannot store.",
         wifi(WifiField::Identity, Wifi::kTls)},
        {"Wi-Fi TTLS password", "The password contains characters the device cannot store.",
         wifi(WifiField::Password, Wifi::kTtls)},
        {"SIP server ID", "The SIP server ID contains characters the device cannot store.", gbt(GbtField::ServerId)},
        {"SIP server domain", "The SIP server domain contains characters the device cannot store.",
         gbt(GbtField::Domain)},
        {"SIP server address", "The SIP server address contains characters the device cannot store.",
         gbt(GbtField::Address)},
        {"SIP user", "The SIP user name contains characters the device cannot store.", gbt(GbtField::UserName)},
        {"SIP authentication ID", "The SIP authentication ID contains characters the device cannot store.",
         gbt(GbtField::AuthId)},
        {"SIP password", "The SIP authentication password contains characters the device cannot store.",
         gbt(GbtField::Password)},
        {"GB/T camera ID", "The camera ID contains characters the device cannot store.", gbt(GbtField::CameraId)},
        {"GB/T alarm input ID", "The alarm input ID contains characters the device cannot store.",
         [](const QString& t) -> std::optional<QString> {
             // The text is the second row's: the rows before it are kept.
             const int row = CGBTAccessSettingsRules::RefusedAlarmInId({QStringLiteral("34020000001340000001"), t});
             // RefusedAlarmInId answers with a row index, negative when all IDs can be stored.
             // Here the index has to be 1, because the first ID in the list is plain digits.
             if (row < 0) {
                 return std::nullopt;
             }
             EXPECT_EQ(1, row);
             return CGBTAccessSettingsRules::AlarmInIdRefusal();
         }},
        {"alarm input name", "The alarm input name contains characters the device cannot store.",
         [](const QString& t) { return Refusal(YKConfig::CAlarmRules::NameRefusal(t, true)); }},
        {"alarm output name", "The alarm output name contains characters the device cannot store.",
         [](const QString& t) { return Refusal(YKConfig::CAlarmRules::NameRefusal(t, false)); }},
        {"auxiliary alarm name", "The alarm name contains characters the device cannot store.",
         [](const QString& t) { return Refusal(YKConfig::CAuxAlarmRules::NameRefusal(t)); }},
        {"holiday name", "The holiday name contains characters the device cannot store.",
         [](const QString& t) -> std::optional<QString> {
             YKConfig::HolidayRules::Form form;
             form.name = t;
             form.mode = YKConfig::HolidayRules::kByDate;
             // Validate answers with a code and not with a text, so the expected sentence is
             // supplied here once the code matches. This row therefore checks the code; the
             // wording shown to the user is not compared.
             if (YKConfig::HolidayRules::Validate(form) != YKConfig::HolidayRules::Check::NameNotStorable) {
                 return std::nullopt;
             }
             return QStringLiteral("The holiday name contains characters the device cannot store.");
         }},
        {"certificate host", "The host name or IP contains characters the device cannot store.",
         cert(CertField::CommonName)},
        {"certificate password", "The password contains characters the device cannot store.",
         cert(CertField::Password)},
        {"certificate state", "The state or province contains characters the device cannot store.",
         cert(CertField::State)},
        {"certificate locality", "The locality contains characters the device cannot store.",
         cert(CertField::Locality)},
        {"certificate organization", "The organization contains characters the device cannot store.",
         cert(CertField::Organization)},
        {"certificate unit", "The organizational unit contains characters the device cannot store.",
         cert(CertField::Unit)},
        {"SOCKS user", "The user name contains characters the device cannot store.",
         [](const QString& t) { return SocksText(t, YKConfig::ESocksField::UserName); }},
        {"SOCKS password", "The password contains characters the device cannot store.",
         [](const QString& t) { return SocksText(t, YKConfig::ESocksField::Password); }},
        {"UPnP friendly name", "The friendly name contains characters the device cannot store.", UpnpNameText},
        {"Bonjour friendly name", "The friendly name contains characters the device cannot store.",
         [](const QString& t) {
             const QString refusal = YKConfig::CBonjourCfgRules::Refusal(t);
             return refusal.isEmpty() ? std::nullopt : std::optional<QString>(refusal);
         }},
        {"NFS path", "The file path contains characters the device cannot store.", NfsPathText},
        {"PPPoE user", "The user name contains characters the device cannot store.",
         [](const QString& t) { return PppoeText(t, YKConfig::EPppoeField::UserName); }},
        {"PPPoE password", "The password contains characters the device cannot store.",
         [](const QString& t) { return PppoeText(t, YKConfig::EPppoeField::Password); }},
    };
    // The same four texts as for the user names: two that Latin-1 holds, one with no letter it
    // holds, and one that fails on its last character only.
    const struct {
        QString text;
        bool refused;
    } cases[] = {
        {QStringLiteral("camera1"), false},
        {QString::fromUtf8("J\xc3\xbcrgen"), false},  // Latin-1 holds the umlaut
        {QString::fromUtf8("\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd"), true},
        {QString::fromUtf8("cam\xe2\x82\xac"), true},  // the euro sign is not Latin-1
    };
    for (const SDeviceText& field : fields) {
        for (const auto& c : cases) {
            const std::optional<QString> refusal = field.check(c.text);
            if (!c.refused) {
                // A server field may still refuse the text as an address.
                EXPECT_NE(field.refusal, refusal.value_or(QString()).toStdString())
                    << field.name << ": " << c.text.toStdString();
                continue;
            }
            // Stops the test when a text gets through, since the message is read from the optional
            // on the next line. Both the presence of a refusal and its field are covered here,
            // because the helpers drop refusals at other fields.
            ASSERT_TRUE(refusal.has_value()) << field.name << ": " << c.text.toStdString();
            EXPECT_EQ(field.refusal, refusal->toStdString()) << field.name;
        }
    }
}

// The IP channel dialog stores the camera's address and user in the device
// code page only for the paged recorder; the custom protocols always do.
TEST_F(DeviceCodePageRulesTest, IpChannelTextsTheDeviceCannotStoreAreRefused) {
    using YKConfig::CustomProtocolRules;
    using YKConfig::IpcParameterRules;
    using IpcField = IpcParameterRules::EField;
    // Builds a check for one entry of the camera login. The deviceCodePage flag is captured too,
    // so the same form can be judged for a recorder that stores the login in its code page and for
    // one that does not.
    const auto login = [](IpcField field, bool deviceCodePage) {
        return [field, deviceCodePage](const QString& text) -> std::optional<QString> {
            IpcParameterRules::SCheckInput input;
            // The camera is given by a domain name in this mode, so the address entry is a host
            // name and the other entries are a complete, valid login.
            input.loginMode = IpcParameterRules::kLoginDomain;
            input.address = field == IpcField::Address ? text : QStringLiteral("cam.example.org");
            input.port = QStringLiteral("8000");
            input.userName = field == IpcField::UserName ? text : QStringLiteral("admin");
            input.password = QStringLiteral("secret");
            input.channelNo = QStringLiteral("1");
            input.deviceCodePage = deviceCodePage;
            const IpcParameterRules::SCheck check = IpcParameterRules::Check(input);
            return check.field == field ? std::optional<QString>(check.message) : std::nullopt;
        };
    };
    // The number chooses where the text goes: 0 is the protocol's name, 1 the main stream path and
    // 2 the sub stream path. The other two keep valid values.
    const auto protocol = [](int which) {
        return [which](const QString& text) -> std::optional<QString> {
            NET_DVR_CUSTOM_PROTOCAL records[CustomProtocolRules::kProtocols];
            std::memset(records, 0, sizeof(records));
            CustomProtocolRules::SForm form;
            form.name = which == 0 ? text : QStringLiteral("rtsp-a");
            form.main.port = QStringLiteral("554");
            form.main.path = which == 1 ? text : QStringLiteral("/main");
            // The sub stream is switched on so that its path is part of the protocol being
            // checked; the path is tested as one of the three entries.
            form.subOn = true;
            form.sub.port = QStringLiteral("554");
            form.sub.path = which == 2 ? text : QStringLiteral("/sub");
            const QString warning = CustomProtocolRules::Check(records, 0, form);
            // Slot 0 is shown to the user as protocol 1. The prefix is the same for each warning
            // about that slot, so it is verified and cut off, and the table can hold the bare
            // sentence. With no field in the answer, the wording alone tells which entry was
            // refused.
            const QString prefix = QStringLiteral("Custom Protocol 1:");
            if (warning.isEmpty()) {
                return std::nullopt;
            }
            EXPECT_TRUE(warning.startsWith(prefix)) << warning.toStdString();
            return warning.mid(prefix.size());
        };
    };
    const SDeviceText fields[] = {
        {"paged camera address", "The address contains characters the device cannot store.",
         login(IpcField::Address, true)},
        {"paged camera user", "The user name contains characters the device cannot store.",
         login(IpcField::UserName, true)},
        {"protocol name", "The protocol name contains characters the device cannot store.", protocol(0)},
        {"main stream path", "The main stream path contains characters the device cannot store.", protocol(1)},
        {"sub stream path", "The sub stream path contains characters the device cannot store.", protocol(2)},
    };
    const struct {
        QString text;
        bool refused;
    } cases[] = {
        {QStringLiteral("camera1"), false},
        {QString::fromUtf8("J\xc3\xbcrgen"), false},
        {QString::fromUtf8("\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd"), true},
        {QString::fromUtf8("cam\xe2\x82\xac"), true},
    };
    for (const SDeviceText& field : fields) {
        for (const auto& c : cases) {
            const std::optional<QString> refusal = field.check(c.text);
            if (!c.refused) {
                // This is stricter than the network table: a storable text must raise no refusal
                // at the tested login entry, and for the custom protocols no warning at all.
                EXPECT_EQ(std::nullopt, refusal) << field.name << ": " << c.text.toStdString();
                continue;
            }
            // A refusal has to exist before its text is compared, as the next line reads the
            // optional.
            ASSERT_TRUE(refusal.has_value()) << field.name << ": " << c.text.toStdString();
            EXPECT_EQ(field.refusal, refusal->toStdString()) << field.name;
        }
    }
    // The other recorders store the camera's login as UTF-8, which holds it.
    for (const IpcField field : {IpcField::Address, IpcField::UserName}) {
        // Only the flag differs from the rows above, where this same text is refused at both
        // entries. The refusal therefore has to depend on how the recorder stores the login and
        // not on the text alone.
        EXPECT_EQ(std::nullopt, login(field, false)(QString::fromUtf8("\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd")));
    }
}

}  // namespace serveraddressrules

// The server fields a device is sent to reach (SNMP trap host, national
// standard SIP server, SMTP, NTP and DDNS servers) take an IPv4 or IPv6
// address or a host name and refuse what is neither, at their own field;
// the e-mail page refuses an empty server once it has an account; and names
// the device code page cannot hold are refused instead of stored as "?".
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include <QString>
#include <QTextCodec>

#include <gtest/gtest.h>

#include "CLibraryProvider.h"
#include "system/GeneralPageRules.h"
#include "YKConfigInputCheck.h"
#include "decoder/DecoderConfigRules.h"
#include "network/CDDNSSettingsRules.h"
#include "network/CEmailSettingsRules.h"
#include "network/CGBTAccessSettingsRules.h"
#include "network/CSNMPSettingsRules.h"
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
    std::function<std::optional<QString>(const QString& address)> refusal;
};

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

std::optional<QString> Smtp(const QString& address) {
    CEmailSettingsRules::SForm form;
    form.server = address;
    form.port = QStringLiteral("25");
    form.accounts = true;
    const CEmailSettingsRules::SRefusal save = CEmailSettingsRules::CheckSave(form);
    const CEmailSettingsRules::SRefusal test = CEmailSettingsRules::CheckTest(form, true);
    EXPECT_EQ(save.field, test.field) << "the mail test checks the server as Apply does";
    return save.field == CEmailSettingsRules::EField::Server ? std::optional<QString>(save.text) : std::nullopt;
}

std::optional<QString> Ntp(const QString& address) {
    const auto refusal = SystemTimeRules::CheckNtp(true, address, QStringLiteral("123"), QStringLiteral("60"), true);
    if (!refusal || refusal->field != SystemTimeRules::Field::Server) {
        return std::nullopt;
    }
    return QString::fromLatin1(refusal->message);
}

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
    std::memset(&stored, 0, sizeof(stored));
    const int kDynDns = 1;
    const YKConfig::SDdnsRefusal refusal = CDDNSSettingsRules::Check(form, kDynDns, stored);
    return refusal.field == YKConfig::EDdnsField::Server ? std::optional<QString>(refusal.message) : std::nullopt;
}

TEST(ServerAddressRulesTest, EveryServerFieldTakesAddressesAndHostNamesAndRefusesTheRest) {
    const SField fields[] = {
        {"SNMP trap", Snmp}, {"SIP server", Sip}, {"SMTP", Smtp}, {"NTP", Ntp}, {"DDNS", Ddns},
    };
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
            ASSERT_TRUE(refusal.has_value()) << field.name << ": " << address;
            EXPECT_EQ("Address is illegal.", refusal->toStdString()) << field.name << ": " << address;
        }
    }
    // A host name of at most 63 characters a label and 253 in all.
    const QString label63(63, QLatin1Char('a'));
    EXPECT_TRUE(YKConfig::IsServerAddress(label63 + QStringLiteral(".org")));
    EXPECT_FALSE(YKConfig::IsServerAddress(label63 + QStringLiteral("a.org")));
    const QString name253 = label63 + QLatin1Char('.') + label63 + QLatin1Char('.') + label63 + QLatin1Char('.') +
                            QString(61, QLatin1Char('b'));
    ASSERT_EQ(253, name253.size());
    EXPECT_TRUE(YKConfig::IsServerAddress(name253));
    EXPECT_FALSE(YKConfig::IsServerAddress(name253 + QLatin1Char('b')));
}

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
        form.server = QStringLiteral("  ");
        form.port = QStringLiteral("25");
        form.accounts = c.accounts;
        form.authentication = c.authentication;
        const CEmailSettingsRules::SRefusal refusal = CEmailSettingsRules::CheckSave(form);
        if (!c.refused) {
            EXPECT_FALSE(refusal.Refused()) << c.name;
            continue;
        }
        EXPECT_EQ(CEmailSettingsRules::EField::Server, refusal.field) << c.name;
        EXPECT_EQ("SMTP server cannot be empty.", refusal.text.toStdString()) << c.name;
    }

    NET_DVR_EMAILCFG_V30 record;
    std::memset(&record, 0, sizeof(record));
    EXPECT_FALSE(CEmailSettingsRules::HasAccount(record));
    std::memcpy(record.struReceiver[2].sAddress, "ops@example.org", 15);
    EXPECT_TRUE(CEmailSettingsRules::HasAccount(record));
    EXPECT_TRUE(CEmailSettingsRules::FormOf(record).accounts);
    std::memset(&record, 0, sizeof(record));
    std::memcpy(record.struSender.sAddress, "cam@example.org", 15);
    EXPECT_TRUE(CEmailSettingsRules::HasAccount(record));
}

// A device whose texts are ISO-8859-1.
class Latin1DeviceProvider : public YKConfig::CLibraryProvider {
public:
    QTextCodec* GetDeviceCodec() const override { return QTextCodec::codecForName("ISO-8859-1"); }
};

class DeviceCodePageRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = const_cast<YKConfig::CVariantProvider*>(&YKConfig::CVariantProvider::Get());
        YKConfig::CVariantProvider::Install(&m_provider);
    }
    void TearDown() override { YKConfig::CVariantProvider::Install(m_previous); }

    Latin1DeviceProvider m_provider;
    YKConfig::CVariantProvider* m_previous = nullptr;
};

TEST_F(DeviceCodePageRulesTest, NamesTheDeviceCannotStoreAreRefusedNotStoredAsQuestionMarks) {
    NET_DVR_USER_V40 table;
    std::memset(&table, 0, sizeof(table));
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
        form.verify = form.password;
        const RemoteUserRules::SRefusal user = RemoteUserRules::CheckSave(form, RemoteUserRules::kAddUser, -1, table);
        const std::optional<QString> device = YKConfig::DecoderConfigRules::DeviceNameRefusal(c.name);
        EXPECT_EQ(!c.refused, YKConfig::GeneralPageRules::NameStorable(QLatin1Char(' ') + c.name))
            << "the device window's general page: " << c.name.toStdString();
        if (!c.refused) {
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
    NET_DVR_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    NET_DVR_DEV_WORK_MODE mode;
    std::memset(&mode, 0, sizeof(mode));
    YKConfig::DecoderConfigRules::SGeneralForm form;
    form.name = QString::fromUtf8("Sal\xc3\xb3n");
    form.number = QStringLiteral("7");
    ASSERT_TRUE(YKConfig::DecoderConfigRules::TakeGeneral(form, device, mode));
    EXPECT_EQ(std::string("Sal\xf3n", 5), std::string(reinterpret_cast<const char*>(device.sDVRName)));
    EXPECT_EQ(form.name, YKConfig::DecoderConfigRules::DeviceNameText(device));
}

}  // namespace serveraddressrules

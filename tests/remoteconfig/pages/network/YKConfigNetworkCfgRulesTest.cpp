// The rules of the network record and of the Bonjour record, on byte
// fixtures: what a save writes, what it leaves, and which texts it refuses.
#include <cstring>
#include <set>
#include <string>

#include <QString>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "network/CBonjourCfgRules.h"
#include "network/CNetworkCfgRules.h"

namespace {

using YKConfig::CBonjourCfgRules;
using YKConfig::CNetworkCfgRules;
using YKConfig::ENetAdvanceField;
using YKConfig::SNetAdvanceForm;
using YKConfig::SNetAdvanceRecords;

using kelotest::ChangedBytes;

// The end is excluded: with from 900 and width 16, offset 915 is inside and 916 is not, so the
// IPv4 and IPv6 halves of an address don't overlap.
bool Inside(size_t offset, size_t from, size_t width) { return offset >= from && offset < from + width; }

// Mixes the kinds of text a save must handle: plain addresses, one with blanks around it, "::" and
// an empty text. The last two are not the same, as "::" is stored as it stands and the empty text
// clears the field.
SNetAdvanceForm ValidForm() {
    SNetAdvanceForm form;
    form.dns1 = QStringLiteral("192.0.2.53");
    form.dns1Ipv6 = QStringLiteral("2001:db8::53");
    form.dns2 = QStringLiteral(" 192.0.2.54 ");
    form.dns2Ipv6 = QStringLiteral("::");
    form.alarmHost = QStringLiteral("192.0.2.200");
    form.alarmHostIpv6 = QString();
    form.alarmHostPort = QStringLiteral("7201");
    return form;
}

TEST(YKConfigNetworkCfgRulesTest, AdvancedSaveChangesOnlyItsFourFields) {
    for (bool ipv6 : {true, false}) {
        SCOPED_TRACE(ipv6 ? "IPv6 support" : "no IPv6 support");
        const NET_DVR_NETCFG_V30 loaded = kelotest::Marked<NET_DVR_NETCFG_V30>();
        // A save takes three steps: the page's fields are taken out of the loaded record, the form
        // is stored into them, and they are merged into a copy of the full record. Comparing that
        // copy with the loaded one covers all three steps at once.
        SNetAdvanceRecords records = CNetworkCfgRules::AdvanceRecords(loaded);
        CNetworkCfgRules::StoreAdvance(ValidForm(), ipv6, records);
        NET_DVR_NETCFG_V30 saved = loaded;
        CNetworkCfgRules::MergeAdvance(records, saved);

        for (size_t offset : ChangedBytes(&loaded, &saved, sizeof(saved))) {
            // The IPv4 texts of both DNS servers and of the alarm host, and the two bytes of its
            // port. Each IPv6 text starts 16 bytes after its IPv4 one: 1052 + 16 = 1068, 1196 + 16
            // = 1212, 900 + 16 = 916.
            const bool v4 = Inside(offset, 1052, 16) || Inside(offset, 1196, 16) || Inside(offset, 900, 16) ||
                            Inside(offset, 1048, 2);
            const bool v6 = Inside(offset, 1068, 128) || Inside(offset, 1212, 128) || Inside(offset, 916, 128);
            EXPECT_TRUE(v4 || (ipv6 && v6)) << "byte " << offset;
        }
        EXPECT_STREQ("192.0.2.53", saved.dnsServer1.sIpV4);
        EXPECT_STREQ("192.0.2.54", saved.dnsServer2.sIpV4) << "stored trimmed";
        EXPECT_STREQ("192.0.2.200", saved.alarmHostAddress.sIpV4);
        EXPECT_EQ(7201, saved.alarmHostPort);
        // The rest of a written field is zero, never the old bytes.
        EXPECT_EQ(std::string(16 - 10, '\0'), std::string(saved.dnsServer1.sIpV4 + 10, 6));
        if (ipv6) {
            EXPECT_STREQ("2001:db8::53", saved.dnsServer1.sIpV6);
            EXPECT_STREQ("::", saved.dnsServer2.sIpV6);
            EXPECT_EQ(std::string(128, '\0'), std::string(saved.alarmHostAddress.sIpV6, 128));
        } else {
            // Without IPv6 support the form's IPv6 texts are ignored and the loaded bytes stay,
            // even for the alarm host, whose empty text would otherwise clear the field.
            EXPECT_EQ(0, std::memcmp(loaded.dnsServer1.sIpV6, saved.dnsServer1.sIpV6, 128));
            EXPECT_EQ(0, std::memcmp(loaded.alarmHostAddress.sIpV6, saved.alarmHostAddress.sIpV6, 128));
        }
    }
}

TEST(YKConfigNetworkCfgRulesTest, AdvancedFormShowsFieldsReadUpToTheirWidth) {
    NET_DVR_NETCFG_V30 record{};
    // 15 characters of address and an X make 16, which leaves no room for a terminator. The read
    // has to end at the field's width, and the X must still be in the result.
    std::memcpy(record.dnsServer1.sIpV4, "255.255.255.255X", 16);  // fills the field
    std::strcpy(record.dnsServer2.sIpV6, "2001:db8::2");
    record.alarmHostPort = 65535;
    const SNetAdvanceForm shown = CNetworkCfgRules::AdvanceForm(CNetworkCfgRules::AdvanceRecords(record), true);
    EXPECT_EQ(QStringLiteral("255.255.255.255X"), shown.dns1);
    EXPECT_EQ(QStringLiteral("2001:db8::2"), shown.dns2Ipv6);
    EXPECT_EQ(QStringLiteral("65535"), shown.alarmHostPort);
    // The record does hold an IPv6 text for the second server, yet the form leaves it empty when
    // IPv6 isn't supported.
    EXPECT_TRUE(CNetworkCfgRules::AdvanceForm(CNetworkCfgRules::AdvanceRecords(record), false).dns2Ipv6.isEmpty());
}

TEST(YKConfigNetworkCfgRulesTest, AdvancedChecksRunInOrderWithTheirMessages) {
    // The second server has two messages that differ only in capital letters, one for each address
    // kind; the first server and the alarm host use one text for both. The comparison is exact, so
    // they can't be merged without changing this test.
    const QString dns1 = QStringLiteral("DNS server1 address is not correct.");
    const QString dns2v4 = QStringLiteral("DNS Server2 Address is not correct.");
    const QString dns2v6 = QStringLiteral("DNS server2 address is not correct.");
    const QString host = QStringLiteral("Alarm host IP address is not correct.");
    struct Case {
        const char* name;
        // A pointer to member lets each row name the one field it fills.
        QString SNetAdvanceForm::*field;
        const char* text;
        bool ipv6;
        ENetAdvanceField refused;
        QString message;
    };
    const Case cases[] = {
        {"empty texts pass", &SNetAdvanceForm::dns1, "", true, ENetAdvanceField::None, QString()},
        {"0.0.0.0 passes", &SNetAdvanceForm::dns1, "0.0.0.0", true, ENetAdvanceField::None, QString()},
        {"first part 0", &SNetAdvanceForm::dns1, "0.1.2.3", true, ENetAdvanceField::Dns1, dns1},
        {"multicast", &SNetAdvanceForm::dns1, "224.0.0.1", true, ENetAdvanceField::Dns1, dns1},
        {"bad first IPv6", &SNetAdvanceForm::dns1Ipv6, "2001::db8::1", true, ENetAdvanceField::Dns1Ipv6, dns1},
        {"bad IPv6 unchecked without support", &SNetAdvanceForm::dns1Ipv6, "zz", false, ENetAdvanceField::None,
         QString()},
        {"bad second IPv4", &SNetAdvanceForm::dns2, "300.1.1.1", true, ENetAdvanceField::Dns2, dns2v4},
        {"bad second IPv6", &SNetAdvanceForm::dns2Ipv6, "g::1", true, ENetAdvanceField::Dns2Ipv6, dns2v6},
        {"bad alarm host", &SNetAdvanceForm::alarmHost, "1.2.3", true, ENetAdvanceField::AlarmHost, host},
        {"bad alarm host IPv6", &SNetAdvanceForm::alarmHostIpv6, "1:2", true, ENetAdvanceField::AlarmHostIpv6, host},
        {"\"::\" passes", &SNetAdvanceForm::alarmHostIpv6, "::", true, ENetAdvanceField::None, QString()},
    };
    // All other fields are empty, and empty texts pass, so a refusal can only come from the field
    // the row filled.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SNetAdvanceForm form;
        form.*c.field = QString::fromUtf8(c.text);
        const auto refusal = CNetworkCfgRules::CheckAdvance(form, c.ipv6);
        EXPECT_EQ(c.refused, refusal.field);
        EXPECT_EQ(c.message, refusal.message);
    }
    // A bad second IPv6 address is refused while the first is empty; the
    // earliest field wins when several are bad.
    SNetAdvanceForm form;
    // A group of an IPv6 address has at most four hex digits, and 12345 has five.
    form.dns2Ipv6 = QStringLiteral("12345::");
    EXPECT_EQ(ENetAdvanceField::Dns2Ipv6, CNetworkCfgRules::CheckAdvance(form, true).field);
    form.alarmHost = QStringLiteral("x");
    // Three fields are bad by now. The first DNS server is reported although it was set last,
    // because the check's own order counts.
    form.dns1 = QStringLiteral("0.1.2.3");
    EXPECT_EQ(ENetAdvanceField::Dns1, CNetworkCfgRules::CheckAdvance(form, true).field);
}

TEST(YKConfigNetworkCfgRulesTest, AdvancedPortAndDnsEdits) {
    const struct {
        const char* text;
        WORD port;
    } ports[] = {{"", 0}, {"0", 0}, {"65535", 65535}, {"80", 80}, {"65536", 0}, {"x", 0}};
    for (const auto& p : ports) {
        SNetAdvanceRecords records;
        // Starts at 9 so that a stored 0 can be told from a port that was left alone. An empty
        // text, "x" and 65536, one above the largest WORD, all end up as 0; the store doesn't
        // refuse them.
        records.alarmHostPort = 9;
        SNetAdvanceForm form;
        form.alarmHostPort = QString::fromUtf8(p.text);
        CNetworkCfgRules::StoreAdvance(form, false, records);
        EXPECT_EQ(p.port, records.alarmHostPort) << p.text;
    }
    NET_DVR_NETCFG_V30 record{};
    EXPECT_TRUE(CNetworkCfgRules::AdvanceDnsEditable(record, 0));
    // The second argument alone decides here: type 203 locks the DNS fields while PPPoE is still
    // off.
    EXPECT_FALSE(CNetworkCfgRules::AdvanceDnsEditable(record, 203));
    record.pppoe.pppoeEnabled = 1;
    EXPECT_FALSE(CNetworkCfgRules::AdvanceDnsEditable(record, 0));
    record.pppoe.pppoeEnabled = 2;
    EXPECT_TRUE(CNetworkCfgRules::AdvanceDnsEditable(record, 0)) << "only the enable word 1 means PPPoE on";
}

TEST(YKConfigBonjourCfgRulesTest, FriendlyNames) {
    // Letters outside ASCII pass, while a blank, a dot, a line break or an empty name doesn't.
    // "name\n" is there because a pattern ending in $ can match before a final line break, so the
    // whole text has to be tested.
    const struct {
        const char* name;
        bool passes;
    } names[] = {
        {"Cam-1_a", true},
        {"\xd0\x9a\xd0\xb0\xd0\xbc\xd0\xb5\xd1\x80\xd0\xb0", true},  // Cyrillic
        {"\xe6\x91\x84\xe5\x83\x8f\xe6\x9c\xba", true},              // CJK
        {"a b", false},
        {"a.b", false},
        {"", false},
        {"a\nb", false},
        {"name\n", false},
    };
    for (const auto& n : names) {
        EXPECT_EQ(n.passes, YKConfig::PraseFriendlyName(QString::fromUtf8(n.name))) << n.name;
    }
}

TEST(YKConfigBonjourCfgRulesTest, StoreKeepsOtherBytesAndRefusesEvenWhenOff) {
    const tagNET_DVR_BONJOUR_CFG marked = kelotest::Marked<tagNET_DVR_BONJOUR_CFG>();
    tagNET_DVR_BONJOUR_CFG record = marked;
    // The blanks around the name go before it is checked; otherwise " Cam " would be refused like
    // "a b". The rest of the 64 bytes is cleared: 3 letters and 61 zeros.
    ASSERT_TRUE(CBonjourCfgRules::Store(false, QStringLiteral(" Cam "), record));
    EXPECT_EQ(0, record.bonjourEnabled);
    EXPECT_EQ(std::string("Cam") + std::string(61, '\0'),
              std::string(reinterpret_cast<const char*>(record.sFriendlyName), 64));
    for (size_t offset : ChangedBytes(&marked, &record, sizeof(record))) {
        // Byte 4 is the switch and bytes 8 to 71 are the name; nothing else may change.
        EXPECT_TRUE(offset == 4 || Inside(offset, 8, 64)) << "byte " << offset;
    }
    for (const char* refused : {"", "a b", "a.b"}) {
        // A bad name is refused whether the switch is on or off, and the record stays as it was,
        // the switch included.
        for (bool enabled : {true, false}) {
            tagNET_DVR_BONJOUR_CFG untouched = marked;
            EXPECT_FALSE(CBonjourCfgRules::Store(enabled, QString::fromUtf8(refused), untouched)) << refused;
            EXPECT_EQ(0, std::memcmp(&marked, &untouched, sizeof(marked)));
        }
    }
    // The longest name the edit takes keeps a terminator.
    ASSERT_TRUE(CBonjourCfgRules::Store(true, QString(63, QLatin1Char('n')), record));
    EXPECT_EQ(1, record.bonjourEnabled);
    EXPECT_EQ(0, record.sFriendlyName[63]);
    EXPECT_EQ(QString(63, QLatin1Char('n')), CBonjourCfgRules::FriendlyName(record));
}

TEST(YKConfigBonjourCfgRulesTest, ShowsNameAndSwitchOfTheRecord) {
    tagNET_DVR_BONJOUR_CFG record = kelotest::Marked<tagNET_DVR_BONJOUR_CFG>();
    // With all 64 bytes in use there is no terminator, so the reader has to stop at the width.
    std::memset(record.sFriendlyName, 'w', 64);  // a name that fills the field
    EXPECT_EQ(QString(64, QLatin1Char('w')), CBonjourCfgRules::FriendlyName(record));
    // Bytes 0 and 1 are off and on. The others tried, 2 and 255, give -1, so a caller must not
    // treat the result as a plain yes or no, where -1 would count as on.
    const struct {
        BYTE byte;
        int state;
    } states[] = {{0, 0}, {1, 1}, {2, -1}, {255, -1}};
    for (const auto& s : states) {
        record.bonjourEnabled = s.byte;
        EXPECT_EQ(s.state, CBonjourCfgRules::EnabledState(record)) << int(s.byte);
    }
}

}  // namespace

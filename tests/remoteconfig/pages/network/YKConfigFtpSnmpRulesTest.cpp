// The rules of the FTP server records and of the SNMP record, on byte
// fixtures: what the pages show of a record, which input they refuse, in
// which order, and what a save writes and what it leaves.
#include <cstddef>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "NetAppAbility.h"
#include "network/CFTPSettingsRules.h"
#include "network/CSNMPSettingsRules.h"

namespace ftpsnmprules {

using YKConfig::CFTPSettingsRules;
using YKConfig::CSNMPSettingsRules;
using YKConfig::EFtpField;
using YKConfig::ESnmpField;
using YKConfig::ESnmpUser;
using YKConfig::NetAppAbility;
using YKConfig::SFtpAbility;
using YKConfig::SFtpItem;
using YKConfig::SFtpServerForm;
using YKConfig::SFtpServerInput;
using YKConfig::SSnmpInput;
using YKConfig::SSnmpVersions;

using kelotest::ChangedBytes;
using kelotest::Marked;

std::set<size_t> Span(size_t from, size_t size) {
    std::set<size_t> span;
    for (size_t i = from; i < from + size; ++i) {
        span.insert(i);
    }
    return span;
}

bool Within(const std::set<size_t>& changed, const std::set<size_t>& allowed) {
    for (size_t offset : changed) {
        if (allowed.count(offset) == 0) {
            ADD_FAILURE() << "byte " << offset << " changed";
            return false;
        }
    }
    return true;
}

void PutBytes(void* field, const char* text, size_t width) {
    std::memset(field, 0, width);
    std::memcpy(field, text, std::min(std::strlen(text), width));
}

NetAppAbility NetAppWithFtp(const std::string& ftp) {
    return NetAppAbility("<NetAppAbility version=\"2.0\">" + ftp + "</NetAppAbility>");
}

std::vector<int> Values(const std::vector<SFtpItem>& items) {
    std::vector<int> values;
    for (const SFtpItem& item : items) {
        values.push_back(item.value);
    }
    return values;
}

// ---- FTP: second server and capabilities ----

TEST(FtpRulesTest, TheSecondServerByDeviceTypeOrByItsCapability) {
    const std::string plain = "<FTP><dirLevel opt=\"0,1,2\"/></FTP>";
    const std::string on = "<FTP><SecondFTP><enabled>true</enabled></SecondFTP></FTP>";
    const std::string off = "<FTP><SecondFTP><enabled>false</enabled></SecondFTP></FTP>";
    const std::string noChild = "<FTP><SecondFTP></SecondFTP><dirLevel opt=\"0\"/></FTP>";
    struct Case {
        int type;
        std::string ftp;
        bool second;
    };
    const Case cases[] = {
        {188, plain, true}, {188, off, true},     {2004, plain, true},    {2004, off, true}, {2201, on, true},
        {2201, off, false}, {2201, plain, false}, {2201, noChild, false}, {2201, "", false}, {-1, on, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.second, CFTPSettingsRules::SecondServerSupported(c.type, NetAppWithFtp(c.ftp)))
            << c.type << " " << c.ftp;
    }
}

TEST(FtpRulesTest, TokensBecomeItemsInTheDevicesOrderAndUnknownOnesAreSkipped) {
    const SFtpAbility ability = CFTPSettingsRules::AbilityOf(
        NetAppWithFtp("<FTP><AnonyFTP><enabled>true</enabled></AnonyFTP><Protocol><type opt=\"SFTP,FTP\"/></Protocol>"
                      "<topDirMode opt=\"custom,serial,deviceIP,deviceName,monitor,time,deviceNO\"/>"
                      "<subDirMode opt=\"laneNO,custom,date,chanName,time,chanNO\"/></FTP>"));
    EXPECT_TRUE(ability.ftp);
    EXPECT_TRUE(ability.sftp);
    EXPECT_TRUE(ability.anonymous);
    EXPECT_EQ((std::vector<int>{6, 3, 1, 4, 5, 2}), Values(CFTPSettingsRules::TopItems(ability.topTokens)));
    EXPECT_EQ((std::vector<int>{4, 5, 1, 3, 2}), Values(CFTPSettingsRules::SubItems(ability.subTokens)));
    const std::vector<SFtpItem> top = CFTPSettingsRules::TopItems(ability.topTokens);
    EXPECT_EQ(QStringLiteral("Enable Custom"), top.front().text);
    EXPECT_EQ(QStringLiteral("Enable Device Ip"), top[1].text);
    // The protocols always stand FTP first, whatever the device's order.
    const std::vector<SFtpItem> protocols = CFTPSettingsRules::ProtocolItems(ability);
    ASSERT_EQ(2u, protocols.size());
    EXPECT_EQ(QStringLiteral("FTP"), protocols[0].text);
    EXPECT_EQ(0, protocols[0].value);
    EXPECT_EQ(QStringLiteral("SFTP"), protocols[1].text);
    EXPECT_EQ(1, protocols[1].value);

    // "ftp" is not "FTP": neither protocol is offered and no row is filled.
    const SFtpAbility none = CFTPSettingsRules::AbilityOf(
        NetAppWithFtp("<FTP><AnonyFTP><enabled>TRUE</enabled></AnonyFTP><Protocol><type opt=\"ftp,TFTP\"/></Protocol>"
                      "</FTP>"));
    EXPECT_FALSE(none.ftp);
    EXPECT_FALSE(none.sftp);
    EXPECT_FALSE(none.anonymous) << "only the exact text true offers anonymous login";
    EXPECT_TRUE(CFTPSettingsRules::ProtocolItems(none).empty());
    EXPECT_TRUE(CFTPSettingsRules::TopItems(none.topTokens).empty());
}

// ---- FTP: showing a record ----

TEST(FtpRulesTest, TheAddressShownPrefersAnIpv6TextAndNeverReadsPastItsField) {
    struct Case {
        const char* name;
        int type;
        const char* atZero;
        const char* atSixteen;
        const char* shown;
        int mode;
    };
    const Case cases[] = {
        {"IPv4", 0, "198.51.100.30", "", "198.51.100.30", 0},
        {"IPv6 preferred", 0, "198.51.100.30", "2001:db8::30", "2001:db8::30", 0},
        {"unspecified IPv6 is not an address", 0, "198.51.100.30", "::", "198.51.100.30", 0},
        {"rubbish at the IPv6 place", 0, "198.51.100.30", "not-an-address", "198.51.100.30", 0},
        {"domain", 1, "ftp.example.net", "2001:db8::30", "ftp.example.net", 1},
        {"other address type shows a domain", 7, "ftp.example.net", "", "ftp.example.net", 1},
    };
    for (const Case& c : cases) {
        NET_DVR_FTPCFG_V40 record{};
        record.addressType = static_cast<BYTE>(c.type);
        PutBytes(record.address, c.atZero, 16);
        PutBytes(record.address + 16, c.atSixteen, 128);
        const SFtpServerForm form = CFTPSettingsRules::FormOf(record);
        EXPECT_EQ(QString::fromLatin1(c.shown), form.server) << c.name;
        EXPECT_EQ(c.mode, form.mode) << c.name;
    }

    // A domain name that fills all 144 bytes ends there, not in the user
    // name behind it.
    NET_DVR_FTPCFG_V40 full = Marked<NET_DVR_FTPCFG_V40>();
    full.addressType = 1;
    std::memset(full.address, 'a', sizeof(full.address));
    EXPECT_EQ(QString(144, QLatin1Char('a')), CFTPSettingsRules::AddressText(full));
    // Latin-1, one character per byte, as the device writes it.
    NET_DVR_FTPCFG_V40 latin{};
    latin.addressType = 1;
    PutBytes(latin.address, "caf\xe9.example", 144);
    EXPECT_EQ(QStringLiteral("caf\u00e9.example"), CFTPSettingsRules::AddressText(latin));
}

TEST(FtpRulesTest, ARecordShowsItsAccountLevelsAndCustomNames) {
    NET_DVR_FTPCFG_V40 record = Marked<NET_DVR_FTPCFG_V40>();
    record.enable = 1;
    record.port = 2121;
    record.protocolType = 1;
    record.enableAnony = 1;
    record.addressType = 0;
    PutBytes(record.address, "198.51.100.30", 144);
    PutBytes(record.userName, "uploader", 32);
    std::memcpy(record.password, "0123456789abcdef", 16);  // no terminator
    record.dirLevel = 2;
    record.topDirMode = 6;
    PutBytes(record.topCustomDir, "lobby", 64);
    record.subDirMode = 2;
    const SFtpServerForm form = CFTPSettingsRules::FormOf(record);
    EXPECT_TRUE(form.enabled);
    EXPECT_EQ(QStringLiteral("2121"), form.port);
    EXPECT_EQ(1, form.protocol);
    EXPECT_TRUE(form.anonymous);
    EXPECT_EQ(QStringLiteral("uploader"), form.userName);
    EXPECT_EQ(QStringLiteral("0123456789abcdef"), form.password) << "16 bytes and not one of the custom name";
    EXPECT_EQ(2, form.level);
    EXPECT_EQ(6, form.topRule);
    EXPECT_EQ(QStringLiteral("lobby"), form.topCustom);
    EXPECT_EQ(2, form.subRule);
    EXPECT_TRUE(form.subCustom.isEmpty()) << "a name the rule does not use is not shown";

    record.dirLevel = 3;
    EXPECT_EQ(-1, CFTPSettingsRules::FormOf(record).level) << "no directory item for a level above 2";
}

// ---- FTP: checks ----

SFtpServerInput ValidServer() {
    SFtpServerInput input;
    input.enabled = true;
    input.mode = 0;
    input.server = QStringLiteral("198.51.100.30");
    input.port = QStringLiteral("21");
    input.userName = QStringLiteral("uploader");
    input.password = QStringLiteral("Ftp2024");
    input.level = 1;
    input.topRule = 1;
    input.subRule = 1;
    return input;
}

TEST(FtpRulesTest, ChecksRunInOrderOnlyWhileTheServerIsUsed) {
    struct Case {
        const char* name;
        void (*change)(SFtpServerInput&);
        EFtpField field;
        const char* message;
        bool focus;
    };
    const Case cases[] = {
        {"valid", [](SFtpServerInput&) {}, EFtpField::None, "", true},
        {"empty server before everything",
         [](SFtpServerInput& i) {
             i.server = QStringLiteral("  ");
             i.userName.clear();
             i.port.clear();
         },
         EFtpField::Server, "FTP Server cannot be empty.", true},
        {"bad address keeps the focus",
         [](SFtpServerInput& i) {
             i.server = QStringLiteral("224.0.0.1");
             i.userName.clear();
         },
         EFtpField::Server, "IP address is not correct.", false},
        {"0.0.0.0 passes", [](SFtpServerInput& i) { i.server = QStringLiteral("0.0.0.0"); }, EFtpField::None, "", true},
        {"IPv6 passes", [](SFtpServerInput& i) { i.server = QStringLiteral("2001:db8::30"); }, EFtpField::None, "",
         true},
        {"any domain passes",
         [](SFtpServerInput& i) {
             i.mode = 1;
             i.server = QStringLiteral("not an address");
         },
         EFtpField::None, "", true},
        {"user before password",
         [](SFtpServerInput& i) {
             i.userName = QStringLiteral(" ");
             i.password.clear();
         },
         EFtpField::UserName, "User Name cannot be empty.", true},
        {"password", [](SFtpServerInput& i) { i.password = QStringLiteral("   "); }, EFtpField::Password,
         "Password cannot be empty.", true},
        {"anonymous skips the account",
         [](SFtpServerInput& i) {
             i.anonymousShownAndChecked = true;
             i.userName.clear();
             i.password.clear();
             i.port.clear();
         },
         EFtpField::Port, "FTP port ranges from 1 to 65535.", true},
        {"port 0", [](SFtpServerInput& i) { i.port = QStringLiteral("0"); }, EFtpField::Port,
         "FTP port ranges from 1 to 65535.", true},
        {"port past 16 bits", [](SFtpServerInput& i) { i.port = QStringLiteral("65536"); }, EFtpField::Port,
         "FTP port ranges from 1 to 65535.", true},
        {"top name before sub name",
         [](SFtpServerInput& i) {
             i.topCustomShown = true;
             i.subCustomShown = true;
         },
         EFtpField::CustomTop, "FTP path cannot be empty.", true},
        {"sub name",
         [](SFtpServerInput& i) {
             i.subCustomShown = true;
             i.subCustom = QStringLiteral(" ");
         },
         EFtpField::CustomSub, "FTP path cannot be empty.", true},
        {"hidden names pass", [](SFtpServerInput& i) { i.topCustom.clear(); }, EFtpField::None, "", true},
        {"unused server is not checked",
         [](SFtpServerInput& i) {
             i.enabled = false;
             i.server.clear();
             i.port.clear();
             i.topCustomShown = true;
         },
         EFtpField::None, "", true},
    };
    for (const Case& c : cases) {
        SFtpServerInput input = ValidServer();
        c.change(input);
        const auto refusal = CFTPSettingsRules::Check(input);
        EXPECT_EQ(c.field, refusal.field) << c.name;
        EXPECT_EQ(QString::fromLatin1(c.message), refusal.message) << c.name;
        EXPECT_EQ(c.focus, refusal.focus) << c.name;
    }
}

// ---- FTP: what a save writes ----

const size_t kFtpAddress = 8;
const size_t kFtpUser = 152;
const size_t kFtpPassword = 184;
const size_t kFtpTopCustom = 200;
const size_t kFtpSubCustom = 264;

std::set<size_t> FtpOwned(bool mainServer, bool topName, bool subName) {
    std::set<size_t> owned = Span(0, 8);
    for (const std::set<size_t>& part :
         {Span(kFtpAddress, 144), Span(kFtpUser, 32), Span(kFtpPassword, 16), Span(328, 3), Span(333, 1)}) {
        owned.insert(part.begin(), part.end());
    }
    if (mainServer) {
        owned.insert(332);
    }
    if (topName) {
        const std::set<size_t> top = Span(kFtpTopCustom, 64);
        owned.insert(top.begin(), top.end());
    }
    if (subName) {
        const std::set<size_t> sub = Span(kFtpSubCustom, 64);
        owned.insert(sub.begin(), sub.end());
    }
    return owned;
}

TEST(FtpRulesTest, TheAddressGoesWhereItsKindBelongs) {
    struct Case {
        const char* name;
        bool enabled;
        int mode;
        const char* server;
        size_t at;
    };
    const Case cases[] = {
        {"IPv4", true, 0, " 198.51.100.30 ", 0},
        {"IPv6 in IP mode", true, 0, "2001:db8::30", 16},
        {"IPv6 of an unused server", false, 0, "2001:db8::30", 0},
        {"domain", true, 1, "ftp.example.net", 0},
        {"IPv6 text in domain mode", true, 1, "2001:db8::30", 0},
    };
    for (const Case& c : cases) {
        SFtpServerInput input = ValidServer();
        input.enabled = c.enabled;
        input.mode = c.mode;
        input.server = QString::fromLatin1(c.server);
        NET_DVR_FTPCFG_V40 record = Marked<NET_DVR_FTPCFG_V40>();
        CFTPSettingsRules::Fill(input, true, record);
        const QByteArray expected = QByteArray(c.server).trimmed();
        EXPECT_EQ(0, std::memcmp(record.address + c.at, expected.constData(), expected.size())) << c.name;
        for (size_t i = 0; i < sizeof(record.address); ++i) {
            if (i < c.at || i >= c.at + static_cast<size_t>(expected.size())) {
                ASSERT_EQ(0, record.address[i]) << c.name << " byte " << i;
            }
        }
        EXPECT_EQ(c.mode, record.addressType) << c.name;
        EXPECT_EQ(c.enabled ? 1 : 0, record.enable) << c.name;
        EXPECT_EQ(588u, record.dwSize);
    }
}

TEST(FtpRulesTest, ASaveKeepsWhatNoItemShowsAndTouchesOnlyItsFields) {
    const NET_DVR_FTPCFG_V40 before = [] {
        NET_DVR_FTPCFG_V40 record = Marked<NET_DVR_FTPCFG_V40>();
        record.dirLevel = 7;
        record.topDirMode = 9;
        record.subDirMode = 8;
        record.protocolType = 1;
        return record;
    }();
    SFtpServerInput input = ValidServer();
    input.level = -1;
    input.topRule = -1;
    input.subRule = -1;
    input.protocol = -1;
    input.anonymous = true;
    NET_DVR_FTPCFG_V40 main = before;
    CFTPSettingsRules::Fill(input, true, main);
    EXPECT_EQ(7, main.dirLevel) << "a level above 2 is kept, not written as 255";
    EXPECT_EQ(9, main.topDirMode) << "a rule the device's list lacks is kept, not written as 0";
    EXPECT_EQ(8, main.subDirMode);
    EXPECT_EQ(0, main.protocolType) << "without a protocol item the page writes FTP";
    EXPECT_EQ(1, main.enableAnony);
    EXPECT_TRUE(Within(ChangedBytes(before, main), FtpOwned(true, false, false)));

    NET_DVR_FTPCFG_V40 second = before;
    CFTPSettingsRules::Fill(input, false, second);
    EXPECT_EQ(before.enableAnony, second.enableAnony) << "the second server has no anonymous login";
    EXPECT_TRUE(Within(ChangedBytes(before, second), FtpOwned(false, false, false)));

    // Custom rules write their names as typed, other rules leave the names.
    input.level = 2;
    input.topRule = 6;
    input.topCustom = QStringLiteral(" lobby ");
    input.subRule = 2;
    input.subCustom = QStringLiteral("ignored");
    NET_DVR_FTPCFG_V40 custom = before;
    CFTPSettingsRules::Fill(input, true, custom);
    EXPECT_EQ(2, custom.dirLevel);
    EXPECT_EQ(6, custom.topDirMode);
    EXPECT_EQ(2, custom.subDirMode);
    EXPECT_STREQ(" lobby ", reinterpret_cast<const char*>(custom.topCustomDir));
    EXPECT_EQ(0, std::memcmp(before.subCustomDir, custom.subCustomDir, sizeof(custom.subCustomDir)));
    EXPECT_TRUE(Within(ChangedBytes(before, custom), FtpOwned(true, true, false)));
    input.subRule = 5;
    CFTPSettingsRules::Fill(input, true, custom);
    EXPECT_EQ(5, custom.subDirMode);
    EXPECT_STREQ("ignored", reinterpret_cast<const char*>(custom.subCustomDir));
}

TEST(FtpRulesTest, PasswordsRoundTripAsUtf8AndAreCutBetweenCharacters) {
    struct Case {
        const char* name;
        QString typed;
        QString kept;
        int bytes;
    };
    const Case cases[] = {
        {"16 ASCII characters fill the field", QStringLiteral("0123456789abcdef"), QStringLiteral("0123456789abcdef"),
         16},
        {"non-ASCII", QStringLiteral("P\u00e4ssw\u00f6rd"), QStringLiteral("P\u00e4ssw\u00f6rd"), 10},
        {"a two-byte character that would end at byte 17 is dropped whole", QStringLiteral("abcdefghijklmno\u00fc"),
         QStringLiteral("abcdefghijklmno"), 15},
        {"a character past the field is dropped", QStringLiteral("\u20ac\u20ac\u20ac\u20ac\u20ac\u20ac"),
         QStringLiteral("\u20ac\u20ac\u20ac\u20ac\u20ac"), 15},
        {"a surrogate pair stays whole", QStringLiteral("abcdefghijklm\U0001F600"), QStringLiteral("abcdefghijklm"),
         13},
    };
    for (const Case& c : cases) {
        NET_DVR_FTPCFG_V40 record = Marked<NET_DVR_FTPCFG_V40>();
        CFTPSettingsRules::StorePassword(c.typed, record);
        EXPECT_EQ(c.kept, CFTPSettingsRules::PasswordText(record)) << c.name;
        for (int i = c.bytes; i < 16; ++i) {
            EXPECT_EQ(0, record.password[i]) << c.name << " byte " << i;
        }
        EXPECT_NE(0, record.topCustomDir[0]) << "nothing past the field";
    }
}

// ---- SNMP ----

TEST(SnmpRulesTest, VersionsComeFromTheListWhateverItsOrder) {
    struct Case {
        std::vector<int> list;
        bool v1, v2, v3;
    };
    const Case cases[] = {
        {{1, 2}, true, true, false}, {{3}, false, false, true},         {{}, false, false, false},
        {{3, 1}, true, false, true}, {{0, 4, 12}, false, false, false},
    };
    for (const Case& c : cases) {
        const SSnmpVersions versions = CSNMPSettingsRules::VersionsOf(c.list);
        EXPECT_EQ(c.v1, versions.v1);
        EXPECT_EQ(c.v2, versions.v2);
        EXPECT_EQ(c.v3, versions.v3);
    }
}

NET_DVR_SNMPCFG_V30 SnmpRecord() {
    NET_DVR_SNMPCFG_V30 record = Marked<NET_DVR_SNMPCFG_V30>();
    record.enableV1 = 0;
    record.enableV2 = 1;
    record.enableV3 = 1;
    record.snmpPort = 161;
    PutBytes(record.readCommunity, "public", 32);
    PutBytes(record.writeCommunity, "private", 32);
    PutBytes(record.trapHostAddress, "198.51.100.40", 64);
    record.trapPort = 162;
    PutBytes(record.trapCommunity, "traps", 32);
    PutBytes(record.readWriteUser.userName, "operator", 32);
    record.readWriteUser.securityLevel = 3;
    record.readWriteUser.authAlgorithm = 1;
    record.readWriteUser.privAlgorithm = 0;
    std::memcpy(record.readWriteUser.authPassword, "0123456789abcdef", 16);
    PutBytes(record.readWriteUser.privPassword, "Priv2024", 16);
    PutBytes(record.readOnlyUser.userName, "observer", 32);
    record.readOnlyUser.securityLevel = 2;
    record.readOnlyUser.authAlgorithm = 0;
    record.readOnlyUser.privAlgorithm = 1;
    PutBytes(record.readOnlyUser.authPassword, "Auth2024", 16);
    PutBytes(record.readOnlyUser.privPassword, "Priv2024", 16);
    return record;
}

TEST(SnmpRulesTest, ChecksRunInOrderAndNameTheUserConcerned) {
    struct Case {
        const char* name;
        void (*change)(SSnmpInput&);
        ESnmpField field;
        ESnmpUser user;
        const char* message;
    };
    const Case cases[] = {
        {"loaded record", [](SSnmpInput&) {}, ESnmpField::None, ESnmpUser::None, ""},
        {"read community first",
         [](SSnmpInput& i) {
             i.readCommunity = QStringLiteral(" ");
             i.snmpPort.clear();
         },
         ESnmpField::ReadCommunity, ESnmpUser::None, "Read community name cannot be empty."},
        {"write community", [](SSnmpInput& i) { i.writeCommunity.clear(); }, ESnmpField::WriteCommunity,
         ESnmpUser::None, "Write community name cannot be empty."},
        {"trap address", [](SSnmpInput& i) { i.trapAddress.clear(); }, ESnmpField::TrapAddress, ESnmpUser::None,
         "IP cannot be empty."},
        {"trap port", [](SSnmpInput& i) { i.trapPort = QStringLiteral("0"); }, ESnmpField::TrapPort, ESnmpUser::None,
         "Trap port ranges from 1 to 65535."},
        {"trap community", [](SSnmpInput& i) { i.trapCommunity.clear(); }, ESnmpField::TrapCommunity, ESnmpUser::None,
         "Trap community name cannot be empty."},
        {"v1 alone asks the same",
         [](SSnmpInput& i) {
             i.v1 = true;
             i.v2 = false;
             i.trapCommunity.clear();
         },
         ESnmpField::TrapCommunity, ESnmpUser::None, "Trap community name cannot be empty."},
        {"communities unchecked with v1 and v2 off",
         [](SSnmpInput& i) {
             i.v2 = false;
             i.v3 = false;
             i.readCommunity.clear();
             i.trapAddress.clear();
             i.trapPort.clear();
         },
         ESnmpField::None, ESnmpUser::None, ""},
        {"SNMP port 0 whatever the boxes",
         [](SSnmpInput& i) {
             i.v2 = false;
             i.v3 = false;
             i.snmpPort.clear();
         },
         ESnmpField::SnmpPort, ESnmpUser::None, "SNMP port ranges from 1 to 65535."},
        {"read-write name", [](SSnmpInput& i) { i.readWrite.userName.clear(); }, ESnmpField::UserName,
         ESnmpUser::ReadWrite, "Read and write user name cannot be empty."},
        {"read-write authentication", [](SSnmpInput& i) { i.readWrite.authConfirm = QStringLiteral("x"); },
         ESnmpField::AuthConfirm, ESnmpUser::ReadWrite, "The password you typed do not match."},
        {"read-write privacy, also on a level that does not use it",
         [](SSnmpInput& i) {
             i.readWrite.level = 1;
             i.readWrite.privConfirm = QStringLiteral("x");
         },
         ESnmpField::PrivConfirm, ESnmpUser::ReadWrite, "The password you typed do not match."},
        {"read-only name", [](SSnmpInput& i) { i.readOnly.userName = QStringLiteral("  "); }, ESnmpField::UserName,
         ESnmpUser::ReadOnly, "Read only user name cannot be empty."},
        {"read-only authentication", [](SSnmpInput& i) { i.readOnly.authConfirm.clear(); }, ESnmpField::AuthConfirm,
         ESnmpUser::ReadOnly, "The password you typed do not match."},
        {"read-only privacy", [](SSnmpInput& i) { i.readOnly.privPassword = QStringLiteral("other"); },
         ESnmpField::PrivConfirm, ESnmpUser::ReadOnly, "The password you typed do not match."},
        {"trimmed passwords that agree pass",
         [](SSnmpInput& i) {
             i.readWrite.authPassword = QStringLiteral(" same");
             i.readWrite.authConfirm = QStringLiteral("same  ");
         },
         ESnmpField::None, ESnmpUser::None, ""},
        {"v3 off checks no user",
         [](SSnmpInput& i) {
             i.v3 = false;
             i.readWrite.userName.clear();
             i.readOnly.authConfirm = QStringLiteral("x");
         },
         ESnmpField::None, ESnmpUser::None, ""},
    };
    const SSnmpInput loaded = CSNMPSettingsRules::FormOf(SnmpRecord());
    for (const Case& c : cases) {
        SSnmpInput input = loaded;
        c.change(input);
        const auto refusal = CSNMPSettingsRules::Check(input);
        EXPECT_EQ(c.field, refusal.field) << c.name;
        EXPECT_EQ(c.user, refusal.user) << c.name;
        EXPECT_EQ(QString::fromLatin1(c.message), refusal.message) << c.name;
    }
}

TEST(SnmpRulesTest, ARecordShowsWholeAndAnUnchangedSaveWritesItBack) {
    const NET_DVR_SNMPCFG_V30 record = SnmpRecord();
    const SSnmpInput form = CSNMPSettingsRules::FormOf(record);
    EXPECT_FALSE(form.v1);
    EXPECT_TRUE(form.v2);
    EXPECT_TRUE(form.v3);
    EXPECT_EQ(QStringLiteral("161"), form.snmpPort);
    EXPECT_EQ(QStringLiteral("public"), form.readCommunity);
    EXPECT_EQ(QStringLiteral("198.51.100.40"), form.trapAddress);
    EXPECT_EQ(QStringLiteral("162"), form.trapPort);
    EXPECT_EQ(QStringLiteral("traps"), form.trapCommunity);
    EXPECT_EQ(QStringLiteral("0123456789abcdef"), form.readWrite.authPassword) << "16 bytes, no terminator";
    EXPECT_EQ(form.readWrite.authPassword, form.readWrite.authConfirm);
    EXPECT_EQ(3, form.readWrite.level);
    EXPECT_EQ(QStringLiteral("observer"), form.readOnly.userName);

    NET_DVR_SNMPCFG_V30 saved = record;
    CSNMPSettingsRules::Store(form, saved);
    EXPECT_TRUE(ChangedBytes(record, saved).empty());
}

TEST(SnmpRulesTest, ASaveWritesOnlyWhatTheTickedVersionsOwn) {
    const NET_DVR_SNMPCFG_V30 before = SnmpRecord();
    SSnmpInput input = CSNMPSettingsRules::FormOf(before);
    input.v1 = false;
    input.v2 = false;
    input.v3 = false;
    input.snmpPort = QStringLiteral("1161");
    input.readCommunity.clear();
    input.trapAddress.clear();
    input.trapPort.clear();
    input.readWrite.level = 2;
    input.readWrite.userName = QStringLiteral("changed");
    input.readOnly.level = 1;
    NET_DVR_SNMPCFG_V30 off = before;
    CSNMPSettingsRules::Store(input, off);
    std::set<size_t> allowed = {5, 6, 8, 9, 140 + 32};
    EXPECT_TRUE(Within(ChangedBytes(before, off), allowed));
    EXPECT_EQ(1161, off.snmpPort);
    EXPECT_EQ(2, off.readWriteUser.securityLevel) << "the read-write level is written with v3 off";
    EXPECT_EQ(2, off.readOnlyUser.securityLevel) << "the read-only level only with v3 on";
    EXPECT_STREQ("public", reinterpret_cast<const char*>(off.readCommunity));

    // A level no item holds, and no algorithm chosen: the record's values.
    NET_DVR_SNMPCFG_V30 odd = before;
    odd.readWriteUser.securityLevel = 9;
    input = CSNMPSettingsRules::FormOf(odd);
    input.readWrite.level = -1;
    input.readWrite.authAlgorithm = -1;
    input.readOnly.privAlgorithm = -1;
    NET_DVR_SNMPCFG_V30 kept = odd;
    CSNMPSettingsRules::Store(input, kept);
    EXPECT_EQ(9, kept.readWriteUser.securityLevel) << "kept, not written as 0";
    EXPECT_EQ(odd.readWriteUser.authAlgorithm, kept.readWriteUser.authAlgorithm);
    EXPECT_EQ(odd.readOnlyUser.privAlgorithm, kept.readOnlyUser.privAlgorithm);

    // v3 on: trimmed texts, passwords of 16 characters without terminator.
    input = CSNMPSettingsRules::FormOf(before);
    input.readWrite.userName = QStringLiteral(" admin ");
    input.readWrite.authAlgorithm = 0;
    input.readWrite.authPassword = QStringLiteral(" ABCDEFGHIJKLMNOP ");
    input.readOnly.privPassword = QStringLiteral("qrstuvwxyz012345");
    input.readOnly.level = 3;
    input.readCommunity = QStringLiteral(" community ");
    NET_DVR_SNMPCFG_V30 on = before;
    CSNMPSettingsRules::Store(input, on);
    EXPECT_STREQ("admin", reinterpret_cast<const char*>(on.readWriteUser.userName));
    EXPECT_EQ(0, on.readWriteUser.authAlgorithm);
    EXPECT_EQ(0, std::memcmp(on.readWriteUser.authPassword, "ABCDEFGHIJKLMNOP", 16));
    EXPECT_EQ(0, std::memcmp(on.readOnlyUser.privPassword, "qrstuvwxyz012345", 16));
    EXPECT_EQ(3, on.readOnlyUser.securityLevel);
    EXPECT_STREQ("community", reinterpret_cast<const char*>(on.readCommunity));
    EXPECT_EQ(before.trapCommunity[31], on.trapCommunity[31]);
    const SSnmpInput shown = CSNMPSettingsRules::FormOf(on);
    EXPECT_EQ(QStringLiteral("ABCDEFGHIJKLMNOP"), shown.readWrite.authPassword);
    EXPECT_EQ(QStringLiteral("qrstuvwxyz012345"), shown.readOnly.privPassword);
    // The bytes the stand-in leaves unplaced travel as read.
    EXPECT_EQ(before.byRes1, on.byRes1);
    EXPECT_EQ(0, std::memcmp(before.byRes, on.byRes, sizeof(on.byRes)));
    EXPECT_EQ(0, std::memcmp(before.readWriteUser.byRes, on.readWriteUser.byRes, 5));
}

}  // namespace ftpsnmprules

// The rules of the dynamic DNS record and of the client address filter
// record, on byte fixtures: what the pages show of a record, which input
// they refuse, what a save writes and what it leaves.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "network/CDDNSSettingsRules.h"
#include "network/CIPAddressFilterRules.h"

namespace ddnsfilterrules {

using YKConfig::CDDNSSettingsRules;
using YKConfig::CIPAddressFilterRules;
using YKConfig::EDdnsField;
using YKConfig::SDdnsForm;
using YKConfig::SDdnsRefusal;
using YKConfig::SDdnsTypeItem;
using YKConfig::SFilterDecision;
using YKConfig::SFilterRows;

using kelotest::ChangedBytes;

// The field is zeroed first and then takes at most N bytes, so a shorter text ends in zeros, while
// a text of N bytes or more fills the field and leaves no terminator. For "1cam" four bytes are
// copied and the rest stay zero.
template <size_t N>
void Put(BYTE (&field)[N], const char* text) {
    std::memset(field, 0, N);
    std::memcpy(field, text, std::min(N, std::strlen(text)));
}

// ---- dynamic DNS ----

QStringList Texts(const std::vector<SDdnsTypeItem>& items) {
    // Each item becomes "text=code", so that one list comparison covers the label, the code and
    // the order together: the item for code 3 reads "No-IP=3".
    QStringList texts;
    for (const SDdnsTypeItem& item : items) {
        texts << item.text + QLatin1Char('=') + QString::number(item.code);
    }
    return texts;
}

TEST(YKConfigDdnsRulesTest, TypeItemsFollowTheCodesTheDeviceLists) {
    struct Case {
        std::vector<int> codes;
        QStringList items;
    };
    // The items come out in ascending code order whatever order the device lists them in: {4, 0,
    // 2} gives 0, 2, 4. A repeated code gives a repeated item, and codes without a service name,
    // here -1, 5 and 7, are dropped without an error, which can leave the choice empty.
    const Case cases[] = {
        {{4, 0, 2}, {"IP Server=0", "PeanutHull=2", "TvDDNS=4"}},
        {{1, 3}, {"DynDNS=1", "No-IP=3"}},
        {{3, 3}, {"No-IP=3", "No-IP=3"}},
        {{7}, {}},
        {{-1, 5, 1}, {"DynDNS=1"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.items, Texts(CDDNSSettingsRules::TypeItems(c.codes))) << c.items.join(',').toStdString();
    }
}

TEST(YKConfigDdnsRulesTest, TheShownTypeIsTheStoredOneUnlessTheChoiceLacksIt) {
    // This choice holds 1 and 3 but not 0. A stored type that it lacks still yields 0, so the
    // result of ShownType need not be one of the items; a caller that looks the code up in the
    // choice must expect to miss it.
    const std::vector<SDdnsTypeItem> recorder = CDDNSSettingsRules::TypeItems({1, 3});
    EXPECT_EQ(3, CDDNSSettingsRules::ShownType(recorder, 3));
    EXPECT_EQ(0, CDDNSSettingsRules::ShownType(recorder, 2)) << "missing from a non-empty choice";
    EXPECT_EQ(0, CDDNSSettingsRules::ShownType(recorder, 12));
    EXPECT_EQ(2, CDDNSSettingsRules::ShownType({}, 2)) << "no choice: what is shown is written back";
    EXPECT_EQ(12, CDDNSSettingsRules::ShownType({}, 12));
}

// Builds a form that is switched on and whose confirmation equals its password, so a test that
// wants a mismatch has to change confirm afterwards. It must be on because Check passes any form
// that is off.
SDdnsForm Account(const char* server, const char* user, const char* password, const char* domain) {
    SDdnsForm form;
    form.enabled = true;
    form.server = QString::fromUtf8(server);
    form.userName = QString::fromUtf8(user);
    form.password = QString::fromUtf8(password);
    form.confirm = form.password;
    form.domain = QString::fromUtf8(domain);
    form.port = QStringLiteral("0");
    return form;
}

TEST(YKConfigDdnsRulesTest, EachTypeChecksItsOwnFieldsInOrder) {
    NET_DVR_DDNSPARA_V30 stored{};
    // Record 4 belongs to type 4 and already holds "1cam", a name that the domain rule refuses
    // because it starts with a digit. Check takes the stored record so that an unchanged name
    // still passes: "1cam" is accepted below, while "1a", just as wrong but not stored, is
    // refused.
    Put(stored.struDDNS[4].sDomainName, "1cam");
    // One character past the limit and exactly at it. Both consist of a valid lowercase letter, so
    // the length alone decides between them.
    const std::string tooLong(65, 'a');
    const std::string longest(64, 'a');
    const char* const kLong =
        "Only the numeric,lowercase letter and hyphen are valid, the string must be started with lowercase letter "
        "and can't be end with hyphen.";
    struct Case {
        int type;
        SDdnsForm form;
        EDdnsField field;
        const char* message;
        // Compared just for refused forms; in the rows that expect EDdnsField::None the value has
        // no effect.
        bool focus;
    };
    SDdnsForm mismatch = Account("s", "u", "p1", "d");
    mismatch.confirm = QStringLiteral("p2");
    // Two spaces count as an empty confirmation. The expected answer is therefore "Password cannot
    // be empty." at the confirm edit and not the mismatch text, which shows that emptiness is
    // judged on the trimmed text and before the two passwords are compared.
    SDdnsForm noConfirm = Account("s", "u", "p", "d");
    noConfirm.confirm = QStringLiteral("  ");
    // The first failing field ends the check. An empty PeanutHull account lacks user name,
    // password and confirmation, yet only the user name is reported; with "u" filled in, the
    // report moves on to the password. A new row should break one rule at a time unless it is
    // meant to prove this order.
    const Case cases[] = {
        // IP Server: the server alone.
        {0, Account("", "", "", ""), EDdnsField::Server, "Server address cannot be empty.", true},
        {0, Account("ddns.example.net", "", "", ""), EDdnsField::None, "", true},
        // PeanutHull: the account, neither server nor domain.
        {2, Account("", "", "", ""), EDdnsField::UserName, "User name cannot be empty.", true},
        {2, Account("", "u", "", ""), EDdnsField::Password, "Password cannot be empty.", true},
        {2, noConfirm, EDdnsField::Confirm, "Password cannot be empty.", true},
        {2, mismatch, EDdnsField::Confirm, "The password you typed do not match.", true},
        {2, Account("", "u", "p", ""), EDdnsField::None, "", true},
        // DynDNS and No-IP: server, account and domain.
        {1, Account("", "u", "p", "d"), EDdnsField::Server, "Server address cannot be empty.", true},
        {3, Account("s", "u", "p", " "), EDdnsField::Domain, "Domain name cannot be empty.", true},
        {3, Account("s", "u", "p", "cam.example.org"), EDdnsField::None, "", true},
        // TvDDNS: server and a domain of its own rule, the focus left alone.
        {4, Account("", "", "", "a"), EDdnsField::Server, "Server address cannot be empty.", true},
        {4, Account("s", "", "", "a"), EDdnsField::None, "", true},
        {4, Account("s", "", "", "a-1b"), EDdnsField::None, "", true},
        {4, Account("s", "", "", longest.c_str()), EDdnsField::None, "", true},
        {4, Account("s", "", "", "1cam"), EDdnsField::None, "", true},
        {4, Account("s", "", "", "1a"), EDdnsField::Domain, kLong, false},
        {4, Account("s", "", "", "a-"), EDdnsField::Domain, kLong, false},
        {4, Account("s", "", "", "-a"), EDdnsField::Domain, kLong, false},
        {4, Account("s", "", "", "aB"), EDdnsField::Domain, kLong, false},
        {4, Account("s", "", "", ""), EDdnsField::Domain, kLong, false},
        {4, Account("s", "", "", tooLong.c_str()), EDdnsField::Domain, "The maximum length for this field is 64.",
         false},
        // A type without a service of the page has no edit to refuse.
        {7, Account("", "", "", ""), EDdnsField::None, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " domain '" + c.form.domain.toStdString() + "'");
        const SDdnsRefusal refusal = CDDNSSettingsRules::Check(c.form, c.type, stored);
        EXPECT_EQ(c.field, refusal.field);
        EXPECT_EQ(QString::fromUtf8(c.message), refusal.message);
        if (refusal.Refused()) {
            EXPECT_EQ(c.focus, refusal.focus);
        }
    }
}

TEST(YKConfigDdnsRulesTest, DdnsOffSkipsEveryCheck) {
    const NET_DVR_DDNSPARA_V30 stored{};
    // The form breaks several rules at once: no server, no user name, password "x" against
    // confirmation "y", and a domain with a capital letter and a final hyphen. Whichever of them a
    // type would check, the switch has to win.
    SDdnsForm off = Account("", "", "x", "aB-");
    off.enabled = false;
    off.confirm = QStringLiteral("y");
    for (int type : {0, 1, 2, 3, 4, 7, 12}) {
        EXPECT_FALSE(CDDNSSettingsRules::Check(off, type, stored).Refused()) << type;
    }
}

TEST(YKConfigDdnsRulesTest, ASaveChangesOnlyTheCurrentRecordsTexts) {
    const NET_DVR_DDNSPARA_V30 loaded = kelotest::Marked<NET_DVR_DDNSPARA_V30>();
    // The form starts from the loaded record, and confirm is left as read while the password
    // changes below. Store writes the password all the same: comparing the two is the job of
    // Check, which has to run before a save.
    SDdnsForm form = CDDNSSettingsRules::FormOf(loaded, 3);
    EXPECT_EQ(QString::number(loaded.struDDNS[3].wDDNSPort), form.port);
    form.enabled = true;
    // The surrounding spaces must not reach the device; the stored name is compared without them
    // further down.
    form.server = QStringLiteral(" dynupdate.example.com ");
    form.userName = QStringLiteral("lobby");
    form.password = QStringLiteral("secret");
    form.domain = QStringLiteral("lobby.example.org");
    NET_DVR_DDNSPARA_V30 saved = loaded;
    CDDNSSettingsRules::Store(form, 3, saved);

    // Type 3 uses the fourth server record, so its bytes start three record sizes after the start
    // of the array.
    const size_t record = offsetof(NET_DVR_DDNSPARA_V30, struDDNS) + 3 * sizeof(NET_DVR_DDNS_SERVER);
    for (size_t offset : ChangedBytes(&loaded, &saved, sizeof(saved))) {
        // The writable part of the record ends where the port begins. A save may touch bytes 0 and
        // 1, the switch and the type, and these texts; the port in the form is shown but not
        // written, and the other records must stay byte for byte.
        const bool texts = offset >= record && offset < record + offsetof(NET_DVR_DDNS_SERVER, wDDNSPort);
        EXPECT_TRUE(offset <= 1 || texts) << "byte " << offset;
    }
    EXPECT_EQ(loaded.enableDdns, saved.enableDdns) << "on as it was: the device's byte stays";
    EXPECT_EQ(3, saved.hostType);
    EXPECT_STREQ("dynupdate.example.com", reinterpret_cast<const char*>(saved.struDDNS[3].sServerName));
    EXPECT_STREQ("lobby", reinterpret_cast<const char*>(saved.struDDNS[3].sUsername));
    EXPECT_STREQ("secret", reinterpret_cast<const char*>(saved.struDDNS[3].sPassword));
    EXPECT_STREQ("lobby.example.org", reinterpret_cast<const char*>(saved.struDDNS[3].sDomainName));
    EXPECT_EQ(form.domain, CDDNSSettingsRules::FormOf(saved, 3).domain);
    // FormOf fills the confirmation from the stored password, so a page opened and saved without
    // edits passes the comparison in Check.
    EXPECT_EQ(QStringLiteral("secret"), CDDNSSettingsRules::FormOf(saved, 3).confirm);
}

// A device may mark DDNS on with any byte but 0: a switch left as shown
// keeps it, a switch changed writes 1 or 0.
TEST(YKConfigDdnsRulesTest, TheSwitchKeepsTheDevicesByteUnlessItChanges) {
    // Store decides by comparing the switch with the byte in the record it is given. 'Z' counts as
    // on: left on it stays 'Z', switched off it becomes 0, and 0 switched on becomes 1.
    const struct {
        BYTE stored;
        bool enabled;
        BYTE saved;
    } cases[] = {{0, false, 0}, {0, true, 1}, {1, true, 1}, {'Z', true, 'Z'}, {'Z', false, 0}, {2, false, 0}};
    for (const auto& c : cases) {
        NET_DVR_DDNSPARA_V30 record{};
        record.enableDdns = c.stored;
        SDdnsForm form = CDDNSSettingsRules::FormOf(record, 0);
        form.enabled = c.enabled;
        // The record still holds the device's byte here. Overwriting enableDdns before this call
        // would lose the value that Store has to keep.
        CDDNSSettingsRules::Store(form, 0, record);
        EXPECT_EQ(c.saved, record.enableDdns) << "stored " << int(c.stored) << ", enabled " << c.enabled;
    }
}

TEST(YKConfigDdnsRulesTest, TextsFillingTheirFieldsAreReadAndCutToTheirWidth) {
    NET_DVR_DDNSPARA_V30 record{};
    // Both fields are filled to the last byte, so reading them as ordinary C strings would run on
    // into the bytes that follow.
    std::memset(record.struDDNS[1].sUsername, 'u', sizeof(record.struDDNS[1].sUsername));
    std::memset(record.struDDNS[1].sPassword, 'p', sizeof(record.struDDNS[1].sPassword));
    const SDdnsForm shown = CDDNSSettingsRules::FormOf(record, 1);
    EXPECT_EQ(QString(32, QLatin1Char('u')), shown.userName) << "no terminator: read up to the field's width";
    EXPECT_EQ(QString(16, QLatin1Char('p')), shown.password);

    SDdnsForm form = shown;
    // Longer than the fields on purpose: 40 characters are cut to 32 and 70 to 64, without an
    // error and without spilling into the neighbouring field or record.
    form.userName = QString(40, QLatin1Char('n'));
    form.domain = QString(70, QLatin1Char('d'));
    CDDNSSettingsRules::Store(form, 1, record);
    EXPECT_EQ(QString(32, QLatin1Char('n')), CDDNSSettingsRules::FormOf(record, 1).userName);
    EXPECT_EQ(QString(64, QLatin1Char('d')), CDDNSSettingsRules::FormOf(record, 1).domain);
    EXPECT_EQ(0, record.struDDNS[2].sUsername[0]) << "the next record untouched";
}

// A type byte of 10 or more names no record: the page shows empty edits and
// a save writes the switch and the type, and no record.
TEST(YKConfigDdnsRulesTest, ATypeBeyondTheTenRecordsReadsAndWritesNone) {
    const NET_DVR_DDNSPARA_V30 loaded = kelotest::Marked<NET_DVR_DDNSPARA_V30>();
    // Valid record indexes are 0 to 9, so 10 is the first type without one and 255 the largest
    // that the type byte can hold.
    for (int type : {10, 12, 255}) {
        const SDdnsForm shown = CDDNSSettingsRules::FormOf(loaded, type);
        EXPECT_TRUE(shown.server.isEmpty() && shown.userName.isEmpty() && shown.domain.isEmpty()) << type;
        SDdnsForm form = Account("s", "u", "p", "d");
        NET_DVR_DDNSPARA_V30 saved = loaded;
        CDDNSSettingsRules::Store(form, type, saved);
        for (size_t offset : ChangedBytes(&loaded, &saved, sizeof(saved))) {
            EXPECT_LE(offset, 1u) << type;
        }
        // The type is stored even though it has no record, so an unknown type that the device
        // reported survives a save.
        EXPECT_EQ(type, saved.hostType);
    }
}

// ---- client address filter ----

tagNET_DVR_IPADDR_FILTERCFG FilterWithList(const std::string& list) {
    tagNET_DVR_IPADDR_FILTERCFG record{};
    // Copies no more than the list field holds and adds no terminator. A list of exactly 1024
    // bytes therefore has no zero byte after it, which the "full" list below relies on.
    std::memcpy(record.addressList, list.data(), std::min(list.size(), sizeof(record.addressList)));
    return record;
}

TEST(YKConfigFilterRulesTest, TheStoredListSplitsIntoRows) {
    // The longest entry that the split accepts and the first one that it does not.
    const std::string entry40(40, '7');
    const std::string entry41(41, '7');
    std::string fifty;
    for (int i = 1; i <= 50; ++i) {
        // Fifty entries are two more than the table has rows, so the last row shown must be the
        // forty-eighth address.
        fifty += "10.0.0." + std::to_string(i) + ";";
    }
    std::string full(1024, '1');  // no zero byte: the list ends with the record
    // A separator at 9, 19, 29 and so on gives entries of nine characters each. The last separator
    // falls on byte 1019 and four more characters run up to the end of the record.
    for (size_t i = 9; i < full.size(); i += 10) {
        full[i] = ';';
    }
    struct Case {
        const char* name;
        std::string list;
        QStringList rows;
    };
    // A final separator opens one more, empty row, and an empty list still gives one empty row. An
    // entry of 41 bytes stops the split: the rows before it are kept, and the valid address after
    // it is not shown either.
    const Case cases[] = {
        {"final separator", "192.0.2.1;192.0.2.2;", {"192.0.2.1", "192.0.2.2", ""}},
        {"no final separator", "192.0.2.1;192.0.2.2", {"192.0.2.1", "192.0.2.2"}},
        {"empty", "", {""}},
        {"40-byte entry",
         "192.0.2.1;" + entry40 + ";192.0.2.3",
         {"192.0.2.1", QString::fromStdString(entry40), "192.0.2.3"}},
        {"41-byte entry ends the split", "192.0.2.1;" + entry41 + ";192.0.2.3", {"192.0.2.1"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rows, CIPAddressFilterRules::SplitList(FilterWithList(c.list))) << c.name;
    }
    const QStringList rows = CIPAddressFilterRules::SplitList(FilterWithList(fifty));
    ASSERT_EQ(48, rows.size()) << "48 rows shown";
    EXPECT_EQ(QStringLiteral("10.0.0.48"), rows.back());
    const QStringList whole = CIPAddressFilterRules::SplitList(FilterWithList(full));
    ASSERT_EQ(48, whole.size());
    EXPECT_EQ(QString(9, QLatin1Char('1')), whole.front());
}

TEST(YKConfigFilterRulesTest, TheFirstBadOrRepeatedRowRefusesTheSave) {
    // Eight groups of four digits and seven colons make 39 characters, which is the cell's limit:
    // an IPv6 address written out in full just fits.
    const QString ipv6 = QStringLiteral("2001:0db8:85a3:0000:0000:8a2e:0370:7334");
    ASSERT_EQ(CIPAddressFilterRules::kCellChars, ipv6.length());
    struct Case {
        const char* name;
        QStringList cells;
        int row;
        const char* message;
    };
    // The row is the index in the table with empty cells counted, so the bad address after a blank
    // cell is reported at 2. Duplicates are compared after trimming and reported at the later
    // cell. An empty cell is skipped, but a cell holding only spaces is refused. Row -1 means that
    // nothing was refused.
    const Case cases[] = {
        {"invalid before duplicate", {"192.0.2.1", "", "192.0.2.300", "192.0.2.1"}, 2, "IP address is not correct."},
        {"duplicate before invalid", {"192.0.2.1", " 192.0.2.1 ", "bad"}, 1, "IP address duplicate."},
        {"a cell of spaces", {"192.0.2.1", "   "}, 1, "IP address is not correct."},
        {"a host name", {"cam.example.org"}, 0, "IP address is not correct."},
        {"full IPv6 and IPv4", {"", ipv6, "192.0.2.1", "::1"}, -1, ""},
        {"all empty", QVector<QString>(48).toList(), -1, ""},
    };
    for (const Case& c : cases) {
        const SFilterRows rows = CIPAddressFilterRules::CheckRows(c.cells);
        EXPECT_EQ(c.row, rows.row) << c.name;
        EXPECT_EQ(QString::fromUtf8(c.message), rows.message) << c.name;
    }
    // The collected addresses are trimmed, keep their order and leave out the empty cells. The
    // extra parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ((QStringList{ipv6, "192.0.2.1", "::1"}),
              CIPAddressFilterRules::CheckRows({"", ipv6, " 192.0.2.1", "::1"}).addresses);
}

TEST(YKConfigFilterRulesTest, AListLongerThanTheRecordIsRefused) {
    QStringList longest;
    for (int i = 0; i < 48; ++i) {
        // Each address has 39 characters and takes 40 bytes with its separator, so 48 of them need
        // 1920 bytes and the field has 1024. A table that passes CheckRows can thus still be too
        // long to save.
        longest << QStringLiteral("2001:0db8:85a3:0000:0000:8a2e:0370:%1").arg(i, 4, 16, QLatin1Char('0'));
    }
    // The preset text shows that a refused list leaves the output argument as it was.
    QByteArray encoded("kept");
    EXPECT_FALSE(CIPAddressFilterRules::EncodeList(longest, encoded)) << "48 x 40 bytes";
    EXPECT_EQ(QByteArray("kept"), encoded);

    // 1023 bytes fit with the zero byte; more do not.
    QStringList fits;
    // Counting from 100 keeps each address at ten characters, so 93 entries make 93 x 11 = 1023
    // bytes and the last byte is left for the zero. One more "::" with its separator would make
    // 1026.
    for (int i = 0; i < 93; ++i) {
        fits << QStringLiteral("10.0.0.%1").arg(100 + i);  // 11 bytes with ";"
    }
    ASSERT_TRUE(CIPAddressFilterRules::EncodeList(fits, encoded));
    EXPECT_EQ(1023, encoded.size());
    fits << QStringLiteral("::");
    EXPECT_FALSE(CIPAddressFilterRules::EncodeList(fits, encoded));

    // The result replaces the earlier content instead of being appended to it, and the last
    // address gets a separator too. Split again, this list ends in an empty row, which CheckRows
    // skips.
    ASSERT_TRUE(CIPAddressFilterRules::EncodeList({"192.0.2.1", "::1"}, encoded));
    EXPECT_EQ(QByteArray("192.0.2.1;::1;"), encoded);
}

TEST(YKConfigFilterRulesTest, TheWarningsGuardTheComputersOwnAddresses) {
    const QStringList local{"192.0.2.100", "198.51.100.7"};
    // The warning names both of the computer's addresses, even when just one of them is the reason
    // for the question.
    const QString both = QStringLiteral("[ ' 192.0.2.100 ' , ' 198.51.100.7 ' ]");
    struct Case {
        const char* name;
        bool enabled;
        int mode;
        QStringList list;
        SFilterDecision::Kind kind;
        // Only the beginning of the text is compared. An empty start matches any text, so the Send
        // rows check the kind and the absence of the address list, not an empty text.
        const char* start;
    };
    // With mode 1 the list must hold each of the computer's addresses, in any order, or the
    // operator is asked. With mode 0 a single own address in the list is enough to ask. An empty
    // list is refused in mode 1 but harmless in mode 0, and with the filter off nothing is asked
    // or refused.
    const Case cases[] = {
        {"allow with both", true, 1, {"192.0.2.1", "198.51.100.7", "192.0.2.100"}, SFilterDecision::Send, ""},
        {"allow with one missing",
         true,
         1,
         {"192.0.2.100"},
         SFilterDecision::Confirm,
         "Please make sure the IP address you are using [ ' 192.0.2.100 ' , ' 198.51.100.7 ' ] has been added"},
        {"allow empty",
         true,
         1,
         {},
         SFilterDecision::Refuse,
         "The list of allowed IP addresses is empty. The IP address filtering cannot be enabled."},
        {"deny holding one",
         true,
         0,
         {"192.0.2.5", "198.51.100.7"},
         SFilterDecision::Confirm,
         "Please make sure the IP address you are using [ ' 192.0.2.100 ' , ' 198.51.100.7 ' ] is not in the list"},
        {"deny holding none", true, 0, {"192.0.2.5"}, SFilterDecision::Send, ""},
        {"deny empty", true, 0, {}, SFilterDecision::Send, ""},
        {"off, allow empty", false, 1, {}, SFilterDecision::Send, ""},
        {"off, deny holding both", false, 0, local, SFilterDecision::Send, ""},
    };
    for (const Case& c : cases) {
        const SFilterDecision decision = CIPAddressFilterRules::Decide(c.enabled, c.mode, c.list, local);
        EXPECT_EQ(c.kind, decision.kind) << c.name;
        const QString start = QString::fromUtf8(c.start);
        EXPECT_EQ(start, decision.text.left(start.length())) << c.name;
        EXPECT_EQ(decision.kind == SFilterDecision::Confirm, decision.text.contains(both)) << c.name;
    }
    EXPECT_EQ(QStringLiteral(" ' 192.0.2.100 ' "), CIPAddressFilterRules::LocalText({"192.0.2.100"}));
    // Without known local addresses none can be missing from the list, so a filled allow list is
    // sent without a question.
    EXPECT_EQ(SFilterDecision::Send, CIPAddressFilterRules::Decide(true, 1, {"192.0.2.1"}, {}).kind);
}

TEST(YKConfigFilterRulesTest, ASaveWritesTheSwitchTheModeAndTheList) {
    const tagNET_DVR_IPADDR_FILTERCFG loaded = kelotest::Marked<tagNET_DVR_IPADDR_FILTERCFG>();
    tagNET_DVR_IPADDR_FILTERCFG saved = loaded;
    CIPAddressFilterRules::Store(true, 1, QByteArray("192.0.2.1;"), saved);
    for (size_t offset : ChangedBytes(&loaded, &saved, sizeof(saved))) {
        // Byte 4 is the switch, byte 5 the mode, and the list starts at byte 24. What lies between
        // and before them has to go back to the device as it was read.
        EXPECT_TRUE(offset == 4 || offset == 5 || offset >= 24) << "byte " << offset;
    }
    EXPECT_EQ(1, saved.filterEnabled);
    EXPECT_EQ(1, saved.filterMode);
    EXPECT_STREQ("192.0.2.1;", reinterpret_cast<const char*>(saved.addressList));
    EXPECT_EQ(0, saved.addressList[1023]) << "the rest zeroed";

    tagNET_DVR_IPADDR_FILTERCFG keptMode = loaded;
    // Mode -1 stands for a choice without a current item. It must not be cast into the mode byte,
    // where it would become 255.
    CIPAddressFilterRules::Store(false, -1, QByteArray(), keptMode);
    EXPECT_EQ(0, keptMode.filterEnabled);
    EXPECT_EQ(loaded.filterMode, keptMode.filterMode) << "no current mode keeps the stored one";
}

TEST(YKConfigFilterRulesTest, TheComputersAddressesAreReadWithinTheAnswer) {
    char texts[16][16] = {};
    for (int i = 0; i < 16; ++i) {
        std::snprintf(texts[i], sizeof(texts[i]), "10.1.0.%d", i);
    }
    std::memset(texts[3], '9', 16);  // fills its 16 bytes, no terminator
    EXPECT_EQ((QStringList{"10.1.0.0", "10.1.0.1"}), CIPAddressFilterRules::LocalAddresses(texts, 2));
    // The count comes with the answer and may exceed the array, so it is capped before the texts
    // are read.
    const QStringList all = CIPAddressFilterRules::LocalAddresses(texts, 40);
    ASSERT_EQ(16, all.size()) << "a count beyond the 16 texts reads 16";
    EXPECT_EQ(QString(16, QLatin1Char('9')), all.at(3));
    EXPECT_TRUE(CIPAddressFilterRules::LocalAddresses(texts, 0).isEmpty());
}

}  // namespace ddnsfilterrules

// The device user dialog without widgets: the levels each operate type
// offers, the save's checks in their order, and the record as the save
// writes it, over byte fixtures of the user table.
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QTextCodec>

#include <gtest/gtest.h>

#include "ChildTestRun.h"
#include "ConfigFileManager.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "UserAbility.h"
#include "system/RemoteUserRules.h"

namespace ykremuser {
namespace {

using YKConfig::RemoteUserRules;
using YKConfig::UserAbility;
using EField = RemoteUserRules::EField;

// Refusal for a password that is empty or longer than its field. One of acceptable length that is
// too weak gets the shorter "risky" text instead.
const char kRangeText[] =
    "Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character "
    "for your password with at least two kinds of them contained.";

// The demo recorder's accounts: "admin" in slot 0, "operator" in slot 1.
std::unique_ptr<NET_DVR_USER_V40> DemoTable() {
    // The remaining slots stay all zero, which makes them free. The zero bytes also end the two
    // names below, since memcpy copies them without a terminator.
    auto table = std::make_unique<NET_DVR_USER_V40>();
    std::memset(table.get(), 0, sizeof(*table));
    std::memcpy(table->struUser[0].sUserName, "admin", 5);
    table->struUser[0].byPriority = 2;
    std::memcpy(table->struUser[1].sUserName, "operator", 8);
    table->struUser[1].byPriority = 1;
    return table;
}

// A form that passes the address and MAC checks as it stands: both defaults mean no binding.
// Leaving out the verification, or passing nullptr to reach the later arguments, repeats the
// password, so a case sets it only when the two should differ.
RemoteUserRules::SForm Form(const char* name, const char* password, const char* verify = nullptr,
                            const char* address = "0.0.0.0", const char* mac = "00:00:00:00:00:00") {
    RemoteUserRules::SForm form;
    form.name = QString::fromUtf8(name);
    form.password = QString::fromUtf8(password);
    form.verify = QString::fromUtf8(verify != nullptr ? verify : password);
    form.address = QString::fromLatin1(address);
    form.mac = QString::fromLatin1(mac);
    return form;
}

// Takes each operate type through the dialog's path: the level items offered, the one selected on
// opening, and the level byte the save derives from the final selection.
TEST(YKConfigRemoteUserRulesTest, EachOperateTypeOffersAndPreselectsItsLevels) {
    const std::vector<RemoteUserRules::SLevelItem> guestOperator = {{"Guest", 0}, {"Operator", 1}};
    struct Case {
        const char* what;
        // 0 adds an account, 1 modifies one, 2 is the administrator and 3 the user's own account.
        int mode;
        int level;
        // Among these cases it matters when adding: with it Operator is preselected in an enabled
        // list, without it the list is disabled and the account gets 255, no level.
        bool priority;
        std::vector<RemoteUserRules::SLevelItem> items;
        bool guestOnly;
        int index;
        bool listEnabled;
        bool nameEnabled;
        // The position of the account's present level, given just when another account with a
        // known level is modified; otherwise -1.
        int levelIndex;
        int current;  // the selected item's level, as the save then reads it
        int stored;   // the level byte the save writes
    };
    // Shown and stored level can differ. An account with level 255 displays Guest, item 0, yet 255
    // is written back, so opening and saving does not give it a level. The unknown level 7 selects
    // no item and is kept as 7. A guest switched to Operator is stored as 1.
    const Case cases[] = {
        {"add with levels", 0, 0, true, guestOperator, false, 1, true, true, -1, 1, 1},
        {"add without levels", 0, 0, false, guestOperator, true, 0, false, true, -1, 255, 255},
        {"modify an operator", 1, 1, false, guestOperator, false, 1, true, true, 1, 1, 1},
        {"modify a guest, made an operator", 1, 0, false, guestOperator, false, 0, true, true, 0, 1, 1},
        {"modify a level-less account", 1, 255, false, guestOperator, false, 0, false, true, -1, 0, 255},
        {"modify an unknown level", 1, 7, false, guestOperator, false, -1, true, true, -1, -1, 7},
        {"modify the administrator", 2, 2, false, {{"Administrator", 2}}, false, 0, false, false, -1, 2, 2},
        {"own operator account", 3, 1, false, guestOperator, false, 1, false, false, -1, 1, 1},
        {"own level-less account", 3, 255, false, guestOperator, false, 0, false, false, -1, 0, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<RemoteUserRules::SLevelItem> items = RemoteUserRules::LevelItems(c.mode);
        EXPECT_EQ(c.items, items);
        const RemoteUserRules::SPreselection view = RemoteUserRules::Preselect(c.mode, c.level, c.priority, items);
        EXPECT_EQ(c.guestOnly, view.guestOnly);
        EXPECT_EQ(c.index, view.index);
        EXPECT_EQ(c.listEnabled, view.listEnabled);
        EXPECT_EQ(c.nameEnabled, view.nameEnabled);
        EXPECT_EQ(c.levelIndex, view.levelIndex);
        // A negative current stands for a list with nothing selected; the third argument tells the
        // function so, and the level it was given is then kept.
        EXPECT_EQ(c.stored, RemoteUserRules::StoredLevel(c.mode, c.level, c.current >= 0, c.current));
    }
    // The permission rows can be changed when adding or modifying an account, but not for the
    // administrator or for one's own account.
    EXPECT_TRUE(RemoteUserRules::RowsCheckable(0));
    EXPECT_TRUE(RemoteUserRules::RowsCheckable(1));
    EXPECT_FALSE(RemoteUserRules::RowsCheckable(2));
    EXPECT_FALSE(RemoteUserRules::RowsCheckable(3));
}

TEST(YKConfigRemoteUserRulesTest, TheEditsAdmitTheCapabilitysLengthsWithinTheRecordsFields) {
    struct Case {
        const char* document;
        int name;
        int password;
    };
    // The smaller of the capability's maximum and the record's field applies. 16 and 12 are taken
    // as they are, 64 and 32 are cut to the 32 and 16 bytes of the fields, and a document without
    // the elements gives the field sizes.
    const Case cases[] = {
        {"<UserAbility/>", 32, 16},
        {"<UserAbility><userNameLength min=\"1\" max=\"16\"/><userPasswordLength min=\"8\" max=\"12\"/></UserAbility>",
         16, 12},
        {"<UserAbility><userNameLength min=\"1\" max=\"64\"/><userPasswordLength min=\"8\" max=\"32\"/></UserAbility>",
         32, 16},
    };
    for (const Case& c : cases) {
        const UserAbility ability(c.document);
        EXPECT_EQ(c.name, RemoteUserRules::NameLimit(ability)) << c.document;
        EXPECT_EQ(c.password, RemoteUserRules::PasswordLimit(ability)) << c.document;
    }
}

// The refusal names the one field to point the user at, with its text; a form that passes has
// EField::None and an empty text.
TEST(YKConfigRemoteUserRulesTest, TheSaveChecksInOrderAndStopsAtTheFirstFailure) {
    const auto table = DemoTable();
    struct Case {
        const char* what;
        RemoteUserRules::SForm form;
        int mode;
        // The slot the account will occupy. When modifying, it is left out of the search for
        // duplicates, so an account may keep its own name: "operator" passes with index 1 but is
        // refused with index 5.
        int userIndex;
        EField field;
        const char* text;
    };
    // Several forms are wrong in more than one field, which pins the order. The first has an empty
    // name, an empty password, a bad address and a bad MAC, and the name is reported. A taken name
    // comes before an empty password, and an address above 255 before the MAC "zz". The over-long
    // password has 17 characters against a field of 16.
    const Case cases[] = {
        {"empty name before anything", Form("", "", "x", "300.1.1.1", "zz"), 0, 31, EField::Name,
         "User name cannot be empty."},
        {"a name taken", Form("operator", "", "", "300.1.1.1"), 0, 31, EField::Name, "This user name already exist."},
        {"a name taken, modifying another", Form("operator", "Night2024x"), 1, 5, EField::Name,
         "This user name already exist."},
        {"its own name", Form("operator", "Night2024x"), 1, 1, EField::None, ""},
        {"the administrator is not compared", Form("operator", "Night2024x"), 2, 0, EField::None, ""},
        {"own account is not compared", Form("operator", "Night2024x"), 3, 5, EField::None, ""},
        {"a prefix of a name is no duplicate", Form("oper", "Night2024x"), 0, 31, EField::None, ""},
        {"empty password", Form("viewer", "", "Night2024x"), 0, 31, EField::Password, kRangeText},
        {"empty verification", Form("viewer", "Night2024x", ""), 0, 31, EField::Verify, "Password cannot be empty."},
        {"verification differs", Form("viewer", "Night2024x", "Night2024X"), 0, 31, EField::Verify,
         "The password you typed do not match."},
        {"seven characters", Form("viewer", "Night24"), 0, 31, EField::Password, "The input password is risky."},
        {"the name backwards", Form("abcd1234", "4321dcba"), 0, 31, EField::Password, "The input password is risky."},
        {"the name itself", Form("Night2024x", "Night2024x"), 0, 31, EField::Password, "The input password is risky."},
        {"one class only", Form("viewer", "nightshift"), 0, 31, EField::Password, "The input password is risky."},
        {"digits and lower case", Form("viewer", "abcd1234"), 0, 31, EField::None, ""},
        {"longer than the field", Form("viewer", "Night2024xNight24"), 0, 31, EField::Password, kRangeText},
        {"an address above 255", Form("viewer", "Night2024x", nullptr, "300.1.1.1", "zz"), 0, 31, EField::Address,
         "IP address is not correct."},
        {"a bad MAC", Form("viewer", "Night2024x", nullptr, "", "00:11:22:33:44:GG"), 0, 31, EField::Mac,
         "MAC address is not correct."},
        {"no binding", Form("viewer", "Night2024x", nullptr, "", ""), 0, 31, EField::None, ""},
        {"the IPv6 none", Form("viewer", "Night2024x", nullptr, "::"), 0, 31, EField::None, ""},
        {"bound to both", Form("viewer", "Night2024x", nullptr, "2001:db8::5", "0a:1B:2c:3D:4e:5F"), 0, 31,
         EField::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one table, which the check takes as it is and does not change.
        const RemoteUserRules::SRefusal refusal = RemoteUserRules::CheckSave(c.form, c.mode, c.userIndex, *table);
        EXPECT_EQ(c.field, refusal.field);
        EXPECT_EQ(c.text, refusal.text.toStdString());
    }
}

TEST(YKConfigRemoteUserRulesTest, TheRecordTakesTheLevelNamePasswordAndBindingsAndNothingElse) {
    auto user = std::make_unique<NET_DVR_USER_INFO_V40>();
    // A filler other than zero, so that both a field left unwritten and one not padded to its end
    // would be noticed.
    std::memset(user.get(), 0x5A, sizeof(*user));
    const auto before = std::make_unique<NET_DVR_USER_INFO_V40>(*user);
    RemoteUserRules::WriteRecord(Form("viewer", "Night2024x", nullptr, "192.0.2.5", "0a:1B:2c:3D:4e:5F"), 1, *user);
    EXPECT_EQ(1, user->byPriority);
    // The whole 32 bytes are compared: the name must be followed by zeros, so that nothing of a
    // longer earlier name survives. The password and the IPv4 text are held to the same.
    const BYTE name[32] = {'v', 'i', 'e', 'w', 'e', 'r'};
    EXPECT_EQ(0, std::memcmp(name, user->sUserName, 32));
    const BYTE password[16] = {'N', 'i', 'g', 'h', 't', '2', '0', '2', '4', 'x'};
    EXPECT_EQ(0, std::memcmp(password, user->sPassword, 16));
    const char ipv4[16] = "192.0.2.5";
    EXPECT_EQ(0, std::memcmp(ipv4, user->struUserIP.sIpV4, 16));
    // An account has one address, so writing an IPv4 address resets the IPv6 text to its own form
    // of none.
    char ipv6[128] = "::";
    EXPECT_EQ(0, std::memcmp(ipv6, user->struUserIP.sIpV6, 128));
    // The digits were typed in mixed case, which makes no difference to the bytes.
    const BYTE mac[6] = {0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f};
    EXPECT_EQ(0, std::memcmp(mac, user->byMACAddr, 6));
    // Starts after the name and password, 48 bytes, and covers both arrays of right bytes, 64, and
    // the eight channel lists, 8 * 2048 = 16384: together 16496 - 48 = 16448 bytes.
    EXPECT_EQ(0, std::memcmp(before->byLocalRight, user->byLocalRight, 16496 - 48)) << "rights are the rows' to write";
    EXPECT_EQ(0, std::memcmp(before->byRes, user->byRes, sizeof(user->byRes)));

    struct Case {
        const char* address;
        const char* ipv4;
        const char* ipv6;
    };
    const Case addresses[] = {
        {"", "0.0.0.0", "::"},
        {"0.0.0.0", "0.0.0.0", "::"},
        {"2001:db8::5", "0.0.0.0", "2001:db8::5"},
        {"192.0.2.77", "192.0.2.77", "::"},
        {"300.1.1.1", "192.0.2.77", "::"},  // refused by the check; here it leaves both as they were
    };
    for (const Case& c : addresses) {
        RemoteUserRules::WriteRecord(Form("viewer", "Night2024x", nullptr, c.address, ""), 1, *user);
        EXPECT_STREQ(c.ipv4, user->struUserIP.sIpV4) << c.address;
        EXPECT_STREQ(c.ipv6, user->struUserIP.sIpV6) << c.address;
        // An empty MAC is stored as six zero bytes. The comparison goes through strings of a given
        // length because the bytes are zeros and would end a plain C string at once.
        EXPECT_EQ(std::string(6, '\0'), std::string(reinterpret_cast<const char*>(user->byMACAddr), 6));
    }
    // A MAC typed as zeros gives the same bytes as an empty one, and level 255 is written
    // unchanged.
    RemoteUserRules::WriteRecord(Form("viewer", "Night2024x", nullptr, "", "00:00:00:00:00:00"), 255, *user);
    EXPECT_EQ(std::string(6, '\0'), std::string(reinterpret_cast<const char*>(user->byMACAddr), 6));
    EXPECT_EQ(255, user->byPriority);
}

TEST(YKConfigRemoteUserRulesTest, NamesAndPasswordsFillTheirFieldsWholeAndReadBackAsTyped) {
    // A name of 32 bytes has no terminator; it reads back whole and is
    // found twice.
    const QString name32 = QStringLiteral("abcdefghijklmnopqrstuvwxyz012345");
    auto table = DemoTable();
    // A reference into the table, so that the account written here is there for the duplicate
    // check that follows.
    NET_DVR_USER_INFO_V40& slot5 = table->struUser[5];
    RemoteUserRules::WriteRecord(Form(name32.toUtf8().constData(), "Night2024x"), 1, slot5);
    // 26 letters and 6 digits fill the field exactly, so the read must stop at 32 bytes by itself;
    // running on would take in the password.
    EXPECT_EQ(0, std::memcmp(name32.toLatin1().constData(), slot5.sUserName, 32));
    EXPECT_EQ('N', slot5.sPassword[0]) << "the password follows without a gap";
    EXPECT_EQ(name32, RemoteUserRules::NameText(slot5));
    EXPECT_EQ(EField::Name,
              RemoteUserRules::CheckSave(Form(name32.toUtf8().constData(), "Night2024x"), 0, 31, *table).field);
    // The first 31 characters of a stored name are a different name: the comparison covers the
    // whole field, where the last byte is 0 on one side and '5' on the other.
    const QString name31 = name32.left(31);
    EXPECT_EQ(EField::None,
              RemoteUserRules::CheckSave(Form(name31.toUtf8().constData(), "Night2024x"), 0, 31, *table).field);

    // Sixteen bytes of UTF-8, several characters of two bytes: stored
    // whole, without a terminator, and read back as typed.
    const QString password = QString::fromUtf8("P\xc3\xa4sstw\xc3\xb6rd12\xc3\xa9x");
    // Thirteen characters, three of them two bytes long: 10 + 6 = 16 bytes. If the literal were
    // changed, the field would no longer be exactly full and the checks below would lose their
    // point.
    ASSERT_EQ(16, password.toUtf8().size());
    ASSERT_EQ(EField::None,
              RemoteUserRules::CheckSave(Form("viewer", password.toUtf8().constData()), 0, 31, *table).field);
    RemoteUserRules::WriteRecord(Form("viewer", password.toUtf8().constData()), 1, slot5);
    EXPECT_EQ(0, std::memcmp(password.toUtf8().constData(), slot5.sPassword, 16));
    EXPECT_EQ(password, RemoteUserRules::PasswordText(slot5));
    // 3 is the highest rating, the one for which StrengthPictures shows three green steps.
    EXPECT_EQ(RemoteUserRules::PasswordLevel(QStringLiteral("viewer"), password), 3);
}

TEST(YKConfigRemoteUserRulesTest, AStoredAccountIsShownWithItsBindingAndFoundByItsBytes) {
    auto table = DemoTable();
    // A copy, so the address and MAC set below do not reach the table. The last expectation
    // depends on that.
    NET_DVR_USER_INFO_V40 user = table->struUser[1];
    std::strcpy(user.struUserIP.sIpV4, "0.0.0.0");
    std::strcpy(user.struUserIP.sIpV6, "2001:db8::7");
    const BYTE mac[6] = {0x02, 0x4b, 0x53, 0x00, 0x0a, 0xff};
    std::memcpy(user.byMACAddr, mac, 6);
    EXPECT_EQ("2001:db8::7", RemoteUserRules::AddressText(user).toStdString());
    // Two lower-case digits per byte, with the leading zero kept: 0x0a becomes "0a".
    EXPECT_EQ("02:4b:53:00:0a:ff", RemoteUserRules::MacText(user).toStdString());
    std::strcpy(user.struUserIP.sIpV6, "::");
    EXPECT_EQ("0.0.0.0", RemoteUserRules::AddressText(user).toStdString());
    std::strcpy(user.struUserIP.sIpV6, "not an address");
    EXPECT_EQ("0.0.0.0", RemoteUserRules::AddressText(user).toStdString());
    std::strcpy(user.struUserIP.sIpV4, "192.0.2.9");
    std::strcpy(user.struUserIP.sIpV6, "2001:db8::7");
    EXPECT_EQ("192.0.2.9", RemoteUserRules::AddressText(user).toStdString());

    // The last equal slot; an all-zero record is the last free slot.
    EXPECT_EQ(1, RemoteUserRules::UserIndex(*table, table->struUser[1]));
    // Makes slots 1 and 7 equal byte for byte; the search then answers with the later one.
    table->struUser[7] = table->struUser[1];
    EXPECT_EQ(7, RemoteUserRules::UserIndex(*table, table->struUser[1]));
    NET_DVR_USER_INFO_V40 zero;
    std::memset(&zero, 0, sizeof(zero));
    // Slots 31 and below are zero except for the filled ones, so the last free slot is 31, the
    // index the save checks above use for a new account.
    EXPECT_EQ(31, RemoteUserRules::UserIndex(*table, zero));
    // The copy now has an address and a MAC that its slot lacks, so no record matches although the
    // name does.
    EXPECT_EQ(-1, RemoteUserRules::UserIndex(*table, user));
}

TEST(YKConfigRemoteUserRulesTest, TheStrengthBarLightsOneStepPerRating) {
    const QString grey = QStringLiteral(":/images/MenuBar/Grey.png");
    const QString red = QStringLiteral(":/images/MenuBar/Red.png");
    const QString yellow = QStringLiteral(":/images/MenuBar/Yellow.png");
    const QString green = QStringLiteral(":/images/MenuBar/Green.png");
    struct Case {
        int level;
        std::array<QString, 3> pictures;
    };
    // A rating lights as many steps as its number, all in one colour: 2 gives two yellow and one
    // grey. 0 and ratings outside 1 to 3 light none.
    for (const Case& c : {Case{0, {grey, grey, grey}}, Case{1, {red, grey, grey}}, Case{2, {yellow, yellow, grey}},
                          Case{3, {green, green, green}}, Case{4, {grey, grey, grey}}, Case{-1, {grey, grey, grey}}}) {
        EXPECT_EQ(c.pictures, RemoteUserRules::StrengthPictures(c.level)) << c.level;
    }
}

// A device code page of two-byte characters: the names of the table are in
// it, and a name typed again is found although its UTF-8 form differs. The
// settings take the locale codec when they are first made, so this runs in
// a process of its own that sets the codec before anything else.
class YKConfigRemoteUserGbkChild : public ::testing::Test {
    void TestBody() override {
        QTextCodec* gbk = QTextCodec::codecForName("GBK");
        ASSERT_NE(nullptr, gbk);
        // Has to come before the first call of Instance(), which takes over the locale codec as it
        // stands then. The assertion after it confirms that the device codec is the one set here.
        QTextCodec::setCodecForLocale(gbk);
        ASSERT_EQ(gbk, YKConfig::CSingleton<YKConfig::ConfigFileManager>::Instance()->GetDeviceCodec());

        const QString gate = QString::fromUtf8("\xe5\xa4\xa7\xe9\x97\xa8");  // two characters, two bytes each
        auto table = DemoTable();
        const QByteArray stored = gbk->fromUnicode(gate);
        // Two bytes for each of the two characters in GBK, against six in all in UTF-8. A search
        // that compared UTF-8 bytes would miss the stored name.
        ASSERT_EQ(4, stored.size());
        ASSERT_NE(stored, gate.toUtf8()) << "the fixture tells the device bytes from UTF-8";
        std::memcpy(table->struUser[3].sUserName, stored.constData(), 4);

        RemoteUserRules::SForm form = Form("", "Night2024x");
        form.name = gate;
        const RemoteUserRules::SRefusal refusal = RemoteUserRules::CheckSave(form, 0, 31, *table);
        EXPECT_EQ(EField::Name, refusal.field);
        EXPECT_EQ("This user name already exist.", refusal.text.toStdString());
        // One character is two bytes, the first half of the stored name, and a mere beginning is
        // no duplicate in this code page either.
        form.name = gate.left(1);
        EXPECT_EQ(EField::None, RemoteUserRules::CheckSave(form, 0, 31, *table).field);

        // Written in the device code page, and shown back from it.
        NET_DVR_USER_INFO_V40& user = table->struUser[9];
        form.name = gate;
        RemoteUserRules::WriteRecord(form, 0, user);
        // Four bytes of the name and the zero after them, so a name written in UTF-8 or without
        // padding fails here.
        EXPECT_EQ(0, std::memcmp(stored.constData(), user.sUserName, 5));
        EXPECT_EQ(gate, RemoteUserRules::NameText(user));
    }
};

// Runs while the program's statics are set up, because a test must be registered before the run
// starts. It registers only if the variable is set, so a normal run does not see a test that would
// change the codec for the others.
const bool kRemoteUserGbkChildRegistered = [] {
    if (std::getenv("KELO_REMOTE_USER_GBK_CHILD") != nullptr) {
        ::testing::RegisterTest("YKConfigRemoteUserGbkChild", "DuplicateNamesInTheDeviceCodePage", nullptr, nullptr,
                                __FILE__, __LINE__,
                                []() -> ::testing::Test* { return new YKConfigRemoteUserGbkChild; });
    }
    return true;
}();

TEST(YKConfigRemoteUserRulesTest, ANonAsciiNameIsFoundTwiceInTheDeviceCodePage) {
    // Starts this program again with just that test and the variable set, and expects exit code 0.
    // The filter must match the suite and test name given to RegisterTest, and the variable the
    // one read by getenv above.
    EXPECT_EQ(0, kelotest::RunThisTestProgram("YKConfigRemoteUserGbkChild.DuplicateNamesInTheDeviceCodePage",
                                              {"KELO_REMOTE_USER_GBK_CHILD=1"}));
}

}  // namespace
}  // namespace ykremuser

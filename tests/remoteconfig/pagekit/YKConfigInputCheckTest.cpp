/*
 * Runs the checks on typed addresses, device texts, e-mail addresses and passwords over tables of
 * samples, each held against the answer expected for it. The tests share no fixture, and each row
 * is judged on its own. Inside the loops the failure message carries the sample, which tells which
 * row broke.
 */
#include <gtest/gtest.h>

#include "Public/AddressValidate.h"
#include "YKConfigInputCheck.h"

namespace {

using namespace YKConfig;

TEST(YKConfigInputCheckTest, Ipv4Addresses) {
    const struct {
        const char* text;
        bool unicast;  // ParseTavIPv4
        bool dotted;   // ParseIp4_add0
        bool multicast;
    } cases[] = {
        {"0.0.0.0", true, true, false},         {"0.1.1.1", false, true, false},
        {"0.1.2.3", false, true, false},        {"1.0.0.0", true, true, false},
        {"223.255.255.255", true, true, false}, {"224.0.0.1", false, true, true},
        {"239.255.255.255", false, true, true}, {"240.0.0.1", false, true, false},
        {"223.1.1.1", true, true, false},       {"255.255.255.255", false, true, false},
        {"10.0.0", false, false, false},        {"10.0.0.1.5", false, false, false},
        {"10.0.0.256", false, false, false},    {"10..0.1", false, false, false},
        {"10.0.0.1.", false, false, false},     {"10.0.a.1", false, false, false},
        {"10.0.-1.1", false, false, false},     {"", false, false, false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(c.unicast, ParseTavIPv4(text)) << c.text;
        EXPECT_EQ(c.dotted, ParseIp4_add0(text)) << c.text;
        EXPECT_EQ(c.multicast, ParseIpv4Multicast(text)) << c.text;
    }
}

TEST(YKConfigInputCheckTest, DeviceTextSigns) {
    for (const char* bad : {"a<b", "a>b", "Tom's", "say \"hi\"", "R&D"}) {
        EXPECT_FALSE(IsDevInputValid(QString::fromLatin1(bad))) << bad;
    }
    for (const char* good : {"", "Gate 1, east", "a|b*c?", "\\path"}) {
        EXPECT_TRUE(IsDevInputValid(QString::fromLatin1(good))) << good;
    }
    EXPECT_TRUE(IsDevInputValid(QString::fromUtf8("\xe5\xa4\xa7\xe9\x97\xa8")));

    // This pattern is not the rule of IsDevInputValid: it also matches a comma, which the device
    // text "Gate 1, east" may hold.
    const QRegExp signs = GetSpecielSignValid();
    EXPECT_EQ(Qt::CaseSensitive, signs.caseSensitivity());
    for (const char* sign : {"<", ",", ">", "'", "\"", "&"}) {
        EXPECT_TRUE(signs.exactMatch(QString::fromLatin1(sign))) << sign;
    }
    EXPECT_FALSE(signs.exactMatch(QStringLiteral("a")));
}

TEST(YKConfigInputCheckTest, EmailAddresses) {
    const struct {
        const char* address;
        bool valid;
    } cases[] = {
        {"first.last_name-x@mail.example.com", true},
        {"user@mail.com.", true},  // only the first "." of the domain is placed
        {"user.example.com", false},
        {"@example.com", false},
        {"user@", false},
        {"user@localhost", false},
        {"user@.example.com", false},
        {"user@example.", false},
        {"user@mail-server.com", false},
        {"user@mail_server.com", false},
        {"user@mail@server.com", false},
        {"us er@example.com", false},
        {"us+er@example.com", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.valid, CheckEmailAddress(QString::fromLatin1(c.address))) << c.address;
    }
    EXPECT_FALSE(CheckEmailAddress(QString::fromUtf8("j\xc3\xb6rg@example.com")));
    // The first argument changes the verdict on an underscore, just as one passes before the "@"
    // and fails after it.
    EXPECT_TRUE(CheckCharLegal(1, QLatin1Char('_')));
    EXPECT_FALSE(CheckCharLegal(0, QLatin1Char('_')));
    EXPECT_FALSE(CheckCharLegal(1, QChar(0xE9)));
}

TEST(YKConfigInputCheckTest, PasswordStrength) {
    const struct {
        const char* user;
        const char* password;
        // 0 to 3, by the kinds of characters mixed. Lower case with digits gives 1, both cases of
        // letters or a sign with one other kind gives 2, three kinds give 3. Fewer than 8 bytes,
        // or the user name in either direction, gives 0 whatever the mix.
        int level;
    } cases[] = {
        {"admin", "aB3$xyz", 0},        // 7 bytes
        {"Passw0rd!", "Passw0rd!", 0},  // the user name
        {"!dr0wssaP", "Passw0rd!", 0},  // the user name backwards
        {"admin", "abcdefgh", 0},
        {"admin", "abcd1234", 1},
        {"admin", "ABCD1234", 1},
        {"admin", "abcdEFGH", 2},
        {"admin", "1234$%^&", 2},
        {"admin", "abcd$%^&", 2},
        {"admin", "abCD1234", 3},
        {"admin", "aB3$aB3$", 3},
        {"admin", "\xe5\xa4\xa7\xe9\x97\xa8\xe5\xa4", 0},  // 8 non-ASCII bytes
        {"", "abcd1234", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.level, GetEnCryptLevel(c.user, c.password)) << c.user << " / " << c.password;
    }
}

}  // namespace

#include <QTextCodec>

#include <cstdlib>

#include <gtest/gtest.h>

#include "CASCIISpecSignValidator.h"
#include "CASSIISignValidator.h"
#include "CDomainNameValidator.h"
#include "CDoubleValidator.h"
#include "CEmailAddValidator.h"
#include "CMaxLenRegExpValidator.h"
#include "CPortValidator.h"
#include "CSDKPortValidator.h"
#include "CSpecialSignValidator.h"
#include "ChildTestRun.h"
#include "ConfigFileManager.h"
#include "Public/CSingleton.h"

namespace {

using namespace YKConfig;

// What the edit would hold after typing `typed` at the end of `text`.
QValidator::State Type(const QValidator& validator, QString text, const QString& typed, QString* result = nullptr) {
    text += typed;
    int pos = text.size();
    const QValidator::State state = validator.validate(text, pos);
    if (result != nullptr) {
        *result = text;
    }
    return state;
}

TEST(YKConfigValidatorTest, SpecialSignsAreRefused) {
    CSpecialSignValidator validator(32, nullptr);
    for (const char* sign : {"<", ">", "&", "'", "\"", ",", "^"}) {
        EXPECT_EQ(QValidator::Invalid, Type(validator, QStringLiteral("ab"), QString::fromLatin1(sign))) << sign;
    }
    for (const QString& other : {QStringLiteral("x"), QStringLiteral(" "), QStringLiteral("|"),
                                 QString::fromUtf8("\xc3\xa9"), QString::fromUtf8("\xe5\xa4\xa7")}) {
        EXPECT_EQ(QValidator::Acceptable, Type(validator, QStringLiteral("ab"), other)) << other.toStdString();
    }
    EXPECT_TRUE(CSpecialSignValidator::GetReg().exactMatch(QStringLiteral("Gate 1")));
    EXPECT_FALSE(CSpecialSignValidator::GetReg().exactMatch(QStringLiteral("Gate,1")));
}

TEST(YKConfigValidatorTest, CharacterRanges) {
    CASCIISpecSignValidator ascii(32, nullptr);
    CASSIISignValidator latin1(32, nullptr);
    const struct {
        QString typed;
        QValidator::State ascii, latin1;
    } cases[] = {
        {QStringLiteral("a"), QValidator::Acceptable, QValidator::Acceptable},
        {QString(QChar(0xE9)), QValidator::Invalid, QValidator::Acceptable},
        {QString(QChar(0x5927)), QValidator::Invalid, QValidator::Invalid},
        {QStringLiteral("<"), QValidator::Invalid, QValidator::Acceptable},  // no pattern of its own
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.ascii, Type(ascii, QStringLiteral("x"), c.typed)) << c.typed.toStdString();
        EXPECT_EQ(c.latin1, Type(latin1, QStringLiteral("x"), c.typed)) << c.typed.toStdString();
    }
    // Only the character before the cursor is looked at.
    QString pasted = QString(QChar(0xE9)) + QStringLiteral("ab");
    int pos = pasted.size();
    EXPECT_EQ(QValidator::Acceptable, ascii.validate(pasted, pos));
}

TEST(YKConfigValidatorTest, EmailAndDomainPatterns) {
    CEmailAddValidator email(64, nullptr);
    for (const char* ok : {"a,b", "[1.2.3.4]", "first_last-x@mail.com"}) {
        EXPECT_EQ(QValidator::Acceptable, Type(email, QString(), QString::fromLatin1(ok))) << ok;
    }
    for (const char* bad : {"a b", "a+b"}) {
        EXPECT_EQ(QValidator::Invalid, Type(email, QString(), QString::fromLatin1(bad))) << bad;
    }
    EXPECT_TRUE(CEmailAddValidator::GetReg().exactMatch(QStringLiteral("x@y.z")));

    CDomainNameValidator domain(5, nullptr);
    const QString label63(63, QLatin1Char('a'));
    const struct {
        QString text;
        QValidator::State state;
    } cases[] = {
        {QStringLiteral("example"), QValidator::Intermediate},
        {QStringLiteral("example.com"), QValidator::Acceptable},
        {QStringLiteral("example.com."), QValidator::Acceptable},
        {QStringLiteral("a-b.example.com"), QValidator::Acceptable},  // longer than the unused 5
        {QStringLiteral("-bad.com"), QValidator::Invalid},
        {label63 + QStringLiteral(".com"), QValidator::Acceptable},
        {label63 + QStringLiteral("a.com"), QValidator::Invalid},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        int pos = text.size();
        EXPECT_EQ(c.state, domain.validate(text, pos)) << c.text.toStdString();
    }
}

TEST(YKConfigValidatorTest, NumbersAndPorts) {
    CDoubleValidator any(nullptr);
    CDoubleValidator ranged(-100.0, 100.0, 2, nullptr);
    const struct {
        const char* text;
        QValidator::State state;
    } doubles[] = {
        {"00", QValidator::Invalid},       {"001.5", QValidator::Invalid}, {"-00", QValidator::Invalid},
        {"+1", QValidator::Invalid},       {"1,000", QValidator::Invalid}, {"0.25", QValidator::Acceptable},
        {"-0.25", QValidator::Acceptable}, {"42", QValidator::Acceptable}, {"1e5", QValidator::Invalid},
    };
    for (const auto& c : doubles) {
        QString text = QString::fromLatin1(c.text);
        int pos = text.size();
        EXPECT_EQ(c.state, ranged.validate(text, pos)) << c.text;
    }
    QString grouped = QStringLiteral("1,234,567");
    any.fixup(grouped);
    EXPECT_EQ("1234567", grouped.toStdString());

    CSDKPortValidator sdk(nullptr);
    CPortValidator port(nullptr);
    const struct {
        const char* text;
        QValidator::State sdk, port;
    } ports[] = {
        {"0", QValidator::Invalid, QValidator::Invalid},
        {"08000", QValidator::Invalid, QValidator::Invalid},
        {"+8000", QValidator::Invalid, QValidator::Invalid},
        {"8,000", QValidator::Invalid, QValidator::Invalid},
        {"80", QValidator::Intermediate, QValidator::Acceptable},
        {"1999", QValidator::Intermediate, QValidator::Acceptable},
        {"8000", QValidator::Acceptable, QValidator::Acceptable},
        {"65535", QValidator::Acceptable, QValidator::Acceptable},
    };
    for (const auto& c : ports) {
        QString text = QString::fromLatin1(c.text);
        int pos = text.size();
        EXPECT_EQ(c.sdk, sdk.validate(text, pos)) << c.text;
        text = QString::fromLatin1(c.text);
        pos = text.size();
        EXPECT_EQ(c.port, port.validate(text, pos)) << c.text;
    }
}

TEST(YKConfigValidatorTest, ByteLimitCutsTheCharacterJustTyped) {
    CMaxLenRegExpValidator four(4, nullptr);
    QString text;
    EXPECT_EQ(QValidator::Acceptable, Type(four, QStringLiteral("abc"), QStringLiteral("d"), &text));
    EXPECT_EQ(QValidator::Intermediate, Type(four, QStringLiteral("abcd"), QStringLiteral("e"), &text));
    EXPECT_EQ("abcd", text.toStdString());

    // Typed in the middle: the character before the cursor goes.
    text = QStringLiteral("abXcd");
    int pos = 3;
    EXPECT_EQ(QValidator::Intermediate, four.validate(text, pos));
    EXPECT_EQ("abcd", text.toStdString());
    EXPECT_EQ(2, pos);

    // The cursor at the start has nothing before it: the last character goes.
    text = QStringLiteral("abcde");
    pos = 0;
    EXPECT_EQ(QValidator::Intermediate, four.validate(text, pos));
    EXPECT_EQ("abcd", text.toStdString());
    EXPECT_EQ(0, pos);

    CMaxLenRegExpValidator unlimited(-1, nullptr);
    EXPECT_EQ(QValidator::Acceptable, Type(unlimited, QString(500, QLatin1Char('x')), QStringLiteral("y"), &text));
    EXPECT_EQ(501, text.size());

    CMaxLenRegExpValidator none(0, nullptr);
    EXPECT_EQ(QValidator::Intermediate, Type(none, QString(), QStringLiteral("a"), &text));
    EXPECT_TRUE(text.isEmpty());
}

// Byte limits under a two-byte locale encoding. The settings take the
// locale codec when they are first made, so this runs in a process of its
// own that sets the codec before anything else.
class YKConfigValidatorGbkChild : public ::testing::Test {
    void TestBody() override {
        QTextCodec* gbk = QTextCodec::codecForName("GBK");
        ASSERT_NE(nullptr, gbk);
        QTextCodec::setCodecForLocale(gbk);
        ASSERT_EQ(gbk, CSingleton<ConfigFileManager>::Instance()->GetLocaleCodec());

        CSpecialSignValidator four(4, nullptr);
        const QString two = QString::fromUtf8("\xe5\xa4\xa7\xe9\x97\xa8");
        QString text;
        EXPECT_EQ(QValidator::Acceptable, Type(four, QString(), two, &text)) << "two letters of two bytes fill four";
        EXPECT_EQ(QValidator::Intermediate, Type(four, two, QStringLiteral("a"), &text));
        EXPECT_EQ(two, text);
        EXPECT_EQ(QValidator::Intermediate, Type(four, two, QString::fromUtf8("\xe5\xa4\xa7"), &text));
        EXPECT_EQ(two, text);
        EXPECT_EQ(QValidator::Acceptable, Type(four, QString(), QStringLiteral("abcd"), &text));
        EXPECT_EQ(QValidator::Intermediate,
                  Type(four, QStringLiteral("abc"), QString::fromUtf8("\xe5\xa4\xa7"), &text));
        EXPECT_EQ("abc", text.toStdString());
    }
};

const bool kGbkChildRegistered = [] {
    if (std::getenv("KELO_VALIDATOR_GBK_CHILD") != nullptr) {
        ::testing::RegisterTest("YKConfigValidatorGbkChild", "ByteLimitsInTwoByteEncoding", nullptr, nullptr, __FILE__,
                                __LINE__, []() -> ::testing::Test* { return new YKConfigValidatorGbkChild; });
    }
    return true;
}();

TEST(YKConfigValidatorTest, ByteLimitsUnderATwoByteLocaleEncoding) {
    EXPECT_EQ(0, kelotest::RunThisTestProgram("YKConfigValidatorGbkChild.ByteLimitsInTwoByteEncoding",
                                              {"KELO_VALIDATOR_GBK_CHILD=1"}));
}

}  // namespace

// The camera password rules: the strength rating over UTF-8 bytes, the
// pictures of the bar's three segments, and the Apply checks of the
// password dialog and of the activation dialog, each in its own order.
#include <array>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include "ipc/IpcPasswordRules.h"

namespace ipcpasswordrules {
namespace {

using Rules = YKConfig::IpcPasswordRules;
using Field = Rules::EField;
using Message = Rules::EMessage;

// Four characters of two UTF-8 bytes each; one Latin-1 byte each.
const QString kIpcRulesAccents = QStringLiteral("\u00e9\u00e8\u00ea\u00eb");

// Rate gives 0 to 3. Under 8 bytes, or with one kind of character, the result is 0. Two kinds give
// 1 when they are digits and letters of one case, and 2 for the other pairs listed here; three or
// four kinds give 3. So "abcd1234" is 1, "abcdEFGH" is 2 and "abcD1234" is 3. A password equal to
// the user name, forwards or backwards, drops to 0 whatever its kinds.
TEST(IpcPasswordRulesTest, RatesTheUtf8BytesOfThePasswordForTheUserName) {
    struct Case {
        const char* why;
        QString user;
        QString password;
        int level;
    };
    // Some rows would rate higher but for the rule they test. "4202-maC" holds digits, both cases
    // and a dash, enough for 3, yet it is "Cam-2024" reversed and gives 0. "camera123" merely
    // contains the user name and keeps its 1. The four accents are 4 characters but 8 bytes, and a
    // digit added to them gives 2, not 1, so their bytes do not count as letters of one case.
    const std::vector<Case> cases = {
        {"under 8 bytes", "admin", "Ab1!xyz", 0},
        {"empty", "admin", "", 0},
        {"digits only", "admin", "12345678", 0},
        {"lower case only", "admin", "abcdefghij", 0},
        {"upper case only", "admin", "ABCDEFGH", 0},
        {"blanks only", "admin", "        ", 0},
        {"lower case and digits", "admin", "abcd1234", 1},
        {"upper case and digits", "admin", "ABCD1234", 1},
        {"lower and upper case", "admin", "abcdEFGH", 2},
        {"digits and punctuation", "admin", "1234!@#$", 2},
        {"letters and blanks", "admin", "   abcdefg", 2},
        {"three kinds", "admin", "abcD1234", 3},
        {"four kinds", "admin", "aB1!aB1!", 3},
        {"no upper bound", "admin", "aB1!aB1!aB1!aB1!aB1!", 3},
        {"the user name", "camera12", "camera12", 0},
        {"the user name reversed", "Cam-2024", "4202-maC", 0},
        {"longer than the user name", "camera12", "camera123", 1},
        {"four non-ASCII characters reach 8 bytes, one kind", "admin", kIpcRulesAccents, 0},
        {"and a digit: two kinds", "admin", kIpcRulesAccents + "1", 2},
        {"a non-ASCII user name compared as UTF-8", kIpcRulesAccents, kIpcRulesAccents, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.level, Rules::Rate(c.user, c.password)) << c.why;
    }
}

// The level decides both how many segments are lit and their shared colour: 1 lights one red, 2
// lights two yellow, 3 lights three green, and the rest stay grey. A level outside 1 to 3, such as
// 7 or -1, gives a plain grey bar. Just the paths are compared here; the next test loads the
// pictures.
TEST(IpcPasswordRulesTest, EachLevelHasItsThreeSegmentPictures) {
    const QString grey = QStringLiteral(":/images/MenuBar/Grey.png");
    const QString red = QStringLiteral(":/images/MenuBar/Red.png");
    const QString yellow = QStringLiteral(":/images/MenuBar/Yellow.png");
    const QString green = QStringLiteral(":/images/MenuBar/Green.png");
    struct Case {
        int level;
        std::array<QString, 3> pictures;
    };
    const std::vector<Case> cases = {
        {0, {grey, grey, grey}},    {1, {red, grey, grey}},  {2, {yellow, yellow, grey}},
        {3, {green, green, green}}, {7, {grey, grey, grey}}, {-1, {grey, grey, grey}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.pictures, Rules::SegmentPictures(c.level)) << c.level;
    }
}

TEST(IpcPasswordRulesTest, TheSegmentPicturesAreSolidBarsOfTheirColours) {
    struct Case {
        const char* picture;
        const char* colour;
    };
    const std::vector<Case> cases = {
        {":/images/MenuBar/Red.png", "#ff6060"},
        {":/images/MenuBar/Yellow.png", "#ffc149"},
        {":/images/MenuBar/Green.png", "#98c76b"},
        {":/images/MenuBar/Grey.png", "#cccccc"},
    };
    for (const Case& c : cases) {
        const QImage image(QString::fromLatin1(c.picture));
        // A null image has no rows or columns, so the loop below would count 0 wrong pixels and
        // pass; stopping here prevents that.
        ASSERT_FALSE(image.isNull()) << c.picture;
        EXPECT_EQ(QSize(70, 4), image.size()) << c.picture;
        // Wrong pixels are counted and reported once, since an expectation per pixel could print
        // 280 failures for one 70 by 4 picture.
        int off = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // rgba() takes in the alpha as well, and "#ff6060" names an opaque colour, so a
                // half-transparent pixel of the right colour counts as wrong.
                off += image.pixel(x, y) != QColor(QString::fromLatin1(c.colour)).rgba() ? 1 : 0;
            }
        }
        EXPECT_EQ(0, off) << c.picture << ": pixels of another colour";
    }
}

// In both tables the password is empty on a refusal, and also when the admin password is taken.
// The field tells where a refusal belongs; field and message are both None on acceptance.
struct IpcVerdictCase {
    const char* why;
    bool accepted;
    Field field;
    Message message;
    QString password;
};

// useOwn is not compared here, because the password change shares this helper and its rows say
// nothing of it. The texts go through std::string so that a failure prints them readably.
void IpcExpectVerdict(const IpcVerdictCase& c, const Rules::SVerdict& verdict) {
    EXPECT_EQ(c.accepted, verdict.accepted) << c.why;
    EXPECT_EQ(c.field, verdict.field) << c.why;
    EXPECT_EQ(c.message, verdict.message) << c.why;
    EXPECT_EQ(c.password.toStdString(), verdict.password.toStdString()) << c.why;
}

// The rows pin this order: the old password, a blank new one, an empty confirmation, then the
// strength. "Lobby12" with a blank confirmation therefore reports the confirmation, and with a
// matching one the range. The confirmation is compared after trimming, with case kept, so
// "LobbyEntrancE" is a mismatch.
TEST(IpcPasswordRulesTest, ThePasswordChangeTrimsAndTestsTheOldPasswordFirst) {
    struct Case {
        IpcVerdictCase expected;
        QString stored;
        Rules::SChangeForm typed;
    };
    const QString stored = QStringLiteral("Demo12345");
    // Typed texts are trimmed but the stored password is not. Four typed blanks thus match an
    // empty stored password, while " Demo12345" typed against the same stored text is cut to
    // "Demo12345" and differs.
    const std::vector<Case> cases = {
        {{"all empty", false, Field::OldPassword, Message::OldMismatch, ""}, stored, {"", "", ""}},
        {{"the old password wrong, the rest fine", false, Field::OldPassword, Message::OldMismatch, ""},
         stored,
         {"Demo1234", "LobbyEntrance", "LobbyEntrance"}},
        {{"case counts", false, Field::OldPassword, Message::OldMismatch, ""}, stored, {"demo12345", "", ""}},
        {{"an empty stored password, empty field", false, Field::NewPassword, Message::Range, ""}, "", {"", "", ""}},
        {{"an empty stored password, blank field", false, Field::NewPassword, Message::Range, ""},
         "",
         {"    ", "", ""}},
        {{"a stored password with a blank is never matched", false, Field::OldPassword, Message::OldMismatch, ""},
         " Demo12345",
         {" Demo12345", "LobbyEntrance", "LobbyEntrance"}},
        {{"the new password blank", false, Field::NewPassword, Message::Range, ""}, stored, {" Demo12345 ", "  ", ""}},
        {{"the confirmation empty", false, Field::Confirmation, Message::Empty, ""},
         stored,
         {"Demo12345", "LobbyEntrance", ""}},
        {{"seven characters, after the confirmation", false, Field::NewPassword, Message::Range, ""},
         stored,
         {"Demo12345", "Lobby12", "Lobby12"}},
        {{"seven characters, the confirmation empty first", false, Field::Confirmation, Message::Empty, ""},
         stored,
         {"Demo12345", "Lobby12", " "}},
        {{"differs after trimming", false, Field::Confirmation, Message::Mismatch, ""},
         stored,
         {"Demo12345", " LobbyEntrance ", "LobbyEntrancE"}},
        {{"accepted, trimmed", true, Field::None, Message::None, "LobbyEntrance"},
         stored,
         {"  Demo12345 ", " LobbyEntrance ", "LobbyEntrance  "}},
    };
    for (const Case& c : cases) {
        // CheckChange takes the level from its caller, so the caller must rate the text that will
        // be sent, not the text that was typed.
        const int level = Rules::Rate(QStringLiteral("admin"), Rules::SentPasswordText(c.typed.newText));
        IpcExpectVerdict(c.expected, Rules::CheckChange(c.typed, c.stored, level));
    }
}

TEST(IpcPasswordRulesTest, ThePasswordChangeRatesTheTrimmedTextItSends) {
    // Typed with blanks in front it rates 2 (letters and blanks), yet the
    // camera would be given seven letters of one kind.
    const QString typed = QStringLiteral("   abcdefg");
    // With its blanks the text has 10 bytes, without them 7, so trimming takes it below the floor
    // of 8.
    EXPECT_EQ(2, Rules::Rate(QStringLiteral("admin"), typed));
    const int level = Rules::Rate(QStringLiteral("admin"), Rules::SentPasswordText(typed));
    EXPECT_EQ(0, level);
    // The old password matches and the two new texts are equal, which leaves the level as the one
    // ground for refusal.
    const Rules::SVerdict verdict =
        Rules::CheckChange({QStringLiteral("Demo12345"), typed, typed}, QStringLiteral("Demo12345"), level);
    EXPECT_FALSE(verdict.accepted);
    EXPECT_EQ(Field::NewPassword, verdict.field);
    EXPECT_EQ(Message::Range, verdict.message);
}

// Here the strength comes before the confirmation, so "12345678" with an empty confirmation
// reports the range. Nothing is trimmed: the blanks around an accepted password stay part of it.
// Taking the admin password skips the checks: "x" and "y" are too short and unequal, yet the
// verdict accepts them and carries no password.
TEST(IpcPasswordRulesTest, TheActivationKeepsTheTextAsTypedAndTestsTheStrengthFirst) {
    struct Case {
        IpcVerdictCase expected;
        bool useOwn;
        bool useAdmin;
        QString newText;
        QString confirmText;
    };
    const std::vector<Case> cases = {
        {{"the admin password: nothing read", true, Field::None, Message::None, ""}, false, true, "x", "y"},
        {{"the admin password, fields empty", true, Field::None, Message::None, ""}, false, true, "", ""},
        {{"level 0, confirmation empty: the range first", false, Field::NewPassword, Message::Range, ""},
         true,
         false,
         "12345678",
         ""},
        {{"nothing typed", false, Field::NewPassword, Message::Range, ""}, true, false, "", ""},
        {{"level 1, confirmation empty", false, Field::Confirmation, Message::Empty, ""}, true, false, "abcd1234", ""},
        {{"a trailing blank belongs to the password", false, Field::Confirmation, Message::Mismatch, ""},
         true,
         false,
         "Fresh!2024 ",
         "Fresh!2024"},
        {{"accepted as typed", true, Field::None, Message::None, " Fresh!2024 "},
         true,
         false,
         " Fresh!2024 ",
         " Fresh!2024 "},
    };
    for (const Case& c : cases) {
        // Rated without SentPasswordText, to agree with a dialog that keeps the blanks.
        const int level = Rules::Rate(QStringLiteral("admin"), c.newText);
        const Rules::SVerdict verdict = Rules::CheckActivation(c.useAdmin, c.newText, c.confirmText, level);
        IpcExpectVerdict(c.expected, verdict);
        // useOwn is the opposite of the useAdmin passed in, on refusals too, so it says nothing
        // about acceptance.
        EXPECT_EQ(c.useOwn, verdict.useOwn) << c.expected.why;
    }
}

}  // namespace
}  // namespace ipcpasswordrules

// The camera password dialog and the camera activation dialog as an
// operator types into them: the strength bar while typing, the Apply checks
// with their tooltips and focus, the keys, the admin password box, Cancel.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include "CutTexts.h"
#include "Public/ProgramFont.h"
#include "Public/ToolTip/CToolTip.h"
#include "YKConfigPageHelper.h"
#include "ipc/CActivedIPCDlg.h"
#include "ipc/CIPCConfig.h"
#include "ipc/CIPCPawwsord.h"
#include "ipc/IpcStrengthBar.h"

namespace ipcpassworddialogs {
namespace {

using YKConfig::CIPCPawwsord;
using Segments = std::vector<std::string>;

// Drives the two password dialogs through show() instead of exec(), so a test keeps control while
// it types, presses keys and reads back the tip, the focused field, the bar and the result. The
// helpers find widgets by object name and turn what they show into plain strings, which keeps a
// failed comparison readable. The tip is static state shared by the dialogs, so the table tests
// hide it before Apply and the fixture hides it after a test. The texts below are the expected
// tips, compared character for character.
const char kIpcDlgRange[] =
    "Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special "
    "character for your password with at least two kinds of them contained.";
// The password dialog reports this ahead of its other failures: with a stored password and three
// empty fields, this is the tip that appears.
const char kIpcDlgOldMismatch[] = "The old password you typed do not match.";
// Stands for an empty confirmation. An empty new password gets the range text instead, because it
// already fails the strength test.
const char kIpcDlgEmpty[] = "Password cannot be empty.";
const char kIpcDlgMismatch[] = "The password you typed do not match.";

// A segment by the colour of its picture; "none" without one.
std::string IpcDlgSegment(const QLabel* label) {
    // Qt::ReturnByValue picks the overload that returns a pixmap rather than a pointer; a label
    // without a picture then gives a null pixmap, which has no pixel to read.
    const QPixmap picture = label->pixmap(Qt::ReturnByValue);
    if (picture.isNull()) {
        return "none";
    }
    // One corner pixel stands for the whole segment, so this holds as long as a segment's picture
    // is filled with a single colour.
    const QColor colour(picture.toImage().pixel(0, 0));
    const QString name = colour.name();
    // QColor::name() gives lower-case #rrggbb without alpha, so the literals compared here must
    // stay lower case.
    if (name == QLatin1String("#ff6060")) {
        return "red";
    }
    if (name == QLatin1String("#ffc149")) {
        return "yellow";
    }
    if (name == QLatin1String("#98c76b")) {
        return "green";
    }
    if (name == QLatin1String("#cccccc")) {
        return "grey";
    }
    // An unknown colour comes back as its hex name, so a changed palette shows the new value in
    // the failure message.
    return name.toStdString();
}

// Looks a child up by type and object name, so renaming a widget in a dialog breaks these tests.
// The check is an EXPECT because gtest's ASSERT macros need a function returning void; a missing
// widget is reported with its name and null is returned.
template <class T>
T* IpcDlgChild(QWidget* dialog, const char* name) {
    T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(nullptr, widget) << name;
    return widget;
}

QLineEdit* IpcDlgEdit(QWidget* dialog, const char* name) { return IpcDlgChild<QLineEdit>(dialog, name); }

// Reads the segments in the order in which IpcStrengthBar::Show takes its labels, so level 2 reads
// as yellow, yellow, grey.
Segments IpcDlgBar(QWidget* dialog) {
    return {IpcDlgSegment(IpcDlgChild<QLabel>(dialog, "m_pLabel_1")),
            IpcDlgSegment(IpcDlgChild<QLabel>(dialog, "m_pLabel_2")),
            IpcDlgSegment(IpcDlgChild<QLabel>(dialog, "m_pLabel_3"))};
}

// What typing does: the field is cleared and the text typed key by key.
void IpcDlgType(QLineEdit* field, const QString& text) {
    // Key clicks pass through the field's own input handling, so its length limit and the bar's
    // update react as they do for an operator. Without the clear, the keys would add to the text
    // of an earlier step.
    field->clear();
    QTest::keyClicks(field, text);
}

std::string IpcDlgFocus(QWidget* dialog) {
    // focusWidget() names the child that last took the focus inside this window, even when the
    // window is not the active one, so the result does not depend on the desktop.
    QWidget* focus = dialog->focusWidget();
    return focus != nullptr ? focus->objectName().toStdString() : std::string("none");
}

// A key pressed in `widget`; what it leaves goes on to its parents. Sent
// as an event, since the test library knows no text of Select.
void IpcDlgPress(QWidget* widget, Qt::Key key) {
    // sendEvent delivers at once and does not take ownership, so the events can live on the stack
    // and the dialog has reacted by the time this returns.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

std::string IpcDlgTip() { return YKConfig::CToolTip::text().toStdString(); }

class IpcPasswordDialogsTest : public ::testing::Test {
protected:
    // The tip outlives the dialog that raised it; left standing, it could be read as the result of
    // the next test.
    void TearDown() override { YKConfig::CToolTip::HideTipImmediately(); }

    // Makes a shown password dialog. `stored` is the camera's present password, which the old
    // password field must match, and `user` is the name the strength test compares the new
    // password with. Until Apply or Cancel its result() is 0, which is also the value of
    // QDialog::Rejected, so tests that need an open dialog check isVisible() as well.
    static std::unique_ptr<CIPCPawwsord> MakePassword(const QString& stored = QStringLiteral("Demo12345"),
                                                      const QString& user = QStringLiteral("admin")) {
        auto dialog = std::make_unique<CIPCPawwsord>(nullptr);
        dialog->SetTitle(QStringLiteral("IPC Password Config"));
        dialog->ShowIPCInfo(QStringLiteral("IP Camera 01"), stored, user);
        dialog->show();
        return dialog;
    }
    // The activation dialog takes the user name in its constructor, where the password dialog gets
    // it through ShowIPCInfo.
    static std::unique_ptr<CActivedIPCDlg> MakeActivation(const QString& user = QStringLiteral("admin")) {
        auto dialog = std::make_unique<CActivedIPCDlg>(user, nullptr);
        dialog->SetTitle(QStringLiteral("Activation"));
        dialog->show();
        return dialog;
    }
    // Types the fields in the order given, replacing what they held. Fields not named keep their
    // text.
    static void Fill(QWidget* dialog, const std::vector<std::pair<const char*, QString>>& fields) {
        for (const auto& field : fields) {
            IpcDlgType(IpcDlgEdit(dialog, field.first), field.second);
        }
    }
    // click() runs the connected slots before it returns, so tip, focus and result can be read
    // straight afterwards. On a disabled button it does nothing.
    static void Apply(QWidget* dialog) { YKConfig::ConfirmButtonOf(dialog)->click(); }
    static void Cancel(QWidget* dialog) { IpcDlgChild<QPushButton>(dialog, "m_pCancelBtn")->click(); }
};

// Levels 1, 2 and 3 light that many segments in red, yellow or green. The levels outside that
// range tried here, 0, 7 and -1, must paint grey over the former picture and not leave it
// standing.
TEST_F(IpcPasswordDialogsTest, TheBarSetsEverySegmentOnEveryLevel) {
    QLabel first;
    QLabel second;
    QLabel third;
    struct Step {
        int level;
        Segments shown;
    };
    // Each step follows another level, so a segment left alone would show.
    const std::vector<Step> steps = {
        {3, {"green", "green", "green"}},  {1, {"red", "grey", "grey"}},     {2, {"yellow", "yellow", "grey"}},
        {0, {"grey", "grey", "grey"}},     {3, {"green", "green", "green"}}, {7, {"grey", "grey", "grey"}},
        {2, {"yellow", "yellow", "grey"}}, {-1, {"grey", "grey", "grey"}},
    };
    for (const Step& step : steps) {
        YKConfig::IpcStrengthBar::Show(step.level, &first, &second, &third);
        // The parentheses around the braced list are needed: the preprocessor would otherwise
        // split the macro's arguments at its commas.
        EXPECT_EQ(step.shown, (Segments{IpcDlgSegment(&first), IpcDlgSegment(&second), IpcDlgSegment(&third)}))
            << step.level;
    }
}

// Before any typing the level is 0 and the bar already has grey pictures; a segment without a
// picture would read as "none" and fail.
TEST_F(IpcPasswordDialogsTest, PasswordDialogStartsGreyWithSixteenCharacterFields) {
    auto dialog = MakePassword();
    EXPECT_EQ(0, dialog->EncryptLevel());
    EXPECT_EQ(IpcDlgBar(dialog.get()), (Segments{"grey", "grey", "grey"}));
    EXPECT_EQ("Apply", YKConfig::ConfirmButtonOf(dialog.get())->text().toStdString());
    EXPECT_EQ(kIpcDlgRange, IpcDlgEdit(dialog.get(), "m_plineEdit_NewPassword")->toolTip().toStdString());
    QLineEdit* name = IpcDlgEdit(dialog.get(), "m_plineEdit_IPChannel_2");
    EXPECT_EQ("IP Camera 01", name->text().toStdString());
    EXPECT_FALSE(name->isEnabled());
    EXPECT_TRUE(name->isReadOnly());
    // The typed text has 17 characters. The last key must be dropped and the first 16 kept, in the
    // old password field as well as in the two new ones.
    for (const char* field : {"m_plineEdit_OldPassword", "m_plineEdit_NewPassword", "m_plineEdit_ConfirmPassword"}) {
        QLineEdit* edit = IpcDlgEdit(dialog.get(), field);
        EXPECT_EQ(QLineEdit::Password, edit->echoMode()) << field;
        IpcDlgType(edit, QStringLiteral("Abcdefgh12345678X"));
        EXPECT_EQ("Abcdefgh12345678", edit->text().toStdString()) << field << ": a 17th character refused";
    }
}

// The level is worked out from the text without its outer blanks, and a password equal to the user
// name, forwards or backwards, counts as level 0.
TEST_F(IpcPasswordDialogsTest, PasswordDialogBarFollowsTheTrimmedNewPassword) {
    auto dialog = MakePassword(QStringLiteral("Demo12345"), QStringLiteral("camera12"));
    struct Case {
        QString typed;
        Segments shown;
    };
    // Lower case with digits gives red, both letter cases or digits with specials give yellow,
    // three kinds give green, and digits alone stay grey. "camera12" has the same kinds as
    // "abcd1234" but is the user name, so it is grey. "   abcdefg" is ten keys but seven
    // characters once trimmed, too short; "  abcd1234  " keeps eight and is red.
    const std::vector<Case> cases = {
        {"abcD1234", {"green", "green", "green"}},  {"abcd1234", {"red", "grey", "grey"}},
        {"abcdEFGH", {"yellow", "yellow", "grey"}}, {"12345678", {"grey", "grey", "grey"}},
        {"1234!@#$", {"yellow", "yellow", "grey"}}, {"camera12", {"grey", "grey", "grey"}},
        {"21aremac", {"grey", "grey", "grey"}},     {"   abcdefg", {"grey", "grey", "grey"}},
        {"  abcd1234  ", {"red", "grey", "grey"}},
    };
    for (const Case& c : cases) {
        IpcDlgType(IpcDlgEdit(dialog.get(), "m_plineEdit_NewPassword"), c.typed);
        EXPECT_EQ(c.shown, IpcDlgBar(dialog.get())) << c.typed.toStdString();
    }
}

// Apply stops at the first check that fails: old password, then strength of the new one, then the
// confirmation. It puts the tip and the focus on that field and leaves the dialog open with its
// texts untouched.
TEST_F(IpcPasswordDialogsTest, PasswordDialogApplyShowsTheFirstFailureAtItsField) {
    struct Case {
        const char* why;
        QString stored;
        QString oldText;
        QString newText;
        QString confirmText;
        const char* tip;
        const char* focus;
    };
    // Each row passes the checks before the one it aims at. "Lobby12" is typed the same twice, so
    // its seven characters are the sole reason to refuse it. In the mismatch row the blanks would
    // be trimmed away, which leaves the capital E at the end as the difference.
    const std::vector<Case> cases = {
        {"all empty", "Demo12345", "", "", "", kIpcDlgOldMismatch, "m_plineEdit_OldPassword"},
        {"an empty stored password matched by an empty field", "", "", "", "", kIpcDlgRange, "m_plineEdit_NewPassword"},
        {"and by an all-blank field", "", "   ", "", "", kIpcDlgRange, "m_plineEdit_NewPassword"},
        {"new filled, confirmation empty", "Demo12345", "Demo12345", "LobbyEntrance", "", kIpcDlgEmpty,
         "m_plineEdit_ConfirmPassword"},
        {"seven characters", "Demo12345", "Demo12345", "Lobby12", "Lobby12", kIpcDlgRange, "m_plineEdit_NewPassword"},
        {"mismatch after trimming", "Demo12345", "Demo12345", " LobbyEntrance", "LobbyEntrancE ", kIpcDlgMismatch,
         "m_plineEdit_ConfirmPassword"},
        {"seven letters behind blanks", "Demo12345", "Demo12345", "   abcdefg", "   abcdefg", kIpcDlgRange,
         "m_plineEdit_NewPassword"},
    };
    for (const Case& c : cases) {
        // A new dialog per row, so focus, texts and result do not carry over from the row before.
        auto dialog = MakePassword(c.stored);
        Fill(dialog.get(), {{"m_plineEdit_OldPassword", c.oldText},
                            {"m_plineEdit_NewPassword", c.newText},
                            {"m_plineEdit_ConfirmPassword", c.confirmText}});
        // Clears a tip that may be left from the previous row; otherwise an Apply that showed
        // nothing could pass with the old text.
        YKConfig::CToolTip::HideTipImmediately();
        Apply(dialog.get());
        EXPECT_EQ(c.tip, IpcDlgTip()) << c.why;
        EXPECT_EQ(c.focus, IpcDlgFocus(dialog.get())) << c.why;
        EXPECT_EQ(0, dialog->result()) << c.why;
        EXPECT_TRUE(dialog->isVisible()) << c.why;
        // Trimming is for the comparison alone: the field still shows the blanks as they were
        // typed.
        EXPECT_EQ(c.newText.toStdString(), IpcDlgEdit(dialog.get(), "m_plineEdit_NewPassword")->text().toStdString())
            << c.why << ": no field cleared";
        // The new password is handed out after acceptance, not while a refused text is still in
        // the field.
        EXPECT_TRUE(dialog->GetNewPassword().isEmpty()) << c.why;
    }
}

TEST_F(IpcPasswordDialogsTest, PasswordDialogAcceptsTheTrimmedPasswordAndCancelGivesNone) {
    auto dialog = MakePassword();
    // The new password takes 2 + 13 + 1 = 16 keys, just within the field's limit, so no letter is
    // lost before the blanks are trimmed.
    Fill(dialog.get(), {{"m_plineEdit_OldPassword", " Demo12345 "},
                        {"m_plineEdit_NewPassword", "  LobbyEntrance "},
                        {"m_plineEdit_ConfirmPassword", "LobbyEntrance  "}});
    EXPECT_EQ(IpcDlgBar(dialog.get()), (Segments{"yellow", "yellow", "grey"}));
    Apply(dialog.get());
    EXPECT_EQ(QDialog::Accepted, dialog->result());
    EXPECT_EQ("LobbyEntrance", dialog->GetNewPassword().toStdString());

    auto cancelled = MakePassword();
    // These entries would pass Apply, so an empty GetNewPassword() afterwards is the effect of
    // Cancel and not of a failed check.
    Fill(cancelled.get(), {{"m_plineEdit_OldPassword", "Demo12345"},
                           {"m_plineEdit_NewPassword", "LobbyEntrance"},
                           {"m_plineEdit_ConfirmPassword", "LobbyEntrance"}});
    Cancel(cancelled.get());
    EXPECT_EQ(QDialog::Rejected, cancelled->result());
    EXPECT_FALSE(cancelled->isVisible());
    EXPECT_TRUE(cancelled->GetNewPassword().isEmpty());
}

// Return, Enter and Select must run the same checks as the Apply button. Each key is tried on a
// refusal first and then, in the same dialog, on an acceptance, which also shows that a refusal
// leaves the dialog usable.
TEST_F(IpcPasswordDialogsTest, PasswordDialogKeysCheckLikeApplyAndEscapeDoesNothing) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select}) {
        auto dialog = MakePassword();
        // "Demo1234" lacks the last digit of the stored password, so the old password check is the
        // one that fails.
        Fill(dialog.get(), {{"m_plineEdit_OldPassword", "Demo1234"},
                            {"m_plineEdit_NewPassword", "LobbyEntrance"},
                            {"m_plineEdit_ConfirmPassword", "LobbyEntrance"}});
        YKConfig::CToolTip::HideTipImmediately();
        // From the field the key reaches the dialog.
        IpcDlgPress(IpcDlgEdit(dialog.get(), "m_plineEdit_ConfirmPassword"), key);
        EXPECT_EQ(kIpcDlgOldMismatch, IpcDlgTip()) << key;
        EXPECT_EQ(0, dialog->result()) << key;
        IpcDlgType(IpcDlgEdit(dialog.get(), "m_plineEdit_OldPassword"), QStringLiteral("Demo12345"));
        IpcDlgPress(IpcDlgEdit(dialog.get(), "m_plineEdit_OldPassword"), key);
        EXPECT_EQ(QDialog::Accepted, dialog->result()) << key;
        EXPECT_EQ("LobbyEntrance", dialog->GetNewPassword().toStdString()) << key;
    }
    auto dialog = MakePassword();
    Fill(dialog.get(), {{"m_plineEdit_OldPassword", "Demo12345"}});
    // A plain QDialog closes on Escape. The key is tried from a field and on the dialog itself,
    // since either way could reach that default.
    QTest::keyClick(IpcDlgEdit(dialog.get(), "m_plineEdit_OldPassword"), Qt::Key_Escape);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    // Visibility decides here: result() would be 0 after a rejection too.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(0, dialog->result());
    EXPECT_EQ("Demo12345", IpcDlgEdit(dialog.get(), "m_plineEdit_OldPassword")->text().toStdString());
}

// The box has the focus at the start. Ticking it makes Apply skip the checks of the typed texts.
TEST_F(IpcPasswordDialogsTest, ActivationWithTheAdminPasswordAcceptsAtOnce) {
    auto dialog = MakeActivation();
    auto* box = IpcDlgChild<QCheckBox>(dialog.get(), "m_pCheckBox_Admin");
    EXPECT_EQ("m_pCheckBox_Admin", IpcDlgFocus(dialog.get()));
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ("Apply", YKConfig::ConfirmButtonOf(dialog.get())->text().toStdString());
    EXPECT_EQ(IpcDlgBar(dialog.get()), (Segments{"grey", "grey", "grey"}));
    // Both texts are too short and differ from each other, so acceptance is possible only if they
    // are not checked.
    Fill(dialog.get(), {{"m_plineEdit_NewPassword", "12"}, {"m_plineEdit_ConfirmPassword", "34"}});
    box->click();
    Apply(dialog.get());
    EXPECT_EQ(QDialog::Accepted, dialog->result());
    // Both variables start with the opposite of the expected answer, so a GetPassword that wrote
    // nothing would fail the test.
    QString password = QStringLiteral("unset");
    bool useOwn = true;
    dialog->GetPassword(password, useOwn);
    EXPECT_EQ("", password.toStdString());
    EXPECT_FALSE(useOwn);
}

// Ticking the box disables the two fields but must not touch their texts or the bar, so unticking
// it brings back what was typed.
TEST_F(IpcPasswordDialogsTest, ActivationBoxKeepsTheTextsAndTheBar) {
    auto dialog = MakeActivation();
    auto* box = IpcDlgChild<QCheckBox>(dialog.get(), "m_pCheckBox_Admin");
    QLineEdit* typed = IpcDlgEdit(dialog.get(), "m_plineEdit_NewPassword");
    QLineEdit* confirmation = IpcDlgEdit(dialog.get(), "m_plineEdit_ConfirmPassword");
    EXPECT_TRUE(typed->isEnabled());
    EXPECT_TRUE(confirmation->isEnabled());
    // "Fresh!2024x" has eleven characters of four kinds and reaches level 3; the confirmation
    // "Fresh" is left different on purpose for the Apply at the end.
    Fill(dialog.get(), {{"m_plineEdit_NewPassword", "Fresh!2024x"}, {"m_plineEdit_ConfirmPassword", "Fresh"}});
    EXPECT_EQ(IpcDlgBar(dialog.get()), (Segments{"green", "green", "green"}));

    box->click();
    EXPECT_FALSE(typed->isEnabled());
    EXPECT_FALSE(confirmation->isEnabled());
    EXPECT_EQ("Fresh!2024x", typed->text().toStdString());
    EXPECT_EQ("Fresh", confirmation->text().toStdString());
    EXPECT_EQ(IpcDlgBar(dialog.get()), (Segments{"green", "green", "green"}));

    box->click();
    EXPECT_TRUE(typed->isEnabled());
    EXPECT_TRUE(confirmation->isEnabled());
    EXPECT_EQ(IpcDlgBar(dialog.get()), (Segments{"green", "green", "green"}));
    Apply(dialog.get());
    EXPECT_EQ(kIpcDlgMismatch, IpcDlgTip()) << "the kept texts are checked";
    EXPECT_EQ(0, dialog->result());
}

// The range tip at the new password comes before the empty tip at the confirmation. A weak
// password with an empty confirmation therefore gets the range text, and from level 1 up the empty
// confirmation is told.
TEST_F(IpcPasswordDialogsTest, ActivationTestsTheStrengthBeforeAnEmptyConfirmation) {
    struct Case {
        const char* why;
        QString newText;
        QString confirmText;
        const char* tip;
        const char* focus;
    };
    // "nimda-2024" is "4202-admin" read backwards, so it is refused despite its ten characters of
    // three kinds. "Fresh!2024 " keeps its trailing blank and so differs from "Fresh!2024"; the
    // password dialog would trim both to the same text.
    const std::vector<Case> cases = {
        {"level 0, confirmation empty", "12345678", "", kIpcDlgRange, "m_plineEdit_NewPassword"},
        {"nothing typed", "", "", kIpcDlgRange, "m_plineEdit_NewPassword"},
        {"the user name reversed", "nimda-2024", "nimda-2024", kIpcDlgRange, "m_plineEdit_NewPassword"},
        {"level 1, confirmation empty", "abcd1234", "", kIpcDlgEmpty, "m_plineEdit_ConfirmPassword"},
        {"level 3, confirmation empty", "Fresh!2024x", "", kIpcDlgEmpty, "m_plineEdit_ConfirmPassword"},
        {"a trailing blank kept", "Fresh!2024 ", "Fresh!2024", kIpcDlgMismatch, "m_plineEdit_ConfirmPassword"},
    };
    for (const Case& c : cases) {
        auto dialog = MakeActivation(QStringLiteral("4202-admin"));
        Fill(dialog.get(), {{"m_plineEdit_NewPassword", c.newText}, {"m_plineEdit_ConfirmPassword", c.confirmText}});
        YKConfig::CToolTip::HideTipImmediately();
        Apply(dialog.get());
        EXPECT_EQ(c.tip, IpcDlgTip()) << c.why;
        EXPECT_EQ(c.focus, IpcDlgFocus(dialog.get())) << c.why;
        EXPECT_EQ(0, dialog->result()) << c.why;
        EXPECT_EQ(c.confirmText.toStdString(),
                  IpcDlgEdit(dialog.get(), "m_plineEdit_ConfirmPassword")->text().toStdString())
            << c.why << ": no field cleared";
    }
}

// Unlike the password dialog, activation does not trim: the outer blanks are part of the password
// that GetPassword returns.
TEST_F(IpcPasswordDialogsTest, ActivationAcceptsThePasswordAsTyped) {
    auto dialog = MakeActivation();
    for (const char* field : {"m_plineEdit_NewPassword", "m_plineEdit_ConfirmPassword"}) {
        QLineEdit* edit = IpcDlgEdit(dialog.get(), field);
        EXPECT_EQ(QLineEdit::Password, edit->echoMode()) << field;
        IpcDlgType(edit, QStringLiteral("Abcdefgh12345678X"));
        EXPECT_EQ(16, edit->text().size()) << field << ": a 17th character refused";
    }
    // Twelve characters with the blanks, within the limit of 16, and the same in both fields, so
    // the strength and mismatch checks pass.
    Fill(dialog.get(), {{"m_plineEdit_NewPassword", " Fresh!2024 "}, {"m_plineEdit_ConfirmPassword", " Fresh!2024 "}});
    Apply(dialog.get());
    EXPECT_EQ(QDialog::Accepted, dialog->result());
    QString password;
    bool useOwn = false;
    dialog->GetPassword(password, useOwn);
    EXPECT_EQ(" Fresh!2024 ", password.toStdString());
    EXPECT_TRUE(useOwn);
}

TEST_F(IpcPasswordDialogsTest, ActivationEscapeDoesNothingAndCancelRejects) {
    auto dialog = MakeActivation();
    Fill(dialog.get(), {{"m_plineEdit_NewPassword", "Fresh!2024x"}});
    QTest::keyClick(IpcDlgEdit(dialog.get(), "m_plineEdit_NewPassword"), Qt::Key_Escape);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(0, dialog->result());
    Cancel(dialog.get());
    EXPECT_EQ(QDialog::Rejected, dialog->result());
    EXPECT_FALSE(dialog->isVisible());
    // After Cancel the caller gets an empty text and false, the same pair as with the admin
    // password box ticked. The two are told apart by the dialog's result.
    QString password = QStringLiteral("unset");
    bool useOwn = true;
    dialog->GetPassword(password, useOwn);
    EXPECT_EQ("", password.toStdString());
    EXPECT_FALSE(useOwn);
}

// At the program's font the captions ("Confirm New Password:", "IP
// Channel Name:") outgrow the library label's 150 px: each of the camera
// dialogs gives them their width, no narrower than its designed size, and
// every field stays inside it.
TEST_F(IpcPasswordDialogsTest, TheCameraDialogsReadWholeAtTheProgramsFont) {
    // The font belongs to the whole application, so it is kept here and put back at the end for
    // the tests that follow.
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    // Factories, not finished dialogs: each dialog is built when its turn comes and destroyed
    // before the next one is made.
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> dialogs = {
        {"password", [] { return std::unique_ptr<QWidget>(MakePassword()); }},
        {"activation", [] { return std::unique_ptr<QWidget>(MakeActivation()); }},
        {"net config",
         [] {
             auto dialog = std::make_unique<YKConfig::CIPCConfig>(nullptr);
             dialog->SetTitle(QStringLiteral("IPC Net Parameter Config"));
             dialog->GetNetAndName(QStringLiteral("192.0.2.21"), QStringLiteral("8000"),
                                   QStringLiteral("IP Camera 01"));
             dialog->ShowIPCInfo();
             dialog->show();
             return std::unique_ptr<QWidget>(std::move(dialog));
         }},
    };
    for (const auto& made : dialogs) {
        SCOPED_TRACE(made.first);
        std::unique_ptr<QWidget> dialog = made.second();
        // Lets pending layout and resize events run, so the sizes measured below are the final
        // ones.
        QCoreApplication::processEvents();
        const std::vector<std::string> cut = DescribeEachCutText(FindCutTexts(dialog.get()));
        EXPECT_TRUE(cut.empty()) << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
        const std::vector<std::string> unreachable = DescribeEachCutText(FindUnreachableControls(dialog.get()));
        EXPECT_TRUE(unreachable.empty()) << unreachable.size()
                                         << " out of reach, first: " << (unreachable.empty() ? "" : unreachable[0]);
    }
    // The checks in the loop are EXPECTs, which do not leave the test, so a cut caption cannot
    // keep this line from running.
    QApplication::setFont(before);
}

}  // namespace
}  // namespace ipcpassworddialogs

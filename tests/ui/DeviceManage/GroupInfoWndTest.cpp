/*
 * Drives the name dialog for groups and cameras through its keys and its Confirm signal, and
 * checks what it accepts. Enter() runs one dialog per entry and condenses the outcome to a result
 * code and a hint, which a table of cases then compares. The hint lives in the static CToolTip,
 * which outlasts a dialog, so it is hidden before an entry and after a test. A separate test types
 * into a visible dialog to check the length limit, which works on encoded bytes.
 */
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <string>

#include <gtest/gtest.h>

#include "ui/BusinessRelatedFixture.h"
#include "DeviceManage/CGroupInfoWnd.h"
#include "Public/GuiTextCodec.h"
#include "Public/ToolTip/CToolTip.h"

namespace {

// What a name dialog did with one entry: its result when it closed, -1
// while it stays open, and the hint shown meanwhile.
struct NameOutcome {
    int result;
    QString hint;
};

class GroupInfoWndTest : public kelotest::BusinessRelatedFixture {
protected:
    void TearDown() override {
        CToolTip::HideTipImmediately();
        BusinessRelatedFixture::TearDown();
    }

    // The edit is found by its object name, so renaming it in the dialog makes this return null
    // and the callers fail.
    static QLineEdit* Edit(CGroupInfoWnd& dialog) { return dialog.findChild<QLineEdit*>("m_pEditName"); }

    // Types the name over the old one and presses `key` (Return by default,
    // 0 for the Confirm button).
    NameOutcome Enter(CGroupInfoWnd::ItemType type, const QString* oldName, const QString& typed,
                      int key = Qt::Key_Return) {
        CToolTip::HideTipImmediately();
        CGroupInfoWnd dialog(nullptr, type);
        if (oldName != nullptr) {
            dialog.SetName(*oldName);
        }
        // -1 differs from both QDialog::Rejected (0) and QDialog::Accepted (1), so it can only
        // mean that the dialog has not finished. The connection must exist before the key is sent,
        // because finished() is emitted during that call.
        int result = -1;
        QObject::connect(&dialog, &QDialog::finished, [&result](int code) { result = code; });
        Edit(dialog)->setText(typed);
        if (key == 0) {
            emit dialog.ClickedOKBtnSig();
        } else {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            // The key goes straight to the dialog and not through the edit, so the dialog's own
            // key handling is what gets tested.
            QCoreApplication::sendEvent(&dialog, &press);
        }
        return {result, CToolTip::isVisible() ? CToolTip::text() : QString()};
    }
};

TEST_F(GroupInfoWndTest, NamesAreCheckedForBlanksTheOldNameAndTakenGroupNames) {
    const QString hall = QStringLiteral("hall");
    const QString lobby = QStringLiteral("lobby");
    struct Case {
        const char* what;
        CGroupInfoWnd::ItemType type;
        const QString* oldName;
        QString typed;
        int key;
        NameOutcome expected;
    };
    // The typed name is trimmed first, then checked for being empty, for being unchanged and, for
    // groups only, for being taken. "  hall\t" over "hall" therefore counts as unchanged and
    // closes as Rejected without a hint, while " hall " for a new group meets the existing group
    // and keeps the dialog open. A null old name stands for a new item. Return, Enter, Select and
    // the Confirm signal all submit; Escape neither submits nor closes.
    const Case cases[] = {
        {"spaces only", CGroupInfoWnd::GroupItem, nullptr, "   ", Qt::Key_Return, {-1, "Name cannot be empty."}},
        {"spaces only, camera", CGroupInfoWnd::StreamItem, &lobby, " ", 0, {-1, "Name cannot be empty."}},
        {"own name", CGroupInfoWnd::GroupItem, &hall, "hall", Qt::Key_Enter, {QDialog::Rejected, ""}},
        {"own name, blanks around", CGroupInfoWnd::GroupItem, &hall, "  hall\t", 0, {QDialog::Rejected, ""}},
        {"another group's name",
         CGroupInfoWnd::GroupItem,
         &lobby,
         "hall",
         Qt::Key_Return,
         {-1, "This group name already exist."}},
        {"a new group taking a name",
         CGroupInfoWnd::GroupItem,
         nullptr,
         " hall ",
         Qt::Key_Select,
         {-1, "This group name already exist."}},
        {"a free name", CGroupInfoWnd::GroupItem, nullptr, "yard's", Qt::Key_Return, {QDialog::Accepted, ""}},
        {"a camera may take a group's name", CGroupInfoWnd::StreamItem, &lobby, "hall", 0, {QDialog::Accepted, ""}},
        {"Escape", CGroupInfoWnd::GroupItem, nullptr, "free", Qt::Key_Escape, {-1, ""}},
    };
    for (const Case& c : cases) {
        const NameOutcome got = Enter(c.type, c.oldName, c.typed, c.key);
        EXPECT_EQ(c.expected.result, got.result) << c.what;
        EXPECT_EQ(c.expected.hint, got.hint) << c.what;
    }
}

TEST_F(GroupInfoWndTest, TheNameIsTrimmedAndKeptWithinSixtyFourBytes) {
    CGroupInfoWnd dialog(nullptr, CGroupInfoWnd::GroupItem);
    dialog.show();
    QLineEdit* edit = Edit(dialog);
    edit->setFocus();
    // Two bytes each in the client's code page: 32 fit.
    for (int i = 0; i < 40; ++i) {
        // The character travels as the event's text, since Qt has no need of a matching key code
        // to insert it. Typing one at a time lets the limit act on single characters.
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x00E9)));
        QCoreApplication::sendEvent(edit, &typed);
    }
    // After 32 characters the text fills 32 * 2 = 64 bytes, and the other 8 are turned away whole.
    // A limit of 64 characters would have let all 40 in, at 80 bytes.
    EXPECT_EQ(QString(32, QChar(0x00E9)), edit->text());
    EXPECT_EQ(64, qKelo7310::ConvertFromUnicodeByteArray(edit->text(), false).size());
    edit->clear();
    // With one byte per character the same limit allows 64 of the 70.
    QTest::keyClicks(edit, QString(70, QLatin1Char('a')));
    EXPECT_EQ(64, edit->text().size());

    // GetName() trims the ends only; the blank inside the name stays.
    edit->setText(QStringLiteral("  new group "));
    EXPECT_EQ(QStringLiteral("new group"), dialog.GetName());
}

}  // namespace

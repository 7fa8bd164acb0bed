// The program's build of the widget library: the shared cases and what only
// the program has.
#include "widgets/WidgetSharedTests.h"

#include "Public/Button/CIconButton.h"
#include "Public/Button/CToolButton.h"
#include "Public/ComboBox/CFilterComboBox.h"
#include "Public/ListView/CListView.h"
#include "Public/LineEdit/CFilterLineEdit.h"

#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QStandardItemModel>

namespace kelotest {

// Binds the parameterised WidgetTest suite to KeloBuild::Program, since a TEST_P body runs only
// for the values its suite is instantiated with. The cases below mostly build real widgets on the
// stack, drive them with synthetic mouse and key events, and read the outcome from signal spies,
// geometry and rendered pictures. Each spy is attached before the input it counts, and its count
// keeps growing through a case, so later expectations include the earlier signals. The key
// handling of the dialog frame and the placement of the filter pop-up are written as rows of
// inputs and expected results.
INSTANTIATE_TEST_SUITE_P(Program, WidgetTest, ::testing::Values(KeloBuild::Program), BuildName);

TEST_P(WidgetTest, ToolButtonIgnoresClicksDuringItsInterval) {
    CToolButton button;
    button.SetClickIntervalEnable(true);
    button.SetClickInterval(1000);
    button.show();
    QSignalSpy clicked(&button, &QToolButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    Step(300);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    // 300 + 700 reaches the interval of 1000 counted from the first click. The ignored click must
    // not restart the interval, or this third one would be swallowed too.
    Step(700);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 2);
}

TEST_P(WidgetTest, FilterEditClearButtonEmptiesItWithOneReport) {
    CFilterLineEdit edit;
    edit.resize(200, 24);
    edit.show();
    auto* clear = edit.findChild<CIconButton*>();
    ASSERT_NE(clear, nullptr);
    QSignalSpy filter(&edit, &CFilterLineEdit::SignalFilterChanged);
    EXPECT_EQ(edit.textMargins().right(), 0);
    QTest::keyClicks(&edit, QStringLiteral("ab"));
    // One report for each key typed. The click on the clear button later adds a single one, making
    // 3, although it removes two characters.
    EXPECT_EQ(filter.count(), 2);
    // The margin keeps the typed text from running under the button. It is there only while the
    // edit has text and goes back to 0 once cleared.
    EXPECT_EQ(edit.textMargins().right(), edit.ButtonPixmap(CFancyLineEdit::Right).width() + 8);
    // Visible buttons are the ones that can be clicked.
    CIconButton* rightButton = nullptr;
    // The edit may hold more than one CIconButton, so the one to click is picked by visibility and
    // not by the order in which findChild meets them.
    for (CIconButton* button : edit.findChildren<CIconButton*>()) {
        if (button->isVisible()) {
            rightButton = button;
        }
    }
    ASSERT_NE(rightButton, nullptr);
    EXPECT_EQ(rightButton->toolTip().toStdString(), "Clear Text");
    QTest::mouseClick(rightButton, Qt::LeftButton);
    EXPECT_TRUE(edit.text().isEmpty());
    ASSERT_EQ(filter.count(), 3);
    EXPECT_TRUE(filter.at(2).at(0).toString().isEmpty());
    EXPECT_EQ(edit.textMargins().right(), 0);
    EXPECT_TRUE(rightButton->toolTip().isEmpty());
    // Clearing an empty edit reports nothing.
    QTest::mouseClick(rightButton, Qt::LeftButton);
    EXPECT_EQ(filter.count(), 3);
}

TEST_P(WidgetTest, RegExpValidatorCountsInTheDeviceCodePageOnceACodecIsSet) {
    // The fake provider's device code page is UTF-8: a Chinese character
    // takes 3 bytes there and 2 in the locale code page.
    QLineEdit edit;
    // The limit of 4 is in bytes, not characters. "ab" takes 2, so the Chinese character fits in
    // the locale code page (2 + 2 = 4) but not in UTF-8 (2 + 3 = 5), where the insert is refused
    // and "ab" stays.
    CRegExpValidator validator(4, nullptr);
    edit.setValidator(&validator);
    edit.setText(QStringLiteral("ab"));
    edit.end(false);
    edit.insert(QString::fromUtf8("\xe4\xb8\xad"));
    EXPECT_EQ(edit.text().length(), 3);
    validator.SetTextCodec(QTextCodec::codecForName("UTF-8"));
    edit.setText(QStringLiteral("ab"));
    edit.end(false);
    edit.insert(QString::fromUtf8("\xe4\xb8\xad"));
    EXPECT_EQ(edit.text().toStdString(), "ab");
}

TEST_P(WidgetTest, StyleSheetGivesPushButtonsTheirPictures) {
    QFile sheet(QStringLiteral(":/qss/Kelo-7310.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(sheet.readAll());
    for (const char* picture : {":/images/button/button.png", ":/images/button/button_hover.png",
                                ":/images/button/button_disable.png", ":/images/Dialog/dialog_bg2.png"}) {
        // Looks for the path in the sheet's text only; the picture itself is not loaded here.
        EXPECT_TRUE(text.contains(QLatin1String(picture))) << picture;
    }
}

// Return, Enter and Select click Confirm; Escape closes nothing.
struct FrameKeyCase {
    const char* what;
    int key;
    // When true, Confirm accepts the dialog and ClickedOKBtnSig stays silent. When false, the
    // dialog stays open and only the signal is sent, so no row expects both.
    bool okBehavior;
    bool okEnabled;
    bool bottomVisible;
    int accepted;
    int okSignals;
};

// clang-format off
const FrameKeyCase kFrameKeyCases[] = {
    {"Escape", Qt::Key_Escape, true, true, true, 0, 0},
    {"Return accepts", Qt::Key_Return, true, true, true, 1, 0},
    {"Enter accepts", Qt::Key_Enter, true, true, true, 1, 0},
    {"Select accepts", Qt::Key_Select, true, true, true, 1, 0},
    {"Return with the Confirm flag off only reports", Qt::Key_Return, false, true, true, 0, 1},
    {"Return with Confirm disabled", Qt::Key_Return, true, false, true, 0, 0},
    {"Return with the bottom bar hidden accepts", Qt::Key_Return, true, true, false, 1, 0},
};
// clang-format on

TEST_P(WidgetTest, FrameKeyTable) {
    for (const FrameKeyCase& row : kFrameKeyCases) {
        SCOPED_TRACE(row.what);
        // A new dialog for each row, because an accepted one is hidden and its flags would carry
        // over.
        CBaseDialog dialog(nullptr, row.bottomVisible, true, true, false, true);
        dialog.SetOKBtnBehavior(row.okBehavior);
        dialog.SetOkBtnEnable(row.okEnabled);
        dialog.show();
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        QSignalSpy ok(&dialog, &CBaseDialog::ClickedOKBtnSig);
        QKeyEvent press(QEvent::KeyPress, row.key, Qt::NoModifier);
        // Delivered straight to the dialog and handled before the call returns, so focus plays no
        // part and the spies can be read at once.
        QApplication::sendEvent(&dialog, &press);
        EXPECT_EQ(accepted.count(), row.accepted);
        EXPECT_EQ(ok.count(), row.okSignals);
        // Holds for Escape as well, which a plain QDialog would answer with a reject.
        EXPECT_EQ(rejected.count(), 0);
        EXPECT_EQ(dialog.isVisible(), row.accepted == 0);
    }
}

TEST_P(WidgetTest, FrameDragsByItsTitleBandAndStaysOnTheScreen) {
    CBaseDialog dialog(nullptr, true, true, true, false, true);
    dialog.move(100, 100);
    dialog.show();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Maps the global point afresh on each call, since the dialog's own origin shifts as it is
    // dragged.
    auto moveTo = [&dialog](const QPoint& global, Qt::MouseButtons buttons) {
        QMouseEvent move(QEvent::MouseMove, dialog.mapFromGlobal(global), global, Qt::NoButton, buttons, {});
        QApplication::sendEvent(&dialog, &move);
    };
    // One pixel below the title band: y 33 does not start a drag, while y 32 further down does.
    QTest::mousePress(&dialog, Qt::RightButton, {}, QPoint(10, 33));
    moveTo(QPoint(300, 300), Qt::RightButton);
    QTest::mouseRelease(&dialog, Qt::RightButton, {}, QPoint(10, 33));
    EXPECT_EQ(dialog.pos(), QPoint(100, 100));
    QTest::mousePress(&dialog, Qt::RightButton, {}, QPoint(10, 32));
    moveTo(QPoint(300, 300), Qt::RightButton);
    // The grabbed point stays under the pointer: 300 - 10 = 290 and 300 - 32 = 268.
    EXPECT_EQ(dialog.pos(), QPoint(290, 268));
    // Dragged past the screen's corner, the grabbed point stays on it.
    moveTo(area.bottomRight() + QPoint(500, 500), Qt::RightButton);
    EXPECT_EQ(dialog.pos(), area.bottomRight() - QPoint(10, 32));
    QTest::mouseRelease(&dialog, Qt::RightButton, {}, QPoint(10, 32));
    // With the button released, a further move must leave the dialog where it was dropped.
    moveTo(QPoint(200, 200), Qt::NoButton);
    EXPECT_EQ(dialog.pos(), area.bottomRight() - QPoint(10, 32));
}

TEST_P(WidgetTest, MaximiseButtonTogglesAndSwapsItsPicture) {
    CBaseDialog dialog(nullptr, true, true, true, false, true);
    dialog.SetMaxBtnVisible(true);
    QPushButton* button = dialog.findChild<QPushButton*>(QStringLiteral("m_pMaxBtn"));
    ASSERT_NE(button, nullptr);
    QSignalSpy maximised(&dialog, &CBaseDialog::SignalMaxBtnClicked);
    // QIcon has no equality operator, so button and resource are both rendered at 20 x 20 and
    // compared as images.
    auto picture = [button] { return button->icon().pixmap(20, 20).toImage(); };
    auto resource = [](const char* path) { return QIcon(QString::fromLatin1(path)).pixmap(20, 20).toImage(); };
    button->click();
    EXPECT_EQ(picture(), resource(":/images/title/back.png"));
    button->click();
    EXPECT_EQ(picture(), resource(":/images/title/full-screen.png"));
    ASSERT_EQ(maximised.count(), 2);
    EXPECT_TRUE(maximised.at(0).at(0).toBool());
    EXPECT_FALSE(maximised.at(1).at(0).toBool());
}

TEST_P(WidgetTest, QuestionBoxTakesReturnWithoutFocus) {
    // The hooks object has to outlive both calls below, as it is what answers their dialogs. Focus
    // is put on the dialog itself so that Return does not reach a button directly, and the result
    // it leaves, 1 for accepted, becomes the answer.
    const auto hooks = AnswerDialogs([](QDialog& dialog) {
        dialog.show();
        dialog.setFocus();
        QTest::keyClick(&dialog, Qt::Key_Return);
        return dialog.result();
    });
    EXPECT_EQ(CWarningDlg::CheckMessageInfo(QStringLiteral("Delete"), QStringLiteral("Delete it?"), nullptr), 1);
    EXPECT_EQ(CWarningDlg::ShowMessageInfo(QStringLiteral("Note"), QStringLiteral("Done."), nullptr), 1);
}

TEST_P(WidgetTest, FilterComboListsMatchesAndReportsTheSourceRow) {
    CFilterComboBox combo;
    for (const char* name : {"Camera 01", "IPCamera", "Door"}) {
        combo.addItem(QString::fromLatin1(name));
    }
    combo.setCurrentIndex(2);
    combo.resize(200, 24);
    combo.move(50, 50);
    combo.show();
    QSignalSpy activated(&combo, &CFilterComboBox::SignalActivated);
    CListView* popup = combo.FilterPopup();
    // The edit still shows "Door" from the current index; without clearing it the typed letters
    // would join that text and match nothing.
    combo.lineEdit()->clear();
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("cam"));
    ASSERT_TRUE(popup->isVisible());
    // Matching ignores case and looks anywhere in the name, so "cam" finds both "Camera 01" and
    // "IPCamera".
    EXPECT_EQ(popup->model()->rowCount(), 2);
    EXPECT_GE(popup->y(), combo.mapToGlobal(QPoint(0, 0)).y() + combo.height() - 2);
    QTest::keyClick(popup, Qt::Key_Down);
    // No row is selected when the pop-up opens, so the first Down lands on row 0 and not on row 1.
    EXPECT_EQ(popup->currentIndex().row(), 0);
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(combo.currentText().toStdString(), "Camera 01");
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.at(0).at(0).value<QModelIndex>().row(), 0);

    // No match: an open pop-up stays as it is.
    combo.lineEdit()->clear();
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("ip"));
    ASSERT_TRUE(popup->isVisible());
    const QRect before = popup->geometry();
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("zz"));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->geometry(), before);

    // Escape closes it until the next edit.
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    combo.lineEdit()->clear();
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("d"));
    EXPECT_TRUE(popup->isVisible());
    QTest::keyClick(popup, Qt::Key_Escape);

    // Near the screen's bottom it opens above.
    const QRect area = combo.screen()->availableGeometry();
    // Leaves fewer than 20 pixels under the 24-pixel combo, too few for the list.
    combo.move(50, area.bottom() - 40);
    combo.lineEdit()->clear();
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("a"));
    ASSERT_TRUE(popup->isVisible());
    EXPECT_LT(popup->geometry().bottom(), combo.mapToGlobal(QPoint(0, 0)).y() + 2);
}

TEST_P(WidgetTest, FilterPopupGeometryTable) {
    const QRect screen(0, 0, 800, 600);
    // Below when it fits, above when there is more room there, cut to it.
    EXPECT_EQ(CFilterComboBox::PopupGeometry(QPoint(10, 100), 200, 24, 150, 0, screen), QRect(10, 100, 200, 150));
    // Below, 560 + 150 would pass the bottom at 600. Above, the list ends 2 pixels inside the
    // 24-pixel combo: 560 - 24 - 150 + 2 = 388.
    EXPECT_EQ(CFilterComboBox::PopupGeometry(QPoint(10, 560), 200, 24, 150, 0, screen), QRect(10, 388, 200, 150));
    // Neither side holds 400. Below has more room, 599 - 300 = 299 against about 276 above, so the
    // list stays there and is cut to 299.
    EXPECT_EQ(CFilterComboBox::PopupGeometry(QPoint(10, 300), 200, 24, 400, 0, screen), QRect(10, 300, 200, 299));
    // The 80 is a least height and wins over 50. The left edge moves from 700 to 600 so that the
    // width of 200 ends at the screen's edge.
    EXPECT_EQ(CFilterComboBox::PopupGeometry(QPoint(700, 100), 200, 24, 50, 80, screen), QRect(600, 100, 200, 80));
    // Wider than the screen: the width is cut to 800 and the left edge pulled in from -30 to 0.
    EXPECT_EQ(CFilterComboBox::PopupGeometry(QPoint(-30, 100), 900, 24, 50, 0, screen), QRect(0, 100, 800, 50));
}

}  // namespace kelotest

/*
 * Checks dialogs, a title caption and combo boxes by driving real widgets and reading back their
 * texts, sizes, signals and tooltips. Cases written with TEST_P run once per parameter of
 * WidgetTest, and where the two builds differ, ForThisBuild takes the program's value first and
 * the library's second. A test that opens a modal dialog first installs a hook with AnswerDialogs;
 * the hook acts on the dialog in place of a user and its return value ends the run. Timed dialogs
 * are moved on with Step, and queued calls arrive when processEvents runs. Signal spies count from
 * their construction, so they are set up before the action they watch.
 */
#ifndef KELO_TESTS_UI_WIDGETS_DIALOGSHAREDTESTS_H
#define KELO_TESTS_UI_WIDGETS_DIALOGSHAREDTESTS_H

// The dialog frame, its dialogs and the combo boxes, as both builds run
// them. Modal runs are answered through CModalSeam's dialog hook.

#include "WidgetCases.h"
#include "WidgetTestSupport.h"

#include "Public/CModalSeam.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/Dialog/CBaseDialog.h"
#include "Public/Dialog/CInputInfoDlg.h"
#include "Public/Dialog/CLogBackup.h"
#include "Public/Dialog/CMutiroleDialog.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Dialog/CTitleWidget.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/GuiUtility.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <thread>
#include <vector>

namespace kelotest {

// A dialog hook that hands each run dialog to `answer` and returns its code.
inline CModalSeam::ScopedHooks AnswerDialogs(std::function<int(QDialog&)> answer) {
    // The message hook is left empty, so just dialog runs are answered. Callers keep the returned
    // object in a named local: a discarded temporary would be destroyed at the end of its own
    // statement, before a dialog could run. Variables the answer captures by reference are
    // declared ahead of that local, so they outlive it.
    return CModalSeam::ScopedHooks(CModalSeam::MessageHook(), std::move(answer));
}

// The toolkit file dialog a chooser runs: the dialog itself, or the one
// inside the library's frame.
inline QFileDialog* FileDialogOf(QDialog& dialog) {
    // findChild looks at descendants and not at the object itself, so the dialog has to be tried
    // first.
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
        return files;
    }
    // Null when the dialog neither is nor holds a file dialog; a hook must check for this before
    // choosing files.
    return dialog.findChild<QFileDialog*>();
}

// Finds a button by object name anywhere below the dialog. The result is null when no such button
// exists, so use it for buttons the dialog under test is known to have.
inline QPushButton* FrameButton(QWidget& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

// The two frames differ in their first and last flags, which is enough to change the button texts
// from Yes/No to Confirm/Cancel. The object name follows the visibility of the bottom bar, also
// after construction. It matters beyond this test because the style sheet selects frames by that
// name.
TEST_P(WidgetTest, FrameTextsAndNamesFollowItsFlags) {
    CBaseDialog yesNo(nullptr, true, true, true, false, false);
    EXPECT_EQ(FrameButton(yesNo, "m_pConfirmBtn")->text().toStdString(), "Yes");
    EXPECT_EQ(FrameButton(yesNo, "m_pCancelBtn")->text().toStdString(), "No");
    EXPECT_EQ(yesNo.objectName().toStdString(), "CBaseDialogClass2");
    CBaseDialog kept(nullptr, false, true, true, false, true);
    EXPECT_EQ(FrameButton(kept, "m_pConfirmBtn")->text().toStdString(), "Confirm");
    EXPECT_EQ(FrameButton(kept, "m_pCancelBtn")->text().toStdString(), "Cancel");
    EXPECT_EQ(kept.objectName().toStdString(), "CBaseDialogClass1");
    kept.SetBottomVisible(true);
    EXPECT_EQ(kept.objectName().toStdString(), "CBaseDialogClass2");
    kept.SetBottomVisible(false);
    EXPECT_EQ(kept.objectName().toStdString(), "CBaseDialogClass1");
    // A null content window is refused with false.
    EXPECT_FALSE(kept.SetContentWnd(nullptr));
}

// The designer forms carry the program's names; the library names each
// form itself before it is built, and puts its own measures over the frame's
// form after that.
TEST_P(WidgetTest, FormsCarryEachBuildsNamesAndMeasures) {
    // Each dialog's form is the first item in the layout of its set-up widget, so the test reads
    // the name there and not on the dialog.
    CInputInfoDlg input(nullptr);
    CProgress progress(nullptr);
    CLogBackup backup(nullptr);
    const struct {
        CBaseDialog* dialog;
        const char* program;
        const char* library;
    } forms[] = {
        {&input, "KeloUiForMac__CInputInfoClass", "CInputInfoClass"},
        {&progress, "KeloUiForMac__ProgressUi", "ProgressUi"},
        {&backup, "KeloUiForMac__UiLogBackup", "UiLogBackup"},
    };
    for (const auto& row : forms) {
        QLayoutItem* item = row.dialog->GetSetUpUiWidget()->layout()->itemAt(0);
        // itemAt gives null past the end of a layout; the fatal assertion stops the test before
        // the item is dereferenced.
        ASSERT_NE(item, nullptr) << row.program;
        EXPECT_EQ(item->widget()->objectName().toStdString(), ForThisBuild(row.program, row.library));
    }

    CBaseDialog frame(nullptr, true, true, true, true, true);
    // The maximise button exists in the program build alone, even though every flag is passed as
    // true here.
    EXPECT_EQ(frame.findChild<QPushButton*>(QStringLiteral("m_pMaxBtn")) != nullptr, !kKeloLibraryBuild);
    EXPECT_EQ(frame.findChild<QWidget*>(QStringLiteral("m_pTitleWidget"))->minimumHeight(), ForThisBuild(30, 0));
    auto* bottom = frame.findChild<QFrame*>(QStringLiteral("m_pBottomFrame"));
    EXPECT_EQ(bottom->frameShape(), ForThisBuild(QFrame::StyledPanel, QFrame::NoFrame));
    QPushButton* confirm = FrameButton(frame, "m_pConfirmBtn");
    EXPECT_EQ(confirm->minimumSize(), ForThisBuild(QSize(80, 24), QSize(90, 23)));
    // In the library the minimum and maximum are both 90 x 23, which fixes the size. The program
    // sets a minimum of 80 x 24 and leaves the maximum at Qt's unlimited default, so its button
    // can grow.
    EXPECT_EQ(confirm->maximumSize(), ForThisBuild(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), QSize(90, 23)));
    EXPECT_EQ(FrameButton(frame, "m_pCancelBtn")->minimumSize(), ForThisBuild(QSize(80, 24), QSize(90, 23)));
    EXPECT_EQ(FrameButton(frame, "m_pLeftBtn")->minimumSize(), ForThisBuild(QSize(101, 24), QSize(101, 23)));
    // The library keeps room under the bottom bar until a page fixes it.
    auto* grid = qobject_cast<QGridLayout*>(frame.layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->count(), ForThisBuild(3, 4));
    // In the library this takes the grid from 4 items to 3. The program's grid has 3 from the
    // start and the call must leave it so.
    frame.SetBottomFixLocation(true);
    EXPECT_EQ(grid->count(), 3);
}

// The sheet is in place as soon as the constructor returns, so the provider's path has to be set
// before a frame is built. A path that leads to no file gives an empty sheet and the dialog is
// still constructed.
TEST_P(WidgetTest, FrameWithoutItsStyleSheetFileIsUnstyled) {
    Provider().styleSheetPath = QStringLiteral("/nonexistent/qss/YKRemConfig.qss");
    CBaseDialog missing(nullptr, true, true, true, false, true);
    EXPECT_TRUE(missing.styleSheet().isEmpty());
    // The library's sheet, installed beside the test binaries.
    Provider().styleSheetPath = QCoreApplication::applicationDirPath() + QStringLiteral("/qss/YKRemConfig.qss");
    CBaseDialog styled(nullptr, true, true, true, false, true);
    EXPECT_TRUE(styled.styleSheet().contains(QLatin1String("#CBaseDialogClass2")));
}

// Covers three outcomes for a 300 pixel title with a 22 pixel right margin: too long for the room,
// short enough for the room but not when centred, and short enough for both. The room is 300 - 22
// = 278 pixels, and a centred caption may reach 150 - 22 = 128 pixels right of the middle.
TEST_P(WidgetTest, LongCaptionsAreCutToKeepClearOfTheCloseButton) {
    CTitleWidget title;
    title.SetTextMargins(0, 0, 22, 0);
    const QRect rect(0, 0, 300, 30);
    const QFontMetrics metrics(title.font());
    QString longCaption;
    // Measured with the title's own font, so the caption exceeds the full width whatever font the
    // machine provides.
    while (metrics.horizontalAdvance(longCaption) <= 300) {
        longCaption += QStringLiteral("Camera ");
    }
    title.SetTitle(longCaption);
    CTitleWidget::CaptionLayout layout = title.LayoutCaption(rect);
    // A caption too wide for the 278 pixels is set from the left inside the reduced rectangle and
    // cut with the single ellipsis character.
    EXPECT_TRUE(layout.alignment & Qt::AlignLeft);
    EXPECT_FALSE(layout.alignment & Qt::AlignHCenter);
    EXPECT_EQ(layout.rect, QRect(0, 0, 278, 30));
    EXPECT_TRUE(layout.text.endsWith(QChar(0x2026))) << layout.text.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(layout.text), 278);

    // Fits in the room, but centred it would run under the close button.
    QString reaching = QStringLiteral("W");
    // Stops at the widest run of W whose half width is at most 136, which lies between the 128
    // pixel limit and the 139 that is half the room. The two assertions after the loop confirm
    // that the font's W is narrow enough to land there; otherwise the case would test nothing.
    while (metrics.horizontalAdvance(reaching + QLatin1Char('W')) / 2 <= 150 - 22 + 8) {
        reaching += QLatin1Char('W');
    }
    ASSERT_GT(metrics.horizontalAdvance(reaching) / 2, 128);
    ASSERT_LE(metrics.horizontalAdvance(reaching), 278);
    title.SetTitle(reaching);
    layout = title.LayoutCaption(rect);
    // The caption stays centred in the full rectangle and loses characters until its half width is
    // below 128. This cut ends in one or two full stops, unlike the ellipsis character of the
    // left-aligned case.
    EXPECT_EQ(layout.alignment, Qt::AlignCenter);
    EXPECT_EQ(layout.rect, rect);
    EXPECT_TRUE(layout.text.endsWith(QLatin1Char('.'))) << layout.text.toStdString();
    EXPECT_LT(metrics.horizontalAdvance(layout.text) / 2, 128);
    EXPECT_FALSE(layout.text.endsWith(QStringLiteral("...")));

    title.SetTitle(QStringLiteral("Short"));
    EXPECT_EQ(title.LayoutCaption(rect).text.toStdString(), "Short");
}

// Runs one panel twice and compares the dialogs the hook received. The second run must reuse the
// first host, take the new title and still have the panel's size of 300 x 200.
TEST_P(WidgetTest, HostedPanelReusesItsDialog) {
    QWidget parent;
    auto* panel = new CMutiroleDialog(&parent);
    panel->resize(300, 200);
    std::vector<QDialog*> hosts;
    const auto hooks = AnswerDialogs([&](QDialog& dialog) {
        hosts.push_back(&dialog);
        // The dialog is pushed before the size is read, so the first run sees 1 and accepts while
        // the second sees 2 and rejects. ExecDialog passes these on as 1 and 0.
        return hosts.size() == 1 ? QDialog::Accepted : QDialog::Rejected;
    });
    EXPECT_EQ(panel->ExecDialog(&parent, QStringLiteral("First")), 1);
    EXPECT_EQ(panel->ExecDialog(&parent, QStringLiteral("Second")), 0);
    ASSERT_EQ(hosts.size(), 2u);
    EXPECT_EQ(hosts[0], hosts[1]);
    EXPECT_EQ(panel->HostDialog()->GetTitle().toStdString(), "Second");
    EXPECT_EQ(panel->HostDialog()->size(), QSize(300, 200));
}

TEST_P(WidgetTest, BorderPlacementTable) {
    for (const BorderPlacementCase& row : kBorderPlacementCases) {
        // A non-fatal check, so one wrong row does not hide the rest; the row's description is
        // printed with the failure.
        EXPECT_EQ(KELO_GUI_NS::GetBorderAvailablePosition(row.anchor, row.size, row.area), row.expected) << row.what;
    }
}

// Both boxes must give 0, the value of QDialog::Rejected, when closed from the title bar. For the
// question box this means that closing can't be taken for a yes.
TEST_P(WidgetTest, QuestionBoxClosedByItsCloseButtonAnswersNo) {
    const auto hooks = AnswerDialogs([](QDialog& dialog) {
        dialog.show();
        FrameButton(dialog, "m_pCloseBtn")->click();
        return dialog.result();
    });
    EXPECT_EQ(CWarningDlg::CheckMessageInfo(QStringLiteral("Delete"), QStringLiteral("Delete it?"), nullptr), 0);
    EXPECT_EQ(CWarningDlg::ShowMessageInfo(QStringLiteral("Note"), QStringLiteral("Done."), nullptr), 0);
}

// The box widens with its line as long as the screen holds it; a longer line
// wraps at the screen's edge instead of running out of the box.
TEST_P(WidgetTest, MessageBoxGrowsWithItsLineAndWrapsOnlyAtTheScreensEdge) {
    std::vector<QSize> sizes;
    std::vector<int> labelHeights;
    const auto hooks = AnswerDialogs([&](QDialog& dialog) {
        // The dialog is shown before it is measured, because the layout settles its size and the
        // label's height when it is shown.
        dialog.show();
        sizes.push_back(dialog.size());
        labelHeights.push_back(dialog.findChild<QLabel*>(QStringLiteral("m_pInfoLabel"))->height());
        return 0;
    });
    // The trailing space keeps repeated sentences apart and gives the wrapping a place to break.
    // At 27 characters each, two copies make 54 and twelve make 324.
    const QString sentence = QStringLiteral("The device did not answer. ");
    CWarningDlg::ShowMessageInfo(QStringLiteral("Note"), QStringLiteral("Saved."), nullptr);
    CWarningDlg::ShowMessageInfo(QStringLiteral("Note"), sentence.repeated(2), nullptr);
    CWarningDlg::ShowMessageInfo(QStringLiteral("Note"), sentence.repeated(12), nullptr);
    ASSERT_EQ(3u, sizes.size());
    EXPECT_EQ(sizes[0], QSize(302, 227));
    // One line, wider than the smallest box.
    EXPECT_GT(sizes[1].width(), 302);
    // An unchanged label height shows that the second text was given more width and not a second
    // line.
    EXPECT_EQ(labelHeights[1], labelHeights[0]);
    // Wider than the test screen's 800 pixels on one line: wrapped within it.
    const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    EXPECT_LE(sizes[2].width(), screenWidth);
    EXPECT_GT(sizes[2].width(), sizes[1].width());
    // A label at least three times as tall as the one-line label shows that the text took up
    // further lines and was not simply clipped at the screen's width.
    EXPECT_GE(labelHeights[2], 3 * labelHeights[0]);
}

// The dialog acts on requests when its period of 500 elapses, not when they are made. Return and
// Escape must not end it, and a period without a request leaves it open.
TEST_P(WidgetTest, BusyDialogEndsOnItsStopRequestAtThePeriod) {
    ChaseDialog busy(nullptr, QStringLiteral(":/images/Loading.gif"), QStringLiteral("Processing..."), true);
    busy.show();
    QSignalSpy accepted(&busy, &QDialog::accepted);
    QSignalSpy rejected(&busy, &QDialog::rejected);
    QSignalSpy cancel(&busy, &ChaseDialog::SignalCancel);
    QTest::keyClick(&busy, Qt::Key_Return);
    QTest::keyClick(&busy, Qt::Key_Escape);
    Step(500);
    EXPECT_EQ(accepted.count() + rejected.count(), 0);
    EXPECT_TRUE(busy.isVisible());

    busy.SetStopChase();
    Step(200);
    // Repeating the request must not restart the period: 200 and then 300 complete the same 500,
    // and the dialog is accepted there once.
    busy.SetStopChase();
    EXPECT_EQ(accepted.count(), 0);
    Step(300);
    EXPECT_EQ(accepted.count(), 1);
    Step(1000);
    EXPECT_EQ(accepted.count(), 1);

    busy.show();
    // A stop request made after a reject in the same period wins, so this run adds an acceptance
    // and no rejection.
    busy.OnSlotRejectChase();
    busy.SetStopChase();
    Step(500);
    EXPECT_EQ(accepted.count(), 2);
    EXPECT_EQ(rejected.count(), 0);

    busy.show();
    busy.OnSlotRejectChase();
    Step(500);
    EXPECT_EQ(rejected.count(), 1);
    // The spy has counted since the start, so the two reject requests in this test together
    // emitted SignalCancel once.
    EXPECT_EQ(cancel.count(), 1);

    // A worker's stop arrives queued and is seen at the next period.
    busy.show();
    QObject worker;
    // Renaming the object serves as the worker's signal; Qt emits it because the name really
    // changes, from empty to "done". The queued connection makes the slot run in the dialog's
    // thread.
    QObject::connect(&worker, &QObject::objectNameChanged, &busy, &ChaseDialog::SetStopChase, Qt::QueuedConnection);
    // Joining first guarantees that the request is already posted when the events are processed.
    // Delivery alone does not accept the dialog; the count stays at 2 until the period ends.
    std::thread([&worker] { worker.setObjectName(QStringLiteral("done")); }).join();
    QCoreApplication::processEvents();
    EXPECT_EQ(accepted.count(), 2);
    Step(500);
    EXPECT_EQ(accepted.count(), 3);
}

// Progress is given as a position and a total and shown as a percentage, 1 of 3 being 33. The
// dialog is accepted when it reaches 100 and not by the Return key.
TEST_P(WidgetTest, ProgressDialogShowsTruncatedPercentAndAcceptsAtTheEnd) {
    CProgress progress(nullptr);
    progress.show();
    auto* bar = progress.findChild<QProgressBar*>(QStringLiteral("pProgressBar"));
    ASSERT_NE(bar, nullptr);
    QSignalSpy accepted(&progress, &QDialog::accepted);
    QTest::keyClick(&progress, Qt::Key_Return);
    Step(100);
    EXPECT_EQ(accepted.count(), 0);
    progress.OnProgressChanged(1, 3);
    EXPECT_EQ(bar->value(), 33);
    // A total of zero has no percentage, so the report is ignored and the bar stays at 33.
    progress.OnProgressChanged(5, 0);
    EXPECT_EQ(bar->value(), 33);
    Step(300);
    EXPECT_EQ(accepted.count(), 0);

    // From a worker, over a queued connection.
    QObject worker;
    // The direct connection runs the lambda in the emitting worker thread, although its context
    // object belongs to the main thread. The inner queued call is therefore the one that crosses
    // threads.
    QObject::connect(
        &worker, &QObject::objectNameChanged, &progress,
        [&progress](const QString&) {
            // The method is looked up by name and argument type at run time, so both strings must
            // match its declaration. A queued argument is copied through Qt's type system, which
            // needs ProgressInfo to be registered under this name.
            QMetaObject::invokeMethod(&progress, "OnProgressChanged", Qt::QueuedConnection,
                                      QArgument<ProgressInfo>("ProgressInfo", ProgressInfo{3, 3}));
        },
        Qt::DirectConnection);
    std::thread([&worker] { worker.setObjectName(QStringLiteral("done")); }).join();
    // The thread has finished, yet nothing changes before the main thread processes its events.
    EXPECT_EQ(accepted.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), 100);
    EXPECT_EQ(accepted.count(), 1);
    // Finished: the ticks no longer accept it again.
    Step(500);
    EXPECT_EQ(accepted.count(), 1);

    CProgress over(nullptr);
    over.show();
    QSignalSpy overAccepted(&over, &QDialog::accepted);
    // 7 of 5 would be 140 percent; the bar stops at 100 and the dialog is accepted within the
    // call, without a tick.
    over.OnProgressChanged(7, 5);
    EXPECT_EQ(over.findChild<QProgressBar*>(QStringLiteral("pProgressBar"))->value(), 100);
    EXPECT_EQ(overAccepted.count(), 1);
}

// A name of spaces counts as empty: confirming it shows a tip, emits nothing and leaves the dialog
// open.
TEST_P(WidgetTest, NameDialogRefusesABlankName) {
    CInputInfoDlg input(nullptr);
    input.show();
    QSignalSpy named(&input, &CInputInfoDlg::ClickedOKSig);
    input.SetName(QStringLiteral("   "));
    FrameButton(input, "m_pConfirmBtn")->click();
    EXPECT_EQ(named.count(), 0);
    EXPECT_TRUE(input.isVisible());
    EXPECT_EQ(CToolTip::text().toStdString(), "Name cannot be empty.");
    input.SetName(QStringLiteral("  Gate 7 "));
    FrameButton(input, "m_pConfirmBtn")->click();
    ASSERT_EQ(named.count(), 1);
    // Outer spaces are trimmed and the one inside the name is kept. The dialog is still open after
    // a valid name, so emitting ClickedOKSig does not close it.
    EXPECT_EQ(named.at(0).at(0).toString().toStdString(), "Gate 7");
    EXPECT_TRUE(input.isVisible());
}

TEST_P(WidgetTest, LogBackupNeedsAPath) {
    CLogBackup backup(nullptr);
    backup.show();
    QSignalSpy paths(&backup, &CLogBackup::SignalAccepted);
    QSignalSpy accepted(&backup, &QDialog::accepted);
    FrameButton(backup, "m_pConfirmBtn")->click();
    EXPECT_EQ(CToolTip::text().toStdString(), "File path cannot be empty.");
    EXPECT_EQ(accepted.count(), 0);
    // The first item added to an empty combo box becomes its current one, so no selection is
    // needed before confirming.
    backup.PathBox()->addItem(QStringLiteral("/tmp/log.xml"));
    FrameButton(backup, "m_pConfirmBtn")->click();
    ASSERT_EQ(paths.count(), 1);
    EXPECT_EQ(paths.at(0).at(0).toString().toStdString(), "/tmp/log.xml");
    // Unlike the name dialog, this one ends itself: the path signal is emitted and the dialog is
    // accepted from the same click.
    EXPECT_EQ(accepted.count(), 1);
}

// The builds put the tip in different places. The program gives the box the text of its current
// item and leaves plain items without one; the library gives each plain item its own text and the
// box none. A tip passed to AddItem is stored on the item in both.
TEST_P(WidgetTest, ComboBoxTips) {
    CComboBox combo;
    combo.addItem(QStringLiteral("Main stream"));
    combo.addItem(QStringLiteral("Sub stream"));
    combo.AddItem(QStringLiteral("Third"), QStringLiteral("Third stream"));
    combo.setCurrentIndex(1);
    EXPECT_EQ(combo.toolTip().toStdString(), ForThisBuild(std::string("Sub stream"), std::string()));
    EXPECT_EQ(combo.itemData(0, Qt::ToolTipRole).toString().toStdString(),
              ForThisBuild(std::string(), std::string("Main stream")));
    EXPECT_EQ(combo.itemData(2, Qt::ToolTipRole).toString().toStdString(), "Third stream");
}

TEST_P(WidgetTest, EditableComboOpensOnlyFromItsArrow) {
    CComboBox combo;
    combo.setEditable(true);
    combo.addItems({QStringLiteral("One"), QStringLiteral("Two")});
    combo.resize(200, 24);
    combo.show();
    // In a box 200 pixels wide, x = 10 lies in the text part, well away from the arrow. The event
    // is sent to the combo itself and not to its line edit.
    QTest::mouseClick(&combo, Qt::LeftButton, {}, QPoint(10, 12));
    EXPECT_FALSE(combo.view()->isVisible());
}

TEST_P(WidgetTest, PathSuffixTable) {
    for (const FilterSuffixCase& row : kFilterSuffixCases) {
        // The filter text is decoded as UTF-8, and the raw filter is printed to identify a failing
        // row.
        EXPECT_EQ(CPathComboBox::FilterSuffix(QString::fromUtf8(row.filter)).toStdString(), row.suffix) << row.filter;
    }
}

// Takes one box through file modes 0, 2 and 3, with the hook selecting names in a temporary
// folder. The steps build on each other: a choice replaces what the box held, so later counts also
// prove that earlier entries are gone.
TEST_P(WidgetTest, PathComboHoldsWhatTheChooserGives) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString base = folder.path() + QLatin1Char('/');
    QStringList answers;  // what the next chooser selects; empty: cancel
    QString title;
    int runs = 0;
    const auto hooks = AnswerDialogs([&](QDialog& dialog) {
        ++runs;
        title = dialog.windowTitle();
        QFileDialog* files = FileDialogOf(dialog);
        if (files == nullptr || answers.isEmpty()) {
            return int(QDialog::Rejected);
        }
        // Bare names are resolved against the dialog's directory, so it has to be set before a
        // name is selected.
        files->setDirectory(folder.path());
        QStringList quoted;
        for (const QString& name : answers) {
            // Qt's file dialog reads several names from one string when each is in double quotes,
            // as in "a.wav" "b.wav". A single name is passed without them.
            quoted << QLatin1Char('"') + name + QLatin1Char('"');
        }
        files->selectFile(answers.size() == 1 ? answers.first() : quoted.join(QLatin1Char(' ')));
        return int(QDialog::Accepted);
    });
    CPathComboBox box;
    box.resize(200, 24);
    box.SetFilter(QStringLiteral("XML(*.xml)"));
    box.SetFileMode(0);
    // No such file exists, so mode 0 accepts a new name. It comes back with the filter's suffix
    // added, while "log.xml" below already has one and is not given a second.
    answers = QStringList{QStringLiteral("backup")};
    box.showPopup();
    EXPECT_EQ(box.currentText(), base + QStringLiteral("backup.xml"));
    EXPECT_EQ(box.toolTip(), box.currentText());
    answers = QStringList{QStringLiteral("log.xml")};
    box.showPopup();
    EXPECT_EQ(box.count(), 1);
    EXPECT_EQ(box.currentText(), base + QStringLiteral("log.xml"));

    // The suffix follows the filter in force at the time of the choice: "bell" becomes "bell.wav".
    box.SetFilter(QStringLiteral("Audio (*.wav)"));
    answers = QStringList{QStringLiteral("bell")};
    box.showPopup();
    EXPECT_EQ(box.currentText(), base + QStringLiteral("bell.wav"));

    // Cancelled: nothing changes.
    answers.clear();
    box.showPopup();
    EXPECT_EQ(box.currentText(), base + QStringLiteral("bell.wav"));

    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("clips")));
    box.SetFileMode(2);
    answers = QStringList{QStringLiteral("clips")};
    box.showPopup();
    EXPECT_EQ(title.toStdString(), "Select Directory");
    // A chosen directory is stored with a trailing slash.
    EXPECT_EQ(box.currentText(), base + QStringLiteral("clips/"));

    for (const char* name : {"a.wav", "b.wav"}) {
        QFile file(base + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    box.SetFileMode(3);
    answers = QStringList{QStringLiteral("a.wav"), QStringLiteral("b.wav")};
    box.showPopup();
    // Two items and not three: the directory chosen before has been replaced by one entry per
    // file, in the order selected.
    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.itemText(0), base + QStringLiteral("a.wav"));
    EXPECT_EQ(box.itemText(1), base + QStringLiteral("b.wav"));

    // Only the strip of the arrow opens the chooser.
    box.show();
    const int before = runs;
    // An empty answer makes the hook cancel, so the clicks below change the run count and leave
    // the paths alone.
    answers.clear();
    // The box is 200 pixels wide: a click at x = 176 must not open the chooser and one at x = 195
    // must.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 24, 12));
    EXPECT_EQ(runs, before);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 5, 12));
    EXPECT_EQ(runs, before + 1);

    // Space neither types nor opens.
    box.setEditable(true);
    box.setEditText(QStringLiteral("ab"));
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(box.currentText().toStdString(), "ab");
    EXPECT_EQ(runs, before + 1);
}

// A form's path box is narrower than most paths and draws them elided: the
// path it shows is its tooltip however the path came in (a page fills it
// from its settings, a chooser of several files leaves several), while a
// hint the form gives stands until a path is shown and comes back to none.
TEST_P(WidgetTest, PathComboNamesTheShownPathInItsTooltip) {
    const QString deep = QStringLiteral("/home/operator/firmware/recorders/hall/2027-01/digicap.dav");
    const QString other = QStringLiteral("/home/operator/firmware/recorders/lobby/digicap.dav");
    CPathComboBox box;
    box.resize(120, 24);
    box.setToolTip(QStringLiteral("Max size is 128*128."));
    box.addItem(deep);
    EXPECT_EQ(box.toolTip().toStdString(), deep.toStdString()) << "filled by the page";
    box.addItem(other);
    // Adding a second path leaves the first one current, so the tooltip changes with the index and
    // not with the insertion.
    box.setCurrentIndex(1);
    EXPECT_EQ(box.toolTip().toStdString(), other.toStdString()) << "another of several shown";
    box.clear();
    // The form's hint was replaced when a path was shown, and clearing the box does not bring it
    // back.
    EXPECT_TRUE(box.toolTip().isEmpty()) << "no path, no path named";

    box.setToolTip(QStringLiteral("Max size is 128*128."));
    box.addItem(deep);
    box.ClearAll();
    EXPECT_TRUE(box.toolTip().isEmpty());
    box.setToolTip(QStringLiteral("Max size is 128*128."));
    // Clearing a box that shows no path must leave the hint in place; just a tooltip that names a
    // path is removed.
    box.clear();
    EXPECT_EQ(box.toolTip().toStdString(), "Max size is 128*128.") << "the form's hint while no path was shown";
}

}  // namespace kelotest

#endif

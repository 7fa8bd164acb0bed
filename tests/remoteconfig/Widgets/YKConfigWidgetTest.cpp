// The library's build of the widget library: the shared cases and what only
// the library does.
#include "widgets/WidgetSharedTests.h"

#include "CFileDialog.h"
#include "CLibraryProvider.h"
#include "ConfigFileManager.h"
#include "CutTexts.h"
#include "Public/CSingleton.h"
#include "Public/ProgramFont.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QScreen>
#include <QMenu>

namespace kelotest {

INSTANTIATE_TEST_SUITE_P(Library, WidgetTest, ::testing::Values(KeloBuild::Library), BuildName);

TEST_P(WidgetTest, TheLibrarysProviderIsTheWidgetLibrarysProvider) {
    YKConfig::CLibraryProvider provider;
    YKConfig::CVariantProvider::Install(&provider);
    EXPECT_EQ(&YKConfig::CWidgetProvider::Get(), &provider);
}

TEST_P(WidgetTest, PasswordEditMenuHasNoCutCopyOrPaste) {
    CPasswordLineEdit edit;
    edit.setText(QStringLiteral("secret"));
    edit.show();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), edit.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&edit, &event);
    auto* menu = edit.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QStringList names;
    for (QAction* action : menu->actions()) {
        names << (action->isSeparator() ? QStringLiteral("-") : action->text().section(QLatin1Char('\t'), 0, 0));
    }
    EXPECT_EQ(names.join(QLatin1Char('|')).toStdString(), "&Undo|&Redo|Delete|-|Select All");
    menu->close();
}

TEST_P(WidgetTest, LibraryFrameSwallowsEscapeAndLeavesReturnToTheDefaultButton) {
    CBaseDialog dialog(nullptr, true, true, true, false, true);
    dialog.show();
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    FrameButton(dialog, "m_pCancelBtn")->setDefault(true);
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(accepted.count(), 0);
    EXPECT_EQ(rejected.count(), 1);
}

TEST_P(WidgetTest, LibraryFrameSizing) {
    CBaseDialog dialog(nullptr, true, true, true, false, true);
    auto* content = new QGridLayout(dialog.GetSetUpUiWidget());
    content->setContentsMargins(9, 5, 11, 3);
    content->setSpacing(10);
    QLayout* bottom = dialog.findChild<QFrame*>(QStringLiteral("m_pBottomFrame"))->layout();
    bottom->setContentsMargins(7, 4, 7, 0);
    dialog.SetBottomLayout();
    // Right from the content's right, bottom from its top; the spacing (10)
    // differs from 3 + 4 and exceeds 3, so the top becomes 10 - 5.
    EXPECT_EQ(bottom->contentsMargins(), QMargins(7, 5, 11, 5));
    auto* bottomFrame = dialog.findChild<QFrame*>(QStringLiteral("m_pBottomFrame"));
    EXPECT_EQ(bottomFrame->minimumHeight(), FrameButton(dialog, "m_pConfirmBtn")->height() + 10);

    dialog.RemoveMargin();
    dialog.SetFixedSizeWithMargin(288, 55);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.width(), 288);
    EXPECT_EQ(dialog.height(), 55 + bottomFrame->height());

    Provider().windowSize = QSize(5000, 4000);
    dialog.SetWndProperty();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(dialog.width(), qMax(800, area.width()));
    EXPECT_EQ(dialog.height(), qMax(600, area.height()));
    Provider().windowSize = QSize(300, 200);
    dialog.SetWndProperty();
    EXPECT_EQ(dialog.size(), QSize(800, 600));
}

TEST_P(WidgetTest, LibraryPathComboAsksTheLibrarysFileChooser) {
    YKConfig::CLibraryProvider provider;
    YKConfig::CVariantProvider::Install(&provider);
    QString title;
    bool framed = false;
    QFileDialog::Options options;
    const auto hooks = AnswerDialogs([&](QDialog& dialog) {
        framed = qobject_cast<YKConfig::CFileDialog*>(&dialog) != nullptr;
        title = dialog.windowTitle();
        QFileDialog* files = FileDialogOf(dialog);
        options = files->options();
        files->selectFile(QStringLiteral("/tmp/picked.txt"));
        return int(QDialog::Accepted);
    });
    CPathComboBox box;
    box.SetPathTitle(QStringLiteral("Pick"));
    box.SetFileMode(1);
    box.showPopup();
    EXPECT_TRUE(framed);
    EXPECT_EQ(title.toStdString(), "Pick");
    EXPECT_TRUE(options & QFileDialog::DontUseNativeDialog);
    EXPECT_TRUE(options & QFileDialog::ReadOnly);
    EXPECT_EQ(box.currentText().toStdString(), "/tmp/picked.txt");
}

TEST_P(WidgetTest, LibraryDialogsTakeTheSettingsLocale) {
    YKConfig::CLibraryProvider provider;
    YKConfig::CVariantProvider::Install(&provider);
    CBaseDialog dialog(nullptr, true, true, true, false, true);
    EXPECT_EQ(dialog.locale(), YKConfig::CSingleton<YKConfig::ConfigFileManager>::Instance()->GetConfigLocale());
}

// The library's alarm schedule editor keeps its fixed width: at the
// program's font every template's name fits beside its radio button and
// the holiday row's name beside its row.
TEST_P(WidgetTest, LibraryScheduleEditorReadsWholeAtTheProgramsFont) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    {
        ScheduleTemplates templates;
        ScheduleWidget dialog(ScheduleWidget::OptAlarm | ScheduleWidget::OptConfirm, true, nullptr, false);
        dialog.show();
        QCoreApplication::processEvents();
        const std::vector<std::string> cut = DescribeEachCutText(FindCutTexts(&dialog));
        EXPECT_TRUE(cut.empty()) << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
        // Its design's size, grown only where the form needs more.
        ASSERT_NE(nullptr, dialog.layout());
        EXPECT_EQ(QSize(885, 490).expandedTo(dialog.layout()->minimumSize()), dialog.size());
        EXPECT_EQ(885, dialog.width());
    }
    QApplication::setFont(before);
}

}  // namespace kelotest

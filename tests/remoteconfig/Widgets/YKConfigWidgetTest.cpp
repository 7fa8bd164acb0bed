// The library's build of the widget library: the shared cases and what only
// the library does.
#include "../../ui/Widgets/WidgetSharedTests.h"

#include "CLibraryProvider.h"

#include <QContextMenuEvent>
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

}  // namespace kelotest

// Sheet page: the widgets only the program has.
#include "Public/GuiVariant.h"

// Puts the program's line edits and tool buttons on one page, and refuses to compile in the
// library build. The build callback makes each widget as a child of the page, gives it the text or
// button that brings out one state, and adds it to the grid. The empty and the filled form of an
// edit stand next to each other.
static_assert(!kKeloLibraryBuild, "a page of the program's own widgets");

#include <QGridLayout>

#include "CSheetPages.h"
#include "Public/Button/CToolButton.h"
#include "Public/Button/CUserToolButton.h"
#include "Public/LineEdit/CFancyLineEdit.h"
#include "Public/LineEdit/CFilterLineEdit.h"
#include "Public/LineEdit/CSearchLineEdit.h"

namespace {

const CSheetPages::Registration kProgramPage({
    QStringLiteral("programwidgets"),
    [](QWidget* page, QGridLayout* grid) {
        auto* filled = new CFilterLineEdit(page);
        filled->setText(QStringLiteral("Lobby"));
        filled->setMinimumWidth(180);
        auto* empty = new CFilterLineEdit(page);
        empty->setMinimumWidth(180);
        CSheetPages::AddRow(grid, QStringLiteral("CFilterLineEdit"), {filled, empty});
        auto* fancy = new CFancyLineEdit(page);
        // The picture and the visibility of a side button are separate settings, so both calls are
        // made for the left side; the right side is not touched.
        fancy->SetButtonPixmap(CFancyLineEdit::Left, QPixmap(QStringLiteral(":/images/public/lineEdit/EditClear.png")));
        fancy->SetButtonVisible(CFancyLineEdit::Left, true);
        fancy->setText(QStringLiteral("Left button"));
        fancy->setMinimumWidth(180);
        CSheetPages::AddRow(grid, QStringLiteral("CFancyLineEdit"), {fancy});
        auto* search = new CSearchLineEdit(page);
        auto* searchFilled = new CSearchLineEdit(page);
        // The text goes into the CFilterLineEdit inside the search edit. findChild searches all
        // descendants and returns null if there is none, so this line depends on the search edit
        // creating one in its constructor.
        searchFilled->findChild<CFilterLineEdit*>()->setText(QStringLiteral("Entrance"));
        CSheetPages::AddRow(grid, QStringLiteral("CSearchLineEdit"), {search, searchFilled});
        auto* tool = new CToolButton(page);
        tool->setText(QStringLiteral("Tool"));
        auto* user = new CUserToolButton(page);
        user->setText(QStringLiteral("User"));
        CSheetPages::AddRow(grid, QStringLiteral("CToolButton, CUserToolButton"), {tool, user});
    },
    nullptr,
});

}  // namespace

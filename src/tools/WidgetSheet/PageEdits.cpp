// Sheet pages: the radio-edit entries and the line edits both builds have,
// the validating edit with its hint, and the spin box.
#include <QGridLayout>
#include <QTest>

#include "CSheetPages.h"
#include "Public/Button/CRadioEditComb.h"
#include "Public/LineEdit/CLineEdit.h"
#include "Public/LineEdit/CPasswordLineEdit.h"
#include "Public/LineEdit/CValidateLineEdit.h"
#include "Public/Validator/CIntSpinBox.h"

using namespace KELO_GUI_NS;

namespace {

// Builds one entry in the given form. Every row of the page uses it, so the entries differ only in
// form, text and selection.
CRadioEditComb* Entry(QWidget* page, CRadioEditComb::ShowOption option, const QString& text, bool selected) {
    auto* entry = new CRadioEditComb(page);
    // The form is chosen first, so the selection and the text are applied to an entry that already
    // is a radio, an edit or a label.
    entry->SetShowOption(option);
    entry->SetSelected(selected, true);
    entry->SetText(text);
    return entry;
}

const CSheetPages::Registration kRadioEditPage({
    QStringLiteral("radioedit"),
    [](QWidget* page, QGridLayout* grid) {
        using Option = CRadioEditComb;
        // The three cases are not selected, selected, and a text meant to be too long for its
        // entry.
        CSheetPages::AddRow(grid, QStringLiteral("radio"),
                            {Entry(page, Option::ShowRadio, QStringLiteral("Schedule"), false),
                             Entry(page, Option::ShowRadio, QStringLiteral("Selected"), true),
                             Entry(page, Option::ShowRadio, QStringLiteral("A very long entry name to elide"), false)});
        // The second edit is selected but gets an empty text, so the form is also seen with
        // nothing typed.
        CSheetPages::AddRow(grid, QStringLiteral("edit"),
                            {Entry(page, Option::ShowEdit, QStringLiteral("Editable"), false),
                             Entry(page, Option::ShowEdit, QString(), true)});
        CSheetPages::AddRow(grid, QStringLiteral("label"),
                            {Entry(page, Option::ShowLabel, QStringLiteral("Label"), false),
                             Entry(page, Option::ShowLabel, QStringLiteral("Selected label"), true)});
    },
    nullptr,
});

// Fits any edit class that can be built from a parent widget and has setText() and
// setMinimumWidth(). Callers pass {} as the text to get an empty edit, which still keeps the 160
// pixel width.
template <class Edit>
Edit* MakeEdit(QWidget* page, const QString& text) {
    auto* edit = new Edit(page);
    edit->setText(text);
    edit->setMinimumWidth(160);
    return edit;
}

const CSheetPages::Registration kEditsPage({
    QStringLiteral("edits"),
    [](QWidget* page, QGridLayout* grid) {
        CSheetPages::AddRow(grid, QStringLiteral("CLineEdit"),
                            {MakeEdit<CLineEdit>(page, QStringLiteral("Camera 01")), MakeEdit<CLineEdit>(page, {})});
        CSheetPages::AddRow(
            grid, QStringLiteral("CPasswordLineEdit"),
            {MakeEdit<CPasswordLineEdit>(page, QStringLiteral("secret")), MakeEdit<CPasswordLineEdit>(page, {})});
        auto* spin = new CIntSpinBox(page);
        // The range goes before the value because a Qt spin box forces its value into the current
        // range, 0 to 99 by default. The 64 here would survive either order, but 200 set first
        // would become 99.
        spin->setRange(0, 255);
        spin->setValue(64);
        auto* readOnly = new CIntSpinBox(page);
        readOnly->setRange(0, 255);
        readOnly->setValue(8);
        readOnly->SetInputReadOnly(true);
        CSheetPages::AddRow(grid, QStringLiteral("CIntSpinBox (editable, read-only text)"), {spin, readOnly});
        // Last, with room below for its hint.
        auto* validating = MakeEdit<CValidateLineEdit>(page, QStringLiteral("Gate"));
        // Only this edit is named, so the slash typed after showing reaches it and not the empty
        // one beside it.
        validating->setObjectName(QStringLiteral("hinted"));
        CSheetPages::AddRow(grid, QStringLiteral("CValidateLineEdit (hint)"),
                            {validating, MakeEdit<CValidateLineEdit>(page, {})});
        // rowCount() is one past the last row, so the height goes to a new empty row. In a grid
        // that starts empty, the four rows above take 1 to 4 and the 70 pixels go to row 5. Called
        // before the last AddRow, it would not leave the room below that row.
        grid->setRowMinimumHeight(grid->rowCount(), 70);
        page->setMinimumWidth(800);
    },
    [](QWidget* page) {
        // A refused slash raises the edit's hint at its corner.
        auto* validating = page->findChild<CValidateLineEdit*>(QStringLiteral("hinted"));
        validating->setFocus();
        // Puts the cursor after \"Gate\" and drops any selection, so the slash is tried as
        // \"Gate/\" and does not replace selected text.
        validating->end(false);
        // Sent as a key press because Qt does not validate text given to setText(); only typed
        // input can be refused.
        QTest::keyClicks(validating, QStringLiteral("/"));
    },
});

}  // namespace

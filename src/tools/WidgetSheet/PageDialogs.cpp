// Sheet pages: the dialog frame and its dialogs, and the combo boxes both
// builds have. Dialogs are drawn in the page as plain child widgets.
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "CSheetPages.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/Dialog/CBaseDialog.h"
#include "Public/Dialog/CInputInfoDlg.h"
#include "Public/Dialog/CLogBackup.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/Dialog/ChaseDialog.h"

using namespace KELO_GUI_NS;

namespace {

// Only `bottom` varies among the constructor's flags, so two frames with the same title differ
// just by the bar.
CBaseDialog* Frame(QWidget* page, bool bottom, const QString& title) {
    auto* frame = CSheetPages::Embedded(new CBaseDialog(page, bottom, true, true, false, true));
    frame->SetTitle(title);
    frame->SetShowCloseBtn(true);
    // The size is fixed so that a long title cannot widen the frame and has to be shortened, which
    // the row of long captions relies on.
    frame->setFixedSize(300, 170);
    // The label is created with the frame as its parent, so it is deleted along with it.
    frame->SetContentWnd(new QLabel(QStringLiteral("Content"), frame));
    return frame;
}

// One flag picks the title, the text and the bottom bar together: a question shows the bar, a
// plain message hides it.
CWarningDlg* Message(QWidget* page, bool question) {
    auto* box = CSheetPages::Embedded(new CWarningDlg(page));
    box->SetTitle(question ? QStringLiteral("Delete") : QStringLiteral("Note"));
    box->SetText(question ? QStringLiteral("Delete the selected device?") : QStringLiteral("The backup is done."));
    box->SetShowCloseBtn(true);
    box->SetBottomVisible(question);
    return box;
}

const CSheetPages::Registration kFramesPage({
    QStringLiteral("dialogframes"),
    [](QWidget* page, QGridLayout* grid) {
        CSheetPages::AddRow(
            grid, QStringLiteral("CBaseDialog (no bar, bar)"),
            {Frame(page, false, QStringLiteral("Device")), Frame(page, true, QStringLiteral("Device"))});
        // Two titles of very different length meet the same 300 pixel wide frame, to show how each
        // is shortened.
        CSheetPages::AddRow(grid, QStringLiteral("long captions (cut, dotted)"),
                            {Frame(page, true,
                                   QStringLiteral("Configuration of the recording schedule of camera 12 "
                                                  "in the east wing")),
                             Frame(page, true, QStringLiteral("Remote configuration of Gate"))});
    },
    nullptr,
});

const CSheetPages::Registration kMessagesPage({
    QStringLiteral("dialogmessages"),
    [](QWidget* page, QGridLayout* grid) {
        CSheetPages::AddRow(grid, QStringLiteral("CWarningDlg (message, question)"),
                            {Message(page, false), Message(page, true)});
        auto* busy = CSheetPages::Embedded(
            new ChaseDialog(page, QStringLiteral(":/images/Loading.gif"), QStringLiteral("Processing..."), true));
        auto* progress = CSheetPages::Embedded(new CProgress(page));
        progress->SetProgressText(QStringLiteral("Exporting..."));
        // One step of three is 33%, the figure given in the row's caption.
        progress->OnProgressChanged(1, 3);
        CSheetPages::AddRow(grid, QStringLiteral("ChaseDialog, CProgress 33%"), {busy, progress});
    },
    nullptr,
});

const CSheetPages::Registration kInputPage({
    QStringLiteral("dialoginputs"),
    [](QWidget* page, QGridLayout* grid) {
        auto* input = CSheetPages::Embedded(new CInputInfoDlg(page));
        // The build and after-show functions share no variables, only the page, so the dialog is
        // found again by this name. A change here has to be made in the lookup below as well.
        input->setObjectName(QStringLiteral("sheetInput"));
        input->SetTitle(QStringLiteral("Add Group"));
        // A single space is a name that is not empty yet still blank. This is the case whose hint
        // is raised when OK is triggered after the page is shown.
        input->SetName(QStringLiteral(" "));
        auto* backup = CSheetPages::Embedded(new CLogBackup(page));
        backup->PathBox()->addItem(QStringLiteral("/home/operator/Log.xml"));
        CSheetPages::AddRow(grid, QStringLiteral("CInputInfoDlg (blank), CLogBackup"), {input, backup});
    },
    [](QWidget* page) {
        // The blank name's hint.
        if (auto* input = page->findChild<CInputInfoDlg*>(QStringLiteral("sheetInput"))) {
            // The OK handler is called directly, without a mouse click. It runs here and not in
            // the build function because the hint is raised on a page that is already shown.
            input->ClickedOKBtn();
        }
    },
});

const CSheetPages::Registration kCombosPage({
    QStringLiteral("combos"),
    [](QWidget* page, QGridLayout* grid) {
        auto* plain = new CComboBox(page);
        // The first item added to an empty combo box becomes the current one, so the closed box
        // reads \"Main stream\" and the second item is seen only in its list.
        plain->addItem(QStringLiteral("Main stream"));
        plain->addItem(QStringLiteral("Sub stream"));
        plain->setMinimumWidth(180);
        auto* editable = new CComboBox(page);
        // Made editable before the item is added; as the first item it becomes current, and its
        // text then stands in the edit field.
        editable->setEditable(true);
        editable->addItem(QStringLiteral("192.168.1.64"));
        editable->setMinimumWidth(180);
        CSheetPages::AddRow(grid, QStringLiteral("CComboBox (plain, editable)"), {plain, editable});
        auto* path = new CPathComboBox(page);
        path->addItem(QStringLiteral("/home/operator/Log.xml"));
        path->setMinimumWidth(260);
        auto* folder = new CPathComboBox(page);
        // No item is added to this one, so it shows the edit field with nothing in it, beside the
        // box that holds a path.
        folder->setEditable(true);
        folder->setMinimumWidth(260);
        CSheetPages::AddRow(grid, QStringLiteral("CPathComboBox (file, empty editable)"), {path, folder});
    },
    nullptr,
});

}  // namespace

// Sheet pages: tables and trees with their check boxes and cell editors, and
// the date and time editors with their pop-ups.
#include <QComboBox>
#include <QGridLayout>
#include <QTableWidget>

#include "CSheetPages.h"
#include "Public/Calendar/CCalendarTimePopup.h"
#include "Public/DateTimeEdit/CComplexCalendarTimePopup.h"
#include "Public/DateTimeEdit/CComplexCalendarTimePopupForm.h"
#include "Public/DateTimeEdit/CDateEdit.h"
#include "Public/DateTimeEdit/CDateTimeEdit.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/CTreeView.h"
#include "Public/Table/TableItemRoles.h"

using namespace KELO_GUI_NS;

namespace {

// Serves two pages, one of tables and trees and one of date and time editors, that share this
// fixed moment so that they look the same on any day. In each, the first callback builds and fills
// the widgets, and the second opens editors or pop-ups on them. The second finds its widgets by
// object name, so the names set in the helpers and those searched for must stay equal. The moment
// is defined above both registrations and is therefore initialised before them.
const QDateTime kSheetMoment(QDate(2024, 3, 15), QTime(10, 17, 42));

// Cameras with a checked, an unchecked and a checked row: the header's box
// shows the partial state. Column 2 holds buttons, 3 choices, 4 dates, 5 a
// name limited to 16 bytes.
CTableView* CameraTable(QWidget* page) {
    auto* view = new CTableView(page);
    view->setMinimumSize(620, 150);
    view->SetHeaderLabels({QStringLiteral("  Camera"), QStringLiteral("Address"), QStringLiteral("Action"),
                           QStringLiteral("Stream"), QStringLiteral("Since"), QStringLiteral("Name")});
    view->SetHeaderCheckState(0, false);
    // One list of choices serves all three rows; QVariant::fromValue wraps it for the model.
    QList<CUserDataInterface> streams;
    for (const char* text : {"Main", "Sub"}) {
        CUserDataInterface choice;
        choice.SetData(QString::fromLatin1(text), Qt::DisplayRole);
        streams << choice;
    }
    for (int row = 0; row < 3; ++row) {
        // Adds the row first, since the calls below address its cells by row number.
        view->AddBottomLevelItem();
        view->SetText(row, 0, QStringLiteral("Camera %1").arg(row + 1));
        view->SetCheckState(row, 0, row != 1);
        view->SetText(row, 1, QStringLiteral("192.0.2.%1").arg(10 + row));
        view->SetButtonState(row, 2, QStringLiteral("Delete"), QIcon());
        // The choices and the shown text are separate data: the role feeds the editor, while
        // SetText decides what the closed cell shows.
        view->SetUserDefineData(row, 3, QVariant::fromValue(streams), TableRole::ComboChoices);
        view->SetText(row, 3, QStringLiteral("Main"));
        // Each row goes back one more day, so row 2 lies two days before kSheetMoment. The role
        // keeps the full date and time; the text shows only the date.
        view->SetUserDefineData(row, 4, kSheetMoment.addDays(-row), TableRole::DateTime);
        view->SetText(row, 4, kSheetMoment.addDays(-row).date().toString(QStringLiteral("yyyy-MM-dd")));
        view->SetText(row, 5, QStringLiteral("Gate %1").arg(row + 1));
        view->SetMaxLength(row, 5, 16);
        view->SetFlags(row, 5, 57 | Qt::ItemIsEditable);
    }
    view->setObjectName(QStringLiteral("SheetCameraTable"));
    return view;
}

// Two groups: one partially checked, one fully checked.
CTreeView* PermissionTree(QWidget* page) {
    auto* tree = new CTreeView(page);
    tree->setMinimumSize(260, 180);
    tree->SetHeaderLabels({QStringLiteral("Permission")});
    QAbstractItemModel* model = tree->model();
    const char* groups[] = {"Live view", "Playback"};
    QModelIndex after;
    for (int group = 0; group < 2; ++group) {
        const QModelIndex top = tree->InsertRow(after);
        after = top;
        tree->SetText(top, QString::fromLatin1(groups[group]));
        // Every cell is first given an unchecked state, children included, so that the two calls
        // after the loop start from a known tree.
        tree->SetCheckState(top, false);
        model->insertRows(0, 3, top);
        for (int child = 0; child < 3; ++child) {
            const QModelIndex cell = model->index(child, 0, top);
            tree->SetText(cell, QStringLiteral("Camera %1").arg(child + 1));
            tree->SetCheckState(cell, false);
        }
    }
    // Only these two calls tick a box. The partial mark on the first group comes from its second
    // child, and the ticked children of the second group come from their parent, both through the
    // tree's own passing on of states. They have to wait until all the children exist.
    tree->SetCheckState(model->index(1, 0, model->index(0, 0)), true);
    tree->SetCheckState(model->index(1, 0), true);
    tree->expandAll();
    return tree;
}

CComplexCalendarTimePopup* DateTimePopup(QWidget* page) {
    auto* popup = CSheetPages::Embedded(new CComplexCalendarTimePopup(page));
    popup->SetDateTime(kSheetMoment);
    popup->setObjectName(QStringLiteral("SheetDateTimePopup"));
    return popup;
}

const CSheetPages::Registration kTablesPage({
    QStringLiteral("tables"),
    [](QWidget* page, QGridLayout* grid) {
        CSheetPages::AddRow(grid, QStringLiteral("CTableView: grid lines,\npartial header box,\nbuttons, editors"),
                            {CameraTable(page)});
        CSheetPages::AddRow(grid, QStringLiteral("CTreeView:\npartial states"), {PermissionTree(page)});
    },
    [](QWidget* page) {
        for (CTableView* view : page->findChildren<CTableView*>(QStringLiteral("SheetCameraTable"))) {
            // Each row opens a different editor: the stream choice in row 0, the date in row 1 and
            // the name in row 2. Persistent editors stay open without focus, so all three can be
            // seen at once.
            view->openPersistentEditor(view->SetIndex(0, 3));
            view->openPersistentEditor(view->SetIndex(1, 4));
            view->openPersistentEditor(view->SetIndex(2, 5));
            // The combo box exists only once the editor in column 3 has been opened. findChild
            // returns null if that editor is not a QComboBox, and then no list is dropped down.
            if (auto* combo = view->findChild<QComboBox*>()) {
                combo->showPopup();
            }
        }
    },
});

const CSheetPages::Registration kDateTimePage({
    QStringLiteral("datetimeedits"),
    [](QWidget* page, QGridLayout* grid) {
        auto* dateTime = new CDateTimeEdit(page);
        // The edit starts on today; the sheet shows its own day.
        dateTime->setDateTime(kSheetMoment);
        auto* date = new CDateEdit(kSheetMoment.date(), page);
        CSheetPages::AddRow(grid, QStringLiteral("CDateTimeEdit,\nCDateEdit"), {dateTime, date});
        CSheetPages::AddRow(grid, QStringLiteral("Date-time pop-up\nwith its hour grid"), {DateTimePopup(page)});
        auto* calendar = CSheetPages::Embedded(new CCalendarTimePopup(page));
        calendar->SetDate(kSheetMoment.date());
        CSheetPages::AddRow(grid, QStringLiteral("CDateEdit's calendar"), {calendar});
    },
    [](QWidget* page) {
        for (auto* popup : page->findChildren<CComplexCalendarTimePopup*>(QStringLiteral("SheetDateTimePopup"))) {
            // The hour section is made current before the click handler is called, so that the
            // handler finds the time edit as a click on the hours would leave it; this is the hour
            // grid the caption names.
            popup->Form()->m_pTimeEdit->setCurrentSection(QDateTimeEdit::HourSection);
            popup->OnClickedTimeEdit();
        }
    },
});

}  // namespace

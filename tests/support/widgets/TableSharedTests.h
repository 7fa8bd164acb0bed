/*
 * Runs the item model, the table and tree views and the date and time editors through direct calls
 * and simulated mouse input, then compares cell roles, signals and pop-up contents. The model
 * tests pair Qt's model tester with WarningCatcher, so a broken model rule turns up as a collected
 * warning checked at the end. Fixtures show their table first, because clicks need laid-out cells.
 * Check states are Qt's numbers: 0 unchecked, 1 partly checked, 2 checked. Where the two builds
 * differ, ForThisBuild or kKeloLibraryBuild picks the expected result.
 */
#ifndef KELO_TESTS_UI_WIDGETS_TABLESHAREDTESTS_H
#define KELO_TESTS_UI_WIDGETS_TABLESHAREDTESTS_H

// The tables' and trees' tests both builds run: the item model under the
// toolkit's model tester, the table view with its header check box and cell
// editors, the check-propagating tree, and the date and time editors.

#include "WidgetTestSupport.h"

#include "Public/DateTimeEdit/CComplexCalendarTimePopupForm.h"
#include "Public/DateTimeEdit/CDateEdit.h"
#include "Public/DateTimeEdit/CDateTimeEdit.h"
#include "Public/DateTimeEdit/CTimeEditPopup.h"
#include "Public/Table/CHeaderView.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/CTreeView.h"
#include "Public/Table/CTreeViewDelegate.h"
#include "Public/Table/CTreeViewModel.h"
#include "Public/Table/TableItemRoles.h"
#include "Public/Validator/CRegExpValidator.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTest>

#include <vector>

namespace kelotest {

// Collects the warnings of the model tester, which reports through them.
class WarningCatcher {
public:
    // The message handler belongs to the whole process and the list is shared, so one catcher at a
    // time may live. Create it before the model tester: it is then in place for the first report
    // and is removed after the tester is gone.
    WarningCatcher() {
        s_warnings.clear();
        m_previous = qInstallMessageHandler(&WarningCatcher::Handle);
    }
    // Puts the earlier handler back, so later tests print their messages as before.
    ~WarningCatcher() { qInstallMessageHandler(m_previous); }
    static const QStringList& Warnings() { return s_warnings; }

private:
    // Static because Qt takes a plain function pointer. Debug and info messages are dropped,
    // anything more serious is kept, and nothing is passed on to the previous handler.
    static void Handle(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg) {
            s_warnings << text;
        }
    }
    // Static so that Handle can reach it without an object. The texts stay until the next catcher
    // clears them.
    static inline QStringList s_warnings;
    QtMessageHandler m_previous;
};

inline QString HeaderLabel(const QAbstractItemModel& model, int section) {
    return model.headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
}

TEST_P(WidgetTest, TreeModelKeepsStepUnderTheModelTester) {
    WarningCatcher warnings;
    CTreeViewModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);

    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).isValid());
    // Columns come first, since the model holds no rows without them.
    ASSERT_TRUE(model.insertColumns(0, 3));
    for (int column = 0; column < 3; ++column) {
        model.setHeaderData(column, Qt::Horizontal, QStringLiteral("c%1").arg(column));
    }
    ASSERT_TRUE(model.insertRows(0, 4));
    const QModelIndex parentRow = model.index(1, 0);
    ASSERT_TRUE(model.insertRows(0, 2, parentRow));

    // The edit role and the display role are one value.
    model.setData(model.index(0, 0), QStringLiteral("written as edit"), Qt::EditRole);
    EXPECT_EQ(model.index(0, 0).data(Qt::DisplayRole).toString().toStdString(), "written as edit");
    model.setData(model.index(0, 1), QStringLiteral("written as display"), Qt::DisplayRole);
    EXPECT_EQ(model.index(0, 1).data(Qt::EditRole).toString().toStdString(), "written as display");

    // Flags: checkable, not editable until told; disabling drops 32.
    EXPECT_EQ(static_cast<int>(model.flags(model.index(0, 2))), 57);
    // 57 is selectable 1, drop enabled 8, user checkable 16 and enabled 32 in Qt's item flags;
    // without the 32 it is 25.
    model.GetItem(model.index(0, 2))->SetEnabled(2, false);
    EXPECT_EQ(static_cast<int>(model.flags(model.index(0, 2))), 25);
    // The flags role is the same flags, read and written as data; never set
    // it reads as no value, and clearing it gives the defaults back.
    EXPECT_EQ(model.index(0, 2).data(TableRole::ItemFlags).toInt(), 25);
    // The role tells what was stored and flags() what applies: this cell has no stored value, yet
    // its flags are the default 57.
    EXPECT_FALSE(model.index(1, 2).data(TableRole::ItemFlags).isValid());
    // 33 is enabled and selectable, without the check box.
    model.setData(model.index(1, 2), 33, TableRole::ItemFlags);
    EXPECT_EQ(static_cast<int>(model.flags(model.index(1, 2))), 33);
    EXPECT_EQ(static_cast<int>(model.flags(model.index(1, 1))), 57) << "flags are per column";
    model.setData(model.index(1, 2), QVariant(), TableRole::ItemFlags);
    EXPECT_EQ(static_cast<int>(model.flags(model.index(1, 2))), 57);

    // Children only under column 0.
    EXPECT_FALSE(model.index(0, 0, model.index(1, 1)).isValid());
    // The same row through its column 0 does have children, so the refusal above comes from the
    // column.
    EXPECT_TRUE(model.index(0, 0, parentRow).isValid());

    // Every setData is reported, also an unchanged value.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setData(model.index(2, 0), 5, Qt::UserRole);
    model.setData(model.index(2, 0), 5, Qt::UserRole);
    EXPECT_EQ(changed.count(), 2);

    // A refused removal is silent.
    QSignalSpy aboutToRemove(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    // Removing zero rows counts as refused, and views must not hear of a removal that never ends.
    EXPECT_FALSE(model.removeRows(0, 0));
    EXPECT_EQ(aboutToRemove.count(), 0);

    // 129 is Qt::AlignLeft (1) plus Qt::AlignVCenter (128).
    EXPECT_EQ(model.headerData(3, Qt::Vertical, Qt::TextAlignmentRole).toInt(), 129);
    EXPECT_FALSE(model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());

    // Removing column 0 shifts the labels; a cell stays under its number.
    model.setData(model.index(3, 2), QStringLiteral("under two"));
    ASSERT_TRUE(model.removeColumns(0, 1));
    EXPECT_EQ(HeaderLabel(model, 0).toStdString(), "c1");
    EXPECT_EQ(HeaderLabel(model, 1).toStdString(), "c2");
    EXPECT_EQ(model.index(3, 2).data().toString().toStdString(), "under two");

    ASSERT_TRUE(model.removeRows(1, 1));
    EXPECT_EQ(model.rowCount(), 3);

    // Without columns there are no rows.
    ASSERT_TRUE(model.removeColumns(0, 2));
    EXPECT_EQ(model.rowCount(), 0);

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // The model is empty already, and the reset is signalled all the same.
    model.Clear();
    EXPECT_EQ(reset.count(), 1);
    model.insertColumns(0, 1);
    model.insertRows(0, 3);
    // Clearing takes the rows and keeps the columns, as the counts below show.
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_EQ(reset.count(), 2);

    // Read last, because the tester reports during each change above. The joined texts show what
    // went wrong.
    EXPECT_TRUE(WarningCatcher::Warnings().isEmpty()) << WarningCatcher::Warnings().join('\n').toStdString();
}

// Insertions and removals beyond the data are refused before any view is
// told, so views never count rows or columns that do not exist.
TEST_P(WidgetTest, TreeModelAnnouncesNothingItRefuses) {
    WarningCatcher warnings;
    CTreeViewModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    model.insertColumns(0, 1);
    model.insertRows(0, 2);
    // The spies start after the valid insertions, so a count of 0 covers the refused calls alone.
    QSignalSpy rowsAnnounced(&model, &QAbstractItemModel::rowsAboutToBeInserted);
    QSignalSpy columnsAnnounced(&model, &QAbstractItemModel::columnsAboutToBeInserted);
    QSignalSpy columnsRemoved(&model, &QAbstractItemModel::columnsAboutToBeRemoved);

    // With two rows, 2 is the last valid place to insert, which appends; 3 would leave a gap. The
    // same holds for columns, where one column allows 0 and 1.
    EXPECT_FALSE(model.insertRows(3, 1));
    EXPECT_FALSE(model.insertRows(-1, 1));
    EXPECT_FALSE(model.insertColumns(2, 1));
    // Only one column exists, so a range that starts well but runs past the end is refused as a
    // whole.
    EXPECT_FALSE(model.removeColumns(0, 2));
    EXPECT_FALSE(model.removeColumns(1, 1));
    EXPECT_FALSE(model.insertRow(new CTreeViewItem(), 5, QModelIndex()));
    EXPECT_FALSE(model.insertRows(7, QList<CTreeViewItem*>{new CTreeViewItem(), new CTreeViewItem()}, QModelIndex()));
    EXPECT_EQ(rowsAnnounced.count(), 0);
    EXPECT_EQ(columnsAnnounced.count(), 0);
    EXPECT_EQ(columnsRemoved.count(), 0);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 1);

    // Ready-made items go in with their parent set.
    ASSERT_TRUE(model.insertRows(2, QList<CTreeViewItem*>{new CTreeViewItem(), new CTreeViewItem()}, QModelIndex()));
    ASSERT_TRUE(model.insertRow(new CTreeViewItem(), 0, model.index(3, 0)));
    // Going down to the child and back up must give row 3 again, which works only if the item
    // learned its parent on insertion.
    EXPECT_EQ(model.parent(model.index(0, 0, model.index(3, 0))), model.index(3, 0));
    EXPECT_TRUE(WarningCatcher::Warnings().isEmpty()) << WarningCatcher::Warnings().join('\n').toStdString();
}

TEST_P(WidgetTest, TableRowAndColumnOperations) {
    CTableView view;
    // Returns the number of the new row, so the first is 0 and the fourth is 3.
    EXPECT_EQ(view.AddBottomLevelItem(), 0);
    EXPECT_EQ(view.GetRowCount(), 1);
    view.AddBottomLevelItem();
    view.AddBottomLevelItem();
    EXPECT_EQ(view.AddBottomLevelItem(), 3);
    view.AddBottomLevelItem();
    // The table has rows 0 to 4, and InsertItem goes before an existing row. The place after the
    // last one is refused with -1, and appending is left to AddBottomLevelItem.
    EXPECT_EQ(view.InsertItem(5), -1);
    EXPECT_EQ(view.GetRowCount(), 5);
    EXPECT_EQ(view.InsertItem(2), 2);
    EXPECT_EQ(view.GetRowCount(), 6);
    EXPECT_TRUE(view.RemoveBottomRow());
    // Removing the bottom row left five, so 5 is one past the end.
    EXPECT_FALSE(view.RemoveItem(5));
    EXPECT_TRUE(view.RemoveItem(0));
    EXPECT_EQ(view.TopLevelItemCount(), 4);
    view.Clear();
    EXPECT_EQ(view.GetRowCount(), 0);
    // In an empty table even 0 is past the end.
    EXPECT_EQ(view.InsertItem(0), -1);
    EXPECT_FALSE(view.RemoveBottomRow());

    view.SetHeaderLabels({QStringLiteral("a"), QStringLiteral("b")});
    // A second call does not replace the first: its three columns go in front, which gives five,
    // with "a" moved to column 3.
    view.SetHeaderLabels({QStringLiteral("  Name"), QStringLiteral("Address"), QStringLiteral("Port")});
    QAbstractItemModel* model = view.model();
    ASSERT_EQ(model->columnCount(), 5);
    EXPECT_EQ(HeaderLabel(*model, 0).toStdString(), "  Name");
    EXPECT_EQ(HeaderLabel(*model, 2).toStdString(), "Port");
    EXPECT_EQ(HeaderLabel(*model, 3).toStdString(), "a");
    // Giving the header a box takes the leading blanks off its label, and true is stored as 2.
    view.SetHeaderCheckState(0, true);
    EXPECT_EQ(HeaderLabel(*model, 0).toStdString(), "Name");
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 2);
    // A section beyond the columns is ignored and no column is made for it.
    view.SetHeaderCheckState(9, true);
    EXPECT_FALSE(model->headerData(9, Qt::Horizontal, Qt::CheckStateRole).isValid());

    // Setters write text and tool tip, and create the next column.
    view.AddBottomLevelItem();
    // Five columns exist, 0 to 4, so 5 is the next one and is created by the call.
    view.SetText(0, 5, QStringLiteral("north gate"));
    EXPECT_EQ(model->columnCount(), 6);
    EXPECT_EQ(view.GetText(0, 5).toStdString(), "north gate");
    EXPECT_EQ(view.GetUserDefineData(0, 5, Qt::ToolTipRole).toString().toStdString(), "north gate");
    view.SetText(4, 0, QStringLiteral("no such row"));
    EXPECT_EQ(view.GetText(4, 0).toStdString(), "");
    EXPECT_EQ(view.GetFlags(0, 1), 57);
    // A row that does not exist has no flags at all, while a fresh cell has the default 57.
    EXPECT_EQ(view.GetFlags(3, 1), 0);
}

TEST_P(WidgetTest, TableHeaderStateFollowsTheRows) {
    struct {
        std::vector<int> rows;
        // The header is 2 when every row is 2, 1 when some are, and 0 when none is. A partly
        // checked row does not count as checked: {1, 0} gives 0, but {2, 1} gives 1.
        int header;
    } cases[] = {{{2, 1}, 1}, {{1, 0}, 0}, {{2, 2, 2}, 2}, {{}, 0}, {{0, 2, 1}, 1}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.rows.size());
        CTableView view;
        view.SetHeaderLabels({QStringLiteral("Name")});
        // A checked box to begin with: an empty list must bring it to 0.
        view.SetHeaderCheckState(0, true);
        // Adding and removing a row leaves an empty list and makes the header work out its state
        // again, which the case without rows relies on.
        view.AddBottomLevelItem();
        view.RemoveBottomRow();
        QSignalSpy changed(&view, &CTableView::SignalHeaderCheckStateChanged);
        for (int state : row.rows) {
            const int at = view.AddBottomLevelItem();
            view.SetUserDefineData(at, 0, state, Qt::CheckStateRole);
        }
        EXPECT_EQ(view.model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), row.header);
        // A signal is not required, as in the case without rows, but the last one sent must agree
        // with the state the header ends in.
        if (!changed.isEmpty()) {
            EXPECT_EQ(changed.last().at(0).toInt(), row.header);
        }
    }
}

// A shown table with the header's box painted, so it can be clicked.
class HeaderBoxFixture {
public:
    // Setting a check state on section 0 gives the header its box. The rows 2, 0, 0 then bring it
    // to partly checked, so a first click has something to complete.
    HeaderBoxFixture() {
        view.resize(300, 200);
        view.SetHeaderLabels({QStringLiteral("  Camera"), QStringLiteral("State")});
        view.SetHeaderCheckState(0, false);
        for (int state : {2, 0, 0}) {
            const int row = view.AddBottomLevelItem();
            view.SetText(row, 0, QStringLiteral("camera %1").arg(row));
            view.SetUserDefineData(row, 0, state, Qt::CheckStateRole);
        }
        view.show();
        // The view installs a CHeaderView as its header, which this cast relies on.
        header = static_cast<CHeaderView*>(view.header());
        // Painting places the box.
        header->grab();
    }
    void ClickBox() {
        // Before painting the rectangle is empty, and a click at its centre would miss the box and
        // prove nothing.
        EXPECT_FALSE(header->CheckBoxRect().isEmpty());
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, header->CheckBoxRect().center());
    }
    int Row(int row) const { return view.GetUserDefineData(row, 0, Qt::CheckStateRole).toInt(); }

    CTableView view;
    CHeaderView* header = nullptr;
};

TEST_P(WidgetTest, TableHeaderBoxClickChecksEveryRowAndReportsOnce) {
    HeaderBoxFixture table;
    ASSERT_EQ(table.view.model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 1);
    std::vector<QString> order;
    // Both slots write into one list, which two separate spies could not do, so the order between
    // the signals is checked too.
    QObject::connect(table.header, &CHeaderView::SignalHeadClicked,
                     [&](int state) { order.push_back(QStringLiteral("clicked %1").arg(state)); });
    QObject::connect(&table.view, &CTableView::SignalHeaderCheckStateChanged, [&](int state) {
        // The rows are read inside the slot: the state signal must come when all of them are
        // written, not before or in between.
        order.push_back(
            QStringLiteral("state %1 rows %2%3%4").arg(state).arg(table.Row(0)).arg(table.Row(1)).arg(table.Row(2)));
    });
    table.ClickBox();
    // Three rows change but two entries arrive, so the state is reported once and not for each
    // row.
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0].toStdString(), "clicked 2");
    EXPECT_EQ(order[1].toStdString(), "state 2 rows 222");
    order.clear();
    // The box is fully checked now, so this click unchecks all rows.
    table.ClickBox();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[1].toStdString(), "state 0 rows 000");
}

TEST_P(WidgetTest, TableHeaderBoxWithoutAutomaticCheckOnlyReportsTheClick) {
    HeaderBoxFixture table;
    table.header->SetAutoChangeCheckbox(false);
    QSignalSpy clicked(table.header, &CHeaderView::SignalHeadClicked);
    QSignalSpy changed(&table.view, &CTableView::SignalHeaderCheckStateChanged);
    table.ClickBox();
    ASSERT_EQ(clicked.count(), 1);
    // The click still reports 2, the state it would lead to, although nothing is changed by it.
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 2);
    EXPECT_EQ(changed.count(), 0);
    // Packs the three rows into one number: 200 is the starting 2, 0, 0.
    EXPECT_EQ(table.Row(0) * 100 + table.Row(1) * 10 + table.Row(2), 200);
}

// A table of two rows whose first column holds buttons, shown.
class ButtonTableFixture {
public:
    ButtonTableFixture() {
        view.resize(300, 200);
        view.SetHeaderLabels({QStringLiteral("Action"), QStringLiteral("Name")});
        for (int row = 0; row < 2; ++row) {
            view.AddBottomLevelItem();
            view.SetButtonState(row, 0, QStringLiteral("Delete"), QIcon());
            view.SetText(row, 1, QStringLiteral("user %1").arg(row));
        }
        view.show();
    }
    // The rectangle is in viewport coordinates, where the mouse events are sent, and is valid once
    // the view is shown.
    QPoint Centre(int row, int column) const { return view.visualRect(view.SetIndex(row, column)).center(); }

    CTableView view;
};

TEST_P(WidgetTest, TableButtonCellClicksOnlyWhenReleasedOnItself) {
    ButtonTableFixture table;
    QSignalSpy pressed(&table.view, &CTableView::PressedBtn);
    QSignalSpy clicked(&table.view, &CTableView::ClickedBtn);
    QSignalSpy released(&table.view, &CTableView::SignalClickRelease);
    QTest::mousePress(table.view.viewport(), Qt::LeftButton, Qt::NoModifier, table.Centre(0, 0));
    // The release lands on another cell, so the button was pressed but not clicked. The release
    // signal still comes, with the cell under the pointer.
    QTest::mouseRelease(table.view.viewport(), Qt::LeftButton, Qt::NoModifier, table.Centre(1, 1));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(clicked.count(), 0);
    ASSERT_EQ(released.count(), 1);
    const QModelIndex at = released.at(0).at(0).value<QModelIndex>();
    // Row and column in one number: 11 is row 1, column 1.
    EXPECT_EQ(at.row() * 10 + at.column(), 11);

    QTest::mouseClick(table.view.viewport(), Qt::LeftButton, Qt::NoModifier, table.Centre(1, 0));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).value<QModelIndex>().row(), 1);
}

// A page that removes the row in its click slot must not get the removed
// row's index in the release signal that follows.
TEST_P(WidgetTest, TableReleaseAfterAButtonRemovedItsRowCarriesNoStaleCell) {
    ButtonTableFixture table;
    // Removes the row while the view is still handling the mouse release, so the index the view
    // worked with no longer names that cell.
    QObject::connect(&table.view, &CTableView::ClickedBtn,
                     [&](const QModelIndex& cell) { table.view.RemoveItem(cell.row()); });
    QModelIndex releasedAt;
    bool released = false;
    QObject::connect(&table.view, &CTableView::SignalClickRelease, [&](const QModelIndex& cell) {
        released = true;
        releasedAt = cell;
    });
    QTest::mouseClick(table.view.viewport(), Qt::LeftButton, Qt::NoModifier, table.Centre(0, 0));
    EXPECT_TRUE(released);
    // An invalid index tells the slot that the cell is gone. With the old row number it would act
    // on the row that moved up to 0.
    EXPECT_FALSE(releasedAt.isValid());
    EXPECT_EQ(table.view.GetRowCount(), 1);
}

TEST_P(WidgetTest, TableOpenMouseModeEditsAnEditableCellOnOneClick) {
    for (bool open : {false, true}) {
        SCOPED_TRACE(open);
        ButtonTableFixture table;
        // The cell is editable in both rounds, so the mouse mode alone decides whether one click
        // opens an editor.
        table.view.SetFlags(0, 1, 57 | Qt::ItemIsEditable);
        table.view.SetOpenMouseState(open);
        QTest::mouseClick(table.view.viewport(), Qt::LeftButton, Qt::NoModifier, table.Centre(0, 1));
        // An open editor is a line edit inside the viewport, so finding one there means editing
        // has begun.
        EXPECT_EQ(table.view.viewport()->findChild<QLineEdit*>() != nullptr, open);
    }
}

// The editor a table would open on a cell.
inline QWidget* OpenEditor(CTableView& view, QWidget* parent, int row, int column) {
    // Asks the delegate directly, without an editing session in the view. The caller therefore
    // loads and stores the value itself, and the parent widget owns the editor.
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 120, 24);
    return view.itemDelegate()->createEditor(parent, option, view.SetIndex(row, column));
}

TEST_P(WidgetTest, TableCellEditorsFollowTheCellsRoles) {
    CTableView view;
    // Declared after the view, so it and the editors it owns are destroyed before the view.
    QWidget parent;
    view.SetHeaderLabels({QStringLiteral("Value")});
    for (int row = 0; row < 4; ++row) {
        view.AddBottomLevelItem();
    }

    // A combo cell whose text is not among its choices.
    QList<CUserDataInterface> choices;
    for (const char* text : {"Low", "High"}) {
        CUserDataInterface choice;
        choice.SetData(QString::fromLatin1(text), Qt::DisplayRole);
        choices << choice;
    }
    view.SetUserDefineData(0, 0, QVariant::fromValue(choices), TableRole::ComboChoices);
    view.SetText(0, 0, QStringLiteral("Medium"));
    auto* combo = qobject_cast<QComboBox*>(OpenEditor(view, &parent, 0, 0));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->size(), QSize(120, 24));
    // Read after the editor was opened, because in one build opening adds "Medium" to the stored
    // choices and makes them three. In the other the stored two stay, and the new combo is still
    // empty.
    const auto stored = view.GetUserDefineData(0, 0, TableRole::ComboChoices).value<QList<CUserDataInterface>>();
    EXPECT_EQ(combo->count(), ForThisBuild(3, 0));
    EXPECT_EQ(stored.size(), ForThisBuild(3, 2));
    EXPECT_EQ(combo->currentText().toStdString(), ForThisBuild<std::string>("Medium", ""));

    // A date-and-time cell keeps the time, shows the date.
    const QDateTime stamp(QDate(2026, 3, 9), QTime(14, 5, 30));
    view.SetUserDefineData(1, 0, stamp, TableRole::DateTime);
    auto* dateTime = qobject_cast<CDateTimeEdit*>(OpenEditor(view, &parent, 1, 0));
    ASSERT_NE(dateTime, nullptr);
    // createEditor only builds the widget; the value comes in with this separate call.
    view.itemDelegate()->setEditorData(dateTime, view.SetIndex(1, 0));
    EXPECT_EQ(dateTime->dateTime(), stamp);
    dateTime->setDateTime(stamp.addDays(1).addSecs(60));
    view.itemDelegate()->setModelData(dateTime, view.model(), view.SetIndex(1, 0));
    // The role keeps the whole stamp, including the added minute, while the text shows the date
    // alone.
    EXPECT_EQ(view.GetUserDefineData(1, 0, TableRole::DateTime).toDateTime(), stamp.addDays(1).addSecs(60));
    EXPECT_EQ(view.GetText(1, 0).toStdString(), "2026-03-10");

    // A length alone gives a limit with the pattern that allows everything.
    view.SetMaxLength(2, 0, 16);
    auto* edit = qobject_cast<QLineEdit*>(OpenEditor(view, &parent, 2, 0));
    ASSERT_NE(edit, nullptr);
    auto* validator = qobject_cast<const CRegExpValidator*>(edit->validator());
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(validator->MaxLength(), 16);
    EXPECT_EQ(validator->regExp().pattern().toStdString(), ".*");
    QSignalSpy finished(&view, &CTableView::SignalEditingFinished);
    edit->setText(QStringLiteral("renamed"));
    // Storing the value is what sends the finished signal. setText on the editor alone does not
    // count as an edit.
    view.itemDelegate()->setModelData(edit, view.model(), view.SetIndex(2, 0));
    EXPECT_EQ(view.GetText(2, 0).toStdString(), "renamed");
    EXPECT_EQ(finished.count(), 1);

    // No pattern, no length: no validator.
    auto* plain = qobject_cast<QLineEdit*>(OpenEditor(view, &parent, 3, 0));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->validator(), nullptr);

    // A checkable cell's edit leaves the indicator visible.
    QStyleOptionViewItem option;
    option.rect = QRect(10, 0, 120, 24);
    option.decorationSize = QSize(16, 16);
    view.itemDelegate()->updateEditorGeometry(plain, option, view.SetIndex(3, 0));
    // The cell starts at 10, the indicator is 16 wide and a gap of 4 follows, so the editor starts
    // at 30.
    EXPECT_EQ(plain->geometry().left(), 10 + 16 + 4);
    // 33 lacks the checkable bit, 16, so no room is kept for an indicator and the editor starts
    // further left.
    view.SetFlags(3, 0, 33);
    view.itemDelegate()->updateEditorGeometry(plain, option, view.SetIndex(3, 0));
    EXPECT_LT(plain->geometry().left(), 30);
}

// Parent P and children A, B; each step: the item, its new state, then
// the states expected of P, A, B (-1: no box).
struct PropagationCase {
    const char* what;
    int parentBox;  // -1: the parent has no box
    // Two entries, for A and B; -1 leaves the child without a box.
    std::vector<int> children;
    // Applied in order. A state of 2 checks the item and any other value unchecks it, because
    // SetCheckState takes a bool.
    std::vector<std::pair<int, int>> steps;  // (item: 0 P, 1 A, 2 B; state)
    std::vector<int> expected;               // P, A, B
};

TEST_P(WidgetTest, TreePropagatesCheckStates) {
    // Going up, the parent is 2 when both children are checked, 1 when one is, and 0 when none is;
    // a partly checked child counts as unchecked. Going down, children without a box are passed
    // over and do not gain one.
    const PropagationCase cases[] = {
        {"checking one child", 0, {0, 0}, {{1, 2}}, {1, 2, 0}},
        {"checking both", 0, {0, 0}, {{1, 2}, {2, 2}}, {2, 2, 2}},
        {"then unchecking one", 0, {0, 0}, {{1, 2}, {2, 2}, {1, 0}}, {1, 0, 2}},
        {"then unchecking both", 0, {0, 0}, {{1, 2}, {2, 2}, {1, 0}, {2, 0}}, {0, 0, 0}},
        {"parent checks children with boxes", 0, {0, -1}, {{0, 2}}, {2, 2, -1}},
        {"parent unchecks them", 2, {2, -1}, {{0, 0}}, {0, 0, -1}},
        {"partial sibling counts as unchecked", 0, {1, 0}, {{2, 2}}, {1, 1, 2}},
        // P is recomputed unchecked, and then passes that down to A.
        {"partial sibling ignored on uncheck", 2, {1, 2}, {{2, 0}}, {0, 0, 0}},
    };
    for (const PropagationCase& row : cases) {
        SCOPED_TRACE(row.what);
        CTreeView tree;
        const QModelIndex p = tree.InsertRow(QModelIndex());
        QModelIndex children[2];
        for (int i = 0; i < 2; ++i) {
            tree.model()->insertRows(i, 1, p);
            children[i] = tree.model()->index(i, 0, p);
        }
        QAbstractItemModel* model = tree.model();
        // The starting states are written without propagation.
        {
            // Propagation runs on the model's change signals. Blocking them lets a case start from
            // states that clicks would not produce, such as a parent at 0 over a child at 1. The
            // block ends with this scope, before the steps.
            QSignalBlocker blocker(model);
            if (row.parentBox >= 0) {
                model->setData(p, row.parentBox, Qt::CheckStateRole);
            }
            for (int i = 0; i < 2; ++i) {
                if (row.children[i] >= 0) {
                    model->setData(children[i], row.children[i], Qt::CheckStateRole);
                }
            }
        }
        // The order P, A, B matches both the item numbers in the steps and the expected list. The
        // plain indexes stay valid because no rows change from here on.
        const QModelIndex items[] = {p, children[0], children[1]};
        for (const auto& step : row.steps) {
            tree.SetCheckState(items[step.first], step.second == 2);
        }
        for (int i = 0; i < 3; ++i) {
            const QVariant state = items[i].data(Qt::CheckStateRole);
            // A missing state becomes -1, so a box that appeared by mistake is told apart from an
            // unchecked one.
            EXPECT_EQ(state.isValid() ? state.toInt() : -1, row.expected[i]) << "item " << i;
        }
    }
}

// A chain top > middle > leaf (the middle with a second child when asked),
// every item unchecked, written without propagation.
struct TreeChain {
    // Needs at least one child for the middle, or the leaf has no valid index. The top gets no
    // check state here, so a test that wants a box on it writes one itself.
    TreeChain(CTreeView& tree, int middleChildren) {
        QAbstractItemModel* model = tree.model();
        top = tree.InsertRow(QModelIndex());
        model->insertRows(0, 1, top);
        middle = model->index(0, 0, top);
        model->insertRows(0, middleChildren, middle);
        leaf = model->index(0, 0, middle);
        // Blocks the signals until the constructor ends, so the states below do not affect each
        // other.
        QSignalBlocker blocker(model);
        for (int row = 0; row < middleChildren; ++row) {
            model->setData(model->index(row, 0, middle), 0, Qt::CheckStateRole);
        }
        model->setData(middle, 0, Qt::CheckStateRole);
    }
    // Plain indexes: they hold only while the caller adds and removes no rows.
    QModelIndex top;
    QModelIndex middle;
    QModelIndex leaf;
};

TEST_P(WidgetTest, TreeOfThreeLevelsAndParentsWithoutBoxes) {
    CTreeView tree;
    TreeChain deep(tree, 2);
    {
        // Gives the top its box silently, so the middle and the leaves keep their states.
        QSignalBlocker blocker(tree.model());
        tree.model()->setData(deep.top, 0, Qt::CheckStateRole);
    }
    tree.SetCheckState(deep.leaf, true);
    // One of two leaves is checked, so the middle is partly checked. For the top a partly checked
    // child does not count as checked, so it stays at 0.
    EXPECT_EQ(deep.middle.data(Qt::CheckStateRole).toInt(), 1);
    EXPECT_EQ(deep.top.data(Qt::CheckStateRole).toInt(), 0);

    // The top without a box: checking the middle passes nothing down,
    // unchecking it does.
    CTreeView flat;
    TreeChain chain(flat, 1);
    flat.SetCheckState(chain.middle, true);
    EXPECT_EQ(chain.leaf.data(Qt::CheckStateRole).toInt(), 0);
    // The leaf is checked by hand first; otherwise it would be 0 already and the check below would
    // prove nothing.
    flat.model()->setData(chain.leaf, 2, Qt::CheckStateRole);
    flat.SetCheckState(chain.middle, false);
    EXPECT_EQ(chain.leaf.data(Qt::CheckStateRole).toInt(), 0);
}

TEST_P(WidgetTest, TreeRowsExpansionAndTheArrowBand) {
    CTreeView tree;
    // 0 means no row is expanded, 1 some and 2 all; a tree without rows counts as 0.
    EXPECT_EQ(tree.GetExpandState(), 0);
    const QModelIndex first = tree.InsertRow(QModelIndex(), QStringLiteral("ignored"));
    EXPECT_EQ(first.row() * 10 + first.column(), 0);
    // InsertRow made the first column itself. The text passed with it is not written, as the next
    // check shows.
    EXPECT_EQ(tree.model()->columnCount(), 1);
    EXPECT_EQ(tree.GetText(0, 0).toStdString(), "");
    // The index names the row to insert after, not a parent, so the new row is a sibling at 1.
    const QModelIndex second = tree.InsertRow(first);
    EXPECT_EQ(second.row(), 1);
    for (const QModelIndex& row : {first, second}) {
        // A row without children cannot expand, so both get one.
        tree.model()->insertRows(0, 1, row);
    }
    tree.SetText(tree.model()->index(0, 0, first), QStringLiteral("child"));
    // Whether setting the text also writes a tool tip depends on the build.
    EXPECT_EQ(tree.model()->index(0, 0, first).data(Qt::ToolTipRole).isValid(), kKeloLibraryBuild);
    tree.expandAll();
    EXPECT_EQ(tree.GetExpandState(), 2);
    tree.collapse(second);
    EXPECT_EQ(tree.GetExpandState(), 1);
    tree.collapse(first);
    EXPECT_EQ(tree.GetExpandState(), 0);

    tree.resize(300, 200);
    tree.show();
    tree.setCurrentIndex(first);
    const QRect rect = tree.visualRect(first);
    struct {
        int fromRight;
        // The band that toggles a row is measured from its right edge and runs from 2 to 25
        // pixels, both included; 1 and 26 lie just outside it.
        bool toggles;
    } releases[] = {{25, true}, {2, true}, {10, true}, {26, false}, {1, false}, {100, false}};
    for (const auto& release : releases) {
        SCOPED_TRACE(release.fromRight);
        // Starts each case collapsed, so expanded afterwards means that this release toggled the
        // row.
        tree.collapse(first);
        QMouseEvent event(QEvent::MouseButtonRelease, QPointF(rect.right() - release.fromRight, rect.center().y()),
                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tree.viewport(), &event);
        EXPECT_EQ(tree.isExpanded(first), release.toggles);
    }

    tree.setModel(nullptr);
    // Without a model the answer is 1, not the 0 of an empty tree.
    EXPECT_EQ(tree.GetExpandState(), 1);
}

TEST_P(WidgetTest, TreeStatusIconsSitSideBySideCentred) {
    QRect first;
    QRect second;
    // The right edge of the rectangle is 199, as QRect counts it. The first icon stands 4 pixels
    // in from it and the second 4 pixels left of the first. Each is centred by its own height: 10
    // + (24 - 16) / 2 = 14 and 10 + (24 - 10) / 2 = 17.
    CTreeViewDelegate::StatusIconRects(QRect(0, 10, 200, 24), QSize(16, 16), QSize(12, 10), &first, &second);
    EXPECT_EQ(first, QRect(199 - 16 - 4, 14, 16, 16));
    EXPECT_EQ(second, QRect(first.left() - 4 - 12, 17, 12, 10));
    // An icon without a size takes no room, so the second moves to the right edge.
    CTreeViewDelegate::StatusIconRects(QRect(0, 10, 200, 24), QSize(), QSize(12, 10), &first, &second);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(second.left(), 199 - 12 - 4);
}

// The date-time edit's pop-up opened at a time, with handles on its form.
class DateTimePopupFixture {
public:
    explicit DateTimePopupFixture(const QDateTime& at) {
        popup.SetDateTime(at);
        // Belongs to the popup; the fixture only keeps a pointer for the tests.
        form = popup.Form();
    }
    QStringList QuickTimes() const {
        QStringList times;
        for (int row = 0; row < popup.QuickModel()->rowCount(); ++row) {
            times << popup.QuickModel()->index(row, 0).data().toString();
        }
        return times;
    }

    CComplexCalendarTimePopup popup;
    KELO_VARIANT_NAME(KeloUiForMac, YKConfig)::Ui_CComplexCalendarTimePopupClass* form = nullptr;
};

TEST_P(WidgetTest, DateTimePopupQuickTimesAroundTheEditsTime) {
    // Seven half hours, starting 90 minutes before the half hour nearest to the time. 10:17 is
    // nearest 10:30 and starts at 09:00; 03:15 lies halfway, goes down to 03:00 and starts at
    // 01:30. A start before midnight becomes 00:00, as for 01:10 and for 23:50, which rounds to
    // midnight. 23:20 starts at 22:00 and runs on into the next day.
    struct {
        QTime at;
        const char* times;
    } cases[] = {
        {QTime(10, 17), "09:00 09:30 10:00 10:30 11:00 11:30 12:00"},
        {QTime(10, 50), "09:30 10:00 10:30 11:00 11:30 12:00 12:30"},
        {QTime(1, 10), "00:00 00:30 01:00 01:30 02:00 02:30 03:00"},
        {QTime(23, 50), "00:00 00:30 01:00 01:30 02:00 02:30 03:00"},
        {QTime(23, 20), "22:00 22:30 23:00 23:30 00:00 00:30 01:00"},
        {QTime(3, 15), "01:30 02:00 02:30 03:00 03:30 04:00 04:30"},
    };
    for (const auto& row : cases) {
        DateTimePopupFixture fixture(QDateTime(QDate(2026, 5, 4), row.at));
        EXPECT_EQ(fixture.QuickTimes().join(' ').toStdString(), row.times) << row.at.toString().toStdString();
    }
}

TEST_P(WidgetTest, DateTimePopupChoicesKeepTheOtherParts) {
    DateTimePopupFixture fixture(QDateTime(QDate(2026, 5, 4), QTime(10, 17, 42)));
    CListView* list = fixture.form->m_pListView;
    // The second entry for 10:17 is 09:30. It replaces hours and minutes, and the 42 seconds stay.
    list->selectionModel()->select(fixture.popup.QuickModel()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(fixture.form->m_pTimeEdit->time(), QTime(9, 30, 42));

    // The minute grid writes the section that holds the cursor.
    CTimeEdit* field = fixture.form->m_pTimeEdit;
    // Chosen before the click because the section decides which grid opens; minutes and seconds
    // share one.
    field->setCurrentSection(QDateTimeEdit::SecondSection);
    fixture.popup.OnClickedTimeEdit();
    ASSERT_NE(fixture.popup.MinuteGrid(), nullptr);
    // The hour grid does not exist until an hour is edited.
    EXPECT_EQ(fixture.popup.HourGrid(), nullptr);
    QTableWidget* minutes = fixture.popup.MinuteGrid()->Table();
    EXPECT_EQ(minutes->rowCount() * minutes->columnCount(), 12);
    // Twelve cells in steps of five make the sixth cell 25. The signal is sent by hand, which
    // spares the test from finding the cell on screen.
    emit minutes->itemPressed(minutes->item(0, 5));
    EXPECT_EQ(field->time(), QTime(9, 30, 25));
    // The popup was not shown in this test, so isVisible would be false in any case. This asks
    // whether the grid itself is hidden within the frame.
    EXPECT_FALSE(fixture.popup.MinuteGrid()->isVisibleTo(fixture.form->frame));

    field->setCurrentSection(QDateTimeEdit::HourSection);
    fixture.popup.OnClickedTimeEdit();
    ASSERT_NE(fixture.popup.HourGrid(), nullptr);
    QTableWidget* hours = fixture.popup.HourGrid()->Table();
    // Six hours to a row: row 3, column 5 is 3 * 6 + 5 = 23, and row 2, column 2 below is 14.
    EXPECT_EQ(hours->item(3, 5)->text().toStdString(), "23");
    emit hours->itemPressed(hours->item(2, 2));
    EXPECT_EQ(field->time(), QTime(14, 30, 25));
    // Placed above the field, flush with its right edge.
    const QRect grid = fixture.popup.HourGrid()->geometry();
    // QRect's bottom is the last row inside it, so one more is the first row of the field beneath.
    EXPECT_EQ(grid.bottom() + 1, field->geometry().top());
    EXPECT_EQ(grid.right(), field->geometry().right());
}

TEST_P(WidgetTest, DateTimePopupConfirmReportsOnlyAChange) {
    DateTimePopupFixture fixture(QDateTime(QDate(2026, 5, 4), QTime(10, 17, 42)));
    QSignalSpy selected(&fixture.popup, &CComplexCalendarTimePopup::SignalNewDateSelected);
    // The form still holds the time it was opened with, so confirming sends nothing.
    fixture.popup.OnClickedConfirmBtn();
    EXPECT_EQ(selected.count(), 0);
    fixture.form->m_pTimeEdit->setTime(QTime(11, 0, 0));
    fixture.popup.OnClickedConfirmBtn();
    ASSERT_EQ(selected.count(), 1);
    // The date was not touched and comes along with the new time.
    EXPECT_EQ(selected.at(0).at(0).toDateTime(), QDateTime(QDate(2026, 5, 4), QTime(11, 0, 0)));
}

TEST_P(WidgetTest, DateTimeEditOpensItsPopupOnlyFromTheArrow) {
    QWidget window;
    CDateTimeEdit edit(&window);
    // Asking to switch the popup off has no effect, because the edit depends on it.
    edit.setCalendarPopup(false);
    EXPECT_TRUE(edit.calendarPopup());
    EXPECT_EQ(edit.displayFormat().toStdString(), "yyyy-MM-dd hh:mm:ss");
    EXPECT_EQ(edit.date(), QDateTime::fromMSecsSinceEpoch(1700000000000LL).date());
    edit.resize(200, 24);
    window.show();
    const QDateTime before(QDate(2026, 5, 4), QTime(10, 17, 42));
    edit.setDateTime(before);

    QTest::mousePress(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(10, 12));
    ASSERT_NE(edit.Popup(), nullptr);
    // A press in the text part leaves a popup that exists but is hidden, so a null check would not
    // tell whether it opened.
    EXPECT_FALSE(edit.Popup()->isVisible());

    QTest::mousePress(&edit, Qt::LeftButton, Qt::NoModifier, edit.ArrowRect().center());
    ASSERT_TRUE(edit.Popup()->isVisible());
    EXPECT_EQ(edit.Popup()->Form()->m_pTimeEdit->time(), before.time());

    // A press outside closes it and changes nothing.
    edit.Popup()->Form()->m_pTimeEdit->setTime(QTime(8, 0));
    // The position is relative to the popup, so negative values lie outside it. Qt sends such
    // presses to the open popup itself.
    QTest::mousePress(edit.Popup(), Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    EXPECT_FALSE(edit.Popup()->isVisible());
    EXPECT_EQ(edit.dateTime(), before);

    QTest::mousePress(&edit, Qt::LeftButton, Qt::NoModifier, edit.ArrowRect().center());
    // Set again because opening loads the edit's own time and drops the earlier 08:00.
    edit.Popup()->Form()->m_pTimeEdit->setTime(QTime(8, 0));
    edit.Popup()->OnClickedConfirmBtn();
    EXPECT_EQ(edit.dateTime(), QDateTime(before.date(), QTime(8, 0)));
}

TEST_P(WidgetTest, DateEditOpensTheCalendarBelowFromTheArrow) {
    QWidget window;
    CDateEdit edit(QDate(2026, 5, 4), &window);
    edit.setCalendarPopup(false);
    EXPECT_TRUE(edit.calendarPopup());
    edit.resize(160, 24);
    window.show();
    QStyleOptionComboBox option;
    option.initFrom(&edit);
    // Works out the arrow from the style as for a combo box, so the press hits it whatever style
    // runs the test.
    const QRect arrow = edit.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &edit);
    QTest::mousePress(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(10, 12));
    ASSERT_NE(edit.Popup(), nullptr);
    EXPECT_FALSE(edit.Popup()->isVisible());
    QTest::mousePress(&edit, Qt::LeftButton, Qt::NoModifier, arrow.center());
    ASSERT_TRUE(edit.Popup()->isVisible());
    // Both sides are screen coordinates, since the popup is a window of its own.
    EXPECT_GE(edit.Popup()->geometry().top(), edit.mapToGlobal(edit.rect().bottomLeft()).y());
    // Picking a day takes effect and closes the calendar at once, with no confirm step as in the
    // date-time popup.
    emit edit.Popup()->GetCalendarWidget()->clicked(QDate(2026, 6, 1));
    EXPECT_EQ(edit.date(), QDate(2026, 6, 1));
    EXPECT_FALSE(edit.Popup()->isVisible());
}

TEST_P(WidgetTest, TablePicturesAreLinkedAtThePathsTheViewsUse) {
    // A wrong resource path gives a null pixmap and no error, so a lost picture would otherwise
    // only show on screen. The paths stand with and without the slash after the colon, just as
    // listed, so each spelling is tried.
    for (const char* path :
         {":/images/public/CheckBox/uncheckbox.png", ":/images/public/CheckBox/checkbox.png",
          ":/images/public/CheckBox/PartiallyCheckBox.png", ":images/public/TreeView/TreeSelect.png",
          ":images/public/TreeView/TreeNormal.png", ":images/public/TreeView/TreeArrowUp.png",
          ":images/public/TreeView/TreeArrowDown.png", ":images/public/TreeView/TreeArrowHover.png",
          ":/images/public/Calendar/TimeSelectBg.png", ":/images/public/Calendar/TimeSelectHover.png"}) {
        EXPECT_FALSE(QPixmap(QString::fromLatin1(path)).isNull()) << path;
    }
}

}  // namespace kelotest

#endif

// What only the library's tables and trees do: reading back check states and
// cell widgets, patterns by operation, and a report of every check change.
#include "widgets/WidgetTestSupport.h"

#include "Public/Table/CTableView.h"
#include "Public/Table/CTreeView.h"
#include "Public/Table/TableItemRoles.h"

#include <QLabel>
#include <QSignalSpy>

namespace kelotest {

TEST_P(WidgetTest, LibraryTableReadsBackStatesWidgetsAndPatterns) {
    CTableView view;
    view.SetHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
    view.AddBottomLevelItem();
    EXPECT_EQ(view.GetCheckState(0, 0), 0);
    EXPECT_EQ(view.GetCheckState(3, 0), -1);
    view.SetCheckState(0, 0, true);
    EXPECT_EQ(view.GetCheckState(0, 0), 2);

    auto* label = new QLabel(QStringLiteral("online"));
    view.SetItemWidget(0, 1, label);
    EXPECT_EQ(view.GetItemWidget(0, 1), label);
    EXPECT_EQ(view.GetItemWidget(0, 0), nullptr);
    EXPECT_EQ(view.GetItemWidget(5, 1), nullptr);

    view.SetRegExpRole(0, 1, QRegExp(QStringLiteral("[^0-9]")));
    EXPECT_EQ(view.GetUserDefineData(0, 1, TableRole::RegExp).toRegExp().pattern().toStdString(), "[^0-9]");
}

TEST_P(WidgetTest, LibraryTableReportsEveryCheckChange) {
    CTableView view;
    view.SetHeaderLabels({QStringLiteral("Name")});
    view.AddBottomLevelItem();
    view.AddBottomLevelItem();
    QSignalSpy reported(&view, &CTableView::SignalRowHeaderCheckStateChanged);
    view.SetCheckState(1, 0, true);
    view.SetCheckState(1, 0, true);
    view.SetText(0, 0, QStringLiteral("no check change"));
    ASSERT_EQ(reported.count(), 2);
    EXPECT_EQ(reported.at(0).at(0).value<QModelIndex>().row(), 1);
}

TEST_P(WidgetTest, LibraryTreeSetsTextAndToolTipApart) {
    CTreeView tree;
    const QModelIndex row = tree.InsertRow(QModelIndex());
    tree.SetTextToolTip(row, QStringLiteral("Channel 1"), QStringLiteral("192.0.2.7, channel 1"));
    EXPECT_EQ(row.data(Qt::DisplayRole).toString().toStdString(), "Channel 1");
    EXPECT_EQ(row.data(Qt::ToolTipRole).toString().toStdString(), "192.0.2.7, channel 1");
}

}  // namespace kelotest

// What only the program's tables and trees have: the side-panel tree and the
// standard model of the pages that fill their own.
#include "widgets/WidgetTestSupport.h"

#include "Public/Table/CMainTreeView.h"
#include "Public/Table/CStandardItemModel.h"
#include "Public/Table/CTreeViewDelegate.h"

#include <QHeaderView>
#include <QImage>
#include <QPixmap>

namespace kelotest {

TEST_P(WidgetTest, MainTreeViewHasTheSidePanelLook) {
    CMainTreeView tree;
    EXPECT_TRUE(tree.header()->isHidden());
    EXPECT_EQ(tree.indentation(), 0);
    EXPECT_NE(qobject_cast<CTreeViewDelegate*>(tree.itemDelegate()), nullptr);

    // Paints group headers and child rows with status icons without fault.
    const QModelIndex group = tree.InsertRow(QModelIndex());
    tree.SetText(group, QStringLiteral("Entrance"));
    tree.model()->insertRows(0, 1, group);
    const QModelIndex camera = tree.model()->index(0, 0, group);
    tree.SetText(camera, QStringLiteral("Gate camera"));
    QPixmap icon(8, 8);
    icon.fill(Qt::red);
    tree.model()->setData(camera, icon, 151);
    tree.model()->setData(camera, icon, 150);
    tree.resize(200, 120);
    tree.expandAll();
    const QImage shot = tree.viewport()->grab().toImage();
    const QRect row = tree.visualRect(camera);
    const QPoint firstIcon(row.right() - 8 - 4 + 3, row.center().y());
    EXPECT_EQ(shot.pixelColor(firstIcon), QColor(Qt::red));
}

TEST_P(WidgetTest, StandardItemModelStoresAsTheToolkitsDoes) {
    CStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("a")));
    EXPECT_TRUE(model.setData(model.index(0, 0), QStringLiteral("b")));
    EXPECT_EQ(model.index(0, 0).data().toString().toStdString(), "b");
}

}  // namespace kelotest

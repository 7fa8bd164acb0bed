// Sheet page: the program's side-panel tree, with group headers, arrows and
// status icons.
#include "Public/GuiVariant.h"

// Builds a tree of two groups with three cameras each through the tree's own model, and refuses to
// compile in the library build. SideTree inserts the rows, then sets texts and icons under their
// roles, and last fixes which group is open and which camera is current; the build callback only
// adds the result to the grid.
static_assert(!kKeloLibraryBuild, "a page of the program's side-panel tree");

#include <QGridLayout>
#include <QPainter>
#include <QPixmap>

#include "CSheetPages.h"
#include "Public/Table/CMainTreeView.h"
#include "Public/Table/TableItemRoles.h"

namespace {

QPixmap StatusDot(const QColor& colour) {
    QPixmap dot(10, 10);
    // A new QPixmap has undefined content, so it is cleared first. The 8 pixel circle leaves a one
    // pixel margin for its smoothed edge.
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(1, 1, 8, 8);
    return dot;
}

CMainTreeView* SideTree(QWidget* page) {
    auto* tree = new CMainTreeView(page);
    tree->setMinimumSize(240, 220);
    QAbstractItemModel* model = tree->model();
    QModelIndex after;
    const char* groups[] = {"Entrance", "Car park"};
    for (int group = 0; group < 2; ++group) {
        const QModelIndex top = tree->InsertRow(after);
        after = top;
        tree->SetText(top, QString::fromLatin1(groups[group]));
        // The child rows must exist before model->index() can return valid cells for them.
        model->insertRows(0, 3, top);
        for (int child = 0; child < 3; ++child) {
            const QModelIndex cell = model->index(child, 0, top);
            tree->SetText(cell, QStringLiteral("Camera %1").arg(child + 1));
            model->setData(cell, StatusDot(child == 2 ? QColor(200, 60, 50) : QColor(72, 160, 72)),
                           TableRole::FirstStatusIcon);
            if (child == 1) {
                model->setData(cell, StatusDot(QColor(220, 170, 40)), TableRole::SecondStatusIcon);
            }
        }
    }
    tree->expandAll();
    // Has to follow expandAll(), which would open the second group again. The current camera is
    // the second one of the first group, which stays open, so the selection is visible.
    tree->collapse(model->index(1, 0));
    tree->setCurrentIndex(model->index(1, 0, model->index(0, 0)));
    return tree;
}

const CSheetPages::Registration kSideTreePage({
    QStringLiteral("sidetree"),
    [](QWidget* page, QGridLayout* grid) {
        CSheetPages::AddRow(grid, QStringLiteral("CMainTreeView"), {SideTree(page)});
    },
    nullptr,
});

}  // namespace

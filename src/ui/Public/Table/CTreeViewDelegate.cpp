#include "Public/Table/CTreeViewDelegate.h"

#include "Public/Table/CTableView.h"
#include "Public/Table/TableItemRoles.h"

#include <QMargins>
#include <QPainter>
#include <QPixmap>
#include <qdrawutil.h>

KELO_WIDGET_NS_BEGIN

namespace {

constexpr int kStatusIconGap = 4;
constexpr int kArrowRightMargin = 3;
const QMargins kPictureMargins(3, 1, 3, 2);

// A picture stretched over a rectangle with its border slices kept.
void DrawBorderPicture(QPainter* painter, const QRect& target, const QPixmap& picture) {
    if (picture.isNull() || target.isEmpty()) {
        return;
    }
    qDrawBorderPixmap(painter, target, kPictureMargins, picture, picture.rect(), kPictureMargins);
}

}  // namespace

CTreeViewDelegate::CTreeViewDelegate(CTableView* view) : CTableDelegate(view) {}

void CTreeViewDelegate::StatusIconRects(const QRect& cell, const QSize& first, const QSize& second, QRect* firstRect,
                                        QRect* secondRect) {
    const auto centredTop = [&cell](const QSize& size) { return cell.top() + (cell.height() - size.height()) / 2; };
    *firstRect = QRect();
    *secondRect = QRect();
    // The icons line up from the right edge: the first, then the second.
    int rightOfNext = cell.right();
    if (!first.isEmpty()) {
        *firstRect = QRect(QPoint(rightOfNext - first.width() - kStatusIconGap, centredTop(first)), first);
        rightOfNext = firstRect->left();
    }
    if (!second.isEmpty()) {
        *secondRect = QRect(QPoint(rightOfNext - second.width() - kStatusIconGap, centredTop(second)), second);
    }
}

void CTreeViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QRect& cell = option.rect;
    if (index.parent().isValid()) {
        if (option.state & QStyle::State_Selected) {
            DrawBorderPicture(painter, cell, QPixmap(QStringLiteral(":images/public/TreeView/TreeSelect.png")));
        }
        const QPixmap first = index.data(TableRole::FirstStatusIcon).value<QPixmap>();
        const QPixmap second = index.data(TableRole::SecondStatusIcon).value<QPixmap>();
        QRect firstRect;
        QRect secondRect;
        StatusIconRects(cell, first.isNull() ? QSize() : first.size(), second.isNull() ? QSize() : second.size(),
                        &firstRect, &secondRect);
        if (!firstRect.isNull()) {
            painter->drawPixmap(firstRect.topLeft(), first);
        }
        if (!secondRect.isNull()) {
            painter->drawPixmap(secondRect.topLeft(), second);
        }
    } else {
        DrawBorderPicture(painter, cell, QPixmap(QStringLiteral(":images/public/TreeView/TreeNormal.png")));
        const bool expanded = m_view != nullptr && m_view->isExpanded(index);
        const QPixmap arrow(expanded ? QStringLiteral(":images/public/TreeView/TreeArrowUp.png")
                                     : QStringLiteral(":images/public/TreeView/TreeArrowDown.png"));
        const QPoint at((cell.right() - cell.left()) - kArrowRightMargin - arrow.width(),
                        cell.top() + (cell.height() - arrow.height()) / 2);
        if (option.state & QStyle::State_MouseOver) {
            painter->drawPixmap(at, QPixmap(QStringLiteral(":images/public/TreeView/TreeArrowHover.png")));
        }
        painter->drawPixmap(at, arrow);
    }
    CTableDelegate::paint(painter, option, index);
}

KELO_WIDGET_NS_END

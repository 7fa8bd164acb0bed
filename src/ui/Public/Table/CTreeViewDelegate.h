#ifndef KELO_UI_PUBLIC_TABLE_CTREEVIEWDELEGATE_H
#define KELO_UI_PUBLIC_TABLE_CTREEVIEWDELEGATE_H

#include "Public/Table/CTableDelegate.h"

KELO_WIDGET_NS_BEGIN

// The side-panel look of a tree: top-level rows as group headers with an
// expand arrow at the right, child rows with a selection background and up
// to two status icons at the right.
class CTreeViewDelegate : public CTableDelegate {
    Q_OBJECT

public:
    explicit CTreeViewDelegate(CTableView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where the status icons go in a cell; null rectangles for absent icons.
    static void StatusIconRects(const QRect& cell, const QSize& first, const QSize& second, QRect* firstRect,
                                QRect* secondRect);
};

KELO_WIDGET_NS_END

#endif

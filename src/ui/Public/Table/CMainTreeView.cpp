#include "Public/Table/CMainTreeView.h"

#include "Public/Table/CTreeViewDelegate.h"

#include <QHeaderView>
#include <QMouseEvent>

CMainTreeView::CMainTreeView(QWidget* parent) : CTreeView(parent) {
    header()->hide();
    setIndentation(0);
    ShowGridLine(false);
    setItemDelegate(new CTreeViewDelegate(this));
}

QModelIndex CMainTreeView::PressRow(QMouseEvent* event, QPoint& leftPress) {
    CTreeView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        leftPress = event->pos();
    }
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid()) {
        setCurrentIndex(index);
    }
    return index;
}

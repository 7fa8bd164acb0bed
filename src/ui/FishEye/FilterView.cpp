#include "FishEye/FilterView.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeView>

#include "FishEye/FilterModel.h"

FilterView::FilterView(QWidget* parent) : CTableView(parent) {
    m_pModel = new FilterModel(this);
    setModel(m_pModel);
    ShowGridLine(false);
    header()->hide();
}

bool FilterView::viewportEvent(QEvent* e) {
    const bool handled = CTableView::viewportEvent(e);
    if (e->type() == QEvent::MouseButtonPress) {
        const QPoint pos = static_cast<QMouseEvent*>(e)->pos();
        const QModelIndex index = indexAt(pos);
        // An invalid index has an empty rectangle at 0: a press below the
        // rows near the left edge counts as an icon press of row -1.
        if (pos.x() < visualRect(index).left() + kIconStrip) {
            emit signalIconlick(index.row());
        } else {
            emit signalRowClick(index.row());
        }
    } else if (e->type() == QEvent::MouseButtonDblClick) {
        emit signalRowDBClick(indexAt(static_cast<QMouseEvent*>(e)->pos()).row());
    }
    return handled;
}

void FilterView::paintEvent(QPaintEvent* event) { QTreeView::paintEvent(event); }

#include "Frame/CTabView.h"

#include <QResizeEvent>

CTabView::CTabView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent) {
    // Hover feedback on the tabs and the arrow needs moves without a button.
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void CTabView::resizeEvent(QResizeEvent* event) {
    if (scene() != nullptr) {
        scene()->setSceneRect(0, 0, event->size().width(), event->size().height());
    }
    QGraphicsView::resizeEvent(event);
}

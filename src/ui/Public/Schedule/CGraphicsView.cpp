#include "Public/Schedule/CGraphicsView.h"

#include "Public/Schedule/ScheduleDayScene.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>

KELO_WIDGET_NS_BEGIN

CGraphicsView::CGraphicsView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent) {
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void CGraphicsView::ShowTypeCursorOverSpace(const QPoint& viewPos) {
    auto* day = qobject_cast<ScheduleDayScene*>(scene());
    if (day != nullptr && itemAt(viewPos) == nullptr) {
        setCursor(ScheduleTimeItem::TypeCursor(day->GetCurrentType()));
    }
}

bool CGraphicsView::event(QEvent* event) {
    const QEvent::Type type = event->type();
    if (m_readOnly) {
        if (type == QEvent::Enter || type == QEvent::Leave || type == QEvent::GraphicsSceneMouseMove) {
            if (underMouse()) {
                unsetCursor();
            }
            return true;
        }
    } else if (type == QEvent::Enter) {
        ShowTypeCursorOverSpace(mapFromGlobal(QCursor::pos()));
    } else if (type == QEvent::Leave) {
        unsetCursor();
    }
    return QGraphicsView::event(event);
}

void CGraphicsView::mouseMoveEvent(QMouseEvent* event) {
    // A read-only row never sees a move, so no press can become a drawing.
    if (m_readOnly) {
        return;
    }
    ShowTypeCursorOverSpace(event->pos());
    QGraphicsView::mouseMoveEvent(event);
}

KELO_WIDGET_NS_END

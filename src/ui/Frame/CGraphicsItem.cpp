/*
 * Gives the scene an item that has a size but paints nothing.
 */
#include "Frame/CGraphicsItem.h"

#include <QGraphicsScene>

CGraphicsItem::CGraphicsItem(qreal width, qreal height, QGraphicsScene* scene)
    : QGraphicsObject(nullptr), m_width(width), m_height(height) {
    if (scene != nullptr) {
        scene->addItem(this);
    }
}

QRectF CGraphicsItem::boundingRect() const { return QRectF(0, 0, m_width, m_height); }

void CGraphicsItem::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

void CGraphicsItem::SetWidth(qreal width) {
    if (width != m_width) {
        // Must come before the new width is stored, or the scene's index would keep stale bounds.
        prepareGeometryChange();
        m_width = width;
    }
}

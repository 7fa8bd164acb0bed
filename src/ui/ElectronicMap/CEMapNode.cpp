#include "ElectronicMap/CEMapNode.h"

#include <QPainter>

CEMapNode::CEMapNode(QGraphicsItem* parent) : QGraphicsObject(parent) {}

void CEMapNode::SetPixmap(const QPixmap& picture) {
    prepareGeometryChange();
    m_picture = picture;
    update();
}

void CEMapNode::SetZoom(double zoom) {
    if (zoom <= 0) {
        return;
    }
    setScale(zoom);
    emit SizeChanged(zoom);
}

QRectF CEMapNode::boundingRect() const { return QRectF(QPointF(0, 0), m_picture.size()); }

void CEMapNode::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!m_picture.isNull()) {
        painter->drawPixmap(0, 0, m_picture);
    }
}

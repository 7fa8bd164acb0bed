/*
 * Shows a half-transparent yellow frame and turns moves of it into a clamped position and, when
 * wanted, a Dragged signal. Mouse drags and SetNewPos both pass through itemChange, which Qt calls
 * before the move takes effect; m_bReport lets SetNewPos silence its own move and is true again
 * afterwards.
 */
#include "ElectronicMap/CEMapRect.h"

#include <QBrush>
#include <QPen>

#include <algorithm>

#include "ElectronicMap/IEMapItemPage.h"

CEMapRect::CEMapRect(QGraphicsItem* parent) : QGraphicsRectItem(parent) {
    QPen pen;
    pen.setWidthF(m_fPenWidth);
    setPen(pen);
    setBrush(QBrush(Qt::yellow));
    setOpacity(0.5);
    // Without ItemSendsGeometryChanges Qt would not send ItemPositionChange, and neither the
    // clamping nor Dragged would work.
    setFlags(ItemIsMovable | ItemSendsGeometryChanges);
    setCacheMode(DeviceCoordinateCache);
}

bool CEMapRect::SetSlotObject(QObject* page) {
    if (m_pWiredPage != nullptr) {
        disconnect(this, nullptr, m_pWiredPage, nullptr);
    }
    auto* map = dynamic_cast<IEMapItemPage*>(page);
    m_pWiredPage = map != nullptr ? page : nullptr;
    if (map != nullptr) {
        connect(this, &CEMapRect::Dragged, page,
                [map](double propX, double propY) { map->SetMapItemPosByProportion(false, propX, propY); });
    }
    return true;
}

void CEMapRect::SetNewPos(bool report, double x, double y) {
    m_bReport = report;
    setPos(x, y);
    m_bReport = true;
}

void CEMapRect::SetNewRect(double x, double y, double width, double height) {
    const double p = m_fPenWidth;
    // Half the pen lies outside the rectangle: x 10 and width 100 with pen 4 give 12 and 96, so
    // the outer edge runs from 10 to 110.
    setRect(x + p / 2, y + p / 2, std::max(width, p) - p, std::max(height, p) - p);
}

QVariant CEMapRect::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change != ItemPositionChange || parentItem() == nullptr) {
        return QGraphicsRectItem::itemChange(change, value);
    }
    const QRectF picture = parentItem()->boundingRect();
    const QRectF own = boundingRect();
    QPointF position = value.toPointF();
    // Lower bound first: a rectangle wider than the picture ends at the
    // upper bound, which is then negative.
    position.setX(std::min(std::max(position.x(), 0.0), picture.width() - own.width()));
    position.setY(std::min(std::max(position.y(), 0.0), picture.height() - own.height()));
    if (m_bReport && picture.width() > 0 && picture.height() > 0) {
        emit Dragged(position.x() / picture.width(), position.y() / picture.height());
    }
    return position;
}

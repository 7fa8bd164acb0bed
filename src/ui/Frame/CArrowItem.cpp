#include "Frame/CArrowItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

CArrowItem::CArrowItem(QGraphicsItem* parent) : QGraphicsObject(parent) {}

QRectF CArrowItem::boundingRect() const { return QRectF(0, 0, kWidth, kHeight); }

void CArrowItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(QPixmap(m_hovered ? QStringLiteral(":/images/Tab/TabSelect.png")
                                               : QStringLiteral(":/images/Tab/TabUnselect.png"))));
    painter->drawRect(boundingRect());
    painter->drawPixmap(QPointF(2, 15), QPixmap(QStringLiteral(":/images/Tab/DetailBtn.png"))
                                            .scaled(13, 13, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void CArrowItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    event->accept();
    m_pressed = true;
    update();
}

void CArrowItem::mouseReleaseEvent(QGraphicsSceneMouseEvent*) {
    if (m_menuJustHidden && m_menuShown) {
        m_menuJustHidden = false;
        m_menuShown = false;
    } else if (!m_menuJustHidden && m_menuShown) {
        // The menu is still up: this release belongs to the click that is
        // closing it.
    } else if (m_pressed) {
        emit SignalArrowClicked();
        m_menuShown = true;
    }
    m_pressed = false;
    update();
}

void CArrowItem::OnMenuHide() {
    m_menuJustHidden = true;
    m_hovered = false;
    update();
}

void CArrowItem::hoverEnterEvent(QGraphicsSceneHoverEvent*) {
    m_hovered = true;
    update();
}

void CArrowItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*) {
    m_hovered = false;
    update();
}

/*
 * Draws one tab and turns presses on it into two signals, one for selection and one for a close
 * request. Size and close area both come from the text width, so UpdateGeometry runs again
 * whenever the text changes. The selected and hover flags only steer painting here; the scene that
 * receives the signals keeps the selection consistent across tabs.
 */
#include "Frame/CTabItem.h"

#include <QFontMetrics>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

CTabItem::CTabItem(const QIcon& icon, const QString& text, QGraphicsItem* parent)
    : QGraphicsObject(parent), m_text(text), m_icon(icon) {
    setAcceptHoverEvents(true);
    UpdateGeometry();
}

QFont CTabItem::TabFont() { return QFont(QStringLiteral("Arial"), 12, QFont::Normal); }

QRectF CTabItem::boundingRect() const { return QRectF(0, 0, m_width, kHeight); }

void CTabItem::UpdateGeometry() {
    // The scene must hear of the change before m_width moves, because boundingRect reads it. A
    // text 100 pixels wide gives a tab of 180, with the close area from x 155 to 175.
    prepareGeometryChange();
    m_width = QFontMetrics(TabFont()).horizontalAdvance(m_text) + 80;
    m_closeRect = QRectF(m_width - 25, 2, 20, 20);
}

void CTabItem::SetText(const QString& text) {
    if (text == m_text) {
        return;
    }
    m_text = text;
    UpdateGeometry();
    update();
}

void CTabItem::SetIcon(const QIcon& icon) {
    m_icon = icon;
    update();
}

void CTabItem::SetSelected(bool selected) {
    if (selected != m_selected) {
        m_selected = selected;
        update();
    }
}

void CTabItem::SetCloseHover(bool hover) {
    if (hover != m_closeHover) {
        m_closeHover = hover;
        update();
    }
}

void CTabItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(QPixmap(m_selected ? QStringLiteral(":/images/Tab/TabSelect.png")
                                                : QStringLiteral(":/images/Tab/TabUnselect.png"))));
    painter->drawRect(QRectF(1.5, 0, m_width - 3, kHeight));
    painter->drawPixmap(QPointF(5, 2), m_icon.pixmap(32, 32, QIcon::Normal, QIcon::Off));
    painter->setFont(TabFont());
    painter->setPen(Qt::white);
    painter->drawText(QPointF(45, 25), m_text);
    if (m_selected) {
        painter->drawPixmap(QPointF(m_width - 25, 2),
                            QPixmap(QStringLiteral(":/images/Tab/TabClose.png"))
                                .scaled(20, 20, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    if (m_closeHover) {
        painter->drawPixmap(QPointF(m_width - 25, 2),
                            QPixmap(QStringLiteral(":/images/Tab/TabCloseHover.png"))
                                .scaled(20, 20, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

void CTabItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // Taking the press makes this tab the mouse grabber, so the scene sees
    // the moves of a drag that starts here.
    event->accept();
    // The whole close area counts, also on an unselected tab, where the button's picture shows
    // only under the pointer.
    if (m_closeRect.contains(event->pos())) {
        // The scene asks its owner; an unselected tab stays unselected.
        emit SignalCloseTabItem();
        return;
    }
    // The flag is set before the signal so the tab looks selected at once; the scene's Select then
    // clears it on the other visible tabs.
    m_selected = true;
    update();
    emit SignalItemSelected();
}

void CTabItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event) { SetCloseHover(m_closeRect.contains(event->pos())); }

void CTabItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*) { SetCloseHover(false); }

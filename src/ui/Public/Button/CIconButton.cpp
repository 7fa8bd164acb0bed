/*
 * Paints the pixmap alone, centred, without the base class's drawing. A fade writes the opacity
 * property through SetIconOpacity(), whose update() repaints each step.
 */
#include "Public/Button/CIconButton.h"

#include <QPainter>
#include <QPropertyAnimation>

KELO_WIDGET_NS_BEGIN

CIconButton::CIconButton(QWidget* parent) : QPushButton(parent) {
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
}

void CIconButton::SetPixmap(const QPixmap& pixmap) {
    m_pixmap = pixmap;
    update();
}

void CIconButton::SetIconOpacity(float opacity) {
    m_fIconOpacity = opacity;
    update();
}

void CIconButton::AnimateShow(bool visible) {
    // The property is found by this string at run time, so it must match the Q_PROPERTY name.
    auto* animation = new QPropertyAnimation(this, "m_fIconOpacity", this);
    animation->setDuration(160);
    animation->setEndValue(visible ? 1.0f : 0.0f);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void CIconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal ratio = m_pixmap.devicePixelRatio();
    // Converts to logical size: 32 pixels at ratio 2 take 16.
    QRect pixmapRect(0, 0, qRound(m_pixmap.width() / ratio), qRound(m_pixmap.height() / ratio));
    pixmapRect.moveCenter(rect().center());
    if (m_bAutoHide) {
        painter.setOpacity(m_fIconOpacity);
    }
    painter.drawPixmap(pixmapRect, m_pixmap);
}

KELO_WIDGET_NS_END

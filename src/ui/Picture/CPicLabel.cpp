/*
 * Draws one picture cell and reports mouse presses on it. The setters change state and ask for a
 * repaint, and paintEvent layers frame, picture and busy image in that order. A press emits its
 * signal before the event travels on to the parent, so directly connected slots run ahead of the
 * list's own press handling.
 */
#include "Picture/CPicLabel.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {
constexpr int kPicLabelAnimationSize = 44;
}

CPicLabel::CPicLabel(QWidget* parent) : QLabel(parent), m_pixmap(QStringLiteral(":/images/Import/importStream.png")) {}

void CPicLabel::PutPicture(unsigned int id, QString path) {
    m_uPicLsh = id;
    if (QFile::exists(path)) {
        m_strPicPath = path;
        // The slashes are changed in a copy; the stored path keeps its own.
        m_pixmap.load(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
    }
    update();
}

void CPicLabel::SetSelected(bool selected) {
    if (m_bSelected != selected) {
        m_bSelected = selected;
        update();
    }
}

void CPicLabel::SetAnimationState(int state) {
    m_bBusy = state != 0;
    if (m_bBusy) {
        // Counts down: state 1 loads frame 7, state 7 frame 1, state 8 frame 8.
        const int frame = 8 - state % 8;
        m_animation.load(QStringLiteral(":/images/Import/Animation%1.png").arg(frame));
    }
    update();
}

void CPicLabel::paintEvent(QPaintEvent* event) {
    {
        // The braces end this painter before QLabel paints the same widget.
        QPainter painter(this);
        const qreal w = width();
        const qreal h = height();
        if (m_bSelected) {
            painter.setPen(QPen(m_frameColor, 2.5));
        } else {
            painter.setPen(Qt::NoPen);
        }
        painter.drawRect(QRectF(0, 0, w - 1.2, h - 1.5));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::NoBrush);
        if (!m_pixmap.isNull() && width() > 4 && height() > 4) {
            painter.drawPixmap(
                2, 2, m_pixmap.scaled(width() - 4, height() - 4, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        }
        if (m_bBusy && !m_animation.isNull()) {
            painter.drawPixmap(width() - kPicLabelAnimationSize, height() - kPicLabelAnimationSize,
                               m_animation.scaled(kPicLabelAnimationSize, kPicLabelAnimationSize));
        }
    }
    QLabel::paintEvent(event);
}

void CPicLabel::mousePressEvent(QMouseEvent* event) {
    emit SignalPicLabelClicked();
    // The list under the cell does the selecting.
    event->ignore();
}

void CPicLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // A slot may delete this cell, so it must not be touched afterwards without the check.
    QPointer<CPicLabel> alive(this);
    emit SignalDoubleClicked(m_uPicLsh);
    if (alive.isNull()) {
        return;
    }
    mousePressEvent(event);
}

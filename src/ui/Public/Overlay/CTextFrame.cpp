#include "Public/Overlay/CTextFrame.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

KELO_WIDGET_NS_BEGIN

CTextFrame::CTextFrame(QWidget* parent)
    : QFrame(parent, (kKeloLibraryBuild ? Qt::Dialog : Qt::ToolTip) | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("CTextFrame"));
    setStyleSheet(
        QStringLiteral("QFrame#CTextFrame{border: 2px solid rgb(255, 0, 0); background-color: rgb(255, 255, 255);}"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("m_pTextLabel"));
    m_label->setAlignment(Qt::AlignCenter);
    SetTextColour(false);
    m_label->show();
}

void CTextFrame::SetTextColour(bool pressed) {
    m_label->setStyleSheet(pressed ? QStringLiteral("QLabel#m_pTextLabel{color: rgb(0, 0, 255);}")
                                   : QStringLiteral("QLabel#m_pTextLabel{color: rgb(255, 255, 255);}"));
}

void CTextFrame::SetShowText(const QString& text) {
    if (text == m_text) {
        return;
    }
    m_text = text;
    // What the font leaves unsaid (its style hint above all) would come from
    // the application's font, and with Arial missing the system then picks
    // another, wider family than the owner measured the frame in.
    QFont font = GetTextFont();
    font.resolve(QFont::AllPropertiesResolved);
    m_label->setFont(font);
    m_label->setText(text);
}

QFont CTextFrame::GetTextFont() { return QFont(QStringLiteral("Arial"), 12); }

QSize CTextFrame::SizeForText(const QString& text) {
    const QFontMetrics metrics(GetTextFont());
    const QRect bounds = metrics.boundingRect(text);
    // The label lays its text out by its advance, which the glyphs' side
    // bearings make wider than the bounding box of what they draw: a frame
    // of the box alone cuts the text's ends. Either side keeps 4 pixels,
    // the 2-pixel border and 2 of room.
    const int width = std::max(bounds.width(), metrics.horizontalAdvance(text));
    return QSize(width + 8, bounds.height() + 8);
}

void CTextFrame::SetBorder(QPoint topLeft, QPoint bottomRight) { m_border = QRect(topLeft, bottomRight); }

void CTextFrame::SetMaxWidth(int width) { setMaximumWidth(width); }

QPoint CTextFrame::PulledBack(const QRect& frame, const QRect& border) {
    QPoint placed = frame.topLeft();
    if (frame.x() < border.left()) {
        placed.setX(border.left() + 1);
    } else if (frame.y() < border.top()) {
        placed.setY(border.top() + 1);
    } else if (frame.x() + frame.width() > border.right()) {
        placed.setX(border.right() - frame.width() - 1);
    } else if (frame.y() + frame.height() > border.bottom()) {
        placed.setY(border.bottom() - frame.height() - 1);
    }
    return placed;
}

void CTextFrame::enterEvent(QEvent* event) {
    setCursor(Qt::OpenHandCursor);
    QFrame::enterEvent(event);
}

void CTextFrame::leaveEvent(QEvent* event) {
    setCursor(Qt::ArrowCursor);
    QFrame::leaveEvent(event);
}

void CTextFrame::mousePressEvent(QMouseEvent* event) {
    m_pressed = true;
    m_pressPos = event->pos();
    setCursor(Qt::ClosedHandCursor);
    emit SignalMousePressed();
    SetTextColour(true);
    QFrame::mousePressEvent(event);
}

void CTextFrame::mouseMoveEvent(QMouseEvent* event) {
    if (m_pressed) {
        if (!m_border.contains(event->globalPos())) {
            return;
        }
        // A box that has partly left the border waits for the release to
        // pull it back.
        if (m_border.contains(QRect(pos(), size()))) {
            move(event->globalPos() - m_pressPos);
        }
    }
    QFrame::mouseMoveEvent(event);
}

void CTextFrame::mouseReleaseEvent(QMouseEvent* event) {
    m_pressed = false;
    SetTextColour(false);
    move(PulledBack(QRect(pos(), size()), m_border));
    setCursor(Qt::ArrowCursor);
    emit SignalMouseRelease(m_number, pos());
    QFrame::mouseReleaseEvent(event);
}

void CTextFrame::resizeEvent(QResizeEvent* event) {
    m_label->setGeometry(2, 2, width() - 4, height() - 4);
    QFrame::resizeEvent(event);
}

KELO_WIDGET_NS_END

/*
 * Paints a message and a version line over the splash picture; each setter stores its text and
 * then forces a repaint through ShowNow.
 */
#include "Frame/CSplashScreen.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPainter>

CSplashScreen::CSplashScreen(const QPixmap& picture) : QSplashScreen(picture) {}

CSplashScreen::~CSplashScreen() = default;

void CSplashScreen::SetMessageInfo(const QString& text, Qt::Alignment alignment, const QColor& colour) {
    m_message = text;
    m_alignment = static_cast<int>(alignment);
    m_colour = colour;
    ShowNow();
}

void CSplashScreen::SetVersionInfo(const QString& text) {
    m_version = text;
    ShowNow();
}

void CSplashScreen::ShowNow() {
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// QSplashScreen hides itself on a press; swallowing the event keeps it up.
void CSplashScreen::mousePressEvent(QMouseEvent* event) { Q_UNUSED(event); }

void CSplashScreen::drawContents(QPainter* painter) {
    const int textWidth = width() - 48;
    // Saving the painter limits m_colour to the message; the version keeps the painter's own pen.
    painter->save();
    painter->setPen(m_colour);
    painter->drawText(QRect(24, 235, textWidth, 40), m_alignment, m_message);
    painter->restore();
    painter->drawText(QRect(24, 274, textWidth, 83), Qt::AlignLeft | Qt::AlignVCenter, m_version);
}

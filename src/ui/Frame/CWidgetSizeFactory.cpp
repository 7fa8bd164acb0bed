/*
 * Maximising here is a setGeometry call with the area that AvailableAreaOf returns, and whether a
 * window is maximised is worked out later by comparing rectangles, so no state flag is kept.
 * ShowMaximized and ShowFullScreen both save the current rectangle in m_normalGeometry, and
 * ShowNormal puts it back.
 */
#include "Frame/CWidgetSizeFactory.h"

#include <QScreen>
#include <QWidget>

namespace {

QRect GlobalGeometry(const QWidget* window) { return QRect(window->mapToGlobal(QPoint(0, 0)), window->size()); }

}  // namespace

QRect CWidgetSizeFactory::AvailableAreaOf(const QWidget* window) const {
    const QScreen* screen = window->screen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

bool CWidgetSizeFactory::IsMaximized(QWidget* window) const {
    const QRect area = AvailableAreaOf(window);
    // Without a screen the area is a null rectangle, which is invalid, so the window does not
    // count as maximised.
    return area.isValid() && GlobalGeometry(window) == area;
}

void CWidgetSizeFactory::ShowMaximized(QWidget* window) {
    if (IsMaximized(window)) {
        return;
    }
    window->ensurePolished();
    const QRect area = AvailableAreaOf(window);
    if (!area.isValid()) {
        return;
    }
    // Must come before setGeometry, or the saved rectangle would be the maximised one.
    m_normalGeometry = GlobalGeometry(window);
    window->setGeometry(area);
    window->setVisible(true);
}

void CWidgetSizeFactory::ShowNormal(QWidget* window) {
    if (!m_normalGeometry.isValid()) {
        window->showNormal();
        return;
    }
    if (!IsMaximized(window) && !IsFullScreen(window)) {
        return;
    }
    window->ensurePolished();
    window->setGeometry(m_normalGeometry);
    window->setVisible(true);
}

bool CWidgetSizeFactory::IsFullScreen(QWidget* window) const { return window->isFullScreen(); }

void CWidgetSizeFactory::ShowFullScreen(QWidget* window) {
    if (IsFullScreen(window)) {
        return;
    }
    m_normalGeometry = GlobalGeometry(window);
    window->showFullScreen();
}

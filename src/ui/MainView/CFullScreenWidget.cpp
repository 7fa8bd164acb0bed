/*
 * Switches a widget between embedded and full screen by changing its window flags and state,
 * remembering its former kind bits for the way back.
 */
#include "MainView/CFullScreenWidget.h"

#include <QKeyEvent>

CFullScreenWidget::CFullScreenWidget(QWidget* parent)
    : QWidget(parent), m_windowKind(static_cast<int>(windowFlags()) & kWindowKindBits) {}

void CFullScreenWidget::SetFullScreen(bool on) {
    const int flags = static_cast<int>(windowFlags());
    if (on && !isFullScreen()) {
        m_windowKind = flags & kWindowKindBits;
        // Kind bits 0 become 0x13 here; on the way back the exclusive or with 0x13 gives 0, and
        // the saved bits are put in.
        setWindowFlags(Qt::WindowFlags((flags | Qt::Window) ^ Qt::SubWindow));
        setWindowState(windowState() | Qt::WindowFullScreen);
        // Changing the window flags hides a widget, so it has to be shown again.
        setVisible(true);
    } else if (!on && isFullScreen()) {
        setWindowFlags(Qt::WindowFlags((flags ^ kWindowKindBits) | m_windowKind));
        setWindowState(windowState() ^ Qt::WindowFullScreen);
        setVisible(true);
    }
}

void CFullScreenWidget::EnterFullScreen() { SetFullScreen(true); }

void CFullScreenWidget::ExitFullScreen() { SetFullScreen(false); }

void CFullScreenWidget::OnChangeScreen() { SetFullScreen(!isFullScreen()); }

void CFullScreenWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        SetFullScreen(false);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

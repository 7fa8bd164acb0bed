/*
 * Every paint event opens a QPainter on the window and passes it to the shared surface without a
 * GL context.
 */
#include "CMovraRenderWindow.h"

#include <QPainter>

#include "CMovraSurface.h"

namespace movra {

CMovraRenderWindow::CMovraRenderWindow(std::shared_ptr<CMovraSurface> surface, QWindow* parent)
    : QRasterWindow(parent), m_surface(std::move(surface)) {}

void CMovraRenderWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_surface->Paint(&painter, size(), nullptr);
}

}  // namespace movra

#include "CMovraGlRenderWindow.h"

#include <QOpenGLContext>
#include <QPainter>

#include "CMovraSurface.h"

namespace movra {

CMovraGlRenderWindow::CMovraGlRenderWindow(std::shared_ptr<CMovraSurface> surface, QWindow* parent)
    : QOpenGLWindow(QOpenGLWindow::NoPartialUpdate, parent), m_surface(std::move(surface)) {}

void CMovraGlRenderWindow::paintGL() {
    QPainter painter(this);
    m_surface->Paint(&painter, size(), context());
}

}  // namespace movra

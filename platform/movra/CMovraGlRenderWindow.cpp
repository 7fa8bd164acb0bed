#include "CMovraGlRenderWindow.h"

#include <QEvent>
#include <QOpenGLContext>
#include <QOpenGLPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QSurfaceFormat>

#include "CMovraSurface.h"

namespace movra {

namespace {

// The QPainter engine clips with the stencil buffer; the context and every
// window are made with this format, so the context fits each of them.
QSurfaceFormat RenderFormat() {
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setStencilBufferSize(8);
    return format;
}

struct SharedContext {
    QPointer<QOpenGLContext> context;
    int windows = 0;
};

SharedContext& Shared() {
    static SharedContext shared;
    return shared;
}

// The one context, made on first use; null when the platform refuses it.
QOpenGLContext* SharedGlContext() {
    SharedContext& shared = Shared();
    if (shared.context.isNull()) {
        auto* context = new QOpenGLContext();
        context->setFormat(RenderFormat());
        if (!context->create()) {
            delete context;
            return nullptr;
        }
        shared.context = context;
    }
    return shared.context;
}

}  // namespace

CMovraGlRenderWindow::CMovraGlRenderWindow(std::shared_ptr<CMovraSurface> surface, QWindow* parent)
    : QWindow(parent), m_surface(std::move(surface)) {
    setSurfaceType(QSurface::OpenGLSurface);
    setFormat(RenderFormat());
    ++Shared().windows;
}

CMovraGlRenderWindow::~CMovraGlRenderWindow() {
    SharedContext& shared = Shared();
    if (!shared.context.isNull() && shared.context->surface() == this) {
        shared.context->doneCurrent();
    }
    m_device.reset();
    if (--shared.windows == 0) {
        // Before the application can go, which a context must not outlive.
        delete shared.context.data();
    }
}

bool CMovraGlRenderWindow::event(QEvent* event) {
    if (event->type() == QEvent::UpdateRequest) {
        Render();
        return true;
    }
    return QWindow::event(event);
}

void CMovraGlRenderWindow::exposeEvent(QExposeEvent*) {
    if (isExposed()) {
        Render();
    }
}

void CMovraGlRenderWindow::resizeEvent(QResizeEvent*) {
    if (isExposed()) {
        requestUpdate();
    }
}

void CMovraGlRenderWindow::Render() {
    if (!isExposed()) {
        return;
    }
    QOpenGLContext* context = SharedGlContext();
    if (context == nullptr || !context->makeCurrent(this)) {
        return;
    }
    const QSize pixels = size() * devicePixelRatio();
    if (!m_device) {
        m_device = std::make_unique<QOpenGLPaintDevice>(pixels);
    }
    m_device->setSize(pixels);
    m_device->setDevicePixelRatio(devicePixelRatio());
    {
        QPainter painter(m_device.get());
        m_surface->Paint(&painter, size(), context);
    }
    context->swapBuffers(this);
}

}  // namespace movra

#include "CMovraSurface.h"

#include <QApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions_1_1>
#include <QOffscreenSurface>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QPaintDeviceWindow>
#include <QThread>
#include <QWidget>

#include <cstdlib>
#include <cstring>

#include "CMovraFrameTicks.h"
#include "CMovraGlRenderWindow.h"
#include "CMovraRenderWindow.h"

namespace movra {

namespace {

QGuiApplication* SurfaceGuiApp() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()); }

bool SurfaceOnGuiThread(QGuiApplication* app) { return app && QThread::currentThread() == app->thread(); }

// The QWindow behind a native window id of this process, made native on
// demand for widgets; null for ids that are not ours.
QWindow* SurfaceFindHost(MOVRA_HWND id) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        if (QWidget* widget = QWidget::find(static_cast<WId>(id))) {
            if (!widget->windowHandle()) {
                widget->winId();
            }
            return widget->windowHandle();
        }
    }
    for (QWindow* window : QGuiApplication::allWindows()) {
        if (window->handle() && window->winId() == static_cast<WId>(id)) {
            return window;
        }
    }
    return nullptr;
}

// The player's own context draws in its window's device space: callers give
// -1..1 coordinates with no transform. The toolkit's painter leaves its pixel
// projection in the fixed-function matrices of a compatibility context, which
// would squeeze such drawings into the corner pixel; the caller gets clean
// matrices for the call and the painter gets its own back.
template <class Draw>
void DrawInPlayerSpace(QOpenGLContext* context, Draw draw) {
    QOpenGLFunctions_1_1* gl =
        context != nullptr && !context->isOpenGLES() ? context->versionFunctions<QOpenGLFunctions_1_1>() : nullptr;
    if (gl == nullptr) {
        draw();
        return;
    }
    gl->glMatrixMode(GL_PROJECTION);
    gl->glPushMatrix();
    gl->glLoadIdentity();
    gl->glMatrixMode(GL_MODELVIEW);
    gl->glPushMatrix();
    gl->glLoadIdentity();
    draw();
    gl->glMatrixMode(GL_PROJECTION);
    gl->glPopMatrix();
    gl->glMatrixMode(GL_MODELVIEW);
    gl->glPopMatrix();
}

}  // namespace

bool MovraUseOpenGl() {
    static int decided = -1;
    if (decided >= 0) {
        return decided == 1;
    }
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        decided = 0;
    } else {
        QOpenGLContext probe;
        decided = probe.create() && probe.isValid() ? 1 : 0;
    }
    return decided == 1;
}

bool MovraOpenGlIsSoftware() {
    static int decided = -1;
    if (decided >= 0) {
        return decided == 1;
    }
    decided = 0;
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext probe;
    if (probe.create() && probe.makeCurrent(&surface)) {
        const auto* renderer = reinterpret_cast<const char*>(probe.functions()->glGetString(GL_RENDERER));
        const QString name = QString::fromLatin1(renderer != nullptr ? renderer : "").toLower();
        for (const char* software : {"llvmpipe", "softpipe", "software", "swrast"}) {
            if (name.contains(QLatin1String(software))) {
                decided = 1;
            }
        }
        probe.doneCurrent();
    }
    return decided == 1;
}

bool MovraRenderWithGl(const char* choice, bool glAtHand, bool softwareGl, bool drawCallback) {
    if (choice != nullptr && std::strcmp(choice, "raster") == 0) {
        return false;
    }
    if (choice != nullptr && std::strcmp(choice, "gl") == 0) {
        return true;
    }
    return glAtHand && (!softwareGl || drawCallback);
}

CMovraSurface::CMovraSurface(int port) : m_port(port) {}

CMovraSurface::~CMovraSurface() = default;

void CMovraSurface::Attach(MOVRA_HWND hostWindow) {
    m_host = hostWindow;
    if (hostWindow) {
        CreateWindowSoon();
    }
}

void CMovraSurface::CreateWindowSoon() {
    QGuiApplication* app = SurfaceGuiApp();
    if (!app) {
        return;
    }
    if (SurfaceOnGuiThread(app)) {
        CreateWindowOnGui();
        return;
    }
    std::weak_ptr<CMovraSurface> weak = shared_from_this();
    QMetaObject::invokeMethod(
        app,
        [weak]() {
            if (std::shared_ptr<CMovraSurface> self = weak.lock()) {
                self->CreateWindowOnGui();
            }
        },
        Qt::QueuedConnection);
}

void CMovraSurface::CreateWindowOnGui() {
    if (m_detached) {
        return;
    }
    QWindow* parent = SurfaceFindHost(m_host);
    if (!parent) {
        return;
    }
    const bool gl = WantsGlWindow();
    QPointer<QWindow> old;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        old = m_window;
    }
    if (!old.isNull() && m_windowGl == gl) {
        return;
    }
    QWindow* window = nullptr;
    if (gl) {
        window = new CMovraGlRenderWindow(shared_from_this(), parent);
    } else {
        window = new CMovraRenderWindow(shared_from_this(), parent);
    }
    // The caller's window keeps its mouse: PTZ drags and menus work on it.
    window->setFlags(window->flags() | Qt::WindowTransparentForInput);
    window->setGeometry(0, 0, parent->width(), parent->height());
    QObject::connect(parent, &QWindow::widthChanged, window, [window, parent]() { window->resize(parent->size()); });
    QObject::connect(parent, &QWindow::heightChanged, window, [window, parent]() { window->resize(parent->size()); });
    window->show();
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_window = window;
    }
    m_windowGl = gl;
    if (!old.isNull()) {
        // Later, not now: the kind may change from inside the old window's paint.
        old->deleteLater();
        DrawFrame();
    }
    m_attached = true;
}

bool CMovraSurface::WantsGlWindow() {
    const char* choice = std::getenv("KELO_MOVRA_RENDER");
    bool callback = false;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        callback = m_draw != nullptr;
    }
    // Each probe runs once; the rasteriser's name is asked only where a context can be made.
    const bool atHand = MovraUseOpenGl();
    return MovraRenderWithGl(choice, atHand, atHand && MovraOpenGlIsSoftware(), callback);
}

void CMovraSurface::Detach() {
    {
        // Waits for a paint in flight, so its draw callback has returned.
        std::lock_guard<std::recursive_mutex> paint(m_paintMutex);
        m_detached = true;
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_draw = nullptr;
    }
    m_attached = false;
    QPointer<QWindow> window;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        window = m_window;
        m_window.clear();
    }
    QGuiApplication* app = SurfaceGuiApp();
    if (!app || window.isNull()) {
        return;
    }
    if (SurfaceOnGuiThread(app)) {
        // Later, not now: Detach may come from inside this window's paint.
        window->deleteLater();
        return;
    }
    QMetaObject::invokeMethod(
        app, [window]() { delete window.data(); }, Qt::QueuedConnection);
}

void CMovraSurface::SetFrame(const CMovraPicture& frame) {
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_frame = frame;
    }
    QGuiApplication* app = SurfaceGuiApp();
    if (!app || m_updatePending.exchange(true)) {
        return;
    }
    CMovraFrameTicks::Instance().Add(weak_from_this(), app);
}

void CMovraSurface::DrawFrame() {
    m_updatePending = false;
    QPointer<QWindow> window;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        window = m_window;
    }
    if (auto* paintWindow = qobject_cast<QPaintDeviceWindow*>(window.data())) {
        paintWindow->update();
    } else if (!window.isNull()) {
        // Drawn now, with the others of this tick, not at a timer of its own.
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window.data(), &request);
    }
}

void CMovraSurface::SetPixelRegion(const QRect& region) {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_region = region;
}

void CMovraSurface::SetView(const SMovraView& view) {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_view = view;
}

void CMovraSurface::SetOutlines(const std::vector<QRectF>& outlines, int current) {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_outlines = outlines;
    m_currentOutline = current;
}

void CMovraSurface::SetDrawCallback(MOVRA4_DRAW_CB callback, void* user) {
    bool changed = false;
    {
        std::lock_guard<std::recursive_mutex> paint(m_paintMutex);
        std::lock_guard<std::mutex> lock(m_stateMutex);
        changed = (m_draw != nullptr) != (callback != nullptr);
        m_draw = callback;
        m_drawUser = user;
    }
    // A window not made yet is made of the kind the callback asks for.
    if (changed && m_attached) {
        CreateWindowSoon();
    }
}

void CMovraSurface::Paint(QPainter* painter, const QSize& size, void* glContext) {
    std::lock_guard<std::recursive_mutex> paint(m_paintMutex);
    const QRect target(QPoint(0, 0), size);
    if (m_detached) {
        painter->fillRect(target, Qt::black);
        return;
    }
    CMovraPicture frame;
    QRect region;
    SMovraView view;
    std::vector<QRectF> outlines;
    int current = -1;
    MOVRA4_DRAW_CB draw = nullptr;
    void* drawUser = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        frame = m_frame;
        region = m_region;
        view = m_view;
        outlines = m_outlines;
        current = m_currentOutline;
        draw = m_draw;
        drawUser = m_drawUser;
    }
    const qreal w = frame.Width(), h = frame.Height();
    QRectF source(0, 0, w, h);
    if (!region.isNull()) {
        source = QRectF(region).intersected(source);
    } else if (!view.whole) {
        source = QRectF(view.source.x() * w, view.source.y() * h, view.source.width() * w, view.source.height() * h);
    }
    const bool wraps = view.wrapX && !view.whole && source.right() > w;
    // Converted here, for the part shown and at the window's size: only the
    // frames a window paints are converted, and a cell of a grid converts
    // no more pixels than it has.
    static thread_local kelomedia::CJpegCodec codec;
    QRectF part;
    if (!frame.IsNull()) {
        if (wraps) {
            part = frame.Render(QRectF(0, 0, w, h), QSize(frame.Width(), frame.Height()), &m_shown, &m_sampled, &codec);
        } else {
            const QSize pixels = (QSizeF(size) * painter->device()->devicePixelRatioF()).toSize();
            part = frame.Render(source, pixels, &m_shown, &m_sampled, &codec);
        }
    }
    const bool drawn = !part.isEmpty();
    if (!drawn) {
        painter->fillRect(target, Qt::black);
    } else {
        // A picture covers the whole window: no black under it. It is drawn
        // through a picture of its own over the kept pixels, gone with this
        // paint: an OpenGL painter keeps the texture of a picture as long as
        // the picture lives, so every window of a grid would otherwise hold
        // a texture of a frame it has drawn already.
        const QImage shown(m_shown.constBits(), m_shown.width(), m_shown.height(), m_shown.bytesPerLine(),
                           m_shown.format());
        if (wraps) {
            // The part past the right edge continues from the left edge.
            const qreal firstWidth = w - source.x();
            const qreal split = target.width() * firstWidth / source.width();
            painter->drawImage(QRectF(0, 0, split, target.height()), shown,
                               QRectF(source.x(), source.y(), firstWidth, source.height()));
            painter->drawImage(QRectF(split, 0, target.width() - split, target.height()), shown,
                               QRectF(0, source.y(), source.width() - firstWidth, source.height()));
        } else {
            painter->drawImage(QRectF(target), shown, part);
        }
        for (size_t i = 0; i < outlines.size(); ++i) {
            const QRectF& o = outlines[i];
            const QRectF mapped((o.x() * w - source.x()) * target.width() / source.width(),
                                (o.y() * h - source.y()) * target.height() / source.height(),
                                o.width() * w * target.width() / source.width(),
                                o.height() * h * target.height() / source.height());
            painter->setPen(QPen(static_cast<int>(i) == current ? QColor(255, 60, 60) : QColor(80, 255, 80), 2));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(mapped);
        }
    }
    if (draw) {
        if (glContext) {
            painter->beginNativePainting();
            DrawInPlayerSpace(static_cast<QOpenGLContext*>(glContext), [&]() { draw(m_port, glContext, drawUser); });
            painter->endNativePainting();
        } else {
            draw(m_port, painter, drawUser);
        }
    }
}

}  // namespace movra

#ifndef MOVRA_CMOVRAGLRENDERWINDOW_H
#define MOVRA_CMOVRAGLRENDERWINDOW_H

#include <QWindow>

#include <memory>

class QOpenGLContext;
class QOpenGLPaintDevice;

namespace movra {

class CMovraSurface;

// Render window drawn with OpenGL, so that draw callbacks can draw their
// overlays with OpenGL over the picture.
//
// All render windows draw with one context, made current on each window in
// turn: a context of its own per window costs megabytes of driver state
// (most on software rendering), which a grid of 64 windows multiplies. The
// context lives while any render window does. GUI thread only.
class CMovraGlRenderWindow : public QWindow {
public:
    CMovraGlRenderWindow(std::shared_ptr<CMovraSurface> surface, QWindow* parent);
    ~CMovraGlRenderWindow() override;

protected:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Render();

    std::shared_ptr<CMovraSurface> m_surface;
    std::unique_ptr<QOpenGLPaintDevice> m_device;
};

}  // namespace movra

#endif

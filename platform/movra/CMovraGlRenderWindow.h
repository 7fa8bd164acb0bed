#ifndef MOVRA_CMOVRAGLRENDERWINDOW_H
#define MOVRA_CMOVRAGLRENDERWINDOW_H

#include <QOpenGLWindow>

#include <memory>

namespace movra {

class CMovraSurface;

// Render window with an OpenGL context, so that draw callbacks can draw
// their overlays with OpenGL over the picture.
class CMovraGlRenderWindow : public QOpenGLWindow {
public:
    CMovraGlRenderWindow(std::shared_ptr<CMovraSurface> surface, QWindow* parent);

protected:
    void paintGL() override;

private:
    std::shared_ptr<CMovraSurface> m_surface;
};

}  // namespace movra

#endif

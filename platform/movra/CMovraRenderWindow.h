#ifndef MOVRA_CMOVRARENDERWINDOW_H
#define MOVRA_CMOVRARENDERWINDOW_H

#include <QRasterWindow>

#include <memory>

namespace movra {

class CMovraSurface;

// Render window painted with QPainter alone, for platforms without OpenGL.
class CMovraRenderWindow : public QRasterWindow {
public:
    CMovraRenderWindow(std::shared_ptr<CMovraSurface> surface, QWindow* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<CMovraSurface> m_surface;
};

}  // namespace movra

#endif

#ifndef MOVRA_CMOVRASURFACE_H
#define MOVRA_CMOVRASURFACE_H

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QWindow>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "Movra.h"

namespace movra {

// What part of the picture a surface shows, in fractions of the picture. A
// panorama may run past the right edge and continue at the left.
struct SMovraView {
    bool whole = true;
    QRectF source;
    bool wrapX = false;
};

// The drawing side of one port (or one fisheye view) in one render window.
// The decoding thread hands it frames; the window, a child of the caller's
// native window made on the GUI thread, paints the newest one and runs the
// draw callback. After Detach the window goes and no draw callback runs.
class CMovraSurface : public std::enable_shared_from_this<CMovraSurface> {
public:
    explicit CMovraSurface(int port);
    ~CMovraSurface();

    // Any thread; the window is made on the GUI thread (at once when called
    // there). Without a GUI application nothing is drawn.
    void Attach(MOVRA_HWND hostWindow);
    void Detach();
    bool Attached() const { return m_attached; }
    MOVRA_HWND Host() const { return m_host; }

    void SetFrame(const QImage& frame);
    void SetPixelRegion(const QRect& region);  // null: the whole picture
    void SetView(const SMovraView& view);
    void SetOutlines(const std::vector<QRectF>& outlines, int current);
    void SetDrawCallback(MOVRA4_DRAW_CB callback, void* user);

    // GUI thread, from the window's paint.
    void Paint(QPainter* painter, const QSize& size, void* glContext);

private:
    void CreateWindowOnGui();

    const int m_port;
    MOVRA_HWND m_host = 0;
    std::atomic<bool> m_attached{false};
    std::atomic<bool> m_detached{false};
    std::atomic<bool> m_updatePending{false};
    std::recursive_mutex m_paintMutex;  // held while painting and by Detach
    std::mutex m_stateMutex;
    QImage m_frame;
    QRect m_region;
    SMovraView m_view;
    std::vector<QRectF> m_outlines;
    int m_currentOutline = -1;
    MOVRA4_DRAW_CB m_draw = nullptr;
    void* m_drawUser = nullptr;
    QPointer<QWindow> m_window;  // GUI thread only
    QImage m_scaled;             // GUI thread, under m_paintMutex: see MovraUploadPicture
};

// What an OpenGL paint hands the driver of `frame` to show its `source` part
// in `pixels` device pixels: the part alone, and no more pixels than the
// window has. A part larger than the window is scaled down into `scratch`
// (kept for the next paint), the way a painter scales a picture without
// smoothing; a smaller one is taken from the frame's own pixels. The
// returned picture shares the pixels of `frame` or `scratch` and must not
// outlive them; `*drawSource` is the part of it to draw. Every call returns
// a picture of its own, so the texture made of it goes with it.
QImage MovraUploadPicture(const QImage& frame, const QRectF& source, const QSize& pixels, QImage* scratch,
                          QRectF* drawSource);

// Whether render windows use OpenGL: not with the offscreen or minimal
// platforms, and only when a context can be made. KELO_MOVRA_RENDER=raster
// or =gl decides it instead.
bool MovraUseOpenGl();

}  // namespace movra

#endif

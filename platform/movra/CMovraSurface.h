#ifndef MOVRA_CMOVRASURFACE_H
#define MOVRA_CMOVRASURFACE_H

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QWindow>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "CMovraPicture.h"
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

    // Any thread; the window draws it at the GUI thread's next frame tick.
    void SetFrame(const CMovraPicture& frame);
    // GUI thread, at a frame tick: the window draws the newest frame.
    void DrawFrame();
    void SetPixelRegion(const QRect& region);  // null: the whole picture
    void SetView(const SMovraView& view);
    void SetOutlines(const std::vector<QRectF>& outlines, int current);
    void SetDrawCallback(MOVRA4_DRAW_CB callback, void* user);

    // GUI thread, from the window's paint.
    void Paint(QPainter* painter, const QSize& size, void* glContext);

private:
    // GUI thread: makes the window, or makes it again when the kind it
    // needs (OpenGL or not) changed with the draw callback.
    void CreateWindowOnGui();
    void CreateWindowSoon();  // any thread: on the GUI thread, now or queued
    bool WantsGlWindow();

    const int m_port;
    MOVRA_HWND m_host = 0;
    std::atomic<bool> m_attached{false};
    std::atomic<bool> m_detached{false};
    std::atomic<bool> m_updatePending{false};
    std::recursive_mutex m_paintMutex;  // held while painting and by Detach
    std::mutex m_stateMutex;
    CMovraPicture m_frame;
    QRect m_region;
    SMovraView m_view;
    std::vector<QRectF> m_outlines;
    int m_currentOutline = -1;
    MOVRA4_DRAW_CB m_draw = nullptr;
    void* m_drawUser = nullptr;
    QPointer<QWindow> m_window;  // GUI thread only
    bool m_windowGl = false;     // GUI thread: m_window draws with OpenGL
    // GUI thread, under m_paintMutex: the pixels of the last paint, kept for
    // the next one (see CMovraPicture::Render).
    QImage m_shown;
    std::vector<uint8_t> m_sampled;
};

// Whether OpenGL is at hand for render windows: not with the offscreen or
// minimal platforms, and only when a context can be made. GUI thread.
bool MovraUseOpenGl();
// Whether the OpenGL at hand rasterises in software. GUI thread.
bool MovraOpenGlIsSoftware();
// Whether a surface's window draws with OpenGL. `choice` is
// KELO_MOVRA_RENDER ("raster" or "gl" decide alone, other values are not
// looked at). Otherwise OpenGL where
// it is at hand, except where its rasteriser is software and the surface
// has no draw callback: there a frame takes the painter's work and then a
// rasteriser's copies and hand-overs to its threads on top (a grid of 25
// frames a second cost two and a half times the painter's processor time),
// while the draw callbacks draw with OpenGL calls and need its context.
bool MovraRenderWithGl(const char* choice, bool glAtHand, bool softwareGl, bool drawCallback);

}  // namespace movra

#endif

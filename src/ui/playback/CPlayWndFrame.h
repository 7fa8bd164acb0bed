#ifndef KELO_UI_PLAYBACK_CPLAYWNDFRAME_H
#define KELO_UI_PLAYBACK_CPLAYWNDFRAME_H

#include <QFrame>
#include <QPoint>
#include <QPointF>

#include <atomic>

class QAction;

// The video area of the file players, with digital zoom: a left-button drag
// marks a rectangle in fractions of the frame, which the player applies as
// its display region and draws over the picture from its draw callback.
//
// The rectangle is written on the GUI thread and read on the player
// library's display thread. It is published as a sequence-numbered copy
// together with the frame's size, so that a draw reads one consistent
// rectangle without ever waiting on the GUI thread.
//
// The owner installs its own event filter on the frame after building it:
// Qt runs the later filter first, so the owner sees a release while the
// rectangle still holds the drag, before this frame clears it.
class CPlayWndFrame : public QFrame {
    Q_OBJECT

public:
    // Fractions of the frame's width and height; not normalised, so a drag
    // towards the upper left has right < left and bottom < top. -1 after a
    // release.
    struct ZoomRect {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };
    // The rectangle with the frame's size, as one draw sees it.
    struct ZoomView {
        ZoomRect rect;
        int width = 0;
        int height = 0;
    };

    explicit CPlayWndFrame(QWidget* parent = nullptr);

    void SetZoomCursor(bool zoom);
    QAction* GetZoomAction() const { return m_pZoomAction; }
    bool IsDragging() const { return m_bDragging; }

    // Any thread.
    ZoomRect GetZoomRect() const { return ReadView().rect; }
    ZoomView ReadView() const;

    // The pixel corners of the rectangle in a w x h frame, the far edges
    // kept inside it; false when there is nothing to draw.
    static bool ZoomEdges(const ZoomRect& rect, int w, int h, QPoint& topLeft, QPoint& bottomRight);
    // Draws the rectangle's four sides with `drawer` (SetColor,
    // SetLineWidth, DrawLine(QPoint, QPoint, w, h)).
    template <class Drawer>
    static bool DrawZoomRect(const ZoomView& view, Drawer& drawer);
    // From the player's draw callback, in its GL context.
    void DrawRectWithOpenGL() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Publish(const ZoomRect& rect, int width, int height);

    ZoomRect m_rect;  // the GUI thread's own copy
    QPointF m_dragStart;
    bool m_bDragging = false;
    QAction* m_pZoomAction = nullptr;

    // Odd while the GUI thread writes the published copy.
    std::atomic<unsigned> m_sequence{0};
    std::atomic<double> m_left{0};
    std::atomic<double> m_top{0};
    std::atomic<double> m_right{0};
    std::atomic<double> m_bottom{0};
    std::atomic<int> m_width{0};
    std::atomic<int> m_height{0};
};

template <class Drawer>
bool CPlayWndFrame::DrawZoomRect(const ZoomView& view, Drawer& drawer) {
    QPoint p1;
    QPoint p2;
    if (!ZoomEdges(view.rect, view.width, view.height, p1, p2)) {
        return false;
    }
    drawer.SetColor(172, 168, 168);
    drawer.SetLineWidth(2);
    drawer.DrawLine(QPoint(p1.x(), p1.y()), QPoint(p1.x(), p2.y()), view.width, view.height);
    drawer.DrawLine(QPoint(p1.x(), p1.y()), QPoint(p2.x(), p1.y()), view.width, view.height);
    drawer.DrawLine(QPoint(p2.x(), p2.y()), QPoint(p1.x(), p2.y()), view.width, view.height);
    drawer.DrawLine(QPoint(p2.x(), p2.y()), QPoint(p2.x(), p1.y()), view.width, view.height);
    return true;
}

#endif

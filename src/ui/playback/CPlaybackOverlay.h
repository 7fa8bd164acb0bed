#ifndef KELO_UI_PLAYBACK_CPLAYBACKOVERLAY_H
#define KELO_UI_PLAYBACK_CPLAYBACKOVERLAY_H

#include <QPoint>
#include <QPointF>

#include <mutex>
#include <vector>

// What a playback window draws over the picture it plays: the rubber band
// of a zoom drag, the drawn smart-search area, or the grid that says the
// whole picture is the area. The geometry is plain functions of one View,
// so that each frame's drawing follows from a single copy of the window's
// state.
//
// The window writes its state on the GUI thread; the player's display
// thread draws from it for every frame. The View is kept under a lock that
// is only ever held to copy it, so a draw never waits on the GUI thread's
// work, only on a copy of a few numbers.
class CPlaybackOverlay {
public:
    // In fractions of the render frame; -1 in both coordinates of a point
    // means there is none. The end is clamped to 0..1, the start is not.
    struct Region {
        double startX = -1;
        double startY = -1;
        double endX = -1;
        double endY = -1;
    };
    struct View {
        Region region;
        bool digitalZoom = false;
        bool fullScreenArea = false;
        int width = 0;  // the render frame in pixels
        int height = 0;
    };

    // Outline corners of one grid cell, in frame pixels.
    struct Cell {
        QPoint from;
        QPoint to;
        bool operator==(const Cell& other) const { return from == other.from && to == other.to; }
    };

    static constexpr int kGridCellPixels = 30;

    // The drag's rectangle in normalised device coordinates (left, top,
    // right, bottom as the rectangle's edges, y upwards); false when there
    // is no drag to show. Only while zooming.
    static bool RubberBand(const View& view, QPointF& topLeft, QPointF& bottomRight);
    // The cells of the whole-picture grid, row by row; none when the frame
    // is narrower or lower than one cell.
    static std::vector<Cell> GridCells(int width, int height);
    // The drawn area in fractions of the frame; false when there is none.
    static bool AreaRect(const Region& region, QPointF& start, QPointF& end);

    // Draws the view with `drawer` (SetColor, SetLineWidth,
    // DrawLine(QPointF, QPointF), DrawRect(QPoint, QPoint, w, h),
    // DrawRectF(QPointF, QPointF, w, h)); a fresh drawer per frame.
    template <class Drawer>
    static void Draw(const View& view, Drawer& drawer);

    // Any thread: the view as last published.
    View Read() const;
    // GUI thread.
    void Publish(const View& view);

private:
    mutable std::mutex m_mutex;
    View m_view;
};

template <class Drawer>
void CPlaybackOverlay::Draw(const View& view, Drawer& drawer) {
    if (view.digitalZoom) {
        QPointF tl;
        QPointF br;
        if (!RubberBand(view, tl, br)) {
            return;
        }
        // Lighter upper-left edges and heavier lower-right ones, so the band
        // stays visible on dark and on light pictures.
        drawer.SetColor(172, 168, 168);
        drawer.DrawLine(QPointF(tl.x(), tl.y()), QPointF(tl.x(), br.y()));
        drawer.DrawLine(QPointF(br.x(), tl.y()), QPointF(tl.x(), tl.y()));
        drawer.SetColor(169, 172, 172);
        drawer.SetLineWidth(2);
        drawer.DrawLine(QPointF(br.x(), br.y()), QPointF(br.x(), tl.y()));
        drawer.DrawLine(QPointF(br.x(), br.y()), QPointF(tl.x(), br.y()));
        return;
    }
    if (view.fullScreenArea) {
        const std::vector<Cell> cells = GridCells(view.width, view.height);
        if (cells.empty()) {
            return;
        }
        drawer.SetColor(255, 0, 0);
        drawer.SetLineWidth(2);
        for (const Cell& cell : cells) {
            drawer.DrawRect(cell.from, cell.to, view.width, view.height);
        }
        return;
    }
    QPointF start;
    QPointF end;
    if (AreaRect(view.region, start, end)) {
        drawer.SetColor(255, 0, 0);
        drawer.SetLineWidth(2);
        drawer.DrawRectF(start, end, 1.0f, 1.0f);
    }
}

#endif

/*
 * Converts a window's drag region and frame size into drawable shapes, and keeps the shared View
 * behind a mutex. Publish and Read copy the whole struct, so a reader works on one consistent
 * state.
 */
#include "playback/CPlaybackOverlay.h"

#include <algorithm>

bool CPlaybackOverlay::RubberBand(const View& view, QPointF& topLeft, QPointF& bottomRight) {
    const Region& r = view.region;
    if (!view.digitalZoom || (r.startX == -1 && r.startY == -1) || (r.endX == -1 && r.endY == -1) || view.width <= 0 ||
        view.height <= 0) {
        return false;
    }
    const double w = view.width;
    const double h = view.height;
    // The far edges stay on the last pixel row and column, where a line is
    // still seen.
    topLeft = QPointF(2 * r.startX - 1, 1 - 2 * r.startY);
    // The y axis is flipped: a fraction of 0.25 gives 0.5. With w = 100, an end at 1.0 is held at
    // 99 pixels and gives 0.98.
    bottomRight = QPointF(2 * std::min(r.endX * w, w - 1) / w - 1, 1 - 2 * std::min(r.endY * h, h - 1) / h);
    return true;
}

std::vector<CPlaybackOverlay::Cell> CPlaybackOverlay::GridCells(int width, int height) {
    std::vector<Cell> cells;
    const int columns = width / kGridCellPixels;
    const int rows = height / kGridCellPixels;
    if (columns < 1 || rows < 1) {
        return cells;
    }
    // The cells stretch to fill the frame: 90 by 75 gives 3 columns and 2 rows, 30 wide and 37.5
    // high, with row edges at 0, 37 and 75.
    const double cw = static_cast<double>(width) / columns;
    const double rh = static_cast<double>(height) / rows;
    cells.reserve(static_cast<size_t>(columns) * static_cast<size_t>(rows));
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            cells.push_back({QPoint(static_cast<int>(i * cw), static_cast<int>(j * rh)),
                             QPoint(static_cast<int>((i + 1) * cw), static_cast<int>((j + 1) * rh))});
        }
    }
    return cells;
}

bool CPlaybackOverlay::AreaRect(const Region& region, QPointF& start, QPointF& end) {
    // A point counts as absent only when both its coordinates are negative.
    if ((region.startX < 0 && region.startY < 0) || (region.endX < 0 && region.endY < 0)) {
        return false;
    }
    start = QPointF(region.startX, region.startY);
    end = QPointF(region.endX, region.endY);
    return true;
}

CPlaybackOverlay::View CPlaybackOverlay::Read() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_view;
}

void CPlaybackOverlay::Publish(const View& view) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_view = view;
}

#include "playback/CSmartSearchGrid.h"

#include <algorithm>
#include <cstring>

void CSmartSearchGrid::Build(const CPlaybackOverlay::Region& region, bool wholePicture, int width, int height,
                             Grid& grid) {
    std::memset(grid, 0, sizeof(Grid));
    if (wholePicture) {
        for (int r = 0; r < kRows; ++r) {
            std::memset(grid[r], 1, kColumns);
        }
        return;
    }
    const int cellWidth = width / kColumns;
    const int cellHeight = height / kRows;
    if (cellWidth <= 0 || cellHeight <= 0) {
        return;
    }
    const int x1 = static_cast<int>(region.startX * width);
    const int y1 = static_cast<int>(region.startY * height);
    const int x2 = static_cast<int>(region.endX * width);
    const int y2 = static_cast<int>(region.endY * height);
    const int left = std::min(x1, x2);
    const int right = std::max(x1, x2);
    const int top = std::min(y1, y2);
    const int bottom = std::max(y1, y2);
    for (int r = 0; r < kRows; ++r) {
        const int cellTop = r * cellHeight;
        const int cellBottom = cellTop + cellHeight - 1;
        if (cellTop < top || cellBottom > bottom) {
            continue;
        }
        for (int c = 0; c < kColumns; ++c) {
            const int cellLeft = c * cellWidth;
            const int cellRight = cellLeft + cellWidth - 1;
            if (cellLeft >= left && cellRight <= right) {
                grid[r][c] = 1;
            }
        }
    }
}

int CSmartSearchGrid::CountMarked(const Grid& grid) {
    int marked = 0;
    for (const auto& row : grid) {
        marked += static_cast<int>(std::count(std::begin(row), std::end(row), 1));
    }
    return marked;
}

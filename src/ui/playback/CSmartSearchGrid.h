#ifndef KELO_UI_PLAYBACK_CSMARTSEARCHGRID_H
#define KELO_UI_PLAYBACK_CSMARTSEARCHGRID_H

#include "Playback/CRemoteFindSmartFile.h"
#include "playback/CPlaybackOverlay.h"

// The motion-area grid a smart search hands the device: 22 columns by 18
// rows over the whole picture, a byte per cell, 1 for a cell of the area,
// in the device's 64 x 96 byte block whose other bytes stay 0. A pure
// function of the drawn area and the render frame's size, so it can be
// checked cell by cell without a window or a device.
class CSmartSearchGrid {
public:
    static constexpr int kRows = 18;
    static constexpr int kColumns = 22;
    using Grid = unsigned char[Kelo7310::CRemoteFindSmartFile::kGridRows][Kelo7310::CRemoteFindSmartFile::kGridColumns];

    CSmartSearchGrid() = delete;

    // Every used cell for the whole picture; otherwise the cells lying
    // wholly inside the rectangle of the region's two corners (in fractions
    // of a frame of `width` x `height` pixels, dragged either way), a cell
    // touching its border counting as inside. A remainder strip at the right
    // and bottom belongs to no cell, and a frame smaller than the grid marks
    // nothing.
    static void Build(const CPlaybackOverlay::Region& region, bool wholePicture, int width, int height, Grid& grid);
    static int CountMarked(const Grid& grid);
};

#endif

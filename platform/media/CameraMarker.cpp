#include "CameraMarker.h"

#include <QColor>
#include <QPainter>

namespace kelomedia {

namespace {
const int kMarkerCells = 32;
}

int MarkerStripHeight(int pictureHeight) {
    const int h = pictureHeight / 12;
    return h < 8 ? 8 : h;
}

void DrawCameraMarker(QPainter* painter, int width, int height, uint32_t cameraId) {
    const int cell = width / kMarkerCells;
    const int strip = MarkerStripHeight(height);
    painter->fillRect(0, 0, width, strip, QColor(0, 0, 0));
    for (int i = 0; i < kMarkerCells; ++i) {
        if ((cameraId >> (kMarkerCells - 1 - i)) & 1u) {
            painter->fillRect(i * cell, 0, cell, strip, QColor(255, 255, 255));
        }
    }
}

namespace {

// The strip's cells from samples `step` bytes apart in rows of `stride`.
bool ReadMarkerSamples(const uint8_t* luma, int width, int height, int stride, int step, uint32_t* cameraId) {
    const int cell = width / kMarkerCells;
    const int strip = MarkerStripHeight(height);
    if (!luma || cell < 2 || strip > height) {
        return false;
    }
    uint32_t id = 0;
    for (int i = 0; i < kMarkerCells; ++i) {
        // The middle half of each cell, away from the ringing at its edges.
        const int x0 = i * cell + cell / 4, x1 = i * cell + cell - cell / 4;
        const int y0 = strip / 4, y1 = strip - strip / 4;
        long sum = 0, n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                sum += luma[static_cast<long>(y) * stride + static_cast<long>(x) * step];
                ++n;
            }
        }
        if (n == 0) {
            return false;
        }
        const long mean = sum / n;
        if (mean > 60 && mean < 195) {
            return false;
        }
        id = (id << 1) | (mean >= 195 ? 1u : 0u);
    }
    if (cameraId) {
        *cameraId = id;
    }
    return true;
}

}  // namespace

bool ReadCameraMarker(const uint8_t* luma, int width, int height, int stride, uint32_t* cameraId) {
    return ReadMarkerSamples(luma, width, height, stride, 1, cameraId);
}

bool ReadCameraMarkerRgb32(const uint8_t* pixels, int width, int height, int pitch, uint32_t* cameraId) {
    // The cells are black or white: green alone tells them apart.
    return pixels != nullptr && ReadMarkerSamples(pixels + 1, width, height, pitch, 4, cameraId);
}

}  // namespace kelomedia

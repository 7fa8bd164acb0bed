#ifndef KELOMEDIA_CAMERAMARKER_H
#define KELOMEDIA_CAMERAMARKER_H

#include <cstdint>

class QPainter;

namespace kelomedia {

// Every simulated picture carries its camera's identity in a strip along its
// top edge: 32 cells, most significant bit first, white for 1 and black for
// 0. The cells are large enough to survive JPEG coding, so anyone holding a
// decoded frame can tell which camera it shows.
int MarkerStripHeight(int pictureHeight);
void DrawCameraMarker(QPainter* painter, int width, int height, uint32_t cameraId);
// Reads the strip from a luma plane; false when the strip is not clearly
// there (a picture of something else, or too damaged).
bool ReadCameraMarker(const uint8_t* luma, int width, int height, int stride, uint32_t* cameraId);
// The same from a picture in Qt's RGB32 (B, G, R, X in memory).
bool ReadCameraMarkerRgb32(const uint8_t* pixels, int width, int height, int pitch, uint32_t* cameraId);

}  // namespace kelomedia

#endif

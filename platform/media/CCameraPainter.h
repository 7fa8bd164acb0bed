#ifndef KELOMEDIA_CCAMERAPAINTER_H
#define KELOMEDIA_CCAMERAPAINTER_H

#include <cstdint>
#include <string>

class QImage;
class QPainter;

namespace kelomedia {

struct SPictureContent {
    uint32_t cameraId = 0;
    std::string cameraName;
    int64_t deviceTimeMs = 0;  // the device's clock, ms since the epoch
    uint64_t frameIndex = 0;
    bool recorded = false;
    bool ptz = false;
    float pan = 0.0f;   // degrees
    float tilt = 0.0f;  // degrees
    float zoom = 1.0f;
    bool fisheye = false;
    // A fisheye camera's virtual PTZ point, 0 to 1 of the picture, carried
    // in pan (x) and tilt (y) once it was set.
    bool fisheyePoint = false;
};

// Draws the picture of a simulated camera: its identity strip, a scene
// tinted after the camera, the camera name, the device time, a bar that
// moves with every frame and, for PTZ cameras, the position. The text uses a
// built-in block font, so painting needs no font database and runs on any
// thread, also without a GUI application.
class CCameraPainter {
public:
    // `image` must be Format_RGB32 and not null. Once the process has begun
    // to exit the picture is left as it is.
    static void Paint(QImage* image, const SPictureContent& content);
    // Block-font text with its top-left corner at (x, y); each font pixel
    // becomes a `scale` x `scale` square. Returns the width drawn.
    static int DrawBlockText(QPainter* painter, int x, int y, int scale, const std::string& text);
};

}  // namespace kelomedia

#endif

/*
 * What the player library stand-in shows, per decoder port. Part of the
 * simctl control API beside SimControl.h; ports count from when they are
 * taken (Movra4_GetPort) until they are freed.
 */
#ifndef SIMCTL_SIMPLAYERCONTROL_H
#define SIMCTL_SIMPLAYERCONTROL_H

#include <QImage>
#include <QRectF>
#include <QSize>

#include <cstdint>
#include <vector>

#include "SimControl.h"

namespace simctl {

// Frames the port decoded and showed (the display callback's frames); 0 for
// a port that is not taken.
SIMCTL_API uint64_t FramesShown(int port);
// The frame the port showed last: the shown-frame count with it, its OSD
// time (seconds since the epoch, 0 when the stream carries none) and when it
// was shown, on the steady clock of the process (nanoseconds, not the
// settable clock: latencies are measured with it). All zero for a port that
// is not taken or has shown nothing.
struct ShownFrame {
    uint64_t frames = 0;
    uint32_t osdTime = 0;
    int64_t shownAtNs = 0;
};
SIMCTL_API ShownFrame LastFrameShown(int port);
// The camera identity in the strip of the frame on screen; 0 when nothing
// is shown or the picture has no strip.
SIMCTL_API uint32_t CameraShown(int port);
// The port that has the one sound output, -1 when no port has it.
SIMCTL_API int SoundPort();
// How often the sound was given to the port since it was taken, and the
// port's volume as last set; 0 for a port that is not taken.
SIMCTL_API uint64_t SoundStarts(int port);
SIMCTL_API unsigned short PortVolume(int port);
// The pixels a render window makes of a decoded YV12 frame to show its
// `source` part in a window of `windowPixels` device pixels, and in
// `*drawSource` the part of them it draws over the window. A copy: a test
// may keep it.
SIMCTL_API QImage PaintedPicture(const std::vector<uint8_t>& yv12, int width, int height, const QRectF& source,
                                 const QSize& windowPixels, QRectF* drawSource);
// Whether a render window draws with OpenGL: `choice` is the value of
// KELO_MOVRA_RENDER (null when unset), then whether OpenGL is at hand, whether
// it rasterises in software and whether the window's port has a draw
// callback.
SIMCTL_API bool RenderWindowUsesOpenGl(const char* choice, bool glAtHand, bool softwareGl, bool drawCallback);

}  // namespace simctl

#endif  // SIMCTL_SIMPLAYERCONTROL_H

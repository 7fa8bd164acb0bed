/*
 * Lets code outside the player read what a port has shown and sounded, and run the drawing steps
 * without a window. The port readers look the number up in the pool and fall back to zero or an
 * empty value, so they can be asked about an unreserved port and leave the API's errors alone.
 */
#include "simctl/SimPlayerControl.h"

#include "CMovraPortPool.h"
#include "CMovraPicture.h"
#include "CMovraSurface.h"

namespace simctl {

uint64_t FramesShown(int port) {
    const std::shared_ptr<movra::CMovraPort> found = movra::CMovraPortPool::Instance().Find(port);
    return found ? found->FramesShown() : 0;
}

ShownFrame LastFrameShown(int port) {
    const std::shared_ptr<movra::CMovraPort> found = movra::CMovraPortPool::Instance().Find(port);
    return found ? found->LastFrameShown() : ShownFrame();
}

uint32_t CameraShown(int port) {
    const std::shared_ptr<movra::CMovraPort> found = movra::CMovraPortPool::Instance().Find(port);
    return found ? found->CameraShown() : 0;
}

int SoundPort() { return movra::CMovraPortPool::Instance().SoundPort(); }

uint64_t SoundStarts(int port) {
    const std::shared_ptr<movra::CMovraPort> found = movra::CMovraPortPool::Instance().Find(port);
    return found ? found->SoundStarts() : 0;
}

unsigned short PortVolume(int port) {
    const std::shared_ptr<movra::CMovraPort> found = movra::CMovraPortPool::Instance().Find(port);
    return found ? found->Volume() : 0;
}

// The image buffers and codec are new for each call, so no pixels from an earlier paint can be
// reused.
QImage PaintedPicture(const std::vector<uint8_t>& yv12, int width, int height, const QRectF& source,
                      const QSize& windowPixels, QRectF* drawSource) {
    const movra::CMovraPicture picture(std::make_shared<const std::vector<uint8_t>>(yv12), width, height);
    kelomedia::CJpegCodec codec;
    QImage shown;
    std::vector<uint8_t> sampled;
    const QRectF part = picture.Render(source, windowPixels, &shown, &sampled, &codec);
    if (drawSource != nullptr) {
        *drawSource = part;
    }
    // The part is handed out even when empty, while the image is then null. The copy is deep, so
    // the result does not share pixels with the locals.
    return part.isEmpty() ? QImage() : shown.copy();
}

bool RenderWindowUsesOpenGl(const char* choice, bool glAtHand, bool softwareGl, bool drawCallback) {
    return movra::MovraRenderWithGl(choice, glAtHand, softwareGl, drawCallback);
}

}  // namespace simctl

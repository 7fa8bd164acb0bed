#include "simctl/SimPlayerControl.h"

#include "CMovraPortPool.h"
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

QImage UploadedPicture(const QImage& frame, const QRectF& source, const QSize& windowPixels, QRectF* drawSource) {
    QImage scratch;
    QRectF part;
    const QImage picture = movra::MovraUploadPicture(frame, source, windowPixels, &scratch, &part);
    if (drawSource != nullptr) {
        *drawSource = part;
    }
    return picture.copy();
}

}  // namespace simctl


#include "CDeviceConfig.h"
#include "DeviceWindowShot.h"
#include "LibraryScreens.h"
#include "ScreenRuns.h"

namespace {

constexpr const char* kBatchShotCamera = "192.0.2.21";
constexpr int kBatchShotEventGroup = 2;

// The lobby camera's window on an event item; `paced` rounds of 20 ms let
// what comes in real time (the live audio levels) arrive first.
QPixmap BatchShot(int item, int paced) {
    DeviceWindowShot shot(kBatchShotCamera);
    YKConfig::CDeviceConfig* window = shot.Window();
    if (window == nullptr) {
        return QPixmap();
    }
    window->move(20, 20);
    shot.Click(item, kBatchShotEventGroup);
    DeviceWindowShot::SettlePaced(paced);
    const QPixmap screen = GrabScreenArea(QRect(window->mapToGlobal(QPoint(0, 0)), window->size()), {window});
    return WithCaption(screen, window->windowTitle());
}

}  // namespace

// The camera's defocus page: detection on, linkage with the focus action.
QPixmap PictureDefocusPage() { return BatchShot(14, 10); }

// Its audio exception page, the live levels rising and falling across the
// threshold line for a few seconds.
QPixmap PictureAudioPage() { return BatchShot(13, 200); }

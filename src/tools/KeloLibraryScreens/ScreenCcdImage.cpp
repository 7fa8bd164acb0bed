#include <cstring>
#include <functional>
#include <vector>

#include <QComboBox>

#include "CDeviceConfig.h"
#include "DeviceWindowShot.h"
#include "LibraryScreens.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"

namespace {

constexpr const char* kCcdShotCamera = "192.0.2.21";
constexpr const char* kCcdShotCameraId = "cam-lobby";
constexpr uint32_t kCcdShotImageGet = 3255;
constexpr int kCcdShotGroup = 15;

// Whether a sub-page shows the camera's live picture: those that do not
// never start it, so waiting for its frames would never end.
enum class ECcdShotVideo { Shown, None };

// The lobby camera's camera image page on one sub-page, its image record
// edited for the picture first and put back afterwards; `onPage` runs once
// the sub-page shows, before the screen is taken.
QPixmap CcdShot(int sub, ECcdShotVideo video, const std::function<void(NET_DVR_ISP_CAMERAPARAMCFG&)>& edit,
                const std::function<void(YKConfig::CDeviceConfig*)>& onPage = nullptr) {
    std::vector<uint8_t> before;
    if (!simctl::ReadDeviceConfig(kCcdShotCameraId, kCcdShotImageGet, 1, &before) ||
        before.size() != sizeof(NET_DVR_ISP_CAMERAPARAMCFG)) {
        return QPixmap();
    }
    std::vector<uint8_t> shown = before;
    edit(*reinterpret_cast<NET_DVR_ISP_CAMERAPARAMCFG*>(shown.data()));
    simctl::WriteDeviceConfig(kCcdShotCameraId, kCcdShotImageGet, 1, shown);
    QPixmap picture;
    {
        DeviceWindowShot shot(kCcdShotCamera);
        if (YKConfig::CDeviceConfig* window = shot.Window()) {
            window->move(20, 20);
            shot.Click(sub, kCcdShotGroup);
            DeviceWindowShot::SettlePaced(10);
            if (onPage) {
                onPage(window);
            }
            picture = video == ECcdShotVideo::Shown ? shot.ScreenAfterVideo() : shot.Screen();
        }
    }
    simctl::WriteDeviceConfig(kCcdShotCameraId, kCcdShotImageGet, 1, before);
    return picture;
}

}  // namespace

// The backlight sub-page in the custom mode: the camera's live picture with
// its stored area, a quarter of the picture right of the middle, drawn over it.
QPixmap PictureCcdBacklight() {
    return CcdShot(7, ECcdShotVideo::Shown, [](NET_DVR_ISP_CAMERAPARAMCFG& image) {
        NET_DVR_BACKLIGHT& backlight = image.struCommonParam.struBase.struBackLight;
        backlight.byBacklightMode = 6;
        backlight.byBacklightLevel = 60;
        backlight.dwPositionX1 = 360;
        backlight.dwPositionY1 = 120;
        backlight.dwPositionX2 = 640;
        backlight.dwPositionY2 = 400;
    });
}

// The day/night sub-page on the schedule: the day from 07:30 to 19:15.
QPixmap PictureCcdDayNight() {
    return CcdShot(4, ECcdShotVideo::None, [](NET_DVR_ISP_CAMERAPARAMCFG& image) {
        NET_DVR_CAMERAPARAMCFG& common = image.struCommonParam.struBase;
        common.byDayNightFilterType = 3;
        common.byBeginHour = 7;
        common.byBeginMinute = 30;
        common.byBeginSecond = 0;
        common.byEndHour = 19;
        common.byEndMinute = 15;
        common.byEndSecond = 0;
    });
}

// The noise reduction sub-page in the expert mode with its spectral and
// temporal levels.
QPixmap PictureCcdNoiseReduction() {
    return CcdShot(6, ECcdShotVideo::None, [](NET_DVR_ISP_CAMERAPARAMCFG& image) {
        NET_DVR_CAMERAPARAMCFG& common = image.struCommonParam.struBase;
        common.byDigitalNoiseReductionEnable = 2;
        common.bySpectralLevel = 35;
        common.byTemporalLevel = 70;
    });
}

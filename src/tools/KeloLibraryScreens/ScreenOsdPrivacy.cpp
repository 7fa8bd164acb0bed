#include <QComboBox>

#include <cstring>
#include <vector>

#include "CDevConfigUnify.h"
#include "CDeviceConfig.h"
#include "DeviceWindowShot.h"
#include "LibraryScreens.h"
#include "simctl/SimControl.h"
#include "xrnetsdk/NetSdkCameraSettings.h"

namespace {

constexpr const char* kOsdShotCamera = "192.0.2.21";
constexpr const char* kOsdShotCameraId = "cam-lobby";

// The lobby camera with its privacy switch on and two zones, its logo on.
void OsdShotPrepareCamera() {
    std::vector<uint8_t> block;
    if (simctl::ReadDeviceConfig(kOsdShotCameraId, 6179, 1, &block) && block.size() == sizeof(NET_DVR_PICCFG_V40)) {
        auto* picture = reinterpret_cast<NET_DVR_PICCFG_V40*>(block.data());
        picture->dwEnableHide = 1;
        picture->struShelter[0] = {60, 80, 180, 120};
        picture->struShelter[1] = {440, 300, 160, 140};
        simctl::WriteDeviceConfig(kOsdShotCameraId, 6179, 1, block);
    }
    if (simctl::ReadDeviceConfig(kOsdShotCameraId, 3234, 1, &block) &&
        block.size() == sizeof(NET_DVR_LOGO_OVERLAYCFG)) {
        reinterpret_cast<NET_DVR_LOGO_OVERLAYCFG*>(block.data())->byEnable = 1;
        simctl::WriteDeviceConfig(kOsdShotCameraId, 3234, 1, block);
    }
}

QPixmap OsdShot(int drawMode) {
    DeviceWindowShot shot(kOsdShotCamera);
    YKConfig::CDeviceConfig* window = shot.Window();
    if (window == nullptr) {
        return QPixmap();
    }
    OsdShotPrepareCamera();
    window->move(20, 20);
    shot.Click(4, 16);
    DeviceWindowShot::SettlePaced(10);
    if (QComboBox* mode = window->findChild<QComboBox*>(QStringLiteral("m_pcomboBox_DrawMode"))) {
        mode->setCurrentIndex(mode->findData(drawMode));
    }
    return shot.ScreenAfterVideo();
}

}  // namespace

// The lobby camera's OSD page drawing the name, the date, its text line and
// the logo as frames over the live video.
QPixmap PictureOsdPage() { return OsdShot(4); }

// The same page drawing its two privacy zones.
QPixmap PictureOsdPrivacy() { return OsdShot(3); }

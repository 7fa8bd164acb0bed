#include <QApplication>
#include <QMouseEvent>

#include <cstring>
#include <vector>

#include "CDevConfigUnify.h"
#include "CDeviceConfig.h"
#include "DeviceWindowShot.h"
#include "LibraryScreens.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"
#include "simctl/SimControl.h"
#include "xrnetsdk/NetSdkCameraSettings.h"

namespace {

constexpr const char* kDetectShotRecorder = "192.0.2.10";
constexpr const char* kDetectShotRecorderId = "recorder";
constexpr int kDetectShotChannel = 33;

YKConfig::CStreamPreviewWnd* DetectShotPreview(YKConfig::CDeviceConfig* window) {
    return YKConfig::Singleton<YKConfig::CPreviewWndMgr>::instance()->GetPreWndByHandle(
        window->GetDevConfigUnify()->GetHandle());
}

// A press, a drag and a release with the left button, as the operator
// draws on the preview; a press and release at one point selects.
void DetectShotDrag(QWidget* preview, QPoint from, QPoint to) {
    QMouseEvent press(QEvent::MouseButtonPress, from, preview->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(preview, &press);
    QMouseEvent move(QEvent::MouseMove, to, preview->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(preview, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, preview->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(preview, &release);
}

// The demo recorder's first IP channel with tampering on at sensitivity 2,
// armed all day, over the lower middle of the picture.
void DetectShotPrepareTamper() {
    std::vector<uint8_t> block;
    if (simctl::ReadDeviceConfig(kDetectShotRecorderId, 6179, kDetectShotChannel, &block) &&
        block.size() == sizeof(NET_DVR_PICCFG_V40)) {
        NET_DVR_HIDEALARM_V40& tamper = reinterpret_cast<NET_DVR_PICCFG_V40*>(block.data())->struHideAlarm;
        tamper.dwEnableHideAlarm = 2;
        tamper.wHideAlarmAreaTopLeftX = 192;
        tamper.wHideAlarmAreaTopLeftY = 256;
        tamper.wHideAlarmAreaWidth = 320;
        tamper.wHideAlarmAreaHeight = 224;
        tamper.dwHandleType = 0x06;
        std::memset(tamper.struAlarmTime, 0, sizeof(tamper.struAlarmTime));
        for (auto& day : tamper.struAlarmTime) {
            day[0] = NET_DVR_SCHEDTIME{0, 0, 24, 0};
        }
        simctl::WriteDeviceConfig(kDetectShotRecorderId, 6179, kDetectShotChannel, block);
    }
}

}  // namespace

// The demo recorder's motion page: the stored grid in red over the live
// channel and one area just drawn, selected with its handles, the
// sensitivity and the arm schedule below.
QPixmap PictureMotionPage() {
    DeviceWindowShot shot(kDetectShotRecorder);
    YKConfig::CDeviceConfig* window = shot.Window();
    if (window == nullptr) {
        return QPixmap();
    }
    window->move(20, 20);
    shot.Click(0, 2);
    DeviceWindowShot::SettlePaced(10);
    if (YKConfig::CStreamPreviewWnd* preview = DetectShotPreview(window)) {
        DetectShotDrag(preview, QPoint(245, 180), QPoint(330, 262));
    }
    return shot.ScreenAfterVideo();
}

// The demo recorder's tamper page with its rectangle, selected, over the
// live channel.
QPixmap PictureTamperPage() {
    DeviceWindowShot shot(kDetectShotRecorder);
    YKConfig::CDeviceConfig* window = shot.Window();
    if (window == nullptr) {
        return QPixmap();
    }
    DetectShotPrepareTamper();
    window->move(20, 20);
    shot.Click(1, 2);
    DeviceWindowShot::SettlePaced(10);
    if (YKConfig::CStreamPreviewWnd* preview = DetectShotPreview(window)) {
        DetectShotDrag(preview, QPoint(180, 200), QPoint(180, 200));
    }
    return shot.ScreenAfterVideo();
}

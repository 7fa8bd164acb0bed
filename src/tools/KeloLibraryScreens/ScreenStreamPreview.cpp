#include <cstring>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QThread>
#include <QWidget>

#include "DeviceWindowShot.h"
#include "LibraryScreens.h"
#include "Public/Overlay/CTextFrame.h"
#include "ScreenRuns.h"
#include "XRNetSDK.h"
#include "preview/CStreamPreviewWnd.h"

namespace {

using YKConfig::CStreamPreviewWnd;

// The demo recorder's first IP channel.
constexpr int kPreviewShotChannel = 33;

void PreviewShotSettle(int rounds) {
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
}

void PreviewShotMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// A page's 352 x 288 video area on screen with the preview playing the
// recorder's channel in it; the picture is taken from the screen, where
// the player's window and the text frames are. The area carries its
// page's style sheet, which the text frames take as they do there.
class CPreviewShot {
public:
    CPreviewShot() {
        m_host.setWindowFlags(Qt::FramelessWindowHint);
        m_host.setStyleSheet(PlayFrameStyleSheet());
        m_host.setGeometry(40, 40, 352, 288);
        m_host.show();
        NET_DVR_DEVICEINFO_V30 info{};
        m_login = NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Demo12345", &info);
        m_preview = std::make_unique<CStreamPreviewWnd>(nullptr);
        m_preview->SetUserID(m_login);
        m_preview->SetDeviceType(2201);
        m_preview->SetChannelNo(kPreviewShotChannel);
        m_preview->SetPreviewSize(0);
    }
    ~CPreviewShot() {
        m_preview.reset();
        NET_DVR_Logout_V30(m_login);
    }

    CStreamPreviewWnd* Preview() { return m_preview.get(); }
    void Play() { m_preview->PlayStart(&m_host); }

    // Until a few frames have been drawn over.
    QPixmap Grab() {
        DeviceWindowShot::SettleUntilDrawn(m_preview.get());
        PreviewShotSettle(10);
        std::vector<QWidget*> frames;
        for (int slot = 0; slot < YKConfig::CPreviewShapeModel::kOsdSlots; ++slot) {
            frames.push_back(m_preview->OsdFrame(slot));
        }
        return GrabScreenArea(QRect(m_host.mapToGlobal(QPoint(0, 0)), m_host.size()),
                              PreviewPictureWindows(&m_host, frames));
    }

private:
    QWidget m_host;
    int m_login = -1;
    std::unique_ptr<CStreamPreviewWnd> m_preview;
};

}  // namespace

// Motion detection: the channel's detection cells in red and one area the
// operator just drew, selected with its handles.
QPixmap PicturePreviewMotion() {
    CPreviewShot shot;
    auto picture = std::make_unique<NET_DVR_PICCFG_V40>();
    for (int row = 2; row < 8; ++row) {
        for (int column = 3; column < 11; ++column) {
            picture->struMotion.byMotionScope[row][column] = 1;
        }
    }
    CStreamPreviewWnd* preview = shot.Preview();
    preview->SetDrawMotionAreaParam(true, *picture);
    preview->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_MODE_MOTION);
    shot.Play();
    PreviewShotSettle(5);
    const QPoint from(210, 150), to(290, 230);
    PreviewShotMouse(preview, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    PreviewShotMouse(preview, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    PreviewShotMouse(preview, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    PreviewShotMouse(preview, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    return shot.Grab();
}

// OSD positions: the text overlays, the channel name and the running date
// over the video, each in its frame to be dragged.
QPixmap PicturePreviewOsd() {
    CPreviewShot shot;
    auto picture = std::make_unique<NET_DVR_PICCFG_V40>();
    picture->dwShowChanName = 1;
    std::memcpy(picture->sChanName, "Lobby entrance", 14);
    picture->wShowNameTopLeftX = 440;
    picture->wShowNameTopLeftY = 500;
    picture->dwShowOsd = 1;
    picture->wOSDTopLeftX = 24;
    picture->wOSDTopLeftY = 24;
    NET_DVR_SHOWSTRING_V30 strings{};
    const char* lines[] = {"Gate 3", "Visitors sign in"};
    for (int i = 0; i < 2; ++i) {
        NET_DVR_SHOWSTRINGINFO& line = strings.struStringInfo[i];
        line.wShowString = 1;
        line.wStringSize = static_cast<WORD>(std::strlen(lines[i]));
        std::memcpy(line.sString, lines[i], std::strlen(lines[i]));
        line.wShowStringTopLeftX = 24;
        line.wShowStringTopLeftY = static_cast<WORD>(420 + 60 * i);
    }
    NET_DVR_LOGO_OVERLAYCFG logo{};
    CStreamPreviewWnd* preview = shot.Preview();
    preview->DrawAreaOSD(*picture, strings, logo);
    preview->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_MODE_OSD);
    shot.Play();
    return shot.Grab();
}

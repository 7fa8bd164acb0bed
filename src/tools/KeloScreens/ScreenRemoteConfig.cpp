#include <cstring>

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "CScreenSite.h"
#include "ScreenWindows.h"
#include "XRNetSDK.h"
#include "YKRemConfigApi.h"

namespace {

// The window keeps the native frame, which the virtual screen does not
// draw: its caption is drawn above the window's picture as a frame would.
QPixmap WithCaption(const QPixmap& window, const QString& title) {
    const int captionHeight = 28;
    QPixmap picture(window.width(), window.height() + captionHeight);
    picture.fill(QColor(222, 222, 222));
    QPainter painter(&picture);
    painter.drawText(QRect(10, 0, window.width() - 20, captionHeight), Qt::AlignVCenter | Qt::AlignLeft, title);
    painter.drawPixmap(0, captionHeight, window);
    return picture;
}

}  // namespace

// The demo recorder's configuration window, opened as a host opens it:
// through the library's exports, as a non-modal window.
QPixmap PictureRemoteConfig(CScreenSite&) {
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Demo12345", &info);
    tagYKRemDeviceCongfigIn request{};
    std::strcpy(request.szUserName, "admin");
    request.iMatrixUserID = -1;
    request.iSlotNum = -1;
    const int handle = YK_REM_GetNewWin(login, &request);
    if (handle < 0 || YK_REM_ShowWin(handle) == 0) {
        return QPixmap();
    }
    // The page tree waits for the device's capabilities.
    SettleScreen(2000);
    QWidget* window = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == QObject::tr("Remote Config")) {
            window = widget;
        }
    }
    QPixmap picture = window != nullptr ? WithCaption(GrabScreen(window), window->windowTitle()) : QPixmap();
    YK_REM_CloseWin(handle);
    YK_REM_DelWin(handle);
    NET_DVR_Logout_V30(login);
    return picture;
}

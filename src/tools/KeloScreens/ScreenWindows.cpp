#include "ScreenWindows.h"

#include <QApplication>
#include <QEventLoop>
#include <QPainter>
#include <QWidget>

#include "Public/Base/CTimerFactory.h"

const std::vector<ScreenWindow>& AllScreenWindows() {
    static const std::vector<ScreenWindow> windows = {
        {"setalarm", &PictureDeviceSetalarm},
        {"broadcast", &PictureBroadcast},
        {"status", &PictureStatusPanel},
        {"mainwindow", &PictureMainWindow},
        {"titlebar", &PictureWindowTitle},
        {"about", &PictureAbout},
        {"login-register", &PictureLoginRegister},
        {"login", &PictureLogin},
    };
    return windows;
}

void SettleScreen(int milliseconds) {
    QEventLoop loop;
    QObject context;
    CTimerFactory::SingleShot(milliseconds, &context, [&loop] { loop.quit(); });
    loop.exec();
}

QPixmap GrabScreen(QWidget* widget) {
    QPixmap picture = widget->grab();
    for (QWidget* popup : QApplication::topLevelWidgets()) {
        if (popup != widget && popup->isVisible() && popup->windowType() == Qt::Popup) {
            QPainter painter(&picture);
            painter.drawPixmap(popup->pos() - widget->mapToGlobal(QPoint(0, 0)), popup->grab());
        }
    }
    return picture;
}

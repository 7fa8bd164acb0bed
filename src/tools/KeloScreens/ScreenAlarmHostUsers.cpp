#include <QLineEdit>
#include <QPushButton>

#include "CScreenSite.h"
#include "ScreenWindows.h"

// A guest being added over the demo panel's users page: the name typed and
// the rights list with the rows a guest cannot change.
QPixmap PictureAlarmHostUserDialog(CScreenSite&) {
    return PictureDeviceConfigModal("192.0.2.40", 6, 0, EConfigWindowFamily::AlarmHostConfig, [](QWidget* window) {
        if (auto* add = window->findChild<QPushButton*>(QStringLiteral("m_pBtnAdd"))) {
            add->click();
        }
    });
}

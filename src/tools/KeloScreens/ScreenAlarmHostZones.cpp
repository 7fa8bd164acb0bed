#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "CScreenSite.h"
#include "ScreenWindows.h"

namespace {

const char kZonePanelAddress[] = "192.0.2.40";

QPixmap ZonePageModal(int item, const std::function<void(QWidget* window)>& open) {
    return PictureDeviceConfigModal(kZonePanelAddress, item, 3, EConfigWindowFamily::AlarmHostConfig, open);
}

}  // namespace

// The menu's action runs the dialog itself: the menu would run a loop of
// its own.
QPixmap PictureAlarmHostLinkage(CScreenSite&) {
    return ZonePageModal(0, [](QWidget* window) {
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->text() == QLatin1String("Defence Area Linkage")) {
                action->trigger();
                return;
            }
        }
    });
}

// Zone 1's Settings; its siren tab is the first, shown as it opens.
QPixmap PictureAlarmHostZoneSettings(CScreenSite&) {
    return ZonePageModal(1, [](QWidget* window) {
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->text() == QLatin1String("Settings") && button->isVisible()) {
                button->click();
                return;
            }
        }
    });
}

QPixmap PictureAlarmHostModuleNumber(CScreenSite&) {
    return ZonePageModal(1, [](QWidget* window) {
        if (auto* button = window->findChild<QPushButton*>(QStringLiteral("m_pPushButtonDefenceAreaNo"))) {
            button->click();
        }
    });
}

/*
 * Pictures the operation window of the demo alarm panel, one function for each of its items 0 to
 * 6. Where a page needs something to show, the panel's state is changed first, over a separate
 * login or through the simulator, and the window is opened afterwards. Pages that need widgets
 * ticked or opened pass a callback that arranges them. Nothing here undoes a change, so a later
 * picture may still show it.
 */
#include <cstring>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QTreeView>

#include "CScreenSite.h"
#include "ScreenWindows.h"
#include "XRNetSDK.h"
#include "simctl/SimAlarmPanelControl.h"

namespace {

// The address reaches the panel through the SDK, the id through the simulator's own controls.
const char kOperationPanelAddress[] = "192.0.2.40";
const char kOperationPanelId[] = "alarm-panel";

QPixmap OperationPage(CScreenSite& site, int item) {
    return PictureDeviceConfigPage(site, kOperationPanelAddress, item, 0, 600, EConfigWindowFamily::AlarmHostOperation);
}

// Runs `act` on the panel over a login of its own, as another client would.
template <class Act>
void OnPanel(Act act) {
    NET_DVR_DEVICEINFO_V30 info{};
    // The login is valid only while `act` runs, so `act` must finish its work before returning and
    // not keep the handle.
    const LONG login = NET_DVR_Login_V30(kOperationPanelAddress, 8000, "admin", "Demo12345", &info);
    act(login);
    NET_DVR_Logout_V30(login);
}

// The shown page's widget of that name: the window keeps the pages it made.
template <class W>
W* Shown(QWidget* window, const char* name) {
    for (W* widget : window->findChildren<W*>(QString::fromLatin1(name))) {
        // Pages kept from before can hold a widget of the same name, so hidden ones are passed
        // over; callers must expect null.
        if (widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

}  // namespace

// The subsystem is armed before the zone is violated, so that the zone trips on an armed panel.
// Subsystems count from 1 here, but the simulator's zones from 0: index 1 is the instant zone,
// index 0 the delay zone.
QPixmap PictureAlarmHostSubsystemOperation(CScreenSite& site) {
    OnPanel([](LONG login) {
        NET_DVR_ALARMHOST_SUBSYSTEM_CONTROL control;
        std::memset(&control, 0, sizeof(control));
        control.dwSize = sizeof(control);
        control.bySubSystemNo = 1;
        control.dwArmType = 1;  // away
        NET_DVR_RemoteControl(login, NET_DVR_ARM_ALARMHOST_SUBSYSTEM, &control, sizeof(control));
    });
    // Zone 1 is a delay zone, whose alarm waits for its entry delay: the
    // instant zone beside it trips at once.
    simctl::ViolateZone(kOperationPanelId, 1);
    return OperationPage(site, 0);
}

QPixmap PictureAlarmHostZoneOperation(CScreenSite&) {
    OnPanel([](LONG login) {
        NET_DVR_ALARMHOST_ZONE_SET zones;
        std::memset(&zones, 0, sizeof(zones));
        // Marks the third zone for bypass; the memset leaves the other entries at 0.
        zones.byIndex[2] = 1;
        NET_DVR_BypassAlarmChan(login, &zones);
    });
    return PictureDeviceConfigPageAfter(kOperationPanelAddress, 1, 0, EConfigWindowFamily::AlarmHostOperation,
                                        [](QWidget* window) {
                                            QTreeView* table = Shown<QTreeView>(window, "m_pDefenceTreeView");
                                            // Row 3 is ticked below, so at least four rows are
                                            // needed; with fewer, neither row is ticked.
                                            if (table == nullptr || table->model()->rowCount() < 4) {
                                                return;
                                            }
                                            QAbstractItemModel* model = table->model();
                                            model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
                                            model->setData(model->index(3, 0), Qt::Checked, Qt::CheckStateRole);
                                        });
}

QPixmap PictureAlarmHostTriggerOperation(CScreenSite& site) {
    // Output 0 is switched on before the page opens.
    OnPanel([](LONG login) { NET_DVR_SetAlarmHostOut(login, 0, 1); });
    return OperationPage(site, 2);
}

// Sirens, power and access control are pictured as the panel stands, with no preparation.
QPixmap PictureAlarmHostSirenOperation(CScreenSite& site) { return OperationPage(site, 3); }
QPixmap PictureAlarmHostPowerControl(CScreenSite& site) { return OperationPage(site, 4); }

// The entries are listed open, as the operator chooses one.
QPixmap PictureAlarmHostFaultSound(CScreenSite&) {
    return PictureDeviceConfigPageAfter(kOperationPanelAddress, 5, 0, EConfigWindowFamily::AlarmHostOperation,
                                        [](QWidget* window) {
                                            // If the box is not on the shown page, no list is
                                            // opened.
                                            if (QComboBox* box = Shown<QComboBox>(window, "m_pComboBoxFaultKeyboard")) {
                                                box->showPopup();
                                            }
                                        });
}

QPixmap PictureAlarmHostAccessControl(CScreenSite& site) { return OperationPage(site, 6); }

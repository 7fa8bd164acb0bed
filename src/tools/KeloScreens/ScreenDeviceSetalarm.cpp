/*
 * Arms two demo devices, pictures the alarm dialog with the item in row 3 ticked as well, then
 * takes both guards away again.
 */
#include <QStandardItemModel>

#include "Alarm/Core/CAlarmMgr.h"
#include "DeviceManage/CDeviceSetalarm.h"
#include "CScreenSite.h"
#include "Public/CSingleton.h"
#include "ScreenWindows.h"

// Two devices armed before the dialog opens, a third newly checked in it.
QPixmap PictureDeviceSetalarm(CScreenSite& site) {
    auto* alarms = Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance();
    // The site must hold at least two devices here, and the same two are released after the shot.
    alarms->OnGuard(site.Devices()[0]);
    alarms->OnGuard(site.Devices()[1]);
    CDeviceSetalarm dialog(nullptr);
    dialog.DeviceItems()->setData(dialog.DeviceItems()->index(3, 0), Qt::Checked, Qt::CheckStateRole);
    const QPixmap picture = ScreenDialogShot(dialog);
    alarms->DelGuard(site.Devices()[0]);
    alarms->DelGuard(site.Devices()[1]);
    return picture;
}

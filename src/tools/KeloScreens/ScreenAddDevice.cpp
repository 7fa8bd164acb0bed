/*
 * Fills in the add-device dialog in code, as a user would type it, and returns its picture through
 * ScreenDialogShot, without using the site.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "DeviceManage/CAddDvrDialog.h"
#include "CScreenSite.h"
#include "ScreenWindows.h"

// Adding a device reached through the maker's dynamic DNS: the private-domain
// layout with its protocol choice and the device's domain name.
QPixmap PictureAddDevicePrivateDomain(CScreenSite& site) {
    (void)site;
    // The device handle is empty, so the dialog gets no existing device to show.
    CAddDvrDialog dialog(Kelo7310::CHandle<Kelo7310::CDevice>(), nullptr);
    dialog.SetTitle(QObject::tr("Add Device"));
    dialog.SetConfirmBtnText(QObject::tr("Add"));
    // Widgets are found by object name, so these strings must match the names the dialog gives its
    // children.
    dialog.findChild<QCheckBox*>(QStringLiteral("m_pCheckDNS"))->setChecked(true);
    dialog.findChild<QLineEdit*>(QStringLiteral("m_pNickNameLEdit"))->setText(QStringLiteral("Warehouse NVR"));
    dialog.findChild<QLineEdit*>(QStringLiteral("m_pIpLEdit"))->setText(QStringLiteral("ddns.example.net"));
    dialog.findChild<QLineEdit*>(QStringLiteral("m_pDSLEdit"))->setText(QStringLiteral("warehouse-nvr"));
    dialog.findChild<QLineEdit*>(QStringLiteral("m_pUserNameLEdit"))->setText(QStringLiteral("admin"));
    dialog.findChild<QLineEdit*>(QStringLiteral("m_pPasswordLEdit"))->setText(QStringLiteral("Demo12345"));
    return ScreenDialogShot(dialog);
}

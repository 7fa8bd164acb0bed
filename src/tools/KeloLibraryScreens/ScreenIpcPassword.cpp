#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>

#include "CDeviceConfig.h"
#include "DeviceWindowShot.h"
#include "LibraryScreens.h"
#include "Public/CModalSeam.h"
#include "Public/Table/CTableView.h"
#include "ipc/CActivedIPCDlg.h"

namespace {

void IpcShotType(QDialog& dialog, const char* field, const QString& text) {
    if (auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(field))) {
        edit->setText(text);
    }
}

}  // namespace

// The password dialog as the demo recorder's channels page opens it for IP
// Camera 01: the current password and a new one of two kinds typed, the
// bar at two yellow segments.
QPixmap PictureIpcPassword() {
    DeviceWindowShot shot("192.0.2.10");
    YKConfig::CDeviceConfig* window = shot.Window();
    if (window == nullptr) {
        return QPixmap();
    }
    window->move(20, 20);
    // No channel a plug-and-play PoE one, whose camera keeps its password.
    window->SetIPChannelAbilities({}, {});
    shot.Click(9, 0);
    DeviceWindowShot::Settle();
    auto* list = window->findChild<YKConfig::CTableView*>(QStringLiteral("m_pIPChannelView"));
    auto* button = window->findChild<QPushButton*>(QStringLiteral("m_pIPCPasswordCfgBtn"));
    if (list == nullptr || button == nullptr || list->GetRowCount() == 0) {
        return QPixmap();
    }
    list->selectionModel()->setCurrentIndex(list->model()->index(0, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    DeviceWindowShot::Settle();
    QPixmap picture;
    YKConfig::CModalSeam::ScopedHooks hooks(
        [](YKConfig::CModalSeam::Kind, const QString&, const QString&, QMessageBox::StandardButtons) {
            return QMessageBox::Ok;
        },
        [&](QDialog& dialog) {
            IpcShotType(dialog, "m_plineEdit_OldPassword", QStringLiteral("Demo12345"));
            IpcShotType(dialog, "m_plineEdit_NewPassword", QStringLiteral("LobbyEntrance"));
            IpcShotType(dialog, "m_plineEdit_ConfirmPassword", QStringLiteral("LobbyEntrance"));
            DeviceWindowShot::ShowOver(*window, dialog);
            picture = DeviceWindowShot::GrabOver(*window, dialog, dialog.windowTitle());
            return int(QDialog::Rejected);
        });
    button->click();
    return picture;
}

// The activation dialog over the demo recorder's window with a password of
// four kinds typed twice: three green segments.
QPixmap PictureIpcActivation() {
    DeviceWindowShot shot("192.0.2.10");
    YKConfig::CDeviceConfig* window = shot.Window();
    if (window == nullptr) {
        return QPixmap();
    }
    window->move(20, 20);
    shot.Click(9, 0);
    DeviceWindowShot::Settle();
    CActivedIPCDlg dialog(QStringLiteral("admin"), window);
    dialog.SetTitle(QCoreApplication::translate("YKConfig::CDeviceConfig", "Activation"));
    IpcShotType(dialog, "m_plineEdit_NewPassword", QStringLiteral("Fresh!2024x"));
    IpcShotType(dialog, "m_plineEdit_ConfirmPassword", QStringLiteral("Fresh!2024x"));
    DeviceWindowShot::ShowOver(*window, dialog);
    const QPixmap picture = DeviceWindowShot::GrabOver(*window, dialog, dialog.windowTitle());
    dialog.close();
    return picture;
}

#include <QDialog>
#include <QObject>

#include "CScreenSite.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CWarningDlg.h"
#include "ScreenWindows.h"

namespace {

// A start-up box as the operator sees it, where the box places itself.
QPixmap StartupBoxShot(const QString& text) {
    QPixmap picture;
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&picture](QDialog& dialog) {
        dialog.show();
        SettleScreen();
        picture = GrabScreen(&dialog);
        return int(QDialog::Rejected);
    });
    CWarningDlg::ShowMessageInfo(QStringLiteral("Kelo7310"), text, nullptr);
    return picture;
}

}  // namespace

// The box after an unreadable database was set aside and replaced: the kept
// file's whole path, wrapped, with the close button inside the box.
QPixmap PictureStartupDatabaseReplaced(CScreenSite&) {
    return StartupBoxShot(
        QObject::tr("The database could not be read and has been replaced. The unreadable file is kept as: ") +
        QStringLiteral("/home/operator/Kelo7310/installation/DerUze.db.unreadable-20261229-161403"));
}

// The box when the simulated devices could not be loaded: the system's text
// and, under it, the file and field to mend.
QPixmap PictureStartupSdkRefused(CScreenSite&) {
    return StartupBoxShot(QStringLiteral("Inital netsdk failed!\n") +
                          QStringLiteral("The simulated devices were not loaded: /home/operator/Kelo7310/"
                                         "installation/Scenario.json: devices[0].deviceType: expected an integer "
                                         "from 0 to 65535"));
}

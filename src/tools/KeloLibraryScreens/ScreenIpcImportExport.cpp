#include <QDialog>
#include <QDir>
#include <QTemporaryDir>

#include "CDeviceConfig.h"
#include "DeviceWindowShot.h"
#include "HeldClockDialogShot.h"
#include "LibraryScreens.h"
#include "ipc/CImportExportIPCConfig.h"

namespace {

constexpr int kIpcListShotMaintenance = 3;

}  // namespace

// The IP camera list dialog over the demo recorder's maintenance page, after
// an export of the recorder's list and the import of that same file, each
// run to its end on the held clock.
QPixmap PictureIpcImportExport() {
    QTemporaryDir folder;
    DeviceWindowShot shot("192.0.2.10");
    YKConfig::CDeviceConfig* window = shot.Window();
    if (window == nullptr || !folder.isValid()) {
        return QPixmap();
    }
    window->move(20, 20);
    shot.Click(kIpcListShotMaintenance, 0);
    DeviceWindowShot::Settle();
    const QString list = QDir(folder.path()).filePath(QStringLiteral("ipc-list.xls"));
    return HeldClockDialogShot::Grab(
        *window, "m_pImportExportIPCConfigBtn",
        [](QDialog& dialog) { return dynamic_cast<YKConfig::CImportExportIPCConfig*>(&dialog) != nullptr; },
        [&](QDialog& dialog) {
            HeldClockDialogShot::SetPath(dialog, "m_pcomboBox_Export", list);
            HeldClockDialogShot::Press(dialog, "m_ppushButton_Export");
            HeldClockDialogShot::SetPath(dialog, "m_pcomboBox_Import", list);
            HeldClockDialogShot::Press(dialog, "m_ppushButton_Import");
        });
}

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPainter>
#include <QTimer>

#include "ServerManage/CNVRConfig.h"
#include "CScreenSite.h"
#include "ScreenWindows.h"
#include "XRNetSDK.h"

QPixmap StorageConfigShot(int page, const std::function<QPixmap(CNVRConfig&)>& shoot) {
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.50", 8000, "admin", "Demo12345", &info);
    QPixmap picture;
    {
        CNVRConfig dialog(nullptr);
        dialog.SetTitle(CNVRConfig::tr("NVR Parameters"));
        dialog.SetLoginID(login);
        if (dialog.ShowDeviceInfo()) {
            dialog.findChild<QListWidget*>(QStringLiteral("m_pListWidget"))->setCurrentRow(page);
            picture = shoot(dialog);
        }
    }
    NET_DVR_Logout_V30(login);
    return picture;
}

namespace {

// The demo's storage server in its configuration window, on one page.
QPixmap StorageConfigPage(int page) {
    return StorageConfigShot(page, [](CNVRConfig& dialog) { return ScreenDialogShot(dialog); });
}

}  // namespace

QPixmap PictureStorageConfigStatus(CScreenSite&) { return StorageConfigPage(CNVRConfig::PageStatus); }
QPixmap PictureStorageConfigNetwork(CScreenSite&) { return StorageConfigPage(CNVRConfig::PageNetwork); }
QPixmap PictureStorageConfigHdd(CScreenSite&) { return StorageConfigPage(CNVRConfig::PageHDD); }
// The schedule page holds no timetable of its own: a click on its schedule
// combo opens the week editor, so the picture shows the editor over the
// page, on the first channel's schedule as the server keeps it.
QPixmap PictureStorageConfigSchedule(CScreenSite&) {
    return StorageConfigShot(CNVRConfig::PageSchedule, [](CNVRConfig& dialog) {
        dialog.move(40, 40);
        dialog.show();
        SettleScreen();
        QPixmap shot;
        QTimer::singleShot(0, &dialog, [&shot, &dialog] {
            auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (editor == nullptr || editor == &dialog) {
                return;
            }
            editor->move(dialog.mapToGlobal(dialog.rect().center()) - editor->rect().center());
            SettleScreen();
            shot = dialog.grab();
            QPainter painter(&shot);
            painter.drawPixmap(editor->pos() - dialog.pos(), editor->grab());
            painter.end();
            editor->reject();
        });
        dialog.OnShowRecordTempNVR();
        dialog.reject();
        return shot;
    });
}

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPoint>
#include <QWidget>

#include "ResourceModel/CModelManager.h"
#include "CScreenSite.h"
#include "DeviceManage/CImportDevTree.h"
#include "DeviceManage/CLoadPicThread.h"
#include "Public/CSingleton.h"
#include "ResourceModel/DeviceModel.h"
#include "ScreenWindows.h"
#include "simctl/SimDeviceControl.h"

// The device thumbnail tree over the demo installation once the loader has
// taken every camera's picture, with the recorder's information tooltip:
// its disk space and the traffic of its two network cards.
QPixmap PictureImportTree(CScreenSite& site) {
    auto* devices = qobject_cast<DeviceModel*>(
        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kDeviceModel));
    if (devices == nullptr) {
        return QPixmap();
    }
    if (devices->rowCount() == 0) {
        for (const auto& device : site.Devices()) {
            devices->AddDevice(device, true);
        }
    }
    CImportDevTree tree(nullptr);
    tree.resize(640, 560);
    tree.move(40, 40);
    tree.show();
    tree.SetModel(devices);
    SettleScreenUntil([&tree] { return !tree.IsRefreshing(); }, 200);
    tree.UpdateStatus();
    SettleScreen();

    simctl::SetNetworkFlow("recorder", 0, 12288, 1536);
    simctl::SetNetworkFlow("recorder", 1, 2048, 256);
    // The recorder: the device with two cards.
    int row = 0;
    for (int i = 0; i < devices->rowCount(); ++i) {
        if (devices->GetDevice(i)->GetDeviceData().DVRType == 2201) {
            row = i;
        }
    }
    const unsigned int group = tree.GetGroupNumbers().value(row);
    tree.OnShowDevInfo(group, QPoint(), true);
    SettleScreen(1300);
    // Settling moves windows, and any activation stops the measurement: the
    // figures of the last report are shown once more for the picture.
    tree.OnShowDevInfo(group, QPoint(), true);
    SettleScreen(1100);
    QPixmap picture = GrabScreen(&tree);
    // The title bar shows the figures in a tooltip window of its own.
    QPainter painter(&picture);
    for (QWidget* tip : QApplication::topLevelWidgets()) {
        if (tip->isVisible() && tip->windowType() == Qt::ToolTip) {
            painter.drawPixmap(tip->pos() - tree.mapToGlobal(QPoint(0, 0)), tip->grab());
        }
    }
    painter.end();
    tree.StopAll();
    return picture;
}

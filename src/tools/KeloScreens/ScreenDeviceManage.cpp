/*
 * Adds one more device to the demo installation, opens the device list page over the shared device
 * model and grabs the page with the new row selected. The model is fetched from the model manager,
 * so it must be registered there beforehand; without it, or if the device cannot be created, the
 * result is a null pixmap. Strength levels and the new device go into the model before the page is
 * built.
 */
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>

#include "DeviceManage/CDeviceManage.h"
#include "ResourceModel/CModelManager.h"
#include "CScreenSite.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Public/CSingleton.h"
#include "Public/Table/CTableView.h"
#include "ResourceModel/DeviceModel.h"
#include "ScreenWindows.h"

// The device list over the demo installation: each logged-in device with
// its password strength, the new camera that still waits for its first
// password registered too and selected, so Activate is open.
QPixmap PictureDeviceManage(CScreenSite& site) {
    auto* devices = qobject_cast<DeviceModel*>(
        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kDeviceModel));
    if (devices == nullptr) {
        return QPixmap();
    }
    for (const auto& device : site.Devices()) {
        devices->SetActiveLevel(device);
    }
    Kelo7310::CHandle<Kelo7310::CDevice> fresh =
        Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->CreateDeviceByIP("New Camera", "192.0.2.25", 8000,
                                                                                 "admin", "Demo12345", "");
    if (fresh.Empty()) {
        return QPixmap();
    }
    // Login runs first, as an argument, so the model receives the device together with the outcome
    // of its login.
    devices->AddDevice(fresh, fresh->Login());

    CDeviceManage page(nullptr);
    page.resize(1000, 420);
    page.move(40, 40);
    page.show();
    auto* table = page.findChild<CTableView*>(QStringLiteral("m_pTreeView"));
    QSortFilterProxyModel* proxy = page.Proxy();
    // Rows are searched through the proxy because the selection model needs indexes of the model
    // that the table shows. The Rows flag widens the selection from the cell in column 0 to its
    // whole row.
    for (int row = 0; row < proxy->rowCount(); ++row) {
        if (proxy->index(row, 0).data().toString() == QLatin1String("New Camera")) {
            table->selectionModel()->setCurrentIndex(proxy->index(row, 0),
                                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
    }
    SettleScreen();
    return GrabScreen(&page);
}

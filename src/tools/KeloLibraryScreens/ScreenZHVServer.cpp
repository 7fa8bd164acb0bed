/*
 * Takes pictures of the ZHV server's configuration window, reached through the YK_REM calls.
 * ZHVServerShot starts the library, logs in, has a window made by handle, turns it to one page and
 * grabs it, then undoes those steps in reverse order. The picture functions at the end differ in
 * the page they name, and one of them also fills in two fields before the grab.
 */
#include <cstring>
#include <functional>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTreeView>

#include "CMainWinFactory.h"
#include "CZHVServerConfig.h"
#include "DeviceWindowShot.h"
#include "LibraryScreens.h"
#include "XRNetSDK.h"
#include "YKRemConfigApi.h"

namespace {

constexpr const char* kZHVShotServer = "192.0.2.67";

// Marks the tree's row of the page shown, as the operator's click leaves it.
void SelectZHVTreeItem(YKConfig::CZHVServerConfig& window, int item, int group) {
    auto* tree = window.findChild<QTreeView*>(QStringLiteral("m_pMainTreeView"));
    if (tree == nullptr) {
        return;
    }
    const QAbstractItemModel* model = tree->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex groupIndex = model->index(row, 0);
        if (model->data(groupIndex, Qt::UserRole).toInt() != group) {
            continue;
        }
        for (int child = 0; child < model->rowCount(groupIndex); ++child) {
            const QModelIndex index = model->index(child, 0, groupIndex);
            if (model->data(index, Qt::UserRole).toInt() == item) {
                // Expanded first, so that the marked child row shows in the picture rather than
                // sitting inside a closed group.
                tree->expand(groupIndex);
                tree->setCurrentIndex(index);
                return;
            }
        }
    }
}

// The demo ZHV server's window as a host opens it, on the page (id, parent)
// the tree sends for it, after `ready` acted on it; gone again afterwards.
QPixmap ZHVServerShot(int id, int parent, const std::function<void(YKConfig::CZHVServerConfig&)>& ready = nullptr) {
    if (YK_REM_Init() != 1) {
        return QPixmap();
    }
    NET_DVR_DEVICEINFO_V30 info{};
    const long login = NET_DVR_Login_V30(kZHVShotServer, 8000, "admin", "Demo12345", &info);
    tagYKRemDeviceCongfigIn request{};
    std::strcpy(request.szUserName, "admin");
    request.iMatrixUserID = -1;
    request.iSlotNum = -1;
    const int handle = YK_REM_GetNewWin(static_cast<int>(login), &request);
    // The cast gives null for a missing window or one of another type; the picture then stays
    // null, while the closing calls below still run.
    auto* window = dynamic_cast<YKConfig::CZHVServerConfig*>(
        YKConfig::Singleton<YKConfig::CMainWinFactory>::instance()->GetMainWinByHandle(handle));
    QPixmap picture;
    if (window != nullptr && YK_REM_ShowWin(handle) == 1) {
        window->move(20, 20);
        window->ClickDeviceConfigSlot(id, parent);
        // With a negative parent the id names a group, whose item 0 gets the mark: (2, -1) marks
        // item 0 of group 2, while (1, 0) marks item 1 of group 0.
        SelectZHVTreeItem(*window, parent < 0 ? 0 : id, parent < 0 ? id : parent);
        if (ready) {
            ready(*window);
        }
        DeviceWindowShot::Settle();
        picture = WithCaption(GrabShown(window), window->windowTitle());
    }
    YK_REM_CloseWin(handle);
    YK_REM_DelWin(handle);
    NET_DVR_Logout_V30(login);
    YK_REM_Cleanup();
    return picture;
}

}  // namespace

QPixmap PictureZHVInformation() { return ZHVServerShot(0, 0); }

QPixmap PictureZHVVideoQuality() {
    // Both fields are looked up by object name and skipped when not found, so renaming either
    // widget leaves the picture showing what the page loaded.
    return ZHVServerShot(2, -1, [](YKConfig::CZHVServerConfig& window) {
        if (auto* bitrate = window.findChild<QComboBox*>(QStringLiteral("m_pComboMaxBitrate"))) {
            bitrate->setCurrentIndex(0);
        }
        if (auto* custom = window.findChild<QLineEdit*>(QStringLiteral("m_plineEditCustomiseMaxBitRate"))) {
            custom->setText(QStringLiteral("3000"));
        }
    });
}

QPixmap PictureZHVUser() { return ZHVServerShot(1, 0); }

QPixmap PictureZHVNetwork() { return ZHVServerShot(1, -1); }

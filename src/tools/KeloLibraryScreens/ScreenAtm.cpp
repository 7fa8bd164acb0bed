#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>

#include <algorithm>
#include <functional>

#include "CConfigTreeView.h"
#include "CDevConfigUnify.h"
#include "CDeviceConfig.h"
#include "DeviceWindowShot.h"
#include "LibraryScreens.h"
#include "Public/CModalSeam.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"

namespace {

constexpr const char* kAtmShotRecorder = "192.0.2.18";
constexpr int kAtmShotGroup = 14;

// The ATM group has no items: its own row opens the page.
void AtmShotOpenPage(YKConfig::CDeviceConfig* window) {
    QTreeView* tree = window->GetTreeView();
    const QAbstractItemModel* model = tree->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex group = model->index(row, 0);
        if (model->data(group, Qt::UserRole).toInt() != kAtmShotGroup) {
            continue;
        }
        tree->scrollTo(group);
        const QPoint at = tree->visualRect(group).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &release);
        return;
    }
}

// The dialog that the page's button opens, over the page as the screen
// shows it (the live video is in a window of the player's own); `ready`
// prepares it once shown. The dialog is left with Cancel.
QPixmap AtmDialogShot(const char* button, const std::function<void(QDialog&, YKConfig::CDeviceConfig&)>& ready) {
    DeviceWindowShot shot(kAtmShotRecorder);
    YKConfig::CDeviceConfig* window = shot.Window();
    if (window == nullptr) {
        return QPixmap();
    }
    window->move(20, 20);
    AtmShotOpenPage(window);
    DeviceWindowShot::Settle();
    auto* push = window->findChild<QPushButton*>(QString::fromLatin1(button));
    if (push == nullptr || !push->isEnabled()) {
        return QPixmap();
    }
    QPixmap picture;
    YKConfig::CModalSeam::ScopedHooks hooks([](YKConfig::CModalSeam::Kind, const QString&, const QString&,
                                               QMessageBox::StandardButtons) { return QMessageBox::Ok; },
                                            [&](QDialog& dialog) {
                                                DeviceWindowShot::ShowOver(*window, dialog);
                                                ready(dialog, *window);
                                                DeviceWindowShot::SettlePaced(10);
                                                picture =
                                                    DeviceWindowShot::GrabOver(*window, dialog, dialog.windowTitle());
                                                return int(QDialog::Rejected);
                                            });
    push->click();
    return picture;
}

}  // namespace

// The packet analysis dialog over the demo ATM recorder's ATM page: its
// stored start and stop identifiers "02" and "03" in HEX, the filter off.
QPixmap PictureAtmPacket() {
    return AtmDialogShot("m_pButton_Packet_Set", [](QDialog&, YKConfig::CDeviceConfig&) {});
}

// The trigger channel dialog over the same page: channels 1 and 2 checked,
// a delay of 30 s.
QPixmap PictureAtmTrigger() {
    return AtmDialogShot("m_pButton_Channel_Set", [](QDialog&, YKConfig::CDeviceConfig&) {});
}

// The transaction dialog on "Trade Action", the text rectangle on the first
// trigger channel's live picture once it has drawn.
QPixmap PictureAtmTransaction() {
    return AtmDialogShot("m_pButton_Transaction_Set", [](QDialog& dialog, YKConfig::CDeviceConfig& window) {
        if (auto* type = dialog.findChild<QComboBox*>(QStringLiteral("m_pcomboBoxMainType"))) {
            type->setCurrentIndex(1);
        }
        DeviceWindowShot::SettleUntilDrawn(YKConfig::Singleton<YKConfig::CPreviewWndMgr>::instance()->GetPreWndByHandle(
            window.GetDevConfigUnify()->GetHandle()));
    });
}

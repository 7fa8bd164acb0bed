#include <cstring>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>

#include "CConfigTreeView.h"
#include "CDevConfigUnify.h"
#include "CDeviceConfig.h"
#include "CMainWinFactory.h"
#include "DeviceConfig/DeviceHostedPages.h"
#include "LibraryScreens.h"
#include "Public/CModalSeam.h"
#include "Public/Table/CTableView.h"
#include "XRNetSDK.h"
#include "YKRemConfigApi.h"
#include "network/CIPAddressFilter.h"

namespace {

void Settle(int rounds = 40) {
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::processEvents();
    }
}

// Presses the mouse on the tree's item (sub, group) as the operator does.
void ClickItem(YKConfig::CDeviceConfig* window, int sub, int group) {
    QTreeView* tree = window->GetTreeView();
    const QAbstractItemModel* model = tree->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex groupIndex = model->index(row, 0);
        for (int child = 0; model->data(groupIndex, Qt::UserRole).toInt() == group &&
                            child < model->rowCount(groupIndex);
             ++child) {
            const QModelIndex item = model->index(child, 0, groupIndex);
            if (model->data(item, Qt::UserRole).toInt() != sub) {
                continue;
            }
            tree->expand(groupIndex);
            tree->scrollTo(item);
            const QPoint at = tree->visualRect(item).center();
            QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(tree->viewport(), &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(tree->viewport(), &release);
            return;
        }
    }
}

}  // namespace

// The demo recorder's IP filter page switched to Allow with three addresses,
// none of them the computer's, and the warning Apply asks over it.
QPixmap PictureIpFilterWarning() {
    // The library as a host brings it up, around this one window.
    if (YK_REM_Init() != 1) {
        return QPixmap();
    }
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Demo12345", &info);
    tagYKRemDeviceCongfigIn request{};
    std::strcpy(request.szUserName, "admin");
    request.iMatrixUserID = -1;
    request.iSlotNum = -1;
    const int handle = YK_REM_GetNewWin(login, &request);
    auto* window = dynamic_cast<YKConfig::CDeviceConfig*>(
        YKConfig::Singleton<YKConfig::CMainWinFactory>::instance()->GetMainWinByHandle(handle));
    QPixmap picture;
    if (window != nullptr && YK_REM_ShowWin(handle) != 0) {
        YKConfig::CDevConfigUnify* hub = window->GetDevConfigUnify();
        for (int waited = 0; hub != nullptr && waited < 2000 && (hub->InitAbilityIsEnd() == 0 ||
                                                                  window->ControlDisplayRuns() == 0);
             ++waited) {
            Settle(1);
            QThread::msleep(10);
        }
        Settle();
        ClickItem(window, 7, 1);
        Settle();
        auto* page = window->HostedPage<YKConfig::CIPAddressFilter>(YKConfig::EHostedPage::IPFilter);
        if (page != nullptr) {
            page->findChild<QCheckBox*>(QStringLiteral("m_pcheckBoxEnable"))->setChecked(true);
            page->findChild<QComboBox*>(QStringLiteral("m_pcomboBoxFiltType"))->setCurrentIndex(1);
            auto* table = page->findChild<YKConfig::CTableView*>(QStringLiteral("m_pTableViewFiltIP"));
            table->SetText(0, 1, QStringLiteral("192.0.2.201"));
            table->SetText(1, 1, QStringLiteral("192.0.2.202"));
            table->SetText(2, 1, QStringLiteral("198.51.100.20"));
            Settle();
            YKConfig::CModalSeam::ScopedHooks warning(
                [&](YKConfig::CModalSeam::Kind, const QString& title, const QString& text,
                    QMessageBox::StandardButtons buttons) {
                    QMessageBox box(QMessageBox::Information, title, text, buttons, window);
                    box.setDefaultButton(QMessageBox::NoButton);
                    box.show();
                    Settle();
                    box.move(window->mapToGlobal(QPoint((window->width() - box.width()) / 2,
                                                        (window->height() - box.height()) / 2)));
                    Settle();
                    picture = window->grab();
                    // The box's native frame is not drawn either: its caption
                    // and an outline stand in for it.
                    const QPixmap framed = WithCaption(box.grab(), title);
                    const QPoint at = box.pos() - window->mapToGlobal(QPoint(0, 0)) - QPoint(0, 28);
                    QPainter painter(&picture);
                    painter.drawPixmap(at, framed);
                    painter.setPen(QColor(120, 120, 120));
                    painter.drawRect(QRect(at, framed.size() - QSize(1, 1)));
                    painter.end();
                    picture = WithCaption(picture, window->windowTitle());
                    return QMessageBox::Cancel;
                });
            page->SlotSettings();
        }
    }
    YK_REM_CloseWin(handle);
    YK_REM_DelWin(handle);
    NET_DVR_Logout_V30(login);
    YK_REM_Cleanup();
    return picture;
}

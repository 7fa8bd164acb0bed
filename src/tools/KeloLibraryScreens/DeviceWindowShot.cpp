#include "DeviceWindowShot.h"

#include <algorithm>
#include <cstring>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>

#include "CConfigTreeView.h"
#include "CDevConfigUnify.h"
#include "CDeviceConfig.h"
#include "CMainWinFactory.h"
#include "LibraryScreens.h"
#include "ScreenRuns.h"
#include "XRNetSDK.h"
#include "YKRemConfigApi.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"

DeviceWindowShot::DeviceWindowShot(const char* address) {
    m_initialised = YK_REM_Init() == 1;
    if (!m_initialised) {
        return;
    }
    NET_DVR_DEVICEINFO_V30 info{};
    m_login = NET_DVR_Login_V30(address, 8000, "admin", "Demo12345", &info);
    tagYKRemDeviceCongfigIn request{};
    std::strcpy(request.szUserName, "admin");
    request.iMatrixUserID = -1;
    request.iSlotNum = -1;
    m_handle = YK_REM_GetNewWin(static_cast<int>(m_login), &request);
    auto* window = dynamic_cast<YKConfig::CDeviceConfig*>(
        YKConfig::Singleton<YKConfig::CMainWinFactory>::instance()->GetMainWinByHandle(m_handle));
    if (window == nullptr || YK_REM_ShowWin(m_handle) == 0) {
        return;
    }
    SettleUntilAdapted(window->GetDevConfigUnify(), [window] { return window->ControlDisplayRuns() > 0; });
    Settle();
    m_window = window;
}

DeviceWindowShot::~DeviceWindowShot() {
    if (!m_initialised) {
        return;
    }
    YK_REM_CloseWin(m_handle);
    YK_REM_DelWin(m_handle);
    NET_DVR_Logout_V30(m_login);
    YK_REM_Cleanup();
}

void DeviceWindowShot::Settle(int rounds) {
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::processEvents();
    }
}

void DeviceWindowShot::Click(int sub, int group) {
    if (m_window == nullptr) {
        return;
    }
    QTreeView* tree = m_window->GetTreeView();
    const QAbstractItemModel* model = tree->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex groupIndex = model->index(row, 0);
        for (int child = 0;
             model->data(groupIndex, Qt::UserRole).toInt() == group && child < model->rowCount(groupIndex); ++child) {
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

void DeviceWindowShot::SettlePaced(int rounds) {
    for (int i = 0; i < rounds; ++i) {
        Settle(1);
        QThread::msleep(20);
    }
}

void DeviceWindowShot::SettleUntil(const std::function<bool()>& done) {
    // Paced, so that the threads the picture waits for get the processor.
    while (!done()) {
        Settle(1);
        QThread::msleep(10);
    }
}

void DeviceWindowShot::SettleUntilAdapted(const YKConfig::CDevConfigUnify* hub, const std::function<bool()>& adapted) {
    SettleUntil([&] { return hub == nullptr || hub->GetUserID() < 0 || (hub->InitAbilityIsEnd() != 0 && adapted()); });
}

void DeviceWindowShot::SettleUntilDrawn(const YKConfig::CStreamPreviewWnd* preview, uint64_t passes) {
    if (preview == nullptr) {
        return;
    }
    const uint64_t from = preview->DrawPasses();
    SettleUntil([&] { return preview->IsPlaying() && preview->DrawPasses() >= from + passes; });
}

int DeviceWindowShot::SettleUntilFinished(QDialog& dialog) {
    bool done = false;
    const QMetaObject::Connection finished = QObject::connect(&dialog, &QDialog::finished, [&done] { done = true; });
    SettleUntil([&done] { return done; });
    QObject::disconnect(finished);
    return dialog.result();
}

QPixmap DeviceWindowShot::ScreenAfterVideo() const {
    if (m_window == nullptr) {
        return QPixmap();
    }
    SettlePaced(10);
    YKConfig::CStreamPreviewWnd* preview = YKConfig::Singleton<YKConfig::CPreviewWndMgr>::instance()->GetPreWndByHandle(
        m_window->GetDevConfigUnify()->GetHandle());
    SettleUntilDrawn(preview);
    return Screen();
}

QPixmap DeviceWindowShot::Screen() const {
    if (m_window == nullptr) {
        return QPixmap();
    }
    SettlePaced(10);
    const QPixmap screen = GrabScreenArea(QRect(m_window->mapToGlobal(QPoint(0, 0)), m_window->size()), {m_window});
    return WithCaption(screen, m_window->windowTitle());
}

void DeviceWindowShot::ShowOver(QWidget& window, QDialog& dialog) {
    const QPoint corner = window.mapToGlobal(QPoint(0, 0));
    dialog.move(corner + QPoint(std::max(0, window.width() - dialog.width()) / 2 + 60,
                                std::max(0, window.height() - dialog.height()) / 2));
    dialog.show();
    Settle();
}

QPixmap DeviceWindowShot::GrabOver(QWidget& window, QDialog& dialog, const QString& dialogTitle) {
    const QRect area = QRect(window.mapToGlobal(QPoint(0, 0)), window.size()).united(dialog.frameGeometry());
    QPixmap screen = GrabScreenArea(area, {&window, &dialog});
    // The virtual screen draws no window frames: the dialog's edge is drawn,
    // so that it stands out from the page below.
    QPainter edge(&screen);
    edge.setPen(QColor(90, 90, 90));
    edge.drawRect(dialog.frameGeometry().translated(-area.topLeft()).adjusted(0, 0, -1, -1));
    edge.end();
    return WithCaption(screen, window.windowTitle() + QStringLiteral("  /  ") + dialogTitle);
}

/*
 * Makes pictures of the demo matrix's window, its dialogs and its pages. MatrixShot logs in, opens
 * the window, chooses a decoder board and calls the given function while the window stands, then
 * tears everything down. MatrixPanelShot builds on it: it chooses the panel row instead, opens the
 * panel through the Remote Config slot and hands one page to its own function. Dialogs that the
 * library would run modally are caught by CModalSeam hooks, which show, grab and close them. The
 * setup and teardown calls are process-wide, so the pictures are made one after another.
 */
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "CConfigTreeView.h"
#include "CDecoderConfig.h"
#include "CDevConfigUnify.h"
#include "CMainContorlPanelCfg.h"
#include "CMainWinFactory.h"
#include "CMatrixConfig.h"
#include "DeviceWindowShot.h"
#include "LibraryScreens.h"
#include "ScreenRuns.h"
#include "Public/CModalSeam.h"
#include "Public/Layout/CPageStackFitter.h"
#include "Public/Table/CTableView.h"
#include "XRNetSDK.h"
#include "YKRemConfigApi.h"
#include "matrix/CSubsysCfg.h"
#include "matrix/CSubsysNetCfg.h"
#include "matrix/CMaintenance.h"
#include "matrix/CNetGeneralCfg.h"
#include "CMatrix.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Zul.h"
#include "simctl/SimRaidControl.h"

namespace {

constexpr const char* kMatrixShotAddress = "192.0.2.220";
// Compared with the Qt::UserRole value of the tree's items, not with their row.
constexpr int kMatrixShotDecoders = 2;

// Presses the mouse on the matrix tree's item of group 0.
void MatrixShotClick(QTreeView* tree, int item) {
    // Groups are searched in row order and the first child whose UserRole equals `item` is
    // pressed; with no match the tree is left as it is. An item without a UserRole value reads as
    // 0.
    const QAbstractItemModel* model = tree->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex group = model->index(row, 0);
        for (int child = 0; child < model->rowCount(group); ++child) {
            const QModelIndex index = model->index(child, 0, group);
            if (model->data(index, Qt::UserRole).toInt() != item) {
                continue;
            }
            // visualRect gives an empty rectangle for an item inside a collapsed group, so the
            // group is opened before the position is taken.
            tree->expand(group);
            const QPoint at = tree->visualRect(index).center();
            QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            // visualRect answers in viewport coordinates, and the view takes its mouse input
            // through the viewport, so the events go there and not to the tree itself.
            QApplication::sendEvent(tree->viewport(), &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(tree->viewport(), &release);
            return;
        }
    }
}

// The demo matrix's window on its decoder board table with the first row
// chosen; `take` makes the picture while the window stands.
QPixmap MatrixShot(const std::function<QPixmap(YKConfig::CMatrixConfig&)>& take) {
    // Nothing has been opened at this point, so a failed start returns without the teardown below.
    if (YK_REM_Init() != 1) {
        return QPixmap();
    }
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30(kMatrixShotAddress, 8000, "admin", "Demo12345", &info);
    tagYKRemDeviceCongfigIn request{};
    std::strcpy(request.szUserName, "admin");
    request.iMatrixUserID = -1;
    request.iSlotNum = -1;
    const int handle = YK_REM_GetNewWin(static_cast<int>(login), &request);
    // The cast gives null both for an unknown handle and for a window of another type; the shot is
    // then skipped, while the teardown still runs and the picture stays empty.
    auto* window = dynamic_cast<YKConfig::CMatrixConfig*>(
        YKConfig::Singleton<YKConfig::CMainWinFactory>::instance()->GetMainWinByHandle(handle));
    QPixmap picture;
    if (window != nullptr && YK_REM_ShowWin(handle) == 1) {
        window->move(20, 20);
        DeviceWindowShot::Settle();
        MatrixShotClick(window->findChild<QTreeView*>(QStringLiteral("m_treeView")), kMatrixShotDecoders);
        auto* table = window->findChild<YKConfig::CTableView*>(QStringLiteral("m_TableView"));
        const QModelIndex first = table->model()->index(0, 1);
        table->setCurrentIndex(first);
        // setCurrentIndex moves the current cell but does not emit clicked, so the signal is
        // emitted by hand for the slots that follow a user's click.
        emit table->clicked(first);
        DeviceWindowShot::Settle();
        picture = take(*window);
    }
    // Teardown runs in reverse of the setup: window closed, window deleted, logout, library
    // cleanup. `take` has returned by then, so it must not keep the window reference; only the
    // pixmap outlives this.
    YK_REM_CloseWin(handle);
    YK_REM_DelWin(handle);
    NET_DVR_Logout_V30(login);
    YK_REM_Cleanup();
    return picture;
}

// Grabs the window's area from the screen. mapToGlobal of (0, 0) is the corner of the client area,
// without the system frame, so the title is added as a caption.
QPixmap MatrixShotScreen(QWidget& window) {
    DeviceWindowShot::Settle();
    const QPixmap screen = GrabScreenArea(QRect(window.mapToGlobal(QPoint(0, 0)), window.size()), {&window});
    return WithCaption(screen, window.windowTitle());
}

}  // namespace

QPixmap PictureMatrixConfig() {
    return MatrixShot([](YKConfig::CMatrixConfig& window) { return MatrixShotScreen(window); });
}

QPixmap PictureMatrixSubsystemDialog() {
    return MatrixShot([](YKConfig::CMatrixConfig& window) {
        YKConfig::CSubsysCfg dialog(&window);
        dialog.SetTitle(QObject::tr("Subsystem Config"));
        // A copy of the first subsystem's record. Init gets its address, so a write through that
        // pointer lands in the copy and not in the window's working data.
        NET_DVR_SUBSYSTEMINFO_V40 record = window.WorkingCopy().struSubSystemInfo[0];
        dialog.Init(&record);
        DeviceWindowShot::ShowOver(window, dialog);
        const QPixmap picture = DeviceWindowShot::GrabOver(window, dialog, dialog.windowTitle());
        dialog.hide();
        return picture;
    });
}

QPixmap PictureMatrixBoardDecoder() {
    return MatrixShot([](YKConfig::CMatrixConfig& window) {
        QPixmap picture;
        // The hooks must be in place before the slot below runs. The first answers message boxes
        // with Ok, so none waits for a user; the second stands in for running the dialog and
        // returns its result code.
        YKConfig::CModalSeam::ScopedHooks hooks([](YKConfig::CModalSeam::Kind, const QString&, const QString&,
                                                   QMessageBox::StandardButtons) { return QMessageBox::Ok; },
                                                [&picture](QDialog& dialog) {
                                                    auto* board = dynamic_cast<YKConfig::CDecoderConfig*>(&dialog);
                                                    if (board == nullptr) {
                                                        // Another dialog is turned away as rejected and
                                                        // leaves the picture empty.
                                                        return int(QDialog::Rejected);
                                                    }
                                                    board->move(40, 40);
                                                    board->show();
                                                    // Waits until the board has parsed what it read at
                                                    // least once; a grab straight after show() could
                                                    // catch the fields before they are filled.
                                                    DeviceWindowShot::SettleUntilAdapted(
                                                        board->GetDevConfigUnify(),
                                                        [board] { return board->ParseEndRuns() > 0; });
                                                    picture = MatrixShotScreen(*board);
                                                    board->close();
                                                    return int(QDialog::Rejected);
                                                });
        // The hook fills `picture` by reference while this call runs, which is why it can be
        // returned on the next line.
        window.on_RemoteCfgBtn_clicked();
        return picture;
    });
}

namespace {

constexpr int kMatrixShotPanelItem = 0;

// Presses the mouse on the panel tree's item `sub` of group `group`, its
// group opened first, as the operator does.
void MatrixPanelShotClick(QTreeView* tree, int sub, int group) {
    const QAbstractItemModel* model = tree->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex groupIndex = model->index(row, 0);
        if (model->data(groupIndex, Qt::UserRole).toInt() != group) {
            continue;
        }
        for (int child = 0; child < model->rowCount(groupIndex); ++child) {
            const QModelIndex index = model->index(child, 0, groupIndex);
            if (model->data(index, Qt::UserRole).toInt() != sub) {
                continue;
            }
            tree->expand(groupIndex);
            // Lets the tree lay out the opened group before the item's position is measured.
            DeviceWindowShot::Settle(4);
            const QPoint at = tree->visualRect(index).center();
            QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(tree->viewport(), &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(tree->viewport(), &release);
            return;
        }
    }
}

// The demo matrix's main control panel on one of its pages, opened as the
// operator opens it (the panel row, then Remote Config) and the page's tree
// item clicked; `take` sets the page up and makes the picture.
QPixmap MatrixPanelShot(int sub, int group, int page,
                        const std::function<QPixmap(YKConfig::CMainContorlPanelCfg&, QWidget&)>& take) {
    return MatrixShot([&](YKConfig::CMatrixConfig& window) {
        // MatrixShot has already chosen a decoder board. Choosing the panel item and its first row
        // replaces that, so the same Remote Config slot now opens the main control panel.
        MatrixShotClick(window.findChild<QTreeView*>(QStringLiteral("m_treeView")), kMatrixShotPanelItem);
        auto* table = window.findChild<YKConfig::CTableView*>(QStringLiteral("m_TableView"));
        const QModelIndex first = table->model()->index(0, 1);
        table->setCurrentIndex(first);
        emit table->clicked(first);
        DeviceWindowShot::Settle();
        QPixmap picture;
        YKConfig::CModalSeam::ScopedHooks hooks(
            [](YKConfig::CModalSeam::Kind, const QString&, const QString&, QMessageBox::StandardButtons) {
                return QMessageBox::Ok;
            },
            [&](QDialog& dialog) {
                auto* panel = dynamic_cast<YKConfig::CMainContorlPanelCfg*>(&dialog);
                if (panel == nullptr) {
                    return int(QDialog::Rejected);
                }
                panel->move(40, 40);
                // Counted before show(), so that only a new run ends the wait: with 2 runs before,
                // the wait ends at 3. A plain test for more than 0 would pass at once on an
                // earlier run.
                const int runs = panel->ControlDisplayRuns();
                panel->show();
                DeviceWindowShot::SettleUntilAdapted(panel->LentHub(),
                                                     [panel, runs] { return panel->ControlDisplayRuns() > runs; });
                MatrixPanelShotClick(panel->findChild<QTreeView*>(QStringLiteral("m_treeView")), sub, group);
                DeviceWindowShot::Settle();
                // `page` is the panel's own page number, separate from the tree's `sub` and
                // `group`. If that page does not exist after the click, `take` is not called and
                // the picture stays empty; otherwise it gets a valid reference.
                if (panel->Page(page) != nullptr) {
                    DeviceWindowShot::Settle();
                    picture = take(*panel, *panel->Page(page));
                }
                panel->close();
                return int(QDialog::Rejected);
            });
        window.on_RemoteCfgBtn_clicked();
        return picture;
    });
}

}  // namespace

// Chooses item 2 of group 1 in the panel's tree and expects page 7 to exist afterwards.
QPixmap PictureMatrixPanelEthernet() {
    return MatrixPanelShot(2, 1, 7,
                           [](YKConfig::CMainContorlPanelCfg& panel, QWidget&) { return MatrixShotScreen(panel); });
}

QPixmap PictureMatrixPanelAlarm() {
    return MatrixPanelShot(0, 2, 8, [](YKConfig::CMainContorlPanelCfg& panel, QWidget& page) {
        auto* types = page.findChild<QComboBox*>(QStringLiteral("m_pcomboBox_AlarmType"));
        // Looked up by the item's data, so the entry's position in the list does not matter.
        // findData gives -1 when no entry carries 24, and that would clear the choice.
        types->setCurrentIndex(types->findData(24));
        return MatrixShotScreen(panel);
    });
}

QPixmap PictureMatrixPanelNat() {
    return MatrixPanelShot(1, 1, 6,
                           [](YKConfig::CMainContorlPanelCfg& panel, QWidget&) { return MatrixShotScreen(panel); });
}

QPixmap PictureMatrixSubsystemNetwork() {
    // Uses the same tree item and page as PictureMatrixPanelNat; the page serves here as the
    // parent of the dialog.
    return MatrixPanelShot(1, 1, 6, [](YKConfig::CMainContorlPanelCfg& panel, QWidget& page) {
        YKConfig::CSubsysNetCfg dialog(&page);
        dialog.SetTitle(QObject::tr("Sub System Network Config"));
        auto* start = dialog.findChild<QLineEdit*>(QStringLiteral("m_plineEdit_StartIP"));
        start->setText(QStringLiteral("192.168.1.20"));
        // Called directly with the first three parts of the start address. The end address and
        // gateway are set after it, so their texts hold whatever this call writes into those
        // fields.
        dialog.TextChanged(QStringLiteral("192.168.1."));
        dialog.findChild<QLineEdit*>(QStringLiteral("m_plineEdit_EndIP"))->setText(QStringLiteral("192.168.1.30"));
        dialog.findChild<QLineEdit*>(QStringLiteral("m_plineEdit_Batch_Gate"))->setText(QStringLiteral("192.168.1.1"));
        DeviceWindowShot::ShowOver(panel, dialog);
        const QPixmap picture = DeviceWindowShot::GrabOver(panel, dialog, dialog.windowTitle());
        dialog.hide();
        return picture;
    });
}

QPixmap PictureMatrixPanelInformation() {
    return MatrixPanelShot(0, 0, 0,
                           [](YKConfig::CMainContorlPanelCfg& panel, QWidget&) { return MatrixShotScreen(panel); });
}

QPixmap PictureMatrixPanelGeneral() {
    return MatrixPanelShot(1, 0, 1,
                           [](YKConfig::CMainContorlPanelCfg& panel, QWidget&) { return MatrixShotScreen(panel); });
}

QPixmap PictureMatrixPanelUsers() {
    return MatrixPanelShot(3, 0, 2, [](YKConfig::CMainContorlPanelCfg& panel, QWidget& page) {
        // A new password typed twice, masked as the operator sees it.
        for (const char* name : {"m_plineEdit_MatrixPassword", "m_plineEdit_Confirm"}) {
            if (auto* field = page.findChild<QLineEdit*>(QString::fromLatin1(name))) {
                field->setText(QStringLiteral("NewPass2024"));
            }
        }
        return MatrixShotScreen(panel);
    });
}

// The matrix's own maintenance page over the matrix window, 40 % into a
// firmware upgrade held on the clock: every button disabled.
QPixmap PictureMatrixMaintenance() {
    // The clock is held before the window opens, so the upgrade's progress depends only on the
    // AdvanceClock call below and not on how fast the machine is.
    ZUL_Clock_SetManual(ZUL_GetWallTime());
    simctl::SetUpgradeOutcome("matrix", 1, 10000);
    const std::string file = "/tmp/kelo-matrix-firmware.dav";
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete before the page is given its path.
    std::ofstream(file) << "firmware";
    const QPixmap picture = MatrixShot([&file](YKConfig::CMatrixConfig& window) {
        YKConfig::CMaintenance page(&window);
        page.SetTitle(QObject::tr("Maintenance"));
        page.SetDevConfigUnify(window.GetDevConfigUnify());
        page.resize(700, 480);
        page.ShowWnd();
        if (auto* box = page.findChild<YKConfig::CPathComboBox*>(QStringLiteral("m_pcomboBox_Updatefile"))) {
            box->addItem(QString::fromStdString(file));
            box->setCurrentIndex(0);
        }
        // No window of the library hosts the page: shown fitted to the
        // program's font as the windows show their pages.
        YKConfig::CPageStackFitter::FitPage(&page);
        if (auto* upgrade = page.findChild<QPushButton*>(QStringLiteral("m_ppushButton_Update"))) {
            upgrade->click();
        }
        // The upgrade was set to take 10000 on the held clock, so 4000 puts it at 4000 / 10000 =
        // 40 %. The step has to follow the click, which starts the upgrade.
        YKConfig::CTimerFactory::AdvanceClock(4000);
        DeviceWindowShot::ShowOver(window, page);
        const QPixmap shot = DeviceWindowShot::GrabOver(window, page, page.windowTitle());
        // The upgrade is still under way at 40 %, so it is closed here, after the grab and while
        // the page and the login still exist.
        YKConfig::Singleton<YKConfig::CMatrix>::instance()->GetDeviceUpdatePtr()->CloseUpdate();
        page.hide();
        return shot;
    });
    // The held clock is shared by the whole program; it goes back to real time even when
    // MatrixShot returned an empty picture.
    ZUL_Clock_UseReal();
    return picture;
}

// The matrix's own general network page over the matrix window, as read.
QPixmap PictureMatrixNetworkGeneral() {
    return MatrixShot([](YKConfig::CMatrixConfig& window) {
        YKConfig::CNetGeneralCfg page(&window);
        page.SetTitle(QObject::tr("Network"));
        page.SetDevConfigUnify(window.GetDevConfigUnify());
        YKConfig::CPageStackFitter::FitPage(&page);
        // Sized after the fitting, so the picture starts from 700 by 480 whatever size FitPage
        // left.
        page.resize(700, 480);
        DeviceWindowShot::ShowOver(window, page);
        const QPixmap shot = DeviceWindowShot::GrabOver(window, page, page.windowTitle());
        page.hide();
        return shot;
    });
}

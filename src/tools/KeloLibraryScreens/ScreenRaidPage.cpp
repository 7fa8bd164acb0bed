/*
 * Pictures the RAID page of the demo storage server, one pixmap per function, by driving the real
 * configuration window against the simulated device. The tab pictures share one helper that opens
 * the window, selects a tab, lets a callback act on the page and grabs the result. Pictures of a
 * running operation hold the clock by hand first, so the progress shown doesn't depend on how fast
 * the machine is, and give it back afterwards. The virtual disk dialog takes its own route,
 * because its picture has to be made inside the modal hook. A window, page or tab widget that
 * can't be had there yields a null pixmap.
 */
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include <algorithm>
#include <fstream>
#include <functional>

#include "CDeviceConfig.h"
#include "CWarnDlg.h"
#include "DeviceWindowShot.h"
#include "LibraryScreens.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/Table/CTableView.h"
#include "Zul.h"
#include "simctl/SimControl.h"
#include "simctl/SimRaidControl.h"
#include "storage/CRaidConfigDlg.h"

namespace {

// The same server under two names: the window is opened by its address, while the simctl calls
// take its id.
constexpr const char* kRaidPageShotStorage = "192.0.2.50";
constexpr const char* kRaidPageShotStorageId = "storage";

// The demo storage server's window on its RAID item with `tab` current,
// after `ready` acted on the page; boxes are closed. `after` runs once the
// picture is taken, while the window still stands.
QPixmap RaidPageShot(int tab, const std::function<void(YKConfig::CRaidConfigDlg&)>& ready,
                     const std::function<void()>& after = nullptr) {
    DeviceWindowShot shot(kRaidPageShotStorage);
    YKConfig::CDeviceConfig* window = shot.Window();
    if (window == nullptr) {
        return QPixmap();
    }
    window->move(20, 20);
    // Installed before the click below, so a box raised while the page loads is answered at once
    // instead of blocking the run. The hooks stay until the function returns and so cover `after`
    // too.
    YKConfig::CModalSeam::ScopedHooks hooks([](YKConfig::CModalSeam::Kind, const QString&, const QString&,
                                               QMessageBox::StandardButtons) { return QMessageBox::Ok; },
                                            [](QDialog&) { return int(QDialog::Rejected); });
    shot.Click(4, 6);
    DeviceWindowShot::Settle();
    auto* page = window->HostedPage<YKConfig::CRaidConfigDlg>(YKConfig::EHostedPage::Raid);
    if (page == nullptr) {
        return QPixmap();
    }
    if (auto* tabs = page->findChild<QTabWidget*>(QStringLiteral("m_pRaidConfigTableWgt"))) {
        tabs->setCurrentIndex(tab);
    }
    DeviceWindowShot::Settle();
    // An empty function, as the plain tab pictures pass, is skipped; calling it would throw
    // std::bad_function_call.
    if (ready) {
        ready(*page);
    }
    DeviceWindowShot::Settle();
    // The pixmap is finished here, so whatever `after` does to the page can't alter it. The early
    // returns above skip `after` altogether.
    const QPixmap picture = WithCaption(GrabShown(window), window->windowTitle());
    if (after) {
        after();
        DeviceWindowShot::Settle();
    }
    return picture;
}

}  // namespace

// The demo storage server's eight disks: four in "Array1", a global spare
// and three free.
QPixmap PictureRaidDisks() { return RaidPageShot(0, nullptr); }

QPixmap PictureRaidArrays() { return RaidPageShot(1, nullptr); }

// "Record1" and "Record2" cut out of "Array1".
QPixmap PictureRaidVirtualDisks() { return RaidPageShot(2, nullptr); }

QPixmap PictureRaidAdapter() { return RaidPageShot(3, nullptr); }

// The physical disk tab while the device rescans, held on the clock.
QPixmap PictureRaidRescan() {
    // Holding the clock must come before the rescan starts; on real time its progress would move
    // on between the click and the grab.
    ZUL_Clock_SetManual(ZUL_GetWallTime());
    simctl::SetRaidProgressSpan(kRaidPageShotStorageId, 60000);
    const QPixmap picture = RaidPageShot(
        0,
        [](YKConfig::CRaidConfigDlg& page) {
            if (auto* rescan = page.findChild<QPushButton*>(QStringLiteral("m_pBtnRescan"))) {
                rescan->click();
            }
            simctl::WaitIdle();
        },
        [] {
            // Advances by the whole span set above, 60000 of 60000, so the rescan can run out
            // while the page is still there to follow it.
            ZUL_Clock_Advance(60000);
            simctl::WaitIdle();
        });
    simctl::SetRaidProgressSpan(kRaidPageShotStorageId, 0);
    ZUL_Clock_UseReal();
    return picture;
}

// The adapter tab 40 % through a firmware upgrade, the tabs disabled.
QPixmap PictureRaidUpgrade() {
    ZUL_Clock_SetManual(ZUL_GetWallTime());
    simctl::SetUpgradeOutcome(kRaidPageShotStorageId, 1, 10000);
    const std::string file = "/tmp/kelo-raid-adapter.tav";
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the page is given its path.
    std::ofstream(file) << "firmware";
    const QPixmap picture = RaidPageShot(3, [&file](YKConfig::CRaidConfigDlg& page) {
        auto* box = page.findChild<YKConfig::CPathComboBox*>(QStringLiteral("m_pUpgradeFileCmb"));
        auto* upgrade = page.findChild<QPushButton*>(QStringLiteral("m_pUpgradeBtn"));
        // Without either control nothing is started, and the adapter tab is pictured as it stands.
        if (box == nullptr || upgrade == nullptr) {
            return;
        }
        // Index 0 is the path just added as long as the box held no entry before.
        box->addItem(QString::fromStdString(file));
        box->setCurrentIndex(0);
        upgrade->click();
        // Must follow the click that starts the upgrade: 4000 of the 10000 set as its length gives
        // the 40 % shown.
        YKConfig::CTimerFactory::AdvanceClock(4000);
    });
    ZUL_Clock_UseReal();
    return picture;
}

// The create virtual disk dialog on "Array1": its two virtual disks and the
// free rest, current.
QPixmap PictureRaidCreateVirtualDisk() {
    DeviceWindowShot shot(kRaidPageShotStorage);
    YKConfig::CDeviceConfig* window = shot.Window();
    if (window == nullptr) {
        return QPixmap();
    }
    window->move(20, 20);
    // Declared before the hooks because the dialog hook writes to it by reference. It also serves
    // as the flag that the picture has been made.
    QPixmap picture;
    YKConfig::CModalSeam::ScopedHooks hooks(
        [](YKConfig::CModalSeam::Kind, const QString&, const QString&, QMessageBox::StandardButtons) {
            return QMessageBox::Ok;
        },
        [&](QDialog& dialog) {
            // Warning boxes are turned away unpictured, and so is any dialog that comes after the
            // first picture, which would otherwise overwrite it.
            if (dynamic_cast<YKConfig::CWarnDlg*>(&dialog) != nullptr || !picture.isNull()) {
                return int(QDialog::Rejected);
            }
            DeviceWindowShot::ShowOver(*window, dialog);
            picture = DeviceWindowShot::GrabOver(*window, dialog, dialog.windowTitle());
            dialog.hide();
            return int(QDialog::Rejected);
        });
    shot.Click(4, 6);
    DeviceWindowShot::Settle();
    auto* page = window->HostedPage<YKConfig::CRaidConfigDlg>(YKConfig::EHostedPage::Raid);
    // A missing page leaves `tabs` null as well, so the single check below covers both and `page`
    // may be used after it.
    auto* tabs = page != nullptr ? page->findChild<QTabWidget*>(QStringLiteral("m_pRaidConfigTableWgt")) : nullptr;
    if (tabs == nullptr) {
        return QPixmap();
    }
    tabs->setCurrentIndex(1);
    DeviceWindowShot::Settle();
    if (auto* create = page->findChild<QPushButton*>(QStringLiteral("m_pCreateVDBtn"))) {
        // The picture is made during this call: click() runs the page's handler, whose dialog
        // lands in the hook above. If no dialog opens, the null pixmap is returned.
        create->click();
    }
    return picture;
}

#include "HeldClockDialogShot.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QWidget>

#include "DeviceWindowShot.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Zul.h"
#include "simctl/SimControl.h"

namespace {

constexpr int kHeldShotStepMs = 100;
constexpr int kHeldShotSteps = 100;

}  // namespace

QPixmap HeldClockDialogShot::Grab(QWidget& window, const char* button, const std::function<bool(QDialog&)>& isDialog,
                                  const std::function<void(QDialog&)>& scene) {
    auto* opener = window.findChild<QPushButton*>(QString::fromLatin1(button));
    if (opener == nullptr) {
        return QPixmap();
    }
    ZUL_Clock_SetManual(ZUL_GetWallTime());
    QPixmap picture;
    {
        YKConfig::CModalSeam::ScopedHooks hooks(
            [](YKConfig::CModalSeam::Kind, const QString&, const QString&, QMessageBox::StandardButtons) {
                return QMessageBox::Ok;
            },
            [&](QDialog& dialog) {
                if (dynamic_cast<YKConfig::ChaseDialog*>(&dialog) != nullptr) {
                    for (int step = 0; step < kHeldShotSteps && dialog.result() != QDialog::Accepted; ++step) {
                        simctl::WaitIdle();
                        YKConfig::CTimerFactory::AdvanceClock(kHeldShotStepMs);
                        simctl::WaitIdle();
                        QCoreApplication::processEvents();
                    }
                    return dialog.result();
                }
                if (!isDialog(dialog)) {
                    return int(QDialog::Rejected);
                }
                DeviceWindowShot::ShowOver(window, dialog);
                scene(dialog);
                DeviceWindowShot::Settle();
                picture = DeviceWindowShot::GrabOver(window, dialog, dialog.windowTitle());
                dialog.hide();
                return int(QDialog::Rejected);
            });
        opener->click();
    }
    ZUL_Clock_UseReal();
    return picture;
}

void HeldClockDialogShot::SetPath(QDialog& dialog, const char* box, const QString& path) {
    if (auto* combo = dialog.findChild<YKConfig::CPathComboBox*>(QString::fromLatin1(box))) {
        combo->ClearAll();
        combo->addItem(path);
        combo->setCurrentIndex(0);
    }
}

void HeldClockDialogShot::Press(QDialog& dialog, const char* button) {
    if (auto* push = dialog.findChild<QPushButton*>(QString::fromLatin1(button))) {
        push->click();
    }
}

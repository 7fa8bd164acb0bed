#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QThread>

#include "CDeviceConfig.h"
#include "DeviceWindowShot.h"
#include "LibraryScreens.h"
#include "Public/CModalSeam.h"
#include "Public/Table/CTableView.h"

// The demo recorder's files page: today's recordings of IP Camera 01 with
// their sizes and lock state, two of them ticked.
QPixmap PictureDeviceConfigFiles() {
    DeviceWindowShot shot("192.0.2.10");
    YKConfig::CDeviceConfig* window = shot.Window();
    if (window == nullptr) {
        return QPixmap();
    }
    shot.Click(5, 6);
    DeviceWindowShot::Settle();
    if (auto* channels = window->findChild<QComboBox*>(QStringLiteral("m_pcomboBoxChannel"))) {
        const int ip01 = channels->findText(QStringLiteral("IP Camera 01"));
        if (ip01 >= 0) {
            channels->setCurrentIndex(ip01);
        }
    }
    // The progress runs until it closes by itself.
    YKConfig::CModalSeam::SetDialogHook([](QDialog& dialog) {
        bool done = false;
        QObject::connect(&dialog, &QDialog::finished, [&done] { done = true; });
        QElapsedTimer waited;
        waited.start();
        while (!done && waited.elapsed() < 20000) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        return dialog.result();
    });
    if (auto* search = window->findChild<QPushButton*>(QStringLiteral("m_pFileSearchBtn"))) {
        search->click();
    }
    YKConfig::CModalSeam::SetDialogHook(YKConfig::CModalSeam::DialogHook());
    DeviceWindowShot::Settle();
    if (auto* table = window->findChild<YKConfig::CTableView*>(QStringLiteral("m_pFileTableView"))) {
        for (const int row : {0, 2}) {
            if (row < table->GetRowCount()) {
                table->SetCheckState(row, 0, true);
            }
        }
        table->scrollToTop();
    }
    DeviceWindowShot::Settle();
    return WithCaption(window->grab(), window->windowTitle());
}

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>

#include "CDeviceConfig.h"
#include "DeviceWindowShot.h"
#include "LibraryScreens.h"
#include "Public/CModalSeam.h"
#include "Public/Table/CTableView.h"

namespace {

void FilesPictureChoose(YKConfig::CDeviceConfig* window, const char* combo, const char* text) {
    if (auto* channels = window->findChild<QComboBox*>(QLatin1String(combo))) {
        const int index = channels->findText(QLatin1String(text));
        if (index >= 0) {
            channels->setCurrentIndex(index);
        }
    }
}

// Presses the search button of one half; its progress runs until it closes
// by itself. Then two rows are ticked and the table shows its top.
void FilesPictureSearch(YKConfig::CDeviceConfig* window, const char* button, const char* table) {
    YKConfig::CModalSeam::SetDialogHook(&DeviceWindowShot::SettleUntilFinished);
    if (auto* search = window->findChild<QPushButton*>(QLatin1String(button))) {
        search->click();
    }
    YKConfig::CModalSeam::SetDialogHook(YKConfig::CModalSeam::DialogHook());
    DeviceWindowShot::Settle();
    if (auto* rows = window->findChild<YKConfig::CTableView*>(QLatin1String(table))) {
        for (const int row : {0, 2}) {
            if (row < rows->GetRowCount()) {
                rows->SetCheckState(row, 0, true);
            }
        }
        rows->scrollToTop();
    }
    DeviceWindowShot::Settle();
}

}  // namespace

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
    FilesPictureChoose(window, "m_pcomboBoxChannel", "IP Camera 01");
    FilesPictureSearch(window, "m_pFileSearchBtn", "m_pFileTableView");
    return WithCaption(window->grab(), window->windowTitle());
}

// The same page's picture half: today's pictures of IP Camera 01, two of
// them ticked.
QPixmap PictureDeviceConfigSnapshots() {
    DeviceWindowShot shot("192.0.2.10");
    YKConfig::CDeviceConfig* window = shot.Window();
    if (window == nullptr) {
        return QPixmap();
    }
    shot.Click(5, 6);
    DeviceWindowShot::Settle();
    if (auto* radio = window->findChild<QRadioButton*>(QStringLiteral("m_pSnapshotFileRadio"))) {
        radio->click();
    }
    FilesPictureChoose(window, "m_pSnapshotChannelCmb", "IP Camera 01");
    FilesPictureSearch(window, "m_pSnapshotSearchBtn", "m_pSnapshotFileList");
    return WithCaption(window->grab(), window->windowTitle());
}

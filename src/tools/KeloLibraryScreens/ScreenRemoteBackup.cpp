#include <QComboBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "CDevConfigUnify.h"
#include "CDeviceConfig.h"
#include "DeviceWindowShot.h"
#include "LibraryScreens.h"
#include "record/CRemoteBackup.h"
#include "simctl/SimBackupControl.h"

namespace {

// Blocks of found record files as a search page packs them, with their
// result rows counted from 1.
struct SBackupShotBlocks {
    std::vector<std::unique_ptr<NET_DVR_BACKUP_NAME_PARAM>> owned;
    std::vector<NET_DVR_BACKUP_NAME_PARAM*> blocks;
    std::vector<std::pair<int, int>> rows;
    unsigned long long bytes = 0;
};

SBackupShotBlocks BackupShotBlocks(const std::vector<int>& counts) {
    SBackupShotBlocks made;
    int row = 1;
    for (const int count : counts) {
        auto block = std::make_unique<NET_DVR_BACKUP_NAME_PARAM>();
        std::memset(block.get(), 0, sizeof(NET_DVR_BACKUP_NAME_PARAM));
        block->dwFileNum = static_cast<DWORD>(count);
        for (int i = 0; i < count; ++i) {
            std::snprintf(block->struFileList[i].sFileName, sizeof(block->struFileList[i].sFileName), "ch01_%08d.mp4",
                          row + i);
            block->struFileList[i].dwFileSize = 268435456u + 1048576u * static_cast<DWORD>(row + i);
            made.bytes += block->struFileList[i].dwFileSize;
        }
        made.rows.emplace_back(row, row + count - 1);
        row += count;
        made.blocks.push_back(block.get());
        made.owned.push_back(std::move(block));
    }
    return made;
}

}  // namespace

// The remote backup dialog over the demo recorder's window after a run onto
// "HDD 2": the free and the required space, the bar full, the second block
// refused by the disk for want of space, and the end of the run.
QPixmap PictureRemoteBackup() {
    DeviceWindowShot shot("192.0.2.10");
    YKConfig::CDeviceConfig* window = shot.Window();
    if (window == nullptr) {
        return QPixmap();
    }
    window->move(20, 20);
    DeviceWindowShot::Settle();
    SBackupShotBlocks made = BackupShotBlocks({2, 2, 1});
    simctl::SetBackupOutcomes("recorder", {100, 101, 100});
    QPixmap picture;
    {
        YKConfig::CRemoteBackup dialog(window);
        dialog.SetTitle(QObject::tr("Backup"));
        dialog.SetBackupRecordInfo(window->GetDevConfigUnify()->GetDiskListConfigPtr(), made.bytes, made.blocks,
                                   made.rows);
        if (dialog.ShowBackup(1) == 1) {
            auto* disks = dialog.findChild<QComboBox*>(QStringLiteral("m_pcomboBoxDisk"));
            if (disks != nullptr) {
                disks->setCurrentIndex(std::max(0, disks->findText(QStringLiteral("HDD 2"))));
            }
            const QPoint corner = window->mapToGlobal(QPoint(0, 0));
            dialog.move(corner + QPoint(std::max(0, window->width() - dialog.width()) / 2,
                                        std::max(0, window->height() - dialog.height()) / 2));
            dialog.show();
            DeviceWindowShot::Settle();
            if (auto* start = dialog.findChild<QPushButton*>(QStringLiteral("m_pStartBtn"))) {
                start->click();
            }
            // The device takes two seconds a file on the real clock; the run
            // that started always ends with its closing line.
            auto* lines = dialog.findChild<QListWidget*>(QStringLiteral("m_listErrInfo"));
            DeviceWindowShot::SettleUntil([&dialog, lines] {
                return lines == nullptr || (!dialog.IsRunning() && lines->count() > 0 &&
                                            lines->item(lines->count() - 1)->text() == QObject::tr("Backup ends"));
            });
            DeviceWindowShot::SettlePaced(10);
            picture = DeviceWindowShot::GrabOver(*window, dialog, dialog.GetTitle());
            dialog.close();
        }
    }
    simctl::SetBackupOutcomes("recorder", {});
    return picture;
}

#include "record/FileSearchSteps.h"

#include <vector>

#include <QAbstractItemModel>
#include <QRect>

#include "CDevConfigUnify.h"
#include "Public/CModalSeam.h"
#include "record/CRemoteBackup.h"
#include "record/FilePageRules.h"
#include "record/RemoteFileSearchThread.h"
#include "record/RemoteSnapshotSearchThread.h"

namespace YKConfig {

void FileSearchSteps::BackupRecords(QWidget* parent, const QRect& area, const QAbstractItemModel& model,
                                    CDevConfigUnify* hub, const SBackupTexts& texts,
                                    const std::function<void(const QString&)>& inform) {
    const std::vector<FilePageRules::SChosenRow> chosen =
        FilePageRules::ChosenRows(model, RemoteFileSearchThread::ColumnRecord);
    // Declared before the dialog, so that the blocks outlive it.
    FilePageRules::SRecordBlocks blocks = FilePageRules::RecordBlocks(chosen);
    if (blocks.blocks.empty()) {
        inform(chosen.empty() ? texts.noneChosen : texts.noMemory);
        return;
    }
    if (hub == nullptr) {
        return;
    }
    CRemoteBackup dialog(parent);
    dialog.SetTitle(texts.title);
    dialog.move(FilePageRules::CentredOn(area, dialog.geometry()));
    dialog.SetBackupRecordInfo(hub->GetDiskListConfigPtr(), blocks.total, blocks.blocks, blocks.rows);
    dialog.JoinWindowOf(hub);
    if (dialog.ShowBackup(1) == 1) {
        CModalSeam::ExecDialog(dialog);
    }
}

void FileSearchSteps::BackupPictures(QWidget* parent, const QRect& area, const QAbstractItemModel& model,
                                     CDevConfigUnify* hub, const SBackupTexts& texts,
                                     const std::function<void(const QString&)>& inform) {
    if (hub == nullptr) {
        return;
    }
    const std::vector<FilePageRules::SChosenRow> chosen =
        FilePageRules::ChosenRows(model, RemoteSnapshotSearchThread::ColumnRecord);
    // Declared before the dialog, so that the blocks outlive it.
    FilePageRules::SPictureBlocks blocks = FilePageRules::PictureBlocks(chosen);
    if (blocks.blocks.empty()) {
        inform(chosen.empty() ? texts.noneChosen : texts.noMemory);
        return;
    }
    CRemoteBackup dialog(parent);
    dialog.SetTitle(texts.title);
    dialog.move(FilePageRules::CentredOn(area, dialog.geometry()));
    dialog.SetBackupSnapshotInfo(hub->GetDiskListConfigPtr(), blocks.total, blocks.blocks, blocks.rows);
    dialog.JoinWindowOf(hub);
    if (dialog.ShowBackup(0) == 1) {
        CModalSeam::ExecDialog(dialog);
    }
}

}  // namespace YKConfig

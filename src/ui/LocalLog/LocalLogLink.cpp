/*
 * Turns the keys stored on a clicked log cell into an open player or picture window. The clip
 * branch always returns, so a cell with both keys opens only the clip. Each branch finds its
 * record, checks the disk for the file, then reuses or creates a window.
 */
#include "LocalLog/LocalLogLink.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QModelIndex>
#include <QWidget>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "Public/Dialog/SnapShotDialog.h"
#include "Public/GuiTextCodec.h"
#include "Public/Table/TableItemRoles.h"
#include "playback/CBasePlayWnd.h"

namespace {

// Means that the cell has no such key. An unset role and a stored 0xFFFFFFFF are treated alike,
// and a cell with neither key does nothing when clicked.
constexpr unsigned kLocalLogNoFile = 0xFFFFFFFFu;

void LocalLogLinkMissing(QWidget* owner, const QString& path) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(path + QCoreApplication::translate("QObject", " is not exist."),
                                                    owner, false);
    }
}

}  // namespace

void OpenLocalLogLink(QWidget* owner, const QModelIndex& cell, bool passSourceKeys) {
    const unsigned clipKey =
        cell.data(TableRole::ClipFileKey).isValid() ? cell.data(TableRole::ClipFileKey).toUInt() : kLocalLogNoFile;
    const unsigned snapshotKey = cell.data(TableRole::SnapshotFileKey).isValid()
                                     ? cell.data(TableRole::SnapshotFileKey).toUInt()
                                     : kLocalLogNoFile;
    Kelo7310::CFileMgr* files = Kelo7310::CSingleton<Kelo7310::CFileMgr>::Instance();
    if (clipKey != kLocalLogNoFile) {
        Kelo7310::tagClipFileData clip;
        const bool found = files->FindClipFileByLSH(clip, clipKey);
        const QString path = found ? qKelo7310::ConvertToUnicode(clip.FilePath, false) : QString();
        // A record can outlive its file, so the disk is asked too. Without a record the path is
        // empty and the notice has no name in front.
        if (!found || !QFileInfo(path).isFile()) {
            LocalLogLinkMissing(owner, path);
            return;
        }
        // Only direct children count, so a player nested deeper inside the owner is not taken
        // over.
        auto* player = owner->findChild<CBasePlayWnd*>(QString(), Qt::FindDirectChildrenOnly);
        if (player == nullptr) {
            player = new CBasePlayWnd(owner, true);
        }
        if (passSourceKeys) {
            // A reused player may still hold another row's keys, so all four are set before
            // playback starts.
            player->m_uDeviceLSH = cell.data(TableRole::DeviceKey).toUInt();
            player->m_uChannelLSH = kLocalLogNoFile;
            player->m_uGroupLSH = cell.data(TableRole::GroupKey).toUInt();
            player->m_uStreamLSH = cell.data(TableRole::StreamKey).toUInt();
        }
        // The player gets the stored name; the converted path serves only the disk check and the
        // notice.
        player->SetPlayFileName(clip.FilePath);
        player->OnStartPlay();
        player->show();
        return;
    }
    if (snapshotKey != kLocalLogNoFile) {
        Kelo7310::tagSnapshotFileData snapshot;
        const bool found = files->FindSnapshotFileByLSH(snapshot, snapshotKey);
        const QString path = found ? qKelo7310::ConvertToUnicode(snapshot.FilePath, false) : QString();
        if (!found || !QFileInfo(path).isFile()) {
            LocalLogLinkMissing(owner, path);
            return;
        }
        auto* dialog = owner->findChild<SnapShotDialog*>(QString(), Qt::FindDirectChildrenOnly);
        if (dialog == nullptr) {
            dialog = new SnapShotDialog(owner);
        }
        dialog->SetSnapFile(path);
        dialog->show();
    }
}

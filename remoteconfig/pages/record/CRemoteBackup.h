#ifndef YK_CONFIG_PAGES_RECORD_CREMOTEBACKUP_H
#define YK_CONFIG_PAGES_RECORD_CREMOTEBACKUP_H

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "CPageContext.h"
#include "CWindowWorkerSeat.h"
#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"
#include "record/CRemoteFileProgressThread.h"

class QCloseEvent;

namespace YKConfig {

class CDevConfigUnify;
class RemoteBackUpOperator;
class Ui_RemoteBackup;

// Backs record files or pictures that a search found up onto one of the
// recorder's own backup disks: the device copies, block by block, while the
// dialog shows the free and the required space, the progress and a line for
// every block that failed. The blocks stay the caller's, who frees them once
// the dialog has closed; the dialog never ends while its worker still reads
// them.
class CRemoteBackup : public CBaseDialog {
    Q_OBJECT

public:
    explicit CRemoteBackup(QWidget* parent);
    ~CRemoteBackup() override;
    // How the dialog speaks to the operator; the library's own by default.
    void SetPageContext(const CPageContext& context) { m_context = context; }
    // The window whose close ends the backup (its hub's roster); none: the
    // backup runs until it ends or the dialog goes.
    void JoinWindowOf(CDevConfigUnify* hub);

    // `totalBytes`: the record files' sizes added up.
    void SetBackupRecordInfo(RemoteBackUpOperator* backup, unsigned long long totalBytes,
                             std::vector<tagNET_DVR_BACKUP_NAME_PARAM*>& blocks,
                             std::vector<std::pair<int, int>>& rows);
    // `totalKiB`: each picture's size in whole KiB, added up.
    void SetBackupSnapshotInfo(RemoteBackUpOperator* backup, unsigned long long totalKiB,
                               std::vector<tagNET_DVR_BACKUP_PICTURE_PARAM*>& blocks,
                               std::vector<std::pair<int, int>>& rows);
    // 1 record files, 0 pictures. 1 when the dialog is ready to run; 0 when
    // not, the reason already shown.
    int ShowBackup(int mode);

    bool IsRunning() const { return m_thread.isRunning(); }
    // The free space of the chosen disk as last read, in bytes.
    uint64_t FreeSpaceBytes() const { return m_u64FreeBytes; }

    // However the dialog is ended, a running backup is stopped and waited for
    // first.
    void done(int result) override;

public slots:
    void OnClose();
    void OnGetDiskInfo();
    void OnStartBackup();
    void OnStopBackup();
    void DiskChange();
    void SlotSettings();
    void SetProgressValue(int nProgress);
    void ProcFinishedItem(int nCount);
    void ThreadFinished();
    void BackupException(int nBlockIndex, int nErrState);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void InitCtrlState();
    void UpdateDiskCombo();
    void GetDiskSpace();
    bool ValidateBackupParams();
    void SetIdle(bool idle);
    // Stops a run, waits for the worker and takes in what it sent before
    // it ended, so that nothing of it arrives afterwards.
    void StopAndJoin();
    // The window closed: the backup ends after the block under way, what
    // the worker had queued is dropped, and the dialog ends unheard.
    void StopWithWindow();
    bool ReadDiskList(NET_DVR_DISKABILITY_LIST& list);

    std::unique_ptr<Ui_RemoteBackup> m_ui;
    CPageContext m_context;
    RemoteBackUpOperator* m_pBackup = nullptr;  // the hub's
    std::vector<tagNET_DVR_BACKUP_NAME_PARAM*> m_vecRecordParams;
    std::vector<tagNET_DVR_BACKUP_PICTURE_PARAM*> m_vecPicParams;
    unsigned long long m_u64TotalSize = 0;
    uint64_t m_u64FreeBytes = 0;
    int m_iBlockCount = 1;
    int m_iDiskIndex = -1;
    CRemoteFileProgressThread m_thread;
    int m_iMode = 1;  // 1 record files, 0 pictures
    bool m_bWithPlayer = false;
    std::unique_ptr<NET_DVR_DISKABILITY_LIST> m_pDiskList;
    std::vector<std::pair<int, int>> m_vecRows;
    // While the blocks are prepared the event loop runs once per block; a
    // close meanwhile must not end the dialog before its worker started.
    bool m_bPreparing = false;
    CWindowWorkerSeat m_seat;
};

}  // namespace YKConfig

#endif

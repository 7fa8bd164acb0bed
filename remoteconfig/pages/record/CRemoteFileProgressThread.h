#ifndef YK_CONFIG_PAGES_RECORD_CREMOTEFILEPROGRESSTHREAD_H
#define YK_CONFIG_PAGES_RECORD_CREMOTEFILEPROGRESSTHREAD_H

#include <atomic>
#include <vector>

#include "Public/Base/CCountedThread.h"
#include "XRNetSDK.h"

namespace YKConfig {

class RemoteBackUpOperator;

// Hands a backup's blocks to the device one after the other and asks for
// each block's progress every 100 ms of the program's clock. It touches no
// widget: everything it learns goes out as signals, queued to the dialog.
// The blocks are the caller's; they are only read here and must outlive the
// run. A stop is seen between two questions to the device.
class CRemoteFileProgressThread : public CCountedThread {
    Q_OBJECT

public:
    explicit CRemoteFileProgressThread(QObject* parent);
    // A run under way is stopped and waited for.
    ~CRemoteFileProgressThread() override;

    // Both clear an earlier stop request, on the thread that starts the run,
    // so that a stop raised right after the start cannot be lost.
    void SetBackRecordParams(RemoteBackUpOperator* backup, std::vector<tagNET_DVR_BACKUP_NAME_PARAM*> blocks);
    void SetBackupPicParams(RemoteBackUpOperator* backup, std::vector<tagNET_DVR_BACKUP_PICTURE_PARAM*> blocks);
    void Stop();
    bool StopRequested() const { return m_bStop.load(); }

signals:
    // Block index x 100 plus the running block's percent.
    void ProgressChanged(int nProgress);
    // The number of blocks gone through so far.
    void ItemFinished(int nCount);
    // The block (from 0) ended in this device state, could not start
    // (RemoteBackupRules::kBackupRefused) or was given up
    // (RemoteBackupRules::kBackupStalled).
    void ExceptionHappened(int nBlockIndex, int nErrState);

protected:
    void run() override;

private:
    void BackupRecordFiles();
    void BackupSnapshotFiles();
    template <class Block>
    void BackupBlocks(const std::vector<Block*>& blocks, bool (*start)(RemoteBackUpOperator&, Block&));
    void UpdateProcProgress();

    std::atomic<bool> m_bStop{false};
    int m_iMode = 1;  // 1 record files, 0 pictures
    int m_iCurIndex = 0;
    RemoteBackUpOperator* m_pBackup = nullptr;  // not owned
    std::vector<tagNET_DVR_BACKUP_PICTURE_PARAM*> m_vecPicParams;
    std::vector<tagNET_DVR_BACKUP_NAME_PARAM*> m_vecRecordParams;
};

}  // namespace YKConfig

#endif

/*
 * Runs one backup on a worker thread. run() picks the record or the picture list by the mode the
 * last setter stored, and both lists go through the same BackupBlocks template with their own
 * start function. For a block that started, UpdateProcProgress holds the loop until the poll rules
 * call it done, failed or stalled, or a stop is seen. The setters write plain members that run()
 * reads without a lock, so they must be called before the thread starts, not during a run; the
 * stop flag is atomic.
 */
#include "record/CRemoteFileProgressThread.h"

#include "RemoteBackUpOperator.h"
#include "Zul.h"
#include "record/RemoteBackupRules.h"

namespace YKConfig {

namespace {

// Gives the start call the shape BackupBlocks expects, so that both kinds of block can share one
// loop through a plain function pointer.
bool StartRecordBackup(RemoteBackUpOperator& backup, NET_DVR_BACKUP_NAME_PARAM& block) {
    return backup.BackUpByName(block);
}

bool StartPictureBackup(RemoteBackUpOperator& backup, NET_DVR_BACKUP_PICTURE_PARAM& block) {
    return backup.BackUpByPicture(block);
}

}  // namespace

CRemoteFileProgressThread::CRemoteFileProgressThread(QObject* parent) : CCountedThread(parent) {}

// run() still uses the block lists and the flag, so the wait has to end before the members go. The
// flag is raised first, or the wait would last for the rest of the backup.
CRemoteFileProgressThread::~CRemoteFileProgressThread() {
    Stop();
    wait();
}

void CRemoteFileProgressThread::SetBackRecordParams(RemoteBackUpOperator* backup,
                                                    std::vector<tagNET_DVR_BACKUP_NAME_PARAM*> blocks) {
    m_pBackup = backup;
    m_vecRecordParams = std::move(blocks);
    m_iMode = 1;
    m_bStop.store(false);
}

void CRemoteFileProgressThread::SetBackupPicParams(RemoteBackUpOperator* backup,
                                                   std::vector<tagNET_DVR_BACKUP_PICTURE_PARAM*> blocks) {
    m_pBackup = backup;
    m_vecPicParams = std::move(blocks);
    m_iMode = 0;
    m_bStop.store(false);
}

void CRemoteFileProgressThread::Stop() { m_bStop.store(true); }

void CRemoteFileProgressThread::run() {
    const CountedRun counted(*this);
    if (m_pBackup == nullptr) {
        return;
    }
    m_iCurIndex = 0;
    if (m_iMode == 1) {
        BackupRecordFiles();
    } else {
        BackupSnapshotFiles();
    }
    // Nothing happens when no backup is held any more.
    m_pBackup->StopBackUp();
}

void CRemoteFileProgressThread::BackupRecordFiles() { BackupBlocks(m_vecRecordParams, &StartRecordBackup); }

void CRemoteFileProgressThread::BackupSnapshotFiles() { BackupBlocks(m_vecPicParams, &StartPictureBackup); }

template <class Block>
void CRemoteFileProgressThread::BackupBlocks(const std::vector<Block*>& blocks,
                                             bool (*start)(RemoteBackUpOperator&, Block&)) {
    for (Block* block : blocks) {
        if (m_bStop.load()) {
            m_pBackup->StopBackUp();
            break;
        }
        // An empty place still counts as a block: the row pairs and the
        // bar's range are counted in places.
        if (block != nullptr) {
            if (start(*m_pBackup, *block)) {
                UpdateProcProgress();
            } else {
                // A block the device refused is a failed block, not a done
                // one: the operator must learn which files were not copied.
                emit ExceptionHappened(m_iCurIndex, RemoteBackupRules::kBackupRefused);
            }
        }
        // Refused, failed and empty blocks are counted too: unless a stop breaks the loop, three
        // blocks end with a count of 3 whatever became of them.
        ++m_iCurIndex;
        emit ItemFinished(m_iCurIndex);
    }
}

void CRemoteFileProgressThread::UpdateProcProgress() {
    int64_t lastKnown = static_cast<int64_t>(ZUL_GetTimeTick64());
    // A stop leaves this loop without an exception. The device is then told by BackupBlocks if
    // another block was due, otherwise by run().
    while (!m_bStop.load()) {
        unsigned state = 0;
        const bool answered = m_pBackup->GetBackUpProcess(&state);
        const RemoteBackupRules::SPoll poll =
            RemoteBackupRules::Poll(answered, state, static_cast<int64_t>(ZUL_GetTimeTick64()), lastKnown);
        switch (poll.step) {
            case RemoteBackupRules::EPoll::Done:
                return;
            case RemoteBackupRules::EPoll::Exception:
                emit ExceptionHappened(m_iCurIndex, static_cast<int>(state));
                return;
            case RemoteBackupRules::EPoll::Stalled:
                // The block is failed like any other; the next ones are
                // still tried, each starting afresh.
                emit ExceptionHappened(m_iCurIndex, RemoteBackupRules::kBackupStalled);
                return;
            case RemoteBackupRules::EPoll::Running:
                break;
        }
        // With a negative percent nothing is sent. Block 2 at 40 percent sends 2 * 100 + 40 = 240.
        if (poll.percent >= 0) {
            emit ProgressChanged(m_iCurIndex * 100 + poll.percent);
        }
        ZUL_Sleep(RemoteBackupRules::kPollMs);
    }
}

}  // namespace YKConfig

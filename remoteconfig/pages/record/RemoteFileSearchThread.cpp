#include "record/RemoteFileSearchThread.h"

#include <cstring>

#include <QMetaMethod>

#include "CPageContext.h"
#include "CYKRemErrorCode.h"
#include "Public/DeviceFieldText.h"
#include "Public/DeviceLog/DeviceTimeText.h"
#include "Zul.h"

namespace YKConfig {

namespace {

// The device's answer to a search its account may not run.
constexpr int kFileSearchNoRight = NET_DVR_OPERNOPERMIT;

}  // namespace

RemoteFileSearchThread::RemoteFileSearchThread() : CCountedThread(nullptr) { RegisterRecordSearchTypes(); }

RemoteFileSearchThread::~RemoteFileSearchThread() {
    stop();
    wait();
}

int RemoteFileSearchThread::SetFileInfo(RemoteBackUpOperator* operation, tagNET_DVR_FILECOND_V40& condition) {
    if (isRunning() || operation == nullptr) {
        return 0;
    }
    m_operation = operation;
    m_handle = operation->FindRemoteFile(condition);
    if (m_handle != -1) {
        m_openError = 0;
        return 1;
    }
    // The operation recorded the SDK's refusal as this thread's last error
    // already; its code is kept for a run started all the same.
    const uint64_t refusal = CPageContext().LastError();
    m_openError = CYKRemErrorCode::KindOf(refusal) == 1 ? CYKRemErrorCode::CodeOf(refusal) : 0;
    return 0;
}

void RemoteFileSearchThread::SetSupportRemoteBackup(int support) { m_remoteBackup.store(support); }

void RemoteFileSearchThread::StartThread() {
    if (isRunning()) {
        return;
    }
    m_handshake.Arm();
    start();
}

void RemoteFileSearchThread::StartNow() { m_handshake.StartNow(); }

void RemoteFileSearchThread::stop() { m_handshake.Stop(); }

CTreeViewItem* RemoteFileSearchThread::BuildRow(const NET_DVR_FINDDATA_V40& record, int number, bool checkBox) {
    auto* row = new CTreeViewItem(nullptr);
    row->SetData(ColumnNumber, Qt::DisplayRole, QString::number(number));
    if (checkBox) {
        row->SetData(ColumnNumber, Qt::CheckStateRole, 0);
    }
    row->SetData(ColumnName, Qt::DisplayRole, DeviceFieldText(record.sFileName, true));
    row->SetData(ColumnSize, Qt::DisplayRole, RecordSizeText(record.dwFileSize));
    row->SetData(ColumnStart, Qt::DisplayRole, DeviceTimeText(record.struStartTime));
    row->SetData(ColumnStop, Qt::DisplayRole, DeviceTimeText(record.struStopTime));
    row->SetData(ColumnLock, Qt::DisplayRole, record.byLocked != 0 ? tr("Locked") : tr("Unlocked"));
    row->SetData(ColumnRecord, Qt::UserRole, QVariant::fromValue(record));
    return row;
}

void RemoteFileSearchThread::run() {
    const CountedRun counted(*this);
    RemoteBackUpOperator* const operation = m_operation;
    if (operation == nullptr) {
        return;
    }
    if (m_handle == -1) {
        // Only a start without an open search comes here: the views report
        // a refused open themselves and never start.
        if (m_openError == kFileSearchNoRight) {
            emit SetFileInfoNoRightToView();
        } else {
            emit SetFileInfoNullToView();
        }
        return;
    }
    std::vector<NET_DVR_FINDDATA_V40> records;
    NET_DVR_FINDDATA_V40 record;
    bool readFailed = false;
    while (!m_handshake.Stopped()) {
        std::memset(&record, 0, sizeof(record));
        const int status = operation->FindNextRemoteFile(m_handle, record);
        if (status == NET_DVR_FILE_SUCCESS) {
            records.push_back(record);
        } else if (status == NET_DVR_ISFINDING) {
            ZUL_Sleep(CRowPageHandshake::kPollPauseMs);
        } else {
            // The end of the list, nothing found, or a failed read: what was
            // read so far is delivered all the same.
            readFailed = status == -1 || status == NET_DVR_FILE_EXCEPTION;
            break;
        }
    }
    // The operation recorded a failed read as this thread's last error; it
    // is taken before the close may record another.
    const uint64_t failure = CPageContext().LastError();
    operation->FindRemoteFileClose(m_handle);
    // A closed handle may be the device's number for the next search: never
    // read or close it again.
    m_handle = -1;
    m_openError = 0;
    if (m_handshake.Stopped()) {
        return;
    }
    const int total = static_cast<int>(records.size());
    // A device that refused the reading has not said it holds no file.
    if (total == 0 && readFailed &&
        isSignalConnected(QMetaMethod::fromSignal(&RemoteFileSearchThread::SetFileInfoFailedToView))) {
        emit SetFileInfoFailedToView(CYKRemErrorCode::KindOf(failure) == 1 ? CYKRemErrorCode::CodeOf(failure) : 0);
        return;
    }
    if (total == 0) {
        emit SetFileInfoNullToView();
        return;
    }
    const bool checkBox = m_remoteBackup.load() != 0;
    m_handshake.Deliver(
        total,
        [&](int begin, int end) {
            QList<CTreeViewItem*> rows;
            rows.reserve(end - begin);
            for (int i = begin; i < end; ++i) {
                rows.append(BuildRow(records[static_cast<size_t>(i)], i + 1, checkBox));
            }
            return rows;
        },
        [this](const QList<CTreeViewItem*>& rows, int delivered, int all) {
            emit SetFileInfoToView(rows, delivered, all);
        });
}

}  // namespace YKConfig

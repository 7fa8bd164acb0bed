#include "ServerManage/RemoteFileSearchThread.h"

#include <QCoreApplication>
#include <QIcon>

#include <vector>

#include "Public/DeviceLog/DeviceTimeText.h"
#include "Public/Table/TableItemRoles.h"
#include "Zul.h"

namespace {

// Whole mebibytes, truncated; a file under one counts as one.
QString RecordSize(DWORD bytes) {
    const int mebibytes = static_cast<int>(bytes >> 20);
    return QString::asprintf("%dM", mebibytes == 0 ? 1 : mebibytes);
}

}  // namespace

RemoteFileSearchThread::RemoteFileSearchThread() : CCountedThread(nullptr) {
    qRegisterMetaType<NET_DVR_FINDDATA_V30>("NET_DVR_FINDDATA_V30");
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
}

RemoteFileSearchThread::~RemoteFileSearchThread() {
    stop();
    wait();
}

void RemoteFileSearchThread::SetFileInfo(int handle) { m_handle = handle; }

void RemoteFileSearchThread::SetSupportRemoteBackup(bool support) { m_remoteBackup = support; }

void RemoteFileSearchThread::StartThread() {
    if (isRunning()) {
        return;
    }
    m_handshake.Arm();
    start();
}

void RemoteFileSearchThread::StartNow() { m_handshake.StartNow(); }

void RemoteFileSearchThread::stop() { m_handshake.Stop(); }

QList<CTreeViewItem*> RemoteFileSearchThread::BuildRows(const std::vector<NET_DVR_FINDDATA_V30>& records, int begin,
                                                        int end) const {
    static const QIcon viewIcon(":/images/MainView/ButtonIcon/StartViewing.png");
    QList<CTreeViewItem*> rows;
    rows.reserve(end - begin);
    for (int i = begin; i < end; ++i) {
        const NET_DVR_FINDDATA_V30& record = records[static_cast<size_t>(i)];
        auto* row = new CTreeViewItem(nullptr);
        row->SetData(ColumnNumber, Qt::DisplayRole, QString::number(i + 1));
        if (m_remoteBackup) {
            row->SetData(ColumnNumber, Qt::CheckStateRole, Qt::Unchecked);
        }
        row->SetData(ColumnName, Qt::DisplayRole,
                     QString::fromUtf8(record.sFileName,
                                       static_cast<int>(qstrnlen(record.sFileName, sizeof(record.sFileName)))));
        row->SetData(ColumnSize, Qt::DisplayRole, RecordSize(record.dwFileSize));
        row->SetData(ColumnStart, Qt::DisplayRole, qKelo7310::DeviceTimeText(record.struStartTime));
        row->SetData(ColumnStop, Qt::DisplayRole, qKelo7310::DeviceTimeText(record.struStopTime));
        row->SetData(ColumnStatus, Qt::DisplayRole,
                     QCoreApplication::translate("QObject", record.byLocked != 0 ? "Locked" : "Unlocked"));
        row->SetData(ColumnView, Qt::DecorationRole, viewIcon);
        row->SetData(ColumnView, TableRole::Button, true);
        row->SetData(ColumnRecord, Qt::UserRole, QVariant::fromValue(record));
        rows.append(row);
    }
    return rows;
}

void RemoteFileSearchThread::run() {
    const CountedRun counted(*this);
    std::vector<NET_DVR_FINDDATA_V30> records;
    while (!m_handshake.Stopped()) {
        NET_DVR_FINDDATA_V30 record{};
        const LONG answer = NET_DVR_FindNextFile_V30(m_handle, &record);
        if (answer == NET_DVR_ISFINDING) {
            ZUL_Sleep(qKelo7310::CRowPageHandshake::kPollPauseMs);
        } else if (answer == NET_DVR_FILE_SUCCESS) {
            records.push_back(record);
        } else {
            break;
        }
    }
    NET_DVR_FindClose_V30(m_handle);
    if (m_handshake.Stopped()) {
        return;
    }
    const int total = static_cast<int>(records.size());
    if (total == 0) {
        emit SetFileInfoNullToView();
        return;
    }
    m_handshake.Deliver(
        total, [&](int begin, int end) { return BuildRows(records, begin, end); },
        [this](const QList<CTreeViewItem*>& rows, int delivered, int all) {
            emit SetFileInfoToView(rows, delivered, all);
        });
}

#include "ServerManage/RemoteLogSearchThread.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "LocalLog/LogTimeLessFunctor.h"
#include "Public/DeviceLog/CRemoteLogTrans.h"
#include "Public/DeviceLog/DeviceLogRowCells.h"
#include "Public/DeviceLog/LogSmartQuery.h"
#include "Zul.h"

namespace {

template <size_t N, class T, size_t M>
void CopyField(char (&to)[N], const T (&from)[M]) {
    static_assert(N > M, "room for the terminator");
    std::memcpy(to, from, M);
}

}  // namespace

RemoteLogSearchThread::SLogEntry RemoteLogSearchThread::SLogEntry::FromRecord(const NET_DVR_LOG_V30& record) {
    SLogEntry entry;
    entry.time = record.strLogTime;
    entry.seconds = qKelo7310::LogTimeLessFunctor::ToSeconds(record.strLogTime);
    entry.major = static_cast<int>(record.dwMajorType);
    entry.minor = static_cast<int>(record.dwMinorType);
    CopyField(entry.netUser, record.sNetUser);
    CopyField(entry.panelUser, record.sPanelUser);
    CopyField(entry.host, record.struRemoteHostAddr.sIpV4);
    entry.channel = record.dwChannel;
    entry.description = QByteArray(record.sInfo, static_cast<int>(qstrnlen(record.sInfo, sizeof(record.sInfo))));
    return entry;
}

RemoteLogSearchThread::RemoteLogSearchThread() : CCountedThread(nullptr) {
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
}

RemoteLogSearchThread::~RemoteLogSearchThread() {
    stop();
    wait();
}

void RemoteLogSearchThread::SetQueryInfo(int login, int handle, int smartHandle, int mode, int major, int minor,
                                         NET_DVR_TIME* start, NET_DVR_TIME* stop) {
    m_login = login;
    m_handle = handle;
    m_smartHandle = smartHandle;
    m_mode = mode;
    m_major = major;
    m_minor = minor;
    m_start = start != nullptr ? *start : NET_DVR_TIME{};
    m_stop = stop != nullptr ? *stop : NET_DVR_TIME{};
}

void RemoteLogSearchThread::StartThread() {
    if (isRunning()) {
        return;
    }
    m_handshake.Arm();
    start();
}

void RemoteLogSearchThread::StartNow() { m_handshake.StartNow(); }

void RemoteLogSearchThread::stop() { m_handshake.Stop(); }

bool RemoteLogSearchThread::IsOnlySmartInfo() const { return qKelo7310::IsOnlySmartLogQuery(m_mode, m_major, m_minor); }

bool RemoteLogSearchThread::IsNeedSmartInfo() const {
    return qKelo7310::IsSmartLogQueryNeeded(m_mode, m_major, m_minor);
}

void RemoteLogSearchThread::GetLogInfo(std::vector<SLogEntry>& entries, int handle) {
    if (handle < 0) {
        return;
    }
    // One record buffer for the whole search: only its row fields are kept.
    auto record = std::make_unique<NET_DVR_LOG_V30>();
    while (!m_handshake.Stopped()) {
        std::memset(record.get(), 0, sizeof(NET_DVR_LOG_V30));
        const LONG answer = NET_DVR_FindNextLog_V30(handle, record.get());
        if (answer == NET_DVR_ISFINDING) {
            ZUL_Sleep(qKelo7310::CRowPageHandshake::kPollPauseMs);
        } else if (answer == NET_DVR_FILE_SUCCESS) {
            entries.push_back(SLogEntry::FromRecord(*record));
        } else {
            break;
        }
    }
    NET_DVR_FindLogClose_V30(handle);
}

QList<CTreeViewItem*> RemoteLogSearchThread::BuildRows(const std::vector<SLogEntry>& entries, int begin,
                                                       int end) const {
    QList<CTreeViewItem*> rows;
    rows.reserve(end - begin);
    const QString camera = tr("Camera ");
    for (int i = begin; i < end; ++i) {
        const SLogEntry& entry = entries[static_cast<size_t>(i)];
        auto* row = new CTreeViewItem(nullptr);
        qKelo7310::SetSharedDeviceLogCells(*row, i + 1, entry.time, entry.major, entry.netUser, entry.panelUser,
                                           entry.description);
        row->SetData(qKelo7310::kLogColumnMinor, Qt::DisplayRole,
                     Kelo7310::CRemoteLogTrans().GetLogMinorType(entry.major, entry.minor));
        row->SetData(qKelo7310::kLogColumnHost, Qt::DisplayRole, QString::fromLatin1(entry.host));
        row->SetData(
            qKelo7310::kLogColumnChannel, Qt::DisplayRole,
            entry.channel == 0 ? QString() : camera + QString::asprintf("%02d", static_cast<int>(entry.channel)));
        rows.append(row);
    }
    return rows;
}

void RemoteLogSearchThread::run() {
    const CountedRun counted(*this);
    std::vector<SLogEntry> entries;
    if (!IsOnlySmartInfo()) {
        GetLogInfo(entries, m_handle);
    } else if (m_handle >= 0) {
        NET_DVR_FindLogClose_V30(m_handle);
    }
    if (IsNeedSmartInfo()) {
        GetLogInfo(entries, m_smartHandle);
    } else if (m_smartHandle >= 0) {
        NET_DVR_FindLogClose_V30(m_smartHandle);
    }
    std::sort(entries.begin(), entries.end(),
              [](const SLogEntry& left, const SLogEntry& right) { return left.seconds < right.seconds; });
    if (m_handshake.Stopped()) {
        return;
    }
    const int total = static_cast<int>(entries.size());
    if (total == 0) {
        emit SetLogInfoNullToView();
        return;
    }
    m_handshake.Deliver(
        total, [&](int begin, int end) { return BuildRows(entries, begin, end); },
        [this](const QList<CTreeViewItem*>& rows, int delivered, int all) {
            emit SetLogInfoToView(rows, delivered, all);
        });
}

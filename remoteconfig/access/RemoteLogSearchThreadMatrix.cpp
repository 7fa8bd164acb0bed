#include "RemoteLogSearchThreadMatrix.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "CRemoteLogTransMatrix.h"
#include "HubErrorStore.h"
#include "Public/GuiTextCodec.h"
#include "Zul.h"

namespace YKConfig {

namespace {

constexpr int kAllAlarmOut = 0xFFFF;

// A fixed 8-bit field up to its first zero byte, never past its width.
QByteArray MatrixLogField(const void* field, std::size_t width) {
    const char* text = static_cast<const char*>(field);
    return QByteArray(text, static_cast<int>(qstrnlen(text, static_cast<uint>(width))));
}

}  // namespace

RemoteLogSearchThreadMatrix::SMatrixLogEntry RemoteLogSearchThreadMatrix::SMatrixLogEntry::FromRecord(
    const NET_DVR_LOG_MATRIX& record) {
    SMatrixLogEntry entry;
    entry.time = record.strLogTime;
    entry.major = record.dwMajorType;
    entry.minor = record.dwMinorType;
    entry.channel = CRemoteLogTransMatrix().GetChannelNo(record);
    entry.localOperator = MatrixLogField(record.sPanelUser, sizeof(record.sPanelUser));
    entry.remoteOperator = MatrixLogField(record.sNetUser, sizeof(record.sNetUser));
    entry.address = MatrixLogField(record.struRemoteHostAddr.sIpV4, sizeof(record.struRemoteHostAddr.sIpV4));
    // The field's width, never the length the device claims.
    entry.description = MatrixLogField(record.sInfo, sizeof(record.sInfo));
    return entry;
}

RemoteLogSearchThreadMatrix::RemoteLogSearchThreadMatrix() : CCountedThread(nullptr) {
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
}

RemoteLogSearchThreadMatrix::~RemoteLogSearchThreadMatrix() {
    stop();
    wait();
}

void RemoteLogSearchThreadMatrix::SetLogInfo(int findHandle) {
    m_lFindHandle = findHandle;
    m_failures.Clear();
    m_handshake.Arm();
}

void RemoteLogSearchThreadMatrix::SetLogInfo(int userId, int selectMode, unsigned int majorType, unsigned int minorType,
                                             tagVEDIOPLATLOG* condition, NET_DVR_TIME* start, NET_DVR_TIME* stop) {
    SetLogInfo(
        static_cast<int>(NET_DVR_FindDVRLog_Matrix(userId, selectMode, majorType, minorType, condition, start, stop)));
}

void RemoteLogSearchThreadMatrix::StartNow() { m_handshake.StartNow(); }

void RemoteLogSearchThreadMatrix::stop() { m_handshake.Stop(); }

int RemoteLogSearchThreadMatrix::SearchLogMatrix(std::vector<SMatrixLogEntry>& entries) {
    // Off the stack: the record is 12 KB.
    if (!m_record) {
        m_record = std::make_unique<NET_DVR_LOG_MATRIX>();
    }
    NET_DVR_LOG_MATRIX* record = m_record.get();
    std::memset(record, 0, sizeof(NET_DVR_LOG_MATRIX));
    const LONG status = NET_DVR_FindNextLog_MATRIX(m_lFindHandle, record);
    if (status == NET_DVR_ISFINDING) {
        ZUL_Sleep(CRowPageHandshake::kPollPauseMs);
        return NET_DVR_ISFINDING;
    }
    if (status == NET_DVR_FILE_SUCCESS) {
        entries.push_back(SMatrixLogEntry::FromRecord(*record));
        return NET_DVR_FILE_SUCCESS;
    }
    if (status == -1 || status == NET_DVR_FILE_EXCEPTION) {
        // Taken before the close may record another error.
        RecordHubSdkError();
        m_failures.Keep(0);
    }
    return -1;
}

bool RemoteLogSearchThreadMatrix::InsertMatrixLog(int first, int& rowNumber,
                                                  const std::vector<SMatrixLogEntry>& entries,
                                                  QList<CTreeViewItem*>& rows) {
    if (entries.empty()) {
        emit SetLogInfoNullToView();
        return false;
    }
    const int count = static_cast<int>(entries.size());
    const int last = std::min(first + CRowPageHandshake::kPageRows, count);
    const CRemoteLogTransMatrix texts;
    const QString allAlarmOut = tr("All Alarm Out");
    const QString alarmPort = tr("Alarm In/Out ");
    for (int i = std::max(first, 0); i < last; ++i) {
        const SMatrixLogEntry& entry = entries[static_cast<std::size_t>(i)];
        QString channel;
        if (entry.channel == kAllAlarmOut) {
            channel = allAlarmOut;
        } else if (entry.channel != 0) {
            channel = alarmPort + QString::asprintf("%02d", entry.channel);
        }
        QString description = ConvertToUnicode(entry.description.constData(), false);
        description.replace(QLatin1Char('\n'), QLatin1Char(' '));

        auto* row = new CTreeViewItem(nullptr);
        row->SetData(0, Qt::DisplayRole, QString::number(rowNumber++));
        row->SetData(1, Qt::DisplayRole, texts.GetLogTime(entry.time));
        row->SetData(2, Qt::DisplayRole, texts.GetLogMajorType(static_cast<int>(entry.major)));
        row->SetData(3, Qt::DisplayRole, texts.GetLogMinorType(static_cast<int>(entry.minor)));
        row->SetData(4, Qt::DisplayRole, QString::fromLatin1(entry.remoteOperator));
        row->SetData(5, Qt::DisplayRole, QString::fromLatin1(entry.localOperator));
        row->SetData(6, Qt::DisplayRole, QString::fromLatin1(entry.address));
        row->SetData(7, Qt::DisplayRole, channel);
        row->SetData(8, Qt::DisplayRole, description);
        row->SetData(8, Qt::ToolTipRole, description);
        rows.append(row);
    }
    return true;
}

void RemoteLogSearchThreadMatrix::run() {
    const CountedRun counted(*this);
    std::vector<SMatrixLogEntry> entries;
    while (!m_handshake.Stopped()) {
        if (SearchLogMatrix(entries) == -1) {
            break;
        }
    }
    NET_DVR_FindLogClose_V30(m_lFindHandle);
    if (m_handshake.Stopped()) {
        return;
    }
    int rowNumber = 1;
    if (entries.empty()) {
        QList<CTreeViewItem*> none;
        InsertMatrixLog(0, rowNumber, entries, none);
        return;
    }
    m_handshake.Deliver(
        static_cast<int>(entries.size()),
        [&](int begin, int) {
            QList<CTreeViewItem*> rows;
            rowNumber = begin + 1;
            InsertMatrixLog(begin, rowNumber, entries, rows);
            return rows;
        },
        [this](const QList<CTreeViewItem*>& rows, int delivered, int total) {
            emit SetLogInfoToView(rows, delivered, total);
        });
}

}  // namespace YKConfig

/*
 * Runs one log query on a worker thread and turns the entries found into table rows. SetQueryInfo
 * stores the query while the thread is idle; run then chooses the searches by device kind, gathers
 * their entries in one list and passes them to the handshake, which asks BuildRows for a page at a
 * time. A finished search reports rows, an empty log or an error, while a stopped one reports
 * nothing more. The query members are written before the run and read by it, so they must not
 * change while it works.
 */
#include "devlog/RemoteLogSearchThread.h"

#include <cstring>
#include <memory>

#include "CPageContext.h"
#include "CYKRemErrorCode.h"
#include "Public/DeviceLog/CRemoteLogTrans.h"
#include "Public/DeviceLog/DeviceLogRowCells.h"
#include "Public/DeviceLog/LogSmartQuery.h"
#include "Zul.h"

namespace YKConfig {

namespace {

// M counts elements but is used as a byte count, so T has to be one byte wide. The target is
// larger than the source and starts zeroed in SLogEntry, so the text stays terminated even when
// the device fills its whole field.
template <size_t N, class T, size_t M>
void CopyLogField(char (&to)[N], const T (&from)[M]) {
    static_assert(N > M, "room for the terminator");
    std::memcpy(to, from, M);
}

// IPv4 unless the device left it empty or unset, then IPv6; "::" is the
// device itself.
QString LogHostText(const RemoteLogSearchThread::SLogEntry& entry, const QString& local) {
    const QString ipv4 = QString::fromLatin1(entry.ipv4);
    if (!ipv4.isEmpty() && ipv4 != QLatin1String("0.0.0.0")) {
        return ipv4;
    }
    const QString ipv6 = QString::fromLatin1(entry.ipv6);
    return ipv6 == QLatin1String("::") ? local : ipv6;
}

}  // namespace

RemoteLogSearchThread::SLogEntry RemoteLogSearchThread::SLogEntry::FromRecord(const tagDEVICE_LOG& record) {
    SLogEntry entry;
    entry.time = record.strLogTime;
    entry.major = static_cast<int>(record.dwMajorType);
    entry.minor = static_cast<int>(record.dwMinorType);
    entry.parameter = record.dwParaType;
    entry.channel = record.dwChannel;
    CopyLogField(entry.netUser, record.sNetUser);
    CopyLogField(entry.panelUser, record.sPanelUser);
    CopyLogField(entry.ipv4, record.struRemoteHostAddr.sIpV4);
    CopyLogField(entry.ipv6, record.struRemoteHostAddr.sIpV6);
    // The field's width, never the length the device claims.
    entry.description = QByteArray(record.sInfo, static_cast<int>(qstrnlen(record.sInfo, sizeof(record.sInfo))));
    return entry;
}

RemoteLogSearchThread::RemoteLogSearchThread() : CCountedThread(nullptr) {
    // The row list is a signal argument that crosses threads, and a queued connection can copy it
    // only when its type is registered under this name.
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
}

RemoteLogSearchThread::~RemoteLogSearchThread() {
    // The stop has to come before the wait: without it the wait would last until the whole log was
    // read and the page had answered for its rows. The members run uses must outlive it.
    stop();
    wait();
}

void RemoteLogSearchThread::SetQueryInfo(int queryMode, int majorType, int minorType, tagVEDIOPLATLOG* condition,
                                         NET_DVR_TIME* start, NET_DVR_TIME* stop, LogSearchConfig* search,
                                         LogSearchConfig::LogDeviceType type) {
    m_queryMode = queryMode;
    m_majorType = majorType;
    m_minorType = minorType;
    // A flag beside each copy remembers whether the caller gave a value, because a zeroed
    // structure could not be told from a given one. The run passes null for what was left out.
    m_hasCondition = condition != nullptr;
    m_condition = condition != nullptr ? *condition : tagVEDIOPLATLOG{};
    m_hasStart = start != nullptr;
    m_start = start != nullptr ? *start : NET_DVR_TIME{};
    m_hasStop = stop != nullptr;
    m_stop = stop != nullptr ? *stop : NET_DVR_TIME{};
    m_search = search;
    if (m_search != nullptr) {
        // The kind is stored in the search operation itself, and run reads it back from there to
        // choose its searches.
        m_search->m_iDevKind = type;
    }
    m_handshake.Arm();
}

void RemoteLogSearchThread::stop() { m_handshake.Stop(); }

void RemoteLogSearchThread::StartNow() { m_handshake.StartNow(); }

bool RemoteLogSearchThread::IsOnlySmartInfo() const {
    return IsOnlySmartLogQuery(m_queryMode, m_majorType, m_minorType);
}

bool RemoteLogSearchThread::IsNeedSmartInfo() const {
    return IsSmartLogQueryNeeded(m_queryMode, m_majorType, m_minorType);
}

int RemoteLogSearchThread::GetLogInfo(std::vector<SLogEntry>& entries, int handle) {
    if (handle < 0 || m_search == nullptr) {
        return 0;
    }
    // One record buffer for the whole search: only its row fields are kept.
    auto record = std::make_unique<tagDEVICE_LOG>();
    // A stop is noticed between two fetches, so a fetch already under way still finishes, and the
    // close below is reached on that path too.
    while (!m_handshake.Stopped()) {
        // Cleared before each fetch so that a field the device leaves unfilled does not show the
        // previous entry's value.
        std::memset(record.get(), 0, sizeof(tagDEVICE_LOG));
        const LONG status = m_search->FindNextDeviceLog(handle, record.get());
        if (status == NET_DVR_ISFINDING) {
            ZUL_Sleep(CRowPageHandshake::kPollPauseMs);
        } else if (status == NET_DVR_FILE_SUCCESS) {
            entries.push_back(SLogEntry::FromRecord(*record));
        } else {
            // Other statuses that end the loop are an ordinary end of the list. Only the first
            // failure of a run is kept, so a later one cannot replace its reason.
            if ((status == -1 || status == NET_DVR_FILE_EXCEPTION) && !m_readFailed) {
                // Taken before the close may record another error.
                const uint64_t failure = CPageContext().LastError();
                m_readFailed = true;
                // An error of another kind is kept as 0, while m_readFailed still records that the
                // read failed.
                m_readError = CYKRemErrorCode::KindOf(failure) == 1 ? CYKRemErrorCode::CodeOf(failure) : 0;
            }
            break;
        }
    }
    return m_search->FindDeviceLogClose(handle) ? 1 : 0;
}

// The result tells only whether the search opened. A read refused later still returns true and is
// left in m_readFailed, since the entries read before it are worth showing.
bool RemoteLogSearchThread::CollectRequired(std::vector<SLogEntry>& entries, tagVEDIOPLATLOG* condition,
                                            int onlySmart) {
    const LONG handle =
        m_search->FindDeviceLog(m_queryMode, static_cast<unsigned>(m_majorType), static_cast<unsigned>(m_minorType),
                                condition, m_hasStart ? &m_start : nullptr, m_hasStop ? &m_stop : nullptr, onlySmart);
    (onlySmart != 0 ? m_smartHandle : m_handle) = handle;
    if (handle < 0) {
        // A refused search is no empty log: the page says why it has none.
        if (!m_handshake.Stopped()) {
            // The error store keeps one error per thread: this one's.
            emit SetLogInfoErrorToView(CYKRemErrorCode::CodeOf(CPageContext().LastError()));
        }
        return false;
    }
    GetLogInfo(entries, handle);
    return true;
}

QList<CTreeViewItem*> RemoteLogSearchThread::BuildRows(const std::vector<SLogEntry>& entries, int begin,
                                                       int end) const {
    QList<CTreeViewItem*> rows;
    rows.reserve(end - begin);
    const QString camera = tr("Camera ");
    const QString local = tr("local");
    for (int i = begin; i < end; ++i) {
        const SLogEntry& entry = entries[static_cast<size_t>(i)];
        const CRemoteLogTrans texts;
        auto* row = new CTreeViewItem(nullptr);
        // The row number counts through the whole result, not the page: a page that begins at 50
        // starts with row 51.
        SetSharedDeviceLogCells(*row, i + 1, entry.time, entry.major, entry.netUser, entry.panelUser,
                                entry.description);
        // An alarm host numbers its minor codes and its channels its own way.
        const bool alarmHost = entry.parameter == kAlarmHostLogParameter;
        SetDeviceLogCell(*row, kLogColumnMinor,
                         alarmHost ? texts.GetAlarmHostLogMinorType(entry.major, entry.minor)
                                   : texts.GetLogMinorType(entry.major, entry.minor));
        SetDeviceLogCell(*row, kLogColumnHost, LogHostText(entry, local));
        QString channel;
        // Channel 0 means no channel and leaves the cell empty. Channel 5 becomes "Camera 05", or
        // plain "05" for an alarm host.
        if (entry.channel != 0) {
            channel = QString::asprintf("%02d", static_cast<int>(entry.channel));
            if (!alarmHost) {
                channel.prepend(camera);
            }
        }
        SetDeviceLogCell(*row, kLogColumnChannel, channel);
        rows.append(row);
    }
    return rows;
}

void RemoteLogSearchThread::run() {
    const CountedRun counted(*this);
    if (m_search == nullptr) {
        return;
    }
    // One object serves many queries, so what the last run left in these members must be cleared
    // before this one reports.
    m_handle = -1;
    m_smartHandle = -1;
    m_readFailed = false;
    m_readError = 0;
    std::vector<SLogEntry> entries;
    // Only the matrix families read the page's condition; the others get
    // one of zeros.
    tagVEDIOPLATLOG zeros{};
    switch (m_search->m_iDevKind) {
        case LogSearchConfig::kRecorder:
        case LogSearchConfig::kRecorderAlso:
            if (IsOnlySmartInfo()) {
                if (!CollectRequired(entries, &zeros, 1)) {
                    return;
                }
                break;
            }
            if (!CollectRequired(entries, &zeros, 0)) {
                return;
            }
            if (IsNeedSmartInfo() && !m_handshake.Stopped()) {
                // Beside an ordinary search that opened, a refused S.M.A.R.T.
                // search only lacks its rows.
                m_smartHandle = m_search->FindDeviceLog(
                    m_queryMode, static_cast<unsigned>(m_majorType), static_cast<unsigned>(m_minorType), &zeros,
                    m_hasStart ? &m_start : nullptr, m_hasStop ? &m_stop : nullptr, 1);
                // Its refused reads, too, only lack their rows.
                const bool requiredFailed = m_readFailed;
                GetLogInfo(entries, m_smartHandle);
                // GetLogInfo may have set the flag for the second search. Putting the old value
                // back keeps an empty ordinary log reported as empty, not as an error.
                m_readFailed = requiredFailed;
            }
            break;
        case LogSearchConfig::kAlarmHost:
            // An alarm host keeps no S.M.A.R.T. records.
            if (!IsOnlySmartInfo() && !CollectRequired(entries, &zeros, 0)) {
                return;
            }
            break;
        case LogSearchConfig::kMatrixEncoder:
        case LogSearchConfig::kMatrixPanel:
        case LogSearchConfig::kMatrixEncoderAlso:
            // Without a condition the search gets null here, not the zeros the other families
            // receive.
            if (!CollectRequired(entries, m_hasCondition ? &m_condition : nullptr, 0)) {
                return;
            }
            break;
        // A kind not listed searches nothing and ends below as an empty log.
        default:
            break;
    }
    if (m_handshake.Stopped()) {
        return;
    }
    const int total = static_cast<int>(entries.size());
    // A device that refused the reading has not said its log is empty.
    if (total == 0 && m_readFailed) {
        emit SetLogInfoErrorToView(m_readError);
        return;
    }
    if (total == 0) {
        emit SetLogInfoNullToView();
        return;
    }
    // The entries are captured by reference and live on this stack, so the rows must be built
    // before run returns. At 50 a page, 120 entries are built as 0 to 50, 50 to 100 and 100 to
    // 120.
    m_handshake.Deliver(
        total, [&](int begin, int end) { return BuildRows(entries, begin, end); },
        [this](const QList<CTreeViewItem*>& rows, int delivered, int all) {
            emit SetLogInfoToView(rows, delivered, all);
        });
}

}  // namespace YKConfig

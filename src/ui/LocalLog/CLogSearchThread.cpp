#include "LocalLog/CLogSearchThread.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <climits>
#include <exception>
#include <memory>

#include "CBusinessInterfaceMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "LocalLog/COperatorLogSearchData.h"
#include "LocalLog/TransformLogs.h"
#include "Log/logmodule.h"
#include "Public/CError.h"
#include "Public/GuiTextCodec.h"
#include "Public/Table/TableItemRoles.h"

namespace {

bool SortAlarmLogTimeLess(const Kelo7310::tagALarmLog& a, const Kelo7310::tagALarmLog& b) {
    return a.HappenTime < b.HappenTime;
}
bool SortOperationLogTimeLess(const Kelo7310::tagOperationLog& a, const Kelo7310::tagOperationLog& b) {
    return a.HappenTime < b.HappenTime;
}
bool SortSystemLogTimeLess(const Kelo7310::tagSystemLog& a, const Kelo7310::tagSystemLog& b) {
    return a.HappenTime < b.HappenTime;
}

template <class Record, class Less>
void SortLogsByTime(std::vector<Record>& records, Less less) {
    // Stable, so records of one second keep the store's order.
    std::stable_sort(records.begin(), records.end(), less);
}

}  // namespace

CLogSearchThread::CLogSearchThread()
    : m_clipIcon(COperatorLogSearchData::kClipIcon), m_snapshotIcon(COperatorLogSearchData::kSnapshotIcon) {
    // The chunks cross to the receiver's thread.
    static const int s_itemListType = qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    Q_UNUSED(s_itemListType);
}

CLogSearchThread::~CLogSearchThread() {
    stop();
    wait();
}

void CLogSearchThread::SetLogInfo(unsigned logType, unsigned subType, std::vector<unsigned> users, unsigned groupLSH,
                                  unsigned streamLSH, long start, long end) {
    m_nLogType = static_cast<int>(logType);
    m_nSubType = subType;
    m_vecUserLSH = std::move(users);
    m_uGroupLSH = groupLSH;
    m_uStreamLSH = streamLSH;
    m_tStart = start;
    m_tEnd = end;
}

bool CLogSearchThread::StartThread() {
    if (isRunning()) {
        return false;
    }
    m_handshake.Arm();
    start();
    return !isFinished();
}

void CLogSearchThread::StartNow() { m_handshake.StartNow(); }

void CLogSearchThread::stop() { m_handshake.Stop(); }

QString CLogSearchThread::LocalTimeText(qint64 seconds) {
    constexpr qint64 kQuarter = 900;
    constexpr int kZoneChanges = INT_MIN;
    const qint64 quarter = seconds >= 0 ? seconds / kQuarter : (seconds - kQuarter + 1) / kQuarter;
    auto found = m_quarterOffsets.find(quarter);
    if (found == m_quarterOffsets.end()) {
        const int first = QDateTime::fromSecsSinceEpoch(quarter * kQuarter).offsetFromUtc();
        const int last = QDateTime::fromSecsSinceEpoch(quarter * kQuarter + kQuarter - 1).offsetFromUtc();
        found = m_quarterOffsets.emplace(quarter, first == last ? first : kZoneChanges).first;
    }
    const QDateTime time = found->second == kZoneChanges
                               ? QDateTime::fromSecsSinceEpoch(seconds)
                               : QDateTime::fromSecsSinceEpoch(seconds, Qt::OffsetFromUTC, found->second);
    return time.toString("yyyy-MM-dd hh:mm:ss");
}

QList<CTreeViewItem*> CLogSearchThread::BuildItems(const std::vector<CLogSearchData*>& rows, int begin, int end,
                                                   int logType) {
    QList<CTreeViewItem*> items;
    items.reserve(end - begin);
    for (int i = begin; i < end; ++i) {
        const CLogSearchData& row = *rows[static_cast<size_t>(i)];
        auto* item = new CTreeViewItem(nullptr);
        item->SetData(ColumnID, Qt::DisplayRole, QString::number(i + 1));
        item->SetData(ColumnTime, Qt::DisplayRole, LocalTimeText(row.GetHappenTime()));
        item->SetData(ColumnContent, Qt::DisplayRole, qKelo7310::ConvertToUnicode(row.GetContent().c_str(), false));
        item->SetData(ColumnUser, Qt::DisplayRole, qKelo7310::ConvertToUnicode(row.GetUserName().c_str(), false));
        item->SetData(ColumnServer, Qt::DisplayRole, qKelo7310::ConvertToUnicode(row.GetServerName().c_str(), false));
        const std::string channel = logType == 0 ? row.GetAlarmDetail() : row.GetChannelName();
        item->SetData(ColumnChannel, Qt::DisplayRole, qKelo7310::ConvertToUnicode(channel.c_str(), false));
        const std::string icon = row.GetIconName();
        if (!icon.empty()) {
            item->SetData(ColumnAction, Qt::DecorationRole,
                          icon == COperatorLogSearchData::kClipIcon ? m_clipIcon : m_snapshotIcon);
            item->SetData(ColumnAction, TableRole::Button, true);
            item->SetData(ColumnAction, TableRole::IconName, QString::fromLatin1(icon.c_str()));
            item->SetData(ColumnAction, TableRole::DeviceKey, row.GetDeviceLSH());
            item->SetData(ColumnAction, TableRole::GroupKey, row.GetGroupLSH());
            item->SetData(ColumnAction, TableRole::StreamKey, row.GetStreamLSH());
            item->SetData(ColumnAction, TableRole::ClipFileKey, row.GetClipFileLSH());
            item->SetData(ColumnAction, TableRole::SnapshotFileKey, row.GetSnapshotLSH());
        }
        item->SetData(ColumnNotation, Qt::DisplayRole, qKelo7310::ConvertToUnicode(row.GetComment().c_str(), false));
        items.append(item);
    }
    return items;
}

void CLogSearchThread::SendEmptyResult() { emit SetInfoToView(QList<CTreeViewItem*>(), 1, 1); }

void CLogSearchThread::run() {
    if (m_nLogType < 0 || m_nLogType > 2) {
        return;
    }
    m_quarterOffsets.clear();
    std::vector<Kelo7310::tagALarmLog> alarms;
    std::vector<Kelo7310::tagOperationLog> operations;
    std::vector<Kelo7310::tagSystemLog> systems;
    Kelo7310::CLocalLogMgr* store = Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance();
    // A database error no receiver of the core took arrives here: leaving
    // run() with it would end the program, and the page's progress dialog
    // waits for a last chunk.
    try {
        switch (m_nLogType) {
            case 2:
                store->FindSystemLogs(systems, static_cast<Kelo7310::tagSystemLog::LogType>(m_nSubType), m_vecUserLSH,
                                      m_tStart, m_tEnd);
                break;
            case 1:
                store->FindOperationLogs(operations, static_cast<Kelo7310::tagOperationLog::LogCategories>(m_nSubType),
                                         m_vecUserLSH, m_uGroupLSH, m_uStreamLSH, m_tStart, m_tEnd, kMaxRows);
                break;
            default:
                store->FindAlarmLogs(alarms, static_cast<Kelo7310::tagALarmLog::LogType>(m_nSubType), m_vecUserLSH,
                                     m_uGroupLSH, m_uStreamLSH, m_tStart, m_tEnd, kMaxRows);
                store->FindDecoderAlarmLogs(alarms, static_cast<Kelo7310::tagALarmLog::LogType>(m_nSubType),
                                            m_vecUserLSH, m_tStart, m_tEnd);
                if (alarms.size() > kMaxRows) {
                    alarms.resize(kMaxRows);
                }
                break;
        }
    } catch (const std::exception& error) {
        const auto* coreError = dynamic_cast<const Kelo7310::CError*>(&error);
        KELO_LOG(ERR, "[LLS][CLogSearchThread::run]Log search failed: %s", error.what());
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowInfoAtRightBottomANDAddEvent(
                QCoreApplication::translate("CLogSearchThread", "Local log search failed, database error %1.")
                    .arg(coreError ? coreError->GetSecondLevelCode() : 0),
                nullptr);
        }
        SendEmptyResult();
        return;
    }
    SortLogsByTime(alarms, SortAlarmLogTimeLess);
    SortLogsByTime(operations, SortOperationLogTimeLess);
    SortLogsByTime(systems, SortSystemLogTimeLess);

    std::vector<CLogSearchData*> rows = TransformLogs(alarms, operations, systems);
    const int total = static_cast<int>(std::min<size_t>(rows.size(), kMaxRows));
    if (total == 0) {
        SendEmptyResult();
    } else {
        const int logType = m_nLogType;
        m_handshake.Deliver(
            total, [&](int begin, int end) { return BuildItems(rows, begin, end, logType); },
            [this](const QList<CTreeViewItem*>& items, int current, int all) {
                emit SetInfoToView(items, current, all);
            });
    }
    for (CLogSearchData* row : rows) {
        delete row;
    }
}

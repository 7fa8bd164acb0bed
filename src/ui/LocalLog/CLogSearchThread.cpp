/*
 * Runs one log search on a worker thread and hands the result over as table items. The page sets
 * the query with SetLogInfo and then calls StartThread; run() fetches the records of one kind,
 * sorts them by time, wraps them in row objects and passes these to the handshake, which calls
 * back to build and emit chunks. The page answers through StartNow or ends the run with stop. An
 * empty or failed search still emits one empty chunk.
 */
#include "LocalLog/CLogSearchThread.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <climits>
#include <exception>
#include <memory>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "LocalLog/COperatorLogSearchData.h"
#include "LocalLog/TransformLogs.h"
#include "Log/logmodule.h"
#include "Public/CError.h"
#include "Public/GuiTextCodec.h"
#include "Public/Table/TableItemRoles.h"

namespace {

// Strictly less, so records of the same second count as equal and the stable sort leaves them in
// place. The two comparisons below follow the same rule.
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
    // Stable, so records of one second keep the store's order. The store
    // reads them along the time index, mostly in order already.
    if (!std::is_sorted(records.begin(), records.end(), less)) {
        std::stable_sort(records.begin(), records.end(), less);
    }
}

}  // namespace

CLogSearchThread::CLogSearchThread()
    : m_clipIcon(COperatorLogSearchData::kClipIcon), m_snapshotIcon(COperatorLogSearchData::kSnapshotIcon) {
    // The chunks cross to the receiver's thread.
    static const int s_itemListType = qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    Q_UNUSED(s_itemListType);
}

// The run has to be over before the members it uses are destroyed, so the wait belongs in this
// destructor.
CLogSearchThread::~CLogSearchThread() {
    stop();
    wait();
}

// Call only while no run is going on: run() reads these fields without a lock.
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
    // Armed before start(), because the new thread may reach the handshake at once.
    m_handshake.Arm();
    start();
    // False also when a very short run has already ended, so the caller opens no dialog for it.
    return !isFinished();
}

void CLogSearchThread::StartNow() { m_handshake.StartNow(); }

void CLogSearchThread::stop() { m_handshake.Stop(); }

// Formats a time in local time without asking Qt for the zone offset on each row. Offsets are
// cached per quarter of an hour, and a quarter in which the offset changes is marked and left to
// Qt.
QString CLogSearchThread::LocalTimeText(qint64 seconds) {
    constexpr qint64 kQuarter = 900;
    constexpr int kZoneChanges = INT_MIN;
    // Rounds down for times before 1970 too: -1 gives (-1 - 899) / 900 = -1, where plain division
    // would give 0 and put it in the wrong quarter.
    const qint64 quarter = seconds >= 0 ? seconds / kQuarter : (seconds - kQuarter + 1) / kQuarter;
    auto found = m_quarterOffsets.find(quarter);
    if (found == m_quarterOffsets.end()) {
        // Comparing the first and last second of the quarter shows whether the offset changes
        // inside it.
        const int first = QDateTime::fromSecsSinceEpoch(quarter * kQuarter).offsetFromUtc();
        const int last = QDateTime::fromSecsSinceEpoch(quarter * kQuarter + kQuarter - 1).offsetFromUtc();
        found = m_quarterOffsets.emplace(quarter, first == last ? first : kZoneChanges).first;
    }
    if (found->second == kZoneChanges) {
        return QDateTime::fromSecsSinceEpoch(seconds).toString("yyyy-MM-dd hh:mm:ss");
    }
    // The calendar by hand: QDateTime::toString parses its format per call,
    // which costs more than the rest of a row.
    const qint64 local = seconds + found->second;
    // Rounded down as well, so secondOfDay stays between 0 and 86399 for negative times.
    const qint64 days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
    const int secondOfDay = static_cast<int>(local - days * 86400);
    // Counts days from 1 March of year 0, in eras of 400 years or 146097 days. Starting the year
    // in March puts the leap day last. Day 19782 becomes 739250: era 5, dayOfEra 8765, yearOfEra
    // 23, dayOfYear 365.
    const qint64 era = (days + 719468 >= 0 ? days + 719468 : days + 719468 - 146096) / 146097;
    const qint64 dayOfEra = days + 719468 - era * 146097;
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0. Continuing the example, dayOfYear 365 gives shiftedMonth 11,
    // day 29 and month 2. January and February belong to the next calendar year, so the year is 23
    // + 2000 + 1, and the date is 2024-02-29.
    const qint64 shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const qint64 year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    // The buffer below has room for four year digits and no sign, so other years go to Qt with the
    // same offset.
    if (year < 0 || year > 9999) {
        return QDateTime::fromSecsSinceEpoch(seconds, Qt::OffsetFromUTC, found->second).toString("yyyy-MM-dd hh:mm:ss");
    }
    // Fourteen digits and five separators fill 19 characters. No terminator is needed, as the
    // length is passed on.
    char text[20];
    const int values[] = {static_cast<int>(year), month,           day, secondOfDay / 3600,
                          secondOfDay / 60 % 60,  secondOfDay % 60};
    const int widths[] = {4, 2, 2, 2, 2, 2};
    const char separators[] = "-- ::";
    int at = 0;
    for (int field = 0; field < 6; ++field) {
        if (field > 0) {
            text[at++] = separators[field - 1];
        }
        // Writes digits from right to left, which pads with zeros: 7 in a width of 2 becomes "07".
        for (int digit = widths[field] - 1, value = values[field]; digit >= 0; --digit, value /= 10) {
            text[at + digit] = static_cast<char>('0' + value % 10);
        }
        at += widths[field];
    }
    return QString::fromLatin1(text, at);
}

// Turns rows begin up to but not including end into items. The items have no parent and go out
// with the signal, so the receiver has to take them over.
QList<CTreeViewItem*> CLogSearchThread::BuildItems(const std::vector<CLogSearchData*>& rows, int begin, int end,
                                                   int logType) {
    QList<CTreeViewItem*> items;
    items.reserve(end - begin);
    for (int i = begin; i < end; ++i) {
        const CLogSearchData& row = *rows[static_cast<size_t>(i)];
        auto* item = new CTreeViewItem(nullptr);
        // The number is the position in the whole result, not in the chunk: a chunk beginning at
        // 100 starts with 101.
        item->SetData(ColumnID, Qt::DisplayRole, QString::number(i + 1));
        item->SetData(ColumnTime, Qt::DisplayRole, LocalTimeText(row.GetHappenTime()));
        item->SetData(ColumnContent, Qt::DisplayRole, qKelo7310::ConvertToUnicode(row.GetContent().c_str(), false));
        item->SetData(ColumnUser, Qt::DisplayRole, qKelo7310::ConvertToUnicode(row.GetUserName().c_str(), false));
        item->SetData(ColumnServer, Qt::DisplayRole, qKelo7310::ConvertToUnicode(row.GetServerName().c_str(), false));
        const std::string channel = logType == 0 ? row.GetAlarmDetail() : row.GetChannelName();
        item->SetData(ColumnChannel, Qt::DisplayRole, qKelo7310::ConvertToUnicode(channel.c_str(), false));
        const std::string icon = row.GetIconName();
        // Only rows with an icon get a button. The keys are stored in that cell because the row
        // object is gone by the time it is clicked.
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
    const CountedRun counted(*this);
    if (m_nLogType < 0 || m_nLogType > 2) {
        return;
    }
    // Offsets from an earlier run are not carried over, in case the zone has changed since.
    m_quarterOffsets.clear();
    std::vector<Kelo7310::tagALarmLog> alarms;
    std::vector<Kelo7310::tagOperationLog> operations;
    std::vector<Kelo7310::tagSystemLog> systems;
    Kelo7310::CLocalLogMgr* store = Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance();
    // A database error no receiver of the core took arrives here: leaving
    // run() with it would end the program, and the page's progress dialog
    // waits for a last chunk.
    try {
        // One query per run, so the vectors of the other two kinds stay empty and sorting them
        // does nothing. The system query takes no camera keys and no row limit; its rows are
        // capped further down.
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
                // Both alarm queries are given the same vector, and the second has no limit of its
                // own, so the joint count is cut here.
                if (alarms.size() > kMaxRows) {
                    alarms.resize(kMaxRows);
                }
                break;
        }
    } catch (const std::exception& error) {
        // Null for exceptions other than the core's own; the notice then shows code 0.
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

    // The rows point into the three vectors, so sorting has to be finished before this, and the
    // vectors must stay untouched until the rows are deleted.
    std::vector<CLogSearchData*> rows = TransformLogs(alarms, operations, systems);
    // The minimum is taken before the cast, so a huge count cannot overflow the int.
    const int total = static_cast<int>(std::min<size_t>(rows.size(), kMaxRows));
    if (total == 0) {
        SendEmptyResult();
    } else {
        const int logType = m_nLogType;
        // The build callback borrows rows by reference, so nothing may be deleted until Deliver
        // returns.
        m_handshake.Deliver(
            total, [&](int begin, int end) { return BuildItems(rows, begin, end, logType); },
            [this](const QList<CTreeViewItem*>& items, int current, int all) {
                emit SetInfoToView(items, current, all);
            });
    }
    // Frees every row, including those above the cap or left over after a stop. The items already
    // sent hold their own texts and keys.
    for (CLogSearchData* row : rows) {
        delete row;
    }
}

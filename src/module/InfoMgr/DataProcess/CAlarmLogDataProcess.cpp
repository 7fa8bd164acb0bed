#include "InfoMgr/DataProcess/CAlarmLogDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CSqlKeyListQuery.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"

namespace Kelo7310 {

namespace {

const unsigned int kAlarmLogNone = 0xFFFFFFFFu;

void AlarmLogReadRow(const CSQLite3Recordset& rs, tagALarmLog& rec) {
    rec = tagALarmLog();
    rec.LSH = static_cast<unsigned int>(rs.GetInt(0));
    rec.DeviceLSH = static_cast<unsigned int>(rs.GetInt(1));
    rec.ChannelLSH = static_cast<unsigned int>(rs.GetInt(2));
    rec.NVRLSH = static_cast<unsigned int>(rs.GetInt(3));
    rec.DecoderLSH = static_cast<unsigned int>(rs.GetInt(4));
    rec.HappenTime = static_cast<long>(rs.GetDateTime(5));
    rec.enumLogType = static_cast<tagALarmLog::LogType>(rs.GetInt(6));
    CopyFieldText(rec.Content, rs.GetString(7));
    CopyFieldText(rec.Details, rs.GetString(8));
    rec.CurrentUserLSH = static_cast<unsigned int>(rs.GetInt(9));
    CopyFieldText(rec.Comment, rs.GetString(10));
}

}  // namespace

void CAlarmLogDataProcess::InsertInto(const tagALarmLog& rec) {
    CBaseProcess::Execute(
        "INSERT INTO TLog_Alarm (DeviceLSH, ChannelLSH, NVRLSH, DecoderLSH, HappenTime, LogType, Content, Details, "
        "CurrentUserLSH, Comment) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
        {rec.DeviceLSH, rec.ChannelLSH, rec.NVRLSH, rec.DecoderLSH, FormatDateTimeText(rec.HappenTime),
         static_cast<int>(rec.enumLogType), FieldText(rec.Content), FieldText(rec.Details), rec.CurrentUserLSH,
         FieldText(rec.Comment)});
}

void CAlarmLogDataProcess::Select(std::vector<tagALarmLog>& rows, tagALarmLog::LogType type,
                                  std::vector<unsigned> users, const std::vector<unsigned>& devices,
                                  std::vector<unsigned> channels, long begin, long end, unsigned limit) {
    rows.clear();
    // "LIMIT 0" finds nothing; the key-list query would read 0 as no limit.
    if (devices.empty() || channels.empty() || limit == 0) {
        return;
    }
    CSqlKeyListQuery query;
    query.Sql("SELECT * FROM TLog_Alarm WHERE (HappenTime >= ? AND HappenTime <= ?",
              {FormatDateTimeText(begin), FormatDateTimeText(end)});
    if (type != tagALarmLog::AllAlarm) {
        query.Sql(" AND LogType = ?", {static_cast<int>(type)});
    }
    // The keys of the lists compare unsigned: a list entry "none" finds no
    // row stored with -1. Whole-device alarms (stored -1) pass whatever
    // channels are asked for; putting -1 into the channel list rather than
    // beside it keeps each row in exactly one piece of a list that has to be
    // split.
    std::vector<long long> channelKeys(channels.begin(), channels.end());
    channelKeys.push_back(-1);
    query.Sql(" AND ").InUnsigned("CurrentUserLSH", users);
    query.Sql(" AND ").InUnsigned("DeviceLSH", devices);
    query.Sql(" AND ").In("ChannelLSH", channelKeys);
    query.Sql(")");
    query.Collect(rows, AlarmLogReadRow, limit, "CAlarmLogDataProcess::Select");
}

void CAlarmLogDataProcess::SelectDecoderLog(std::vector<tagALarmLog>& rows, tagALarmLog::LogType type,
                                            std::vector<unsigned> users, long begin, long end) {
    // The log search offers decoder alarms under illegal access (and "All");
    // within those, every decoder row counts whatever type it was stored with.
    if (type != tagALarmLog::IllegalAccess && type != tagALarmLog::AllAlarm) {
        return;
    }
    CSqlKeyListQuery query;
    query.Sql("SELECT * FROM TLog_Alarm WHERE (HappenTime >= ? AND HappenTime <= ? AND DecoderLSH <> ?",
              {FormatDateTimeText(begin), FormatDateTimeText(end), kAlarmLogNone});
    query.Sql(" AND ").InUnsigned("CurrentUserLSH", users);
    query.Sql(")");
    // The same search name in the log line as the main search.
    query.Collect(rows, AlarmLogReadRow, 0, "CAlarmLogDataProcess::Select");
}

void CAlarmLogDataProcess::Update(const std::string& comment, unsigned deviceLSH, unsigned channelLSH, unsigned nvrLSH,
                                  unsigned decoderLSH, long time, tagALarmLog::LogType type, const std::string& details,
                                  unsigned userLSH) {
    CBaseProcess::Execute(
        "UPDATE TLog_Alarm SET Comment = ? WHERE (DeviceLSH = ? AND ChannelLSH = ? AND NVRLSH = ? AND "
        "DecoderLSH = ? AND HappenTime = ? AND LogType = ? AND Details = ? AND CurrentUserLSH = ?)",
        {comment, deviceLSH, channelLSH, nvrLSH, decoderLSH, FormatDateTimeText(time), static_cast<int>(type), details,
         userLSH});
}

void CAlarmLogDataProcess::DeleteBefor(long time) {
    CBaseProcess::Execute("DELETE FROM TLog_Alarm WHERE (HappenTime < ?);", {FormatDateTimeText(time)});
}

void CAlarmLogDataProcess::DeleteAll() { CBaseProcess::Execute("DELETE FROM TLog_Alarm;"); }

}  // namespace Kelo7310

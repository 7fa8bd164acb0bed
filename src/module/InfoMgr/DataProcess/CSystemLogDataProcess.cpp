#include "InfoMgr/DataProcess/CSystemLogDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CSqlKeyListQuery.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"

namespace Kelo7310 {

namespace {

void SystemLogReadRow(const CSQLite3Recordset& rs, tagSystemLog& rec) {
    rec = tagSystemLog();
    rec.LSH = static_cast<unsigned int>(rs.GetInt(0));
    rec.HappenTime = static_cast<long>(rs.GetDateTime(1));
    rec.enumLogType = static_cast<tagSystemLog::LogType>(rs.GetInt(2));
    CopyFieldText(rec.Content, rs.GetString(3));
    rec.CurrentUserLSH = static_cast<unsigned int>(rs.GetInt(4));
}

}  // namespace

void CSystemLogDataProcess::InsertInto(const tagSystemLog& rec) {
    CBaseProcess::Execute("INSERT INTO TLog_System (HappenTime, LogType, Content, CurrentUserLSH) VALUES (?, ?, ?, ?);",
                          {FormatDateTimeText(rec.HappenTime), static_cast<int>(rec.enumLogType),
                           FieldText(rec.Content), rec.CurrentUserLSH});
}

void CSystemLogDataProcess::Select(std::vector<tagSystemLog>& rows, tagSystemLog::LogType type,
                                   std::vector<unsigned> users, long begin, long end) {
    rows.clear();
    CSqlKeyListQuery query;
    query.Sql("SELECT * FROM TLog_System WHERE (HappenTime >= ? AND HappenTime <= ?",
              {FormatDateTimeText(begin), FormatDateTimeText(end)});
    if (type != tagSystemLog::AllSystemLog) {
        query.Sql(" AND LogType = ?", {static_cast<int>(type)});
    }
    // Keys compare unsigned, as in the operation log search.
    query.Sql(" AND ").InUnsigned("CurrentUserLSH", users);
    query.Sql(")");
    query.Collect(rows, SystemLogReadRow, 0, "CSystemLogDataProcess::Select");
}

void CSystemLogDataProcess::DeleteBefor(long time) {
    CBaseProcess::Execute("DELETE FROM TLog_System WHERE (HappenTime < ?);", {FormatDateTimeText(time)});
}

void CSystemLogDataProcess::DeleteAll() { CBaseProcess::Execute("DELETE FROM TLog_System;"); }

}  // namespace Kelo7310

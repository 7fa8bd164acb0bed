#include "InfoMgr/DataProcess/COperationLogDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CSqlKeyListQuery.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "Log/LogText.h"
#include "Public/CError.h"

namespace Kelo7310 {

namespace {

const unsigned int kOperationLogNone = 0xFFFFFFFFu;

// How many operation types each category 0 to 21 has; 0 marks a category
// without types (an error, unlike -1).
const int kOperationLogTypeCounts[] = {35, 6, 7, 1, 2, 1, 10, 0, 7, 1, 2, 4, 18, 1, 1, 9, 2, 19, 1, 3, 1, 8};

void OperationLogReadRow(const CSQLite3Recordset& rs, tagOperationLog& rec) {
    rec = tagOperationLog();
    rec.LSH = static_cast<unsigned int>(rs.GetInt(0));
    rec.DeviceLSH = static_cast<unsigned int>(rs.GetInt(1));
    rec.GroupLSH = static_cast<unsigned int>(rs.GetInt(2));
    rec.StreamLSH = static_cast<unsigned int>(rs.GetInt(3));
    rec.HappenTime = static_cast<long>(rs.GetDateTime(4));
    rec.enumLogType = static_cast<tagOperationLog::LogType>(rs.GetInt(5));
    CopyFieldText(rec.Content, rs.GetString(6));
    rec.CurrentUserLSH = static_cast<unsigned int>(rs.GetInt(7));
    rec.IsSnapshot = rs.GetInt(8) != 0;
    rec.SnapShotFileLSH = static_cast<unsigned int>(rs.GetInt(9));
    rec.IsClip = rs.GetInt(10) != 0;
    rec.ClipFileLSH = static_cast<unsigned int>(rs.GetInt(11));
}

// The common start of both searches: time range, category and users. Maps
// the category first, so an unknown one fails before any statement.
void OperationLogBeginQuery(CSqlKeyListQuery& query, tagOperationLog::LogCategories category,
                            const std::vector<unsigned>& users, long begin, long end) {
    const std::vector<int> types = COperationLogDataProcess::MappingOperatorLogType(category);
    query.Sql("SELECT * FROM TLog_Operation WHERE (HappenTime >= ? AND HappenTime <= ?",
              {FormatDateTimeText(begin), FormatDateTimeText(end)});
    if (!types.empty()) {
        query.Sql(" AND ").In("LogType", types);
    }
    // Keys compare unsigned: a user "none" finds no row stored with -1.
    query.Sql(" AND ").InUnsigned("CurrentUserLSH", users);
}

}  // namespace

std::vector<int> COperationLogDataProcess::MappingOperatorLogType(tagOperationLog::LogCategories category) {
    const int value = static_cast<int>(category);
    if (value == tagOperationLog::AllCategories) {
        return std::vector<int>();
    }
    const int categories = static_cast<int>(sizeof(kOperationLogTypeCounts) / sizeof(kOperationLogTypeCounts[0]));
    if (value < 0 || value >= categories || kOperationLogTypeCounts[value] == 0) {
        throw CError(2, LogText("未知的操作日志分类类型"), 0);
    }
    std::vector<int> types;
    types.reserve(static_cast<std::size_t>(kOperationLogTypeCounts[value]));
    for (int i = 0; i < kOperationLogTypeCounts[value]; ++i) {
        types.push_back(value * 100 + i);
    }
    return types;
}

void COperationLogDataProcess::InsertInto(const tagOperationLog& rec) {
    CBaseProcess::Execute(
        "INSERT INTO TLog_Operation (DeviceLSH, GroupLSH, StreamLSH, HappenTime, LogType, Content, CurrentUserLSH, "
        "IsSnapshot, SnapShotFileLSH, IsClip, ClipFileLSH) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
        {rec.DeviceLSH, rec.GroupLSH, rec.StreamLSH, FormatDateTimeText(rec.HappenTime),
         static_cast<int>(rec.enumLogType), FieldText(rec.Content), rec.CurrentUserLSH, rec.IsSnapshot,
         rec.SnapShotFileLSH, rec.IsClip, rec.ClipFileLSH});
}

void COperationLogDataProcess::Select(std::vector<tagOperationLog>& rows, tagOperationLog::LogCategories category,
                                      std::vector<unsigned> users, unsigned groupLSH, unsigned streamLSH, long begin,
                                      long end, unsigned limit) {
    rows.clear();
    CSqlKeyListQuery query;
    OperationLogBeginQuery(query, category, users, begin, end);
    if (groupLSH != kOperationLogNone) {
        query.Sql(" AND GroupLSH = ?", {static_cast<long long>(groupLSH)});
        if (streamLSH != kOperationLogNone) {
            query.Sql(" AND StreamLSH = ?", {static_cast<long long>(streamLSH)});
        }
    }
    query.Sql(")");
    // "LIMIT 0" finds nothing; the key-list query would read 0 as no limit.
    if (limit == 0) {
        return;
    }
    query.Collect(rows, OperationLogReadRow, limit, "COperationLogDataProcess::Select");
}

void COperationLogDataProcess::SelectWithoutGroup(std::vector<tagOperationLog>& rows,
                                                  tagOperationLog::LogCategories category, std::vector<unsigned> users,
                                                  long begin, long end, unsigned limit) {
    rows.clear();
    CSqlKeyListQuery query;
    OperationLogBeginQuery(query, category, users, begin, end);
    query.Sql(" AND GroupLSH = ?)", {kOperationLogNone});
    if (limit == 0) {
        return;
    }
    query.Collect(rows, OperationLogReadRow, limit, "COperationLogDataProcess::SelectWithoutGroup");
}

void COperationLogDataProcess::DeleteBefor(long time) {
    CBaseProcess::Execute("DELETE FROM TLog_Operation WHERE (HappenTime < ?);", {FormatDateTimeText(time)});
}

void COperationLogDataProcess::DeleteAll() { CBaseProcess::Execute("DELETE FROM TLog_Operation;"); }

}  // namespace Kelo7310

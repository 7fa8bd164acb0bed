/*
 * Stores and reads the records of captured pictures in TInfo_SnapshotFile. Reads turn each row
 * into a record through SnapshotFileReadRow, and writes bind their values through
 * SnapshotFileColumnValues, so these two helpers hold the column order for the whole class. The
 * query over several cameras goes through CSqlKeyListQuery, the other statements through
 * CBaseProcess.
 */
#include "InfoMgr/DataProcess/CSnapshotFileDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CSqlKeyListQuery.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"

namespace Kelo7310 {

ZUL_Mutex CSnapshotFileDataProcess::m_mutex;

namespace {

// Fields are read by position from SELECT *, so the table's columns must stay in this order, and a
// new column may only be added at the end. Keys are stored signed: -1 in the row becomes
// 4294967295 here, the value of an unset key.
void SnapshotFileReadRow(const CSQLite3Recordset& rs, tagSnapshotFileData& rec) {
    rec = tagSnapshotFileData();
    rec.LSH = static_cast<unsigned int>(rs.GetInt(0));
    rec.ChannelLSH = static_cast<unsigned int>(rs.GetInt(1));
    rec.StreamLSH = static_cast<unsigned int>(rs.GetInt(2));
    rec.CreateTime = static_cast<long>(rs.GetDateTime(3));
    CopyFieldText(rec.FileName, rs.GetString(4));
    CopyFieldText(rec.FilePath, rs.GetString(5));
    rec.FileSize = static_cast<unsigned int>(rs.GetInt(6));
}

// ChannelLSH, StreamLSH, CreateTime, FileName, FilePath, FileSize.
CSQLite3Params SnapshotFileColumnValues(const tagSnapshotFileData& rec) {
    // The order must match the placeholders of both the INSERT and the UPDATE.
    return {
        rec.ChannelLSH,          rec.StreamLSH,           FormatDateTimeText(static_cast<std::time_t>(rec.CreateTime)),
        FieldText(rec.FileName), FieldText(rec.FilePath), rec.FileSize};
}

}  // namespace

bool CSnapshotFileDataProcess::SelectByLSH(tagSnapshotFileData& rec, unsigned int lsh) {
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT * FROM TInfo_SnapshotFile WHERE (LSH = ?);", {lsh}, rs);
    if (rs.m_bEOF) {
        rec = tagSnapshotFileData();
        return false;
    }
    SnapshotFileReadRow(rs, rec);
    return true;
}

void CSnapshotFileDataProcess::SelectByStreamLSH(std::vector<tagSnapshotFileData>& out, long begin, long end,
                                                 unsigned int streamLsh) {
    out.clear();
    CSQLite3Recordset rs;
    // Both bounds go through the same formatter that writes CreateTime, so the column is compared
    // with text of its own form. A begin later than end finds nothing.
    CBaseProcess::Execute(
        "SELECT * FROM TInfo_SnapshotFile WHERE (CreateTime >= ? AND CreateTime <= ? AND StreamLSH = ?);",
        {FormatDateTimeText(static_cast<std::time_t>(begin)), FormatDateTimeText(static_cast<std::time_t>(end)),
         streamLsh},
        rs);
    for (; !rs.m_bEOF; rs.Next()) {
        tagSnapshotFileData rec;
        SnapshotFileReadRow(rs, rec);
        out.push_back(rec);
    }
}

void CSnapshotFileDataProcess::SelectByStreamLSHs(std::vector<tagSnapshotFileData>& out, long begin, long end,
                                                  const std::vector<unsigned int>& streamLshs) {
    out.clear();
    CSqlKeyListQuery query;
    query
        .Sql("SELECT * FROM TInfo_SnapshotFile WHERE (CreateTime >= ? AND CreateTime <= ? AND ",
             {FormatDateTimeText(static_cast<std::time_t>(begin)), FormatDateTimeText(static_cast<std::time_t>(end))})
        .In("StreamLSH", streamLshs)
        .Sql(")");
    // A long camera list may run as several statements, so rows arrive grouped by piece and in no
    // promised order; a caller that needs time order has to sort. A camera listed twice still
    // gives each picture once, because In drops duplicate keys.
    query.Run([&out](const CSQLite3Recordset& rs) {
        tagSnapshotFileData rec;
        SnapshotFileReadRow(rs, rec);
        out.push_back(rec);
    });
}

void CSnapshotFileDataProcess::InsertInto(tagSnapshotFileData& rec) {
    // The INSERT does not name LSH, so the record's old key has no influence on the key of the new
    // row.
    int key = static_cast<int>(rec.LSH);
    if (CBaseProcess::InsertAndReadKey(m_mutex,
                                       "INSERT INTO TInfo_SnapshotFile (ChannelLSH, StreamLSH, CreateTime, FileName, "
                                       "FilePath, FileSize) VALUES (?, ?, ?, ?, ?, ?);",
                                       SnapshotFileColumnValues(rec), "TInfo_SnapshotFile", key)) {
        rec.LSH = static_cast<unsigned int>(key);
    }
}

void CSnapshotFileDataProcess::Update(const tagSnapshotFileData& rec) {
    CSQLite3Params params = SnapshotFileColumnValues(rec);
    // The key comes last, as the seventh value, for the WHERE clause. If no row has it, the
    // statement changes nothing.
    params.emplace_back(rec.LSH);
    CBaseProcess::Execute(
        "UPDATE TInfo_SnapshotFile SET ChannelLSH = ?, StreamLSH = ?, CreateTime = ?, "
        "FileName = ?, FilePath = ?, FileSize = ? WHERE LSH = ?;",
        params);
}

void CSnapshotFileDataProcess::DeleteByLSH(unsigned int lsh) {
    CBaseProcess::Execute("DELETE FROM TInfo_SnapshotFile WHERE (LSH = ?);", {lsh});
}

void CSnapshotFileDataProcess::DeleteAll() { CBaseProcess::Execute("DELETE FROM TInfo_SnapshotFile;"); }

}  // namespace Kelo7310

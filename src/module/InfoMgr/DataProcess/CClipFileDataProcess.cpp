#include "InfoMgr/DataProcess/CClipFileDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CSqlKeyListQuery.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"

namespace Kelo7310 {

ZUL_Mutex CClipFileDataProcess::m_mutex;

namespace {

void ClipFileReadRow(const CSQLite3Recordset& rs, tagClipFileData& rec) {
    rec = tagClipFileData();
    rec.LSH = static_cast<unsigned int>(rs.GetInt(0));
    rec.ChannelLSH = static_cast<unsigned int>(rs.GetInt(1));
    rec.StreamLSH = static_cast<unsigned int>(rs.GetInt(2));
    rec.FileType = static_cast<enum tagClipFileData::FileType>(rs.GetInt(3));
    rec.CreateTime = static_cast<long>(rs.GetDateTime(4));
    CopyFieldText(rec.FileName, rs.GetString(5));
    CopyFieldText(rec.Picture, rs.GetString(6));
    CopyFieldText(rec.FilePath, rs.GetString(7));
    rec.FileStartTime = static_cast<long>(rs.GetDateTime(8));
    rec.FileStopTime = static_cast<long>(rs.GetDateTime(9));
    rec.FileSize = static_cast<unsigned long long>(rs.GetInt64(10));
}

// The ten columns from ChannelLSH to FileSize, in table order.
CSQLite3Params ClipFileColumnValues(const tagClipFileData& rec) {
    return {rec.ChannelLSH,
            rec.StreamLSH,
            static_cast<int>(rec.FileType),
            FormatDateTimeText(static_cast<std::time_t>(rec.CreateTime)),
            FieldText(rec.FileName),
            FieldText(rec.Picture),
            FieldText(rec.FilePath),
            FormatDateTimeText(static_cast<std::time_t>(rec.FileStartTime)),
            FormatDateTimeText(static_cast<std::time_t>(rec.FileStopTime)),
            rec.FileSize};
}

void ClipFileReadAll(CSQLite3Recordset& rs, std::vector<tagClipFileData>& out) {
    for (; !rs.m_bEOF; rs.Next()) {
        tagClipFileData rec;
        ClipFileReadRow(rs, rec);
        out.push_back(rec);
    }
}

}  // namespace

bool CClipFileDataProcess::SelectByLSH(tagClipFileData& rec, unsigned int lsh) {
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT * FROM TInfo_ClipFile WHERE (LSH = ?);", {lsh}, rs);
    if (rs.m_bEOF) {
        rec = tagClipFileData();
        return false;
    }
    ClipFileReadRow(rs, rec);
    return true;
}

void CClipFileDataProcess::SelectByStreamLSH(std::vector<tagClipFileData>& out, long begin, long end,
                                             unsigned int streamLsh) {
    out.clear();
    CSQLite3Recordset rs;
    // Fixed-width local-time texts compare like the times they stand for.
    CBaseProcess::Execute(
        "SELECT * FROM TInfo_ClipFile WHERE (FileStopTime >= ? AND FileStartTime <= ? AND StreamLSH = ?);",
        {FormatDateTimeText(static_cast<std::time_t>(begin)), FormatDateTimeText(static_cast<std::time_t>(end)),
         streamLsh},
        rs);
    ClipFileReadAll(rs, out);
}

void CClipFileDataProcess::SelectByStreamLSHs(std::vector<tagClipFileData>& out, long begin, long end,
                                              const std::vector<unsigned int>& streamLshs) {
    out.clear();
    CSqlKeyListQuery query;
    query
        .Sql("SELECT * FROM TInfo_ClipFile WHERE (CreateTime >= ? AND CreateTime <= ? AND ",
             {FormatDateTimeText(static_cast<std::time_t>(begin)), FormatDateTimeText(static_cast<std::time_t>(end))})
        .In("StreamLSH", streamLshs)
        .Sql(")");
    query.Run([&out](const CSQLite3Recordset& rs) {
        tagClipFileData rec;
        ClipFileReadRow(rs, rec);
        out.push_back(rec);
    });
}

void CClipFileDataProcess::InsertInto(tagClipFileData& rec) {
    int key = static_cast<int>(rec.LSH);
    if (CBaseProcess::InsertAndReadKey(m_mutex,
                                       "INSERT INTO TInfo_ClipFile (ChannelLSH, StreamLSH, FileType, CreateTime, "
                                       "FileName, Picture, FilePath, FileStartTime, FileStopTime, FileSize) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?); ",
                                       ClipFileColumnValues(rec), "TInfo_ClipFile", key)) {
        rec.LSH = static_cast<unsigned int>(key);
    }
}

void CClipFileDataProcess::Update(const tagClipFileData& rec) {
    CSQLite3Params params = ClipFileColumnValues(rec);
    params.emplace_back(rec.LSH);
    CBaseProcess::Execute(
        "UPDATE TInfo_ClipFile SET ChannelLSH = ?, StreamLSH = ?, FileType = ?, CreateTime = ?, "
        "FileName = ?, Picture = ?, FilePath = ?, FileStartTime = ?, FileStopTime = ?, "
        "FileSize = ? WHERE LSH = ?;",
        params);
}

void CClipFileDataProcess::UpdateFileSize(unsigned long long size, unsigned int lsh) {
    CBaseProcess::Execute("UPDATE TInfo_ClipFile SET FileSize = ? WHERE LSH = ?;", {size, lsh});
}

void CClipFileDataProcess::DeleteByLSH(unsigned int lsh) {
    CBaseProcess::Execute("DELETE FROM TInfo_ClipFile WHERE (LSH = ?);", {lsh});
}

void CClipFileDataProcess::DeleteByPath(const std::string& path) {
    CBaseProcess::Execute("DELETE FROM TInfo_ClipFile WHERE (FilePath = ?);", {path});
}

void CClipFileDataProcess::DeleteAll() { CBaseProcess::Execute("DELETE FROM TInfo_ClipFile;"); }

}  // namespace Kelo7310

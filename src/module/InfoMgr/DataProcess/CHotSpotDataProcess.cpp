#include "InfoMgr/DataProcess/CHotSpotDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"

namespace Kelo7310 {

ZUL_Mutex CHotSpotDataProcess::m_mutex;

namespace {

void HotSpotReadRow(const CSQLite3Recordset& rs, tagHotSpotData& rec) {
    rec = tagHotSpotData();
    rec.LSH = static_cast<unsigned int>(rs.GetInt(0));
    CopyFieldText(rec.Name, rs.GetString(1));
    rec.EmapLSH = static_cast<unsigned int>(rs.GetInt(2));
    rec.StreamLSH = static_cast<unsigned int>(rs.GetInt(3));
    rec.XPos = rs.GetInt(4);
    rec.YPos = rs.GetInt(5);
    rec.Color = static_cast<unsigned int>(rs.GetInt(6));
    rec.PicIndex = rs.GetInt(7);
}

// Name, EmapLSH, StreamLSH, XPos, YPos, Color, PicIndex.
CSQLite3Params HotSpotColumnValues(const tagHotSpotData& rec) {
    return {FieldText(rec.Name), rec.EmapLSH, rec.StreamLSH, rec.XPos, rec.YPos, rec.Color, rec.PicIndex};
}

}  // namespace

void CHotSpotDataProcess::SelectByEMapLSH(std::vector<tagHotSpotData>& out, unsigned int emapLsh) {
    SelectRows("SELECT * FROM TInfo_HotSpot WHERE EmapLSH = ?;", {emapLsh}, out, HotSpotReadRow);
}

void CHotSpotDataProcess::InsertInto(tagHotSpotData& rec) {
    int key = static_cast<int>(rec.LSH);
    if (CBaseProcess::InsertAndReadKey(m_mutex,
                                       "INSERT INTO TInfo_HotSpot (Name, EmapLSH, StreamLSH, XPos, YPos, Color, "
                                       "PicIndex) VALUES (?, ?, ?, ?, ?, ?, ?);",
                                       HotSpotColumnValues(rec), "TInfo_HotSpot", key)) {
        rec.LSH = static_cast<unsigned int>(key);
    }
}

void CHotSpotDataProcess::Update(const tagHotSpotData& rec) {
    CSQLite3Params params = HotSpotColumnValues(rec);
    params.emplace_back(rec.LSH);
    CBaseProcess::Execute(
        "UPDATE TInfo_HotSpot SET Name = ?, EmapLSH = ?, StreamLSH = ?, XPos = ?, YPos = ?, "
        "Color = ?, PicIndex = ? WHERE (LSH = ?);",
        params);
}

void CHotSpotDataProcess::Delete(unsigned int lsh) {
    CBaseProcess::Execute("DELETE FROM TInfo_HotSpot WHERE (LSH = ?);", {lsh});
}

void CHotSpotDataProcess::DeleteByStreamLSH(unsigned int streamLsh) {
    CBaseProcess::Execute("DELETE FROM TInfo_HotSpot WHERE (StreamLSH = ?);", {streamLsh});
}

void CHotSpotDataProcess::DeleteByEMapLSH(unsigned int emapLsh) {
    CBaseProcess::Execute("DELETE FROM TInfo_HotSpot WHERE (EmapLSH = ?);", {emapLsh});
}

void CHotSpotDataProcess::DeleteByGroupLSH(unsigned int groupLsh) {
    CBaseProcess::Execute(
        "DELETE FROM TInfo_HotSpot WHERE (StreamLSH IN (SELECT LSH FROM TInfo_Stream WHERE GroupLSH = ?) OR "
        "EmapLSH IN (SELECT LSH FROM TInfo_Emap WHERE GroupLSH = ?));",
        {groupLsh, groupLsh});
}

void CHotSpotDataProcess::DeleteAll() { CBaseProcess::Execute("DELETE FROM TInfo_HotSpot;"); }

}  // namespace Kelo7310

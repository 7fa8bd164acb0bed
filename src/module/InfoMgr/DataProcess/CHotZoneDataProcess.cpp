#include "InfoMgr/DataProcess/CHotZoneDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"

namespace Kelo7310 {

ZUL_Mutex CHotZoneDataProcess::m_mutex;

namespace {

void HotZoneReadRow(const CSQLite3Recordset& rs, tagHotZoneData& rec) {
    rec = tagHotZoneData();
    rec.LSH = static_cast<unsigned int>(rs.GetInt(0));
    CopyFieldText(rec.Name, rs.GetString(1));
    rec.XPos = rs.GetInt(2);
    rec.YPos = rs.GetInt(3);
    rec.Color = static_cast<unsigned int>(rs.GetInt(4));
    rec.PicIndex = rs.GetInt(5);
    rec.LocationEMapLSH = static_cast<unsigned int>(rs.GetInt(6));
    rec.AssociatedEMapLSH = static_cast<unsigned int>(rs.GetInt(7));
}

// Name, XPos, YPos, Color, PicIndex, LocationEMapLSH, AssociatedEMapLSH.
CSQLite3Params HotZoneColumnValues(const tagHotZoneData& rec) {
    return {FieldText(rec.Name),  rec.XPos, rec.YPos, rec.Color, rec.PicIndex, rec.LocationEMapLSH,
            rec.AssociatedEMapLSH};
}

}  // namespace

void CHotZoneDataProcess::SelectByLocationEMapLSH(std::vector<tagHotZoneData>& out, unsigned int emapLsh) {
    SelectRows("SELECT * FROM TInfo_HotZone WHERE LocationEMapLSH = ?;", {emapLsh}, out, HotZoneReadRow);
}

void CHotZoneDataProcess::InsertInto(tagHotZoneData& rec) {
    int key = static_cast<int>(rec.LSH);
    if (CBaseProcess::InsertAndReadKey(m_mutex,
                                       "INSERT INTO TInfo_HotZone (Name, XPos, YPos, Color, PicIndex, "
                                       "LocationEMapLSH, AssociatedEMapLSH) VALUES (?, ?, ?, ?, ?, ?, ?);",
                                       HotZoneColumnValues(rec), "TInfo_HotZone", key)) {
        rec.LSH = static_cast<unsigned int>(key);
    }
}

void CHotZoneDataProcess::Update(const tagHotZoneData& rec) {
    CSQLite3Params params = HotZoneColumnValues(rec);
    params.emplace_back(rec.LSH);
    CBaseProcess::Execute(
        "UPDATE TInfo_HotZone SET Name = ?, XPos = ?, YPos = ?, Color = ?, PicIndex = ?, "
        "LocationEMapLSH = ?, AssociatedEMapLSH = ? WHERE (LSH = ?);",
        params);
}

void CHotZoneDataProcess::Delete(unsigned int lsh) {
    CBaseProcess::Execute("DELETE FROM TInfo_HotZone WHERE (LSH = ?);", {lsh});
}

void CHotZoneDataProcess::DeleteByLocationEMapLSH(unsigned int emapLsh) {
    CBaseProcess::Execute("DELETE FROM TInfo_HotZone WHERE (LocationEMapLSH = ?);", {emapLsh});
}

void CHotZoneDataProcess::DeleteByGroupLSH(unsigned int groupLsh) {
    CBaseProcess::Execute(
        "DELETE FROM TInfo_HotZone WHERE (LocationEMapLSH IN (SELECT LSH FROM TInfo_Emap WHERE GroupLSH = ?));",
        {groupLsh});
}

void CHotZoneDataProcess::DeleteAll() { CBaseProcess::Execute("DELETE FROM TInfo_HotZone;"); }

}  // namespace Kelo7310

#include "InfoMgr/DataProcess/CTVWallDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"

namespace Kelo7310 {

ZUL_Mutex CTVWallDataProcess::m_mutex;

bool CTVWallDataProcess::Select(tagTVWallData& rec) {
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT * FROM TInfo_TVWall ORDER BY LSH;", rs);
    rec = tagTVWallData();
    if (rs.m_bEOF) {
        return false;
    }
    rec.LSH = rs.GetInt(0);
    rec.CurOutputCfg = rs.GetInt(1);
    return true;
}

void CTVWallDataProcess::InsertInto(tagTVWallData& rec) {
    CBaseProcess::InsertAndReadKey(m_mutex, "INSERT INTO TInfo_TVWall (CurOutputCfg) VALUES (?);", {rec.CurOutputCfg},
                                   "TInfo_TVWall", rec.LSH);
}

void CTVWallDataProcess::Update(const tagTVWallData& rec) {
    CBaseProcess::Execute("UPDATE TInfo_TVWall SET CurOutputCfg = ? WHERE LSH = ?;", {rec.CurOutputCfg, rec.LSH});
}

void CTVWallDataProcess::DeleteByLSH(unsigned int lsh) {
    CBaseProcess::Execute("DELETE FROM TInfo_TVWall WHERE (LSH = ?);", {lsh});
}

}  // namespace Kelo7310

#include "InfoMgr/DataProcess/CStreamOnWallDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"

namespace Kelo7310 {

ZUL_Mutex CStreamOnWallDataProcess::m_mutex;

void CStreamOnWallDataProcess::SelectByOutputAndRegNo(std::vector<tagStreamOnWall>& out, unsigned int outputLsh,
                                                      int regionNo) {
    out.clear();
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT * FROM TInfo_StreamOnWall WHERE (DecoderOutputLSH = ? AND RegionNo = ?);",
                          {outputLsh, regionNo}, rs);
    for (; !rs.m_bEOF; rs.Next()) {
        tagStreamOnWall rec;
        rec.LSH = rs.GetInt(0);
        rec.DecoderOutputLSH = rs.GetInt(1);
        rec.RegionNo = rs.GetInt(2);
        rec.GroupLSH = rs.GetInt(3);
        rec.StreamLSH = rs.GetInt(4);
        rec.StreamEnable = rs.GetInt(5) != 0;
        out.push_back(rec);
    }
}

void CStreamOnWallDataProcess::InsertInto(tagStreamOnWall& rec) {
    CBaseProcess::InsertAndReadKey(m_mutex,
                                   "INSERT INTO TInfo_StreamOnWall (DecoderOutputLSH, RegionNo, GroupLSH, StreamLSH, "
                                   "StreamEnable) VALUES (?, ?, ?, ?, ?);",
                                   {rec.DecoderOutputLSH, rec.RegionNo, rec.GroupLSH, rec.StreamLSH, rec.StreamEnable},
                                   "TInfo_StreamOnWall", rec.LSH);
}

void CStreamOnWallDataProcess::DeleteByOutputAndRegNo(unsigned int outputLsh, int regionNo) {
    CBaseProcess::Execute("DELETE FROM TInfo_StreamOnWall WHERE (DecoderOutputLSH = ? AND RegionNo = ?);",
                          {outputLsh, regionNo});
}

void CStreamOnWallDataProcess::Delete(unsigned int lsh) {
    CBaseProcess::Execute("DELETE FROM TInfo_StreamOnWall WHERE (LSH = ?);", {lsh});
}

void CStreamOnWallDataProcess::DeleteAll() { CBaseProcess::Execute("DELETE FROM TInfo_StreamOnWall;"); }

}  // namespace Kelo7310

#include "InfoMgr/DataProcess/CDecoderOutputRegionDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"

namespace Kelo7310 {

void CDecoderOutputRegionDataProcess::SelectByOutputLSH(std::vector<tagDecoderOutputRegionData>& out,
                                                        unsigned int outputLsh) {
    out.clear();
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT * FROM TInfo_DecoderOutputRegion WHERE DecoderOutputLSH = ?;", {outputLsh}, rs);
    for (; !rs.m_bEOF; rs.Next()) {
        tagDecoderOutputRegionData rec;
        rec.DecoderOutputLSH = rs.GetInt(0);
        rec.RegionNo = rs.GetInt(1);
        CopyFieldText(rec.RegionIndex, rs.GetString(2));
        rec.Usage = static_cast<tagDecoderOutputRegionData::UsageType>(rs.GetInt(3));
        out.push_back(rec);
    }
}

void CDecoderOutputRegionDataProcess::InsertInto(tagDecoderOutputRegionData& rec) {
    CBaseProcess::Execute(
        "INSERT INTO TInfo_DecoderOutputRegion (DecoderOutputLSH, RegionNo, RegionIndex, Usage) "
        "VALUES (?, ?, ?, ?);",
        {rec.DecoderOutputLSH, rec.RegionNo, FieldText(rec.RegionIndex), static_cast<int>(rec.Usage)});
}

void CDecoderOutputRegionDataProcess::UpdateByOutputAndRegNo(const std::string& regionIndex,
                                                             tagDecoderOutputRegionData::UsageType usage,
                                                             unsigned int outputLsh, int regionNo) {
    CBaseProcess::Execute(
        "UPDATE TInfo_DecoderOutputRegion SET RegionIndex = ?, Usage = ? "
        "WHERE (DecoderOutputLSH = ? AND RegionNo = ?);",
        {regionIndex, static_cast<int>(usage), outputLsh, regionNo});
}

void CDecoderOutputRegionDataProcess::DeleteByOutputAndRegNo(unsigned int outputLsh, int regionNo) {
    CBaseProcess::Execute("DELETE FROM TInfo_DecoderOutputRegion WHERE (DecoderOutputLSH = ? AND RegionNo = ?);",
                          {outputLsh, regionNo});
}

void CDecoderOutputRegionDataProcess::DeleteAllOutputRegions() {
    CBaseProcess::Execute("DELETE FROM TInfo_DecoderOutputRegion;");
}

}  // namespace Kelo7310

#include "InfoMgr/DataProcess/CDecoderOutputDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"

namespace Kelo7310 {

ZUL_Mutex CDecoderOutputDataProcess::m_mutex;

namespace {

void DecoderOutputReadRow(const CSQLite3Recordset& rs, tagDecoderOutputData& rec) {
    rec = tagDecoderOutputData();
    rec.LSH = rs.GetInt(0);
    CopyFieldText(rec.Name, rs.GetString(1));
    rec.DecoderLSH = rs.GetInt(2);
    rec.OutputNo = rs.GetInt(3);
    rec.OutputType = rs.GetInt(4);
    rec.IsEnable = rs.GetInt(5) != 0;
    rec.DivideType = static_cast<enum tagDecoderOutputData::DivideType>(rs.GetInt(6));
    rec.XPos = rs.GetInt(7);
    rec.YPos = rs.GetInt(8);
    rec.Width = rs.GetInt(9);
    rec.Height = rs.GetInt(10);
}

// The ten columns from Name to Height, in table order.
CSQLite3Params DecoderOutputColumnValues(const tagDecoderOutputData& rec) {
    return {FieldText(rec.Name),
            rec.DecoderLSH,
            rec.OutputNo,
            rec.OutputType,
            rec.IsEnable,
            static_cast<int>(rec.DivideType),
            rec.XPos,
            rec.YPos,
            rec.Width,
            rec.Height};
}

}  // namespace

void CDecoderOutputDataProcess::SelectAll(std::vector<tagDecoderOutputData>& out, unsigned int decoderLsh) {
    SelectRows("SELECT * FROM TInfo_DecoderOutput WHERE DecoderLSH = ? ORDER BY OutputNo;", {decoderLsh}, out,
               DecoderOutputReadRow);
}

void CDecoderOutputDataProcess::InsertInto(tagDecoderOutputData& rec) {
    CBaseProcess::InsertAndReadKey(m_mutex,
                                   "INSERT INTO TInfo_DecoderOutput (Name, DecoderLSH, OutputNo, OutputType, "
                                   "IsEnable, DivideType, XPos, YPos, Width, Height) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
                                   DecoderOutputColumnValues(rec), "TInfo_DecoderOutput", rec.LSH);
}

void CDecoderOutputDataProcess::Update(const tagDecoderOutputData& rec) {
    CSQLite3Params params = DecoderOutputColumnValues(rec);
    params.emplace_back(rec.LSH);
    CBaseProcess::Execute(
        "UPDATE TInfo_DecoderOutput SET Name = ?, DecoderLSH = ?, OutputNo = ?, OutputType = ?, "
        "IsEnable = ?, DivideType = ?, XPos = ?, YPos = ?, Width = ?, Height = ? WHERE LSH = ?;",
        params);
}

void CDecoderOutputDataProcess::Delete(unsigned int lsh) {
    CBaseProcess::Execute("DELETE FROM TInfo_DecoderOutput WHERE (LSH = ?);", {lsh});
}

void CDecoderOutputDataProcess::DeleteByDecoderLSH(unsigned int decoderLsh) {
    CBaseProcess::Execute("DELETE FROM TInfo_DecoderOutput WHERE (DecoderLSH = ?);", {decoderLsh});
}

}  // namespace Kelo7310

#include "InfoMgr/DataProcess/CDecoderDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "InfoMgr/DataProcess/LoginColumns.h"

namespace Kelo7310 {

ZUL_Mutex CDecoderDataProcess::m_mutex;

namespace {

void DecoderReadRow(const CSQLite3Recordset& rs, tagDecoderData& rec) {
    rec = tagDecoderData();
    rec.LSH = rs.GetInt(0);
    ReadLoginColumns(rs, rec, "TInfo_Decoder");
    rec.LoginType = rs.GetInt(8);
    rec.BNCOutputNum = rs.GetInt(9);
    rec.VGAOutputNum = rs.GetInt(10);
    rec.HDMIOutputNum = rs.GetInt(11);
    rec.DVIOutputNum = rs.GetInt(12);
    rec.DecodingResolution = rs.GetInt(13);
}

// The 13 columns from Name to DecodingResolution, in table order; false
// when the password is not stored with them.
bool DecoderColumnValues(const tagDecoderData& rec, CSQLite3Params& values) {
    const bool stored = LoginColumnValues(rec, "TInfo_Decoder", values);
    values.insert(values.end(), {rec.LoginType, rec.BNCOutputNum, rec.VGAOutputNum, rec.HDMIOutputNum, rec.DVIOutputNum,
                                 rec.DecodingResolution});
    return stored;
}

}  // namespace

void CDecoderDataProcess::SelectAll(std::vector<tagDecoderData>& out) {
    SelectRows("SELECT * FROM TInfo_Decoder;", {}, out, DecoderReadRow);
}

bool CDecoderDataProcess::InsertInto(tagDecoderData& rec) {
    CSQLite3Params values;
    if (!DecoderColumnValues(rec, values)) {
        return false;
    }
    return CBaseProcess::InsertAndReadKey(
        m_mutex,
        "INSERT INTO TInfo_Decoder (Name, Address, UserName, UserPwd, Port, Identifier, "
        "IPServerAddr, LoginType, BNCOutputNum, VGAOutputNum, HDMIOutputNum, "
        "DVIOutputNum, DecodingResolution) "
        "VALUES (?, ?, ?, COALESCE(?, ''), ?, ?, ?, ?, ?, ?, ?, ?, ?);",
        values, "TInfo_Decoder", rec.LSH);
}

bool CDecoderDataProcess::IsIdentifierExistWithoutLSH(const std::string& identifier, unsigned int lsh) {
    return CBaseProcess::HasRow("SELECT LSH FROM TInfo_Decoder WHERE (Identifier = ? AND LSH != ?);",
                                {identifier, lsh});
}

bool CDecoderDataProcess::Update(const tagDecoderData& rec) {
    CSQLite3Params params;
    const bool stored = DecoderColumnValues(rec, params);
    params.emplace_back(rec.LSH);
    CBaseProcess::Execute(
        "UPDATE TInfo_Decoder SET Name = ?, Address = ?, UserName = ?, UserPwd = COALESCE(?, UserPwd), Port = ?, "
        "Identifier = ?, IPServerAddr = ?, LoginType = ?, BNCOutputNum = ?, VGAOutputNum = ?, "
        "HDMIOutputNum = ?, DVIOutputNum = ?, DecodingResolution = ? WHERE (LSH = ?);",
        params);
    return stored;
}

void CDecoderDataProcess::Delete(unsigned int lsh) {
    CBaseProcess::Execute("DELETE FROM TInfo_Decoder WHERE (LSH = ?);", {lsh});
}

void CDecoderDataProcess::DeleteAll() { CBaseProcess::Execute("DELETE FROM TInfo_Decoder;"); }

}  // namespace Kelo7310

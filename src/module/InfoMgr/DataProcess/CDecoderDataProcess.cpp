#include "InfoMgr/DataProcess/CDecoderDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "Public/CStoredSecret.h"

namespace Kelo7310 {

ZUL_Mutex CDecoderDataProcess::m_mutex;

namespace {

void DecoderReadRow(const CSQLite3Recordset& rs, tagDecoderData& rec) {
    rec = tagDecoderData();
    rec.LSH = rs.GetInt(0);
    CopyFieldText(rec.Name, rs.GetString(1));
    CopyFieldText(rec.Address, rs.GetString(2));
    CopyFieldText(rec.UserName, rs.GetString(3));
    CopyFieldText(rec.UserPwd, CStoredSecret::Reveal(rs.GetString(4)));
    rec.Port = static_cast<unsigned short>(rs.GetInt(5));
    CopyFieldText(rec.Identifier, rs.GetString(6));
    CopyFieldText(rec.IPServerAddr, rs.GetString(7));
    rec.LoginType = rs.GetInt(8);
    rec.BNCOutputNum = rs.GetInt(9);
    rec.VGAOutputNum = rs.GetInt(10);
    rec.HDMIOutputNum = rs.GetInt(11);
    rec.DVIOutputNum = rs.GetInt(12);
    rec.DecodingResolution = rs.GetInt(13);
}

// The 13 columns from Name to DecodingResolution, in table order.
CSQLite3Params DecoderColumnValues(const tagDecoderData& rec) {
    return {FieldText(rec.Name),
            FieldText(rec.Address),
            FieldText(rec.UserName),
            CStoredSecret::Protect(FieldText(rec.UserPwd)),
            rec.Port,
            FieldText(rec.Identifier),
            FieldText(rec.IPServerAddr),
            rec.LoginType,
            rec.BNCOutputNum,
            rec.VGAOutputNum,
            rec.HDMIOutputNum,
            rec.DVIOutputNum,
            rec.DecodingResolution};
}

}  // namespace

void CDecoderDataProcess::SelectAll(std::vector<tagDecoderData>& out) {
    out.clear();
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT * FROM TInfo_Decoder;", rs);
    for (; !rs.m_bEOF; rs.Next()) {
        tagDecoderData rec;
        DecoderReadRow(rs, rec);
        out.push_back(rec);
    }
}

void CDecoderDataProcess::InsertInto(tagDecoderData& rec) {
    CBaseProcess::InsertAndReadKey(m_mutex,
                                   "INSERT INTO TInfo_Decoder (Name, Address, UserName, UserPwd, Port, Identifier, "
                                   "IPServerAddr, LoginType, BNCOutputNum, VGAOutputNum, HDMIOutputNum, "
                                   "DVIOutputNum, DecodingResolution) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
                                   DecoderColumnValues(rec), "TInfo_Decoder", rec.LSH);
}

bool CDecoderDataProcess::IsIdentifierExistWithoutLSH(const std::string& identifier, unsigned int lsh) {
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT LSH FROM TInfo_Decoder WHERE (Identifier = ? AND LSH != ?);", {identifier, lsh}, rs);
    return !rs.m_bEOF;
}

void CDecoderDataProcess::Update(const tagDecoderData& rec) {
    CSQLite3Params params = DecoderColumnValues(rec);
    params.emplace_back(rec.LSH);
    CBaseProcess::Execute(
        "UPDATE TInfo_Decoder SET Name = ?, Address = ?, UserName = ?, UserPwd = ?, Port = ?, "
        "Identifier = ?, IPServerAddr = ?, LoginType = ?, BNCOutputNum = ?, VGAOutputNum = ?, "
        "HDMIOutputNum = ?, DVIOutputNum = ?, DecodingResolution = ? WHERE (LSH = ?);",
        params);
}

void CDecoderDataProcess::Delete(unsigned int lsh) {
    CBaseProcess::Execute("DELETE FROM TInfo_Decoder WHERE (LSH = ?);", {lsh});
}

void CDecoderDataProcess::DeleteAll() { CBaseProcess::Execute("DELETE FROM TInfo_Decoder;"); }

}  // namespace Kelo7310

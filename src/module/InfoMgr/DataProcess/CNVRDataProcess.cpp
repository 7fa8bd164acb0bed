#include "InfoMgr/DataProcess/CNVRDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "Public/CStoredSecret.h"

namespace Kelo7310 {

ZUL_Mutex CNVRDataProcess::m_mutex;

namespace {

void NVRReadRow(const CSQLite3Recordset& rs, tagNVRData& rec) {
    rec = tagNVRData();
    rec.LSH = static_cast<unsigned int>(rs.GetInt(0));
    CopyFieldText(rec.Name, rs.GetString(1));
    CopyFieldText(rec.Address, rs.GetString(2));
    CopyFieldText(rec.UserName, rs.GetString(3));
    CopyFieldText(rec.UserPwd, CStoredSecret::Reveal(rs.GetString(4)));
    rec.Port = static_cast<unsigned short>(rs.GetInt(5));
    CopyFieldText(rec.Identifier, rs.GetString(6));
    CopyFieldText(rec.IPServerAddr, rs.GetString(7));
    rec.LoginType = static_cast<LoginType::Type>(rs.GetInt(8));
    CopyFieldText(rec.IDForLoginIPServer, rs.GetString(9));
}

// The nine columns from Name to IDForLoginIPServer, in table order.
CSQLite3Params NVRColumnValues(const tagNVRData& rec) {
    return {FieldText(rec.Name),
            FieldText(rec.Address),
            FieldText(rec.UserName),
            CStoredSecret::Protect(FieldText(rec.UserPwd)),
            rec.Port,
            FieldText(rec.Identifier),
            FieldText(rec.IPServerAddr),
            static_cast<int>(rec.LoginType),
            FieldText(rec.IDForLoginIPServer)};
}

}  // namespace

void CNVRDataProcess::SelectAll(std::vector<tagNVRData>& out) {
    out.clear();
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT * FROM TInfo_NVR;", rs);
    for (; !rs.m_bEOF; rs.Next()) {
        tagNVRData rec;
        NVRReadRow(rs, rec);
        out.push_back(rec);
    }
}

bool CNVRDataProcess::IsIdentifierExistWithoutLSH(const std::string& identifier, unsigned int lsh) {
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT LSH FROM TInfo_NVR WHERE (Identifier = ? AND LSH != ?);", {identifier, lsh}, rs);
    return !rs.m_bEOF;
}

void CNVRDataProcess::InsertInto(tagNVRData& rec) {
    int key = static_cast<int>(rec.LSH);
    if (CBaseProcess::InsertAndReadKey(m_mutex,
                                       "INSERT INTO TInfo_NVR (Name, Address, UserName, UserPwd, Port, Identifier, "
                                       "IPServerAddr, LoginType, IDForLoginIPServer) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?);",
                                       NVRColumnValues(rec), "TInfo_NVR", key)) {
        rec.LSH = static_cast<unsigned int>(key);
    }
}

void CNVRDataProcess::Update(const tagNVRData& rec) {
    CSQLite3Params params = NVRColumnValues(rec);
    params.emplace_back(rec.LSH);
    CBaseProcess::Execute(
        "UPDATE TInfo_NVR SET Name = ?, Address = ?, UserName = ?, UserPwd = ?, Port = ?, "
        "Identifier = ?, IPServerAddr = ?, LoginType = ?, IDForLoginIPServer = ? WHERE (LSH = ?);",
        params);
}

void CNVRDataProcess::Delete(unsigned int lsh) {
    CBaseProcess::Execute("DELETE FROM TInfo_NVR WHERE (LSH = ?);", {lsh});
}

void CNVRDataProcess::DeleteAll() { CBaseProcess::Execute("DELETE FROM TInfo_NVR;"); }

}  // namespace Kelo7310

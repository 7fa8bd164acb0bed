#include "InfoMgr/DataProcess/CNVRDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "InfoMgr/DataProcess/LoginColumns.h"

namespace Kelo7310 {

ZUL_Mutex CNVRDataProcess::m_mutex;

namespace {

void NVRReadRow(const CSQLite3Recordset& rs, tagNVRData& rec) {
    rec = tagNVRData();
    rec.LSH = static_cast<unsigned int>(rs.GetInt(0));
    ReadLoginColumns(rs, rec, "TInfo_NVR");
    rec.LoginType = static_cast<LoginType::Type>(rs.GetInt(8));
    CopyFieldText(rec.IDForLoginIPServer, rs.GetString(9));
}

// The nine columns from Name to IDForLoginIPServer, in table order; false
// when the password is not stored with them.
bool NVRColumnValues(const tagNVRData& rec, CSQLite3Params& values) {
    const bool stored = LoginColumnValues(rec, "TInfo_NVR", values);
    values.insert(values.end(), {static_cast<int>(rec.LoginType), FieldText(rec.IDForLoginIPServer)});
    return stored;
}

}  // namespace

void CNVRDataProcess::SelectAll(std::vector<tagNVRData>& out) {
    SelectRows("SELECT * FROM TInfo_NVR;", {}, out, NVRReadRow);
}

bool CNVRDataProcess::IsIdentifierExistWithoutLSH(const std::string& identifier, unsigned int lsh) {
    return CBaseProcess::HasRow("SELECT LSH FROM TInfo_NVR WHERE (Identifier = ? AND LSH != ?);", {identifier, lsh});
}

bool CNVRDataProcess::InsertInto(tagNVRData& rec) {
    CSQLite3Params values;
    if (!NVRColumnValues(rec, values)) {
        return false;
    }
    int key = static_cast<int>(rec.LSH);
    if (CBaseProcess::InsertAndReadKey(m_mutex,
                                       "INSERT INTO TInfo_NVR (Name, Address, UserName, UserPwd, Port, Identifier, "
                                       "IPServerAddr, LoginType, IDForLoginIPServer) "
                                       "VALUES (?, ?, ?, COALESCE(?, ''), ?, ?, ?, ?, ?);",
                                       values, "TInfo_NVR", key)) {
        rec.LSH = static_cast<unsigned int>(key);
        return true;
    }
    return false;
}

bool CNVRDataProcess::Update(const tagNVRData& rec) {
    CSQLite3Params params;
    const bool stored = NVRColumnValues(rec, params);
    params.emplace_back(rec.LSH);
    CBaseProcess::Execute(
        "UPDATE TInfo_NVR SET Name = ?, Address = ?, UserName = ?, UserPwd = COALESCE(?, UserPwd), Port = ?, "
        "Identifier = ?, IPServerAddr = ?, LoginType = ?, IDForLoginIPServer = ? WHERE (LSH = ?);",
        params);
    return stored;
}

void CNVRDataProcess::Delete(unsigned int lsh) {
    CBaseProcess::Execute("DELETE FROM TInfo_NVR WHERE (LSH = ?);", {lsh});
}

void CNVRDataProcess::DeleteAll() { CBaseProcess::Execute("DELETE FROM TInfo_NVR;"); }

}  // namespace Kelo7310

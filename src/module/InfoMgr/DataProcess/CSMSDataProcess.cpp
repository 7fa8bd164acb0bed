#include "InfoMgr/DataProcess/CSMSDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"

namespace Kelo7310 {

ZUL_Mutex CSMSDataProcess::m_mutex;

namespace {

void SMSReadRow(const CSQLite3Recordset& rs, tagSMSData& rec) {
    rec = tagSMSData();
    rec.LSH = static_cast<unsigned int>(rs.GetInt(0));
    CopyFieldText(rec.Name, rs.GetString(1));
    CopyFieldText(rec.Address, rs.GetString(2));
    rec.Port = static_cast<unsigned short>(rs.GetInt(3));
    rec.Protocol = static_cast<tagSMSData::ProtocolType>(rs.GetInt(4));
}

}  // namespace

void CSMSDataProcess::SelectAll(std::vector<tagSMSData>& out) {
    SelectRows("SELECT * FROM TInfo_SMS;", {}, out, SMSReadRow);
}

void CSMSDataProcess::InsertInto(tagSMSData& rec) {
    int key = static_cast<int>(rec.LSH);
    if (CBaseProcess::InsertAndReadKey(
            m_mutex, "INSERT INTO TInfo_SMS (Name, Address, Port, Protocol) VALUES (?, ?, ?, ?);",
            {FieldText(rec.Name), FieldText(rec.Address), rec.Port, static_cast<int>(rec.Protocol)}, "TInfo_SMS",
            key)) {
        rec.LSH = static_cast<unsigned int>(key);
    }
}

void CSMSDataProcess::Update(const tagSMSData& rec) {
    CBaseProcess::Execute(
        "UPDATE TInfo_SMS SET Name = ?, Address = ?, Port = ?, Protocol = ? WHERE (LSH = ?);",
        {FieldText(rec.Name), FieldText(rec.Address), rec.Port, static_cast<int>(rec.Protocol), rec.LSH});
}

void CSMSDataProcess::Delete(unsigned int lsh) {
    CBaseProcess::Execute("DELETE FROM TInfo_SMS WHERE (LSH = ?);", {lsh});
}

void CSMSDataProcess::DeleteAll() { CBaseProcess::Execute("DELETE FROM TInfo_SMS;"); }

}  // namespace Kelo7310

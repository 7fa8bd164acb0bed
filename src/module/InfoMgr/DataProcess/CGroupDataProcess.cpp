#include "InfoMgr/DataProcess/CGroupDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"

namespace Kelo7310 {

ZUL_Mutex CGroupDataProcess::m_mutex;

namespace {

void GroupReadRow(const CSQLite3Recordset& rs, tagGroupData& rec) {
    rec = tagGroupData();
    rec.LSH = rs.GetInt(0);
    CopyFieldText(rec.Name, rs.GetString(1));
    CopyFieldText(rec.GroupIndex, rs.GetString(2));
    rec.Sequence = rs.GetInt(3);
}

}  // namespace

void CGroupDataProcess::SelectAll(std::vector<tagGroupData>& out) {
    out.clear();
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT * FROM TInfo_Group ORDER BY Sequence, LSH;", rs);
    ReadInListOrder(rs, out, GroupReadRow);
}

bool CGroupDataProcess::SelectByLSH(tagGroupData& rec, unsigned int lsh) {
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT * FROM TInfo_Group WHERE LSH = ?; ", {lsh}, rs);
    if (rs.m_bEOF) {
        ZeroRecord(rec);
        return false;
    }
    GroupReadRow(rs, rec);
    return true;
}

bool CGroupDataProcess::IsGroupIndexExist(const std::string& index) {
    return CBaseProcess::CountAboveZero("SELECT COUNT(*) FROM TInfo_Group WHERE GroupIndex = ?;", {index});
}

void CGroupDataProcess::InsertInto(tagGroupData& rec) {
    CBaseProcess::InsertAndReadKey(m_mutex, "INSERT INTO TInfo_Group (Name, GroupIndex) VALUES (?, ?);",
                                   {FieldText(rec.Name), FieldText(rec.GroupIndex)}, "TInfo_Group", rec.LSH);
}

void CGroupDataProcess::Update(const tagGroupData& rec) {
    CBaseProcess::Execute("UPDATE TInfo_Group SET Name = ?, GroupIndex = ? WHERE LSH = ?;",
                          {FieldText(rec.Name), FieldText(rec.GroupIndex), rec.LSH});
}

void CGroupDataProcess::UpdateSequence(unsigned int sequence, unsigned int lsh) {
    CBaseProcess::Execute("UPDATE TInfo_Group SET Sequence = ? WHERE LSH = ?;", {sequence, lsh});
}

void CGroupDataProcess::DeleteByLSH(unsigned int lsh) {
    CBaseProcess::Execute("DELETE FROM TInfo_Group WHERE (LSH = ?);", {lsh});
}

void CGroupDataProcess::DeleteAll() { CBaseProcess::Execute("DELETE FROM TInfo_Group;"); }

}  // namespace Kelo7310

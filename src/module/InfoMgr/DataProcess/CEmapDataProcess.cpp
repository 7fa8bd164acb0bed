#include "InfoMgr/DataProcess/CEmapDataProcess.h"

#include <charconv>
#include <cmath>

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"

namespace Kelo7310 {

ZUL_Mutex CEmapDataProcess::m_mutex;

namespace {

void EmapReadRow(const CSQLite3Recordset& rs, tagEmapData& rec) {
    rec = tagEmapData();
    rec.LSH = static_cast<unsigned int>(rs.GetInt(0));
    CopyFieldText(rec.Name, rs.GetString(1));
    rec.GroupLSH = static_cast<unsigned int>(rs.GetInt(2));
    CopyFieldText(rec.MapFilePath, rs.GetString(3));
    rec.ViewXPos = rs.GetInt(4);
    rec.ViewYPos = rs.GetInt(5);
    rec.IsLockScale = rs.GetInt(6) != 0;
    rec.Scale = rs.GetDouble(7);
}

// Name, GroupLSH, MapFilePath, ViewXPos, ViewYPos, IsLockScale, Scale.
CSQLite3Params EmapColumnValues(const tagEmapData& rec) {
    return {FieldText(rec.Name),
            rec.GroupLSH,
            FieldText(rec.MapFilePath),
            rec.ViewXPos,
            rec.ViewYPos,
            rec.IsLockScale,
            CEmapDataProcess::StoredScale(rec.Scale)};
}

}  // namespace

double CEmapDataProcess::StoredScale(double scale) {
    if (!std::isfinite(scale)) {
        return scale;
    }
    // The six-decimal text of the value and back, both locale-independent:
    // the same number a "%f" text gives under the C number format, without a
    // comma-decimal locale turning it into two values.
    char text[400];
    const std::to_chars_result written = std::to_chars(text, text + sizeof(text), scale, std::chars_format::fixed, 6);
    if (written.ec != std::errc()) {
        return scale;
    }
    double rounded = scale;
    std::from_chars(text, written.ptr, rounded, std::chars_format::fixed);
    return rounded;
}

void CEmapDataProcess::SelectAll(std::vector<tagEmapData>& out) {
    SelectRows("SELECT * FROM TInfo_Emap;", {}, out, EmapReadRow);
}

void CEmapDataProcess::InsertInto(tagEmapData& rec) {
    int key = static_cast<int>(rec.LSH);
    if (CBaseProcess::InsertAndReadKey(m_mutex,
                                       "INSERT INTO TInfo_Emap (Name, GroupLSH, MapFilePath, ViewXPos, ViewYPos, "
                                       "IsLockScale, Scale) VALUES (?, ?, ?, ?, ?, ?, ?);",
                                       EmapColumnValues(rec), "TInfo_Emap", key)) {
        rec.LSH = static_cast<unsigned int>(key);
    }
}

void CEmapDataProcess::Update(const tagEmapData& rec) {
    CSQLite3Params params = EmapColumnValues(rec);
    params.emplace_back(rec.LSH);
    CBaseProcess::Execute(
        "UPDATE TInfo_Emap SET Name = ?, GroupLSH = ?, MapFilePath = ?, ViewXPos = ?, "
        "ViewYPos = ?, IsLockScale = ?, Scale = ? WHERE (LSH = ?);",
        params);
}

void CEmapDataProcess::Delete(unsigned int lsh) {
    CBaseProcess::Execute("DELETE FROM TInfo_Emap WHERE (LSH = ?);", {lsh});
}

void CEmapDataProcess::DeleteByGroupLSH(unsigned int groupLSH) {
    CBaseProcess::Execute("DELETE FROM TInfo_Emap WHERE (GroupLSH = ?);", {groupLSH});
}

void CEmapDataProcess::DeleteAll() { CBaseProcess::Execute("DELETE FROM TInfo_Emap;"); }

}  // namespace Kelo7310

#include "InfoMgr/DataProcess/CRecordScheduleDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"

namespace Kelo7310 {

ZUL_Mutex CRecordScheduleDataProcess::m_mutex;

void CRecordScheduleDataProcess::SelectByTemplateNo(std::vector<tagRecordScheduleData>& out, unsigned int templateNo) {
    out.clear();
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT * FROM TCfg_RecordSchedule WHERE TemplateNo = ? ORDER BY DayOfWeek;", {templateNo},
                          rs);
    for (; !rs.m_bEOF; rs.Next()) {
        tagRecordScheduleData rec;
        rec.LSH = static_cast<unsigned int>(rs.GetInt(0));
        rec.DayOfWeek = static_cast<tagRecordScheduleData::Week>(rs.GetInt(1));
        rec.TemplateNo = static_cast<unsigned int>(rs.GetInt(2));
        out.push_back(rec);
    }
}

void CRecordScheduleDataProcess::InsertInto(tagRecordScheduleData& rec) {
    int key = static_cast<int>(rec.LSH);
    if (CBaseProcess::InsertAndReadKey(m_mutex, "INSERT INTO TCfg_RecordSchedule (DayOfWeek, TemplateNo) VALUES(?, ?);",
                                       {static_cast<int>(rec.DayOfWeek), rec.TemplateNo}, "TCfg_RecordSchedule", key)) {
        rec.LSH = static_cast<unsigned int>(key);
    }
}

void CRecordScheduleDataProcess::Update(tagRecordScheduleData& rec) {
    CBaseProcess::Execute("UPDATE TCfg_RecordSchedule SET DayOfWeek = ?, TemplateNo = ? WHERE LSH = ?;",
                          {static_cast<int>(rec.DayOfWeek), rec.TemplateNo, rec.LSH});
}

void CRecordScheduleDataProcess::DeleteByTemplateNo(unsigned int templateNo) {
    CBaseProcess::Execute("DELETE FROM TCfg_RecordSchedule WHERE (TemplateNo = ?);", {templateNo});
}

}  // namespace Kelo7310

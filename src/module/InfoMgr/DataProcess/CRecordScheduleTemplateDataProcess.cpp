#include "InfoMgr/DataProcess/CRecordScheduleTemplateDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"

namespace Kelo7310 {

void CRecordScheduleTemplateDataProcess::SelectAll(std::vector<tagRecordScheduleTemplate>& out) {
    out.clear();
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT * FROM TCfg_RecordScheduleTemplate ORDER BY No;", rs);
    for (; !rs.m_bEOF; rs.Next()) {
        tagRecordScheduleTemplate rec;
        rec.No = static_cast<unsigned int>(rs.GetInt(0));
        CopyFieldText(rec.Name, rs.GetString(1));
        out.push_back(rec);
    }
}

void CRecordScheduleTemplateDataProcess::Update(const std::string& name, unsigned int no) {
    CBaseProcess::Execute("UPDATE TCfg_RecordScheduleTemplate SET Name = ? WHERE No = ?;", {name, no});
}

}  // namespace Kelo7310

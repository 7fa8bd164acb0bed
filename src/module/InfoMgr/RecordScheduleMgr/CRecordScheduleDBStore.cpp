#include "InfoMgr/RecordScheduleMgr/CRecordScheduleDBStore.h"

#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DataProcess/CRecordScheduleDataProcess.h"
#include "InfoMgr/DataProcess/CRecordScheduleTemplateDataProcess.h"
#include "InfoMgr/DataProcess/CRecordingTimeDataProcess.h"
#include "Public/CError.h"

namespace Kelo7310 {

void CRecordScheduleDBStore::SelectAllTemplate(std::vector<tagRecordScheduleTemplate>& out) {
    CRecordScheduleTemplateDataProcess::SelectAll(out);
}

void CRecordScheduleDBStore::SelectByTemplateNo(std::vector<tagRecordScheduleData>& out, unsigned int templateNo) {
    CRecordScheduleDataProcess::SelectByTemplateNo(out, templateNo);
}

void CRecordScheduleDBStore::SelectByScheduleLSH(std::vector<tagRecordingTimeData>& out, unsigned int scheduleLsh) {
    CRecordingTimeDataProcess::SelectByScheduleLSH(out, scheduleLsh);
}

void CRecordScheduleDBStore::ReplaceRecordingTimes(unsigned int scheduleLsh,
                                                   const std::vector<tagRecordingTimeData>& periods,
                                                   std::vector<tagRecordingTimeData>& stored) {
    std::vector<tagRecordingTimeData> kept;
    CDBTransaction transaction;
    CRecordingTimeDataProcess::DeleteByScheduleLSH(scheduleLsh);
    for (tagRecordingTimeData period : periods) {
        period.RecordScheduleLSH = scheduleLsh;
        if (CRecordingTimeDataProcess::InsertInto(period)) {
            kept.push_back(period);
        }
    }
    if (!transaction.Commit()) {
        throw CError(3, "the periods of a schedule day were not stored", 0);
    }
    stored.swap(kept);
}

void CRecordScheduleDBStore::UpdateTemplate(const std::string& name, unsigned int templateNo) {
    CRecordScheduleTemplateDataProcess::Update(name, templateNo);
}

}  // namespace Kelo7310

#ifndef KELO_MODULE_INFOMGR_RECORDSCHEDULEMGR_CRECORDSCHEDULEDBSTORE_H
#define KELO_MODULE_INFOMGR_RECORDSCHEDULEMGR_CRECORDSCHEDULEDBSTORE_H

#include "Public/CRecordScheduleStore.h"

namespace Kelo7310 {

// The program's record schedule templates: the schedule tables of the
// configuration database. The module start installs one
// (CRecordScheduleStore::Install) before the templates are first used.
class CRecordScheduleDBStore : public CRecordScheduleStore {
public:
    void SelectAllTemplate(std::vector<tagRecordScheduleTemplate>& out) override;
    void SelectByTemplateNo(std::vector<tagRecordScheduleData>& out, unsigned int templateNo) override;
    void SelectByScheduleLSH(std::vector<tagRecordingTimeData>& out, unsigned int scheduleLsh) override;
    // One transaction: a failure half way rolls the day back.
    void ReplaceRecordingTimes(unsigned int scheduleLsh, const std::vector<tagRecordingTimeData>& periods,
                               std::vector<tagRecordingTimeData>& stored) override;
    void UpdateTemplate(const std::string& name, unsigned int templateNo) override;
};

}  // namespace Kelo7310

#endif

#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CRECORDSCHEDULEDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CRECORDSCHEDULEDATAPROCESS_H

#include <vector>

#include "Public/RecordScheduleData.h"
#include "Zul.h"

namespace Kelo7310 {

// The day rows of the record schedule templates (table TCfg_RecordSchedule).
// In the shipped database the day row of template n and day d has the key
// 8 * (n - 1) + d + 1; the data import of older databases writes periods
// under these keys.
class CRecordScheduleDataProcess {
public:
    CRecordScheduleDataProcess() = delete;

    // In day order, so that position d of the result is day d.
    static void SelectByTemplateNo(std::vector<tagRecordScheduleData>& out, unsigned int templateNo);
    // Stores the record and gives it the new row's key; the key stays as it
    // was when the row could not be stored.
    static void InsertInto(tagRecordScheduleData& rec);
    static void Update(tagRecordScheduleData& rec);
    // The periods of the deleted days stay.
    static void DeleteByTemplateNo(unsigned int templateNo);

private:
    static ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif

#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CRECORDSCHEDULEDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CRECORDSCHEDULEDATAPROCESS_H

#include <vector>

#include "Zul.h"

namespace Kelo7310 {

// One row of TCfg_RecordSchedule: one day of a record schedule template. A
// template has exactly one row for each day.
struct tagRecordScheduleData {
    enum Week : int {
        Monday = 0,
        Tuesday = 1,
        Wednesday = 2,
        Thursday = 3,
        Friday = 4,
        Saturday = 5,
        Sunday = 6,
        Holiday = 7,
        DaysOfWeek = 8,  // number of day rows of a template
    };

    unsigned int LSH = static_cast<unsigned int>(-1);
    Week DayOfWeek = Monday;
    unsigned int TemplateNo = static_cast<unsigned int>(-1);
};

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

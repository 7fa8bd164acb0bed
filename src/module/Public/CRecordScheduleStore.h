#ifndef KELO_MODULE_PUBLIC_CRECORDSCHEDULESTORE_H
#define KELO_MODULE_PUBLIC_CRECORDSCHEDULESTORE_H

#include <string>
#include <vector>

#include "Public/GuiVariant.h"
#include "Public/RecordScheduleData.h"

namespace KELO_CORE_NS {

// Where the record schedule templates are kept: the program's database, or
// the library's own store. Each binary installs its store before the
// templates are first used.
class CRecordScheduleStore {
public:
    virtual ~CRecordScheduleStore() = default;

    // Every template in ascending number.
    virtual void SelectAllTemplate(std::vector<tagRecordScheduleTemplate>& out) = 0;
    // The day rows of a template in day order.
    virtual void SelectByTemplateNo(std::vector<tagRecordScheduleData>& out, unsigned int templateNo) = 0;
    // The periods of a day row by begin time.
    virtual void SelectByScheduleLSH(std::vector<tagRecordingTimeData>& out, unsigned int scheduleLsh) = 0;
    // Replaces the periods of a day row as one change: either all of the old
    // periods are gone and the new ones stored, or (an exception) nothing
    // changed. `stored` receives the periods that were stored, with their
    // keys; a period the store refuses is skipped.
    virtual void ReplaceRecordingTimes(unsigned int scheduleLsh, const std::vector<tagRecordingTimeData>& periods,
                                       std::vector<tagRecordingTimeData>& stored) = 0;
    virtual void UpdateTemplate(const std::string& name, unsigned int templateNo) = 0;

    // Makes `store` (not owned; it must outlive every use) the one Get()
    // returns; null removes it.
    static void Install(CRecordScheduleStore* store);
    // The installed store; throws (the program: CError 2) when none is.
    static CRecordScheduleStore& Get();
};

}  // namespace KELO_CORE_NS

#endif

#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CRECORDINGTIMEDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CRECORDINGTIMEDATAPROCESS_H

#include <vector>

#include "Public/RecordScheduleData.h"
#include "Zul.h"

namespace Kelo7310 {

// The recording periods of the template days (table TCfg_RecordingTime).
class CRecordingTimeDataProcess {
public:
    CRecordingTimeDataProcess() = delete;

    // The periods of one day row by begin time.
    static void SelectByScheduleLSH(std::vector<tagRecordingTimeData>& out, unsigned int scheduleLsh);
    // True when the period was stored; the record then carries its new key,
    // otherwise its key stays as it was.
    static bool InsertInto(tagRecordingTimeData& rec);
    static void Update(const tagRecordingTimeData& rec);
    static void Delete(unsigned int lsh);
    // Every period of one day row.
    static void DeleteByScheduleLSH(unsigned int scheduleLsh);

private:
    static ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif

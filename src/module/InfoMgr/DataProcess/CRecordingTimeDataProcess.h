#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CRECORDINGTIMEDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CRECORDINGTIMEDATAPROCESS_H

#include <vector>

#include "Zul.h"

namespace Kelo7310 {

// One row of TCfg_RecordingTime: a recording period of one template day.
// Only the local clock time of the two times is stored; read back, they are
// that clock time on 4 January 1970, so callers compare clock times only.
struct tagRecordingTimeData {
    // The kind of recording in the period (0 to 8 occur). The schedule editor
    // maps the values to and from its item types.
    enum RecordType : int {
        Continuous = 0,
        Event = 1,
        Motion = 3,
        Tampering = 4,
        VideoLoss = 5,
        Alarm = 6,
    };

    unsigned int LSH = static_cast<unsigned int>(-1);
    long BeginTime = 0;
    long EndTime = 0;
    enum RecordType RecordType = Continuous;  // the member hides the type: name the type with "enum"
    unsigned int RecordScheduleLSH = static_cast<unsigned int>(-1);  // the day row
};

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

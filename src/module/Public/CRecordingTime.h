#ifndef KELO_MODULE_PUBLIC_CRECORDINGTIME_H
#define KELO_MODULE_PUBLIC_CRECORDINGTIME_H

#include <string>

#include "Public/GuiVariant.h"
#include "Public/RecordScheduleData.h"

namespace KELO_CORE_NS {

// One recording period of a schedule day. The times are seconds since 1970
// of which only the local time of day counts: periods a whole number of
// days apart are equal.
class CRecordingTime {
public:
    CRecordingTime(long begin, long end, enum tagRecordingTimeData::RecordType type);

    long GetBeginTime() const { return m_lBeginTime; }
    long GetEndTime() const { return m_lEndTime; }
    enum tagRecordingTimeData::RecordType GetRecordType() const { return m_enumRecordType; }

    // Local "%H:%M:%S" of a time; "00:00:00" for a negative one.
    static std::string TimeOfDay(long time);

private:
    long m_lBeginTime;
    long m_lEndTime;
    enum tagRecordingTimeData::RecordType m_enumRecordType;
};

// Equal clock times of begin and end and the same record type.
bool operator==(const CRecordingTime& a, const CRecordingTime& b);
bool operator!=(const CRecordingTime& a, const CRecordingTime& b);

}  // namespace KELO_CORE_NS

#endif

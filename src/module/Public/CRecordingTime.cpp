/*
 * Compares recording periods by the text of their local clock times, not by raw seconds: begins of
 * 3600 and 90000 match where the zone's offset is the same on both days.
 */
#include "Public/CRecordingTime.h"

#include <ctime>

namespace KELO_CORE_NS {

CRecordingTime::CRecordingTime(long begin, long end, enum tagRecordingTimeData::RecordType type)
    : m_lBeginTime(begin), m_lEndTime(end), m_enumRecordType(type) {}

std::string CRecordingTime::TimeOfDay(long time) {
    if (time < 0) {
        // A negative time therefore compares equal to local midnight.
        return "00:00:00";
    }
    const std::time_t value = static_cast<std::time_t>(time);
    std::tm parts{};
    // localtime_r fills the caller's struct, so concurrent comparisons share no buffer.
    if (localtime_r(&value, &parts) == nullptr) {
        return "00:00:00";
    }
    char text[16] = {0};
    std::strftime(text, sizeof(text), "%H:%M:%S", &parts);
    return text;
}

bool operator==(const CRecordingTime& a, const CRecordingTime& b) {
    return CRecordingTime::TimeOfDay(a.GetBeginTime()) == CRecordingTime::TimeOfDay(b.GetBeginTime()) &&
           CRecordingTime::TimeOfDay(a.GetEndTime()) == CRecordingTime::TimeOfDay(b.GetEndTime()) &&
           a.GetRecordType() == b.GetRecordType();
}

bool operator!=(const CRecordingTime& a, const CRecordingTime& b) { return !(a == b); }

}  // namespace KELO_CORE_NS

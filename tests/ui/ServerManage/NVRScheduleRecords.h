#ifndef KELO_TESTS_UI_NVRCONFIG_NVRSCHEDULERECORDS_H
#define KELO_TESTS_UI_NVRCONFIG_NVRSCHEDULERECORDS_H

#include <cstdio>
#include <cstring>
#include <string>

#include "XRNetSDK.h"

namespace kelotest {

// An empty record schedule of one channel, sized as the server sends it.
inline NET_DVR_RECORD_V30 ZeroRecordSchedule() {
    NET_DVR_RECORD_V30 record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    return record;
}

// One segment of a day: from h1:m1 to h2:m2 with its record type.
inline void PutRecordSegment(NET_DVR_RECORD_V30& record, int day, int slot, int h1, int m1, int h2, int m2, BYTE type) {
    NET_DVR_RECORDSCHED& segment = record.struRecordSched[day][slot];
    segment.struRecordTime = NET_DVR_SCHEDTIME{BYTE(h1), BYTE(m1), BYTE(h2), BYTE(m2)};
    segment.byRecordType = type;
}

// A segment as "hh:mm-hh:mm/type", for comparing a day at a glance.
inline std::string RecordSegmentText(const NET_DVR_RECORDSCHED& segment) {
    const NET_DVR_SCHEDTIME& t = segment.struRecordTime;
    char text[32];
    std::snprintf(text, sizeof(text), "%02d:%02d-%02d:%02d/%d", t.byStartHour, t.byStartMin, t.byStopHour, t.byStopMin,
                  segment.byRecordType);
    return text;
}

}  // namespace kelotest

#endif

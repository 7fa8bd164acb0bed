#include "Public/DeviceWeekConvert.h"

namespace KELO_CORE_NS {

namespace {

// The editor's end of the day.
const QTime kWeekConvertDayEnd(23, 59, 59);

QTime WeekConvertClock(BYTE hour, BYTE minute) {
    const QTime time(hour, minute);
    return time.isValid() ? time : QTime(0, 0);
}

}  // namespace

const DeviceWeekConvert::TypeTable& DeviceWeekConvert::ArmScheduleTypes() {
    static const TypeTable table{{0, 4}};
    return table;
}

int DeviceWeekConvert::EditorType(const TypeTable& table, BYTE device) {
    for (const SSegmentType& row : table) {
        if (row.device == device) {
            return row.editor;
        }
    }
    return table.empty() ? 0 : table[0].editor;
}

BYTE DeviceWeekConvert::DeviceType(const TypeTable& table, int editor) {
    for (const SSegmentType& row : table) {
        if (row.editor == editor) {
            return row.device;
        }
    }
    return table.empty() ? 0 : table[0].device;
}

QTime DeviceWeekConvert::StartOf(const NET_DVR_SCHEDTIME& time) {
    return WeekConvertClock(time.byStartHour, time.byStartMin);
}

QTime DeviceWeekConvert::StopOf(const NET_DVR_SCHEDTIME& time) {
    if (time.byStopHour == 24) {
        return kWeekConvertDayEnd;
    }
    return WeekConvertClock(time.byStopHour, time.byStopMin);
}

NET_DVR_SCHEDTIME DeviceWeekConvert::TimeOf(const QTime& start, const QTime& stop) {
    NET_DVR_SCHEDTIME out{0, 0, 0, 0};
    if (start.isValid()) {
        out.byStartHour = static_cast<BYTE>(start.hour());
        out.byStartMin = static_cast<BYTE>(start.minute());
    }
    if (stop == kWeekConvertDayEnd) {
        out.byStopHour = 24;
        out.byStopMin = 0;
    } else if (stop.isValid()) {
        out.byStopHour = static_cast<BYTE>(stop.hour());
        out.byStopMin = static_cast<BYTE>(stop.minute());
    }
    return out;
}

void DeviceWeekConvert::SetAllDay(NET_DVR_SCHEDTIME (&day)[kSegments]) {
    std::fill(std::begin(day), std::end(day), NET_DVR_SCHEDTIME{0, 0, 0, 0});
    day[0] = AllDay();
}

void DeviceWeekConvert::SetAllDay(NET_DVR_SCHEDTIME (&days)[kDays][kSegments]) {
    for (auto& day : days) {
        SetAllDay(day);
    }
}

}  // namespace KELO_CORE_NS

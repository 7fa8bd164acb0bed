/*
 * Turns a device's record, holiday and capture schedules into weeks for the schedule editor and
 * back, and decides which records a save or a copy writes. The functions keep no state: they work
 * on the structures passed in and on constant type tables. Reading overlays an all-day entry on
 * segment 0 of its day, while storing clears the all-day flag and writes segments only. Day 7
 * carries the holiday in both directions, and its absence from a week means the holiday is left
 * alone.
 */
#include "StreamConfig/StreamScheduleRules.h"

#include <algorithm>

using Convert = KELO_CORE_NS::DeviceWeekConvert;

namespace {

constexpr int kScheduleContinuous = ScheduleTimeItem::TypeContinuous;
constexpr int kScheduleEvent = ScheduleTimeItem::TypeEvent;
constexpr int kScheduleMotion = ScheduleTimeItem::TypeMotion;
constexpr int kScheduleAlarm = ScheduleTimeItem::TypeAlarm;

// A stored day as the editor's list: its eight segments, and over segment 0
// the whole day of the all-day entry's type when the day is all-day.
std::vector<ScheduleData> ScheduleStoredDay(bool allDay, BYTE allDayType,
                                            const NET_DVR_RECORDSCHED (&day)[Convert::kSegments],
                                            const Convert::TypeTable& types) {
    // Only segment 0 is replaced for an all-day day; segments 1 to 7 still show what the device
    // stored. The all-day type goes through the same table as the segment types.
    std::vector<ScheduleData> out = Convert::ShowDay<ScheduleData>(day, types);
    if (allDay && !out.empty()) {
        const NET_DVR_SCHEDTIME whole = Convert::AllDay();
        out[0].timeStart = Convert::StartOf(whole);
        out[0].timeStop = Convert::StopOf(whole);
        out[0].type = static_cast<ScheduleTimeItem::ScheduleItemType>(Convert::EditorType(types, allDayType));
    }
    return out;
}

}  // namespace

// clang-format off
const StreamScheduleRules::TypeTable& StreamScheduleRules::StandardTypes() {
    // Row 0 is also what a value of 14 or more reads as.
    static const TypeTable table{
        {0, 1},  {1, 2},  {2, 2},   {3, 2},   {4, 2},   {5, 3},   {6, 1},
        {7, 1},  {8, 1},  {9, 1},   {10, 10}, {11, 10}, {12, 10}, {13, 10}};
    return table;
}

// Each pair is the device value, then the editor type. This differs from StandardTypes in two
// rows: device 1 shows as 4 and device 2 as 7, where the standard table shows both as 2.
const StreamScheduleRules::TypeTable& StreamScheduleRules::PcNvrTypes() {
    static const TypeTable table{
        {0, 1},  {1, 4},  {2, 7},   {3, 2},   {4, 2},   {5, 3},   {6, 1},
        {7, 1},  {8, 1},  {9, 1},   {10, 10}, {11, 10}, {12, 10}, {13, 10}};
    return table;
}

// Pairs keep the device value first, so storing searches the second number. Reading and storing
// are not exact inverses: under StandardTypes device values 1 to 4 all show as 2, and 2 stores as
// 3. With PcNvrTypes, 1 shows as 4 and stores as 1 again.
const StreamScheduleRules::TypeTable& StreamScheduleRules::RecordStoreTypes() {
    // Row 0 is what every editor type not named stores: 3 "Command" and the
    // rest.
    static const TypeTable table{{5, 3}, {0, 1}, {3, 2}, {1, 4}, {2, 7}, {13, 10}};
    return table;
}

// Row 0 is the fallback here too, so editor types 4, 7 and 10, which have record values of their
// own, store as 5 in a capture schedule.
const StreamScheduleRules::TypeTable& StreamScheduleRules::CaptureStoreTypes() {
    static const TypeTable table{{5, 3}, {0, 1}, {3, 2}};
    return table;
}
// clang-format on

ScheduleWeek StreamScheduleRules::RecordWeek(const NET_DVR_RECORD_V30& record, const NET_DVR_HOLIDAY_RECORD* holiday,
                                             const TypeTable& types) {
    ScheduleWeek week;
    for (int day = 0; day < kDays; ++day) {
        const NET_DVR_RECORDDAY& allDay = record.struRecAllDay[day];
        week.insert(
            day, ScheduleStoredDay(allDay.wAllDayRecord != 0, allDay.byRecordType, record.struRecordSched[day], types));
    }
    // Without a holiday record the week gets no day 7, which later makes StoreHolidayRecord return
    // early.
    if (holiday != nullptr) {
        week.insert(kHolidayDay, ScheduleStoredDay(holiday->struRecDay.wAllDayRecord != 0,
                                                   holiday->struRecDay.byRecordType, holiday->struRecordSched, types));
    }
    return week;
}

ScheduleWeek StreamScheduleRules::CaptureWeek(const NET_DVR_SCHED_CAPTURECFG& capture, bool withHoliday,
                                              const TypeTable& types) {
    ScheduleWeek week;
    for (int day = 0; day < kDays; ++day) {
        const NET_DVR_CAPTURE_DAY& allDay = capture.struAllDayCapture[day];
        week.insert(day, ScheduleStoredDay(allDay.byAllDayCapture != 0, allDay.byCaptureType,
                                           capture.struCaptureSched[day], types));
    }
    if (withHoliday) {
        week.insert(kHolidayDay,
                    ScheduleStoredDay(capture.struCaptureHoliday.byAllDayCapture != 0,
                                      capture.struCaptureHoliday.byCaptureType, capture.struHolidaySched, types));
    }
    return week;
}

void StreamScheduleRules::StoreRecordWeek(const ScheduleWeek& week, NET_DVR_RECORD_V30& record) {
    for (int day = 0; day < kDays; ++day) {
        // The flag must go, or the next RecordWeek would lay a whole day over the edited segment
        // 0. A day missing from the week is stored as an empty list.
        record.struRecAllDay[day].wAllDayRecord = 0;
        Convert::StoreDay(week.value(day), RecordStoreTypes(), record.struRecordSched[day]);
    }
}

void StreamScheduleRules::StoreHolidayRecord(const ScheduleWeek& week, NET_DVR_HOLIDAY_RECORD& holiday) {
    if (!week.contains(kHolidayDay)) {
        return;
    }
    holiday.struRecDay.wAllDayRecord = 0;
    Convert::StoreDay(week.value(kHolidayDay), RecordStoreTypes(), holiday.struRecordSched);
}

void StreamScheduleRules::StoreCaptureWeek(const ScheduleWeek& week, NET_DVR_SCHED_CAPTURECFG& capture) {
    for (int day = 0; day < kDays; ++day) {
        capture.struAllDayCapture[day].byAllDayCapture = 0;
        Convert::StoreDay(week.value(day), CaptureStoreTypes(), capture.struCaptureSched[day]);
    }
    // The holiday sits in the same structure as the weekdays, so skipping it keeps the values
    // already there.
    if (week.contains(kHolidayDay)) {
        capture.struCaptureHoliday.byAllDayCapture = 0;
        Convert::StoreDay(week.value(kHolidayDay), CaptureStoreTypes(), capture.struHolidaySched);
    }
}

bool StreamScheduleRules::PcNvrAccepts(const ScheduleWeek& week, bool holidaySettings) {
    for (auto it = week.constBegin(); it != week.constEnd(); ++it) {
        // Days past the holiday are ignored, as is the holiday itself when the device has no
        // holiday settings.
        if (it.key() > kHolidayDay || (it.key() == kHolidayDay && !holidaySettings)) {
            continue;
        }
        // Every segment in the list counts, whatever its length; a week with no segments is
        // accepted.
        for (const ScheduleData& segment : it.value()) {
            const int type = segment.type;
            if (type != kScheduleContinuous && type != kScheduleEvent && type != kScheduleMotion &&
                type != kScheduleAlarm) {
                return false;
            }
        }
    }
    return true;
}

void StreamScheduleRules::SetAllDay(NET_DVR_RECORD_V30& record) {
    for (int day = 0; day < kDays; ++day) {
        std::fill(std::begin(record.struRecordSched[day]), std::end(record.struRecordSched[day]),
                  NET_DVR_RECORDSCHED{});
        // byRecordType is untouched, so the day records with the type its all-day entry already
        // held.
        record.struRecAllDay[day].wAllDayRecord = 1;
    }
}

StreamScheduleRules::SSnapshotControls StreamScheduleRules::SnapshotControls(bool snapshotSched, bool snapshotConfig) {
    // The "Snapshot" label never shows beside the box; the frame line and
    // the advanced button go with the snapshot settings.
    SSnapshotControls shown;
    shown.box = shown.scheduleLabel = shown.combo = snapshotSched;
    shown.frame = shown.advanced = snapshotConfig;
    return shown;
}

// Each record needs a successful read, so that default contents never overwrite the device's
// settings. Only CABAC also needs a change; the others are written even when unedited.
StreamScheduleRules::SWritePlan StreamScheduleRules::SavePlan(const SFacts& facts, bool cabacChanged) {
    SWritePlan plan;
    plan.record = facts.recordRead;
    plan.cabac = facts.cabacOffered && facts.cabacRead && cabacChanged;
    plan.holiday = facts.holiday && facts.holidayRead;
    plan.snapshotConfig = facts.snapshotConfig && facts.snapshotConfigRead;
    plan.snapshotSched = facts.snapshotSched && facts.snapshotSchedRead;
    return plan;
}

StreamScheduleRules::SWritePlan StreamScheduleRules::CopyPlan(const SFacts& facts, bool targetHoliday) {
    SWritePlan plan = SavePlan(facts, false);
    plan.cabac = false;
    // The holiday needs three things: handled by the page, read, and kept by the target. If only
    // the last fails, the other records are still copied.
    plan.holiday = plan.holiday && targetHoliday;
    return plan;
}

NET_DVR_RECORD_V30 StreamScheduleRules::CopyRecord(const NET_DVR_RECORD_V30& record) {
    NET_DVR_RECORD_V30 copy = record;
    // A duration of 90 becomes 60, while 30 stays 30. The cap applies to the local copy, so the
    // source camera's record keeps its value.
    copy.dwRecorderDuration = std::min<DWORD>(static_cast<DWORD>(copy.dwRecorderDuration), kCopyKeepDays);
    return copy;
}

QString StreamScheduleRules::FailedText(const QString& cameras) {
    return LogText() + QLatin1Char(' ') + tr("Save failed! Failed Camera:") + cameras;
}

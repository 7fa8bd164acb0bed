#ifndef KELO_MODULE_PUBLIC_DEVICEWEEKCONVERT_H
#define KELO_MODULE_PUBLIC_DEVICEWEEKCONVERT_H

// A device's weekly schedule (7 days of 8 time segments, plus the single
// holiday day some devices keep apart) against the week of the schedule
// editor. The detector pages, the record schedule pages and the camera
// settings view all convert through here; each passes its own table of
// segment types, so a page without a type byte (a detector's arm schedule)
// and one with it (a record schedule) share one rule for times and limits.
//
// The editor's week is a map from day key (0-6, 7 the holiday) to a list of
// segments with the fields timeStart, timeStop (QTime) and type; the
// functions are templates over it so that this core file needs nothing of
// the widget library.

#include <QTime>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "Public/GuiVariant.h"
#include "XRNetSDK.h"

namespace KELO_CORE_NS {

class DeviceWeekConvert {
public:
    DeviceWeekConvert() = delete;

    static constexpr int kDays = NET_DVR_MAX_DAYS;
    static constexpr int kSegments = NET_DVR_MAX_TIMESEGMENT_V30;
    static constexpr int kHolidayDay = 7;

    // One row of a type table: a device's type byte and the editor's type.
    struct SSegmentType {
        BYTE device;
        int editor;
    };
    // Looked up first match first; a value no row names takes row 0, so a
    // table's first row is its default both ways. Never empty.
    typedef std::vector<SSegmentType> TypeTable;

    // The arm schedules of detectors and alarms: no type byte, every segment
    // drawn as the editor's type 4.
    static const TypeTable& ArmScheduleTypes();

    static int EditorType(const TypeTable& table, BYTE device);
    static BYTE DeviceType(const TypeTable& table, int editor);

    // The editor's start and stop of a stored segment: an end of hour 24
    // (the end of the day) is 23:59:59; a start or stop out of the day reads
    // as 00:00 so that the editor never gets an invalid time.
    static QTime StartOf(const NET_DVR_SCHEDTIME& time);
    static QTime StopOf(const NET_DVR_SCHEDTIME& time);
    // The stored form of an edited segment: 23:59:59 is 24:00, any other
    // time keeps its hour and minute (23:59:00 stays 23:59).
    static NET_DVR_SCHEDTIME TimeOf(const QTime& start, const QTime& stop);
    static NET_DVR_SCHEDTIME AllDay() { return NET_DVR_SCHEDTIME{0, 0, 24, 0}; }

    // One stored day as the editor's list: all eight segments, empty ones
    // included (the editor takes a start equal to its stop as none).
    template <class Segment>
    static std::vector<Segment> ShowDay(const NET_DVR_SCHEDTIME (&day)[kSegments], const TypeTable& table) {
        std::vector<Segment> out;
        for (const NET_DVR_SCHEDTIME& time : day) {
            out.push_back(MakeSegment<Segment>(time, table[0].device, table));
        }
        return out;
    }
    template <class Segment>
    static std::vector<Segment> ShowDay(const NET_DVR_RECORDSCHED (&day)[kSegments], const TypeTable& table) {
        std::vector<Segment> out;
        for (const NET_DVR_RECORDSCHED& segment : day) {
            out.push_back(MakeSegment<Segment>(segment.struRecordTime, segment.byRecordType, table));
        }
        return out;
    }

    // The editor's list into a stored day: cleared first, then the list's
    // segments in its order; a day holds eight, the rest are never stored.
    template <class Segment>
    static void StoreDay(const std::vector<Segment>& segments, NET_DVR_SCHEDTIME (&day)[kSegments]) {
        std::fill(std::begin(day), std::end(day), NET_DVR_SCHEDTIME{0, 0, 0, 0});
        const size_t count = std::min<size_t>(segments.size(), kSegments);
        for (size_t k = 0; k < count; ++k) {
            day[k] = TimeOf(segments[k].timeStart, segments[k].timeStop);
        }
    }
    template <class Segment>
    static void StoreDay(const std::vector<Segment>& segments, const TypeTable& table,
                         NET_DVR_RECORDSCHED (&day)[kSegments]) {
        std::fill(std::begin(day), std::end(day), NET_DVR_RECORDSCHED{});
        const size_t count = std::min<size_t>(segments.size(), kSegments);
        for (size_t k = 0; k < count; ++k) {
            day[k].struRecordTime = TimeOf(segments[k].timeStart, segments[k].timeStop);
            day[k].byRecordType = DeviceType(table, static_cast<int>(segments[k].type));
        }
    }

    // Days 0-6 of a stored week into the editor's week.
    template <class Week>
    static void ShowWeek(const NET_DVR_SCHEDTIME (&days)[kDays][kSegments], const TypeTable& table, Week& week) {
        typedef typename Week::mapped_type::value_type Segment;
        for (int day = 0; day < kDays; ++day) {
            week.insert(day, ShowDay<Segment>(days[day], table));
        }
    }
    // Days 0-6 of the editor's week into a stored week; a day the week
    // lacks is stored empty.
    template <class Week>
    static void StoreWeek(const Week& week, NET_DVR_SCHEDTIME (&days)[kDays][kSegments]) {
        for (int day = 0; day < kDays; ++day) {
            StoreDay(week.value(day), days[day]);
        }
    }

    // The whole-day week: segment 0 of every day 00:00-24:00, the rest
    // cleared.
    static void SetAllDay(NET_DVR_SCHEDTIME (&day)[kSegments]);
    static void SetAllDay(NET_DVR_SCHEDTIME (&days)[kDays][kSegments]);

private:
    template <class Segment>
    static Segment MakeSegment(const NET_DVR_SCHEDTIME& time, BYTE type, const TypeTable& table) {
        Segment segment;
        segment.timeStart = StartOf(time);
        segment.timeStop = StopOf(time);
        segment.type = static_cast<decltype(segment.type)>(EditorType(table, type));
        return segment;
    }
};

}  // namespace KELO_CORE_NS

#endif

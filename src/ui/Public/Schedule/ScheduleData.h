#ifndef KELO_UI_PUBLIC_SCHEDULE_SCHEDULEDATA_H
#define KELO_UI_PUBLIC_SCHEDULE_SCHEDULEDATA_H

#include "Public/GuiVariant.h"
#include "Public/Schedule/ScheduleTimeItem.h"

#include <QMap>
#include <QTime>

#include <vector>

KELO_WIDGET_NS_BEGIN

// One segment of a schedule day as the editor hands it to its callers:
// whole minutes, and a stop of 23:59:59 for the end of the day.
struct ScheduleData {
    QTime timeStart;
    QTime timeStop;
    ScheduleTimeItem::ScheduleItemType type = ScheduleTimeItem::TypeContinuous;
};

inline bool operator==(const ScheduleData& a, const ScheduleData& b) {
    return a.timeStart == b.timeStart && a.timeStop == b.timeStop && a.type == b.type;
}
inline bool operator!=(const ScheduleData& a, const ScheduleData& b) { return !(a == b); }

// A week: 0 Monday ... 6 Sunday, 7 holiday; each day's segments in the order
// they were added to the day row, not sorted by time.
typedef QMap<int, std::vector<ScheduleData>> ScheduleWeek;

KELO_WIDGET_NS_END

#endif

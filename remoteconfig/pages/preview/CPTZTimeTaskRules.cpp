/*
 * Turns a dome's capability into the actions, numbers and row count a timed task can use, and
 * checks, stores and copies the periods of a day. The functions keep no state between calls: they
 * work on the capability, the rows and the device record passed in. StoreRows is the main path; it
 * sends the periods accepted so far through SortTimeVector and CheckTime before it writes the next
 * unit. An all-day task goes through StoreAllDay instead and is recognised again by IsAllDay.
 */
#include "preview/CPTZTimeTaskRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <string>

namespace YKConfig {

namespace {

QString TimeTaskText(const char* text) { return QCoreApplication::translate("YKConfig::CPTZTimeTask", text); }

// One row links the option name in the capability, the label's source text and the value that goes
// into wActionType. The label stays untranslated in the table and is translated when ActionItems
// builds its list.
struct STimeTaskAction {
    const char* option;
    const char* text;
    int type;
};

const STimeTaskAction kTimeTaskActions[] = {
    {"close", QT_TRANSLATE_NOOP("YKConfig::CPTZTimeTask", "Close"), 0},
    {"autoscan", QT_TRANSLATE_NOOP("YKConfig::CPTZTimeTask", "Auto Scan"), 1},
    {"framescan", QT_TRANSLATE_NOOP("YKConfig::CPTZTimeTask", "Frame Scan"), 2},
    {"randomscan", QT_TRANSLATE_NOOP("YKConfig::CPTZTimeTask", "Random Scan"), 3},
    {"patrol", QT_TRANSLATE_NOOP("YKConfig::CPTZTimeTask", "Patrol"), 4},
    {"pattern", QT_TRANSLATE_NOOP("YKConfig::CPTZTimeTask", "Pattern"), 5},
    {"preset", QT_TRANSLATE_NOOP("YKConfig::CPTZTimeTask", "Preset"), 6},
    {"panoramascan", QT_TRANSLATE_NOOP("YKConfig::CPTZTimeTask", "Panorama Scan"), 7},
    {"tiltscan", QT_TRANSLATE_NOOP("YKConfig::CPTZTimeTask", "Tilt Scan"), 8},
    {"periodreboot", QT_TRANSLATE_NOOP("YKConfig::CPTZTimeTask", "Dome Reboot"), 9},
    {"periodadjust", QT_TRANSLATE_NOOP("YKConfig::CPTZTimeTask", "Dome Adjust"), 10},
    {"auxoutput", QT_TRANSLATE_NOOP("YKConfig::CPTZTimeTask", "Aux Output"), 11},
};

// A unit keeps the number in a WORD, so a larger one would be cut when it is stored.
constexpr unsigned int kTimeTaskNumberTop = 0xFFFF;

// Looks at hour and minute alone, so 00:00:30 counts as midnight too. An invalid QTime has hour -1
// and does not.
bool TimeTaskMidnight(const QTime& time) { return time.hour() == 0 && time.minute() == 0; }

}  // namespace

// An option without an entry in the table is skipped without notice, and one the capability
// repeats appears twice.
std::vector<CPTZTimeTaskRules::ActionItem> CPTZTimeTaskRules::ActionItems(const KELO_CORE_NS::SchduleTask& task) {
    std::vector<ActionItem> items;
    for (const std::string& option : task.actionType.m_options) {
        for (const STimeTaskAction& action : kTimeTaskActions) {
            if (option == action.option) {
                items.push_back(ActionItem{TimeTaskText(action.text), action.type});
                break;
            }
        }
    }
    return items;
}

bool CPTZTimeTaskRules::TakesNumber(int type) {
    return type == kTypePreset || type == kTypePattern || type == kTypePatrol || type == kTypeAuxOutput;
}

// With a range of 1 to 300 the result holds 300 numbers; with 5 to 3 it is empty. A type that
// TakesNumber refuses has no range and gives an empty list as well.
std::vector<unsigned int> CPTZTimeTaskRules::Numbers(const KELO_CORE_NS::SchduleTask& task, int type) {
    const KELO_CORE_NS::MinMaxElement* range = type == kTypePreset      ? &task.presetID
                                               : type == kTypePattern   ? &task.patternID
                                               : type == kTypePatrol    ? &task.patrolID
                                               : type == kTypeAuxOutput ? &task.auxoutput
                                                                        : nullptr;
    std::vector<unsigned int> numbers;
    if (range == nullptr) {
        return numbers;
    }
    // A maximum of 70000 stops at 65535, and a minimum above 65535 leaves the list empty.
    const unsigned int top = std::min(range->m_nMax, kTimeTaskNumberTop);
    for (unsigned int number = range->m_nMin; number <= top; ++number) {
        numbers.push_back(number);
        if (number == top) {
            break;
        }
    }
    return numbers;
}

int CPTZTimeTaskRules::RowCount(const KELO_CORE_NS::SchduleTask& task) {
    // A capability of 0 gives 10 rows, 8 gives 8 and 16 gives 10. The comparison is done unsigned,
    // before the cast, so a huge value cannot turn negative and slip through.
    return task.maxTimeNum == 0 || task.maxTimeNum > static_cast<unsigned int>(kUnitsPerDay)
               ? kUnitsPerDay
               : static_cast<int>(task.maxTimeNum);
}

bool CPTZTimeTaskRules::IsAllDay(const NET_DVR_TIME_TASK_UNIT& unit) {
    // A stop hour of 24 cannot come from StoreRows, because a QTime ends at 23:59. The form is
    // therefore distinct from a period typed into a row.
    return unit.byStartHour == 0 && unit.byStartMin == 0 && unit.byStopHour == 24 && unit.byStopMin == 0;
}

void CPTZTimeTaskRules::StoreAllDay(NET_DVR_TIME_TASK_UNIT (&day)[kUnitsPerDay], int type, int number) {
    // The parameter is a reference to the array, so sizeof covers all ten units. With a plain
    // pointer parameter it would be the size of the pointer.
    std::memset(day, 0, sizeof(day));
    // The start is already 00:00 from the clearing, so this one byte completes the pattern that
    // IsAllDay tests.
    day[0].byStopHour = 24;
    day[0].wActionType = static_cast<WORD>(type);
    day[0].wActionNum = static_cast<WORD>(number);
}

std::vector<CPTZTimeTaskRules::ScheduleTime> CPTZTimeTaskRules::SortTimeVector(std::vector<ScheduleTime> periods) {
    std::stable_sort(periods.begin(), periods.end(), [](const ScheduleTime& a, const ScheduleTime& b) {
        return a.start != b.start ? a.start < b.start : a.end < b.end;
    });
    return periods;
}

bool CPTZTimeTaskRules::CheckTime(const std::vector<ScheduleTime>& sorted) {
    for (size_t i = 1; i < sorted.size(); ++i) {
        // Comparing neighbours is enough because the list is sorted. The second test matters for a
        // period without length: 08:00-08:00 followed by 08:00-09:00 passes the first test and is
        // refused by the second.
        if (sorted[i].start < sorted[i - 1].end || sorted[i].start == sorted[i - 1].start) {
            return false;
        }
    }
    return true;
}

QString CPTZTimeTaskRules::ErrorText(EDayError error) {
    switch (error) {
        case EDayError::StartNotBeforeEnd:
            return TimeTaskText("The start time should be earlier than end time.");
        case EDayError::Duplicated:
            return TimeTaskText("The time Duplicated.");
        default:
            return QString();
    }
}

CPTZTimeTaskRules::DayResult CPTZTimeTaskRules::StoreRows(NET_DVR_TIME_TASK_UNIT (&day)[kUnitsPerDay],
                                                          const std::vector<Row>& rows) {
    DayResult result;
    std::vector<ScheduleTime> checked;
    // Rows past the tenth have no unit and are ignored.
    const int count = std::min(static_cast<int>(rows.size()), kUnitsPerDay);
    for (int r = 0; r < count; ++r) {
        const Row& row = rows[static_cast<size_t>(r)];
        // An unused row, 00:00 to 00:00, would fail the start-before-end test, so such rows skip
        // the checks. They also stay out of the checked list, which means later rows are not
        // compared with them.
        const bool unchecked = TimeTaskMidnight(row.start) || TimeTaskMidnight(row.end);
        if (!unchecked) {
            if (!(row.start < row.end)) {
                result.error = EDayError::StartNotBeforeEnd;
                result.row = r;
                return result;
            }
            checked.push_back(ScheduleTime{row.start, row.end, r});
            // The list is checked again after each added period, so the error names the row that
            // brought the clash. With row 0 at 10:00-12:00 and row 1 at 08:00-11:00, the sorted
            // list has 10:00 before 11:00, and row 1 is reported.
            if (!CheckTime(SortTimeVector(checked))) {
                result.error = EDayError::Duplicated;
                result.row = r;
                return result;
            }
        }
        // A row is written as soon as it passes, so after an error the day already holds the rows
        // before the failing one.
        NET_DVR_TIME_TASK_UNIT& unit = day[r];
        unit.byStartHour = static_cast<BYTE>(row.start.hour());
        unit.byStartMin = static_cast<BYTE>(row.start.minute());
        unit.byStopHour = static_cast<BYTE>(row.end.hour());
        unit.byStopMin = static_cast<BYTE>(row.end.minute());
        unit.wActionType = static_cast<WORD>(row.type);
        unit.wActionNum = static_cast<WORD>(row.number);
    }
    return result;
}

void CPTZTimeTaskRules::CopyDay(NET_DVR_TIME_TASK& task, int from, const std::vector<int>& to) {
    if (from < 0 || from >= kDays) {
        return;
    }
    for (int day : to) {
        // Leaving out the source day also keeps memcpy from copying a block onto itself, which the
        // language does not allow.
        if (day >= 0 && day < kDays && day != from) {
            std::memcpy(task.struTask[day], task.struTask[from], sizeof(task.struTask[from]));
        }
    }
}

bool CPTZTimeTaskRules::ParkTime(const QString& text, const KELO_CORE_NS::SchduleTask& task, unsigned int* seconds) {
    bool number = false;
    const long long value = text.trimmed().toLongLong(&number);
    // Text that is no number is judged as 0. With limits of 5 and 720, " 30 " gives 30 while "abc"
    // becomes 0 and fails. On failure the caller's seconds keep their value.
    const long long park = number ? value : 0;
    const long long minimum = static_cast<int>(task.parkTime.m_nMin);
    const long long maximum = static_cast<int>(task.parkTime.m_nMax);
    if (park < minimum || park > maximum) {
        return false;
    }
    *seconds = static_cast<unsigned int>(park);
    return true;
}

QString CPTZTimeTaskRules::ParkTimeText() { return TimeTaskText("Park Time ranges from 5 to 720."); }

}  // namespace YKConfig

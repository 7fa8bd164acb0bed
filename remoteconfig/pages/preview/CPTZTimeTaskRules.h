#ifndef YK_CONFIG_PAGES_PREVIEW_CPTZTIMETASKRULES_H
#define YK_CONFIG_PAGES_PREVIEW_CPTZTIMETASKRULES_H

#include <QString>
#include <QTime>

#include <vector>

#include "PTZAbility.h"
#include "xrnetsdk/NetSdkChannelSettings.h"

namespace YKConfig {

// The timed task dialog's rules, without widgets: the actions a dome
// offers and their numbers, the rows a day shows, how a day's periods are
// checked and stored into its ten 20-byte units, copying a day, and the
// park time check.
class CPTZTimeTaskRules {
public:
    static constexpr int kDays = 7;
    static constexpr int kUnitsPerDay = 10;
    static constexpr int kTypeClose = 0;
    static constexpr int kTypePatrol = 4;
    static constexpr int kTypePattern = 5;
    static constexpr int kTypePreset = 6;
    static constexpr int kTypeAuxOutput = 11;

    struct ActionItem {
        QString text;
        int type = 0;
    };
    // The capability's action options it knows, in the capability's order.
    static std::vector<ActionItem> ActionItems(const KELO_CORE_NS::SchduleTask& task);
    // Whether the action takes a number, and the numbers offered: minimum
    // to maximum, none when the minimum is above the maximum; never above
    // what the unit's 16-bit number holds.
    static bool TakesNumber(int type);
    static std::vector<unsigned int> Numbers(const KELO_CORE_NS::SchduleTask& task, int type);
    // Table rows a day shows: the periods the capability allows, and the
    // record's ten when it names none or more.
    static int RowCount(const KELO_CORE_NS::SchduleTask& task);

    static bool IsAllDay(const NET_DVR_TIME_TASK_UNIT& unit);
    // The day becomes one all-day task; its other units are cleared.
    static void StoreAllDay(NET_DVR_TIME_TASK_UNIT (&day)[kUnitsPerDay], int type, int number);

    struct ScheduleTime {
        QTime start;
        QTime end;
        int row = 0;
    };
    // Sorted by start, equal starts by end.
    static std::vector<ScheduleTime> SortTimeVector(std::vector<ScheduleTime> periods);
    // A sorted list passes when no period starts before the one before it
    // ends and no two start together; touching periods pass.
    static bool CheckTime(const std::vector<ScheduleTime>& sorted);

    // One table row as the operator left it.
    struct Row {
        QTime start;
        QTime end;
        int type = 0;
        int number = 0;
    };
    enum class EDayError { None, StartNotBeforeEnd, Duplicated };
    struct DayResult {
        EDayError error = EDayError::None;
        int row = -1;  // the row whose start edit gets the message
    };
    static QString ErrorText(EDayError error);
    // Checks and stores the rows into the day's units, in order, up to the
    // first row that fails; units past the rows keep what they held. A row
    // with 00:00 as start or end is stored unchecked.
    static DayResult StoreRows(NET_DVR_TIME_TASK_UNIT (&day)[kUnitsPerDay], const std::vector<Row>& rows);

    // Every target day gets the source day's ten units.
    static void CopyDay(NET_DVR_TIME_TASK& task, int from, const std::vector<int>& to);

    // The park time as typed: blanks removed, a decimal number (0 when it is
    // none); false when outside the capability's range.
    static bool ParkTime(const QString& text, const KELO_CORE_NS::SchduleTask& task, unsigned int* seconds);
    static QString ParkTimeText();
};

}  // namespace YKConfig

#endif

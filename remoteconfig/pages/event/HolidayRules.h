#ifndef YK_CONFIG_PAGES_EVENT_HOLIDAYRULES_H
#define YK_CONFIG_PAGES_EVENT_HOLIDAYRULES_H

#include <QDate>
#include <QLocale>
#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// The rules of the device's holiday table without widgets: the texts of a
// record, the keys its bounds compare by, the overlap test, the edit
// dialog's checks and the bytes its confirm writes. Month-and-day bounds
// are days of the leap year 2000, so 29 February is a day like any other.
namespace HolidayRules {

constexpr int kHolidayCount = 32;
constexpr int kNameBytes = 32;
constexpr int kLeapYear = 2000;

enum DateMode { kByMonth = 0, kByWeek = 1, kByDate = 2 };

// The holiday's name: the 32 bytes in the device's codec, read whole even
// without a terminating zero.
QString Name(const NET_DVR_HOLIDAY_PARAM& holiday);
// "Open" or "Close" in the model's translation context.
QString Status(const NET_DVR_HOLIDAY_PARAM& holiday);
// The start and end texts of the record's date mode; empty for a mode
// this system does not know.
QString StartText(const NET_DVR_HOLIDAY_PARAM& holiday, const QLocale& locale);
QString EndText(const NET_DVR_HOLIDAY_PARAM& holiday, const QLocale& locale);
// A month and day as the locale's language writes it: Chinese with the
// translated month and day words, English "25.Dec", others "December 25".
QString MonthDayName(const QLocale& locale, int month, int day);
// " First Week " ... " The Last Week " for 1 to 5, otherwise empty.
QString IndexOfWeek(int week);

// Start and end as integers that order like the bounds of the record's
// date mode; false for an unknown mode, which takes part in no comparison.
bool Keys(const NET_DVR_HOLIDAY_PARAM& holiday, int& start, int& end);
// True when the enabled record, put in place of holiday `row`, overlaps
// another enabled holiday of its date mode; bounds are inclusive.
bool Crosses(const NET_DVR_HOLIDAY_PARAM_CFG& table, int row, const NET_DVR_HOLIDAY_PARAM& holiday);

struct MonthDay {
    int month = 1;
    int day = 1;
};

// What the edit dialog holds. Week fields are 1-based (combo index + 1, 0
// for no item); the month-and-day edits give month and day only, the
// full-date edits year, month and day.
struct Form {
    bool enabled = false;
    QString name;
    int mode = kByMonth;
    MonthDay startDay;
    MonthDay endDay;
    int startMonth = 1;
    int startWeek = 1;
    int startWeekday = 1;
    int endMonth = 1;
    int endWeek = 1;
    int endWeekday = 1;
    QDate startDate;
    QDate endDate;
};

enum class Check { Ok, EmptyName, NameNotStorable, DateError, EndBeforeStart };

// The date a month-and-day edit shows for a pair: in the leap year,
// invalid when the pair is no day of it.
QDate MonthDayDate(const MonthDay& pair);
// The form of a stored record; fields of the other modes keep `initial`.
Form FromRecord(const NET_DVR_HOLIDAY_PARAM& holiday, const Form& initial);
// The dialog's checks in its order: the name, then the dates of the mode.
Check Validate(const Form& form);
// Writes the form into the record: the mode's date bytes, the name with
// zero padding, mode and enable bytes; every other byte keeps its value.
// Only a form that validated is written.
void WriteRecord(const Form& form, NET_DVR_HOLIDAY_PARAM& holiday);

}  // namespace HolidayRules

}  // namespace YKConfig

#endif

#include "event/HolidayRules.h"

#include <QCoreApplication>
#include <cstring>

#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"
#include "Public/GuiUtility.h"

namespace YKConfig {

namespace HolidayRules {

namespace {

const char kModelContext[] = "YKConfig::CHolidayTempModel";

QString ModelTr(const char* source) { return QCoreApplication::translate(kModelContext, source); }

// Keys of mode 0 and 2 order like calendar dates: a day never exceeds 31
// and a month never exceeds 12, so the wider factor keeps each field apart.
int DayKey(int month, int day) { return month * 32 + day; }
int DateKey(int year, int month, int day) { return year * 512 + DayKey(month, day); }
int WeekKey(int month, int week, int weekday) { return month * 50 + week * 10 + weekday; }

QString WeekText(const QLocale& locale, int month, int week, int weekday) {
    return locale.standaloneMonthName(month, QLocale::LongFormat) + IndexOfWeek(week) +
           locale.standaloneDayName(weekday, QLocale::LongFormat);
}

QString DateText(int year, int month, int day) { return QStringLiteral("%1-%2-%3").arg(year).arg(month).arg(day); }

// The start or the end text of the record's date mode.
QString BoundText(const NET_DVR_HOLIDAY_PARAM& holiday, const QLocale& locale, bool end) {
    const NET_DVR_HOLIDATE_UNION& date = holiday.uHolidate;
    switch (holiday.byDateMode) {
        case kByMonth: {
            const NET_DVR_HOLIDATE_MONTHDAY& d = date.struMonthDay;
            return MonthDayName(locale, end ? d.byEndMonth : d.byStartMonth, end ? d.byEndDay : d.byStartDay);
        }
        case kByWeek: {
            const NET_DVR_HOLIDATE_WEEKDAY& w = date.struWeekDay;
            return end ? WeekText(locale, w.byEndMonth, w.byEndWeekNum, w.byEndWeekday)
                       : WeekText(locale, w.byStartMonth, w.byStartWeekNum, w.byStartWeekday);
        }
        case kByDate: {
            const NET_DVR_HOLIDATE_DATE& d = date.struDate;
            return end ? DateText(d.wEndYear, d.byEndMonth, d.byEndDay)
                       : DateText(d.wStartYear, d.byStartMonth, d.byStartDay);
        }
        default:
            return QString();
    }
}

}  // namespace

QString Name(const NET_DVR_HOLIDAY_PARAM& holiday) { return KELO_GUI_NS::DeviceFieldText(holiday.byName, true); }

QString Status(const NET_DVR_HOLIDAY_PARAM& holiday) {
    return holiday.byEnable != 0 ? ModelTr("Open") : ModelTr("Close");
}

QString StartText(const NET_DVR_HOLIDAY_PARAM& holiday, const QLocale& locale) {
    return BoundText(holiday, locale, false);
}

QString EndText(const NET_DVR_HOLIDAY_PARAM& holiday, const QLocale& locale) {
    return BoundText(holiday, locale, true);
}

QString MonthDayName(const QLocale& locale, int month, int day) {
    switch (locale.language()) {
        case QLocale::Chinese:
            return QString::number(month) + ModelTr("month") + QStringLiteral(" ") + QString::number(day) +
                   ModelTr("Day2");
        case QLocale::English:
            return QString::number(day) + QStringLiteral(".") + locale.standaloneMonthName(month, QLocale::ShortFormat);
        default:
            return locale.standaloneMonthName(month, QLocale::LongFormat) + QStringLiteral(" ") + QString::number(day);
    }
}

QString IndexOfWeek(int week) {
    static const char* const kWeeks[] = {
        QT_TRANSLATE_NOOP("YKConfig::CHolidayTempModel", "First Week"),
        QT_TRANSLATE_NOOP("YKConfig::CHolidayTempModel", "Second Week"),
        QT_TRANSLATE_NOOP("YKConfig::CHolidayTempModel", "Third Week"),
        QT_TRANSLATE_NOOP("YKConfig::CHolidayTempModel", "Fourth Week"),
        QT_TRANSLATE_NOOP("YKConfig::CHolidayTempModel", "The Last Week"),
    };
    if (week < 1 || week > 5) {
        return QString();
    }
    return QStringLiteral(" ") + ModelTr(kWeeks[week - 1]) + QStringLiteral(" ");
}

bool Keys(const NET_DVR_HOLIDAY_PARAM& holiday, int& start, int& end) {
    const NET_DVR_HOLIDATE_UNION& date = holiday.uHolidate;
    switch (holiday.byDateMode) {
        case kByMonth:
            start = DayKey(date.struMonthDay.byStartMonth, date.struMonthDay.byStartDay);
            end = DayKey(date.struMonthDay.byEndMonth, date.struMonthDay.byEndDay);
            return true;
        case kByWeek:
            start = WeekKey(date.struWeekDay.byStartMonth, date.struWeekDay.byStartWeekNum,
                            date.struWeekDay.byStartWeekday);
            end = WeekKey(date.struWeekDay.byEndMonth, date.struWeekDay.byEndWeekNum, date.struWeekDay.byEndWeekday);
            return true;
        case kByDate:
            start = DateKey(date.struDate.wStartYear, date.struDate.byStartMonth, date.struDate.byStartDay);
            end = DateKey(date.struDate.wEndYear, date.struDate.byEndMonth, date.struDate.byEndDay);
            return true;
        default:
            return false;
    }
}

bool Crosses(const NET_DVR_HOLIDAY_PARAM_CFG& table, int row, const NET_DVR_HOLIDAY_PARAM& holiday) {
    if (holiday.byEnable == 0) {
        return false;
    }
    int S = 0;
    int E = 0;
    if (!Keys(holiday, S, E)) {
        return false;
    }
    for (int b = 0; b < kHolidayCount; ++b) {
        const NET_DVR_HOLIDAY_PARAM& other = table.struHolidayParam[b];
        if (b == row || other.byEnable == 0 || other.byDateMode != holiday.byDateMode) {
            continue;
        }
        int s = 0;
        int e = 0;
        if (!Keys(other, s, e)) {
            continue;
        }
        // As the device's own check: inclusive, and applied as written even
        // to a range whose start lies after its end.
        if ((s <= S && S <= e) || (s <= E && E <= e) || (S <= s && e <= E)) {
            return true;
        }
    }
    return false;
}

QDate MonthDayDate(const MonthDay& pair) { return QDate(kLeapYear, pair.month, pair.day); }

Form FromRecord(const NET_DVR_HOLIDAY_PARAM& holiday, const Form& initial) {
    Form form = initial;
    form.name = Name(holiday);
    form.enabled = holiday.byEnable != 0;
    form.mode = holiday.byDateMode;
    const NET_DVR_HOLIDATE_UNION& date = holiday.uHolidate;
    switch (holiday.byDateMode) {
        case kByWeek:
            form.startMonth = date.struWeekDay.byStartMonth;
            form.startWeek = date.struWeekDay.byStartWeekNum;
            form.startWeekday = date.struWeekDay.byStartWeekday;
            form.endMonth = date.struWeekDay.byEndMonth;
            form.endWeek = date.struWeekDay.byEndWeekNum;
            form.endWeekday = date.struWeekDay.byEndWeekday;
            break;
        case kByDate: {
            const QDate start(date.struDate.wStartYear, date.struDate.byStartMonth, date.struDate.byStartDay);
            const QDate end(date.struDate.wEndYear, date.struDate.byEndMonth, date.struDate.byEndDay);
            if (start.isValid()) {
                form.startDate = start;
            }
            if (end.isValid()) {
                form.endDate = end;
            }
            break;
        }
        case kByMonth: {
            const MonthDay start{date.struMonthDay.byStartMonth, date.struMonthDay.byStartDay};
            const MonthDay end{date.struMonthDay.byEndMonth, date.struMonthDay.byEndDay};
            if (MonthDayDate(start).isValid()) {
                form.startDay = start;
            }
            if (MonthDayDate(end).isValid()) {
                form.endDay = end;
            }
            break;
        }
        default:
            break;
    }
    return form;
}

Check Validate(const Form& form) {
    if (form.name.trimmed().isEmpty()) {
        return Check::EmptyName;
    }
    // A letter the device's code page lacks would be stored as "?".
    if (!KELO_GUI_NS::CanEncodeText(form.name.trimmed(), true)) {
        return Check::NameNotStorable;
    }
    switch (form.mode) {
        case kByDate:
            return form.endDate < form.startDate ? Check::EndBeforeStart : Check::Ok;
        case kByWeek:
            return WeekKey(form.endMonth, form.endWeek, form.endWeekday) <
                           WeekKey(form.startMonth, form.startWeek, form.startWeekday)
                       ? Check::EndBeforeStart
                       : Check::Ok;
        case kByMonth:
            if (!KELO_GUI_NS::ParseMonthValid(form.startDay.month, form.startDay.day) ||
                !KELO_GUI_NS::ParseMonthValid(form.endDay.month, form.endDay.day)) {
                return Check::DateError;
            }
            return DayKey(form.endDay.month, form.endDay.day) < DayKey(form.startDay.month, form.startDay.day)
                       ? Check::EndBeforeStart
                       : Check::Ok;
        default:
            return Check::Ok;
    }
}

void WriteRecord(const Form& form, NET_DVR_HOLIDAY_PARAM& holiday) {
    NET_DVR_HOLIDATE_UNION& date = holiday.uHolidate;
    switch (form.mode) {
        case kByDate:
            date.struDate.wStartYear = static_cast<WORD>(form.startDate.year());
            date.struDate.byStartMonth = static_cast<BYTE>(form.startDate.month());
            date.struDate.byStartDay = static_cast<BYTE>(form.startDate.day());
            date.struDate.wEndYear = static_cast<WORD>(form.endDate.year());
            date.struDate.byEndMonth = static_cast<BYTE>(form.endDate.month());
            date.struDate.byEndDay = static_cast<BYTE>(form.endDate.day());
            break;
        case kByWeek:
            date.struWeekDay.byStartMonth = static_cast<BYTE>(form.startMonth);
            date.struWeekDay.byStartWeekNum = static_cast<BYTE>(form.startWeek);
            date.struWeekDay.byStartWeekday = static_cast<BYTE>(form.startWeekday);
            date.struWeekDay.byEndMonth = static_cast<BYTE>(form.endMonth);
            date.struWeekDay.byEndWeekNum = static_cast<BYTE>(form.endWeek);
            date.struWeekDay.byEndWeekday = static_cast<BYTE>(form.endWeekday);
            break;
        case kByMonth:
            date.struMonthDay.byStartMonth = static_cast<BYTE>(form.startDay.month);
            date.struMonthDay.byStartDay = static_cast<BYTE>(form.startDay.day);
            date.struMonthDay.byEndMonth = static_cast<BYTE>(form.endDay.month);
            date.struMonthDay.byEndDay = static_cast<BYTE>(form.endDay.day);
            break;
        default:
            break;
    }
    // The name edit's validator keeps the text within the field; a longer
    // one would still lose whole characters only.
    KELO_GUI_NS::StoreDeviceField(holiday.byName, form.name.trimmed(), true);
    holiday.byDateMode = static_cast<BYTE>(form.mode);
    holiday.byEnable = form.enabled ? 1 : 0;
}

}  // namespace HolidayRules

}  // namespace YKConfig

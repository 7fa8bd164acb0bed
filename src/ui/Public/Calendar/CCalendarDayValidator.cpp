#include "Public/Calendar/CCalendarDayValidator.h"

KELO_WIDGET_NS_BEGIN

using DayValidator = KELO_VARIANT_NAME(QCalendarDayValidator, CCalendarDayValidator);

QDate DayValidator::applyToDate(const QDate& date) const {
    const int day = Bounded();
    return QDate(date.year(), date.month(), qMin(day, date.daysInMonth()));
}

void DayValidator::setDate(const QDate& date) { StartFrom(date.day()); }

QString DayValidator::text(const QDate& date, int repeat) const {
    switch (repeat) {
        case 1:
            return QString::number(date.day());
        case 2:
            return KELO_GUI_NS::TwoDigits(date.day());
        case 3:
            return m_locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
        default:
            return m_locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
    }
}

KELO_WIDGET_NS_END

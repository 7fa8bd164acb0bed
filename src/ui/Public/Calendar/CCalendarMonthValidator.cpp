/*
 * Puts a typed month into a date and writes a date's month as a number or a name, depending on the
 * repeat count.
 */
#include "Public/Calendar/CCalendarMonthValidator.h"

KELO_WIDGET_NS_BEGIN

using MonthValidator = KELO_VARIANT_NAME(QCalendarMonthValidator, CCalendarMonthValidator);

QDate MonthValidator::applyToDate(const QDate& date) const {
    const int month = Bounded();
    const QDate first(date.year(), month, 1);
    // The day is cut to the length of the new month in that year: 31 January 2024 with month 2
    // becomes 29 February.
    return QDate(date.year(), month, qMin(date.day(), first.daysInMonth()));
}

void MonthValidator::setDate(const QDate& date) { StartFrom(date.month()); }

QString MonthValidator::text(const QDate& date, int repeat) const {
    switch (repeat) {
        case 1:
            return QString::number(date.month());
        case 2:
            return KELO_GUI_NS::TwoDigits(date.month());
        case 3:
            return m_locale.standaloneMonthName(date.month(), QLocale::ShortFormat);
        default:
            return m_locale.standaloneMonthName(date.month(), QLocale::LongFormat);
    }
}

KELO_WIDGET_NS_END

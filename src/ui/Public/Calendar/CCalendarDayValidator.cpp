#include "Public/Calendar/CCalendarDayValidator.h"

#include "Public/Calendar/CalendarSectionKeys.h"

KELO_WIDGET_NS_BEGIN

using DayValidator = KELO_VARIANT_NAME(QCalendarDayValidator, CCalendarDayValidator);

DayValidator::Section DayValidator::handleKey(int key) {
    return KELO_GUI_NS::HandleTwoDigitKey(key, kLimit, m_pos, m_value, m_oldValue);
}

QDate DayValidator::applyToDate(const QDate& date) const {
    const int day = qBound(1, m_value, kLimit);
    return QDate(date.year(), date.month(), qMin(day, date.daysInMonth()));
}

void DayValidator::setDate(const QDate& date) {
    m_value = m_oldValue = date.day();
    m_pos = 0;
}

QString DayValidator::text() const { return highlightString(KELO_GUI_NS::TwoDigits(m_value), m_pos); }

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

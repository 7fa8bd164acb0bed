#include "Public/Calendar/CCalendarMonthValidator.h"

#include "Public/Calendar/CalendarSectionKeys.h"

KELO_WIDGET_NS_BEGIN

using MonthValidator = KELO_VARIANT_NAME(QCalendarMonthValidator, CCalendarMonthValidator);

MonthValidator::Section MonthValidator::handleKey(int key) {
    return KELO_GUI_NS::HandleTwoDigitKey(key, kLimit, m_pos, m_value, m_oldValue);
}

QDate MonthValidator::applyToDate(const QDate& date) const {
    const int month = qBound(1, m_value, kLimit);
    const QDate first(date.year(), month, 1);
    return QDate(date.year(), month, qMin(date.day(), first.daysInMonth()));
}

void MonthValidator::setDate(const QDate& date) {
    m_value = m_oldValue = date.month();
    m_pos = 0;
}

QString MonthValidator::text() const { return highlightString(KELO_GUI_NS::TwoDigits(m_value), m_pos); }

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

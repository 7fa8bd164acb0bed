#ifndef KELO_UI_PUBLIC_CALENDAR_CCALENDARMONTHVALIDATOR_H
#define KELO_UI_PUBLIC_CALENDAR_CCALENDARMONTHVALIDATOR_H

#include "Public/Calendar/CCalendarTwoDigitSection.h"

KELO_WIDGET_NS_BEGIN

// The month section of a typed date; values above 12 are taken as 12.
class KELO_VARIANT_NAME(QCalendarMonthValidator, CCalendarMonthValidator) : public CCalendarTwoDigitSection<12> {
public:
    using CCalendarTwoDigitSection<12>::text;
    QDate applyToDate(const QDate& date) const override;
    void setDate(const QDate& date) override;
    QString text(const QDate& date, int repeat) const override;
};

KELO_WIDGET_NS_END

#endif

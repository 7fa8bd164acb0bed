#ifndef KELO_UI_PUBLIC_CALENDAR_CCALENDARDAYVALIDATOR_H
#define KELO_UI_PUBLIC_CALENDAR_CCALENDARDAYVALIDATOR_H

#include "Public/Calendar/CCalendarTwoDigitSection.h"

KELO_WIDGET_NS_BEGIN

// The day section of a typed date; values above 31 are taken as 31.
class KELO_VARIANT_NAME(QCalendarDayValidator, CCalendarDayValidator) : public CCalendarTwoDigitSection<31> {
public:
    using CCalendarTwoDigitSection<31>::text;
    QDate applyToDate(const QDate& date) const override;
    void setDate(const QDate& date) override;
    QString text(const QDate& date, int repeat) const override;
};

KELO_WIDGET_NS_END

#endif

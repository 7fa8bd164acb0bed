#ifndef KELO_UI_PUBLIC_CALENDAR_CCALENDARYEARVALIDATOR_H
#define KELO_UI_PUBLIC_CALENDAR_CCALENDARYEARVALIDATOR_H

#include "Public/Calendar/CCalendarDateSectionValidator.h"

KELO_WIDGET_NS_BEGIN

// The year section of a typed date: four digits shifted in from the right
// over the old year, so a partly typed year still reads as a year.
class KELO_VARIANT_NAME(QCalendarYearValidator, CCalendarYearValidator)
    : public KELO_VARIANT_NAME(QCalendarDateSectionValidator, CCalendarDateSectionValidator) {
public:
    Section handleKey(int key) override;
    QDate applyToDate(const QDate& date) const override;
    void setDate(const QDate& date) override;
    QString text() const override;
    QString text(const QDate& date, int repeat) const override;

private:
    int m_pos = 0;
    int m_year = 2000;
    int m_oldYear = 2000;
};

KELO_WIDGET_NS_END

#endif

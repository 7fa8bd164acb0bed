#ifndef KELO_UI_PUBLIC_CALENDAR_CCALENDARMONTHVALIDATOR_H
#define KELO_UI_PUBLIC_CALENDAR_CCALENDARMONTHVALIDATOR_H

#include "Public/Calendar/CCalendarDateSectionValidator.h"

KELO_WIDGET_NS_BEGIN

// The month section of a typed date: two digits at most, values above 12
// taken as 12.
class KELO_VARIANT_NAME(QCalendarMonthValidator, CCalendarMonthValidator)
    : public KELO_VARIANT_NAME(QCalendarDateSectionValidator, CCalendarDateSectionValidator) {
public:
    static constexpr int kLimit = 12;

    Section handleKey(int key) override;
    QDate applyToDate(const QDate& date) const override;
    void setDate(const QDate& date) override;
    QString text() const override;
    QString text(const QDate& date, int repeat) const override;

private:
    int m_pos = 0;
    int m_value = 1;
    int m_oldValue = 1;
};

KELO_WIDGET_NS_END

#endif

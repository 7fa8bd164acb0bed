#ifndef KELO_UI_PUBLIC_CALENDAR_CCALENDARDAYVALIDATOR_H
#define KELO_UI_PUBLIC_CALENDAR_CCALENDARDAYVALIDATOR_H

#include "Public/Calendar/CCalendarDateSectionValidator.h"

KELO_WIDGET_NS_BEGIN

// The day section of a typed date: two digits at most, values above 31
// taken as 31.
class KELO_VARIANT_NAME(QCalendarDayValidator, CCalendarDayValidator)
    : public KELO_VARIANT_NAME(QCalendarDateSectionValidator, CCalendarDateSectionValidator) {
public:
    static constexpr int kLimit = 31;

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

#ifndef KELO_UI_PUBLIC_CALENDAR_CCALENDARTWODIGITSECTION_H
#define KELO_UI_PUBLIC_CALENDAR_CCALENDARTWODIGITSECTION_H

#include "Public/Calendar/CalendarSectionKeys.h"

KELO_WIDGET_NS_BEGIN

// What the day and month sections share: at most two digits, values 1 to
// Limit, shown with a leading zero.
template <int Limit>
class CCalendarTwoDigitSection
    : public KELO_VARIANT_NAME(QCalendarDateSectionValidator, CCalendarDateSectionValidator) {
public:
    static constexpr int kLimit = Limit;

    Section handleKey(int key) override {
        return KELO_GUI_NS::HandleTwoDigitKey(key, Limit, m_pos, m_value, m_oldValue);
    }
    QString text() const override { return highlightString(KELO_GUI_NS::TwoDigits(m_value), m_pos); }
    using KELO_VARIANT_NAME(QCalendarDateSectionValidator, CCalendarDateSectionValidator)::text;

protected:
    // A date's section as the value to edit and to go back to.
    void StartFrom(int value) {
        m_value = m_oldValue = value;
        m_pos = 0;
    }
    // The value brought into 1..Limit.
    int Bounded() const { return qBound(1, m_value, Limit); }

private:
    int m_pos = 0;
    int m_value = 1;
    int m_oldValue = 1;
};

KELO_WIDGET_NS_END

#endif

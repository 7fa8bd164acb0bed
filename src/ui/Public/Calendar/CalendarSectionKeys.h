#ifndef KELO_UI_PUBLIC_CALENDAR_CALENDARSECTIONKEYS_H
#define KELO_UI_PUBLIC_CALENDAR_CALENDARSECTIONKEYS_H

#include "Public/Calendar/CCalendarDateSectionValidator.h"

namespace KELO_GUI_NS {

using CalendarSection = KELO_VARIANT_NAME(QCalendarDateSectionValidator, CCalendarDateSectionValidator)::Section;

// A key in a two-digit section (day or month) whose values run 1..limit:
// digits fill it, Up and Down step it round, Backspace takes a digit back.
CalendarSection HandleTwoDigitKey(int key, int limit, int& position, int& value, int oldValue);
// The number with a leading zero below 10.
QString TwoDigits(int number);

}  // namespace KELO_GUI_NS

#endif

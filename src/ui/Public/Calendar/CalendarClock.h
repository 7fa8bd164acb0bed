#ifndef KELO_UI_PUBLIC_CALENDAR_CALENDARCLOCK_H
#define KELO_UI_PUBLIC_CALENDAR_CALENDARCLOCK_H

#include "Public/GuiVariant.h"

#include <QDateTime>

namespace KELO_GUI_NS {

// Local date and time of the project's one clock, which tests hold and step;
// "today" of the calendar widgets comes from here.
QDateTime CalendarNow();

}  // namespace KELO_GUI_NS

#endif

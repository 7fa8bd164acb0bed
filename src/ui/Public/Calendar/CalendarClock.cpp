#include "Public/Calendar/CalendarClock.h"

#include "Zul.h"

namespace KELO_GUI_NS {

QDateTime CalendarNow() { return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ZUL_GetWallTime())); }

}  // namespace KELO_GUI_NS

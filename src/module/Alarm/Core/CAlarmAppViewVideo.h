#ifndef KELO_MODULE_ALARM_CORE_CALARMAPPVIEWVIDEO_H
#define KELO_MODULE_ALARM_CORE_CALARMAPPVIEWVIDEO_H

#include "Alarm/Core/CAlarmListener.h"

namespace Kelo7310 {

// The base of a receiver that opens video on an alarm: only the alarms that
// concern a camera's picture.
class CAlarmAppViewVideo : public CAlarmListener {
public:
    using CAlarmListener::CAlarmListener;

    bool FilterAlarmType(AlarmType::Type type) override;
};

}  // namespace Kelo7310

#endif

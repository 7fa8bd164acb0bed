#ifndef KELO_MODULE_ALARM_CORE_CALARMAPPHOTSPOT_H
#define KELO_MODULE_ALARM_CORE_CALARMAPPHOTSPOT_H

#include "Alarm/Core/CAlarmListener.h"

namespace Kelo7310 {

// The base of a map hot spot's alarm receiver: the alarms of one channel that
// concern its picture.
class CAlarmAppHotspot : public CAlarmListener {
public:
    explicit CAlarmAppHotspot(unsigned int channelLSH) : CAlarmListener(kAny, channelLSH) {}

    bool FilterAlarmType(AlarmType::Type type) override;
};

}  // namespace Kelo7310

#endif

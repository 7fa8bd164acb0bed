#ifndef KELO_MODULE_ALARM_CORE_CALARMAPPLOG_H
#define KELO_MODULE_ALARM_CORE_CALARMAPPLOG_H

#include "Alarm/Core/CAlarmListener.h"

namespace Kelo7310 {

// Writes every alarm that starts into the local alarm log, with the logged-in
// user; nothing while nobody is logged in, nothing when an alarm finishes.
class CAlarmAppLog : public CAlarmListener {
public:
    CAlarmAppLog(unsigned int deviceLSH, unsigned int channelLSH) : CAlarmListener(deviceLSH, channelLSH) {}
    // Unregisters while Receive is still this class's.
    ~CAlarmAppLog() override;

    void Receive(const CAlarmInfo* alarm) override;
};

}  // namespace Kelo7310

#endif

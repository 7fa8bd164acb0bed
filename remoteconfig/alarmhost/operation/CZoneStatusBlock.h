#ifndef YK_CONFIG_ALARMHOST_OPERATION_CZONESTATUSBLOCK_H
#define YK_CONFIG_ALARMHOST_OPERATION_CZONESTATUSBLOCK_H

#include "integrated/AlarmHostStatusRecords.h"

namespace YKConfig {

class CAlarmDeviceIntegratedStatus;

// The panel's zone state record as the last read left it. Every read starts
// from zeros, and whether it took is kept with the bytes: zeros of a failed
// read would show a panel in alarm as quiet. GUI thread only.
class CZoneStatusBlock {
public:
    CZoneStatusBlock();

    // Reads zone status kind 0 through `reader`; false without one or when
    // the panel refused.
    bool Read(CAlarmDeviceIntegratedStatus* reader);

    const tagStruZoneStatus& Record() const { return m_struStatus; }
    // The last read took: the bytes are the panel's.
    bool Held() const { return m_bHeld; }

private:
    tagStruZoneStatus m_struStatus;
    bool m_bHeld = false;
};

}  // namespace YKConfig

#endif

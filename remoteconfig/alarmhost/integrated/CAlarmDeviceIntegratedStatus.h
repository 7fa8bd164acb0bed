#ifndef YK_CONFIG_ALARMHOST_CALARMDEVICEINTEGRATEDSTATUS_H
#define YK_CONFIG_ALARMHOST_CALARMDEVICEINTEGRATEDSTATUS_H

#include "AlarmHostStatusRecords.h"
#include "CAlarmHostLogin.h"

namespace YKConfig {

// Reads an alarm panel's live status for its status window, over the
// panel's login. Every read asks the panel anew; a failed read leaves the
// caller's buffer and output length as they were, with the failure as the
// calling thread's last error. GUI thread only.
class CAlarmDeviceIntegratedStatus : public CAlarmHostLogin {
public:
    CAlarmDeviceIntegratedStatus();

    // The kind's record into the request's output; 0 for a null output
    // (the previous request stays saved), an unknown kind or a failed read.
    int GetStatus(EnumStatusTypeID kind, tagStruGetStatusParam& request);

    int getZoneStatus(tagStruZoneStatus& status);
    int getTriggerStatus(tagStruTriggerStatus& status);
    int getSubsystemStatus(tagStruSubsytemStatus& status);
    int getSirenStatus(tagStruSirenStatus& status);
    int getStorageBattery(tagStruStorageBatteryStatus& status);
    // The device named by the last saved request.
    int getRS485ExternalDeviceStatus(NET_DVR_ALARMHOST_EXTERNAL_DEVICE_STATE& state);
    int doGetMainStatus(NET_DVR_ALARMHOST_MAIN_STATUS_V40& status);

private:
    tagStruGetStatusParam m_struRequest;
};

}  // namespace YKConfig

#endif

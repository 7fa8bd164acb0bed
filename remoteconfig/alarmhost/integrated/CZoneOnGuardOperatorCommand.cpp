#include "CZoneOnGuardOperatorCommand.h"

#include "XRNetSDK.h"

namespace YKConfig {

int CZoneOnGuardOperatorCommand::Execute() {
    return RunZoneCall(NET_DVR_AlarmHostSetupAlarmChan, "NET_DVR_AlarmHostSetupAlarmChan");
}

}  // namespace YKConfig

#include "CZoneOffGuardOperatorCommand.h"

#include "XRNetSDK.h"

namespace YKConfig {

int CZoneOffGuardOperatorCommand::Execute() {
    return RunZoneCall(NET_DVR_AlarmHostCloseAlarmChan, "NET_DVR_AlarmHostCloseAlarmChan");
}

}  // namespace YKConfig

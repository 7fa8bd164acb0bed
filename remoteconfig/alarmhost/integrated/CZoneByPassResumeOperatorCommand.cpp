#include "CZoneByPassResumeOperatorCommand.h"

#include "XRNetSDK.h"

namespace YKConfig {

int CZoneByPassResumeOperatorCommand::Execute() {
    return RunZoneCall(NET_DVR_UnBypassAlarmChan, "NET_DVR_UnBypassAlarmChan");
}

}  // namespace YKConfig

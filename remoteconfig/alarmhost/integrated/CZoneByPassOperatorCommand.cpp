#include "CZoneByPassOperatorCommand.h"

#include "XRNetSDK.h"

namespace YKConfig {

int CZoneByPassOperatorCommand::Execute() { return RunZoneCall(NET_DVR_BypassAlarmChan, "NET_DVR_BypassAlarmChan"); }

}  // namespace YKConfig

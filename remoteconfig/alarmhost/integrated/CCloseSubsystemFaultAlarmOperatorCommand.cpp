#include "CCloseSubsystemFaultAlarmOperatorCommand.h"

#include "XRNetSDK.h"

namespace YKConfig {

int CCloseSubsystemFaultAlarmOperatorCommand::Execute() {
    return RunSubsystemControl(NET_DVR_CLOSE_SUBSYSTEM_FAULT_ALARM, kNoArmKind,
                               "NET_DVR_RemoteControl:NET_DVR_CLOSE_SUBSYSTEM_FAULT_ALARM");
}

}  // namespace YKConfig

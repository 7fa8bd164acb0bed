#include "CSubsystemAwayOnGuardOperatorCommand.h"

#include "XRNetSDK.h"

namespace YKConfig {

int CSubsystemAwayOnGuardOperatorCommand::Execute() {
    return RunSubsystemControl(NET_DVR_ARM_ALARMHOST_SUBSYSTEM, kArmAway,
                               "NET_DVR_RemoteControl:NET_DVR_ARM_ALARMHOST_SUBSYSTEM");
}

}  // namespace YKConfig

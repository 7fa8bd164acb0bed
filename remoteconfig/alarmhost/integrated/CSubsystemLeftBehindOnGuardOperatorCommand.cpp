#include "CSubsystemLeftBehindOnGuardOperatorCommand.h"

#include "XRNetSDK.h"

namespace YKConfig {

int CSubsystemLeftBehindOnGuardOperatorCommand::Execute() {
    return RunSubsystemControl(NET_DVR_ARM_ALARMHOST_SUBSYSTEM, kArmStay,
                               "NET_DVR_RemoteControl:NET_DVR_ARM_ALARMHOST_SUBSYSTEM");
}

}  // namespace YKConfig

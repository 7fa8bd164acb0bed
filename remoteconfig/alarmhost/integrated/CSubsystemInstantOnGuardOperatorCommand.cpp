#include "CSubsystemInstantOnGuardOperatorCommand.h"

#include "XRNetSDK.h"

namespace YKConfig {

int CSubsystemInstantOnGuardOperatorCommand::Execute() {
    return RunSubsystemControl(NET_DVR_ARM_ALARMHOST_SUBSYSTEM, kArmInstant,
                               "NET_DVR_RemoteControl:NET_DVR_ARM_ALARMHOST_SUBSYSTEM");
}

}  // namespace YKConfig

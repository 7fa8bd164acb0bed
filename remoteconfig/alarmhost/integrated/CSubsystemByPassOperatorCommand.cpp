#include "CSubsystemByPassOperatorCommand.h"

#include "XRNetSDK.h"

namespace YKConfig {

int CSubsystemByPassOperatorCommand::Execute() {
    return RunSubsystemControl(NET_DVR_SET_SUBSYSTEM_BYPASS, kNoArmKind,
                               "NET_DVR_RemoteControl:NET_DVR_SET_SUBSYSTEM_BYPASS");
}

}  // namespace YKConfig

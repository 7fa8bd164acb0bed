#include "CSubsystemByPassResumeOperatorCommand.h"

#include "XRNetSDK.h"

namespace YKConfig {

int CSubsystemByPassResumeOperatorCommand::Execute() {
    return RunSubsystemControl(NET_DVR_CANCEL_SUBSYSTEM_BYPASS, kNoArmKind,
                               "NET_DVR_RemoteControl:NET_DVR_SET_SUBSYSTEM_BYPASS");
}

}  // namespace YKConfig

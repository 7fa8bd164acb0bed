#include "system/RemoteControlRules.h"

#include <cstring>

namespace YKConfig {

std::optional<int> RemoteControlRules::TypedDelay(const QString& text) {
    bool number = false;
    const int delay = text.trimmed().toInt(&number, 10);
    if (!number || delay < 0 || delay > kMaxDelay) {
        return std::nullopt;
    }
    return delay;
}

NET_DVR_REMOTECONTROL_ALARM_PARAM RemoteControlRules::ArmBlock(int command, int delay) {
    NET_DVR_REMOTECONTROL_ALARM_PARAM block;
    std::memset(&block, 0, sizeof(block));
    block.dwAlarm = 1;
    if (command == kArm) {
        block.wDelayTime = static_cast<WORD>(delay < 0 ? 0 : (delay > kMaxDelay ? kMaxDelay : delay));
    }
    return block;
}

NET_DVR_REMOTECONTROL_STUDY_PARAM RemoteControlRules::StudyBlock() {
    NET_DVR_REMOTECONTROL_STUDY_PARAM block;
    std::memset(&block, 0, sizeof(block));
    block.dwStudy = 1;
    return block;
}

NET_DVR_WIRELESS_ALARM_STUDY_PARAM RemoteControlRules::WirelessStudyBlock(int detector) {
    NET_DVR_WIRELESS_ALARM_STUDY_PARAM block;
    std::memset(&block, 0, sizeof(block));
    block.byIndex = static_cast<BYTE>(detector);
    return block;
}

}  // namespace YKConfig

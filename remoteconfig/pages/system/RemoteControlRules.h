#ifndef YK_CONFIG_PAGES_SYSTEM_REMOTECONTROLRULES_H
#define YK_CONFIG_PAGES_SYSTEM_REMOTECONTROLRULES_H

#include <optional>

#include <QString>

#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace YKConfig {

// The wireless remote control dialog without widgets: its commands and the
// blocks they send.
class RemoteControlRules {
public:
    static constexpr int kArm = 3205;
    static constexpr int kDisarm = 3206;
    static constexpr int kStudy = 3207;
    static constexpr int kWirelessStudy = 3208;
    // The delay row whose delay is typed in.
    static constexpr int kSelfDefinedDelay = -1;
    static constexpr int kMaxDelay = 300;
    static constexpr int kDetectors = 8;

    // The typed delay: none for an empty text or one outside 0 to 300.
    static std::optional<int> TypedDelay(const QString& text);

    // The arm or disarm block: the arm word 1 and, for an arm only, the delay.
    static NET_DVR_REMOTECONTROL_ALARM_PARAM ArmBlock(int command, int delay);
    static NET_DVR_REMOTECONTROL_STUDY_PARAM StudyBlock();
    static NET_DVR_WIRELESS_ALARM_STUDY_PARAM WirelessStudyBlock(int detector);
};

}  // namespace YKConfig

#endif

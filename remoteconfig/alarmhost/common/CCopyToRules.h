#ifndef YK_CONFIG_ALARMHOST_COMMON_CCOPYTORULES_H
#define YK_CONFIG_ALARMHOST_COMMON_CCOPYTORULES_H

#include <QString>
#include <QStringList>

#include <map>

#include "XRNetSDK.h"

namespace YKConfig {

// What a copy to other points carries and how its failures read, without a
// widget or a device.
class CCopyToRules {
public:
    // The zone settings a copy carries: detector and zone type, the recovery
    // report, the delay, the trigger and siren linkage, sensitivity and array
    // bypass. The target keeps its size, name, subsystem, module data and
    // number.
    static void CopyZone(const NET_DVR_ALARMIN_PARAM& source, NET_DVR_ALARMIN_PARAM& target);
    // The output delay and the block after the trigger's number; the target
    // keeps its size, name, number and module data.
    static void CopyTrigger(const NET_DVR_ALARMOUT_PARAM& source, NET_DVR_ALARMOUT_PARAM& target);

    // The sensors (0-based) whose copy failed in either of the two sensor
    // settings, which the panel numbers from 1; a sensor that failed in both
    // keeps the first setting's error.
    static std::map<int, int> SensorFailures(const std::map<int, int>& infoErrors,
                                             const std::map<int, int>& jointErrors);
    // One line per failed point (0-based, with the SDK's error), by number:
    // "Error: ", the kind, its number from 1 and the SDK's text.
    static QStringList FailureLines(const QString& typeText, const std::map<int, int>& errors);
};

}  // namespace YKConfig

#endif

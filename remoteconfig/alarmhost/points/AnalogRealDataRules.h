#ifndef YK_CONFIG_ALARMHOST_POINTS_ANALOGREALDATARULES_H
#define YK_CONFIG_ALARMHOST_POINTS_ANALOGREALDATARULES_H

#include <string>
#include <vector>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

struct SAnalogOption {
    QString text;
    int value = 0;
};

// One sensor reading as the page shows it.
struct SAnalogReading {
    QString absTime;
    QString name;
    int sensorType = 0;
    int alarmType = 0;
    int alarmMode = 0;
    QString value;
};

// An analog sensor's live reading without widgets.
class AnalogRealDataRules {
public:
    static constexpr int kNameBytes = 32;

    // Each list's entries for the panel's option words, in the words'
    // order; words the page does not know add nothing.
    static std::vector<SAnalogOption> SensorTypes(const std::vector<std::string>& tokens);
    static std::vector<SAnalogOption> AlarmTypes(const std::vector<std::string>& tokens);
    // A mode word is four limits, "H" for one that alarms upwards: its value
    // is the word read in base 2 with H as 1.
    static std::vector<SAnalogOption> AlarmModes(const std::vector<std::string>& tokens);
    static SAnalogReading Reading(const NET_DVR_SENSOR_ALARM& record);
};

}  // namespace YKConfig

#endif

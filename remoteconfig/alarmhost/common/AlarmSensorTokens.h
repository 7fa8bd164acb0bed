#ifndef YK_CONFIG_ALARMHOST_COMMON_ALARMSENSORTOKENS_H
#define YK_CONFIG_ALARMHOST_COMMON_ALARMSENSORTOKENS_H

#include <map>
#include <string>

#include "common/AlarmDeviceEnums.h"

namespace YKConfig {

// The capability words of an analog sensor's kind and alarm mode, and the
// values they stand for in the panel's records. Every page that lists them
// takes the values from here and shows them with its own texts.

// "none" 0 ... "residualChlorine" 15, "others" 255.
const std::map<std::string, tagSENSOR_TYPE>& SensorTypeTokens();
// The five modes the panel knows, "HHHH" 15 ... "LLLL" 0.
const std::map<std::string, EnumSensorAlarmMode>& SensorAlarmModeTokens();
// A mode word's four letters read as bits, the first the highest, "H" a
// set bit; -1 for a word that is not four of "H" and "L".
int SensorAlarmModeValue(const std::string& token);

}  // namespace YKConfig

#endif

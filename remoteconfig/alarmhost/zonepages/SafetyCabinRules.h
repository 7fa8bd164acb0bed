#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_SAFETYCABINRULES_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_SAFETYCABINRULES_H

#include <array>
#include <string>
#include <vector>

#include <QString>

#include "MinMaxAttributeElement.h"
#include "XRNetSDK.h"

namespace YKConfig {

struct SCabinOption {
    QString text;
    int value = 0;
};

// One number field of the person signal: shown when the capability gives
// its range, which its hint names.
struct SCabinRange {
    bool shown = false;
    int min = 0;
    int max = 0;
    QString tip;
};

// The cabin's four number fields, in the order Apply checks them.
enum ECabinField { kCabinTimeOut = 0, kCabinSensitivity, kCabinDelay, kCabinResponse, kCabinFields };

// The form's values: the chosen entries (-1: no entry chosen, or the list
// hidden) and the number fields as typed.
struct SCabinForm {
    int workMode = -1;
    bool workModeShown = false;
    int sensorType = -1;
    bool sensorTypeShown = false;
    std::array<QString, kCabinFields> numbers;
};

// The safety cabin's two records and the capability's words without
// widgets.
class SafetyCabinRules {
public:
    // The entries of the words the page knows, in the words' order.
    static std::vector<SCabinOption> WorkModes(const std::vector<std::string>& tokens);
    static std::vector<SCabinOption> SensorTypes(const std::vector<std::string>& tokens);
    static SCabinRange Range(const MinMaxAttributeElement& element);
    static SCabinForm View(const NET_DVR_SAFETYCABIN_WORK_MODE& mode,
                           const NET_DVR_SAFETYCABIN_PERSON_SIGNAL_CFG& person);
    // The first shown field below its minimum (an empty field counts as 0),
    // kCabinFields when none: values above the maximum the validator keeps
    // out.
    static int FirstBelowMinimum(const SCabinForm& form, const std::array<SCabinRange, kCabinFields>& ranges);
    // Only what is shown is written: a hidden or unchosen list, and a hidden
    // field, keep the panel's byte.
    static void Store(const SCabinForm& form, const std::array<SCabinRange, kCabinFields>& ranges,
                      NET_DVR_SAFETYCABIN_WORK_MODE& mode, NET_DVR_SAFETYCABIN_PERSON_SIGNAL_CFG& person);
};

}  // namespace YKConfig

#endif

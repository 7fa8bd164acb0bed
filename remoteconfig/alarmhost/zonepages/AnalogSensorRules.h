#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_ANALOGSENSORRULES_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_ANALOGSENSORRULES_H

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <QVariant>

#include "XRNetSDK.h"

namespace YKConfig {

class CAlarmDeviceNameResource;

class AlarmSensorConfig;
class AlarmSensorJointConfig;

// The sensor's number fields, in the order they are checked.
enum EAnalogField {
    kAnalogLow = 0,
    kAnalogHigh,
    kAnalogAlarm1,
    kAnalogAlarm2,
    kAnalogAlarm3,
    kAnalogAlarm4,
    kAnalogSensitive,
    kAnalogFields
};

// A field's range as the capability gives it (the sensitivity as a
// fraction); a range it does not give checks nothing.
struct SAnalogRange {
    bool given = false;
    double min = 0.0;
    double max = 0.0;
};

// What the capability makes of the number fields.
struct SAnalogLimits {
    std::array<SAnalogRange, kAnalogFields> ranges;
    // The measuring range is always shown; the alarm limits and the
    // sensitivity with their elements.
    std::array<bool, kAnalogFields> shown{};
};

// The sensor record as the form holds it: -1 where a list has no entry
// chosen (or is hidden), and the number fields as typed.
struct SAnalogSensorForm {
    bool enabled = false;
    bool valid = false;
    QString name;
    int type = -1;
    int mode = -1;
    std::array<QString, kAnalogFields> values;
    int standard = -1;
};

struct SAnalogRefusal {
    int field = -1;
    QString message;
    bool ok() const { return field < 0; }
};

enum class EAnalogLinkView { ByChannel, ByType };

// Which linkage kinds the panel offers, and the view a sensor opens in.
struct SAnalogLinkChoice {
    bool channelOutputs = false;
    bool channelSirens = false;
    bool typeOutputs = false;
    bool typeSirens = false;
    bool radios = false;
    EAnalogLinkView view = EAnalogLinkView::ByChannel;
};

// One analog sensor's parameters and linkage without widgets.
class AnalogSensorRules {
public:
    static constexpr int kNameBytes = 32;
    // The by-type linkage has bytes for the first 64 outputs and 8 sirens.
    static constexpr int kTypeOutputs = 64;
    static constexpr int kTypeSirens = NET_DVR_ALARMHOST_MAX_SIRENS;

    static SAnalogLimits Limits(const AlarmSensorConfig& ability);
    // The hint of a field's range: limits with 3 decimals, the sensitivity
    // as a percentage with 1.
    static QString Hint(EAnalogField field, const SAnalogLimits& limits);
    // The sensor types and alarm modes the capability's words give, in the
    // words' order; words without a value are left out.
    static void SensorTypeItems(const std::vector<std::string>& tokens, std::vector<QString>& texts,
                                std::vector<QVariant>& datas, const CAlarmDeviceNameResource* names);
    static void AlarmModeItems(const std::vector<std::string>& tokens, std::vector<QString>& texts,
                               std::vector<QVariant>& datas, const CAlarmDeviceNameResource* names);
    // The signal standards offered: "4~20mA" 0, "0~5V" 1.
    static std::vector<std::pair<QString, int>> Standards(const std::vector<std::string>& tokens);

    static SAnalogSensorForm View(const NET_DVR_SENSOR_INFO& record);
    // The form over the record: the name at most 32 bytes cut at its last
    // whole character, an unchosen list's byte and the standard's byte (when
    // `standardShown` is false) kept; every byte the page does not show kept.
    static void Store(const SAnalogSensorForm& form, bool standardShown, NET_DVR_SENSOR_INFO& record);
    // The first shown field outside the range the capability gives, or out
    // of order with its neighbour: lower limit above upper limit, a limit
    // above the next one shown. Equal neighbours pass.
    static SAnalogRefusal Check(const std::array<QString, kAnalogFields>& values, const SAnalogLimits& limits);
    // Why the panel cannot take the sensor's name, or nothing: a letter its
    // code page lacks would be stored as "?".
    static QString NameRefusal(const QString& name);

    static SAnalogLinkChoice LinkChoice(const AlarmSensorJointConfig& ability);
    // The rows of a by-type table: "alarmLimitValue1" to "alarmLimitValue4"
    // are alarm types 1 to 4, "fault" is 5.
    static std::vector<std::pair<QString, int>> TypeRows(const std::vector<std::string>& tokens);
    // Alarm type t is bit t - 1 of a by-type byte.
    static bool TypeChecked(BYTE mask, int type);
    static BYTE TypeMask(const std::vector<std::pair<int, bool>>& rows);
    // The byte of the by-type field a selection stands for: the selector's
    // entry while it is shown, else the first; -1 past the field.
    static int TypeIndex(bool selectorShown, int selected, int capacity);
    // The outputs the by-type selector lists.
    static int TypeOutputItems(int outputs);
};

}  // namespace YKConfig

#endif

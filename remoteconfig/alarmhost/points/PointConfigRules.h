#ifndef YK_CONFIG_ALARMHOST_POINTS_POINTCONFIGRULES_H
#define YK_CONFIG_ALARMHOST_POINTS_POINTCONFIGRULES_H

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QString>

#include "MinMaxAttributeElement.h"
#include "MinMaxAttributeElementF.h"
#include "XRNetSDK.h"

namespace YKConfig {

class AlarmGetVaribleList;
class AlarmPointConfig;

struct SPointOption {
    QString text;
    int value = 0;
};

// The point's number fields, in the order Set checks them.
enum EPointField {
    kPointNumber = 0,
    kPointRangeLower,
    kPointRangeUpper,
    kPointLimit1,
    kPointLimit2,
    kPointLimit3,
    kPointLimit4,
    kPointSensitivity,
    kPointFields
};

// A field's range in the unit the point keeps it in: the point number as
// it is, the measured values in thousandths, the sensitivity in tenths of a
// percent. A field whose capability element is absent has the range 0..0
// and refuses every value.
struct SPointRange {
    bool given = false;
    bool integer = false;
    int decimals = 0;
    int64_t min = 0;
    int64_t max = 0;
};

// What the capability makes of the page.
struct SPointLimits {
    std::array<SPointRange, kPointFields> ranges;
    bool describe = false;
    bool osd = false;
    std::vector<SPointOption> alarmModes;
    bool alarmModeGiven = false;
};

// The point as Get shows it. The measurement fields are filled for a
// sensor point only.
struct SPointView {
    QString description;
    int variableType = 0;
    bool sensor = false;
    std::array<QString, kPointFields> values;
    int alarmMode = 0;
    uint32_t osdMask = 0;
};

// One edit of the form: whether it is shown, and its text.
struct SPointEdit {
    bool shown = false;
    QString text;
};

// The form as Set reads it; -1 or 0 where a list has no current entry.
struct SPointForm {
    std::array<SPointEdit, kPointFields> edits;
    SPointEdit description;
    bool typeShown = false;
    int variableType = 0;
    bool modeShown = false;
    int alarmMode = 0;
    bool osdShown = false;
    std::vector<int> osdValues;
    std::vector<bool> osdTicked;
};

struct SPointRefusal {
    int field = -1;
    QString message;
    // The field's own check told the operator already.
    bool shown = false;
    bool Refused() const { return field >= 0; }
};

// The capability element a number field takes its range from: the point
// number's whole one, or a decimal one kept with `decimals` fraction
// digits after scaling by `factor`.
struct SPointElement {
    const MinMaxAttributeElement* whole = nullptr;
    const MinMaxAttributeElementF* decimal = nullptr;
    int decimals = 0;
    double factor = 1.0;
};

// The measuring points page without widgets: the condition a point or a
// channel is asked by, the lists and ranges the capability gives, the
// point's fields as shown and what Set writes.
class PointConfigRules {
public:
    static constexpr int kLocalSensor = 1;
    static constexpr int kLocalSwitch = 2;
    static constexpr int kRs485Channel = 3;
    static constexpr int kSensorVariable = 1;
    static constexpr int kSwitchVariable = 2;
    // The point's bytes a switch point does not use: 40 to 103.
    static constexpr size_t kMeasureFirst = 40;
    static constexpr size_t kMeasureEnd = 104;

    // The 80 bytes that name a channel (variable 0: its variable list) or a
    // point, zeroed beyond the fields named.
    static NET_DVR_INPUT_INFO Condition(int channelType, int channel, int slot, int variable);

    // The channel types the variable list offers, in the page's order.
    static std::vector<SPointOption> ChannelTypes(const AlarmGetVaribleList& ability);
    // The variable types the option words give, in the words' order.
    static std::vector<SPointOption> VariableTypes(const std::vector<std::string>& tokens);
    // The alarm modes the option words give, in the words' order; words of
    // no mode add nothing.
    static std::vector<SPointOption> AlarmModes(const std::vector<std::string>& tokens);
    // How many channels a type lists: sensors for local sensors, switches
    // for local switches, RS-485 ports for anything else.
    static int ChannelCount(int channelType, int sensors, int switches, int rs485);
    // Channel types 1 and 3 and sensor variables edit a measurement; 2 a
    // switch. Another type changes nothing.
    static bool MeasurementMode(int type) { return type == kLocalSensor || type == kRs485Channel; }
    static bool SwitchMode(int type) { return type == kLocalSwitch; }
    // Which of the four alarm limits a variable's limit line type shows:
    // 0 none, 1 limits 1 and 2, 2 all four; another type keeps `shown`.
    static std::array<bool, 4> LimitRows(int limitLineType, const std::array<bool, 4>& shown);

    static SPointLimits Limits(const AlarmPointConfig& ability);
    // The element of `field` (an EPointField) in the capability, which
    // outlives the answer.
    static SPointElement ElementOf(const AlarmPointConfig& ability, int field);
    static SPointRange IntegerRange(const MinMaxAttributeElement& element);
    // The element's range times `factor`, kept with `decimals` fraction
    // digits: limits with 3, the sensitivity (a fraction shown as a
    // percentage) with 1.
    static SPointRange DecimalRange(const MinMaxAttributeElementF& element, int decimals, double factor = 1.0);
    // "<min>~<max>", with the range's fraction digits.
    static QString RangeText(const SPointRange& range);
    // Reads the text as the field keeps it (an unsigned number, or a
    // decimal rounded to the range's unit; no number reads as 0) and tells
    // whether it lies in the range.
    static bool InRange(const QString& text, const SPointRange& range, int64_t* value);

    static SPointView View(const NET_DVR_ALARM_POINT_CFG& record);
    // Puts the shown fields over the point read from the panel, in the order
    // the page checks them; the first field outside its range, or out of
    // order with its neighbour, refuses and leaves `record` as it was.
    // `check`, when given, checks each field before it is read, and tells
    // the operator itself when it fails.
    static SPointRefusal Store(const SPointForm& form, const SPointLimits& limits, NET_DVR_ALARM_POINT_CFG& record,
                               const std::function<bool(int field)>& check = {});
};

}  // namespace YKConfig

#endif

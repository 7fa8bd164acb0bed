/*
 * Turns an analog sensor's capability and records into what a form shows, and a filled form back
 * into record bytes, without touching a widget. Limits reads the ranges, Hint words them and Check
 * holds typed values against them. View and Store are a pair: the sensitivity is a fraction in the
 * record and a percentage in the form, so both convert it, and Check expects the form's units. The
 * linkage functions map alarm types to the bits of one byte. Nothing is remembered between calls.
 */
#include "zonepages/AnalogSensorRules.h"

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <map>

#include <QCoreApplication>

#include "AlarmHostAbility.h"
#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"
#include "common/AlarmHostPageHelper.h"
#include "common/AlarmSensorTokens.h"

namespace YKConfig {

namespace {

// The context must be the one named in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
// translation and returns the English text.
QString AnalogText(const char* text) { return QCoreApplication::translate("YKConfig::CAnalogConfig", text); }

// clang-format off
const char* const kAnalogHints[kAnalogFields] = {
    QT_TRANSLATE_NOOP("YKConfig::CAnalogConfig", "Measurement Lower Limit range is %1-%2."),
    QT_TRANSLATE_NOOP("YKConfig::CAnalogConfig", "Measurement Upper Limit range is %1-%2."),
    QT_TRANSLATE_NOOP("YKConfig::CAnalogConfig", "Alarm Limit1 range is %1-%2."),
    QT_TRANSLATE_NOOP("YKConfig::CAnalogConfig", "Alarm Limit2 range is %1-%2."),
    QT_TRANSLATE_NOOP("YKConfig::CAnalogConfig", "Alarm Limit3 range is %1-%2."),
    QT_TRANSLATE_NOOP("YKConfig::CAnalogConfig", "Alarm Limit4 range is %1-%2."),
    QT_TRANSLATE_NOOP("YKConfig::CAnalogConfig", "Sensor Sensitive range from %1% to %2%."),
};
// One entry for each pair of neighbouring limits, three pairs for four limits, so Check indexes it
// by field - kAnalogAlarm1.
const char* const kAnalogOrder[] = {
    QT_TRANSLATE_NOOP("YKConfig::CAnalogConfig", "Alarm Limit1 can't greater than Alarm Limit2."),
    QT_TRANSLATE_NOOP("YKConfig::CAnalogConfig", "Alarm Limit2 can't greater than Alarm Limit3."),
    QT_TRANSLATE_NOOP("YKConfig::CAnalogConfig", "Alarm Limit3 can't greater than Alarm Limit4."),
};
// clang-format on

SAnalogRange AnalogRangeOf(const MinMaxAttributeElementF& element) {
    return {element.m_bCapable, static_cast<double>(element.m_fMin), static_cast<double>(element.m_fMax)};
}

// A measuring range is two attributes without a present flag: both 0 is
// none.
SAnalogRange AnalogMeasureOf(double min, double max) { return {min != 0.0 || max != 0.0, min, max}; }

// Ranges and values compare as shown: a float range's 0.1 is 10.0 %, not
// the float's 10.0000001 %.
double AnalogRounded(double value, int decimals) {
    // With 1 decimal the scale is 10: a value of 10.0000001 becomes 100.000001, rounds to 100 and
    // returns as 10.0.
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// These two must agree with what View prints and Store divides by: the sensitivity as a percentage
// with 1 decimal, the other fields unscaled with 3.
int AnalogDecimals(int field) { return field == kAnalogSensitive ? 1 : 3; }
double AnalogScale(int field) { return field == kAnalogSensitive ? 100.0 : 1.0; }

}  // namespace

SAnalogLimits AnalogSensorRules::Limits(const AlarmSensorConfig& ability) {
    SAnalogLimits limits;
    limits.ranges[kAnalogLow] = AnalogMeasureOf(ability.measureLowMin, ability.measureLowMax);
    limits.ranges[kAnalogHigh] = AnalogMeasureOf(ability.measureHighMin, ability.measureHighMax);
    limits.ranges[kAnalogAlarm1] = AnalogRangeOf(ability.alarmLimitValue1);
    limits.ranges[kAnalogAlarm2] = AnalogRangeOf(ability.alarmLimitValue2);
    limits.ranges[kAnalogAlarm3] = AnalogRangeOf(ability.alarmLimitValue3);
    limits.ranges[kAnalogAlarm4] = AnalogRangeOf(ability.alarmLimitValue4);
    limits.ranges[kAnalogSensitive] = AnalogRangeOf(ability.sensitive);
    // A measuring field stays on the page even without a range. Check then skips its range test
    // but still compares the lower limit with the upper one.
    limits.shown[kAnalogLow] = true;
    limits.shown[kAnalogHigh] = true;
    // The loop runs past the four alarm limits to the sensitivity, which is the last field before
    // kAnalogFields.
    for (int field = kAnalogAlarm1; field < kAnalogFields; ++field) {
        limits.shown[static_cast<size_t>(field)] = limits.ranges[static_cast<size_t>(field)].given;
    }
    return limits;
}

// kAnalogHints is indexed by the field, so its order must follow EAnalogField. A sensitivity range
// of 0.1 to 1 reads 10.0 and 100.0 in the text.
QString AnalogSensorRules::Hint(EAnalogField field, const SAnalogLimits& limits) {
    const SAnalogRange& range = limits.ranges[field];
    const int decimals = AnalogDecimals(field);
    const double scale = AnalogScale(field);
    return AnalogText(kAnalogHints[field])
        .arg(QString::number(range.min * scale, 'f', decimals))
        .arg(QString::number(range.max * scale, 'f', decimals));
}

void AnalogSensorRules::SensorTypeItems(const std::vector<std::string>& tokens, std::vector<QString>& texts,
                                        std::vector<QVariant>& datas, const CAlarmDeviceNameResource* names) {
    std::map<std::string, tagSENSOR_TYPE> map = SensorTypeTokens();
    InitSupportByAbilityUseNameRes(tokens, texts, datas, map, names);
}

void AnalogSensorRules::AlarmModeItems(const std::vector<std::string>& tokens, std::vector<QString>& texts,
                                       std::vector<QVariant>& datas, const CAlarmDeviceNameResource* names) {
    std::map<std::string, EnumSensorAlarmMode> map = SensorAlarmModeTokens();
    InitSupportByAbilityUseNameRes(tokens, texts, datas, map, names);
}

// The number is what goes into the record's standard byte. The comparison is exact, and a word
// that matches neither adds no row.
std::vector<std::pair<QString, int>> AnalogSensorRules::Standards(const std::vector<std::string>& tokens) {
    std::vector<std::pair<QString, int>> standards;
    for (const std::string& token : tokens) {
        if (token == "4~20mA") {
            standards.emplace_back(AnalogText("4~20mA"), 0);
        } else if (token == "0~5V") {
            standards.emplace_back(AnalogText("0~5V"), 1);
        }
    }
    return standards;
}

SAnalogSensorForm AnalogSensorRules::View(const NET_DVR_SENSOR_INFO& record) {
    SAnalogSensorForm form;
    form.enabled = record.byEnable != 0;
    form.valid = record.byValid != 0;
    form.name = DeviceFieldText(record.byName, true);
    form.type = record.byType;
    form.mode = record.byAlarmMode;
    // Listed in EAnalogField order, since the loop uses the field as the index.
    const float limits[] = {record.fMeasureLow, record.fMeasureHigh, record.fAlarm1,
                            record.fAlarm2,     record.fAlarm3,      record.fAlarm4};
    for (int field = kAnalogLow; field <= kAnalogAlarm4; ++field) {
        form.values[static_cast<size_t>(field)] = QString::number(static_cast<double>(limits[field]), 'f', 3);
    }
    // A stored 0.255 shows as 25.5.
    form.values[kAnalogSensitive] = QString::number(static_cast<double>(record.fSensitive) * 100.0, 'f', 1);
    form.standard = record.bySensorStandard;
    return form;
}

// Works over a record that already holds the panel's values: it writes the fields the form knows
// and leaves the rest as they came.
void AnalogSensorRules::Store(const SAnalogSensorForm& form, bool standardShown, NET_DVR_SENSOR_INFO& record) {
    record.dwSize = sizeof(record);
    record.byValid = form.valid ? 1 : 0;
    record.byEnable = form.enabled ? 1 : 0;
    StoreDeviceField(record.byName, form.name.trimmed(), true);
    // A cast of -1 would write 255, so an unchosen list leaves the byte alone.
    if (form.type >= 0) {
        record.byType = static_cast<BYTE>(form.type);
    }
    if (form.mode >= 0) {
        record.byAlarmMode = static_cast<BYTE>(form.mode);
    }
    // Text that is no number becomes 0, here as in Check.
    const auto number = [&form](int field) { return form.values[static_cast<size_t>(field)].toDouble(); };
    record.fMeasureLow = static_cast<float>(number(kAnalogLow));
    record.fMeasureHigh = static_cast<float>(number(kAnalogHigh));
    record.fAlarm1 = static_cast<float>(number(kAnalogAlarm1));
    record.fAlarm2 = static_cast<float>(number(kAnalogAlarm2));
    record.fAlarm3 = static_cast<float>(number(kAnalogAlarm3));
    record.fAlarm4 = static_cast<float>(number(kAnalogAlarm4));
    // The way back from View's percentage: 25.5 is stored as 0.255.
    record.fSensitive = static_cast<float>(number(kAnalogSensitive) / 100.0);
    if (standardShown && form.standard >= 0) {
        record.bySensorStandard = static_cast<BYTE>(form.standard);
    }
}

QString AnalogSensorRules::NameRefusal(const QString& name) {
    // Trimmed as Store trims it, so the text tested is the text to be stored.
    if (CanEncodeText(name.trimmed(), true)) {
        return QString();
    }
    return AnalogText(
        QT_TRANSLATE_NOOP("YKConfig::CAnalogConfig", "The sensor name contains characters the device cannot store."));
}

// Expects the texts in the form's units, the sensitivity as a percentage. The first breach ends
// the check, so the order of the tests decides which field the user is told about.
SAnalogRefusal AnalogSensorRules::Check(const std::array<QString, kAnalogFields>& values, const SAnalogLimits& limits) {
    const auto number = [&values](int field) {
        return AnalogRounded(values[static_cast<size_t>(field)].toDouble(), AnalogDecimals(field));
    };
    const auto outside = [&](int field) {
        const SAnalogRange& range = limits.ranges[static_cast<size_t>(field)];
        if (!limits.shown[static_cast<size_t>(field)] || !range.given) {
            return false;
        }
        const double scale = AnalogScale(field);
        const int decimals = AnalogDecimals(field);
        const double value = number(field);
        // Both bounds are scaled and rounded like the value. Unrounded, a float minimum of 0.1
        // would come out slightly above 10 and refuse a typed 10.0, the very limit the hint names.
        // A value equal to a bound passes.
        return value < AnalogRounded(range.min * scale, decimals) || value > AnalogRounded(range.max * scale, decimals);
    };
    const auto refuse = [](int field, const QString& message) { return SAnalogRefusal{field, message}; };
    if (outside(kAnalogLow)) {
        return refuse(kAnalogLow, Hint(kAnalogLow, limits));
    }
    if (outside(kAnalogHigh)) {
        return refuse(kAnalogHigh, Hint(kAnalogHigh, limits));
    }
    // Runs even when the capability gives no measuring range.
    if (number(kAnalogLow) > number(kAnalogHigh)) {
        return refuse(kAnalogLow, AnalogText("Measurement Lower Limit can't greater than Upper Limit."));
    }
    for (int field = kAnalogAlarm1; field <= kAnalogAlarm4; ++field) {
        if (outside(field)) {
            return refuse(field, Hint(static_cast<EAnalogField>(field), limits));
        }
    }
    // Compares direct neighbours, after the four ranges have passed. With Limit 2 hidden neither
    // of its pairs is tested, and Limit 1 is not held against Limit 3.
    for (int field = kAnalogAlarm1; field < kAnalogAlarm4; ++field) {
        const bool both = limits.shown[static_cast<size_t>(field)] && limits.shown[static_cast<size_t>(field + 1)];
        if (both && number(field) > number(field + 1)) {
            return refuse(field, AnalogText(kAnalogOrder[field - kAnalogAlarm1]));
        }
    }
    if (outside(kAnalogSensitive)) {
        return refuse(kAnalogSensitive, Hint(kAnalogSensitive, limits));
    }
    // The default refusal has field -1, which ok() reads as passed.
    return {};
}

SAnalogLinkChoice AnalogSensorRules::LinkChoice(const AlarmSensorJointConfig& ability) {
    SAnalogLinkChoice choice;
    choice.channelOutputs = ability.sensorJointAlarmout.m_bCapable;
    choice.channelSirens = ability.sensorJointSiren.m_bCapable;
    choice.typeOutputs = ability.sensorAlarmTypeJointAlarmOut.m_bCapable;
    choice.typeSirens = ability.sensorAlarmTypeJointSiren.m_bCapable;
    const bool byChannel = choice.channelOutputs || choice.channelSirens;
    const bool byType = choice.typeOutputs || choice.typeSirens;
    // The radio buttons are offered when there are two views to choose between. With neither kind
    // the view falls to ByChannel, and the four flags are false.
    choice.radios = byChannel && byType;
    choice.view = byType && !byChannel ? EAnalogLinkView::ByType : EAnalogLinkView::ByChannel;
    return choice;
}

std::vector<std::pair<QString, int>> AnalogSensorRules::TypeRows(const std::vector<std::string>& tokens) {
    // clang-format off
    static const struct {
        const char* token;
        const char* text;
        int type;
    } kTypes[] = {
        {"alarmLimitValue1", QT_TRANSLATE_NOOP("YKConfig::CAnalogConfig", "Limit 1"), 1},
        {"alarmLimitValue2", QT_TRANSLATE_NOOP("YKConfig::CAnalogConfig", "Limit 2"), 2},
        {"alarmLimitValue3", QT_TRANSLATE_NOOP("YKConfig::CAnalogConfig", "Limit 3"), 3},
        {"alarmLimitValue4", QT_TRANSLATE_NOOP("YKConfig::CAnalogConfig", "Limit 4"), 4},
        {"fault", QT_TRANSLATE_NOOP("YKConfig::CAnalogConfig", "Fault"), 5},
    };
    // clang-format on
    std::vector<std::pair<QString, int>> rows;
    // Rows follow the capability's order, not that of kTypes, and a word missing from kTypes adds
    // none.
    for (const std::string& token : tokens) {
        for (const auto& entry : kTypes) {
            if (token == entry.token) {
                rows.emplace_back(AnalogText(entry.text), entry.type);
                break;
            }
        }
    }
    return rows;
}

// A byte of 18 has bits 1 and 4 set, so types 2 and 5 are checked. The range test comes first
// because type 0 would shift by a negative count.
bool AnalogSensorRules::TypeChecked(BYTE mask, int type) {
    return type >= 1 && type <= 8 && (mask & (1u << (type - 1))) != 0;
}

// The byte is built from 0, not over an old one: types 2 and 5 checked give 2 + 16 = 18, and a
// type without a row comes out clear.
BYTE AnalogSensorRules::TypeMask(const std::vector<std::pair<int, bool>>& rows) {
    unsigned int mask = 0;
    for (const auto& row : rows) {
        if (row.second && row.first >= 1 && row.first <= 8) {
            mask |= 1u << (row.first - 1);
        }
    }
    return static_cast<BYTE>(mask);
}

int AnalogSensorRules::TypeIndex(bool selectorShown, int selected, int capacity) {
    // Without a selector there is nothing to choose, so byte 0 is used whatever was selected.
    const int index = selectorShown ? selected : 0;
    return index >= 0 && index < capacity ? index : -1;
}

// 70 outputs give 64 entries, and a negative count gives 0.
int AnalogSensorRules::TypeOutputItems(int outputs) { return std::max(0, std::min(outputs, kTypeOutputs)); }

}  // namespace YKConfig

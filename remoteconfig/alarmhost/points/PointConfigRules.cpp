#include "points/PointConfigRules.h"

#include <cmath>
#include <cstring>

#include <QCoreApplication>

#include "AlarmHostAbility.h"
#include "Public/DeviceFieldText.h"
#include "common/AlarmSensorTokens.h"
#include "common/CheckListMask.h"
#include "common/ScaledDecimal.h"

namespace YKConfig {

namespace {

constexpr char kPointContext[] = "YKConfig::PointConfigWidget";

QString PointText(const char* text) { return QCoreApplication::translate(kPointContext, text); }

// clang-format off
const char* const kPointModeWords[] = {
    QT_TRANSLATE_NOOP("YKConfig::PointConfigWidget", "HHHH"),
    QT_TRANSLATE_NOOP("YKConfig::PointConfigWidget", "HHHL"),
    QT_TRANSLATE_NOOP("YKConfig::PointConfigWidget", "HHLL"),
    QT_TRANSLATE_NOOP("YKConfig::PointConfigWidget", "HLLL"),
    QT_TRANSLATE_NOOP("YKConfig::PointConfigWidget", "LLLL"),
};
// The pairs Set keeps in order: the first field, the second, and the text
// shown at the first.
const struct {
    EPointField first;
    EPointField second;
    const char* message;
} kPointOrder[] = {
    {kPointRangeLower, kPointRangeUpper,
     QT_TRANSLATE_NOOP("YKConfig::PointConfigWidget", "Measurement Lower Limit can't greater than Upper Limit.")},
    {kPointLimit1, kPointLimit2,
     QT_TRANSLATE_NOOP("YKConfig::PointConfigWidget", "Alarm Limit1 can't greater than Alarm Limit2.")},
    {kPointLimit2, kPointLimit3,
     QT_TRANSLATE_NOOP("YKConfig::PointConfigWidget", "Alarm Limit2 can't greater than Alarm Limit3.")},
    {kPointLimit3, kPointLimit4,
     QT_TRANSLATE_NOOP("YKConfig::PointConfigWidget", "Alarm Limit3 can't greater than Alarm Limit4.")},
};
// clang-format on

int PointUnit(int decimals) {
    int unit = 1;
    for (int i = 0; i < decimals; ++i) {
        unit *= 10;
    }
    return unit;
}

QString PointRangeEnd(int64_t value, int decimals) {
    if (decimals == 0) {
        return QString::number(value);
    }
    return ScaledDecimalText(static_cast<int>(value), PointUnit(decimals));
}

// The record's field a number field is stored in; the point number is
// unsigned and goes apart.
int* PointMeasureField(NET_DVR_ALARM_POINT_CFG& record, int field) {
    switch (field) {
        case kPointRangeLower:
            return &record.iMeasureLow;
        case kPointRangeUpper:
            return &record.iMeasureHigh;
        case kPointLimit1:
        case kPointLimit2:
        case kPointLimit3:
        case kPointLimit4:
            return &record.iAlarmLimit[field - kPointLimit1];
        default:
            return nullptr;
    }
}

}  // namespace

NET_DVR_INPUT_INFO PointConfigRules::Condition(int channelType, int channel, int slot, int variable) {
    NET_DVR_INPUT_INFO condition;
    std::memset(&condition, 0, sizeof(condition));
    condition.dwSize = sizeof(condition);
    condition.byChannelType = static_cast<BYTE>(channelType);
    condition.dwChannel = static_cast<DWORD>(channel);
    condition.dwSlot = static_cast<DWORD>(slot);
    condition.dwVariableNo = static_cast<DWORD>(variable);
    return condition;
}

std::vector<SPointOption> PointConfigRules::ChannelTypes(const AlarmGetVaribleList& ability) {
    std::vector<SPointOption> types;
    if (ability.LocalSensorChannel.m_bCapable) {
        types.push_back({PointText(QT_TRANSLATE_NOOP("YKConfig::PointConfigWidget", "Local Sensor")), kLocalSensor});
    }
    if (ability.LocalSwitchChannel.m_bCapable) {
        types.push_back({PointText(QT_TRANSLATE_NOOP("YKConfig::PointConfigWidget", "Local Switch")), kLocalSwitch});
    }
    if (ability.RS485Channel.m_bCapable) {
        types.push_back({PointText(QT_TRANSLATE_NOOP("YKConfig::PointConfigWidget", "485 Channel")), kRs485Channel});
    }
    return types;
}

std::vector<SPointOption> PointConfigRules::VariableTypes(const std::vector<std::string>& tokens) {
    std::vector<SPointOption> types;
    for (const std::string& token : tokens) {
        if (token == "sensor") {
            types.push_back({PointText(QT_TRANSLATE_NOOP("YKConfig::PointConfigWidget", "Sensor")), kSensorVariable});
        } else if (token == "switch") {
            types.push_back({PointText(QT_TRANSLATE_NOOP("YKConfig::PointConfigWidget", "Switch")), kSwitchVariable});
        }
    }
    return types;
}

std::vector<SPointOption> PointConfigRules::AlarmModes(const std::vector<std::string>& tokens) {
    std::vector<SPointOption> modes;
    const std::map<std::string, EnumSensorAlarmMode>& known = SensorAlarmModeTokens();
    for (const std::string& token : tokens) {
        const auto found = known.find(token);
        if (found == known.end()) {
            continue;
        }
        for (const char* word : kPointModeWords) {
            if (token == word) {
                modes.push_back({PointText(word), static_cast<int>(found->second)});
            }
        }
    }
    return modes;
}

int PointConfigRules::ChannelCount(int channelType, int sensors, int switches, int rs485) {
    if (channelType == kLocalSensor) {
        return sensors;
    }
    if (channelType == kLocalSwitch) {
        return switches;
    }
    return rs485;
}

std::array<bool, 4> PointConfigRules::LimitRows(int limitLineType, const std::array<bool, 4>& shown) {
    switch (limitLineType) {
        case 0:
            return {false, false, false, false};
        case 1:
            return {true, true, false, false};
        case 2:
            return {true, true, true, true};
        default:
            return shown;
    }
}

SPointRange PointConfigRules::IntegerRange(const MinMaxAttributeElement& element) {
    SPointRange range;
    range.integer = true;
    range.given = element.m_bCapable;
    if (range.given) {
        range.min = element.m_nMin;
        range.max = element.m_nMax;
    }
    return range;
}

SPointRange PointConfigRules::DecimalRange(const MinMaxAttributeElementF& element, int decimals, double factor) {
    SPointRange range;
    range.decimals = decimals;
    range.given = element.m_bCapable;
    if (range.given) {
        // Kept in the field's unit, as the values are compared: the float
        // 0.1 is 10.0 %, not 10.0000001 %.
        const double unit = factor * PointUnit(decimals);
        range.min = std::llround(static_cast<double>(element.m_fMin) * unit);
        range.max = std::llround(static_cast<double>(element.m_fMax) * unit);
    }
    return range;
}

SPointElement PointConfigRules::ElementOf(const AlarmPointConfig& ability, int field) {
    const AlarmSensorPoint& sensor = ability.PointParam.SensorPoint;
    switch (field) {
        case kPointNumber:
            return {&ability.pointNo, nullptr, 0, 1.0};
        case kPointRangeLower:
            return {nullptr, &sensor.measureLow, 3, 1.0};
        case kPointRangeUpper:
            return {nullptr, &sensor.measureHigh, 3, 1.0};
        case kPointLimit1:
            return {nullptr, &sensor.alarmLimitValue1, 3, 1.0};
        case kPointLimit2:
            return {nullptr, &sensor.alarmLimitValue2, 3, 1.0};
        case kPointLimit3:
            return {nullptr, &sensor.alarmLimitValue3, 3, 1.0};
        case kPointLimit4:
            return {nullptr, &sensor.alarmLimitValue4, 3, 1.0};
        default:
            // A fraction shown as a percentage.
            return {nullptr, &sensor.sensitive, 1, 100.0};
    }
}

SPointLimits PointConfigRules::Limits(const AlarmPointConfig& ability) {
    const AlarmSensorPoint& sensor = ability.PointParam.SensorPoint;
    SPointLimits limits;
    for (int field = kPointNumber; field < kPointFields; ++field) {
        const SPointElement element = ElementOf(ability, field);
        limits.ranges[static_cast<size_t>(field)] =
            element.whole != nullptr ? IntegerRange(*element.whole)
                                     : DecimalRange(*element.decimal, element.decimals, element.factor);
    }
    limits.describe = ability.pointDescribe;
    limits.osd = sensor.osd;
    limits.alarmModeGiven = !sensor.alarmMode.m_options.empty();
    limits.alarmModes = AlarmModes(sensor.alarmMode.m_options);
    return limits;
}

QString PointConfigRules::RangeText(const SPointRange& range) {
    return QStringLiteral("%1~%2").arg(PointRangeEnd(range.min, range.decimals),
                                       PointRangeEnd(range.max, range.decimals));
}

bool PointConfigRules::InRange(const QString& text, const SPointRange& range, int64_t* value) {
    int64_t read = 0;
    if (range.integer) {
        bool ok = false;
        const uint number = text.trimmed().toUInt(&ok);
        read = ok ? number : 0;
    } else {
        int scaled = 0;
        read = ScaledDecimalValue(text, PointUnit(range.decimals), &scaled) ? scaled : 0;
    }
    if (value != nullptr) {
        *value = read;
    }
    return range.given && range.min <= read && read <= range.max;
}

SPointView PointConfigRules::View(const NET_DVR_ALARM_POINT_CFG& record) {
    SPointView view;
    view.values[kPointNumber] = QString::number(record.dwPointNo);
    view.description = DeviceFieldText(record.byPointDescribe, false);
    view.variableType = record.byVariableType;
    view.sensor = record.byVariableType == kSensorVariable;
    if (!view.sensor) {
        return view;
    }
    NET_DVR_ALARM_POINT_CFG copy = record;
    for (int field = kPointRangeLower; field <= kPointLimit4; ++field) {
        view.values[static_cast<size_t>(field)] = ScaledDecimalText(*PointMeasureField(copy, field), 1000);
    }
    // Unsigned on the panel: a value past the int range is shown as the
    // number it is.
    view.values[kPointSensitivity] = record.dwSensitivity <= 0x7FFFFFFFu
                                         ? ScaledDecimalText(static_cast<int>(record.dwSensitivity), 10)
                                         : QString::number(record.dwSensitivity / 10.0, 'f', 1);
    view.alarmMode = record.byAlarmMode;
    view.osdMask = record.dwOsdMask;
    return view;
}

SPointRefusal PointConfigRules::Store(const SPointForm& form, const SPointLimits& limits,
                                      NET_DVR_ALARM_POINT_CFG& record,
                                      const std::function<bool(int field)>& fieldCheck) {
    NET_DVR_ALARM_POINT_CFG point = record;
    std::array<int64_t, kPointFields> read{};
    const auto check = [&](int field, SPointRefusal* refusal) {
        const SPointRange& range = limits.ranges[static_cast<size_t>(field)];
        if (fieldCheck && !fieldCheck(field)) {
            *refusal = {field, RangeText(range), true};
            return false;
        }
        if (!InRange(form.edits[static_cast<size_t>(field)].text, range, &read[static_cast<size_t>(field)])) {
            *refusal = {field, RangeText(range)};
            return false;
        }
        return true;
    };
    const auto shown = [&form](int field) { return form.edits[static_cast<size_t>(field)].shown; };
    SPointRefusal refusal;
    if (shown(kPointNumber)) {
        if (!check(kPointNumber, &refusal)) {
            return refusal;
        }
        point.dwPointNo = static_cast<DWORD>(read[kPointNumber]);
    }
    if (form.description.shown) {
        StoreDeviceField(point.byPointDescribe, form.description.text, true);
    }
    if (form.typeShown) {
        point.byVariableType = static_cast<BYTE>(form.variableType);
        if (form.variableType == kSensorVariable) {
            size_t order = 0;
            for (int field = kPointRangeLower; field <= kPointLimit4; ++field) {
                if (shown(field)) {
                    if (!check(field, &refusal)) {
                        return refusal;
                    }
                    *PointMeasureField(point, field) = static_cast<int>(read[static_cast<size_t>(field)]);
                }
                // Each pair is compared once its second field was read: the
                // range after its upper end, limit k after limit k + 1.
                while (order < sizeof(kPointOrder) / sizeof(kPointOrder[0]) && kPointOrder[order].second == field) {
                    const auto& pair = kPointOrder[order++];
                    if (shown(pair.first) && shown(pair.second) &&
                        *PointMeasureField(point, pair.first) > *PointMeasureField(point, pair.second)) {
                        return {pair.first, PointText(pair.message)};
                    }
                }
            }
            if (form.modeShown) {
                point.byAlarmMode = static_cast<BYTE>(form.alarmMode);
            }
            if (shown(kPointSensitivity)) {
                if (!check(kPointSensitivity, &refusal)) {
                    return refusal;
                }
                point.dwSensitivity = static_cast<DWORD>(read[kPointSensitivity]);
            }
            if (form.osdShown) {
                // Bits no row stands for keep what the panel holds.
                point.dwOsdMask = MaskFromRows(form.osdValues, form.osdTicked, point.dwOsdMask);
            }
        } else if (form.variableType == kSwitchVariable) {
            std::memset(reinterpret_cast<uint8_t*>(&point) + kMeasureFirst, 0, kMeasureEnd - kMeasureFirst);
        }
    }
    record = point;
    return {};
}

}  // namespace YKConfig

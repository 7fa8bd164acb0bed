#include "zonepages/SafetyCabinRules.h"

#include <QCoreApplication>

#include "common/AlarmHostPageHelper.h"

namespace YKConfig {

namespace {

struct SCabinToken {
    const char* token;
    int value;
};

template <size_t N>
std::vector<SCabinOption> CabinOptionsOf(const std::vector<std::string>& tokens, const SCabinToken (&table)[N]) {
    std::vector<SCabinOption> options;
    for (const std::string& token : tokens) {
        for (const SCabinToken& entry : table) {
            if (token == entry.token) {
                options.push_back(
                    {QCoreApplication::translate("YKConfig::CSafetyCabinConfiig", entry.token), entry.value});
                break;
            }
        }
    }
    return options;
}

// clang-format off
const SCabinToken kWorkModes[] = {
    {QT_TRANSLATE_NOOP("YKConfig::CSafetyCabinConfiig", "nobody-doorOpen"), 0},
    {QT_TRANSLATE_NOOP("YKConfig::CSafetyCabinConfiig", "nobody-doorLocked"), 1},
};
const SCabinToken kSensorTypes[] = {
    {QT_TRANSLATE_NOOP("YKConfig::CSafetyCabinConfiig", "infrared-shooting"), 0},
    {QT_TRANSLATE_NOOP("YKConfig::CSafetyCabinConfiig", "curtain-sensor"), 1},
};
// clang-format on

int CabinNumberOf(const QString& text) { return text.trimmed().toInt(); }

}  // namespace

std::vector<SCabinOption> SafetyCabinRules::WorkModes(const std::vector<std::string>& tokens) {
    return CabinOptionsOf(tokens, kWorkModes);
}

std::vector<SCabinOption> SafetyCabinRules::SensorTypes(const std::vector<std::string>& tokens) {
    return CabinOptionsOf(tokens, kSensorTypes);
}

SCabinRange SafetyCabinRules::Range(const MinMaxAttributeElement& element) {
    SCabinRange range;
    range.shown = element.m_bCapable;
    if (range.shown) {
        range.min = static_cast<int>(element.m_nMin);
        range.max = static_cast<int>(element.m_nMax);
        range.tip = BuildInputToolTipStr(range.min, range.max);
    }
    return range;
}

SCabinForm SafetyCabinRules::View(const NET_DVR_SAFETYCABIN_WORK_MODE& mode,
                                  const NET_DVR_SAFETYCABIN_PERSON_SIGNAL_CFG& person) {
    SCabinForm form;
    form.workMode = mode.byWorkMode;
    form.sensorType = person.bySensorType;
    form.numbers[kCabinTimeOut] = QString::number(person.byUseTimeOut);
    form.numbers[kCabinSensitivity] = QString::number(person.bySensitivity);
    form.numbers[kCabinDelay] = QString::number(person.wCurtainDelayTime);
    form.numbers[kCabinResponse] = QString::number(person.wCurtainResponseTime);
    return form;
}

int SafetyCabinRules::FirstBelowMinimum(const SCabinForm& form, const std::array<SCabinRange, kCabinFields>& ranges) {
    for (int field = 0; field < kCabinFields; ++field) {
        const SCabinRange& range = ranges[static_cast<size_t>(field)];
        if (range.shown && CabinNumberOf(form.numbers[static_cast<size_t>(field)]) < range.min) {
            return field;
        }
    }
    return kCabinFields;
}

void SafetyCabinRules::Store(const SCabinForm& form, const std::array<SCabinRange, kCabinFields>& ranges,
                             NET_DVR_SAFETYCABIN_WORK_MODE& mode, NET_DVR_SAFETYCABIN_PERSON_SIGNAL_CFG& person) {
    if (form.workModeShown && form.workMode >= 0) {
        mode.byWorkMode = static_cast<BYTE>(form.workMode);
    }
    if (form.sensorTypeShown && form.sensorType >= 0) {
        person.bySensorType = static_cast<BYTE>(form.sensorType);
    }
    const auto shown = [&ranges](ECabinField field) { return ranges[field].shown; };
    const auto number = [&form](ECabinField field) { return CabinNumberOf(form.numbers[field]); };
    if (shown(kCabinTimeOut)) {
        person.byUseTimeOut = static_cast<BYTE>(number(kCabinTimeOut));
    }
    if (shown(kCabinSensitivity)) {
        person.bySensitivity = static_cast<BYTE>(number(kCabinSensitivity));
    }
    if (shown(kCabinDelay)) {
        person.wCurtainDelayTime = static_cast<WORD>(number(kCabinDelay));
    }
    if (shown(kCabinResponse)) {
        person.wCurtainResponseTime = static_cast<WORD>(number(kCabinResponse));
    }
}

}  // namespace YKConfig

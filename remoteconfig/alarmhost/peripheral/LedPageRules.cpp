#include "peripheral/LedPageRules.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>
#include <QDateTime>

#include "alarmhost/LEDAbility.h"
#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"
#include "TouchedFields.h"

namespace YKConfig {

namespace {

QString LedText(const char* text) { return QCoreApplication::translate("YKConfig::CLedConfig", text); }

struct SLedToken {
    const char* token;
    const char* text;
    int value;
};

// clang-format off
const SLedToken kColors[] = {
    {"monochrome", QT_TRANSLATE_NOOP("YKConfig::CLedConfig", "monochrome"), 1},
    {"bicolour", QT_TRANSLATE_NOOP("YKConfig::CLedConfig", "double color"), 2},
    {"256GrayDualColor", QT_TRANSLATE_NOOP("YKConfig::CLedConfig", "256 gray dual color"), 3},
    {"fullcolor", QT_TRANSLATE_NOOP("YKConfig::CLedConfig", "full color"), 4},
};
const SLedToken kDataPolarities[] = {
    {"negative", QT_TRANSLATE_NOOP("YKConfig::CLedConfig", "negative"), 0},
    {"positive", QT_TRANSLATE_NOOP("YKConfig::CLedConfig", "positive"), 1},
};
const SLedToken kOEPolarities[] = {
    {"negative", QT_TRANSLATE_NOOP("YKConfig::CLedConfig", "low"), 0},
    {"positive", QT_TRANSLATE_NOOP("YKConfig::CLedConfig", "high"), 1},
};
const SLedToken kScanModes[] = {
    {"1/16", QT_TRANSLATE_NOOP("YKConfig::CLedConfig", "1/16"), 1},
    {"1/8", QT_TRANSLATE_NOOP("YKConfig::CLedConfig", "1/8"), 2},
    {"1/4", QT_TRANSLATE_NOOP("YKConfig::CLedConfig", "1/4"), 3},
    {"1/2", QT_TRANSLATE_NOOP("YKConfig::CLedConfig", "1/2"), 4},
    {"static", QT_TRANSLATE_NOOP("YKConfig::CLedConfig", "static"), 5},
};
// The panel stores the action as its place among the movements it knows,
// counted from 1 (the demo's screen holds 1 while it shows a still text).
const SLedToken kActions[] = {
    {"static", QT_TRANSLATE_NOOP("YKConfig::CLedConfig", "still"), 1},
    {"leftShift", QT_TRANSLATE_NOOP("YKConfig::CLedConfig", "move left"), 2},
    {"rightShift", QT_TRANSLATE_NOOP("YKConfig::CLedConfig", "move right"), 3},
    {"upShift", QT_TRANSLATE_NOOP("YKConfig::CLedConfig", "move up"), 4},
    {"downShift", QT_TRANSLATE_NOOP("YKConfig::CLedConfig", "move down"), 5},
};
// clang-format on

template <size_t N>
std::vector<SLedOption> OptionsOf(const std::vector<std::string>& tokens, const SLedToken (&table)[N]) {
    std::vector<SLedOption> options;
    for (const std::string& token : tokens) {
        for (const SLedToken& known : table) {
            if (token == known.token) {
                options.push_back({LedText(known.text), known.value});
                break;
            }
        }
    }
    return options;
}

int ListValue(int chosen, BYTE stored) { return chosen < 0 ? stored : chosen; }

BYTE ByteOf(int value) { return static_cast<BYTE>(std::min(255, std::max(0, value))); }

WORD WordOf(const QString& text) { return static_cast<WORD>(std::min(65535, std::max(0, text.trimmed().toInt()))); }

bool ValidIndex(int index, int count) { return index >= 0 && index < count; }

}  // namespace

std::vector<SLedOption> LedPageRules::ColorOptions(const std::vector<std::string>& tokens) {
    return OptionsOf(tokens, kColors);
}

std::vector<SLedOption> LedPageRules::DataPolarityOptions(const std::vector<std::string>& tokens) {
    return OptionsOf(tokens, kDataPolarities);
}

std::vector<SLedOption> LedPageRules::OEPolarityOptions(const std::vector<std::string>& tokens) {
    return OptionsOf(tokens, kOEPolarities);
}

std::vector<SLedOption> LedPageRules::ScanModeOptions(const std::vector<std::string>& tokens) {
    return OptionsOf(tokens, kScanModes);
}

std::vector<SLedOption> LedPageRules::ActionOptions(const std::vector<std::string>& tokens) {
    return OptionsOf(tokens, kActions);
}

std::vector<SLedOption> LedPageRules::SpeedOptions(unsigned int min, unsigned int max) {
    std::vector<SLedOption> options;
    if (max < min || max > 255) {
        return options;
    }
    for (unsigned int speed = min; speed <= max; ++speed) {
        options.push_back({QString::number(speed), static_cast<int>(speed)});
    }
    return options;
}

SLedScreenForm LedPageRules::ScreenForm(const NET_DVR_LED_SCREEN_CFG& record) {
    SLedScreenForm form;
    form.name = DeviceFieldText(record.sLEDName, true);
    form.color = record.byColor;
    form.dataPolarity = record.byDataPolarity;
    form.oePolarity = record.byOEPolarity;
    form.scanMode = record.byScanMode;
    form.width = QString::number(record.wLEDWidth);
    form.height = QString::number(record.wLEDHeight);
    return form;
}

SLedContentForm LedPageRules::ContentForm(const NET_DVR_LED_CONTENT_CFG& record) {
    SLedContentForm form;
    form.content = DeviceFieldText(record.sLEDContent, true);
    form.action = record.byContentAct;
    form.speed = record.byContentSpeed;
    form.stayTime = QString::number(record.byContentStayTime);
    return form;
}

int LedPageRules::TextBytes(const QString& text) {
    return static_cast<int>(ConvertFromUnicodeQString(text, true).size());
}

int LedPageRules::StayTimeValue(const QString& text) {
    const double value = text.trimmed().toDouble();
    return std::min(255, std::max(0, static_cast<int>(value)));
}

ELedField LedPageRules::FirstFailing(const SLedScreenForm& screen, const SLedContentForm& content,
                                     const SLedLimits& limits) {
    if (TextBytes(screen.name) < limits.nameMin) {
        return ELedField::Name;
    }
    if (screen.width.trimmed().toInt() < limits.widthMin) {
        return ELedField::Width;
    }
    if (screen.height.trimmed().toInt() < limits.heightMin) {
        return ELedField::Height;
    }
    if (TextBytes(content.content) < limits.contentMin) {
        return ELedField::Content;
    }
    // The minimum counts in whole units, as the byte stores them.
    if (content.stayTime.trimmed().toDouble() < static_cast<int>(limits.stayMin)) {
        return ELedField::StayTime;
    }
    return ELedField::None;
}

ELedField LedPageRules::FirstUnstorable(const SLedScreenForm& screen, bool screenRead, const SLedContentForm& content,
                                        bool contentRead) {
    if (screenRead && !CanEncodeText(screen.name, true)) {
        return ELedField::Name;
    }
    if (contentRead && !CanEncodeText(content.content, true)) {
        return ELedField::Content;
    }
    return ELedField::None;
}

QString LedPageRules::UnstorableText(ELedField field) {
    if (field == ELedField::Name) {
        return LedText(
            QT_TRANSLATE_NOOP("YKConfig::CLedConfig", "The LED name contains characters the device cannot store."));
    }
    return LedText(
        QT_TRANSLATE_NOOP("YKConfig::CLedConfig", "The display content contains characters the device cannot store."));
}

void LedPageRules::StoreScreen(const SLedScreenForm& form, NET_DVR_LED_SCREEN_CFG& record) {
    StoreDeviceField(record.sLEDName, form.name, true);
    record.byColor = ByteOf(ListValue(form.color, record.byColor));
    record.byDataPolarity = ByteOf(ListValue(form.dataPolarity, record.byDataPolarity));
    record.byOEPolarity = ByteOf(ListValue(form.oePolarity, record.byOEPolarity));
    record.byScanMode = ByteOf(ListValue(form.scanMode, record.byScanMode));
    record.wLEDWidth = WordOf(form.width);
    record.wLEDHeight = WordOf(form.height);
}

void LedPageRules::StoreContent(const SLedContentForm& form, NET_DVR_LED_CONTENT_CFG& record) {
    StoreDeviceField(record.sLEDContent, form.content, true);
    record.byContentAct = ByteOf(ListValue(form.action, record.byContentAct));
    record.byContentSpeed = ByteOf(ListValue(form.speed, record.byContentSpeed));
    record.byContentStayTime = ByteOf(StayTimeValue(form.stayTime));
}

int LedPageRules::SwitchEntryCount(unsigned int capability) {
    return static_cast<int>(std::min<unsigned int>(capability, NET_DVR_LED_SWITCH_ENTRIES));
}

int LedPageRules::SegmentCount(unsigned int capability) {
    return static_cast<int>(std::min<unsigned int>(capability, NET_DVR_LED_BRIGHTNESS_SEGMENTS));
}

SLedSwitchEntry LedPageRules::SwitchEntry(const NET_DVR_LED_SWITCH_TIME& record, int index) {
    SLedSwitchEntry entry;
    if (!ValidIndex(index, NET_DVR_LED_SWITCH_ENTRIES)) {
        return entry;
    }
    const NET_DVR_LED_SWITCH_ENTRY& stored = record.struTimeSwitch[index];
    entry.enabled = stored.byValid == 1;
    // An hour or minute past the day's shows as midnight, not as no time.
    const QTime on(stored.struTimeOn.byHour, stored.struTimeOn.byMinute);
    const QTime off(stored.struTimeOff.byHour, stored.struTimeOff.byMinute);
    entry.on = on.isValid() ? on : QTime(0, 0);
    entry.off = off.isValid() ? off : QTime(0, 0);
    return entry;
}

void LedPageRules::StoreSwitchEntry(const SLedSwitchEntry& entry, int index, NET_DVR_LED_SWITCH_TIME& record) {
    if (!ValidIndex(index, NET_DVR_LED_SWITCH_ENTRIES)) {
        return;
    }
    const SLedSwitchEntry shown = SwitchEntry(record, index);
    NET_DVR_LED_SWITCH_ENTRY& stored = record.struTimeSwitch[index];
    StoreSwitch(stored.byValid, entry.enabled, shown.enabled, BYTE{1}, BYTE{2});
    if (entry.on != shown.on) {
        stored.struTimeOn.byHour = ByteOf(entry.on.hour());
        stored.struTimeOn.byMinute = ByteOf(entry.on.minute());
    }
    if (entry.off != shown.off) {
        stored.struTimeOff.byHour = ByteOf(entry.off.hour());
        stored.struTimeOff.byMinute = ByteOf(entry.off.minute());
    }
}

int LedPageRules::Segment(const NET_DVR_LED_BRIGHTNESS_STEP& record, int index) {
    return ValidIndex(index, NET_DVR_LED_BRIGHTNESS_SEGMENTS) ? record.byValue[index] : 0;
}

void LedPageRules::StoreSegment(int value, int index, NET_DVR_LED_BRIGHTNESS_STEP& record, int min, int max) {
    if (ValidIndex(index, NET_DVR_LED_BRIGHTNESS_SEGMENTS) && value != SliderValue(record.byValue[index], min, max)) {
        record.byValue[index] = ByteOf(value);
    }
}

void LedPageRules::StoreScheduleEnable(bool shown, bool checked, NET_DVR_LED_BRIGHTNESS_STEP& record) {
    StoreSwitch(record.byValid, !shown || checked);
}

int LedPageRules::SliderValue(int stored, int min, int max) {
    // A slider whose top is below its bottom takes its bottom for both.
    return std::min(std::max(stored, min), std::max(min, max));
}

bool LedPageRules::ShowsPowerOn(const LEDAbility& led) {
    return led.LEDStatus.switchState.m_options.size() >= 2 && !led.LEDSwitch.manual;
}

int LedPageRules::SwitchCommand(bool powerShown, bool statusRead, const NET_DVR_LED_STATUS& status, bool checked) {
    if (!powerShown || !statusRead) {
        return 0;
    }
    if (checked == (status.bySwitchState == 1)) {
        return 0;
    }
    return checked ? NET_DVR_TURNON_LED : NET_DVR_TURNOFF_LED;
}

bool LedPageRules::SendsBrightness(bool sliderShown, bool statusRead, const NET_DVR_LED_STATUS& status, int value,
                                   int min, int max) {
    return sliderShown && statusRead && value != SliderValue(status.byBrightValue, min, max);
}

NET_DVR_LED_CONTROL LedPageRules::ControlBlock(int brightness) {
    NET_DVR_LED_CONTROL block;
    std::memset(&block, 0, sizeof(block));
    block.dwSize = sizeof(block);
    block.byBrightness = ByteOf(brightness);
    return block;
}

NET_DVR_TIME_EX LedPageRules::ClockRecord(const QDateTime& now) {
    NET_DVR_TIME_EX record;
    std::memset(&record, 0, sizeof(record));
    const QDate date = now.date();
    const QTime time = now.time();
    record.wYear = static_cast<WORD>(date.year());
    record.byMonth = ByteOf(date.month());
    record.byDay = ByteOf(date.day());
    record.byHour = ByteOf(time.hour());
    record.byMinute = ByteOf(time.minute());
    record.bySecond = ByteOf(time.second());
    return record;
}

}  // namespace YKConfig

#include "StreamConfig/CCDParamRules.h"

#include "Public/CameraImageTables.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace {

// Record bytes of the three settings behind the refresh and reboot signals.
static_assert(offsetof(NET_DVR_CAMERAPARAMCFG, byPowerLineFrequencyMode) == 116, "power line at 116");
static_assert(offsetof(NET_DVR_CAMERAPARAMCFG, byLocalOutPutMode) == 123, "local output at 123");
static_assert(offsetof(NET_DVR_CAMERAPARAMCFG, byLineCoding) == 125, "line coding at 125");

const char kCcdSavedSameFrequency[] = QT_TRANSLATE_NOOP("CCDParam", "Save successful!");
const char kCcdSavedNewFrequency[] = QT_TRANSLATE_NOOP("CCDParam", "Save successful.");
const char kCcdSaveFailed[] = QT_TRANSLATE_NOOP("CCDParam", "Save failed!");

}  // namespace

int CCDParamRules::EntryIndex(const Kelo7310::CameraPara& capability, unsigned int channel) {
    for (size_t i = 0; i < capability.ChannelList.size(); ++i) {
        if (capability.ChannelList[i].ChannelNumber == channel) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool CCDParamRules::SameRecord(const Record& a, const Record& b) { return std::memcmp(&a, &b, sizeof(Record)) == 0; }

bool CCDParamRules::CustomExposureTimeFits(const QString& text, const Kelo7310::MinMaxElement& limits) {
    bool ok = false;
    int value = text.toInt(&ok, 10);
    if (!ok) {
        value = 0;
    }
    return static_cast<int>(limits.m_nMin) <= value && value <= static_cast<int>(limits.m_nMax);
}

const char* CCDParamRules::SavedToast(const Record& saved, const Record& written) {
    return saved.byPowerLineFrequencyMode == written.byPowerLineFrequencyMode ? kCcdSavedSameFrequency
                                                                              : kCcdSavedNewFrequency;
}

unsigned char& CCDParamRules::LevelByte(Record& record, EDefaultLevel level) {
    switch (level) {
        case kBrightness:
            return record.byBrightness;
        case kContrast:
            return record.byContrast;
        case kSaturation:
            return record.bySaturation;
        case kHue:
            return record.byHue;
        case kSharpness:
            return record.bySharpness;
        case kGain:
        case kDefaultLevels:
            break;
    }
    return record.byGain;
}

CCDParamRules::SDefaults CCDParamRules::WithDefaults(const Entry& entry, const SVideoShown& shown,
                                                     const Record& saved) {
    SDefaults out;
    out.record = saved;
    const auto level = [&](EDefaultLevel which, const Kelo7310::MinMaxElement& element) {
        if (!shown.level[which]) {
            return;
        }
        const int target =
            Kelo7310::CameraDefaultLevel(element.m_default.m_bCapable, static_cast<int>(element.m_default.m_nValue));
        unsigned char& byte = LevelByte(out.record, which);
        if (static_cast<int>(byte) != target) {
            byte = static_cast<unsigned char>(target);
            out.touched[which] = true;
            out.changed = true;
        }
    };
    level(kBrightness, entry.BrightnessLevel);
    level(kContrast, entry.ContrastLevel);
    level(kSaturation, entry.SaturationLevel);
    level(kHue, entry.HueLevel);
    if (shown.level[kSharpness]) {
        level(kSharpness, entry.SharpnessLevel.m_minMax);
        out.touched[kSharpness] = true;
    } else if (shown.sharpnessList) {
        // The list's default only; without one the stored item stays. Either
        // way the list counts as changed, so a press always writes it.
        const Kelo7310::DefaultElement& listDefault = entry.SharpnessLevel.m_range.m_default;
        if (listDefault.m_bCapable) {
            out.record.bySharpness = static_cast<unsigned char>(listDefault.m_nValue);
        }
        out.touched[kSharpness] = true;
        out.changed = true;
    }
    level(kGain, entry.GainLevel);
    return out;
}

CCDParamRules::SSlider CCDParamRules::SliderOf(const Kelo7310::MinMaxElement& element, unsigned char stored) {
    SSlider slider;
    if (!element.m_bCapable) {
        return slider;
    }
    slider.shown = true;
    slider.minimum = static_cast<int>(element.m_nMin);
    slider.maximum = std::max(slider.minimum, static_cast<int>(element.m_nMax));
    slider.value = std::clamp(static_cast<int>(stored), slider.minimum, slider.maximum);
    return slider;
}

bool CCDParamRules::SVideoPage::Shown() const {
    for (const SSlider& slider : level) {
        if (slider.shown) {
            return true;
        }
    }
    return sharpnessList;
}

CCDParamRules::SVideoPage CCDParamRules::VideoPage(const Entry& entry, const Record& saved) {
    SVideoPage page;
    Record bytes = saved;
    for (int which = 0; which < kDefaultLevels; ++which) {
        page.stored[which] = LevelByte(bytes, static_cast<EDefaultLevel>(which));
    }
    page.level[kBrightness] = SliderOf(entry.BrightnessLevel, saved.byBrightness);
    page.level[kContrast] = SliderOf(entry.ContrastLevel, saved.byContrast);
    page.level[kSaturation] = SliderOf(entry.SaturationLevel, saved.bySaturation);
    page.level[kHue] = SliderOf(entry.HueLevel, saved.byHue);
    if (entry.SharpnessLevel.m_minMax.m_bCapable) {
        page.level[kSharpness] = SliderOf(entry.SharpnessLevel.m_minMax, saved.bySharpness);
    } else if (entry.SharpnessLevel.m_range.m_bCapable) {
        page.sharpnessList = true;
        for (const Kelo7310::CameraOption& option :
             Kelo7310::CameraOptionRows(Kelo7310::CameraSharpnessOptions(), entry.SharpnessLevel.m_range.m_values)) {
            if (option.value == saved.bySharpness && page.sharpnessIndex < 0) {
                page.sharpnessIndex = static_cast<int>(page.sharpnessItems.size());
            }
            page.sharpnessItems.push_back({option.value, QString::fromLatin1(option.text)});
        }
        // A stored value the list does not carry leaves its first item on.
        if (page.sharpnessIndex < 0 && !page.sharpnessItems.empty()) {
            page.sharpnessIndex = 0;
        }
    }
    page.level[kGain] = SliderOf(entry.GainLevel, saved.byGain);
    // The automatic day/night switch sets the gain itself.
    page.gainEnabled = saved.byDayNightFilterType != 2;
    return page;
}

void CCDParamRules::ReadVideoPage(const SVideoPage& loaded, const SVideoValues& now, Record& edit) {
    const auto store = [&](EDefaultLevel which, int value, bool untouched) {
        LevelByte(edit, which) = untouched ? loaded.stored[which] : static_cast<unsigned char>(value & 0xFF);
    };
    for (const EDefaultLevel which : {kBrightness, kContrast, kSaturation, kHue}) {
        if (now.shown[which]) {
            store(which, now.value[which], now.value[which] == loaded.level[which].value);
        }
    }
    if (now.shown[kSharpness]) {
        store(kSharpness, now.value[kSharpness], now.value[kSharpness] == loaded.level[kSharpness].value);
    } else if (now.sharpnessList) {
        store(kSharpness, now.sharpnessIndex < 0 ? 0 : now.sharpnessValue, now.sharpnessIndex == loaded.sharpnessIndex);
    }
    if (now.shown[kGain] && now.dayNightMode != 2) {
        store(kGain, now.value[kGain], now.value[kGain] == loaded.level[kGain].value);
    }
}

CCDParamRules::SOpening CCDParamRules::OpeningOf(const Record& record) {
    return {record.byPowerLineFrequencyMode, record.byLocalOutPutMode, record.byLineCoding};
}

bool CCDParamRules::HoldsOpeningValues(const Record& saved, const SOpening& opening) {
    return saved.byPowerLineFrequencyMode == opening.powerLine && saved.byLocalOutPutMode == opening.localOutput &&
           saved.byLineCoding == opening.lineCoding;
}

std::vector<CCDParamRules::ESignal> CCDParamRules::SignalsOf(const SFlags& flags) {
    std::vector<ESignal> signalList;
    if (flags.refreshStream) {
        signalList.push_back(kRefreshStreamConfig);
    }
    if (flags.localOutputChanged) {
        signalList.push_back(kLOPChangeReboot);
    }
    if (flags.lineCodingChanged) {
        signalList.push_back(kLCChangeReboot);
    }
    if (flags.Any()) {
        signalList.push_back(kIsNedReboot);
    }
    return signalList;
}

CCDParamRules::SCloseOutcome CCDParamRules::Close(const Record& saved, const SOpening& opening, const SFlags& flags,
                                                  bool confirmed, bool written) {
    SCloseOutcome out;
    out.flags = flags;
    if (confirmed && written) {
        out.toast = kCcdSavedNewFrequency;
        out.savedTakesEdit = true;
        return out;
    }
    if (confirmed) {
        out.toast = kCcdSaveFailed;
    }
    // The device keeps what the saved copy holds; when that is what it had
    // at the opening, no refresh and no reboot is due.
    if (HoldsOpeningValues(saved, opening)) {
        out.flags = SFlags();
    }
    return out;
}

/*
 * Decides, from the camera's capability and parameter records, which slider rows and effect modes
 * the Picture page offers, and converts between device values and slider positions. No state is
 * kept here: the caller holds the slider values and the known flags and passes them in. Row layout
 * comes from the capability first, then from the chosen mode on devices that are not six-value.
 * The write rules build on each other, since whether a move may go out depends on whether it goes
 * as one value or as four colours.
 */
#include "StreamConfig/StreamPictureRules.h"

#include "StreamConfig/StreamConfigFrameRules.h"

#include <algorithm>
#include <climits>
#include <string>

#include "Public/StreamCfgConvert.h"

namespace {

// The match is exact and case-sensitive, so an option the device spells differently counts as
// absent.
bool PictureRulesHasOption(const Kelo7310::OptElement& options, const char* option) {
    return std::find(options.m_options.begin(), options.m_options.end(), std::string(option)) !=
           options.m_options.end();
}

// Capability numbers are unsigned but sliders take int. Without the cap 4294967295 would turn into
// -1; with it the result is 2147483647.
int PictureRulesClamped(unsigned int value) { return static_cast<int>(std::min<unsigned int>(value, INT_MAX)); }

}  // namespace

bool StreamPictureRules::IsSixValueDevice(const Kelo7310::VideoPicAbility& ability) {
    const Kelo7310::VideoInputEffect& effect = ability.videoInputEffect;
    return ability.m_bCapable && (effect.sharpness.m_bCapable || effect.denoising.m_bCapable);
}

// An uncapable record returns the defaults, with touchColours false and each row hidden with range
// 0 to 0.
StreamPictureRules::AbilityRows StreamPictureRules::RowsOfAbility(const Kelo7310::VideoPicAbility& ability) {
    AbilityRows result;
    if (!ability.m_bCapable) {
        return result;
    }
    const Kelo7310::VideoInputEffect& effect = ability.videoInputEffect;
    result.touchColours = true;
    // The order must follow the Item enum, because the loop index serves both as the item and as
    // the position in this array.
    const Kelo7310::MinMaxElement* ranges[kItemCount] = {&effect.bright, &effect.contrast,  &effect.saturation,
                                                         &effect.hue,    &effect.sharpness, &effect.denoising};
    for (int item = 0; item < kItemCount; ++item) {
        Row& row = result.rows[static_cast<size_t>(item)];
        row.shown = ranges[item]->m_bCapable;
        row.min = PictureRulesClamped(ranges[item]->m_nMin);
        row.max = PictureRulesClamped(ranges[item]->m_nMax);
    }
    return result;
}

StreamPictureRules::ModeRows StreamPictureRules::RowsOfMode(int mode, bool sixValue, const Kelo7310::CameraPara& camera,
                                                            int channel) {
    ModeRows result;
    if (sixValue) {
        return result;
    }
    result.touch = true;
    // Leaving here with touch set and nothing shown is what hides the rows and the button in a
    // fixed mode; touch false above means leave them alone.
    if (mode != kCustomMode) {
        return result;
    }
    const Kelo7310::CameraParaChannelEntry* entry = nullptr;
    if (camera.m_bCapable) {
        for (const Kelo7310::CameraParaChannelEntry& candidate : camera.ChannelList) {
            if (static_cast<int>(candidate.ChannelNumber) == channel) {
                entry = &candidate;
                break;
            }
        }
    }
    // This covers both a parameter record that was not parsed and one that does not list this
    // channel.
    if (entry == nullptr) {
        for (int item = 0; item < kColourCount; ++item) {
            result.shown[static_cast<size_t>(item)] = true;
        }
    } else {
        // Sharpness and Noise are not assigned in either branch and keep their initial false.
        result.shown[Brightness] = entry->BrightnessLevel.m_bCapable;
        result.shown[Contrast] = entry->ContrastLevel.m_bCapable;
        result.shown[Saturation] = entry->SaturationLevel.m_bCapable;
        result.shown[Hue] = entry->HueLevel.m_bCapable;
    }
    // One visible colour is enough: with only Hue named the button shows, with none of the four it
    // stays hidden.
    result.defaultButton =
        std::any_of(result.shown.begin(), result.shown.begin() + kColourCount, [](bool shown) { return shown; });
    return result;
}

std::vector<StreamPictureRules::ModeItem> StreamPictureRules::FixedModeItems() {
    return {{tr("Standard"), 0}, {tr("Mode1"), 1}, {tr("Mode2"), 2}, {tr("Mode3"), 3}, {tr("Custom"), kCustomMode}};
}

std::vector<StreamPictureRules::ModeItem> StreamPictureRules::ModeItems(const Kelo7310::VideoPicAbility& ability) {
    if (!ability.m_bCapable) {
        return FixedModeItems();
    }
    const Kelo7310::OptElement& options = ability.videoInputEffect.mode;
    // This array, not the device's list, sets the order of the selector. A device listing "mode1"
    // then "selfDefine" gets Custom first and Mode1 second.
    const struct {
        const char* option;
        int mode;
    } order[] = {{"selfDefine", kCustomMode}, {"standard", 0}, {"mode1", 1}, {"mode2", 2}, {"mode3", 3}};
    const std::vector<ModeItem> fixed = FixedModeItems();
    std::vector<ModeItem> items;
    for (const auto& candidate : order) {
        if (!PictureRulesHasOption(options, candidate.option)) {
            continue;
        }
        // The text is looked up by mode number in the fixed list, so both selectors share one
        // wording. A parsed capability with none of these options gives an empty list, not the
        // fixed five.
        for (const ModeItem& item : fixed) {
            if (item.mode == candidate.mode) {
                items.push_back(item);
            }
        }
    }
    return items;
}

bool StreamPictureRules::IsSingleValueWrite(const Kelo7310::VideoPicAbility& ability, int item) {
    if (item == Sharpness || item == Noise) {
        return true;
    }
    // For a colour, an unparsed capability gives false, so the change goes out with all four
    // colours.
    return ability.m_bCapable && ability.videoInputEffect.m_bCapable &&
           !PictureRulesHasOption(ability.videoInputEffect.mode, "selfDefine");
}

bool StreamPictureRules::MoveWritable(const Kelo7310::VideoPicAbility& ability, int item, const Known& known) {
    return Kelo7310::PictureMoveWritable(IsSingleValueWrite(ability, item), item, known);
}

StreamPictureRules::Known StreamPictureRules::DefaultWrites(const Known& known, const Values& shown,
                                                            const Values& defaults) {
    Known writes{};
    for (size_t item = 0; item < writes.size(); ++item) {
        // A known item showing 6 with default 6 is skipped; the same item not yet known is
        // written, because its slider position says nothing about the camera.
        writes[item] = !known[item] || shown[item] != defaults[item];
    }
    return writes;
}

int StreamPictureRules::SingleValue(int item, const Values& values) {
    if (item < 0 || item >= kItemCount) {
        return 0;
    }
    const int value = values[static_cast<size_t>(item)];
    if (item >= kColourCount) {
        return value;
    }
    // Only the four colours are ranks on the slider and need converting back; the two items after
    // them returned above unchanged.
    return Kelo7310::PictureLevelToValue(value);
}

StreamPictureRules::Values StreamPictureRules::SliderValues(const std::array<unsigned int, kItemCount>& device) {
    Values values{};
    int rank = 0;
    for (int item = 0; item < kColourCount; ++item) {
        // The rank is declared outside the loop so that it carries over: if contrast has no rank,
        // it shows the one brightness got. It restarts at 0 on each call, so nothing comes over
        // from another camera.
        Kelo7310::ExchangeValue(0, PictureRulesClamped(device[static_cast<size_t>(item)]), rank);
        values[static_cast<size_t>(item)] = rank;
    }
    values[Sharpness] = PictureRulesClamped(device[Sharpness]);
    values[Noise] = PictureRulesClamped(device[Noise]);
    return values;
}

QString StreamPictureRules::ReleaseLogText(int item) {
    switch (item) {
        case Brightness:
            return tr("Picture Settings: Brightness");
        case Contrast:
            return tr("Picture Settings: Contrast");
        case Saturation:
            return tr("Picture Settings: Saturation");
        case Hue:
            return tr("Picture Settings: Hue");
        case Sharpness:
            return tr("Picture Settings: Sharpness");
        case Noise:
            return tr("Picture Settings: Noise Reduction");
        default:
            // An item outside the enum yields a null string, which a caller can tell from a real
            // log text.
            return QString();
    }
}

QString StreamPictureRules::SetFailedText() { return tr("Set camera parameters failed. "); }

QString StreamPictureRules::GetFailedText() { return tr("Get camera parameters failed. "); }

QString StreamPictureRules::ColoursReadFailedText() {
    return StreamConfigFrameRules::NamedList(tr("Get parameters failed."), {tr("Picture colours")});
}

QString StreamPictureRules::ModeDefaultsReadFailedText() {
    return StreamConfigFrameRules::NamedList(tr("Get parameters failed."), {tr("Effect mode defaults")});
}

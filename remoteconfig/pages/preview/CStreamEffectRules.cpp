#include "preview/CStreamEffectRules.h"

#include <algorithm>
#include <string>

#include "Public/StreamCfgConvert.h"

namespace YKConfig {

namespace {

bool EffectListsMode(const VideoInputEffect& effect, const char* name) {
    const std::vector<std::string>& options = effect.mode.m_options;
    return std::find(options.begin(), options.end(), name) != options.end();
}

const MinMaxElement* EffectElement(const VideoInputEffect& effect, int type) {
    switch (type) {
        case CStreamEffectRules::kBrightness:
            return &effect.bright;
        case CStreamEffectRules::kContrast:
            return &effect.contrast;
        case CStreamEffectRules::kSaturation:
            return &effect.saturation;
        case CStreamEffectRules::kHue:
            return &effect.hue;
        case CStreamEffectRules::kSharpness:
            return &effect.sharpness;
        case CStreamEffectRules::kNoise:
            return &effect.denoising;
        default:
            return nullptr;
    }
}

CStreamEffectRules::EShow EffectShow(bool shown) {
    return shown ? CStreamEffectRules::EShow::Show : CStreamEffectRules::EShow::Hide;
}

DWORD* EffectField(NET_DVR_VIDEO_INPUT_EFFECT& effect, int type) {
    DWORD* fields[] = {&effect.dwBrightValue, &effect.dwContrastValue, &effect.dwSaturationValue,
                       &effect.dwHueValue,    &effect.dwSharpness,     &effect.dwDenoising};
    return type >= 0 && type < CStreamEffectRules::kTypeCount ? fields[type] : nullptr;
}

}  // namespace

CStreamEffectRules::Conditions CStreamEffectRules::ConditionsOf(const VideoPicAbility& ability) {
    Conditions conditions;
    const VideoInputEffect& effect = ability.videoInputEffect;
    conditions.inputEffect = ability.m_bCapable && effect.m_bCapable;
    conditions.sharpOrNoise = ability.m_bCapable && (effect.sharpness.m_bCapable || effect.denoising.m_bCapable);
    conditions.selfDefine = EffectListsMode(effect, "selfDefine");
    return conditions;
}

CStreamEffectRules::EWriter CStreamEffectRules::WriterFor(const Conditions& conditions, int type) {
    if (type == kSharpness || type == kNoise) {
        return EWriter::Single;
    }
    return conditions.inputEffect && !conditions.selfDefine ? EWriter::Single : EWriter::Colour;
}

bool CStreamEffectRules::MoveWritable(const Conditions& conditions, int type, const Read& read) {
    return KELO_CORE_NS::PictureMoveWritable(WriterFor(conditions, type) == EWriter::Single, type, read);
}

bool CStreamEffectRules::LevelsWritable(const Read& read) {
    return KELO_CORE_NS::PictureMoveWritable(false, kBrightness, read);
}

CStreamEffectRules::Visibility CStreamEffectRules::ForChannel(const VideoPicAbility& ability) {
    Visibility visibility;
    const Conditions conditions = ConditionsOf(ability);
    for (int type = 0; type < kTypeCount; ++type) {
        if (conditions.inputEffect) {
            visibility.slider[type] = EffectShow(EffectElement(ability.videoInputEffect, type)->m_bCapable);
        } else if (type == kSharpness || type == kNoise) {
            visibility.slider[type] = EShow::Hide;
        }
    }
    return visibility;
}

CStreamEffectRules::Visibility CStreamEffectRules::ForMode(const VideoPicAbility& ability, const CameraPara& camera,
                                                           int channel, int mode) {
    Visibility visibility;
    if (ConditionsOf(ability).inputEffect) {
        bool any = false;
        for (int type = 0; type < kTypeCount; ++type) {
            any = any || EffectElement(ability.videoInputEffect, type)->m_bCapable;
        }
        visibility.defaultButton = EffectShow(any);
        return visibility;
    }
    if (mode != kModeCustom) {
        for (EShow& slider : visibility.slider) {
            slider = EShow::Hide;
        }
        visibility.defaultButton = EShow::Hide;
        return visibility;
    }
    bool colour[4] = {true, true, true, true};
    if (camera.m_bCapable) {
        for (const CameraParaChannelEntry& entry : camera.ChannelList) {
            if (static_cast<int>(entry.ChannelNumber) == channel) {
                colour[0] = entry.BrightnessLevel.m_bCapable;
                colour[1] = entry.ContrastLevel.m_bCapable;
                colour[2] = entry.SaturationLevel.m_bCapable;
                colour[3] = entry.HueLevel.m_bCapable;
                break;
            }
        }
    }
    for (int type = 0; type < 4; ++type) {
        visibility.slider[type] = EffectShow(colour[type]);
    }
    visibility.defaultButton = EffectShow(colour[0] || colour[1] || colour[2] || colour[3]);
    return visibility;
}

std::vector<int> CStreamEffectRules::FixedModes() { return {0, 1, 2, 3, kModeCustom}; }

std::vector<int> CStreamEffectRules::ModeItems(const VideoPicAbility& ability) {
    if (!ConditionsOf(ability).inputEffect) {
        return FixedModes();
    }
    static const struct {
        const char* name;
        int mode;
    } kOptions[] = {{"selfDefine", kModeCustom}, {"standard", 0}, {"mode1", 1}, {"mode2", 2}, {"mode3", 3}};
    std::vector<int> modes;
    for (const auto& option : kOptions) {
        if (EffectListsMode(ability.videoInputEffect, option.name)) {
            modes.push_back(option.mode);
        }
    }
    return modes;
}

_tagPictureColor CStreamEffectRules::DefaultEntry() {
    _tagPictureColor entry{};
    entry.dwBrightness = entry.dwContrast = entry.dwSaturation = entry.dwHue = kDefaultLevel;
    return entry;
}

namespace {

uint32_t EffectLevelOf(DWORD value) {
    int level = 1;
    KELO_CORE_NS::ExchangeValue(0, static_cast<int>(std::min<DWORD>(value, 0x7FFFFFFF)), level);
    return static_cast<uint32_t>(level);
}

}  // namespace

_tagPictureColor CStreamEffectRules::EntryFromDefault(const NET_DVR_VIDEO_EFFECT& answer) {
    _tagPictureColor entry{};
    entry.dwBrightness = EffectLevelOf(answer.dwBrightValue);
    entry.dwContrast = EffectLevelOf(answer.dwContrastValue);
    entry.dwSaturation = EffectLevelOf(answer.dwSaturationValue);
    entry.dwHue = EffectLevelOf(answer.dwHueValue);
    entry.dwRes[0] = answer.dwSharpness;
    entry.dwRes[1] = answer.dwDenoising;
    return entry;
}

_tagPictureColor CStreamEffectRules::EntryFromInputEffect(const NET_DVR_VIDEO_INPUT_EFFECT& effect) {
    _tagPictureColor entry{};
    entry.dwBrightness = EffectLevelOf(effect.dwBrightValue);
    entry.dwContrast = EffectLevelOf(effect.dwContrastValue);
    entry.dwSaturation = EffectLevelOf(effect.dwSaturationValue);
    entry.dwHue = EffectLevelOf(effect.dwHueValue);
    entry.dwRes[0] = effect.dwSharpness;
    entry.dwRes[1] = effect.dwDenoising;
    return entry;
}

void CStreamEffectRules::ApplyEntry(const _tagPictureColor& entry, NET_DVR_VIDEO_INPUT_EFFECT& effect) {
    effect.dwBrightValue = static_cast<DWORD>(KELO_CORE_NS::PictureLevelToValue(static_cast<int>(entry.dwBrightness)));
    effect.dwContrastValue = static_cast<DWORD>(KELO_CORE_NS::PictureLevelToValue(static_cast<int>(entry.dwContrast)));
    effect.dwSaturationValue =
        static_cast<DWORD>(KELO_CORE_NS::PictureLevelToValue(static_cast<int>(entry.dwSaturation)));
    effect.dwHueValue = static_cast<DWORD>(KELO_CORE_NS::PictureLevelToValue(static_cast<int>(entry.dwHue)));
    effect.dwSharpness = entry.dwRes[0];
    effect.dwDenoising = entry.dwRes[1];
}

NET_DVR_VIDEO_INPUT_EFFECT CStreamEffectRules::ModeRecord(const NET_DVR_VIDEO_INPUT_EFFECT& read, int mode,
                                                          const _tagPictureColor* defaults) {
    NET_DVR_VIDEO_INPUT_EFFECT record = read;
    record.wEffectMode = static_cast<WORD>(mode);
    if (defaults != nullptr) {
        ApplyEntry(*defaults, record);
    }
    return record;
}

int CStreamEffectRules::Position(const _tagPictureColor& entry, int type) {
    const uint32_t values[] = {entry.dwBrightness, entry.dwContrast, entry.dwSaturation,
                               entry.dwHue,        entry.dwRes[0],   entry.dwRes[1]};
    return type >= 0 && type < kTypeCount ? static_cast<int>(values[type]) : 0;
}

void CStreamEffectRules::SetPosition(_tagPictureColor& entry, int type, int value) {
    uint32_t* values[] = {&entry.dwBrightness, &entry.dwContrast, &entry.dwSaturation,
                          &entry.dwHue,        &entry.dwRes[0],   &entry.dwRes[1]};
    if (type >= 0 && type < kTypeCount) {
        *values[type] = static_cast<uint32_t>(value);
    }
}

NET_DVR_VIDEOPARA_V40 CStreamEffectRules::SingleValue(const _tagPictureColor& entry, int channel, int type,
                                                      NET_DVR_VIDEO_INPUT_EFFECT& effect) {
    NET_DVR_VIDEOPARA_V40 param{};
    param.dwChannel = static_cast<DWORD>(channel);
    param.dwVideoParamType = static_cast<DWORD>(type);
    int value = 0;
    if (type >= kBrightness && type <= kHue) {
        value = KELO_CORE_NS::PictureLevelToValue(Position(entry, type));
    } else if (type == kSharpness || type == kNoise) {
        value = Position(entry, type);
    }
    param.dwVideoParamValue = static_cast<DWORD>(value);
    if (DWORD* field = EffectField(effect, type)) {
        *field = param.dwVideoParamValue;
    }
    return param;
}

CStreamEffectRules::Range CStreamEffectRules::HorizontalRange(const PicAdjust& adjust) {
    Range range;
    range.minimum = static_cast<int>(std::min(adjust.leftAdjustParam.m_nMin, adjust.rightAdjustParam.m_nMin));
    range.maximum = static_cast<int>(std::max(adjust.leftAdjustParam.m_nMax, adjust.rightAdjustParam.m_nMax));
    return range;
}

CStreamEffectRules::Range CStreamEffectRules::VerticalRange(const PicAdjust& adjust) {
    return Range{static_cast<int>(adjust.upAdjustParam.m_nMin), static_cast<int>(adjust.downAdjustParam.m_nMax)};
}

bool CStreamEffectRules::HasPicAdjust(const VideoPicAbility& ability) {
    return ability.m_bCapable && ability.picAdjust.m_bCapable;
}

}  // namespace YKConfig

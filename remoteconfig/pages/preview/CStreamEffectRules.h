#ifndef YK_CONFIG_PAGES_PREVIEW_CSTREAMEFFECTRULES_H
#define YK_CONFIG_PAGES_PREVIEW_CSTREAMEFFECTRULES_H

#include <array>
#include <vector>

#include "PictureColorConfig.h"
#include "VideoPicAbility.h"
#include "CameraPara.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace YKConfig {

// The picture sub-page's video effect rules, without widgets: which path a
// value takes to the device, which sliders a channel and mode show, the
// modes offered and what a mode's defaults put on the sliders.
class CStreamEffectRules {
public:
    // Parameter types, in slider order and as the single-value write numbers them.
    enum EType { kBrightness = 0, kContrast, kSaturation, kHue, kSharpness, kNoise, kTypeCount };
    static constexpr int kModeStandard = 0;
    static constexpr int kModeCustom = 255;
    static constexpr int kDefaultLevel = 6;

    // What the channel's video-picture capability offers.
    struct Conditions {
        // E: the document holds a video input effect element.
        bool inputEffect = false;
        // S: that element lists sharpness or noise reduction; the values
        // then come from the video input effect record.
        bool sharpOrNoise = false;
        // SD: "selfDefine" is among its modes.
        bool selfDefine = false;
    };
    static Conditions ConditionsOf(const VideoPicAbility& ability);

    enum class EWriter { Single, Colour };
    // The colours go through the single-value write when the channel has
    // the input effect without a custom mode; sharpness and noise reduction
    // always do, since the colour-level write carries only the four colours.
    static EWriter WriterFor(const Conditions& conditions, int type);

    // Per type, whether the page holds the device's own value.
    using Read = std::array<bool, kTypeCount>;
    // Whether a slider move of the type may be written: its value must have
    // been read, and on the colour-level write all four colours, which that
    // write carries whole.
    static bool MoveWritable(const Conditions& conditions, int type, const Read& read);
    // Whether the four colour levels may be written as the page holds them.
    static bool LevelsWritable(const Read& read);

    // A widget's visibility: shown, hidden, or left as it was.
    enum class EShow { Keep, Show, Hide };
    struct Visibility {
        EShow slider[kTypeCount] = {EShow::Keep, EShow::Keep, EShow::Keep, EShow::Keep, EShow::Keep, EShow::Keep};
        EShow defaultButton = EShow::Keep;
    };
    // The sliders a channel shows once its capability is known.
    static Visibility ForChannel(const VideoPicAbility& ability);
    // The sliders a mode shows: with the input effect only the Default
    // button follows what the element lists; a preset mode hides every
    // slider; Custom shows the colours the channel's camera parameters list
    // (all four without an entry for the channel).
    static Visibility ForMode(const VideoPicAbility& ability, const CameraPara& camera, int channel, int mode);
    // The Mode combo's items (mode numbers) from the capability, in combo
    // order; the five fixed modes without the input effect.
    static std::vector<int> ModeItems(const VideoPicAbility& ability);
    static std::vector<int> FixedModes();

    // The levels a channel starts from and a four-value channel's Default
    // puts on its colours: levels 6, values 0. Never a mode's defaults: a
    // mode whose defaults could not be read has none.
    static _tagPictureColor DefaultEntry();
    // A default answer as slider positions: colours as levels, sharpness
    // and noise reduction as they are.
    static _tagPictureColor EntryFromDefault(const NET_DVR_VIDEO_EFFECT& answer);
    // The record's six values as slider positions, the same way.
    static _tagPictureColor EntryFromInputEffect(const NET_DVR_VIDEO_INPUT_EFFECT& effect);
    // The record's six values from slider positions (levels outside 1-10 give 0).
    static void ApplyEntry(const _tagPictureColor& entry, NET_DVR_VIDEO_INPUT_EFFECT& effect);
    // What a mode change writes: the record as read with the mode chosen,
    // and its six values from the mode's defaults when they were read
    // (`defaults` null when not); every other byte stays as read.
    static NET_DVR_VIDEO_INPUT_EFFECT ModeRecord(const NET_DVR_VIDEO_INPUT_EFFECT& read, int mode,
                                                 const _tagPictureColor* defaults);
    // The single value of a type: a colour's level as its device value,
    // sharpness and noise reduction as they are, 0 for another type; the
    // record's field of that type takes the value too.
    static NET_DVR_VIDEOPARA_V40 SingleValue(const _tagPictureColor& entry, int channel, int type,
                                             NET_DVR_VIDEO_INPUT_EFFECT& effect);
    // Slider position of a type in an entry, and setting it.
    static int Position(const _tagPictureColor& entry, int type);
    static void SetPosition(_tagPictureColor& entry, int type, int value);

    // The picture offset's spin box ranges.
    struct Range {
        int minimum = 0;
        int maximum = 0;
    };
    static Range HorizontalRange(const PicAdjust& adjust);
    static Range VerticalRange(const PicAdjust& adjust);
    static bool HasPicAdjust(const VideoPicAbility& ability);
};

}  // namespace YKConfig

#endif

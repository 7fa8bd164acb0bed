// The picture sub-page's effect rules as tables: the conditions a channel's
// capability gives, the write path of each slider, what a mode shows and
// how device values become slider positions and back.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "preview/CStreamEffectRules.h"

namespace streameffectrulestest {

using YKConfig::CameraPara;
using YKConfig::CStreamEffectRules;
using YKConfig::VideoPicAbility;
using EShow = CStreamEffectRules::EShow;
using EWriter = CStreamEffectRules::EWriter;

// Wraps a fragment in a complete document for channel 1, so the cases list just the elements that
// matter to them.
VideoPicAbility Ability(const std::string& inner) {
    return VideoPicAbility("<VideoPicAbility version=\"2.0\"><channelNO>1</channelNO>" + inner + "</VideoPicAbility>");
}

const std::string kColours =
    "<bright min=\"1\" max=\"255\"/><contrast min=\"1\" max=\"255\"/><saturation min=\"1\" max=\"255\"/>"
    "<hue min=\"1\" max=\"255\"/>";
// Has no mode element at all, which makes its mode list empty.
const std::string kEffectWithoutCustom = "<VideoInputEffect>" + kColours + "</VideoInputEffect>";
// The selfDefine entry in the mode list is what marks the custom mode as supported.
const std::string kEffectWithCustom =
    "<VideoInputEffect><mode opt=\"standard,mode1,selfDefine\"/>" + kColours +
    "<sharpness min=\"0\" max=\"100\"/><denoising min=\"2\" max=\"40\"/></VideoInputEffect>";
// Lists mode3 before standard on purpose; the mode test uses this to show that the list's order is
// not taken over.
const std::string kEffectSharpOnly =
    "<VideoInputEffect><mode opt=\"mode3,standard\"/><sharpness min=\"0\" max=\"15\"/></VideoInputEffect>";
const std::string kNoEffect = "<PicAdjust><leftAdjustParam min=\"1\" max=\"10\"/></PicAdjust>";

// Six letters for the sliders in type order, a slash, then one for the default button: S shown, h
// hidden, and a dot for neither, where the rule makes no decision.
std::string Shows(const CStreamEffectRules::Visibility& v) {
    std::string text;
    for (EShow s : v.slider) {
        text += s == EShow::Show ? 'S' : s == EShow::Hide ? 'h' : '.';
    }
    text += '/';
    text += v.defaultButton == EShow::Show ? 'S' : v.defaultButton == EShow::Hide ? 'h' : '.';
    return text;
}

TEST(YKConfigStreamEffectRulesTest, ConditionsAndWritePathPerCapability) {
    const struct {
        const char* name;
        std::string inner;
        bool e, s, sd;
        // writer per type 0-5: 's' single value, 'c' colour levels
        const char* writers;
    } cases[] = {
        {"no document", "", false, false, false, "ccccss"},
        {"picture position only", kNoEffect, false, false, false, "ccccss"},
        {"input effect without custom", kEffectWithoutCustom, true, false, false, "ssssss"},
        // The colour-level write never carries sharpness or noise reduction.
        {"input effect with custom", kEffectWithCustom, true, true, true, "ccccss"},
        {"sharpness without custom", kEffectSharpOnly, true, true, false, "ssssss"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty fragment stands for a channel without a capability document, which is a default
        // object and not an empty document.
        const VideoPicAbility ability = c.inner.empty() ? VideoPicAbility() : Ability(c.inner);
        const CStreamEffectRules::Conditions conditions = CStreamEffectRules::ConditionsOf(ability);
        EXPECT_EQ(conditions.inputEffect, c.e);
        EXPECT_EQ(conditions.sharpOrNoise, c.s);
        EXPECT_EQ(conditions.selfDefine, c.sd);
        std::string writers;
        for (int type = 0; type < CStreamEffectRules::kTypeCount; ++type) {
            // Colours, types 0 to 3, go out as single values only with an input effect that lacks
            // the custom mode. In the other cases all four travel together as levels. Types 4 and
            // 5 are single values throughout.
            writers += CStreamEffectRules::WriterFor(conditions, type) == EWriter::Single ? 's' : 'c';
        }
        EXPECT_EQ(writers, c.writers);
    }
}

// A move is written only from what was read: alone, its own value; on the
// colour-level write, all four colours. 'w' writable, '-' not, per type.
TEST(YKConfigStreamEffectRulesTest, AMoveIsWrittenOnlyFromReadValues) {
    using Read = CStreamEffectRules::Read;
    const Read all = {true, true, true, true, true, true};
    // The flags are in type order, so the false one at index 3 is hue. On the level write it
    // blocks all four colours, since sending them would include a hue nobody read. As single
    // values it blocks hue alone.
    const Read hueUnread = {true, true, true, false, true, true};
    const Read sharpOnly = {false, false, false, false, true, false};
    const struct {
        const char* name;
        std::string inner;
        Read read;
        const char* writable;
        bool levels;
    } cases[] = {
        {"all read, colour levels", kEffectWithCustom, all, "wwwwww", true},
        {"hue unread, colour levels", kEffectWithCustom, hueUnread, "----ww", false},
        {"hue unread, single values", kEffectWithoutCustom, hueUnread, "www-ww", false},
        {"nothing read", kEffectWithCustom, Read{}, "------", false},
        {"sharpness alone read", kEffectSharpOnly, sharpOnly, "----w-", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CStreamEffectRules::Conditions conditions = CStreamEffectRules::ConditionsOf(Ability(c.inner));
        std::string writable;
        for (int type = 0; type < CStreamEffectRules::kTypeCount; ++type) {
            writable += CStreamEffectRules::MoveWritable(conditions, type, c.read) ? 'w' : '-';
        }
        EXPECT_EQ(writable, c.writable);
        // Depends on the read flags and not on the capability, so it is false for an unread hue
        // even where the colours are written one by one.
        EXPECT_EQ(CStreamEffectRules::LevelsWritable(c.read), c.levels);
    }
}

TEST(YKConfigStreamEffectRulesTest, VisibilityPerChannelAndMode) {
    CameraPara noCamera;
    // The entry describes brightness and hue alone, for channel 1. In custom mode that leaves
    // sliders 0 and 3 shown and hides 1 and 2.
    CameraPara camera(
        "<CAMERAPARA><ChannelList><ChannelEntry><ChannelNumber>1</ChannelNumber>"
        "<BrightnessLevel><Min>0</Min><Max>100</Max></BrightnessLevel><HueLevel><Min>0</Min><Max>100</Max></HueLevel>"
        "</ChannelEntry>"
        "</ChannelList></CAMERAPARA>");
    // If the text failed to parse, the case with the channel's entry would behave like the one
    // without, so this is checked first.
    ASSERT_TRUE(camera.m_bCapable);
    // Without an input effect the mode decides about the colours: the fixed modes hide them and
    // the custom mode 255 shows them, narrowed by an entry for that same channel. With an input
    // effect the channel's capability decides, and the mode rule touches just the default button.
    const struct {
        const char* name;
        std::string inner;
        const CameraPara* camera;
        int channel;
        int mode;
        const char* channelShows;
        const char* modeShows;
    } cases[] = {
        {"fixed modes, standard", "", &noCamera, 1, 0, "....hh/.", "hhhhhh/h"},
        {"fixed modes, indoor", "", &noCamera, 1, 1, "....hh/.", "hhhhhh/h"},
        {"custom without camera entry", "", &noCamera, 1, 255, "....hh/.", "SSSS../S"},
        {"custom with the channel's entry", "", &camera, 1, 255, "....hh/.", "ShhS../S"},
        {"custom, entry of another channel", "", &camera, 2, 255, "....hh/.", "SSSS../S"},
        {"input effect, colours only", kEffectWithoutCustom, &camera, 1, 0, "SSSShh/.", "....../S"},
        {"input effect, sharpness only", kEffectSharpOnly, &noCamera, 1, 3, "hhhhSh/.", "....../S"},
        {"input effect with everything", kEffectWithCustom, &noCamera, 1, 255, "SSSSSS/.", "....../S"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const VideoPicAbility ability = c.inner.empty() ? VideoPicAbility() : Ability(c.inner);
        EXPECT_EQ(Shows(CStreamEffectRules::ForChannel(ability)), c.channelShows);
        EXPECT_EQ(Shows(CStreamEffectRules::ForMode(ability, *c.camera, c.channel, c.mode)), c.modeShows);
    }
}

TEST(YKConfigStreamEffectRulesTest, ModeItemsFollowTheCapabilityOrder) {
    EXPECT_EQ(CStreamEffectRules::ModeItems(VideoPicAbility()), (std::vector<int>{0, 1, 2, 3, 255}));
    // The custom mode 255 comes first and the others follow in ascending order, although the
    // document names selfDefine last. Without a capability the fixed list has 255 at its end
    // instead.
    EXPECT_EQ(CStreamEffectRules::ModeItems(Ability(kEffectWithCustom)), (std::vector<int>{255, 0, 1}));
    EXPECT_EQ(CStreamEffectRules::ModeItems(Ability(kEffectSharpOnly)), (std::vector<int>{0, 3}));
    EXPECT_TRUE(CStreamEffectRules::ModeItems(Ability(kEffectWithoutCustom)).empty());
}

TEST(YKConfigStreamEffectRulesTest, DeviceValuesAndSliderPositions) {
    NET_DVR_VIDEO_EFFECT answer{};
    // Colours are reduced to levels 1 to 10 by rounding down: 160 is exactly level 7, while 254 is
    // one short of the top and gives 9.
    answer.dwBrightValue = 0;
    answer.dwContrastValue = 160;
    answer.dwSaturationValue = 254;
    answer.dwHueValue = 300;  // no level of its own: the top one
    answer.dwSharpness = 70;
    answer.dwDenoising = 3;
    const YKConfig::_tagPictureColor entry = CStreamEffectRules::EntryFromDefault(answer);
    EXPECT_EQ(entry.dwBrightness, 1u);
    EXPECT_EQ(entry.dwContrast, 7u);
    EXPECT_EQ(entry.dwSaturation, 9u);
    EXPECT_EQ(entry.dwHue, 10u);
    // Sharpness and noise reduction ride in the two reserved words, unscaled.
    EXPECT_EQ(entry.dwRes[0], 70u);
    EXPECT_EQ(entry.dwRes[1], 3u);

    NET_DVR_VIDEO_INPUT_EFFECT record{};
    record.dwSize = sizeof(record);
    record.wEffectMode = 255;
    CStreamEffectRules::ApplyEntry(entry, record);
    EXPECT_EQ(record.dwBrightValue, 0u);
    EXPECT_EQ(record.dwContrastValue, 160u);
    // Level 9 stands for 224, so the 254 that was read does not come back. Going through levels
    // loses precision, and unchanged colours can still differ from the device's values.
    EXPECT_EQ(record.dwSaturationValue, 224u);
    EXPECT_EQ(record.dwHueValue, 255u);
    EXPECT_EQ(record.dwSharpness, 70u);
    EXPECT_EQ(record.dwDenoising, 3u);
    EXPECT_EQ(record.wEffectMode, 255) << "the mode is not a slider's";
    // A value that is itself a level's value survives the round trip: 160 gives 7 and 255 gives
    // 10.
    const YKConfig::_tagPictureColor back = CStreamEffectRules::EntryFromInputEffect(record);
    EXPECT_EQ(back.dwContrast, 7u);
    EXPECT_EQ(back.dwHue, 10u);

    // The single value of each type, and the record field it lands in.
    YKConfig::_tagPictureColor levels = CStreamEffectRules::DefaultEntry();
    levels.dwContrast = 7;
    levels.dwHue = 11;  // outside the levels
    levels.dwRes[0] = 42;
    levels.dwRes[1] = 9;
    const struct {
        int type;
        // Level 7 becomes 160 as before, level 11 has no device value and gives 0, and 42 and 9
        // pass unchanged. Type 6 is past the last slider and yields 0.
        unsigned value;
    } singles[] = {{0, 128}, {1, 160}, {3, 0}, {4, 42}, {5, 9}, {6, 0}};
    for (const auto& c : singles) {
        // Starts at zero for each case, so a value written to a field of another type shows up.
        NET_DVR_VIDEO_INPUT_EFFECT target{};
        const NET_DVR_VIDEOPARA_V40 param = CStreamEffectRules::SingleValue(levels, 3, c.type, target);
        EXPECT_EQ(param.dwChannel, 3u);
        EXPECT_EQ(param.dwVideoParamType, static_cast<unsigned>(c.type));
        EXPECT_EQ(param.dwVideoParamValue, c.value) << "type " << c.type;
        const DWORD fields[] = {target.dwBrightValue, target.dwContrastValue, target.dwSaturationValue,
                                target.dwHueValue,    target.dwSharpness,     target.dwDenoising};
        for (int type = 0; type < 6; ++type) {
            EXPECT_EQ(fields[type], type == c.type ? c.value : 0u) << "type " << c.type << " field " << type;
        }
    }
}

// A mode change's record over a read record whose every byte differs from
// what the change could write: without the mode's defaults only the mode
// word (bytes 4-5) changes; with them the six values at 152-175 as well.
TEST(YKConfigStreamEffectRulesTest, AModeChangeKeepsTheReadRecordButForWhatItKnows) {
    NET_DVR_VIDEO_INPUT_EFFECT read;
    auto* bytes = reinterpret_cast<uint8_t*>(&read);
    for (size_t k = 0; k < sizeof(read); ++k) {
        // Gives each byte a value that depends on its position. Bytes 4 and 5 become 31 and 38,
        // for example, which differ from the 2 and 0 of the new mode word.
        bytes[k] = static_cast<uint8_t>(k * 7 + 3);
    }
    // Levels 2, 7 and 10 become 25, 160 and 255 in the record.
    YKConfig::_tagPictureColor defaults{};
    defaults.dwBrightness = 2;
    defaults.dwContrast = 7;
    defaults.dwSaturation = 10;
    defaults.dwHue = 11;  // no level: 0
    defaults.dwRes[0] = 42;
    defaults.dwRes[1] = 9;
    std::vector<size_t> modeAndValues = {4, 5};
    // Six values of four bytes each cover offsets 152 to 175.
    for (size_t k = 152; k < 176; ++k) {
        modeAndValues.push_back(k);
    }
    const struct {
        const char* what;
        const YKConfig::_tagPictureColor* defaults;
        std::vector<size_t> changed;
        std::vector<uint32_t> values;  // the six at 152
    } cases[] = {
        {"defaults unread",
         nullptr,
         {4, 5},
         {read.dwBrightValue, read.dwContrastValue, read.dwSaturationValue, read.dwHueValue, read.dwSharpness,
          read.dwDenoising}},
        {"defaults read", &defaults, modeAndValues, {25, 160, 255, 0, 42, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const NET_DVR_VIDEO_INPUT_EFFECT record = CStreamEffectRules::ModeRecord(read, 2, c.defaults);
        const auto* out = reinterpret_cast<const uint8_t*>(&record);
        std::vector<size_t> changed;
        // Comparing byte by byte also covers fields that the test does not name, so a record
        // rebuilt from zero would fail.
        for (size_t k = 0; k < sizeof(record); ++k) {
            if (out[k] != bytes[k]) {
                changed.push_back(k);
            }
        }
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(record.wEffectMode, 2);
        EXPECT_EQ((std::vector<uint32_t>{record.dwBrightValue, record.dwContrastValue, record.dwSaturationValue,
                                         record.dwHueValue, record.dwSharpness, record.dwDenoising}),
                  c.values);
    }
}

TEST(YKConfigStreamEffectRulesTest, PictureOffsetRanges) {
    // The four ranges differ in every limit, so the result shows which element each bound comes
    // from.
    const VideoPicAbility ability = Ability(
        "<PicAdjust><leftAdjustParam min=\"1\" max=\"10\"/><rightAdjustParam min=\"2\" max=\"20\"/>"
        "<upAdjustParam min=\"3\" max=\"8\"/><downAdjustParam min=\"0\" max=\"12\"/></PicAdjust>");
    ASSERT_TRUE(CStreamEffectRules::HasPicAdjust(ability));
    EXPECT_EQ(CStreamEffectRules::HorizontalRange(ability.picAdjust).minimum, 1);
    EXPECT_EQ(CStreamEffectRules::HorizontalRange(ability.picAdjust).maximum, 20);
    // The minimum is the up element's 3, not the smaller 0 of the down element, and the maximum is
    // the down element's 12. The horizontal range likewise takes 1 from left and 20 from right.
    EXPECT_EQ(CStreamEffectRules::VerticalRange(ability.picAdjust).minimum, 3);
    EXPECT_EQ(CStreamEffectRules::VerticalRange(ability.picAdjust).maximum, 12);
    // An input effect alone does not count as picture adjustment, and neither does a channel
    // without a document.
    EXPECT_FALSE(CStreamEffectRules::HasPicAdjust(Ability(kEffectWithoutCustom)));
    EXPECT_FALSE(CStreamEffectRules::HasPicAdjust(VideoPicAbility()));
}

}  // namespace streameffectrulestest

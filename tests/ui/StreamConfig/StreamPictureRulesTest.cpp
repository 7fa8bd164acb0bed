// The Picture page's rules on small capability documents: the two kinds of
// device, the rows a mode shows, the mode list, which write a slider takes,
// what it sends and the ranks of device values.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CameraPara.h"
#include "StreamConfig/StreamPictureRules.h"
#include "device/VideoPicAbility.h"

namespace stream_picture_rules_test {

using Rules = StreamPictureRules;

// A picture document whose effect element holds the given children.
Kelo7310::VideoPicAbility Picture(const std::string& effect) {
    // The given children become the whole content of the effect element, so each test controls
    // exactly which capabilities exist. A test that wants no document at all uses a
    // default-constructed VideoPicAbility instead, and the rules answer differently for that.
    return Kelo7310::VideoPicAbility("<VideoPicAbility version=\"2.0\"><channelNO>1</channelNO><VideoInputEffect>" +
                                     effect + "</VideoInputEffect></VideoPicAbility>");
}

// The four colour elements that the cases share. With these held constant, whatever differs
// between two documents comes from the sharpness, denoising or mode element added beside them.
const char kColours[] =
    "<bright min=\"1\" max=\"255\"/><contrast min=\"1\" max=\"255\"/><saturation min=\"1\" max=\"255\"/>"
    "<hue min=\"1\" max=\"255\"/>";

// One channel's camera parameters with the level elements given.
Kelo7310::CameraPara Camera(int channel, const std::string& levels) {
    // The channel number is written into the entry because the rules look an entry up by channel:
    // a document made for channel 2 tells them nothing about channel 1.
    return Kelo7310::CameraPara("<CAMERAPARA version=\"2.0\"><ChannelList><ChannelEntry><ChannelNumber>" +
                                std::to_string(channel) + "</ChannelNumber>" + levels +
                                "</ChannelEntry></ChannelList></CAMERAPARA>");
}

// The name serves as both opening and closing tag, so it must be a bare element name. The range
// and default are the same for every level, since the mode test only asks which levels are
// present.
std::string Level(const char* name) {
    return std::string("<") + name + "><Min>0</Min><Max>100</Max><Default>50</Default></" + name + ">";
}

// Either extra element alone is enough to make a six-value device, but each one shows only its own
// row. The colour rows stay shown in every case that has a document with colours.
TEST(StreamPictureRulesTest, SharpnessOrNoiseReductionMakeASixValueDeviceAndShowTheirRowsWithTheirRange) {
    struct Case {
        const char* name;
        std::string effect;
        bool six;
        bool sharpness;
        bool noise;
    };
    const Case cases[] = {
        {"colours only", kColours, false, false, false},
        {"sharpness", std::string(kColours) + "<sharpness min=\"0\" max=\"100\"/>", true, true, false},
        {"noise", std::string(kColours) + "<denoising min=\"2\" max=\"64\"/>", true, false, true},
    };
    for (const Case& c : cases) {
        const Kelo7310::VideoPicAbility ability = Picture(c.effect);
        EXPECT_EQ(c.six, Rules::IsSixValueDevice(ability)) << c.name;
        const Rules::AbilityRows rows = Rules::RowsOfAbility(ability);
        EXPECT_TRUE(rows.touchColours) << c.name;
        for (int item = 0; item < Rules::kColourCount; ++item) {
            EXPECT_TRUE(rows.rows[static_cast<size_t>(item)].shown) << c.name << " " << item;
        }
        EXPECT_EQ(c.sharpness, rows.rows[Rules::Sharpness].shown) << c.name;
        EXPECT_EQ(c.noise, rows.rows[Rules::Noise].shown) << c.name;
    }
    // A document with denoising and no colours, whose bounds of 2 and 64 must come out unchanged
    // in the row.
    const Rules::AbilityRows noise = Rules::RowsOfAbility(Picture("<denoising min=\"2\" max=\"64\"/>"));
    EXPECT_EQ(2, noise.rows[Rules::Noise].min);
    EXPECT_EQ(64, noise.rows[Rules::Noise].max);

    // No document: a four-value device, its colour rows left alone and the
    // two extra rows hidden.
    const Kelo7310::VideoPicAbility none;
    // Here touchColours is what separates "leave the colour rows as they are" from "hide them", so
    // the test checks that flag and not the colour rows' shown values.
    EXPECT_FALSE(Rules::IsSixValueDevice(none));
    const Rules::AbilityRows rows = Rules::RowsOfAbility(none);
    EXPECT_FALSE(rows.touchColours);
    EXPECT_FALSE(rows.rows[Rules::Sharpness].shown);
    EXPECT_FALSE(rows.rows[Rules::Noise].shown);
}

// In custom mode the camera's entry for the channel picks the rows; without such an entry all four
// colours are shown. The default button appears only where at least one colour row does.
TEST(StreamPictureRulesTest, TheCustomModeShowsTheColoursTheCameraNamesAndEveryOtherModeNone) {
    struct Case {
        const char* name;
        int mode;
        bool six;
        Kelo7310::CameraPara camera;
        bool touch;
        std::vector<bool> shown;  // brightness, contrast, saturation, hue
        bool defaultButton;
    };
    const std::string all =
        Level("BrightnessLevel") + Level("ContrastLevel") + Level("SaturationLevel") + Level("HueLevel");
    // Two cases look alike but differ. An entry for channel 2 counts as no entry for channel 1, so
    // all four rows show. An entry for channel 1 holding only GainLevel is found but names no
    // colour, so no row shows and the button goes too. For the six-value device touch is false,
    // although its camera names all four levels.
    const Case cases[] = {
        {"six-value device", 255, true, Camera(1, all), false, {false, false, false, false}, false},
        {"custom, no document", 255, false, Kelo7310::CameraPara(), true, {true, true, true, true}, true},
        {"custom, another channel's entry",
         255,
         false,
         Camera(2, Level("HueLevel")),
         true,
         {true, true, true, true},
         true},
        {"custom, two levels",
         255,
         false,
         Camera(1, Level("ContrastLevel") + Level("HueLevel")),
         true,
         {false, true, false, true},
         true},
        {"custom, no level", 255, false, Camera(1, Level("GainLevel")), true, {false, false, false, false}, false},
        {"standard", 0, false, Camera(1, all), true, {false, false, false, false}, false},
        {"mode 2", 2, false, Kelo7310::CameraPara(), true, {false, false, false, false}, false},
    };
    for (const Case& c : cases) {
        const Rules::ModeRows rows = Rules::RowsOfMode(c.mode, c.six, c.camera, 1);
        EXPECT_EQ(c.touch, rows.touch) << c.name;
        // The rows also cover sharpness and noise, so only the first four are compared with the
        // colour list; the other two must stay unshown in every mode.
        EXPECT_EQ(c.shown, std::vector<bool>(rows.shown.begin(), rows.shown.begin() + 4)) << c.name;
        EXPECT_FALSE(rows.shown[Rules::Sharpness]) << c.name;
        EXPECT_FALSE(rows.shown[Rules::Noise]) << c.name;
        EXPECT_EQ(c.defaultButton, rows.defaultButton) << c.name;
    }
}

TEST(StreamPictureRulesTest, TheModeListFollowsTheCapabilityWithCustomFirst) {
    // Flattens the items into text and mode pairs, so that one comparison checks the labels, the
    // codes and their order together.
    const auto listed = [](const std::vector<Rules::ModeItem>& items) {
        std::vector<std::pair<std::string, int>> out;
        for (const Rules::ModeItem& item : items) {
            out.emplace_back(item.text.toStdString(), item.mode);
        }
        return out;
    };
    using List = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ((List{{"Custom", 255}, {"Standard", 0}}),
              listed(Rules::ModeItems(Picture("<mode opt=\"standard,selfDefine\"/>"))));
    // The options are given backwards on purpose: the list keeps its own order and takes from the
    // capability only which modes exist. Without selfDefine there is no Custom entry.
    EXPECT_EQ((List{{"Standard", 0}, {"Mode1", 1}, {"Mode2", 2}, {"Mode3", 3}}),
              listed(Rules::ModeItems(Picture("<mode opt=\"mode3,mode2,mode1,standard\"/>"))));
    // With no document the list is the fixed one, where Custom comes last and not first as in a
    // list built from the capability.
    const List fixed{{"Standard", 0}, {"Mode1", 1}, {"Mode2", 2}, {"Mode3", 3}, {"Custom", 255}};
    EXPECT_EQ(fixed, listed(Rules::ModeItems(Kelo7310::VideoPicAbility())));
    EXPECT_EQ(fixed, listed(Rules::FixedModeItems()));
}

TEST(StreamPictureRulesTest, SharpnessAndNoiseAlwaysGoAloneAndTheColoursWithoutACustomMode) {
    struct Case {
        const char* name;
        Kelo7310::VideoPicAbility ability;
        std::vector<bool> single;  // per item
    };
    const std::string sharp = std::string(kColours) + "<sharpness min=\"0\" max=\"100\"/>";
    // A missing mode list is not the same as a list without selfDefine: with no document the
    // colours still go together, and only a list that lacks selfDefine sends them singly.
    const Case cases[] = {
        {"no document", Kelo7310::VideoPicAbility(), {false, false, false, false, true, true}},
        {"modes without custom",
         Picture("<mode opt=\"standard,mode1\"/>" + sharp),
         {true, true, true, true, true, true}},
        {"modes with custom",
         Picture("<mode opt=\"standard,selfDefine\"/>" + sharp),
         {false, false, false, false, true, true}},
    };
    for (const Case& c : cases) {
        for (int item = 0; item < Rules::kItemCount; ++item) {
            EXPECT_EQ(c.single[static_cast<size_t>(item)], Rules::IsSingleValueWrite(c.ability, item))
                << c.name << " item " << item;
        }
    }
}

// A move reaches the camera only from values it gave: alone, the one
// moved; with the other colours, all four.
TEST(StreamPictureRulesTest, AMoveIsWrittenOnlyFromValuesTheCameraGave) {
    const std::string sharp = std::string(kColours) + "<sharpness min=\"0\" max=\"100\"/>";
    const Kelo7310::VideoPicAbility alone = Picture("<mode opt=\"standard,mode1\"/>" + sharp);
    const Kelo7310::VideoPicAbility together = Picture("<mode opt=\"standard,selfDefine\"/>" + sharp);
    // Hue and noise are the unknown ones. Alone, each blocks just itself; when the colours go
    // together, the unknown hue blocks all four, because its value would be sent along with the
    // one moved. Sharpness stays writable either way.
    const Rules::Known hueUnknown = {true, true, true, false, true, false};
    const struct {
        const char* name;
        const Kelo7310::VideoPicAbility& ability;
        std::vector<bool> writable;  // per item
    } cases[] = {
        {"colours alone", alone, {true, true, true, false, true, false}},
        {"colours together", together, {false, false, false, false, true, false}},
    };
    for (const auto& c : cases) {
        for (int item = 0; item < Rules::kItemCount; ++item) {
            EXPECT_EQ(c.writable[static_cast<size_t>(item)], Rules::MoveWritable(c.ability, item, hueUnknown))
                << c.name << " item " << item;
        }
    }
}

// An item is written when its value is unknown or differs from the default. An unknown item is
// written even if the slider already stands at the default, since the slider then says nothing
// about the camera. In the second case contrast (5 against 6) and noise (41 against 50) are the
// two written.
TEST(StreamPictureRulesTest, DefaultWritesWhatIsUnknownOrAwayFromItsDefault) {
    const Rules::Values defaults{6, 6, 6, 6, 50, 50};
    const struct {
        const char* name;
        Rules::Known known;
        Rules::Values shown;
        Rules::Known writes;
    } cases[] = {
        {"all known at their defaults", {true, true, true, true, true, true}, defaults, {}},
        {"all known, two away",
         {true, true, true, true, true, true},
         {6, 5, 6, 6, 50, 41},
         {false, true, false, false, false, true}},
        {"sharpness and noise unknown at their defaults",
         {true, true, true, true, false, false},
         defaults,
         {false, false, false, false, true, true}},
        {"none known", {}, {1, 1, 1, 1, 0, 0}, {true, true, true, true, true, true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.writes, Rules::DefaultWrites(c.known, c.shown, defaults)) << c.name;
    }
}

// Colours are held as ranks and converted on sending: rank 7 becomes 160, rank 6 becomes 128.
// Ranks 1 and 0 both send 0. Item numbers outside 0 to 5 also give 0 and must not index the
// values.
TEST(StreamPictureRulesTest, ASingleWriteSendsAColoursRankAsItsValueAndSharpnessAsItIs) {
    const Rules::Values values{7, 6, 1, 0, 33, 70};
    EXPECT_EQ(160, Rules::SingleValue(Rules::Brightness, values));
    EXPECT_EQ(128, Rules::SingleValue(Rules::Contrast, values));
    EXPECT_EQ(0, Rules::SingleValue(Rules::Saturation, values));
    EXPECT_EQ(0, Rules::SingleValue(Rules::Hue, values)) << "no rank: 0";
    EXPECT_EQ(33, Rules::SingleValue(Rules::Sharpness, values));
    EXPECT_EQ(70, Rules::SingleValue(Rules::Noise, values));
    EXPECT_EQ(0, Rules::SingleValue(6, values));
    EXPECT_EQ(0, Rules::SingleValue(-1, values));
}

TEST(StreamPictureRulesTest, DeviceValuesBecomeRanksWithAnUnrankedValueKeepingTheRankBeforeIt) {
    struct Case {
        std::array<unsigned int, 6> device;
        Rules::Values shown;
    };
    // Value 24 still has rank 1 and 25 starts rank 2; 254 has rank 9 and only 255 reaches 10. In
    // the third case 300 has no rank, so contrast repeats brightness's 6. In the last case nothing
    // precedes the first 300, so 0 is carried through hue's predecessors until 100 gives 5. The
    // conversion therefore depends on the colours being taken in item order. Sharpness and noise
    // pass through unranked.
    const Case cases[] = {
        {{0, 24, 25, 254, 9, 8}, {1, 1, 2, 9, 9, 8}},
        {{255, 128, 160, 224, 0, 0}, {10, 6, 7, 9, 0, 0}},
        {{128, 300, 0, 0, 50, 50}, {6, 6, 1, 1, 50, 50}},
        {{300, 0x7FFFFFFFu, 0xFFFFFFFFu, 100, 1, 2}, {0, 0, 0, 5, 1, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.shown, Rules::SliderValues(c.device)) << c.device[0] << "," << c.device[1];
    }
}

TEST(StreamPictureRulesTest, EveryReleasedSliderHasItsLogText) {
    // Indexed by item number, so the order here has to match the order of the items in the rules.
    const char* const texts[] = {"Picture Settings: Brightness", "Picture Settings: Contrast",
                                 "Picture Settings: Saturation", "Picture Settings: Hue",
                                 "Picture Settings: Sharpness",  "Picture Settings: Noise Reduction"};
    for (int item = 0; item < Rules::kItemCount; ++item) {
        EXPECT_EQ(texts[item], Rules::ReleaseLogText(item).toStdString());
    }
    // Item 6 is one past the last item and gives an empty text.
    EXPECT_TRUE(Rules::ReleaseLogText(6).isEmpty());
}

}  // namespace stream_picture_rules_test

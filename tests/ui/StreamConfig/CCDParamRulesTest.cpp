/*
 * Exercises the rules behind the camera image dialog as plain functions on a camera record and a
 * capability entry, with no window and no device. Records start from numbered bytes, so a value
 * tells its own offset and a byte comparison tells which fields a rule moved. The page checks load
 * a record, set control values and read them back in that order, since reading back needs the
 * loaded page to know what the operator changed. The closing checks likewise take the opening
 * values first and compare them later with what the device holds.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CameraPara.h"
#include "StreamConfig/CCDParamRules.h"

namespace {

using CcdRules = CCDParamRules;
using CcdRulesRecord = NET_DVR_CAMERAPARAMCFG;

// A record as a camera sends it: the length, then every byte numbered so
// that a byte moved or lost shows.
CcdRulesRecord RulesRecord() {
    CcdRulesRecord record;
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    for (size_t i = 0; i < sizeof(record); ++i) {
        // Byte i holds i modulo 256, so offset 116 reads 116. The closing checks lean on this when
        // they expect 116, 123 and 125 back from an opening snapshot.
        bytes[i] = static_cast<unsigned char>(i);
    }
    // Set after the loop, which would otherwise leave the numbering in the length field.
    record.dwSize = sizeof(record);
    return record;
}

// Gives a reference, so one helper both reads and writes by offset. There is no bounds check: the
// offset must stay below the size of the record, and 151 is the highest used here.
unsigned char& RulesByte(CcdRulesRecord& record, size_t offset) {
    return reinterpret_cast<unsigned char*>(&record)[offset];
}

Kelo7310::CameraParaChannelEntry RulesEntry(const std::string& inner) {
    return Kelo7310::CameraParaChannelEntry("<ChannelEntry><ChannelNumber>33</ChannelNumber>" + inner +
                                            "</ChannelEntry>");
}

// The offsets of a record that differ from another's.
std::vector<size_t> RulesDiff(const CcdRulesRecord& a, const CcdRulesRecord& b) {
    // The scan runs upwards from zero, so the offsets come out in ascending order and can be
    // compared with an expected list directly. Equal records give an empty list, and the length
    // field is compared like the rest.
    std::vector<size_t> offsets;
    const auto* x = reinterpret_cast<const unsigned char*>(&a);
    const auto* y = reinterpret_cast<const unsigned char*>(&b);
    for (size_t i = 0; i < sizeof(CcdRulesRecord); ++i) {
        if (x[i] != y[i]) {
            offsets.push_back(i);
        }
    }
    return offsets;
}

TEST(CCDParamRulesTest, EntryOfTheChannelAndRecordComparison) {
    Kelo7310::CameraPara capability(
        "<CAMERAPARA><ChannelList><ChannelEntry><ChannelNumber>34</ChannelNumber><GainLevel><Min>0</Min><Max>9"
        "</Max></GainLevel></ChannelEntry><ChannelEntry><ChannelNumber>33</ChannelNumber><GainLevel><Min>0</Min>"
        "<Max>9</Max></GainLevel></ChannelEntry></ChannelList></CAMERAPARA>");
    // The result is the position in the list, not the channel number: 34 stands first and gives 0,
    // 33 stands second and gives 1. A channel without an entry and a capability without a list
    // both give -1.
    EXPECT_EQ(1, CcdRules::EntryIndex(capability, 33));
    EXPECT_EQ(0, CcdRules::EntryIndex(capability, 34));
    EXPECT_EQ(-1, CcdRules::EntryIndex(capability, 35));
    EXPECT_EQ(-1, CcdRules::EntryIndex(Kelo7310::CameraPara(), 1));

    const CcdRulesRecord base = RulesRecord();
    // The offsets run from the first byte, inside the length, to 151, so a comparison that skipped
    // the header or stopped short would show. Exclusive or with a non-zero mask changes the byte
    // whatever it held.
    for (size_t offset : {size_t{0}, size_t{9}, size_t{116}, size_t{151}}) {
        CcdRulesRecord other = base;
        RulesByte(other, offset) ^= 0x40;
        EXPECT_FALSE(CcdRules::SameRecord(base, other)) << offset;
    }
    EXPECT_TRUE(CcdRules::SameRecord(base, RulesRecord()));
}

TEST(CCDParamRulesTest, CustomExposureTimeWithinTheLimits) {
    const Kelo7310::MinMaxElement limits("<exposureUSERSET><Min>10</Min><Max>40000</Max></exposureUSERSET>");
    const Kelo7310::MinMaxElement wide("<exposureUSERSET><Min>0</Min><Max>4294967295</Max></exposureUSERSET>");
    // Both limits count as inside: 10 and 40000 pass, 9 and 40001 do not. Text that is no decimal
    // number fails whatever the limits are; 0x20 would be 32, and in range, if hexadecimal were
    // read.
    const struct {
        const char* text;
        const Kelo7310::MinMaxElement* limits;
        bool fits;
    } cases[] = {
        {"10", &limits, true},
        {"40000", &limits, true},
        {"9", &limits, false},
        {"40001", &limits, false},
        {"", &limits, false},
        {"abc", &limits, false},
        {"2500", &limits, true},
        {"-5", &limits, false},
        {"0x20", &limits, false},
        // A maximum above the signed range reads negative: nothing fits.
        {"100", &wide, false},
        {"0", &wide, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.fits, CcdRules::CustomExposureTimeFits(QString::fromLatin1(c.text), *c.limits)) << c.text;
    }
}

// The two success texts differ in their last character alone, and byte 116 decides between them:
// an exclamation mark while it stays, a full stop once it changes, even with other bytes changed
// too.
TEST(CCDParamRulesTest, SaveToastTellsAChangedMainsFrequency) {
    const CcdRulesRecord saved = RulesRecord();
    CcdRulesRecord written = saved;
    EXPECT_STREQ("Save successful!", CcdRules::SavedToast(saved, written));
    RulesByte(written, 4) = 99;
    EXPECT_STREQ("Save successful!", CcdRules::SavedToast(saved, written)) << "another byte";
    RulesByte(written, 116) = 1;
    EXPECT_STREQ("Save successful.", CcdRules::SavedToast(saved, written));
}

TEST(CCDParamRulesTest, DefaultsTakeTheCapabilityOrTheMiddle) {
    // The levels in the entry's order, sharpness between contrast and
    // saturation.
    const auto levels = [](const std::string& sharpness) {
        return "<GainLevel><Min>0</Min><Max>100</Max></GainLevel><BrightnessLevel><Min>0</Min><Max>100</Max>"
               "</BrightnessLevel><ContrastLevel><Min>0</Min><Max>100</Max></ContrastLevel>" +
               sharpness +
               "<SaturationLevel><Min>0</Min><Max>100</Max></SaturationLevel><HueLevel><Min>0</Min><Max>100</Max>"
               "</HueLevel>";
    };
    const std::string noDefaults = levels("<SharpnessLevel><Min>0</Min><Max>100</Max></SharpnessLevel>");
    // Contrast has limits but no default, and saturation is left out altogether. Both still go
    // from a stored 70 to 50 in the case that uses this entry, so a shown level ends at 50 even
    // when the entry gives no limits to halve.
    const std::string withDefaults =
        "<GainLevel><Min>0</Min><Max>100</Max><Default>30</Default></GainLevel><BrightnessLevel><Min>0</Min><Max>"
        "100</Max><Default>60</Default></BrightnessLevel><ContrastLevel><Min>0</Min><Max>100</Max></ContrastLevel>"
        "<SharpnessLevel><Min>0</Min><Max>100</Max><Default>20</Default></SharpnessLevel><HueLevel><Min>0</Min>"
        "<Max>100</Max><Default>7</Default></HueLevel>";
    const std::string sharpnessList = "<SharpnessLevel><Range>0,1,18</Range><Default>18</Default></SharpnessLevel>";
    const std::string sharpnessListNoDefault = "<SharpnessLevel><Range>0,1,18</Range></SharpnessLevel>";

    CcdRules::SVideoShown sliders;
    for (bool& shown : sliders.level) {
        shown = true;
    }
    CcdRules::SVideoShown list = sliders;
    list.level[CcdRules::kSharpness] = false;
    list.sharpnessList = true;
    // Left as constructed. Its case expects the six bytes to stay at 70, which holds only while a
    // fresh SVideoShown marks no control as shown.
    CcdRules::SVideoShown nothing;

    CcdRulesRecord seventy = RulesRecord();
    for (size_t offset : {4, 5, 6, 7, 8, 12}) {
        RulesByte(seventy, offset) = 70;
    }
    CcdRulesRecord fifties = RulesRecord();
    for (size_t offset : {4, 5, 6, 7, 8, 12}) {
        RulesByte(fifties, offset) = 50;
    }
    const struct {
        const char* what;
        std::string entry;
        CcdRules::SVideoShown shown;
        CcdRulesRecord saved;
        // brightness, contrast, sharpness, saturation, hue, gain (bytes 4-8, 12)
        std::vector<int> expected;
        // This is not a plain comparison of the two records: a list without a default leaves the
        // bytes as they were and is still reported as changed.
        bool changed;
    } cases[] = {
        {"no defaults: the middle", noDefaults, sliders, seventy, {50, 50, 50, 50, 50, 50}, true},
        {"a second press", noDefaults, sliders, fifties, {50, 50, 50, 50, 50, 50}, false},
        {"the capability's defaults", withDefaults, sliders, seventy, {60, 50, 20, 50, 7, 30}, true},
        {"sharpness from the list's default", sharpnessList, list, fifties, {50, 50, 18, 50, 50, 50}, true},
        {"a list without default keeps its item and still writes",
         sharpnessListNoDefault,
         list,
         fifties,
         {50, 50, 50, 50, 50, 50},
         true},
        {"hidden controls keep their bytes", noDefaults, nothing, seventy, {70, 70, 70, 70, 70, 70}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CcdRules::SDefaults out = CcdRules::WithDefaults(RulesEntry(c.entry), c.shown, c.saved);
        CcdRulesRecord got = out.record;
        const size_t offsets[] = {4, 5, 6, 7, 8, 12};
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(c.expected[i], RulesByte(got, offsets[i])) << offsets[i];
        }
        EXPECT_EQ(c.changed, out.changed);
        // Nothing but the six levels moves.
        for (size_t offset : RulesDiff(c.saved, out.record)) {
            EXPECT_TRUE(offset == 4 || offset == 5 || offset == 6 || offset == 7 || offset == 8 || offset == 12)
                << offset;
        }
    }
}

// The picture levels page: what loading shows from the record and the
// capability, and what an untouched or a changed page writes back.
TEST(CCDParamRulesTest, VideoPageLoadsWithinTheCapability) {
    using V = CcdRules;
    const struct {
        const char* what;
        std::string entry;
        std::vector<size_t> setBytes;  // offset, value pairs
        // This is the order of the level indexes, with sharpness fifth, and not the order of the
        // bytes in the record. The loop below indexes the list by level, so it needs one flag for
        // each level.
        std::vector<bool> sliders;     // brightness, contrast, saturation, hue, sharpness, gain
        bool list;
        std::vector<std::string> items;
        int current;
        bool gainEnabled;
    } cases[] = {
        {"min without max hides",
         "<BrightnessLevel><Min>0</Min></BrightnessLevel><HueLevel><Min>0</Min><Max>9</Max>"
         "</HueLevel>",
         {},
         {false, false, false, true, false, false},
         false,
         {},
         -1,
         true},
        {"sharpness list",
         "<SharpnessLevel><Range>0,1,18</Range></SharpnessLevel>",
         {6, 1},
         {false, false, false, false, false, false},
         true,
         {"Auto", "Manual"},
         1,
         true},
        {"a stored sharpness the list lacks leaves the first on",
         "<SharpnessLevel><Range>0,1,18</Range></SharpnessLevel>",
         {6, 50},
         {false, false, false, false, false, false},
         true,
         {"Auto", "Manual"},
         0,
         true},
        {"levels 2 to 17 read one below",
         "<SharpnessLevel><Range>2,17</Range></SharpnessLevel>",
         {6, 17},
         {false, false, false, false, false, false},
         true,
         {"1", "16"},
         1,
         true},
        {"automatic day/night locks the gain",
         "<GainLevel><Min>0</Min><Max>100</Max></GainLevel>",
         {72, 2},
         {false, false, false, false, false, true},
         false,
         {},
         -1,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CcdRulesRecord saved = RulesRecord();
        for (size_t i = 0; i + 1 < c.setBytes.size(); i += 2) {
            RulesByte(saved, c.setBytes[i]) = static_cast<unsigned char>(c.setBytes[i + 1]);
        }
        // Loading keeps what is shown apart from what is stored. With the range 2,17 a stored 17
        // selects the second item, whose text is 16. With 0,1,18 a stored 50 matches no item, and
        // index 0 is shown although the byte says otherwise.
        const V::SVideoPage page = V::VideoPage(RulesEntry(c.entry), saved);
        for (int level = 0; level < V::kDefaultLevels; ++level) {
            EXPECT_EQ(c.sliders[static_cast<size_t>(level)], page.level[level].shown) << level;
        }
        EXPECT_EQ(c.list, page.sharpnessList);
        std::vector<std::string> texts;
        for (const V::SItem& item : page.sharpnessItems) {
            texts.push_back(item.text.toStdString());
        }
        EXPECT_EQ(c.items, texts);
        EXPECT_EQ(c.current, page.sharpnessIndex);
        EXPECT_EQ(c.gainEnabled, page.gainEnabled);
        EXPECT_EQ(c.sliders != std::vector<bool>(6, false) || c.list, page.Shown());

        // Read back as loaded, twice: nothing changes.
        V::SVideoValues now;
        for (int level = 0; level < V::kDefaultLevels; ++level) {
            now.shown[level] = page.level[level].shown;
            now.value[level] = page.level[level].value;
        }
        now.sharpnessList = page.sharpnessList;
        now.sharpnessIndex = page.sharpnessIndex;
        // Without a list the index is -1 and there is no item to read, so 0 is passed and the
        // vector is left alone.
        now.sharpnessValue = page.sharpnessIndex < 0 ? 0 : page.sharpnessItems[size_t(page.sharpnessIndex)].value;
        now.dayNightMode = saved.byDayNightFilterType;
        CcdRulesRecord edit = saved;
        V::ReadVideoPage(page, now, edit);
        // The second pass works on what the first one left, so a rule that shifted a byte on each
        // reading would show here.
        V::ReadVideoPage(page, now, edit);
        EXPECT_TRUE(RulesDiff(saved, edit).empty());
    }
}

TEST(CCDParamRulesTest, VideoPageWritesOnlyWhatTheOperatorChanged) {
    using V = CcdRules;
    const auto entry = RulesEntry(
        "<GainLevel><Min>0</Min><Max>100</Max></GainLevel><BrightnessLevel><Min>10</Min><Max>100</Max>"
        "</BrightnessLevel><ContrastLevel><Min>0</Min><Max>100</Max></ContrastLevel>");
    CcdRulesRecord saved = RulesRecord();
    saved.byBrightness = 150;  // above the camera's maximum: shown as 100
    saved.byContrast = 40;
    saved.byGain = 30;
    saved.byDayNightFilterType = 0;
    const V::SVideoPage page = V::VideoPage(entry, saved);
    ASSERT_EQ(100, page.level[V::kBrightness].value);

    // A control writes its byte when its value differs from what loading showed, not from the
    // stored byte. Brightness 100 equals the shown value, so the stored 150 survives; 60 differs,
    // so byte 4 becomes 60. In the last row gain goes from 30 to 70, but day/night mode 2 keeps
    // byte 12 at 30.
    const struct {
        const char* what;
        int brightness, contrast, gain, dayNight;
        std::vector<size_t> changed;
        int brightnessByte, gainByte;
    } cases[] = {
        {"untouched: the clamped byte stays", 100, 40, 30, 0, {}, 150, 30},
        {"brightness moved", 60, 40, 30, 0, {4}, 60, 30},
        {"gain moved", 100, 40, 70, 0, {12}, 150, 70},
        {"gain skipped while the day/night list reads 2", 100, 40, 70, 2, {}, 150, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        V::SVideoValues now;
        now.shown[V::kBrightness] = now.shown[V::kContrast] = now.shown[V::kGain] = true;
        now.value[V::kBrightness] = c.brightness;
        now.value[V::kContrast] = c.contrast;
        now.value[V::kGain] = c.gain;
        now.dayNightMode = c.dayNight;
        CcdRulesRecord edit = saved;
        V::ReadVideoPage(page, now, edit);
        EXPECT_EQ(c.changed, RulesDiff(saved, edit));
        EXPECT_EQ(c.brightnessByte, edit.byBrightness);
        EXPECT_EQ(c.gainByte, edit.byGain);
    }
}

TEST(CCDParamRulesTest, ClosingFlagsFollowWhatTheDeviceHolds) {
    const CcdRulesRecord opened = RulesRecord();
    const CcdRules::SOpening opening = CcdRules::OpeningOf(opened);
    EXPECT_EQ(116, opening.powerLine);
    EXPECT_EQ(123, opening.localOutput);
    EXPECT_EQ(125, opening.lineCoding);

    CcdRules::SFlags all;
    all.refreshStream = all.localOutputChanged = all.lineCodingChanged = true;
    CcdRulesRecord localOutputSaved = opened;
    RulesByte(localOutputSaved, 123) = 1;
    // The flags survive a successful write, and also a device that already differs from the
    // opening values. A refusal with the device as opened drops them, since nothing took effect.
    // The saved copy takes the edit only when it was written, and a decline has no toast, hence
    // the null pointer.
    const struct {
        const char* what;
        CcdRulesRecord saved;
        bool confirmed;
        bool written;
        bool flagsKept;
        const char* toast;
        bool savedTakesEdit;
    } cases[] = {
        {"declined, device as opened", opened, false, false, false, nullptr, false},
        {"declined, a saved local output", localOutputSaved, false, false, true, nullptr, false},
        {"confirmed and written", opened, true, true, true, "Save successful.", true},
        {"confirmed but refused, device as opened", opened, true, false, false, "Save failed!", false},
        {"confirmed but refused, a saved local output", localOutputSaved, true, false, true, "Save failed!", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CcdRules::SCloseOutcome out = CcdRules::Close(c.saved, opening, all, c.confirmed, c.written);
        EXPECT_EQ(c.flagsKept, out.flags.Any());
        // Any() would be true with a single flag left, so the three are checked together: Close
        // keeps or drops them as a group.
        EXPECT_EQ(c.flagsKept, out.flags.refreshStream && out.flags.localOutputChanged && out.flags.lineCodingChanged);
        if (c.toast == nullptr) {
            EXPECT_EQ(nullptr, out.toast);
        } else {
            EXPECT_STREQ(c.toast, out.toast);
        }
        EXPECT_EQ(c.savedTakesEdit, out.savedTakesEdit);
    }
    for (size_t offset : {size_t{116}, size_t{123}, size_t{125}}) {
        CcdRulesRecord saved = opened;
        RulesByte(saved, offset) ^= 1;
        EXPECT_FALSE(CcdRules::HoldsOpeningValues(saved, opening)) << offset;
    }
}

TEST(CCDParamRulesTest, SignalsInTheOrderTheViewReadsThem) {
    using S = CcdRules::ESignal;
    // The reboot signal comes once, after the specific ones, however many flags are set: one flag
    // gives two signals and three give four. Comparing vectors checks the order as well, and
    // without a flag there is no reboot signal either.
    const struct {
        bool refresh, localOutput, lineCoding;
        std::vector<S> expected;
    } cases[] = {
        {false, false, false, {}},
        {true, false, false, {S::kRefreshStreamConfig, S::kIsNedReboot}},
        {false, true, false, {S::kLOPChangeReboot, S::kIsNedReboot}},
        {false, false, true, {S::kLCChangeReboot, S::kIsNedReboot}},
        {true, true, true, {S::kRefreshStreamConfig, S::kLOPChangeReboot, S::kLCChangeReboot, S::kIsNedReboot}},
    };
    for (const auto& c : cases) {
        CcdRules::SFlags flags;
        flags.refreshStream = c.refresh;
        flags.localOutputChanged = c.localOutput;
        flags.lineCodingChanged = c.lineCoding;
        EXPECT_EQ(c.expected, CcdRules::SignalsOf(flags)) << c.refresh << c.localOutput << c.lineCoding;
    }
}

}  // namespace

// The rules the camera image page's sub-pages share, on byte fixtures of
// the image record and small capability documents.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QTime>

#include <gtest/gtest.h>

#include "CameraParaChannelEntry.h"
#include "image/CCDSetRule.h"

namespace {

using YKConfig::CameraParaChannelEntry;
using YKConfig::CCDSetRule;

// Wraps a capability fragment in a single channel element, the form the rules parse. An empty
// fragment gives an entry that declares a channel number and nothing else, which the tests use for
// a camera without an ISP element.
CameraParaChannelEntry CcdEntry(const std::string& inside) {
    return CameraParaChannelEntry("<ChannelEntry><ChannelNumber>1</ChannelNumber>" + inside + "</ChannelEntry>");
}

// The support list is passed as a whole element, not as names. An empty string therefore gives an
// ISP element without a list, which is a different case from an entry with no ISP element at all.
std::string CcdIsp(const std::string& support) {
    return "<ISPAdvanceCfg><ISPSupportMode opt=\"dayMode,nightMode\"/><workMode opt=\"auto,schedule\"/>" + support +
           "</ISPAdvanceCfg>";
}

// An image record with every byte set, so that what a rule writes stands out.
struct CcdRecord {
    // The fill byte is 0x11, decimal 17. A rule that stores 17 leaves no trace in ChangedFrom, so
    // the values and times in these tests have to differ from it byte by byte.
    CcdRecord() : rec(std::make_unique<NET_DVR_ISP_CAMERAPARAMCFG>()) { std::memset(rec.get(), 0x11, sizeof(*rec)); }
    const uint8_t* raw() const { return reinterpret_cast<const uint8_t*>(rec.get()); }
    // Compares the two records byte by byte and returns the offsets in ascending order, so an
    // expected list must be ascending too. A byte rewritten with the value it already had is not
    // reported.
    std::vector<size_t> ChangedFrom(const CcdRecord& before) const {
        std::vector<size_t> changed;
        for (size_t i = 0; i < sizeof(*rec); ++i) {
            if (raw()[i] != before.raw()[i]) {
                changed.push_back(i);
            }
        }
        return changed;
    }
    // Sole ownership makes the record impossible to copy, so tests build a second CcdRecord as the
    // "before" state. Both start from the same fill and are equal until a rule writes.
    std::unique_ptr<NET_DVR_ISP_CAMERAPARAMCFG> rec;
};

TEST(CcdSetRule, TheSwitchAndTheSupportListPickTheSet) {
    const CameraParaChannelEntry listed = CcdEntry(CcdIsp("<ISPCfgSupport opt=\"brightnessLevel,WDREnabled\"/>"));
    const CameraParaChannelEntry unlisted = CcdEntry(CcdIsp("<ISPCfgSupport opt=\"contrastLevel\"/>"));
    const CameraParaChannelEntry none = CcdEntry("");
    // The expected number is the byte offset of the chosen set in the record: 24 common, 516 day,
    // 1008 night, each 492 bytes after the last. With brightness listed, -1 picks common, 0 day
    // and 1 night, and 2 names no set and gives -1. When the camera does not list brightness, or
    // has no ISP element, the switch is ignored and even 2 gives 24.
    const struct {
        const CameraParaChannelEntry* entry;
        int w;
        int expected;
    } cases[] = {
        {&listed, -1, 24},  {&listed, 0, 516},  {&listed, 1, 1008}, {&listed, 2, -1}, {&unlisted, -1, 24},
        {&unlisted, 0, 24}, {&unlisted, 1, 24}, {&unlisted, 2, 24}, {&none, 0, 24},   {&none, 1, 24},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, CCDSetRule::SetOffset(*c.entry, c.w, CCDSetRule::ISP_BRIGHTNESS_LEVEL)) << c.w;
        CcdRecord record;
        const NET_DVR_ISP_PARAMSET* set =
            CCDSetRule::SelectSet(*record.rec, *c.entry, c.w, CCDSetRule::ISP_BRIGHTNESS_LEVEL);
        // Turns the returned pointer back into an offset so that SelectSet is held to the same
        // table as SetOffset. A null pointer stands for the -1 case, as with the listed entry and
        // switch value 2.
        EXPECT_EQ(c.expected,
                  set == nullptr ? -1 : static_cast<int>(reinterpret_cast<const uint8_t*>(set) - record.raw()));
    }
    // Kind -1 falls back to the common set before the switch counts: the value 1 would give 1008
    // for brightness on this same entry.
    EXPECT_EQ(24, CCDSetRule::SetOffset(listed, 1, -1)) << "a parameter without day and night values";
}

TEST(CcdSetRule, TheSupportListNamesKindsExactly) {
    // The list carries WDREnabled in two spellings and brightness only with a capital B. The
    // correctly spelled name has to be found among the near misses, and the capitalised one must
    // not count as brightness.
    const CameraParaChannelEntry entry =
        CcdEntry(CcdIsp("<ISPCfgSupport opt=\"grayLevel,BrightnessLevel,WDREnabled,wdrenabled\"/>"));
    EXPECT_TRUE(CCDSetRule::AnalyzeISP(entry, CCDSetRule::ISP_GRAY_LEVEL)) << "kind 24, the last";
    EXPECT_TRUE(CCDSetRule::AnalyzeISP(entry, CCDSetRule::ISP_WDR_ENABLED));
    EXPECT_FALSE(CCDSetRule::AnalyzeISP(entry, CCDSetRule::ISP_BRIGHTNESS_LEVEL)) << "names differ in case";
    // The valid kinds run from 0 to 24. One past the end and -1 both have to answer false instead
    // of reading outside the table of names.
    EXPECT_FALSE(CCDSetRule::AnalyzeISP(entry, 25)) << "no kind 25";
    EXPECT_FALSE(CCDSetRule::AnalyzeISP(entry, -1));
    // A missing list and a missing ISP element both mean that nothing is kept apart, which sends
    // each parameter to the common set.
    EXPECT_FALSE(CCDSetRule::AnalyzeISP(CcdEntry(CcdIsp("")), CCDSetRule::ISP_GRAY_LEVEL)) << "no list";
    EXPECT_FALSE(CCDSetRule::AnalyzeISP(CcdEntry(""), CCDSetRule::ISP_GRAY_LEVEL)) << "no ISP element";
    // The position in this array is the kind number, so the order is part of the test. Moving a
    // name, or inserting one before the end, shifts the kinds after it and breaks the loop below.
    const char* names[] = {"whiteBalanceMode",
                           "whiteBalanceModeRGain",
                           "whiteBalanceModeBGain",
                           "exposureSet",
                           "gainLevel",
                           "brightnessLevel",
                           "contrastLevel",
                           "sharpnessLevel",
                           "WDREnabled",
                           "WDRLevel1",
                           "WDRLevel2",
                           "WDRContrastLevel",
                           "backlightMode",
                           "backlightLevel",
                           "imageStabilizeEnable",
                           "imageStabilizeLevel",
                           "digitalNoiseReductionEnable",
                           "digitalNoiseReductionLevel",
                           "digitalNoiseSpectralLevel",
                           "digitalNoiseTemporalLevel",
                           "dehazeEnable",
                           "dehazeLevel",
                           "lightInhibitEnable",
                           "lightInhibitLevel",
                           "grayLevel"};
    for (int kind = 0; kind < 25; ++kind) {
        const CameraParaChannelEntry one =
            CcdEntry(CcdIsp(std::string("<ISPCfgSupport opt=\"") + names[kind] + "\"/>"));
        // Checks each one-name list against all 25 kinds. This catches a search by substring: a
        // list holding only whiteBalanceModeRGain (kind 1) contains the text whiteBalanceMode, yet
        // kind 0 must stay false.
        for (int other = 0; other < 25; ++other) {
            EXPECT_EQ(kind == other, CCDSetRule::AnalyzeISP(one, other)) << names[kind] << " as kind " << other;
        }
    }
}

TEST(CcdSetRule, TheDayWindowIsStoredOnlyWhenItStartsBeforeItEnds) {
    // The comparison is strict and runs down to the millisecond. Start and end both at 8:00 are
    // refused, while 7:59:59.999 to 8:00 is accepted.
    const struct {
        QTime start;
        QTime end;
        bool stored;
    } cases[] = {
        {QTime(8, 0), QTime(8, 0), false},
        {QTime(9, 0), QTime(8, 0), false},
        {QTime(7, 59, 59, 999), QTime(8, 0), true},
        {QTime(7, 0), QTime(19, 0), true},
    };
    for (const auto& c : cases) {
        CcdRecord record;
        const CcdRecord before;
        EXPECT_EQ(c.stored, CCDSetRule::StoreDayWindow(*record.rec, c.start, c.end))
            << c.start.toString().toStdString();
        // A refused window must leave the whole record alone. Writing the start before checking
        // the end would show up here as changed bytes.
        if (!c.stored) {
            EXPECT_TRUE(record.ChangedFrom(before).empty());
            continue;
        }
        // Hour, minute, second and milliseconds of each end; the reserved
        // bytes between them keep what the device sent.
        EXPECT_EQ((std::vector<size_t>{8, 9, 10, 12, 13, 16, 17, 18, 20, 21}), record.ChangedFrom(before));
        // Reading the window back checks the byte layout from the other side. The 999 milliseconds
        // of the third case need both bytes of their field (0x03E7), so a one-byte store would
        // lose the upper part.
        EXPECT_EQ(c.start, CCDSetRule::DayStart(*record.rec));
        EXPECT_EQ(c.end, CCDSetRule::DayEnd(*record.rec));
    }
}

TEST(CcdSetRule, DynamicRequestsAndCaptureModes) {
    // The exposure element names wdrEnable as the one setting its range depends on. Only that kind
    // may ask the device for a fresh range; the iris kind and the "none" kind must answer false.
    const CameraParaChannelEntry linked = CcdEntry(
        "<Exposure><ExposureSet><Range>1,2</Range><DynamicAbility><dynamicAbilityLinkTo opt=\"wdrEnable\"/>"
        "</DynamicAbility></ExposureSet></Exposure>");
    EXPECT_TRUE(CCDSetRule::AnalyzeDynamicAbility(linked, CCDSetRule::DYNAMIC_WDR_ENABLE));
    EXPECT_FALSE(CCDSetRule::AnalyzeDynamicAbility(linked, CCDSetRule::DYNAMIC_IRIS_TYPE));
    EXPECT_FALSE(CCDSetRule::AnalyzeDynamicAbility(linked, CCDSetRule::DYNAMIC_NONE));
    // The kind picks the nested tags and the second argument becomes the innermost value, here 2
    // inside WDREnable. The comparison is on the exact text, so added whitespace or a changed tag
    // order fails it.
    EXPECT_EQ("<ExposureSetDynamicLinkTo><WDR><WDREnable>2</WDREnable></WDR></ExposureSetDynamicLinkTo>",
              CCDSetRule::DynamicAbilityXml(CCDSetRule::DYNAMIC_WDR_ENABLE, 2));
    EXPECT_EQ("<ExposureSetDynamicLinkTo><IrisMode><IrisType>1</IrisType></IrisMode></ExposureSetDynamicLinkTo>",
              CCDSetRule::DynamicAbilityXml(CCDSetRule::DYNAMIC_IRIS_TYPE, 1));
    EXPECT_EQ("<ExposureSetDynamicLinkTo>", CCDSetRule::DynamicAbilityXml(7, 1));

    // Names are matched whole and with case, so 1920*1080@25fps gives 17 and the same name with
    // FPS gives -1. Zero is a real answer, the number of "close", so a caller has to test for -1
    // and not for zero.
    const struct {
        const char* name;
        int number;
    } names[] = {{"close", 0},
                 {"640*480@30ps", 2},
                 {"640*480@30fps", -1},
                 {"1920*1080@25fps", 17},
                 {"800*600@30fps", 39},
                 {"2048*1536@12.5fps", 31},
                 {"", -1},
                 {"1920*1080@25FPS", -1}};
    for (const auto& n : names) {
        EXPECT_EQ(n.number, CCDSetRule::CaptureModeAbility2Int(n.name)) << n.name;
    }
    // The number stands before the first dash and the text runs to the next one, so 12-a-b gives
    // 12 and "a" and drops the rest. Without a dash the result is -1 and an empty text. A prefix
    // that is not a number gives 0 but keeps its text, so 0 does not mean that the entry was
    // unusable.
    const struct {
        const char* entry;
        int number;
        const char* text;
    } entries[] = {{"3-1920*1080@25fps", 3, "1920*1080@25fps"},
                   {"3-", 3, ""},
                   {"1920*1080@25fps", -1, ""},
                   {"x-720p", 0, "720p"},
                   {"12-a-b", 12, "a"}};
    for (const auto& e : entries) {
        const auto result = CCDSetRule::CaptureModeNewAbility2Int(e.entry);
        EXPECT_EQ(e.number, result.first) << e.entry;
        EXPECT_EQ(e.text, result.second.toStdString()) << e.entry;
    }
}

TEST(CcdSetRule, DefaultWritesEachShownLevelIntoItsSet) {
    // In the document's order, as cameras write it.
    const std::string levels =
        "<GainLevel><Min>0</Min><Max>100</Max><Default>30</Default></GainLevel>"
        "<BrightnessLevel><Min>0</Min><Max>100</Max><Default>60</Default></BrightnessLevel>"
        "<ContrastLevel><Min>0</Min><Max>100</Max></ContrastLevel>"
        "<SharpnessLevel><Min>0</Min><Max>100</Max><Default>70</Default></SharpnessLevel>"
        "<SaturationLevel><Min>0</Min><Max>100</Max><Default>40</Default></SaturationLevel>"
        "<HueLevel><Min>0</Min><Max>100</Max><Default>45</Default></HueLevel>";
    // Only brightness is on the support list, so it is the only level that may follow the day and
    // night switch. Contrast, sharpness and gain belong to the common set at every switch value
    // here.
    const CameraParaChannelEntry entry = CcdEntry(levels + CcdIsp("<ISPCfgSupport opt=\"brightnessLevel\"/>"));
    CCDSetRule::SVideoShown all;
    all.brightness = all.contrast = all.saturation = all.hue = all.sharpnessSlider = all.gain = true;

    // The start of the common and of the night set in the record. The small numbers added below
    // are positions inside a set, so night + 4 is byte 1012, the night brightness.
    const size_t common = 24, night = 1008;
    const struct {
        int w;
        CCDSetRule::SVideoShown shown;
        std::vector<std::pair<size_t, int>> written;  // offset, value
    } cases[] = {
        // The switch hidden: every level into the common set; no contrast
        // default gives the middle.
        {-1,
         all,
         {{common + 4, 60}, {common + 5, 50}, {common + 6, 70}, {common + 7, 40}, {common + 8, 45}, {common + 12, 30}}},
        // "Night" with brightness listed: brightness into the night set, the
        // rest where it always lives.
        {1,
         all,
         {{night + 4, 60}, {common + 5, 50}, {common + 6, 70}, {common + 7, 40}, {common + 8, 45}, {common + 12, 30}}},
        // A switch value that names no set: brightness nowhere.
        {5, all, {{common + 5, 50}, {common + 6, 70}, {common + 7, 40}, {common + 8, 45}, {common + 12, 30}}},
        {-1, CCDSetRule::SVideoShown{}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        CcdRecord record;
        const CcdRecord before;
        CCDSetRule::ApplyVideoDefaults(*record.rec, entry, c.w, c.shown);
        std::vector<size_t> offsets;
        // Two checks work together: this loop proves the value at each expected offset, and the
        // comparison after it proves that no other byte moved.
        for (const auto& w : c.written) {
            offsets.push_back(w.first);
            EXPECT_EQ(w.second, record.raw()[w.first]) << w.first;
        }
        // ChangedFrom reports ascending offsets, while the table is in the order of the controls.
        // In the second case the night brightness at 1012 comes first and has to move behind the
        // common bytes.
        std::sort(offsets.begin(), offsets.end());
        EXPECT_EQ(offsets, record.ChangedFrom(before));
    }

    // Sharpness as a list: its default when it has one, nothing otherwise.
    CCDSetRule::SVideoShown combo;
    // Only the list form of the sharpness is shown, so the slider's rule does not apply. A slider
    // without a default takes the middle of its range, as contrast does with 50 above; a list
    // without one leaves the byte as it is.
    combo.sharpnessCombo = true;
    for (const char* form : {"<SharpnessLevel><Range>0,1,2</Range><Default>2</Default></SharpnessLevel>",
                             "<SharpnessLevel><Range>0,1,2</Range></SharpnessLevel>"}) {
        CcdRecord record;
        const CcdRecord before;
        CCDSetRule::ApplyVideoDefaults(*record.rec, CcdEntry(form), -1, combo);
        // The expectation is read from the fixture text itself: the form containing a Default
        // element must change byte 30, which is common + 6, and the other form must change
        // nothing.
        const bool withDefault = std::string(form).find("Default") != std::string::npos;
        EXPECT_EQ(withDefault ? std::vector<size_t>{common + 6} : std::vector<size_t>{}, record.ChangedFrom(before))
            << form;
    }
}

TEST(CcdSetRule, WdrAndBacklightExcludeOneAnotherPerSet) {
    // An entry without the element means that WDR and backlight exclude each other. An explicit
    // false means the same, and only an explicit true lets both rows stay usable.
    const CameraParaChannelEntry apart = CcdEntry("");
    const CameraParaChannelEntry both =
        CcdEntry("<WhiteBalanceandBacklight><enabled>true</enabled></WhiteBalanceandBacklight>");
    const CameraParaChannelEntry saysNo =
        CcdEntry("<WhiteBalanceandBacklight><enabled>false</enabled></WhiteBalanceandBacklight>");
    CcdRecord record;
    // Both switches are set by hand in all three sets because the fill byte 0x11 is not zero and
    // would count as switched on.
    NET_DVR_ISP_CAMERAPARAMCFG& r = *record.rec;
    r.struCommonParam.struBase.byWDREnabled = 0;
    r.struCommonParam.struBase.struBackLight.byBacklightMode = 0;
    r.struDayParam.struBase.byWDREnabled = 1;  // WDR on by day
    r.struDayParam.struBase.struBackLight.byBacklightMode = 0;
    r.struNightParam.struBase.byWDREnabled = 0;
    r.struNightParam.struBase.struBackLight.byBacklightMode = 2;  // backlight on by night
    // Each row looks at the other function's switch in the chosen set. By day (0) WDR is on, so
    // the backlight row is disabled; by night (1) backlight mode 2 disables the WDR row. In the
    // common set (-1) both are off and both rows are free. The value 3 names no set and disables
    // both.
    const struct {
        const CameraParaChannelEntry* entry;
        int d;
        bool wdr;
        bool backlight;
    } cases[] = {
        {&apart, 0, true, false},  {&apart, 1, false, true}, {&apart, -1, true, true}, {&apart, 3, false, false},
        {&saysNo, 0, true, false}, {&both, 0, true, true},   {&both, 1, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.wdr, CCDSetRule::WdrRowEnabled(r, *c.entry, c.d)) << c.d;
        EXPECT_EQ(c.backlight, CCDSetRule::BacklightRowEnabled(r, *c.entry, c.d)) << c.d;
    }
}

}  // namespace

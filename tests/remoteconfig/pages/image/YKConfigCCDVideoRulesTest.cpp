// The video parameter and white-balance rules of the camera image page, on
// byte fixtures of the image record: what Apply writes and where.
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CameraParaChannelEntry.h"
#include "image/CCDSetRule.h"
#include "image/CCDVideoRules.h"

namespace {

using YKConfig::CameraParaChannelEntry;
using YKConfig::CCDVideoRules;

// Puts the fragment into a channel element of its own, so each case states just the capability it
// is about. Elements left out count as not declared.
CameraParaChannelEntry CcdVideoEntry(const std::string& inside) {
    return CameraParaChannelEntry("<ChannelEntry><ChannelNumber>1</ChannelNumber>" + inside + "</ChannelEntry>");
}

// Brightness, sharpness, white-balance mode and highlight compensation have day and night values
// here. Contrast, grey level and the white-balance gains are left out on purpose, and the tests
// below expect them in the common set.
const char kCcdVideoIsp[] =
    "<ISPAdvanceCfg><ISPSupportMode opt=\"dayMode,nightMode\"/><workMode opt=\"auto,schedule\"/>"
    "<ISPCfgSupport opt=\"brightnessLevel,sharpnessLevel,whiteBalanceMode,lightInhibitEnable\"/></ISPAdvanceCfg>";

// An image record with every byte set, so that what a rule writes stands out.
struct CcdVideoRecord {
    CcdVideoRecord() : rec(std::make_unique<NET_DVR_ISP_CAMERAPARAMCFG>()) {
        // The fill 0x11 has bits 0 and 4 set and bits 1, 2 and 3 clear. The expected function
        // bytes below are worked out from this start value.
        std::memset(rec.get(), 0x11, sizeof(*rec));
    }
    const uint8_t* raw() const { return reinterpret_cast<const uint8_t*>(rec.get()); }
    // Reports the offsets of bytes that differ, in ascending order. A control that stores the
    // value already there does not appear, which matters for the function bits.
    std::vector<size_t> ChangedFrom(const CcdVideoRecord& before) const {
        std::vector<size_t> changed;
        for (size_t i = 0; i < sizeof(*rec); ++i) {
            if (raw()[i] != before.raw()[i]) {
                changed.push_back(i);
            }
        }
        return changed;
    }
    std::unique_ptr<NET_DVR_ISP_CAMERAPARAMCFG> rec;
};

// Drops the display text and keeps the device values in row order, so a test can compare order and
// filtering without depending on the wording.
std::vector<int> CcdVideoValues(const CCDVideoRules::Rows& rows) {
    std::vector<int> values;
    for (const auto& row : rows) {
        values.push_back(row.value);
    }
    return values;
}

TEST(CcdVideoRules, OptionRowsKeepTheCapabilityOrderAndSkipUnknownValues) {
    // The rows follow the capability, so 1 comes before 0, and the 2 has no meaning here and gets
    // no row.
    const auto grey = CCDVideoRules::GrayLevelRows({1, 0, 2});
    ASSERT_EQ(2u, grey.size());
    EXPECT_EQ("16-235", grey[0].text.toStdString());
    EXPECT_EQ((std::vector<int>{1, 0}), CcdVideoValues(grey));
    EXPECT_EQ((std::vector<int>{1, 0}), CcdVideoValues(CCDVideoRules::SharpnessTypeRows({1, 5, 0})));
    // The words are matched whole: "manual" gives 1 and "auto" gives 0, while "automatic" is
    // skipped although it begins with a known word.
    EXPECT_EQ((std::vector<int>{1, 0}),
              CcdVideoValues(CCDVideoRules::SmartIrModeRows({"manual", "auto", "automatic"})));
    // Mode 16 is the highest with a row; 17 and 40 are dropped. The 9 moves up from fifth place to
    // third, which is why its text is looked up at index 2.
    const auto modes = CCDVideoRules::WhiteBalanceModeRows({0, 16, 17, 40, 9});
    EXPECT_EQ((std::vector<int>{0, 16, 9}), CcdVideoValues(modes));
    EXPECT_EQ("One Push", modes[2].text.toStdString());
    EXPECT_TRUE(CCDVideoRules::WhiteBalanceModeRows({17, 20}).empty());
}

TEST(CcdVideoRules, WhatMakesASubPagePresent) {
    // The video sub-page needs a grey level, a light inhibit or another of its main controls; a
    // sharpness type or Smart IR details alone do not bring it up. White balance counts as present
    // as soon as a mode list or a gain is declared, even when its modes 17 and 20 would give no
    // rows.
    const struct {
        const char* inside;
        bool video;
        bool whiteBalance;
    } cases[] = {
        {"<SharpnessType><Range>0,1</Range></SharpnessType>", false, false},
        {"<SmartIR><modeType opt=\"manual\"/><IRDistance min=\"1\" max=\"9\"/></SmartIR>", false, false},
        {"<GrayLevel><Range>0,1</Range></GrayLevel>", true, false},
        {"<LightInhibit><level min=\"0\" max=\"100\"/></LightInhibit>", true, false},
        {"<WhiteBalance><WhiteBalanceMode><Range>17,20</Range></WhiteBalanceMode></WhiteBalance>", false, true},
        {"<WhiteBalance><WhiteBalanceModeRGain><Min>0</Min><Max>9</Max></WhiteBalanceModeRGain></WhiteBalance>", false,
         true},
        {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inside);
        const CameraParaChannelEntry entry = CcdVideoEntry(c.inside);
        EXPECT_EQ(c.video, CCDVideoRules::VideoPresent(entry));
        EXPECT_EQ(c.whiteBalance, CCDVideoRules::WhiteBalancePresent(entry));
    }
}

TEST(CcdVideoRules, TheVideoSubPageWritesEachControlIntoItsSet) {
    const CameraParaChannelEntry entry = CcdVideoEntry(kCcdVideoIsp);
    CcdVideoRecord record;
    const CcdVideoRecord before;
    CCDVideoRules::SVideoForm form;
    // Each control is a pair of "shown" and value. Controls not set here, such as the gain and the
    // grey level, keep their defaults and must not write.
    form.brightness = {true, 70};
    form.contrast = {true, 60};
    form.saturation = {true, 40};
    form.sharpness = {true, 30};
    // Says that the slider was filled from the record. Without it the sharpness would be held
    // back, as a later test shows.
    form.sharpnessLoaded = true;
    form.illumination = {true, 1};
    form.lightInhibit = {true, 0};
    CCDVideoRules::StoreVideo(*record.rec, entry, 1, form);
    // Night: brightness and sharpness (listed) in the night set, contrast
    // (not listed) and saturation in the common set; illumination is a
    // common bit, highlight compensation the night set's.
    EXPECT_EQ(70, record.rec->struNightParam.struBase.byBrightness);
    EXPECT_EQ(30, record.rec->struNightParam.struBase.bySharpness);
    EXPECT_EQ(60, record.rec->struCommonParam.struBase.byContrast);
    EXPECT_EQ(40, record.rec->struCommonParam.struBase.bySaturation);
    // 0x11 with bit 1 (0x02) added is 0x13. A plain store of the 1 would have lost bits 0 and 4.
    EXPECT_EQ(0x13, record.rec->struCommonParam.struBase.byFunctionBits) << "bit 1 set, the others kept";
    EXPECT_EQ(0x11, record.rec->struNightParam.struBase.byFunctionBits) << "bit 2 was already clear";
    const size_t common = 24;
    const size_t night = 1008;
    // common + 9 is the function byte. The night set's own function byte is missing from the list
    // because clearing bit 2 of 0x11 gives 0x11 again.
    EXPECT_EQ((std::vector<size_t>{common + 5, common + 7, common + 9, night + 4, night + 6}),
              record.ChangedFrom(before));
}

TEST(CcdVideoRules, ASharpnessSliderTheRecordNeverFilledLeavesTheCamerasSharpness) {
    const CameraParaChannelEntry entry = CcdVideoEntry("<SharpnessType><Range>0,1</Range></SharpnessType>");
    // The sharpness depends on "loaded" and not on "shown": a slider hidden by the type list still
    // stores its 50 once it was filled. The type is bit 3, so row 1 turns 0x11 into 0x19 and row 0
    // leaves 0x11.
    const struct {
        const char* what;
        bool loaded;
        bool shown;
        int typeRow;
        int sharpness;
        int functionBits;
    } cases[] = {
        {"the type list alone, slider never loaded", false, false, 1, 0x11, 0x19},
        {"loaded and hidden by the type list", true, false, 1, 50, 0x19},
        {"loaded and shown", true, true, 0, 50, 0x11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CcdVideoRecord record;
        CCDVideoRules::SVideoForm form;
        form.sharpness = {c.shown, 50};
        form.sharpnessLoaded = c.loaded;
        form.sharpnessType = {true, c.typeRow};
        CCDVideoRules::StoreVideo(*record.rec, entry, -1, form);
        EXPECT_EQ(c.sharpness, record.rec->struCommonParam.struBase.bySharpness);
        EXPECT_EQ(c.functionBits, record.rec->struCommonParam.struBase.byFunctionBits);
    }
}

TEST(CcdVideoRules, TheGainWaitsForTheDayNightFilterUnlessTheCameraLinksThem) {
    // Filter type 2 holds the gain back and keeps 0x11, while type 1 lets the 80 through. An entry
    // without the element behaves as if gain and filter were tied; only an explicit false frees
    // the gain under type 2.
    const struct {
        const char* inside;
        int filterType;
        int gain;
    } cases[] = {
        {"", 2, 0x11},
        {"", 1, 80},
        {"<DayNightFilterandGain><enabled>false</enabled></DayNightFilterandGain>", 2, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.inside) + " filter " + std::to_string(c.filterType));
        const CameraParaChannelEntry entry = CcdVideoEntry(c.inside);
        CcdVideoRecord record;
        CCDVideoRules::SVideoForm form;
        form.gain = {true, 80};
        form.filterType = c.filterType;
        CCDVideoRules::StoreVideo(*record.rec, entry, -1, form);
        EXPECT_EQ(c.gain, record.rec->struCommonParam.struBase.byGain);
    }
}

TEST(CcdVideoRules, CombosWithoutARowAndHiddenControlsLeaveTheirBytes) {
    const CameraParaChannelEntry entry = CcdVideoEntry(kCcdVideoIsp);
    CcdVideoRecord record;
    const CcdVideoRecord before;
    CCDVideoRules::SVideoForm video;
    // A combo without a selected row gives -1. It must be skipped although it is shown, since
    // storing it in a byte would write 255.
    video.grey = {true, -1};
    video.smartIrMode = {true, -1};
    // The reverse case: a usable value in a hidden control, which must not be written either. The
    // hidden red gain below follows the same rule.
    video.brightness = {false, 90};
    CCDVideoRules::StoreVideo(*record.rec, entry, 0, video);
    CCDVideoRules::SWhiteBalanceForm balance;
    balance.mode = {true, -1};
    balance.redGain = {false, 9};
    CCDVideoRules::StoreWhiteBalance(*record.rec, entry, 0, balance);
    EXPECT_TRUE(record.ChangedFrom(before).empty());

    // A separate form with a real row shows that the grey level was skipped above because of its
    // -1 and not because it is never written.
    CCDVideoRules::SVideoForm grey;
    grey.grey = {true, 1};
    CCDVideoRules::StoreVideo(*record.rec, entry, -1, grey);
    EXPECT_EQ(1, record.rec->struCommonParam.struBase.byGrayLevel);
}

TEST(CcdVideoRules, TheWhiteBalanceGoesIntoTheSetItsKindPicks) {
    const CameraParaChannelEntry entry = CcdVideoEntry(kCcdVideoIsp);
    CcdVideoRecord record;
    const CcdVideoRecord before;
    CCDVideoRules::SWhiteBalanceForm form;
    form.mode = {true, 0};
    form.redGain = {true, 30};
    form.blueGain = {true, 70};
    // Each control looks up its set by its own kind, so one call writes into two sets. The mode
    // goes to the day set at byte 516 + 20 = 536, and the gains go to the common set at 45 and 46.
    CCDVideoRules::StoreWhiteBalance(*record.rec, entry, 0, form);
    EXPECT_EQ(0, record.rec->struDayParam.struBase.byWhiteBalanceMode) << "the mode is kept apart";
    EXPECT_EQ(30, record.rec->struCommonParam.struBase.byWhiteBalanceRGain) << "the gains are not";
    EXPECT_EQ(70, record.rec->struCommonParam.struBase.byWhiteBalanceBGain);
    EXPECT_EQ((std::vector<size_t>{24 + 21, 24 + 22, 516 + 20}), record.ChangedFrom(before));
}

}  // namespace

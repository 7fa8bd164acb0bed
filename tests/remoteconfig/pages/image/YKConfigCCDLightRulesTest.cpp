// The WDR and backlight rules of the camera image page, on byte fixtures of
// the image record: what Apply writes into which parameter set, and the
// custom backlight area between the record and the preview.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CameraParaChannelEntry.h"
#include "image/CCDExposureLightRules.h"
#include "image/CCDSetRule.h"
#include "preview/CPreviewShapeModel.h"

namespace {

using YKConfig::CameraParaChannelEntry;
using YKConfig::CCDExposureLightRules;
using YKConfig::CCDSetRule;

CameraParaChannelEntry LightEntry(const std::string& inside) {
    return CameraParaChannelEntry("<ChannelEntry><ChannelNumber>1</ChannelNumber>" + inside + "</ChannelEntry>");
}

std::string LightIsp(const std::string& kinds) {
    return "<ISPAdvanceCfg><ISPSupportMode opt=\"dayMode,nightMode\"/><workMode opt=\"auto,schedule\"/>"
           "<ISPCfgSupport opt=\"" +
           kinds + "\"/></ISPAdvanceCfg>";
}

// An image record with every byte set, so that what a rule writes stands out.
struct LightRecord {
    LightRecord() : rec(std::make_unique<NET_DVR_ISP_CAMERAPARAMCFG>()) { std::memset(rec.get(), 0x11, sizeof(*rec)); }
    const uint8_t* raw() const { return reinterpret_cast<const uint8_t*>(rec.get()); }
    uint8_t at(size_t offset) const { return raw()[offset]; }
    std::vector<size_t> ChangedFrom(const LightRecord& before) const {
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

std::vector<int> LightValues(const std::vector<CCDExposureLightRules::Row>& rows) {
    std::vector<int> values;
    for (const auto& row : rows) {
        values.push_back(row.first);
    }
    return values;
}

CCDExposureLightRules::SWdrForm WdrForm(int mode, int level1, int level2, int contrast) {
    CCDExposureLightRules::SWdrForm form;
    form.modeShown = true;
    form.mode = mode;
    const int levels[] = {level1, level2, contrast};
    for (int i = 0; i < CCDExposureLightRules::kWdrLevelCount; ++i) {
        form.levelShown[i] = true;
        form.level[i] = levels[i];
    }
    return form;
}

TEST(CcdLightRules, TheModeRowsAreTheListedValuesWithAText) {
    const CameraParaChannelEntry entry = LightEntry(
        "<WDR><WDREnabled><Range>2,0,1,3</Range></WDREnabled></WDR>"
        "<Backlight><BacklightMode><Range>0,1,2,3,4,5,6,7,8,9,10,11,12</Range></BacklightMode></Backlight>");
    const std::vector<CCDExposureLightRules::Row> wdr = CCDExposureLightRules::WdrModeRows(entry);
    EXPECT_EQ((std::vector<int>{2, 0, 1}), LightValues(wdr)) << "the camera's order; 3 has no text";
    EXPECT_STREQ("Auto Mode", wdr[0].second);
    const std::vector<CCDExposureLightRules::Row> backlight = CCDExposureLightRules::BacklightModeRows(entry);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 10, 11, 12}), LightValues(backlight));
    EXPECT_STREQ("Custom", backlight[6].second);
    EXPECT_STREQ("Multi-Zone BLC", backlight[9].second);
    EXPECT_TRUE(CCDExposureLightRules::BacklightModeRows(
                    LightEntry("<Backlight><BacklightMode><Range>7,8,9</Range></BacklightMode></Backlight>"))
                    .empty());
}

TEST(CcdLightRules, WdrAndBacklightRunTogetherOnlyWhenTheCameraSaysTrue) {
    const struct {
        const char* element;
        bool together;
    } cases[] = {
        {"", false},
        {"<WhiteBalanceandBacklight><enabled>false</enabled></WhiteBalanceandBacklight>", false},
        {"<WhiteBalanceandBacklight><enabled>true</enabled></WhiteBalanceandBacklight>", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.together, CCDExposureLightRules::WdrBesideBacklight(LightEntry(c.element))) << c.element;
    }
}

// Set offsets of the WDR bytes.
constexpr size_t kLightMode = 52;
constexpr size_t kLightLevel1 = 53;
constexpr size_t kLightLevel2 = 54;
constexpr size_t kLightContrast = 55;

TEST(CcdLightRules, WdrLevelsAreWrittenOnlyWhileTheirSetsWdrIsOn) {
    const CameraParaChannelEntry common = LightEntry("");
    const struct {
        const char* what;
        int mode;
        std::vector<size_t> written;
    } cases[] = {
        {"off keeps the stored levels though the sliders moved", 0, {24 + kLightMode}},
        {"on writes them", 1, {24 + kLightMode, 24 + kLightLevel1, 24 + kLightLevel2, 24 + kLightContrast}},
        {"automatic writes them", 2, {24 + kLightMode, 24 + kLightLevel1, 24 + kLightLevel2, 24 + kLightContrast}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LightRecord before;
        LightRecord record;
        CCDExposureLightRules::StoreWdr(*record.rec, common, -1, WdrForm(c.mode, 70, 71, 72));
        EXPECT_EQ(c.written, record.ChangedFrom(before));
        EXPECT_EQ(c.mode, record.at(24 + kLightMode));
    }

    // A mode combo without a current row and hidden levels write nothing.
    LightRecord before;
    LightRecord record;
    CCDExposureLightRules::SWdrForm none;
    none.modeShown = true;
    CCDExposureLightRules::StoreWdr(*record.rec, common, -1, none);
    EXPECT_TRUE(record.ChangedFrom(before).empty());
}

TEST(CcdLightRules, OnNightEachWdrLevelFollowsTheModeOfItsOwnSet) {
    // Level 2 kept apart for day and night, the mode not: on the Night row
    // level 2 lives in the night set and counts only while the night set's
    // WDR is on, like the mode it belongs to there.
    const CameraParaChannelEntry entry = LightEntry(LightIsp("WDRLevel2"));
    const struct {
        uint8_t commonMode;
        uint8_t nightMode;
        bool level2Written;
    } cases[] = {{1, 0, false}, {1, 1, true}, {0, 1, true}, {0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.commonMode) + "/" + std::to_string(c.nightMode));
        LightRecord record;
        record.rec->struNightParam.struBase.byWDREnabled = c.nightMode;
        const LightRecord before = [&] {
            LightRecord copy;
            std::memcpy(copy.rec.get(), record.rec.get(), sizeof(*record.rec));
            return copy;
        }();
        EXPECT_EQ(c.level2Written, CCDExposureLightRules::WdrLevelActive(*record.rec, entry, 1, 1));
        CCDExposureLightRules::StoreWdr(*record.rec, entry, 1, WdrForm(c.commonMode, 70, 71, 72));
        EXPECT_EQ(c.commonMode, record.at(24 + kLightMode)) << "the mode is not kept apart: the common set";
        EXPECT_EQ(c.commonMode != 0 ? 70 : 0x11, record.at(24 + kLightLevel1));
        EXPECT_EQ(c.level2Written ? 71 : 0x11, record.at(1008 + kLightLevel2));
        EXPECT_EQ(0x11, record.at(24 + kLightLevel2)) << "level 2 of the common set stays";
        EXPECT_EQ(0x11, record.at(516 + kLightLevel2));
    }

    // With the mode kept apart too, all three follow the night set's mode.
    const CameraParaChannelEntry both = LightEntry(LightIsp("WDREnabled,WDRLevel1,WDRLevel2,WDRContrastLevel"));
    LightRecord before;
    LightRecord record;
    CCDExposureLightRules::StoreWdr(*record.rec, both, 1, WdrForm(0, 70, 71, 72));
    EXPECT_EQ((std::vector<size_t>{1008 + kLightMode}), record.ChangedFrom(before));
    EXPECT_EQ(-1, CCDExposureLightRules::StoredWdrMode(*record.rec, both, 2)) << "no set for another switch value";
}

TEST(CcdLightRules, BacklightModeAndLevelGoToTheirSets) {
    const CameraParaChannelEntry entry = LightEntry(LightIsp("backlightMode"));
    LightRecord before;
    LightRecord record;
    CCDExposureLightRules::SBacklightForm form;
    form.modeShown = true;
    form.mode = 6;
    form.levelShown = true;
    form.level = 40;
    CCDExposureLightRules::StoreBacklight(*record.rec, entry, 0, form);
    EXPECT_EQ((std::vector<size_t>{24 + 85, 516 + 84}), record.ChangedFrom(before))
        << "the mode in the day set, the level (not kept apart) in the common set";
    EXPECT_EQ(&record.rec->struDayParam.struBase.struBackLight,
              CCDExposureLightRules::BacklightArea(*record.rec, entry, 0))
        << "the area lives with the mode";
}

TEST(CcdLightRules, TheAreaIsHalvedForThePreviewAndDoubledBack) {
    const CameraParaChannelEntry entry = LightEntry("");
    LightRecord record;
    NET_DVR_BACKLIGHT& stored = record.rec->struCommonParam.struBase.struBackLight;
    stored.dwPositionX1 = 21;
    stored.dwPositionY1 = 40;
    stored.dwPositionX2 = 201;
    stored.dwPositionY2 = 0xFFFFFFFEu;
    const QRect shown = CCDExposureLightRules::BacklightPreviewArea(*record.rec, entry, -1);
    EXPECT_EQ(QRect(QPoint(10, 20), QPoint(100, 0x7FFFFFFF)), shown) << "halved as unsigned numbers";

    // Through the preview's shapes and back: odd corners come back even,
    // bytes 0 to 3 of the block untouched.
    stored.dwPositionY2 = 289;
    YKConfig::CPreviewShapeModel shapes;
    shapes.InitBackLightArea(CCDExposureLightRules::BacklightPreviewArea(*record.rec, entry, -1));
    shapes.GetBackLightPlace(stored);
    EXPECT_EQ((std::vector<DWORD>{20, 40, 200, 288}),
              (std::vector<DWORD>{stored.dwPositionX1, stored.dwPositionY1, stored.dwPositionX2, stored.dwPositionY2}));
    EXPECT_EQ(0x11, stored.byBacklightMode);
    EXPECT_EQ(0x11, stored.byRes1[1]);
}

}  // namespace

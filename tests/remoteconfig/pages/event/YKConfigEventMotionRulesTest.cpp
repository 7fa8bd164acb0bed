// The motion page's own rules on byte fixtures: the two sensitivity scales,
// the grid rows of a video standard, the combos the capability fills, the
// expert areas' day and night values and the motion fields of the form as
// they reach the picture record.

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include <gtest/gtest.h>

#include "VideoPicAbility.h"
#include "event/CEventMotionRules.h"

namespace {

using YKConfig::Area;
using YKConfig::CEventLinkageRules;
using YKConfig::CEventMotionRules;
using YKConfig::MotionDetection;
using YKConfig::OptElement;
using Box = CEventLinkageRules::EBox;

// Checks the static rules of CEventMotionRules in the two directions the page uses them. On
// loading, the capability XML gives the sensitivity scale, the combo items and the slider ranges;
// on saving, WriteValue puts single slider values into an area and StoreForm carries the form into
// the motion record. StoreForm takes the edited areas from one structure and writes into another
// that already holds what was read, and most of the saving checks ask which of the two a byte came
// from. The fixtures are rebuilt for each test, so nothing carries over between them.
MotionDetection MotionElement(const char* inner) {
    return MotionDetection(std::string("<MotionDetection>") + inner + "</MotionDetection>");
}

// An expert capability: areas with their limits off, by day under
// automatic switching and by day under scheduled switching.
const char kMotionExpertArea[] =
    "<Area><areaNo min=\"1\" max=\"%1\"/><switchDayNightSet opt=\"off,autoSwitch,scheduleSwitch\"/>"
    "<Off><objectAreaProportion min=\"0\" max=\"100\"/><sensitivityLevel min=\"0\" max=\"6\"/></Off>"
    "<AutoSwitch><supportType opt=\"night,day\"/><dayObjectAreaProportion min=\"1\" max=\"50\"/>"
    "<daySensitivityLevel min=\"10\" max=\"90\"/><nightObjectAreaProportion min=\"2\" max=\"60\"/>"
    "<nightSensitivityLevel min=\"20\" max=\"80\"/></AutoSwitch>"
    "<ScheduleSwitch><supportType opt=\"day,night\"/><dayObjectAreaProportion min=\"5\" max=\"55\"/>"
    "<daySensitivityLevel min=\"15\" max=\"95\"/></ScheduleSwitch></Area>";

// The template has a single placeholder, the highest area number, so the tests can offer any
// number of areas with the same limits. Automatic switching has limits for day and night,
// scheduled switching for day alone.
Area ExpertArea(int areas) { return Area(QString::fromLatin1(kMotionExpertArea).arg(areas).toStdString()); }

// Each byte starts at zero, so a test sets only the fields it asks about and any other value found
// later was written by the rules.
std::unique_ptr<NET_DVR_MOTION_V40> ZeroMotion() {
    auto motion = std::make_unique<NET_DVR_MOTION_V40>();
    std::memset(motion.get(), 0, sizeof(*motion));
    return motion;
}

// Turns the items into plain pairs, so that one comparison covers the texts, the data behind them
// and their order.
std::vector<std::pair<std::string, int>> Items(const std::vector<CEventMotionRules::SItem>& items) {
    std::vector<std::pair<std::string, int>> out;
    for (const CEventMotionRules::SItem& item : items) {
        out.emplace_back(item.text.toStdString(), item.data);
    }
    return out;
}

// ---- sensitivity ----

TEST(EventMotionScaleTest, TheClassicScaleShowsOffAsZeroAndEachLevelOneUp) {
    // One region type is offered, which selects the classic scale. It has seven slider positions,
    // 0 to 6.
    const MotionDetection grid = MotionElement("<regionType opt=\"grid\"/>");
    const CEventMotionRules::SScale scale = CEventMotionRules::ScaleOf(grid);
    EXPECT_FALSE(scale.level);
    EXPECT_EQ(0, scale.minimum);
    EXPECT_EQ(6, scale.maximum);
    // The stored byte 0xFF means off and takes position 0, which pushes the real levels up by one:
    // 0 is shown as 1 and 5 as 6. Showing level 0 as 0 would make it look the same as off.
    const struct {
        BYTE stored;
        int slider;
    } shown[] = {{0xFF, 0}, {0, 1}, {3, 4}, {5, 6}};
    for (const auto& c : shown) {
        SCOPED_TRACE(static_cast<int>(c.stored));
        EXPECT_EQ(c.slider, CEventMotionRules::SliderValue(scale, c.stored));
        EXPECT_EQ(c.stored, CEventMotionRules::StoredSensitivity(scale, c.slider)) << "and back";
    }
    EXPECT_EQ(5, CEventMotionRules::StoredSensitivity(scale, 6));
}

TEST(EventMotionScaleTest, BothSettingsOfferedGiveTheLevelScaleInStepsOfTwenty) {
    // Two region types are offered together with levels 1 to 5. Both conditions for the level
    // scale are met, and its ends are the level limits times 20.
    const MotionDetection both = MotionElement(
        "<regionType opt=\"grid,area\"/><NormalSensitivity><level min=\"1\" max=\"5\"/></NormalSensitivity>");
    const CEventMotionRules::SScale scale = CEventMotionRules::ScaleOf(both);
    EXPECT_TRUE(scale.level);
    EXPECT_EQ(20, scale.minimum);
    EXPECT_EQ(100, scale.maximum);
    EXPECT_EQ(40, CEventMotionRules::SliderValue(scale, 2));
    // Between two steps the value is rounded down: 59 / 20 gives 2, and level 3 is not reached
    // before 60.
    EXPECT_EQ(2, CEventMotionRules::StoredSensitivity(scale, 59)) << "the level the slider has passed";
    EXPECT_EQ(5, CEventMotionRules::StoredSensitivity(scale, 100));

    // Exactly two offered settings, whatever their names; one or three keep
    // the classic scale.
    for (const char* list : {"grid", "grid,area,other"}) {
        // Both lists come with the same level limits as above, so it is the number of region types
        // alone that turns the level scale down.
        SCOPED_TRACE(list);
        const MotionDetection element =
            MotionElement((std::string("<regionType opt=\"") + list +
                           "\"/><NormalSensitivity><level min=\"1\" max=\"5\"/></NormalSensitivity>")
                              .c_str());
        EXPECT_FALSE(CEventMotionRules::ScaleOf(element).level);
    }
}

// ---- grid rows ----

TEST(EventMotionGridTest, RowsFollowTheReadableStandardAndOtherwiseStayAsTheyWere) {
    // In the readable cases the previous value is deliberately the other one, 15 before 18 and 18
    // before 15, so returning the old rows would fail. When the standard cannot be read, the
    // format is ignored and the previous rows stay.
    const struct {
        bool read;
        unsigned format;
        int previous;
        int rows;
    } cases[] = {
        {true, 2, 15, 18},   // PAL
        {true, 1, 18, 15},   // NTSC
        {true, 0, 18, 15},   // any other readable standard
        {false, 2, 15, 15},  // unreadable: the last channel's
        {false, 1, 18, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.read) + " " + std::to_string(c.format) + " " + std::to_string(c.previous));
        EXPECT_EQ(c.rows, CEventMotionRules::GridRows(c.read, c.format, c.previous));
    }
}

// ---- the combos ----

TEST(EventMotionCombosTest, TheCapabilityFillsTheExpertCombosInItsOwnOrder) {
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"Normal", 0}}), Items(CEventMotionRules::ConfigurationItems()))
        << "the configuration ends with the grid setting alone";

    // An unknown token gives no item and the rest keep the capability's order. The data is fixed
    // by the token and not by its position: off is 0, autoSwitch 1 and scheduleSwitch 2, the modes
    // that RangesOf and WriteValue expect.
    OptElement modes("scheduleSwitch,bogus,off,autoSwitch");
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"scheduleSwitch", 2}, {"off", 0}, {"autoSwitch", 1}}),
              Items(CEventMotionRules::SwitchModeItems(modes)));
    // Day is 0 and night is 1 although night is listed first. The combo's data must be used as the
    // time, never its row.
    OptElement times("night,day");
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"night", 1}, {"day", 0}}),
              Items(CEventMotionRules::DayNightItems(times)));

    // The text counts areas from 1 and the data from 0, so that the data can index the record's
    // area array.
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"Area1", 0}, {"Area2", 1}, {"Area3", 2}}),
              Items(CEventMotionRules::AreaItems(ExpertArea(3))));
}

TEST(EventMotionCombosTest, AnAreaCountBeyondTheRecordsTwentyFourAreasIsCut) {
    // The limit itself, one above it and a count far beyond it. Without the cut, an item such as
    // Area25 would carry index 24, outside the record's array.
    for (const int offered : {24, 25, 4000}) {
        SCOPED_TRACE(offered);
        const Area area = ExpertArea(offered);
        EXPECT_EQ(24, CEventMotionRules::AreaCount(area));
        const std::vector<CEventMotionRules::SItem> items = CEventMotionRules::AreaItems(area);
        ASSERT_EQ(24u, items.size());
        EXPECT_EQ("Area24", items.back().text.toStdString());
        EXPECT_EQ(23, items.back().data);
    }
    // An Area built from nothing offers no areas, so a device without the expert capability gets
    // an empty combo.
    EXPECT_EQ(0, CEventMotionRules::AreaCount(Area()));
}

// ---- expert values ----

TEST(EventMotionExpertTest, EachSwitchModeTakesItsSliderRangesFromItsOwnLimits) {
    const Area area = ExpertArea(8);
    const struct {
        // The modes are the switch mode data: off, automatic, scheduled. For the two switching
        // modes the expected ranges are the day limits; in automatic mode that is 10 to 90 for
        // sensitivity, not the night's 20 to 80.
        int mode;
        int sensitivityMin, sensitivityMax, proportionMin, proportionMax;
    } cases[] = {{0, 0, 6, 0, 100}, {1, 10, 90, 1, 50}, {2, 15, 95, 5, 55}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        CEventMotionRules::SRanges ranges;
        ASSERT_TRUE(CEventMotionRules::RangesOf(area, c.mode, ranges));
        EXPECT_EQ(c.sensitivityMin, ranges.sensitivity.minimum);
        EXPECT_EQ(c.sensitivityMax, ranges.sensitivity.maximum);
        EXPECT_EQ(c.proportionMin, ranges.proportion.minimum);
        EXPECT_EQ(c.proportionMax, ranges.proportion.maximum);
    }
    CEventMotionRules::SRanges untouched;
    // Mode 3 does not exist. The false return is what tells the caller that the ranges were not
    // filled from any limits.
    EXPECT_FALSE(CEventMotionRules::RangesOf(area, 3, untouched));
}

TEST(EventMotionExpertTest, AReleasedSliderWritesOnlyThePairOfItsModeAndTime) {
    auto member = ZeroMotion();
    NET_DVR_MOTION_AREA_V40& second = member->struMotionArea[2];
    // A pattern in each byte of the area lets the comparisons below catch a write to any field
    // other than the one asked for.
    std::memset(&second, 0x11, sizeof(second));
    const NET_DVR_MOTION_AREA_V40 before = second;

    // Area 2, automatic switching, night: the night sensitivity alone.
    ASSERT_TRUE(CEventMotionRules::WriteValue(second, 1, 1, true, 40));
    EXPECT_EQ(40, second.byNightSensitivity);
    NET_DVR_MOTION_AREA_V40 expected = before;
    expected.byNightSensitivity = 40;
    EXPECT_EQ(0, std::memcmp(&expected, &second, sizeof(second)));
    CEventMotionRules::SPair pair;
    // Automatic and scheduled switching share one day pair and one night pair in the record, so
    // the 40 written in mode 1 is read back in mode 2. The proportion still has the fill pattern.
    ASSERT_TRUE(CEventMotionRules::PairOf(second, 2, 1, pair)) << "scheduled switching shows the same night pair";
    EXPECT_EQ(40, pair.sensitivity);
    EXPECT_EQ(0x11, pair.proportion);

    // Each case names the one byte that may change. Mode 0 has a single pair and ignores the time,
    // so both -1 and 1 reach it; in modes 1 and 2 the time picks the day or the night pair.
    const struct {
        int mode;
        int dayNight;
        bool sensitivity;
        size_t offset;
    } writes[] = {{0, -1, true, offsetof(NET_DVR_MOTION_AREA_V40, bySensitivity)},
                  {0, 1, false, offsetof(NET_DVR_MOTION_AREA_V40, byObjectSize)},
                  {2, 0, true, offsetof(NET_DVR_MOTION_AREA_V40, byDaySensitivity)},
                  {1, 0, false, offsetof(NET_DVR_MOTION_AREA_V40, byDayObjectSize)},
                  {2, 1, false, offsetof(NET_DVR_MOTION_AREA_V40, byNightObjectSize)}};
    for (const auto& w : writes) {
        SCOPED_TRACE(std::to_string(w.mode) + " " + std::to_string(w.dayNight));
        NET_DVR_MOTION_AREA_V40 record = before;
        ASSERT_TRUE(CEventMotionRules::WriteValue(record, w.mode, w.dayNight, w.sensitivity, 7));
        NET_DVR_MOTION_AREA_V40 want = before;
        // The expected area is the old one with just this byte set to 7, so the comparison proves
        // both the right target and no side effect.
        reinterpret_cast<BYTE*>(&want)[w.offset] = 7;
        EXPECT_EQ(0, std::memcmp(&want, &record, sizeof(record)));
    }
    // A mode or time the page does not know writes nothing.
    for (const auto& [mode, dayNight] : {std::pair<int, int>{3, 0}, {1, -1}, {2, 2}}) {
        NET_DVR_MOTION_AREA_V40 record = before;
        EXPECT_FALSE(CEventMotionRules::WriteValue(record, mode, dayNight, true, 7));
        EXPECT_EQ(0, std::memcmp(&before, &record, sizeof(record)));
    }
}

// ---- the motion fields ----

CEventMotionRules::SForm ExpertForm(int switchMode, QTime start, QTime end) {
    CEventMotionRules::SForm form;
    form.expertShown = true;
    form.switchMode = switchMode;
    form.timesShown = switchMode == 2;
    form.start = start;
    form.end = end;
    return form;
}

TEST(EventMotionSaveTest, ScheduledSwitchingMustStartBeforeItEnds) {
    const QTime eight(8, 0);
    // Equal times are refused, so the start has to be strictly earlier than the end.
    EXPECT_TRUE(CEventMotionRules::TimesRefused(ExpertForm(2, eight, eight)));
    // A span over midnight, 20:00 to 8:00, is refused as well; the two times are compared within
    // one day.
    EXPECT_TRUE(CEventMotionRules::TimesRefused(ExpertForm(2, QTime(20, 0), eight)));
    EXPECT_FALSE(CEventMotionRules::TimesRefused(ExpertForm(1, eight, eight))) << "hidden times are not read";

    const CEventMotionRules::SForm form = ExpertForm(2, eight, QTime(20, 0));
    ASSERT_FALSE(CEventMotionRules::TimesRefused(form));
    // The areas being edited live in this structure, apart from the record to be saved. The edit
    // is made here alone, so finding the 40 in the record proves that StoreForm copied it.
    auto member = ZeroMotion();
    member->struMotionArea[2].byNightSensitivity = 40;
    auto motion = ZeroMotion();
    CEventMotionRules::StoreForm(form, *member, *motion);
    EXPECT_EQ(2, motion->byDayNightCtrl);
    EXPECT_EQ(8, motion->byBeginHour);
    EXPECT_EQ(0, motion->byBeginMin);
    EXPECT_EQ(20, motion->byEndHour);
    EXPECT_EQ(0, motion->byEndMin);
    EXPECT_EQ(40, motion->struMotionArea[2].byNightSensitivity) << "the expert edits go over with the areas";
}

TEST(EventMotionSaveTest, ControlsThePageHidesLeaveTheirBytesAsRead) {
    auto stored = ZeroMotion();
    stored->byEnableDisplay = 1;
    stored->byMotionSensitive = 4;
    stored->byDayNightCtrl = 1;
    stored->byBeginHour = 6;
    stored->byEndHour = 18;
    // The same field is 9 in the record and 50 in the edited areas, so the value after saving
    // tells which of the two was used.
    stored->struMotionArea[0].bySensitivity = 9;
    auto member = ZeroMotion();
    member->struMotionArea[0].bySensitivity = 50;

    // The grid setting as a channel is shown: no dynamic analysis offered,
    // no expert controls.
    CEventMotionRules::SForm grid;
    grid.configuration = 0;
    grid.enabled = true;
    grid.dynamicShown = false;
    grid.dynamic = false;
    grid.gridSensitivity = 2;
    // Starts again from a copy of the record as read, since StoreForm changes only the fields
    // whose controls are shown and leaves the others in place.
    auto motion = std::make_unique<NET_DVR_MOTION_V40>(*stored);
    CEventMotionRules::StoreForm(grid, *member, *motion);
    EXPECT_EQ(1, motion->byEnableHandleMotion);
    EXPECT_EQ(0, motion->byConfigurationMode);
    EXPECT_EQ(1, motion->byEnableDisplay) << "hidden: written back as read";
    // The form has no expert controls, so the slider is stored by the classic scale: position 2
    // becomes level 1.
    EXPECT_EQ(1, motion->byMotionSensitive) << "classic slider 2";
    EXPECT_EQ(1, motion->byDayNightCtrl);
    EXPECT_EQ(9, motion->struMotionArea[0].bySensitivity) << "the areas stay the record's";

    // The two flags now change places. Dynamic analysis is shown and unchecked, so its stored 1
    // becomes 0, while the sensitivity slider is hidden and its position 2 must not replace the
    // stored 4.
    grid.dynamicShown = true;
    grid.gridSensitivityShown = false;
    motion = std::make_unique<NET_DVR_MOTION_V40>(*stored);
    CEventMotionRules::StoreForm(grid, *member, *motion);
    EXPECT_EQ(0, motion->byEnableDisplay) << "shown and clear";
    EXPECT_EQ(4, motion->byMotionSensitive);

    // Automatic switching hides the times: the stored ones stay.
    motion = std::make_unique<NET_DVR_MOTION_V40>(*stored);
    // The form carries 1:00 and 2:00, but in mode 1 the times are hidden, so the stored 6 and 18
    // remain. The expert controls are shown, so this time the areas come from the edited
    // structure, with 50 in place of 9.
    CEventMotionRules::StoreForm(ExpertForm(1, QTime(1, 0), QTime(2, 0)), *member, *motion);
    EXPECT_EQ(6, motion->byBeginHour);
    EXPECT_EQ(18, motion->byEndHour);
    EXPECT_EQ(50, motion->struMotionArea[0].bySensitivity);
}

TEST(EventMotionSaveTest, TheHandleWordKeepsFtpToDevicesThatTakeItAndMonitorOffStorageServers) {
    CEventLinkageRules::BoxStates all;
    // Checks each box the motion table knows, so any bit absent from the results below was held
    // back by the device rules and not by an unchecked box.
    for (const CEventLinkageRules::SBit& bit : CEventLinkageRules::MotionBits()) {
        all[bit.box] = true;
    }
    EXPECT_EQ(0x23Fu, CEventMotionRules::HandleWord(all, 0, true));
    // Without FTP support the bit 0x200 is dropped even though its box is checked: 0x23F becomes
    // 0x03F. On a storage server the monitor bit 0x1 goes the same way, giving 0x23E.
    EXPECT_EQ(0x03Fu, CEventMotionRules::HandleWord(all, 0, false));
    EXPECT_EQ(0x23Eu, CEventMotionRules::HandleWord(all, CEventLinkageRules::kStorageServerType, true));
    // The other boxes are not in the map at all and count as unchecked, so the word is the
    // wireless bit 0x20 alone.
    CEventLinkageRules::BoxStates wireless{{Box::Wireless, true}, {Box::Audio, false}};
    EXPECT_EQ(0x20u, CEventMotionRules::HandleWord(wireless, 0, true));
}

}  // namespace

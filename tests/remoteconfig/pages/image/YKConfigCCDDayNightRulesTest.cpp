// The day/night filter, gamma and noise reduction rules of the camera image
// page, on byte fixtures of the image record and small capability documents.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QTime>

#include <gtest/gtest.h>

#include "CameraParaChannelEntry.h"
#include "image/CCDDayNightRules.h"

namespace {

using YKConfig::CameraParaChannelEntry;
using YKConfig::CCDDayNightRules;

// Runs the static rules of CCDDayNightRules without a window or a camera, in two ways. The rules
// that read a capability get a small channel entry, and their rows or flags are flattened to a
// string and compared. The rules that store get a parameter block or record filled with 0x11, and
// a byte by byte comparison shows which offsets they touched. That comparison works while the
// stored values differ from 0x11, which is 17, so new test values must avoid it.
CameraParaChannelEntry DnEntry(const std::string& inside) {
    return CameraParaChannelEntry("<ChannelEntry><ChannelNumber>1</ChannelNumber>" + inside + "</ChannelEntry>");
}

// The text passed in lands inside SwitchSchedule. Elements that belong beside DayNightFilter, such
// as DayNightFilterandGain, have to be appended after this call, as the time list case below does.
std::string DnSchedule(const std::string& inside) {
    return "<DayNightFilter><DayNightFilterType><Range>0,1,2,3,4</Range></DayNightFilterType><SwitchSchedule>" +
           inside + "</SwitchSchedule></DayNightFilter>";
}

// A parameter block with every byte set, so that what a rule writes stands out.
struct DnBlock {
    // Filling the whole object also gives padding bytes a known value, so two fresh blocks compare
    // equal at every offset.
    DnBlock() { std::memset(&block, 0x11, sizeof(block)); }
    const uint8_t* raw() const { return reinterpret_cast<const uint8_t*>(&block); }
    // Returns the differing offsets in ascending order, so expected lists must be ascending too. A
    // write that happens to store the byte already there does not appear.
    std::vector<size_t> ChangedFrom(const DnBlock& before) const {
        std::vector<size_t> changed;
        for (size_t i = 0; i < sizeof(block); ++i) {
            if (raw()[i] != before.raw()[i]) {
                changed.push_back(i);
            }
        }
        return changed;
    }
    NET_DVR_CAMERAPARAMCFG block;
};

// Turns a view into one comparable string. When changes is false the other flags are ignored;
// otherwise the shown controls appear in a fixed order with the gain last. For example, dayToNight
// and timeSlider without gain give "d2n slider no-gain".
std::string DnView(const CCDDayNightRules::SFilterView& v) {
    if (!v.changes) {
        return "unchanged";
    }
    std::string shown;
    const std::pair<bool, const char*> parts[] = {{v.dayToNight, "d2n "},    {v.nightToDay, "n2d "},
                                                  {v.timeSlider, "slider "}, {v.timeList, "list "},
                                                  {v.schedule, "schedule "}, {v.alarmTrigger, "alarm "}};
    for (const auto& part : parts) {
        shown += part.first ? part.second : "";
    }
    return shown + (v.gain ? "gain" : "no-gain");
}

TEST(CcdDayNightRules, TheFilterTypeDecidesWhatShows) {
    // Min and Max for the filter time lead to the slider, while the Range in the next entry leads
    // to the list.
    const CameraParaChannelEntry full =
        DnEntry(DnSchedule("<DayToNightFilterLevel><Range>0,1,2</Range></DayToNightFilterLevel>"
                           "<NightToDayFilterLevel><Range>0,1,2</Range></NightToDayFilterLevel>"
                           "<DayNightFilterTime><Min>5</Min><Max>120</Max></DayNightFilterTime>"));
    // The enabled DayNightFilterandGain element is what keeps the gain with the operator in
    // automatic mode; the entries without it show no gain for type 2.
    const CameraParaChannelEntry listTime =
        DnEntry(DnSchedule("<DayNightFilterTime><Range>5,10,15</Range></DayNightFilterTime>") +
                "<DayNightFilterandGain><enabled>true</enabled></DayNightFilterandGain>");
    // DayNightFilterLevel wins over the two separate levels: the day to night control then stands
    // for both directions and the night to day control is not offered.
    const CameraParaChannelEntry oneLevel =
        DnEntry(DnSchedule("<DayToNightFilterLevel><Range>0,1,2</Range></DayToNightFilterLevel>"
                           "<NightToDayFilterLevel><Range>0,1,2</Range></NightToDayFilterLevel>"
                           "<DayNightFilterLevel><Range>0,1,2,3</Range></DayNightFilterLevel>"));
    const CameraParaChannelEntry bare = DnEntry(DnSchedule(""));
    // The same full entry runs through every type, which shows that levels and time belong to type
    // 2, the schedule to type 3 and the alarm trigger to type 4, whatever else the camera offers.
    const struct {
        const char* what;
        const CameraParaChannelEntry* entry;
        int type;
        const char* shown;
    } cases[] = {
        {"day", &full, 0, "gain"},
        {"night", &full, 1, "gain"},
        {"automatic, the camera drives the gain", &full, 2, "d2n n2d slider no-gain"},
        {"automatic, a time list, the gain left to the operator", &listTime, 2, "list gain"},
        {"automatic, one level for both directions", &oneLevel, 2, "d2n no-gain"},
        {"automatic, nothing offered", &bare, 2, "no-gain"},
        {"schedule", &full, 3, "schedule gain"},
        {"alarm trigger", &full, 4, "alarm gain"},
        {"a type the page does not know", &full, 9, "unchanged"},
    };
    for (const auto& c : cases) {
        // The offer has to come from the same entry that is passed beside it, since FilterView
        // takes both.
        const CCDDayNightRules::SFilterOffer offer = CCDDayNightRules::FilterOffer(*c.entry);
        EXPECT_EQ(c.shown, DnView(CCDDayNightRules::FilterView(c.type, offer, *c.entry))) << c.what;
    }
    const CCDDayNightRules::SFilterOffer offer = CCDDayNightRules::FilterOffer(full);
    // A listed Range is reduced to its ends, so 0,1,2 becomes the bounds 0 and 2.
    EXPECT_EQ((std::vector<int>{0, 2, 0, 2}),
              (std::vector<int>{offer.dayToNightMin, offer.dayToNightMax, offer.nightToDayMin, offer.nightToDayMax}));
    EXPECT_FALSE(CCDDayNightRules::FilterOffer(oneLevel).nightToDay);
}

// Rows keep the order of the capability list and unknown values are dropped. From 3,0,7,4 the rows
// are 3, 0 and 4, so Schedule comes first and Alarm trigger sits at index 2.
TEST(CcdDayNightRules, FilterTypesAndTimesAreTheListedValues) {
    const CameraParaChannelEntry entry = DnEntry(
        "<DayNightFilter><DayNightFilterType><Range>3,0,7,4</Range></DayNightFilterType><SwitchSchedule>"
        "<DayNightFilterTime><Range>5,10,15</Range></DayNightFilterTime></SwitchSchedule></DayNightFilter>");
    const std::vector<CCDDayNightRules::Row> types = CCDDayNightRules::FilterTypeRows(entry);
    // The count has to stop the test on failure, because the lines after it index the rows.
    ASSERT_EQ(3u, types.size()) << "7 has no row";
    EXPECT_STREQ("Schedule", types[0].second);
    EXPECT_STREQ("Alarm trigger", types[2].second);
    const auto times = CCDDayNightRules::FilterTimeRows(entry);
    ASSERT_EQ(3u, times.size());
    EXPECT_EQ((std::vector<std::string>{"5s", "10s", "15s"}),
              (std::vector<std::string>{times[0].second.toStdString(), times[1].second.toStdString(),
                                        times[2].second.toStdString()}));
    // The number of a time row is the plain count of seconds that its label shows.
    EXPECT_EQ(15, times[2].first);
    EXPECT_TRUE(CCDDayNightRules::FilterOffer(entry).timeList);
}

// Block offsets of the filter bytes.
constexpr size_t kDnType = 72;
constexpr size_t kDnDayToNight = 76;
constexpr size_t kDnNightToDay = 77;
// In StoreFilter this byte is reached after the schedule has been accepted, so a refused schedule
// leaves it alone.
constexpr size_t kDnAlarm = 83;

// Marks every control as shown, so no byte is skipped for a hidden control and the outcome depends
// on the two times alone.
CCDDayNightRules::SFilterForm DnScheduleForm(QTime begin, QTime end) {
    CCDDayNightRules::SFilterForm form;
    form.typeShown = true;
    form.type = 3;
    form.dayToNightShown = true;
    form.dayToNight = 2;
    form.nightToDayShown = true;
    form.nightToDay = 1;
    form.timeListShown = true;
    form.timeList = -1;  // a stored time the camera does not list
    form.scheduleShown = true;
    form.begin = begin;
    form.end = end;
    form.alarmTriggerShown = true;
    form.alarmTrigger = 1;
    return form;
}

// A begin later than the end is refused, so a schedule across midnight such as 18:00 to 06:00 is
// not stored, while equal times are accepted. The refusal comes midway: the type and both levels
// are already in the block when StoreFilter returns false, and the times and the alarm trigger
// keep their old bytes. A caller must therefore not take false to mean an untouched block.
TEST(CcdDayNightRules, AScheduleThatEndsBeforeItBeginsKeepsTheStoredTimes) {
    // The case one second apart shows that seconds take part in the comparison: 08:00:01 is after
    // 08:00:00.
    const struct {
        const char* what;
        QTime begin;
        QTime end;
        bool stored;
    } cases[] = {
        {"18:00:00 to 06:00:00", QTime(18, 0, 0), QTime(6, 0, 0), false},
        {"one second short", QTime(8, 0, 1), QTime(8, 0, 0), false},
        {"equal times", QTime(8, 0, 0), QTime(8, 0, 0), true},
        {"08:15:30 to 19:45:10", QTime(8, 15, 30), QTime(19, 45, 10), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DnBlock before;
        DnBlock after;
        EXPECT_EQ(c.stored, CCDDayNightRules::StoreFilter(after.block, DnScheduleForm(c.begin, c.end)));
        // No value written equals the fixture's 0x11, so every written byte shows.
        const std::vector<size_t> written =
            c.stored ? std::vector<size_t>{kDnType, 74, 75, kDnDayToNight, kDnNightToDay, 79, 80, 81, 82, kDnAlarm}
                     : std::vector<size_t>{kDnType, kDnDayToNight, kDnNightToDay};
        EXPECT_EQ(written, after.ChangedFrom(before)) << "the time list without a row keeps byte 78";
        EXPECT_EQ(0x11, after.block.byDayNightFilterTime);
    }
    // Reading the times back through the accessors checks that each byte landed in the right
    // place, which the list of offsets alone cannot show.
    DnBlock accepted;
    ASSERT_TRUE(CCDDayNightRules::StoreFilter(accepted.block, DnScheduleForm(QTime(8, 15, 30), QTime(19, 45, 10))));
    EXPECT_EQ(QTime(8, 15, 30), KELO_CORE_NS::CameraFilterScheduleBegin(accepted.block));
    EXPECT_EQ(QTime(19, 45, 10), KELO_CORE_NS::CameraFilterScheduleEnd(accepted.block));
}

// The level depends on the enabled byte as it stands after the enable step. With 0 the byte
// becomes 0 and the level stays 0x11; with -1 the byte stays 0x11, which is not zero, so 70 is
// written.
TEST(CcdDayNightRules, GammaLevelIsWrittenOnlyWhileTheCorrectionIsOn) {
    const struct {
        int enable;
        bool levelWritten;
    } cases[] = {{1, true}, {0, false}, {-1, true}};  // -1: no row, the stored 0x11 counts as on
    for (const auto& c : cases) {
        DnBlock after;
        CCDDayNightRules::StoreGamma(after.block, true, c.enable, true, 70);
        EXPECT_EQ(c.enable < 0 ? 0x11 : c.enable, after.block.byGammaCorrectionEnabled);
        EXPECT_EQ(c.levelWritten ? 70 : 0x11, after.block.byGammaCorrectionLevel) << c.enable;
    }
    const std::vector<CCDDayNightRules::Row> rows = CCDDayNightRules::GammaRows(DnEntry(
        "<GammaCorrection><GammaCorrectionEnabled><Range>0,1</Range></GammaCorrectionEnabled></GammaCorrection>"));
    ASSERT_EQ(2u, rows.size());
    EXPECT_STREQ("Disable", rows[0].second);
    EXPECT_EQ(1, rows[1].first);
}

// Every row ends in a space, so the expected strings need a trailing space as well.
std::string DnRows(const std::vector<CCDDayNightRules::Row>& rows) {
    std::string out;
    for (const auto& row : rows) {
        out += std::string(row.second) + "=" + std::to_string(row.first) + " ";
    }
    return out;
}

// Two listed values always become 0 and 1 here, whatever they were: 1,2 gives the same rows as
// 0,1. Lists of another length keep their own numbers and names, and a value without a name, such
// as 5, is dropped.
TEST(CcdDayNightRules, NoiseModeRowsOfTwoValuesMeanOffAndOn) {
    const struct {
        const char* listed;
        const char* rows;
    } cases[] = {
        {"1,2", "OFF=0 ON=1 "},
        {"0,1", "OFF=0 ON=1 "},
        {"0,1,2", "OFF=0 Normal Mode=1 Expert Mode=2 "},
        {"2", "Expert Mode=2 "},
        {"0,1,2,5", "OFF=0 Normal Mode=1 Expert Mode=2 "},
    };
    for (const auto& c : cases) {
        const CameraParaChannelEntry entry =
            DnEntry(std::string("<DigitalNoiseReduction><DigitalNoiseReductionEnable><Range>") + c.listed +
                    "</Range></DigitalNoiseReductionEnable></DigitalNoiseReduction>");
        EXPECT_EQ(c.rows, DnRows(CCDDayNightRules::NoiseModeRows(entry))) << c.listed;
    }
    const CameraParaChannelEntry levels = DnEntry(
        "<DigitalNoiseReduction><DigitalNoiseReductionLevel><Range>0,1,2</Range></DigitalNoiseReductionLevel>"
        "</DigitalNoiseReduction>");
    EXPECT_EQ("Low=0 Middle=1 High=2 ", DnRows(CCDDayNightRules::NoiseLevelRows(levels)));
}

// Slot 0 is the mode and the other slots carry distinct numbers, so a level stored in the wrong
// place is noticed. The array holds four values, so kNoiseCount must not exceed four.
CCDDayNightRules::SNoiseForm DnNoise(int mode) {
    CCDDayNightRules::SNoiseForm form;
    const int values[] = {mode, 60, 61, 62};
    for (int i = 0; i < CCDDayNightRules::kNoiseCount; ++i) {
        form.shown[i] = true;
        form.value[i] = values[i];
    }
    return form;
}

// The general level is written for a mode that is neither 0 nor 2, and the two expert levels for a
// mode of 2 or more. Mode 3 meets both conditions and writes all four bytes.
TEST(CcdDayNightRules, EachNoiseLevelIsWrittenInTheModeThatUsesIt) {
    // Without ISPAdvanceCfg in the entry the values go to the common set.
    const CameraParaChannelEntry common = DnEntry("");
    const struct {
        int mode;
        std::vector<size_t> written;
    } cases[] = {
        {0, {108}},
        {1, {108, 109}},
        {2, {108, 110, 111}},
        {3, {108, 109, 110, 111}},  // neither off nor the expert mode 2, and 2 or more
    };
    for (const auto& c : cases) {
        auto before = std::make_unique<NET_DVR_ISP_CAMERAPARAMCFG>();
        std::memset(before.get(), 0x11, sizeof(*before));
        auto after = std::make_unique<NET_DVR_ISP_CAMERAPARAMCFG>(*before);
        CCDDayNightRules::StoreNoise(*after, common, -1, DnNoise(c.mode));
        std::vector<size_t> changed;
        const auto* a = reinterpret_cast<const uint8_t*>(after.get());
        const auto* b = reinterpret_cast<const uint8_t*>(before.get());
        // The scan covers the whole record, so a stray write into the day or night set fails the
        // test too.
        for (size_t i = 0; i < sizeof(*after); ++i) {
            if (a[i] != b[i]) {
                // The common set starts 24 bytes into the record, so subtracting 24 gives offsets
                // within the set. A change before it would wrap to a huge number and still fail.
                changed.push_back(i - 24);
            }
        }
        EXPECT_EQ(c.written, changed) << "mode " << c.mode;
    }

    // On Night with the noise kinds kept apart, every noise byte goes to the
    // night set.
    const CameraParaChannelEntry kept = DnEntry(
        "<ISPAdvanceCfg><ISPSupportMode opt=\"dayMode,nightMode\"/><workMode opt=\"auto,schedule\"/>"
        "<ISPCfgSupport opt=\"digitalNoiseReductionEnable,digitalNoiseReductionLevel\"/></ISPAdvanceCfg>");
    auto record = std::make_unique<NET_DVR_ISP_CAMERAPARAMCFG>();
    std::memset(record.get(), 0x11, sizeof(*record));
    // The 1 selects the night set, but just for the kinds named in ISPCfgSupport, here the mode
    // and the general level. Whether a level is written is decided by the mode of the set it goes
    // to: the night mode is now 1, while the common mode is still 17, so 61 is stored in the
    // common set.
    CCDDayNightRules::StoreNoise(*record, kept, 1, DnNoise(1));
    EXPECT_EQ(1, record->struNightParam.struBase.byDigitalNoiseReductionEnable);
    EXPECT_EQ(60, record->struNightParam.struBase.byDigitalNoiseReductionLevel);
    EXPECT_EQ(0x11, record->struCommonParam.struBase.byDigitalNoiseReductionEnable);
    EXPECT_EQ(0x11, record->struNightParam.struBase.bySpectralLevel)
        << "the spectral level is not kept apart and the common set's mode 0x11 is an expert mode";
    EXPECT_EQ(61, record->struCommonParam.struBase.bySpectralLevel);
}

// Unlike storing, which handles any mode from 2 up, enabling knows the modes 0, 1 and 2; for 7 and
// -1 it reports no change.
TEST(CcdDayNightRules, TheChosenNoiseModeEnablesItsLevels) {
    const struct {
        int mode;
        const char* enabled;
    } cases[] = {{0, "none"}, {1, "level"}, {2, "expert"}, {7, "unchanged"}, {-1, "unchanged"}};
    for (const auto& c : cases) {
        const CCDDayNightRules::SNoiseEnable e = CCDDayNightRules::NoiseEnable(c.mode);
        const std::string shown = !e.changes ? "unchanged" : e.level ? "level" : e.expert ? "expert" : "none";
        EXPECT_EQ(c.enabled, shown) << c.mode;
    }
}

}  // namespace

// The rules of the camera image page's dehaze, park action, stabilisation
// and other settings, on byte fixtures of the image, park action and motion
// tracking records and small capability documents.
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CameraParaChannelEntry.h"
#include "PTZAbility.h"
#include "Public/CameraImageTables.h"
#include "image/CCDOtherRules.h"

namespace {

using YKConfig::CameraParaChannelEntry;
using YKConfig::CCDOtherRules;
using YKConfig::CCDSetRule;
using YKConfig::PTZAbility;

// Wraps a fragment in a single channel entry numbered 1, so that a test writes only the capability
// nodes it is about.
CameraParaChannelEntry OtherEntry(const std::string& inside) {
    return CameraParaChannelEntry("<ChannelEntry><ChannelNumber>1</ChannelNumber>" + inside + "</ChannelEntry>");
}

// The list in support goes as it stands into the opt attribute of ISPCfgSupport. With dayMode and
// nightMode both supported, a field named there is kept apart for day and night, and a field left
// out stays in the common set.
std::string OtherIsp(const std::string& support) {
    return "<ISPAdvanceCfg><ISPSupportMode opt=\"dayMode,nightMode\"/><workMode opt=\"auto,schedule\"/>"
           "<ISPCfgSupport opt=\"" +
           support + "\"/></ISPAdvanceCfg>";
}

// Puts the nodes under ParkAction. A test that needs a document without that node has to build the
// whole of it by itself.
PTZAbility OtherPtz(const std::string& park) {
    return PTZAbility("<PTZAbility version=\"2.0\"><ParkAction>" + park + "</ParkAction></PTZAbility>");
}

// Turns the rows into plain pairs that gtest can compare and print. The order is kept, so each
// comparison checks the order of the rows as well as their values and texts.
std::vector<std::pair<int, std::string>> OtherRows(const CCDOtherRules::SOptions& rows) {
    std::vector<std::pair<int, std::string>> plain;
    for (const CCDOtherRules::SOption& row : rows) {
        plain.emplace_back(row.value, row.text.toStdString());
    }
    return plain;
}

// A record with every byte set, so that what a rule writes stands out.
template <class Record>
struct OtherBytes {
    // The fill 0x11 also limits what a test can see: a rule that writes 17 to a byte leaves it
    // looking untouched. The values stored in these tests therefore avoid it.
    OtherBytes() : rec(std::make_unique<Record>()) { std::memset(rec.get(), 0x11, sizeof(Record)); }
    const uint8_t* raw() const { return reinterpret_cast<const uint8_t*>(rec.get()); }
    // Gives the offsets that differ, in ascending order whatever the order of the writes. A field
    // of several bytes shows up once for each byte that really changed.
    std::vector<size_t> ChangedFrom(const OtherBytes& before) const {
        std::vector<size_t> changed;
        for (size_t i = 0; i < sizeof(Record); ++i) {
            if (raw()[i] != before.raw()[i]) {
                changed.push_back(i);
            }
        }
        return changed;
    }
    // The unique_ptr makes the holder impossible to copy, which is why the tests bring a second
    // record to the same state with memcpy.
    std::unique_ptr<Record> rec;
};

using OtherRowList = std::vector<std::pair<int, std::string>>;

TEST(CcdOtherRules, EachListKeepsTheCamerasOrderAndDropsValuesWithoutARow) {
    // Each expected pair is the value stored in the record and the text shown for it.
    EXPECT_EQ((OtherRowList{{0, "OFF"}, {1, "ON"}, {20, "HDMI 720P50"}, {45, "SDI_1080P25"}}),
              OtherRows(CCDOtherRules::LocalOutputs({0, 1, 20, 45})));
    // The ends of both video output ranges, and the values between them.
    EXPECT_EQ((OtherRowList{{2, "HDMI Disable"},
                            {11, "Scale"},
                            {12, "Crop"},
                            {28, "HDMI 1080P60"},
                            {40, "SDI_720P50"},
                            {48, "SDI_1080P60"}}),
              OtherRows(CCDOtherRules::LocalOutputs({2, 3, 11, 12, 13, 19, 28, 29, 39, 40, 48, 49})));
    // The camera names 1 before 0 and the rows stay that way instead of being sorted; 3 has no row
    // and drops out.
    EXPECT_EQ((OtherRowList{{1, "Auto"}, {0, "Disable"}, {2, "Enable"}}),
              OtherRows(CCDOtherRules::DehazeModes({1, 0, 2, 3})));
    EXPECT_EQ((OtherRowList{{1, "NTSC(60HZ)"}, {0, "PAL(50HZ)"}}),
              OtherRows(CCDOtherRules::PowerLineFrequencies({1, 0, 2})));
    EXPECT_EQ((OtherRowList{{3, "Center"}, {0, "OFF"}, {1, "Left-Right"}, {2, "Up-Down"}}),
              OtherRows(CCDOtherRules::Mirrors({3, 0, 1, 2, 4})));
    EXPECT_EQ((OtherRowList{{0, "Disable"}, {2, "X4"}}), OtherRows(CCDOtherRules::DigitalZooms({0, 4, 2})));
    EXPECT_EQ((OtherRowList{{1, "Enable"}, {0, "Disable"}}), OtherRows(CCDOtherRules::Switches({1, 0, 2})));
    EXPECT_EQ((OtherRowList{{0, "Outdoor"}, {1, "Indoor"}, {2, "Default"}, {3, "Dim Light"}}),
              OtherRows(CCDOtherRules::SceneModes({0, 1, 2, 3, 4})));
    // These two take no list from the camera, so their order is fixed, and it differs: Disable
    // comes first for stabilisation, Enable first in the general list.
    EXPECT_EQ((OtherRowList{{0, "Disable"}, {1, "Enable"}}), OtherRows(CCDOtherRules::StabilisationModes()));
    EXPECT_EQ((OtherRowList{{1, "Enable"}, {0, "Disable"}}), OtherRows(CCDOtherRules::EnableDisable()));
    EXPECT_TRUE(CCDOtherRules::Mirrors({}).empty());
}

TEST(CcdOtherRules, TheCaptureModeListFollowsTheSelectedOrTheStoredFrequency) {
    NET_DVR_ISP_PARAMSET common{};
    // The stored frequency is 1 throughout, so an answer of 0 can't have come from the record.
    common.struBase.byPowerLineFrequencyMode = 1;
    // When the frequency isn't offered the stored one counts, whatever is selected: {false, 0}
    // gives 1. When it is offered the selection counts, and no selection (-1) gives 0 and not the
    // stored 1.
    const struct {
        bool offered;
        int selected;
        int expected;
    } frequencies[] = {{false, 0, 1}, {false, -1, 1}, {true, 0, 0}, {true, 1, 1}, {true, -1, 0}};
    for (const auto& f : frequencies) {
        EXPECT_EQ(f.expected, CCDOtherRules::CaptureFrequency(common, f.offered, f.selected))
            << f.offered << " " << f.selected;
    }
}

TEST(CcdOtherRules, TheSwitchedFieldsLiveInTheSetTheirKindPicks) {
    // Only the level is kept apart for day and night.
    const CameraParaChannelEntry entry = OtherEntry(OtherIsp("dehazeLevel,imageStabilizeEnable"));
    OtherBytes<NET_DVR_ISP_CAMERAPARAMCFG> before;
    before.rec->struCommonParam.byDehazeMode = 1;
    // The night set holds 77 and the common set 20, so a level read from the wrong set is noticed.
    before.rec->struNightParam.byDehazeLevel = 77;
    before.rec->struCommonParam.byDehazeLevel = 20;
    OtherBytes<NET_DVR_ISP_CAMERAPARAMCFG> after;
    // Copied only after the values above are set, so that the differences found later come from
    // SwitchedByte alone.
    std::memcpy(after.rec.get(), before.rec.get(), sizeof(NET_DVR_ISP_CAMERAPARAMCFG));

    const int night = 1;
    EXPECT_EQ(77, CCDOtherRules::SwitchedValue(*before.rec, entry, night, CCDSetRule::ISP_DEHAZE_LEVEL,
                                               &NET_DVR_ISP_PARAMSET::byDehazeLevel));
    EXPECT_EQ(1, CCDOtherRules::SwitchedValue(*before.rec, entry, night, CCDSetRule::ISP_DEHAZE_ENABLE,
                                              &NET_DVR_ISP_PARAMSET::byDehazeMode));
    *CCDOtherRules::SwitchedByte(*after.rec, entry, night, CCDSetRule::ISP_DEHAZE_LEVEL,
                                 &NET_DVR_ISP_PARAMSET::byDehazeLevel) = 90;
    *CCDOtherRules::SwitchedByte(*after.rec, entry, night, CCDSetRule::ISP_DEHAZE_ENABLE,
                                 &NET_DVR_ISP_PARAMSET::byDehazeMode) = 2;
    *CCDOtherRules::SwitchedByte(*after.rec, entry, 0, CCDSetRule::ISP_IMAGE_STABILIZE_ENABLE,
                                 &NET_DVR_ISP_PARAMSET::byElecStabEnable) = 1;
    // Each sum is the start of a set plus the field's offset in it: the mode in the common set at
    // 24, the stabilisation switch in the day set at 516 and the level in the night set at 1008.
    // Writing to the wrong set would move an offset by 492 or more.
    EXPECT_EQ((std::vector<size_t>{24 + 152, 516 + 160, 1008 + 153}), after.ChangedFrom(before));

    // A switch row of neither day nor night chooses no set for a kept-apart
    // field, and the common set for the others.
    EXPECT_EQ(nullptr, CCDOtherRules::SwitchedByte(*after.rec, entry, 2, CCDSetRule::ISP_DEHAZE_LEVEL,
                                                   &NET_DVR_ISP_PARAMSET::byDehazeLevel));
    // Where no set is chosen the value comes back empty instead of as 0, so a caller can tell
    // "nothing to show" from a stored 0. The mode below still reads the 2 written to the common
    // set above.
    EXPECT_FALSE(CCDOtherRules::SwitchedValue(*after.rec, entry, -2, CCDSetRule::ISP_IMAGE_STABILIZE_ENABLE,
                                              &NET_DVR_ISP_PARAMSET::byElecStabEnable));
    EXPECT_EQ(2, CCDOtherRules::SwitchedValue(*after.rec, entry, 2, CCDSetRule::ISP_DEHAZE_ENABLE,
                                              &NET_DVR_ISP_PARAMSET::byDehazeMode));
}

TEST(CcdOtherRules, WhatTheCameraOffersOfDehazeAndStabilisation) {
    // Each fragment goes with the four answers expected for it. A level range of 0 to 0 counts as
    // not offered, and a mode list counts even when it leaves out a value, as "0,2" does.
    const struct {
        const char* xml;
        bool mode;
        bool level;
        bool stabilisation;
        bool stabilisationLevel;
    } cases[] = {
        {"<Dehaze><DehazeEnable>0,1,2</DehazeEnable><DehazeLevel><Min>0</Min><Max>100</Max></DehazeLevel></Dehaze>",
         true, true, false, false},
        {"<Dehaze><DehazeLevel><Min>0</Min><Max>0</Max></DehazeLevel></Dehaze>", false, false, false, false},
        {"<Dehaze><DehazeEnable>0,2</DehazeEnable></Dehaze>", true, false, false, false},
        // A level alone belongs to the dome's exposure sub-page.
        {"<ImageStabilize><ImageStabilizeLevel><Min>0</Min><Max>100</Max></ImageStabilizeLevel></ImageStabilize>",
         false, false, false, true},
        {"<ImageStabilize><enable opt=\"true,false\"/></ImageStabilize>", false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        const CameraParaChannelEntry entry = OtherEntry(c.xml);
        EXPECT_EQ(c.mode, CCDOtherRules::DehazeModeOffered(entry));
        EXPECT_EQ(c.level, CCDOtherRules::DehazeLevelOffered(entry));
        EXPECT_EQ(c.stabilisation, CCDOtherRules::StabilisationOffered(entry));
        EXPECT_EQ(c.stabilisationLevel, CCDOtherRules::StabilisationLevelOffered(entry));
    }
}

TEST(CcdOtherRules, TheOtherSettingsWriteOnlyWhatTheFormGives) {
    OtherBytes<NET_DVR_ISP_PARAMSET> before;
    OtherBytes<NET_DVR_ISP_PARAMSET> after;
    std::memcpy(after.rec.get(), before.rec.get(), sizeof(NET_DVR_ISP_PARAMSET));
    // The fields of a form start without a value, and StoreOther leaves the byte of such a field
    // alone.
    CCDOtherRules::SOtherForm form;
    form.powerLine = 1;
    form.captureMode = 5;
    form.frequency = 1;
    form.mirror = 2;
    form.digitalZoom = 1;
    form.deadPixel = 0;
    form.eptz = 1;
    form.localOutput = 45;
    form.lineEncode = 0;
    form.modeTrans = 1;
    form.sceneMode = 3;
    form.corridor = 1;
    CCDOtherRules::StoreOther(*after.rec, form);
    // Twelve form fields give eleven offsets, because the frequency has no byte of its own here:
    // it only decides that the capture mode goes to 182 and not to 183.
    EXPECT_EQ((std::vector<size_t>{116, 118, 119, 120, 122, 123, 124, 125, 151, 168, 182}), after.ChangedFrom(before));
    EXPECT_EQ(45, after.rec->struBase.byLocalOutPutMode);

    // Fields without a value keep the device's; the capture mode follows
    // the frequency's byte, and no byte for a third frequency.
    const struct {
        int frequency;
        std::vector<size_t> changed;
    } captures[] = {{0, {183}}, {1, {182}}, {2, {}}, {-1, {}}};
    // Each case starts from a fresh record, so a byte written for one frequency can't be taken for
    // the work of the next.
    for (const auto& c : captures) {
        OtherBytes<NET_DVR_ISP_PARAMSET> kept;
        CCDOtherRules::SOtherForm capture;
        capture.captureMode = 9;
        capture.frequency = c.frequency;
        CCDOtherRules::StoreOther(*kept.rec, capture);
        EXPECT_EQ(c.changed, kept.ChangedFrom(before)) << c.frequency;
    }
    // The table's own function must name the same bytes that StoreOther has just written. The byte
    // for frequency 1 lies before the one for frequency 0.
    EXPECT_EQ(183, YKConfig::CameraCaptureModeOffset(0));
    EXPECT_EQ(182, YKConfig::CameraCaptureModeOffset(1));

    OtherBytes<NET_DVR_MOTION_TRACK_CFG> track;
    OtherBytes<NET_DVR_MOTION_TRACK_CFG> tracked;
    // Both records get the same fill from their constructor, so they can be compared without a
    // copy first.
    CCDOtherRules::StoreMotionTrack(*tracked.rec, std::nullopt);
    EXPECT_TRUE(tracked.ChangedFrom(track).empty());
    CCDOtherRules::StoreMotionTrack(*tracked.rec, 1);
    EXPECT_EQ(std::vector<size_t>{4}, tracked.ChangedFrom(track));
    EXPECT_EQ(1, tracked.raw()[4]);
}

TEST(CcdOtherRules, ParkActionTypesAndTheirNumberRanges) {
    // The rows follow the order of the capability's words, while each row's value is the type
    // number that goes into the record, here 5 for preset.
    EXPECT_EQ((OtherRowList{{5, "Preset"}, {0, "Auto Scan"}, {3, "Patrol Scan"}, {7, "Vertical Scan"}}),
              OtherRows(CCDOtherRules::ParkActionTypes({"preset", "atuoScan", "autoScan", "patrol", "verticalScan"})))
        << "the capability's own spelling of the automatic scan, and no other";
    // A word's place in this array is its type number, so the order matters: the loop uses the
    // index both to pick the word and as the expected answer.
    const char* words[] = {"atuoScan", "frameScan", "randomScan",   "patrol",
                           "pattern",  "preset",    "panoramaScan", "verticalScan"};
    for (int type = 0; type < 8; ++type) {
        EXPECT_EQ(type, CCDOtherRules::ParkActionTypeOf(words[type]));
        // Only patrol (3), pattern (4) and preset (5) go with a number; the scans have nothing to
        // number.
        EXPECT_EQ(type >= 3 && type <= 5, CCDOtherRules::ParkTakesNumber(type)) << type;
    }
    // Words are matched with their exact case, and an unknown one gives -1, which is no type.
    EXPECT_EQ(-1, CCDOtherRules::ParkActionTypeOf("Preset"));

    // The three number ranges end at 8, 255 and 4, so a range taken from the wrong node is noticed
    // below.
    const PTZAbility full = OtherPtz(
        "<parkTime min=\"5\" max=\"720\"/><actionType opt=\"preset\"/><patrolID min=\"1\" max=\"8\"/>"
        "<presetID min=\"1\" max=\"255\"/><patternID min=\"1\" max=\"4\"/>");
    ASSERT_TRUE(CCDOtherRules::ParkTimeRange(full));
    EXPECT_EQ(5, CCDOtherRules::ParkTimeRange(full)->min);
    EXPECT_EQ(720, CCDOtherRules::ParkTimeRange(full)->max);
    const struct {
        int type;
        int max;
    } numbered[] = {{3, 8}, {4, 4}, {5, 255}};
    for (const auto& n : numbered) {
        const auto range = CCDOtherRules::ParkNumberRange(full, n.type);
        ASSERT_TRUE(range) << n.type;
        EXPECT_EQ(1, range->min);
        EXPECT_EQ(n.max, range->max);
    }
    // The automatic scan has no number range, although the document holds all three of them.
    EXPECT_FALSE(CCDOtherRules::ParkNumberRange(full, 0));
    EXPECT_EQ("Park time ranges from 5 to 720", CCDOtherRules::ParkTimeTip({5, 720}).toStdString());
    EXPECT_EQ("ID ranges from 1 to 8", CCDOtherRules::ParkNumberTip({1, 8}).toStdString());

    // One number range is enough for the park action and its number to be offered. The time range
    // and the range for patrols stay empty, so they have to be tested before use.
    const PTZAbility presetOnly = OtherPtz("<presetID min=\"1\" max=\"255\"/>");
    EXPECT_TRUE(CCDOtherRules::ParkActionOffered(presetOnly));
    EXPECT_TRUE(CCDOtherRules::ParkNumberOffered(presetOnly));
    EXPECT_FALSE(CCDOtherRules::ParkTimeRange(presetOnly));
    EXPECT_FALSE(CCDOtherRules::ParkNumberRange(presetOnly, 3)) << "no patrol range";
    // There is no ParkAction node here, and the preset range found elsewhere in the document
    // doesn't stand in for it.
    const PTZAbility none =
        PTZAbility("<PTZAbility version=\"2.0\"><Preset><presetNum min=\"1\" max=\"255\"/></Preset></PTZAbility>");
    EXPECT_FALSE(CCDOtherRules::ParkActionOffered(none));
    EXPECT_FALSE(CCDOtherRules::ParkNumberOffered(none));
    EXPECT_FALSE(CCDOtherRules::ParkTimeRange(none));
}

TEST(CcdOtherRules, TheParkFieldsAreCheckedAsNumbersInTheirRange) {
    // Both ends belong to the range, and blanks around a number don't matter. "99999999999"
    // doesn't fit an int and is refused as well.
    const struct {
        const char* text;
        bool in;
    } cases[] = {{"5", true},    {"720", true},  {"3", false},           {"721", false}, {"", false},
                 {"abc", false}, {" 60 ", true}, {"99999999999", false}, {"-5", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.in, CCDOtherRules::InRange(QString::fromLatin1(c.text), {5, 720})) << c.text;
    }
    EXPECT_EQ(0, CCDOtherRules::FieldNumber(QStringLiteral("x1")));
    // Since text counts as 0, the range decides whether it is refused: 5 to 720 leaves it out, 0
    // to 10 takes it in.
    EXPECT_TRUE(CCDOtherRules::InRange(QStringLiteral("not a number"), {0, 10})) << "reads as 0";

    // In a zeroed record the number is 0 and the field shows 1 instead; any other number, such as
    // 17, is shown as stored.
    NET_DVR_PTZ_PARKACTION_CFG park{};
    EXPECT_EQ("1", CCDOtherRules::ParkNumberText(park).toStdString()) << "0 was never set";
    park.wID = 17;
    EXPECT_EQ("17", CCDOtherRules::ParkNumberText(park).toStdString());
}

TEST(CcdOtherRules, TheParkActionRecordTakesOnlyItsFourFields) {
    OtherBytes<NET_DVR_PTZ_PARKACTION_CFG> before;
    OtherBytes<NET_DVR_PTZ_PARKACTION_CFG> after;
    std::memcpy(after.rec.get(), before.rec.get(), sizeof(NET_DVR_PTZ_PARKACTION_CFG));
    CCDOtherRules::SParkForm form;
    form.enabled = true;
    form.parkTime = QStringLiteral("60");
    form.type = 5;
    form.number = QStringLiteral("3");
    CCDOtherRules::StoreParkAction(*after.rec, form);
    // Offset 4 is the switch, 8 to 11 the time, 12 and 13 the type, 14 and 15 the number. Bytes 5
    // to 7 belong to none of the four and keep the fill.
    EXPECT_EQ((std::vector<size_t>{4, 8, 9, 10, 11, 12, 13, 14, 15}), after.ChangedFrom(before));
    // The twelve bytes from offset 4 on, low byte first: the switch, three kept bytes, 60 in four
    // bytes, type 5 in two and number 3 in two.
    const uint8_t expected[] = {1, 0x11, 0x11, 0x11, 60, 0, 0, 0, 5, 0, 3, 0};
    EXPECT_EQ(0, std::memcmp(expected, after.raw() + 4, sizeof(expected)));

    // Switched off: the time and number are not in the form and keep the
    // device's values, the switch and the type are written.
    OtherBytes<NET_DVR_PTZ_PARKACTION_CFG> off;
    CCDOtherRules::SParkForm offForm;
    offForm.enabled = false;
    offForm.type = 0;
    CCDOtherRules::StoreParkAction(*off.rec, offForm);
    // Type 0 is a real choice and is written, so both of its bytes change from the fill.
    EXPECT_EQ((std::vector<size_t>{4, 12, 13}), off.ChangedFrom(before));
    EXPECT_EQ(0x11111111, off.rec->iParkTime);
    EXPECT_EQ(0x1111, off.rec->wID);

    // A typed time that is not a number reads 0.
    CCDOtherRules::SParkForm text;
    text.parkTime = QStringLiteral("x");
    // The same record is used again: its time still holds the fill after the store above, so the 0
    // read below can only come from this call.
    CCDOtherRules::StoreParkAction(*off.rec, text);
    EXPECT_EQ(0, off.rec->iParkTime);
    EXPECT_EQ(0, off.rec->byEnable);
}

}  // namespace

// The rules of a dome's lens sub-pages: the rows its capability lists give,
// the scaled gain and compensation texts, which controls a mode offers, the
// range a number field must hold, and what each sub-page writes into its
// record, on byte fixtures of the four records.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "image/CCDDomeRules.h"

namespace {

using YKConfig::CCDDomeRules;
using Rows = CCDDomeRules::Rows;

std::vector<std::string> DomeTexts(const Rows& rows) {
    std::vector<std::string> texts;
    for (const CCDDomeRules::SRow& row : rows) {
        texts.push_back(row.text.toStdString());
    }
    return texts;
}

std::vector<int> DomeValues(const Rows& rows) {
    std::vector<int> values;
    for (const CCDDomeRules::SRow& row : rows) {
        values.push_back(row.value);
    }
    return values;
}

// A record with every byte set, so that what a store writes stands out.
template <typename Record>
struct DomeRecord {
    DomeRecord() { std::memset(&rec, 0x11, sizeof(rec)); }
    const uint8_t* raw() const { return reinterpret_cast<const uint8_t*>(&rec); }
    std::vector<size_t> ChangedFrom(const DomeRecord& before) const {
        std::vector<size_t> changed;
        for (size_t i = 0; i < sizeof(rec); ++i) {
            if (raw()[i] != before.raw()[i]) {
                changed.push_back(i);
            }
        }
        return changed;
    }
    int32_t Int32At(size_t offset) const {
        int32_t value = 0;
        std::memcpy(&value, raw() + offset, sizeof(value));
        return value;
    }
    uint16_t Word16At(size_t offset) const {
        uint16_t value = 0;
        std::memcpy(&value, raw() + offset, sizeof(value));
        return value;
    }
    Record rec;
};

TEST(CcdDomeRules, TheSlowShutterLevelsFollowTheMultiplierTable) {
    const Rows levels = CCDDomeRules::RowsOf({0, 3, 20}, &CCDDomeRules::LowLightLevelRow);
    EXPECT_EQ((std::vector<std::string>{"OFF", "Slow shutter*4"}), DomeTexts(levels)) << "20 has no row";
    EXPECT_EQ((std::vector<int>{0, 3}), DomeValues(levels));

    const struct {
        int level;
        const char* text;  // null: no row
    } cases[] = {{1, "Slow shutter*2"},
                 {5, "Slow shutter*8"},
                 {12, "Slow shutter*90"},
                 {13, "Slow shutter*128"},
                 {15, "Slow shutter*512"},
                 {16, nullptr},
                 {-1, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        CCDDomeRules::SRow row;
        ASSERT_EQ(c.text != nullptr, CCDDomeRules::LowLightLevelRow(c.level, row));
        if (c.text != nullptr) {
            EXPECT_EQ(c.text, row.text.toStdString());
            EXPECT_EQ(c.level, row.value);
        }
    }
}

TEST(CcdDomeRules, OptionTablesKeepTheCapabilityOrderAndSkipUnknownValues) {
    const struct {
        const char* what;
        bool (*table)(int, CCDDomeRules::SRow&);
        std::vector<int> listed;
        std::vector<std::string> texts;
        std::vector<int> values;
    } cases[] = {
        {"slow shutter, ON first", &CCDDomeRules::LowLightModeRow, {1, 0, 2}, {"ON", "OFF"}, {1, 0}},
        {"focus mode", &CCDDomeRules::FocusModeRow, {0, 1, 2, 3}, {"Automatic", "Manual", "Semi-Automatic"}, {0, 1, 2}},
        {"auto-focus mode",
         &CCDDomeRules::AutoFocusModeRow,
         {4, 0, 1, 2, 3, 5},
         {"Mode C", "Off", "Mode A", "Mode B", "Mode AB"},
         {4, 0, 1, 2, 3}},
        {"infrared correction", &CCDDomeRules::InfraredCorrectRow, {0, 1, 2, 3}, {"Off", "On", "Automatic"}, {0, 1, 2}},
        {"lens initialisation", &CCDDomeRules::InitLensRow, {1, 0, 2}, {"Init On", "Init Off"}, {1, 0}},
        {"dome exposure mode",
         &CCDDomeRules::ExposureModeRow,
         {0, 1, 2, 3, 4, 5},
         {"Manual", "Automatic", "Aperture priority", "Shutter priority", "Gain priority"},
         {0, 1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Rows rows = CCDDomeRules::RowsOf(c.listed, c.table);
        EXPECT_EQ(c.texts, DomeTexts(rows));
        EXPECT_EQ(c.values, DomeValues(rows));
    }
    EXPECT_EQ((std::vector<std::string>{"Off", "On"}), DomeTexts(CCDDomeRules::HighSensitivityRows()));
    EXPECT_EQ((std::vector<int>{0, 1}), DomeValues(CCDDomeRules::HighSensitivityRows()));

    // Every infrared mode but automatic is manual; the trigger source comes
    // from the camera's words.
    EXPECT_EQ("IrAuto", CCDDomeRules::IrControlModeRow(0).text.toStdString());
    EXPECT_EQ("IrManual", CCDDomeRules::IrControlModeRow(1).text.toStdString());
    EXPECT_EQ("IrManual", CCDDomeRules::IrControlModeRow(7).text.toStdString());
    EXPECT_EQ(7, CCDDomeRules::IrControlModeRow(7).value);
    CCDDomeRules::SRow row;
    ASSERT_TRUE(CCDDomeRules::IrTriggerRow("camera", row));
    EXPECT_EQ("camera", row.text.toStdString());
    EXPECT_EQ(0, row.value);
    ASSERT_TRUE(CCDDomeRules::IrTriggerRow("photosensitive", row));
    EXPECT_EQ("Photosensitive", row.text.toStdString());
    EXPECT_EQ(1, row.value);
    EXPECT_FALSE(CCDDomeRules::IrTriggerRow("timing", row));
}

TEST(CcdDomeRules, FocusDistancesReadInTheirUnitAndBothInfinitiesSelectTheStoredOne) {
    const Rows rows =
        CCDDomeRules::RowsOf({0, 50, 99, 100, 150, 1000, 65535, 65536}, &CCDDomeRules::MinFocusDistanceRow);
    EXPECT_EQ((std::vector<std::string>{"Auto", "50cm", "99cm", "1.0m", "1.5m", "10.0m", "Infinity", "Infinity"}),
              DomeTexts(rows));
    EXPECT_EQ((std::vector<int>{0, 50, 99, 100, 150, 1000, 65535, 65535}), DomeValues(rows))
        << "65536 carries the 16-bit infinity the record holds";
}

TEST(CcdDomeRules, OneOpticalZoomGivesTheTotalZoomRows) {
    const Rows rows = CCDDomeRules::ZoomLimitRows(20, {1, 2, 4});
    EXPECT_EQ((std::vector<std::string>{"20", "40", "80"}), DomeTexts(rows));
    EXPECT_EQ((std::vector<int>{1, 2, 4}), DomeValues(rows));
    // A factor that overflows 32 bits in the product still reads right.
    EXPECT_EQ((std::vector<std::string>{"4294967294"}), DomeTexts(CCDDomeRules::ZoomLimitRows(2, {2147483647})));
    EXPECT_EQ((std::vector<std::string>{"1", "23"}), DomeTexts(CCDDomeRules::NumberRows({1, 23})));
}

TEST(CcdDomeRules, GainLimitAndCompensationTextsDivideByTheMultiple) {
    const struct {
        int value;
        int multiple;
        const char* gainLimit;
        const char* compensation;
    } cases[] = {
        {0, 10, "0 dB", "0.00"},
        {15, 10, "1.5 dB", "1.50"},
        {30, 10, "3 dB", "3.00"},
        {30, 1, "30 dB", "30.00"},
        {-150, 100, "-1.5 dB", "-1.50"},
        {1, 3, "0.333333 dB", "0.33"},
        {1234567, 1, "1.23457e+06 dB", "1234567.00"},
        // A camera's Multiple of 0 counts as 1 instead of dividing by zero.
        {15, 0, "15 dB", "15.00"},
        {-150, 0, "-150 dB", "-150.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + "/" + std::to_string(c.multiple));
        EXPECT_EQ(c.gainLimit, CCDDomeRules::GainLimitText(c.value, c.multiple).toStdString());
        EXPECT_EQ(c.compensation, CCDDomeRules::CompensationText(c.value, c.multiple).toStdString());
    }
    const Rows limits = CCDDomeRules::GainLimitRows({0, 15, 30}, 10);
    EXPECT_EQ((std::vector<std::string>{"0 dB", "1.5 dB", "3 dB"}), DomeTexts(limits));
    EXPECT_EQ((std::vector<int>{0, 15, 30}), DomeValues(limits)) << "the rows carry the raw values";
    EXPECT_EQ((std::vector<int>{-150}), DomeValues(CCDDomeRules::CompensationRows({-150}, 100)));
}

TEST(CcdDomeRules, ModesDecideTheirControls) {
    const struct {
        int mode;
        bool iris, gain, shutter;
    } exposures[] = {{0, true, true, true},
                     {1, false, false, false},
                     {2, true, false, false},
                     {3, false, false, true},
                     {4, false, true, false}};
    for (const auto& c : exposures) {
        SCOPED_TRACE(c.mode);
        CCDDomeRules::SExposureControls controls;
        ASSERT_TRUE(CCDDomeRules::ExposureControlsOf(c.mode, controls));
        EXPECT_EQ(c.iris, controls.iris);
        EXPECT_EQ(c.gain, controls.gain);
        EXPECT_EQ(c.shutter, controls.shutter);
    }
    CCDDomeRules::SExposureControls untouched{true, false, true};
    EXPECT_FALSE(CCDDomeRules::ExposureControlsOf(5, untouched));
    EXPECT_TRUE(untouched.iris && !untouched.gain && untouched.shutter) << "an unknown mode changes nothing";

    using Ir = CCDDomeRules::SInfraredRows;
    const Ir all{true, true, true, true};
    const struct {
        const char* what;
        int mode;
        Ir declared;
        Ir shown;
    } infrared[] = {
        {"manual", 1, all, {true, false, false, false}},
        {"another manual value", 2, all, {true, false, false, false}},
        {"automatic", 0, all, {false, true, true, true}},
        {"automatic without trigger and limit", 0, {true, true, false, false}, {false, true, false, false}},
        {"manual without brightness", 1, {false, true, true, true}, {false, false, false, false}},
    };
    for (const auto& c : infrared) {
        SCOPED_TRACE(c.what);
        const Ir shown = CCDDomeRules::InfraredRowsOf(c.mode, c.declared);
        EXPECT_EQ(c.shown.brightness, shown.brightness);
        EXPECT_EQ(c.shown.sensitivity, shown.sensitivity);
        EXPECT_EQ(c.shown.trigger, shown.trigger);
        EXPECT_EQ(c.shown.limit, shown.limit);
    }
}

TEST(CcdDomeRules, ANumberFieldMustHoldItsRangeCutToTheRecordField) {
    using W = CCDDomeRules::EFieldWidth;
    const struct {
        const char* text;
        int bottom, top;
        W width;
        bool accepted;
    } cases[] = {
        {"16", 5, 16, CCDDomeRules::kByteField, true},
        {"5", 5, 16, CCDDomeRules::kByteField, true},
        {"3", 5, 16, CCDDomeRules::kByteField, false},  // the validator lets it stand while typing
        {"17", 5, 16, CCDDomeRules::kByteField, false},
        {"", 5, 16, CCDDomeRules::kByteField, false},
        {"", 0, 100, CCDDomeRules::kIntField, false},
        {"abc", 0, 100, CCDDomeRules::kIntField, false},
        {"255", 0, 1000, CCDDomeRules::kByteField, true},
        {"256", 0, 1000, CCDDomeRules::kByteField, false},  // would keep only its low byte
        {"300", 0, 1000, CCDDomeRules::kIntField, true},
        {"-1", -10, 10, CCDDomeRules::kByteField, false},
        {"-7", -7, 7, CCDDomeRules::kIntField, true},
        {"-8", -7, 7, CCDDomeRules::kIntField, false},
        {"65535", 0, 70000, CCDDomeRules::kWordField, true},
        {"65536", 0, 70000, CCDDomeRules::kWordField, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "' in " + std::to_string(c.bottom) + ".." + std::to_string(c.top));
        EXPECT_EQ(c.accepted, CCDDomeRules::FieldAccepts(QString::fromLatin1(c.text), c.bottom, c.top, c.width));
    }
    EXPECT_EQ(0, CCDDomeRules::FieldNumber(QString()));
    EXPECT_EQ(0, CCDDomeRules::FieldNumber(QStringLiteral("x1")));
    EXPECT_EQ(300, CCDDomeRules::FieldNumber(QStringLiteral("300")));
}

TEST(CcdDomeRules, LowLightAndFocusWriteOnlyTheirShownFields) {
    using LowLight = DomeRecord<NET_DVR_LOW_LIGHT_CFG>;
    const LowLight lowBefore;
    LowLight low;
    CCDDomeRules::StoreLowLight({1, 7}, low.rec);
    EXPECT_EQ((std::vector<size_t>{4, 5}), low.ChangedFrom(lowBefore));
    EXPECT_EQ(1, low.raw()[4]);
    EXPECT_EQ(7, low.raw()[5]);
    LowLight levelOnly;
    CCDDomeRules::StoreLowLight({std::nullopt, 0}, levelOnly.rec);
    EXPECT_EQ((std::vector<size_t>{5}), levelOnly.ChangedFrom(lowBefore));

    using Focus = DomeRecord<NET_DVR_FOCUSMODE_CFG>;
    const Focus before;
    Focus all;
    CCDDomeRules::StoreFocus({1, 3, 65535, 16, 9, 23, 4}, all.rec);
    EXPECT_EQ((std::vector<size_t>{4, 5, 6, 7, 8, 9, 10, 11}), all.ChangedFrom(before));
    EXPECT_EQ(1, all.raw()[4]);
    EXPECT_EQ(3, all.raw()[5]);
    EXPECT_EQ(65535, all.Word16At(6));
    EXPECT_EQ(16, all.raw()[8]);
    EXPECT_EQ(9, all.raw()[9]);
    EXPECT_EQ(23, all.raw()[10]);
    EXPECT_EQ(4, all.raw()[11]);

    // Manual focus on a lens with one optical zoom: the auto-focus row and
    // the optical row are hidden and keep their bytes.
    Focus manual;
    CCDDomeRules::StoreFocus({1, std::nullopt, 150, 5, 5, std::nullopt, 2}, manual.rec);
    EXPECT_EQ((std::vector<size_t>{4, 6, 7, 8, 9, 11}), manual.ChangedFrom(before));
    EXPECT_EQ(150, manual.Word16At(6));
    EXPECT_EQ(0x11, manual.raw()[5]);
    EXPECT_EQ(0x11, manual.raw()[10]);

    // What no check stopped (a closing page's read-back) keeps its low bits.
    Focus wide;
    CCDDomeRules::StoreFocus({std::nullopt, std::nullopt, 70000, 300, 0, std::nullopt, std::nullopt}, wide.rec);
    EXPECT_EQ(70000 & 0xFFFF, wide.Word16At(6));
    EXPECT_EQ(300 & 0xFF, wide.raw()[8]);
    EXPECT_EQ(0, wide.raw()[9]);
}

TEST(CcdDomeRules, InfraredWritesTriggerAndLimitOnlyInTheAutomaticMode) {
    using Infrared = DomeRecord<NET_DVR_INFRARE_CFG>;
    const Infrared before;
    const struct {
        const char* what;
        CCDDomeRules::SInfraredForm form;
        std::vector<size_t> changed;
    } cases[] = {
        {"manual with its brightness", {1, 1, 90, 70, std::nullopt}, {4, 5}},
        {"automatic with sensitivity, trigger and limit", {0, 1, 80, std::nullopt, 50}, {4, 6, 7, 8}},
        {"mode not on screen", {std::nullopt, 1, 80, std::nullopt, std::nullopt}, {}},
        {"automatic without a trigger row", {0, std::nullopt, 80, std::nullopt, std::nullopt}, {4, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Infrared record;
        CCDDomeRules::StoreInfrared(c.form, record.rec);
        EXPECT_EQ(c.changed, record.ChangedFrom(before));
    }
    Infrared automatic;
    CCDDomeRules::StoreInfrared({0, 1, 80, std::nullopt, 50}, automatic.rec);
    EXPECT_EQ((std::vector<int>{0, 0x11, 50, 1, 80}),
              (std::vector<int>{automatic.raw()[4], automatic.raw()[5], automatic.raw()[6], automatic.raw()[7],
                                automatic.raw()[8]}));
}

TEST(CcdDomeRules, AutoExposureWritesItsShownFieldsAndKeepsAnEmptyChroma) {
    using AeMode = DomeRecord<NET_DVR_AEMODECFG>;
    const AeMode before;

    CCDDomeRules::SAutoExposureForm manual;
    manual.iris = 16;
    manual.gain = 60;
    manual.gainLimit = 30;
    manual.compensation = -150;
    manual.mode = 0;
    manual.shutter = 20;
    manual.stabilizeLevel = 3;
    manual.irCorrect = 2;
    manual.highSensitivity = 1;
    manual.initLens = 0;
    manual.chroma = QStringLiteral("45");
    AeMode all;
    EXPECT_TRUE(CCDDomeRules::StoreAutoExposure(manual, all.rec));
    EXPECT_EQ((std::vector<int32_t>{16, 60, 30, -150}),
              (std::vector<int32_t>{all.Int32At(4), all.Int32At(8), all.Int32At(12), all.Int32At(16)}));
    EXPECT_EQ((std::vector<int>{0, 20, 3, 2, 1, 0, 45}),
              (std::vector<int>{all.raw()[20], all.raw()[21], all.raw()[22], all.raw()[23], all.raw()[24],
                                all.raw()[25], all.raw()[26]}));
    for (size_t i : all.ChangedFrom(before)) {
        EXPECT_TRUE(i >= 4 && i <= 26) << "byte " << i << " is not the page's";
    }

    // Shutter priority shows neither iris nor gain: offsets 4 to 11 stay.
    CCDDomeRules::SAutoExposureForm shutter;
    shutter.mode = 3;
    shutter.shutter = 37;
    AeMode priority;
    EXPECT_TRUE(CCDDomeRules::StoreAutoExposure(shutter, priority.rec));
    EXPECT_EQ((std::vector<size_t>{20, 21}), priority.ChangedFrom(before));

    // An empty chroma field keeps its byte; the rest is still written.
    manual.chroma = QString();
    AeMode empty;
    EXPECT_FALSE(CCDDomeRules::StoreAutoExposure(manual, empty.rec));
    EXPECT_EQ(0x11, empty.raw()[26]);
    EXPECT_EQ(20, empty.raw()[21]);
    EXPECT_EQ(-150, empty.Int32At(16));
}

}  // namespace

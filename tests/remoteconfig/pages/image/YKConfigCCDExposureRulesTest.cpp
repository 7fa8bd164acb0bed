// The exposure rules of the camera image page: the exposure time, iris and
// dome rows and the capture modes, on small capability documents.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CameraParaChannelEntry.h"
#include "Public/CameraImageTables.h"
#include "image/CCDExposureRules.h"

namespace {

using YKConfig::CameraParaChannelEntry;
using YKConfig::CCDExposureRules;

// Wraps the fragment in a one-channel document, so a test spells out just the capability node it
// reads. An empty argument leaves a channel that has its number and no capabilities.
CameraParaChannelEntry CcdExposureEntry(const std::string& inside) {
    return CameraParaChannelEntry("<ChannelEntry><ChannelNumber>1</ChannelNumber>" + inside + "</ChannelEntry>");
}

// Keeps the order of the rows, so comparing with a literal vector checks the sequence as well as
// the texts.
std::vector<std::string> CcdTexts(const CCDExposureRules::Rows& rows) {
    std::vector<std::string> texts;
    for (const CCDExposureRules::SRow& row : rows) {
        texts.push_back(row.text.toStdString());
    }
    return texts;
}

std::vector<int> CcdValues(const CCDExposureRules::Rows& rows) {
    std::vector<int> values;
    for (const CCDExposureRules::SRow& row : rows) {
        values.push_back(row.value);
    }
    return values;
}

// m_bCapable is what separates this range from the default-built MinMaxElement the tests pass for
// "no typed time". With it set, ExposureTimeForm adds the Customize row.
YKConfig::MinMaxElement CcdUserSet(unsigned int minimum, unsigned int maximum) {
    YKConfig::MinMaxElement range;
    range.m_bCapable = true;
    range.m_nMin = minimum;
    range.m_nMax = maximum;
    return range;
}

TEST(CcdExposureRules, TheVideoStandardNamesTheFrameTimesAndKeepsTheirValues) {
    // The braces zero the record, so byVideoFormat is the one field that can sway the answer.
    NET_DVR_VIDEOOUT_V30 out{};
    out.byVideoFormat = 1;
    EXPECT_TRUE(CCDExposureRules::IsNtsc(true, out));
    // The record still says 1 here, so it is the first argument that turns the answer to false.
    EXPECT_FALSE(CCDExposureRules::IsNtsc(false, out)) << "an unreadable record counts as PAL";
    out.byVideoFormat = 2;
    EXPECT_FALSE(CCDExposureRules::IsNtsc(true, out));

    // This range is not capable, so the forms below hold rows from the codes alone.
    const YKConfig::MinMaxElement none;
    const auto ntsc = CCDExposureRules::ExposureTimeForm({4, 5, 6}, true, none, 40000);
    EXPECT_EQ((std::vector<std::string>{"1/30(40000us)", "1/60(20000us)", "1/120(10000us)"}), CcdTexts(ntsc.rows));
    // The standard changes the caption and not the time: code 4 reads 1/30 under NTSC and 1/25
    // under PAL, yet both rows carry 40000 us.
    EXPECT_EQ((std::vector<int>{40000, 20000, 10000}), CcdValues(ntsc.rows));
    const auto pal = CCDExposureRules::ExposureTimeForm({4, 5, 6}, false, none, 40000);
    EXPECT_EQ((std::vector<std::string>{"1/25(40000us)", "1/50(20000us)", "1/100(10000us)"}), CcdTexts(pal.rows));
    EXPECT_EQ(CcdValues(ntsc.rows), CcdValues(pal.rows));
}

TEST(CcdExposureRules, EveryTimeCodeHasItsRowAndTheOthersNone) {
    // Twenty codes give fifteen rows. A code without a time is skipped rather than shown blank;
    // 15, 16 and 19 are among them.
    const auto all = CCDExposureRules::ExposureTimeForm(
        {-1, 0, 1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, false, YKConfig::MinMaxElement(), 1);
    EXPECT_EQ((std::vector<int>{320000, 200000, 160000, 80000, 4000, 2000, 1333, 1000, 500, 250, 100, 10, 6667, 5000,
                                1000000}),
              CcdValues(all.rows));
    EXPECT_EQ("Auto * 8(320000us)", all.rows.front().text.toStdString());
    // Rows follow the order of the codes, not the length of the times, so the one-second row comes
    // last, after 5000 us.
    EXPECT_EQ("1(1000000us)", all.rows.back().text.toStdString());
}

TEST(CcdExposureRules, TheStoredTimePicksItsRowOrTheTypedField) {
    // An empty texts list means the rows are not compared. current is the index of the selected
    // row, with -1 for none, and field is what the typed field should show. In the third case
    // 50000 matches no row, so it selects Customize at index 3, behind the three fixed rows, and
    // the field is cut to the maximum of 40000. In the first, code 15 has no row, so code 4 sits
    // at index 0.
    const struct {
        const char* what;
        std::vector<int> codes;
        bool userSet;
        DWORD stored;
        std::vector<std::string> texts;
        int current;
        std::string field;
    } cases[] = {
        {"a listed time", {15, 4}, false, 40000, {"1/25(40000us)"}, 0, "40000"},
        {"an unlisted time goes to Customize",
         {4, 5, 6},
         true,
         3000,
         {"1/25(40000us)", "1/50(20000us)", "1/100(10000us)", "Customize"},
         3,
         "3000"},
        {"a time above the bounds shows the maximum", {4, 5, 6}, true, 50000, {}, 3, "40000"},
        {"a listed time with Customize beside it", {4, 5, 6}, true, 20000, {}, 1, "20000"},
        {"no row at all", {15, 16, 19}, false, 40000, {}, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto form = CCDExposureRules::ExposureTimeForm(
            c.codes, false, c.userSet ? CcdUserSet(10, 40000) : YKConfig::MinMaxElement(), c.stored);
        if (!c.texts.empty()) {
            EXPECT_EQ(c.texts, CcdTexts(form.rows));
        }
        EXPECT_EQ(c.current, form.current);
        // A form is shown just when it has a row to select. Codes 15, 16 and 19 give none, so
        // current is -1 and shown is false.
        EXPECT_EQ(c.current >= 0, form.shown);
        EXPECT_EQ(c.field, form.fieldText.toStdString());
        EXPECT_EQ(c.userSet, form.customize);
    }
    const auto tip = CCDExposureRules::ExposureTimeForm({4}, false, CcdUserSet(10, 40000), 3000);
    EXPECT_EQ("Exposure time range [10~40000]us.", tip.rangeTip.toStdString());
    // The 0 is a marker: ExposureTimeToStore takes the typed text when the row's value is 0, and
    // no fixed row tested here has that value.
    EXPECT_EQ(0, tip.rows.back().value) << "Customize carries 0";
}

TEST(CcdExposureRules, ATypedTimeIsCheckedAgainstTheBoundsAndStoredAsTyped) {
    // Both ends belong to the range: 10 and 40000 pass, while 5 and 40001 fail.
    const YKConfig::MinMaxElement bounds = CcdUserSet(10, 40000);
    const struct {
        const char* typed;
        bool inBounds;
        DWORD stored;
    } cases[] = {
        {"5", false, 5},         {"10", true, 10}, {"2500", true, 2500}, {"40000", true, 40000},
        {"40001", false, 40001}, {"", false, 0},   {"abc", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(c.inBounds, CCDExposureRules::CustomTimeInBounds(QString::fromLatin1(c.typed), bounds));
        // Storing does not clamp: "40001" fails the bounds and still comes back as 40001. A caller
        // that wants the range kept must ask CustomTimeInBounds first. Empty text and "abc" both
        // give 0.
        EXPECT_EQ(c.stored, CCDExposureRules::ExposureTimeToStore(0, QString::fromLatin1(c.typed)));
    }
    EXPECT_EQ(20000u, CCDExposureRules::ExposureTimeToStore(20000, QStringLiteral("5"))) << "a fixed row's own time";
}

TEST(CcdExposureRules, IrisAndPIrisRowsKeepTheCapabilityOrder) {
    // Code 3 has no iris row and is dropped without leaving a gap.
    EXPECT_EQ((std::vector<int>{0, 1}), CcdValues(CCDExposureRules::IrisModeRows({0, 3, 1})));
    EXPECT_EQ((std::vector<std::string>{"Auto Iris", "Manual Iris", "Tamron 2.8-8mm F1.2(M13VP288-IR)"}),
              CcdTexts(CCDExposureRules::IrisModeRows({0, 1, 2})));
    // Names are matched whole: "automatic" gives no second Auto row. The rows keep the given
    // order, so Manual with value 1 comes before Auto with value 0.
    const auto piris = CCDExposureRules::PIrisModeRows({"manual", "auto", "automatic"});
    EXPECT_EQ((std::vector<std::string>{"Manual", "Auto"}), CcdTexts(piris));
    EXPECT_EQ((std::vector<int>{1, 0}), CcdValues(piris));
}

TEST(CcdExposureRules, DomeIrisAndGainTextsFollowTheScale) {
    // The text is the value divided by the scale: 16 / 10 reads F1.6. One decimal is shown below
    // ten and none from ten on, so 100 and 105 both read F10. The value 0 reads Off whatever the
    // scale.
    EXPECT_EQ((std::vector<std::string>{"Off", "F1.6", "F2.0", "F10", "F10"}),
              CcdTexts(CCDExposureRules::DomeIrisRows({0, 16, 20, 100, 105}, 10)));
    // The two F10 rows can be told apart by their values alone, which stay unscaled.
    EXPECT_EQ((std::vector<int>{0, 16, 20, 100, 105}),
              CcdValues(CCDExposureRules::DomeIrisRows({0, 16, 20, 100, 105}, 10)));
    // A scale of 0 is read as 1 rather than divided by.
    EXPECT_EQ((std::vector<std::string>{"Off", "F1.0", "F16"}),
              CcdTexts(CCDExposureRules::DomeIrisRows({0, 1, 16}, 0)));

    // Gain drops a zero fraction, unlike the iris texts: 300 / 100 reads "3 dB", while 150 / 100
    // keeps its half.
    EXPECT_EQ((std::vector<std::string>{"0 dB", "1.5 dB", "3 dB"}),
              CcdTexts(CCDExposureRules::DomeGainRows({0, 150, 300}, 100)));
    EXPECT_EQ((std::vector<std::string>{"150 dB"}), CcdTexts(CCDExposureRules::DomeGainRows({150}, 0)));
    EXPECT_EQ("Gain value range from 0 to 100", CCDExposureRules::DomeGainTip(0, 100).toStdString());
}

TEST(CcdExposureRules, DomeShutterCodesAndTheirRows) {
    // A null text marks a code that must be refused, such as 50, just past the accepted 49.
    const struct {
        int code;
        const char* text;
    } rows[] = {{0, "Off"},   {4, "Auto *4"}, {5, "Auto *16"},  {8, "Auto *128"}, {9, "1/1"},
                {17, "1/25"}, {36, "1/725"},  {49, "1/100000"}, {50, nullptr},    {-1, nullptr}};
    for (const auto& c : rows) {
        SCOPED_TRACE(c.code);
        CCDExposureRules::SRow row;
        // The result says whether the row was filled in, so a mismatch ends the test before the
        // row is read.
        ASSERT_EQ(c.text != nullptr, CCDExposureRules::DomeShutterRow(c.code, &row));
        if (c.text != nullptr) {
            EXPECT_EQ(c.text, row.text.toStdString());
            // A dome shutter row carries the code itself, unlike an exposure time row, which
            // carries microseconds.
            EXPECT_EQ(c.code, row.value);
        }
    }
    const CameraParaChannelEntry both = CcdExposureEntry(
        "<AutoExposureMode><ShutterSet><Range>17,19</Range><RangeN>18,20</RangeN></ShutterSet>"
        "</AutoExposureMode>");
    // Code 50 has no row, yet DomeShutterCodes hands it on in its place. Dropping such codes is
    // left to DomeShutterRow.
    const CameraParaChannelEntry palOnly =
        CcdExposureEntry("<AutoExposureMode><ShutterSet><Range>17,50,5</Range></ShutterSet></AutoExposureMode>");
    EXPECT_EQ((std::vector<int>{18, 20}), CCDExposureRules::DomeShutterCodes(both.AutoExposureMode.ShutterSet, true));
    EXPECT_EQ((std::vector<int>{17, 19}), CCDExposureRules::DomeShutterCodes(both.AutoExposureMode.ShutterSet, false));
    EXPECT_EQ((std::vector<int>{17, 50, 5}),
              CCDExposureRules::DomeShutterCodes(palOnly.AutoExposureMode.ShutterSet, true))
        << "NTSC without RangeN lists Range";
}

TEST(CcdExposureRules, CaptureModesFollowTheFrequency) {
    const CameraParaChannelEntry plain = CcdExposureEntry(
        "<CaptureMode><captureModeP opt=\"close,1920*1080@25fps,640*480@30fps\"/>"
        "<captureModeN opt=\"1920*1080@30fps\"/><captureModePWithIndex opt=\"5-ignored\"/></CaptureMode>");
    const auto p = CCDExposureRules::CaptureModeRows(plain.CaptureMode, CCDExposureRules::kFrequency50Hz);
    EXPECT_EQ((std::vector<std::string>{"close", "1920*1080@25fps", "640*480@30fps"}), CcdTexts(p));
    // The value comes from the mode's text: "close" is 0 and 1920*1080@25fps is 17. A text that is
    // not known gets -1, so several such rows would share one value.
    EXPECT_EQ((std::vector<int>{0, 17, -1}), CcdValues(p)) << "the plain list wins; an unknown word keeps its row";
    EXPECT_EQ((std::vector<int>{18}),
              CcdValues(CCDExposureRules::CaptureModeRows(plain.CaptureMode, CCDExposureRules::kFrequency60Hz)));
    // 2 is neither of the two frequencies, and it gives an empty list instead of falling back to
    // one of them.
    EXPECT_TRUE(CCDExposureRules::CaptureModeRows(plain.CaptureMode, 2).empty());

    // Without a plain list, the number before the dash becomes the value, so 1920*1080@25fps is 3
    // here and not 17. Entries with no dash, "nodash" and "word", are dropped.
    const CameraParaChannelEntry indexed = CcdExposureEntry(
        "<CaptureMode><captureModePWithIndex opt=\"3-1920*1080@25fps,nodash\"/>"
        "<captureModeNWithIndex opt=\"0-off,3-1920*1080@30fps,word\"/></CaptureMode>");
    const auto pi = CCDExposureRules::CaptureModeRows(indexed.CaptureMode, CCDExposureRules::kFrequency50Hz);
    EXPECT_EQ((std::vector<std::string>{"1920*1080@25fps"}), CcdTexts(pi));
    EXPECT_EQ((std::vector<int>{3}), CcdValues(pi));
    const auto ni = CCDExposureRules::CaptureModeRows(indexed.CaptureMode, CCDExposureRules::kFrequency60Hz);
    // The entry "0-off" is shown as "close", the same text and value as that row has in a plain
    // list.
    EXPECT_EQ((std::vector<std::string>{"close", "1920*1080@30fps"}), CcdTexts(ni));
    EXPECT_EQ((std::vector<int>{0, 3}), CcdValues(ni));
    EXPECT_TRUE(
        CCDExposureRules::CaptureModeRows(CcdExposureEntry("").CaptureMode, CCDExposureRules::kFrequency50Hz).empty());
}

TEST(CcdExposureRules, TheCameraRecordsFunctionBitsChangeOneAtATime) {
    // Each case shows that the neighbouring bits survive: clearing the sharpness bit 0x08 in 0xAF
    // leaves 0xA7. The last case sets a bit that is already set, which changes nothing.
    const struct {
        unsigned char before;
        YKConfig::ECameraFunctionBit bit;
        bool on;
        unsigned char after;
    } cases[] = {
        {0xF0, YKConfig::kCameraSmartIrBit, true, 0xF1},       {0xFF, YKConfig::kCameraIlluminationBit, false, 0xFD},
        {0x00, YKConfig::kCameraLightInhibitBit, true, 0x04},  {0xAF, YKConfig::kCameraSharpnessTypeBit, false, 0xA7},
        {0x08, YKConfig::kCameraSharpnessTypeBit, true, 0x08},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.after, YKConfig::CameraWithFunctionBit(c.before, c.bit, c.on));
        EXPECT_EQ(c.on, YKConfig::CameraFunctionBit(c.after, c.bit));
    }
    EXPECT_STREQ("MWB", YKConfig::CameraWhiteBalanceModeText(0));
    EXPECT_STREQ("Natural Light", YKConfig::CameraWhiteBalanceModeText(16));
    // A mode without a text gives a null pointer, not an empty string, so the result has to be
    // tested before it is used as text.
    EXPECT_EQ(nullptr, YKConfig::CameraWhiteBalanceModeText(17));
}

}  // namespace

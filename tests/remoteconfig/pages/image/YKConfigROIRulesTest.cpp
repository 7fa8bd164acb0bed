// The region-of-interest rules on byte fixtures: the area lists and the PTZ
// panel from the capability, the condition and setting bytes, the area
// name in the device code page, the rectangle between fractions and play
// pixels, and the tracking modes.

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ROIAbility.h"
#include "image/ROIConfigRules.h"
#include "preview/CPreviewShapeModel.h"
#include "Public/GuiTextCodec.h"

namespace roirulestest {

using YKConfig::CPreviewShapeModel;
using YKConfig::ROIAbility;
using YKConfig::ROIConfigRules;
using Entries = std::vector<ROIConfigRules::SEntry>;

// Wraps the fragment in the root element, channel number 1 and ROIRectCfg, so a case spells out
// just the stream elements it varies.
std::string RoiText(const std::string& inner) {
    return "<ROIAbility version=\"2.0\"><channelNO>1</channelNO><ROIRectCfg>" + inner + "</ROIRectCfg></ROIAbility>";
}

// Places the fragment in the main stream's fixed part, the one FixPart(ability, 0) hands back.
// Cases about other streams or about tracking build their text with RoiText instead.
std::string RoiFixed(const std::string& inner) {
    return RoiText("<MainStream><FixROIRectCfg>" + inner + "</FixROIRectCfg></MainStream>");
}

// A character that the device code page encodes in two bytes, when it has one.
QString RoiTwoByteCharacter() {
    // The candidates are tried in order, and the first whose converted form is exactly two bytes
    // long wins. The result depends on the code page in use, so the character cannot be written
    // into the test as a constant.
    for (const char* candidate : {"\xe5\x95\x8a", "\xc3\xa9"}) {
        const QString text = QString::fromUtf8(candidate);
        if (YKConfig::ConvertFromUnicodeQString(text, true).size() == 2) {
            return text;
        }
    }
    // An empty string tells the caller that neither candidate takes two bytes.
    return QString();
}

// Copies all 32 bytes without looking for a terminator, so comparisons cover the zero padding
// behind a short name as well as its text.
std::string NameBytes(const NET_DVR_ROI_DETECT_CFG& record) {
    return std::string(reinterpret_cast<const char*>(record.struFixRect.sROIName), 32);
}

TEST(YKConfigROIRulesTest, FixedAreaListsAndThePtzPanelFollowTheViewCounts) {
    // The texts count from 1 whatever the ids are, while the values count up from the id range's
    // minimum: a total of 3 with min 0 gives "1" to 0 and "3" to 2. With the id range missing, the
    // values start at 0 and the panel stays hidden, although 4 is more than 2.
    const struct {
        const char* name;
        std::string inner;
        Entries entries;
        bool panel;
    } cases[] = {
        {"multi-view 4 over single-view 2, ids from 1",
         "<singleScreenFixROITotalNum>2</singleScreenFixROITotalNum><singleScreenFixROIID min=\"1\" max=\"2\"/>"
         "<multiScreenFixROITotalNum>4</multiScreenFixROITotalNum><multiScreenFixROIID min=\"1\" max=\"4\"/>",
         {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}},
         true},
        {"single-view 3 from id 0",
         "<singleScreenFixROITotalNum>3</singleScreenFixROITotalNum><singleScreenFixROIID min=\"0\" max=\"2\"/>",
         {{"1", 0}, {"2", 1}, {"3", 2}},
         false},
        {"equal totals: the camera need not turn",
         "<singleScreenFixROITotalNum>4</singleScreenFixROITotalNum><singleScreenFixROIID min=\"1\" max=\"4\"/>"
         "<multiScreenFixROITotalNum>4</multiScreenFixROITotalNum><multiScreenFixROIID min=\"1\" max=\"4\"/>",
         {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}},
         false},
        {"multi-view total without its id range",
         "<singleScreenFixROITotalNum>2</singleScreenFixROITotalNum><singleScreenFixROIID min=\"1\" max=\"2\"/>"
         "<multiScreenFixROITotalNum>4</multiScreenFixROITotalNum>",
         {{"1", 0}, {"2", 1}, {"3", 2}, {"4", 3}},
         false},
        {"no totals", "<fixROINameLength min=\"1\" max=\"32\"/>", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ROIAbility ability(RoiFixed(c.inner));
        // The part points into the ability, so the ability has to outlive it. The assertion comes
        // first because the calls below dereference the pointer.
        const YKConfig::FixROIRectCfg* part = ROIConfigRules::FixPart(ability, 0);
        ASSERT_NE(nullptr, part);
        EXPECT_EQ(c.entries, ROIConfigRules::FixAreaEntries(*part));
        EXPECT_EQ(c.panel, ROIConfigRules::PtzPanelShown(*part));
        // The row is 110 high with the panel and collapses to 0 without it.
        EXPECT_EQ(c.panel ? 110 : 0, ROIConfigRules::PtzRowHeight(ROIConfigRules::PtzPanelShown(*part)));
    }
    // The tracking list counts the same way.
    const ROIAbility track(
        RoiText("<SubStream><TrackROIRectCfg><singleScreenTrackROITotalNum>1</singleScreenTrackROITotalNum>"
                "<singleScreenTrackROIID min=\"5\" max=\"5\"/></TrackROIRectCfg></SubStream>"));
    // The text is "1" although the id is 5: the text is a position in the list, the value is what
    // identifies the area.
    EXPECT_EQ((Entries{{"1", 5}}), ROIConfigRules::TrackAreaEntries(*ROIConfigRules::TrackPart(track, 1)));
}

TEST(YKConfigROIRulesTest, StreamsPartsAndLimitsComeFromTheDocument) {
    const ROIAbility subOnly(
        RoiText("<SubStream><FixROIRectCfg><singleScreenFixROITotalNum>2</singleScreenFixROITotalNum>"
                "<ROIImageQualityLevel min=\"1\" max=\"6\"/></FixROIRectCfg></SubStream>"));
    // The sub stream keeps code 1 even as the sole entry, so an entry's code must not be taken for
    // its row.
    EXPECT_EQ((Entries{{"Sub Stream", 1}}), ROIConfigRules::StreamEntries(subOnly));
    const ROIAbility all(
        RoiText("<MainStream><FixROIRectCfg><singleScreenFixROITotalNum>1</singleScreenFixROITotalNum></FixROIRectCfg>"
                "</MainStream><SubStream><FixROIRectCfg><singleScreenFixROITotalNum>1</singleScreenFixROITotalNum>"
                "</FixROIRectCfg></SubStream><Stream3><FixROIRectCfg><singleScreenFixROITotalNum>1"
                "</singleScreenFixROITotalNum></FixROIRectCfg></Stream3>"));
    // The third stream has code 3, not 2. That gap is why 2 is among the numbers without a part
    // further down.
    EXPECT_EQ((Entries{{"Main Stream", 0}, {"Sub Stream", 1}, {"The Third Stream", 3}}),
              ROIConfigRules::StreamEntries(all));
    // An ability built without a document offers no streams, so the list is empty and holds no
    // default entry.
    EXPECT_TRUE(ROIConfigRules::StreamEntries(ROIAbility()).empty());

    // Addresses are compared, not contents: the rules must hand out the ability's own members. A
    // pointer to a copy would fail here even with equal values.
    EXPECT_EQ(&all.roiRectCfg.stream3.fixROIRectCfg, ROIConfigRules::FixPart(all, 3));
    EXPECT_EQ(&all.roiRectCfg.subStream.trackROIRectCfg, ROIConfigRules::TrackPart(all, 1));
    // A number that belongs to no stream gives a null pointer, so a caller has to test the result
    // before using it.
    for (const int other : {2, 4, -1}) {
        EXPECT_EQ(nullptr, ROIConfigRules::FixPart(all, other)) << other;
        EXPECT_EQ(nullptr, ROIConfigRules::TrackPart(all, other)) << other;
    }

    // A missing length element reads as 0, not as the 32 bytes the name field holds.
    EXPECT_EQ(0, ROIConfigRules::NameLimit(*ROIConfigRules::FixPart(subOnly, 1))) << "no fixROINameLength";
    const ROIAbility named(RoiFixed("<fixROINameLength min=\"1\" max=\"32\"/>"));
    EXPECT_EQ(32, ROIConfigRules::NameLimit(*ROIConfigRules::FixPart(named, 0)));
}

TEST(YKConfigROIRulesTest, TrackingModesAreTheKnownOptionsInThePagesOrder) {
    // A code belongs to the option's word and not to its position: moveTrack gives 2 whether it
    // stands first, second or third. The entries follow the order of the opt text, as
    // "moveTrack,,all" shows, and empty pieces and unknown words are dropped without leaving a
    // gap.
    const struct {
        const char* opt;
        Entries modes;
    } cases[] = {
        {"all,moveTrack,zoomTrack", {{"All", 0}, {"Move Track", 2}}},
        {"all,faceDetect,moveTrack", {{"All", 0}, {"Face Detection", 1}, {"Move Track", 2}}},
        {"moveTrack,,all", {{"Move Track", 2}, {"All", 0}}},
        {"bogus", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opt);
        const ROIAbility ability(RoiText("<MainStream><TrackROIRectCfg><trackROIModeType opt=\"" + std::string(c.opt) +
                                         "\"/></TrackROIRectCfg></MainStream>"));
        EXPECT_EQ(c.modes, ROIConfigRules::TrackModeEntries(*ROIConfigRules::TrackPart(ability, 0)));
    }
}

TEST(YKConfigROIRulesTest, TheConditionNamesTheItemAtItsOffsets) {
    // The same area 3 and mode 2 go into Condition in all three cases and just the type varies.
    // Type 0 drops the mode, type 1 keeps both, type 5 drops both.
    const struct {
        const char* name;
        int type;
        uint32_t roi;
        uint8_t mode;
    } cases[] = {
        {"fixed: no mode", 0, 3, 0},
        {"tracking: its mode", 1, 3, 2},
        {"another kind: no area", 5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NET_DVR_ROI_DETECT_COND condition = ROIConfigRules::Condition(34, 3, c.type, 3, 2);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&condition);
        uint32_t word = 0;
        // The word is copied out with memcpy, since reading through a cast uint32_t pointer would
        // break the aliasing rules.
        auto at = [&](size_t offset) {
            std::memcpy(&word, bytes + offset, 4);
            return word;
        };
        // The sizes explain the offsets: the stream information starts at 4 and is 72 bytes long,
        // so the next field lies at 4 + 72 = 76. The whole condition takes 152 bytes.
        EXPECT_EQ(152u, at(0));
        EXPECT_EQ(72u, at(4)) << "the stream information's own size";
        EXPECT_EQ(34u, at(40));
        EXPECT_EQ(3u, at(76));
        EXPECT_EQ(c.roi, at(80));
        EXPECT_EQ(static_cast<uint8_t>(c.type), bytes[84]);
        EXPECT_EQ(c.mode, bytes[85]);
        // The loop starts right behind the mode byte at 85 and covers the remaining 152 - 86 = 66
        // bytes. One stray byte there would make two conditions for the same item compare as
        // different keys. The assertion stops at the first such byte instead of reporting dozens.
        for (size_t i = 86; i < sizeof(condition); ++i) {
            ASSERT_EQ(0, bytes[i]) << "byte " << i << ": the hub keys items by every byte";
        }
    }
}

TEST(YKConfigROIRulesTest, FormsAndSettingBytes) {
    // The two arguments are the stream type and the detection type, found again at bytes 4 and 8
    // below.
    NET_DVR_ROI_DETECT_CFG fixed = ROIConfigRules::Blank(1, 0);
    ROIConfigRules::SFixedForm form;
    form.enable = true;
    form.level = 4;
    form.name = QStringLiteral("  Gate  ");
    // Set before FillFixed runs, so the later check can show that the call leaves the rectangle
    // alone.
    fixed.struFixRect.fX = 0.5f;
    ROIConfigRules::FillFixed(form, fixed);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&fixed);
    EXPECT_EQ(568u, fixed.dwSize);
    EXPECT_EQ(1u, bytes[4]) << "stream type at 4";
    EXPECT_EQ(0u, bytes[8]) << "detection type at 8";
    EXPECT_EQ(1u, bytes[9]) << "enable at 9";
    EXPECT_EQ(4u, bytes[10]) << "level at 10";
    // Five bytes are compared, so the terminator behind the four letters is checked too.
    EXPECT_EQ(0, std::memcmp(bytes + 12, "Gate\0", 5)) << "name at 12, blanks trimmed";
    EXPECT_EQ(0.5f, fixed.struFixRect.fX) << "the rectangle is the preview's to fill";
    // Reading the record back has to give the form again, except that the name now comes without
    // its blanks.
    const ROIConfigRules::SFixedForm back = ROIConfigRules::FixedFormOf(fixed);
    EXPECT_TRUE(back.enable);
    EXPECT_EQ(4, back.level);
    EXPECT_EQ(QStringLiteral("Gate"), back.name);

    NET_DVR_ROI_DETECT_CFG track = ROIConfigRules::Blank(0, 1);
    ROIConfigRules::STrackForm trackForm;
    trackForm.enable = false;
    trackForm.level = 6;
    trackForm.mode = 2;
    ROIConfigRules::FillTrack(trackForm, track);
    const auto* trackBytes = reinterpret_cast<const uint8_t*>(&track);
    // Enable and level sit at 9 and 10 as in the fixed record. The tracking mode takes byte 11,
    // just before the place where a fixed area's name begins.
    EXPECT_EQ(1u, trackBytes[8]);
    EXPECT_EQ(0u, trackBytes[9]);
    EXPECT_EQ(6u, trackBytes[10]);
    EXPECT_EQ(2u, trackBytes[11]) << "mode at 11";
    // FillTrack has just written 0 here, so the 7 stands for a value that came from elsewhere.
    // Reading must not compare with 1.
    track.byEnable = 7;
    EXPECT_TRUE(ROIConfigRules::TrackFormOf(track).enable) << "any byte but 0 is on";
    EXPECT_EQ(2, ROIConfigRules::TrackFormOf(track).mode);

    EXPECT_EQ(QStringLiteral("Promote Level(5)"), ROIConfigRules::LevelText(5));
}

TEST(YKConfigROIRulesTest, TheNameStaysWithinItsThirtyTwoBytes) {
    // One record is filled again and again, and the order matters: a short name written after a
    // full one shows whether the old bytes are cleared.
    NET_DVR_ROI_DETECT_CFG record = ROIConfigRules::Blank(0, 0);
    ROIConfigRules::SFixedForm form;
    form.name = QString(32, QLatin1Char('a'));
    ROIConfigRules::FillFixed(form, record);
    // A name of 32 one-byte characters uses the whole field, so a reader has to stop at 32 bytes
    // and cannot rely on finding a NUL.
    EXPECT_EQ(std::string(32, 'a'), NameBytes(record)) << "a full field has no terminator";
    // What follows the field is not read as part of the name.
    std::memset(record.struFixRect.sROIName + 32, 'z', 4);
    EXPECT_EQ(QString(32, QLatin1Char('a')), ROIConfigRules::FixedFormOf(record).name);

    form.name = QString(40, QLatin1Char('b'));
    ROIConfigRules::FillFixed(form, record);
    EXPECT_EQ(std::string(32, 'b'), NameBytes(record)) << "a longer name is cut";

    form.name = QStringLiteral("  Yard  ");
    ROIConfigRules::FillFixed(form, record);
    // The field held 32 letters b before this fill. Four bytes of text need 28 zeros behind them,
    // or the remains of the old name would show through.
    EXPECT_EQ(std::string("Yard") + std::string(28, '\0'), NameBytes(record)) << "trimmed, the rest zeroed";

    const QString wide = RoiTwoByteCharacter();
    if (wide.isEmpty()) {
        // The skip leaves the test here. The checks above have already run, and just the two cuts
        // through a wide character are left out.
        GTEST_SKIP() << "the device code page has no two-byte character to cut";
    }
    form.name = QString(31, QLatin1Char('n')) + wide;
    ROIConfigRules::FillFixed(form, record);
    // 31 letters and a two-byte character make 33 bytes. A cut at byte 32 would keep half a
    // character, which does not decode to what was typed, so the last byte becomes NUL instead.
    EXPECT_EQ(std::string(31, 'n') + std::string(1, '\0'), NameBytes(record))
        << "a character that would end past byte 32 is left out whole";
    form.name = QString(30, QLatin1Char('n')) + wide;
    ROIConfigRules::FillFixed(form, record);
    // 30 + 2 is exactly 32, so nothing is cut. Comparing the decoded name shows that both bytes of
    // the character survived.
    EXPECT_EQ(form.name, ROIConfigRules::FixedFormOf(record).name) << "one that fits stays";
}

TEST(YKConfigROIRulesTest, FractionsBecomePlayPixelsAndComeBackUnchanged) {
    NET_DVR_ROI_FIX_RECT_CFG fixed{};
    fixed.fX = 0.25f;
    fixed.fY = 0.5f;
    fixed.fWidth = 0.5f;
    fixed.fHeight = 0.25f;
    // QRect built from two points includes both corners, so the far edge is start + size - 1.
    // Across, 352 x 0.25 = 88 and 352 x 0.5 = 176, ending at 88 + 176 - 1 = 263. Down, a height of
    // 288 gives 144 + 72 - 1 = 215, and 240 gives 120 + 60 - 1 = 179.
    const struct {
        const char* name;
        int height;
        QRect rect;
    } cases[] = {
        {"PAL", 288, QRect(QPoint(88, 144), QPoint(263, 215))},
        {"NTSC", 240, QRect(QPoint(88, 120), QPoint(263, 179))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect rect = ROIConfigRules::PlayRect(fixed, 352, c.height);
        EXPECT_EQ(c.rect, rect);
        CPreviewShapeModel shapes;
        // The rectangle is set after the whole-area call, so the fractions read back below have to
        // come from it and not from the full picture.
        shapes.OnBtnWholeArea();
        shapes.SetROIRectIndex(rect, 0);
        NET_DVR_ROI_FIX_RECT_CFG back{};
        // The size must be the one PlayRect worked with, because the fractions are relative to it:
        // 60 rows are 0.25 of 240 but not of 288.
        shapes.GetFixRoiPlace(back, QSize(352, c.height));
        // Exact comparison of floats holds here because these fractions give whole pixels and
        // divide back without a remainder: 88 / 352 is exactly 0.25. With 0.3 it would fail, as
        // 105 / 352 is about 0.298.
        EXPECT_EQ(fixed.fX, back.fX);
        EXPECT_EQ(fixed.fY, back.fY);
        EXPECT_EQ(fixed.fWidth, back.fWidth);
        EXPECT_EQ(fixed.fHeight, back.fHeight);
    }
    // Each product is cut before the sum: 352 x 0.3 is 105.6, so 105, and
    // the width 352 x 0.3 again 105, ending at 209.
    NET_DVR_ROI_FIX_RECT_CFG odd{};
    odd.fX = 0.3f;
    odd.fWidth = 0.3f;
    odd.fHeight = 1.0f;
    // Adding the unrounded products first would give 211.2 and a right edge of 210, one pixel
    // further. The full height of 288 rows ends at 287.
    EXPECT_EQ(QRect(QPoint(105, 0), QPoint(209, 287)), ROIConfigRules::PlayRect(odd, 352, 288));
    // All fractions are 0, so the rectangle has neither width nor height and counts as empty.
    EXPECT_TRUE(ROIConfigRules::PlayRect(NET_DVR_ROI_FIX_RECT_CFG{}, 352, 288).isEmpty()) << "an unread area";
}

}  // namespace roirulestest

/*
 * Checks how the shape model turns device records into rectangles and text slots on the preview,
 * and writes them back. Most tests put fields into a zeroed record by byte offset, load it into a
 * fresh model, then read the model or a second record it wrote; the last one checks the record
 * layout alone. Two scales are in play: tamper, privacy, backlight and OSD places are picture
 * pixels, halved on loading and doubled on writing, while expert motion areas and regions of
 * interest are fractions of the widget's size. Tests that load or fill areas call SetPreviewSize
 * first, since the picture's size and the motion grid's rows depend on it.
 */
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "preview/CPreviewShapeModel.h"

namespace previewshapeconverttest {
namespace {

using YKConfig::CPreviewShapeModel;
using Model = CPreviewShapeModel;

// Takes the edges as they are. QRect counts right and bottom as inside, so width() is right - left
// + 1, and edges 88 to 175 make a width of 88.
QRect Coords(int l, int t, int r, int b) {
    QRect rect;
    rect.setCoords(l, t, r, b);
    return rect;
}

// A vector lets one comparison check all four edges and print them on failure. An empty default
// QRect reads as 0, 0, -1, -1.
std::vector<int> CoordsOf(const QRect& r) { return {r.left(), r.top(), r.right(), r.bottom()}; }

// Records as the device sends them: zeroed bytes with fields put at their
// offsets, little-endian, so a wrong layout shows as a wrong value.
template <typename T>
struct Bytes {
    // Held on the heap because the picture record alone takes 77140 bytes.
    std::unique_ptr<T> rec = std::make_unique<T>();
    Bytes() { std::memset(rec.get(), 0, sizeof(T)); }
    uint8_t* raw() { return reinterpret_cast<uint8_t*>(rec.get()); }
    // Writes byte by byte, low byte first, so neither the host's byte order nor the field's
    // alignment matters.
    void Put16(size_t at, uint16_t v) {
        raw()[at] = static_cast<uint8_t>(v);
        raw()[at + 1] = static_cast<uint8_t>(v >> 8);
    }
    void Put32(size_t at, uint32_t v) {
        Put16(at, static_cast<uint16_t>(v));
        Put16(at + 2, static_cast<uint16_t>(v >> 16));
    }
    // The float's bits are copied, not its value converted; memcpy does this without breaking the
    // aliasing rules.
    void PutFloat(size_t at, float f) {
        uint32_t v;
        std::memcpy(&v, &f, 4);
        Put32(at, v);
    }
    uint16_t Get16(size_t at) { return static_cast<uint16_t>(raw()[at] | raw()[at + 1] << 8); }
    // The high half is widened to unsigned before the shift; as a promoted int, a half of 0x8000
    // or more would be shifted into the sign bit.
    uint32_t Get32(size_t at) { return Get16(at) | static_cast<uint32_t>(Get16(at + 2)) << 16; }
    float GetFloat(size_t at) {
        const uint32_t v = Get32(at);
        float f;
        std::memcpy(&f, &v, 4);
        return f;
    }
};

// Offsets in the picture record.
constexpr size_t kMotion = 16912;
// 16912 + 6150 = 23062, which is no multiple of four, so the floats of these areas lie unaligned
// and have to be read and written through bytes.
constexpr size_t kAreas = kMotion + 6150;
// A four-byte enable word comes first in the tamper part, then left, top, width and height in two
// bytes each.
constexpr size_t kTamperArea = 43112 + 4;
// Four areas of eight bytes, ending at 148, where the date's show word starts.
constexpr size_t kShelters = 116;

TEST(PreviewShapeConvert, TamperAreaHalvedAndDoubled) {
    Bytes<NET_DVR_PICCFG_V40> pic;
    pic.Put16(kTamperArea, 100);
    pic.Put16(kTamperArea + 2, 50);
    pic.Put16(kTamperArea + 4, 201);
    pic.Put16(kTamperArea + 6, 101);
    Model m;
    m.SetPreviewSize(0);
    // A leftover rectangle that loading has to drop: the valid count of 1 below fails if it stays.
    m.SetRect(7, Coords(1, 1, 9, 9));
    m.ShowDrawTamperAreaParam(true, *pic.rec);
    // 100, 50, 201, 101 halve to 50, 25, 100, 50, and right is left + width = 150, without the
    // usual minus one. Writing takes right - left and doubles it, so the odd 201 comes back as
    // 200.
    EXPECT_EQ(CoordsOf(m.Rect(0)), (std::vector<int>{50, 25, 150, 75}));
    EXPECT_EQ(m.GetValidRectCount(), 1);
    Bytes<NET_DVR_PICCFG_V40> out;
    m.GetHideAlarmArea(*out.rec);
    EXPECT_EQ((std::vector<int>{out.Get16(kTamperArea), out.Get16(kTamperArea + 2), out.Get16(kTamperArea + 4),
                                out.Get16(kTamperArea + 6)}),
              (std::vector<int>{100, 50, 200, 100}));
}

TEST(PreviewShapeConvert, NtscWholeAreaWritesThePicture) {
    Model m;
    m.SetPreviewSize(1);
    m.OnBtnWholeArea();
    Bytes<NET_DVR_PICCFG_V40> out;
    m.GetHideAlarmArea(*out.rec);
    EXPECT_EQ(out.Get16(kTamperArea + 4), 704);
    EXPECT_EQ(out.Get16(kTamperArea + 6), 480);
    // The motion grid: rows 0-14 set, the rest of the record as it was.
    Bytes<NET_DVR_PICCFG_V40> pic;
    // The grid has 96 bytes a row. Rows 15 to 17 lie below the 15 rows of this picture size, and
    // the 7s show whether the copy reaches them.
    std::memset(pic.raw() + kMotion + 15 * 96, 7, 3 * 96);
    m.TransRectAreaToMotionScope();
    m.GetMotionPlace(*pic.rec, m.GridRows());
    for (int r = 0; r < 18; ++r) {
        // Column 21 is the last of the 22 cells across the picture; column 22 lies outside it and
        // stays as it was.
        EXPECT_EQ(pic.raw()[kMotion + r * 96 + 21], r < 15 ? 1 : 7) << "row " << r;
        EXPECT_EQ(pic.raw()[kMotion + r * 96 + 22], r < 15 ? 0 : 7) << "row " << r;
    }
}

TEST(PreviewShapeConvert, MotionPlaceCopiesOnlyTheRowsAsked) {
    Model m;
    m.SetPreviewSize(0);
    Bytes<NET_DVR_PICCFG_V40> pic;
    std::memset(pic.raw() + kMotion, 1, 64 * 96);
    m.SetDrawMotionAreaParam(false, *pic.rec);
    // No rectangles are left, so the conversion to the grid gives empty cells. The copy of 15 rows
    // then clears row 14 but leaves the 1s from row 15 on, and those from column 22 on.
    m.ClearRect();
    m.TransRectAreaToMotionScope();
    m.GetMotionPlace(*pic.rec, 15);
    EXPECT_EQ(pic.raw()[kMotion + 14 * 96 + 0], 0);
    EXPECT_EQ(pic.raw()[kMotion + 14 * 96 + 22], 1);
    EXPECT_EQ(pic.raw()[kMotion + 15 * 96 + 0], 1);
    EXPECT_EQ(pic.raw()[kMotion + 17 * 96 + 21], 1);
}

TEST(PreviewShapeConvert, PrivacyAreasBothWays) {
    Bytes<NET_DVR_PICCFG_V40> pic;
    // All values are even, so halving loses nothing and the bytes can be compared after the round
    // trip. The third area is empty and does not count as valid; the fourth ends at 704, 576, the
    // picture's corner.
    const uint16_t areas[4][4] = {{20, 40, 100, 60}, {300, 10, 50, 50}, {0, 0, 0, 0}, {600, 500, 104, 76}};
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 4; ++k) {
            pic.Put16(kShelters + 8 * i + 2 * k, areas[i][k]);
        }
    }
    Bytes<NET_DVR_SHOWSTRING_V30> strings;
    Bytes<NET_DVR_LOGO_OVERLAYCFG> logo;
    Model m;
    m.SetPreviewSize(0);
    m.SetDrawPrivaceAreaAndOSDParam(true, *pic.rec, *strings.rec, *logo.rec);
    EXPECT_EQ(CoordsOf(m.Rect(0)), (std::vector<int>{10, 20, 60, 50}));
    EXPECT_EQ(CoordsOf(m.Rect(3)), (std::vector<int>{300, 250, 352, 288}));
    EXPECT_EQ(m.GetValidRectCount(), 3);
    Bytes<NET_DVR_PICCFG_V40> out;
    m.GetHideAreaPlace(*out.rec);
    EXPECT_EQ(std::memcmp(out.raw() + kShelters, pic.raw() + kShelters, 32), 0);

    // Switched off: the caller's four areas are zeroed and nothing is drawn.
    m.SetDrawPrivaceAreaAndOSDParam(false, *pic.rec, *strings.rec, *logo.rec);
    const std::vector<uint8_t> zeros(32, 0);
    EXPECT_EQ(std::memcmp(pic.raw() + kShelters, zeros.data(), 32), 0);
    EXPECT_EQ(m.GetValidRectCount(), 0);
}

TEST(PreviewShapeConvert, OsdSlotsFollowTheirShowWords) {
    Bytes<NET_DVR_PICCFG_V40> pic;
    Bytes<NET_DVR_SHOWSTRING_V30> strings;
    Bytes<NET_DVR_LOGO_OVERLAYCFG> logo;
    const uint16_t show[8] = {1, 0, 2, 1, 0xFFFF, 1, 0x4242, 1};
    for (int i = 0; i < 8; ++i) {
        // A four-byte header, then 52 bytes a line: show word, length word, left, top and 44 bytes
        // of text.
        const size_t line = 4 + 52 * i;
        strings.Put16(line, show[i]);
        strings.Put16(line + 2, 5);
        strings.Put16(line + 4, static_cast<uint16_t>(20 * i + 2));
        strings.Put16(line + 6, static_cast<uint16_t>(40 + i));
        std::memcpy(strings.raw() + line + 8, "TEXT", 4);
    }
    // Line 5 fills all 44 bytes, no zero byte: the next line's bytes follow.
    std::memset(strings.raw() + 4 + 52 * 5 + 8, 'A', 44);
    std::memcpy(pic.raw() + 4, "Gate camera", 11);
    pic.Put32(104, 1);
    pic.Put16(108, 64);
    pic.Put16(110, 32);
    pic.Put32(148, 1);
    pic.Put16(152, 500);
    pic.Put16(154, 30);
    logo.raw()[4] = 1;
    logo.Put32(8, 200);
    logo.Put32(12, 100);

    Model m;
    m.SetPreviewSize(0);
    m.SetDrawPrivaceAreaAndOSDParam(true, *pic.rec, *strings.rec, *logo.rec);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(m.OsdSlot(i).visible, show[i] == 1) << "slot " << i;
        EXPECT_EQ(m.OsdSlot(i).rcPos.topLeft(), QPoint(10 * i + 1, 20 + i / 2)) << "slot " << i;
    }
    EXPECT_EQ(m.OsdSlot(0).text, QByteArray("TEXT"));
    EXPECT_EQ(m.OsdSlot(5).text, QByteArray(44, 'A'));
    // The byte past the end is QByteArray's own terminator, so the slot holds a copy and does not
    // point into the record.
    EXPECT_EQ(m.OsdSlot(5).text.constData()[44], '\0');
    EXPECT_TRUE(m.OsdSlot(8).visible);
    EXPECT_EQ(m.OsdSlot(8).text, QByteArray("Gate camera"));
    EXPECT_EQ(m.OsdSlot(8).rcPos.topLeft(), QPoint(32, 16));
    EXPECT_TRUE(m.OsdSlot(9).visible);
    // For the date and the logo the model stores one byte, 1, as text. It keeps the slot from
    // being empty, and so from being hidden.
    EXPECT_EQ(m.OsdSlot(9).text, QByteArray(1, '\x01'));
    EXPECT_EQ(m.OsdSlot(9).rcPos.topLeft(), QPoint(250, 15));
    EXPECT_EQ(m.OsdSlot(10).text, QByteArray(1, '\x01'));
    EXPECT_EQ(m.OsdSlot(10).rcPos.topLeft(), QPoint(100, 50));
    EXPECT_FALSE(m.OsdSlot(10).visible) << "the logo frame shows only when the preview is told to";
    m.SetRectDisplay(10, true);

    // A channel name of all 32 bytes stays within them.
    std::memset(pic.raw() + 4, 'N', 32);
    // The byte right after the name's 32 is not zero, so a reader looking for a terminator would
    // take it in.
    pic.raw()[36] = 'X';
    // Name and date switched off, logo disabled: texts empty, slots hidden.
    m.DrawAreaOSD(*pic.rec, *strings.rec, *logo.rec);
    EXPECT_EQ(m.OsdSlot(8).text, QByteArray(32, 'N'));
    // As with the text lines, a show word of 2 counts as off.
    pic.Put32(104, 2);
    pic.Put32(148, 0);
    logo.raw()[4] = 0;
    m.DrawAreaOSD(*pic.rec, *strings.rec, *logo.rec);
    EXPECT_FALSE(m.OsdSlot(8).visible);
    EXPECT_TRUE(m.OsdSlot(8).text.isEmpty());
    EXPECT_FALSE(m.OsdSlot(9).visible);
    // Loading keeps the logo's flag as it was told; with the logo off its
    // text is empty, and a frame without text is never shown.
    EXPECT_TRUE(m.OsdSlot(10).visible);
    EXPECT_TRUE(m.OsdSlot(10).text.isEmpty());
    // The record still holds 200, 100, but a disabled logo has its place reset.
    EXPECT_EQ(m.OsdSlot(10).rcPos.topLeft(), QPoint(0, 0));
}

TEST(PreviewShapeConvert, OsdPositionsWrittenBackDoubled) {
    Model m;
    m.SetOsdPosition(3, {33, 44});
    m.SetOsdPosition(8, {10, 11});
    m.SetOsdPosition(9, {12, 13});
    m.SetOsdPosition(10, {14, 15});
    Bytes<NET_DVR_SHOWSTRING_V30> strings;
    // The length word decides whether the line's place is written: with text, 33, 44 goes out as
    // 66, 88; without, the place becomes 0, 0 and the model's own rectangle is null too.
    strings.Put16(4 + 52 * 3 + 2, 4);  // line 3 has text
    m.GetShowStringPlace(*strings.rec, 3);
    EXPECT_EQ(strings.Get16(4 + 52 * 3 + 4), 66);
    EXPECT_EQ(strings.Get16(4 + 52 * 3 + 6), 88);
    strings.Put16(4 + 52 * 3 + 2, 0);  // and now none
    m.GetShowStringPlace(*strings.rec, 3);
    EXPECT_EQ(strings.Get16(4 + 52 * 3 + 4), 0);
    EXPECT_EQ(strings.Get16(4 + 52 * 3 + 6), 0);
    EXPECT_TRUE(m.OsdSlot(3).rcPos.isNull());
    // Index 8 is a slot of the model, the channel name's, but the record has just eight lines, 0
    // to 7.
    m.GetShowStringPlace(*strings.rec, 8);  // no such line: nothing
    m.GetShowStringPlace(*strings.rec, -1);

    Bytes<NET_DVR_PICCFG_V40> pic;
    m.GetShowNamePlace(*pic.rec);
    m.GetOSDCfg(*pic.rec);
    EXPECT_EQ((std::vector<int>{pic.Get16(108), pic.Get16(110), pic.Get16(152), pic.Get16(154)}),
              (std::vector<int>{20, 22, 24, 26}));
    Bytes<NET_DVR_LOGO_OVERLAYCFG> logo;
    // A field right behind the logo's place, which writing the place must leave alone.
    logo.Put16(16, 120);
    m.GetOverLayCfg(*logo.rec);
    EXPECT_EQ(logo.Get32(8), 28u);
    EXPECT_EQ(logo.Get32(12), 30u);
    EXPECT_EQ(logo.Get16(16), 120);
}

TEST(PreviewShapeConvert, ExpertAreasAsFractionsOfTheWidget) {
    struct Case {
        QSize widget;
        std::vector<int> rect;
    };
    // The fractions scale with the widget, not with the halved picture. For 352 wide, left is 88
    // and width 176, so right is 88 + 176 - 1 = 263: here the right edge is inside the area.
    for (const Case& c : {Case{QSize(352, 288), {88, 72, 263, 215}}, Case{QSize(704, 576), {176, 144, 527, 431}}}) {
        Bytes<NET_DVR_PICCFG_V40> pic;
        pic.PutFloat(kAreas + 52 * 1 + 0, 0.25f);
        pic.PutFloat(kAreas + 52 * 1 + 4, 0.25f);
        pic.PutFloat(kAreas + 52 * 1 + 8, 0.5f);
        pic.PutFloat(kAreas + 52 * 1 + 12, 0.5f);
        pic.raw()[kAreas + 52 * 1 + 16] = 9;
        Model m;
        m.SetPreviewSize(0);
        m.SetMotionExRect(*pic.rec, 2, c.widget);
        EXPECT_EQ(CoordsOf(m.Rect(1)), c.rect);
        EXPECT_EQ(CoordsOf(m.Rect(0)), (std::vector<int>{0, 0, -1, -1}));
        Bytes<NET_DVR_PICCFG_V40> out;
        std::memcpy(out.raw(), pic.raw(), sizeof(NET_DVR_PICCFG_V40));
        // Two pixels wider, so the width written is 178 / 352 for the small widget, while left and
        // height keep their fractions.
        m.SetRect(1, Coords(c.rect[0], c.rect[1], c.rect[2] + 2, c.rect[3]));
        m.GetMotionExPlace(*out.rec, 2, c.widget);
        EXPECT_FLOAT_EQ(out.GetFloat(kAreas + 52 + 0), 0.25f);
        EXPECT_FLOAT_EQ(out.GetFloat(kAreas + 52 + 8), static_cast<float>(c.widget.width() / 2 + 2) / c.widget.width());
        EXPECT_FLOAT_EQ(out.GetFloat(kAreas + 52 + 12), 0.5f);
        EXPECT_EQ(out.raw()[kAreas + 52 + 16], 9);
    }
}

TEST(PreviewShapeConvert, ExpertAreaCountNeverPassesTheRecordsAreas) {
    Bytes<NET_DVR_PICCFG_V40> pic;
    for (int i = 0; i < 24; ++i) {
        pic.PutFloat(kAreas + 52 * i + 8, 0.1f);
        pic.PutFloat(kAreas + 52 * i + 12, 0.1f);
    }
    // What follows the last area record is not an area.
    pic.PutFloat(kAreas + 52 * 24, 123.0f);
    // Converting a float too large for int is undefined in C++, so the model has to catch it
    // first; the area's left edge then reads 0.
    pic.PutFloat(kAreas + 52 * 23, 1e30f);  // no int holds it
    Model m;
    m.SetPreviewSize(0);
    m.SetRect(24, Coords(5, 5, 9, 9));
    m.SetMotionExRect(*pic.rec, 1000, QSize(352, 288));
    // 0.1 of 352 is 35.2, cut to 35, so right is 34; 0.1 of 288 is 28.8, cut to 28, so bottom is
    // 27.
    EXPECT_EQ(CoordsOf(m.Rect(23)), (std::vector<int>{0, 0, 34, 27}));
    EXPECT_EQ(CoordsOf(m.Rect(24)), (std::vector<int>{5, 5, 9, 9}));
    Bytes<NET_DVR_PICCFG_V40> out;
    // 24 areas of 52 bytes end 6150 + 1248 = 7398 bytes into the motion part, where the motion
    // enable byte lies. A 25th area written there would change that switch.
    std::memset(out.raw() + kAreas + 52 * 24, 0x5A, 16);
    m.GetMotionExPlace(*out.rec, 1000, QSize(352, 288));
    m.GetMotionExPlace(*out.rec, -3, QSize(352, 288));
    EXPECT_EQ(out.raw()[kAreas + 52 * 24], 0x5A);
    EXPECT_EQ(out.raw()[kAreas + 52 * 24 + 15], 0x5A);
    EXPECT_FLOAT_EQ(out.GetFloat(kAreas + 52 * 23 + 8), 35.0f / 352.0f);
}

TEST(PreviewShapeConvert, BacklightRegionAndLogoRecords) {
    Model m;
    m.SetPreviewSize(0);
    m.InitBackLightArea(Coords(10, 20, 110, 220));
    Bytes<NET_DVR_BACKLIGHT> back;
    std::memset(back.raw(), 0x5A, 4);
    m.GetBackLightPlace(*back.rec);
    // This record holds four edges, not a width and height: right 110 becomes 220, where a width
    // would give 200.
    EXPECT_EQ((std::vector<uint32_t>{back.Get32(4), back.Get32(8), back.Get32(12), back.Get32(16)}),
              (std::vector<uint32_t>{20, 40, 220, 440}));
    EXPECT_EQ(back.Get32(0), 0x5A5A5A5Au) << "the mode and level before the area stay";
    m.SetBackLightWholeArea(240);
    EXPECT_EQ(CoordsOf(m.Rect(0)), (std::vector<int>{0, 0, 352, 240}));
    EXPECT_EQ(m.Selected(), 0);

    // Edges 88 to 175 span 88 pixels, a quarter of 352, and 72 to 143 span 72, a quarter of 288.
    // The fractions start at byte 32, and the bytes before them must survive the write.
    m.SetROIRectIndex(Coords(88, 72, 175, 143), 0);
    EXPECT_EQ(m.m_iCurAreaIndex, 0);
    Bytes<NET_DVR_ROI_FIX_RECT_CFG> roi;
    std::memcpy(roi.raw(), "Door", 4);
    m.GetFixRoiPlace(*roi.rec, QSize(352, 288));
    EXPECT_FLOAT_EQ(roi.GetFloat(32), 0.25f);
    EXPECT_FLOAT_EQ(roi.GetFloat(36), 0.25f);
    EXPECT_FLOAT_EQ(roi.GetFloat(40), 0.25f);
    EXPECT_FLOAT_EQ(roi.GetFloat(44), 0.25f);
    EXPECT_EQ(std::memcmp(roi.raw(), "Door", 4), 0);
}

TEST(PreviewShapeConvert, PictureRecordKeepsItsPlacesAroundTheDetectors) {
    // The fields around the detectors read at the offsets the device uses.
    Bytes<NET_DVR_PICCFG_V40> pic;
    pic.Put32(164, 1);                 // video loss on
    pic.Put32(164 + 12, 3);            // first output of video loss
    pic.raw()[kMotion + 6144] = 4;     // sensitivity
    pic.raw()[kMotion + 7398] = 1;     // motion on
    pic.raw()[kMotion + 7400] = 1;     // expert setting
    pic.Put32(kMotion + 7404, 0x204);  // handling
    pic.Put32(kMotion + 24152, 5);     // first record channel
    pic.Put32(43112, 2);               // tamper sensitivity
    // In memory the bytes are 00, 08, 00, 1E: start hour, start minute, stop hour, stop minute, so
    // the first period reads 0:08 to 0:30.
    pic.Put32(43112 + 16532, 0x1E000800);
    const NET_DVR_PICCFG_V40& r = *pic.rec;
    // The total size also catches a shift in fields that none of the checks below reads.
    EXPECT_EQ(sizeof(NET_DVR_PICCFG_V40), 77140u);
    EXPECT_EQ(r.struVILost.dwEnableVILostAlarm, 1u);
    EXPECT_EQ(r.struVILost.dwRelAlarmOut[0], 3u);
    EXPECT_EQ(r.struMotion.byMotionSensitive, 4);
    EXPECT_EQ(r.struMotion.byEnableHandleMotion, 1);
    EXPECT_EQ(r.struMotion.byConfigurationMode, 1);
    EXPECT_EQ(r.struMotion.dwHandleType, 0x204u);
    EXPECT_EQ(r.struMotion.dwRelRecordChan[0], 5u);
    EXPECT_EQ(r.struHideAlarm.dwEnableHideAlarm, 2u);
    EXPECT_EQ(r.struHideAlarm.struAlarmTime[0][0].byStartHour, 0);
    EXPECT_EQ(r.struHideAlarm.struAlarmTime[0][0].byStartMin, 8);
    EXPECT_EQ(r.struHideAlarm.struAlarmTime[0][0].byStopHour, 0);
    EXPECT_EQ(r.struHideAlarm.struAlarmTime[0][0].byStopMin, 0x1E);
}

}  // namespace
}  // namespace previewshapeconverttest

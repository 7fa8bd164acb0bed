#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "preview/CPreviewDrawPass.h"

namespace previewdrawpasstest {
namespace {

using YKConfig::CPreviewDrawPass;
using YKConfig::CPreviewShapeModel;
using YKConfig::OverlayPrimitives;
using YKConfig::SOverlayPrimitive;

QRect Coords(int l, int t, int r, int b) {
    QRect rect;
    rect.setCoords(l, t, r, b);
    return rect;
}

SOverlayPrimitive Prim(SOverlayPrimitive::Kind kind, QPoint from, QPoint to, int r, int g, int b, int width = 1) {
    SOverlayPrimitive p;
    p.kind = kind;
    p.from = from;
    p.to = to;
    p.red = r;
    p.green = g;
    p.blue = b;
    p.width = width;
    return p;
}

bool IsBlueFill(const SOverlayPrimitive& p) { return p.kind == SOverlayPrimitive::Fill && p.blue == 255; }

OverlayPrimitives Drawn(const CPreviewShapeModel& shapes, int mode) {
    OverlayPrimitives out;
    CPreviewDrawPass::Build(shapes, mode, out);
    return out;
}

// The primitives that are not the degenerate outline of an empty entry.
OverlayPrimitives Visible(const OverlayPrimitives& all) {
    OverlayPrimitives out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out), [](const SOverlayPrimitive& p) {
        return !(p.kind == SOverlayPrimitive::Outline && p.from == QPoint(0, 0) && p.to == QPoint(0, 0));
    });
    return out;
}

// A model whose rectangle 0 is `r`, selected or not ("Whole Area" selects
// entry 0).
CPreviewShapeModel MotionWith(const QRect& r, bool selected) {
    CPreviewShapeModel shapes;
    shapes.SetPreviewSize(0);
    if (selected) {
        shapes.OnBtnWholeArea();
    }
    shapes.SetRect(0, r);
    return shapes;
}

TEST(PreviewDrawPass, MotionCellsUnselectedAreOutlinedWithTheirGrid) {
    const CPreviewShapeModel shapes = MotionWith(Coords(32, 16, 64, 48), false);
    const OverlayPrimitives drawn = Visible(Drawn(shapes, CPreviewShapeModel::kMotion));
    // Two columns and two rows of 16-pixel cells: two lines each way, width
    // 1, one pixel short of the far edge, then the outline.
    const OverlayPrimitives expected = {
        Prim(SOverlayPrimitive::Line, {32, 16}, {32, 47}, 255, 0, 0),
        Prim(SOverlayPrimitive::Line, {48, 16}, {48, 47}, 255, 0, 0),
        Prim(SOverlayPrimitive::Line, {32, 16}, {63, 16}, 255, 0, 0),
        Prim(SOverlayPrimitive::Line, {32, 32}, {63, 32}, 255, 0, 0),
        Prim(SOverlayPrimitive::Outline, {32, 16}, {64, 48}, 255, 0, 0),
    };
    EXPECT_EQ(expected, drawn);
    // Every other entry is walked too: 396 outlines in all.
    const OverlayPrimitives all = Drawn(shapes, CPreviewShapeModel::kTamper);
    EXPECT_EQ(396, std::count_if(all.begin(), all.end(), [](const SOverlayPrimitive& p) {
                  return p.kind == SOverlayPrimitive::Outline && p.red == 255;
              }));
}

TEST(PreviewDrawPass, SelectedAreaHasHandlesABlueOutlineAndWideGridLines) {
    const CPreviewShapeModel shapes = MotionWith(Coords(32, 16, 64, 48), true);
    ASSERT_EQ(0, shapes.Selected());
    const OverlayPrimitives drawn = Visible(Drawn(shapes, CPreviewShapeModel::kMotion));
    ASSERT_GE(drawn.size(), 8u);
    EXPECT_TRUE(std::all_of(drawn.begin(), drawn.begin() + 8, IsBlueFill)) << "the eight handles first";
    const OverlayPrimitives rest(drawn.begin() + 8, drawn.end());
    const OverlayPrimitives expected = {
        Prim(SOverlayPrimitive::Outline, {30, 14}, {65, 49}, 0, 0, 255),
        Prim(SOverlayPrimitive::Line, {30, 14}, {30, 48}, 255, 0, 0, 2),
        Prim(SOverlayPrimitive::Line, {46, 14}, {46, 48}, 255, 0, 0, 2),
        Prim(SOverlayPrimitive::Line, {30, 14}, {64, 14}, 255, 0, 0, 2),
        Prim(SOverlayPrimitive::Line, {30, 30}, {64, 30}, 255, 0, 0, 2),
        Prim(SOverlayPrimitive::Outline, {30, 14}, {65, 49}, 255, 0, 0, 1),
    };
    EXPECT_EQ(expected, rest);
}

TEST(PreviewDrawPass, SelectedAreaOnePixelWideIsNotDrawn) {
    CPreviewShapeModel shapes = MotionWith(Coords(32, 16, 64, 48), true);
    ASSERT_EQ(0, shapes.Selected());
    shapes.SetRect(0, Coords(40, 16, 40, 48));
    EXPECT_TRUE(Visible(Drawn(shapes, CPreviewShapeModel::kMotion)).empty());
    // The same entry unselected is outlined.
    const CPreviewShapeModel unselected = MotionWith(Coords(40, 16, 40, 48), false);
    const OverlayPrimitives drawn = Visible(Drawn(unselected, CPreviewShapeModel::kMotion));
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(Prim(SOverlayPrimitive::Outline, {40, 16}, {40, 48}, 255, 0, 0), drawn.back());
}

TEST(PreviewDrawPass, EightHandlesStayOutsideEitherWayRound) {
    OverlayPrimitives squares;
    CPreviewDrawPass::EightRects(Coords(10, 20, 30, 40), squares);
    const std::vector<std::pair<QPoint, QPoint>> expected = {
        {{6, 16}, {10, 20}},  {{18, 16}, {22, 20}}, {{30, 16}, {34, 20}}, {{30, 28}, {34, 32}},
        {{30, 40}, {34, 44}}, {{18, 40}, {22, 44}}, {{6, 40}, {10, 44}},  {{6, 28}, {10, 32}},
    };
    ASSERT_EQ(8u, squares.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(IsBlueFill(squares[i])) << i;
        EXPECT_EQ(expected[i].first, squares[i].from) << i;
        EXPECT_EQ(expected[i].second, squares[i].to) << i;
    }
    // Right of left's left: the squares turn outwards again.
    squares.clear();
    CPreviewDrawPass::EightRects(Coords(30, 40, 10, 20), squares);
    ASSERT_EQ(8u, squares.size());
    EXPECT_EQ(QPoint(34, 44), squares[0].from);
    EXPECT_EQ(QPoint(30, 40), squares[0].to);
    EXPECT_EQ(QPoint(10, 20), squares[4].from);
    EXPECT_EQ(QPoint(6, 16), squares[4].to);
}

TEST(PreviewDrawPass, PrivacyMasksAreGreyFillsAndTheSelectedOneHasHandles) {
    CPreviewShapeModel shapes;
    shapes.OnBtnWholeArea();
    shapes.SetRect(0, Coords(200, 50, 250, 90));
    shapes.SetRect(1, Coords(100, 100, 100, 150));  // one pixel wide: skipped
    shapes.SetRect(2, Coords(10, 10, 60, 40));
    shapes.SetRect(4, Coords(0, 0, 100, 100));  // only four masks exist
    ASSERT_EQ(0, shapes.Selected());
    const OverlayPrimitives drawn = Drawn(shapes, CPreviewShapeModel::kPrivacy);
    ASSERT_EQ(11u, drawn.size());
    EXPECT_TRUE(std::all_of(drawn.begin(), drawn.begin() + 8, IsBlueFill));
    EXPECT_EQ(Prim(SOverlayPrimitive::Outline, {199, 49}, {251, 91}, 0, 0, 255), drawn[8]);
    EXPECT_EQ(Prim(SOverlayPrimitive::Fill, {200, 50}, {250, 90}, 130, 130, 130), drawn[9]);
    EXPECT_EQ(Prim(SOverlayPrimitive::Fill, {10, 10}, {60, 40}, 130, 130, 130), drawn[10]);
}

TEST(PreviewDrawPass, TheRegionOfInterestIsOutlinedWithHandlesWhileSelected) {
    CPreviewShapeModel shapes;
    shapes.OnBtnWholeArea();
    shapes.SetROIRectIndex(QRect(QPoint(88, 72), QPoint(263, 215)), 0);
    shapes.SetRect(1, Coords(10, 10, 60, 40));  // only area 0 is the region's
    OverlayPrimitives drawn = Drawn(shapes, CPreviewShapeModel::kRoi);
    ASSERT_EQ(9u, drawn.size());
    EXPECT_TRUE(std::all_of(drawn.begin(), drawn.begin() + 8, IsBlueFill));
    EXPECT_EQ(Prim(SOverlayPrimitive::Outline, {88, 72}, {263, 215}, 255, 0, 0, 2), drawn[8]);

    shapes.SetROIRectIndex(QRect(QPoint(263, 215), QPoint(88, 72)), -1);
    drawn = Drawn(shapes, CPreviewShapeModel::kRoi);
    ASSERT_EQ(1u, drawn.size()) << "not selected: no handles";
    EXPECT_EQ(Prim(SOverlayPrimitive::Outline, {88, 72}, {263, 215}, 255, 0, 0, 2), drawn[0])
        << "drawn either way round";

    // An area never read or not yet drawn shows nothing.
    shapes.SetROIRectIndex(QRect(QPoint(0, 0), QPoint(-1, -1)), 0);
    EXPECT_TRUE(Drawn(shapes, CPreviewShapeModel::kRoi).empty());
}

TEST(PreviewDrawPass, TheAtmTextRectangleIsOutlinedUntilDeleted) {
    CPreviewShapeModel shapes;
    shapes.SetRect(0, QRect(10, 20, 200, 96));
    shapes.SetRect(1, Coords(300, 10, 340, 40));  // only rectangle 0 is the text's
    EXPECT_EQ((OverlayPrimitives{Prim(SOverlayPrimitive::Outline, {10, 20}, {209, 115}, 255, 0, 0, 2)}),
              Drawn(shapes, CPreviewShapeModel::kAtm));
    shapes.SetRect(0, QRect(QPoint(0, 0), QPoint(-1, -1)));
    EXPECT_TRUE(Drawn(shapes, CPreviewShapeModel::kAtm).empty()) << "the null rectangle: none placed";
}

TEST(PreviewDrawPass, TheBacklightAreaIsOutlinedSoTheOperatorSeesWhatIsStored) {
    CPreviewShapeModel shapes;
    shapes.InitBackLightArea(QRect(QPoint(50, 30), QPoint(150, 100)));
    OverlayPrimitives drawn = Drawn(shapes, CPreviewShapeModel::kBacklight);
    ASSERT_EQ(1u, drawn.size()) << "handed from the record: not selected";
    EXPECT_EQ(Prim(SOverlayPrimitive::Outline, {50, 30}, {150, 100}, 255, 0, 0, 2), drawn[0]);

    shapes.SetBackLightWholeArea(288);
    drawn = Drawn(shapes, CPreviewShapeModel::kBacklight);
    ASSERT_EQ(9u, drawn.size()) << "the whole picture, selected";
    EXPECT_EQ(Prim(SOverlayPrimitive::Outline, {0, 0}, {352, 288}, 255, 0, 0, 2), drawn[8]);

    shapes.ClearRect();
    EXPECT_TRUE(Drawn(shapes, CPreviewShapeModel::kBacklight).empty()) << "deleted";
}

TEST(PreviewDrawPass, ModesWithoutAnOverlayDrawNothing) {
    CPreviewShapeModel shapes;
    for (int i = 0; i < 8; ++i) {
        shapes.SetRect(i, Coords(16 * i, 16, 16 * i + 32, 64));
    }
    for (int mode : {0, 4, 6, 7, 9}) {
        SCOPED_TRACE(mode);
        OverlayPrimitives out = {Prim(SOverlayPrimitive::Line, {1, 1}, {2, 2}, 1, 1, 1)};
        CPreviewDrawPass::Build(shapes, mode, out);
        EXPECT_TRUE(out.empty()) << "the list is replaced, not added to";
    }
}

TEST(PreviewDrawPass, OsdTimeTextIsTheLocalClock) {
    struct tm local {};
    const time_t at = 1709632800;  // a Tuesday morning
    localtime_r(&at, &local);
    char expected[80];
    std::snprintf(expected, sizeof(expected), "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    EXPECT_EQ(std::string(expected), CPreviewDrawPass::OsdTimeText(1709632800123LL).toStdString());
    EXPECT_EQ(19, CPreviewDrawPass::OsdTimeText(0).size());
}

}  // namespace
}  // namespace previewdrawpasstest

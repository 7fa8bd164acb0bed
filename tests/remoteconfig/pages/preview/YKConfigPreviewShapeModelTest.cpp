/*
 * Drives the preview's shape model the way a widget would, with presses, moves and releases in
 * picture pixels, and checks the rectangles, lines, polygons, cursors and selection that result. A
 * gesture is a run of calls on one model, since a press, a hover or a button call leaves state
 * that the next call reads. Rectangle tests mostly go through the drag helper. Line and polygon
 * tests load records, start an operation on an index, feed it releases and read the records back.
 * Expected coordinates are edge values, so a rectangle's right and bottom are compared as stored
 * and not as a width and height.
 */
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "preview/CPreviewShapeModel.h"

namespace previewshapemodeltest {
namespace {

using YKConfig::CPreviewShapeModel;
using Model = CPreviewShapeModel;

// As large as the picture of standard 0, so a release at pixel 100 becomes the fraction 100/352
// across or 100/288 down. The last pixels inside are 351 and 287.
const QSize kWidget(352, 288);

// setCoords stores the four edges as given, while QRect's four-number constructor takes a width
// and height. By Qt's inclusive edges, left 96 and right 159 make a width of 64.
QRect Coords(int l, int t, int r, int b) {
    QRect rect;
    rect.setCoords(l, t, r, b);
    return rect;
}

// Turns the edges into a vector so that a failed comparison prints four numbers.
std::vector<int> CoordsOf(const QRect& r) { return {r.left(), r.top(), r.right(), r.bottom()}; }

// The move goes straight to the end point and the release repeats it, so one delta covers the
// whole drag. Cursors are dropped here; tests that check them call the three steps themselves.
void Drag(Model& m, int mode, QPoint from, QPoint to) {
    m.Press(mode, true, from);
    m.Move(mode, true, to);
    m.Release(mode, true, to, kWidget, Qt::LeftButton);
}

// Standard 0 gives a picture 352 wide and 288 high, or 22 by 18 cells of 16 pixels.
std::unique_ptr<Model> PalModel() {
    auto m = std::make_unique<Model>();
    m->SetPreviewSize(0);
    return m;
}

// --- drawing ------------------------------------------------------------

TEST(PreviewShapeDrawing, MotionRectangleSnapsToGridAndFillsItsCells) {
    auto m = PalModel();
    // Each edge is rounded down to a multiple of 16: 35 to 32, 20 to 16, 100 to 96 and 70 to 64.
    Drag(*m, Model::kMotion, {35, 20}, {100, 70});
    EXPECT_EQ(CoordsOf(m->Rect(0)), (std::vector<int>{32, 16, 96, 64}));
    EXPECT_EQ(m->Selected(), 0);
    m->TransRectAreaToMotionScope();
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 8; ++c) {
            // The right and bottom edges are exclusive in cells: columns run from 32/16 = 2 to
            // 96/16 - 1 = 5, rows from 16/16 = 1 to 64/16 - 1 = 3.
            const bool inside = r >= 1 && r <= 3 && c >= 2 && c <= 5;
            EXPECT_EQ(m->GridCell(r, c), inside ? 1 : 0) << "row " << r << " column " << c;
        }
    }
}

TEST(PreviewShapeDrawing, FullGridLoadsOneRectanglePerCellOfTheStandard) {
    struct Case {
        int standard;
        int rects;
    };
    // Both grids are 22 cells wide; 18 rows give 396 and 15 rows give 330.
    for (const Case c : {Case{0, 396}, Case{1, 330}}) {
        auto picture = std::make_unique<NET_DVR_PICCFG_V40>();
        std::memset(picture.get(), 0, sizeof(*picture));
        // Every scope byte is set in both cases, so the differing counts show that the standard,
        // not the data, limits how many cells are loaded.
        std::memset(picture->struMotion.byMotionScope, 1, sizeof(picture->struMotion.byMotionScope));
        Model m;
        m.SetPreviewSize(c.standard);
        m.SetDrawMotionAreaParam(true, *picture);
        EXPECT_EQ(m.GetValidRectCount(), c.rects) << "standard " << c.standard;
        // Index 23 is row 1, column 1, because 23 = 1 * 22 + 1. Neighbouring rectangles share an
        // edge coordinate: the first cell ends at 16, where this one starts.
        EXPECT_EQ(CoordsOf(m.Rect(23)), (std::vector<int>{16, 16, 32, 32}));
        // A press in a cell takes that cell for a move, never draws.
        EXPECT_EQ(m.Press(Model::kMotion, true, {40, 10}), Qt::ClosedHandCursor);
        // The press at x 40 took column 40/16 = 2, the cell from 32 to 48. Moving 32 pixels right
        // lands it exactly on column 4, where a rectangle already lies; the two are not merged, so
        // the count stays.
        m.Move(Model::kMotion, true, {72, 10});
        m.Release(Model::kMotion, true, {72, 10}, kWidget, Qt::LeftButton);
        EXPECT_EQ(m.Selected(), 2);
        EXPECT_EQ(CoordsOf(m.Rect(2)), (std::vector<int>{64, 0, 80, 16}));
        EXPECT_EQ(m.GetValidRectCount(), c.rects);
    }
}

TEST(PreviewShapeDrawing, ModeLimitsRefuseAndFreeAgain) {
    // Tamper: one rectangle; after deleting it a new one can be drawn.
    auto m = PalModel();
    Drag(*m, Model::kTamper, {10, 10}, {60, 60});
    ASSERT_EQ(m->GetValidRectCount(), 1);
    // The start point is clear of the first rectangle, so this is an attempt to draw, not a move.
    // The refusal also leaves nothing selected, which is why the delete below needs a press on the
    // rectangle first.
    Drag(*m, Model::kTamper, {100, 100}, {200, 200});
    EXPECT_EQ(m->GetValidRectCount(), 1);
    EXPECT_EQ(m->Selected(), -1);
    m->Press(Model::kTamper, true, {20, 20});  // selects it
    m->Release(Model::kTamper, true, {20, 20}, kWidget, Qt::LeftButton);
    m->OnBtnDelet();
    EXPECT_EQ(m->GetValidRectCount(), 0);
    Drag(*m, Model::kTamper, {100, 100}, {200, 200});
    // The deleted entry is used again, and the edges snap as in motion mode: 100 to 96 and 200 to
    // 192.
    EXPECT_EQ(CoordsOf(m->Rect(0)), (std::vector<int>{96, 96, 192, 192}));

    // Privacy: four rectangles at exact pixels, the fifth refused.
    auto p = PalModel();
    // The rectangles are 60 pixels apart and end 38 after their start, so no press hits an earlier
    // one. The fifth, starting at 243, is therefore refused for the count alone.
    for (int i = 0; i < 5; ++i) {
        Drag(*p, Model::kPrivacy, {3 + 60 * i, 5}, {41 + 60 * i, 37});
    }
    EXPECT_EQ(p->GetValidRectCount(), 4);
    EXPECT_EQ(CoordsOf(p->Rect(3)), (std::vector<int>{183, 5, 221, 37}));
    EXPECT_FALSE(p->RectValid(4));
}

TEST(PreviewShapeDrawing, ExpertAreaIndexDecidesTheEntry) {
    auto m = PalModel();
    // Entry 3 is filled beforehand, so the refused drag must leave the count at 1 and the accepted
    // one must replace this rectangle instead of adding another.
    m->SetRect(3, Coords(200, 200, 250, 250));
    // An area index of 8 is refused, whatever entries are still free.
    m->m_iCurAreaIndex = 8;
    Drag(*m, Model::kMotionExpert, {10, 10}, {50, 50});
    EXPECT_EQ(m->GetValidRectCount(), 1);
    m->m_iCurAreaIndex = 3;
    Drag(*m, Model::kMotionExpert, {10, 10}, {50, 50});
    // The drag began outside the old rectangle, yet its result overwrites entry 3. These edges are
    // exact pixels, with no snapping to 16.
    EXPECT_EQ(CoordsOf(m->Rect(3)), (std::vector<int>{10, 10, 50, 50}));
    EXPECT_EQ(m->GetValidRectCount(), 1);
}

TEST(PreviewShapeDrawing, ClickLeavesNoSelectionAndOtherModesNeverDraw) {
    auto m = PalModel();
    // Press and release on one point give a rectangle without extent, which is discarded together
    // with its selection.
    Drag(*m, Model::kPrivacy, {40, 40}, {40, 40});
    EXPECT_EQ(m->GetValidRectCount(), 0);
    EXPECT_EQ(m->Selected(), -1);
    // All modes share one model, so a rectangle left behind by any of them would also fail the
    // modes after it.
    for (int mode : {Model::kNone, Model::kOsd, Model::kLine, Model::kPolygon, Model::kAtm}) {
        Drag(*m, mode, {40, 40}, {120, 120});
        EXPECT_EQ(m->GetValidRectCount(), 0) << "mode " << mode;
    }
}

// --- moving, resizing ---------------------------------------------------

TEST(PreviewShapeMoving, MovedRectanglesKeepTheirModesBounds) {
    // The overshoot of 600 pixels forces the clamp on both sides. Region and expert modes stop at
    // 350 and 287, the other four at 352 and 288, so the limit depends on the mode and not just on
    // the picture.
    struct Case {
        int mode;
        int maxRight;
        int maxBottom;
    };
    for (const Case c :
         {Case{Model::kRoi, 350, 287}, Case{Model::kMotionExpert, 350, 287}, Case{Model::kMotion, 352, 288},
          Case{Model::kTamper, 352, 288}, Case{Model::kPrivacy, 352, 288}, Case{Model::kBacklight, 352, 288}}) {
        auto m = PalModel();
        // Expert mode works on the entry named by this index, so it has to match the rectangle set
        // below.
        m->m_iCurAreaIndex = 0;
        m->SetRect(0, Coords(96, 96, 159, 159));
        m->Press(c.mode, true, {100, 100});
        m->Move(c.mode, true, {600, 600});
        EXPECT_EQ(m->Rect(0).right(), c.maxRight) << "mode " << c.mode;
        EXPECT_EQ(m->Rect(0).bottom(), c.maxBottom) << "mode " << c.mode;
        // Follows in the same press, so the rectangle has to come back from its clamped place and
        // stop at the opposite corner.
        m->Move(c.mode, true, {-600, -600});
        EXPECT_EQ(m->Rect(0).left(), 0) << "mode " << c.mode;
        EXPECT_EQ(m->Rect(0).top(), 0) << "mode " << c.mode;
        // The pointer is far outside the rectangle here; ending a move still gives the open hand.
        EXPECT_EQ(m->Release(c.mode, true, {-600, -600}, kWidget, Qt::LeftButton), Qt::OpenHandCursor);
    }
}

// The rectangle is shifted whole and then pushed back inside, with the last allowed edge at bound
// - 1. For 340 to 349 moved by 10, the right edge 359 exceeds 352, so it becomes 343 to 352 and
// keeps its ten pixels. A rectangle wider than the bound rests at left 0 and sticks out on the
// right.
TEST(PreviewShapeMoving, MoveRectRule) {
    struct Case {
        QRect in;
        int dx, dy, bw, bh;
        std::vector<int> out;
    };
    const Case cases[] = {
        {Coords(10, 10, 19, 19), 5, 6, 353, 289, {15, 16, 24, 25}},
        {Coords(10, 10, 19, 19), -20, -20, 353, 289, {0, 0, 9, 9}},
        {Coords(340, 280, 349, 287), 10, 10, 353, 289, {343, 281, 352, 288}},
        {Coords(0, 0, 400, 10), 5, 0, 353, 289, {0, 0, 400, 10}},
    };
    for (const Case& c : cases) {
        // MoveRect edits its argument in place, and the table is const.
        QRect r = c.in;
        Model::MoveRect(r, c.dx, c.dy, c.bw, c.bh);
        EXPECT_EQ(CoordsOf(r), c.out);
    }
}

TEST(PreviewShapeMoving, HoverFindsHandlesInOrderWithTheirCursors) {
    // Kinds 0 to 3 are the corners in the order top left, bottom left, top right, bottom right; 4
    // to 7 are the middles of the left, top, right and bottom edges. -1 means no handle.
    struct Case {
        QPoint pt;
        int kind;
        Qt::CursorShape cursor;
    };
    // Selected (100, 100)-(200, 180): handle zones are 8 x 8 squares.
    const Case cases[] = {
        {{96, 96}, 0, Qt::SizeFDiagCursor},   {{96, 176}, 1, Qt::SizeBDiagCursor}, {{196, 96}, 2, Qt::SizeBDiagCursor},
        {{196, 176}, 3, Qt::SizeFDiagCursor}, {{96, 138}, 4, Qt::SizeHorCursor},   {{148, 96}, 5, Qt::SizeVerCursor},
        {{196, 138}, 6, Qt::SizeHorCursor},   {{148, 176}, 7, Qt::SizeVerCursor},  {{150, 150}, -1, Qt::OpenHandCursor},
        {{20, 20}, -1, Qt::ArrowCursor},
    };
    for (const Case& c : cases) {
        // A hover leaves its handle kind and index in the model, so each case starts from a fresh
        // one.
        auto m = PalModel();
        Drag(*m, Model::kPrivacy, {100, 100}, {200, 180});
        ASSERT_EQ(m->Selected(), 0);
        // No button is down after the drag's release, so this move only looks for a handle under
        // the pointer and records it for a later press.
        EXPECT_EQ(m->Move(Model::kPrivacy, true, c.pt), c.cursor) << c.pt.x() << "," << c.pt.y();
        EXPECT_EQ(m->ResizeKind(), c.kind);
        EXPECT_EQ(m->ResizeIndex(), c.kind < 0 ? -1 : 0);
    }
    // A corner zone wins over a middle zone that overlaps it.
    auto m = PalModel();
    // The square is so small that the zones around its top left corner and its left and top
    // middles all cover (100, 100); the corner is found first.
    Drag(*m, Model::kPrivacy, {100, 100}, {104, 104});
    EXPECT_EQ(m->Move(Model::kPrivacy, true, {100, 100}), Qt::SizeFDiagCursor);
}

TEST(PreviewShapeResizing, GridHandleStopsShortOfTheOppositeEdgeAndSnaps) {
    auto m = PalModel();
    Drag(*m, Model::kMotion, {32, 32}, {96, 96});
    // The hover comes before the press because it records which handle the pointer is on. Here
    // that is the middle of the right edge at 96.
    ASSERT_EQ(m->Move(Model::kMotion, true, {93, 62}), Qt::SizeHorCursor);
    m->Press(Model::kMotion, true, {93, 62});
    m->Move(Model::kMotion, true, {40, 62});
    // This step would carry the right edge from 43 to -17, past the left edge at 32. It is
    // ignored, so the edge stays where the last valid step put it.
    m->Move(Model::kMotion, true, {-20, 62});
    EXPECT_GT(m->Rect(0).right(), m->Rect(0).left());
    // The first move went from 93 to 40, a shift of -53, and 96 - 53 = 43.
    EXPECT_EQ(m->Rect(0).right(), 43);
    m->Release(Model::kMotion, true, {-20, 62}, kWidget, Qt::LeftButton);
    // Snapping happens on release: 43 rounds down to 32, which makes left and right equal.
    // Stopping short during the drag therefore does not guarantee a width afterwards.
    EXPECT_EQ(CoordsOf(m->Rect(0)), (std::vector<int>{32, 32, 32, 96}));
    EXPECT_EQ(m->ResizeIndex(), -1);
    for (int v : CoordsOf(m->Rect(0))) {
        EXPECT_EQ(v % 16, 0);
    }
}

TEST(PreviewShapeResizing, ExpertAreaDraggedPastItselfIsNormalised) {
    auto m = PalModel();
    m->m_iCurAreaIndex = 0;
    Drag(*m, Model::kMotionExpert, {100, 100}, {150, 140});
    ASSERT_EQ(m->Move(Model::kMotionExpert, true, {96, 118}), Qt::SizeHorCursor);
    m->Press(Model::kMotionExpert, true, {96, 118});
    m->Move(Model::kMotionExpert, true, {196, 118});
    // Expert areas may be turned inside out during the drag: the left edge moves by 100 to 200
    // while the right one is still 150. Code that reads the rectangle before the release must
    // allow for left > right.
    EXPECT_EQ(m->Rect(0).left(), 200);
    m->Release(Model::kMotionExpert, true, {196, 118}, kWidget, Qt::LeftButton);
    // The release swaps the crossed edges, so 200 and 150 become 150 and 200.
    EXPECT_EQ(CoordsOf(m->Rect(0)), (std::vector<int>{150, 100, 200, 140}));
}

TEST(PreviewShapeResizing, NarrowSelectionIsDroppedAndNotEditableChangesNothing) {
    auto m = PalModel();
    // Left and right are equal, so there is no room for handles. Setting the rectangle selects it,
    // and the selection is dropped only when the handles are looked for.
    m->SetROIRectIndex(Coords(50, 50, 50, 120), 0);
    EXPECT_EQ(m->Selected(), 0);
    EXPECT_EQ(m->ReadyForZoom({50, 50}), Qt::ArrowCursor);
    EXPECT_EQ(m->Selected(), -1);

    auto n = PalModel();
    Drag(*n, Model::kPrivacy, {10, 10}, {60, 60});
    const QRect before = n->Rect(0);
    // The first sequence starts on the existing rectangle and would move it, the second on free
    // ground and would draw one. With editing off, both must leave the model as it was.
    EXPECT_EQ(n->Press(Model::kPrivacy, false, {20, 20}), Qt::ArrowCursor);
    EXPECT_EQ(n->Move(Model::kPrivacy, false, {120, 120}), Qt::ArrowCursor);
    EXPECT_EQ(n->Release(Model::kPrivacy, false, {120, 120}, kWidget, Qt::LeftButton), Qt::ArrowCursor);
    EXPECT_EQ(n->Press(Model::kPrivacy, false, {200, 200}), Qt::ArrowCursor);
    EXPECT_EQ(n->Release(Model::kPrivacy, false, {250, 250}, kWidget, Qt::LeftButton), Qt::ArrowCursor);
    EXPECT_EQ(n->Rect(0), before);
    EXPECT_EQ(n->GetValidRectCount(), 1);
}

TEST(PreviewShapeMoving, AtmDragMovesRectangleZero) {
    auto m = PalModel();
    m->SetRect(0, Coords(10, 10, 49, 49));
    EXPECT_EQ(m->Press(Model::kAtm, true, {20, 20}), Qt::ClosedHandCursor);
    m->Move(Model::kAtm, true, {30, 25});
    // The shift is the pointer's own, 10 across and 5 down, applied to all four edges.
    EXPECT_EQ(CoordsOf(m->Rect(0)), (std::vector<int>{20, 15, 59, 54}));
    EXPECT_EQ(m->Release(Model::kAtm, true, {30, 25}, kWidget, Qt::LeftButton), Qt::OpenHandCursor);
    // After the release the rectangle no longer follows, and the pointer is over nothing.
    EXPECT_EQ(m->Move(Model::kAtm, true, {300, 250}), Qt::ArrowCursor);
}

// --- lines, polygons ----------------------------------------------------

tagKELO_LINE_EX Line(float sx, float sy) {
    tagKELO_LINE_EX l{};
    l.fStartX = sx;
    l.fStartY = sy;
    l.dwDirection = 2;
    return l;
}

// Start and release share the same x, so the vertical distance decides. No distance zeroes the
// line and keeps the drawing open. A distance of 0.003, under one of 288 pixels, is stretched to
// 0.007, about two pixels, on the side where the release lies. A larger one is taken as it is.
TEST(PreviewShapeLines, ReleaseSetsTheEndPointByTheRules) {
    const float x = 100.0f / 352.0f;
    const float y = 100.0f / 288.0f;
    struct Case {
        float startY;
        bool zeroed;
        float endY;
        int operate;
    };
    const Case cases[] = {
        {y, true, 0.0f, Model::kOperateDraw},
        {y - 0.003f, false, y - 0.003f + 0.007f, Model::kOperateNone},
        {y + 0.003f, false, y + 0.003f - 0.007f, Model::kOperateNone},
        {y - 0.5f, false, y, Model::kOperateNone},
    };
    for (const Case& c : cases) {
        auto m = PalModel();
        m->SetLineStruct({Line(x, c.startY)});
        // Names the line that the next release will finish; the record has to be loaded before.
        m->OnBtnDrawLine(Model::kLine, 0);
        m->Release(Model::kLine, true, {100, 100}, kWidget, Qt::LeftButton);
        QVector<tagKELO_LINE_EX> out;
        m->GetLineInfo(out);
        ASSERT_EQ(out.size(), 1);
        if (c.zeroed) {
            EXPECT_EQ(out[0].fStartX, 0.0f);
            EXPECT_EQ(out[0].fStartY, 0.0f);
            EXPECT_EQ(out[0].fEndX, 0.0f);
            EXPECT_EQ(out[0].fEndY, 0.0f);
        } else {
            EXPECT_FLOAT_EQ(out[0].fEndX, x);
            EXPECT_FLOAT_EQ(out[0].fEndY, c.endY);
        }
        // Zeroing a line without length keeps its direction, unlike deleting it, which sets the
        // direction to 0.
        EXPECT_EQ(out[0].dwDirection, 2u);
        EXPECT_EQ(m->Operate(), c.operate);
    }
    // Right button, outside the widget, unknown line: nothing.
    auto m = PalModel();
    m->SetLineStruct({Line(0.1f, 0.1f)});
    m->OnBtnDrawLine(Model::kLine, 0);
    m->Release(Model::kLine, true, {100, 100}, kWidget, Qt::RightButton);
    // x 352 is one past the widget's last column.
    m->Release(Model::kLine, true, {352, 100}, kWidget, Qt::LeftButton);
    // Index 1 does not exist in a list of one line. The release is then ignored and the operation
    // stays open.
    m->OnBtnDrawLine(Model::kLine, 1);
    m->Release(Model::kLine, true, {100, 100}, kWidget, Qt::LeftButton);
    QVector<tagKELO_LINE_EX> out;
    m->GetLineInfo(out);
    EXPECT_EQ(out[0].fEndX, 0.0f);
    EXPECT_EQ(m->Operate(), Model::kOperateDraw);
}

TEST(PreviewShapePolygons, FourPointsThenTheOperationEnds) {
    auto m = PalModel();
    tagKELO_POLYGON_EX polygon{};
    // Fills the head with a value the model has no reason to write, to show that adding points
    // leaves it alone.
    std::memset(polygon.byHead, 0xAB, sizeof(polygon.byHead));
    m->SetPolygonStruct(QVector<tagKELO_POLYGON_EX>(1, polygon));
    m->OnBtnDrawRegion(Model::kPolygon, 0);
    for (int i = 0; i < 4; ++i) {
        m->Release(Model::kPolygon, true, {10 + 10 * i, 20}, kWidget, Qt::LeftButton);
        EXPECT_EQ(m->Operate(), Model::kOperateDraw);
    }
    // The fifth click ends the operation and adds no point, so the operation is still open right
    // after the fourth.
    m->Release(Model::kPolygon, true, {90, 20}, kWidget, Qt::LeftButton);
    EXPECT_EQ(m->Operate(), Model::kOperateNone);
    QVector<tagKELO_POLYGON_EX> out;
    m->GetPolygonInfo(out);
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].dwPointNum, 4u);
    EXPECT_FLOAT_EQ(out[0].struPoint[3].fX, 40.0f / 352.0f);
    EXPECT_FLOAT_EQ(out[0].struPoint[3].fY, 20.0f / 288.0f);
    EXPECT_EQ(out[0].byHead[11], 0xAB);

    // A count past the record's four points is full, never an index.
    tagKELO_POLYGON_EX bad{};
    // The count comes with the record and could point far outside the array, so it must be
    // compared with the limit before it is used as an index.
    bad.dwPointNum = 1000;
    m->SetPolygonStruct(QVector<tagKELO_POLYGON_EX>(1, bad));
    m->OnBtnDrawRegion(Model::kPolygon, 0);
    m->Release(Model::kPolygon, true, {10, 10}, kWidget, Qt::LeftButton);
    EXPECT_EQ(m->Operate(), Model::kOperateNone);
}

TEST(PreviewShapeLines, DeleteOperations) {
    auto m = PalModel();
    m->SetLineStruct({Line(0.1f, 0.2f), Line(0.3f, 0.4f)});
    // Deleting blanks the record in place. The list keeps its length, so the indexes of the other
    // lines stay valid.
    m->OnBtnDrawDelet(Model::kLine, 1);
    QVector<tagKELO_LINE_EX> out;
    m->GetLineInfo(out);
    // An exact comparison holds because the untouched value is the same float that was put in.
    EXPECT_EQ(out[0].fStartX, 0.1f);
    EXPECT_EQ(out[1].fStartX, 0.0f);
    EXPECT_EQ(out[1].dwDirection, 0u);
    EXPECT_EQ(m->CurIndex(), -1);
    EXPECT_EQ(m->Operate(), Model::kOperateDelete);

    m->SetLineStruct({Line(0.1f, 0.2f), Line(0.3f, 0.4f)});
    m->OnBtnDeletAll(Model::kLine);
    out.clear();
    m->GetLineInfo(out);
    EXPECT_EQ(out[0].fStartY, 0.0f);
    EXPECT_EQ(out[1].fStartY, 0.0f);
    EXPECT_EQ(m->Operate(), Model::kOperateDeleteAll);
    EXPECT_EQ(m->CurLine(), 0);

    // An index past the list deletes nothing.
    m->SetLineStruct({Line(0.1f, 0.2f)});
    m->SetLineOperate(Model::kLine, Model::kOperateDelete, 7);
    out.clear();
    m->GetLineInfo(out);
    EXPECT_EQ(out[0].fStartX, 0.1f);

    tagKELO_POLYGON_EX polygon{};
    polygon.dwPointNum = 2;
    polygon.struPoint[0].fX = 0.5f;
    polygon.byHead[0] = 7;
    // Two equal records, so that deleting the first can be told from deleting both. The head
    // survives while the count and points are cleared.
    m->SetPolygonStruct({polygon, polygon});
    m->OnBtnDrawDelet(Model::kPolygon, 0);
    QVector<tagKELO_POLYGON_EX> polygons;
    m->GetPolygonInfo(polygons);
    EXPECT_EQ(polygons[0].dwPointNum, 0u);
    EXPECT_EQ(polygons[0].struPoint[0].fX, 0.0f);
    EXPECT_EQ(polygons[0].byHead[0], 7);
    EXPECT_EQ(polygons[1].dwPointNum, 2u);
    m->DelAllPolygon();
    polygons.clear();
    m->GetPolygonInfo(polygons);
    EXPECT_EQ(polygons[1].dwPointNum, 0u);
    EXPECT_EQ(m->CurIndex(), -1);
}

// --- buttons ------------------------------------------------------------

TEST(PreviewShapeButtons, WholeAreaIsThePicturesOwnHeight) {
    struct Case {
        int standard;
        int bottom;
    };
    for (const Case c : {Case{0, 288}, Case{1, 240}}) {
        Model m;
        m.SetPreviewSize(c.standard);
        // A rectangle in a later entry, to show that choosing the whole area removes the others:
        // the count is 1 afterwards, not 2.
        m.SetRect(5, Coords(1, 1, 30, 30));
        m.OnBtnWholeArea();
        // The height follows the standard's rows: 18 * 16 = 288 and 15 * 16 = 240.
        EXPECT_EQ(CoordsOf(m.Rect(0)), (std::vector<int>{0, 0, 352, c.bottom}));
        EXPECT_EQ(m.GetValidRectCount(), 1);
        EXPECT_EQ(m.Selected(), 0);
        m.OnBtnDeletAll(Model::kMotion);
        EXPECT_EQ(m.GetValidRectCount(), 0);
        EXPECT_EQ(m.Selected(), -1);
    }
}

}  // namespace
}  // namespace previewshapemodeltest

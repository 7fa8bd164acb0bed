// The mouse editing of the settings preview's tamper and privacy areas as
// rules over the window's rectangles, and the window's first form driven
// with QTest.
#include <optional>
#include <string>
#include <vector>

#include <QCursor>
#include <QPoint>
#include <QRect>
#include <QTest>
#include <QVector>

#include <gtest/gtest.h>

#include "StreamConfig/CMotionAreaHandler.h"
#include "StreamConfig/CPreviewAreaEditor.h"
#include "StreamConfig/CStreamPreviewWnd.h"

namespace {

using Cursor = CPreviewAreaEditor::Cursor;
const int kTamper = CPreviewAreaEditor::kTamper;
const int kPrivacy = CPreviewAreaEditor::kPrivacy;

// setCoords takes the corners as given, so right() and bottom() return the same numbers.
// QRect::width() would be one more than right minus left, while the tests below treat equal left
// and right corners as no width, so expected values are written as corners and not as sizes.
QRect AreaCorners(int left, int top, int right, int bottom) {
    QRect rect;
    rect.setCoords(left, top, right, bottom);
    return rect;
}

// Comparing this text instead of the QRects makes a failure show all four corners, for example
// "(0,0)-(32,64)". An inverted rectangle is printed as it stands, with its left greater than its
// right.
std::string AreaText(const QRect& rc) {
    return "(" + std::to_string(rc.left()) + "," + std::to_string(rc.top()) + ")-(" + std::to_string(rc.right()) + "," +
           std::to_string(rc.bottom()) + ")";
}

// An empty optional means the window's cursor is left as it is. It gets a word of its own because
// the shape numbers start at 0, which is Qt::ArrowCursor.
std::string CursorText(const Cursor& cursor) { return cursor ? std::to_string(int(*cursor)) : "unchanged"; }

// The window's data as the editor sees them, on a PAL preview.
class PreviewAreaEditorTest : public ::testing::Test {
protected:
    // The editor works on the fixture's own array and selection, not on copies, so a test can
    // overwrite m_areas or m_selected between two calls and the next call acts on the new values.
    PreviewAreaEditorTest() : m_editor(m_areas, &m_selected, &m_width, &m_height, &m_grid) {
        // The corners are inclusive here, so this is 352 by 288 pixels. With 18 rows and 22
        // columns each cell is 16 by 16, which the expected cells of the motion test depend on.
        m_grid.SetGridInfo(AreaCorners(0, 0, 351, 287), 18, 22);
        // A free entry has all corners 0, as the window starts them.
        for (QRect& rc : m_areas) {
            // A default QRect has -1 as its right and bottom corner, so without this loop the
            // untouched entries would not match the expected (0,0)-(0,0).
            rc = AreaCorners(0, 0, 0, 0);
        }
    }

    // Press, the moves, release; the cursors each step gives.
    std::vector<Cursor> Gesture(int mode, QPoint press, const std::vector<QPoint>& moves, QPoint release) {
        // The press's cursor comes first and the release's last, which callers read through
        // front() and back(). No hover precedes the press, unlike in the handle tests, which call
        // Move over the handle first.
        std::vector<Cursor> cursors;
        cursors.push_back(m_editor.Press(mode, true, press));
        for (const QPoint& move : moves) {
            cursors.push_back(m_editor.Move(mode, true, move));
        }
        cursors.push_back(m_editor.Release(mode, true, release));
        return cursors;
    }

    // The limits include m_width and m_height themselves, so an edge at 352 or 288 passes although
    // the last pixel is 351 or 287. Left and right are not compared with each other, because a
    // rectangle may be inverted while it is being dragged.
    void ExpectWithinPreview() const {
        for (int i = 0; i < CPreviewAreaEditor::kAreaCount; ++i) {
            const QRect& rc = m_areas[i];
            for (int x : {rc.left(), rc.right()}) {
                EXPECT_TRUE(x >= 0 && x <= m_width) << i << " " << AreaText(rc);
            }
            for (int y : {rc.top(), rc.bottom()}) {
                EXPECT_TRUE(y >= 0 && y <= m_height) << i << " " << AreaText(rc);
            }
        }
    }

    // GetValidRectCount leaves out an entry without width and height wherever it lies:
    // (16,16)-(16,16) counts as little as (0,0)-(0,0).
    QRect m_areas[CPreviewAreaEditor::kAreaCount];
    // Index into m_areas, with -1 for no selection.
    int m_selected = -1;
    int m_width = 352;
    int m_height = 288;
    CMotionAreaHandler m_grid{nullptr};
    // Declared after the members it is given the addresses of, so they are constructed before it
    // and destroyed after it.
    CPreviewAreaEditor m_editor;
};

// Tamper corners go down to a multiple of 16: 40 becomes 32 and 70 becomes 64. The clamped corner
// (352, 288) is such a multiple already, being 22 and 18 times 16. A drag from 20 to 30 puts both
// corners on 16, so the rectangle has no size, while the same drag in privacy mode keeps its 10
// pixels.
TEST_F(PreviewAreaEditorTest, ADrawingStoresItsRectangleOnlyWithWidthAndHeight) {
    struct Drawing {
        const char* name;
        int mode;
        QPoint press;
        QPoint release;
        QRect stored;  // entry 0 afterwards
        int selected;
    };
    // clang-format off
    const Drawing drawings[] = {
        {"tamper corners snap down to 16",        kTamper,  {5, 7},     {40, 70},   AreaCorners(0, 0, 32, 64),      0},
        {"tamper drawn backwards, swapped",       kTamper,  {40, 70},   {5, 7},     AreaCorners(0, 0, 32, 64),      0},
        {"tamper past the window, clamped",       kTamper,  {300, 200}, {500, 400}, AreaCorners(288, 192, 352, 288), 0},
        {"tamper click stores nothing",           kTamper,  {5, 7},     {5, 7},     AreaCorners(0, 0, 0, 0),        -1},
        {"tamper 10-pixel drag stores nothing",   kTamper,  {20, 20},   {30, 30},   AreaCorners(16, 16, 16, 16),    -1},
        {"privacy corners are exact",             kPrivacy, {5, 7},     {40, 70},   AreaCorners(5, 7, 40, 70),      0},
        {"privacy drawn backwards, swapped",      kPrivacy, {40, 70},   {5, 7},     AreaCorners(5, 7, 40, 70),      0},
        {"privacy past the window, clamped",      kPrivacy, {300, 200}, {-9, 999},  AreaCorners(0, 200, 300, 288),  0},
        {"privacy click stores nothing",          kPrivacy, {5, 7},     {5, 7},     AreaCorners(5, 7, 5, 7),        -1},
        {"privacy 10-pixel drag is kept",         kPrivacy, {20, 20},   {30, 30},   AreaCorners(20, 20, 30, 30),    0},
        {"privacy line without height, nothing",  kPrivacy, {20, 20},   {90, 20},   AreaCorners(20, 20, 20, 20),    -1},
    };
    // clang-format on
    for (const Drawing& d : drawings) {
        SCOPED_TRACE(d.name);
        for (QRect& rc : m_areas) {
            rc = AreaCorners(0, 0, 0, 0);
        }
        m_areas[0] = AreaCorners(0, 0, 0, 0);
        m_selected = -1;
        // There are no moves, so the release alone has to place the second corner. In the rows
        // that store nothing, the entry keeps what the press put there: the privacy line from
        // (20,20) to (90,20) leaves (20,20)-(20,20), not a flat rectangle 70 wide.
        const std::vector<Cursor> cursors = Gesture(d.mode, d.press, {}, d.release);
        EXPECT_EQ(AreaText(d.stored), AreaText(m_areas[0]));
        EXPECT_EQ(d.selected, m_selected);
        EXPECT_FALSE(cursors.front()) << "a drawing keeps the cursor";
        EXPECT_FALSE(cursors.back());
        // The leftover of a refused drawing must not count as a used entry, or it would block the
        // next tamper drawing.
        EXPECT_EQ(d.selected == 0 ? 1 : 0, m_editor.GetValidRectCount());
    }
}

// The press fixes one corner and the moves set only the other. In tamper mode a press at (40,40)
// fixes (32,32), and a move to (70,90) puts the free corner on (64,80). For (999,-5) it is clamped
// to (352,0), which leaves the bottom above the top; the corners are put in order on release, not
// here.
TEST_F(PreviewAreaEditorTest, WhileDrawingTheFreeCornerFollowsTheMouseWithinThePreview) {
    struct Step {
        QPoint to;
        QRect shown;
    };
    struct Case {
        int mode;
        QPoint press;
        std::vector<Step> steps;
    };
    // clang-format off
    const Case cases[] = {
        {kTamper,  {40, 40}, {{{70, 90}, AreaCorners(32, 32, 64, 80)}, {{999, -5}, AreaCorners(32, 32, 352, 0)},
                              {{-30, 500}, AreaCorners(32, 32, 0, 288)}}},
        {kPrivacy, {40, 40}, {{{70, 90}, AreaCorners(40, 40, 70, 90)}, {{999, -5}, AreaCorners(40, 40, 352, 0)},
                              {{-30, 500}, AreaCorners(40, 40, 0, 288)}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        m_areas[0] = AreaCorners(0, 0, 0, 0);
        m_editor.Press(c.mode, true, c.press);
        for (const Step& step : c.steps) {
            EXPECT_FALSE(m_editor.Move(c.mode, true, step.to));
            EXPECT_EQ(AreaText(step.shown), AreaText(m_areas[0]));
            ExpectWithinPreview();
        }
        // Ends the drawing, so that the press of the next case begins a new one instead of falling
        // into this gesture.
        m_editor.Release(c.mode, true, QPoint(40, 40));
    }
}

// The limit depends on the mode, not on the size of the array: one rectangle for tamper and four
// for privacy. A refused press still changes something, as it clears the selection.
TEST_F(PreviewAreaEditorTest, ANewRectangleStartsOnlyBelowTheModesLimit) {
    struct Limit {
        const char* name;
        int mode;
        int valid;  // entries 0.. valid-1 in use
        bool starts;
    };
    // clang-format off
    const Limit limits[] = {
        {"tamper, none in use",    kTamper,  0, true},
        {"tamper, one in use",     kTamper,  1, false},
        {"privacy, three in use",  kPrivacy, 3, true},
        {"privacy, four in use",   kPrivacy, 4, false},
        {"privacy, all in use",    kPrivacy, CPreviewAreaEditor::kAreaCount, false},
    };
    // clang-format on
    for (const Limit& l : limits) {
        SCOPED_TRACE(l.name);
        for (int i = 0; i < CPreviewAreaEditor::kAreaCount; ++i) {
            // The used entries are 4 pixels wide in the top-left corner, far from the press at
            // (100,100), so that the press hits none of them and can only mean a new drawing.
            m_areas[i] = i < l.valid ? AreaCorners(0, 0, 4, 4) : AreaCorners(0, 0, 0, 0);
        }
        EXPECT_EQ(l.valid, m_editor.GetValidRectCount());
        // The first free index equals the number of used entries here because they are filled from
        // 0 without gaps. With all entries in use the result is -1, which must not be used as an
        // index.
        EXPECT_EQ(l.valid < CPreviewAreaEditor::kAreaCount ? l.valid : -1, m_editor.GetEmptyRect());
        // Starts with a selection, so that a refused press can be seen to drop it.
        m_selected = 0;
        // The drag ends up as 96 to 192 in tamper mode and 100 to 200 in privacy mode. Both
        // contain the point (150,150) that is checked below, so one check serves both modes.
        Gesture(l.mode, QPoint(100, 100), {QPoint(180, 180)}, QPoint(200, 200));
        EXPECT_EQ(l.starts ? l.valid + 1 : l.valid, m_editor.GetValidRectCount());
        EXPECT_EQ(l.starts ? l.valid : -1, m_selected) << "a press outside drops the selection";
        // With all entries in use, l.valid is one past the end of m_areas.
        if (l.valid < CPreviewAreaEditor::kAreaCount) {
            EXPECT_EQ(l.starts, m_areas[l.valid].contains(QPoint(150, 150)));
        }
    }
    // Once the view has deleted the tamper rectangle a new one can be drawn.
    for (QRect& rc : m_areas) {
        rc = AreaCorners(0, 0, 0, 0);
    }
    m_areas[0] = AreaCorners(0, 0, 32, 32);
    // One rectangle is in use, so this drawing is refused and the count stays at 1. The same
    // gesture succeeds after entry 0 has been cleared, without any further call to tell the
    // editor.
    Gesture(kTamper, QPoint(100, 100), {}, QPoint(200, 200));
    EXPECT_EQ(1, m_editor.GetValidRectCount());
    m_areas[0] = AreaCorners(0, 0, 0, 0);
    Gesture(kTamper, QPoint(100, 100), {}, QPoint(200, 200));
    EXPECT_EQ(AreaText(AreaCorners(96, 96, 192, 192)), AreaText(m_areas[0]));
    EXPECT_EQ(0, m_selected);
}

// During the drag the rectangle follows the mouse pixel by pixel in both modes; tamper corners are
// snapped on release. Moved by (5,3), the corners 16 and 48 become 21 and 53 in x, and the release
// takes them back to 16 and 48. At an edge the rectangle stops with its 32 pixels kept: the right
// corner stays at 352 and the left one at 320.
TEST_F(PreviewAreaEditorTest, AGrabbedRectangleMovesWithTheMouseAndStaysInside) {
    struct Move {
        const char* name;
        int mode;
        QPoint offset;
        QRect whileDragging;
        QRect stored;
    };
    // clang-format off
    const Move moves[] = {
        {"tamper by (5, 3), snapped back", kTamper,  {5, 3},      AreaCorners(21, 19, 53, 51),    AreaCorners(16, 16, 48, 48)},
        {"tamper by (20, 40)",             kTamper,  {20, 40},    AreaCorners(36, 56, 68, 88),    AreaCorners(32, 48, 64, 80)},
        {"privacy by (5, 3), kept",        kPrivacy, {5, 3},      AreaCorners(21, 19, 53, 51),    AreaCorners(21, 19, 53, 51)},
        {"to the right edge",              kPrivacy, {1000, 0},   AreaCorners(320, 16, 352, 48),  AreaCorners(320, 16, 352, 48)},
        {"to the bottom edge",             kPrivacy, {0, 1000},   AreaCorners(16, 256, 48, 288),  AreaCorners(16, 256, 48, 288)},
        {"to the top-left corner",         kPrivacy, {-50, -50},  AreaCorners(0, 0, 32, 32),      AreaCorners(0, 0, 32, 32)},
        {"tamper to the right edge",       kTamper,  {1000, 5},   AreaCorners(320, 21, 352, 53),  AreaCorners(320, 16, 352, 48)},
    };
    // clang-format on
    for (const Move& m : moves) {
        SCOPED_TRACE(m.name);
        m_areas[0] = AreaCorners(16, 16, 48, 48);
        // Nothing is selected beforehand, so the press has to find the rectangle under the mouse
        // and select it itself.
        m_selected = -1;
        const QPoint grab(20, 20);
        EXPECT_EQ(Cursor(Qt::ClosedHandCursor), m_editor.Press(m.mode, true, grab));
        EXPECT_EQ(0, m_selected);
        // In two steps, each from the last point.
        EXPECT_FALSE(m_editor.Move(m.mode, true, grab + m.offset / 2));
        // This point is measured from the grab, not from the previous move. If the editor added
        // each offset to the already moved rectangle without remembering the last point, the
        // rectangle would travel too far.
        EXPECT_FALSE(m_editor.Move(m.mode, true, grab + m.offset));
        EXPECT_EQ(AreaText(m.whileDragging), AreaText(m_areas[0]));
        ExpectWithinPreview();
        // The mouse is still over the rectangle after the release, so the closed hand opens again
        // and the selection remains.
        EXPECT_EQ(Cursor(Qt::OpenHandCursor), m_editor.Release(m.mode, true, grab + m.offset));
        EXPECT_EQ(AreaText(m.stored), AreaText(m_areas[0]));
        EXPECT_EQ(0, m_selected);
    }
}

// Each axis is limited separately, and an offset that is too large is shortened, not refused. From
// (16,16), a move by (-17,-40) ends at (0,0) with the size still 32 by 32. A rectangle that fills
// the preview cannot move at all.
TEST(PreviewAreaMoveRectTest, TheRectangleKeepsItsSizeWithinTheBounds) {
    struct Case {
        QRect rc;
        int dx;
        int dy;
        QRect moved;
    };
    // clang-format off
    const Case cases[] = {
        {AreaCorners(16, 16, 48, 48),   5,    3,    AreaCorners(21, 19, 53, 51)},
        {AreaCorners(16, 16, 48, 48),   -16,  -16,  AreaCorners(0, 0, 32, 32)},
        {AreaCorners(16, 16, 48, 48),   -17,  -40,  AreaCorners(0, 0, 32, 32)},
        {AreaCorners(16, 16, 48, 48),   304,  240,  AreaCorners(320, 256, 352, 288)},
        {AreaCorners(16, 16, 48, 48),   305,  241,  AreaCorners(320, 256, 352, 288)},
        {AreaCorners(300, 200, 352, 288), 1,  1,    AreaCorners(300, 200, 352, 288)},
        {AreaCorners(0, 0, 352, 288),   7,    -7,   AreaCorners(0, 0, 352, 288)},
    };
    // clang-format on
    for (const Case& c : cases) {
        QRect rc = c.rc;
        // The last two arguments are one more than the largest corner allowed: 353 and 289 let the
        // corners reach 352 and 288. So 304 is the largest dx that fits for a right corner at 48,
        // and 305 gives the same result.
        CStreamPreviewWnd::MoveRect(rc, c.dx, c.dy, 353, 289);
        EXPECT_EQ(AreaText(c.moved), AreaText(rc)) << AreaText(c.rc) << " by " << c.dx << "," << c.dy;
    }
}

// A corner handle moves two edges and a middle handle one, ignoring the other axis. The edges move
// by the mouse's offset and do not jump to the mouse: grabbed at (97,97) and moved by (5,7), the
// corner goes from (100,100) to (105,107), not to (102,104). Handles reach beyond the rectangle,
// as a hover at 96 still hits the corner at 100.
TEST_F(PreviewAreaEditorTest, EachHandleGivesItsCursorAndMovesItsEdges) {
    struct HandleCase {
        const char* name;
        QRect rc;
        QPoint hover;
        Qt::CursorShape cursor;
        QRect afterMove;  // after the mouse moved by (5, 7)
    };
    // clang-format off
    const HandleCase cases[] = {
        {"top-left",      AreaCorners(100, 100, 200, 160), {97, 97},   Qt::SizeFDiagCursor, AreaCorners(105, 107, 200, 160)},
        {"bottom-left",   AreaCorners(100, 100, 200, 160), {96, 163},  Qt::SizeBDiagCursor, AreaCorners(105, 100, 200, 167)},
        {"top-right",     AreaCorners(100, 100, 200, 160), {200, 96},  Qt::SizeBDiagCursor, AreaCorners(100, 107, 205, 160)},
        {"bottom-right",  AreaCorners(100, 100, 200, 160), {203, 163}, Qt::SizeFDiagCursor, AreaCorners(100, 100, 205, 167)},
        {"left middle",   AreaCorners(100, 100, 200, 160), {99, 128},  Qt::SizeHorCursor,   AreaCorners(105, 100, 200, 160)},
        {"top middle",    AreaCorners(100, 100, 200, 160), {151, 99},  Qt::SizeVerCursor,   AreaCorners(100, 107, 200, 160)},
        {"right middle",  AreaCorners(100, 100, 200, 160), {202, 131}, Qt::SizeHorCursor,   AreaCorners(100, 100, 205, 160)},
        {"bottom middle", AreaCorners(100, 100, 200, 160), {148, 160}, Qt::SizeVerCursor,   AreaCorners(100, 100, 200, 167)},
        // A narrow rectangle: top middle overlaps both top corners, which
        // come first.
        {"top-left before top middle",  AreaCorners(16, 16, 18, 40), {15, 13}, Qt::SizeFDiagCursor, AreaCorners(21, 23, 18, 40)},
        {"top-right before top middle", AreaCorners(16, 16, 18, 40), {18, 13}, Qt::SizeBDiagCursor, AreaCorners(16, 23, 23, 40)},
        {"bottom-right before bottom middle", AreaCorners(16, 16, 18, 40), {18, 40}, Qt::SizeFDiagCursor,
         AreaCorners(16, 16, 23, 47)},
    };
    // clang-format on
    for (const HandleCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_areas[0] = c.rc;
        // The entry is selected by hand, since the handles belong to the selected rectangle.
        m_selected = 0;
        EXPECT_EQ(Cursor(c.cursor), m_editor.Move(kPrivacy, true, c.hover));
        // The hover has already set the resize cursor, so press, move and release report no
        // change.
        EXPECT_FALSE(m_editor.Press(kPrivacy, true, c.hover));
        EXPECT_FALSE(m_editor.Move(kPrivacy, true, c.hover + QPoint(5, 7)));
        EXPECT_EQ(AreaText(c.afterMove), AreaText(m_areas[0]));
        EXPECT_FALSE(m_editor.Release(kPrivacy, true, c.hover + QPoint(5, 7)));
        // The narrow rectangle is inverted by its move, with left 21 and right 18, and the release
        // swaps these to 18 and 21. For the other rows Normalized changes nothing. Privacy mode is
        // used so that no snapping interferes.
        EXPECT_EQ(AreaText(CPreviewAreaEditor::Normalized(c.afterMove)), AreaText(m_areas[0]));
    }
}

// Hovering does not select: over another rectangle the hand opens, but the selected index stays.
// The handle area ends between 4 and 5 pixels before the corner, since (95,95) gives the arrow for
// a corner at (100,100).
TEST_F(PreviewAreaEditorTest, TheHoverCursorTellsWhatAPressWouldGrab) {
    struct Hover {
        const char* name;
        int selected;
        QPoint at;
        Qt::CursorShape cursor;
        int selectedAfter;
    };
    // clang-format off
    const Hover hovers[] = {
        {"over a rectangle, none selected",     -1, {150, 130}, Qt::OpenHandCursor, -1},
        {"over another rectangle",               0, {30, 30},   Qt::OpenHandCursor, 0},
        {"inside the selected one",              0, {150, 130}, Qt::OpenHandCursor, 0},
        {"elsewhere, none selected",            -1, {300, 250}, Qt::ArrowCursor,    -1},
        {"elsewhere, one selected",              0, {300, 250}, Qt::ArrowCursor,    0},
        {"just off the handle area",             0, {95, 95},   Qt::ArrowCursor,    0},
        {"a selected entry of one pixel's width", 2, {150, 130}, Qt::ArrowCursor,    -1},
    };
    // clang-format on
    for (const Hover& h : hovers) {
        SCOPED_TRACE(h.name);
        m_areas[0] = AreaCorners(100, 100, 200, 160);
        m_areas[1] = AreaCorners(16, 16, 48, 48);
        // Left and right are equal, so this entry has no width for the editor. When it is the
        // selected one, the hover drops the selection and gives the arrow, even though (150,130)
        // lies inside entry 0.
        m_areas[2] = AreaCorners(150, 10, 150, 60);
        m_selected = h.selected;
        EXPECT_EQ(Cursor(h.cursor), m_editor.Move(kTamper, true, h.at));
        EXPECT_EQ(h.selectedAfter, m_selected);
    }
}

TEST_F(PreviewAreaEditorTest, AResizePastTheOppositeEdgeIsStoredTheRightWayRound) {
    // Privacy: the left-middle handle dragged past the right edge.
    m_areas[0] = AreaCorners(100, 100, 200, 160);
    m_selected = 0;
    EXPECT_EQ(Cursor(Qt::SizeHorCursor), m_editor.Move(kPrivacy, true, QPoint(97, 130)));
    m_editor.Press(kPrivacy, true, QPoint(97, 130));
    // The left edge was grabbed at 97 while standing at 100, and this distance of 3 is kept: it is
    // at 183 after this move and at 263 after the next, past the right edge at 200.
    m_editor.Move(kPrivacy, true, QPoint(180, 130));
    m_editor.Move(kPrivacy, true, QPoint(260, 130));
    EXPECT_EQ(AreaText(AreaCorners(263, 100, 200, 160)), AreaText(m_areas[0])) << "inverted while dragging";
    // The release puts the edges in order, so the edge that was dragged as the left one is stored
    // as the right one. That is why the next hover finds a right-middle handle near 263.
    m_editor.Release(kPrivacy, true, QPoint(260, 130));
    EXPECT_EQ(AreaText(AreaCorners(200, 100, 263, 160)), AreaText(m_areas[0]));
    // Past the window each edge is clamped on its own.
    EXPECT_EQ(Cursor(Qt::SizeHorCursor), m_editor.Move(kPrivacy, true, QPoint(264, 130)));
    m_editor.Press(kPrivacy, true, QPoint(264, 130));
    // The offset of 636 would take the right edge to 899, so it stops at 352. The vertical part of
    // the move has no effect on a middle handle, and the left edge stays at 200.
    m_editor.Move(kPrivacy, true, QPoint(900, 400));
    EXPECT_EQ(AreaText(AreaCorners(200, 100, 352, 160)), AreaText(m_areas[0]));
    ExpectWithinPreview();
    m_editor.Release(kPrivacy, true, QPoint(900, 400));
    EXPECT_EQ(AreaText(AreaCorners(200, 100, 352, 160)), AreaText(m_areas[0]));
    EXPECT_EQ(0, m_selected);

    // Tamper: the right-middle handle pulled onto the left edge's multiple of
    // 16; the entry keeps no width, and the next hover drops it.
    m_areas[0] = AreaCorners(16, 16, 48, 48);
    EXPECT_EQ(Cursor(Qt::SizeHorCursor), m_editor.Move(kTamper, true, QPoint(49, 32)));
    m_editor.Press(kTamper, true, QPoint(49, 32));
    // The handle was grabbed at 49 and moves by -30, so the right edge goes from 48 to 18. On
    // release 18 is snapped to 16, where the left edge already is.
    m_editor.Move(kTamper, true, QPoint(19, 32));
    EXPECT_EQ(AreaText(AreaCorners(16, 16, 18, 48)), AreaText(m_areas[0])) << "no snapping while dragging";
    EXPECT_FALSE(m_editor.Release(kTamper, true, QPoint(19, 32)));
    EXPECT_EQ(AreaText(AreaCorners(16, 16, 16, 48)), AreaText(m_areas[0]));
    // The release leaves the selection on an entry without width. Code that reads m_selected
    // between the release and the next move must expect this.
    EXPECT_EQ(0, m_selected);
    EXPECT_EQ(Cursor(Qt::ArrowCursor), m_editor.Move(kTamper, true, QPoint(100, 100)));
    EXPECT_EQ(-1, m_selected);
}

// Two outcomes are told apart: with no mode or with editing off the editor asks for the arrow,
// while the text mode leaves the cursor alone as long as editing is on. In each case the areas,
// the selection and the grid stay as they were.
TEST_F(PreviewAreaEditorTest, ModesWithoutAreasAndEditingOffLeaveEverythingAsItIs) {
    struct Case {
        const char* name;
        int mode;
        bool editable;
        Cursor cursor;  // for each of press, move and release
    };
    // clang-format off
    const Case cases[] = {
        {"nothing drawn",          CPreviewAreaEditor::kNone,   true,  Cursor(Qt::ArrowCursor)},
        {"on-screen texts",        CPreviewAreaEditor::kOsd,    true,  std::nullopt},
        {"tamper, editing off",    kTamper,                     false, Cursor(Qt::ArrowCursor)},
        {"privacy, editing off",   kPrivacy,                    false, Cursor(Qt::ArrowCursor)},
        {"motion, editing off",    CPreviewAreaEditor::kMotion, false, Cursor(Qt::ArrowCursor)},
        {"texts, editing off",     CPreviewAreaEditor::kOsd,    false, Cursor(Qt::ArrowCursor)},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_areas[0] = AreaCorners(16, 16, 48, 48);
        m_selected = 0;
        // Hovered on a handle while editing was on: still nothing starts.
        m_editor.Move(kTamper, true, QPoint(49, 32));
        // The three gestures would resize, move and draw in an editing mode: one starts on the
        // right-middle handle, one inside the rectangle and one on free ground.
        const std::vector<std::pair<QPoint, QPoint>> gestures = {
            {QPoint(49, 32), QPoint(120, 90)}, {QPoint(20, 20), QPoint(90, 90)}, {QPoint(200, 200), QPoint(300, 260)}};
        for (const auto& g : gestures) {
            EXPECT_EQ(CursorText(c.cursor), CursorText(m_editor.Press(c.mode, c.editable, g.first)));
            EXPECT_EQ(CursorText(c.cursor), CursorText(m_editor.Move(c.mode, c.editable, g.second)));
            EXPECT_EQ(CursorText(c.cursor), CursorText(m_editor.Release(c.mode, c.editable, g.second)));
        }
        EXPECT_EQ(AreaText(AreaCorners(16, 16, 48, 48)), AreaText(m_areas[0]));
        EXPECT_EQ(0, m_selected);
        EXPECT_EQ(1, m_editor.GetValidRectCount());
        QVector<bool> cells;
        m_grid.GetCellInfo(cells);
        // The motion row with editing off would otherwise mark cells, as the gestures cross
        // several of them.
        EXPECT_EQ(QVector<bool>(18 * 22, false), cells);
        // Leave no hover behind for the next case.
        m_editor.Move(kTamper, true, QPoint(300, 280));
    }
}

// With cells of 16 pixels, the press at (20,20) is in row 1, column 1 and the release at (60,40)
// in row 2, column 3, so six cells are marked. The grid shows its own feedback, so no cursor comes
// back, and the rectangles and the selection are not touched.
TEST_F(PreviewAreaEditorTest, TheMotionModeHandsTheMouseToTheGrid) {
    EXPECT_FALSE(m_editor.Move(CPreviewAreaEditor::kMotion, true, QPoint(20, 20)));
    EXPECT_FALSE(m_editor.Press(CPreviewAreaEditor::kMotion, true, QPoint(20, 20)));
    EXPECT_FALSE(m_editor.Move(CPreviewAreaEditor::kMotion, true, QPoint(60, 40)));
    EXPECT_FALSE(m_editor.Release(CPreviewAreaEditor::kMotion, true, QPoint(60, 40)));
    QVector<bool> cells;
    m_grid.GetCellInfo(cells);
    QVector<bool> expected(18 * 22, false);
    for (int row = 1; row <= 2; ++row) {
        for (int col = 1; col <= 3; ++col) {
            // The cells are stored row by row, 22 to a row, so row 2, column 3 is index 47.
            expected[row * 22 + col] = true;
        }
    }
    EXPECT_EQ(expected, cells);
    for (const QRect& rc : m_areas) {
        EXPECT_EQ(AreaText(AreaCorners(0, 0, 0, 0)), AreaText(rc));
    }
    EXPECT_EQ(-1, m_selected);
}

// The window's first form: its mouse events reach the rules.
TEST(StreamPreviewWndEditTest, PressAndReleaseEditTheGridAndTheTamperArea) {
    CStreamPreviewWnd window;
    // Without tracking, Qt delivers mouse moves only while a button is held, and the hover cursors
    // would not appear.
    EXPECT_TRUE(window.hasMouseTracking());
    EXPECT_EQ(QSize(352, 288), window.size());
    EXPECT_EQ(CStreamPreviewWnd::DRAW_NONE, window.GetDrawMode());
    EXPECT_EQ(-1, window.m_iSelRect);
    EXPECT_TRUE(window.m_bEnableEdit);
    EXPECT_EQ(0, window.GetValidRectCount());
    // This is the index of the first free entry, not a number of entries.
    EXPECT_EQ(0, window.GetEmptyRect());
    for (const QRect& rc : window.m_rcArea) {
        EXPECT_EQ(AreaText(AreaCorners(0, 0, 0, 0)), AreaText(rc));
    }

    // Nothing plays, so the decoder refuses the callback; the mode is set
    // all the same.
    EXPECT_FALSE(window.SetRegisterDrawFun(CStreamPreviewWnd::DRAW_MOTION));
    EXPECT_EQ(CStreamPreviewWnd::DRAW_MOTION, window.GetDrawMode());
    // The drag runs from right to left: (56,40) is row 2, column 3 and (24,72) is row 4, column 1.
    // The marked block has to come out in order all the same, as rows 2 to 4 and columns 1 to 3.
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(56, 40));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(24, 72));
    QVector<bool> cells;
    window.GetMotionCellInfo(cells);
    // Stops here on a wrong size, because the row and column worked out below hold only for 22
    // cells in a row.
    ASSERT_EQ(18 * 22, cells.size());
    for (int i = 0; i < cells.size(); ++i) {
        const int row = i / 22;
        const int col = i % 22;
        EXPECT_EQ(row >= 2 && row <= 4 && col >= 1 && col <= 3, cells[i]) << row << "," << col;
    }
    OverlayPrimitives drawn;
    window.MotionArea()->DrawRectWithOpenGL(drawn);
    // One primitive for each marked cell, 3 rows by 3 columns.
    EXPECT_EQ(9u, drawn.size());

    window.SetRegisterDrawFun(CStreamPreviewWnd::DRAW_TAMPER);
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 7));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(40, 70));
    EXPECT_EQ(AreaText(AreaCorners(0, 0, 32, 64)), AreaText(window.m_rcArea[0]));
    EXPECT_EQ(0, window.m_iSelRect);
    // The point is inside the rectangle just drawn and away from its handles, so the press grabs
    // it. The release comes at the same point, so the rectangle does not move.
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(Qt::ClosedHandCursor, window.cursor().shape());
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(Qt::OpenHandCursor, window.cursor().shape());

    window.m_bEnableEdit = false;
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(300, 260));
    // The arrow has to replace the open hand left by the previous release, so switching editing
    // off takes effect with the next mouse event.
    EXPECT_EQ(Qt::ArrowCursor, window.cursor().shape());
    EXPECT_EQ(1, window.GetValidRectCount());
}

}  // namespace

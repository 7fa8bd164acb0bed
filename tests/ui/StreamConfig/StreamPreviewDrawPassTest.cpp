// What one frame of the settings preview draws over the video, as primitive
// lists built from the window's shapes.
#include <algorithm>
#include <string>
#include <vector>

#include <QRect>

#include <gtest/gtest.h>

#include "Public/Overlay/COverlayShapes.h"
#include "StreamConfig/CMotionAreaHandler.h"
#include "StreamConfig/CStreamPreviewDrawPass.h"

namespace stream_preview_draw_pass_test {

using Shapes = CStreamPreviewDrawPass::Shapes;

// setCoords counts the right and bottom corners as inside, so Corners(16, 16, 47, 31) is 32 pixels
// wide and 16 high. It does not sort them either, which lets the cases store a rectangle the wrong
// way round.
QRect Corners(int left, int top, int right, int bottom) {
    QRect rect;
    rect.setCoords(left, top, right, bottom);
    return rect;
}

// Every entry free (all corners 0), as the window starts them.
Shapes FreeShapes(int mode) {
    Shapes shapes;
    shapes.mode = mode;
    // A default QRect has its right and bottom at -1, so the zero corners have to be filled in. By
    // Qt's count such an entry is still one pixel wide and high.
    shapes.rects.fill(Corners(0, 0, 0, 0));
    return shapes;
}

// The width defaults to 1 because outlines and fills are compared with their width too, not just
// lines.
SOverlayPrimitive Prim(SOverlayPrimitive::Kind kind, QPoint from, QPoint to, int red, int green, int blue,
                       int width = 1) {
    SOverlayPrimitive p;
    p.kind = kind;
    p.from = from;
    p.to = to;
    p.red = red;
    p.green = green;
    p.blue = blue;
    p.width = width;
    return p;
}

SOverlayPrimitive RedLine(QPoint from, QPoint to, int width) {
    return Prim(SOverlayPrimitive::Line, from, to, 255, 0, 0, width);
}
SOverlayPrimitive RedOutline(QPoint from, QPoint to) { return Prim(SOverlayPrimitive::Outline, from, to, 255, 0, 0); }

// The expected handles come from EightRects itself, so the cases that use them check that handles
// are there and where they stand in the list. Their size and place are checked separately in
// HandlesLieOutsideTheRectangleWhicheverWayItIsStored.
OverlayPrimitives Handles(const QRect& rect) {
    OverlayPrimitives out;
    COverlayShapes::EightRects(rect, out);
    return out;
}

OverlayPrimitives Concat(std::vector<OverlayPrimitives> parts) {
    OverlayPrimitives all;
    for (const OverlayPrimitives& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// One line for each primitive, in list order, so comparing two texts checks the drawing order as
// well and a failure shows which primitive differs. A field that is not written here is not
// compared by the cases that use Text.
std::string Text(const OverlayPrimitives& list) {
    std::string text;
    for (const SOverlayPrimitive& p : list) {
        text += std::to_string(int(p.kind)) + ":(" + std::to_string(p.from.x()) + "," + std::to_string(p.from.y()) +
                ")-(" + std::to_string(p.to.x()) + "," + std::to_string(p.to.y()) + ") rgb " + std::to_string(p.red) +
                "," + std::to_string(p.green) + "," + std::to_string(p.blue) + " w" + std::to_string(p.width) + "\n";
    }
    return text;
}

// The tamper pass draws the free entries too, each collapsed to the top-left
// point; what a case is about is the rest.
OverlayPrimitives WithoutFreeEntries(OverlayPrimitives list) {
    // This removes by value whatever equals the collapsed outline. An entry under test must
    // therefore not sit at (0, 0) with no extent, or its own outline would vanish from the
    // comparison.
    const SOverlayPrimitive collapsed = RedOutline(QPoint(0, 0), QPoint(0, 0));
    list.erase(std::remove(list.begin(), list.end(), collapsed), list.end());
    return list;
}

// The entry under test sits at index 7 among free ones. Selection changes both its look and its
// limits: a selected entry needs more than one pixel each way, while an unselected one is drawn at
// any size used here.
TEST(StreamPreviewDrawPass, TamperEntriesDrawTheirGridByWhetherSelectedAndHowLarge) {
    struct Case {
        const char* what;
        QRect rect;
        bool selected;
        OverlayPrimitives expected;
    };
    // The box is 32 by 16 pixels, and the expected grid has one line for each whole 16 pixels: two
    // vertical ones (x 14 and 30 if selected, 16 and 32 if not) and one horizontal. A 15 by 15
    // entry gets none. One of 1 by 41 gets no vertical line but two horizontal ones, at y 40 and
    // 56; they end at x 39, left of their start, because unselected lines stop one pixel short of
    // the right edge.
    const QRect box = Corners(16, 16, 47, 31);
    // clang-format off
    const Case cases[] = {
        {"a selected entry one pixel wide: not even its handles", Corners(10, 10, 10, 40), true, {}},
        {"a selected entry one pixel high", Corners(10, 40, 60, 40), true, {}},
        {"selected: handles, 2-pixel lines from 2 pixels outside, the grown outline", box, true,
         Concat({Handles(box),
                 {RedLine({14, 14}, {14, 31}, 2), RedLine({30, 14}, {30, 31}, 2), RedLine({14, 14}, {47, 14}, 2),
                  RedOutline({14, 14}, {48, 32})}})},
        {"selected and stored the wrong way round: the same as its normalised corners", Corners(47, 31, 16, 16), true,
         Concat({Handles(box),
                 {RedLine({14, 14}, {14, 31}, 2), RedLine({30, 14}, {30, 31}, 2), RedLine({14, 14}, {47, 14}, 2),
                  RedOutline({14, 14}, {48, 32})}})},
        {"unselected: 1-pixel lines from its own corner", box, false,
         {RedLine({16, 16}, {16, 30}, 1), RedLine({32, 16}, {32, 30}, 1), RedLine({16, 16}, {46, 16}, 1),
          RedOutline({16, 16}, {47, 31})}},
        {"unselected and narrower than 16 pixels: its outline only", Corners(16, 16, 30, 30), false,
         {RedOutline({16, 16}, {30, 30})}},
        {"unselected and one pixel wide: drawn all the same", Corners(40, 40, 40, 80), false,
         {RedLine({40, 40}, {39, 40}, 1), RedLine({40, 56}, {39, 56}, 1), RedOutline({40, 40}, {40, 80})}},
    };
    // clang-format on
    for (const Case& c : cases) {
        Shapes shapes = FreeShapes(2);
        shapes.rects[7] = c.rect;
        // The selection is an index into rects, and -1 selects nothing.
        shapes.selected = c.selected ? 7 : -1;
        OverlayPrimitives out;
        EXPECT_FALSE(CStreamPreviewDrawPass::Build(shapes, out)) << c.what;
        EXPECT_EQ(Text(c.expected), Text(WithoutFreeEntries(out))) << c.what;
    }
}

TEST(StreamPreviewDrawPass, TamperPassDrawsEveryEntryInIndexOrder) {
    Shapes shapes = FreeShapes(2);
    // Both rectangles are under 16 pixels each way, so they add no grid lines and the list holds
    // exactly one outline for each index from 0 to 395.
    shapes.rects[0] = Corners(16, 16, 30, 30);
    shapes.rects[395] = Corners(100, 100, 110, 110);
    OverlayPrimitives out;
    CStreamPreviewDrawPass::Build(shapes, out);
    // Has to stop the test on failure, since front() and back() may not be called on an empty
    // list.
    ASSERT_EQ(396u, out.size()) << "one outline for each entry, the free ones collapsed";
    EXPECT_EQ(RedOutline({16, 16}, {30, 30}), out.front());
    EXPECT_EQ(RedOutline({100, 100}, {110, 110}), out.back());
}

TEST(StreamPreviewDrawPass, PrivacyPassDrawsTheFirstFourEntriesLargeEnough) {
    Shapes shapes = FreeShapes(3);
    const QRect selected = Corners(10, 10, 50, 40);
    const QRect reversed = Corners(100, 80, 70, 50);
    shapes.rects[0] = selected;
    shapes.rects[1] = Corners(60, 10, 60, 40);  // one pixel wide
    shapes.rects[2] = reversed;
    shapes.rects[3] = Corners(200, 10, 260, 10);  // one pixel high
    shapes.rects[4] = Corners(10, 100, 50, 140);  // beyond the four masks
    shapes.selected = 0;
    const SOverlayPrimitive grey = Prim(SOverlayPrimitive::Fill, {10, 10}, {50, 40}, 130, 130, 130);
    // The selected mask gives its handles, then a blue outline one pixel outside it, then the grey
    // fill. The unselected one gives just its fill, with the corners left as stored: (100, 80) to
    // (70, 50). Entries 1 and 3 are too thin and entry 4 is past the limit, so 8 + 1 + 1 + 1 = 11
    // primitives remain.
    const OverlayPrimitives expected = Concat({Handles(selected),
                                               {Prim(SOverlayPrimitive::Outline, {9, 9}, {51, 41}, 0, 0, 255), grey,
                                                Prim(SOverlayPrimitive::Fill, {100, 80}, {70, 50}, 130, 130, 130)}});
    OverlayPrimitives out;
    EXPECT_FALSE(CStreamPreviewDrawPass::Build(shapes, out));
    EXPECT_EQ(Text(expected), Text(out));

    // A selected entry beyond the four is not drawn either.
    shapes.selected = 4;
    CStreamPreviewDrawPass::Build(shapes, out);
    // Entry 0 has lost its handles and outline with the selection, which leaves the fills of
    // entries 0 and 2. The count also shows that Build replaces what the list held from the call
    // before.
    EXPECT_EQ(2u, out.size()) << Text(out);
}

TEST(StreamPreviewDrawPass, ModesWithoutShapesDrawNothingAndOnlyTheTextModeAsksForTheClock) {
    struct Case {
        int mode;
        bool paused;
        bool clock;
    };
    // In mode 4 the answer depends on osdPaused: the clock is asked for while the texts run and
    // not while they are paused.
    const Case cases[] = {{0, false, false}, {4, false, true},   {4, true, false},  {5, false, false},
                          {6, false, false}, {10, false, false}, {-1, false, false}};
    for (const Case& c : cases) {
        Shapes shapes = FreeShapes(c.mode);
        // A large, selected entry, so that a mode drawing rectangles by mistake would show up.
        shapes.rects[0] = Corners(16, 16, 64, 64);
        shapes.selected = 0;
        shapes.osdPaused = c.paused;
        // Starts with three primitives in the list, so an empty result proves that Build clears it
        // even when it has nothing to draw.
        OverlayPrimitives out(3);
        EXPECT_EQ(c.clock, CStreamPreviewDrawPass::Build(shapes, out)) << c.mode;
        EXPECT_TRUE(out.empty()) << c.mode;
    }
}

TEST(StreamPreviewDrawPass, MotionModeDrawsTheGridViewNotTheRectangles) {
    // Cells that are on and off plus a drag in progress. The expected list is made by
    // BuildPrimitives, so the case checks that the pass hands the grid on unchanged, not how the
    // grid looks.
    CMotionAreaHandler::View grid;
    grid.cells = {true, false, true};
    grid.rects = {Corners(0, 0, 15, 15), Corners(16, 0, 31, 15), Corners(32, 0, 47, 15)};
    grid.dragging = true;
    grid.dragStart = QPoint(40, 40);
    grid.dragCur = QPoint(90, 70);
    Shapes shapes = FreeShapes(1);
    shapes.rects[0] = Corners(16, 16, 64, 64);
    shapes.selected = 0;
    OverlayPrimitives expected;
    CMotionAreaHandler::BuildPrimitives(grid, expected);
    // Without this, two empty lists would compare equal and the case would prove nothing.
    ASSERT_FALSE(expected.empty());
    OverlayPrimitives out;
    EXPECT_FALSE(CStreamPreviewDrawPass::Build(shapes, grid, out));
    EXPECT_EQ(Text(expected), Text(out));

    // Any other mode ignores the grid.
    shapes.mode = 3;
    CStreamPreviewDrawPass::Build(shapes, grid, out);
    // Entry 0 is still set and selected from above, which gives 8 handles + 1 outline + 1 fill.
    EXPECT_EQ(10u, out.size()) << "the selected mask's handles and outline and its fill: " << Text(out);
}

TEST(StreamPreviewDrawPass, HandlesLieOutsideTheRectangleWhicheverWayItIsStored) {
    // The same rectangle, 10 to 30 across and 20 to 40 down, stored from each of its four corners.
    const QRect stored[] = {Corners(10, 20, 30, 40), Corners(30, 20, 10, 40), Corners(10, 40, 30, 20),
                            Corners(30, 40, 10, 20)};
    for (const QRect& rect : stored) {
        // Leaves out the one-pixel border, here giving 11 to 29 by 21 to 39, so a handle may touch
        // the edge without failing.
        const QRect inside = rect.normalized().adjusted(1, 1, -1, -1);
        const OverlayPrimitives handles = Handles(rect);
        ASSERT_EQ(8u, handles.size());
        for (const SOverlayPrimitive& h : handles) {
            // Built from two points, a QRect includes both, so a width of 5 means corners 4 apart.
            // Normalising accepts handles given from either corner.
            const QRect square = QRect(h.from, h.to).normalized();
            EXPECT_EQ(5, square.width()) << Text({h});
            EXPECT_FALSE(square.adjusted(1, 1, -1, -1).intersects(inside))
                << "handle " << Text({h}) << " inside " << rect.left() << "," << rect.top() << "," << rect.right()
                << "," << rect.bottom();
            EXPECT_EQ(255, h.blue);
            EXPECT_EQ(SOverlayPrimitive::Fill, h.kind);
        }
    }
}

}  // namespace stream_preview_draw_pass_test

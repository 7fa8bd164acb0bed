// The motion grid of the settings preview as rules: cells toggled by
// rectangles of cells and what a frame draws of them, without a widget.
#include <algorithm>
#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include <QPoint>
#include <QRect>
#include <QVector>

#include <gtest/gtest.h>

#include "StreamConfig/CMotionAreaHandler.h"

namespace {

// Cells are numbered row by row, so cell (row, column) has index row * 22 + column: (2, 5) is 49.
// The tests hand the same count to SetGridInfo, and 22 columns of 16 pixels fill the x range 0 to
// 351.
const int kGridColumns = 22;

// Cell indices of the block between two cells, row by row.
std::set<int> GridBlock(int r0, int c0, int r1, int c1) {
    // Both end cells belong to the block, and the first must not lie below or right of the second,
    // or the set stays empty. GridBlock(1, 2, 3, 4) gives 24 to 26, 46 to 48 and 68 to 70.
    std::set<int> cells;
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            cells.insert(r * kGridColumns + c);
        }
    }
    return cells;
}

// Reads the handler's state back as a set of indices, so a test can compare it directly with
// GridBlock or a literal set.
std::set<int> SelectedGridCells(const CMotionAreaHandler& grid) {
    QVector<bool> cells;
    grid.GetCellInfo(cells);
    std::set<int> selected;
    for (int i = 0; i < cells.size(); ++i) {
        if (cells[i]) {
            selected.insert(i);
        }
    }
    return selected;
}

// Call this after SetGridInfo, which clears the cells. Each index must be below rows * 22, since
// the vector is written without a range check here.
void SelectGridCells(CMotionAreaHandler& grid, int rows, const std::set<int>& selected) {
    QVector<bool> cells(rows * kGridColumns, false);
    for (int i : selected) {
        cells[i] = true;
    }
    grid.SetCellInfo(cells);
}

// The centre of cell (row, column) of a grid of 16-pixel cells.
QPoint GridCellCentre(int row, int column) { return QPoint(column * 16 + 8, row * 16 + 8); }

// Takes inclusive corners, unlike the QRect constructor that takes a width and height. Corners 0
// and 351 give a width of 352.
QRect GridCorners(int left, int top, int right, int bottom) {
    QRect rect;
    rect.setCoords(left, top, right, bottom);
    return rect;
}

// The state of the cell under the press decides for the whole block: every cell in it is set to
// the opposite of that one state, not flipped one by one.
TEST(MotionAreaHandlerTest, APressAndReleaseSetTheBlockToTheOppositeOfTheStartCell) {
    struct Gesture {
        const char* name;
        int rows;
        std::set<int> before;
        QPoint press;
        QPoint release;
        std::set<int> after;
    };
    // Row index of the last of 15 rows, where a release at y = 300 has to end.
    const int ntscLast = 14;
    // Cell (5, 5) lies outside the dragged block (1, 1) to (3, 3) and must survive, while the
    // selected cell (2, 3) inside it is cleared.
    std::set<int> clearedAround = {5 * kGridColumns + 5};
    // Cell (2, 2) is already selected before this drag and stays so, which flipping each cell
    // would get wrong.
    std::set<int> filled = GridBlock(0, 0, 2, 2);
    // clang-format off
    const std::vector<Gesture> gestures = {
        {"a click selects one cell", 18, {}, GridCellCentre(1, 1), GridCellCentre(1, 1) + QPoint(3, 4),
         {1 * kGridColumns + 1}},
        {"a click clears a selected cell", 18, {1 * kGridColumns + 1}, QPoint(16, 16), QPoint(31, 31), {}},
        {"a drag from a selected cell clears the block, clear cells included", 18,
         {1 * kGridColumns + 1, 2 * kGridColumns + 3, 5 * kGridColumns + 5}, GridCellCentre(1, 1),
         GridCellCentre(3, 3), clearedAround},
        {"a drag from a clear cell selects the block", 18, {2 * kGridColumns + 2}, GridCellCentre(0, 0),
         GridCellCentre(2, 2), filled},
        {"top-left to bottom-right", 18, {}, GridCellCentre(1, 2), GridCellCentre(3, 4), GridBlock(1, 2, 3, 4)},
        {"bottom-right to top-left covers the same cells", 18, {}, GridCellCentre(3, 4), GridCellCentre(1, 2),
         GridBlock(1, 2, 3, 4)},
        {"a release below the NTSC grid ends in its last row", 15, {}, QPoint(5, 5), QPoint(5, 300),
         GridBlock(0, 0, ntscLast, 0)},
        {"a release right of the grid ends in its last column", 18, {}, GridCellCentre(4, 19), QPoint(900, 70),
         GridBlock(4, 19, 4, 21)},
        {"a release above and left of the grid ends in the first cell", 18, {}, GridCellCentre(2, 2),
         QPoint(-40, -40), GridBlock(0, 0, 2, 2)},
        {"a press outside every cell starts no drag", 18, {3}, QPoint(360, 20), GridCellCentre(0, 3), {3}},
        {"a press below the NTSC grid starts no drag", 15, {}, QPoint(20, 250), GridCellCentre(1, 1), {}},
    };
    // clang-format on
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.name);
        CMotionAreaHandler grid(nullptr);
        // The height follows the row count, 287 as bottom edge for 18 rows and 239 for 15, so
        // cells are always 16 pixels high and GridCellCentre holds.
        grid.SetGridInfo(GridCorners(0, 0, 351, g.rows * 16 - 1), g.rows, kGridColumns);
        SelectGridCells(grid, g.rows, g.before);
        // A move before any press must neither start a drag nor change a cell.
        grid.DragMove(g.press);
        grid.DragBegin(g.press);
        // The cells stand still while the mouse moves.
        for (const QPoint& step : {g.press + QPoint(40, 0), g.release, QPoint(1000, 1000)}) {
            // The last move goes to (1000, 1000), so the block expected below can only come from
            // the point passed to DragEnd, not from the last move.
            grid.DragMove(step);
            EXPECT_EQ(g.before, SelectedGridCells(grid));
        }
        // A release outside the grid is pulled to the nearest cell: (900, 70) ends in row 4,
        // column 21, and (-40, -40) in cell 0.
        grid.DragEnd(g.release);
        EXPECT_EQ(g.after, SelectedGridCells(grid));
        // A release without a drag changes nothing.
        grid.DragEnd(g.press);
        // Were the drag still active, this second release at the press point would change the
        // start cell again.
        EXPECT_EQ(g.after, SelectedGridCells(grid));
    }
}

TEST(MotionAreaHandlerTest, TheGridSizeSetsTheCellsAndClearsThem) {
    struct Size {
        QRect grid;
        int rows;
        QRect firstCell;
        QRect lastCell;
    };
    // clang-format off
    const Size sizes[] = {
        {GridCorners(0, 0, 351, 287), 18, GridCorners(0, 0, 15, 15),  GridCorners(336, 272, 351, 287)},
        {GridCorners(0, 0, 351, 239), 15, GridCorners(0, 0, 15, 15),  GridCorners(336, 224, 351, 239)},
        // 350 / 22 leaves 15-pixel cells and a last column of 35.
        {GridCorners(0, 0, 349, 287), 18, GridCorners(0, 0, 14, 15),  GridCorners(315, 272, 349, 287)},
        {GridCorners(0, 0, 351, 299), 18, GridCorners(0, 0, 15, 15),  GridCorners(336, 272, 351, 299)},
    };
    // clang-format on
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.grid.width());
        CMotionAreaHandler grid(nullptr);
        // Starts from a fully selected grid so the next SetGridInfo has something to clear. The
        // first case sets the very same size again and must still clear it.
        grid.SetGridInfo(GridCorners(0, 0, 351, 287), 18, kGridColumns);
        grid.SetAllCellEnable(true);
        grid.SetGridInfo(s.grid, s.rows, kGridColumns);
        // Three set flags go in to show that GetCellInfo replaces both the length and the contents
        // of the vector it is given.
        QVector<bool> cells(3, true);
        grid.GetCellInfo(cells);
        EXPECT_EQ(QVector<bool>(s.rows * kGridColumns, false), cells);
        EXPECT_EQ(0, grid.GetCellPosition(s.firstCell.topLeft()));
        EXPECT_EQ(0, grid.GetCellPosition(s.firstCell.bottomRight()));
        // The pixel right of the first cell belongs to cell 1: x = 16 with 16-pixel cells, x = 15
        // when the width is 350.
        EXPECT_EQ(1, grid.GetCellPosition(s.firstCell.topRight() + QPoint(1, 0)));
        const int last = s.rows * kGridColumns - 1;
        // The last row and column take the remainder of the division. 300 / 18 leaves 16-pixel
        // rows, so the last one starts at 17 * 16 = 272 and runs to 299.
        EXPECT_EQ(last, grid.GetCellPosition(s.lastCell.topLeft()));
        EXPECT_EQ(last, grid.GetCellPosition(s.lastCell.bottomRight()));
        // One pixel past the grid is no cell here; a position is not pulled back inside as the end
        // of a drag is.
        EXPECT_EQ(-1, grid.GetCellPosition(s.lastCell.bottomRight() + QPoint(1, 0)));
        EXPECT_EQ(-1, grid.GetCellPosition(s.lastCell.bottomRight() + QPoint(0, 1)));
        grid.SetAllCellEnable(true);
        OverlayPrimitives drawn;
        grid.DrawRectWithOpenGL(drawn);
        // Stops the test on a wrong count, since front() and back() need a list that is not empty.
        ASSERT_EQ(static_cast<size_t>(last + 1), drawn.size());
        EXPECT_EQ(s.firstCell.topLeft(), drawn.front().from);
        EXPECT_EQ(s.firstCell.bottomRight(), drawn.front().to);
        EXPECT_EQ(s.lastCell.topLeft(), drawn.back().from);
        EXPECT_EQ(s.lastCell.bottomRight(), drawn.back().to);
    }
}

// Expected entries have from at the top left and to at the bottom right, so a drag made up or left
// must come out with its corners put in order.
SOverlayPrimitive GridPrimitive(SOverlayPrimitive::Kind kind, QRect corners, int red, int green) {
    SOverlayPrimitive p;
    p.kind = kind;
    p.from = corners.topLeft();
    p.to = corners.bottomRight();
    p.red = red;
    p.green = green;
    p.width = 1;
    return p;
}

// The order of the list matters: selected cells by rising index, then the drag's outline, then its
// fill. The drag's outline is red only if a cell was drawn before it.
TEST(MotionAreaHandlerTest, AFrameDrawsTheSelectedCellsAndTheDrag) {
    const SOverlayPrimitive::Kind outline = SOverlayPrimitive::Outline;
    const SOverlayPrimitive::Kind fill = SOverlayPrimitive::Fill;
    struct Frame {
        const char* name;
        std::set<int> selected;
        // The press and to points are used only when this is set.
        bool drag;
        QPoint press;
        QPoint to;
        OverlayPrimitives expected;
    };
    // clang-format off
    const std::vector<Frame> frames = {
        {"nothing selected, no drag", {}, false, {}, {}, {}},
        {"selected cells in row order, red, 1 pixel", {2 * kGridColumns + 5, 3, 1 * kGridColumns}, false, {}, {},
         {GridPrimitive(outline, GridCorners(48, 0, 63, 15), 255, 0),
          GridPrimitive(outline, GridCorners(0, 16, 15, 31), 255, 0),
          GridPrimitive(outline, GridCorners(80, 32, 95, 47), 255, 0)}},
        {"a drag up and left, outlined in the cells' red, then filled green", {3}, true, QPoint(100, 100),
         QPoint(20, 30),
         {GridPrimitive(outline, GridCorners(48, 0, 63, 15), 255, 0),
          GridPrimitive(outline, GridCorners(20, 30, 100, 100), 255, 0),
          GridPrimitive(fill, GridCorners(20, 30, 100, 100), 0, 255)}},
        {"a drag without cells keeps the green set last", {}, true, QPoint(10, 200), QPoint(60, 150),
         {GridPrimitive(outline, GridCorners(10, 150, 60, 200), 0, 255),
          GridPrimitive(fill, GridCorners(10, 150, 60, 200), 0, 255)}},
    };
    // clang-format on
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.name);
        CMotionAreaHandler grid(nullptr);
        grid.SetGridInfo(GridCorners(0, 0, 351, 287), 18, kGridColumns);
        SelectGridCells(grid, 18, f.selected);
        if (f.drag) {
            grid.DragBegin(f.press);
            grid.DragMove(f.to);
        }
        // The list starts with a stale entry to show that drawing replaces the contents instead of
        // appending.
        OverlayPrimitives drawn = {GridPrimitive(fill, GridCorners(1, 1, 2, 2), 9, 9)};
        grid.DrawRectWithOpenGL(drawn);
        EXPECT_EQ(f.expected, drawn);
        // The same pass again gives the same list in the same storage.
        const SOverlayPrimitive* storage = drawn.data();
        // An unchanged capacity and data pointer after the second pass show that repeated frames
        // do not allocate anew.
        const size_t capacity = drawn.capacity();
        grid.DrawRectWithOpenGL(drawn);
        EXPECT_EQ(f.expected, drawn);
        EXPECT_EQ(capacity, drawn.capacity());
        if (!drawn.empty()) {
            EXPECT_EQ(storage, drawn.data());
        }
        // The release ends the drag: no green any more.
        grid.DragEnd(f.to);
        grid.DrawRectWithOpenGL(drawn);
        for (const SOverlayPrimitive& p : drawn) {
            EXPECT_EQ(SOverlayPrimitive::Outline, p.kind);
            EXPECT_EQ(0, p.green);
        }
    }
}

TEST(MotionAreaHandlerTest, TheCellsKeepTheGridsCountWhateverVectorTheyAreGiven) {
    struct Given {
        const char* name;
        int gridRows;
        int vectorCells;
    };
    // clang-format off
    const Given cases[] = {
        {"built for NTSC, grid set for PAL: the missing rows stay clear", 18, 15 * kGridColumns},
        {"built for PAL, grid set for NTSC: the extra rows are ignored",  15, 18 * kGridColumns},
        {"empty",                                                         18, 0},
        {"exact",                                                         15, 15 * kGridColumns},
    };
    // clang-format on
    for (const Given& c : cases) {
        SCOPED_TRACE(c.name);
        CMotionAreaHandler grid(nullptr);
        grid.SetGridInfo(GridCorners(0, 0, 351, c.gridRows * 16 - 1), c.gridRows, kGridColumns);
        // With 330 flags for 396 cells, indices 330 to 395 stay clear; with 396 flags for 330
        // cells, only the first 330 count.
        grid.SetCellInfo(QVector<bool>(c.vectorCells, true));
        QVector<bool> cells;
        grid.GetCellInfo(cells);
        const int count = c.gridRows * kGridColumns;
        ASSERT_EQ(count, cells.size());
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(i < c.vectorCells, cells[i]) << i;
        }
        OverlayPrimitives drawn;
        grid.DrawRectWithOpenGL(drawn);
        ASSERT_EQ(static_cast<size_t>(std::min(count, c.vectorCells)), drawn.size());
        for (const SOverlayPrimitive& p : drawn) {
            // No outline may reach below the grid, so y stays at or under 239 for 15 rows even
            // when 18 rows of flags were given.
            EXPECT_LE(p.to.y(), c.gridRows * 16 - 1);
        }
    }
}

// The drawing runs on the player's display thread while the GUI thread
// releases drags: every frame shows a release whole or not at all.
TEST(MotionAreaHandlerTest, AFrameOnAnotherThreadNeverSeesHalfARelease) {
    // Both threads use this one handler and the test takes no lock, so keeping a release and a
    // frame apart is up to the handler.
    CMotionAreaHandler grid(nullptr);
    grid.SetGridInfo(GridCorners(0, 0, 351, 287), 18, kGridColumns);
    // Each drag below covers the whole grid, so a frame may show 0 or 396 cells; any count between
    // means half a release was seen.
    const size_t all = 18 * kGridColumns;
    std::atomic<bool> releasing{true};
    std::atomic<int> partial{0};
    std::atomic<int> frames{0};
    std::thread display([&] {
        OverlayPrimitives drawn;
        // At least a few frames after the last release, however the two
        // threads are scheduled.
        for (int after = 0; after < 50;) {
            grid.DrawRectWithOpenGL(drawn);
            // The corners of a 16-pixel cell are inclusive and lie 15 apart, as in (336, 272) to
            // (351, 287), which is how cells are told from other outlines.
            size_t cells = 0;
            for (const SOverlayPrimitive& p : drawn) {
                // Cells only, not the drag's own outline.
                cells += p.kind == SOverlayPrimitive::Outline && p.to - p.from == QPoint(15, 15) ? 1 : 0;
            }
            if (cells != 0 && cells != all) {
                ++partial;
            }
            ++frames;
            // Frames count towards the 50 only once the flag is down, so the loop outlasts the
            // releases.
            after += releasing ? 0 : 1;
        }
    });
    // The round count must be even: round 0 selects all cells, round 1 clears them, and so on, so
    // the grid ends empty as checked last.
    for (int round = 0; round < 400; ++round) {
        // Whole-grid drags, one selecting and the next clearing every cell.
        grid.DragBegin(QPoint(0, 0));
        grid.DragEnd(QPoint(351, 287));
    }
    // Must come before the join, or the display thread would never leave its loop.
    releasing = false;
    display.join();
    EXPECT_EQ(0, partial.load());
    EXPECT_GE(frames.load(), 50);
    EXPECT_TRUE(SelectedGridCells(grid).empty());
}

}  // namespace

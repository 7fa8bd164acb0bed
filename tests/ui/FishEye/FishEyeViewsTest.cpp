/*
 * Checks which of a frame's twelve views a cut mode uses, where they sit, what they paint and how
 * their stored PTZ data is read and written. Expand() is the usual way in: the controller puts the
 * mode's views into the grid, then starts them, and the tests read the grid and the dynamic
 * properties left on each view. View mode, selected view, camera and cut panel are set through
 * static ViewWidget calls, so they belong to no single view and outlive a test that does not put
 * them back.
 */
#include "ui/FishEyeFixture.h"

#include <QGridLayout>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <memory>
#include <set>
#include <vector>

#include "FishEye/ViewBorder.h"
#include "Public/Base/CTimerFactory.h"
#include "Zul.h"

namespace {

using kelotest::FishEyeState;

// A frame with its twelve views and a layout controller, shown at 900 x 700
// without a decoder port: the views lay out but draw nothing.
class FishEyeViewsTest : public ::testing::Test {
protected:
    // The state comes first and the view mode is set before the frame and its controller are
    // built, the same order the stored data test repeats by hand.
    void SetUp() override {
        m_state = std::make_unique<FishEyeState>();
        ViewWidget::setViewMode(QStringLiteral("preview"));
        m_frame = std::make_unique<ViewBorder>(nullptr);
        m_frame->resize(900, 700);
        m_controller = new ViewController(m_frame.get());
    }
    void TearDown() override {
        // The frame goes before the state: closing it writes the stored view data, which the last
        // test reads back through m_state.
        m_frame.reset();
        m_state.reset();
    }

    ViewWidget* View(int n) const { return m_frame->getViewWidget(static_cast<ViewBorder::FISH_WINDOW_NO>(n)); }
    static std::vector<int> Numbers(const QList<ViewWidget*>& views) {
        std::vector<int> numbers;
        for (ViewWidget* view : views) {
            numbers.push_back(view->number());
        }
        return numbers;
    }
    // Row, column and spans of each view in the grid, in list order; a view
    // outside the grid gives {-1}.
    std::vector<std::vector<int>> Cells(const QList<ViewWidget*>& views) const {
        std::vector<std::vector<int>> cells;
        QGridLayout* grid = m_frame->getMainLayout();
        for (ViewWidget* view : views) {
            const int index = grid->indexOf(view);
            if (index < 0) {
                cells.push_back({-1});
                continue;
            }
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            cells.push_back({row, column, rowSpan, columnSpan});
        }
        return cells;
    }
    // Lays a mode out and starts it, as two calls that need the same mode and the same list. The
    // check is an EXPECT because an ASSERT cannot be used in a function that returns a value. The
    // views come back in the mode's own order, not by number alone.
    QList<ViewWidget*> Expand(int mode) {
        const QList<ViewWidget*> views = m_controller->setCutMode(mode, -1, false);
        EXPECT_TRUE(m_controller->setFishExpland(mode, views));
        return views;
    }
    // Renders the widget afresh at every call and works on a hidden one, so a colour change shows
    // without a repaint or a window.
    static QColor Pixel(QWidget* widget, int x, int y) { return widget->grab().toImage().pixelColor(x, y); }

    // Declared before m_frame, so it is destroyed after it even where TearDown() does not get to
    // run.
    std::unique_ptr<FishEyeState> m_state;
    std::unique_ptr<ViewBorder> m_frame;
    ViewController* m_controller = nullptr;
};

TEST_F(FishEyeViewsTest, ANewFrameHasTwelveHiddenViewsAndTheViewsPaintTheirFrames) {
    ASSERT_EQ(12, m_frame->getWidgetList().size());
    for (int n = 0; n < 12; ++n) {
        EXPECT_EQ(QString::number(n), View(n)->objectName());
        EXPECT_TRUE(View(n)->isHidden());
        EXPECT_FALSE(View(n)->property("FLOAT").toBool());
        EXPECT_TRUE(View(n)->showWidget()->testAttribute(Qt::WA_NativeWindow)) << "the library draws by handle";
    }
    EXPECT_EQ(nullptr, m_frame->floatView());

    ViewWidget* view = View(3);
    // At 60 x 40 the last pixel is (59, 39). The samples are the middle for the background, and
    // the left edge and a corner for the border.
    view->resize(60, 40);
    EXPECT_EQ(QColor("#313131"), Pixel(view, 30, 20)) << "a view that never started";
    EXPECT_EQ(QColor("#232323"), Pixel(view, 0, 20));
    EXPECT_EQ(QColor("#232323"), Pixel(view, 59, 39));

    // Selection is by view number and shared: naming 3 turns that view's border red and leaves the
    // others as they were.
    ViewWidget::setSelected(3);
    EXPECT_EQ(QColor(Qt::red), Pixel(view, 0, 20));
    EXPECT_EQ(QColor(Qt::red), Pixel(view, 59, 5));
    View(4)->resize(60, 40);
    EXPECT_EQ(QColor("#232323"), Pixel(View(4), 0, 20)) << "only the selected view is red";

    // The floating view is gray, even when it is the selected one.
    view->setFloat(true);
    EXPECT_EQ(QColor(Qt::gray), Pixel(view, 0, 20));
    // No view has the number -1, so this clears the selection, for the check below and for later
    // tests.
    ViewWidget::setSelected(-1);
    EXPECT_EQ(QColor(Qt::gray), Pixel(view, 0, 20));
}

TEST_F(FishEyeViewsTest, TheFloatingViewPopsUpOnlyStrictlyInsideItsCentredPlace) {
    Expand(CutModeWidget::CELL_C_4F);
    ViewWidget* floating = m_frame->floatView();
    ASSERT_EQ(View(0), floating);
    ASSERT_EQ(QSize(300, 300), floating->size());
    floating->hide();
    // In the 900 x 700 frame the 300 x 300 view is centred at ((900 - 300) / 2, (700 - 300) / 2) =
    // (300, 200) and reaches to x = 600 and y = 500. The first three pointers lie exactly on its
    // left, bottom and right edge and do not count as inside; (301, 201) is one pixel in from the
    // corner.
    const struct {
        QPoint pointer;
        bool shows;
    } cases[] = {{{300, 250}, false}, {{450, 500}, false}, {{600, 250}, false}, {{301, 201}, true}};
    for (const auto& c : cases) {
        floating->hide();
        // Moved away first, so that finding it at (300, 200) proves handleFloat() placed it and
        // not an earlier layout.
        floating->move(100, 100);
        m_frame->handleFloat(c.pointer);
        // The frame is not shown in this test, so isVisible() would be false throughout;
        // isVisibleTo() asks whether the view would show along with the frame.
        EXPECT_EQ(c.shows, floating->isVisibleTo(m_frame.get())) << c.pointer.x() << "," << c.pointer.y();
        if (c.shows) {
            EXPECT_EQ(QPoint(300, 200), floating->pos());
        }
    }
    // Leaving the floating view hides it again.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(floating, &leave);
    EXPECT_FALSE(floating->isVisibleTo(m_frame.get()));
}

TEST_F(FishEyeViewsTest, OutlinesShowOnlyOnTheRoundPictureAndPanoramaForFiveSecondsAfterTheLastCall) {
    // From here time stands still until AdvanceClock() moves it, which lets the test stop one
    // millisecond short of the limit.
    ZUL_Clock_SetManual(1700000000000LL);
    ViewWidget* view = View(2);
    for (const int type : {MOVRA4_FEC_PTZ, MOVRA4_FEC_PANORAMA_OFFSET}) {
        // The correction type is read from this property, so setting it is enough to make the view
        // pass for a PTZ view, a panorama or the round picture (0).
        view->setProperty("FECCORRECTTYPE", type);
        view->startExpandGraphics();
        EXPECT_FALSE(view->outlinesShown()) << type;
    }
    for (const int type : {0, MOVRA4_FEC_PANORAMA}) {
        view->setProperty("FECCORRECTTYPE", type);
        view->startExpandGraphics();
        EXPECT_TRUE(view->outlinesShown()) << type;
        CTimerFactory::AdvanceClock(3000);
        // Called again at 3000 ms, which restarts the wait. At 3000 + 4999 = 7999 ms the outlines
        // are still there, well past 5000 ms from the first call, and at 8000 ms they are gone.
        view->startExpandGraphics();
        CTimerFactory::AdvanceClock(4999);
        EXPECT_TRUE(view->outlinesShown()) << "kept 5000 ms from the second call";
        CTimerFactory::AdvanceClock(1);
        EXPECT_FALSE(view->outlinesShown());
    }
    // The clock is not part of the fixture, so the real one has to be put back for the tests that
    // follow.
    ZUL_Clock_UseReal();
}

// The table of the 28 modes: name, mounting, views, grid cells with spans,
// and correction types.
TEST_F(FishEyeViewsTest, EveryModeLaysOutItsViewsWithTheirCellsAndTypes) {
    using Cell = std::vector<int>;
    // Each cell is {row, column, row span, column span}, in the order of the mode's views.
    const std::vector<Cell> one{{0, 0, 1, 1}};
    const std::vector<Cell> twoRows{{0, 0, 1, 2}, {1, 0, 1, 2}};
    const std::vector<Cell> four{{0, 0, 1, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 1, 1}};
    // The first view takes the whole top row across three columns, and six more fill two rows of
    // three under it.
    const std::vector<Cell> seven{{0, 0, 1, 3}, {1, 0, 1, 1}, {1, 1, 1, 1}, {1, 2, 1, 1},
                                  {2, 0, 1, 1}, {2, 1, 1, 1}, {2, 2, 1, 1}};
    std::vector<Cell> nine;
    // Filled row by row: i = 5 gives row 5 / 3 = 1 and column 5 % 3 = 2.
    for (int i = 0; i < 9; ++i) {
        nine.push_back({i / 3, i % 3, 1, 1});
    }
    // The first view of a floating mode is outside the grid, so the others start at row 0 as if it
    // were not there.
    const std::vector<Cell> float2{{-1}, {0, 0, 1, 1}, {1, 0, 1, 1}};
    const std::vector<Cell> float4{{-1}, {0, 0, 1, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 1, 1}};
    const std::vector<int> nineViews{2, 3, 4, 5, 6, 7, 8, 9, 10};
    const int P = MOVRA4_FEC_PTZ, R = MOVRA4_FEC_PANORAMA, O = MOVRA4_FEC_PANORAMA_OFFSET;
    // Both nine-view lists use views 2 to 10 and differ only in the first type. In `w9` view 2
    // carries type 0, the round picture, although in the other modes it is the panorama; a view's
    // number therefore does not fix its type.
    const std::vector<int> r9{R, P, P, P, P, P, P, P, P}, w9{0, P, P, P, P, P, P, P, P};
    const struct {
        int mode;
        const char* name;
        int mounting;
        std::vector<int> views;
        std::vector<Cell> cells;
        std::vector<int> types;
    } table[] = {
        {0, "CELL_C", 3, {0}, one, {0}},
        {1, "CELL_V_C", 3, {1}, one, {O}},
        {2, "CELL_R_C", 3, {2}, one, {R}},
        {3, "CELL_R_2Q", 3, {2, 3}, twoRows, {R, P}},
        {4, "CELL_R_4Q", 3, {2, 3, 4, 5}, four, {R, P, P, P}},
        {5, "CELL_R_7Q", 3, {2, 3, 4, 5, 6, 7, 8}, seven, {R, P, P, P, P, P, P}},
        {6, "CELL_R_9Q", 3, nineViews, nine, r9},
        {7, "CELL_C_2F", 3, {0, 3, 4}, float2, {0, P, P}},
        {8, "CELL_C_4F", 3, {0, 3, 4, 5, 6}, float4, {0, P, P, P, P}},
        {9, "CELL_L_A_4Q", 3, {0, 3, 4, 5}, four, {0, P, P, P}},
        {10, "CELL_C_9Q", 3, nineViews, nine, w9},
        {11, "WALL_C", 1, {0}, one, {0}},
        {12, "WALL_L_R_1Q", 1, {2}, one, {R}},
        {13, "WALL_L_R_4Q", 1, {2, 3, 4, 5}, four, {R, P, P, P}},
        {14, "WALL_L_R_9Q", 1, nineViews, nine, r9},
        {15, "WALL_C_4F", 1, {0, 3, 4, 5, 6}, float4, {0, P, P, P, P}},
        {16, "WALL_L_A_4Q", 1, {0, 3, 4, 5}, four, {0, P, P, P}},
        {17, "WALL_C_9Q", 1, nineViews, nine, w9},
        {18, "TABLE_C", 2, {0}, one, {0}},
        {19, "TABLE_V_C", 2, {1}, one, {O}},
        {20, "TABLE_R_C", 2, {2}, one, {R}},
        {21, "TABLE_R_2Q", 2, {2, 3}, twoRows, {R, P}},
        {22, "TABLE_R_4Q", 2, {2, 3, 4, 5}, four, {R, P, P, P}},
        {23, "TABLE_R_7Q", 2, {2, 3, 4, 5, 6, 7, 8}, seven, {R, P, P, P, P, P, P}},
        {24, "TABLE_R_9Q", 2, nineViews, nine, r9},
        {25, "TABLE_C_4F", 2, {0, 3, 4, 5, 6}, float4, {0, P, P, P, P}},
        {26, "TABLE_L_A_4Q", 2, {0, 3, 4, 5}, four, {0, P, P, P}},
        {27, "TABLE_C_9Q", 2, nineViews, nine, w9},
    };
    ASSERT_EQ(28u, sizeof(table) / sizeof(table[0]));
    // All modes run in turn on one frame, so each row also checks that the mode before it was
    // cleared away. Mode 9 after mode 8, for example, has to bring view 0 back from floating into
    // the grid.
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(QLatin1String(row.name), ViewController::getFECPLACETYPEString(row.mode));
        EXPECT_EQ(row.mounting, ViewController::getFECPLACETYPE(row.mode));
        const QList<ViewWidget*> views = Expand(row.mode);
        EXPECT_EQ(row.views, Numbers(views));
        EXPECT_EQ(row.cells, Cells(views));
        std::vector<int> types;
        for (int k = 0; k < views.size(); ++k) {
            types.push_back(views[k]->property("FECCORRECTTYPE").toInt());
            // The key counts from 1 and WIN_ID from 0: the second view of mode 4 has the key
            // "CELL_R_4Q__2" and the WIN_ID 1. The stored PTZ data is looked up under the same
            // key.
            EXPECT_EQ(QString::fromLatin1(row.name) + "__" + QString::number(k + 1),
                      views[k]->property("KEY_DATA").toString());
            EXPECT_EQ(k, views[k]->property("WIN_ID").toInt());
            EXPECT_EQ(row.mode, views[k]->property("CUT_MODE").toInt());
            EXPECT_TRUE(views[k]->property("isDisplay").toBool());
        }
        EXPECT_EQ(row.types, types);
        const bool floats = row.cells.front() == Cell{-1};
        EXPECT_EQ(floats ? View(0) : nullptr, m_frame->floatView());
        int shown = 0;
        // Counted over all twelve views, so one left showing by the previous mode would make the
        // number too high.
        for (ViewWidget* view : m_frame->getWidgetList()) {
            shown += view->isVisibleTo(m_frame.get()) ? 1 : 0;
        }
        EXPECT_EQ(static_cast<int>(row.views.size()), shown) << "the floating view shows under the grid";
    }
    // Beyond the table: nothing laid out and nothing started.
    EXPECT_TRUE(m_controller->setCutMode(28, -1, false).isEmpty());
    EXPECT_EQ(0, m_frame->getMainLayout()->count());
    EXPECT_FALSE(m_controller->setFishExpland(28, {}));
    // The two lookups do not fail past the table but fall back to the name and mounting of mode
    // 11. A caller cannot tell from them that the mode is unknown; the empty list from
    // setCutMode() says so.
    EXPECT_EQ(QStringLiteral("WALL_C"), ViewController::getFECPLACETYPEString(28));
    EXPECT_EQ(1, ViewController::getFECPLACETYPE(28));
    // A list that does not match the mode starts nothing.
    EXPECT_FALSE(EXPLAND_FUNC::expandFishEye(4, m_controller->modeTable(), {View(2)}));
}

TEST_F(FishEyeViewsTest, AfterAFloatingModeTheRoundPictureGoesBackIntoTheGridAtItsOwnSize) {
    Expand(CutModeWidget::CELL_C_4F);
    // Floating pins the view to 300 x 300 through its minimum size. Were that left in place, the
    // grid of the next mode could not shrink its cell below it, hence the size limits checked
    // further down.
    ASSERT_EQ(QSize(300, 300), View(0)->minimumSize());
    const QList<ViewWidget*> views = Expand(CutModeWidget::CELL_L_A_4Q);
    EXPECT_EQ((std::vector<std::vector<int>>{{0, 0, 1, 1}}), Cells({View(0)}));
    EXPECT_EQ(QSize(0, 0), View(0)->minimumSize());
    EXPECT_EQ(QSize(10000, 10000), View(0)->maximumSize());
    EXPECT_FALSE(View(0)->property("FLOAT").toBool());
    EXPECT_EQ(nullptr, m_frame->floatView());
    // View 6 belongs to CELL_C_4F (0, 3, 4, 5, 6) but not to CELL_L_A_4Q (0, 3, 4, 5).
    EXPECT_FALSE(View(6)->property("isDisplay").toBool()) << "a view the new mode leaves out";
    EXPECT_EQ(4, views.size());
}

TEST_F(FishEyeViewsTest, DoubleClickEnlargesOneViewAndRestoresTheLayout) {
    ViewWidget::setCutModeWidget(nullptr);
    CutModeWidget panel(nullptr);
    panel.setViewController(m_controller);
    // The views reach the panel through this static pointer, and `panel` is a local object, so the
    // pointer is cleared again at the end of the test, before the panel is destroyed.
    ViewWidget::setCutModeWidget(&panel);
    // Needed here, unlike in the layout tests: isVisible() is true only when the parents are shown
    // as well.
    m_frame->show();
    Expand(CutModeWidget::CELL_R_4Q);
    QTest::mouseDClick(View(4), Qt::LeftButton);
    EXPECT_TRUE(View(4)->isVisible());
    for (int n : {2, 3, 5}) {
        EXPECT_FALSE(View(n)->isVisible()) << n;
        // Hidden but still marked: isDisplay tells the views that merely made room from those the
        // mode does not use.
        EXPECT_TRUE(View(n)->property("isDisplay").toBool()) << "still part of the mode";
    }
    // The other three are taken out of the grid, not just hidden, so the second double click has
    // to put them back into it.
    EXPECT_EQ(1, m_frame->getMainLayout()->count());

    QTest::mouseDClick(View(4), Qt::LeftButton);
    for (int n : {2, 3, 4, 5}) {
        EXPECT_TRUE(View(n)->isVisible()) << n;
    }
    EXPECT_EQ(4, m_frame->getMainLayout()->count());

    // The only view of a mode stays as it is.
    Expand(CutModeWidget::CELL_C);
    QTest::mouseDClick(View(0), Qt::LeftButton);
    EXPECT_TRUE(View(0)->isVisible());
    EXPECT_EQ(1, m_frame->getMainLayout()->count());
    ViewWidget::setCutModeWidget(nullptr);
}

TEST_F(FishEyeViewsTest, StoredViewDataIsKeyedByKindCameraAndViewAndReadFromItsText) {
    ViewWidget::setCameraID(12);
    // The section is made of the view mode set in SetUp() and the camera number; the part after
    // the slash is the view's KEY_DATA.
    EXPECT_EQ(QStringLiteral("preview_FISH_DATA_12/CELL_R_4Q__2"),
              ViewController::ptzDataKey(12, QStringLiteral("CELL_R_4Q__2")));

    // The text is type, x, y, zoom and offset. With any other count, such as three or six fields,
    // the whole entry reads as zeros, the type included. With five fields each stands for itself:
    // in "512,,x,0.5,6.28319" the empty field and the "x" become 0 and the rest is kept.
    const struct {
        const char* text;
        int type;
        float x, y, zoom, offset;
    } texts[] = {
        {"256,0.3,0.6,0.25,0", 256, 0.3f, 0.6f, 0.25f, 0.0f},
        {"256,0.3,0.6", 0, 0, 0, 0, 0},
        {"512,,x,0.5,6.28319", 512, 0, 0, 0.5f, 6.28319f},
        {"1,2,3,4,5,6", 0, 0, 0, 0, 0},
    };
    for (const auto& t : texts) {
        const ViewController::PTZ_DATA data = ViewController::ptzDataFromText(QLatin1String(t.text));
        EXPECT_EQ(t.type, data.type) << t.text;
        EXPECT_FLOAT_EQ(t.x, data.x) << t.text;
        EXPECT_FLOAT_EQ(t.y, data.y) << t.text;
        EXPECT_FLOAT_EQ(t.zoom, data.zoom) << t.text;
        EXPECT_FLOAT_EQ(t.offset, data.offset) << t.text;
    }
    // Reading and writing give the same text back, so the floats are written short: 0.3 stays
    // "0.3" and does not grow the digits of its nearest float.
    EXPECT_EQ(QStringLiteral("256,0.3,0.6,0.25,0"),
              ViewController::ptzDataText(ViewController::ptzDataFromText("256,0.3,0.6,0.25,0")));
}

TEST_F(FishEyeViewsTest, ADefaultIsCopiedToTheViewAndWrittenWhenTheWindowCloses) {
    // The fixture's frame is closed first, so that its own write on closing cannot land in the ini
    // text prepared here.
    m_frame.reset();
    FishEyeState::Clear();
    m_state->WriteIni(
        "[DEFAULT_FISH_DATA]\nCELL_R_4Q__2=\"256,0.3,0.6,0.25,0\"\n"
        "[preview_FISH_DATA_12]\nCELL_R_4Q__3=\"256,0.7,0.2,0.5,0\"\nCELL_R_4Q__4=\"256,0.1\"\n");
    ViewWidget::setViewMode(QStringLiteral("preview"));
    ViewWidget::setCameraID(12);
    auto frame = std::make_unique<ViewBorder>(nullptr);
    auto* controller = new ViewController(frame.get());
    ViewController::PTZ_DATA data;
    // Camera 12 has no entry for this key, so the value comes from DEFAULT_FISH_DATA. The lookup
    // also copies it to the camera, which shows when the frame closes.
    ASSERT_TRUE(ViewController::getPtzDataFromConfig(12, QStringLiteral("CELL_R_4Q__2"), data));
    EXPECT_FLOAT_EQ(0.6f, data.y);
    ASSERT_TRUE(ViewController::getPtzDataFromConfig(12, QStringLiteral("CELL_R_4Q__3"), data));
    EXPECT_FLOAT_EQ(0.7f, data.x) << "its own entry wins";
    // The lookup succeeds even with neither an entry nor a default, and it overwrites `data`: x
    // was 0.7 from the call before and is 0 now. Asking leaves no entry behind for camera 13.
    ASSERT_TRUE(ViewController::getPtzDataFromConfig(13, QStringLiteral("CELL_R_4Q__3"), data));
    EXPECT_FLOAT_EQ(0.0f, data.x) << "another camera has nothing";
    EXPECT_FALSE(ViewController::ptzDataMap().contains(QStringLiteral("preview_FISH_DATA_13/CELL_R_4Q__3")));
    Q_UNUSED(controller);
    // Closing the frame is what writes the data; the values below are read only after it.
    frame.reset();

    EXPECT_EQ(QStringLiteral("256,0.3,0.6,0.25,0"),
              FishEyeConfigText(m_state->Value(QStringLiteral("preview_FISH_DATA_12/CELL_R_4Q__2"))));
    // "256,0.1" has two fields instead of five, so it was read as zeros, and it is written back
    // that way although no lookup asked for it.
    EXPECT_EQ(QStringLiteral("0,0,0,0,0"),
              FishEyeConfigText(m_state->Value(QStringLiteral("preview_FISH_DATA_12/CELL_R_4Q__4"))))
        << "a broken entry goes back as five zeros";
}

}  // namespace

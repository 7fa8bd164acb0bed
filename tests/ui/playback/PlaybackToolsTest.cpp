/*
 * Checks the drawing and mouse tools laid over a playback picture, first as bare geometry and then
 * on a playing window. The geometry tests hand a view to static functions and compare corners,
 * cells or the recorded drawing calls; one more has two threads publish and read views at once.
 * The window tests start window 0 on a simulated recorder, send it mouse events or call its slots,
 * and read the result from the simulator's call log, the toasts, the reported errors and the
 * operation log. Simulated time moves when a test steps it, so a state reached later is waited for
 * by stepping the clock until it shows.
 */
#include "PlaybackPageFixture.h"

#include "BusinessRelated/CErrorInfoMgr.h"
#include "ui/FishEyeFixture.h"
#include "FishEye/FishEyeDialog.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Slider/CSlider.h"
#include "playback/CPlaybackOverlay.h"
#include "playback/CSmartMenu.h"
#include "playback/CTagMenu.h"
#include "simctl/SimControl.h"
#include "sim/AdvanceClock.h"

#include <QActionGroup>
#include <QMouseEvent>
#include <QSignalSpy>

#include <atomic>
#include <cstdio>
#include <thread>

namespace playback_tools_test {

using Kelo7310::tagPermissionData;
using kelotest::AdvanceClockDuringCall;
using kelotest::PlaybackPageFixture;
using View = CPlaybackOverlay::View;
using Cell = CPlaybackOverlay::Cell;

// ---- the overlay's geometry ----

View ZoomView(double sx, double sy, double ex, double ey, int w, int h) {
    // The ends are fractions of the frame, 0 at the left or top and 1 at the right or bottom. The
    // cases below use -1, -1 for an end that is not set. Zoom is switched on here, so a case that
    // wants it off has to clear the flag itself.
    View view;
    view.region = {sx, sy, ex, ey};
    view.digitalZoom = true;
    view.width = w;
    view.height = h;
    return view;
}

// Fractions become drawing coordinates that run from -1 to 1 with y upwards: x = 2f - 1 and y = 1
// - 2f. The drag from 0.25, 0.25 to 0.75, 0.5 thus gives -0.5, 0.5 and 0.5, 0. Corners are not
// sorted, so a reversed drag comes out reversed. An end counts as missing when both its
// coordinates are -1; with only x unset the band is still drawn, from x = 2 * -1 - 1 = -3.
TEST(PlaybackOverlay, TheRubberBandFollowsTheDragAndKeepsItsFarEdgesOnTheFrame) {
    struct {
        const char* what;
        View view;
        bool drawn;
        QPointF topLeft;
        QPointF bottomRight;
    } cases[] = {
        {"a drag inside", ZoomView(0.25, 0.25, 0.75, 0.5, 200, 100), true, {-0.5, 0.5}, {0.5, 0}},
        // Clamped ends of 1 land on the last pixel: 2 * 199 / 200 - 1.
        {"a drag to the far corner", ZoomView(0, 0, 1, 1, 200, 100), true, {-1, 1}, {0.99, -0.98}},
        {"towards the upper left", ZoomView(0.75, 0.5, 0.25, 0.25, 200, 100), true, {0.5, 0}, {-0.5, 0.5}},
        {"start only half set", ZoomView(-1, 0.5, 0.5, 0.5, 200, 100), true, {-3, 0}, {0, 0}},
        {"no start", ZoomView(-1, -1, 0.5, 0.5, 200, 100), false, {}, {}},
        {"no end", ZoomView(0.5, 0.5, -1, -1, 200, 100), false, {}, {}},
        {"zoom off",
         [] {
             View v = ZoomView(0.25, 0.25, 0.75, 0.5, 200, 100);
             v.digitalZoom = false;
             return v;
         }(),
         false,
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QPointF tl;
        QPointF br;
        // The corners are compared only for a drawn band, since the undrawn cases set no
        // expectation for them. The tolerance absorbs the rounding of values such as 0.99, which
        // have no exact binary form.
        ASSERT_EQ(c.drawn, CPlaybackOverlay::RubberBand(c.view, tl, br));
        if (c.drawn) {
            EXPECT_NEAR(c.topLeft.x(), tl.x(), 1e-9);
            EXPECT_NEAR(c.topLeft.y(), tl.y(), 1e-9);
            EXPECT_NEAR(c.bottomRight.x(), br.x(), 1e-9);
            EXPECT_NEAR(c.bottomRight.y(), br.y(), 1e-9);
        }
    }
}

// The number of columns is the width divided by 30 without the remainder, and the rows follow from
// the height in the same way. The cells then share the whole frame, so they are at least 30 pixels
// each way and the last one ends on the frame's edge. For 59 x 61 that is one column and two rows
// of 30.5 pixels, split at 30 after truncation.
TEST(PlaybackOverlay, TheGridHasOneCellPerThirtyPixelsAndNoneBelowThirty) {
    struct {
        int w;
        int h;
        size_t cells;
        Cell first;
        Cell last;
    } cases[] = {
        {29, 200, 0, {}, {}},
        {200, 29, 0, {}, {}},
        {30, 30, 1, {{0, 0}, {30, 30}}, {{0, 0}, {30, 30}}},
        // 100 / 3 columns = 33.33 pixels, 70 / 2 rows = 35: edges truncated.
        {100, 70, 6, {{0, 0}, {33, 35}}, {{66, 35}, {100, 70}}},
        {59, 61, 2, {{0, 0}, {59, 30}}, {{0, 30}, {59, 61}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const std::vector<Cell> cells = CPlaybackOverlay::GridCells(c.w, c.h);
        ASSERT_EQ(c.cells, cells.size());
        if (!cells.empty()) {
            EXPECT_EQ(c.first, cells.front());
            EXPECT_EQ(c.last, cells.back());
        }
    }
    // Row by row, every column of a row before the next row.
    const std::vector<Cell> cells = CPlaybackOverlay::GridCells(100, 70);
    // With three columns, index 1 is the second cell of the first row and index 3 opens the second
    // row. Its edges at 33 and 66 are 33.33 and 66.67 cut down; neighbours share the cut edge, so
    // no gap opens between them.
    EXPECT_EQ((Cell{{33, 0}, {66, 35}}), cells[1]);
    EXPECT_EQ((Cell{{0, 35}, {33, 70}}), cells[3]);
}

// One coordinate of zero or more is enough for an end to count: the region 0, -1, -1, 0 has a
// start with only x set and an end with only y set, and it is drawn. An end with both coordinates
// negative rules the area out, whether they are -1 or -0.5.
TEST(PlaybackOverlay, AnAreaNeedsAPointThatIsAtLeastZeroAtBothEnds) {
    struct {
        CPlaybackOverlay::Region region;
        bool drawn;
    } cases[] = {
        {{0.1, 0.2, 0.5, 0.6}, true}, {{0, -1, -1, 0}, true},          {{-1, -1, 0.5, 0.5}, false},
        {{0.5, 0.5, -1, -1}, false},  {{-0.5, -0.5, 0.5, 0.5}, false},
    };
    for (const auto& c : cases) {
        QPointF start;
        QPointF end;
        EXPECT_EQ(c.drawn, CPlaybackOverlay::AreaRect(c.region, start, end))
            << c.region.startX << "," << c.region.startY << " " << c.region.endX << "," << c.region.endY;
    }
}

// What Draw asks of the OpenGL drawer, one line of text per call.
struct OverlayCallRecorder {
    // Kept in call order, because the expected lists are compared element by element: a colour or
    // width set after its shape instead of before it fails the test.
    std::vector<std::string> calls;
    void SetColor(int r, int g, int b) { Add("color %d,%d,%d", r, g, b); }
    void SetLineWidth(int width) { Add("width %d", width); }
    void DrawLine(QPointF from, QPointF to) { Add("line %g,%g %g,%g", from.x(), from.y(), to.x(), to.y()); }
    void DrawRect(QPoint from, QPoint to, int w, int h) {
        Add("rect %d,%d %d,%d in %dx%d", from.x(), from.y(), to.x(), to.y(), w, h);
    }
    void DrawRectF(QPointF from, QPointF to, float w, float h) {
        Add("rectf %g,%g %g,%g in %gx%g", from.x(), from.y(), to.x(), to.y(), static_cast<double>(w),
            static_cast<double>(h));
    }
    // Formats one call into a fixed buffer and stores a copy of it. Text beyond 127 characters
    // would be cut off, which matters if a longer format is added. The %g form keeps the expected
    // strings short, so 0.5 reads "0.5" and 1.0 reads "1".
    template <class... Args>
    void Add(const char* format, Args... args) {
        char text[128];
        std::snprintf(text, sizeof(text), format, args...);
        calls.emplace_back(text);
    }
};

// The views set more than one mode on purpose, to pin which one wins. Zoom beats the whole-picture
// grid even when there is no drag to show, and the grid beats a region that is also set. The band
// is four lines: left and top edges in the first colour, right and bottom in the second with width
// 2. The 60 x 30 grid is two cells, while an area stays in fractions and is therefore drawn in a 1
// x 1 space.
TEST(PlaybackOverlay, EachModeDrawsItsOwnShapeAndZoomHidesTheArea) {
    View band = ZoomView(0.25, 0.25, 0.75, 0.5, 200, 100);
    band.fullScreenArea = true;  // zoom ends the area modes; it wins here too
    View grid;
    grid.fullScreenArea = true;
    grid.region = {0.1, 0.1, 0.2, 0.2};
    grid.width = 60;
    grid.height = 30;
    View area;
    area.region = {0.1, 0.2, 0.5, 0.6};
    area.width = 60;
    area.height = 30;
    View zoomWithoutDrag = ZoomView(-1, -1, -1, -1, 200, 100);
    zoomWithoutDrag.fullScreenArea = true;
    struct {
        const char* what;
        View view;
        std::vector<std::string> calls;
    } cases[] = {
        {"rubber band",
         band,
         {"color 172,168,168", "line -0.5,0.5 -0.5,0", "line 0.5,0.5 -0.5,0.5", "color 169,172,172", "width 2",
          "line 0.5,0 0.5,0.5", "line 0.5,0 -0.5,0"}},
        {"whole picture", grid, {"color 255,0,0", "width 2", "rect 0,0 30,30 in 60x30", "rect 30,0 60,30 in 60x30"}},
        {"area", area, {"color 255,0,0", "width 2", "rectf 0.1,0.2 0.5,0.6 in 1x1"}},
        {"zoom without a drag", zoomWithoutDrag, {}},
        {"nothing", View(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OverlayCallRecorder drawer;
        CPlaybackOverlay::Draw(c.view, drawer);
        EXPECT_EQ(c.calls, drawer.calls);
    }
}

// The display thread reads while the GUI thread writes: every read is one
// whole published view, never a mix of two.
TEST(PlaybackOverlay, AReadIsAlwaysOneWholePublishedView) {
    // The reader expects every field to agree with startX from its very first read, so a matching
    // view is published before the thread starts. Only its region is set to 0; the size and the
    // zoom flag rely on their defaults being 0 and false.
    CPlaybackOverlay overlay;
    View first;
    first.region = {0, 0, 0, 0};
    overlay.Publish(first);
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::thread reader([&]() {
        while (!done) {
            const View v = overlay.Read();
            // Each published view is built from a single number k, so any field can be checked
            // against startX. For k = 7 the region is all 7, the size is 7 x 7 and zoom is on
            // because 7 is odd. A read holding startX 7 and width 6 is counted as torn.
            const double k = v.region.startX;
            if (v.region.startY != k || v.region.endX != k || v.region.endY != k || v.width != static_cast<int>(k) ||
                v.height != static_cast<int>(k) || v.digitalZoom != (static_cast<int>(k) % 2 == 1)) {
                ++torn;
            }
        }
    });
    for (int k = 0; k < 20000; ++k) {
        View v;
        v.region = {double(k), double(k), double(k), double(k)};
        v.width = v.height = k;
        v.digitalZoom = k % 2 == 1;
        overlay.Publish(v);
    }
    // The flag has to be set before the join, as the reader loops until it sees it. The count is
    // looked at after the join, when no further read can add to it.
    done = true;
    reader.join();
    EXPECT_EQ(0, torn.load());
}

// ---- the tools of a playing window ----

// Window 0 plays "Lobby" of "dvr" on a shown page; its render frame is what
// the mouse works on.
class PlaybackToolsTest : public PlaybackPageFixture {
protected:
    // The base set-up comes first because it provides the page. Showing the page and letting the
    // events run gives the frame its laid-out size, from which the mouse positions are computed.
    void SetUp() override {
        PlaybackPageFixture::SetUp();
        m_page->show();
        QCoreApplication::processEvents();
    }

    // Every call that waits on the clock runs with the clock stepping, so
    // on a busy machine one slow call (the play press, a clip, a snapshot)
    // can see many simulated seconds go by. The lobby's recording is made
    // long enough that no such pace reaches its end, which would stop the
    // playback before the test looks at it.
    CPlaybackWnd* PlayLobby() {
        // The recording is set before the playback is installed and played, so that the play press
        // finds the long one. The checks are EXPECT and not ASSERT because an ASSERT cannot be
        // used in a function that returns a value. A failure here is noted and the test carries on
        // with the window.
        EXPECT_TRUE(simctl::SetRecordings("dvr", 1, {kelotest::PlaybackRecording(m_t, m_t + 1800)}));
        Install(0, m_recorded[0]);
        EXPECT_TRUE(Play(0));
        // Pictures are shown, so the player knows the picture's size.
        EXPECT_TRUE(kelotest::AdvanceClockUntil([&]() { return simctl::CameraShown(Remote(0)->getPort()) != 0; }));
        return Window(0);
    }
    // Follows Qt's rules for mouse events: a move names no button of its own, and the held buttons
    // are those after the event, so a release is passed none. The event is sent and not posted,
    // which means the frame has handled it by the time this returns and the overlay can be read at
    // once.
    static void Mouse(QWidget* frame, QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(frame, &event);
    }
    static void Drag(QWidget* frame, QPointF from, QPointF to) {
        Mouse(frame, QEvent::MouseButtonPress, from, Qt::LeftButton);
        Mouse(frame, QEvent::MouseMove, to, Qt::LeftButton);
        Mouse(frame, QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    // The display region the player was given last, as the player library
    // logs it.
    static std::string LastRegion() {
        // Looks back over the log since it was last cleared. Clear it just before the step under
        // test, or a region from an earlier step may be taken for the new one.
        const std::vector<std::string> regions = kelotest::LoggedDetails("Movra4_SetDisplayRegion");
        return regions.empty() ? std::string() : regions.back();
    }
    // The log's rectangle for fractions of the simulated 160 x 96 picture.
    static std::string RegionOf(double l, double t, double r, double b) {
        // Adding 0.5 before the cut rounds to the nearest pixel. The fractions 0.25, 0.25, 0.75,
        // 0.5 give 40, 24, 120 and 48, so the text ends in "rect=40,24,120,48".
        auto px = [](double f, int size) {
            return std::to_string(static_cast<int>(static_cast<float>(f) * size + 0.5));
        };
        return "region=0 enable=1 rect=" + px(l, 160) + "," + px(t, 96) + "," + px(r, 160) + "," + px(b, 96);
    }
    // The result is a list holding one menu's texts, with "|" for a separator. A caller that
    // starts with an empty vector can tell by its size whether a menu was opened at all.
    static std::vector<QStringList> MenuEntries(QMenu& menu) {
        QStringList entries;
        for (QAction* action : menu.actions()) {
            entries << (action->isSeparator() ? QString("|") : action->text());
        }
        return {entries};
    }
    int EventRows() { return Events()->rowCount(); }
    // Steps the clock, firing the widgets' timers due, until `reached`.
    static bool DeliverTicking(const std::function<bool()>& reached) {
        // Due timers are fired before the condition is tested, so a change made by a timer is seen
        // in the same step.
        return kelotest::AdvanceClockUntil([&]() {
            CTimerFactory::FireDue();
            return reached();
        });
    }
};

TEST_F(PlaybackToolsTest, AZoomDragGivesThePlayerItsRegionAndAClickOrReversedDragTheWholePicture) {
    CPlaybackWnd* window = PlayLobby();
    QWidget* frame = window->RenderFrame();
    const double w = frame->width();
    const double h = frame->height();
    ASSERT_GT(w, 30);
    QToolButton* zoomButton = window->Button("playback_pDigitalZoomBtn");
    // Remembered so that the end of the test can show that switching zoom off restores the very
    // style the button had, and not merely some other one.
    const QString playBarStyle = zoomButton->styleSheet();

    // Without zoom a drag is no zoom (nor an area: none is being drawn).
    simctl::ClearCallLog();
    Drag(frame, {w / 4, h / 4}, {w * 3 / 4, h / 2});
    EXPECT_EQ(0u, simctl::CountCalls("Movra4_SetDisplayRegion"));
    EXPECT_EQ(-1, window->OverlayView().region.startX);

    window->OnDigitalZoom();
    ASSERT_TRUE(window->IsDigitalZoom());
    EXPECT_EQ("QToolButton{border-image: url(:/images/MainView/Preview/hover.png);}",
              zoomButton->styleSheet().toStdString());

    // While the button is down the overlay holds the drag, the end clamped
    // to the frame and the start kept as pressed.
    Mouse(frame, QEvent::MouseButtonPress, {w / 4, h / 4}, Qt::LeftButton);
    // Twice the width is the fraction 2 and is clamped to 1; one height above the frame is -1 and
    // is clamped to 0. The next move replaces this end, so the clamped values do not reach the
    // player.
    Mouse(frame, QEvent::MouseMove, {w * 2, -h}, Qt::LeftButton);
    View view = window->OverlayView();
    EXPECT_TRUE(view.digitalZoom);
    EXPECT_DOUBLE_EQ(0.25, view.region.startX);
    EXPECT_DOUBLE_EQ(0.25, view.region.startY);
    EXPECT_DOUBLE_EQ(1, view.region.endX);
    EXPECT_DOUBLE_EQ(0, view.region.endY);
    EXPECT_EQ(frame->width(), view.width);
    EXPECT_EQ(frame->height(), view.height);
    Mouse(frame, QEvent::MouseMove, {w * 3 / 4, h / 2}, Qt::LeftButton);
    // Cleared between the last move and the release, so the region read next can come only from
    // the release.
    simctl::ClearCallLog();
    Mouse(frame, QEvent::MouseButtonRelease, {w * 3 / 4, h / 2}, Qt::NoButton);
    EXPECT_EQ(RegionOf(0.25, 0.25, 0.75, 0.5), LastRegion());
    EXPECT_EQ(-1, window->OverlayView().region.startX) << "each drag zooms once";

    // Neither gesture spans an area down and to the right, and both make the player show the whole
    // picture, logged as "rect=none". The click is sent without a move in between, unlike a drag.
    struct {
        const char* what;
        QPointF from;
        QPointF to;
    } whole[] = {
        {"a click", {w / 2, h / 2}, {w / 2, h / 2}},
        {"towards the upper left", {w * 3 / 4, h * 3 / 4}, {w / 4, h / 4}},
    };
    for (const auto& c : whole) {
        SCOPED_TRACE(c.what);
        simctl::ClearCallLog();
        if (c.from == c.to) {
            Mouse(frame, QEvent::MouseButtonPress, c.from, Qt::LeftButton);
            Mouse(frame, QEvent::MouseButtonRelease, c.to, Qt::NoButton);
        } else {
            Drag(frame, c.from, c.to);
        }
        EXPECT_EQ("region=0 enable=1 rect=none", LastRegion());
    }

    simctl::ClearCallLog();
    // Switching zoom off also hands the picture back whole. The log was cleared just before, so
    // the "rect=none" read here cannot be left over from the gestures above.
    window->OnDigitalZoom();
    EXPECT_FALSE(window->IsDigitalZoom());
    EXPECT_FALSE(window->OverlayView().digitalZoom);
    EXPECT_EQ("region=0 enable=1 rect=none", LastRegion());
    EXPECT_EQ(playBarStyle, zoomButton->styleSheet());
    EXPECT_TRUE(Toasts().empty());
}

// The zoom cursor shows over the video only once the pointer entered it
// with zoom on.
TEST_F(PlaybackToolsTest, TheZoomCursorComesWithAnEntryWhileZooming) {
    CPlaybackWnd* window = PlayLobby();
    QWidget* frame = window->RenderFrame();
    // Both events are sent several times; sendEvent does not take ownership, so objects on the
    // stack will do. The first entry happens with zoom off and leaves the arrow in place even
    // after zoom comes on. Once an entry was made with zoom on, switching off and on again inside
    // the frame brings the cursor back without a new entry.
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(frame, &enter);
    window->OnDigitalZoom();
    EXPECT_EQ(Qt::ArrowCursor, window->cursor().shape()) << "already inside when zoom came on";
    QCoreApplication::sendEvent(frame, &leave);
    QCoreApplication::sendEvent(frame, &enter);
    EXPECT_EQ(Qt::BitmapCursor, window->cursor().shape());
    window->OnDigitalZoom();
    window->OnDigitalZoom();
    EXPECT_EQ(Qt::BitmapCursor, window->cursor().shape()) << "still inside: back on, the cursor with it";
    QCoreApplication::sendEvent(frame, &leave);
    EXPECT_EQ(Qt::ArrowCursor, window->cursor().shape());
}

TEST_F(PlaybackToolsTest, APlayerRefusingTheRegionIsReportedWithTheCamera) {
    CPlaybackWnd* window = PlayLobby();
    QWidget* frame = window->RenderFrame();
    window->OnDigitalZoom();
    // Takes away the reports gathered so far, so that the count of one below belongs to the
    // refused region alone. Each later call likewise returns what has come in since the one
    // before.
    Reported();
    simctl::FailNextCall("Movra4_SetDisplayRegion", 2);
    Drag(frame, {10, 10}, {frame->width() / 2.0, frame->height() / 2.0});
    std::vector<QString> reported = Reported();
    ASSERT_EQ(1u, reported.size());
    EXPECT_TRUE(reported[0].startsWith("Hall Lobby")) << reported[0].toStdString();
    EXPECT_EQ(-1, window->OverlayView().region.startX) << "the drag is over all the same";

    simctl::FailNextCall("Movra4_SetDisplayRegion", 2);
    // The refusal is reported but does not keep the window in zoom: the mode ends although the
    // player did not take the whole picture.
    window->OnDigitalZoom();
    reported = Reported();
    ASSERT_EQ(1u, reported.size()) << "turning zoom off reports it too";
    EXPECT_FALSE(window->IsDigitalZoom());
}

// The first press falls on a window that has a playback but does not play, and it is ignored.
// After the stop the test waits for the Stop action to go grey before it looks at the zoom, as the
// stop may complete only while the clock moves.
TEST_F(PlaybackToolsTest, ZoomWaitsForPlayingAndEndsWhenPlayingStops) {
    Install(0, m_recorded[0]);
    Window(0)->OnDigitalZoom();
    EXPECT_FALSE(Window(0)->IsDigitalZoom()) << "bound, not playing";
    CPlaybackWnd* window = PlayLobby();
    window->OnDigitalZoom();
    ASSERT_TRUE(window->IsDigitalZoom());
    simctl::ClearCallLog();
    window->OnStop();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return !window->StopAction()->isEnabled(); }));
    EXPECT_FALSE(window->IsDigitalZoom());
    EXPECT_FALSE(window->OverlayView().digitalZoom);
}

// The draw callback is registered with the window itself as its user
// value, whole (not cut to an int).
TEST_F(PlaybackToolsTest, ThePlayerDrawsWithTheWindowAsItsUserValue) {
    // Cleared before playing, because the registration to be found is made while the playback
    // starts.
    simctl::ClearCallLog();
    CPlaybackWnd* window = PlayLobby();
    char expected[32];
    // Formatted with %p to match the log's text. Comparing the full address shows a pointer that
    // lost its upper half on a 64-bit build.
    std::snprintf(expected, sizeof(expected), "%p", static_cast<void*>(window));
    bool found = false;
    for (const std::string& detail : kelotest::LoggedDetails("Movra4_RegisterDrawFun")) {
        found = found || detail == "callback user=" + std::string(expected);
    }
    EXPECT_TRUE(found) << expected;
    // A draw with no GL context draws nothing and does not fail.
    CPlaybackWnd::DrawCallback(Remote(0)->getPort(), nullptr, window);
}

TEST_F(PlaybackToolsTest, ASnapshotNeedsTheRightAndRoomAndLogsThePictureItTook) {
    CPlaybackWnd* window = PlayLobby();
    QSignalSpy shown(m_service, &CBusinessInterfaceMgr::SignalShowSnapshotAtScreenRightBottom);
    const int rows = EventRows();
    OperationRows();
    simctl::ClearCallLog();

    // The operator has no snapshot right until it is granted below. A missing right is told in a
    // toast, whereas missing room is a reported error, which is why the two refusals are read from
    // different places.
    LoginOperator();
    window->OnSnapshot();
    EXPECT_EQ(std::vector<QString>{"Lobby No remote snapshot privilege."}, Toasts());
    EXPECT_EQ(rows, EventRows()) << "a refused right is no event";

    Grant(tagPermissionData::Snapshot, m_recorded[0]);
    simctl::SetFreeSpace(m_dir.Path(), 0x20000000LL - 1);
    window->OnSnapshot();
    EXPECT_EQ(std::vector<QString>{"The space of hard drive is not enough."}, Reported());
    EXPECT_EQ(0, shown.count());

    // The limit itself is enough: one less was refused just above. The accepted snapshot runs with
    // the clock stepping because it waits on simulated time.
    simctl::SetFreeSpace(m_dir.Path(), 0x20000000LL);
    AdvanceClockDuringCall([&]() { window->OnSnapshot(); });
    EXPECT_TRUE(Reported().empty());
    ASSERT_EQ(1, shown.count());
    const std::string path = shown.at(0).at(0).toString().toStdString();
    EXPECT_EQ(0u, path.find(m_dir.File("shots/"))) << path;
    EXPECT_EQ(simctl::PictureIdentity("dvr", 1), kelotest::CameraInJpegFile(path));

    const Kelo7310::tagSnapshotFileData shot = Remote(0)->GetPlayer().GetLastSnapshot();
    const std::vector<kelotest::OperationRow> logged = OperationRows();
    ASSERT_FALSE(logged.empty());
    const kelotest::OperationRow& row = logged.back();
    EXPECT_EQ(806, row.type);
    EXPECT_EQ("Remote Capture", row.content);
    EXPECT_EQ(kelotest::kNoKey, row.device);
    EXPECT_EQ(m_hallGroup->GetLSH(), row.group);
    EXPECT_EQ(m_recorded[0]->GetLSH(), row.camera);
    EXPECT_EQ(OperatorKey(), row.user);
    // The log row carries the picture's own creation time and not a second reading of the clock,
    // so the entry and the file can be matched.
    EXPECT_EQ(shot.CreateTime, row.time);
    Kelo7310::CSQLite3Recordset rs;
    Kelo7310::CBaseProcess::Execute(
        "SELECT IsSnapshot, SnapshotFileLSH, IsClip FROM TLog_Operation WHERE LogType = 806", rs);
    ASSERT_FALSE(rs.m_bEOF);
    EXPECT_EQ(1, rs.GetInt(0));
    EXPECT_EQ(static_cast<int64_t>(shot.LSH), rs.GetInt64(1));
    // Guards the comparison above it: if the snapshot had no key, both sides could hold the no-key
    // value and still be equal.
    EXPECT_NE(static_cast<int64_t>(kelotest::kNoKey), rs.GetInt64(1));
    EXPECT_EQ(0, rs.GetInt(2));
}

TEST_F(PlaybackToolsTest, AClipNeedsTheRightAndRoomAndIsLoggedAtBothEnds) {
    CPlaybackWnd* window = PlayLobby();
    // Rows already in the log stay there, so their number is the index of the first new row: the
    // clip's start lands at logsBefore and its stop at logsBefore + 1.
    const size_t logsBefore = OperationRows().size();

    LoginOperator();
    window->OnRecord();
    EXPECT_EQ(std::vector<QString>{"Lobby No remote record privilege."}, Toasts());
    Grant(tagPermissionData::RemoteRecord, m_recorded[0]);

    simctl::SetFreeSpace(m_dir.Path(), 0x80000000LL - 1);
    window->OnRecord();
    EXPECT_EQ(std::vector<QString>{"The space of hard drive is not enough."}, Reported());
    EXPECT_FALSE(Remote(0)->GetPlayer().GetPlayStream().IsClipping());

    // Exactly 0x80000000 is enough, four times what a snapshot asks for. The press only begins the
    // clip; the action's text turns to "Stop Recording" once it runs, and the test waits for that.
    simctl::SetFreeSpace(m_dir.Path(), 0x80000000LL);
    window->OnRecord();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return window->RecordAction()->text() == "Stop Recording"; }));
    EXPECT_TRUE(Remote(0)->GetPlayer().GetPlayStream().IsClipping());

    // Short of room while clipping, the button only reports it; the clip
    // goes on until the next tick of the on-screen time.
    // The press waits on nothing: made with the clock standing, so that the
    // next tick cannot come during it.
    simctl::SetFreeSpace(m_dir.Path(), 0x80000000LL - 1);
    window->OnRecord();
    EXPECT_EQ(std::vector<QString>{"The space of hard drive is not enough."}, Reported());
    EXPECT_TRUE(Remote(0)->GetPlayer().GetPlayStream().IsClipping());

    simctl::SetFreeSpace(m_dir.Path(), 0x80000000LL);
    AdvanceClockDuringCall([&]() { window->OnRecord(); });
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return window->RecordAction()->text() == "Start Recording"; }));
    // The two rows may reach the log later than the action's text changes. Indexing them without
    // this wait could read past the end.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return OperationRows().size() >= logsBefore + 2; }));
    const std::vector<kelotest::OperationRow> rows = OperationRows();
    EXPECT_EQ(802, rows[logsBefore].type);
    EXPECT_EQ("Remote Start Recording", rows[logsBefore].content);
    EXPECT_EQ(803, rows[logsBefore + 1].type);
    EXPECT_EQ("Remote Stop Recording", rows[logsBefore + 1].content);
    const std::vector<QString> toasts = Toasts();
    ASSERT_EQ(1u, toasts.size()) << "the clip's file, as a link";
    EXPECT_EQ(Remote(0)->GetPlayer().GetLastClip().FilePath, toasts[0].toStdString());
}

TEST_F(PlaybackToolsTest, RoomRunningShortWhileClippingStopsTheClipAtTheNextTickAndSaysWhyOnce) {
    CPlaybackWnd* window = PlayLobby();
    window->OnRecord();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return window->RecordAction()->text() == "Stop Recording"; }));
    // Empties the toasts, so that the ones counted at the end come from the stop.
    Toasts();
    const int rows = EventRows();
    simctl::SetFreeSpace(m_dir.Path(), 1024);
    // The tick that stops the clip finishes its file on this thread, and the
    // file's thumbnail waits on the clock for the next picture: the verb
    // moves the clock for a timer's wait.
    ASSERT_TRUE(kelotest::AdvanceClock(300));
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return window->RecordAction()->text() == "Start Recording"; }));
    EXPECT_FALSE(Remote(0)->GetPlayer().GetPlayStream().IsClipping());
    // Later ticks find no clip to stop and say nothing more.
    ASSERT_TRUE(kelotest::AdvanceClock(900));
    const QString reason = "The space of hard drive is not enough.";
    const std::vector<QString> toasts = Toasts();
    // Counts the reason alone, as other toasts may come with the stop, such as the link to the
    // finished clip.
    EXPECT_EQ(1, std::count(toasts.begin(), toasts.end(), reason));
    ASSERT_EQ(rows + 1, EventRows());
    EXPECT_EQ(reason, Events()->index(0, 1).data().toString()) << "the newest row";
}

TEST_F(PlaybackToolsTest, TheOnScreenTimeFollowsThePlayer) {
    CPlaybackWnd* window = PlayLobby();
    ASSERT_TRUE(DeliverTicking([&]() { return window->OSDTimeText() != "0000-00-00 00:00:00"; }));
    // The last digit is left open since the first time shown depends on how far the clock was
    // stepped; any of the first ten seconds will do. The two texts are then compared by their
    // first 16 characters, which is up to the minute.
    EXPECT_TRUE(window->OSDTimeText().startsWith("2016-10-25 08:00:0")) << window->OSDTimeText().toStdString();
    EXPECT_EQ(window->OSDTimeText().left(16), window->getOSDText().left(16));
    window->OnStop();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return !window->StopAction()->isEnabled(); }));
    EXPECT_EQ("0000-00-00 00:00:00", window->OSDTimeText().toStdString());
}

TEST_F(PlaybackToolsTest, FisheyeOpensOnlyForALoggedInDeviceWithTheWindowsPlayer) {
    const kelotest::FishEyeState fishState;  // the window's settings file in a folder of its own
    CPlaybackWnd* window = PlayLobby();
    std::vector<std::string> opened;
    FishEyeDialog* seen = nullptr;
    // The hook stands in for running the dialog, so the state it was opened with is checked in
    // here. Afterwards the pointer is only compared with null, never followed, because the dialog
    // may be gone by then.
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& dialog) {
        auto* fish = qobject_cast<FishEyeDialog*>(&dialog);
        if (fish != nullptr) {
            seen = fish;
            EXPECT_TRUE(fish->IsPlayback());
            EXPECT_EQ(QString("playback"), fish->property("ControlType").toString());
            EXPECT_EQ(window, fish->GetControlObject());
            EXPECT_EQ(window->getBottomCtrolBanner(), fish->GetToolBar());
            EXPECT_EQ(Remote(0)->getPort(), fish->GetMainPort());
            const auto channel = m_recorded[0]->GetChannelHandle();
            EXPECT_EQ(channel->GetHostDeviceUserID(), fish->GetUserID());
            EXPECT_GE(fish->GetUserID(), 0);
            EXPECT_EQ(channel->GetLSH(), fish->GetChannelLsh());
            EXPECT_EQ(static_cast<unsigned>(channel->GetChannelNo()), fish->GetChannelNo());
            // Disconnecting returns true only if the connection existed, which makes it the proof
            // that the dialog was connected to the window's events.
            EXPECT_TRUE(QObject::disconnect(window, &CPlaybackWnd::SignalPlaybackRemoteEvent, fish,
                                            &FishEyeDialog::OnPlaybackRemoteEvent))
                << "the dialog follows the play states while it is open";
        }
        opened.push_back(dialog.metaObject()->className());
        return 0;
    });
    window->OnFishEyeStart();
    ASSERT_EQ(std::vector<std::string>{"FishEyeDialog"}, opened);
    EXPECT_NE(nullptr, seen);

    opened.clear();
    m_dvr->Logout();
    window->OnFishEyeStart();
    EXPECT_TRUE(opened.empty()) << "a logged-out device";
}

TEST_F(PlaybackToolsTest, TheMenuListsTheWindowsActionsWithTheirCurrentStates) {
    CPlaybackWnd* window = PlayLobby();
    std::vector<QStringList> entries;
    std::map<std::string, bool> enabled;
    QString checkedSensitivity;
    // Runs at each opening of the menu and overwrites what it recorded before, so the checks see
    // the latest opening. Returning null picks no entry.
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), CModalSeam::DialogHook(),
                                  [&](QMenu& menu, const QPoint&) -> QAction* {
                                      entries = MenuEntries(menu);
                                      enabled.clear();
                                      for (QAction* action : menu.actions()) {
                                          enabled[action->text().toStdString()] = action->isEnabled();
                                      }
                                      QAction* checked = window->SmartMenu()->SensitivityGroup()->checkedAction();
                                      checkedSensitivity = checked != nullptr ? checked->text() : QString();
                                      return nullptr;
                                  });
    window->OnRightMouseResponse(QPoint(10, 10));
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ(QStringList({"Play", "Pause", "Stop", "Slow", "Fast", "Single Frame", "|", "Digital Zoom", "|",
                           "Tag Control", "Smart Search", "|", "Snapshot", "Start Recording", "DownLoad", "Open Sound",
                           "|", "Fisheye Expansion"}),
              entries[0]);
    // Looking up a text that is not in the map yields false, so a missing action would look like a
    // disabled one. The comparison of the full list above rules that out for this opening.
    EXPECT_FALSE(enabled["Smart Search"]) << "the recorder has no smart search";
    EXPECT_TRUE(enabled["Snapshot"]);
    EXPECT_TRUE(enabled["Fisheye Expansion"]);
    EXPECT_TRUE(enabled["Pause"]);
    EXPECT_FALSE(enabled["Play"]);

    // "1" in the menu, then the page's slider to "3": the menu follows the
    // page's sensitivity when it opens again.
    for (QAction* action : window->SmartMenu()->SensitivityGroup()->actions()) {
        if (action->text() == "1") {
            action->trigger();
        }
    }
    EXPECT_EQ(1, Data()->m_iSensitivity);
    // The slider's levels count from 0 and the sensitivity from 1, so level 2 is sensitivity 3.
    Data()->m_pSensitivitySlider->OnSetLevel(2);
    EXPECT_EQ(3, Data()->m_iSensitivity);
    window->OnRightMouseResponse(QPoint(10, 10));
    EXPECT_EQ("3", checkedSensitivity.toStdString());

    // Waits for Play to become enabled before the menu opens again, since the pause may take
    // effect only as the clock moves.
    window->OnPause();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return window->PlayAction()->isEnabled(); }));
    window->OnRightMouseResponse(QPoint(10, 10));
    EXPECT_FALSE(enabled["Snapshot"]) << "paused by the operator";
    EXPECT_TRUE(enabled["Play"]);
}

}  // namespace playback_tools_test

/*
 * Sends synthetic mouse, key, wheel and drag events to play windows and checks what reaches the
 * simulated camera, the decoder and the page. The events are delivered synchronously, and the
 * outcome is mostly read back from one shared call log. Reading the PTZ commands empties that log
 * while reading other calls leaves it, so the order of the reads decides what each check counts.
 * Timed behaviour is tested by advancing a clock instead of sleeping. The drop tests reuse the
 * same setup with the PTZ panel hidden and with hooks standing in for the drag source and the drag
 * loop.
 */
#include "LiveGridFixture.h"
#include "module/PtzCommandsSent.h"

#include "BusinessRelated/CameraLookup.h"
#include "PTZ/CPTZControlWnd.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CModalSeam.h"
#include "ResourceModel/CMainviewGroupView.h"
#include "simctl/SimMediaControl.h"
#include "ui_CMainViewMulitWndClass.h"
#include "sim/AdvanceClock.h"

#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWheelEvent>

#include <regex>

namespace {

using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CStream;
using kelotest::LiveGridFixture;

// A dome camera (one PTZ channel) in its own group, previewed in the second
// window of page 0, whose picture is 300 x 300 inside the borders; the PTZ
// panel is shown and the first window is the selected one.
class LiveGridInputTest : public LiveGridFixture {
protected:
    void SetUp() override {
        LiveGridFixture::SetUp();
        // AddDome uses ASSERT macros, which return only from AddDome itself; the wrapper makes
        // SetUp stop too, before an empty camera is used.
        ASSERT_NO_FATAL_FAILURE(AddDome(m_dome, m_domes, m_camera));
        m_page = Container()->OpenMainView(2);
        // Taken while page 0 is the only open page, so the list has all 64 windows. Opening
        // another page later hands some of them over, but this copy does not shrink.
        m_windows = m_page->GetAllPlayWnd();
        m_window = m_windows[1];
        m_window->resize(302, 302);
        // A hidden window is laid out on demand.
        m_window->SetScaleType(CPreviewPlayWnd::ScaleFill);
        ASSERT_TRUE(m_window->StartPreview(m_camera));
        ASSERT_TRUE(WaitPreviewing(m_window));
        // Selecting another window on purpose: a test that wants the mouse to steer at once has to
        // select m_window first.
        m_page->SetSelectedPlayWnd(m_windows[0], true);
        m_panel = Container()->GetPTZControlWnd();
        m_panel->show();
        // Cleared last, so the login and preview start above do not appear in the calls a test
        // counts.
        simctl::ClearCallLog();
        // Each dialog that reaches the hook is answered with 1 and leaves an entry, an empty
        // string if it is no question box. An empty m_questions therefore means that no dialog
        // came this way.
        m_hooks = std::make_unique<CModalSeam::ScopedHooks>(CModalSeam::MessageHook(), [this](QDialog& dialog) {
            m_questions.push_back(QuestionText(dialog));
            return 1;
        });
    }
    // Runs even when SetUp stopped half way, hence the checks on the camera and the panel. Both
    // kinds of hooks go first, because their lambdas capture this object.
    void TearDown() override {
        CPreviewPlayWnd::SetDragHooks(nullptr, nullptr);
        m_hooks.reset();
        // Channel() dereferences the camera's handle, so the flags are reset only when a camera
        // was made.
        if (!m_camera.Empty()) {
            Channel()->m_b3DPosition = false;
            Channel()->m_bAutoTurn = false;
        }
        if (m_panel != nullptr) {
            m_panel->hide();
        }
        LiveGridFixture::TearDown();
    }

    // Needs a camera in m_camera. Tests use it to set the channel's 3D and auto-pan flags
    // directly, without going through the panel.
    Kelo7310::CChannel* Channel() { return m_camera->GetChannelHandle().operator->(); }

    // `pos` is relative to the target. `held` is the button state after the event, as Qt defines
    // it: a press includes its own button, a release no longer does, and a move has no button of
    // its own.
    static void Mouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, pos, target->mapToGlobal(pos), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    static void Press(QWidget* target, QPoint pos) {
        Mouse(target, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
    }
    static void Drag(QWidget* target, QPoint pos) {
        Mouse(target, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
    }
    static void Release(QWidget* target, QPoint pos) {
        Mouse(target, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
    }
    // `repeat` is Qt's auto-repeat flag, which tells the events of a held key from a real press or
    // release.
    static void Key(QWidget* target, QEvent::Type type, int key, bool repeat) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(target, &event);
    }
    // `delta` is the vertical angle in Qt's eighths of a degree, so 120 is one notch of a common
    // wheel. The pointer is always at 150,150, the middle of the picture.
    static void Wheel(QWidget* target, int delta) {
        QWheelEvent event(QPointF(150, 150), QPointF(150, 150), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }

    // The PTZ commands sent since the call log was last cleared, "25+" for a
    // start and "25-" for a stop; clears the log.
    static std::vector<std::string> PtzSent() { return kelotest::PtzCommandsSent(); }
    // Leaves the log as it is: a second call returns the earlier entries again, followed by the
    // new ones.
    static std::vector<std::string> Calls(const char* function) { return kelotest::LoggedDetails(function); }
    // The pixel rectangle of the last region the decoder was asked for.
    static std::vector<int> LastRegion() {
        const std::vector<std::string> calls = Calls("Movra4_SetDisplayRegion");
        std::vector<int> rect;
        // An empty result has two causes: no region call was logged, or the last one does not have
        // the "enable=1" form. A test that must tell them apart also counts the calls.
        if (calls.empty()) {
            return rect;
        }
        static const std::regex pattern("enable=1 rect=(-?\\d+),(-?\\d+),(-?\\d+),(-?\\d+)");
        std::smatch match;
        if (std::regex_search(calls.back(), match, pattern)) {
            for (int i = 1; i <= 4; ++i) {
                rect.push_back(std::stoi(match[i].str()));
            }
        }
        return rect;
    }

    CHandle<Kelo7310::CDevice> m_dome;
    CHandle<CGroup> m_domes;
    CHandle<CStream> m_camera;
    CMainViewMulit* m_page = nullptr;
    QVector<CPreviewPlayWnd*> m_windows;
    CPreviewPlayWnd* m_window = nullptr;
    CPTZControlWnd* m_panel = nullptr;
    std::unique_ptr<CModalSeam::ScopedHooks> m_hooks;
    std::vector<QString> m_questions;
};

TEST_F(LiveGridInputTest, TheNineSectorsSteerAndOnlyASelectedWindowIsSteered) {
    // The first click selects the window and sends nothing.
    Press(m_window, QPoint(50, 50));
    Release(m_window, QPoint(50, 50));
    // Also empties the log, so the sector loop starts from nothing.
    EXPECT_TRUE(PtzSent().empty());
    EXPECT_EQ(m_window, m_page->GetSelectedPlayWnd());

    // The 300 x 300 picture falls into thirds of 100, and 50, 150 and 250 are their middles. The
    // centre, 150,150, is left out because it toggles auto pan instead of steering.
    struct {
        QPoint at;
        const char* command;
    } const sectors[] = {
        {{50, 50}, "25"},   {{150, 50}, "21"}, {{250, 50}, "26"},  {{50, 150}, "23"},
        {{250, 150}, "24"}, {{50, 250}, "27"}, {{150, 250}, "22"}, {{250, 250}, "28"},
    };
    for (const auto& sector : sectors) {
        Press(m_window, sector.at);
        Release(m_window, sector.at);
        const std::string c = sector.command;
        // The read clears the log, so each round sees just the start and the stop of its own
        // sector.
        EXPECT_EQ((std::vector<std::string>{c + "+", c + "-"}), PtzSent()) << c;
    }

    // Dragging into another sector starts its direction; the release stops
    // only that one.
    Press(m_window, QPoint(50, 50));
    Drag(m_window, QPoint(250, 150));
    Release(m_window, QPoint(250, 150));
    EXPECT_EQ((std::vector<std::string>{"25+", "24+", "24-"}), PtzSent());

    float pan = 0;
    float tilt = 0;
    float zoom = 0;
    // Asks the simulator for channel 1, the dome's only one, to show that the commands had an
    // effect beyond the log. A change on either axis is enough, since the table steers in opposing
    // directions.
    ASSERT_TRUE(simctl::PtzPosition("dome", 1, &pan, &tilt, &zoom));
    EXPECT_TRUE(pan != 0 || tilt != 0) << "the camera moved";
}

TEST_F(LiveGridInputTest, TheCentreTogglesAutoPanWhichOutlivesTheRelease) {
    // Without this the first press would only select the window and send nothing.
    m_page->SetSelectedPlayWnd(m_window, true);
    Press(m_window, QPoint(150, 150));
    Release(m_window, QPoint(150, 150));
    // No "29-" follows: unlike the eight directions, auto pan is not stopped by the release.
    EXPECT_EQ((std::vector<std::string>{"29+"}), PtzSent());
    // The panel marks the channel as panning; the next centre press stops it.
    Channel()->m_bAutoTurn = true;
    Press(m_window, QPoint(150, 150));
    Release(m_window, QPoint(150, 150));
    EXPECT_EQ((std::vector<std::string>{"29-"}), PtzSent());
}

TEST_F(LiveGridInputTest, AHeldArrowKeySendsOneStartAndOneStop) {
    // The window is not the selected one here, yet the key events sent to it steer its camera.
    Key(m_window, QEvent::KeyPress, Qt::Key_Left, false);
    // A held key arrives as pairs of release and press marked as repeats. Three pairs are sent,
    // and none may add a stop or a start.
    for (int i = 0; i < 3; ++i) {
        Key(m_window, QEvent::KeyRelease, Qt::Key_Left, true);
        Key(m_window, QEvent::KeyPress, Qt::Key_Left, true);
    }
    Key(m_window, QEvent::KeyRelease, Qt::Key_Left, false);
    EXPECT_EQ((std::vector<std::string>{"23+", "23-"}), PtzSent());

    // Without the PTZ right nothing goes out, and only the start says why.
    ASSERT_TRUE(Users()->Login("op", "oppw"));
    // Cleared after the login, so that anything said while switching users is not counted.
    m_toasts.clear();
    Key(m_window, QEvent::KeyPress, Qt::Key_Up, false);
    // Lets queued work run before the toasts are counted; the same is done after the release, so a
    // late message would show up there.
    QCoreApplication::processEvents();
    const size_t afterStart = m_toasts.size();
    EXPECT_GE(afterStart, 1u);
    Key(m_window, QEvent::KeyRelease, Qt::Key_Up, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(afterStart, m_toasts.size());
    EXPECT_TRUE(PtzSent().empty());
}

TEST_F(LiveGridInputTest, WithoutThePtzRightTheMouseSendsNothingAndOnlyTheStartSaysWhy) {
    // Selected first, so the press is an attempt to steer and not a mere selection.
    m_page->SetSelectedPlayWnd(m_window, true);
    // Without the right the move may start a window drag: no real drag loop
    // may run in a test.
    CPreviewPlayWnd::SetDragHooks(nullptr, [](QDrag&) {});
    ASSERT_TRUE(Users()->Login("op", "oppw"));
    m_toasts.clear();

    Press(m_window, QPoint(50, 50));
    QCoreApplication::processEvents();
    ASSERT_EQ(1u, m_toasts.size()) << "one press, one refusal";
    // Only the end is compared, so text in front of the reason does not matter.
    EXPECT_TRUE(m_toasts[0].endsWith(QStringLiteral("No PTZ control privilege."))) << m_toasts[0].toStdString();

    // Into another sector and out: neither a new direction nor a stop is
    // sent, and nothing more is said.
    Drag(m_window, QPoint(250, 150));
    Release(m_window, QPoint(250, 150));
    QCoreApplication::processEvents();
    EXPECT_EQ(1u, m_toasts.size());
    EXPECT_TRUE(PtzSent().empty());
}

TEST_F(LiveGridInputTest, TheWheelSendsOneZoomPulseOnTheStepClockAndDropsABurst) {
    Wheel(m_window, 120);
    EXPECT_EQ((std::vector<std::string>{"12+"}), PtzSent());
    // 99 ms and then 1 ms pin the stop to exactly 100 ms after the start.
    CTimerFactory::AdvanceClock(99);
    EXPECT_TRUE(PtzSent().empty()) << "not before 100 ms";
    CTimerFactory::AdvanceClock(1);
    EXPECT_EQ((std::vector<std::string>{"12-"}), PtzSent());

    // Turning the other way sends command 11 in place of 12, with the same 100 ms pulse.
    Wheel(m_window, -120);
    CTimerFactory::AdvanceClock(100);
    EXPECT_EQ((std::vector<std::string>{"11+", "11-"}), PtzSent());

    // A trackpad burst inside the pulse: one pulse, and the GUI thread is
    // free for other work meanwhile.
    bool handled = false;
    QObject receiver;
    QMetaObject::invokeMethod(
        &receiver, [&] { handled = true; }, Qt::QueuedConnection);
    // Ten steps of 15 add up to 150, but the clock stands still between them, so they all fall
    // into the pulse the first one opened. That first step shows that less than a full notch is
    // enough for a pulse.
    for (int i = 0; i < 10; ++i) {
        Wheel(m_window, 15);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(handled);
    // No "12-" yet: the handler returned without waiting the pulse out, and the stop still depends
    // on the clock.
    EXPECT_EQ((std::vector<std::string>{"12+"}), PtzSent());
    CTimerFactory::AdvanceClock(100);
    EXPECT_EQ((std::vector<std::string>{"12-"}), PtzSent());
}

TEST_F(LiveGridInputTest, AZoomRectangleShowsTheRegionItCoversUpToTheFramesEdge) {
    QFrame* frame = m_window->GetPreviewFrame();
    // The expected regions below are fractions of this size, so a different frame would make their
    // numbers meaningless.
    ASSERT_EQ(QSize(300, 300), frame->size());
    m_window->EZoom();
    ASSERT_TRUE(m_window->IsZoomOpen());
    // Drops whatever opening the zoom logged, so the regions read below come from the drawn
    // rectangles.
    simctl::ClearCallLog();

    Press(frame, QPoint(75, 75));
    Drag(frame, QPoint(225, 225));
    Release(frame, QPoint(225, 225));
    // A quarter to three quarters of the 160 x 96 picture.
    std::vector<int> rect = LastRegion();
    ASSERT_EQ(4u, rect.size());
    // 75 of 300 is a quarter and 225 is three quarters: 160 wide gives 40 and 120, 96 high gives
    // 24 and 72. One pixel either way is left for rounding.
    EXPECT_NEAR(40, rect[0], 1);
    EXPECT_NEAR(24, rect[1], 1);
    EXPECT_NEAR(120, rect[2], 1);
    EXPECT_NEAR(72, rect[3], 1);
    EXPECT_TRUE(PtzSent().empty()) << "no PTZ while zooming";

    // Released far outside: the region ends at the picture's edge.
    Press(frame, QPoint(150, 150));
    Release(frame, QPoint(900, 700));
    rect = LastRegion();
    ASSERT_EQ(4u, rect.size());
    // The release at 900,700 counts as 300,300, the frame's far corner, which maps to the full 160
    // and 96.
    EXPECT_EQ(160, rect[2]);
    EXPECT_EQ(96, rect[3]);
    EXPECT_EQ(QPoint(300, 300), m_window->GetDrawnRect().bottomRight()) << "the point stays inside the frame";

    // Drawn from bottom right to top left: the whole picture again.
    simctl::ClearCallLog();
    Press(frame, QPoint(225, 225));
    Release(frame, QPoint(75, 75));
    EXPECT_TRUE(LastRegion().empty());
    // The empty region above could also mean that nothing was sent. The count shows that one call
    // did go out, without an enabled rectangle.
    EXPECT_EQ(1u, Calls("Movra4_SetDisplayRegion").size());
}

TEST_F(LiveGridInputTest, A3DRectangleCentresTheCameraAndTheDrawCallbackLivesOnlyWhileDrawing) {
    // Two pixels more than the wanted frame in each direction, for the borders. The sides differ
    // so that mixing up width and height would change the results.
    m_window->resize(402, 302);
    m_window->SetScaleType(CPreviewPlayWnd::ScaleFill);
    QFrame* frame = m_window->GetPreviewFrame();
    ASSERT_EQ(QSize(400, 300), frame->size());
    m_page->SetSelectedPlayWnd(m_window, true);
    Channel()->m_b3DPosition = true;
    simctl::ClearCallLog();

    Press(frame, QPoint(1, 1));
    std::vector<std::string> draws = Calls("Movra4_RegisterDrawFun");
    ASSERT_EQ(1u, draws.size());
    // Position 0 means that the entry starts with "callback", so the press registered a drawing
    // function; the release must later log one that starts with "none".
    EXPECT_EQ(0u, draws[0].find("callback")) << draws[0];
    Drag(frame, QPoint(201, 151));
    Release(frame, QPoint(201, 151));
    draws = Calls("Movra4_RegisterDrawFun");
    ASSERT_EQ(2u, draws.size());
    EXPECT_EQ(0u, draws[1].find("none")) << draws[1];
    std::vector<std::string> zooms = Calls("NET_DVR_PTZSelZoomIn_EX");
    ASSERT_EQ(1u, zooms.size());
    // 201 of 400 and 151 of 300 are both about half way, and both give 127: each axis is scaled by
    // its own side of the frame.
    EXPECT_NE(std::string::npos, zooms[0].find("frame=0,0,127,127")) << zooms[0];
    // This read also empties the log, which is why the next rectangle is again counted as one zoom
    // call and not two.
    EXPECT_TRUE(PtzSent().empty()) << "no mouse PTZ in 3D positioning";

    // A release outside the frame stays within 0..255.
    Press(frame, QPoint(0, 0));
    Release(frame, QPoint(1000, 800));
    zooms = Calls("NET_DVR_PTZSelZoomIn_EX");
    ASSERT_EQ(1u, zooms.size());
    EXPECT_NE(std::string::npos, zooms[0].find("frame=0,0,254,254")) << zooms[0];
}

// Adds drops and window drags to the input setup. The hooks set here capture this object and are
// removed by the inherited TearDown.
class LiveGridDropTest : public LiveGridInputTest {
protected:
    void SetUp() override {
        LiveGridInputTest::SetUp();
        // Window drags start only while the PTZ panel is hidden; the base setup had shown it.
        m_panel->hide();
        m_tree = m_page->Form()->m_pGroupTree;
        // A drop event built by hand has no source widget, so the first hook supplies m_source.
        // The second stands in for running the drag and just notes the formats it carries.
        CPreviewPlayWnd::SetDragHooks([this](const QDropEvent&) { return m_source; },
                                      [this](QDrag& drag) { m_drags.push_back(drag.mimeData()->formats()); });
    }
    // A drag from `source` carrying `mime`, dropped on the window; whether
    // the window took it.
    bool DropOn(CPreviewPlayWnd* window, QObject* source, QMimeData* mime) {
        // Set before the first event, because the window may ask for the source as early as the
        // drag enter.
        m_source = source;
        QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        // As in a real drag, a window that refuses the enter gets no drop.
        if (!enter.isAccepted()) {
            // DropOn takes over the mime data and deletes it on both ways out, since the events
            // only point to it. Callers therefore pass a newly made object each time.
            delete mime;
            return false;
        }
        QDropEvent drop(QPointF(10, 10), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &drop);
        delete mime;
        return drop.isAccepted();
    }
    QMimeData* TreeDrag(const QModelIndex& index) {
        QPixmap pixmap;
        // The pixmap is only there because the call wants one; the returned data goes to DropOn,
        // which deletes it.
        return m_tree->CreateDragData(index, pixmap);
    }
    static QMimeData* WindowDrag(CPreviewPlayWnd* window) {
        auto* mime = new QMimeData;
        QByteArray payload;
        // The payload identifies the window by its number in the pool, not by its place on the
        // page.
        ConvertIntToArray(window->GetWndNOInMaiview(), 0, payload);
        mime->setData(QStringLiteral("PreviewWndIndex/0"), payload);
        return mime;
    }

    CMainviewGroupView* m_tree = nullptr;
    QObject* m_source = nullptr;
    std::vector<QStringList> m_drags;
};

TEST_F(LiveGridDropTest, ACameraOrAGroupDroppedFromThePagesTreePlaysThere) {
    CHandle<CGroup> bays = GridGroup("Bays", 3);
    const auto cameras = Cameras(bays);
    CPreviewPlayWnd* target = m_windows[3];
    const QModelIndex camera = TreeModel()->GetStreamIndex(cameras[1]);
    ASSERT_TRUE(DropOn(target, m_tree, TreeDrag(camera)));
    ASSERT_TRUE(WaitPreviewing(target));
    EXPECT_TRUE(target->GetHStream() == cameras[1]);
    EXPECT_EQ(target, m_page->GetSelectedPlayWnd());

    // A whole group: the page shows it as a group preview.
    ASSERT_TRUE(DropOn(target, m_tree, TreeDrag(TreeModel()->GetGroupIndex(bays))));
    // The group was dropped on the fourth window, yet its three cameras are expected in windows 0
    // to 2, in group order.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(kelotest::AdvanceClockUntil([&] {
            return m_windows[i]->GetHStream() == cameras[static_cast<size_t>(i)];
        })) << i;
    }

    // Another page's tree is refused.
    CMainViewMulit* other = Container()->OpenMainView(16);
    // The same camera index was accepted from the page's own tree, so the refusal is due to the
    // source alone. Window 0 still belongs to the first page after the second one opened.
    EXPECT_FALSE(DropOn(m_windows[0], other->Form()->m_pGroupTree, TreeDrag(camera)));
}

TEST_F(LiveGridDropTest, AWindowDroppedOnAnotherSwapsTheCamerasAndTakesTheRecordingAlong) {
    CHandle<CGroup> bays = GridGroup("Bays", 2);
    const auto cameras = Cameras(bays);
    CPreviewPlayWnd* a = m_windows[2];
    CPreviewPlayWnd* b = m_windows[3];
    // StartPreview takes a non-const handle while the list is const, hence the casts.
    ASSERT_TRUE(a->StartPreview(const_cast<CHandle<CStream>&>(cameras[0])));
    ASSERT_TRUE(b->StartPreview(const_cast<CHandle<CStream>&>(cameras[1])));
    ASSERT_TRUE(WaitPreviewing(a));
    ASSERT_TRUE(WaitPreviewing(b));
    // Recording starts only after both previews have been reported as running.
    ASSERT_TRUE(a->UiStartLocalRecord(const_cast<CHandle<CStream>&>(cameras[0])));

    EXPECT_FALSE(DropOn(a, a, WindowDrag(a))) << "onto itself: nothing";
    EXPECT_TRUE(a->GetHStream() == cameras[0]);

    ASSERT_TRUE(DropOn(b, a, WindowDrag(a)));
    // Both windows are checked in one condition, so a state with the same camera in both does not
    // count as swapped.
    ASSERT_TRUE(
        kelotest::AdvanceClockUntil([&] { return a->GetHStream() == cameras[1] && b->GetHStream() == cameras[0]; }));
    EXPECT_TRUE(b->IsLocalRecord()) << "the recording moved with its camera";
    EXPECT_FALSE(a->IsLocalRecord());
    // Swapping a window that is recording must not bring up a dialog.
    EXPECT_TRUE(m_questions.empty());
}

TEST_F(LiveGridDropTest, AWindowIsDraggedOnlyWhileThePtzPanelIsHidden) {
    m_page->SetSelectedPlayWnd(m_window, true);
    // Five pixels beyond Qt's drag threshold, so the move is long enough to count as a drag in
    // both halves of the test. Only the panel differs between them.
    const QPoint far(10 + QApplication::startDragDistance() + 5, 10);
    m_panel->show();
    Press(m_window, QPoint(10, 10));
    Drag(m_window, far);
    Release(m_window, far);
    EXPECT_TRUE(m_drags.empty());

    m_panel->hide();
    Press(m_window, QPoint(10, 10));
    Drag(m_window, far);
    Release(m_window, far);
    ASSERT_EQ(1u, m_drags.size());
    EXPECT_TRUE(m_drags[0].contains(QStringLiteral("PreviewWndIndex/0")));
}

}  // namespace

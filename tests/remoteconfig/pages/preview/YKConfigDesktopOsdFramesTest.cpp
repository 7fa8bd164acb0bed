// Where the preview's OSD text frames stand among the windows once a window
// manager stacks them. Run on a display with a window manager (ctest
// Library.OsdFramesStandAboveTheirWindowOnADesktop, through
// tests/host/OnADesktop.sh); anywhere else the tests skip themselves: the
// offscreen platform stacks no window.
//
// The order compared is the X server's, asked of it on a connection of the
// test's own, never the toolkit's idea of it. The window manager reparents
// each window it manages into a frame of its own, so each window is
// compared by its ancestor among the root's children.

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPoint>
#include <QTest>

#include <gtest/gtest.h>

#include "Public/Overlay/CTextFrame.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/EventPageFixture.h"
#include "remoteconfig/OsdFrameReturns.h"

namespace ykremwindow {
namespace {

using YKConfig::CStreamPreviewWnd;

// What the test waits for at most, against a hang: the window manager
// answers in a small part of that even on a loaded machine.
constexpr int kDesktopHangGuardMs = 60000;
constexpr int kDesktopImageGroup = 16;
constexpr int kDesktopDisplayItem = 4;

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
ReplyPtr<Reply> Owned(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

// The X server as another client sees it.
class CXServer {
public:
    CXServer() : m_connection(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(m_connection) == 0) {
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        }
    }
    ~CXServer() { xcb_disconnect(m_connection); }
    CXServer(const CXServer&) = delete;
    CXServer& operator=(const CXServer&) = delete;

    bool Reached() const { return m_root != 0; }

    xcb_atom_t Atom(const char* name) {
        auto reply = Owned(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }

    // The window's property as 32-bit words; nothing when it has none.
    std::optional<std::vector<uint32_t>> Words(xcb_window_t window, const char* property) {
        auto reply = Owned(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, Atom(property), XCB_ATOM_ANY, 0, 1024), nullptr));
        if (!reply || reply->type == XCB_ATOM_NONE || reply->format != 32) {
            return std::nullopt;
        }
        const auto* words = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        return std::vector<uint32_t>(words, words + xcb_get_property_value_length(reply.get()) / 4);
    }

    bool WindowManagerRuns() { return Words(m_root, "_NET_SUPPORTING_WM_CHECK").has_value(); }

    bool Supports(const char* hint) {
        const std::optional<std::vector<uint32_t>> supported = Words(m_root, "_NET_SUPPORTED");
        return supported && std::count(supported->begin(), supported->end(), Atom(hint)) != 0;
    }

    // Taken over by the window manager: given a state.
    bool Managed(xcb_window_t window) { return Words(window, "WM_STATE").has_value(); }

    // Mapped, whether or not its ancestors are; a window gone is not.
    bool Mapped(xcb_window_t window) {
        auto reply = Owned(
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
        return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
    }

    // Where the window's top left stands on the screen, as the server
    // places it; nothing when the server does not know it.
    std::optional<QPoint> OnScreen(xcb_window_t window) {
        auto reply = Owned(xcb_translate_coordinates_reply(
            m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr));
        if (!reply) {
            return std::nullopt;
        }
        return QPoint(reply->dst_x, reply->dst_y);
    }

    // From now on, notes each window a client withdraws: ICCCM has it send
    // the root an unmap of its own besides unmapping the window, which
    // reaches whoever listens to the root's children.
    void WatchWithdrawals() {
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }

    // The windows withdrawn or unmapped among the events the server has
    // sent so far, in order; a call after a round trip sees all that came
    // before it.
    std::vector<xcb_window_t> TakeUnmapped() {
        std::vector<xcb_window_t> unmapped;
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == XCB_UNMAP_NOTIFY) {
                unmapped.push_back(reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window);
            }
            std::free(event);
        }
        return unmapped;
    }

    // The window's ancestor among the root's children (itself when it is
    // one); 0 when the server does not know it.
    xcb_window_t TopOf(xcb_window_t window) {
        while (window != 0) {
            auto tree = Owned(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr));
            if (!tree) {
                return 0;
            }
            if (tree->parent == m_root) {
                return window;
            }
            window = tree->parent;
        }
        return 0;
    }

    // The root's children from the bottom of the stack to its top.
    std::vector<xcb_window_t> Stack() {
        auto tree = Owned(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
        if (!tree) {
            return {};
        }
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        return std::vector<xcb_window_t>(children, children + xcb_query_tree_children_length(tree.get()));
    }

    // Until the window manager has handled every request the server took
    // before this call: it answers a request for a window's frame extents
    // in turn with the others.
    bool WindowManagerCaughtUp() {
        const xcb_window_t probe = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, probe, m_root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = probe;
        request.type = Atom("_NET_REQUEST_FRAME_EXTENTS");
        xcb_send_event(m_connection, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&request));
        xcb_flush(m_connection);
        const bool answered =
            QTest::qWaitFor([&] { return Words(probe, "_NET_FRAME_EXTENTS").has_value(); }, kDesktopHangGuardMs);
        xcb_destroy_window(m_connection, probe);
        xcb_flush(m_connection);
        return answered;
    }

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
};

class DesktopOsdFramesTest : public DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !m_server.Reached() ||
            !m_server.WindowManagerRuns()) {
            GTEST_SKIP() << "needs a display with a window manager: tests/host/OnADesktop.sh gives one";
        }
        ASSERT_TRUE(m_server.Supports("_NET_REQUEST_FRAME_EXTENTS")) << "the window manager cannot be caught up with";
        DeviceConfigWindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        for (const osdreturns::SDevice& device : osdreturns::Devices()) {
            osdreturns::TickNameAndDate(device);
        }
    }

    // Opens the device's window and waits until the window manager has
    // taken it over; 0 when it never did.
    xcb_window_t OpenManaged(const char* address) {
        if (Open(address) == nullptr) {
            ADD_FAILURE() << "no window for " << address;
            return 0;
        }
        QWidget* window = Main();
        if (!QTest::qWaitForWindowExposed(window, kDesktopHangGuardMs)) {
            ADD_FAILURE() << "the window was never shown";
            return 0;
        }
        const auto id = static_cast<xcb_window_t>(window->winId());
        if (!QTest::qWaitFor([&] { return m_server.Managed(id); }, kDesktopHangGuardMs)) {
            ADD_FAILURE() << "the window manager never took the window over";
            return 0;
        }
        return id;
    }

    // Every request of ours handled by the server and the window manager,
    // and what they sent back handled by us.
    bool Settled() {
        QCoreApplication::processEvents();
        QGuiApplication::sync();
        const bool caughtUp = m_server.WindowManagerCaughtUp();
        QCoreApplication::processEvents();
        return caughtUp;
    }

    // The frames as the X server shows them: each frame the toolkit shows
    // or the server maps, by its slot, text, map state and place from the
    // preview's top left on the screen.
    std::vector<std::string> FramesOnScreen() {
        std::vector<std::string> seen;
        const std::optional<QPoint> preview = m_server.OnScreen(static_cast<xcb_window_t>(Preview()->winId()));
        for (int slot = 0; slot < YKConfig::CPreviewShapeModel::kOsdSlots; ++slot) {
            YKConfig::CTextFrame* frame = Preview()->OsdFrame(slot);
            if (frame == nullptr || !frame->testAttribute(Qt::WA_WState_Created)) {
                continue;
            }
            const auto id = static_cast<xcb_window_t>(frame->winId());
            const bool mapped = m_server.Mapped(id);
            if (!mapped && !frame->isVisible()) {
                continue;
            }
            const std::optional<QPoint> at = m_server.OnScreen(id);
            seen.push_back(osdreturns::Described(slot, frame->GetShowText(), mapped ? "mapped" : "unmapped",
                                                 at && preview ? *at - *preview : QPoint(-1, -1)));
        }
        return seen;
    }

    // What the page must show: every frame of the device mapped, with its
    // text, at its slot's place; the date as given.
    std::vector<std::string> FramesExpected(const osdreturns::SDevice& device, const QString& date) const {
        std::vector<std::string> expected;
        const YKConfig::CPreviewShapeModel shapes = Preview()->Shapes();
        for (const osdreturns::SFrame& frame : device.frames) {
            const QString text = frame.text == nullptr ? date : osdreturns::SlotText(*Preview(), frame);
            expected.push_back(
                osdreturns::Described(frame.slot, text, "mapped", shapes.OsdSlot(frame.slot).rcPos.topLeft()));
        }
        return expected;
    }

    QString RecordDate() const { return QString::fromLatin1(Preview()->Shapes().OsdSlot(osdreturns::kDateSlot).text); }

    // The frames on the screen against what the page must show. The date
    // runs with the wall clock here: the drawing thread writes it to the
    // record and the frame follows on this thread, so a look in between
    // finds the frame a tick behind the record. With the record read before
    // and after, and what was posted meanwhile handled, the frame must show
    // one of the dates the record held in that span (its texts grow with
    // time, the placeholder before the first drawn picture included).
    void ExpectFramesOnScreen(const osdreturns::SDevice& device) {
        const QString before = RecordDate();
        QCoreApplication::processEvents();
        const std::vector<std::string> seen = FramesOnScreen();
        const QString after = RecordDate();
        const YKConfig::CTextFrame* dateFrame = Preview()->OsdFrame(osdreturns::kDateSlot);
        const QString shown = dateFrame != nullptr ? dateFrame->GetShowText() : QString();
        const bool inSpan = dateFrame != nullptr && before <= shown && shown <= after;
        EXPECT_EQ(FramesExpected(device, inSpan ? shown : after), seen)
            << "the record's date went from \"" << before.toStdString() << "\" to \"" << after.toStdString() << "\"";
    }

    CStreamPreviewWnd* Preview() const {
        return YKConfig::Singleton<YKConfig::CPreviewWndMgr>::instance()->GetPreWndByHandle(m_handle);
    }

    // The X windows of the frames shown now.
    std::vector<xcb_window_t> ShownFrames() const {
        std::vector<xcb_window_t> shown;
        for (int slot = 0; slot < YKConfig::CPreviewShapeModel::kOsdSlots; ++slot) {
            YKConfig::CTextFrame* frame = Preview()->OsdFrame(slot);
            if (frame != nullptr && frame->isVisible()) {
                shown.push_back(static_cast<xcb_window_t>(frame->winId()));
            }
        }
        return shown;
    }

    // The frames below the window's, as "slot at N, window at M" of the
    // root's stack.
    std::vector<std::string> FramesUnder(xcb_window_t window, const std::vector<xcb_window_t>& frames) {
        const std::vector<xcb_window_t> stack = m_server.Stack();
        const auto at = [&stack](xcb_window_t top) {
            return static_cast<int>(std::find(stack.begin(), stack.end(), top) - stack.begin());
        };
        const int windowAt = at(m_server.TopOf(window));
        std::vector<std::string> under;
        for (xcb_window_t frame : frames) {
            const int frameAt = at(m_server.TopOf(frame));
            if (frameAt <= windowAt || frameAt >= static_cast<int>(stack.size())) {
                under.push_back("frame " + std::to_string(frame) + " at " + std::to_string(frameAt) + ", window at " +
                                std::to_string(windowAt));
            }
        }
        return under;
    }

    CXServer m_server;
};

// The operator clicks into the configuration window, which the window
// manager raises and activates: the frames it holds stay above it, and go
// with it when it closes.
TEST_F(DesktopOsdFramesTest, TheFramesStayAboveTheirWindowRaisedAndGoWithIt) {
    ASSERT_NE(nullptr, Open());
    QWidget* window = Main();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, kDesktopHangGuardMs)) << "the window was never shown";
    const auto id = static_cast<xcb_window_t>(window->winId());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_server.Managed(id); }, kDesktopHangGuardMs))
        << "the window manager never took the window over";

    Visit(kDesktopDisplayItem, kDesktopImageGroup);
    ASSERT_NE(nullptr, Preview());
    ASSERT_EQ(CStreamPreviewWnd::DRAW_MODE_OSD, Preview()->DrawMode());
    const std::vector<xcb_window_t> frames = ShownFrames();
    ASSERT_FALSE(frames.empty()) << "the Display page shows the name and date frames";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return std::all_of(frames.begin(), frames.end(),
                               [&](xcb_window_t frame) { return m_server.Managed(frame); });
        },
        kDesktopHangGuardMs))
        << "the window manager never took the frames over";

    // Shown last, they stand on top until the window comes up.
    ASSERT_TRUE(m_server.WindowManagerCaughtUp()) << "the window manager never answered";
    EXPECT_EQ(std::vector<std::string>{}, FramesUnder(id, frames)) << "before the raise";

    // A click's raise and activation, as the toolkit asks them of the
    // window manager.
    window->raise();
    window->activateWindow();
    QGuiApplication::sync();
    ASSERT_TRUE(m_server.WindowManagerCaughtUp()) << "the window manager never answered";
    QCoreApplication::processEvents();
    EXPECT_EQ(std::vector<std::string>{}, FramesUnder(id, frames));
    EXPECT_EQ(frames, ShownFrames()) << "the raise left the frames shown";

    window->close();
    QCoreApplication::processEvents();
    QGuiApplication::sync();
    for (xcb_window_t frame : frames) {
        EXPECT_FALSE(m_server.Mapped(frame)) << "frame " << frame << " outlives its window";
    }
}

class DesktopOsdFrameReturnsTest : public DesktopOsdFramesTest,
                                   public ::testing::WithParamInterface<osdreturns::SDevice> {};

// The operator leaves the Display page for each page beside it and comes
// back, twice over: every frame the record shows is on the screen again,
// with its text, at its place and above the window, whether the page left
// kept the preview playing or stopped it.
TEST_P(DesktopOsdFrameReturnsTest, EveryReturnToDisplayShowsEveryFrameAboveTheWindow) {
    const osdreturns::SDevice& device = GetParam();
    const xcb_window_t window = OpenManaged(device.address);
    ASSERT_NE(0u, window);
    m_server.WatchWithdrawals();
    // Comes to the Display page, from the page the window stands on, once
    // all that page did has reached the screen.
    const auto toDisplay = [&](const std::string& visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(Settled()) << "the window manager never answered";
        m_server.TakeUnmapped();
        Visit(osdreturns::kDisplayItem, osdreturns::kImageGroup);
        ASSERT_NE(nullptr, Preview());
        ASSERT_EQ(CStreamPreviewWnd::DRAW_MODE_OSD, Preview()->DrawMode());
        ASSERT_TRUE(Settled()) << "the window manager never answered";
        ExpectFramesOnScreen(device);
        EXPECT_EQ(std::vector<std::string>{}, FramesUnder(window, ShownFrames()));
        // A frame shown and withdrawn again at once may be left unmapped by
        // the window manager: the page shows each frame once.
        std::vector<int> withdrawn;
        for (xcb_window_t unmapped : m_server.TakeUnmapped()) {
            for (int slot = 0; slot < YKConfig::CPreviewShapeModel::kOsdSlots; ++slot) {
                const YKConfig::CTextFrame* frame = Preview()->OsdFrame(slot);
                if (frame != nullptr && frame->internalWinId() == unmapped) {
                    withdrawn.push_back(slot);
                }
            }
        }
        EXPECT_EQ(std::vector<int>{}, withdrawn) << "the slots of the frames withdrawn on the way";
    };

    ASSERT_NO_FATAL_FAILURE(toDisplay("the first visit"));
    for (int round = 1; round <= osdreturns::kRounds; ++round) {
        for (const osdreturns::SPageLeft& left : osdreturns::PagesLeft()) {
            Visit(left.sub, left.group);
            ASSERT_NO_FATAL_FAILURE(
                toDisplay(std::string("back from ") + left.page + ", round " + std::to_string(round)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DemoDevices, DesktopOsdFrameReturnsTest, ::testing::ValuesIn(osdreturns::Devices()),
                         [](const ::testing::TestParamInfo<osdreturns::SDevice>& info) {
                             return std::string(info.param.what);
                         });

}  // namespace
}  // namespace ykremwindow

// The settings preview window playing the recorder's cameras through its
// worker: the newest request wins, the signals come in order, refusals are
// told and leave the window idle, stream messages, and the window's end.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include "StreamConfig/CStreamPreviewWnd.h"
#include "XRNetSDK.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimControl.h"
#include "simctl/SimMediaControl.h"
#include "simctl/SimPlayerControl.h"
#include "ui/LiveViewFixture.h"

namespace stream_preview_play_test {

using Kelo7310::CHandle;
using Kelo7310::CPreviewStream;
using Kelo7310::CStream;

// Requests are posted to the window's worker and take effect as the simulated clock moves, so a
// test posts, advances the clock and then looks at three things: the recorded signals, the calls
// the simulator logged and the camera whose picture is shown. m_live, from the base fixture, shows
// as camera 1 and m_porch as camera 2.
class StreamPreviewPlayTest : public kelotest::LiveViewFixture {
protected:
    void SetUp() override {
        LiveViewFixture::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone, so the failure
        // has to be checked here before its objects are used.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Users()->Login("root", "rootpw"));
        m_porch = m_hallGroup->CreateStream(Channels(m_dvr)[1], 1);
        ASSERT_TRUE(m_porch->SetName("Porch"));
        m_host = std::make_unique<QWidget>();
        m_host->resize(400, 320);
        m_wnd = new CStreamPreviewWnd(m_host.get());
        Record("stopped", &CStreamPreviewWnd::SignalPreviewStopped);
        Record("started", &CStreamPreviewWnd::SingalPreviewStarted);
        Record("failed", &CStreamPreviewWnd::SingalPreviewFailed);
        m_host->show();
        // Delivers what showing the window queued, then drops the messages and calls made so far,
        // so that each test counts from zero.
        QCoreApplication::processEvents();
        Reported();
        simctl::ClearCallLog();
    }
    void TearDown() override {
        if (m_wnd != nullptr) {
            // Closing waits for the step the worker is in, and that step may end only when
            // simulated time passes, so the clock has to move during the call. A test may have
            // closed the window already; closing it again must do no harm.
            kelotest::AdvanceClockDuringCall([&] { m_wnd->OnClose(); });
        }
        // The host is the window's parent and deletes it, which is why the window is closed first
        // and the base fixture is torn down last.
        m_host.reset();
        simctl::ClearFaults();
        LiveViewFixture::TearDown();
    }

    void Record(const char* name, void (CStreamPreviewWnd::*signal)()) {
        // With the window as context the lambda runs on the window's thread, even for a signal
        // emitted by the worker, so m_signals needs no lock. The connection ends with the window.
        // The name is kept as a pointer, so pass a literal.
        QObject::connect(m_wnd, signal, m_wnd, [this, name] { m_signals.push_back(name); });
    }
    // The window's signals since the last call, once the GUI thread had
    // them.
    std::vector<std::string> Signals() {
        QCoreApplication::processEvents();
        std::vector<std::string> taken;
        taken.swap(m_signals);
        return taken;
    }
    // Leaves the signals it finds in m_signals, so a later Signals() still returns them. For the
    // same reason an old signal of that name ends the wait at once: call Signals() first when
    // waiting for a second one.
    bool WaitSignal(const char* name) {
        return kelotest::AdvanceClockUntil([&] {
            QCoreApplication::processEvents();
            return std::find(m_signals.begin(), m_signals.end(), name) != m_signals.end();
        });
    }
    // Needs the live-view object, which is null once the window is closed.
    uint32_t Shown() const { return simctl::CameraShown(m_wnd->m_pPreview->getPort()); }
    static uint32_t Identity(int channel) { return simctl::PictureIdentity("dvr", channel); }
    // Not the opposite of Idle(): a stream that ended by itself has updates enabled while the
    // check timer still runs, and then both are false.
    bool Playing() const { return !m_wnd->updatesEnabled() && m_wnd->IsCheckTimerActive(); }
    bool Idle() const { return m_wnd->updatesEnabled() && !m_wnd->IsCheckTimerActive(); }

    CHandle<CStream> m_porch;
    std::unique_ptr<QWidget> m_host;
    // Owned by m_host. A test that deletes the window itself must set this to null, or TearDown
    // would close a deleted object.
    CStreamPreviewWnd* m_wnd = nullptr;
    std::vector<std::string> m_signals;
};

// Both requests are posted before the clock moves. A single play call and no "stopped" show that
// the first camera was dropped before it was played, rather than played and replaced.
TEST_F(StreamPreviewPlayTest, OfTwoStartsPostedTogetherOnlyTheSecondPlays) {
    m_wnd->StartPreview(m_live);
    m_wnd->StartPreview(m_porch);
    kelotest::AdvanceClock(100);
    ASSERT_TRUE(WaitSignal("started"));
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return Shown() == Identity(2); }));
    EXPECT_EQ((std::vector<std::string>{"started"}), Signals());
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_RealPlay_V30"));
    EXPECT_TRUE(Playing());
    EXPECT_TRUE(m_wnd->IsPreviewing());
    EXPECT_TRUE(m_wnd->IsTakenStream());
}

TEST_F(StreamPreviewPlayTest, AStopPostedAfterAStartWinsAndNothingPlays) {
    m_wnd->StartPreview(m_live);
    m_wnd->StopPreview();
    kelotest::AdvanceClock(100);
    // Gives a start that was merely delayed time to show itself.
    kelotest::AdvanceClock(1000);
    EXPECT_TRUE(Signals().empty());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RealPlay_V30"));
    EXPECT_FALSE(m_wnd->IsPreviewing());
    EXPECT_FALSE(m_wnd->IsTakenStream());
    EXPECT_TRUE(Idle());
}

TEST_F(StreamPreviewPlayTest, AStartWhilePlayingStopsTheOldCameraFirstAndStopsTellOnlyOnce) {
    m_wnd->StopPreview();
    kelotest::AdvanceClock(200);
    EXPECT_TRUE(Signals().empty()) << "before the first start a stop does nothing";

    m_wnd->StartPreview(m_live);
    ASSERT_TRUE(WaitSignal("started"));
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return Shown() == Identity(1); }));
    EXPECT_TRUE(Playing());
    // Takes the first "started", so that the next wait can be met only by the second one.
    Signals();

    m_wnd->StartPreview(m_porch);
    ASSERT_TRUE(WaitSignal("started"));
    EXPECT_EQ((std::vector<std::string>{"stopped", "started"}), Signals());
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return Shown() == Identity(2); }));
    EXPECT_TRUE(Playing());

    m_wnd->StopPreview();
    // The signal stays recorded, so the check after the second stop expects exactly this one.
    ASSERT_TRUE(WaitSignal("stopped"));
    EXPECT_TRUE(Idle());
    m_wnd->StopPreview();
    kelotest::AdvanceClock(1000);
    EXPECT_EQ((std::vector<std::string>{"stopped"}), Signals()) << "a stop while idle says nothing";
    EXPECT_EQ(0, simctl::LiveStreamCount());
}

TEST_F(StreamPreviewPlayTest, RefusedStartsFailTellWhyAndLeaveTheWindowIdle) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        // Text that each reported row must contain, in order. An empty list means that nothing may
        // be reported.
        std::vector<std::string> rowsStartWith;
        // Login calls expected after the request. A missing right is refused before a login is
        // tried, hence 0, while a refusing device is asked once.
        size_t logins;
    };
    const Case cases[] = {
        {"no preview right",
         [this] {
             m_dvr->Logout();
             ASSERT_TRUE(Users()->Login("op", "oppw"));
         },
         {"Lobby No preview privilege."},
         0},
        {"the device refuses the login",
         [this] {
             m_dvr->Logout();
             simctl::FailNextCall("NET_DVR_Login_V30", NET_DVR_NETWORK_FAIL_CONNECT, 1);
         },
         {"logins failed."},
         1},
        {"the live view cannot start", [this] { m_live->GetChannelHandle()->Disable(); }, {}, 0},
        {"the camera is deleted before the worker takes the request", [this] { m_hallGroup->Delete(m_live); }, {}, 0},
    };
    // The cases share m_live and run in order. The one that deletes it has to stay last.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CHandle<CStream> camera = m_live;
        m_wnd->StartPreview(camera);
        // Runs after the request is posted but before the clock moves, so the worker meets the
        // changed state. The log is cleared afterwards to keep calls made while arranging out of
        // the login count.
        c.arrange();
        simctl::ClearCallLog();
        ASSERT_TRUE(WaitSignal("failed"));
        // Time for a second signal or a late row to appear before both are counted.
        kelotest::AdvanceClock(1000);
        EXPECT_EQ((std::vector<std::string>{"failed"}), Signals());
        EXPECT_EQ(c.logins, simctl::CountCalls("NET_DVR_Login_V30"));
        const std::vector<QString> rows = Reported();
        ASSERT_EQ(c.rowsStartWith.size(), rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_TRUE(rows[i].contains(QString::fromStdString(c.rowsStartWith[i]))) << rows[i].toStdString();
        }
        EXPECT_FALSE(m_wnd->IsPreviewing());
        EXPECT_TRUE(Idle());
        if (std::string(c.what) == "the live view cannot start") {
            EXPECT_EQ(24u, m_wnd->m_pPreview->GetLastErrorNumber()) << "the live-view object keeps its error";
            m_live->GetChannelHandle()->Enable();
        }
        // Undoes what a case left behind: the first changes the user and logs the device out, the
        // second leaves the device logged out.
        ASSERT_TRUE(Users()->Login("root", "rootpw"));
        if (!m_dvr->IsLogin()) {
            ASSERT_TRUE(m_dvr->Login());
        }
    }
}

TEST_F(StreamPreviewPlayTest, AStalledStreamIsReportedOnceAndItsReconnectionOnce) {
    m_wnd->StartPreview(m_live);
    ASSERT_TRUE(WaitSignal("started"));
    Reported();
    ASSERT_TRUE(simctl::StallLiveStream("dvr", 1, true));
    // The first attempt to reconnect fails too, and this must not lead to a second "begin
    // reconnect" row.
    simctl::FailNextCall("NET_DVR_RealPlay_V30", NET_DVR_NETWORK_FAIL_CONNECT, 1);
    std::vector<QString> rows;
    // Reported() hands over the new rows, so they are collected here and counted over the whole
    // test. Rows taken while waiting for one text still count for the other.
    auto count = [&](const char* text) {
        const std::vector<QString> more = Reported();
        rows.insert(rows.end(), more.begin(), more.end());
        return std::count_if(rows.begin(), rows.end(),
                             [&](const QString& row) { return row.contains(QString::fromLatin1(text)); });
    };
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return count("Get stream failed, begin reconnect.") > 0; }));
    kelotest::AdvanceClock(1000);
    ASSERT_TRUE(simctl::StallLiveStream("dvr", 1, false));
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return count("Reconnect successful.") > 0; }));
    // Leaves time for a repeated row, without which the counts of 1 would prove little.
    kelotest::AdvanceClock(1000);
    EXPECT_EQ(1, count("Get stream failed, begin reconnect."));
    EXPECT_EQ(1, count("Lobby Reconnect successful."));
    EXPECT_TRUE(rows.front().startsWith(QStringLiteral("Lobby "))) << rows.front().toStdString();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return Shown() == Identity(1); }));
}

TEST_F(StreamPreviewPlayTest, StreamStatesOfAnUnknownCameraShowNothing) {
    using State = CPreviewStream::StateType;
    // Keys that belong to no camera, the second being a real one moved far away.
    const unsigned keys[] = {0xFFFFFFFFu, m_porch->GetLSH() + 1000};
    for (unsigned key : keys) {
        m_wnd->OnUpdatePreviewState(CPreviewStream::StateStreamConnected, key);
        m_wnd->OnUpdatePreviewState(CPreviewStream::StateStreamConnectFailed, key);
    }
    // Here the camera is known but the state is neither of the two used above, and it must be
    // ignored as well.
    m_wnd->OnUpdatePreviewState(static_cast<State>(1), m_porch->GetLSH());
    EXPECT_TRUE(Reported().empty());
}

TEST_F(StreamPreviewPlayTest, AStreamThatEndsByItselfIsRepaintedAtTheNextCheck) {
    m_wnd->StartPreview(m_live);
    ASSERT_TRUE(WaitSignal("started"));
    // Ends without the worker, as a broken stream would.
    m_wnd->m_pPreview->StopPreview();
    kelotest::AdvanceClock(100);
    EXPECT_FALSE(m_wnd->updatesEnabled()) << "not before the check";
    kelotest::AdvanceClock(3000);
    EXPECT_TRUE(m_wnd->updatesEnabled());
    EXPECT_TRUE(m_wnd->IsCheckTimerActive()) << "the check goes on";
}

TEST_F(StreamPreviewPlayTest, ClosingWhileAStartWaitsForThePlayCallLeavesNothingPlaying) {
    // Holds the play call open for 2000 ms, so that the close surely arrives in the middle of it.
    simctl::SetCallLatency("NET_DVR_RealPlay_V30", 2000);
    m_wnd->StartPreview(m_live);
    ASSERT_TRUE(kelotest::AdvanceClockUntil([] { return simctl::CallsInProgress("NET_DVR_RealPlay_V30") > 0; }));
    kelotest::AdvanceClockDuringCall([&] { m_wnd->OnClose(); });
    EXPECT_EQ(0, simctl::CallsInProgress("NET_DVR_RealPlay_V30")) << "the worker's step has ended";
    EXPECT_EQ(nullptr, m_wnd->m_pPreview);
    EXPECT_FALSE(m_wnd->IsPreviewing());
    // Longer than the delayed call, so a stream that started late would be counted.
    kelotest::AdvanceClock(3000);
    EXPECT_EQ(0, simctl::LiveStreamCount());
    EXPECT_TRUE(Idle());
    // The start may have got through before the stop took the live view's
    // lock: then it was told, and its stop after it.
    const std::vector<std::string> after = Signals();
    EXPECT_TRUE(after.empty() || after.back() == "stopped") << ::testing::PrintToString(after);
    // Closed for good.
    m_wnd->StartPreview(m_live);
    m_wnd->StopPreview();
    EXPECT_FALSE(m_wnd->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_TAMPER));
}

TEST_F(StreamPreviewPlayTest, AWindowDeletedWhilePlayingEndsItsWorkerAndItsDrawCalls) {
    // 49 pixels each way holds three whole steps of 16, which gives the 3 + 3 grid lines expected
    // below. With 8 handles, the outline and 395 free entries that makes 410.
    m_wnd->m_rcArea[0].setCoords(16, 16, 64, 64);
    m_wnd->m_iSelRect = 0;
    EXPECT_FALSE(m_wnd->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_TAMPER)) << "nothing plays yet";
    m_wnd->StartPreview(m_live);
    ASSERT_TRUE(WaitSignal("started"));
    // The start registers the drawing again by itself.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return m_wnd->DrawPasses() > 2; }));
    const OverlayPrimitives drawn = m_wnd->LastDrawn();
    EXPECT_EQ(8u + 3 + 3 + 1 + 395, drawn.size()) << "handles, the grid, the outline and the free entries";
    EXPECT_TRUE(m_wnd->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_PRIVACY));
    const uint64_t passes = m_wnd->DrawPasses();
    // Waits for at least two more passes, because one may already have been under way with the old
    // shapes when the mode changed.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return m_wnd->DrawPasses() > passes + 1; }));
    EXPECT_EQ(8u + 1 + 1, m_wnd->LastDrawn().size()) << "the selected mask";

    Signals();
    // The destructor has to wait for the worker as closing does, so the clock moves here too.
    // Deleting the window also takes it out of its parent, so the host will not delete it again.
    kelotest::AdvanceClockDuringCall([&] { delete m_wnd; });
    m_wnd = nullptr;
    EXPECT_TRUE(Signals().empty()) << "a window going away tells nobody";
    kelotest::AdvanceClock(3000);
    EXPECT_EQ(0, simctl::LiveStreamCount());
}

}  // namespace stream_preview_play_test

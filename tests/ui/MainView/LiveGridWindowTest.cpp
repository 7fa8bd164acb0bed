/*
 * Drives one window of a live-view page against simulated devices and checks what the operator
 * gets to see. SetUp opens the page and makes a group of four cameras; a case then starts a
 * preview, which only gets going later, so it waits with WaitPreviewing or by advancing the
 * simulated clock before it looks. Outcomes are read from the window and its tool bar, the menu
 * actions, the tree icon, the event list, the collected toasts and the simulator's call log. The
 * event-row baseline and the toast list are inherited state that NewEventRows resets, so where a
 * case calls it decides what later checks count.
 */
#include "LiveGridFixture.h"

#include "PTZ/CPTZControlWnd.h"
#include "MainView/CPreviewPlayBottom.h"
#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimMediaControl.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QStandardItem>
#include <QToolButton>

#include <algorithm>

namespace {

using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CPreviewStream;
using Kelo7310::CStream;
using kelotest::LiveGridFixture;

// The camera at index n of m_bays is called "Bays n+1" and shows the picture Identity(n+1):
// m_bays[2] reports as "Bays 3" and is channel 3 of the simulated device "grid".
class LiveGridWindowTest : public LiveGridFixture {
protected:
    void SetUp() override {
        LiveGridFixture::SetUp();
        m_page = Container()->OpenMainView(2);
        m_window = m_page->GetAllPlayWnd().first();
        m_group = GridGroup("Bays", 4);
        m_bays = Cameras(m_group);
    }
    // The rows the event list gained since the last call, oldest first.
    std::vector<QString> NewEventRows() {
        // Queued work runs first, so that rows still waiting in the event loop are counted.
        QCoreApplication::processEvents();
        std::vector<QString> rows;
        // New rows go in at the top, so the gained ones are the first rows and the oldest of them
        // has the highest index. With 5 rows before and 7 now, the loop reads row 1, then row 0.
        for (int row = Events()->rowCount() - m_rowsBefore - 1; row >= 0; --row) {
            rows.push_back(Events()->index(row, 1).data().toString());
        }
        // Moves the baseline on, so that no row is returned twice. The toasts go with it, which is
        // why some cases call this just to drop what starting the preview produced.
        m_rowsBefore = Events()->rowCount();
        m_toasts.clear();
        return rows;
    }

    // Both pointers are borrowed: the page comes from the container and the window from the page,
    // so a case must not delete them.
    CMainViewMulit* m_page = nullptr;
    CPreviewPlayWnd* m_window = nullptr;
    CHandle<CGroup> m_group;
    std::vector<CHandle<CStream>> m_bays;
};

// Nothing stops the first preview explicitly: the second StartPreview on the same window has to
// end its recording and give up its sound by itself.
TEST_F(LiveGridWindowTest, ANewPreviewStopsTheOldOneWithItsRecordingAndSound) {
    ASSERT_TRUE(m_window->StartPreview(m_bays[0]));
    ASSERT_TRUE(WaitPreviewing(m_window));
    // Waits for the first camera's picture, so that recording and sound start on a stream that is
    // really being decoded.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return Shown(m_window) == Identity(1); }));
    ASSERT_TRUE(m_window->UiStartLocalRecord(m_bays[0]));
    ASSERT_TRUE(m_window->OpenVoice());
    // The port is noted now because the next StartPreview replaces the stream behind GetPreview().
    // While the sound is open, the simulator must name this same port as the one that plays.
    const int oldPort = m_window->GetPreview()->getPort();
    ASSERT_EQ(oldPort, simctl::SoundPort());

    ASSERT_TRUE(m_window->StartPreview(m_bays[1]));
    EXPECT_FALSE(m_window->GetPreview()->IsRecording());
    EXPECT_NE(oldPort, simctl::SoundPort()) << "the old decoder gave its sound back";
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return Shown(m_window) == Identity(2); }));
    EXPECT_TRUE(m_window->GetHStream() == m_bays[1]);
    EXPECT_FALSE(m_window->IsPreviewFrameUpdating()) << "the core paints a playing frame";
}

// Covers two refusals with different causes, a missing right and a failed login. Both make
// StartPreview return false and leave one row in the event list.
TEST_F(LiveGridWindowTest, RefusedStartsLeaveTheWindowIdleAndSayWhy) {
    // Without the preview right: a row of the event list, no pop-up.
    ASSERT_TRUE(Users()->Login("op", "oppw"));
    EXPECT_FALSE(m_window->StartPreview(m_bays[0]));
    EXPECT_EQ((std::vector<QString>{QStringLiteral("Bays 1 No preview privilege.")}), NewEventRows());
    EXPECT_TRUE(m_toasts.empty());

    // A device that cannot be reached.
    ASSERT_TRUE(Users()->Login("root", "rootpw"));
    // The failure is planted in the login call, so the camera has to be one whose device must
    // still log in when the preview starts. It is used up by one call.
    simctl::FailNextCall("NET_DVR_Login_V30", NET_DVR_NETWORK_FAIL_CONNECT, 1);
    EXPECT_FALSE(m_window->StartPreview(m_cameras[0]));
    const std::vector<QString> rows = NewEventRows();
    ASSERT_EQ(1u, rows.size());
    EXPECT_TRUE(rows[0].contains(QStringLiteral("logins failed."))) << rows[0].toStdString();
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_window->IsPreviewing());
    EXPECT_FALSE(m_window->LiveActions()[0]->isEnabled());
}

// Feeds states straight into UpdatePreviewState, so no real recording, full disk or reconnection
// is needed. The second argument is the key of the camera the state belongs to, and what the
// window does with a key that isn't its camera's depends on the state.
TEST_F(LiveGridWindowTest, PreviewStatesSetTheToolBarAndTellTheOperator) {
    ASSERT_TRUE(m_window->StartPreview(m_bays[0]));
    ASSERT_TRUE(WaitPreviewing(m_window));
    // Drops the rows and toasts of the start, so that m_toasts holds just what the states below
    // add.
    NewEventRows();
    CPreviewPlayBottom* bar = m_window->GetToolBar();
    const unsigned key = m_bays[0]->GetLSH();
    using State = CPreviewStream::StateType;

    m_window->UpdatePreviewState(static_cast<State>(3), key);
    EXPECT_EQ(QStringLiteral("Stop recording"), bar->m_pBtnRecord->toolTip());
    EXPECT_EQ(Picture(":/images/MainView/Preview/Recording.png"), IconOf(bar->m_pBtnRecord->icon()));
    m_window->SetRecordFileName(QString());
    // This key is not the camera's, yet the record button must still go back; otherwise it would
    // go on offering to stop a recording that has ended.
    m_window->UpdatePreviewState(static_cast<State>(4), 0xFFFFFFFFu);
    EXPECT_EQ(QStringLiteral("Start recording"), bar->m_pBtnRecord->toolTip()) << "even without a camera";
    EXPECT_TRUE(m_toasts.empty()) << "no clip file, no message";

    // The sound state shows in the button's "vp" property, its tool tip and the text of menu
    // action 7. A change to the sound handling has to keep them in step.
    m_window->UpdatePreviewState(static_cast<State>(9), key);
    EXPECT_TRUE(bar->m_pBtnVoiceCtrl->property("vp").toBool());
    EXPECT_EQ(QStringLiteral("Close Sound"), m_window->LiveActions()[7]->text());
    m_window->UpdatePreviewState(static_cast<State>(10), key);
    EXPECT_FALSE(bar->m_pBtnVoiceCtrl->property("vp").toBool());
    EXPECT_EQ(QStringLiteral("Open Sound"), bar->m_pBtnVoiceCtrl->toolTip());

    m_window->UpdatePreviewState(static_cast<State>(6), key);
    m_window->UpdatePreviewState(static_cast<State>(7), key);
    // The same state with a key that isn't the camera's adds no toast: three updates give two
    // messages.
    m_window->UpdatePreviewState(static_cast<State>(7), 0xFFFFFFFFu);
    QCoreApplication::processEvents();
    ASSERT_EQ(2u, m_toasts.size());
    EXPECT_EQ(QStringLiteral("The disk free space is not enough for recording."), m_toasts[0]);
    EXPECT_EQ(QStringLiteral("Bays 1 Reconnect successful."), m_toasts[1]);
}

// A stall makes the stream reconnect after 20 s without data; the first
// attempt is refused, the next one, 20 s later, gets through.
TEST_F(LiveGridWindowTest, AStalledStreamIsReportedOnceAndItsReconnectionOnce) {
    ASSERT_TRUE(m_window->StartPreview(m_bays[2]));
    ASSERT_TRUE(WaitPreviewing(m_window));
    NewEventRows();
    ASSERT_TRUE(simctl::StallLiveStream("grid", 3, true));
    // Planted once the preview runs, or the start itself would use up the failure. The refused
    // attempt must not report the loss a second time.
    simctl::FailNextCall("NET_DVR_RealPlay_V30", NET_DVR_NETWORK_FAIL_CONNECT, 1);
    auto count = [&](const QString& text) {
        return std::count_if(m_toasts.begin(), m_toasts.end(), [&](const QString& t) { return t.contains(text); });
    };
    const QString lost = QStringLiteral("Get stream failed, begin reconnect.");
    const QString back = QStringLiteral("Reconnect successful.");
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return count(lost) > 0; }));
    // One more second gives a repeated message the time to turn up; without it the count of one
    // below would prove little.
    kelotest::AdvanceClock(1000);
    // The stall ends before the next attempt, so the new connection gets data and the picture of
    // camera 3 can come back.
    ASSERT_TRUE(simctl::StallLiveStream("grid", 3, false));
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return count(back) > 0; }));
    kelotest::AdvanceClock(1000);
    EXPECT_EQ(1, count(lost));
    EXPECT_EQ(1, count(back));
    EXPECT_TRUE(m_toasts.front().startsWith(QStringLiteral("Bays 3 ")));
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return Shown(m_window) == Identity(3); }));
}

// Looks up the DVR's zero channel by its type, puts it into a group as a stream and previews it
// like a camera. Tool bar and menu must then agree on what is left to the operator.
TEST_F(LiveGridWindowTest, AZeroChannelOffersOnlyWhatAMosaicCanDo) {
    auto channels = Channels(m_dvr);
    auto zero = std::find_if(channels.begin(), channels.end(), [](const CHandle<Kelo7310::CChannel>& channel) {
        return channel->GetChannelType() == Kelo7310::CChannel::Zero;
    });
    ASSERT_NE(channels.end(), zero);
    CHandle<CStream> mosaic = m_hallGroup->CreateStream(*zero, 1);
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_window->StartPreview(mosaic));
    ASSERT_TRUE(WaitPreviewing(m_window));
    CPreviewPlayBottom* bar = m_window->GetToolBar();
    const QList<QAction*> actions = m_window->LiveActions();
    // The button states are copied when this table is built, so it has to come after the preview
    // has started; a later change of a button would not show in it.
    struct {
        const char* what;
        bool available;
        bool button;
    } const expected[] = {
        {"snapshot", false, bar->m_pBtnSnapshot->isEnabled()},
        {"PTZ", false, bar->m_pBtnPTZ->isEnabled()},
        {"state", false, bar->m_pBtnStreamState->isEnabled()},
        {"playback", false, bar->m_pBtnSwitchState->isEnabled()},
        {"sound", false, bar->m_pBtnVoiceCtrl->isEnabled()},
        {"stop", true, bar->m_pBtnStopPreview->isEnabled()},
        {"record", true, bar->m_pBtnRecord->isEnabled()},
        {"zoom", true, bar->m_pBtnZoom->isEnabled()},
        {"configure", true, bar->m_pBtnStreamConfig->isEnabled()},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(e.available, e.button) << e.what;
    }
    // Menu: snapshot, PTZ, state, sound and playback off; the rest on.
    const std::vector<bool> menu{false, true, false, true, false, true, true, false, true, false, true};
    // The flags follow the order of LiveActions(), with the sound entry at index 7. An action
    // added to the menu or moved within it needs the same change in the list above.
    for (int i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(menu[static_cast<size_t>(i)], actions[i]->isEnabled()) << actions[i]->text().toStdString();
    }
}

TEST_F(LiveGridWindowTest, TheScaleFitsThePictureInsideTheBorders) {
    CPreviewPlayWnd* window = m_page->GetAllPlayWnd()[5];
    // Taken out of the page, the window keeps the size set here instead of the one its place in
    // the grid gives it.
    window->setParent(nullptr);
    window->resize(400, 400);
    // A border of 1 pixel on each side leaves 398 of the 400 pixels. Scale 2 is 16:9: 398 * 9 / 16
    // gives 223, and half of the spare 175 plus the border puts the top at 88. Scale 1 is 4:3:
    // height 298, top 1 + 50 = 51. Scale -1 fills the whole inside.
    struct {
        int scale;
        QRect picture;
    } const cases[] = {{2, QRect(1, 88, 398, 223)}, {1, QRect(1, 51, 398, 298)}, {-1, QRect(1, 1, 398, 398)}};
    for (const auto& c : cases) {
        window->SetScaleType(c.scale);
        EXPECT_EQ(c.picture, window->GetPictureRect()) << c.scale;
        EXPECT_EQ(c.picture, window->GetPreviewFrame()->geometry()) << c.scale;
        EXPECT_EQ(c.picture, window->GetPlaybackFrame()->geometry()) << c.scale;
    }
    // Without a parent nobody owns the window, so it goes back under the play area before the case
    // ends.
    window->setParent(m_page->GetPlayArea());
}

// Follows one tree item through a camera's states. Preview, recording and stop must change the
// icon without a call from here; UpdateStreamIcon is called just for the first look and after the
// channel is switched off.
TEST_F(LiveGridWindowTest, TheTreeIconSaysWhetherACameraIsOffPlayingOrRecording) {
    QStandardItem* item = Container()->GetStreamItem(m_bays[0]);
    ASSERT_NE(nullptr, item);
    Container()->UpdateStreamIcon(m_bays[0]);
    EXPECT_EQ(Picture(":/images/public/TreeView/camera.png"), IconOf(item->icon()));
    ASSERT_TRUE(m_window->StartPreview(m_bays[0]));
    ASSERT_TRUE(WaitPreviewing(m_window));
    EXPECT_EQ(Picture(":/images/public/TreeView/camera_playing.png"), IconOf(item->icon()));
    ASSERT_TRUE(m_window->UiStartLocalRecord(m_bays[0]));
    // The recording icon does not have to be there when UiStartLocalRecord returns, so the clock
    // runs until it appears.
    ASSERT_TRUE(kelotest::AdvanceClockUntil(
        [&] { return IconOf(item->icon()) == Picture(":/images/public/TreeView/camera_recording.png"); }));
    m_window->StopPreview();
    ASSERT_TRUE(WaitPreviewing(m_window, false));
    EXPECT_EQ(Picture(":/images/public/TreeView/camera.png"), IconOf(item->icon()));
    m_bays[0]->GetChannelHandle()->Disable();
    Container()->UpdateStreamIcon(m_bays[0]);
    EXPECT_EQ(Picture(":/images/public/TreeView/camera_dis.png"), IconOf(item->icon()));
    m_bays[0]->GetChannelHandle()->Enable();
}

// The shared PTZ panel steers the camera of the window that bound it, and
// only with the PTZ right on that camera; closing it lets the camera go.
TEST_F(LiveGridWindowTest, ThePtzPanelSteersTheBoundWindowsCameraOnlyWithTheRight) {
    CPTZControlWnd* panel = Container()->GetPTZControlWnd();
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(QSize(205, 390), panel->size());
    ASSERT_TRUE(m_window->StartPreview(m_bays[0]));
    ASSERT_TRUE(WaitPreviewing(m_window));
    // Empties the call log, so that the counts below cover PTZ commands alone.
    simctl::ClearCallLog();

    ASSERT_TRUE(Users()->Login("op", "oppw"));
    // The preview was started under the other login and goes on, so what is refused here is the
    // PTZ command: the panel stays disabled and no command reaches the device.
    m_window->PTZControl(21, 0, 0);
    EXPECT_FALSE(panel->IsEnableControl());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_PTZControlWithSpeed_Other"));

    Grant(Kelo7310::tagPermissionData::PTZControl, m_bays[0]);
    ASSERT_TRUE(Users()->Login("op", "oppw"));
    // The two commands differ in their second argument alone and both must reach the device, hence
    // two logged calls. They also bind the shared panel to this window's preview.
    m_window->PTZControl(21, 0, 0);
    m_window->PTZControl(21, 1, 0);
    EXPECT_TRUE(panel->IsEnableControl());
    EXPECT_EQ(m_window->GetPreview(), panel->GetControlHandle());
    EXPECT_TRUE(panel->GetStream() == m_bays[0]);
    const std::vector<std::string> calls = kelotest::LoggedDetails("NET_DVR_PTZControlWithSpeed_Other");
    EXPECT_EQ(2u, calls.size());

    // Shown first, so that ClosePtzWnd has a visible panel to hide; it must also drop both the
    // control handle and the stream.
    panel->show();
    panel->ClosePtzWnd();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(nullptr, panel->GetControlHandle());
    EXPECT_TRUE(panel->GetStream().Empty());
}

}  // namespace

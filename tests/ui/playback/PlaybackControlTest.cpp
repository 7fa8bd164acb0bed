/*
 * Drives the playback page against a simulated recorder on a simulated clock and checks which
 * windows start, seek, pause, stop, sound and move in step. A test puts recordings into windows
 * with Install, acts through the slider, the buttons or a window's own slots, then steps the clock
 * until an action's enabled state or Data() shows that the change has arrived. Calls that may wait
 * run inside AdvanceClockDuringCall, because the clock is otherwise held. The second half repeats
 * one setting, a user switch that leaves window 0 without its right, over several ways of moving
 * the group.
 */
#include "PlaybackPageFixture.h"

#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Volume/CVolumeButton.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "sim/AdvanceClock.h"

namespace {

using kelotest::AdvanceClockDuringCall;
using kelotest::LoggedDetails;
using kelotest::PlaybackPageFixture;

class PlaybackControlTest : public PlaybackPageFixture {
protected:
    // Emits the slider's own click signal, so the page's real handler runs. The row is the window
    // number. The handler may wait on the clock, and what it queues is delivered by the event pass
    // afterwards.
    void Click(int row, time_t at) {
        AdvanceClockDuringCall([&]() { Form()->m_pMultiTimeSlider->toEmitMouseClick(row, static_cast<long>(at)); });
        QCoreApplication::processEvents();
    }
    // Read from the play stream itself, not from a label. One OnSlowPlay on a freshly started
    // window gives -1; a window started alone stands at 0.
    int Speed(int id) const { return Remote(id)->GetPlayer().GetPlayStream().GetSpeed(); }
    // The times the device was asked to play from, as "8:0:4".
    static std::vector<std::string> PlayedFrom() {
        std::vector<std::string> from;
        for (const std::string& detail : LoggedDetails("NET_DVR_PlayBackByTime")) {
            // The searched text is 16 characters long, hence at + 16: "from=2016-10-25 8:0:4
            // to=..." yields "8:0:4". A detail without that date is returned whole, so a mismatch
            // shows the complete call in the failure output.
            const size_t at = detail.find("from=2016-10-25 ");
            from.push_back(at == std::string::npos ? detail
                                                   : detail.substr(at + 16, detail.find(' ', at + 16) - at - 16));
        }
        return from;
    }
    // The camera is an index into m_recorded, not a device channel. The right is stored under the
    // camera's LSH for the operator's key, so a camera not named here stays refused.
    void AllowOperator(int camera) {
        Kelo7310::CPermissionDataProcess::InsertPermisWithStreamLSH(OperatorKey(),
                                                                    Kelo7310::tagPermissionData::PlaybackRemoteFile,
                                                                    m_recorded[static_cast<size_t>(camera)]->GetLSH());
    }
    void SyncOn() {
        Form()->m_pSynchronousChkBox->setChecked(true);
        QCoreApplication::processEvents();
    }
};

TEST_F(PlaybackControlTest, AClickOnARowStartsThatWindowThenSeeksIt) {
    Click(2, m_t + 2);
    EXPECT_TRUE(Toasts().empty()) << "no playback on that row: nothing happens";
    Install(2, m_recorded[2]);
    // Cleared after the install so that PlayedFrom lists just the requests made by the next two
    // clicks.
    simctl::ClearCallLog();
    Click(2, m_t + 2);
    // The enabled pause action shows that the window is playing. The next click therefore meets a
    // running playback and has to seek it instead of starting it.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return Window(2)->PauseAction()->isEnabled(); }));
    Click(2, m_t + 5);
    // A seek appears in the log as one more play request. With m_t at 8:00:00, the clicks at m_t +
    // 2 and m_t + 5 give 8:0:2 and 8:0:5.
    EXPECT_EQ((std::vector<std::string>{"8:0:2", "8:0:5"}), PlayedFrom());
    EXPECT_TRUE(Data()->IsPlaying(2));
    m_page->OnStopAllPlayback();
}

TEST_F(PlaybackControlTest, TheStartButtonPlaysAPausedOrSteppingWindowAndPausesAPlayingOne) {
    Install(1, m_recorded[1]);
    // The shared buttons act on the selected window, so window 1 must be selected before the start
    // button can serve it.
    Window(1)->OnSelectedThis();
    ASSERT_TRUE(Form()->m_pBtnStartPlay->isEnabled());
    AdvanceClockDuringCall([&]() { Form()->m_pBtnStartPlay->click(); });
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return Window(1)->PauseAction()->isEnabled(); }));
    // The tool tip names what the next click will do, so it reads "Pause" while the window plays
    // and "Play" once it is paused.
    EXPECT_EQ("Pause", Form()->m_pBtnStartPlay->toolTip().toStdString());
    Form()->m_pBtnStartPlay->click();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return Window(1)->PlayAction()->isEnabled(); }));
    EXPECT_TRUE(Remote(1)->GetPlayer().GetPlayStream().IsPause());
    EXPECT_EQ("Play", Form()->m_pBtnStartPlay->toolTip().toStdString());
    Form()->m_pBtnStartPlay->click();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return Window(1)->PauseAction()->isEnabled(); }));
    EXPECT_FALSE(Remote(1)->GetPlayer().GetPlayStream().IsPause());
    // A frame step leaves the window with its play action enabled, just as a pause does. The next
    // click must then resume and also leave single-frame mode, which IsOneByOne checks.
    Form()->m_pBtnFramePlay->click();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return Window(1)->PlayAction()->isEnabled(); }));
    Form()->m_pBtnStartPlay->click();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return Window(1)->PauseAction()->isEnabled(); }));
    EXPECT_FALSE(Remote(1)->GetPlayer().GetPlayStream().IsOneByOne());
    Form()->m_pBtnStopPlay->click();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return !Data()->IsPlaying(1); }));
}

TEST_F(PlaybackControlTest, StopAllStopsEveryPlayingWindow) {
    for (int id : {0, 2, 5}) {
        // The modulo reuses the first four recordings: window 5 gets recording 1. Window 2 is
        // filled but not started, so the stop also meets an idle window.
        Install(id, m_recorded[static_cast<size_t>(id % 4)]);
    }
    ASSERT_TRUE(Play(0));
    ASSERT_TRUE(Play(5));
    Form()->m_pStopAllBtn->click();
    for (int id : {0, 2, 5}) {
        // Data() must say stopped as soon as the click returns. The windows' actions follow later,
        // which is why they are waited for on the clock below.
        EXPECT_FALSE(Data()->IsPlaying(id)) << id;
    }
    ASSERT_TRUE(kelotest::AdvanceClockUntil(
        [&]() { return Window(0)->PlayAction()->isEnabled() && Window(5)->PlayAction()->isEnabled(); }));
}

TEST_F(PlaybackControlTest, InStepAClickStartsWindowsZeroToThreeAtTheSpeedOfTheLastOther) {
    ASSERT_TRUE(Users()->Login("op", "oppw"));
    for (int id : {0, 2, 3}) {
        // Cameras 0, 2 and 3 are granted. Window 1 holds camera 1 and is the one that has to be
        // passed over.
        AllowOperator(id);
    }
    for (int id = 0; id < 4; ++id) {
        Install(id, m_recorded[static_cast<size_t>(id)]);
    }
    // Window 5 shares camera 0, for which the operator has the right, so its later silence comes
    // from lying outside windows 0 to 3 and not from a refusal.
    Install(5, m_recorded[0]);
    ASSERT_TRUE(Play(3));
    // Slowing window 3 before step keeping starts gives it a speed unlike the starting one, so the
    // -1 found later on window 2 must have been copied.
    Window(3)->OnSlowPlay();
    ASSERT_EQ(-1, Speed(3));
    SyncOn();
    Data()->SetSelectWnd(2);
    Click(2, m_t + 3);
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return Data()->IsPlaying(0) && Data()->IsPlaying(2); }));
    EXPECT_FALSE(Data()->IsPlaying(1)) << "no right on window 1's camera: passed over";
    EXPECT_TRUE(Toasts().empty()) << "a refused right is silent in step";
    EXPECT_EQ(-1, Speed(2)) << "the speed of the highest-numbered other window";
    EXPECT_FALSE(Data()->IsPlaying(5));

    // Window 3 still plays at -1 here. Had window 5 joined the group it would have taken that
    // speed, but it starts at 0.
    Click(5, m_t + 1);
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return Data()->IsPlaying(5); }));
    EXPECT_EQ(0, Speed(5)) << "window 5 moves alone";
    EXPECT_FALSE(Form()->m_pNineBtn->isEnabled()) << "no division change while in step";
    Form()->m_pSynchronousChkBox->setChecked(false);
    EXPECT_TRUE(Form()->m_pNineBtn->isEnabled());
    m_page->OnStopAllPlayback();
}

TEST_F(PlaybackControlTest, AClickWithoutTheRightShowsANotice) {
    Install(1, m_recorded[1]);
    // The operator logs in without any grant having been made in this test, so the click on window
    // 1 is refused. Outside step keeping, the refusal is told once, with the camera's name in
    // front.
    ASSERT_TRUE(Users()->Login("op", "oppw"));
    Click(1, m_t + 1);
    EXPECT_FALSE(Data()->IsPlaying(1));
    const std::vector<QString> shown = Toasts();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ("Porch No remote playback privilege.", shown[0].toStdString());
}

TEST_F(PlaybackControlTest, TheVolumeButtonServesOnlyAPlayingSelectionAndOneWindowSoundsAtATime) {
    Install(0, m_recorded[0]);
    Install(1, m_recorded[1]);
    EXPECT_FALSE(Form()->m_pVolumeBtn->isEnabled());
    ASSERT_TRUE(Play(0));
    EXPECT_TRUE(Form()->m_pVolumeBtn->isEnabled()) << "the selected window plays";
    ASSERT_TRUE(Play(1));
    // Playing window 1 may have moved the selection, so it is put back to window 0 before the
    // page's voice slot acts on the selected window.
    Data()->SetSelectWnd(0);
    EXPECT_TRUE(Form()->m_pVolumeBtn->isEnabled());
    m_page->OnOpenVoice(true);
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return Window(0)->VoiceAction()->text() == "Close Sound"; }));
    EXPECT_TRUE(Remote(0)->GetPlayer().GetPlayStream().IsSoundOpened());

    // Window 1 takes the sound: window 0 hears of it as closed.
    Window(1)->OnOpenVoice();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return Window(0)->VoiceAction()->text() == "Open Sound"; }));
    EXPECT_EQ("Close Sound", Window(1)->VoiceAction()->text().toStdString());
    EXPECT_FALSE(Remote(0)->GetPlayer().GetPlayStream().IsSoundOpened());
    // The selection was set to window 0 above. Finding 1 here shows that opening a window's sound
    // also selects that window.
    EXPECT_EQ(1, Data()->m_iSelectWnd);
    m_page->OnVolumeChanged(40);
    EXPECT_TRUE(Reported().empty());

    // Stopping the sounding, selected window must disable the volume button by itself, before the
    // selection changes.
    Window(1)->OnStop();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return !Form()->m_pVolumeBtn->isEnabled(); }));
    Data()->SetSelectWnd(2);
    EXPECT_FALSE(Form()->m_pVolumeBtn->isEnabled()) << "window 2 has no playback";
    m_page->OnStopAllPlayback();
}

// Window 1 runs 4 seconds ahead when step keeping starts on an idle
// selection: the thread holds window 1 back until window 0 catches up.
TEST_F(PlaybackControlTest, SwitchingStepOnWhileIdleHoldsAWindowAheadUntilTheOthersCatchUp) {
    for (int id = 0; id < 2; ++id) {
        Install(id, m_recorded[static_cast<size_t>(id)]);
    }
    // The lead is made while step keeping is still off, so window 1 starts alone at 8:00:04.
    Click(1, m_t + 4);
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return Window(1)->PauseAction()->isEnabled(); }));
    Data()->SetSelectWnd(0);
    SyncOn();
    EXPECT_TRUE(Data()->IsSyncPlayback());
    EXPECT_TRUE(Toasts().empty()) << "the thread runs: moving the group to no time is no failure";

    // Window 0 starts at the beginning of its recording, 4 seconds behind window 1. That gap is
    // what puts window 1 into the held state.
    AdvanceClockDuringCall([&]() { Window(0)->OnPlay(); });
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return Window(1)->StateText() == "Synchronizing"; }));
    // Titles count windows from one, so window 1 reads "Window02". The state in brackets is part
    // of the title while the hold lasts.
    EXPECT_EQ(" Window02:Hall Porch(Synchronizing)", Window(1)->TitleText().toStdString());
    EXPECT_FALSE(Window(1)->PlayAction()->isEnabled()) << "held: the operator cannot resume it";
    EXPECT_FALSE(Window(1)->PauseAction()->isEnabled());
    // Both actions are disabled during the hold, so an empty state text together with an enabled
    // pause action proves that window 1 is playing again.
    ASSERT_TRUE(kelotest::AdvanceClockUntil(
        [&]() { return Window(1)->StateText().isEmpty() && Window(1)->PauseAction()->isEnabled(); }));
    EXPECT_EQ(" Window02:Hall Porch", Window(1)->TitleText().toStdString());
    Form()->m_pSynchronousChkBox->setChecked(false);
    m_page->OnStopAllPlayback();
}

namespace in_step_rights {

// ---- windows in step and the operator's rights ----

// Windows 0 to 3 hold Lobby, Porch, Garage and Attic, each recorded from
// 8:00:00, 8:01:00 and 8:03:00 for 8 seconds, Porch with motion hits at
// 8:00:02 and 8:03:02. The super user has played all four, so each player
// knows its window and a seek alone would start it again; then the
// operator, who may play back every camera but Lobby, took over.
class InStepRightsTest : public kelotest::PlaybackPageFixture {
public:
    // Serves as window number and as index into m_recorded, because SetUp installs recording id in
    // window id.
    static constexpr int kBarred = 0;

    void SetUp() override {
        PlaybackPageFixture::SetUp();
        ASSERT_TRUE(simctl::SetDeviceSupport("dvr", 1));
        // The device is logged out and in again after its support setting changes, so that the new
        // login meets the changed setting.
        m_dvr->Logout();
        ASSERT_TRUE(AdvanceClockDuringCall([&] { return m_dvr->Login(); }));
        // Channels count from 1 and windows from 0: channel 2 is Porch in window 1, the one that
        // gets the smart hits below.
        for (int channel = 1; channel <= 4; ++channel) {
            ASSERT_TRUE(simctl::SetRecordings(
                "dvr", channel,
                {kelotest::PlaybackRecording(m_t, m_t + 8), kelotest::PlaybackRecording(m_t + 60, m_t + 68),
                 kelotest::PlaybackRecording(m_t + 180, m_t + 188)}));
        }
        ASSERT_TRUE(simctl::SetSmartHits("dvr", 2, {{m_t + 2, m_t + 4}, {m_t + 182, m_t + 185}}));
        for (int id = 0; id < 4; ++id) {
            Install(id, m_recorded[static_cast<size_t>(id)]);
            if (id != kBarred) {
                Grant(Kelo7310::tagPermissionData::PlaybackRemoteFile, m_recorded[static_cast<size_t>(id)]);
            }
        }
        Form()->m_pMultiTimeSlider->SetTimeRange(QDate(2016, 10, 25), QDate(2016, 10, 25));
        // The motion search covers the span the record search covered.
        Data()->m_tmSearchStart = m_t - 3600;
    }
    void TearDown() override {
        // Closing the page may wait on its workers, so it runs on a stepping clock before the base
        // fixture takes the page apart.
        kelotest::AdvanceClockDuringCall([this] { m_page->OnClose(); });
        PlaybackPageFixture::TearDown();
    }

    // For the paths' steps, which run outside the fixture.
    using PlaybackPageFixture::Data;
    using PlaybackPageFixture::m_t;
    using PlaybackPageFixture::Window;
    void PlayOrFail(int id) { EXPECT_TRUE(Play(id)) << "window " << id; }

    void PlayAllAsSuperUser() {
        for (int id = 0; id < 4; ++id) {
            ASSERT_TRUE(Play(id));
        }
    }
    // What the login dialog does to the page when another user takes over.
    void SwitchToOperator() {
        // A switch is refused while windows play, which is the state PlayAllAsSuperUser leaves.
        // Work is stopped and the page prepared before the login, and OnUpdate runs after it, when
        // the new user's rights apply.
        ASSERT_FALSE(m_page->IsEnableSwitch());
        AdvanceClockDuringCall([&] { m_page->StopWorking(); });
        m_page->OnUpdateBeforeSwitchUser();
        ASSERT_TRUE(Users()->Login("op", "oppw"));
        m_page->OnUpdate();
        ASSERT_TRUE(kelotest::AdvanceClockUntil([&] {
            for (int id = 0; id < 4; ++id) {
                if (Data()->IsPlaying(id) || !Window(id)->PlayAction()->isEnabled()) {
                    return false;
                }
            }
            return true;
        }));
        // Reading the toasts empties them. What the switch said is dropped here so that a test
        // compares just the toasts of its own step.
        Toasts();
    }
    void SyncOn() {
        Form()->m_pSynchronousChkBox->setChecked(true);
        QCoreApplication::processEvents();
        ASSERT_TRUE(Data()->IsSyncPlayback());
    }
    void Click(int row, time_t at) {
        AdvanceClockDuringCall([&] { Form()->m_pMultiTimeSlider->toEmitMouseClick(row, static_cast<long>(at)); });
        QCoreApplication::processEvents();
    }
    long Osd(int id) const { return static_cast<long>(Remote(id)->GetPlayer().GetOSDTime()); }
    // The motion search of Porch over its whole picture, its busy dialog
    // left open until the search thread has ended.
    void AnalysePorch() {
        Window(1)->OnDrawArea();
        Window(1)->OnDrawFullScreen();
        int busy = 0;
        // The hook stands in for the dialog's modal loop, so it must be in place before
        // OnAnalysis. It steps the clock until the dialog finishes and returns that code; -1 marks
        // a dialog still open.
        CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& dialog) {
            EXPECT_NE(nullptr, qobject_cast<ChaseDialog*>(&dialog));
            ++busy;
            int result = -1;
            QObject::connect(&dialog, &QDialog::finished, [&](int code) { result = code; });
            kelotest::AdvanceClockUntil([&result] { return result >= 0; });
            return result;
        });
        Window(1)->OnAnalysis();
        QCoreApplication::processEvents();
        ASSERT_EQ(1, busy);
        // This also consumes the completion toast, which would otherwise turn up in the path's
        // list of expected messages.
        ASSERT_EQ((std::vector<QString>{"Searching completed."}), Toasts());
    }
};

struct InStepPath {
    // Becomes part of the test's name, so it may hold letters, digits and underscores but no
    // spaces.
    const char* what;
    void (*act)(InStepRightsTest&);
    // The windows that play afterwards, each showing this many seconds
    // after 8:00:00 or later.
    std::vector<int> playing;
    long from;
    // The complete list of toasts expected, in order. An empty list demands silence.
    std::vector<std::string> told;
};

// Lets the test framework print the path's name in a failure instead of the raw bytes of the
// struct.
std::ostream& operator<<(std::ostream& out, const InStepPath& path) { return out << path.what; }

void PlayTheOthersInStep(InStepRightsTest& p) {
    p.SyncOn();
    for (int id = 1; id < 4; ++id) {
        p.PlayOrFail(id);
    }
}

void ClickTheTimeLine(InStepRightsTest& p) {
    p.SyncOn();
    p.Click(2, p.m_t + 3);
}

void SwitchInStepOnWhilePorchPlays(InStepRightsTest& p) {
    p.PlayOrFail(1);
    p.Data()->SetSelectWnd(1);
    p.SyncOn();
}

void StepToPorchsNextHit(InStepRightsTest& p) {
    PlayTheOthersInStep(p);
    // The analysis must finish before the step, since its hits are what OnDynamicNext moves
    // between. The expected 182 seconds are 180 to the third recording plus 2 to the hit inside
    // it.
    p.AnalysePorch();
    AdvanceClockDuringCall([&] { p.Window(1)->OnDynamicNext(); });
}

void PlayTheBarredWindow(InStepRightsTest& p) {
    p.SyncOn();
    p.PlayOrFail(1);
    AdvanceClockDuringCall([&] { p.Window(InStepRightsTest::kBarred)->OnPlay(); });
}

void StepOneFrame(InStepRightsTest& p) {
    PlayTheOthersInStep(p);
    AdvanceClockDuringCall([&] { p.Window(1)->OnSingleFrame(); });
}

void PlayFaster(InStepRightsTest& p) {
    PlayTheOthersInStep(p);
    AdvanceClockDuringCall([&] { p.Window(1)->OnFastPlay(); });
}

class InStepRightsPathTest : public InStepRightsTest, public ::testing::WithParamInterface<InStepPath> {};

TEST_P(InStepRightsPathTest, TheBarredWindowStaysStoppedWhileTheOthersMove) {
    // A fatal failure inside a helper returns from that helper alone. The wrapper ends the test
    // here instead of letting it run on from a half-made state.
    ASSERT_NO_FATAL_FAILURE(PlayAllAsSuperUser());
    ASSERT_NO_FATAL_FAILURE(SwitchToOperator());
    ASSERT_NO_FATAL_FAILURE(GetParam().act(*this));
    QCoreApplication::processEvents();
    const long from = static_cast<long>(m_t) + GetParam().from;
    // The result is kept rather than asserted at once, so that the loop below can name the window
    // that did not play or lagged behind.
    const bool moved = kelotest::AdvanceClockUntil([&] {
        for (int id : GetParam().playing) {
            if (!Data()->IsPlaying(id) || Osd(id) < from) {
                return false;
            }
        }
        return true;
    });
    for (int id : GetParam().playing) {
        EXPECT_TRUE(Data()->IsPlaying(id)) << "window " << id;
        EXPECT_GE(Osd(id) - static_cast<long>(m_t), GetParam().from) << "window " << id;
    }
    EXPECT_TRUE(moved);
    // Checked after the others have moved, which gives a wrongly started Lobby the same time to
    // show itself. Its player reports -1 as its picture time.
    EXPECT_FALSE(Data()->IsPlaying(kBarred)) << "no right on Lobby";
    EXPECT_EQ(-1, Osd(kBarred));
    std::vector<std::string> told;
    for (const QString& toast : Toasts()) {
        told.push_back(toast.toStdString());
    }
    EXPECT_EQ(GetParam().told, told);
    Form()->m_pSynchronousChkBox->setChecked(false);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, InStepRightsPathTest,
    ::testing::Values(
        InStepPath{"aClickOnTheTimeLine", ClickTheTimeLine, {1, 2, 3}, 3, {}},
        InStepPath{"switchingInStepOnWhilePorchPlays", SwitchInStepOnWhilePorchPlays, {1, 2, 3}, 0, {}},
        InStepPath{"theSmartStepOfPorch", StepToPorchsNextHit, {1, 2, 3}, 182, {}},
        // These act only on their own window's right or on the players that play.
        InStepPath{"playOnTheBarredWindow", PlayTheBarredWindow, {1}, 0, {"Lobby No remote playback privilege."}},
        InStepPath{"aSingleFrame", StepOneFrame, {1, 2, 3}, 0, {}},
        InStepPath{"aFasterSpeed", PlayFaster, {1, 2, 3}, 0, {}}),
    [](const ::testing::TestParamInfo<InStepPath>& info) { return std::string(info.param.what); });

// In step from the start, as the super user left it: the operator's click
// plays the windows the operator may play, and only those.
TEST_F(InStepRightsTest, AfterAUserSwitchAClickInStepLeavesTheBarredWindowStopped) {
    // Here step keeping is on before the super user plays, unlike in the paths above, so it has to
    // survive the user switch.
    ASSERT_NO_FATAL_FAILURE(SyncOn());
    ASSERT_NO_FATAL_FAILURE(PlayAllAsSuperUser());
    ASSERT_NO_FATAL_FAILURE(SwitchToOperator());
    ASSERT_TRUE(Data()->IsSyncPlayback()) << "the switch stops the players, not the step keeping";
    Click(1, m_t + 2);
    ASSERT_TRUE(kelotest::AdvanceClockUntil(
        [&] { return Data()->IsPlaying(1) && Data()->IsPlaying(2) && Data()->IsPlaying(3); }));
    EXPECT_FALSE(Data()->IsPlaying(kBarred));
    EXPECT_TRUE(Toasts().empty()) << "passed over without a word";
    Form()->m_pSynchronousChkBox->setChecked(false);
}

}  // namespace in_step_rights

}  // namespace

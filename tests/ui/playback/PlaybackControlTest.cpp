#include "PlaybackPageFixture.h"

#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/Volume/CVolumeButton.h"
#include "simctl/SimControl.h"
#include "sim/AdvanceClock.h"

namespace {

using kelotest::AdvanceClockDuringCall;
using kelotest::LoggedDetails;
using kelotest::PlaybackPageFixture;

class PlaybackControlTest : public PlaybackPageFixture {
protected:
    void Click(int row, time_t at) {
        AdvanceClockDuringCall([&]() { Form()->m_pMultiTimeSlider->toEmitMouseClick(row, static_cast<long>(at)); });
        QCoreApplication::processEvents();
    }
    int Speed(int id) const { return Remote(id)->GetPlayer().GetPlayStream().GetSpeed(); }
    // The times the device was asked to play from, as "8:0:4".
    static std::vector<std::string> PlayedFrom() {
        std::vector<std::string> from;
        for (const std::string& detail : LoggedDetails("NET_DVR_PlayBackByTime")) {
            const size_t at = detail.find("from=2016-10-25 ");
            from.push_back(at == std::string::npos ? detail
                                                   : detail.substr(at + 16, detail.find(' ', at + 16) - at - 16));
        }
        return from;
    }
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
    simctl::ClearCallLog();
    Click(2, m_t + 2);
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return Window(2)->PauseAction()->isEnabled(); }));
    Click(2, m_t + 5);
    EXPECT_EQ((std::vector<std::string>{"8:0:2", "8:0:5"}), PlayedFrom());
    EXPECT_TRUE(Data()->IsPlaying(2));
    m_page->OnStopAllPlayback();
}

TEST_F(PlaybackControlTest, TheStartButtonPlaysAPausedOrSteppingWindowAndPausesAPlayingOne) {
    Install(1, m_recorded[1]);
    Window(1)->OnSelectedThis();
    ASSERT_TRUE(Form()->m_pBtnStartPlay->isEnabled());
    AdvanceClockDuringCall([&]() { Form()->m_pBtnStartPlay->click(); });
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return Window(1)->PauseAction()->isEnabled(); }));
    EXPECT_EQ("Pause", Form()->m_pBtnStartPlay->toolTip().toStdString());
    Form()->m_pBtnStartPlay->click();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return Window(1)->PlayAction()->isEnabled(); }));
    EXPECT_TRUE(Remote(1)->GetPlayer().GetPlayStream().IsPause());
    EXPECT_EQ("Play", Form()->m_pBtnStartPlay->toolTip().toStdString());
    Form()->m_pBtnStartPlay->click();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return Window(1)->PauseAction()->isEnabled(); }));
    EXPECT_FALSE(Remote(1)->GetPlayer().GetPlayStream().IsPause());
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
        Install(id, m_recorded[static_cast<size_t>(id % 4)]);
    }
    ASSERT_TRUE(Play(0));
    ASSERT_TRUE(Play(5));
    Form()->m_pStopAllBtn->click();
    for (int id : {0, 2, 5}) {
        EXPECT_FALSE(Data()->IsPlaying(id)) << id;
    }
    ASSERT_TRUE(kelotest::AdvanceClockUntil(
        [&]() { return Window(0)->PlayAction()->isEnabled() && Window(5)->PlayAction()->isEnabled(); }));
}

TEST_F(PlaybackControlTest, InStepAClickStartsWindowsZeroToThreeAtTheSpeedOfTheLastOther) {
    ASSERT_TRUE(Users()->Login("op", "oppw"));
    for (int id : {0, 2, 3}) {
        AllowOperator(id);
    }
    for (int id = 0; id < 4; ++id) {
        Install(id, m_recorded[static_cast<size_t>(id)]);
    }
    Install(5, m_recorded[0]);
    ASSERT_TRUE(Play(3));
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
    EXPECT_EQ(1, Data()->m_iSelectWnd);
    m_page->OnVolumeChanged(40);
    EXPECT_TRUE(Reported().empty());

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
    Click(1, m_t + 4);
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return Window(1)->PauseAction()->isEnabled(); }));
    Data()->SetSelectWnd(0);
    SyncOn();
    EXPECT_TRUE(Data()->IsSyncPlayback());
    EXPECT_TRUE(Toasts().empty()) << "the thread runs: moving the group to no time is no failure";

    AdvanceClockDuringCall([&]() { Window(0)->OnPlay(); });
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return Window(1)->StateText() == "Synchronizing"; }));
    EXPECT_EQ(" Window02:Hall Porch(Synchronizing)", Window(1)->TitleText().toStdString());
    EXPECT_FALSE(Window(1)->PlayAction()->isEnabled()) << "held: the operator cannot resume it";
    EXPECT_FALSE(Window(1)->PauseAction()->isEnabled());
    ASSERT_TRUE(kelotest::AdvanceClockUntil(
        [&]() { return Window(1)->StateText().isEmpty() && Window(1)->PauseAction()->isEnabled(); }));
    EXPECT_EQ(" Window02:Hall Porch", Window(1)->TitleText().toStdString());
    Form()->m_pSynchronousChkBox->setChecked(false);
    m_page->OnStopAllPlayback();
}

}  // namespace

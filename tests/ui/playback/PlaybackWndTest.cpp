/*
 * Plays recorded cameras of a simulated device in the windows of the playback page and checks what
 * an operator would see: titles, buttons, overlays, toasts and the operation log. A window is
 * addressed by its zero-based number; Install() binds a camera to it and Play() starts it. State
 * changes reach the controls some time after the call that causes them, so the tests run the
 * simulated clock until one button or text has changed and then compare the rest. They also count
 * on Toasts() handing over just the messages since it was last read, which is why some calls throw
 * the result away.
 */
#include "PlaybackPageFixture.h"

#include "playback/CInterfaceSplitManager.h"
#include "playback/CPlaybackWndLook.h"
#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "PreviewEx/CWorkState.h"
#include "Public/Volume/CVolumeButton.h"
#include "simctl/SimControl.h"
#include "sim/AdvanceClock.h"
#include "ui/WholeLabel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>

namespace {

using Kelo7310::CObservablePlaybackRemote;
using kelotest::AdvanceClockDuringCall;
using kelotest::PlaybackPageFixture;
using State = std::vector<bool>;

class PlaybackWndTest : public PlaybackPageFixture {
protected:
    // The question goes to the process-wide work state, by the camera's key, and not to a window.
    // It therefore tells whether a mark is still left over after the window has stopped.
    static bool CameraInUse(const Kelo7310::CHandle<Kelo7310::CStream>& camera) {
        return Kelo7310::CSingleton<Kelo7310::CWorkState>::Instance()->IsStreamWork(camera->GetLSH());
    }
    // The clip flag and clip key of the operation log rows, in order.
    static std::vector<std::pair<int, int64_t>> ClipColumns() {
        // Has to come before the query: the select reads the table itself and sees only rows that
        // have already been written.
        Logs()->ExecuteCmd();
        Kelo7310::CSQLite3Recordset rs;
        // Ordered by key, so that index i here is taken for the same row as index i of
        // OperationRows().
        Kelo7310::CBaseProcess::Execute("SELECT IsClip, ClipFileLSH FROM TLog_Operation ORDER BY LSH", rs);
        std::vector<std::pair<int, int64_t>> rows;
        // The recordset stands on its first row after Execute(), so the row is read before Next()
        // is called. An empty result is at its end from the start and gives an empty vector.
        for (; !rs.m_bEOF; rs.Next()) {
            rows.emplace_back(rs.GetInt(0), rs.GetInt64(1));
        }
        return rows;
    }
    // Reduces the rows to their type numbers. Its size serves as the condition to wait on while
    // log rows are still arriving.
    std::vector<int> LoggedTypes() {
        std::vector<int> types;
        for (const kelotest::OperationRow& row : OperationRows()) {
            types.push_back(row.type);
        }
        return types;
    }
};

TEST_F(PlaybackWndTest, TitlesNumberTheWindowsFromOneWithTwoDigits) {
    // The number shown is the window's own plus one: 8 gives 09, the last padded one, and 9 gives
    // 10, the first that fills both digits. The leading blank belongs to the title, and with no
    // camera bound nothing follows the colon.
    for (const auto& c :
         {std::make_pair(8, " Window09:"), std::make_pair(9, " Window10:"), std::make_pair(15, " Window16:")}) {
        EXPECT_EQ(c.second, Window(c.first)->TitleText().toStdString());
        // The property has to carry the same text as TitleText(), so a change to one must be made
        // to the other.
        EXPECT_EQ(c.second, Window(c.first)->property("title").toString().toStdString());
    }
}

// A window of a divided grid may be narrower than its title: the title
// wraps onto further lines, whole, the video gives up the height, and a
// wider window takes the one line's bar again. The time overlay keeps its
// whole text clear of the title and of the speed overlay beside it.
TEST_F(PlaybackWndTest, ATitleWiderThanItsWindowWrapsWholeAndTheVideoMovesBelowIt) {
    // Qt puts off the layout of a hidden widget, so the page is shown before any geometry is
    // measured.
    m_page->show();
    CPlaybackWnd* window = Window(0);
    Install(0, m_recorded[0]);
    // The labels are looked up by object name. A renamed label gives nullptr, which the assertion
    // below catches before it is used.
    auto* title = window->findChild<QLabel*>("m_pTitlelabel");
    auto* time = window->findChild<QLabel*>("m_pTimeLabel");
    auto* speed = window->findChild<QLabel*>("m_pSpeedLabel");
    ASSERT_TRUE(title != nullptr && time != nullptr && speed != nullptr);
    // Two narrow widths come first and the wide one last, so the check after the loop finds the
    // title back on one line.
    for (const auto& size : {QSize(200, 200), QSize(240, 200), QSize(900, 400)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        EXPECT_TRUE(kelotest::ShowsItsTextWhole(*title)) << "every line of the title is shown";
        EXPECT_TRUE(kelotest::ShowsItsTextWhole(*time));
        EXPECT_FALSE(time->geometry().intersects(speed->geometry()));
        EXPECT_FALSE(time->geometry().intersects(title->geometry()));
        // QRect::bottom() is the last row inside the rectangle. A title at y 0 that is 48 high has
        // bottom() 47, so the video may begin at 48 at the earliest.
        EXPECT_GE(window->GetVideoWidget()->geometry().top(), title->geometry().bottom() + 1);
        // In a window 200 high the last row is 199, and the video may reach 198 at most, which
        // leaves one row free below it.
        EXPECT_LE(window->GetVideoWidget()->geometry().bottom(), size.height() - 2);
    }
    EXPECT_EQ(CPlaybackWndLook::kTitleHeight, title->height()) << "one line in a wide window";
    // Narrow again after wide: the title must also wrap when the window shrinks, not just at its
    // first layout.
    window->resize(200, 200);
    EXPECT_GT(title->height(), CPlaybackWndLook::kTitleHeight);
}

// The controls after each step, over a real playback of a simulated camera:
// play, pause, stop, fast, slow, single frame as GetPlayState gives them.
TEST_F(PlaybackWndTest, TheButtonsFollowEveryStateOfThePlayback) {
    CPlaybackWnd* window = Window(0);
    EXPECT_EQ(State(6, false), PlayState(window)) << "empty";
    Install(0, m_recorded[0]);
    EXPECT_EQ((State{true, false, false, false, false, false}), PlayState(window)) << "bound";
    EXPECT_EQ(" Window01:Hall Lobby", window->TitleText().toStdString());

    ASSERT_TRUE(Play(0));
    EXPECT_EQ((State{false, true, true, true, true, true}), PlayState(window)) << "playing";
    EXPECT_FALSE(IsPlayVisible(0));
    EXPECT_TRUE(window->SnapshotAction()->isEnabled());
    EXPECT_TRUE(window->VoiceAction()->isEnabled());
    EXPECT_TRUE(window->IsOSDTimerActive());
    EXPECT_EQ(1, window->property("vp").toInt());
    EXPECT_TRUE(Form()->m_pBtnStopPlay->isEnabled()) << "the play bar mirrors the selected window";

    window->OnPause();
    // OnPause() returns before the controls have changed. Waiting for one action and then
    // comparing all six together shows that they change as a set.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return window->PlayAction()->isEnabled(); }));
    EXPECT_EQ((State{true, false, true, false, false, false}), PlayState(window)) << "paused by the operator";
    EXPECT_TRUE(IsPlayVisible(0));
    EXPECT_FALSE(window->SnapshotAction()->isEnabled());
    EXPECT_EQ(0, window->property("vp").toInt());

    // Play on a paused window resumes at normal speed; it does not restart.
    simctl::ClearCallLog();
    window->OnPlay();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return window->PauseAction()->isEnabled(); }));
    EXPECT_EQ((State{false, true, true, true, true, true}), PlayState(window)) << "normal again";
    // A restart would open the stream again with this call. The log was cleared after the first
    // start, so that one does not count here.
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_PlayBackByTime"));

    window->OnSingleFrame();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return window->PlayAction()->isEnabled(); }));
    // Differs from the operator's pause in the last value alone: stepping leaves the single frame
    // action available for the next step.
    EXPECT_EQ((State{true, false, true, false, false, true}), PlayState(window)) << "stepping";

    window->OnStop();
    // The wait is on the stop action because the play action is already enabled while stepping and
    // would end the wait before the stop has arrived.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return !window->StopAction()->isEnabled(); }));
    EXPECT_EQ((State{true, false, false, false, false, false}), PlayState(window)) << "stopped";
    EXPECT_TRUE(IsPlayVisible(0));
    EXPECT_FALSE(window->VoiceAction()->isEnabled());
    EXPECT_FALSE(window->IsOSDTimerActive());
    EXPECT_EQ(-1, window->property("vp").toInt());
    EXPECT_FALSE(Form()->m_pBtnStopPlay->isEnabled());
}

TEST_F(PlaybackWndTest, TheFastestAndSlowestSpeedsDisableTheirButtons) {
    CPlaybackWnd* window = Window(0);
    Install(0, m_recorded[0]);
    ASSERT_TRUE(Play(0));
    window->ShowEvent();
    // Each step doubles the speed: 1x, 2x, 4x, 8x.
    for (int step = 0; step < 3; ++step) {
        window->OnFastPlay();
    }
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return window->SpeedText() == "8x"; }));
    // The text can be there before the actions are updated through queued events, so these are run
    // before the buttons are looked at.
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->FastAction()->isEnabled());
    EXPECT_TRUE(window->SlowAction()->isEnabled());
    EXPECT_EQ("8x", window->getFastText().toStdString());
    // This call takes a slower step as well as returning the text. 8x becomes 4x, which is what
    // enables the fast action again in the wait below.
    EXPECT_EQ("4x", window->OnSlowPlayRText().toStdString());
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return window->FastAction()->isEnabled(); }));
    // Five steps lead from the 4x reached above to the limit: 2x, 1x, 1/2x, 1/4x, 1/8x.
    for (int step = 0; step < 5; ++step) {
        window->OnSlowPlay();
    }
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return window->SpeedText() == "1/8x"; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->SlowAction()->isEnabled());
    EXPECT_TRUE(window->FastAction()->isEnabled());
    window->OnStop();
}

TEST_F(PlaybackWndTest, OperationLogsAndTheInUseMarkFollowPlayAndClip) {
    CPlaybackWnd* window = Window(0);
    Install(0, m_recorded[0]);
    ASSERT_TRUE(Play(0));
    EXPECT_TRUE(CameraInUse(m_recorded[0]));
    ASSERT_TRUE(Remote(0)->StartClips());
    // The clip has really begun once the action offers to stop it. A stop sent earlier could find
    // no clip to end.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return window->RecordAction()->text() == "Stop Recording"; }));
    // A stop during a clip ends the clip first (15), then the playback (5).
    AdvanceClockDuringCall([&]() { window->OnStop(); });
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return !window->StopAction()->isEnabled(); }));
    EXPECT_EQ("Start Recording", window->RecordAction()->text().toStdString());
    // The rows may arrive later than the button changes, so the test waits for all four before it
    // reads them.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return LoggedTypes().size() >= 4u; }));
    const std::vector<kelotest::OperationRow> rows = OperationRows();
    std::vector<int> types;
    for (const auto& row : rows) {
        types.push_back(row.type);
        // Playback of a camera is logged under its group and camera keys, and the device column
        // stays without a key.
        EXPECT_EQ(kelotest::kNoKey, row.device);
        EXPECT_EQ(m_hallGroup->GetLSH(), row.group);
        EXPECT_EQ(m_recorded[0]->GetLSH(), row.camera);
        EXPECT_EQ(RootKey(), row.user);
    }
    // The recording lies inside the playback: 800 starts the playback, 802 and 803 start and stop
    // the clip, 801 ends the playback. A 801 before the 803 would mean that the clip outlived its
    // playback.
    EXPECT_EQ((std::vector<int>{800, 802, 803, 801}), types);
    EXPECT_EQ("Start Remote Playback", rows[0].content);
    EXPECT_EQ("Remote Start Recording", rows[1].content);
    EXPECT_EQ("Remote Stop Recording", rows[2].content);
    EXPECT_EQ("Stop Remote Playback", rows[3].content);
    const auto clips = ClipColumns();
    ASSERT_EQ(4u, clips.size());
    // The row that starts the recording has no clip flag; the flag and the clip's key go into the
    // row that stops it.
    EXPECT_EQ(0, clips[1].first);
    EXPECT_EQ(1, clips[2].first) << "the stop row carries the clip";
    const Kelo7310::tagClipFileData clip = Remote(0)->GetPlayer().GetLastClip();
    EXPECT_EQ(static_cast<int64_t>(clip.LSH), clips[2].second);
    // The comparison above would also hold if no clip had been stored and both sides were the
    // missing key, so that case is ruled out separately.
    EXPECT_NE(static_cast<int64_t>(kelotest::kNoKey), clips[2].second);
    EXPECT_FALSE(CameraInUse(m_recorded[0])) << "one mark, dropped once";
    const std::vector<QString> shown = Toasts();
    // A stop by the operator brings no "Playback complete." notice, so the path is the single
    // message.
    ASSERT_EQ(1u, shown.size()) << "the clip file's path";
    EXPECT_EQ(clip.FilePath, shown[0].toStdString());
}

TEST_F(PlaybackWndTest, ThePlaybacksEndIsAnnouncedAndADroppedConnectionToo) {
    Install(0, m_recorded[0]);
    Install(1, m_recorded[1]);
    ASSERT_TRUE(Play(0));
    // Nothing stops window 0 here: the clock runs until the recording is over. The data and the
    // button are both waited for, since either may change first.
    ASSERT_TRUE(
        kelotest::AdvanceClockUntil([&]() { return !Data()->IsPlaying(0) && !Window(0)->StopAction()->isEnabled(); }));
    std::vector<QString> shown = Toasts();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(" Window01:Playback complete.", shown[0].toStdString());

    // Window 0 has ended by now, so window 1 is the one playback the lost connection can
    // interrupt, and one message is expected.
    ASSERT_TRUE(Play(1));
    ASSERT_TRUE(simctl::DropConnection("dvr"));
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return !Window(1)->StopAction()->isEnabled(); }));
    shown = Toasts();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(" Window02:Network exception occurs during VOD, VOD is terminated.", shown[0].toStdString());
    simctl::RestoreConnection("dvr");
}

TEST_F(PlaybackWndTest, WithoutThePlaybackRightPlayShowsANoticeAndChangesNothing) {
    Install(0, m_recorded[0]);
    // The camera is already installed when the user changes, so it is the right of the user logged
    // in at the moment of the play that decides.
    ASSERT_TRUE(Users()->Login("op", "oppw"));
    Window(0)->OnPlay();
    EXPECT_FALSE(Data()->IsPlaying(0));
    // QObject::property() gives an invalid QVariant for a name that was never set, so the refused
    // play left no trace of a state on the window.
    EXPECT_FALSE(Window(0)->property("vp").isValid());
    const std::vector<QString> shown = Toasts();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ("Lobby No remote playback privilege.", shown[0].toStdString());
}

// A camera without a recording in the searched hours: play tells why it
// cannot start, in a window alone and in one of the step-keeping group
// while the others play, and the window stays idle.
TEST_F(PlaybackWndTest, PlayWithoutARecordingTellsThatThereAreNoFiles) {
    const Kelo7310::CHandle<Kelo7310::CStream> shed = m_hallGroup->CreateStream(Channels(m_dvr)[4], 0);
    ASSERT_TRUE(shed->SetName("Shed"));
    struct Case {
        int window;
        bool othersPlay;
    };
    // Window 5 stands alone. Window 3 is one of the first four, which play in step, and there
    // window 0 is already running when the play is refused.
    for (const Case c : {Case{5, false}, Case{3, true}}) {
        SCOPED_TRACE(c.window);
        if (c.othersPlay) {
            Form()->m_pSynchronousChkBox->setChecked(true);
            Install(0, m_recorded[1]);
            ASSERT_TRUE(Play(0));
        }
        auto* remote = new Kelo7310::CPlaybackRemote();
        AdvanceClockDuringCall([&]() {
            Data()->SetPlaybackRemote(c.window, remote);
            Window(c.window)->SetStream(shed);
        });
        // Windows 0 to 3 form the step-keeping group, which has to be told of the remote and of
        // the native window it draws on.
        if (c.window <= 3) {
            Data()->m_pSynPlayback->AddPlaybackRemote(remote,
                                                      reinterpret_cast<void*>(Window(c.window)->GetPlayWndId()));
        }
        std::vector<Kelo7310::CPlaybackFile*> files;
        AdvanceClockDuringCall([&]() {
            // Searches from an hour before m_t to an hour after it. The empty result is what the
            // later play has to report.
            remote->FindRocordFiles(files, static_cast<long>(m_t - 3600), static_cast<long>(m_t + 3600), 255,
                                    Kelo7310::LockedType::All, std::string());
        });
        ASSERT_TRUE(files.empty());
        // Drops whatever the preparation has announced, so that the count below is that of the
        // play alone.
        Toasts();

        AdvanceClockDuringCall([&]() { Window(c.window)->OnPlay(); });
        // Gives a late start or a second message the time to appear before the checks.
        kelotest::AdvanceClock(1000);
        EXPECT_FALSE(Data()->IsPlaying(c.window));
        EXPECT_EQ(6u, remote->GetLastErrorNumber());
        const std::vector<QString> shown = Toasts();
        ASSERT_EQ(1u, shown.size());
        // This message names the group and the camera, while the notice about a missing right
        // names the camera alone.
        EXPECT_EQ("Hall Shed Error code is 6.No play files.", shown[0].toStdString());
    }
}

TEST_F(PlaybackWndTest, ADoubleClickMaximisesOnlyAPlayingOrMaximisedWindow) {
    m_page->show();
    CInterfaceSplitManager* split = Data()->m_pSplitManager;
    Install(0, m_recorded[0]);
    Install(1, m_recorded[1]);
    // sendEvent() delivers at once and does not take ownership, so one event on the stack serves
    // all three double clicks and each result can be checked right away.
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(20, 40), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Window(1), &click);
    EXPECT_FALSE(split->Maximized(Window(1))) << "stopped: ignored";
    ASSERT_TRUE(Play(0));
    QCoreApplication::sendEvent(Window(0), &click);
    EXPECT_TRUE(split->Maximized(Window(0)));
    Window(0)->OnStop();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return !Data()->IsPlaying(0); }));
    // The window is maximised but no longer playing. Were the playing state required here too, the
    // operator could not get the grid back.
    QCoreApplication::sendEvent(Window(0), &click);
    EXPECT_FALSE(split->Maximized(Window(0))) << "a maximised window comes back even when stopped";
}

TEST_F(PlaybackWndTest, OnlyCamerasOfThePlaybackTreeDraggedFromAnotherWidgetAreSearched) {
    QSignalSpy searched(Window(4), &CPlaybackWnd::SignalSearchSelected);
    QMimeData cameras;
    // Both objects carry the same bytes, so the format name alone makes the difference between
    // them.
    cameras.setData("Playback/Stream", QByteArray(8, '\0'));
    QMimeData other;
    other.setData("Group/Stream", QByteArray(8, '\0'));
    QWidget* tree = Form()->m_pPlayBackTreeView;
    EXPECT_FALSE(Window(4)->DropCameras(Window(4), &cameras)) << "from itself";
    EXPECT_FALSE(Window(4)->DropCameras(tree, &other)) << "another format";
    EXPECT_FALSE(Window(4)->DropCameras(nullptr, &cameras)) << "from outside the program";
    EXPECT_EQ(0, searched.count());
    EXPECT_TRUE(Window(4)->DropCameras(tree, &cameras));
    ASSERT_EQ(1, searched.count());
    // The signal's first argument is the number of the window the cameras were dropped on.
    EXPECT_EQ(4, searched.at(0).at(0).toInt());
}

TEST_F(PlaybackWndTest, FullScreenAndBackKeepThePicturesInTheirWindows) {
    m_page->show();
    for (int id = 0; id < 4; ++id) {
        Install(id, m_recorded[static_cast<size_t>(id)]);
        ASSERT_TRUE(Play(id)) << id;
    }
    auto showing = [&]() {
        for (int id = 0; id < 4; ++id) {
            // Window numbers start at 0 and the device's channels at 1: window 2 must show the
            // picture of channel 3. Two swapped pictures fail this check as a missing one does.
            if (simctl::CameraShown(Remote(id)->getPort()) != simctl::PictureIdentity("dvr", id + 1)) {
                return false;
            }
        }
        return true;
    };
    ASSERT_TRUE(kelotest::AdvanceClockUntil(showing));
    Window(2)->OnSelectedThis();
    QAction* fullScreen = nullptr;
    // The action is found by its visible text. If that is changed the pointer stays null and the
    // assertion below ends the test before the trigger.
    for (QAction* action : Window(2)->findChildren<QAction*>()) {
        if (action->text() == "Full Screen") {
            fullScreen = action;
        }
    }
    ASSERT_NE(nullptr, fullScreen);
    fullScreen->trigger();
    // Full screen makes the play area a top-level window of its own, and Escape puts it back into
    // the page. Such a move can change native window handles, so the pictures are checked again
    // after both.
    EXPECT_TRUE(Form()->m_pPlayAreaWidget->isWindow());
    EXPECT_TRUE(showing());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(Form()->m_pPlayAreaWidget, &escape);
    EXPECT_FALSE(Form()->m_pPlayAreaWidget->isWindow());
    EXPECT_TRUE(showing());
    m_page->OnStopAllPlayback();
}

}  // namespace

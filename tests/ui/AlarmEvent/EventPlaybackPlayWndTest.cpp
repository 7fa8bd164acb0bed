#include "EventPlayWndFixture.h"

#include "AlarmEvent/CEventSearchDownLoad.h"
#include "Playback/StreamPlayer/CStreamPlayer.h"
#include "Public/CModalSeam.h"
#include "Public/CStreamPlayerEvent.h"
#include "simctl/SimStorageControl.h"
#include "sim/AdvanceClock.h"
#include "ui/WholeLabel.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSignalSpy>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

namespace {

using Kelo7310::CObservableStreamPlayer;
using Kelo7310::CStreamPlayer;

class EventPlaybackPlayWndTest : public kelotest::EventPlayWndFixture {
protected:
    // A report of slot `slot`'s player, made on a thread of its own as the
    // player makes them, then delivered.
    void Report(size_t slot, CObservableStreamPlayer::StateType state) {
        CStreamPlayer* player = m_event->GetStreamPlayer(slot);
        std::thread reporter([&] { player->NotifyObservers(state); });
        reporter.join();
        QCoreApplication::processEvents();
    }
    static std::vector<std::string> Texts(const QMenu& menu) {
        std::vector<std::string> texts;
        for (QAction* action : menu.actions()) {
            texts.push_back(action->isSeparator() ? "--" : action->text().toStdString());
        }
        return texts;
    }
    static bool Capture(CEventPlaybackPlayWnd& w) { return w.GetCaptureBtn()->isEnabled(); }
};

TEST_F(EventPlaybackPlayWndTest, TitlesAreNumberedAndTheTimeLabelTakesOnlyRealTimes) {
    EXPECT_EQ(Title(Window(0)), " Window01:");
    EXPECT_EQ(Title(Window(3)), " Window04:");
    EXPECT_FALSE(Window(0).IsShowBottomEnabled()) << "no camera, no bar";
    Window(2).SetStream(m_cameras[2]);
    Window(2).SetGroupAndStreamName("Hall", "Cam3");
    EXPECT_EQ(Title(Window(2)), " Window03:Hall Cam3");
    EXPECT_TRUE(Window(2).IsShowBottomEnabled());
    EXPECT_EQ(Window(2).GetStreamLSH(), m_cameras[2]->GetLSH());
    EXPECT_EQ(Window(2).GetGroupLSH(), m_hallGroup->GetLSH());

    QLabel* time = Window(0).GetTimeLabel();
    EXPECT_EQ(time->text(), "0000-00-00 00:00:00");
    Window(0).SetOSDTime(-1);
    EXPECT_EQ(time->text(), "0000-00-00 00:00:00");
    Window(0).SetOSDTime(0);
    EXPECT_EQ(time->text(), QDateTime::fromSecsSinceEpoch(0).toString("yyyy-MM-dd hh:mm:ss"));
    Window(0).SetOSDTime(m_t + 5);
    EXPECT_EQ(time->text(), "2016-10-26 09:00:05");

    Window(2).Reset();
    EXPECT_EQ(Title(Window(2)), " Window03:");
    EXPECT_FALSE(Window(2).IsShowBottomEnabled());
    EXPECT_FALSE(Window(2).GetPrivate()->m_pSwitchChannelBtn->isEnabled());
    EXPECT_FALSE(Window(2).GetDownLoadAct()->isEnabled());
}

TEST_F(EventPlaybackPlayWndTest, TheVideoKeepsTheAspectOfTheScaleOption) {
    const struct {
        int type;
        int w, h;
        QRect video;
    } cases[] = {
        {2, 16, 9, QRect(1, 56, 400, 225)},
        {1, 4, 3, QRect(1, 19, 400, 300)},
        {0, -1, -1, QRect(1, 19, 400, 300)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Window(0).SetScaleType(c.type);
        int w = 0;
        int h = 0;
        Window(0).GetStreamSize(w, h);
        EXPECT_EQ(std::make_pair(w, h), std::make_pair(c.w, c.h));
        EXPECT_EQ(Window(0).GetVideoWidget()->geometry(), c.video);
    }
    EXPECT_TRUE(Window(0).GetVideoWidget()->testAttribute(Qt::WA_NativeWindow));
}

// The operator's names have no length limit: a title wider than its bar
// wraps onto further lines, whole, and the video gives up the height; a
// short title takes the one line's bar again.
TEST_F(EventPlaybackPlayWndTest, ALongTitleWrapsWholeAndTheVideoMovesBelowIt) {
    CEventPlaybackPlayWnd& window = Window(0);
    window.show();
    window.SetScaleType(0);
    const QRect oneLine = window.GetVideoWidget()->geometry();
    QLabel* title = window.GetTitleLabel();
    window.SetStream(m_cameras[0]);
    window.SetGroupAndStreamName("Ground floor east wing entrance hall", "Parking garage level two north ramp");
    EXPECT_GT(title->height(), CEventPlaybackPlayWnd::kTitleHeight);
    EXPECT_TRUE(kelotest::ShowsItsTextWhole(*title)) << "every line of the title is shown";
    QRect video = window.GetVideoWidget()->geometry();
    EXPECT_EQ(video.top(), title->geometry().bottom() + 1);
    EXPECT_EQ(video.bottom(), oneLine.bottom());

    // Wider, the title needs fewer lines and the video grows back up.
    const int narrow = title->height();
    window.resize(900, 320);
    EXPECT_LT(title->height(), narrow);
    EXPECT_TRUE(kelotest::ShowsItsTextWhole(*title));
    EXPECT_EQ(window.GetVideoWidget()->geometry().top(), title->geometry().bottom() + 1);
    window.resize(402, 320);

    window.Reset();
    EXPECT_EQ(title->height(), CEventPlaybackPlayWnd::kTitleHeight);
    EXPECT_EQ(window.GetVideoWidget()->geometry(), oneLine);
}

// Reports as the player's thread makes them, in order, and what the window
// shows after each.
TEST_F(EventPlaybackPlayWndTest, EveryReportOfThePlayerReachesButtonsTitleAndMessages) {
    Window(0).SetStream(m_live);
    Window(0).SetGroupAndStreamName("Hall", "Lobby");
    QSignalSpy voice(&Window(0), &CEventPlaybackPlayWnd::SignalVoiceStateChanged);
    QSignalSpy enable(&Window(0), &CEventPlaybackPlayWnd::SignalVoiceEnableChanded);
    const std::string plain = " Window01:Hall Lobby";
    const std::string synchronizing = plain + "(Synchronizing)";
    using S = CObservableStreamPlayer;
    const struct {
        S::StateType state;
        bool operatorPaused;
        bool capture, record;
        std::string title;
        bool inUse;
        std::vector<QString> toasts;
        std::vector<QString> rows;
    } steps[] = {
        {S::StatePlayStart, false, true, true, plain, true, {}, {}},
        {S::StateFileChanged, false, true, true, plain, true, {}, {}},
        {S::StatePause, false, false, true, synchronizing, true, {}, {}},
        {S::StateResume, false, true, true, plain, true, {}, {}},
        {S::StatePause, true, false, true, plain, true, {}, {}},
        {S::StatePause, false, false, true, synchronizing, true, {}, {}},
        {S::StateFast, false, false, true, plain, true, {}, {}},
        {S::StateSlow, false, false, true, plain, true, {}, {}},
        {S::StateNormal, false, true, true, plain, true, {}, {}},
        {S::StateFrame, false, false, true, plain, true, {}, {}},
        {S::StateNormal, false, true, true, plain, true, {}, {}},
        {S::StateClipStart, false, true, true, plain, true, {}, {}},
        {S::StateClipStop, false, true, true, plain, true, {}, {}},
        // An empty clip record: logged, no path to show.
        {S::StateClipFile, false, true, true, plain, true, {}, {}},
        {S::StateClipFailed, false, true, true, plain, true, {}, {}},
        // The event list keeps its rows trimmed.
        {S::StateFirstDataTimeout,
         false,
         true,
         true,
         plain,
         true,
         {" Window01:get stream timeout."},
         {"Window01:get stream timeout."}},
        {S::StateSoundOpened, false, true, true, plain, true, {}, {}},
        {S::StateSoundClosed, false, true, true, plain, true, {}, {}},
        {S::StatePlayStop, false, false, false, plain, false, {}, {}},
        {S::StatePlayStart, false, true, true, plain, true, {}, {}},
        {S::StatePlayEnd, false, false, false, plain, false, {" Window01:Play complete."}, {}},
        {S::StatePlayStart, false, true, true, plain, true, {}, {}},
        {S::StatePlayException,
         false,
         false,
         false,
         plain,
         false,
         {" Window01:Network exception occurs during VOD, VOD is terminated."},
         {"Window01:Network exception occurs during VOD, VOD is terminated."}},
    };
    int step = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(::testing::Message() << "step " << step++ << ", report " << s.state);
        if (s.operatorPaused) {
            Window(0).OnPause();
        }
        Report(0, s.state);
        EXPECT_EQ(Capture(Window(0)), s.capture);
        EXPECT_EQ(Window(0).GetSnapshotAct()->isEnabled(), s.capture);
        EXPECT_EQ(Window(0).GetRecordBtn()->isEnabled(), s.record);
        EXPECT_EQ(Window(0).GetSoundAct()->isEnabled(), s.record);
        EXPECT_EQ(Title(Window(0)), s.title);
        EXPECT_EQ(InUse(m_live), s.inUse);
        EXPECT_EQ(Toasts(), s.toasts);
        EXPECT_EQ(EventRows(), s.rows);
        if (s.state == S::StateClipStart) {
            EXPECT_EQ(Window(0).GetRecordAct()->text(), "Stop Recording");
            EXPECT_EQ(Window(0).GetRecordBtn()->toolTip(), "Stop Recording");
        }
        if (s.state == S::StateClipStop) {
            EXPECT_EQ(Window(0).GetRecordAct()->text(), "Start Recording");
        }
        if (s.state == S::StateSoundOpened || s.state == S::StateSoundClosed) {
            const bool opened = s.state == S::StateSoundOpened;
            EXPECT_EQ(Window(0).GetSoundAct()->text(), opened ? "Close Sound" : "Open Sound");
            ASSERT_FALSE(voice.isEmpty());
            EXPECT_EQ(voice.takeLast(), (QList<QVariant>{0, opened}));
        }
        if (s.state == S::StatePlayStop) {
            EXPECT_EQ(Window(0).GetTimeLabel()->text(), "0000-00-00 00:00:00");
            ASSERT_FALSE(enable.isEmpty());
            EXPECT_EQ(enable.takeLast(), (QList<QVariant>{0, false}));
        }
    }
    const auto rows = OperationRows();
    ASSERT_EQ(rows.size(), 2u);
    const unsigned root = RootKey();
    const unsigned group = m_hallGroup->GetLSH();
    const unsigned camera = m_live->GetLSH();
    EXPECT_EQ(rows[0], (kelotest::OperationRow{kelotest::kNoKey, group, camera, kelotest::kBusinessTestNow, 802,
                                               "Remote Start Recording", root}));
    EXPECT_EQ(rows[1], (kelotest::OperationRow{kelotest::kNoKey, group, camera, kelotest::kBusinessTestNow, 803,
                                               "Remote Stop Recording", root}));
}

TEST_F(EventPlaybackPlayWndTest, FourWindowsPlayTheirSlotsAndTheirActionsWork) {
    ASSERT_TRUE(Search());
    ASSERT_TRUE(Prepare(3));
    ASSERT_TRUE(Play(3));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(InUse(m_cameras[i])) << i;
    }
    EXPECT_FALSE(Capture(Window(3))) << "a slot not played";

    // Snapshot: a picture, its log and its notice.
    kelotest::AdvanceClockDuringCall([&] { Window(1).OnSnapshot(); });
    QCoreApplication::processEvents();
    ASSERT_EQ(m_snapshots.size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(m_snapshots[0])) << m_snapshots[0].toStdString();
    EXPECT_EQ(m_group->GetFocusId(), 1) << "the action selects its window";
    auto rows = OperationRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].type, 806);
    EXPECT_EQ(rows[0].camera, m_cameras[1]->GetLSH());
    EXPECT_EQ(rows[0].content, "Remote Capture");

    // A clip: started, stopped, its file shown as a link.
    ASSERT_TRUE(kelotest::AdvanceClockDuring([&] { Window(0).OnRecord(); }));
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return Window(0).GetRecordBtn()->toolTip() == "Stop Recording"; }));
    kelotest::StepClockBy(10, 100);
    kelotest::AdvanceClockDuringCall([&] { Window(0).OnRecord(); });
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return !m_toasts.empty(); }));
    EXPECT_EQ(Window(0).GetRecordBtn()->toolTip(), "Start Recording");
    const std::vector<QString> toasts = Toasts();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(toasts[0])) << toasts[0].toStdString();
    rows = OperationRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].type, 802);
    EXPECT_EQ(rows[2].type, 803);
    EXPECT_EQ(rows[2].camera, m_live->GetLSH());

    // The one sound goes from window to window.
    kelotest::AdvanceClockDuringCall([&] { Window(0).OnOpenVoice(); });
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return Window(0).GetSoundBtn()->toolTip() == "Close Sound"; }));
    kelotest::AdvanceClockDuringCall([&] { Window(1).OnOpenVoice(); });
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] {
        return Window(1).GetSoundBtn()->toolTip() == "Close Sound" &&
               Window(0).GetSoundBtn()->toolTip() == "Open Sound";
    }));

    kelotest::AdvanceClockDuringCall([&] { m_event->StopPlayback(); });
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return !Window(0).GetRecordBtn()->isEnabled(); }));
    QCoreApplication::processEvents();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(InUse(m_cameras[i])) << i;
    }
}

// The page frees its windows right after it stops their players, so a window
// that goes while playing never hears its stop: its camera must not stay in
// use (nothing could delete it until the program ends).
TEST_F(EventPlaybackPlayWndTest, AWindowFreedWhilePlayingNoLongerMarksItsCameraInUse) {
    ASSERT_TRUE(Search());
    ASSERT_TRUE(Prepare(2));
    ASSERT_TRUE(Play(2));
    ASSERT_TRUE(InUse(m_cameras[0]));
    ASSERT_TRUE(InUse(m_cameras[1]));
    m_windows[0].reset();
    EXPECT_FALSE(InUse(m_cameras[0]));
    EXPECT_TRUE(InUse(m_cameras[1])) << "the other window still plays";
}

TEST_F(EventPlaybackPlayWndTest, RefusedRightsAndFullDisksAreToldAndNothingElseHappens) {
    ASSERT_TRUE(Search());
    ASSERT_TRUE(Prepare(1));
    ASSERT_TRUE(Play(1));
    LoginOperator();
    simctl::ClearCallLog();
    const struct {
        void (CEventPlaybackPlayWnd::*action)();
        QString text;
        bool row;
    } refusals[] = {
        {&CEventPlaybackPlayWnd::OnSnapshot, "Lobby No remote snapshot privilege.", false},
        {&CEventPlaybackPlayWnd::OnRecord, "Lobby No remote record privilege.", true},
        {&CEventPlaybackPlayWnd::OnDownLoad, "Lobby No remote download privilege.", false},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.text.toStdString());
        (Window(0).*r.action)();
        EXPECT_EQ(Toasts(), std::vector<QString>{r.text});
        EXPECT_EQ(EventRows(), r.row ? std::vector<QString>{r.text} : std::vector<QString>{});
    }
    EXPECT_EQ(Window(0).GetDownLoadDlg(), nullptr);
    EXPECT_TRUE(OperationRows().empty());

    Grant(Kelo7310::tagPermissionData::Snapshot, m_live);
    Grant(Kelo7310::tagPermissionData::RemoteRecord, m_live);
    simctl::SetFreeSpace(m_dir.Path(), 0x20000000LL - 1);
    Window(0).OnSnapshot();
    EXPECT_EQ(Reported(), std::vector<QString>{"The space of hard drive is not enough."});
    simctl::SetFreeSpace(m_dir.Path(), 0x80000000LL - 1);
    kelotest::AdvanceClockDuringCall([&] { Window(0).OnSnapshot(); });
    EXPECT_TRUE(Toasts().empty()) << "512 MiB is room enough for a picture";
    m_snapshots.clear();
    Window(0).OnRecord();
    EXPECT_EQ(Reported(), std::vector<QString>{"The space of hard drive is not enough."});
    simctl::FailNextCall("GetLocalDriveSpace", 1);
    Window(0).OnSnapshot();
    EXPECT_EQ(Reported(), std::vector<QString>{"Get hard device information failed."});
    EXPECT_FALSE(m_event->IsClips(0));
}

TEST_F(EventPlaybackPlayWndTest, TheChannelMenusOfferTheChannelsNoWindowPlaysAndASwitchTakesOverOnStart) {
    ASSERT_TRUE(Search());
    ASSERT_TRUE(Prepare(2));
    ASSERT_TRUE(Play(2));
    std::vector<std::string> offered;
    std::vector<std::string> context;
    QString choose;
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), CModalSeam::DialogHook(),
                                  [&](QMenu& menu, const QPoint&) -> QAction* {
                                      offered = Texts(menu);
                                      for (QAction* action : menu.actions()) {
                                          if (action->text() == choose) {
                                              return action;
                                          }
                                      }
                                      return nullptr;
                                  });
    Window(1).OnSelectChannel();
    EXPECT_EQ(offered, (std::vector<std::string>{"Channel_3", "Channel_4"}));

    Window(1).RightMouseResponse(QPoint());
    EXPECT_EQ(offered, (std::vector<std::string>{"Snapshot", "Start Recording", "DownLoad", "Open Sound",
                                                 "Select a channel", "--", "Full Screen"}));
    EXPECT_EQ(Texts(*Window(1).GetPrivate()->m_pChannelMenu), (std::vector<std::string>{"Channel_3", "Channel_4"}));

    // Channel 4 found nothing: the switch fails and nothing changes.
    choose = "Channel_4";
    kelotest::AdvanceClockDuringCall([&] { Window(1).OnSelectChannel(); });
    EXPECT_EQ(Title(Window(1)), " Window02:Hall Cam2");
    EXPECT_TRUE(Window(1).GetStream() == m_cameras[1]);

    choose = "Channel_3";
    kelotest::AdvanceClockDuringCall([&] { Window(1).OnSelectChannel(); });
    const std::string channelName = Channels(m_dvr)[2]->GetName();
    EXPECT_EQ(Title(Window(1)), " Window02:Hall " + channelName);
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return Window(1).GetStream() == m_cameras[2]; }));
    EXPECT_EQ(Window(1).GetStreamLSH(), m_cameras[2]->GetLSH());
    EXPECT_TRUE(InUse(m_cameras[2]));

    // A switch still pending when the page starts a new search is dropped.
    choose = "Channel_2";
    kelotest::AdvanceClockDuringCall([&] { Window(0).OnSelectChannel(); });
    EXPECT_EQ(offered, (std::vector<std::string>{"Channel_2", "Channel_4"}));
    kelotest::AdvanceClockDuringCall([&] { m_event->StopPlayback(); });
    Window(0).Reset();
    Window(0).SetStream(m_cameras[3]);
    Report(0, CObservableStreamPlayer::StatePlayStart);
    EXPECT_TRUE(Window(0).GetStream() == m_cameras[3]);
    EXPECT_EQ(Window(0).GetStreamLSH(), m_cameras[3]->GetLSH());
    Report(0, CObservableStreamPlayer::StatePlayStop);
}

TEST_F(EventPlaybackPlayWndTest, TheFullScreenEntryFollowsThePagesMode) {
    QWidget area;
    Window(0).setParent(&area);
    std::vector<std::string> texts;
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), CModalSeam::DialogHook(),
                                  [&](QMenu& menu, const QPoint&) -> QAction* {
                                      texts = Texts(menu);
                                      return nullptr;
                                  });
    Window(0).RightMouseResponse(QPoint());
    EXPECT_EQ(texts.back(), "Full Screen");
    area.setWindowFlags(area.windowFlags() | Qt::FramelessWindowHint);
    Window(0).RightMouseResponse(QPoint());
    EXPECT_EQ(texts.back(), "Exit Full Screen");
    EXPECT_EQ(texts[texts.size() - 2], "--");
    Window(0).setParent(nullptr);
}

}  // namespace

namespace {

// Reports of the slot's player from its own thread while the page hands
// the window its playback object again and again.
TEST_F(EventPlaybackPlayWndTest, PlayerReportsRaceSetPlayBackEvent) {
    Window(0).SetStream(m_live);
    CStreamPlayer* player = m_event->GetStreamPlayer(0);
    std::atomic<bool> done{false};
    std::thread reporter([&] {
        while (!done.load()) {
            player->NotifyObservers(CObservableStreamPlayer::StateFast);
            player->NotifyObservers(CObservableStreamPlayer::StateSlow);
        }
    });
    for (int round = 0; round < 200; ++round) {
        Window(0).SetPlayBackEvent(round % 2 == 0 ? nullptr : m_event.get());
        Window(0).SetStream(m_cameras[static_cast<size_t>(round) % m_cameras.size()]);
        QCoreApplication::processEvents();
    }
    done = true;
    reporter.join();
    Window(0).SetPlayBackEvent(m_event.get());
    QCoreApplication::processEvents();
    Report(0, CObservableStreamPlayer::StatePlayStart);
    EXPECT_TRUE(Window(0).GetRecordBtn()->isEnabled()) << "still hears its player";
    Report(0, CObservableStreamPlayer::StatePlayStop);
}

}  // namespace

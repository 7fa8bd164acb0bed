/*
 * Drives the playback players through whole runs against a simulated device and clock, and checks
 * what they return, which states they report and which SDK calls they make. A call that waits on
 * the clock is made inside a helper that moves the clock meanwhile, and later events are reached
 * by advancing until a condition holds. Reports reach observers, possibly on the player's worker
 * thread, so the state log is locked. The fixture builds parameters and record files at offsets
 * from a common base time m_t. It keeps the files itself, while accepted parameters are left to
 * the player.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DBFixture.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "LocalTimeFields.h"
#include "sim/MediaTestStreams.h"
#include "Playback/CDVRContinuousFile.h"
#include "Playback/CNVRContinuousFile.h"
#include "Playback/StreamPlayer/CMixStreamPlayerEx.h"
#include "Playback/StreamPlayer/CMixStreamPlayerParamEx.h"
#include "Playback/StreamPlayer/CStreamPlayer.h"
#include "module/PlayerTestHelpers.h"
#include "sim/AdvanceClock.h"
#include "RecordedCameraFixture.h"
#include "Public/CSingleton.h"
#include "XRNetSDK.h"
#include "Zul.h"
#include "simctl/SimControl.h"
#include "simctl/SimMediaControl.h"
#include "simctl/SimPlayerControl.h"
#include "simctl/SimSearchControl.h"

namespace kelo_stream_player_test {

using Kelo7310::CMixStreamPlayerEx;
using Kelo7310::CMixStreamPlayerParam;
using Kelo7310::CMixStreamPlayerParamEx;
using Kelo7310::CObservableStreamPlayer;
using Kelo7310::CPlaybackFile;
using Kelo7310::CSingleton;
using Kelo7310::CStreamPlayer;
using Kelo7310::CStreamPlayerParam;
using Kelo7310::CSystemCfgMgr;
using Kelo7310::tagSystemParamData;
using kelotest::AdvanceClockDuringCountedCall;
using kelotest::AdvanceClockUntil;
using kelotest::LoggedDetails;
using kelotest::PlaybackClientError;

// The reports of a player, in order.
class CStateLog : public Kelo7310::CObserver {
public:
    // Registrations end with whichever of the two goes first.
    explicit CStateLog(CStreamPlayer& player) : m_player(player) { RegisterWith(&player); }
    // The notification carries no state, so it is read back from the player while the report is
    // being made. The call may come from the worker thread while the test polls, hence the lock.
    void Update() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.push_back(m_player.GetState());
    }
    // Returns a copy, so a test can search it with iterators while the worker goes on adding
    // reports.
    std::vector<int> States() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_states;
    }
    // Suited to polling as a wait condition: it counts since the last Clear(), so waiting for a
    // count of 1 needs an earlier report of that state to be cleared first.
    int Count(int state) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return static_cast<int>(std::count(m_states.begin(), m_states.end(), state));
    }
    // Called before a step whose reports are compared exactly, so that those of the setup, such as
    // the start, do not count.
    void Clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.clear();
    }

private:
    CStreamPlayer& m_player;
    std::mutex m_mutex;
    std::vector<int> m_states;
};

// Supplies parameters and files for both kinds of player. Offsets are seconds from m_t, and m_cam
// is the login used for the device itself.
class StreamPlayerTest : public kelotest::RecordedCameraFixture {
protected:
    // The caller gets a raw object. Once SetParams accepts it, the tests leave it to the player; a
    // refused one stays with the caller, which is why the refusal tests hold theirs in a
    // unique_ptr.
    CStreamPlayerParam* Params(unsigned channelLSH = 7) const {
        auto* param = new CStreamPlayerParam();
        param->hWnd = 1;
        param->iUserID = m_cam;
        param->uChannelNo = 1;
        param->uChannelLSH = channelLSH;
        param->uStreamLSH = 9;
        param->strGroupName = "Group";
        param->strCameraName = "Cam";
        return param;
    }
    // The device is channel 1 and the storage server channel 33, so the channel in a logged call
    // tells which of the two was opened. Passing -1 as nvrUser stands for a server that is not
    // logged in.
    CMixStreamPlayerParam* MixParams(int nvrUser) const {
        auto* param = new CMixStreamPlayerParam();
        param->hWnd = 1;
        param->iUserID = m_cam;
        param->uChannelNo = 1;
        param->uChannelLSH = 7;
        param->uStreamLSH = 9;
        param->iNVRUserID = nvrUser;
        param->uNVRChannelNo = 33;
        return param;
    }
    // A device record of [t + from, t + to).
    CPlaybackFile* Device(long from, long to) {
        m_owned.emplace_back(new Kelo7310::CDVRContinuousFile("dev", 0, m_t + from, m_t + to, 0, false));
        return m_owned.back().get();
    }
    // A storage server record of [t + from, t + to). With fromServer set, the player opens it
    // through a different SDK call, as the last test checks.
    CPlaybackFile* Server(long from, long to, bool fromServer = false) {
        m_owned.emplace_back(new Kelo7310::CNVRContinuousFile("nvr", 0, m_t + from, m_t + to, 0, false, fromServer));
        return m_owned.back().get();
    }
    // A snapshot waits on the clock for the next frame, then stores its
    // record: the clock moves only while the request stands, so a slow
    // database write on a busy machine does not play the file out meanwhile.
    static bool SnapshotAdvancingClock(CStreamPlayer& player) {
        // Written by the first lambda and read after the helper has returned. The pending request
        // is the condition under which the clock may move.
        bool result = false;
        EXPECT_TRUE(kelotest::AdvanceClockDuring([&]() { result = player.Snapshot(); },
                                                 [&]() { return player.GetPlayStream().IsSnapshotPending(); }));
        EXPECT_TRUE(kelotest::SettleClock());
        return result;
    }
    // Players get plain pointers into this list. It is a member of the fixture while players are
    // locals of the test body, so the files outlive the players that use them.
    std::vector<std::unique_ptr<CPlaybackFile>> m_owned;
};

TEST_F(StreamPlayerTest, RefusedParametersAndStarts) {
    CStreamPlayer player(true);
    CStateLog log(player);
    // Neither parameters nor files are set yet, and the missing parameters are what gets reported.
    EXPECT_FALSE(player.StartPlayback(static_cast<long>(m_t)));
    EXPECT_EQ(player.GetLastErrorCode(), PlaybackClientError(CStreamPlayer::ErrorNoParam));

    const struct {
        const char* what;
        // Breaks one field of otherwise valid parameters, so a refusal can come from that field
        // alone.
        std::function<void(CStreamPlayerParam&)> spoil;
    } refused[] = {
        {"no window", [](CStreamPlayerParam& p) { p.hWnd = 0; }},
        {"no channel", [](CStreamPlayerParam& p) { p.uChannelNo = static_cast<unsigned>(-1); }},
        {"records kept without a channel key",
         [](CStreamPlayerParam& p) { p.uChannelLSH = static_cast<unsigned>(-1); }},
    };
    for (const auto& c : refused) {
        // SetParams is expected to refuse this object and not take it, so it is freed here at the
        // end of each round.
        std::unique_ptr<CStreamPlayerParam> param(Params());
        c.spoil(*param);
        EXPECT_FALSE(player.SetParams(param.get())) << c.what;
        EXPECT_EQ(player.GetLastErrorCode(), PlaybackClientError(CStreamPlayer::ErrorParam)) << c.what;
        // The mixed player's own parameters are refused alike.
        CMixStreamPlayerEx mixed(true);
        std::unique_ptr<CMixStreamPlayerParam> mixParam(MixParams(m_store));
        c.spoil(*mixParam);
        EXPECT_FALSE(mixed.SetParams(mixParam.get())) << c.what;
        EXPECT_EQ(mixed.GetLastErrorCode(), PlaybackClientError(CStreamPlayer::ErrorParam)) << c.what;
        // Nothing was taken: a start finds no parameters and asks no device.
        ASSERT_TRUE(mixed.SetPlaybackFiles({Device(0, 2)}, {Server(0, 2)}));
        // Empties the log so that the count of zero below speaks for these two starts alone.
        simctl::ClearCallLog();
        EXPECT_FALSE(player.StartPlayback(static_cast<long>(m_t))) << c.what;
        EXPECT_EQ(player.GetLastErrorCode(), PlaybackClientError(CStreamPlayer::ErrorNoParam)) << c.what;
        EXPECT_FALSE(mixed.StartPlayback(static_cast<long>(m_t))) << c.what;
        EXPECT_EQ(mixed.GetLastErrorCode(), PlaybackClientError(CStreamPlayer::ErrorNoParam)) << c.what;
        EXPECT_EQ(simctl::CountCalls("NET_DVR_PlayBackByTime"), 0u) << c.what;
    }
    // The same missing channel key that was refused above passes here, because the constructor
    // argument turns record keeping off.
    CStreamPlayer noRecords(false);
    EXPECT_TRUE(noRecords.SetParams(Params(static_cast<unsigned>(-1)))) << "no records: no key needed";

    ASSERT_TRUE(player.SetParams(Params()));
    ASSERT_TRUE(player.SetPlaybackFiles({Device(0, 2)}));
    // The plain player refuses this negative time as a bad parameter, whereas the mixed player
    // takes -5 as a moment before its files.
    EXPECT_FALSE(player.StartPlayback(-5L));
    EXPECT_EQ(player.GetLastErrorCode(), PlaybackClientError(CStreamPlayer::ErrorParam));
    // The first argument is a zero-based file index: with one file in the list, 0 would be valid
    // and 1 is already past the end.
    EXPECT_FALSE(player.StartPlayback(1, static_cast<long>(m_t)));
    EXPECT_EQ(player.GetLastErrorCode(), PlaybackClientError(CStreamPlayer::ErrorParam)) << "no second file";
    // The time itself is valid, but the one file covers [t, t + 2) and nothing follows it, so t +
    // 10 finds no file. This is a different error from a bad parameter.
    EXPECT_FALSE(player.StartPlayback(static_cast<long>(m_t + 10)));
    EXPECT_EQ(player.GetLastErrorCode(), PlaybackClientError(CStreamPlayer::ErrorNoFile));

    // The start waits on the clock for the stream, so it is made while the helper moves the clock.
    ASSERT_TRUE(AdvanceClockDuringCountedCall([&]() { return player.StartPlayback(static_cast<long>(m_t)); }));
    // Valid parameters, refused because a playback is running. They are not taken, so the
    // unique_ptr frees them.
    std::unique_ptr<CStreamPlayerParam> late(Params());
    EXPECT_FALSE(player.SetParams(late.get()));
    EXPECT_EQ(player.GetLastErrorCode(), PlaybackClientError(CStreamPlayer::ErrorNeedStop));
    EXPECT_FALSE(player.SetPlaybackFiles({}));
    EXPECT_EQ(player.GetLastErrorCode(), PlaybackClientError(CStreamPlayer::ErrorNeedStop));
    player.StopPlayback(false);
    // The log has listened since before the first refused start, so this exact list also shows
    // that refused starts and refused changes report no state.
    EXPECT_EQ(log.States(),
              (std::vector<int>{CObservableStreamPlayer::StatePlayStart, CObservableStreamPlayer::StatePlayStop}));
}

TEST_F(StreamPlayerTest, AnOfflineDeviceFailsTheStartSilently) {
    CStreamPlayer player(false);
    CStateLog log(player);
    CStreamPlayerParam* param = Params();
    // SetParams accepts a missing login; it is checked at the start, before any device call is
    // made.
    param->iUserID = -1;
    ASSERT_TRUE(player.SetParams(param));
    ASSERT_TRUE(player.SetPlaybackFiles({Device(0, 2)}));
    simctl::ClearCallLog();
    EXPECT_FALSE(player.StartPlayback(static_cast<long>(m_t)));
    EXPECT_EQ(player.GetLastErrorCode(), PlaybackClientError(CStreamPlayer::ErrorDeviceOffline));
    EXPECT_TRUE(log.States().empty());
    EXPECT_EQ(simctl::CountCalls("NET_DVR_PlayBackByTime"), 0u);
    EXPECT_FALSE(player.IsPlayback());
}

TEST_F(StreamPlayerTest, NoHeaderWithinFiveSecondsFailsTheStart) {
    CStreamPlayer player(false);
    CStateLog log(player);
    ASSERT_TRUE(player.SetParams(Params()));
    ASSERT_TRUE(player.SetPlaybackFiles({Device(0, 2)}));
    // The stream opens but its header is held back, so the start waits until its time runs out.
    // The helper must move the clock for that to happen.
    ASSERT_TRUE(simctl::HoldPlaybackHeader("cam", 1, true));
    EXPECT_FALSE(AdvanceClockDuringCountedCall([&]() { return player.StartPlayback(static_cast<long>(m_t)); }));
    EXPECT_EQ(player.GetLastErrorCode(), PlaybackClientError(CStreamPlayer::ErrorGetStream));
    EXPECT_EQ(log.States(), std::vector<int>{CObservableStreamPlayer::StateFirstDataTimeout});
    EXPECT_FALSE(player.IsPlayback());
    EXPECT_EQ(simctl::PlaybackCount(), 0) << "the stream was stopped";
}

TEST_F(StreamPlayerTest, FilesPlayOneAfterTheOtherWithTheirSettingsAndClip) {
    CStreamPlayer player(false);
    CStateLog log(player);
    ASSERT_TRUE(player.SetParams(Params()));
    // The files meet at t + 2, where the first ends and the second begins, so the player passes
    // from one to the other without a gap.
    ASSERT_TRUE(player.SetPlaybackFiles({Device(0, 2), Device(2, 4)}));
    ASSERT_TRUE(AdvanceClockDuringCountedCall([&]() { return player.StartPlayback(static_cast<long>(m_t)); }));
    EXPECT_EQ(player.GetCurPlayFile()->GetBegTime(), m_t);
    EXPECT_EQ(player.SetSpeedTo(1), 1);
    ASSERT_TRUE(player.StartClips());
    ASSERT_TRUE(player.OpenSound());
    // XOR with a mask that is not zero gives a value different from the current one whatever that
    // is: 0 becomes 0x1357 and 0xFFFF becomes 0xECA8. A volume that fell back to its former value
    // at the file change would therefore be noticed.
    const unsigned short volume = static_cast<unsigned short>(player.GetVolume() ^ 0x1357);
    ASSERT_TRUE(player.SetVolume(volume));
    const int port = player.getPort();
    ASSERT_EQ(simctl::SoundPort(), port);
    // The starting point for the count after the file change: 2 there means that the sound was
    // taken exactly once more.
    ASSERT_EQ(simctl::SoundStarts(port), 1u);

    ASSERT_TRUE(AdvanceClockUntil([&]() { return log.Count(CObservableStreamPlayer::StateFileChanged) == 1; }));
    EXPECT_EQ(player.GetCurPlayFile()->GetBegTime(), m_t + 2);
    EXPECT_EQ(player.GetPlayStream().GetSpeed(), 1) << "kept over the file change";
    EXPECT_TRUE(player.GetPlayStream().IsClipping());
    // The new file's decoder gave the sound back and took it again, loud as before.
    EXPECT_TRUE(player.GetPlayStream().IsSoundOpened());
    EXPECT_EQ(simctl::SoundPort(), port);
    EXPECT_EQ(simctl::SoundStarts(port), 2u);
    EXPECT_EQ(simctl::PortVolume(port), volume);
    EXPECT_EQ(player.GetVolume(), volume);
    const std::vector<int> change = log.States();
    // The second search begins at the loss, so the report from OpenSound() before it cannot
    // satisfy the check. What must be found is an opening that came after the loss.
    const auto lost = std::find(change.begin(), change.end(), CObservableStreamPlayer::StateSoundClosed);
    ASSERT_NE(lost, change.end());
    EXPECT_NE(std::find(lost, change.end(), CObservableStreamPlayer::StateSoundOpened), change.end())
        << "the sound was taken again after it was lost";
    ASSERT_TRUE(AdvanceClockUntil([&]() { return log.Count(CObservableStreamPlayer::StateClipFile) == 1; }))
        << "the first file's clip was finished and a new one begun";

    ASSERT_TRUE(AdvanceClockUntil([&]() { return log.Count(CObservableStreamPlayer::StatePlayEnd) == 1; }));
    EXPECT_FALSE(player.IsPlayback());
    EXPECT_EQ(player.GetCurPlayFile(), nullptr);
    // The worker tells the end before it leaves.
    EXPECT_TRUE(AdvanceClockUntil([&]() { return player.GetThreadId() == 0u; })) << "the worker has ended";
    // Copied after the worker has gone, so no report from it can still be added and the last entry
    // is final.
    const std::vector<int> states = log.States();
    EXPECT_EQ(states.front(), CObservableStreamPlayer::StatePlayStart);
    EXPECT_EQ(states.back(), CObservableStreamPlayer::StatePlayEnd);
    // Two files were played, yet the clip stops once: at the file change it goes on in a new clip
    // file, reported as StateClipFile.
    EXPECT_EQ(log.Count(CObservableStreamPlayer::StateClipStop), 1) << "the clip ends with the playback";
}

// Holds the player's worker on the clock once it has told the end of the
// last file, for as long as a machine that gives it no core would: the
// worker has cleared its place then, but has not left yet.
class CLingeringEnd : public Kelo7310::CObserver {
public:
    explicit CLingeringEnd(CStreamPlayer& player) : m_player(player) { RegisterWith(&player); }
    void Update() override {
        // The order of the tests matters. The exchange comes last, so the hold is used up only by
        // an end told on the worker's own thread, and it happens once: a later playback that ends
        // is not delayed again.
        if (m_player.GetState() == CObservableStreamPlayer::StatePlayEnd && m_player.GetThreadId() != 0u &&
            m_player.GetNotifyThreadId() == m_player.GetThreadId() && !m_held.exchange(true)) {
            ZUL_Sleep(kLingerMs);
        }
    }
    // Turns true just before the sleep begins, so a test that sees it knows the worker is still
    // inside its last report.
    bool Held() const { return m_held; }
    static constexpr unsigned kLingerMs = 30000;

private:
    CStreamPlayer& m_player;
    std::atomic<bool> m_held{false};
};

TEST_F(StreamPlayerTest, AStartRightAfterTheEndWaitsForTheWorkerToLeave) {
    CStreamPlayer player(false);
    CLingeringEnd linger(player);
    CStateLog log(player);
    ASSERT_TRUE(player.SetParams(Params()));
    ASSERT_TRUE(player.SetPlaybackFiles({Device(0, 2)}));
    ASSERT_TRUE(AdvanceClockDuringCountedCall([&]() { return player.StartPlayback(static_cast<long>(m_t)); }));
    ASSERT_TRUE(AdvanceClockUntil([&]() { return linger.Held(); }));
    // The two signs part here: the playback counts as over while the worker's thread id is still
    // set. A start in this gap is what the test is about.
    ASSERT_FALSE(player.IsPlayback());
    ASSERT_NE(player.GetThreadId(), 0u) << "the worker is still there";

    log.Clear();
    // Moving the clock also lets the worker's 30000 ms sleep run out, so a start that waits for
    // the old worker can go on. Without the helper nothing would move the clock.
    EXPECT_TRUE(AdvanceClockDuringCountedCall([&]() { return player.StartPlayback(static_cast<long>(m_t)); }));
    EXPECT_TRUE(player.IsPlayback());
    EXPECT_EQ(log.States(), std::vector<int>{CObservableStreamPlayer::StatePlayStart});
    // The stop may wait for the new worker, which lives on the same clock, so it too is made while
    // the clock moves.
    AdvanceClockDuringCountedCall([&]() { player.StopPlayback(false); });
    // Whatever the start found, the lingering worker leaves before the player goes.
    EXPECT_TRUE(AdvanceClockUntil([&]() { return player.GetThreadId() == 0u; }));
}

TEST_F(StreamPlayerTest, ControlsWhilePlaying) {
    CStreamPlayer player(false);
    CStateLog log(player);
    ASSERT_TRUE(player.SetParams(Params()));
    ASSERT_TRUE(player.SetPlaybackFiles({Device(0, 8)}));
    ASSERT_TRUE(AdvanceClockDuringCountedCall([&]() { return player.StartPlayback(static_cast<long>(m_t)); }));
    log.Clear();
    EXPECT_TRUE(player.Pause(true));
    // Pausing twice succeeds, but the state does not change and no second report is made, as the
    // list below shows.
    EXPECT_TRUE(player.Pause(true));
    EXPECT_TRUE(player.Pause(false));
    EXPECT_EQ(log.States(),
              (std::vector<int>{CObservableStreamPlayer::StatePause, CObservableStreamPlayer::StateResume}));

    // A refused seek leaves the running playback as it was.
    EXPECT_FALSE(player.SetPlaybackTime(-1));
    EXPECT_EQ(player.GetLastErrorCode(), PlaybackClientError(CStreamPlayer::ErrorParam));
    EXPECT_TRUE(player.IsPlayback());
    log.Clear();
    // The target lies in the same file, [t, t + 8), yet the seek is reported as a file change, and
    // as nothing else.
    ASSERT_TRUE(AdvanceClockDuringCountedCall([&]() { return player.SetPlaybackTime(static_cast<long>(m_t + 5)); }));
    EXPECT_EQ(log.States(), std::vector<int>{CObservableStreamPlayer::StateFileChanged});

    // The position cannot be read: the playback ends as an error.
    log.Clear();
    simctl::FailNextCall("NET_DVR_PlayBackControl_V40", NET_DVR_NETWORK_RECV_TIMEOUT, 2);
    // The worker leaves the playback before it tells: wait for the report.
    ASSERT_TRUE(AdvanceClockUntil([&]() { return log.Count(CObservableStreamPlayer::StatePlayException) == 1; }));
    EXPECT_FALSE(player.IsPlayback());
    // An error takes the place of the normal end: StatePlayEnd must not appear as well.
    EXPECT_EQ(log.States(), std::vector<int>{CObservableStreamPlayer::StatePlayException});
}

TEST_F(StreamPlayerTest, APlayerDestroyedWhilePlayingReportsAnError) {
    // Held by pointer so that the player can be destroyed while the log is still alive to take the
    // report made on the way out.
    auto player = std::make_unique<CStreamPlayer>(false);
    CStateLog log(*player);
    ASSERT_TRUE(player->SetParams(Params()));
    ASSERT_TRUE(player->SetPlaybackFiles({Device(0, 8)}));
    ASSERT_TRUE(AdvanceClockDuringCountedCall([&]() { return player->StartPlayback(static_cast<long>(m_t)); }));
    log.Clear();
    player.reset();
    EXPECT_EQ(log.States(), std::vector<int>{CObservableStreamPlayer::StatePlayException});
    EXPECT_EQ(simctl::PlaybackCount(), 0);
}

TEST_F(StreamPlayerTest, SnapshotsShowTheRecordedCameraAndAreKeptAsAsked) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "records kept" : "no records");
        CStreamPlayer player(keep);
        ASSERT_TRUE(player.SetParams(Params()));
        ASSERT_TRUE(player.SetPlaybackFiles({Device(0, 8)}));
        ASSERT_TRUE(AdvanceClockDuringCountedCall([&]() { return player.StartPlayback(static_cast<long>(m_t + 2)); }));
        ASSERT_TRUE(kelotest::AdvanceClock(400));
        ASSERT_TRUE(SnapshotAdvancingClock(player));
        const Kelo7310::tagSnapshotFileData shot = player.GetLastSnapshot();
        // Compares the camera shown in the stored picture with camera "cam", channel 1, so a file
        // that merely exists would not do.
        EXPECT_EQ(kelotest::CameraInJpegFile(shot.FilePath), simctl::PictureIdentity("cam", 1));
        if (keep) {
            // The key given to the snapshot must lead back to a database record naming the same
            // picture file.
            Kelo7310::tagSnapshotFileData stored;
            ASSERT_NE(shot.LSH, static_cast<unsigned>(-1));
            ASSERT_TRUE(CSingleton<Kelo7310::CFileMgr>::Instance()->FindSnapshotFileByLSH(stored, shot.LSH));
            EXPECT_STREQ(stored.FilePath, shot.FilePath);
        } else {
            // The picture file is written in both rounds; without record keeping it just gets no
            // key.
            EXPECT_EQ(shot.LSH, static_cast<unsigned>(-1));
        }
        const time_t osd = player.GetOSDTime();
        // The time shown lies between the moment played from and the end of the file: at least t +
        // 2 and below t + 8.
        EXPECT_GE(osd, m_t + 2);
        EXPECT_LT(osd, m_t + 8);
        player.StopPlayback(false);
    }
}

// ---- the mixed player ----

class MixStreamPlayerTest : public StreamPlayerTest {
protected:
    // Which list and from when the player plays.
    std::pair<int, long> Playing(CMixStreamPlayerEx& player) {
        // Gives the type of the current file and its begin as an offset from m_t, or -1 and 0 when
        // nothing plays. The begin reflects where playing started: a file of [0, 8) started at 6
        // gives 6.
        CPlaybackFile* file = player.GetCurPlayFile();
        return file ? std::make_pair(static_cast<int>(file->GetFileType()), file->GetBegTime() - static_cast<long>(m_t))
                    : std::make_pair(-1, 0L);
    }
};

TEST_F(MixStreamPlayerTest, TheListThatHoldsTheMomentPlaysAndThePriorityDecidesTies) {
    const int device = CPlaybackFile::TypeDVRContinuous;
    const int server = CPlaybackFile::TypeNVRContinuous;
    // Offsets from m_t. At 9 the device's [0, 8) is over and the server's [4, 12) holds the
    // moment, so the server plays in spite of the priority. At -6 neither holds it, and the begin
    // at 4 comes before the one at 8. When both begin at 6, the priority decides.
    const struct {
        const char* what;
        std::vector<std::pair<long, long>> deviceFiles, serverFiles;
        long start;
        tagSystemParamData::PlaybackPriority priority;
        std::pair<int, long> expected;
    } cases[] = {
        {"both hold it, server first", {{0, 8}}, {{4, 12}}, 6, tagSystemParamData::PlaybackFromNVR, {server, 6}},
        {"both hold it, device first", {{0, 8}}, {{4, 12}}, 6, tagSystemParamData::PlaybackFromDevice, {device, 6}},
        {"only the server holds it", {{0, 8}}, {{4, 12}}, 9, tagSystemParamData::PlaybackFromDevice, {server, 9}},
        {"the server's next file begins first",
         {{8, 12}},
         {{4, 12}},
         -6,
         tagSystemParamData::PlaybackFromDevice,
         {server, 4}},
        {"equal begins follow the priority", {{6, 8}}, {{6, 10}}, 0, tagSystemParamData::PlaybackFromNVR, {server, 6}},
        {"equal begins, device first", {{6, 8}}, {{6, 10}}, 0, tagSystemParamData::PlaybackFromDevice, {device, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set in every round, since the option lives outside the player and would otherwise carry
        // over from the case before.
        Options()->SetPlaybackPriority(c.priority);
        std::vector<CPlaybackFile*> deviceFiles, serverFiles;
        for (const auto& f : c.deviceFiles) {
            deviceFiles.push_back(Device(f.first, f.second));
        }
        for (const auto& f : c.serverFiles) {
            serverFiles.push_back(Server(f.first, f.second));
        }
        CMixStreamPlayerEx player(true);
        ASSERT_TRUE(player.SetParams(MixParams(m_store)));
        ASSERT_TRUE(player.SetPlaybackFiles(deviceFiles, serverFiles));
        simctl::ClearCallLog();
        ASSERT_TRUE(
            AdvanceClockDuringCountedCall([&]() { return player.StartPlayback(static_cast<long>(m_t + c.start)); }));
        EXPECT_EQ(Playing(player), c.expected);
        const auto calls = simctl::CallLog();
        // The log was emptied just before the start, so the first match is the call that opened
        // this playback.
        const auto opened = std::find_if(calls.begin(), calls.end(), [](const simctl::CallRecord& r) {
            return r.function == "NET_DVR_PlayBackByTime";
        });
        ASSERT_NE(opened, calls.end());
        EXPECT_EQ(opened->login, c.expected.first == server ? m_store : m_cam);
        // rfind with position 0 tests for a prefix. The trailing space keeps "channel=1 " from
        // matching a longer number such as channel=12.
        EXPECT_EQ(opened->detail.rfind(c.expected.first == server ? "channel=33 " : "channel=1 ", 0), 0u);
        player.StopPlayback(false);
    }
}

TEST_F(MixStreamPlayerTest, AtTheEndOfTheDeviceFileTheNextSecondIsFoundOnTheServer) {
    Options()->SetPlaybackPriority(tagSystemParamData::PlaybackFromDevice);
    CMixStreamPlayerEx player(false);
    CStateLog log(player);
    ASSERT_TRUE(player.SetParams(MixParams(m_store)));
    // The device file ends at 3, so the player looks for second 4 and finds it in the server's [1,
    // 6). It goes on from there and not from that file's own begin at 1.
    ASSERT_TRUE(player.SetPlaybackFiles({Device(0, 3)}, {Server(1, 6)}));
    ASSERT_TRUE(AdvanceClockDuringCountedCall([&]() { return player.StartPlayback(static_cast<long>(m_t + 2)); }));
    EXPECT_EQ(Playing(player), std::make_pair(static_cast<int>(CPlaybackFile::TypeDVRContinuous), 2L));
    ASSERT_TRUE(AdvanceClockUntil([&]() { return log.Count(CObservableStreamPlayer::StateFileChanged) == 1; }));
    EXPECT_EQ(Playing(player), std::make_pair(static_cast<int>(CPlaybackFile::TypeNVRContinuous), 4L));
    ASSERT_TRUE(AdvanceClockUntil([&]() { return log.Count(CObservableStreamPlayer::StatePlayEnd) == 1; }));
    EXPECT_FALSE(player.IsPlayback());
}

TEST_F(MixStreamPlayerTest, StartsRefusedAndStorageServerOpenings) {
    CMixStreamPlayerEx player(false);
    ASSERT_TRUE(player.SetParams(MixParams(-1)));
    ASSERT_TRUE(player.SetPlaybackFiles({}, {Server(0, 8)}));
    // For the mixed player -1 is not a time. It is refused as a bad parameter even though the
    // server is offline too.
    EXPECT_FALSE(player.StartPlayback(-1L));
    EXPECT_EQ(player.GetLastErrorCode(), PlaybackClientError(CStreamPlayer::ErrorParam));
    simctl::ClearCallLog();
    EXPECT_FALSE(player.StartPlayback(static_cast<long>(m_t)));
    EXPECT_EQ(player.GetLastErrorCode(), PlaybackClientError(CStreamPlayer::ErrorNVROffline));
    EXPECT_EQ(simctl::CountCalls("NET_DVR_PlayBackByTime"), 0u);
    EXPECT_FALSE(player.IsPlayback());

    // Before every file: the first one plays.
    ASSERT_TRUE(player.SetParams(MixParams(m_store)));
    ASSERT_TRUE(AdvanceClockDuringCountedCall([&]() { return player.StartPlayback(-5L); }));
    EXPECT_EQ(Playing(player), std::make_pair(static_cast<int>(CPlaybackFile::TypeNVRContinuous), 0L));
    player.StopPlayback(false);

    // A record of the server's camera search, by the device's address.
    auto* param = new CMixStreamPlayerParamEx();
    param->hWnd = 1;
    param->iUserID = m_cam;
    param->uChannelNo = 1;
    param->iNVRUserID = m_store;
    param->uNVRChannelNo = 33;
    param->wDevicePort = 8000;
    param->strDeviceIP = "192.0.2.41";
    param->strDeviceSerial = "SN-CAM-41";
    ASSERT_TRUE(player.SetParams(param));
    // The same span as before, but marked as coming from the server's camera search. That mark is
    // what leads to the other opening call.
    ASSERT_TRUE(player.SetPlaybackFiles({}, {Server(0, 8, true)}));
    simctl::ClearCallLog();
    ASSERT_TRUE(AdvanceClockDuringCountedCall([&]() { return player.StartPlayback(static_cast<long>(m_t + 2)); }));
    // Exactly one of the two opening calls may be used, so both counts are checked.
    EXPECT_EQ(simctl::CountCalls("NET_DVR_PlayBackByTime"), 0u);
    ASSERT_EQ(simctl::CountCalls("NET_DVR_PlayBackByTime_PCNVR"), 1u);
    ASSERT_TRUE(kelotest::AdvanceClock(400));
    ASSERT_TRUE(SnapshotAdvancingClock(player));
    EXPECT_EQ(kelotest::CameraInJpegFile(player.GetLastSnapshot().FilePath), simctl::PictureIdentity("cam", 1))
        << "the server shows the camera it recorded";
    const time_t osd = player.GetOSDTime();
    EXPECT_GE(osd, m_t + 2);
    EXPECT_LT(osd, m_t + 8);
}

}  // namespace kelo_stream_player_test

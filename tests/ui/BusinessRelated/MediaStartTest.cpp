/*
 * Runs the g_ functions that start previews, that start, seek and stop remote playback and that
 * take snapshots, against a simulated recorder. The tests follow what a call leaves behind: its
 * return value, the messages shown, the rows of the operation log and, for playback, the log
 * lines. A remote playback needs its stream set and its recordings found before it can start, and
 * calls that wait on the simulated clock are wrapped in helpers that advance it meanwhile. A null
 * object is refused silently, while a missing right or missing room shows a message.
 */
#include "module/PlayerTestHelpers.h"
#include "sim/AdvanceClock.h"
#include "ui/BusinessRelatedFixture.h"
#include "BusinessRelated/MediaStart.h"
#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfg.h"
#include "LogCapture.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Playback/StreamPlayer/CMixStreamPlayerEx.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "TestDir.h"
#include "simctl/SimControl.h"
#include "simctl/SimMediaControl.h"
#include "simctl/SimSearchControl.h"
#include "simctl/SimStorageControl.h"

#include <QDir>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Kelo7310::CDevice;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CPlaybackFile;
using Kelo7310::CPlaybackRemote;
using Kelo7310::CStream;
using kelotest::AdvanceClockDuringCall;
using kelotest::LogCapture;

// The fixture's offline cameras, and "Hall" of the recorder "dvr", logged
// in, which recorded two spans of its first camera: [t, t + 8) and
// [t + 60, t + 68); a moment in the gap plays on from the next span. Snapshots go to the test's folder, which has room.
class MediaStartTest : public kelotest::BusinessRelatedFixture {
protected:
    void SetUp() override {
        BusinessRelatedFixture::SetUp();
        ASSERT_TRUE(simctl::SetVideoFormat(0, 160, 96, 25));
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(m_dir.File("shots"))));
        ASSERT_TRUE(Options()->SetCaptureFile(m_dir.File("shots/")));
        simctl::SetFreeSpace(m_dir.Path(), 4096LL * 1024 * 1024);
        m_dvr = AddByIP("dvr", "192.0.2.10");
        ASSERT_TRUE(m_dvr->Login());
        CHandle<CGroup> group = Groups()->CreateGroup("Hall");
        m_live = group->CreateStream(Channels(m_dvr)[0], 0);
        ASSERT_TRUE(m_live->SetName("Lobby"));
        // 08:00:00 local time, so the recorded spans are 08:00:00 to 08:00:08 and 08:01:00 to
        // 08:01:08.
        m_t = kelotest::LocalTime(2016, 10, 25, 8, 0, 0);
        ASSERT_TRUE(simctl::SetRecordings(
            "dvr", 1, {kelotest::PlaybackRecording(m_t, m_t + 8), kelotest::PlaybackRecording(m_t + 60, m_t + 68)}));
    }

    static Kelo7310::CSystemCfg* Options() {
        return Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg();
    }
    // A non-null handle with no window behind it: the value 1 may be passed on but not
    // dereferenced.
    static void* Window() { return reinterpret_cast<void*>(static_cast<uintptr_t>(1)); }

    // The remote playback of the recorded camera, its recordings found.
    void Found(CPlaybackRemote& remote) {
        // The stream is bound before the search, which takes no camera of its own; the range of an
        // hour either side of m_t, 07:00 to 09:00, covers both spans.
        remote.SetStream(m_live);
        std::vector<CPlaybackFile*> files;
        ASSERT_TRUE(AdvanceClockDuringCall([&]() {
            return remote.FindRocordFiles(files, static_cast<long>(m_t - 3600), static_cast<long>(m_t + 3600), 0xFF,
                                          Kelo7310::LockedType::All, "");
        }));
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_EQ(2u, files.size());
    }

    // The snapshot waits on the clock for the next frame: the clock moves
    // only while the request stands.
    static bool SnapshotAdvancingClock(CPlaybackRemote& remote, QString& path) {
        // Filled in by the lambda during the wait. The checks below are EXPECTs because ASSERT
        // cannot be used in a function that returns a value.
        bool result = false;
        EXPECT_TRUE(
            kelotest::AdvanceClockDuring([&]() { result = g_RemotePlayback_Snapshot(&remote, path, nullptr); },
                                         [&]() { return remote.GetPlayer().GetPlayStream().IsSnapshotPending(); }));
        EXPECT_TRUE(kelotest::SettleClock());
        return result;
    }

    kelotest::TestDir m_dir;
    CHandle<CDevice> m_dvr;
    CHandle<CStream> m_live;
    time_t m_t = 0;
};

TEST_F(MediaStartTest, AStartedPreviewWritesOneRecord) {
    Kelo7310::CPreviewStream preview;
    EXPECT_TRUE(g_StartPreview(&preview, m_live, nullptr, nullptr));
    const auto rows = OperationRows();
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(200, rows[0].type);
    EXPECT_EQ("Start Preview", rows[0].content);
    EXPECT_EQ(m_live->GetLSH(), rows[0].camera);
    EXPECT_TRUE(Reported().empty());
    preview.StopPreview();
}

TEST_F(MediaStartTest, AnOfflineCameraShowsItsErrorOnceAndWritesNothing) {
    Kelo7310::CPreviewStream preview;
    EXPECT_FALSE(g_StartPreview(&preview, m_cameras[0], nullptr, nullptr));
    // Reported() hands over the messages and starts afresh, so the list is kept for both the count
    // and the text.
    const std::vector<QString> shown = Reported();
    ASSERT_EQ(1u, shown.size());
    EXPECT_TRUE(shown[0].startsWith("Gate starts preview failed. Error code is 24.")) << shown[0].toStdString();
    EXPECT_TRUE(OperationRows().empty());
}

TEST_F(MediaStartTest, WithoutTheRemotePlaybackRightNothingIsCalledOrLogged) {
    LoginOperator();
    CPlaybackRemote remote;
    remote.SetStream(m_live);
    // Emptied here so that calls made by the login in SetUp do not count against the refusals
    // below.
    simctl::ClearCallLog();
    LogCapture log;
    // Both calls stop at the right: one message each, with the stream's name in front, and neither
    // an error code, a simulator call nor a log line follows.
    EXPECT_FALSE(g_StartRemotePlayback(&remote, Window(), static_cast<long>(m_t), nullptr));
    EXPECT_FALSE(g_RemotePlaybackByTime(&remote, static_cast<long>(m_t), nullptr));
    EXPECT_EQ((std::vector<QString>{"Lobby No remote playback privilege.", "Lobby No remote playback privilege."}),
              Reported());
    EXPECT_EQ(0u, remote.GetLastErrorCode()) << "the playback was not asked";
    EXPECT_TRUE(simctl::CallLog().empty());
    EXPECT_EQ(std::string::npos, log.Text().find("[fzo]"));
}

TEST_F(MediaStartTest, AStartIsLoggedAndItsFailureShown) {
    CPlaybackRemote remote;
    remote.SetStream(m_live);
    const std::string key = std::to_string(m_live->GetLSH());
    LogCapture log;
    // The stream is set but its recordings were not searched for, so there is nothing to play and
    // the start fails with code 6.
    EXPECT_FALSE(g_StartRemotePlayback(&remote, Window(), static_cast<long>(m_t), nullptr));
    EXPECT_EQ(std::vector<QString>{"Start remote playback failed! Error code is 6.No play files."}, Reported());

    ASSERT_NO_FATAL_FAILURE(Found(remote));
    EXPECT_TRUE(AdvanceClockDuringCall(
        [&]() { return g_StartRemotePlayback(&remote, Window(), static_cast<long>(m_t), nullptr); }));
    EXPECT_TRUE(remote.GetPlayer().IsPlayback());
    EXPECT_TRUE(Reported().empty());
    EXPECT_TRUE(g_StopRemotePlayback(&remote));
    EXPECT_FALSE(remote.GetPlayer().IsPlayback());
    const std::string text = log.Text();
    // Two starts give two [In] lines and one [Out] line per result, each carrying the stream's
    // key.
    EXPECT_EQ(2u, LogCapture::Count(text, "[fzo][g_StartRemotePlayback]Start Remote Playback [In] " + key));
    EXPECT_EQ(1u, LogCapture::Count(text, "[fzo][g_StartRemotePlayback]Start Remote Playback [Out] Fail " + key));
    EXPECT_EQ(1u, LogCapture::Count(text, "[fzo][g_StartRemotePlayback]Start Remote Playback [Out] Success " + key));
}

TEST_F(MediaStartTest, ASeekPastTheRecordingsStaysSilentAndOtherFailuresAreShown) {
    CPlaybackRemote remote;
    ASSERT_NO_FATAL_FAILURE(Found(remote));
    ASSERT_TRUE(AdvanceClockDuringCall(
        [&]() { return g_StartRemotePlayback(&remote, Window(), static_cast<long>(m_t), nullptr); }));
    // m_t + 62 falls into the second span, [m_t + 60, m_t + 68), so the seek succeeds.
    EXPECT_TRUE(AdvanceClockDuringCall(
        [&]() { return g_RemotePlaybackByTime(&remote, static_cast<long>(m_t + 62), nullptr); }));
    LogCapture log;
    // m_t + 600 lies beyond both spans. The call still returns false, but with error number 16,
    // and neither a message nor an [Out] Fail line follows.
    EXPECT_FALSE(AdvanceClockDuringCall(
        [&]() { return g_RemotePlaybackByTime(&remote, static_cast<long>(m_t + 600), nullptr); }));
    EXPECT_EQ(16u, Kelo7310::CErrorMgr::NumberOf(remote.GetLastErrorCode()));
    EXPECT_TRUE(Reported().empty());
    EXPECT_EQ(0u, LogCapture::Count(log.Text(), "[Out] Fail"));

    // A playback that was not started fails with another number, so this error is shown; without
    // this case a function that swallowed all errors would pass.
    CPlaybackRemote unstarted;
    unstarted.SetStream(m_live);
    EXPECT_FALSE(g_RemotePlaybackByTime(&unstarted, static_cast<long>(m_t), nullptr));
    const std::vector<QString> shown = Reported();
    ASSERT_EQ(1u, shown.size());
    EXPECT_TRUE(shown[0].startsWith("Start remote playback failed! Error code is ")) << shown[0].toStdString();
    EXPECT_NE(16u, Kelo7310::CErrorMgr::NumberOf(unstarted.GetLastErrorCode()));
    g_StopRemotePlayback(&remote);
}

TEST_F(MediaStartTest, ASnapshotWithoutRoomIsRefusedBeforeTheRight) {
    LoginOperator();
    // 100 MiB is short of what a snapshot needs, and the operator lacks the right as well: the
    // single message tells which check ran first.
    simctl::SetFreeSpace(m_dir.Path(), 100LL * 1024 * 1024);
    CPlaybackRemote remote;
    remote.SetStream(m_live);
    // Has to come through a refusal unchanged, so callers must go by the return value, not by the
    // path.
    QString path = "untouched";
    EXPECT_FALSE(g_RemotePlayback_Snapshot(&remote, path, nullptr));
    EXPECT_EQ(std::vector<QString>{"The space of hard drive is not enough."}, Reported()) << "no refused right";
    EXPECT_EQ(QString("untouched"), path);

    simctl::SetFreeSpace(m_dir.Path(), 4096LL * 1024 * 1024);
    EXPECT_FALSE(g_RemotePlayback_Snapshot(&remote, path, nullptr));
    EXPECT_EQ(std::vector<QString>{"Lobby No snapshot privilege."}, Reported());
    EXPECT_TRUE(OperationRows().empty());
}

TEST_F(MediaStartTest, ASnapshotIsRecordedWithItsFile) {
    CPlaybackRemote remote;
    QString path;
    // A bound stream with nothing playing has no picture to take; the failure is shown and must
    // leave no row, as the count of one further down confirms.
    remote.SetStream(m_live);
    EXPECT_FALSE(g_RemotePlayback_Snapshot(&remote, path, nullptr));
    const std::vector<QString> shown = Reported();
    ASSERT_EQ(1u, shown.size());
    EXPECT_TRUE(shown[0].startsWith("Lobby Snapshot failed. Error code is ")) << shown[0].toStdString();

    ASSERT_NO_FATAL_FAILURE(Found(remote));
    // m_t + 2 lies inside the first span, [m_t, m_t + 8), so there is a recording to take the
    // picture from.
    ASSERT_TRUE(AdvanceClockDuringCall(
        [&]() { return g_StartRemotePlayback(&remote, Window(), static_cast<long>(m_t + 2), nullptr); }));
    kelotest::StepClockBy(10, 40);
    ASSERT_TRUE(SnapshotAdvancingClock(remote, path));
    // The player's own record of the shot is the yardstick: the returned path and the time and key
    // in the database must match it.
    const Kelo7310::tagSnapshotFileData shot = remote.GetPlayer().GetLastSnapshot();
    EXPECT_EQ(QString::fromLocal8Bit(shot.FilePath), path);
    EXPECT_TRUE(path.startsWith(QString::fromStdString(m_dir.File("shots/")))) << path.toStdString();
    EXPECT_TRUE(kelotest::FileExists(path.toStdString()));
    ASSERT_NE(static_cast<unsigned>(-1), shot.LSH);

    const auto rows = OperationRows();
    ASSERT_EQ(1u, rows.size());
    const unsigned group = static_cast<unsigned>(m_live->GetStreamData().GroupLSH);
    EXPECT_EQ((kelotest::OperationRow{kelotest::kNoKey, group, m_live->GetLSH(), shot.CreateTime, 806,
                                      "Remote Playback Snapshot", RootKey()}),
              rows[0]);
    // The row compared above does not carry the file columns, so they are read from the table
    // itself: the snapshot flag and key are set, the clip flag is 0 and its key is kNoKey.
    Kelo7310::CSQLite3Recordset rs;
    Kelo7310::CBaseProcess::Execute("SELECT IsSnapshot, SnapShotFileLSH, IsClip, ClipFileLSH FROM TLog_Operation", rs);
    ASSERT_FALSE(rs.m_bEOF);
    EXPECT_EQ(1, rs.GetInt(0));
    EXPECT_EQ(shot.LSH, static_cast<unsigned>(rs.GetInt64(1)));
    EXPECT_EQ(0, rs.GetInt(2));
    EXPECT_EQ(kelotest::kNoKey, static_cast<unsigned>(rs.GetInt64(3)));
    EXPECT_TRUE(Reported().empty());
    g_StopRemotePlayback(&remote);
}

TEST_F(MediaStartTest, ANullObjectIsRefusedSilently) {
    QString path = "untouched";
    EXPECT_FALSE(g_StartPreview(nullptr, m_live, nullptr, nullptr));
    // An empty handle counts as a missing object too, even when the preview itself exists.
    CHandle<CStream> none;
    Kelo7310::CPreviewStream preview;
    EXPECT_FALSE(g_StartPreview(&preview, none, nullptr, nullptr));
    EXPECT_FALSE(g_StartRemotePlayback(nullptr, Window(), static_cast<long>(m_t), nullptr));
    EXPECT_FALSE(g_RemotePlaybackByTime(nullptr, static_cast<long>(m_t), nullptr));
    EXPECT_FALSE(g_RemotePlayback_Snapshot(nullptr, path, nullptr));
    EXPECT_FALSE(g_StopRemotePlayback(nullptr));
    // Not null, but without a stream: refused as silently as a null pointer, unlike a stream
    // without recordings, which shows an error.
    CPlaybackRemote unbound;
    EXPECT_FALSE(g_StartRemotePlayback(&unbound, Window(), static_cast<long>(m_t), nullptr));
    EXPECT_EQ(QString("untouched"), path);
    EXPECT_TRUE(Reported().empty());
    EXPECT_TRUE(OperationRows().empty());
}

}  // namespace

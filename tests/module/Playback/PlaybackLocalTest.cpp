#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <regex>
#include <string>

#include "DBFixture.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "sim/MediaTestStreams.h"
#include "Movra.h"
#include "Playback/CPlaybackLocal.h"
#include "Playback/Private/PlayStream/CPlayStream.h"
#include "module/PlayerTestHelpers.h"
#include "sim/AdvanceClock.h"
#include "Public/CSingleton.h"
#include "module/StateRecorder.h"
#include "StreamFormat.h"
#include "TestDir.h"
#include "Zul.h"
#include "simctl/SimControl.h"

namespace kelo_playback_local_test {

using Kelo7310::CErrorMgr;
using Kelo7310::CPlaybackLocal;
using Kelo7310::CSingleton;
using Kelo7310::CSystemCfgMgr;
using kelotest::CStateRecorder;
using kelotest::LoggedDetails;
using kelotest::SMediaTestStream;

using kelotest::PlaybackClientError;
using kelotest::PlaybackPlayerError;
const int64_t kStartMs = kelotest::kPlayerTestStartMs;

// A player of recorded files, with the options (and so the snapshot folder)
// of a fresh database.
class PlaybackLocalTest : public kelotest::DBFixture {
protected:
    void SetUp() override {
        DBFixture::SetUp();
        simctl::SetTime(kelotest::kMediaTestWallMs);
        simctl::ClearFaults();
        simctl::ClearCallLog();
        CSingleton<CSystemCfgMgr>::Instance()->InitSystemMgr();
        ASSERT_TRUE(CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg()->SetCaptureFile(m_dir.File("capture/")));
        m_stream = kelotest::MakeMediaTestStream("SN-FILE", 1, 160, 90, 25, 250, kStartMs);
        m_file = m_dir.File("cam01_0815.mp4");
        ASSERT_TRUE(WriteStream(m_stream, m_file));
    }
    void TearDown() override {
        simctl::UseRealTime();
        simctl::ClearFaults();
        CSingleton<CSystemCfgMgr>::Instance()->UninitSystemMgr();
        DBFixture::TearDown();
    }

    static bool WriteStream(const SMediaTestStream& stream, const std::string& path) {
        const std::vector<uint8_t> bytes = stream.Joined();
        return kelotest::WriteFileBytes(path, std::string(bytes.begin(), bytes.end()));
    }

    // A snapshot waits on the clock for the next frame. The clock stands
    // until its request stands, or the frames it waits for could all be
    // shown before it is made; with no frame coming it runs to the timeout.
    static bool SnapshotAdvancingClock(CPlaybackLocal& player, const std::string& path) {
        bool result = false;
        EXPECT_TRUE(kelotest::AdvanceClockDuring([&]() { result = player.Snapshot(path); },
                                                 [&]() { return player.IsSnapshotPending(); }));
        EXPECT_TRUE(kelotest::SettleClock());
        return result;
    }

    kelotest::TestDir m_dir;
    SMediaTestStream m_stream;
    std::string m_file;
};

TEST_F(PlaybackLocalTest, FastSkipsBFramesOnTheWayUpAndStopsAtThree) {
    CPlaybackLocal player;
    CStateRecorder<CPlaybackLocal> told(&player);
    ASSERT_TRUE(player.StartPlay(m_file, 0));
    simctl::ClearCallLog();
    ASSERT_TRUE(player.Fast());
    EXPECT_EQ(LoggedDetails("Movra4_ThrowBFrameNum"), (std::vector<std::string>{"num=1"}));
    ASSERT_TRUE(player.Fast());
    ASSERT_TRUE(player.Fast());
    EXPECT_EQ(LoggedDetails("Movra4_ThrowBFrameNum"), (std::vector<std::string>{"num=1", "num=2"}));
    EXPECT_FALSE(player.Fast());
    EXPECT_EQ(player.GetLastErrorCode(), PlaybackClientError(0));
    EXPECT_EQ(player.GetSpeed(), 3);
    EXPECT_EQ(told.States(), (std::vector<int>{1, 6, 6, 6}));

    // Down again: one skipped at 2, none at 0.
    simctl::ClearCallLog();
    ASSERT_TRUE(player.Slow());
    ASSERT_TRUE(player.Slow());
    ASSERT_TRUE(player.Slow());
    EXPECT_EQ(LoggedDetails("Movra4_ThrowBFrameNum"), (std::vector<std::string>{"num=1", "num=0"}));
}

TEST_F(PlaybackLocalTest, NormalStepsBackAndEndsStepping) {
    CPlaybackLocal player;
    ASSERT_TRUE(player.StartPlay(m_file, 0));
    ASSERT_TRUE(player.Slow());
    ASSERT_TRUE(player.Slow());
    ASSERT_TRUE(player.Frame());
    EXPECT_TRUE(player.IsOneByOne());
    CStateRecorder<CPlaybackLocal> told(&player);
    simctl::ClearCallLog();
    ASSERT_TRUE(player.Normal());
    EXPECT_EQ(simctl::CountCalls("Movra4_Fast"), 2u);
    EXPECT_EQ(simctl::CountCalls("Movra4_Play"), 1u);
    EXPECT_FALSE(player.IsOneByOne());
    EXPECT_EQ(player.GetSpeed(), 0);
    EXPECT_EQ(told.States(), (std::vector<int>{6, 6, 8}));

    // A refused play call is still a return to normal for the observers.
    told.Clear();
    simctl::FailNextCall("Movra4_Play", 4);
    EXPECT_FALSE(player.Normal());
    EXPECT_EQ(told.States(), (std::vector<int>{8}));
}

TEST_F(PlaybackLocalTest, PauseIsRefusedWithoutChangeAndSetPlayPosStepsWhilePaused) {
    CPlaybackLocal player;
    EXPECT_FALSE(player.Pause(true));
    EXPECT_EQ(player.GetLastErrorCode(), PlaybackClientError(0));
    ASSERT_TRUE(player.StartPlay(m_file, 0));

    simctl::FailNextCall("Movra4_Pause", 2);
    EXPECT_FALSE(player.Pause(true));
    EXPECT_FALSE(player.IsPause());

    ASSERT_TRUE(player.Pause(true));
    simctl::ClearCallLog();
    EXPECT_TRUE(player.SetPlayPos(50));
    EXPECT_EQ(LoggedDetails("Movra4_SetPlayPos"), (std::vector<std::string>{"pos=0.500000"}));
    EXPECT_EQ(simctl::CountCalls("Movra4_OneByOne"), 1u);

    ASSERT_TRUE(player.Pause(false));
    simctl::ClearCallLog();
    EXPECT_TRUE(player.SetPlayPos(20));
    EXPECT_EQ(simctl::CountCalls("Movra4_OneByOne"), 0u) << "a playing player just moves";
    simctl::FailNextCall("Movra4_SetPlayPos", 1);
    player.SetLastErrorCode(0);
    EXPECT_FALSE(player.SetPlayPos(30));
    EXPECT_EQ(player.GetLastErrorCode(), 0u) << "no error kept";

    int seen = 0;
    EXPECT_TRUE(player.RegisterDrawFun([](int, void*, void* user) { ++*static_cast<int*>(user); }, &seen));
}

TEST_F(PlaybackLocalTest, SnapshotIsRefusedWhilePausedOrStepping) {
    CPlaybackLocal player;
    EXPECT_FALSE(player.Snapshot(""));
    ASSERT_TRUE(player.StartPlay(m_file, 0));
    ASSERT_TRUE(player.Pause(true));
    simctl::ClearCallLog();
    EXPECT_FALSE(player.Snapshot(m_dir.File("p.jpg")));
    EXPECT_EQ(player.GetLastErrorCode(), PlaybackClientError(CPlaybackLocal::ErrorSnapshot));
    EXPECT_TRUE(simctl::CallLog().empty()) << "nothing asked of the library";
    ASSERT_TRUE(player.Frame());
    simctl::ClearCallLog();
    EXPECT_FALSE(player.Snapshot(m_dir.File("p.jpg")));
    EXPECT_TRUE(simctl::CallLog().empty());
    EXPECT_FALSE(kelotest::FileExists(m_dir.File("p.jpg")));
}

TEST_F(PlaybackLocalTest, SnapshotWithoutAPathLandsInTodaysCaptureFolder) {
    CPlaybackLocal player;
    ASSERT_TRUE(player.StartPlay(m_file, 0));
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return player.GetOSDTime() != -1; }));
    const time_t now = static_cast<time_t>(ZUL_GetWallTime() / 1000);
    struct tm local {};
    localtime_r(&now, &local);
    char today[16];
    strftime(today, sizeof(today), "%Y%m%d", &local);
    ASSERT_TRUE(SnapshotAdvancingClock(player, ""));

    const std::string path = player.GetSnapshotPath();
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(path, parts, std::regex(".*/capture/(\\d{8})/cam01_0815_(\\d{14})_\\d+\\.jpg")))
        << path;
    EXPECT_EQ(parts[1], today) << path;
    // The name carries the OSD time of a frame of the file.
    bool known = false;
    for (uint32_t osd : m_stream.osd) {
        const time_t t = kelomedia::TimeFromOsd(osd);
        struct tm local {};
        localtime_r(&t, &local);
        char text[16];
        strftime(text, sizeof(text), "%Y%m%d%H%M%S", &local);
        known = known || parts[2] == text;
    }
    EXPECT_TRUE(known) << path;
    EXPECT_EQ(kelotest::CameraInJpegFile(path), m_stream.cameraId);

    // An explicit path is taken as it is.
    ASSERT_TRUE(SnapshotAdvancingClock(player, m_dir.File("given.jpg")));
    EXPECT_EQ(kelotest::CameraInJpegFile(m_dir.File("given.jpg")), m_stream.cameraId);
}

TEST_F(PlaybackLocalTest, TheEndIsToldOnceAndASnapshotWithoutFramesTimesOut) {
    const SMediaTestStream shortStream = kelotest::MakeMediaTestStream("SN-END", 2, 160, 90, 25, 10, kStartMs);
    const std::string file = m_dir.File("short.mp4");
    ASSERT_TRUE(WriteStream(shortStream, file));
    CPlaybackLocal player;
    CStateRecorder<CPlaybackLocal> told(&player);
    ASSERT_TRUE(player.StartPlay(file, 0));
    const auto ends = [&]() {
        const auto states = told.States();
        return std::count(states.begin(), states.end(), 12);
    };
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return ends() > 0; }));
    const auto states = told.States();
    const auto at = std::find(states.begin(), states.end(), 12) - states.begin();
    EXPECT_NE(told.Threads()[static_cast<size_t>(at)], ZUL_Thread_GetSelfId()) << "told on the library's thread";

    kelotest::StepClockBy(5, 40);
    EXPECT_EQ(ends(), 1) << "told once";

    // No frame comes any more: the wait ends when the clock passes a second.
    const std::string late = m_dir.File("late.jpg");
    EXPECT_FALSE(SnapshotAdvancingClock(player, late));
    EXPECT_EQ(CErrorMgr::ModuleCodeOf(player.GetLastErrorCode()),
              CErrorMgr::CreateModuleCode(CErrorMgr::EMM_PLAYBACK, CErrorMgr::EMS_PLAYER));

    // Nothing is left pending: frames that come later write no late picture.
    ASSERT_TRUE(player.SetPlayPos(0));
    ASSERT_TRUE(SnapshotAdvancingClock(player, m_dir.File("again.jpg")));
    EXPECT_FALSE(kelotest::FileExists(late));
    EXPECT_EQ(kelotest::CameraInJpegFile(m_dir.File("again.jpg")), shortStream.cameraId);
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return ends() == 2; })) << "the end again after the seek";
}

TEST_F(PlaybackLocalTest, FileTimesAndAFailedStartThatLeavesNothingOpen) {
    CPlaybackLocal player;
    ASSERT_TRUE(player.StartPlay(m_file, 0));
    EXPECT_EQ(player.GetFileBeginTime(), kelomedia::TimeFromOsd(m_stream.osd.front()));
    EXPECT_EQ(player.GetFileEndTime(), kelomedia::TimeFromOsd(m_stream.osd.back()));
    EXPECT_EQ(player.GetFileLength(), 10u);

    // Packets without an OSD time give unknown file times.
    SMediaTestStream unknown = m_stream;
    for (auto& packet : unknown.packets) {
        kelomedia::SPacketInfo info;
        ASSERT_TRUE(kelomedia::ParsePacketHeader(packet.data(), packet.size(), &info));
        info.osd = kelomedia::kOsdUnknown;
        kelomedia::WritePacketHeader(info, packet.data());
    }
    const std::string unknownFile = m_dir.File("unknown.mp4");
    ASSERT_TRUE(WriteStream(unknown, unknownFile));
    ASSERT_TRUE(player.StartPlay(unknownFile, 0));
    EXPECT_EQ(player.GetFileBeginTime(), -1);
    EXPECT_EQ(player.GetFileEndTime(), -1);
    EXPECT_EQ(player.GetFilePath(), unknownFile);

    // A start refused half-way closes the file again, so the next one works.
    simctl::FailNextCall("Movra4_GetFileTimeEx", 6);
    EXPECT_FALSE(player.StartPlay(m_file, 0));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(player.StartPlay(m_file, 0));
    EXPECT_FALSE(player.StartPlay("", 0));
    EXPECT_EQ(player.GetLastErrorCode(), PlaybackClientError(0));
}

TEST_F(PlaybackLocalTest, SoundGoesToTheNewestHolder) {
    CPlaybackLocal player;
    CStateRecorder<CPlaybackLocal> told(&player);
    EXPECT_FALSE(player.OpenSound());
    ASSERT_TRUE(player.StartPlay(m_file, 0));
    ASSERT_TRUE(player.OpenSound());
    EXPECT_TRUE(player.IsSoundOpened());
    Kelo7310::CPlayStream decoder;
    ASSERT_TRUE(decoder.Play(m_stream.header.data(), 40, 0, true, true));
    ASSERT_TRUE(decoder.OpenSound());
    EXPECT_FALSE(player.IsSoundOpened());
    EXPECT_EQ(told.States(), (std::vector<int>{1, 10, 11}));
    ASSERT_TRUE(player.StopPlay());
    EXPECT_TRUE(decoder.IsSoundOpened()) << "stopping a player that lost the sound takes nothing";
}

}  // namespace kelo_playback_local_test

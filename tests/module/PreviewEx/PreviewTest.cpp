/*
 * Takes live-view objects through starting, connecting, hiding, snapshots, recording and stopping
 * against a simulated recorder. Outcomes are read from three sides: the states told to a
 * CStateLog, the simulator's counters for frames, calls and connections, and the files written to
 * the test's folder. Much of this happens asynchronously on a clock that stands still unless
 * moved, so tests wait through the AdvanceClock helpers before they check. The start (1) and the
 * connection (7) can be told in either order, which is why tests wait for both events and sort
 * them before comparing. State logs are attached before the start, or the first events would be
 * missed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "module/GroupFixture.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "LiveStreamTestHelpers.h"
#include "module/PlayerTestHelpers.h"
#include "sim/AdvanceClock.h"
#include "sim/MediaTestStreams.h"
#include "PreviewEx/CRecordInit.h"
#include "PreviewEx/Preview/CPreviewChannel.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "PreviewEx/Private/RealStream/CRealStream.h"
#include "PreviewEx/Private/RealStream/CRealStreamMgr.h"
#include "TestDir.h"
#include "simctl/SimMediaControl.h"
#include "simctl/SimPlayerControl.h"
#include "simctl/SimStorageControl.h"

namespace kelo_preview_test {

using Kelo7310::CBasePreview;
using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CErrorMgr;
using Kelo7310::CFileMgr;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CObservablePreview;
using Kelo7310::CPreviewChannel;
using Kelo7310::CPreviewStream;
using Kelo7310::CSingleton;
using Kelo7310::CStream;
using Kelo7310::CSystemCfgMgr;
using Kelo7310::tagClipFileData;
using Kelo7310::tagSnapshotFileData;

// Takes the submodule as a plain number so that tests can write it briefly: 0 goes with refusals
// by the preview itself, 1 with failures reported by the SDK.
uint64_t PreviewError(unsigned sub, unsigned code) {
    return CErrorMgr::CreateErrorCode(CErrorMgr::EMM_PREVIEW, static_cast<CErrorMgr::ErrorMgrSubModule>(sub), code);
}

// The state log records a vector of numbers per event; here it has one element, the state at the
// moment of the event.
std::vector<int> PreviewState(CBasePreview& p) { return {static_cast<int>(p.GetState())}; }

// The device scenario's recorder logged in, its cameras in a group, the
// options' folders in the test's folder, on the stopped clock.
class PreviewTest : public kelotest::GroupFixture {
protected:
    void SetUp() override {
        GroupFixture::SetUp();
        simctl::SetTime(kelotest::kMediaTestWallMs);
        CSingleton<CSystemCfgMgr>::Instance()->InitSystemMgr();
        Kelo7310::CSystemCfg* cfg = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
        // One folder is given with a trailing slash and the other without, so both spellings are
        // in use.
        ASSERT_TRUE(cfg->SetCaptureFile(m_dir.File("capture/")));
        ASSERT_TRUE(cfg->SetVideoFile(m_dir.File("video")));
        Kelo7310::CRecordInit::Instance().Recreate();
        m_dvr = AddByIP("dvr", "192.0.2.10");
        ASSERT_TRUE(m_dvr->Login());
        m_group = Groups()->CreateGroup("Hall");
        m_channels = Channels(m_dvr);
        // Tests index channels 0 and 1 directly.
        ASSERT_GE(m_channels.size(), 2u);
    }
    void TearDown() override {
        CSingleton<CSystemCfgMgr>::Instance()->UninitSystemMgr();
        GroupFixture::TearDown();
    }

    CHandle<CStream> Camera(size_t channel, const CHandle<CGroup>& group) {
        // Creates another stream on every call. A test that needs the same camera twice must keep
        // the handle.
        return group->CreateStream(m_channels[channel], 0);
    }
    CHandle<CStream> Camera(size_t channel) { return Camera(channel, m_group); }

    // The watchdog reconnects a stream that sent nothing for its reconnect
    // time, counted in whole seconds of the wall clock: within one more
    // second and a period.
    static constexpr int64_t kReconnectWithinMs = (Kelo7310::CRealStream::kReconnectSeconds + 2) * 1000;
    static bool Shows(const CBasePreview& preview, uint32_t camera) {
        // Compares the identity carried by the picture on the window's port, so a window that
        // shows the wrong camera is caught, not just one that shows nothing.
        return simctl::CameraShown(preview.getPort()) == camera;
    }
    // Starts the window on its camera and waits for its first frame shown:
    // the start and the connection are told first.
    static void StartShowing(CPreviewStream& window, kelotest::CStateLog<CBasePreview>& log) {
        // A failed ASSERT returns only from this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(window.StartPreview(0)) << window.GetLastErrorCode();
        ASSERT_TRUE(log.WaitForEvents(2));
        ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return simctl::FramesShown(window.getPort()) > 0; }));
    }

    kelotest::TestDir m_dir;
    CHandle<CDevice> m_dvr;
    CHandle<CGroup> m_group;
    std::vector<CHandle<CChannel>> m_channels;
};

TEST_F(PreviewTest, UnboundOfflineAndBareChannelObjectsRefuseWithTheirErrors) {
    CPreviewStream unbound;
    EXPECT_FALSE(unbound.StartPreview(0));
    // Error 1 stands for nothing to preview; a bound camera whose device is offline gives 24
    // instead.
    EXPECT_EQ(unbound.GetLastErrorCode(), PreviewError(0, 1));

    CHandle<CDevice> offline = OfflineDevice("far", 1);
    CPreviewStream far;
    far.SetParem(Groups()->CreateGroup("Far2")->CreateStream(Channels(offline)[0], 0));
    EXPECT_FALSE(far.StartPreview(0));
    EXPECT_EQ(far.GetLastErrorCode(), PreviewError(0, 24));

    CPreviewChannel bare;
    EXPECT_FALSE(bare.SetParams(-1, 1, false));
    EXPECT_FALSE(bare.StartPreview(0));
    // The refused SetParams left the object unbound, so it fails just as the window without a
    // camera does.
    EXPECT_EQ(bare.GetLastErrorCode(), PreviewError(0, 1));
    ASSERT_TRUE(bare.SetParams(m_dvr->GetUserID(), 1, false));
    // Attached while idle, so the StopPreview below would show up if it told anything.
    kelotest::CStateLog<CBasePreview> log(bare, PreviewState);
    bare.StopPreview();
    EXPECT_TRUE(log.Events().empty()) << "stopping what does not run tells nothing";
    ASSERT_TRUE(bare.StartPreview(0));
    EXPECT_FALSE(bare.SetParams(m_dvr->GetUserID(), 2, false)) << "not while previewing";
    // An object addressed only by user ID and channel number can preview, but snapshots and
    // recordings are refused with the same error as a missing camera.
    EXPECT_FALSE(bare.Snapshot());
    EXPECT_EQ(bare.GetLastErrorCode(), PreviewError(0, 1));
    // Both refusals give the same code; the reset makes sure that the second one is StartRecord's
    // own.
    bare.SetLastErrorCode(0);
    EXPECT_FALSE(bare.StartRecord());
    EXPECT_EQ(bare.GetLastErrorCode(), PreviewError(0, 1));
    bare.StopPreview();
}

TEST_F(PreviewTest, FourWindowsOverTwoCamerasShareTwoConnectionsAndEachShowsItsCamera) {
    CHandle<CGroup> second = Groups()->CreateGroup("Yard");
    // Windows 0 and 2 look at the same channel through different groups, as do 1 and 3, so sharing
    // has to go by channel and not by stream.
    const CHandle<CStream> cameras[4] = {Camera(0), Camera(1), Camera(0, second), Camera(1, second)};
    // Picture identities count channels from 1, while m_channels counts from 0.
    const uint32_t expected[4] = {simctl::PictureIdentity("dvr", 1), simctl::PictureIdentity("dvr", 2),
                                  simctl::PictureIdentity("dvr", 1), simctl::PictureIdentity("dvr", 2)};
    std::vector<std::unique_ptr<CPreviewStream>> windows;
    std::vector<std::unique_ptr<kelotest::CStateLog<CBasePreview>>> logs;
    for (const auto& camera : cameras) {
        windows.push_back(std::make_unique<CPreviewStream>());
        logs.push_back(std::make_unique<kelotest::CStateLog<CBasePreview>>(*windows.back(), PreviewState));
        windows.back()->SetParem(camera);
        ASSERT_TRUE(windows.back()->StartPreview(0)) << windows.back()->GetLastErrorCode();
    }
    // The first window of a camera opens its connection and hears of it;
    // the second joins the running one.
    ASSERT_TRUE(logs[0]->WaitForEvents(2));
    ASSERT_TRUE(logs[1]->WaitForEvents(2));
    // All four must show their own camera in the same pass, so a picture that is right for a
    // moment and then replaced does not count.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] {
        for (int i = 0; i < 4; ++i) {
            if (!Shows(*windows[static_cast<size_t>(i)], expected[i])) {
                return false;
            }
        }
        return true;
    }));
    // Four windows on two connections: each pair shares one.
    EXPECT_EQ(simctl::LiveStreamCount(), 2);
    std::vector<std::vector<int>> first = logs[0]->Events();
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, (std::vector<std::vector<int>>{{1}, {7}})) << "the connection may be told before the start";
    for (auto& window : windows) {
        window->StopPreview();
    }
    // A shared connection may close only when its last window leaves, so zero is reached after the
    // loop and not before.
    EXPECT_EQ(simctl::LiveStreamCount(), 0);
    EXPECT_EQ(logs[3]->Events().back(), std::vector<int>{2});
}

TEST_F(PreviewTest, HidingTwicePausesOnceAndWhatArrivesHiddenIsRecordedNotShown) {
    CPreviewStream window;
    window.SetParem(Camera(0));
    kelotest::CStateLog<CBasePreview> log(window, PreviewState);
    ASSERT_TRUE(window.StartPreview(0));
    ASSERT_TRUE(log.WaitForEvents(2));  // started and connected
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return simctl::FramesShown(window.getPort()) > 0; }));

    // Cleared here so that the pause count starts with the first hiding.
    simctl::ClearCallLog();
    ASSERT_TRUE(window.Display(false));
    ASSERT_TRUE(window.Display(false));
    EXPECT_EQ(simctl::CountCalls("Movra4_Pause"), 1u);
    // 1 << 30 bytes is 1 GiB, far more than this test records, so the recording stays in a single
    // file.
    simctl::SetRecordFileBytes(1u << 30);
    ASSERT_TRUE(window.StartRecord());
    // A recording can be decoded only from a key frame on, so starting one asks the device for it
    // instead of waiting for the next.
    EXPECT_EQ(simctl::CountCalls("NET_DVR_MakeKeyFrame"), 1u);
    // Taken while hidden; it serves as the baseline for both the standstill below and the resumed
    // display later.
    const uint64_t shown = simctl::FramesShown(window.getPort());
    ASSERT_TRUE(kelotest::AdvanceClock(400));
    EXPECT_EQ(simctl::FramesShown(window.getPort()), shown) << "nothing decoded while hidden";
    window.GetRecord().StopRecord();
    // StopRecord does not finish the file at once: the path stays empty until the file is closed,
    // which takes further clock time.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return !window.GetRecord().GetCloseFilePath().empty(); }));
    const std::string bytes = kelotest::ReadFileBytes(window.GetRecord().GetCloseFilePath());
    // The limit works out to 280 bytes, so a file with next to nothing in it fails.
    EXPECT_GT(bytes.size(), 40u + 10u * 24u) << "the hidden frames went to the recording";

    ASSERT_TRUE(window.Display(true));
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return simctl::FramesShown(window.getPort()) > shown; }));
    window.StopPreview();
    EXPECT_FALSE(window.Display(true));
    EXPECT_EQ(window.GetLastErrorCode(), PreviewError(0, 1));
}

TEST_F(PreviewTest, ARefusedConnectionIsToldAs8UntilTheStreamConnectsAs7) {
    // Only one call fails, so the first attempt is refused and the watchdog's next one gets
    // through.
    simctl::FailNextCall("NET_DVR_RealPlay_V30", NET_DVR_NETWORK_FAIL_CONNECT, 1);
    CPreviewStream window;
    window.SetParem(Camera(0));
    kelotest::CStateLog<CBasePreview> log(window, PreviewState);
    ASSERT_TRUE(window.StartPreview(0)) << "a failed connection does not stop the preview";
    ASSERT_TRUE(log.WaitForEvents(2));
    // The window takes over the SDK's reason under submodule 1 although StartPreview itself
    // returned true.
    EXPECT_EQ(window.GetLastErrorCode(), PreviewError(1, NET_DVR_NETWORK_FAIL_CONNECT));
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return log.Events().size() >= 3u; }, 40, kReconnectWithinMs));
    // The watchdog may tell its failure before the start is told.
    std::vector<std::vector<int>> events = log.Events();
    EXPECT_EQ(events.back(), std::vector<int>{7});
    // Sorts all but the last event: {8}, {1}, {7} and {1}, {8}, {7} both compare equal, while the
    // connection still has to come last.
    std::sort(events.begin(), events.end() - 1);
    EXPECT_EQ(events, (std::vector<std::vector<int>>{{1}, {8}, {7}}));
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return Shows(window, simctl::PictureIdentity("dvr", 1)); }));
    window.StopPreview();
}

// Going offline drops only the connection. The preview and its player keep running, so the return
// needs a new connection but no new start.
TEST_F(PreviewTest, OfflineLeavesTheStreamKeepingThePictureAndOnlineRejoinsSilently) {
    CPreviewStream window;
    window.SetParem(Camera(0));
    kelotest::CStateLog<CBasePreview> log(window, PreviewState);
    ASSERT_TRUE(window.StartPreview(0));
    ASSERT_TRUE(log.WaitForEvents(2));
    const uint32_t camera = simctl::PictureIdentity("dvr", 1);
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return Shows(window, camera); }));

    m_channels[0]->Disable();
    // Checked without moving the clock: the connection must be gone by the time Disable returns.
    EXPECT_EQ(simctl::LiveStreamCount(), 0);
    EXPECT_TRUE(window.IsPreviewing());
    EXPECT_TRUE(window.m_playStream.IsPlaying());
    EXPECT_TRUE(Shows(window, camera)) << "the last picture stays";

    // Counted before Enable, so that the wait below is for new events and not for old ones.
    const size_t told = log.Events().size();
    m_channels[0]->Enable();
    EXPECT_TRUE(window.IsPreviewing());
    ASSERT_TRUE(log.WaitForEvents(told + 1));
    EXPECT_EQ(simctl::LiveStreamCount(), 1);
    EXPECT_EQ(log.Events().back(), std::vector<int>{7}) << "only the stream's own news, no new start";
    const uint64_t shown = simctl::FramesShown(window.getPort());
    // The old picture never left the window, so only a rising frame count proves that new data is
    // being decoded.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return simctl::FramesShown(window.getPort()) > shown + 2; }));
    window.StopPreview();

    // A deleted camera disables the object.
    ASSERT_TRUE(window.StartPreview(0));
    // Deleted while previewing and without a StopPreview, so the window has to end by itself.
    m_group->Delete(window.m_hStream);
    EXPECT_FALSE(window.IsPreviewing());
    EXPECT_FALSE(window.IsEnabled());
}

TEST_F(PreviewTest, ASnapshotComesFromTheDeviceElseTheDecoderAndIsNamedThroughTheFileNameRule) {
    CHandle<CGroup> group = Groups()->CreateGroup("../up");
    CHandle<CStream> camera = Camera(0, group);
    // Slashes and dots in the camera and group names would form a path if they went into the file
    // name as they are.
    ASSERT_TRUE(camera->SetName("gate/west"));
    CPreviewStream window;
    window.SetParem(camera);
    kelotest::CStateLog<CBasePreview> log(window, PreviewState);
    ASSERT_NO_FATAL_FAILURE(StartShowing(window, log));

    for (const bool deviceRefuses : {false, true}) {
        SCOPED_TRACE(deviceRefuses);
        simctl::ClearCallLog();
        if (deviceRefuses) {
            // 100 failures outlast any few retries, so the device stays unable to deliver for the
            // whole call. What is left over is removed by ClearFaults.
            simctl::FailNextCall("NET_DVR_CaptureJPEGPicture", NET_DVR_NOSUPPORT, 100);
        }
        // Snapshot runs while the clock is being moved; on a standing clock, a wait inside it
        // could not end.
        const bool taken = kelotest::AdvanceClockDuringCall([&] { return window.Snapshot(); });
        simctl::ClearFaults();
        ASSERT_TRUE(taken) << window.GetLastErrorCode();
        EXPECT_GE(simctl::CountCalls("NET_DVR_CaptureJPEGPicture"), 1u);
        // The decoder's picture is only the fallback: it must not be used when the device
        // delivered one.
        EXPECT_EQ(simctl::CountCalls("Movra4_ConvertToJpegFile") > 0, deviceRefuses);
        const tagSnapshotFileData file = window.GetSnapshotFile();
        const std::string name = file.FileName;
        // "gate/west" becomes "gate_west" and "../up" becomes ".._up": slashes are replaced and
        // dots stay, so the name no longer contains a directory. rfind with position 0 tests for a
        // prefix.
        EXPECT_EQ(name.rfind("gate_west_.._up_", 0), 0u) << name;
        EXPECT_EQ(std::string(file.FilePath).rfind(m_dir.File("capture/"), 0), 0u) << file.FilePath;
        // Whichever source was used, the picture in the file must come from the right camera.
        EXPECT_EQ(kelotest::CameraInJpegFile(file.FilePath), simctl::PictureIdentity("dvr", 1));
        EXPECT_EQ(file.StreamLSH, camera->GetLSH());
        tagSnapshotFileData stored;
        EXPECT_TRUE(CSingleton<CFileMgr>::Instance()->FindSnapshotFileByLSH(stored, file.LSH));
    }
    window.StopPreview();
    EXPECT_FALSE(window.Snapshot()) << "not previewing";
}

TEST_F(PreviewTest, AFinishedRecordingIsRegisteredAndKeptEvenWhenItsThumbnailFails) {
    CHandle<CStream> camera = Camera(0);
    for (const bool thumbnailFails : {false, true}) {
        SCOPED_TRACE(thumbnailFails);
        CPreviewStream window;
        window.SetParem(camera);
        kelotest::CStateLog<CBasePreview> log(window, PreviewState);
        ASSERT_NO_FATAL_FAILURE(StartShowing(window, log));
        ASSERT_TRUE(window.StartRecord());
        ASSERT_TRUE(kelotest::AdvanceClock(400));
        if (thumbnailFails) {
            // Set after the recording has run and before it is stopped, because the thumbnail is
            // made while the file is being finished.
            simctl::FailNextCall("Movra4_ConvertToJpegFile", 1, 100);
        }
        window.GetRecord().StopRecord();
        auto finished = [&] {
            // Searches all events and not just the last, since other states may be told after the
            // file is finished.
            for (const auto& event : log.Events()) {
                if (event[0] == CObservablePreview::StateRecordFileFinished) {
                    return true;
                }
            }
            return false;
        };
        ASSERT_TRUE(kelotest::AdvanceClockUntil(finished));
        // Up to 100 failures were armed; those not used must not reach into the next round or
        // test.
        simctl::ClearFaults();
        const tagClipFileData clip = window.GetClipFile();
        EXPECT_EQ(clip.FileType, tagClipFileData::LiveRecord);
        EXPECT_EQ(clip.StreamLSH, camera->GetLSH());
        EXPECT_TRUE(kelotest::FileExists(clip.FilePath)) << "the recording is kept";
        // The picture path is empty exactly when the thumbnail failed; the clip and its entry in
        // the file manager are there both times.
        EXPECT_EQ(std::string(clip.Picture).empty(), thumbnailFails) << clip.Picture;
        tagClipFileData stored;
        EXPECT_TRUE(CSingleton<CFileMgr>::Instance()->FindClipFileByLSH(stored, clip.LSH));
        window.StopPreview();
    }
}

TEST_F(PreviewTest, ARecordingStartedBeforeAnyHeaderGetsTheStreamHeaderFirstAndAFullDiskIsTold) {
    // The first connection is refused: no header is known when recording starts.
    simctl::FailNextCall("NET_DVR_RealPlay_V30", NET_DVR_NETWORK_FAIL_CONNECT, 1);
    CPreviewStream window;
    window.SetParem(Camera(0));
    kelotest::CStateLog<CBasePreview> log(window, PreviewState);
    auto told = [&](int state, size_t from) {
        const auto events = log.Events();
        // The start is capped at the list's size, because an iterator beyond the end would be
        // undefined.
        return std::find(events.begin() + static_cast<std::ptrdiff_t>(std::min(from, events.size())), events.end(),
                         std::vector<int>{state}) != events.end();
    };
    ASSERT_TRUE(window.StartPreview(0));
    ASSERT_TRUE(log.WaitForEvents(2));
    simctl::SetRecordFileBytes(1u << 30);
    ASSERT_TRUE(window.StartRecord());
    EXPECT_FALSE(window.GetRecord().IsHeaderWritten());
    // The fourth event is the one that recording adds: without it, a refused first connection
    // tells only the start, the refusal and the connection.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return log.Events().size() >= 4u; }, 40, kReconnectWithinMs));
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return simctl::FramesShown(window.getPort()) > 3; }));
    // The header arrived only with the second connection, after StartRecord, and must still have
    // reached the file that was waiting for it.
    EXPECT_TRUE(window.GetRecord().IsHeaderWritten());
    window.GetRecord().StopRecord();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return told(CObservablePreview::StateRecordFileFinished, 0); }));
    const std::string bytes = kelotest::ReadFileBytes(window.GetRecord().GetCloseFilePath());
    ASSERT_GT(bytes.size(), 40u);
    EXPECT_EQ(bytes.substr(0, 4), "KMJS") << "the stream header opens the file";
    // The search starts at offset 4, just past the first header. A second one would mean that it
    // was written both by the recording and again from the stream.
    EXPECT_EQ(bytes.find("KMJS", 4), std::string::npos) << "and only once";

    // A new file at every key frame, and no room for it.
    simctl::SetRecordFileBytes(1);
    // The same folder that SetUp set for videos, so the next file finds no room.
    simctl::SetFreeSpace(m_dir.File("video"), 0);
    // Only events from here on count, so nothing told during the first recording can stand in for
    // the expected one.
    const size_t before = log.Events().size();
    // StartRecord succeeds even with no space. The failure comes later as a state, so callers have
    // to listen for it and cannot rely on the return value.
    ASSERT_TRUE(window.StartRecord());
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return told(CObservablePreview::StateRecordException, before); }))
        << ::testing::PrintToString(log.Events());
    window.StopPreview();
}

}  // namespace kelo_preview_test

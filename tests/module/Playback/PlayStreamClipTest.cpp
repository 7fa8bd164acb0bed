#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "DBFixture.h"
#include "Dastrel.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "sim/MediaTestStreams.h"
#include "Playback/Private/PlayStream/CPlayStream.h"
#include "PlayStreamProbe.h"
#include "module/PlayerTestHelpers.h"
#include "sim/AdvanceClock.h"
#include "Public/CSingleton.h"
#include "module/StateRecorder.h"
#include "TestDir.h"
#include "Zul.h"
#include "simctl/SimControl.h"

namespace kelo_play_stream_clip_test {

using Kelo7310::ClipParam;
using Kelo7310::CPlayStream;
using Kelo7310::CSingleton;
using Kelo7310::CSystemCfgMgr;
using Kelo7310::SnapshotParam;
using kelotest::FilesIn;
using kelotest::PlaybackClientError;
using kelotest::SMediaTestStream;

// Local 25 October 2016, 08:00:00 in ms.
int64_t ClipDayMs() { return static_cast<int64_t>(kelotest::LocalTime(2016, 10, 25, 8, 0, 0)) * 1000; }

std::string Bytes(const std::vector<uint8_t>& data) { return std::string(data.begin(), data.end()); }

// A decoder in file-like mode with the options of a fresh database, its
// clip and snapshot folders in the test's folder.
class PlayStreamClipTest : public kelotest::DBFixture {
protected:
    void SetUp() override {
        DBFixture::SetUp();
        simctl::SetTime(kelotest::kMediaTestWallMs);
        simctl::ClearFaults();
        CSingleton<CSystemCfgMgr>::Instance()->InitSystemMgr();
        ASSERT_TRUE(CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg()->SetVideoFile(m_dir.File("clips/")));
        ASSERT_TRUE(CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg()->SetCaptureFile(m_dir.File("shots/")));
        // Two frames a second from 08:00:00 to 08:05:00, led by two P frames;
        // a frame comes well within the time a snapshot waits.
        m_stream = kelotest::MakeMediaTestStream("SN-CLIP", 2, 160, 96, 2, 601, ClipDayMs(), 10, 2);
        m_param.iChannelLSH = 7;
        m_param.iStreamLSH = 9;
        m_param.strName1 = "Cam";
        m_param.strName2 = "Group";
    }
    void TearDown() override {
        // A clip still open is finished with a thumbnail, which waits for a
        // frame on the clock.
        AdvancingClock([this]() { m_decoder.Stop(); });
        CPlayStream::SetClipSplitSize(CPlayStream::kDefaultClipSplitSize);
        simctl::UseRealTime();
        simctl::ClearFaults();
        CSingleton<CSystemCfgMgr>::Instance()->UninitSystemMgr();
        DBFixture::TearDown();
    }

    bool PlayFileLike() { return m_decoder.Play(m_stream.header.data(), 40, 0, true, false); }
    void Feed(size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            m_decoder.InputStreamData(m_stream.packets[i].data(), static_cast<unsigned>(m_stream.packets[i].size()));
        }
    }
    // Finishing a clip waits on the clock for a thumbnail: the clock
    // advances for the call. A snapshot's request must stand before the
    // clock moves, or a busy machine could play the stream out before the
    // call even asks for a frame.
    void AdvancingClock(const std::function<void()>& call, bool snapshotFirst = false) {
        const std::function<bool()> requested = [this]() { return m_decoder.IsSnapshotPending(); };
        ASSERT_TRUE(kelotest::AdvanceClockDuring(call, snapshotFirst ? requested : nullptr));
        ASSERT_TRUE(kelotest::SettleClock());
    }
    std::string ClipFolder(const char* day) const { return m_dir.File("clips/") + day + "/"; }

    kelotest::TestDir m_dir;
    SMediaTestStream m_stream;
    CPlayStream m_decoder;
    ClipParam m_param;
};

TEST_F(PlayStreamClipTest, ClipsNeedAFileLikeDecoderAndAnAnalysisHandle) {
    EXPECT_FALSE(m_decoder.StartClips(m_param, -1)) << "stopped";
    EXPECT_EQ(m_decoder.GetLastErrorCode(), PlaybackClientError(CPlayStream::ErrorNotPlaying));
    ASSERT_TRUE(m_decoder.Play(m_stream.header.data(), 40, 0, true, true));
    EXPECT_FALSE(m_decoder.StartClips(m_param, -1)) << "real time";
    EXPECT_EQ(m_decoder.GetLastErrorCode(), PlaybackClientError(CPlayStream::ErrorNotPlaying));

    ASSERT_TRUE(PlayFileLike());
    Feed(0, 20);
    simctl::FailNextCall("DastrelGetSafeHandle", 1);
    EXPECT_FALSE(m_decoder.StartClips(m_param, -1));
    EXPECT_EQ(m_decoder.GetLastErrorCode(), PlaybackClientError(CPlayStream::ErrorAnalyzeNoRes));

    ASSERT_TRUE(m_decoder.StartClips(m_param, -1));
    const std::string path = m_decoder.GetClipFilePath();
    ASSERT_TRUE(m_decoder.StartClips(m_param, -1)) << "already clipping";
    EXPECT_EQ(m_decoder.GetClipFilePath(), path);
    EXPECT_EQ(FilesIn(ClipFolder("20161025")).size(), 1u);
}

TEST_F(PlayStreamClipTest, AClipStartsAtTheHistorysFirstKeyFrameAndIsFinishedUnderItsTimes) {
    Kelo7310::CPlayStream* decoder = &m_decoder;
    kelotest::CStateRecorder<CPlayStream> states(decoder);
    ASSERT_TRUE(PlayFileLike());
    Feed(0, 150);
    ASSERT_TRUE(m_decoder.StartClips(m_param, -1));
    const std::string recording = m_decoder.GetClipFilePath();
    ASSERT_EQ(recording.rfind(ClipFolder("20161025") + "Cam_Group_", 0), 0u) << recording;
    const std::string ticks = recording.substr(recording.rfind('_'));
    // The header, then the history from its first key frame (packet 2).
    std::string expected = Bytes(m_stream.header);
    for (size_t i = 2; i < 150; ++i) {
        expected += Bytes(m_stream.packets[i]);
    }
    EXPECT_TRUE(kelotest::ReadFileBytes(recording) == expected);

    Feed(150, m_stream.packets.size());
    AdvancingClock([&]() { m_decoder.StopClips(); });
    EXPECT_FALSE(m_decoder.IsClipping());
    EXPECT_EQ(states.States(), std::vector<int>{CPlayStream::StateClipFinished});

    const std::string stem = ClipFolder("20161025") + "Cam_Group_20161025080001_20161025080500" + ticks;
    EXPECT_EQ(m_decoder.GetClipFinalPath(), stem + ".mp4");
    EXPECT_TRUE(kelotest::FileExists(stem + ".mp4"));
    EXPECT_EQ(kelotest::CameraInJpegFile(stem + ".jpg"), m_stream.cameraId);
    EXPECT_FALSE(kelotest::FileExists(recording));
    const Kelo7310::tagClipFileData record = m_decoder.GetClipFile();
    EXPECT_EQ(record.ChannelLSH, 7u);
    EXPECT_EQ(record.StreamLSH, 9u);
    EXPECT_EQ(record.FileType, 1);
    EXPECT_EQ(std::string(record.FilePath), stem + ".mp4");
    EXPECT_EQ(std::string(record.Picture), "Cam_Group_20161025080001_20161025080500" + ticks + ".jpg");
    EXPECT_EQ(record.FileSize, kelotest::ReadFileBytes(stem + ".mp4").size());
}

TEST_F(PlayStreamClipTest, AClipWhoseThumbnailFailsIsKeptWithoutAPicture) {
    kelotest::CStateRecorder<CPlayStream> states(&m_decoder);
    ASSERT_TRUE(PlayFileLike());
    Feed(0, 30);
    ASSERT_TRUE(m_decoder.StartClips(m_param, -1));
    Feed(30, 60);
    simctl::FailNextCall("Movra4_ConvertToJpegFile", 1, 1000);
    AdvancingClock([&]() { m_decoder.StopClips(); });
    simctl::ClearFaults();
    EXPECT_EQ(states.States(), std::vector<int>{CPlayStream::StateClipFinished});
    const Kelo7310::tagClipFileData record = m_decoder.GetClipFile();
    EXPECT_STREQ(record.Picture, "");
    EXPECT_TRUE(kelotest::FileExists(m_decoder.GetClipFinalPath()));
    EXPECT_EQ(FilesIn(ClipFolder("20161025")).size(), 1u) << "the clip alone";
}

TEST_F(PlayStreamClipTest, AnUnplayableClipIsDeletedAndReportedAsFailed) {
    kelotest::CStateRecorder<CPlayStream> states(&m_decoder);
    ASSERT_TRUE(PlayFileLike());
    Feed(0, 30);
    ASSERT_TRUE(m_decoder.StartClips(m_param, -1));
    // The file under the recording name is no stream any more.
    ASSERT_TRUE(kelotest::WriteFileBytes(m_decoder.GetClipFilePath(), "not a stream"));
    AdvancingClock([&]() { m_decoder.StopClips(); });
    EXPECT_EQ(states.States(), std::vector<int>{CPlayStream::StateClipFailed});
    EXPECT_TRUE(FilesIn(ClipFolder("20161025")).empty());
}

TEST_F(PlayStreamClipTest, AFullClipIsSplitOnlyAtAKeyFrame) {
    kelotest::CStateRecorder<CPlayStream> states(&m_decoder);
    ASSERT_TRUE(PlayFileLike());
    Feed(0, 20);
    ASSERT_TRUE(m_decoder.StartClips(m_param, -1));
    const std::string recording = m_decoder.GetClipFilePath();
    Feed(20, 21);  // key frame 22 comes two packets later
    const std::string before = kelotest::ReadFileBytes(recording);
    CPlayStream::SetClipSplitSize(static_cast<unsigned>(before.size()));
    Feed(21, 22);
    EXPECT_TRUE(states.States().empty());
    EXPECT_TRUE(kelotest::ReadFileBytes(recording) == before + Bytes(m_stream.packets[21]))
        << "no key frame: the same file";
    AdvancingClock([&]() { Feed(22, 23); });
    EXPECT_EQ(states.States(), std::vector<int>{CPlayStream::StateClipFinished});
    EXPECT_TRUE(kelotest::FileExists(m_decoder.GetClipFinalPath()));
    EXPECT_EQ(m_decoder.GetClipFilePath(), recording);
    EXPECT_TRUE(kelotest::ReadFileBytes(recording) == Bytes(m_stream.header) + Bytes(m_stream.packets[22]))
        << "the next file starts decodable";
    EXPECT_TRUE(m_decoder.IsClipping());
}

// A call on a thread of its own. The test steps the clock until it is done
// before it goes; its guard below tells a call that waits for what it should
// not from one that is merely slow.
class Background {
public:
    explicit Background(const std::function<void()>& call)
        : m_thread([this, call]() {
              call();
              m_done = true;
          }) {}
    ~Background() { m_thread.join(); }
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    bool Done() const { return m_done; }
    // Whether the call ends without the clock moving; the real-time bound
    // is a guard against a hang only.
    bool EndsUnstepped() const {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!m_done && std::chrono::steady_clock::now() < limit) {
            std::this_thread::yield();
        }
        return m_done;
    }

private:
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

// A stop finishing the clip waits on the clock for its thumbnail; the stream
// pump meanwhile goes on offering blocks, and a pump that waited for the
// finish would keep the clock from ever moving.
TEST_F(PlayStreamClipTest, BlocksAreTakenWhileAStopFinishesTheClip) {
    kelotest::CStateRecorder<CPlayStream> states(&m_decoder);
    ASSERT_TRUE(PlayFileLike());
    Feed(0, 30);
    ASSERT_TRUE(m_decoder.StartClips(m_param, -1));
    Feed(30, 60);
    const std::string recording = m_decoder.GetClipFilePath();
    std::string expected = Bytes(m_stream.header);
    for (size_t i = 2; i < 60; ++i) {
        expected += Bytes(m_stream.packets[i]);
    }
    ASSERT_TRUE(kelotest::ReadFileBytes(recording) == expected);
    // The thumbnail's frame is converted only once the clock has moved.
    simctl::SetCallLatency("Movra4_ConvertToJpegFile", 200);

    {
        Background stopping([&]() { m_decoder.StopClips(); });
        Background closing([&]() {
            while (m_decoder.IsClipping() && !stopping.Done()) {
                std::this_thread::yield();
            }
        });
        EXPECT_TRUE(closing.EndsUnstepped()) << "the file is closed before its thumbnail is waited for";
        Background feeding([&]() { Feed(60, 80); });
        EXPECT_TRUE(feeding.EndsUnstepped()) << "an offer waited for the clip's thumbnail";
        EXPECT_FALSE(stopping.Done()) << "the thumbnail waits for the clock";
        while (!stopping.Done() || !feeding.Done() || !closing.Done()) {
            kelotest::StepClock(40);
        }
    }

    EXPECT_EQ(states.States(), std::vector<int>{CPlayStream::StateClipFinished});
    EXPECT_FALSE(m_decoder.IsClipping());
    EXPECT_TRUE(kelotest::ReadFileBytes(m_decoder.GetClipFinalPath()) == expected)
        << "the clip holds what came before the stop, and nothing after";
    EXPECT_EQ(m_decoder.GetClipFile().FileSize, expected.size());
    const std::string stem = m_decoder.GetClipFinalPath().substr(0, m_decoder.GetClipFinalPath().size() - 4);
    EXPECT_EQ(kelotest::CameraInJpegFile(stem + ".jpg"), m_stream.cameraId);
    EXPECT_EQ(FilesIn(ClipFolder("20161025")).size(), 2u) << "one clip and its one thumbnail";
}

// The data thread finishes a file it split off without the lock; a stop that
// comes meanwhile waits for that file and ends the clip with it, opening no
// next file.
TEST_F(PlayStreamClipTest, AStopDuringASplitEndsTheClipWithTheSplitFile) {
    kelotest::CStateRecorder<CPlayStream> states(&m_decoder);
    ASSERT_TRUE(PlayFileLike());
    Feed(0, 20);
    ASSERT_TRUE(m_decoder.StartClips(m_param, -1));
    const std::string recording = m_decoder.GetClipFilePath();
    Feed(20, 22);
    CPlayStream::SetClipSplitSize(static_cast<unsigned>(kelotest::ReadFileBytes(recording).size()));
    simctl::SetCallLatency("Movra4_ConvertToJpegFile", 200);

    {
        Background feeding([&]() { Feed(22, 23); });  // a key frame: the file is closed and finished
        Background splitting([&]() {
            while (!Kelo7310::CPlayStreamProbe::Splitting(m_decoder) && !feeding.Done()) {
                std::this_thread::yield();
            }
        });
        EXPECT_TRUE(splitting.EndsUnstepped());
        EXPECT_FALSE(feeding.Done()) << "the split file's thumbnail waits for the clock";
        EXPECT_EQ(m_decoder.GetClipFilePath(), recording) << "asked while the split file is finished";

        Background stopping([&]() { m_decoder.StopClips(); });
        // The clock moves only once the stop has ended the clip.
        Background ending([&]() {
            while (m_decoder.IsClipping() && !stopping.Done()) {
                std::this_thread::yield();
            }
        });
        EXPECT_TRUE(ending.EndsUnstepped()) << "the stop waits for the split file without holding the clip";
        EXPECT_FALSE(stopping.Done()) << "the stop returns once the split file is finished";
        while (!stopping.Done() || !feeding.Done() || !splitting.Done() || !ending.Done()) {
            kelotest::StepClock(40);
        }
    }

    EXPECT_EQ(states.States(), std::vector<int>{CPlayStream::StateClipFinished}) << "the split file alone";
    EXPECT_FALSE(m_decoder.IsClipping());
    EXPECT_FALSE(kelotest::FileExists(recording)) << "no next file was opened";
    EXPECT_TRUE(kelotest::FileExists(m_decoder.GetClipFinalPath()));
    EXPECT_EQ(FilesIn(ClipFolder("20161025")).size(), 2u) << "the split file and its thumbnail";
}

TEST_F(PlayStreamClipTest, SnapshotsOfTheFrameOnScreen) {
    SnapshotParam param;
    param.iChannelLSH = 7;
    param.iStreamLSH = 9;
    param.strName1 = "../Cam";
    param.strName2 = "Group";
    ASSERT_TRUE(PlayFileLike());
    Feed(0, 40);
    ASSERT_TRUE(m_decoder.Pause(true));
    simctl::ClearCallLog();
    EXPECT_FALSE(m_decoder.Snapshot(param, m_dir.File("paused.jpg"))) << "answers at once while paused";
    EXPECT_EQ(m_decoder.GetLastErrorCode(), PlaybackClientError(CPlayStream::ErrorSnapshot));
    ASSERT_TRUE(m_decoder.Pause(false));

    for (int i = 0; i < 100 && m_decoder.GetOSDTime() == -1; ++i) {
        kelotest::StepClock(40);
    }
    bool taken = false;
    const std::string target = m_dir.File("explicit.jpg");
    AdvancingClock([&]() { taken = m_decoder.Snapshot(param, target); }, true);
    ASSERT_TRUE(taken);
    EXPECT_EQ(kelotest::CameraInJpegFile(target), m_stream.cameraId);
    const Kelo7310::tagSnapshotFileData record = m_decoder.GetSnapshotFile();
    EXPECT_EQ(std::string(record.FilePath), target);
    EXPECT_EQ(std::string(record.FileName).rfind(".._Cam_Group_20161025", 0), 0u)
        << "the generated name, kept inside the folder: " << record.FileName;
    EXPECT_EQ(record.FileSize, kelotest::ReadFileBytes(target).size());
}

TEST_F(PlayStreamClipTest, AClipStartedOnAFullHistoryTakesItFromItsFirstWholeKeyFrame) {
    // Large pictures, so that the stream outgrows the history.
    const SMediaTestStream big = kelotest::MakeMediaTestStream("SN-HIST", 3, 1280, 720, 25, 120, ClipDayMs(), 10, 0);
    std::string fed;
    std::vector<size_t> starts;
    for (const auto& packet : big.packets) {
        starts.push_back(fed.size());
        fed += Bytes(packet);
    }
    ASSERT_GT(fed.size(), CPlayStream::kHistoryBufSize + CPlayStream::kClipScanPiece) << "the history is full";
    ASSERT_TRUE(m_decoder.Play(big.header.data(), 40, 0, false, false));
    // The player takes the stream at its pace: feed while the clock moves.
    AdvancingClock([&]() {
        for (const auto& packet : big.packets) {
            ASSERT_EQ(m_decoder.InputStreamData(packet.data(), static_cast<unsigned>(packet.size())),
                      CPlayStream::InputTaken);
        }
    });
    ASSERT_TRUE(m_decoder.StartClips(m_param, -1));

    // The history is the stream's last 2 MiB; its first key frame that
    // begins inside it starts the clip.
    const size_t historyStart = fed.size() - CPlayStream::kHistoryBufSize;
    size_t first = 0;
    while (first < big.packets.size() && (starts[first] < historyStart || first % 10 != 0)) {  // a key frame every ten
        ++first;
    }
    ASSERT_LT(first, big.packets.size());
    const std::string recording = m_decoder.GetClipFilePath();
    EXPECT_EQ(recording.rfind(ClipFolder("20161025"), 0), 0u) << "the day of the history's first key frame";
    EXPECT_TRUE(kelotest::ReadFileBytes(recording) == Bytes(big.header) + fed.substr(starts[first]))
        << "the header, then the history from packet " << first;
}

TEST_F(PlayStreamClipTest, AClipIsSplitAtTheRealSplitSize) {
    ASSERT_EQ(CPlayStream::GetClipSplitSize(), CPlayStream::kDefaultClipSplitSize);
    kelotest::CStateRecorder<CPlayStream> states(&m_decoder);
    ASSERT_TRUE(PlayFileLike());
    Feed(0, 20);
    ASSERT_TRUE(m_decoder.StartClips(m_param, -1));
    const std::string recording = m_decoder.GetClipFilePath();
    const uint64_t written = kelotest::ReadFileBytes(recording).size();
    // Packet 20 then passes the split size by half of itself.
    const uint64_t limit = CPlayStream::kDefaultClipSplitSize;
    ASSERT_TRUE(Kelo7310::CPlayStreamProbe::GrowClip(m_decoder, limit - written - m_stream.packets[20].size() / 2));
    Feed(20, 22);
    EXPECT_TRUE(states.States().empty()) << "no key frame: the same file";
    AdvancingClock([&]() { Feed(22, 23); });
    EXPECT_EQ(states.States(), std::vector<int>{CPlayStream::StateClipFinished});

    struct stat finished {};
    ASSERT_EQ(stat(m_decoder.GetClipFinalPath().c_str(), &finished), 0);
    EXPECT_GT(static_cast<uint64_t>(finished.st_size), limit);
    EXPECT_EQ(m_decoder.GetClipFile().FileSize, static_cast<uint64_t>(finished.st_size));
    EXPECT_NE(m_decoder.GetClipFinalPath().find("_20161025080001_20161025080010"), std::string::npos)
        << m_decoder.GetClipFinalPath();
    EXPECT_TRUE(kelotest::ReadFileBytes(recording) == Bytes(m_stream.header) + Bytes(m_stream.packets[22]))
        << "the next file starts decodable";
}

}  // namespace kelo_play_stream_clip_test

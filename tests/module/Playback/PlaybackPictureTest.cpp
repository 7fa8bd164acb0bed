/*
 * Runs CPlaybackPicture against a simulated camera, and the shared NetSdkFindLoop against scripted
 * answers. The picture tests put pictures on a channel, give the object a login and channel,
 * search a time span, and then ask for a file by its index in the result. They judge the outcome
 * by the returned list, the cache folder on disk and the log of SDK calls. The simulated world and
 * its clock are shared by the whole process, so a test sets the state it needs and puts real time
 * back at the end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ProcessFolder.h"
#include "sim/MediaTestStreams.h"
#include "Playback/CPlaybackPicture.h"
#include "module/PlayerTestHelpers.h"
#include "Public/KeloUtility.h"
#include "Public/NetSdkConvention.h"
#include "TestDir.h"
#include "XRNetSDK.h"
#include "Zul.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace kelo_playback_picture_test {

using Kelo7310::CPictureFile;
using Kelo7310::CPlaybackPicture;
using kelotest::PlaybackClientError;

// Each test starts logged in to a camera with two channels, on a held clock and with a temporary
// folder as the program's folder. The scenario must be loaded before the SDK starts and logs in,
// because the login is answered from it.
class PlaybackPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        simctl::Reset();
        simctl::SetTime(kelotest::kMediaTestWallMs);
        std::string error;
        ASSERT_TRUE(simctl::LoadScenarioText(
            R"({"devices": [{"id": "cam", "address": "192.0.2.41", "password": "Cam12345", "deviceType": 31,
                "analogChannels": 2, "channels": [{"number": 1, "name": "Gate"}, {"number": 2, "name": "Yard"}]}]})",
            &error))
            << error;
        ASSERT_TRUE(ROV_OVO_Dazo());
        NET_DVR_DEVICEINFO_V30 info{};
        m_login = NET_DVR_Login_V30("192.0.2.41", 8000, "admin", "Cam12345", &info);
        ASSERT_GE(m_login, 0) << NET_DVR_GetLastError();
        // A "still searching" answer would pause the search on the held
        // clock of a test that calls it on its own thread.
        ASSERT_TRUE(simctl::SetPictureSearchFinding("cam", 1, 0));
        ASSERT_TRUE(simctl::SetPictureSearchFinding("cam", 2, 0));
        Kelo7310::SetCurExeDir(m_dir.Path());
        // One day before the held clock, so even the last of 4001 pictures, at m_base + 4000, lies
        // in the past.
        m_base = static_cast<long>(kelotest::ClockSeconds()) - 86400;
    }
    // The program folder is a setting outside the fixture, so it goes back to the process folder
    // before m_dir disappears. The logout comes before the reset that drops the device it belongs
    // to.
    void TearDown() override {
        Kelo7310::SetCurExeDir(kelotest::ProcessFolder());
        NET_DVR_Logout_V30(m_login);
        simctl::UseRealTime();
        simctl::Reset();
    }

    // `count` pictures a second apart from m_base, each its own bytes.
    std::vector<simctl::DevicePicture> Pictures(int count, const std::string& prefix = "pic") const {
        std::vector<simctl::DevicePicture> pictures(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            pictures[i].name = prefix + std::to_string(i);
            pictures[i].time = m_base + i;
            pictures[i].cardNo = i % 2 ? "CARD7" : "";
            // The index is cut to eight bits, so the bytes repeat after 256 pictures; the content
            // check uses index 2, whose third byte is 2.
            pictures[i].data = {0xFF, 0xD8, static_cast<uint8_t>(i), 0xFF, 0xD9};
        }
        return pictures;
    }
    // The folder expected for channel 1: login 0 would give PictureCache/0_1/ below the program
    // folder.
    std::string CacheDir() const { return m_dir.Path() + "PictureCache/" + std::to_string(m_login) + "_1/"; }

    kelotest::TestDir m_dir;
    LONG m_login = -1;
    long m_base = 0;
};

TEST_F(PlaybackPictureTest, AFullPassIsFollowedByOneFromTheSecondAfterItsLastPicture) {
    // 4000 results make a full pass. With 3999 one search is enough, with 4000 a second one runs
    // and adds nothing, and with 4001 the second one brings the last picture.
    for (const int count : {3999, 4000, 4001}) {
        SCOPED_TRACE(count);
        ASSERT_TRUE(simctl::SetChannelPictures("cam", 1, Pictures(count)));
        CPlaybackPicture pictures;
        pictures.SetParams(m_login, 1);
        simctl::ClearCallLog();
        std::vector<CPictureFile*> found;
        // The span of 5000 seconds is longer than the longest list, so its end cuts no picture
        // off.
        ASSERT_TRUE(pictures.FindPicFiles(found, m_base, m_base + 5000, 0, ""));
        ASSERT_EQ(found.size(), static_cast<size_t>(count));
        EXPECT_EQ(simctl::CountCalls("NET_DVR_FindPicture"), count < 4000 ? 1u : 2u);
        // Equal counts mean that a follow-up pass closes its search handle just as the first one
        // does.
        EXPECT_EQ(simctl::CountCalls("NET_DVR_CloseFindPicture"), simctl::CountCalls("NET_DVR_FindPicture"));
        EXPECT_EQ(found.back()->m_tTime, m_base + count - 1);
        EXPECT_EQ(found.back()->m_iKind, 255);
        EXPECT_EQ(found[1]->m_strCardNo, "CARD7");
    }
}

TEST_F(PlaybackPictureTest, APictureIsDownloadedOnceAndANewSearchEmptiesTheCache) {
    ASSERT_TRUE(simctl::SetChannelPictures("cam", 1, Pictures(3)));
    CPlaybackPicture pictures;
    std::string path;
    // Without SetParams there is no login or channel to ask, and the request fails as a parameter
    // error.
    EXPECT_FALSE(pictures.GetFilePath(path, 0)) << "not set up";
    EXPECT_EQ(pictures.GetLastErrorCode(), PlaybackClientError(CPlaybackPicture::ErrorParam));
    pictures.SetParams(m_login, 1);
    std::vector<CPictureFile*> found;
    ASSERT_TRUE(pictures.FindPicFiles(found, m_base, m_base + 10, 0, ""));
    simctl::ClearCallLog();
    ASSERT_TRUE(pictures.GetFilePath(path, 2));
    std::string again;
    // The second request for index 2 is answered from the cache, which is why the log holds a
    // single download.
    ASSERT_TRUE(pictures.GetFilePath(again, 2));
    EXPECT_EQ(again, path);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetPicture_V30"), 1u);
    EXPECT_EQ(path, CacheDir() + "pic2.jpg");
    EXPECT_EQ(kelotest::ReadFileBytes(path), std::string("\xFF\xD8\x02\xFF\xD9", 5));
    // Three pictures were found, so 2 is the last valid index and 3 is the first one refused.
    EXPECT_FALSE(pictures.GetFilePath(again, 3));
    EXPECT_EQ(pictures.GetLastErrorCode(), PlaybackClientError(CPlaybackPicture::ErrorParam));

    ASSERT_TRUE(pictures.FindPicFiles(found, m_base, m_base + 10, 0, ""));
    EXPECT_FALSE(kelotest::FileExists(path)) << "a search starts from an empty cache";
    ASSERT_TRUE(pictures.GetFilePath(path, 0));
    // Moving to another channel empties the cache as well, without a new search.
    pictures.SetParams(m_login, 2);
    EXPECT_FALSE(kelotest::FileExists(path));
}

TEST_F(PlaybackPictureTest, ABackwardSpanIsRefusedBeforeTheDeviceIsAsked) {
    CPlaybackPicture pictures;
    pictures.SetParams(m_login, 1);
    simctl::ClearCallLog();
    std::vector<CPictureFile*> found;
    EXPECT_FALSE(pictures.FindPicFiles(found, m_base + 10, m_base, 0, ""));
    EXPECT_EQ(pictures.GetLastErrorCode(), PlaybackClientError(CPlaybackPicture::ErrorParam));
    // An empty log shows that the span is checked before the first SDK call, not after a search
    // was opened.
    EXPECT_TRUE(simctl::CallLog().empty());
}

TEST_F(PlaybackPictureTest, ACancelFromAnotherThreadKeepsWhatWasFound) {
    ASSERT_TRUE(simctl::SetChannelPictures("cam", 1, Pictures(50)));
    // Each request takes 10 ms of simulated time, so 50 pictures need about 500 ms and a stop
    // after 100 ms falls in the middle of the search.
    simctl::SetCallLatency("NET_DVR_FindNextPicture", 10);
    CPlaybackPicture pictures;
    pictures.SetParams(m_login, 1);
    std::vector<CPictureFile*> found;
    std::atomic<bool> done{false};
    // Starts as true, so the false checked below must have come from the search.
    bool result = true;
    std::thread search = simctl::StartThread([&]() {
        result = pictures.FindPicFiles(found, m_base, m_base + 100, 0, "");
        done = true;
    });
    for (int i = 0; i < 10; ++i) {
        kelotest::StepClock(10);
    }
    pictures.StopFind();
    // The clock has to go on moving until the search returns: its thread may still be waiting out
    // a request's latency, and joining at once would then block for good.
    while (!done) {
        kelotest::StepClock(10);
    }
    search.join();
    EXPECT_FALSE(result);
    EXPECT_EQ(pictures.GetLastErrorCode(), PlaybackClientError(CPlaybackPicture::ErrorCancelled));
    EXPECT_GT(found.size(), 0u);
    EXPECT_LT(found.size(), 50u);
    // A cancelled search still closes its handle, exactly once.
    EXPECT_EQ(simctl::CountCalls("NET_DVR_CloseFindPicture"), 1u);
}

TEST_F(PlaybackPictureTest, ADeviceGivenNameStaysInsideTheCache) {
    std::vector<simctl::DevicePicture> list = Pictures(1);
    // The slashes are replaced and the dots stay, so the name becomes one file name, .._.._x.jpg,
    // and no path.
    list[0].name = "../../x";
    ASSERT_TRUE(simctl::SetChannelPictures("cam", 1, list));
    CPlaybackPicture pictures;
    pictures.SetParams(m_login, 1);
    std::vector<CPictureFile*> found;
    ASSERT_TRUE(pictures.FindPicFiles(found, m_base, m_base + 10, 0, ""));
    std::string path;
    ASSERT_TRUE(pictures.GetFilePath(path, 0));
    EXPECT_EQ(path, CacheDir() + ".._.._x.jpg");
    EXPECT_TRUE(kelotest::FileExists(path));
    // Two folders up from the cache folder is m_dir itself, where the name would have led had its
    // slashes been kept.
    EXPECT_FALSE(kelotest::FileExists(m_dir.File("x.jpg")));
}

// The next-result loop every search shares, with a scripted partner.
TEST(NextResultLoopTest, StillSearchingAsksAgainOnlyTenMillisecondsLaterOnTheProgramsClock) {
    simctl::SetTime(kelotest::kMediaTestWallMs);
    // Six answers with three "still searching" among them: the loop should take two results and
    // wait three times, 30 ms in total.
    const LONG answers[] = {NET_DVR_ISFINDING, NET_DVR_FILE_SUCCESS, NET_DVR_ISFINDING,
                            NET_DVR_ISFINDING, NET_DVR_FILE_SUCCESS, NET_DVR_NOMOREFILE};
    std::mutex mutex;
    std::vector<uint64_t> asked;  // the tick of each request
    int taken = 0;
    // Starts at a value the script cannot lead to, so the final check proves that the loop
    // returned its own.
    Kelo7310::NetSdkFindEnd end = Kelo7310::NetSdkFindCancelled;
    // A thread the simulated world counts: idle once it waits on the clock.
    std::thread loop = simctl::StartThread([&]() {
        end = Kelo7310::NetSdkFindLoop(
            [&]() {
                std::lock_guard<std::mutex> lock(mutex);
                asked.push_back(ZUL_GetTimeTick64());
                return answers[asked.size() - 1];
            },
            [&]() { ++taken; }, nullptr);
    });
    // The clock moves a millisecond at a time, and only once the loop waits
    // on it: a wait on this clock ends on the step that reaches it, while a
    // wait on another clock would be over in fewer steps. A minute of steps
    // guards against a loop that never asks again.
    for (int step = 0; step < 60000; ++step) {
        simctl::WaitIdle();
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (asked.size() >= 6) {
                break;
            }
        }
        ZUL_Clock_Advance(1);
    }
    // After the join the loop's thread is gone, so its results can be read without the mutex.
    loop.join();
    simctl::UseRealTime();
    EXPECT_EQ(end, Kelo7310::NetSdkFindDone);
    EXPECT_EQ(taken, 2);
    ASSERT_EQ(asked.size(), 6u);
    // Stops at the fifth answer, because the sixth ends the loop and no later request exists to
    // measure against.
    for (size_t i = 0; i < 5; ++i) {
        if (answers[i] == NET_DVR_ISFINDING) {
            EXPECT_EQ(asked[i + 1] - asked[i], 10u) << "after answer " << i;
        } else {
            EXPECT_EQ(asked[i + 1] - asked[i], 0u) << "a result is followed at once, after answer " << i;
        }
    }
}

TEST(NextResultLoopTest, TheLoopEndsOnFailureOnCancelAndOnAnyOtherAnswer) {
    // Only the exception answer counts as a failure; -1 ends the loop as done. The cancelled row
    // expects no request at all, so the cancel check comes before the first one.
    const struct {
        LONG answer;
        bool cancelled;
        Kelo7310::NetSdkFindEnd end;
        int asked;
    } cases[] = {
        {NET_DVR_FILE_EXCEPTION, false, Kelo7310::NetSdkFindFailed, 1},
        {NET_DVR_NOMOREFILE, false, Kelo7310::NetSdkFindDone, 1},
        {NET_DVR_FILE_NOFIND, false, Kelo7310::NetSdkFindDone, 1},
        {-1, false, Kelo7310::NetSdkFindDone, 1},
        {NET_DVR_FILE_SUCCESS, true, Kelo7310::NetSdkFindCancelled, 0},
    };
    for (const auto& c : cases) {
        int asked = 0;
        const Kelo7310::NetSdkFindEnd end = Kelo7310::NetSdkFindLoop(
            [&]() {
                ++asked;
                return c.answer;
            },
            []() {}, [&]() { return c.cancelled; });
        EXPECT_EQ(end, c.end) << c.answer;
        EXPECT_EQ(asked, c.asked) << c.answer;
    }
}

}  // namespace kelo_playback_picture_test

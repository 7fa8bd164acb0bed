/*
 * Drives one CPlayStream at a time against a simulated player library that logs its calls and can
 * be told to refuse the next one. The fixture generates a short stream; each test opens a decoder
 * on its header, feeds it packets or changes its speed, pause or region, then compares the
 * decoder's state, its last error code and the logged calls. The later tests cover threads: an
 * offer waiting in a full buffer has to end when the decoder is stopped or destroyed. One derived
 * fixture replaces the generated stream with a simulated camera, whose SDK callback opens and
 * feeds the decoder while the test steps the clock.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "sim/MediaTestStreams.h"
#include "Movra.h"
#include "Playback/MovraConvention.h"
#include "Playback/Private/PlayStream/CPlayStream.h"
#include "PlayStreamProbe.h"
#include "module/PlayerTestHelpers.h"
#include "StreamFormat.h"
#include "TestDir.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"
#include "simctl/SimMediaControl.h"

namespace kelo_play_stream_test {

using Kelo7310::CErrorMgr;
using Kelo7310::CPlayStream;
using Kelo7310::CPlayStreamProbe;
using kelotest::LoggedDetails;
using kelotest::SMediaTestStream;

using kelotest::PlaybackClientError;
using kelotest::PlaybackPlayerError;
const int64_t kStartMs = kelotest::kPlayerTestStartMs;

// Faults are cleared both before and after a test, so one that was armed but not used up cannot
// hit the next test. The decoder is left to the tests because some must arm a fault before it is
// constructed.
class PlayStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        simctl::ClearFaults();
        simctl::ClearCallLog();
        // The expected rectangles of the display region test are worked out from this 320 x 180
        // picture size, so the two have to change together.
        m_stream = kelotest::MakeMediaTestStream("SN-DEC", 3, 320, 180, 25, 30, kStartMs);
    }
    void TearDown() override { simctl::ClearFaults(); }

    // The last argument selects real-time mode. noBlock decides what an offer does once the
    // player's buffer is full: with true it is dropped, with false the calling thread waits.
    bool PlayLive(CPlayStream& decoder, bool noBlock = true) {
        return decoder.Play(m_stream.header.data(), 40, 0, noBlock, true);
    }
    // Differs from PlayLive in the last argument: the decoder is then not in real-time mode and
    // keeps a copy of the stream head.
    bool PlayFileLike(CPlayStream& decoder) { return decoder.Play(m_stream.header.data(), 40, 0, true, false); }

    SMediaTestStream m_stream;
};

TEST_F(PlayStreamTest, WithoutAPortNothingPlays) {
    // The fault has to be armed before the decoder exists, since the port is already missing right
    // after construction, ahead of the first Play.
    simctl::FailNextCall("Movra4_GetPort", MOVRA4_ERR_NO_PORT);
    CPlayStream decoder;
    EXPECT_EQ(decoder.getPort(), -1);
    EXPECT_FALSE(PlayLive(decoder));
    // PlaybackClientError stands for refusals by the decoder's own checks, PlaybackPlayerError for
    // codes handed on from the library. The distinction tells whether a request got as far as the
    // player.
    EXPECT_EQ(decoder.GetLastErrorCode(), PlaybackClientError(CPlayStream::ErrorNoPlayPort));
    EXPECT_FALSE(decoder.IsPlaying());
    EXPECT_FALSE(decoder.Fast());
    EXPECT_EQ(decoder.GetLastErrorCode(), PlaybackClientError(0));
    EXPECT_EQ(decoder.InputStreamData(m_stream.packets[0].data(), 10), CPlayStream::InputNotPlaying);
    EXPECT_EQ(decoder.GetOSDTime(), -1);
}

TEST_F(PlayStreamTest, SpeedLevelsStopAtThreeEitherWay) {
    CPlayStream decoder;
    ASSERT_TRUE(PlayFileLike(decoder));
    // When every step succeeds, SetSpeedTo returns the signed number of steps made, not the level
    // reached: 0 to 3 gives 3, and 3 down to -3 gives -6.
    EXPECT_EQ(decoder.SetSpeedTo(3), 3);
    EXPECT_FALSE(decoder.Fast());
    EXPECT_EQ(decoder.GetLastErrorCode(), PlaybackClientError(0));
    EXPECT_EQ(decoder.GetSpeed(), 3);
    EXPECT_EQ(decoder.SetSpeedTo(-3), -6);
    // Fast has just left the same code behind; without this reset the check after Slow would pass
    // even if Slow set nothing.
    decoder.SetLastErrorCode(0);
    EXPECT_FALSE(decoder.Slow());
    EXPECT_EQ(decoder.GetLastErrorCode(), PlaybackClientError(0));

    // Targets beyond 3 or -3 are refused outright instead of being cut to the limit, and the
    // current level needs no step. All three calls return 0 before reaching the library, which the
    // empty log shows.
    simctl::ClearCallLog();
    EXPECT_EQ(decoder.SetSpeedTo(4), 0);
    EXPECT_EQ(decoder.SetSpeedTo(-4), 0);
    EXPECT_EQ(decoder.SetSpeedTo(-3), 0) << "already there";
    EXPECT_TRUE(simctl::CallLog().empty());
    EXPECT_EQ(decoder.GetSpeed(), -3);

    ASSERT_TRUE(decoder.Stop());
    // Stop puts the level back to 0, so SetSpeedTo(1) would have a step to make; its 0 comes from
    // the decoder not playing.
    EXPECT_EQ(decoder.GetSpeed(), 0);
    EXPECT_EQ(decoder.SetSpeedTo(1), 0) << "not playing";
}

TEST_F(PlayStreamTest, SetSpeedToCountsTheStepsMissingWhenOneFails) {
    CPlayStream decoder;
    ASSERT_TRUE(PlayFileLike(decoder));
    EXPECT_EQ(decoder.SetSpeedTo(2), 2);
    EXPECT_EQ(decoder.SetSpeedTo(0), -2);
    // An injected error 0 lets the first step through; the second is refused.
    simctl::FailNextCall("Movra4_Fast", 0);
    // Faults for the same call queue up and are used in order: the first Movra4_Fast meets 0, the
    // second 41. The decoder then stays on the last level the library accepted, 1, rather than
    // going back to 0.
    simctl::FailNextCall("Movra4_Fast", 41);
    EXPECT_EQ(decoder.SetSpeedTo(2), 1);
    EXPECT_EQ(decoder.GetSpeed(), 1);
    EXPECT_EQ(decoder.GetLastErrorCode(), PlaybackPlayerError(41));
}

TEST_F(PlayStreamTest, FastAndSlowSkipBFramesOnTheirOwn) {
    CPlayStream decoder;
    ASSERT_TRUE(PlayFileLike(decoder));
    simctl::ClearCallLog();
    ASSERT_EQ(decoder.SetSpeedTo(3), 3);
    ASSERT_EQ(decoder.SetSpeedTo(0), -3);
    // Six steps make four calls. Going up raises the number to 1 and then 2, coming down lowers it
    // to 1 and then 0, so one step in each direction leaves the number as it was and calls
    // nothing.
    EXPECT_EQ(LoggedDetails("Movra4_ThrowBFrameNum"), (std::vector<std::string>{"num=1", "num=2", "num=1", "num=0"}));
    EXPECT_EQ(decoder.GetThrowBFrame(), 0u) << "the automatic skips are not the caller's";

    // Two skipped B frames asked by the caller leave nothing to add.
    ASSERT_TRUE(decoder.ThrowBFrame(2));
    // Cleared after ThrowBFrame, so that a call made for the caller's own request is not taken for
    // an automatic one.
    simctl::ClearCallLog();
    ASSERT_EQ(decoder.SetSpeedTo(3), 3);
    ASSERT_EQ(decoder.SetSpeedTo(0), -3);
    EXPECT_TRUE(LoggedDetails("Movra4_ThrowBFrameNum").empty());

    // Speeding up resumes a paused decoder without asking the library.
    ASSERT_TRUE(decoder.Pause(true));
    simctl::ClearCallLog();
    // The level is back at 0 here, so Fast has room for a step and cannot be refused at the limit.
    ASSERT_TRUE(decoder.Fast());
    EXPECT_FALSE(decoder.IsPause());
    EXPECT_EQ(simctl::CountCalls("Movra4_Pause"), 0u);
}

TEST_F(PlayStreamTest, PauseTwiceCallsTheLibraryOnceAndNormalUndoesEverything) {
    CPlayStream decoder;
    ASSERT_TRUE(PlayFileLike(decoder));
    simctl::ClearCallLog();
    // The second Pause(true) succeeds from the decoder's own state. The Pause(false) further down
    // asks for a change, so it does reach the library and meets the fault armed for it.
    EXPECT_TRUE(decoder.Pause(true));
    EXPECT_TRUE(decoder.Pause(true));
    EXPECT_EQ(simctl::CountCalls("Movra4_Pause"), 1u);
    EXPECT_TRUE(decoder.IsPause());

    simctl::FailNextCall("Movra4_Pause", 2);
    EXPECT_FALSE(decoder.Pause(false));
    EXPECT_TRUE(decoder.IsPause()) << "a refused call changes nothing";
    EXPECT_EQ(decoder.GetLastErrorCode(), PlaybackPlayerError(2));

    // Frame moves the decoder from paused to one-by-one; the two states exclude each other here,
    // although the earlier attempt to end the pause was refused.
    ASSERT_TRUE(decoder.Frame());
    EXPECT_TRUE(decoder.IsOneByOne());
    EXPECT_FALSE(decoder.IsPause());
    ASSERT_EQ(decoder.SetSpeedTo(-2), -2);
    simctl::ClearCallLog();
    // Coming from level -2, Normal needs two Movra4_Fast calls to get to 0, and one Movra4_Play.
    // The log was cleared after slowing down, so these counts belong to Normal alone.
    ASSERT_TRUE(decoder.Normal());
    EXPECT_EQ(decoder.GetSpeed(), 0);
    EXPECT_FALSE(decoder.IsOneByOne());
    EXPECT_EQ(simctl::CountCalls("Movra4_Fast"), 2u);
    EXPECT_EQ(simctl::CountCalls("Movra4_Play"), 1u);
}

TEST_F(PlayStreamTest, DisplayRegionIsRoundedToPixelsAndAnEmptyOneShowsAll) {
    CPlayStream decoder;
    // Before Play there is no picture size to scale by, and the decoder refuses by itself.
    EXPECT_FALSE(decoder.SetDisplayRegion(0.1f, 0.1f, 0.5f, 0.5f));
    EXPECT_EQ(decoder.GetLastErrorCode(), PlaybackClientError(0));
    ASSERT_TRUE(PlayLive(decoder));  // a 320 x 180 picture

    // The edges are fractions of the picture, multiplied by its width or height and rounded to the
    // nearest pixel: 0.1 x 320 = 32, 0.2 x 180 = 36, 0.6 x 320 = 192 and 0.9 x 180 = 162. A region
    // without width or height is not an error: the call is still made, without a rectangle, so an
    // earlier crop does not stay in force.
    const struct {
        float left, top, right, bottom;
        const char* rect;
    } cases[] = {
        {0.1f, 0.2f, 0.6f, 0.9f, "32,36,192,162"},
        {0.0f, 0.0f, 1.0f, 1.0f, "0,0,320,180"},
        {0.333f, 0.333f, 0.667f, 0.667f, "107,60,213,120"},  // 106.56 -> 107, 59.94 -> 60
        {0.0016f, 0.0028f, 0.5f, 0.5f, "1,1,160,90"},        // 0.512 and 0.504 round up
        {0.5f, 0.5f, 0.5f, 0.7f, "none"},                    // empty: the whole picture
        {0.7f, 0.1f, 0.2f, 0.9f, "none"},                    // inverted
        {0.1f, 0.9f, 0.2f, 0.1f, "none"},
    };
    for (const auto& c : cases) {
        simctl::ClearCallLog();
        EXPECT_TRUE(decoder.SetDisplayRegion(c.left, c.top, c.right, c.bottom));
        const auto details = LoggedDetails("Movra4_SetDisplayRegion");
        ASSERT_EQ(details.size(), 1u);
        EXPECT_EQ(details[0], std::string("region=0 enable=1 rect=") + c.rect) << c.left << " " << c.top;
    }

    // The picture size is asked of the library on the way; when that fails, its code is handed on
    // and the region is not set.
    simctl::FailNextCall("Movra4_GetPictureSize", 13);
    EXPECT_FALSE(decoder.SetDisplayRegion(0.1f, 0.1f, 0.5f, 0.5f));
    EXPECT_EQ(decoder.GetLastErrorCode(), PlaybackPlayerError(13));
}

TEST_F(PlayStreamTest, PackedOsdTimesUnpackToLocalTime) {
    // tm counts years from 1900 and months from 0. With tm_isdst at -1, mktime decides itself
    // whether summer time applies, so the July case and the winter ones hold in whatever time zone
    // the test runs.
    const auto local = [](int y, int mo, int d, int h, int mi, int s) {
        struct tm t {};
        t.tm_year = y - 1900;
        t.tm_mon = mo - 1;
        t.tm_mday = d;
        t.tm_hour = h;
        t.tm_min = mi;
        t.tm_sec = s;
        t.tm_isdst = -1;
        return mktime(&t);
    };
    // Layout from the low end: 6 bits of seconds, 6 of minutes, 5 of hours, 5 of day, 4 of month
    // and 6 of years since 2000. Six bits of year end at 63, hence 2063 as the last case. The
    // arithmetic is unsigned because 63 << 26 does not fit a signed 32-bit int.
    const auto pack = [](unsigned y, unsigned mo, unsigned d, unsigned h, unsigned mi, unsigned s) {
        return ((y - 2000) << 26) | (mo << 22) | (d << 17) | (h << 12) | (mi << 6) | s;
    };
    const struct {
        unsigned packed;
        time_t expected;
    } cases[] = {
        {pack(2016, 10, 25, 8, 5, 0), local(2016, 10, 25, 8, 5, 0)},
        {pack(2000, 1, 1, 0, 0, 0), local(2000, 1, 1, 0, 0, 0)},
        {pack(2063, 12, 31, 23, 59, 59), local(2063, 12, 31, 23, 59, 59)},
        {pack(2024, 7, 14, 12, 30, 15), local(2024, 7, 14, 12, 30, 15)},
        {0xFFFFFFFFu, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Kelo7310::MovraOsdToLocal(c.packed), c.expected) << std::hex << c.packed;
    }
}

TEST_F(PlayStreamTest, InputIsTakenRefusedWhenStoppedAndDroppedWhenFull) {
    CPlayStream decoder;
    const auto& packet = m_stream.packets[0];
    EXPECT_EQ(decoder.InputStreamData(packet.data(), packet.size()), CPlayStream::InputNotPlaying);
    ASSERT_TRUE(PlayLive(decoder, true));
    EXPECT_EQ(decoder.InputStreamData(packet.data(), packet.size()), CPlayStream::InputTaken);
    // A paused player takes nothing out of its buffer, so repeated offers are bound to fill it.
    ASSERT_TRUE(decoder.Pause(true));
    int result = CPlayStream::InputTaken;
    // The bound of 100,000 offers turns a buffer that never fills into a failed check instead of
    // an endless loop. The packets are reused in turn, since their content does not matter here.
    for (int i = 0; i < 100000 && result == CPlayStream::InputTaken; ++i) {
        const auto& p = m_stream.packets[static_cast<size_t>(i) % m_stream.packets.size()];
        result = decoder.InputStreamData(p.data(), p.size());
    }
    EXPECT_EQ(result, CPlayStream::InputDropped) << "a full buffer drops in no-block mode";
    EXPECT_GT(decoder.GetSourceBufferRemain(), 0);
    ASSERT_TRUE(decoder.Stop());
    EXPECT_EQ(decoder.GetSourceBufferRemain(), 0);
    EXPECT_EQ(decoder.InputStreamData(packet.data(), packet.size()), CPlayStream::InputNotPlaying);
}

TEST_F(PlayStreamTest, ABlockedOfferReturnsWhenAnotherThreadStops) {
    CPlayStream decoder;
    ASSERT_TRUE(PlayLive(decoder, false));
    ASSERT_TRUE(decoder.Pause(true));
    // Fill the player's buffer past the decoder, so the next offer waits.
    for (size_t i = 0; i < 100000; ++i) {
        const auto& p = m_stream.packets[i % m_stream.packets.size()];
        // Goes to the library directly: this decoder blocks when full, so filling the buffer
        // through InputStreamData would leave the test thread itself waiting.
        if (!Movra4_InputData(decoder.getPort(), p.data(), static_cast<unsigned>(p.size()))) {
            break;
        }
    }
    const auto& packet = m_stream.packets[0];
    // -1 marks an offer that has not returned yet.
    std::atomic<int> result{-1};
    std::thread offer([&]() { result = decoder.InputStreamData(packet.data(), packet.size()); });
    // Waits until the decoder counts the offer as inside. The check on result ends the loop if the
    // offer comes back at once and is missed by the count.
    while (CPlayStreamProbe::OffersUnderWay(decoder) == 0 && result == -1) {
        std::this_thread::yield();
    }
    EXPECT_EQ(result, -1) << "the offer waits";
    // Stop is called from a different thread than the waiting offer and has to wake it; if it did
    // not, the join below would hang.
    ASSERT_TRUE(decoder.Stop());
    offer.join();
    EXPECT_EQ(result, CPlayStream::InputNotPlaying) << "the player never took it";
}

TEST_F(PlayStreamTest, TheStreamHeadIsKeptInFileLikeModeOnly) {
    // A decoder that holds no stream head compares equal to 40 zero bytes, which is how the test
    // sees that live mode kept nothing and that Stop cleared the copy.
    const unsigned char zeros[40] = {};
    CPlayStream decoder;
    ASSERT_TRUE(PlayLive(decoder));
    EXPECT_TRUE(decoder.IsEqualToStreamHead(zeros));
    EXPECT_FALSE(decoder.IsEqualToStreamHead(m_stream.header.data()));
    // Play is called on a decoder that is still playing: it reopens in the other mode without a
    // Stop in between.
    ASSERT_TRUE(PlayFileLike(decoder));
    EXPECT_TRUE(decoder.IsEqualToStreamHead(m_stream.header.data()));
    EXPECT_FALSE(decoder.IsRealTime());
    ASSERT_TRUE(decoder.Stop());
    EXPECT_TRUE(decoder.IsEqualToStreamHead(zeros));
}

TEST_F(PlayStreamTest, RefusedOpeningLeavesTheDecoderClosed) {
    CPlayStream decoder;
    simctl::FailNextCall("Movra4_OpenStream", MOVRA4_ERR_HEADER);
    EXPECT_FALSE(PlayLive(decoder));
    EXPECT_EQ(decoder.GetLastErrorCode(), PlaybackPlayerError(MOVRA4_ERR_HEADER));
    EXPECT_FALSE(decoder.IsPlaying());
    // This time the stream opens and the next step is refused, so there is an open stream to undo.
    // The final Play, without a fault, succeeds because it was closed.
    simctl::FailNextCall("Movra4_Play", 9);
    EXPECT_FALSE(PlayLive(decoder));
    EXPECT_EQ(decoder.GetLastErrorCode(), PlaybackPlayerError(9));
    EXPECT_FALSE(decoder.IsPlaying());
    EXPECT_TRUE(PlayLive(decoder)) << "the stream was closed again";
}

// A simulated camera's live stream, from the network SDK into the decoder.
class PlayStreamCameraTest : public PlayStreamTest {
protected:
    // The simulator is reset before its time is set and the scenario loaded, and from then on the
    // tests step its clock. A failed ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override {
        PlayStreamTest::SetUp();
        simctl::Reset();
        simctl::SetTime(kelotest::kMediaTestWallMs);
        std::string error;
        ASSERT_TRUE(simctl::LoadScenarioText(
            R"({"devices": [{"id": "cam", "address": "192.0.2.31", "password": "Cam12345", "deviceType": 31,
                "analogChannels": 1, "channels": [{"number": 1, "name": "Gate"}]}]})",
            &error))
            << error;
        ASSERT_TRUE(simctl::SetVideoFormat(0, 320, 180, 25));
        ASSERT_TRUE(ROV_OVO_Dazo());
        NET_DVR_DEVICEINFO_V30 info{};
        m_login = NET_DVR_Login_V30("192.0.2.31", 8000, "admin", "Cam12345", &info);
        ASSERT_GE(m_login, 0) << NET_DVR_GetLastError();
    }
    void TearDown() override {
        // The live stream ends first, because its callback uses both the decoder and this fixture.
        // The decoder may go only after that.
        StopLive();
        m_decoder.reset();
        NET_DVR_Logout_V30(m_login);
        simctl::UseRealTime();
        simctl::Reset();
        PlayStreamTest::TearDown();
    }

    void StartLive() {
        // The decoder has to exist before the request: the callback dereferences m_decoder and may
        // run before NET_DVR_RealPlay_V30 has returned.
        m_decoder = std::make_unique<CPlayStream>();
        NET_DVR_CLIENTINFO client{};
        client.lChannel = 1;
        m_live = NET_DVR_RealPlay_V30(m_login, &client, &PlayStreamCameraTest::OnData, this, TRUE);
        ASSERT_GE(m_live, 0) << NET_DVR_GetLastError();
    }
    // Once this has returned, the SDK calls no more.
    void StopLive() {
        // Resetting the handle lets a test stop the stream itself and TearDown call this again.
        if (m_live >= 0) {
            NET_DVR_StopRealPlay(m_live);
            m_live = -1;
        }
    }

    // The header block opens the decoder and the data blocks after it are fed in. No-block mode is
    // used so that a full buffer drops data instead of holding up the SDK's callback.
    static void OnData(LONG, DWORD type, BYTE* buffer, DWORD size, void* user) {
        auto* self = static_cast<PlayStreamCameraTest*>(user);
        if (type == NET_DVR_SYSHEAD) {
            self->m_decoder->Play(buffer, size, 0, true, true);
        } else if (type == NET_DVR_STREAMDATA) {
            self->m_decoder->InputStreamData(buffer, size);
            // Counted whatever the decoder answered, so the count goes on rising after Stop; the
            // test below needs that to prove the camera was still sending.
            ++self->m_blocks;
        }
    }

    LONG m_login = -1;
    LONG m_live = -1;
    std::unique_ptr<CPlayStream> m_decoder;
    std::atomic<int> m_blocks{0};
};

TEST_F(PlayStreamCameraTest, TheDecoderShowsTheCameraAndNothingAfterStop) {
    StartLive();
    kelotest::TestDir dir;
    const std::string shown = dir.File("shown.jpg");
    ASSERT_TRUE(CPlayStreamProbe::Arm(*m_decoder, shown));
    // At 25 pictures a second one step of 40 ms is one picture. Fifty steps give the decoder at
    // most two simulated seconds to deliver the armed snapshot.
    for (int step = 0; step < 50 && CPlayStreamProbe::Waiting(*m_decoder); ++step) {
        kelotest::StepClock(40);
    }
    // Disarm reports whether a picture was taken while armed: true here, false for the second
    // arming after Stop.
    ASSERT_TRUE(CPlayStreamProbe::Disarm(*m_decoder));
    EXPECT_EQ(kelotest::CameraInJpegFile(shown), simctl::PictureIdentity("cam", 1));
    const time_t osd = m_decoder->GetOSDTime();
    EXPECT_NE(osd, -1);
    EXPECT_EQ(osd, kelomedia::TimeFromOsd(Movra4_GetSpecialData(m_decoder->getPort())));

    // Stopped while the camera still sends: no frame reaches the callback.
    ASSERT_TRUE(m_decoder->Stop());
    const int blocksAtStop = m_blocks;
    ASSERT_TRUE(CPlayStreamProbe::Arm(*m_decoder, dir.File("late.jpg")));
    kelotest::StepClockBy(10, 40);
    EXPECT_TRUE(CPlayStreamProbe::Waiting(*m_decoder));
    EXPECT_FALSE(CPlayStreamProbe::Disarm(*m_decoder));
    EXPECT_GT(m_blocks, blocksAtStop) << "data kept coming";
    EXPECT_FALSE(kelotest::FileExists(dir.File("late.jpg")));
    EXPECT_EQ(m_decoder->GetOSDTime(), -1);
}

TEST_F(PlayStreamTest, DestroyingADecoderWhileAThreadFeedsIt) {
    // The owner stops the decoder while the data thread feeds it; the data
    // thread's offers, as a shared stream makes them, are serialised with
    // its leaving, after which the decoder goes.
    {
        auto decoder = std::make_unique<CPlayStream>();
        ASSERT_TRUE(decoder->Play(m_stream.header.data(), 40, 0, false, false));
        std::mutex dataMutex;
        bool joined = true;
        std::atomic<int> offers{0};
        // The thread captures the plain pointer, because the unique_ptr belongs to the owner,
        // which resets it. The feeding loop has no end of its own and leaves only when it finds
        // joined false under the lock.
        std::thread feeder([&, raw = decoder.get()]() {
            for (size_t i = 0;; ++i) {
                std::lock_guard<std::mutex> lock(dataMutex);
                if (!joined) {
                    return;
                }
                const auto& p = m_stream.packets[i % m_stream.packets.size()];
                raw->InputStreamData(p.data(), p.size());
                ++offers;
            }
        });
        while (offers < 40) {
            std::this_thread::yield();
        }
        // Called without dataMutex on purpose: the feeder may be waiting inside an offer with that
        // lock held, and only Stop ends the wait. Taking the lock first could block both threads.
        ASSERT_TRUE(decoder->Stop());
        {
            std::lock_guard<std::mutex> lock(dataMutex);
            joined = false;
        }
        feeder.join();
        decoder.reset();
    }
    // The decoder is destroyed while an offer is still waiting in the full
    // buffer of a paused player: the destructor ends the offer and waits for
    // it to leave before anything of the decoder goes.
    {
        auto decoder = std::make_unique<CPlayStream>();
        ASSERT_TRUE(decoder->Play(m_stream.header.data(), 40, 0, false, false));
        ASSERT_TRUE(decoder->Pause(true));
        for (size_t i = 0; i < 100000; ++i) {
            const auto& p = m_stream.packets[i % m_stream.packets.size()];
            if (!Movra4_InputData(decoder->getPort(), p.data(), static_cast<unsigned>(p.size()))) {
                break;
            }
        }
        std::atomic<int> result{-1};
        std::thread feeder([&, raw = decoder.get()]() {
            result = raw->InputStreamData(m_stream.packets[0].data(), m_stream.packets[0].size());
        });
        // The probe reads the decoder, so this wait has to be over before the reset.
        while (CPlayStreamProbe::OffersUnderWay(*decoder) == 0 && result == -1) {
            std::this_thread::yield();
        }
        // No Stop and no join come first, unlike in the block above: the offer is still inside
        // when the destructor starts.
        decoder.reset();
        feeder.join();
        EXPECT_EQ(result, CPlayStream::InputNotPlaying);
    }
}

}  // namespace kelo_play_stream_test

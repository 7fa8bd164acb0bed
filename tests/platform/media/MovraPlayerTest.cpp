/*
 * Drives the Movra4 port calls against streams made in the test and checks which frames reach the
 * display callback, when, and with which error a bad call fails. A typical test reserves a port
 * through CPortHolder, attaches a CDisplayRecorder to it, opens a stream or file, starts play and
 * then steps a manual clock, so frame counts are exact and do not depend on the machine's speed.
 * Work runs on the player's own threads, so a test waits for them to come to rest before it reads
 * a count. Some tests block a callback on a latch or lock to force an overlap with a stop, a
 * removal or the next play. The last tests need no clock: they cover port numbers, sound, the
 * picture made for a window and the choice of OpenGL.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>

#include <atomic>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CJpegCodec.h"
#include "CameraMarker.h"
#include "sim/MediaTestStreams.h"
#include "Movra.h"
#include "StreamFormat.h"
#include "TestDir.h"
#include "ZulWorkers.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimControl.h"
#include "simctl/SimPlayerControl.h"

namespace kelo_movra_player_test {

using kelotest::CDisplayRecorder;
using kelotest::CLatch;
using kelotest::MakeMediaTestStream;
using kelotest::SMediaTestStream;
using kelotest::StepClock;
using kelotest::StepClockBy;

// Device time of the first frame, which the OSD times are made from. The stamps the callback
// delivers count from 0 at the stream's first packet instead, so tests compare them with small
// numbers such as 200 or 800.
const int64_t kStartMs = 1700000000000LL;
// At normal speed one step of this length makes one more frame due. A change to the frame rate
// passed to MakeMediaTestStream has to be matched here, or the counts below no longer hold.
const int kFrameMs = 40;  // the test streams' 25 frames a second

// The player on the manual clock: frames are due only as the test steps it.
class MovraPlayer : public kelotest::ClockedTest {};
// Runs on the same manual clock as MovraPlayer; the separate class only gives the fisheye test a
// suite name of its own.
class MovraFisheye : public kelotest::ClockedTest {};

// A reserved port, freed at the end of the test whatever happened.
class CPortHolder {
public:
    // EXPECT and not ASSERT, because ASSERT returns from the function and GoogleTest does not
    // allow that in a constructor. If no port is free, the test goes on with -1 and its first
    // player call fails.
    CPortHolder() { EXPECT_TRUE(Movra4_GetPort(&m_port)); }
    ~CPortHolder() {
        // Valid ports start at 1, so the initial -1 is never handed to the free call.
        if (m_port > 0) {
            Movra4_FreePort(m_port);
        }
    }
    int Get() const { return m_port; }

private:
    // Stays -1 when the reservation fails.
    int m_port = -1;
};

// Offers the packets from `first` on, at most `count` of them, and stops at the first one refused;
// those taken before it stay with the port. With `first` beyond the last packet nothing is fed and
// the result is true.
bool FeedAll(int port, const SMediaTestStream& stream, size_t first = 0, size_t count = SIZE_MAX) {
    // The count is compared with `i - first`, which cannot wrap as i starts at first. Writing `i <
    // first + count` would overflow for the default SIZE_MAX with any `first` above 0 and feed
    // nothing.
    for (size_t i = first; i < stream.packets.size() && i - first < count; ++i) {
        if (!Movra4_InputData(port, stream.packets[i].data(), static_cast<unsigned>(stream.packets[i].size()))) {
            return false;
        }
    }
    return true;
}

// The steps the stream tests share: mode, then stream, then display callback. It returns void
// because ASSERT needs that, and a failed ASSERT leaves only this helper; the calling test runs on
// and fails at its next check. Playing is left to the caller, since some tests feed data first.
void OpenStreamPort(int port, const SMediaTestStream& stream, unsigned mode, unsigned buffer = 0x200000) {
    ASSERT_TRUE(Movra4_SetStreamOpenMode(port, mode));
    ASSERT_TRUE(Movra4_OpenStream(port, stream.header.data(), 40, buffer));
    ASSERT_TRUE(Movra4_SetDisplayCallBack(port, &CDisplayRecorder::Callback));
}

// Follows one live stream from feeding to closing. The camera is recognised by the marker in the
// pixels of the delivered frame, so a picture from another camera would fail even with the right
// size and type.
TEST_F(MovraPlayer, LiveStreamShowsTheRightCameraAndItsOsdTime) {
    const SMediaTestStream stream = MakeMediaTestStream("SN-LIVE", 2, 320, 180, 25, 30, kStartMs);
    CPortHolder port;
    CDisplayRecorder shown(port.Get());
    shown.KeepFrames(true);
    OpenStreamPort(port.Get(), stream, MOVRA4_STREAM_REALTIME);
    EXPECT_EQ(Movra4_GetSpecialData(port.Get()), MOVRA4_OSD_UNKNOWN);  // nothing on screen yet
    ASSERT_TRUE(Movra4_Play(port.Get(), 0));
    ASSERT_TRUE(FeedAll(port.Get(), stream));
    // Lets the decoding thread take what it was fed before the count is read. The clock has not
    // moved yet, so only the first frame is due.
    simctl::WaitIdle();
    EXPECT_EQ(shown.Count(), 1);  // the first at once, the others at their pace
    // Nine periods on top of the frame shown at once make 1 + 9 = 10.
    StepClockBy(9, kFrameMs);
    ASSERT_EQ(shown.Count(), 10);

    int w = 0, h = 0;
    const std::vector<uint8_t> frame = shown.LastFrame(&w, &h);
    ASSERT_EQ(w, 320);
    ASSERT_EQ(h, 180);
    EXPECT_EQ(frame.size(), kelomedia::CJpegCodec::Yv12Size(320, 180));
    EXPECT_EQ(shown.LastType(), MOVRA4_T_YV12);
    uint32_t id = 0;
    ASSERT_TRUE(kelomedia::ReadCameraMarker(frame.data(), w, h, w, &id));
    EXPECT_EQ(id, kelomedia::CameraId("SN-LIVE", 2));

    int pw = 0, ph = 0;
    ASSERT_TRUE(Movra4_GetPictureSize(port.Get(), &pw, &ph));
    EXPECT_EQ(pw, 320);
    EXPECT_EQ(ph, 180);
    const unsigned osd = Movra4_GetSpecialData(port.Get());
    // Any OSD time of the stream is accepted: this proves the value comes from this stream, not
    // which of its frames it belongs to.
    EXPECT_NE(std::find(stream.osd.begin(), stream.osd.end(), osd), stream.osd.end());
    EXPECT_TRUE(Movra4_Stop(port.Get()));
    EXPECT_TRUE(Movra4_CloseStream(port.Get()));
}

TEST_F(MovraPlayer, DecodingStartsAtTheFirstKeyFrame) {
    // Five P frames (stamps 0..160) come before the first key frame.
    const SMediaTestStream stream = MakeMediaTestStream("SN-KEY", 1, 160, 90, 25, 20, kStartMs, 10, 5);
    CPortHolder port;
    CDisplayRecorder shown(port.Get());
    OpenStreamPort(port.Get(), stream, MOVRA4_STREAM_REALTIME);
    ASSERT_TRUE(Movra4_Play(port.Get(), 0));
    ASSERT_TRUE(FeedAll(port.Get(), stream));
    // The leading P frames must neither be shown nor use up time. The first key frame has stamp 5
    // * 40 = 200 and appears at once, then four steps bring four more, which makes five.
    StepClockBy(4, kFrameMs);
    ASSERT_EQ(shown.Count(), 5);
    EXPECT_EQ(shown.Stamps().front(), 200);
}

// Fills a small buffer with the port stopped, so nothing drains it, then plays and offers the
// refused packet again until it is taken. A refusal must therefore leave the port usable and lose
// nothing that the caller still holds.
TEST_F(MovraPlayer, InputIsRefusedWhenTheBufferIsFullAndTakenAgainOnceItDrains) {
    const SMediaTestStream stream = MakeMediaTestStream("SN-BUF", 1, 320, 180, 25, 200, kStartMs);
    CPortHolder port;
    CDisplayRecorder shown(port.Get());
    OpenStreamPort(port.Get(), stream, MOVRA4_STREAM_REALTIME, 64 * 1024);

    // After the loop this is the index of the first refused packet, the one offered again below.
    size_t taken = 0;
    while (taken < stream.packets.size() && Movra4_InputData(port.Get(), stream.packets[taken].data(),
                                                             static_cast<unsigned>(stream.packets[taken].size()))) {
        ++taken;
    }
    ASSERT_LT(taken, stream.packets.size()) << "the buffer never filled";
    EXPECT_EQ(Movra4_GetLastError(port.Get()), static_cast<unsigned>(MOVRA4_ERR_BUFFER_FULL));
    const unsigned full = Movra4_GetSourceBufferRemain(port.Get());
    // The remaining count is of bytes still waiting, so it is above zero here and can never exceed
    // the 64 KiB the stream was opened with.
    EXPECT_GT(full, 0u);
    EXPECT_LE(full, 64u * 1024u);
    // Refused while nothing plays, however often it is offered.
    EXPECT_FALSE(Movra4_InputData(port.Get(), stream.packets[taken].data(),
                                  static_cast<unsigned>(stream.packets[taken].size())));

    ASSERT_TRUE(Movra4_Play(port.Get(), 0));
    simctl::WaitIdle();
    // Decoding has begun and taken data out, although the clock has not moved.
    EXPECT_LT(Movra4_GetSourceBufferRemain(port.Get()), full);
    int frames = 0;
    // Each refusal is followed by one frame period, which lets the player use up more data.
    // Reaching 20 ends the loop without another offer, so a count below 20 means the packet was
    // really taken.
    while (frames < 20 && !Movra4_InputData(port.Get(), stream.packets[taken].data(),
                                            static_cast<unsigned>(stream.packets[taken].size()))) {
        StepClock(kFrameMs);
        ++frames;
    }
    EXPECT_LT(frames, 20) << "the buffer never took the frame";
    EXPECT_GT(shown.Count(), 0);
}

// Counts frames across a pause: 1 at once and 2 by the clock make 3, ten periods in the pause add
// none, and resuming shows the fourth at once. Time spent paused must not be made up afterwards,
// or the last count would be far above 6.
TEST_F(MovraPlayer, PauseHoldsThePictureAndResumeGoesOn) {
    const SMediaTestStream stream = MakeMediaTestStream("SN-PAUSE", 1, 160, 90, 25, 150, kStartMs);
    CPortHolder port;
    CDisplayRecorder shown(port.Get());
    OpenStreamPort(port.Get(), stream, MOVRA4_STREAM_FILE);
    ASSERT_TRUE(FeedAll(port.Get(), stream));
    ASSERT_TRUE(Movra4_Play(port.Get(), 0));
    StepClockBy(2, kFrameMs);
    ASSERT_EQ(shown.Count(), 3);

    ASSERT_TRUE(Movra4_Pause(port.Get(), 1));
    // A frame already on its way is finished before the OSD time is read; the comparison after the
    // pause relies on that value being settled.
    simctl::WaitIdle();
    const unsigned osd = Movra4_GetSpecialData(port.Get());
    StepClockBy(10, kFrameMs);
    EXPECT_EQ(shown.Count(), 3);
    EXPECT_EQ(Movra4_GetSpecialData(port.Get()), osd);  // the same frame stays on screen

    ASSERT_TRUE(Movra4_Pause(port.Get(), 0));
    simctl::WaitIdle();  // the next frame at once, then at the pace again
    EXPECT_EQ(shown.Count(), 4);
    StepClockBy(2, kFrameMs);
    EXPECT_EQ(shown.Count(), 6);
}

// Frames shown while the clock moves on by `ms`, one frame period a step;
// the first frame after a change of speed is shown at once, before.
int FramesDuring(const CDisplayRecorder& shown, int ms) {
    // The frame shown at once must be in `before`, or it would be counted as one of the
    // interval's. The division below drops a remainder: 800 ms gives 20 steps, while 100 ms would
    // give only 2 steps, that is 80 ms.
    simctl::WaitIdle();
    const int before = shown.Count();
    StepClockBy(ms / kFrameMs, kFrameMs);
    return shown.Count() - before;
}

// Each call of Fast doubles the speed and each call of Slow halves it, starting from whatever
// speed is set. Two calls up reach 4x; four calls down then go 2x, 1x, 1/2 and 1/4.
TEST_F(MovraPlayer, SpeedStepsDoubleAndHalveThePace) {
    const SMediaTestStream stream = MakeMediaTestStream("SN-SPEED", 1, 160, 90, 25, 400, kStartMs);
    CPortHolder port;
    CDisplayRecorder shown(port.Get());
    // The whole stream is fed before play starts, so the buffer has to hold all 400 frames;
    // otherwise FeedAll would be refused part of the way.
    OpenStreamPort(port.Get(), stream, MOVRA4_STREAM_FILE, 8 * 1024 * 1024);
    ASSERT_TRUE(FeedAll(port.Get(), stream));
    ASSERT_TRUE(Movra4_Play(port.Get(), 0));

    EXPECT_EQ(FramesDuring(shown, 800), 20);  // 25 frames a second
    ASSERT_TRUE(Movra4_Fast(port.Get()));
    ASSERT_TRUE(Movra4_Fast(port.Get()));
    // At 4x, four frames fall due in each 40 ms step, so 20 steps show 80.
    EXPECT_EQ(FramesDuring(shown, 800), 80);  // four times as many
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Movra4_Slow(port.Get()));
    }
    // At a quarter of the speed a frame lasts 160 ms of clock time, and 800 / 160 = 5.
    EXPECT_EQ(FramesDuring(shown, 800), 5);  // a quarter
    // The played time counts media time, not the clock's: some 110 frames
    // (4.4 s) went by in 2.4 s.
    EXPECT_EQ(Movra4_GetPlayedTime(port.Get()), 4u);
}

// The speed has four steps up and four down from normal. No data is fed: changing speed needs a
// playing port, but no picture.
TEST_F(MovraPlayer, SpeedStopsAtItsLimits) {
    const SMediaTestStream stream = MakeMediaTestStream("SN-LIMIT", 1, 160, 90, 25, 5, kStartMs);
    CPortHolder port;
    OpenStreamPort(port.Get(), stream, MOVRA4_STREAM_FILE);
    // The same call fails for two different reasons in this test: with the order error while
    // stopped, and with the parameter error once the top speed is reached.
    EXPECT_FALSE(Movra4_Fast(port.Get()));  // not playing
    EXPECT_EQ(Movra4_GetLastError(port.Get()), static_cast<unsigned>(MOVRA4_ERR_ORDER));
    ASSERT_TRUE(Movra4_Play(port.Get(), 0));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Movra4_Fast(port.Get())) << i;
    }
    EXPECT_FALSE(Movra4_Fast(port.Get()));
    EXPECT_EQ(Movra4_GetLastError(port.Get()), static_cast<unsigned>(MOVRA4_ERR_PARAMETER));
    // Eight steps down, because the port is at the top: four lead back to normal speed and four
    // more to the slowest. The ninth is refused.
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(Movra4_Slow(port.Get())) << i;
    }
    EXPECT_FALSE(Movra4_Slow(port.Get()));
}

// A single step shows one frame and leaves the port paused, so time passing between steps must add
// nothing. Play then ends the stepping without a separate resume.
TEST_F(MovraPlayer, OneByOneShowsExactlyOneFramePerCall) {
    const SMediaTestStream stream = MakeMediaTestStream("SN-STEP", 1, 160, 90, 25, 100, kStartMs);
    CPortHolder port;
    CDisplayRecorder shown(port.Get());
    OpenStreamPort(port.Get(), stream, MOVRA4_STREAM_FILE);
    ASSERT_TRUE(FeedAll(port.Get(), stream));
    ASSERT_TRUE(Movra4_Play(port.Get(), 0));
    StepClock(kFrameMs);
    ASSERT_TRUE(Movra4_Pause(port.Get(), 1));
    simctl::WaitIdle();
    const int start = shown.Count();
    ASSERT_EQ(start, 2);

    for (int step = 1; step <= 3; ++step) {
        ASSERT_TRUE(Movra4_OneByOne(port.Get()));
        // The step is carried out on the player's thread, so its frame is there only once the
        // player has come to rest.
        simctl::WaitIdle();
        EXPECT_EQ(shown.Count(), start + step) << "step " << step;
        StepClockBy(5, kFrameMs);
        EXPECT_EQ(shown.Count(), start + step) << "after step " << step;
    }
    const std::vector<int> stamps = shown.Stamps();
    // Two neighbouring stamps are one frame period apart. A step that skipped a frame would give
    // 80 here while the frame count would still look right.
    EXPECT_EQ(stamps[stamps.size() - 1] - stamps[stamps.size() - 2], 40);  // the next frame, not a later one

    ASSERT_TRUE(Movra4_Play(port.Get(), 0));  // back to normal play
    StepClockBy(4, kFrameMs);
    // The 8 are three single steps, one frame at once on the return to normal play, and four by
    // the clock. From a start of 2 that makes 10.
    EXPECT_EQ(shown.Count(), start + 8);
}

TEST_F(MovraPlayer, ConvertToJpegFileWritesThePictureOfTheFrame) {
    kelotest::TestDir dir;
    const SMediaTestStream stream = MakeMediaTestStream("SN-JPEG", 5, 320, 180, 25, 10, kStartMs);
    CPortHolder port;
    CDisplayRecorder shown(port.Get());
    shown.KeepFrames(true);
    OpenStreamPort(port.Get(), stream, MOVRA4_STREAM_REALTIME);
    ASSERT_TRUE(Movra4_Play(port.Get(), 0));
    ASSERT_TRUE(FeedAll(port.Get(), stream));
    simctl::WaitIdle();
    ASSERT_EQ(shown.Count(), 1);
    // The conversion is given only a buffer and its size, not a port, so it must work on a kept
    // frame after the port has stopped.
    ASSERT_TRUE(Movra4_Stop(port.Get()));
    int w = 0, h = 0;
    std::vector<uint8_t> frame = shown.LastFrame(&w, &h);
    const std::string path = dir.File("snap.jpg");
    char* buffer = reinterpret_cast<char*>(frame.data());
    const int size = static_cast<int>(frame.size());
    ASSERT_TRUE(Movra4_ConvertToJpegFile(buffer, size, w, h, MOVRA4_T_YV12, path.c_str()));

    const std::string jpeg = kelotest::ReadFileBytes(path);
    ASSERT_GT(jpeg.size(), 2u);
    // A JPEG file begins with the start of image marker, the bytes FF D8. The casts to uint8_t are
    // needed because char may be signed, and FF would then compare as -1.
    EXPECT_EQ(static_cast<uint8_t>(jpeg[0]), 0xFF);
    EXPECT_EQ(static_cast<uint8_t>(jpeg[1]), 0xD8);
    kelomedia::CJpegCodec codec;
    std::vector<uint8_t> decoded;
    int dw = 0, dh = 0;
    ASSERT_TRUE(codec.DecodeToYv12(reinterpret_cast<const uint8_t*>(jpeg.data()), jpeg.size(), &decoded, &dw, &dh));
    ASSERT_EQ(dw, w);
    ASSERT_EQ(dh, h);
    double diff = 0;
    // The first w * h bytes of YV12 are the brightness plane, so colour is left out of this
    // comparison. JPEG loses detail, hence a mean difference below 3 of 255 levels instead of
    // equal bytes.
    for (int i = 0; i < w * h; ++i) {
        diff += std::abs(static_cast<int>(decoded[static_cast<size_t>(i)]) -
                         static_cast<int>(frame[static_cast<size_t>(i)]));
    }
    EXPECT_LT(diff / (w * h), 3.0);
    uint32_t id = 0;
    // The marker has to survive the lossy round trip, which ties the file to this camera's frame
    // and not just to one of similar brightness.
    ASSERT_TRUE(kelomedia::ReadCameraMarker(decoded.data(), dw, dh, dw, &id));
    EXPECT_EQ(id, stream.cameraId);

    // What cannot be a displayed frame is refused and writes nothing.
    const std::string other = dir.File("bad.jpg");
    EXPECT_FALSE(Movra4_ConvertToJpegFile(buffer, size, w, h, 7, other.c_str()));
    // One byte short of what the width, height and type require.
    EXPECT_FALSE(Movra4_ConvertToJpegFile(buffer, size - 1, w, h, MOVRA4_T_YV12, other.c_str()));
    EXPECT_FALSE(Movra4_ConvertToJpegFile(buffer, size, w, h, MOVRA4_T_YV12, ""));
    EXPECT_FALSE(Movra4_ConvertToJpegFile(buffer, size, w, h, MOVRA4_T_YV12, dir.File("no/such/dir.jpg").c_str()));
    // Covers the two calls that were given this path, the wrong type and the short buffer: they
    // must be refused before the file is created.
    EXPECT_FALSE(kelotest::FileExists(other));
}

// Stop called from another thread has to wait for a callback that is running. The hook holds the
// third callback open until the stop has begun, and the shared counter records which of the two
// finished first.
TEST_F(MovraPlayer, NoDisplayCallbackAfterStopReturns) {
    const SMediaTestStream stream = MakeMediaTestStream("SN-STOP", 1, 160, 90, 25, 50, kStartMs);
    CPortHolder port;
    const int p = port.Get();
    CDisplayRecorder shown(p);
    // The third callback lasts until the stop has begun (the port no longer
    // plays), so the stop lands inside it.
    CLatch entered;
    std::atomic<int> order{0};
    std::atomic<int> callbackLeft{0};
    shown.SetHook([&]() {
        // The hook runs before the frame is counted, so a count of 2 means this is the third
        // callback.
        if (shown.Count() != 2) {
            return;
        }
        entered.Raise();
        // Resuming succeeds as long as the port plays and fails once Stop has taken that state
        // away. The loop thus ends by itself, but only if Stop gives up the playing state before
        // it waits for the callback.
        while (Movra4_Pause(p, 0)) {
            std::this_thread::yield();
        }
        callbackLeft = ++order;
    });
    OpenStreamPort(p, stream, MOVRA4_STREAM_REALTIME);
    ASSERT_TRUE(Movra4_Play(p, 0));
    ASSERT_TRUE(FeedAll(p, stream));
    StepClock(kFrameMs);
    ASSERT_EQ(shown.Count(), 2);
    // Makes the third frame due. Its callback cannot end before the Stop further down, so the test
    // waits for the latch here and not for the player to come to rest.
    simctl::AdvanceTime(kFrameMs);
    entered.Wait();
    ASSERT_TRUE(Movra4_Stop(p));
    const int stopReturned = ++order;
    // Needed beside the order check: if Stop returned with the callback still inside, callbackLeft
    // would still be 0 and the comparison with 1 would hold anyway. In the right order the values
    // are 1 and 2.
    EXPECT_FALSE(shown.InCallback());
    EXPECT_LT(callbackLeft, stopReturned);
    const int atStop = shown.Count();
    StepClockBy(5, kFrameMs);
    EXPECT_EQ(shown.Count(), atStop);
}

// Taking the callback away while the port plays gives the same promise as Stop: when the call
// returns, the old callback is neither running nor called again, so its owner may go away.
TEST_F(MovraPlayer, RemovingTheDisplayCallbackWaitsForTheOneRunning) {
    const SMediaTestStream stream = MakeMediaTestStream("SN-CB", 1, 160, 90, 25, 20, kStartMs);
    CPortHolder port;
    CDisplayRecorder shown(port.Get());
    CLatch entered, removing;
    std::atomic<int> order{0};
    std::atomic<int> callbackLeft{0};
    shown.SetHook([&]() {
        // Only the first callback is held; later ones pass straight through.
        if (entered.Raised()) {
            return;
        }
        entered.Raise();
        removing.Wait();
        // Give the removal every chance to overtake a callback it should
        // wait for.
        for (int i = 0; i < 1000; ++i) {
            std::this_thread::yield();
        }
        callbackLeft = ++order;
    });
    OpenStreamPort(port.Get(), stream, MOVRA4_STREAM_REALTIME);
    ASSERT_TRUE(Movra4_Play(port.Get(), 0));
    ASSERT_TRUE(FeedAll(port.Get(), stream));
    // No clock step is needed, since the first frame is shown as soon as it is decoded. The
    // removal is announced just before the call, while the callback is certain to be running.
    entered.Wait();
    removing.Raise();
    ASSERT_TRUE(Movra4_SetDisplayCallBack(port.Get(), nullptr));
    const int removed = ++order;
    EXPECT_FALSE(shown.InCallback());
    EXPECT_LT(callbackLeft, removed);
    const int after = shown.Count();
    StepClockBy(5, kFrameMs);
    EXPECT_EQ(shown.Count(), after);
}

// What the file end callback leaves behind. The fields are atomic because the player's thread
// writes them while the test's thread reads.
struct SFileEndLog {
    std::atomic<int> calls{0};
    std::atomic<int> port{0};
};

void MovraTestFileEnd(int port, void* user) {
    auto* log = static_cast<SFileEndLog*>(user);
    // The port is stored before the count goes up, so whoever sees a count of 1 also sees the port
    // that belongs to it.
    log->port = port;
    ++log->calls;
}

// Plays 50 frames from a file with damage in it, checks that the end is reported once, together
// with the last frame, and then seeks back. After the end the port still counts as playing, which
// is why pause, seek and single step work without another Play.
TEST_F(MovraPlayer, FilePlaysToItsEndAndReportsItsTimes) {
    kelotest::TestDir dir;
    const SMediaTestStream stream = MakeMediaTestStream("SN-FILE", 3, 160, 90, 25, 50, kStartMs);
    std::vector<uint8_t> bytes = stream.Joined();
    // A damaged stretch in the middle is skipped, not fatal.
    const std::vector<uint8_t> junk(333, 0x5C);
    // Finds the start of packet 20: 40 bytes of header plus the sizes of packets 0 to 19. The junk
    // goes exactly between two packets, so no real frame is damaged and all 50 must still be
    // shown.
    size_t middle = 40;
    for (size_t i = 0; i < 20; ++i) {
        middle += stream.packets[i].size();
    }
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(middle), junk.begin(), junk.end());
    const std::string path = dir.File("clip.mp4");
    ASSERT_TRUE(kelotest::WriteFileBytes(path, std::string(bytes.begin(), bytes.end())));

    CPortHolder port;
    CDisplayRecorder shown(port.Get());
    SFileEndLog end;
    ASSERT_TRUE(Movra4_OpenFile(port.Get(), path.c_str()));
    unsigned begin = 0, last = 0, reserved = 1;
    ASSERT_TRUE(Movra4_GetFileTimeEx(port.Get(), &begin, &last, &reserved));
    EXPECT_EQ(begin, stream.osd.front());
    EXPECT_EQ(last, stream.osd.back());
    // 50 frames at 25 a second last 2 seconds.
    EXPECT_EQ(Movra4_GetFileTime(port.Get()), 2u);
    ASSERT_TRUE(Movra4_SetFileEndCallback(port.Get(), &MovraTestFileEnd, &end));
    ASSERT_TRUE(Movra4_SetDisplayCallBack(port.Get(), &CDisplayRecorder::Callback));
    // A port that has a file open takes no fed data, and the mode error tells this apart from a
    // port with nothing open.
    EXPECT_FALSE(Movra4_InputData(port.Get(), bytes.data(), 10));
    EXPECT_EQ(Movra4_GetLastError(port.Get()), static_cast<unsigned>(MOVRA4_ERR_MODE));
    ASSERT_TRUE(Movra4_Play(port.Get(), 0));
    // 1 + 48 = 49 frames, one short of the end. The next step shows the last frame and must report
    // the end with it.
    StepClockBy(48, kFrameMs);
    EXPECT_EQ(shown.Count(), 49);
    EXPECT_EQ(end.calls, 0);
    StepClock(kFrameMs);
    EXPECT_EQ(shown.Count(), 50);
    EXPECT_EQ(end.calls, 1);
    EXPECT_EQ(end.port, port.Get());
    EXPECT_FLOAT_EQ(Movra4_GetPlayPos(port.Get()), 1.0f);
    // The end must not be reported again while the port stays at it.
    StepClockBy(5, kFrameMs);
    EXPECT_EQ(end.calls, 1);

    // Back to the middle: the next frame shown is the key frame before it.
    ASSERT_TRUE(Movra4_Pause(port.Get(), 1));
    ASSERT_TRUE(Movra4_SetPlayPos(port.Get(), 0.5f));
    ASSERT_TRUE(Movra4_OneByOne(port.Get()));
    simctl::WaitIdle();
    ASSERT_EQ(shown.Count(), 51);
    // Half of 50 frames is frame 25. Key frames come every 10 frames, so decoding has to go back
    // to frame 20, whose stamp is 20 * 40 = 800.
    EXPECT_EQ(shown.Stamps().back(), 800);
    EXPECT_FALSE(Movra4_SetPlayPos(port.Get(), 1.5f));
    EXPECT_TRUE(Movra4_Stop(port.Get()));
    EXPECT_TRUE(Movra4_CloseFile(port.Get()));
}

// A player that stops the port from the display callback of the file's last
// frame has stopped it: the end of the file is not reported afterwards.
TEST_F(MovraPlayer, StoppingFromTheLastFramesCallbackSilencesTheFileEnd) {
    kelotest::TestDir dir;
    const SMediaTestStream stream = MakeMediaTestStream("SN-LASTSTOP", 1, 160, 90, 25, 5, kStartMs);
    const std::vector<uint8_t> bytes = stream.Joined();
    const std::string path = dir.File("short.mp4");
    ASSERT_TRUE(kelotest::WriteFileBytes(path, std::string(bytes.begin(), bytes.end())));

    CPortHolder port;
    CDisplayRecorder shown(port.Get());
    SFileEndLog end;
    const int portId = port.Get();
    shown.SetHook([&shown, portId]() {
        // Stops from inside the callback, on the player's own thread, so Stop cannot wait there
        // for the callback to finish.
        if (shown.Count() == 4) {  // the hook runs before the fifth frame is counted
            Movra4_Stop(portId);
        }
    });
    ASSERT_TRUE(Movra4_OpenFile(portId, path.c_str()));
    ASSERT_TRUE(Movra4_SetFileEndCallback(portId, &MovraTestFileEnd, &end));
    ASSERT_TRUE(Movra4_SetDisplayCallBack(portId, &CDisplayRecorder::Callback));
    ASSERT_TRUE(Movra4_Play(portId, 0));
    StepClockBy(4, kFrameMs);
    // The last frame still counts as shown, as its callback runs to the end after the stop.
    ASSERT_EQ(shown.Count(), 5);
    StepClockBy(5, kFrameMs);
    EXPECT_EQ(end.calls, 0);
    EXPECT_EQ(shown.Count(), 5);
    EXPECT_TRUE(Movra4_CloseFile(portId));
}

// Whether every worker of the simulated world comes to rest; the report
// names those that never did.
bool WorldComesToRest(std::string* report) {
    // The wait is limited, so a worker wrongly counted as busy makes the test fail with its name
    // in the report and does not hang the run.
    return ZUL_Workers_WaitIdle(ZUL_WORKER_SIMULATED, kelotest::kWorkerHangGuardMs, report);
}

// Data fed to a port that does not play, or a seek on it, waits for the
// next Play: no thread is there to take it, so none may be counted at work.
TEST_F(MovraPlayer, WorkHandedToAPortThatDoesNotPlayLeavesTheWorldAtRest) {
    kelotest::TestDir dir;
    const SMediaTestStream stream = MakeMediaTestStream("SN-IDLE", 1, 160, 90, 25, 3, kStartMs);
    const std::vector<uint8_t> bytes = stream.Joined();
    const std::string path = dir.File("idle.mp4");
    ASSERT_TRUE(kelotest::WriteFileBytes(path, std::string(bytes.begin(), bytes.end())));
    // `file` chooses between an opened file and a fed stream; `playedBefore` puts a play and a
    // stop in front of the hand-over.
    const struct {
        const char* name;
        bool file;
        bool playedBefore;
    } cases[] = {
        {"a stream fed before its first play", false, false},
        {"a stream fed after a stop", false, true},
        {"a file sought after a stop", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPortHolder port;
        const int p = port.Get();
        CDisplayRecorder shown(p);
        if (c.file) {
            ASSERT_TRUE(Movra4_OpenFile(p, path.c_str()));
            ASSERT_TRUE(Movra4_SetDisplayCallBack(p, &CDisplayRecorder::Callback));
        } else {
            OpenStreamPort(p, stream, MOVRA4_STREAM_REALTIME);
        }
        if (c.playedBefore) {
            ASSERT_TRUE(Movra4_Play(p, 0));
            simctl::WaitIdle();
            ASSERT_TRUE(Movra4_Stop(p));
        }
        // Differs between the cases: the file already showed its first frame in the earlier play,
        // so it starts from 1, while both streams had no data yet and start from 0. Hence the
        // check below is for one more frame, not for a fixed count.
        const int before = shown.Count();
        if (c.file) {
            // A seek is the file's counterpart to feeding: it leaves work for a thread that does
            // not exist until the next Play.
            ASSERT_TRUE(Movra4_SetPlayPos(p, 0.0f));
        } else {
            ASSERT_TRUE(FeedAll(p, stream));
        }
        std::string report;
        EXPECT_TRUE(WorldComesToRest(&report)) << report;

        // What it was handed is there for the next play.
        ASSERT_TRUE(Movra4_Play(p, 0));
        simctl::WaitIdle();
        EXPECT_EQ(shown.Count(), before + 1);
        EXPECT_TRUE(Movra4_Stop(p));
        EXPECT_TRUE(c.file ? Movra4_CloseFile(p) : Movra4_CloseStream(p));
        EXPECT_TRUE(WorldComesToRest(&report)) << report;
    }
}

// A thread stopped from its own display callback runs that callback out
// beside the thread of the next Play. Its waits there (here for a lock held
// by another thread, which marks it busy when let go) are its own: once it
// has ended, the next thread resting counts as the port at rest.
TEST_F(MovraPlayer, AThreadStoppedFromItsCallbackLeavesTheNextThreadResting) {
    // Key frames only at the start: the next thread finds none in what is
    // left and waits for data.
    const SMediaTestStream stream = MakeMediaTestStream("SN-OVERLAP", 1, 160, 90, 25, 3, kStartMs);
    CPortHolder port;
    const int p = port.Get();
    CDisplayRecorder shown(p);
    ZUL_CountedRecursiveMutex held;
    // Taken by the test's thread before play starts, so the hook is sure to block on it.
    std::unique_lock<ZUL_CountedRecursiveMutex> hold(held);
    CLatch stopped;
    shown.SetHook([&]() {
        // Keeps a later callback, if one came, from stopping the port a second time.
        if (stopped.Raised()) {
            return;
        }
        // Called on the thread that is being stopped. It has to return without waiting for this
        // callback, or the latch below would never be raised.
        Movra4_Stop(p);
        stopped.Raise();
        const std::lock_guard<ZUL_CountedRecursiveMutex> letGo(held);
    });
    OpenStreamPort(p, stream, MOVRA4_STREAM_REALTIME);
    ASSERT_TRUE(Movra4_Play(p, 0));
    ASSERT_TRUE(FeedAll(p, stream));
    stopped.Wait();
    simctl::WaitIdle();  // the stopped thread waits for the lock
    // Starts a second thread while the first is still inside its callback. Frame 0, the only key
    // frame, is already used up, so the new thread passes over the two P frames left and shows
    // nothing.
    ASSERT_TRUE(Movra4_Play(p, 0));
    simctl::WaitIdle();  // the new thread waits for data
    // Lets the first thread finish. Its wake-up marks it busy, and the port is only at rest if
    // that mark goes away with the thread and is not left on its successor.
    hold.unlock();
    std::string report;
    EXPECT_TRUE(WorldComesToRest(&report)) << report;
    // The single frame is the one whose callback stopped the port.
    EXPECT_EQ(shown.Count(), 1);

    EXPECT_TRUE(Movra4_Stop(p));
    EXPECT_TRUE(Movra4_CloseStream(p));
}

// Two failures with errors of their own: a path where nothing exists, and a file that can be read
// but does not begin with a stream header. The port stays usable, as both are tried on the same
// one.
TEST_F(MovraPlayer, FilesThatCannotBePlayedAreRefused) {
    kelotest::TestDir dir;
    const std::string noHeader = dir.File("raw.bin");
    ASSERT_TRUE(kelotest::WriteFileBytes(noHeader, std::string(1000, 'x')));
    CPortHolder port;
    const struct {
        std::string path;
        unsigned error;
    } cases[] = {{dir.File("missing.mp4"), MOVRA4_ERR_OPEN_FILE}, {noHeader, MOVRA4_ERR_HEADER}};
    for (const auto& c : cases) {
        EXPECT_FALSE(Movra4_OpenFile(port.Get(), c.path.c_str())) << c.path;
        EXPECT_EQ(Movra4_GetLastError(port.Get()), c.error) << c.path;
    }
}

TEST_F(MovraPlayer, CallsOutOfOrderOrOutOfRangeFailWithTheirReason) {
    const SMediaTestStream stream = MakeMediaTestStream("SN-ERR", 1, 160, 90, 25, 2, kStartMs);
    CPortHolder port;
    const int p = port.Get();
    std::vector<uint8_t> badHeader = stream.header;
    // The length stays at 40 bytes, so this header is refused for its content, while the 39 byte
    // case is refused for its length.
    badHeader[0] = 0;
    const MOVRA4_RECT inverted = {100, 10, 50, 20};
    // The calls run in the loop below, with nothing open on the port. A case that opened a stream
    // by mistake would change the error the later ones get, so the order matters if cases are
    // added.
    const struct {
        const char* what;
        std::function<int()> call;
        unsigned error;
    } cases[] = {
        {"play with nothing open", [&]() { return Movra4_Play(p, 0); }, MOVRA4_ERR_ORDER},
        {"pause while stopped", [&]() { return Movra4_Pause(p, 1); }, MOVRA4_ERR_ORDER},
        {"unknown header", [&]() { return Movra4_OpenStream(p, badHeader.data(), 40, 0x200000); }, MOVRA4_ERR_HEADER},
        {"short header", [&]() { return Movra4_OpenStream(p, stream.header.data(), 39, 0x200000); }, MOVRA4_ERR_HEADER},
        {"input with nothing open", [&]() { return Movra4_InputData(p, stream.header.data(), 4); }, MOVRA4_ERR_ORDER},
        {"three B frames", [&]() { return Movra4_ThrowBFrameNum(p, 3); }, MOVRA4_ERR_PARAMETER},
        {"no display frames", [&]() { return Movra4_SetDisplayBuf(p, 0); }, MOVRA4_ERR_PARAMETER},
        {"open mode 2", [&]() { return Movra4_SetStreamOpenMode(p, 2); }, MOVRA4_ERR_PARAMETER},
        {"private data kind 3", [&]() { return Movra4_RenderPrivateData(p, 3, 1); }, MOVRA4_ERR_PARAMETER},
        {"inverted region", [&]() { return Movra4_SetDisplayRegion(p, 0, &inverted, 0, 1); }, MOVRA4_ERR_PARAMETER},
        {"region 1", [&]() { return Movra4_SetDisplayRegion(p, 1, nullptr, 0, 1); }, MOVRA4_ERR_PARAMETER},
        {"picture size of nothing",
         [&]() {
             int w, h;
             return Movra4_GetPictureSize(p, &w, &h);
         },
         MOVRA4_ERR_ORDER},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.call(), 0) << c.what;
        // The error is read straight after its call, since the next call on the port may replace
        // it.
        EXPECT_EQ(Movra4_GetLastError(p), c.error) << c.what;
    }
    ASSERT_TRUE(Movra4_OpenStream(p, stream.header.data(), 40, 0x200000));
    EXPECT_FALSE(Movra4_OpenStream(p, stream.header.data(), 40, 0x200000));  // already open
    EXPECT_EQ(Movra4_GetLastError(p), static_cast<unsigned>(MOVRA4_ERR_ORDER));
    // Half the 160 x 90 picture in each direction. For region 0 a null rectangle is accepted as
    // well, unlike for region 1 in the table above.
    const MOVRA4_RECT half = {0, 0, 80, 45};
    EXPECT_TRUE(Movra4_SetDisplayRegion(p, 0, &half, 0, 1));
    EXPECT_TRUE(Movra4_SetDisplayRegion(p, 0, nullptr, 0, 1));
    int w = 0, h = 0;
    EXPECT_TRUE(Movra4_GetPictureSize(p, &w, &h));  // from the header until a frame is shown
    EXPECT_EQ(w, 160);
    EXPECT_EQ(h, 90);
    EXPECT_FALSE(Movra4_Play(-1, 0));
    // A call with an invalid port leaves its reason under port -1, as does a failed attempt to
    // reserve one.
    EXPECT_EQ(Movra4_GetLastError(-1), static_cast<unsigned>(MOVRA4_ERR_INVALID_PORT));
}

// Takes every free port, checks the numbers are distinct and gives them back, since other tests in
// the same process need them.
TEST(MovraPorts, PortsStartAtOneAndRunOut) {
    std::vector<int> ports;
    int port = 0;
    while (Movra4_GetPort(&port)) {
        ASSERT_GE(port, 1);
        ports.push_back(port);
        // Ends the loop if the supply never runs out.
        ASSERT_LE(ports.size(), 4096u);
    }
    EXPECT_GE(ports.size(), 256u);
    EXPECT_EQ(Movra4_GetLastError(-1), static_cast<unsigned>(MOVRA4_ERR_NO_PORT));
    std::sort(ports.begin(), ports.end());
    // After sorting, equal numbers would be neighbours, so finding no equal pair means no port was
    // given out twice.
    EXPECT_EQ(std::adjacent_find(ports.begin(), ports.end()), ports.end());
    for (int p : ports) {
        EXPECT_TRUE(Movra4_FreePort(p));
    }
    // Already freed above, so a second free has to fail; 0 is not a port at all.
    EXPECT_FALSE(Movra4_FreePort(ports.front()));
    EXPECT_FALSE(Movra4_FreePort(0));
}

// Sound belongs to one port at a time, so playing it on b takes it from a without a stop. The
// volume is kept per port and can be set whether or not the port is the one sounding.
TEST(MovraSound, OnePortSoundsAtATimeAndEachKeepsItsVolume) {
    const SMediaTestStream stream = MakeMediaTestStream("SN-SND", 1, 160, 90, 25, 2, kStartMs);
    CPortHolder a, b;
    EXPECT_FALSE(Movra4_PlaySound(a.Get()));  // nothing open
    EXPECT_EQ(Movra4_GetLastError(a.Get()), static_cast<unsigned>(MOVRA4_ERR_ORDER));
    ASSERT_TRUE(Movra4_OpenStream(a.Get(), stream.header.data(), 40, 0x200000));
    ASSERT_TRUE(Movra4_OpenStream(b.Get(), stream.header.data(), 40, 0x200000));
    EXPECT_TRUE(Movra4_PlaySound(a.Get()));
    EXPECT_EQ(Movra4_GetSoundPort(), a.Get());
    EXPECT_TRUE(Movra4_PlaySound(b.Get()));
    EXPECT_EQ(Movra4_GetSoundPort(), b.Get());
    EXPECT_TRUE(Movra4_SetVolume(b.Get(), 1234));
    EXPECT_EQ(Movra4_GetVolume(b.Get()), 1234);
    // Full volume, the value a port has until it is set; changing b must not touch it.
    EXPECT_EQ(Movra4_GetVolume(a.Get()), 0x7FFF);
    EXPECT_FALSE(Movra4_SetVolume(-1, 5));
    EXPECT_TRUE(Movra4_StopSound());
    EXPECT_EQ(Movra4_GetSoundPort(), -1);
}

// Takes a PTZ view of a fisheye picture through its life: reserve, aim, find by point, drag,
// capture, scan and delete. The panorama view beside it shows which of these calls are refused for
// a view that is not PTZ.
TEST_F(MovraFisheye, PtzViewsMoveZoomAndAreFoundByPoint) {
    const SMediaTestStream stream = MakeMediaTestStream("SN-FISH", 1, 320, 320, 25, 10, kStartMs, 10, 0, true);
    CPortHolder port;
    const int p = port.Get();
    CDisplayRecorder shown(p);
    unsigned sub = 0;
    EXPECT_FALSE(Movra4_FEC_GetPort(p, &sub, 3, MOVRA4_FEC_PTZ));  // no picture source yet
    OpenStreamPort(p, stream, MOVRA4_STREAM_REALTIME);
    ASSERT_TRUE(Movra4_Play(p, 0));
    ASSERT_TRUE(FeedAll(p, stream));
    simctl::WaitIdle();
    ASSERT_EQ(shown.Count(), 1);
    ASSERT_TRUE(Movra4_FEC_Enable(p));

    unsigned ptz = 0, panorama = 0;
    ASSERT_TRUE(Movra4_FEC_GetPort(p, &ptz, 3, MOVRA4_FEC_PTZ));
    ASSERT_TRUE(Movra4_FEC_GetPort(p, &panorama, 3, MOVRA4_FEC_PANORAMA_OFFSET));
    EXPECT_GT(ptz, 0u);
    EXPECT_NE(ptz, panorama);
    EXPECT_FALSE(Movra4_FEC_GetPort(p, &sub, 7, MOVRA4_FEC_PTZ));  // no such mounting

    tagFECParam param;
    std::memset(&param, 0, sizeof(param));
    // Only the values named by these flags are taken over. The structure is zeroed first, so the
    // one unflagged value set on purpose is easy to tell from the rest.
    param.nUpDateType = MOVRA4_FEC_UPDATE_PTZ | MOVRA4_FEC_UPDATE_ZOOM;
    param.fPTZPositionX = 0.25f;
    param.fPTZPositionY = 0.3f;
    param.fZoom = 1.0f;
    param.fWideScanOffset = 2.0f;  // not flagged: not applied
    ASSERT_TRUE(Movra4_FEC_SetParam(p, ptz, &param));
    tagFECParam back;
    ASSERT_TRUE(Movra4_FEC_GetParam(p, ptz, &back));
    EXPECT_FLOAT_EQ(back.fPTZPositionX, 0.25f);
    EXPECT_FLOAT_EQ(back.fPTZPositionY, 0.3f);
    EXPECT_FLOAT_EQ(back.fZoom, 1.0f);
    EXPECT_FLOAT_EQ(back.fWideScanOffset, 0.0f);

    unsigned found = 0;
    // The point is the centre the view was just given. At full zoom the view spans a tenth of the
    // picture, so (0.9, 0.9) further down lies well outside it.
    ASSERT_TRUE(Movra4_FEC_GetCurrentPTZPort(p, 0.25f, 0.3f, &found));
    EXPECT_EQ(found, ptz);
    EXPECT_FALSE(Movra4_FEC_GetCurrentPTZPort(p, 0.9f, 0.9f, &found));
    EXPECT_TRUE(Movra4_FEC_SetCurrentPTZPort(p, ptz));
    EXPECT_FALSE(Movra4_FEC_SetCurrentPTZPort(p, panorama));  // not a PTZ view

    // A drag right by 0.1 of the view moves the centre left by 0.1 of what
    // the view shows (a tenth of the picture at full zoom).
    const tagPTZParam origin = {0.5f, 0.5f}, start = {0.2f, 0.2f}, current = {0.3f, 0.2f};
    float x = 0, y = 0;
    // The drag goes from 0.2 to 0.3 in x and stays level in y. 0.1 of a view that shows 0.1 of the
    // picture is 0.01, so the centre moves from 0.5 to 0.49 and y stays at 0.5.
    ASSERT_TRUE(Movra4_FEC_PTZ2WindowEx(p, ptz, ptz, &origin, &start, &current, &x, &y));
    EXPECT_NEAR(x, 0.49f, 1e-5);
    EXPECT_NEAR(y, 0.5f, 1e-5);

    std::vector<unsigned char> buffer(256 * 1024);
    MOVRA4_PICTURE picture = {buffer.data(), static_cast<unsigned>(buffer.size()), 0};
    ASSERT_TRUE(Movra4_FEC_Capture(p, ptz, 1, &picture));
    kelomedia::CJpegCodec codec;
    int cw = 0, ch = 0;
    ASSERT_TRUE(codec.ReadSize(buffer.data(), picture.nPicSize, &cw, &ch));
    EXPECT_EQ(cw, 32);  // a tenth of 320 at full zoom
    EXPECT_EQ(ch, 32);

    EXPECT_TRUE(Movra4_FEC_Scan(p, ptz, 5, &x, &y, 3));
    EXPECT_FALSE(Movra4_FEC_Scan(p, panorama, 5, &x, &y, 3));
    ASSERT_TRUE(Movra4_FEC_DelPort(p, ptz));
    // A deleted view is gone at once, and its old number gives the not found error.
    EXPECT_FALSE(Movra4_FEC_GetParam(p, ptz, &back));
    EXPECT_EQ(Movra4_GetLastError(p), static_cast<unsigned>(MOVRA4_ERR_NOT_FOUND));
    EXPECT_TRUE(Movra4_FEC_Disable(p));
}

// A frame of 8 x 8 blocks of 80 x 45 pixels, each of its own colour, as a
// decoder hands it over (YV12).
std::vector<uint8_t> MovraBlockFrame() {
    QImage blocks(640, 360, QImage::Format_RGB32);
    QPainter painter(&blocks);
    for (int by = 0; by < 8; ++by) {
        for (int bx = 0; bx < 8; ++bx) {
            // Neighbouring blocks differ by 30 in red or green, far more than the tolerance of
            // MovraNearColour, so a sample from the wrong block is noticed. Block (7, 7), for
            // example, is (210, 210, 60).
            painter.fillRect(bx * 80, by * 45, 80, 45, QColor(bx * 30, by * 30, 200 - by * 20));
        }
    }
    // Painting has to be finished before the pixels are read for encoding.
    painter.end();
    kelomedia::CJpegCodec codec;
    std::vector<uint8_t> jpeg, yv12;
    int w = 0, h = 0;
    // The codec makes YV12 by decoding a JPEG, so the picture is encoded first. The row length
    // comes from QImage, which may pad its rows.
    EXPECT_TRUE(codec.EncodeBgrx(blocks.constBits(), 640, 360, blocks.bytesPerLine(), 95, &jpeg));
    EXPECT_TRUE(codec.DecodeToYv12(jpeg.data(), jpeg.size(), &yv12, &w, &h));
    return yv12;
}

// Allows 4 levels in each of red, green and blue, for the rounding of scaling and colour
// conversion. Alpha is not compared.
bool MovraNearColour(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 4 && std::abs(qGreen(a) - qGreen(b)) <= 4 &&
           std::abs(qBlue(a) - qBlue(b)) <= 4;
}

// On each axis the picture made is the smaller of the window and the shown part rounded out to
// pixels. A 640 x 360 picture in an 800 x 200 window thus becomes 640 x 200. `drawn` is the area
// of that picture which holds the part asked for.
TEST(MovraWindowPicture, AWindowMakesPixelsOfThePartItShowsAtNoMoreThanItHas) {
    const std::vector<uint8_t> yv12 = MovraBlockFrame();
    ASSERT_EQ(yv12.size(), kelomedia::CJpegCodec::Yv12Size(640, 360));
    QImage whole(640, 360, QImage::Format_RGB32);
    kelomedia::CJpegCodec codec;
    ASSERT_TRUE(codec.Yv12ToBgrx(yv12.data(), 640, 360, whole.bits(), whole.bytesPerLine()));
    struct SCase {
        const char* what;
        QRectF source;
        QSize window;
        QSize made;
        QRectF drawn;
    };
    // In YV12 a colour sample covers 2 x 2 pixels, so an unscaled part starts at an even pixel.
    // From (161, 91) the cut begins at (160, 90) and ends at (241, 136): 81 x 46 pixels, with the
    // wanted part at (1, 1). The view of fractions starts at (10, 20) and ends at (111, 81), which
    // gives 101 x 61.
    const SCase cases[] = {
        {"a cell of an 8 x 8 grid", QRectF(0, 0, 640, 360), QSize(160, 120), QSize(160, 120), QRectF(0, 0, 160, 120)},
        {"a window larger than the picture", QRectF(0, 0, 640, 360), QSize(1280, 720), QSize(640, 360),
         QRectF(0, 0, 640, 360)},
        {"a zoomed part smaller than the window", QRectF(160, 90, 80, 45), QSize(320, 180), QSize(80, 45),
         QRectF(0, 0, 80, 45)},
        {"a zoomed part from an odd pixel", QRectF(161, 91, 80, 45), QSize(320, 180), QSize(81, 46),
         QRectF(1, 1, 80, 45)},
        {"a view of fractions of pixels", QRectF(10.5, 20.25, 100, 60), QSize(1000, 1000), QSize(101, 61),
         QRectF(0.5, 0.25, 100, 60)},
        {"a wide and low window", QRectF(0, 0, 640, 360), QSize(800, 200), QSize(640, 200), QRectF(0, 0, 640, 200)},
        {"a zoomed part larger than the window", QRectF(320, 180, 320, 180), QSize(160, 90), QSize(160, 90),
         QRectF(0, 0, 160, 90)},
        {"an odd window", QRectF(0, 0, 640, 360), QSize(157, 89), QSize(157, 89), QRectF(0, 0, 157, 89)},
    };
    for (const SCase& c : cases) {
        QRectF drawn;
        const QImage picture = simctl::PaintedPicture(yv12, 640, 360, c.source, c.window, &drawn);
        EXPECT_EQ(picture.size(), c.made) << c.what;
        EXPECT_EQ(drawn, c.drawn) << c.what;
        // With a wrong size or area the sample points below could lie outside the picture, so the
        // colours are not looked at.
        if (picture.size() != c.made || drawn != c.drawn) {
            continue;
        }
        // Each block the part shows is where the drawn part puts it, in the
        // colour the whole frame has there.
        int blocks = 0;
        for (int by = 0; by < 8; ++by) {
            for (int bx = 0; bx < 8; ++bx) {
                const QPointF centre(bx * 80 + 40, by * 45 + 22);
                // Only blocks whose centre is at least 4 pixels inside the shown part are
                // compared, away from edges that scaling may blend.
                if (!c.source.adjusted(4, 4, -4, -4).contains(centre)) {
                    continue;
                }
                // Maps a block's centre from the whole frame into the picture. For the part from
                // an odd pixel, block (2, 2) has its centre at (200, 112): x is 1 + (200 - 161) =
                // 40 and y is 1 + (112 - 91) = 22.
                const QPointF at(drawn.x() + (centre.x() - c.source.x()) * drawn.width() / c.source.width(),
                                 drawn.y() + (centre.y() - c.source.y()) * drawn.height() / c.source.height());
                EXPECT_TRUE(MovraNearColour(picture.pixel(at.toPoint()), whole.pixel(centre.toPoint())))
                    << c.what << ", block " << bx << "," << by;
                ++blocks;
            }
        }
        // Makes sure the case compared at least one block and did not pass by skipping them all.
        EXPECT_GT(blocks, 0) << c.what;
    }
    // Starts as a non-empty rectangle, so finding it empty shows that the call reset it.
    QRectF drawn(1, 1, 1, 1);
    EXPECT_TRUE(simctl::PaintedPicture(yv12, 640, 360, QRectF(700, 0, 50, 50), QSize(100, 100), &drawn).isNull());
    EXPECT_TRUE(drawn.isEmpty()) << "a part outside the picture shows nothing";
    // A 640 x 360 picture needs 640 * 360 * 3 / 2 = 345600 bytes; the 100 given here must be
    // refused before they are read.
    EXPECT_TRUE(
        simctl::PaintedPicture(std::vector<uint8_t>(100), 640, 360, QRectF(0, 0, 640, 360), QSize(100, 100), &drawn)
            .isNull())
        << "a buffer smaller than its picture";
}

// A software rasteriser draws a frame with the painter's work and its own
// copies on top, so its windows paint without it unless a draw callback,
// which draws with OpenGL calls, needs its context.
TEST(MovraRenderWindows, OpenGlOnlyWhereItIsAtHandAndPaysOrADrawCallbackNeedsIt) {
    // "raster" and "gl" decide alone: the first wins even over a callback, the second even where
    // OpenGL is not at hand. With no choice, or one that is not known, OpenGL is used when it is
    // at hand and either is not a software rasteriser or a draw callback needs it.
    const struct {
        const char* choice;
        bool atHand, software, callback;
        bool gl;
    } cases[] = {
        {nullptr, true, false, false, true},  {nullptr, true, false, true, true},   {nullptr, true, true, false, false},
        {nullptr, true, true, true, true},    {nullptr, false, false, true, false}, {nullptr, false, true, true, false},
        {"raster", true, false, true, false}, {"gl", false, true, false, true},     {"other", true, true, false, false},
        {"other", true, false, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(simctl::RenderWindowUsesOpenGl(c.choice, c.atHand, c.software, c.callback), c.gl)
            << (c.choice ? c.choice : "unset") << " at hand " << c.atHand << " software " << c.software << " callback "
            << c.callback;
    }
}

}  // namespace kelo_movra_player_test

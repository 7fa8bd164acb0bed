/*
 * Drives simulated devices through the NET_DVR calls and checks live views, recording searches,
 * playbacks and downloads, with some streams decoded by Movra4 player ports. The fixture sets the
 * time and small picture formats, and a test then moves the clock in steps, so the number of
 * blocks that arrive can be worked out beforehand. Data travels from a stream to
 * CBlockLog::Callback, which stores a copy and can pass the block on to a player port. The tests
 * read that log after a clock step or after WaitIdle, and compare it with what simctl reports
 * about the same device. A log is handed to the SDK as a bare pointer, so it has to outlive the
 * stream that writes to it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "sim/SimTestFixture.h"
#include "CameraMarker.h"
#include "LocalTimeFields.h"
#include "sim/MediaTestStreams.h"
#include "Movra.h"
#include "StreamFormat.h"
#include "TestDir.h"
#include "Zul.h"
#include "simctl/SimMediaControl.h"
#include "simctl/SimPlayerControl.h"

namespace kelo_sim_stream_test {

using kelotest::CDisplayRecorder;
using kelotest::ClockSeconds;
using kelotest::StepClock;
using kelotest::StepClockBy;

// Has to agree with the 25 frames a second that SetUp gives format 0: 1000 / 25 = 40. With another
// rate there, one step would no longer mean one frame and the exact counts in the tests would be
// off.
const int kFrameMs = 40;  // the main stream's 25 frames a second

// Everything a data callback was given, in order.
class CBlockLog {
public:
    // Holds its own copy of the bytes, so a block can still be read, or fed to another player,
    // long after the callback has returned.
    struct SBlock {
        DWORD type;
        std::vector<uint8_t> data;
    };

    // Static because the SDK takes a plain function pointer; the log itself comes back through the
    // user pointer. Storing and feeding both happen under the lock, so a block reaches the player
    // in the same order in which it is logged.
    static void Callback(LONG handle, DWORD type, BYTE* buffer, DWORD size, void* user) {
        auto* log = static_cast<CBlockLog*>(user);
        // Raised before the lock is taken and lowered as the last act, so the flag covers the
        // whole callback. A test that reads false right after a stop knows that no call is still
        // at work on this log.
        log->m_inCallback = true;
        {
            std::lock_guard<std::mutex> lock(log->m_mutex);
            log->m_handle = handle;
            log->m_blocks.push_back(SBlock{type, std::vector<uint8_t>(buffer, buffer + size)});
            if (log->m_port > 0 && type == NET_DVR_SYSHEAD) {
                // A port given before the stream began plays from its header.
                Movra4_OpenStream(log->m_port, buffer, size, 0x200000);
                Movra4_Play(log->m_port, 0);
            } else if (log->m_port > 0) {
                // Taken for whatever is not a header. If the port was attached after the header
                // went by, this branch is the only one used, so the caller must have opened and
                // started the port by then.
                Movra4_InputData(log->m_port, buffer, size);
            }
        }
        // Counted after the block is stored and fed, so whoever sees a count of n finds at least n
        // blocks in the log. Counting earlier would let a reader look for a block that is not
        // there yet.
        ++log->m_count;
        log->m_inCallback = false;
    }

    // Also hands every block to a player port (opened and played on the
    // stream's header when that comes later).
    void FeedPort(int port) {
        // The lock keeps the port from changing in the middle of a callback. Blocks logged before
        // this call are not fed afterwards; the port sees only those that come later.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_port = port;
    }
    int Count() const { return m_count; }
    bool InCallback() const { return m_inCallback; }
    // Gives -1 until the first block has arrived, and then the handle that came with the latest
    // block.
    LONG Handle() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_handle;
    }
    // Returns a copy, so the caller can walk through the blocks without holding the lock while a
    // stream goes on writing.
    std::vector<SBlock> Blocks() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_blocks;
    }
    // Packet headers of the data blocks.
    std::vector<kelomedia::SPacketInfo> Packets() {
        // Takes no lock here because Blocks() does, and std::mutex must not be locked twice by one
        // thread. The stream header and blocks that do not parse are left out, so with the header
        // first and the rest parsing, packet i is block i + 1.
        std::vector<kelomedia::SPacketInfo> packets;
        for (const SBlock& b : Blocks()) {
            kelomedia::SPacketInfo info;
            if (b.type == NET_DVR_STREAMDATA && kelomedia::ParsePacketHeader(b.data.data(), b.data.size(), &info)) {
                packets.push_back(info);
            }
        }
        return packets;
    }

private:
    std::mutex m_mutex;
    std::vector<SBlock> m_blocks;
    // Atomic, like the flag below, so tests can poll it without the lock while a callback may be
    // holding it.
    std::atomic<int> m_count{0};
    std::atomic<bool> m_inCallback{false};
    LONG m_handle = -1;
    // Callback feeds only a port above zero, so -1 means that no player is attached.
    int m_port = -1;
};

// The devices' streams on the manual clock: frames come only as the test
// steps it (resetting the world gives the clock back to the system).
class SimStreamTest : public simtest::SimTest {
protected:
    // The base set-up comes first, then the wall time, then the formats, all before a test logs in
    // or starts a stream. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        simtest::SimTest::SetUp();
        simctl::SetTime(kelotest::kMediaTestWallMs);
        // Small pictures keep the tests quick; the format is the same.
        ASSERT_TRUE(simctl::SetVideoFormat(0, 320, 180, 25));
        // Format 1 is the sub stream. Its width of 160 against the main stream's 320 lets a test
        // tell from a decoded picture which of the two it was sent.
        ASSERT_TRUE(simctl::SetVideoFormat(1, 160, 96, 12));
    }

    // The top bit of lLinkMode asks for the sub stream. No window is set, so the data goes to the
    // log's callback alone. Returns the SDK's handle, or -1 with the reason left in
    // NET_DVR_GetLastError.
    static LONG StartLive(LONG login, LONG channel, CBlockLog* log, bool sub = false) {
        NET_DVR_CLIENTINFO info{};
        info.lChannel = channel;
        info.lLinkMode = sub ? static_cast<LONG>(0x80000000u) : 0;
        return NET_DVR_RealPlay_V30(login, &info, &CBlockLog::Callback, log, TRUE);
    }

    static NET_DVR_TIME SdkTime(time_t t) { return kelotest::ToLocalFields<NET_DVR_TIME>(t); }

    static time_t FromSdkTime(const NET_DVR_TIME& t) { return kelotest::FromLocalFields(t); }

    // A playback or download paced by a transfer limit, so that the clock
    // sets how much of it comes.
    static void LimitTransfer(LONG handle, uint32_t kbitPerSecond) {
        // The 4 is the size of the rate value in bytes. ASSERT_TRUE in a helper leaves only the
        // helper, so a test that calls it carries on after a failure here, though it is marked as
        // failed.
        ASSERT_TRUE(NET_DVR_PlayBackControl_V40(handle, NET_DVR_PLAYSETRATE, &kbitPerSecond, 4, nullptr, nullptr));
    }

    // A recording of the channel that lasts at least `seconds`, yesterday.
    static simctl::RecordSegment RecordingOf(const std::string& id, int channel, int seconds, int type = -1) {
        // Looks from 48 hours to one hour before the clock's present and takes the first match. A
        // type of -1 accepts every type. A function that returns a value cannot use ASSERT, so a
        // miss is reported with ADD_FAILURE and an empty segment goes back to the test, which runs
        // on.
        const time_t now = ClockSeconds();
        for (const auto& s : simctl::Recordings(id, channel, now - 2 * 86400, now - 3600)) {
            if (s.end - s.begin >= seconds && (type < 0 || s.type == type)) {
                return s;
            }
        }
        ADD_FAILURE() << "no recording of " << seconds << " s on " << id << " channel " << channel;
        return simctl::RecordSegment();
    }

    // The position is a percentage from 0 to 100, and -1 says the call failed. Nothing else is
    // called after the failure, so the test can still read the reason from NET_DVR_GetLastError.
    // It goes through NET_DVR_PlayBackControl_V40, so a fault injected for that name hits this
    // helper.
    static int PlaybackPosition(LONG handle) {
        DWORD position = 0;
        DWORD length = 0;
        if (!NET_DVR_PlayBackControl_V40(handle, NET_DVR_PLAYGETPOS, nullptr, 0, &position, &length)) {
            return -1;
        }
        return static_cast<int>(position);
    }
};

// The counts follow from the clock: the header and the first frame make 2, and five steps of 40 ms
// add five frames to make 7. The same five steps after the stop must add none.
TEST_F(SimStreamTest, LiveSendsTheHeaderFirstThenPacketsAndNothingAfterStop) {
    const LONG login = LoginCam();
    ASSERT_GE(login, 0);
    CBlockLog log;
    const LONG handle = StartLive(login, 1, &log);
    ASSERT_GE(handle, 0) << NET_DVR_GetLastError();
    simctl::WaitIdle();
    EXPECT_EQ(log.Count(), 2);  // the header and the first frame at once
    StepClockBy(5, kFrameMs);
    EXPECT_EQ(log.Count(), 7);  // then a frame a period
    ASSERT_TRUE(NET_DVR_StopRealPlay(handle));
    // Checked straight after the stop, since a callback still running at this point could write to
    // a log that its owner is about to destroy.
    EXPECT_FALSE(log.InCallback());
    StepClockBy(5, kFrameMs);
    EXPECT_EQ(log.Count(), 7);

    const auto blocks = log.Blocks();
    ASSERT_EQ(blocks.front().type, static_cast<DWORD>(NET_DVR_SYSHEAD));
    kelomedia::SStreamInfo header;
    ASSERT_TRUE(kelomedia::ParseStreamHeader(blocks.front().data.data(), blocks.front().data.size(), &header));
    EXPECT_EQ(blocks.front().data.size(), 40u);
    EXPECT_EQ(header.width, 320);
    EXPECT_EQ(header.height, 180);
    EXPECT_EQ(header.streamType, 0);
    // Starts at 1 because block 0 is the header; a second header anywhere later in the stream
    // would fail here.
    for (size_t i = 1; i < blocks.size(); ++i) {
        EXPECT_EQ(blocks[i].type, static_cast<DWORD>(NET_DVR_STREAMDATA)) << "block " << i;
    }
    EXPECT_EQ(log.Handle(), handle);
    const auto packets = log.Packets();
    ASSERT_FALSE(packets.empty());
    EXPECT_EQ(packets.front().type, kelomedia::FrameKey);  // a fresh connection starts decodable
    EXPECT_FALSE(NET_DVR_StopRealPlay(handle));            // already stopped
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_ORDER_ERROR));
}

// A live view's player settings: a draw function only over a window, a
// buffer only for a live handle, and the stream key kept per login with the
// log showing its length alone.
TEST_F(SimStreamTest, LiveViewDrawBufferAndKeyCalls) {
    const LONG login = LoginCam();
    ASSERT_GE(login, 0);
    CBlockLog log;
    const LONG handle = StartLive(login, 1, &log);
    ASSERT_GE(handle, 0) << NET_DVR_GetLastError();
    // A lambda without captures turns into the plain function pointer that the call takes.
    const auto draw = [](LONG, void*, DWORD) {};
    EXPECT_FALSE(NET_DVR_RigisterDrawFun(handle, draw, 7)) << "a view without a window";
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_PARAMETER_ERROR));
    EXPECT_TRUE(NET_DVR_SetPlayerBufNumber(handle, 6));
    ASSERT_TRUE(NET_DVR_StopRealPlay(handle));
    // Both calls are made while the braced list is built, in the order written, and the loop then
    // looks only at their results.
    for (const auto& refused : {NET_DVR_SetPlayerBufNumber(handle, 6), NET_DVR_RigisterDrawFun(handle, draw, 7)}) {
        EXPECT_FALSE(refused) << "a stopped view";
    }

    char key[32] = {};
    // Copies the 17 characters without the terminator; the buffer was zeroed first, so the text
    // still ends after 17. That is the length which the call log has to show.
    std::memcpy(key, "secret-stream-key", 17);
    // Empties the log so that entries 0 and 1 below are the two key calls and not the login or the
    // live view.
    simctl::ClearCallLog();
    EXPECT_TRUE(NET_DVR_SetSDKSecretKey(login, key));
    EXPECT_EQ("secret-stream-key", simctl::SdkSecretKey(login));
    // A full buffer without a zero: its 32 bytes, no more.
    std::memset(key, 'x', sizeof(key));
    EXPECT_TRUE(NET_DVR_SetSDKSecretKey(login, key));
    EXPECT_EQ(std::string(32, 'x'), simctl::SdkSecretKey(login));
    // Taken before the refused call further down, so that one cannot appear among the two entries.
    const std::vector<simctl::CallRecord> calls = simctl::CallLog();
    ASSERT_EQ(2u, calls.size());
    EXPECT_EQ("length=17", calls[0].detail);
    EXPECT_EQ("length=32", calls[1].detail);
    // A login number that this test was not given: the key is refused, and nothing is kept under
    // that number.
    EXPECT_FALSE(NET_DVR_SetSDKSecretKey(login + 100, key));
    EXPECT_EQ("", simctl::SdkSecretKey(login + 100));
    ASSERT_TRUE(NET_DVR_Logout_V30(login));
    EXPECT_EQ("", simctl::SdkSecretKey(login)) << "the key goes with the login";
}

// The clock drives everything together: the device's stream, the player's
// pace and the runtime's tick move by the same step, and without a step
// nothing more comes.
TEST_F(SimStreamTest, OneStepOfTheClockMovesTheStreamThePlayerAndTheTickTogether) {
    const LONG login = LoginCam();
    ASSERT_GE(login, 0);
    int port = -1;
    ASSERT_TRUE(Movra4_GetPort(&port));
    CDisplayRecorder shown(port);
    ASSERT_TRUE(Movra4_SetDisplayCallBack(port, &CDisplayRecorder::Callback));
    CBlockLog log;
    // Attached before the view starts, so the callback opens and plays the port on the stream's
    // own header and even the first frame is shown.
    log.FeedPort(port);
    const LONG handle = StartLive(login, 1, &log);
    ASSERT_GE(handle, 0) << NET_DVR_GetLastError();
    simctl::WaitIdle();
    // The first frame goes out and is shown at once.
    ASSERT_EQ(log.Packets().size(), 1u);
    ASSERT_EQ(shown.Count(), 1);
    // The tick and the wall time are noted at the first frame; everything after is measured from
    // here, which is why no clock step may come between.
    const uint32_t tick = ZUL_GetTimeTick();
    const int64_t wall = simctl::Now();

    // One millisecond short of the 40 ms frame period: neither the device nor the player may move
    // yet.
    simctl::AdvanceTime(39);
    simctl::WaitIdle();
    EXPECT_EQ(log.Packets().size(), 1u);
    EXPECT_EQ(shown.Count(), 1);
    // The first pass adds the missing millisecond, 39 + 1 = 40, and the other nine add 40 each.
    // That makes 400 ms in all and brings the packets from 1 to 11.
    for (int frame = 1; frame <= 10; ++frame) {
        simctl::AdvanceTime(frame == 1 ? 1 : 40);
        simctl::WaitIdle();
        EXPECT_EQ(log.Packets().size(), static_cast<size_t>(frame + 1)) << "frame " << frame;
        EXPECT_EQ(shown.Count(), frame + 1) << "frame " << frame;
    }
    EXPECT_EQ(ZUL_GetTimeTick(), tick + 400);
    EXPECT_EQ(simctl::Now(), wall + 400);
    EXPECT_EQ(simctl::DeviceClock("cam"), wall + 400);
    const auto packets = log.Packets();
    // Eleven frames have ten gaps of 40 ms between them, so the time stamps in the stream span the
    // same 400 ms as the clocks.
    EXPECT_EQ(packets.back().timestamp - packets.front().timestamp, 400u);
    EXPECT_EQ(static_cast<uint32_t>(shown.Stamps().back()), packets.back().timestamp);

    // The stream stops before its port is freed, because until then the callback may still feed
    // that port.
    ASSERT_TRUE(NET_DVR_StopRealPlay(handle));
    Movra4_Stop(port);
    Movra4_FreePort(port);

    // The same frames buffered in a player at once: it paces them itself,
    // on the same clock.
    int buffered = -1;
    ASSERT_TRUE(Movra4_GetPort(&buffered));
    CDisplayRecorder paced(buffered);
    // The header and the eleven frames caught above. The player gets them without a clock step in
    // between, so any pacing seen from here on is its own.
    const auto blocks = log.Blocks();
    // The mode is set before the stream is opened, as the port is opened in the mode it has at
    // that time.
    ASSERT_TRUE(Movra4_SetStreamOpenMode(buffered, MOVRA4_STREAM_FILE));
    ASSERT_TRUE(Movra4_OpenStream(buffered, blocks.front().data.data(), 40, 0x200000));
    ASSERT_TRUE(Movra4_SetDisplayCallBack(buffered, &CDisplayRecorder::Callback));
    for (size_t i = 1; i < blocks.size(); ++i) {
        ASSERT_TRUE(Movra4_InputData(buffered, blocks[i].data.data(), static_cast<unsigned>(blocks[i].data.size())));
    }
    ASSERT_TRUE(Movra4_Play(buffered, 0));
    simctl::WaitIdle();
    // All eleven frames are in the buffer, but only the first is due at the time of Movra4_Play;
    // the other ten each wait for their 40 ms.
    EXPECT_EQ(paced.Count(), 1);
    for (int frame = 1; frame <= 10; ++frame) {
        simctl::AdvanceTime(kFrameMs);
        simctl::WaitIdle();
        EXPECT_EQ(paced.Count(), frame + 1) << "frame " << frame;
    }
    // 400 ms from the live part and ten more steps of 40 ms make 800.
    EXPECT_EQ(ZUL_GetTimeTick(), tick + 800);
    Movra4_Stop(buffered);
    Movra4_FreePort(buffered);
}

TEST_F(SimStreamTest, LivePictureShowsTheCameraOfTheChannel) {
    const LONG nvr = LoginNvr();
    ASSERT_GE(nvr, 0);
    const uint32_t doorCamera = simctl::PictureIdentity("cam", 1);
    ASSERT_NE(doorCamera, 0u);
    EXPECT_EQ(simctl::PictureIdentity("nvr", 33), doorCamera);  // an IP channel shows its camera
    EXPECT_NE(simctl::PictureIdentity("nvr", 1), doorCamera);
    EXPECT_EQ(simctl::PictureIdentity("nvr", 35), 0u);  // unbound

    // The same camera is seen through the recorder's main and sub streams, with one of the
    // recorder's own channels between them, so a view that ignored the channel or the stream
    // choice would fail on the marker or on the width.
    const struct {
        LONG channel;
        bool sub;
        uint32_t camera;
        int width;
    } views[] = {
        {33, false, doorCamera, 320}, {1, false, simctl::PictureIdentity("nvr", 1), 320}, {33, true, doorCamera, 160}};
    for (const auto& v : views) {
        int port = -1;
        ASSERT_TRUE(Movra4_GetPort(&port));
        CDisplayRecorder shown(port);
        // Asked for before any picture is shown, since LastFrame below needs the picture itself
        // and not just the count.
        shown.KeepFrames(true);
        CBlockLog log;
        ASSERT_TRUE(Movra4_SetDisplayCallBack(port, &CDisplayRecorder::Callback));
        NET_DVR_CLIENTINFO info{};
        info.lChannel = v.channel;
        info.lLinkMode = v.sub ? static_cast<LONG>(0x80000000u) : 0;
        // The header opens the port; later blocks go to it from the callback.
        const LONG handle = NET_DVR_RealPlay_V30(nvr, &info, &CBlockLog::Callback, &log, TRUE);
        ASSERT_GE(handle, 0) << NET_DVR_GetLastError();
        simctl::WaitIdle();
        ASSERT_GE(log.Count(), 1);
        // The port is not attached yet, so the callback has only logged the header. The test opens
        // the port from that copy by hand.
        const auto header = log.Blocks().front().data;
        ASSERT_TRUE(Movra4_OpenStream(port, header.data(), 40, 0x200000));
        ASSERT_TRUE(Movra4_Play(port, 0));
        // Attached only once the port is open and playing, as the callback now just passes data
        // in. The first key frame went by before this and is not fed, so the player could not
        // decode the frames that follow without a new key frame.
        log.FeedPort(port);
        // Ask for a key frame rather than wait up to two seconds for the next.
        ASSERT_TRUE(v.sub ? NET_DVR_MakeKeyFrameSub(nvr, v.channel) : NET_DVR_MakeKeyFrame(nvr, v.channel));
        // 400 ms is ten frame periods of the main stream and more than four of the sub stream at
        // 12 a second, enough for the two pictures asked for below in either case.
        StepClockBy(4, 100);
        ASSERT_GE(shown.Count(), 2) << "channel " << v.channel;
        ASSERT_TRUE(NET_DVR_StopRealPlay(handle));
        int w = 0, h = 0;
        const std::vector<uint8_t> frame = shown.LastFrame(&w, &h);
        // The marker is the same for both streams of a camera, so it is the width that tells the
        // main view from the sub view.
        EXPECT_EQ(w, v.width);
        uint32_t id = 0;
        ASSERT_TRUE(kelomedia::ReadCameraMarker(frame.data(), w, h, w, &id)) << "channel " << v.channel;
        EXPECT_EQ(id, v.camera) << "channel " << v.channel << (v.sub ? " sub" : " main");
        Movra4_Stop(port);
        Movra4_FreePort(port);
    }
}

TEST_F(SimStreamTest, LiveViewsThatCannotBeMadeFailWithTheirReason) {
    const LONG nvr = LoginNvr();
    ASSERT_GE(nvr, 0);
    CBlockLog log;
    // All rows go through one loop and one log, so the zero count after it shows that no refused
    // view called back, not even with a header.
    const struct {
        const char* what;
        LONG login;
        LONG channel;
        bool zero;
        DWORD error;
    } cases[] = {
        {"unbound IP channel", nvr, 35, false, NET_DVR_IPCHAN_NOTALIVE},
        {"IP camera cut off", nvr, 34, false, NET_DVR_IPCHAN_NOTALIVE},
        {"no such channel", nvr, 99, false, NET_DVR_CHANNEL_ERROR},
        {"no such zero channel", nvr, 2, true, NET_DVR_CHANNEL_ERROR},
        {"unknown login", 77, 1, false, NET_DVR_USERNOTEXIST},
    };
    for (const auto& c : cases) {
        NET_DVR_CLIENTINFO info{};
        info.lChannel = c.channel;
        // The zero channel has its own start call with the same arguments. Both report failure as
        // -1, never as 0, because 0 is a valid handle in these tests.
        const LONG handle = c.zero ? NET_DVR_ZeroStartPlay(c.login, &info, &CBlockLog::Callback, &log, TRUE)
                                   : NET_DVR_RealPlay_V30(c.login, &info, &CBlockLog::Callback, &log, TRUE);
        EXPECT_EQ(handle, -1) << c.what;
        EXPECT_EQ(NET_DVR_GetLastError(), c.error) << c.what;
    }
    EXPECT_EQ(NET_DVR_RealPlay_V30(nvr, nullptr, &CBlockLog::Callback, &log, TRUE), -1);
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_PARAMETER_ERROR));
    EXPECT_EQ(log.Count(), 0);

    // The accepted counterpart to the refused zero channel 2 above: channel 1 starts, takes a key
    // frame request and stops through its own set of calls.
    NET_DVR_CLIENTINFO zero{};
    zero.lChannel = 1;
    const LONG handle = NET_DVR_ZeroStartPlay(nvr, &zero, &CBlockLog::Callback, &log, TRUE);
    ASSERT_GE(handle, 0);
    EXPECT_TRUE(NET_DVR_ZeroMakeKeyFrame(nvr, 1));
    EXPECT_TRUE(NET_DVR_ZeroStopPlay(handle));
}

TEST_F(SimStreamTest, AKeyFrameComesOnRequest) {
    const LONG login = LoginCam();
    CBlockLog log;
    const LONG handle = StartLive(login, 1, &log);
    ASSERT_GE(handle, 0);
    // The device's own key frames come every two seconds; go past the first.
    StepClockBy(5, kFrameMs);
    // One frame at the start and five from the steps make 6, indexes 0 to 5, so the requested key
    // frame must be at index 6.
    const size_t asked = log.Packets().size();
    ASSERT_EQ(asked, 6u);
    ASSERT_TRUE(NET_DVR_MakeKeyFrame(login, 1));
    StepClockBy(2, kFrameMs);
    ASSERT_TRUE(NET_DVR_StopRealPlay(handle));
    const auto packets = log.Packets();
    // Index 5 is the last frame before the request, 6 the key frame and 7 an ordinary one again.
    // At 50 frames between the device's own key frames, index 6 cannot be one of those by chance.
    ASSERT_EQ(packets.size(), asked + 2);
    EXPECT_EQ(packets[asked - 1].type, kelomedia::FrameP);
    EXPECT_EQ(packets[asked].type, kelomedia::FrameKey);  // the very next frame
    EXPECT_EQ(packets[asked + 1].type, kelomedia::FrameP);
    EXPECT_FALSE(NET_DVR_MakeKeyFrame(login, 9));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_CHANNEL_ERROR));
    EXPECT_TRUE(NET_DVR_MakeKeyFrameSub(login, 1));  // nobody watches the sub stream: nothing to do
}

TEST_F(SimStreamTest, AStalledStreamHoldsItsDataAndResumesWithAKeyFrame) {
    const LONG login = LoginCam();
    CBlockLog log;
    const LONG handle = StartLive(login, 1, &log);
    ASSERT_GE(handle, 0);
    StepClockBy(2, kFrameMs);
    ASSERT_EQ(log.Packets().size(), 3u);
    ASSERT_TRUE(simctl::StallLiveStream("cam", 1, true));
    // 400 ms would bring ten frames on a running stream; the count has to stay at 3.
    StepClockBy(10, kFrameMs);
    EXPECT_EQ(log.Packets().size(), 3u);
    EXPECT_EQ(simctl::LiveStreamCount(), 1);  // the connection stays

    ASSERT_TRUE(simctl::StallLiveStream("cam", 1, false));
    // One step after the stall ends gives exactly one packet, 4 and not 14: the frames of the
    // stalled time are dropped, not sent late. The missing frames are also why the stream has to
    // start again with a key frame.
    StepClock(kFrameMs);
    ASSERT_EQ(log.Packets().size(), 4u);
    EXPECT_EQ(log.Packets()[3].type, kelomedia::FrameKey);
    EXPECT_TRUE(NET_DVR_StopRealPlay(handle));
    EXPECT_FALSE(simctl::StallLiveStream("cam", 7, true));
}

TEST_F(SimStreamTest, PictureAdjustmentIsKeptPerLiveView) {
    const LONG login = LoginCam();
    CBlockLog log;
    const LONG handle = StartLive(login, 1, &log);
    ASSERT_GE(handle, 0);
    DWORD b = 0, c = 0, s = 0, h = 0;
    ASSERT_TRUE(NET_DVR_ClientGetVideoEffect(handle, &b, &c, &s, &h));
    EXPECT_EQ(b, 6u);
    ASSERT_TRUE(NET_DVR_ClientSetVideoEffect(handle, 1, 2, 3, 10));
    ASSERT_TRUE(NET_DVR_ClientGetVideoEffect(handle, &b, &c, &s, &h));
    // 1 + 2 + 3 + 10 = 16. The values 1 and 10 are both accepted here, while the 0 in the next
    // call is refused as a parameter error.
    EXPECT_EQ(b + c + s + h, 16u);
    EXPECT_FALSE(NET_DVR_ClientSetVideoEffect(handle, 0, 2, 3, 4));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_PARAMETER_ERROR));
    EXPECT_TRUE(NET_DVR_StopRealPlay(handle));
    // The settings belong to the view's handle, so once the view is stopped there is nothing left
    // to read.
    EXPECT_FALSE(NET_DVR_ClientGetVideoEffect(handle, &b, &c, &s, &h));
}

// Runs a search to its end; the statuses and records in order.
struct SSearchRun {
    std::vector<LONG> statuses;
    std::vector<NET_DVR_FINDDATA_V30> records;
};

// Asks for one record at a time until a status other than found or still finding comes. It does
// not close the search; that stays with the caller, who holds the handle.
SSearchRun RunSearch(LONG search) {
    SSearchRun run;
    // The limit keeps a search that never ends from hanging the test. A run cut off this way has
    // no end status in its list, so a comparison of the statuses then fails.
    for (int guard = 0; guard < 10000; ++guard) {
        NET_DVR_FINDDATA_V30 data{};
        const LONG status = NET_DVR_FindNextFile_V30(search, &data);
        // Repeats in a row are kept once: finding, found, found, no more becomes three entries.
        // The list shows the order of the phases whatever the number of records.
        if (run.statuses.empty() || run.statuses.back() != status) {
            run.statuses.push_back(status);
        }
        if (status == NET_DVR_FILE_SUCCESS) {
            run.records.push_back(data);
        } else if (status != NET_DVR_ISFINDING) {
            break;  // still finding: the device answers the next call
        }
    }
    return run;
}

TEST_F(SimStreamTest, ARecordSearchReturnsTheRecordingsThroughFindingThenFoundThenTheEnd) {
    const LONG nvr = LoginNvr();
    ASSERT_GE(nvr, 0);
    const time_t now = ClockSeconds();
    const time_t from = now - 2 * 86400, to = now - 600;
    const auto expected = simctl::Recordings("nvr", 33, from, to);
    // Makes sure that there is something to compare, and the next three checks that types 0, 1 and
    // 2 all occur; otherwise the filter on motion further down could pass on an empty result.
    ASSERT_GT(expected.size(), 10u);
    EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), [](const auto& s) { return s.type == 0; }));
    EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), [](const auto& s) { return s.type == 1; }));
    EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), [](const auto& s) { return s.type == 2; }));

    NET_DVR_FILECOND cond{};
    cond.lChannel = 33;
    cond.dwFileType = NET_DVR_RECORD_ALL;
    cond.dwIsLocked = NET_DVR_RECORD_ALL;
    cond.struStartTime = SdkTime(from);
    cond.struStopTime = SdkTime(to);
    const LONG search = NET_DVR_FindFile_V30(nvr, &cond);
    ASSERT_GE(search, 0) << NET_DVR_GetLastError();
    const SSearchRun run = RunSearch(search);
    EXPECT_TRUE(NET_DVR_FindClose_V30(search));
    ASSERT_EQ(run.statuses, (std::vector<LONG>{NET_DVR_ISFINDING, NET_DVR_FILE_SUCCESS, NET_DVR_NOMOREFILE}));
    // A fatal check, because the loop below indexes both lists with the same i.
    ASSERT_EQ(run.records.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(std::string(run.records[i].sFileName), expected[i].fileName);
        EXPECT_EQ(FromSdkTime(run.records[i].struStartTime), expected[i].begin);
        EXPECT_EQ(FromSdkTime(run.records[i].struStopTime), expected[i].end);
        EXPECT_EQ(run.records[i].dwFileSize, expected[i].size);
        EXPECT_EQ(run.records[i].byFileType, expected[i].type);
    }
    for (size_t i = 1; i < expected.size(); ++i) {
        // Equal times are allowed, so one recording may begin in the very second in which the one
        // before it ends.
        EXPECT_LE(expected[i - 1].end, expected[i].begin);  // in time order, without overlaps
    }

    // Motion recordings only.
    cond.dwFileType = 1;
    // The same channel and span with only the type changed, so the count can be checked against
    // the motion entries of the full list.
    const LONG motion = NET_DVR_FindFile_V30(nvr, &cond);
    const SSearchRun motionRun = RunSearch(motion);
    NET_DVR_FindClose_V30(motion);
    const size_t motionCount =
        static_cast<size_t>(std::count_if(expected.begin(), expected.end(), [](const auto& s) { return s.type == 1; }));
    EXPECT_EQ(motionRun.records.size(), motionCount);
    for (const auto& r : motionRun.records) {
        EXPECT_EQ(r.byFileType, 1);
    }
}

TEST_F(SimStreamTest, ARecordSearchWithoutRecordingsOrWithAFaultEndsAccordingly) {
    const LONG nvr = LoginNvr();
    const time_t now = ClockSeconds();
    NET_DVR_FILECOND cond{};
    cond.lChannel = 33;
    cond.dwFileType = NET_DVR_RECORD_ALL;
    cond.struStartTime = SdkTime(now - 40 * 86400);  // before the disks' history
    cond.struStopTime = SdkTime(now - 39 * 86400);
    LONG search = NET_DVR_FindFile_V30(nvr, &cond);
    ASSERT_GE(search, 0);
    // A search that finds nothing ends with its own status, not with the one that follows the last
    // record of a search that had some.
    EXPECT_EQ(RunSearch(search).statuses, (std::vector<LONG>{NET_DVR_ISFINDING, NET_DVR_FILE_NOFIND}));
    NET_DVR_FindClose_V30(search);

    cond.struStartTime = SdkTime(now - 86400);
    cond.struStopTime = SdkTime(now);
    search = NET_DVR_FindFile_V30(nvr, &cond);
    ASSERT_GE(search, 0);
    // The fault applies to the next call of that name only, so it is set after the search has been
    // opened and right before the call that must fail.
    simctl::FailNextCall("NET_DVR_FindNextFile_V30", NET_DVR_NETWORK_RECV_TIMEOUT);
    NET_DVR_FINDDATA_V30 data{};
    EXPECT_EQ(NET_DVR_FindNextFile_V30(search, &data), NET_DVR_FILE_EXCEPTION);
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NETWORK_RECV_TIMEOUT));
    ASSERT_TRUE(simctl::DropConnection("nvr"));
    // The same status as for the injected fault, with the last error telling the two causes apart.
    EXPECT_EQ(NET_DVR_FindNextFile_V30(search, &data), NET_DVR_FILE_EXCEPTION);
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NETWORK_FAIL_CONNECT));
    // Closing works while the device is away. The second close fails because the first has used up
    // the handle.
    EXPECT_TRUE(NET_DVR_FindClose_V30(search));
    EXPECT_FALSE(NET_DVR_FindClose_V30(search));

    // The connection has to be back first, so that the errors below come from the requests
    // themselves and not from a device that is out of reach.
    ASSERT_TRUE(simctl::RestoreConnection("nvr"));
    const struct {
        const char* what;
        LONG channel;
        time_t from, to;
        DWORD error;
    } refused[] = {
        {"no such channel", 99, now - 100, now, NET_DVR_CHANNEL_ERROR},
        {"empty span", 33, now, now, NET_DVR_TIME_INPUT_ERROR},
    };
    for (const auto& r : refused) {
        cond.lChannel = r.channel;
        cond.struStartTime = SdkTime(r.from);
        cond.struStopTime = SdkTime(r.to);
        EXPECT_EQ(NET_DVR_FindFile_V30(nvr, &cond), -1) << r.what;
        EXPECT_EQ(NET_DVR_GetLastError(), r.error) << r.what;
    }
    cond.lChannel = 33;
    // The channel is valid again, and month 13 is refused as a bad time before any search is
    // opened.
    cond.struStartTime.dwMonth = 13;
    EXPECT_EQ(NET_DVR_FindFile_V30(nvr, &cond), -1);
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_TIME_INPUT_ERROR));
}

TEST_F(SimStreamTest, PlaybackDeliversTheRecordedSpanAndReachesPositionHundred) {
    const LONG nvr = LoginNvr();
    const simctl::RecordSegment segment = RecordingOf("nvr", 33, 60);
    // A span from the middle of the recording, 20 s to 23 s after its beginning. That offset is
    // what makes the first time stamp 20 x 1000 = 20000 below.
    const time_t from = segment.begin + 20, to = segment.begin + 23;
    NET_DVR_TIME start = SdkTime(from), stop = SdkTime(to);
    const LONG handle = NET_DVR_PlayBackByTime(nvr, 33, &start, &stop, 0);
    ASSERT_GE(handle, 0) << NET_DVR_GetLastError();
    CBlockLog log;
    // Set before the start command, so the log has the stream header as its first block.
    ASSERT_TRUE(NET_DVR_SetPlayDataCallBack(handle, &CBlockLog::Callback, &log));
    StepClockBy(5, 100);
    EXPECT_EQ(log.Count(), 0);  // nothing flows before it is started
    EXPECT_EQ(PlaybackPosition(handle), 0);
    ASSERT_TRUE(NET_DVR_PlayBackControl(handle, NET_DVR_PLAYSTART, 0, nullptr));
    simctl::WaitIdle();  // unlimited, it all goes at once
    EXPECT_EQ(PlaybackPosition(handle), 100);

    const auto blocks = log.Blocks();
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks.front().type, static_cast<DWORD>(NET_DVR_SYSHEAD));
    kelomedia::SStreamInfo header;
    ASSERT_TRUE(kelomedia::ParseStreamHeader(blocks.front().data.data(), 40, &header));
    EXPECT_TRUE(header.flags & kelomedia::StreamRecorded);
    EXPECT_EQ(header.cameraId, simctl::PictureIdentity("nvr", 33));
    const auto packets = log.Packets();
    EXPECT_EQ(packets.size(), 75u);  // three seconds at 25 frames a second
    EXPECT_EQ(packets.front().osd, kelomedia::OsdFromTime(from));
    // The end of the span is not included. The last of the 75 frames lies 22.96 s into the
    // recording, and its whole second, 22, is to - 1.
    EXPECT_EQ(packets.back().osd, kelomedia::OsdFromTime(to - 1));
    EXPECT_EQ(packets.front().type, kelomedia::FrameKey);
    // Time stamps count from the start of the recorded file.
    EXPECT_EQ(packets.front().timestamp, 20000u);

    ASSERT_TRUE(NET_DVR_StopPlayBack(handle));
    EXPECT_FALSE(NET_DVR_StopPlayBack(handle));
    // The handle is refused the second time and the simulated device holds no playback any longer.
    EXPECT_EQ(simctl::PlaybackCount(), 0);
}

TEST_F(SimStreamTest, PlaybackPositionFailsOnAFaultAndWhileTheDeviceIsAway) {
    const LONG nvr = LoginNvr();
    const simctl::RecordSegment segment = RecordingOf("nvr", 33, 120);
    NET_DVR_TIME start = SdkTime(segment.begin), stop = SdkTime(segment.begin + 100);
    const LONG handle = NET_DVR_PlayBackByTime(nvr, 33, &start, &stop, 0);
    ASSERT_GE(handle, 0);
    CBlockLog log;
    ASSERT_TRUE(NET_DVR_SetPlayDataCallBack(handle, &CBlockLog::Callback, &log));
    // At 800 kbit/s about 100 kB come each second, so after the half second below the 100 s span
    // is still far from its end. Without the limit the whole span would go at once and there would
    // be no running transfer to disturb.
    LimitTransfer(handle, 800);
    ASSERT_TRUE(NET_DVR_PlayBackControl(handle, NET_DVR_PLAYSTART, 0, nullptr));
    StepClockBy(5, 100);
    ASSERT_GT(log.Count(), 5);

    // The helper asks through this very call, so its next use fails. LimitTransfer uses the same
    // call, which is why it has to come before this.
    simctl::FailNextCall("NET_DVR_PlayBackControl_V40", NET_DVR_NETWORK_RECV_TIMEOUT);
    EXPECT_EQ(PlaybackPosition(handle), -1);
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NETWORK_RECV_TIMEOUT));
    // The fault is spent, and the playback itself was not harmed by it.
    EXPECT_GE(PlaybackPosition(handle), 0);

    ASSERT_TRUE(simctl::DropConnection("nvr"));
    EXPECT_EQ(PlaybackPosition(handle), -1);
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NETWORK_FAIL_CONNECT));
    // Lets blocks already on their way arrive before the count is taken; one that came later would
    // look like data from a device that is away.
    simctl::WaitIdle();
    const int held = log.Count();
    StepClockBy(5, 100);
    EXPECT_EQ(log.Count(), held);  // nothing arrives from a device that is away
    ASSERT_TRUE(simctl::RestoreConnection("nvr"));
    EXPECT_GE(PlaybackPosition(handle), 0);
    ASSERT_TRUE(NET_DVR_StopPlayBack(handle));
}

TEST_F(SimStreamTest, PlaybackPausesAndTheRemovedCallbackIsNotCalledAgain) {
    const LONG nvr = LoginNvr();
    const simctl::RecordSegment segment = RecordingOf("nvr", 33, 120);
    NET_DVR_TIME start = SdkTime(segment.begin), stop = SdkTime(segment.begin + 100);
    const LONG handle = NET_DVR_PlayBackByTime(nvr, 33, &start, &stop, 0);
    CBlockLog log;
    ASSERT_TRUE(NET_DVR_SetPlayDataCallBack(handle, &CBlockLog::Callback, &log));
    LimitTransfer(handle, 800);
    ASSERT_TRUE(NET_DVR_PlayBackControl(handle, NET_DVR_PLAYSTART, 0, nullptr));
    StepClockBy(5, 100);
    ASSERT_GT(log.Count(), 5);
    ASSERT_TRUE(NET_DVR_PlayBackControl(handle, NET_DVR_PLAYPAUSE, 0, nullptr));
    // Blocks sent before the pause may still be on their way, so the count is taken only once all
    // is quiet.
    simctl::WaitIdle();
    const int paused = log.Count();
    StepClockBy(5, 100);
    EXPECT_EQ(log.Count(), paused);
    ASSERT_TRUE(NET_DVR_PlayBackControl(handle, NET_DVR_PLAYRESTART, 0, nullptr));
    StepClockBy(5, 100);
    ASSERT_GT(log.Count(), paused + 5);

    // A null function takes the callback away while the playback goes on. After the call returns
    // no callback may be running, and the count must stay as it is although the clock moves.
    ASSERT_TRUE(NET_DVR_SetPlayDataCallBack(handle, nullptr, nullptr));
    EXPECT_FALSE(log.InCallback());
    const int removed = log.Count();
    StepClockBy(5, 100);
    EXPECT_EQ(log.Count(), removed);

    uint32_t limit = 512;  // kbit/s
    EXPECT_TRUE(NET_DVR_PlayBackControl_V40(handle, NET_DVR_PLAYSETRATE, &limit, 4, nullptr, nullptr));
    // The size has to match the value: 4 bytes are accepted just above, 2 are refused.
    EXPECT_FALSE(NET_DVR_PlayBackControl_V40(handle, NET_DVR_PLAYSETRATE, &limit, 2, nullptr, nullptr));
    EXPECT_FALSE(NET_DVR_PlayBackControl(handle, 99, 0, nullptr));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NOSUPPORT));
    EXPECT_TRUE(NET_DVR_StopPlayBack(handle));
}

// Given a window, the SDK plays the recording itself; its player sets the
// pace, and a paused player holds the transfer without holding up a stop.
TEST_F(SimStreamTest, APlaybackIntoAWindowIsPacedByItsPlayerAndStillStops) {
    const LONG nvr = LoginNvr();
    // Needs at least 600 s of type 0, so that a span of 500 s fits and one second of play is only
    // a fifth of a percent.
    const simctl::RecordSegment segment = RecordingOf("nvr", 33, 600, 0);
    NET_DVR_TIME start = SdkTime(segment.begin), stop = SdkTime(segment.begin + 500);
    // Any value other than zero counts as a window here; with the 0 that the other tests pass, no
    // player would be there to set the pace.
    const LONG handle = NET_DVR_PlayBackByTime(nvr, 33, &start, &stop, static_cast<HWND>(1));
    ASSERT_GE(handle, 0) << NET_DVR_GetLastError();
    ASSERT_TRUE(NET_DVR_PlayBackControl(handle, NET_DVR_PLAYSTART, 0, nullptr));
    // What the player's buffer takes goes at once; then the player's pace
    // sets how much more comes.
    simctl::WaitIdle();
    const int buffered = PlaybackPosition(handle);
    // Unlike a playback without a window, this one must not run to 100 at once: the transfer stops
    // when the player's buffer is full.
    EXPECT_LT(buffered, 50);
    StepClockBy(10, 100);
    // Ten steps of 100 ms play 1 s of 500, or 0.2 percent, so the whole-number position can rise
    // by one at the most.
    EXPECT_LE(PlaybackPosition(handle), buffered + 1);  // a second more of 500
    ASSERT_TRUE(NET_DVR_PlayBackControl(handle, NET_DVR_PLAYPAUSE, 0, nullptr));
    StepClockBy(5, 100);
    // The transfer waits for room in the paused player; the stop ends it
    // without the clock moving.
    ASSERT_TRUE(NET_DVR_StopPlayBack(handle));
    EXPECT_EQ(simctl::PlaybackCount(), 0);
}

TEST_F(SimStreamTest, PlaybackOfNothingIsRefused) {
    const LONG nvr = LoginNvr();
    const time_t now = ClockSeconds();
    // An IP channel that exists but has no camera has no recordings and gives the error for a
    // missing file, while a number the recorder does not have gives a channel error.
    const struct {
        const char* what;
        LONG channel;
        time_t from, to;
        DWORD error;
    } cases[] = {
        {"before the disks' history", 33, now - 40 * 86400, now - 39 * 86400, NET_DVR_NO_SUCH_FILE},
        {"unbound IP channel", 35, now - 3600, now - 60, NET_DVR_NO_SUCH_FILE},
        {"empty span", 33, now - 60, now - 60, NET_DVR_TIME_INPUT_ERROR},
        {"no such channel", 90, now - 3600, now, NET_DVR_CHANNEL_ERROR},
    };
    for (const auto& c : cases) {
        NET_DVR_TIME start = SdkTime(c.from), stop = SdkTime(c.to);
        EXPECT_EQ(NET_DVR_PlayBackByTime(nvr, c.channel, &start, &stop, 0), -1) << c.what;
        EXPECT_EQ(NET_DVR_GetLastError(), c.error) << c.what;
    }
}

TEST_F(SimStreamTest, DownloadByNameWritesAFileThePlayerPlays) {
    // Smaller pictures than SetUp chose, since this test fetches a whole recording and decodes
    // from the file.
    ASSERT_TRUE(simctl::SetVideoFormat(0, 160, 96, 25));
    kelotest::TestDir dir;
    const LONG nvr = LoginNvr();
    const simctl::RecordSegment segment = RecordingOf("nvr", 1, 60, 1);  // a motion recording
    const std::string path = dir.File("copy.mp4");
    const LONG handle = NET_DVR_GetFileByName(nvr, segment.fileName.c_str(), path.c_str());
    ASSERT_GE(handle, 0) << NET_DVR_GetLastError();
    // The call only prepares the download; the transfer waits for the start command, as a playback
    // does.
    EXPECT_EQ(NET_DVR_GetDownloadPos(handle), 0);
    ASSERT_TRUE(NET_DVR_PlayBackControl(handle, NET_DVR_PLAYSTART, 0, nullptr));
    simctl::WaitIdle();  // unlimited, it all goes at once
    EXPECT_EQ(NET_DVR_GetDownloadPos(handle), 100);
    // The download is stopped before the player opens the copy.
    EXPECT_TRUE(NET_DVR_StopGetFile(handle));

    int port = -1;
    ASSERT_TRUE(Movra4_GetPort(&port));
    ASSERT_TRUE(Movra4_OpenFile(port, path.c_str()));
    unsigned begin = 0, end = 0, reserved = 0;
    ASSERT_TRUE(Movra4_GetFileTimeEx(port, &begin, &end, &reserved));
    EXPECT_EQ(begin, kelomedia::OsdFromTime(segment.begin));
    // The end time is that of the last frame's whole second, one before the segment's end, while
    // the length two lines down is the full difference.
    EXPECT_EQ(end, kelomedia::OsdFromTime(segment.end - 1));
    EXPECT_EQ(Movra4_GetFileTime(port), static_cast<unsigned>(segment.end - segment.begin));
    Movra4_FreePort(port);

    // Both rows fail in the opening call itself: one for a name that the recorder does not know,
    // one for a local path whose folder is not there.
    const struct {
        const char* what;
        std::string name;
        std::string path;
        DWORD error;
    } refused[] = {
        {"unknown file", "ch33_20000101_000000_C", dir.File("a.mp4"), NET_DVR_NO_SUCH_FILE},
        {"folder missing", segment.fileName, dir.File("no/such/b.mp4"), NET_DVR_CREATE_FILE_ERROR},
    };
    for (const auto& r : refused) {
        EXPECT_EQ(NET_DVR_GetFileByName(nvr, r.name.c_str(), r.path.c_str()), -1) << r.what;
        EXPECT_EQ(NET_DVR_GetLastError(), r.error) << r.what;
    }
    // A stopped handle reads as -1, which is different from the 200 that a broken transfer gives.
    EXPECT_EQ(NET_DVR_GetDownloadPos(handle), -1);  // spent
}

TEST_F(SimStreamTest, ADownloadBreaksWhenTheDeviceGoesAndAStoppedOneKeepsWhatCame) {
    kelotest::TestDir dir;
    const LONG nvr = LoginNvr();
    const simctl::RecordSegment segment = RecordingOf("nvr", 33, 600, 0);
    const std::string path = dir.File("part.mp4");
    const LONG handle = NET_DVR_GetFileByName(nvr, segment.fileName.c_str(), path.c_str());
    ASSERT_GE(handle, 0);
    // 8000 kbit/s is about 100 kB for each step of 100 ms, slow enough for the device to be cut
    // off in the middle of the file.
    LimitTransfer(handle, 8000);
    ASSERT_TRUE(NET_DVR_PlayBackControl(handle, NET_DVR_PLAYSTART, 0, nullptr));
    // Steps until one percent has come, with a limit of 100 steps or 10 s of clock time, so a
    // transfer that stands still ends in the check below and not in an endless loop.
    for (int step = 0; step < 100 && NET_DVR_GetDownloadPos(handle) < 1; ++step) {
        StepClock(100);
    }
    ASSERT_GE(NET_DVR_GetDownloadPos(handle), 1);
    // Rules out a finished copy, and also 200, the value for a broken transfer.
    ASSERT_LT(NET_DVR_GetDownloadPos(handle), 100);
    // An injected fault reads as a broken transfer, not as an unknown handle.
    simctl::FailNextCall("NET_DVR_GetDownloadPos", NET_DVR_NETWORK_RECV_TIMEOUT);
    EXPECT_EQ(NET_DVR_GetDownloadPos(handle), 200);
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NETWORK_RECV_TIMEOUT));
    // This time the connection is really gone, and the position reads the same 200 as with the
    // injected fault.
    ASSERT_TRUE(simctl::DropConnection("nvr"));
    EXPECT_EQ(NET_DVR_GetDownloadPos(handle), 200);
    // Stopping must work without the device, and what has come so far stays in the file for the
    // player to open.
    ASSERT_TRUE(NET_DVR_StopGetFile(handle));

    int port = -1;
    ASSERT_TRUE(Movra4_GetPort(&port));
    EXPECT_TRUE(Movra4_OpenFile(port, path.c_str()));  // a partial copy still plays
    EXPECT_GT(Movra4_GetFileTime(port), 0u);
    Movra4_FreePort(port);
}

TEST_F(SimStreamTest, CleanupEndsEveryStreamAndNothingArrivesAfterIt) {
    const LONG nvr = LoginNvr();
    const LONG cam = LoginCam();
    // The two live streams share one log, and the playback has its own. Both logs are still alive
    // after the cleanup, so a late block would be counted and not lost.
    CBlockLog live, played;
    ASSERT_GE(StartLive(cam, 1, &live), 0);
    ASSERT_GE(StartLive(nvr, 33, &live, true), 0);
    const simctl::RecordSegment segment = RecordingOf("nvr", 1, 120);
    NET_DVR_TIME start = SdkTime(segment.begin), stop = SdkTime(segment.end);
    const LONG playback = NET_DVR_PlayBackByTime(nvr, 1, &start, &stop, 0);
    ASSERT_TRUE(NET_DVR_SetPlayDataCallBack(playback, &CBlockLog::Callback, &played));
    LimitTransfer(playback, 800);
    ASSERT_TRUE(NET_DVR_PlayBackControl(playback, NET_DVR_PLAYSTART, 0, nullptr));
    StepClockBy(5, 100);
    ASSERT_GT(live.Count(), 4);
    ASSERT_GT(played.Count(), 4);
    EXPECT_EQ(simctl::LiveStreamCount(), 2);
    EXPECT_EQ(simctl::PlaybackCount(), 1);

    // Called with all three streams still running and none stopped beforehand: the cleanup itself
    // has to end them.
    ASSERT_TRUE(NET_DVR_Cleanup());
    EXPECT_EQ(simctl::LiveStreamCount(), 0);
    EXPECT_EQ(simctl::PlaybackCount(), 0);
    // Read after the cleanup has returned; a block that arrived any later would raise these counts
    // in the steps below.
    const int liveAt = live.Count(), playedAt = played.Count();
    StepClockBy(5, 100);
    EXPECT_EQ(live.Count(), liveAt);
    EXPECT_EQ(played.Count(), playedAt);
}

TEST_F(SimStreamTest, ARecorderChannelSendsTheStreamOfItsCamera) {
    const LONG nvr = LoginNvr();
    const LONG cam = LoginCam();
    ASSERT_TRUE(simctl::SetPtzPosition("cam", 1, 90.0f, 10.0f, 2.0f));
    EXPECT_TRUE(simctl::SetPtzPosition("nvr", 33, 45.0f, 0.0f, 1.0f));  // the recorder passes it to the camera
    EXPECT_FALSE(simctl::SetPtzPosition("cam", 3, 0, 0, 1));
    CBlockLog direct, recorder;
    const LONG a = StartLive(cam, 1, &direct);
    const LONG b = StartLive(nvr, 33, &recorder);
    StepClock(kFrameMs);
    // The header, the frame sent at once and one frame for the step. The step comes after both
    // views have started, so the two logs stay level.
    ASSERT_EQ(direct.Count(), 3);
    ASSERT_EQ(recorder.Count(), 3);
    NET_DVR_StopRealPlay(a);
    NET_DVR_StopRealPlay(b);
    // The header carries the camera's id, so equal bytes mean that the recorder names the camera
    // itself as the source and not its own channel.
    EXPECT_EQ(direct.Blocks()[0].data, recorder.Blocks()[0].data);  // the same stream header
}

}  // namespace kelo_sim_stream_test

namespace kelo_sim_stream_test {

TEST_F(SimStreamTest, AReplayedStreamRepeatsItsPicturesWithFreshHeadersAndAPlayerCountsWhatItShows) {
    // Set before the view starts: the live stream then goes round a loop of three pictures.
    simctl::SetLiveReplay(3);
    // At 1000 frames a second one frame is due each millisecond, which is why the steps below are
    // 1 ms. The refused rate of 4001 on the next line must leave this one in force.
    ASSERT_TRUE(simctl::SetVideoFormat(0, 320, 180, 1000));
    ASSERT_FALSE(simctl::SetVideoFormat(0, 320, 180, 4001));
    const LONG login = LoginNvr();
    ASSERT_GE(login, 0);
    int port = -1;
    ASSERT_TRUE(Movra4_GetPort(&port));
    // Chosen before the log gets the port, because the callback opens the port as soon as the
    // header arrives.
    ASSERT_TRUE(Movra4_SetStreamOpenMode(port, MOVRA4_STREAM_REALTIME));
    EXPECT_EQ(simctl::FramesShown(port), 0u);
    CBlockLog log;
    log.FeedPort(port);
    const LONG handle = StartLive(login, 1, &log);
    ASSERT_GE(handle, 0);
    simctl::WaitIdle();
    StepClockBy(8, 1);
    const std::vector<kelomedia::SPacketInfo> packets = log.Packets();
    ASSERT_GE(packets.size(), 7u) << "a frame a millisecond";
    std::vector<std::vector<uint8_t>> payloads;
    for (const auto& block : log.Blocks()) {
        if (block.type == NET_DVR_STREAMDATA) {
            // Cuts off the packet header, in which the sequence and the time stamp change from
            // frame to frame. Only what follows it can repeat.
            payloads.emplace_back(block.data.begin() + kelomedia::kPacketHeaderSize, block.data.end());
        }
    }
    // Headers must run on without a gap across the loop's seam while the pictures come round
    // again: payload 3 equals payload 0, and payload 5 equals payload 2.
    for (size_t i = 1; i < packets.size(); ++i) {
        EXPECT_EQ(packets[i].sequence, packets[i - 1].sequence + 1);
        EXPECT_GT(packets[i].timestamp, packets[i - 1].timestamp);
        if (i >= 3) {
            EXPECT_EQ(payloads[i], payloads[i - 3]) << "the loop's picture again";
        }
    }
    // Without this, a stream that sent one and the same picture all the time would pass the
    // comparison above.
    EXPECT_NE(payloads[0], payloads[1]);
    EXPECT_GT(simctl::FramesShown(port), 0u);
    EXPECT_EQ(simctl::CameraShown(port), simctl::PictureIdentity("nvr", 1));
    // The record of the frame on screen gives its OSD time in seconds since
    // the epoch, not in the stream's packed calendar fields.
    const simctl::ShownFrame shown = simctl::LastFrameShown(port);
    EXPECT_EQ(shown.frames, simctl::FramesShown(port));
    // The player gives the packed form for the same frame, and TimeFromOsd turns it into seconds,
    // so both sides have to name the same moment.
    EXPECT_EQ(static_cast<time_t>(shown.osdTime), kelomedia::TimeFromOsd(Movra4_GetSpecialData(port)));
    EXPECT_GT(shown.osdTime, 0u);
    // The stream ends first, so nothing feeds the port while it is stopped, closed and freed in
    // that order.
    ASSERT_TRUE(NET_DVR_StopRealPlay(handle));
    Movra4_Stop(port);
    Movra4_CloseStream(port);
    Movra4_FreePort(port);
    EXPECT_EQ(simctl::FramesShown(port), 0u) << "a freed port shows nothing";
}

}  // namespace kelo_sim_stream_test

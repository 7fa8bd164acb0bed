/*
 * Checks how the Dastrel calls cut a media stream back into packets, using made-up streams whose
 * frame order, times and key positions are known beforehand. A handle is opened with a 40-byte
 * header, fed through DastrelInputData in blocks that need not match packet borders, and read with
 * DastrelGetPacketEx until that stops answering DASTREL_OK. DastrelGetTail follows the reading
 * position, so it has nothing to give until a packet has been taken. Handles come from a limited
 * pool, so tests give back what they took.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "Dastrel.h"
#include "sim/MediaTestStreams.h"
#include "StreamFormat.h"

namespace kelo_dastrel_test {

using kelotest::MakeMediaTestStream;
using kelotest::SMediaTestStream;

// Wall time handed to the stream maker; the packets' own time stamps count from 0, not from here.
const int64_t kDastrelStartMs = 1700000000000LL;

// A handle that goes back to the pool with the test.
class CDastrelHandle {
public:
    // An ASSERT cannot be used in a constructor, so a failed take only records the failure and
    // leaves a negative handle, which the destructor must not close.
    CDastrelHandle() : m_handle(DastrelGetSafeHandle()) { EXPECT_GE(m_handle, 0); }
    ~CDastrelHandle() {
        if (m_handle >= 0) {
            DastrelClose(m_handle);
        }
    }
    int Get() const { return m_handle; }

private:
    int m_handle;
};

// Any result other than DASTREL_OK ends the loop, an error as well as a lack of data, so callers
// must check what they got.
std::vector<DASTREL_PACKET> DrainPackets(int handle) {
    std::vector<DASTREL_PACKET> packets;
    DASTREL_PACKET packet;
    while (DastrelGetPacketEx(handle, &packet) == DASTREL_OK) {
        packets.push_back(packet);
    }
    return packets;
}

TEST(Dastrel, TellsTheKindTimeAndOsdOfEachPacketWhateverTheBlocks) {
    const SMediaTestStream stream = MakeMediaTestStream("SN-DAS", 1, 160, 90, 25, 30, kDastrelStartMs, 10);
    std::vector<uint8_t> data = stream.Joined();
    // Sound and overlay data travel between the pictures.
    const uint8_t sound[64] = {1, 2, 3};
    kelomedia::SPacketInfo audio;
    audio.type = kelomedia::FrameAudio;
    audio.timestamp = 1234;
    kelomedia::AppendPacket(audio, sound, sizeof(sound), &data);
    kelomedia::SPacketInfo overlay;
    overlay.type = kelomedia::FramePrivate;
    kelomedia::AppendPacket(overlay, sound, 10, &data);

    CDastrelHandle handle;
    // The header goes in here and again at the front of the joined data, yet only one header
    // packet may come out.
    ASSERT_EQ(DastrelOpenStreamEx(handle.Get(), stream.header.data(), 40), DASTREL_OK);
    std::mt19937 rng(11);
    std::vector<DASTREL_PACKET> packets;
    std::vector<unsigned> types;
    for (size_t at = 0; at < data.size();) {
        // Blocks of 1 to 5000 bytes, the last one cut to what is left; the fixed seed gives the
        // same cuts on every run.
        const size_t n = std::min<size_t>(1 + rng() % 5000, data.size() - at);
        ASSERT_EQ(DastrelInputData(handle.Get(), data.data() + at, static_cast<unsigned>(n)), DASTREL_OK);
        at += n;
        for (const DASTREL_PACKET& p : DrainPackets(handle.Get())) {
            packets.push_back(p);
            types.push_back(p.dwPacketType);
        }
    }
    // Must stop the test on a wrong count, as the checks below index up to 32. Picture n sits at n
    // + 1 behind the header, so with a key every 10 pictures the keys are at 1, 11 and 21.
    ASSERT_EQ(packets.size(), 33u);  // the header, 30 pictures, sound and overlay
    EXPECT_EQ(types.front(), static_cast<unsigned>(DASTREL_PACKET_HEADER));
    EXPECT_EQ(types[1], static_cast<unsigned>(DASTREL_PACKET_KEY));
    EXPECT_EQ(types[2], static_cast<unsigned>(DASTREL_PACKET_P));
    EXPECT_EQ(types[11], static_cast<unsigned>(DASTREL_PACKET_KEY));
    EXPECT_EQ(types[31], static_cast<unsigned>(DASTREL_PACKET_AUDIO));
    EXPECT_EQ(types[32], static_cast<unsigned>(DASTREL_PACKET_PRIVATE));
    // Picture 4 at 25 frames a second: 4 * 40 ms = 160.
    EXPECT_EQ(packets[5].dwTimeStamp, 160u);
    EXPECT_EQ(packets[5].dwFrameNum, 4u);
    EXPECT_EQ(packets[31].dwTimeStamp, 1234u);
    kelomedia::SOsdTime osd;
    ASSERT_TRUE(kelomedia::UnpackOsdTime(stream.osd[0], &osd));
    EXPECT_EQ(packets[1].dwYear, static_cast<unsigned>(osd.year));
    EXPECT_EQ(packets[1].dwMonth, static_cast<unsigned>(osd.month));
    EXPECT_EQ(packets[1].dwDay, static_cast<unsigned>(osd.day));
    EXPECT_EQ(packets[1].dwHour, static_cast<unsigned>(osd.hour));
    EXPECT_EQ(packets[1].dwMinute, static_cast<unsigned>(osd.minute));
    EXPECT_EQ(packets[1].dwSecond, static_cast<unsigned>(osd.second));
    EXPECT_EQ(packets[31].dwYear, 0u);  // no OSD time on sound
}

// A file continued after a break: its last megabyte, read from wherever it
// starts, gives the last packet's time stamp.
TEST(Dastrel, TheTailOfAFileNamesItsLastPacket) {
    const SMediaTestStream stream = MakeMediaTestStream("SN-TAIL", 1, 320, 180, 25, 150, kDastrelStartMs);
    const std::vector<uint8_t> file = stream.Joined();
    // Without this the unsigned subtraction below would wrap around for a shorter file.
    ASSERT_GT(file.size(), 300000u);
    CDastrelHandle handle;
    ASSERT_EQ(DastrelOpenStreamEx(handle.Get(), file.data(), 40), DASTREL_OK);
    const size_t from = file.size() - 300000;  // somewhere inside a packet
    ASSERT_EQ(DastrelInputData(handle.Get(), file.data() + from, static_cast<unsigned>(file.size() - from)),
              DASTREL_OK);
    // A reader that fills a fixed buffer past the end of a short file gives zeros too.
    const std::vector<uint8_t> zeros(4096, 0);
    ASSERT_EQ(DastrelInputData(handle.Get(), zeros.data(), static_cast<unsigned>(zeros.size())), DASTREL_OK);
    unsigned last = 0;
    size_t count = 0;
    for (const DASTREL_PACKET& p : DrainPackets(handle.Get())) {
        // The last packet wins, so one wrongly made out of the zeros would show up here as a wrong
        // time.
        last = p.dwTimeStamp;
        ++count;
    }
    // 150 pictures numbered from 0, 40 ms apart: the last is at 5960.
    EXPECT_EQ(last, 149u * 40u);
    EXPECT_GT(count, 10u);
}

// Cutting at a key frame: the tail is the data from that key frame on.
TEST(Dastrel, TheTailStartsAtTheLastPacketGiven) {
    const SMediaTestStream stream = MakeMediaTestStream("SN-CUT", 1, 160, 90, 25, 25, kDastrelStartMs, 10);
    std::vector<uint8_t> block;
    // Starts in the middle of a key group, so P frames 3 to 9 come before the first key, picture
    // 10.
    for (size_t i = 3; i < stream.packets.size(); ++i) {
        block.insert(block.end(), stream.packets[i].begin(), stream.packets[i].end());
    }
    CDastrelHandle handle;
    ASSERT_EQ(DastrelOpenStreamEx(handle.Get(), stream.header.data(), 40), DASTREL_OK);
    unsigned char* tail = nullptr;
    unsigned size = 0;
    EXPECT_EQ(DastrelGetTail(handle.Get(), &tail, &size), DASTREL_ERR_NO_TAIL);
    ASSERT_EQ(DastrelInputData(handle.Get(), block.data(), static_cast<unsigned>(block.size())), DASTREL_OK);
    DASTREL_PACKET packet;
    // Ends at the first key packet; if the packets run out before one, the assert ends the test
    // instead of looping on.
    do {
        ASSERT_EQ(DastrelGetPacketEx(handle.Get(), &packet), DASTREL_OK);
    } while (packet.dwPacketType != DASTREL_PACKET_KEY);
    EXPECT_EQ(packet.dwFrameNum, 10u);  // packets 3..9 were P frames
    ASSERT_EQ(DastrelGetTail(handle.Get(), &tail, &size), DASTREL_OK);
    size_t before = 0;
    for (size_t i = 3; i < 10; ++i) {
        before += stream.packets[i].size();
    }
    // The key packet itself belongs to the tail: only the bytes of pictures 3 to 9 are missing
    // from it.
    ASSERT_EQ(size, block.size() - before);
    EXPECT_EQ(0, std::memcmp(tail, block.data() + before, size));
}

TEST(Dastrel, HandlesComeFromAPoolAndRefuseWhatTheyCannotTake) {
    std::vector<int> handles;
    // Empties the pool; the limit of 1024 stops the loop should handles never run out.
    for (int h = DastrelGetSafeHandle(); h >= 0; h = DastrelGetSafeHandle()) {
        handles.push_back(h);
        ASSERT_LE(handles.size(), 1024u);
    }
    EXPECT_GE(handles.size(), 16u);
    for (int h : handles) {
        EXPECT_EQ(DastrelClose(h), DASTREL_OK);
    }
    // The handle taken next has to be a different one, or the closed handle case below would run
    // on a handle in use.
    const int closed = handles.back();
    EXPECT_EQ(DastrelClose(closed), DASTREL_ERR_HANDLE);

    CDastrelHandle handle;
    const int h = handle.Get();
    const std::vector<uint8_t> junk(40, 7);
    // One byte over half the limit (rounded down), so one block fits and two do not: with a limit
    // of 10, 6 is held and 12 is too much.
    const std::vector<uint8_t> big(DASTREL_MAX_HELD / 2 + 1, 0);
    DASTREL_PACKET packet;
    unsigned char* tail = nullptr;
    unsigned size = 0;
    // The calls run here, in the order of the rows, and the loop below only compares results. The
    // order matters: no packet is asked for before data goes in, and the second big block
    // overflows only because the first is still held.
    const struct {
        const char* what;
        int result;
        int expected;
    } cases[] = {
        {"not a header", DastrelOpenStreamEx(h, junk.data(), 40), DASTREL_ERR_HEADER},
        {"closed handle", DastrelInputData(closed, junk.data(), 4), DASTREL_ERR_HANDLE},
        {"no packet yet", DastrelGetPacketEx(h, &packet), DASTREL_ERR_NEED_MORE},
        {"no output", DastrelGetTail(h, nullptr, &size), DASTREL_ERR_PARAMETER},
        {"first half", DastrelInputData(h, big.data(), static_cast<unsigned>(big.size())), DASTREL_OK},
        {"too much held", DastrelInputData(h, big.data(), static_cast<unsigned>(big.size())), DASTREL_ERR_FULL},
        {"out of range", DastrelGetTail(-1, &tail, &size), DASTREL_ERR_HANDLE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result, c.expected) << c.what;
    }
}

}  // namespace kelo_dastrel_test

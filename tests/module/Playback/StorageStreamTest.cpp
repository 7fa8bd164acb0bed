#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dastrel.h"
#include "sim/MediaTestStreams.h"
#include "Playback/Private/StorageStream/CStorageException.h"
#include "Playback/Private/StorageStream/CStorageStream.h"
#include "Playback/Private/StorageStream/CStorageStreamEx.h"
#include "module/PlayerTestHelpers.h"
#include "TestDir.h"

namespace kelo_storage_stream_test {

using Kelo7310::CStorageException;
using Kelo7310::CStorageStream;
using Kelo7310::CStorageStreamEx;

std::string Bytes(const std::vector<uint8_t>& data) { return std::string(data.begin(), data.end()); }

// The stamps of a stream's packets as the analysis library reads them.
std::vector<unsigned> PacketStamps(const kelotest::SMediaTestStream& stream) {
    std::vector<unsigned> stamps;
    const int parser = DastrelGetSafeHandle();
    DastrelOpenStreamEx(parser, stream.header.data(), 40);
    for (const std::vector<uint8_t>& packet : stream.packets) {
        DastrelInputData(parser, packet.data(), static_cast<unsigned>(packet.size()));
        DASTREL_PACKET found{};
        while (DastrelGetPacketEx(parser, &found) == DASTREL_OK) {
            stamps.push_back(found.dwTimeStamp);
        }
    }
    DastrelClose(parser);
    return stamps;
}

TEST(StorageStreamTest, StoppingWithoutAnotherTargetKeepsTheName) {
    kelotest::TestDir dir;
    for (const bool ownPath : {false, true}) {
        SCOPED_TRACE(ownPath);
        CStorageStream writer;
        const std::string path = dir.File(ownPath ? "own" : "empty");
        EXPECT_EQ(writer.InputData(reinterpret_cast<const unsigned char*>("x"), 1), -1) << "no file open";
        ASSERT_TRUE(writer.StartStorage(path));
        ASSERT_EQ(writer.InputData(reinterpret_cast<const unsigned char*>("abc"), 3), 0);
        EXPECT_EQ(writer.GetWrittenSize(), 3u);
        writer.StopStorage(ownPath ? path : std::string());
        EXPECT_EQ(kelotest::ReadFileBytes(path), "abc");
    }
}

TEST(StorageStreamTest, ATargetReplacesWhatIsThereAndAnUnopenablePathFails) {
    kelotest::TestDir dir;
    ASSERT_TRUE(kelotest::WriteFileBytes(dir.File("final"), "old"));
    CStorageStream writer;
    ASSERT_TRUE(writer.StartStorage(dir.File("rec")));
    writer.InputData(reinterpret_cast<const unsigned char*>("new"), 3);
    writer.StopStorage(dir.File("final"));
    EXPECT_EQ(kelotest::ReadFileBytes(dir.File("final")), "new");
    EXPECT_FALSE(kelotest::FileExists(dir.File("rec")));

    EXPECT_FALSE(writer.StartStorage(dir.File("no/such/folder/file")));
    EXPECT_EQ(writer.GetLastErrorCode(), kelotest::PlaybackClientError(CStorageStream::ErrorOpenFile));
}

TEST(StorageStreamTest, AFailedWriteThrows) {
    CStorageStream writer;
    if (!writer.StartStorage("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    const std::vector<unsigned char> block(4096, 7);
    EXPECT_THROW(writer.InputData(block.data(), static_cast<unsigned>(block.size())), CStorageException);
    try {
        throw CStorageException();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Write file exception.");
    }
}

class StorageStreamResumeTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_stream = kelotest::MakeMediaTestStream("SN-RES", 1, 160, 96, 25, 250, kelotest::kPlayerTestStartMs);
        m_stamps = PacketStamps(m_stream);
        ASSERT_EQ(m_stamps.size(), m_stream.packets.size());
    }

    // The header and the packets before `end`, as a file holds them.
    std::string FileOf(size_t end) const {
        std::string bytes = Bytes(m_stream.header);
        for (size_t i = 0; i < end; ++i) {
            bytes += Bytes(m_stream.packets[i]);
        }
        return bytes;
    }

    kelotest::SMediaTestStream m_stream;
    std::vector<unsigned> m_stamps;
    kelotest::TestDir m_dir;
};

TEST_F(StorageStreamResumeTest, AnEmptyFileIsWrittenDirectly) {
    CStorageStreamEx writer;
    ASSERT_TRUE(writer.StartStorage(m_dir.File("empty.mp4"), true));
    EXPECT_FALSE(writer.IsSkipping());
    EXPECT_EQ(writer.InputData(m_stream.header.data(), 40), 40u);
    for (const std::vector<uint8_t>& packet : m_stream.packets) {
        ASSERT_EQ(writer.InputData(packet.data(), static_cast<unsigned>(packet.size())), packet.size());
    }
    writer.StopStorage("");
    EXPECT_EQ(kelotest::ReadFileBytes(m_dir.File("empty.mp4")), FileOf(m_stream.packets.size()));
}

TEST_F(StorageStreamResumeTest, OlderPacketsAreSkippedAndTheJoinedFileIsOneStream) {
    // The file ends with the packet stamped 5000 ms after the first.
    size_t last = 0;
    while (last < m_stamps.size() && m_stamps[last] - m_stamps[0] < 5000) {
        ++last;
    }
    ASSERT_LT(last + 1, m_stamps.size());
    const std::string path = m_dir.File("resumed.mp4");
    ASSERT_TRUE(kelotest::WriteFileBytes(path, FileOf(last + 1)));

    CStorageStreamEx writer;
    ASSERT_TRUE(writer.StartStorage(path, true));
    EXPECT_TRUE(writer.IsSkipping());
    EXPECT_EQ(writer.GetLastTimeStamp(), m_stamps[last]);
    EXPECT_EQ(writer.GetWrittenSize(), FileOf(last + 1).size());
    EXPECT_EQ(writer.InputData(m_stream.header.data(), 40), 0u) << "a header is never written again";
    for (size_t i = 0; i < m_stream.packets.size(); ++i) {
        const unsigned written =
            writer.InputData(m_stream.packets[i].data(), static_cast<unsigned>(m_stream.packets[i].size()));
        EXPECT_EQ(written, i < last ? 0u : m_stream.packets[i].size()) << "packet " << i;
    }
    writer.StopStorage("");

    // From the packet stamped 5000 on, the rest of the stream follows once.
    std::string expected = FileOf(last + 1);
    for (size_t i = last; i < m_stream.packets.size(); ++i) {
        expected += Bytes(m_stream.packets[i]);
    }
    const std::string joined = kelotest::ReadFileBytes(path);
    EXPECT_EQ(joined, expected);
    const int parser = DastrelGetSafeHandle();
    ASSERT_EQ(DastrelOpenStreamEx(parser, reinterpret_cast<const unsigned char*>(joined.data()), 40), DASTREL_OK);
    DastrelInputData(parser, reinterpret_cast<const unsigned char*>(joined.data()) + 40,
                     static_cast<unsigned>(joined.size() - 40));
    DASTREL_PACKET packet{};
    size_t packets = 0;
    while (DastrelGetPacketEx(parser, &packet) == DASTREL_OK) {
        ++packets;
    }
    DastrelClose(parser);
    EXPECT_EQ(packets, last + 1 + m_stream.packets.size() - last);
}

}  // namespace kelo_storage_stream_test

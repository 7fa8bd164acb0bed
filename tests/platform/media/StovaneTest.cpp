#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sim/MediaTestStreams.h"
#include "Movra.h"
#include "Stovane.h"
#include "Zul.h"
#include "TestDir.h"
#include "simctl/SimControl.h"

namespace kelo_stovane_test {

using kelotest::MakeMediaTestStream;
using kelotest::SMediaTestStream;

const int64_t kStovaneStartMs = 1700000000000LL;

// What the library told, in order.
class CStovaneMessages {
public:
    struct SMessage {
        int type;
        std::string key;
        std::string path;
        uint64_t size;
        void* user;
    };

    static int Callback(int type, void* data, int length, void* user) {
        SMessage m{type, "", "", 0, user};
        if (type == STOVANE_MSG_FILE_OPENED || type == STOVANE_MSG_FILE_CLOSED) {
            EXPECT_EQ(length, static_cast<int>(sizeof(tagStoreFileMsg)));
            const auto* file = static_cast<const tagStoreFileMsg*>(data);
            m.key = file->szKey;
            m.path = std::string(static_cast<const char*>(data) + 128);  // where the callers read it
            m.size = file->ullSize;
        } else {
            m.path = static_cast<const char*>(data);
        }
        const unsigned waitMs = Instance().m_closeWaitMs.load();
        if (type == STOVANE_MSG_FILE_CLOSED && waitMs != 0) {
            // As a caller that opens the closed file and waits for a picture.
            ZUL_Sleep(waitMs);
        }
        std::lock_guard<std::mutex> lock(Instance().m_mutex);
        Instance().m_messages.push_back(m);
        return 1;
    }

    static CStovaneMessages& Instance() {
        static CStovaneMessages messages;
        return messages;
    }

    std::vector<SMessage> Take() {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<SMessage> all = m_messages;
        m_messages.clear();
        return all;
    }
    size_t Count() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_messages.size();
    }

    // How long the callback waits on the clock when told a file closed.
    std::atomic<unsigned> m_closeWaitMs{0};

private:
    std::mutex m_mutex;
    std::vector<SMessage> m_messages;
};

// A storage object over one folder, with the settings the program gives it
// unless a test asks for others.
class StovaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        CStovaneMessages::Instance().Take();
        std::memset(&m_fileInfo, 0, sizeof(m_fileInfo));
        m_fileInfo.dwStreamFormat = 1;
    }

    void TearDown() override {
        if (m_storage) {
            DelStovaneClass(m_storage);
        }
    }

    void Create(uint32_t reserveMB = 0, uint8_t overwrite = 1, uint32_t fileSizeMB = 1024,
                const std::string& folder = std::string()) {
        ASSERT_EQ(NewStovaneClass(&m_storage), 0);
        tagStoreDirNode head;
        tagStoreDirNode node;
        std::memset(&head, 0, sizeof(head));
        std::memset(&node, 0, sizeof(node));
        const std::string path = folder.empty() ? m_dir.Path() + "video" : folder;
        std::strncpy(node.szPath, path.c_str(), sizeof(node.szPath) - 1);
        head.pNext = head.pPrev = &node;
        node.pNext = node.pPrev = &head;
        tagStoreInfo info;
        std::memset(&info, 0, sizeof(info));
        info.dwMaxRecordings = 64;
        info.dwReserveMB = reserveMB;
        info.byOverwrite = overwrite;
        info.pfnMessage = &CStovaneMessages::Callback;
        info.pDirList = &head;
        info.dwDirCount = 1;
        info.dwFileHours = 1;
        info.dwFileSizeMB = fileSizeMB;
        info.byRes2 = 1;
        ASSERT_EQ(m_storage->Init(&info), 0);
    }

    void Record(const std::string& key, const SMediaTestStream& stream) {
        ASSERT_EQ(m_storage->InputData(key.c_str(), stream.header.data(), 40, STOVANE_DATA_HEADER, &m_fileInfo), 0);
        for (const auto& packet : stream.packets) {
            ASSERT_EQ(m_storage->InputData(key.c_str(), packet.data(), static_cast<unsigned>(packet.size()),
                                           STOVANE_DATA_STREAM, &m_fileInfo),
                      0);
        }
    }

    kelotest::TestDir m_dir;
    StovaneClass* m_storage = nullptr;
    tagRecFileInfo m_fileInfo;
};

TEST_F(StovaneTest, ARecordingBecomesAFileOfTheStreamThatThePlayerPlays) {
    Create();
    const SMediaTestStream stream = MakeMediaTestStream("SN-REC", 1, 160, 90, 25, 50, kStovaneStartMs);
    int owner = 0;
    const std::string key = "192.0.2.5_8000_1_12_-1";
    ASSERT_EQ(m_storage->StartRecord(key.c_str(), &owner, &m_fileInfo), 0);
    Record(key, stream);
    ASSERT_EQ(m_storage->StopRecord(key.c_str(), &m_fileInfo), 0);
    simctl::WaitIdle();
    ASSERT_GE(CStovaneMessages::Instance().Count(), 2u);

    const auto messages = CStovaneMessages::Instance().Take();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].type, STOVANE_MSG_FILE_OPENED);
    EXPECT_EQ(messages[1].type, STOVANE_MSG_FILE_CLOSED);
    EXPECT_EQ(messages[1].user, &owner);
    EXPECT_EQ(messages[1].key, key);
    const std::string& path = messages[1].path;
    EXPECT_EQ(path.rfind(m_dir.Path() + "video/" + key + "/" + key + "_", 0), 0u) << path;
    EXPECT_EQ(path.substr(path.size() - 4), ".mp4");
    const std::vector<uint8_t> expected = stream.Joined();
    EXPECT_EQ(messages[1].size, expected.size());
    const std::string written = kelotest::ReadFileBytes(path);
    EXPECT_EQ(written, std::string(expected.begin(), expected.end()));

    int port = -1;
    ASSERT_TRUE(Movra4_GetPort(&port));
    EXPECT_TRUE(Movra4_OpenFile(port, path.c_str()));
    EXPECT_EQ(Movra4_GetFileTime(port), 2u);
    Movra4_FreePort(port);
}

TEST_F(StovaneTest, AKeyThatLooksLikeAPathStaysInsideTheRecordFolder) {
    Create();
    const SMediaTestStream stream = MakeMediaTestStream("SN-KEY", 1, 160, 90, 25, 5, kStovaneStartMs);
    const std::string key = "../../fe80::1/x";
    ASSERT_EQ(m_storage->StartRecord(key.c_str(), nullptr, &m_fileInfo), 0);
    Record(key, stream);
    ASSERT_EQ(m_storage->StopRecord(key.c_str(), &m_fileInfo), 0);
    simctl::WaitIdle();
    ASSERT_GE(CStovaneMessages::Instance().Count(), 2u);
    const auto messages = CStovaneMessages::Instance().Take();
    const std::string& path = messages.back().path;
    // Every separator became '_': the folder is a direct child of the record folder.
    EXPECT_EQ(path.rfind(m_dir.Path() + "video/_._.._fe80__1_x/", 0), 0u) << path;
    EXPECT_TRUE(kelotest::FileExists(path));
}

TEST_F(StovaneTest, ABigFileIsSplitAtTheNextKeyFrame) {
    Create(0, 1, 1);  // 1 MiB files
    const SMediaTestStream stream = MakeMediaTestStream("SN-SPLIT", 1, 640, 360, 25, 100, kStovaneStartMs, 25);
    ASSERT_GT(stream.Joined().size(), (1u << 20) + 200000u);
    const std::string key = "split";
    ASSERT_EQ(m_storage->StartRecord(key.c_str(), nullptr, &m_fileInfo), 0);
    Record(key, stream);
    ASSERT_EQ(m_storage->StopRecord(key.c_str(), &m_fileInfo), 0);
    simctl::WaitIdle();
    ASSERT_GE(CStovaneMessages::Instance().Count(), 4u);
    std::vector<std::string> closed;
    for (const auto& m : CStovaneMessages::Instance().Take()) {
        if (m.type == STOVANE_MSG_FILE_CLOSED) {
            closed.push_back(m.path);
        }
    }
    ASSERT_GE(closed.size(), 2u);
    // Each file starts with the stream header and a key frame.
    for (const std::string& path : closed) {
        const std::string bytes = kelotest::ReadFileBytes(path);
        ASSERT_GT(bytes.size(), 64u);
        EXPECT_EQ(bytes.substr(0, 40), std::string(stream.header.begin(), stream.header.end())) << path;
        kelomedia::SPacketInfo first;
        ASSERT_TRUE(kelomedia::ParsePacketHeader(reinterpret_cast<const uint8_t*>(bytes.data()) + 40, 24, &first));
        EXPECT_EQ(first.type, kelomedia::FrameKey) << path;
        EXPECT_LE(bytes.size(), (1u << 20) + 25u * stream.packets[1].size() * 2u);
    }
}

TEST_F(StovaneTest, AShortDiskIsReportedFullOnceAndNothingIsWritten) {
    // No disk has this much to spare, so every write finds it short.
    Create(0x7FFFFFFF, 1);
    const SMediaTestStream stream = MakeMediaTestStream("SN-FULL", 1, 160, 90, 25, 5, kStovaneStartMs);
    const std::string key = "full";
    ASSERT_EQ(m_storage->StartRecord(key.c_str(), nullptr, &m_fileInfo), 0);
    Record(key, stream);
    ASSERT_EQ(m_storage->StopRecord(key.c_str(), &m_fileInfo), 0);
    simctl::WaitIdle();
    auto messages = CStovaneMessages::Instance().Take();
    ASSERT_EQ(messages.size(), 1u);  // told once, not for every block
    EXPECT_EQ(messages[0].type, STOVANE_MSG_DISK_FULL);
    EXPECT_EQ(messages[0].path, m_dir.Path() + "video/full");
    EXPECT_EQ(m_storage->GetLastError(), STOVANE_ERR_DISK_FULL);
    EXPECT_TRUE(std::filesystem::is_empty(m_dir.File("video/full")));
}

TEST_F(StovaneTest, OldRecordFilesMakeRoomBeforeTheDiskIsReportedFull) {
    // An earlier run left a record file behind ...
    Create();
    const SMediaTestStream stream = MakeMediaTestStream("SN-OLD", 1, 160, 90, 25, 5, kStovaneStartMs);
    ASSERT_EQ(m_storage->StartRecord("a", nullptr, &m_fileInfo), 0);
    Record("a", stream);
    ASSERT_EQ(m_storage->StopRecord("a", &m_fileInfo), 0);
    simctl::WaitIdle();
    ASSERT_GE(CStovaneMessages::Instance().Count(), 2u);
    const std::string old = CStovaneMessages::Instance().Take().back().path;
    const std::string stranger = m_dir.File("video/a/notes.txt");  // not a record file
    ASSERT_TRUE(kelotest::WriteFileBytes(stranger, "keep me"));
    tagStoreInfo again{};
    EXPECT_EQ(m_storage->Init(&again), STOVANE_ERR_PARAMETER);  // settings are given once
    DelStovaneClass(m_storage);
    m_storage = nullptr;

    // ... which this run deletes first when the disk is short, then, still
    // short, it reports the disk full.
    Create(0x7FFFFFFF, 1);
    int owner = 0;
    ASSERT_EQ(m_storage->StartRecord("b", &owner, &m_fileInfo), 0);
    Record("b", stream);
    simctl::WaitIdle();
    ASSERT_GE(CStovaneMessages::Instance().Count(), 2u);
    const auto messages = CStovaneMessages::Instance().Take();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].type, STOVANE_MSG_FILE_DELETED);
    EXPECT_EQ(messages[0].path, old);
    EXPECT_EQ(messages[0].user, &owner);
    EXPECT_EQ(messages[1].type, STOVANE_MSG_DISK_FULL);
    EXPECT_FALSE(kelotest::FileExists(old));
    EXPECT_TRUE(kelotest::FileExists(stranger));
}

TEST_F(StovaneTest, RefusalsCarryTheirErrorNumbers) {
    ASSERT_EQ(NewStovaneClass(&m_storage), 0);
    EXPECT_EQ(m_storage->StartRecord("k", nullptr, &m_fileInfo), STOVANE_ERR_NOT_INITIALISED);
    DelStovaneClass(m_storage);
    m_storage = nullptr;

    const std::string blocker = m_dir.File("blocker");
    ASSERT_TRUE(kelotest::WriteFileBytes(blocker, "x"));
    Create(0, 1, 1024, blocker);  // the record folder would be inside a file
    EXPECT_EQ(m_storage->StartRecord("k", nullptr, &m_fileInfo), STOVANE_ERR_FILE);
    DelStovaneClass(m_storage);
    m_storage = nullptr;

    Create();
    const unsigned char byte = 0;
    ASSERT_EQ(m_storage->StartRecord("k", nullptr, &m_fileInfo), 0);
    const struct {
        const char* what;
        int result;
        int error;
    } cases[] = {
        {"same key again", m_storage->StartRecord("k", nullptr, &m_fileInfo), STOVANE_ERR_RECORDING},
        {"empty key", m_storage->StartRecord("", nullptr, &m_fileInfo), STOVANE_ERR_PARAMETER},
        {"data of no recording", m_storage->InputData("other", &byte, 1, STOVANE_DATA_STREAM, &m_fileInfo),
         STOVANE_ERR_PARAMETER},
        {"data type 3", m_storage->InputData("k", &byte, 1, 3, &m_fileInfo), STOVANE_ERR_PARAMETER},
        {"stop of no recording", m_storage->StopRecord("other", &m_fileInfo), STOVANE_ERR_PARAMETER},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result, c.error) << c.what;
    }
    EXPECT_EQ(m_storage->GetLastError(), STOVANE_ERR_PARAMETER);
}

TEST_F(StovaneTest, ACallbackWaitingOnTheClockLeavesTheWorldIdleUntilTheClockMoves) {
    simctl::SetTime(kStovaneStartMs);
    CStovaneMessages::Instance().m_closeWaitMs = 1000;
    struct Reset {
        ~Reset() { CStovaneMessages::Instance().m_closeWaitMs = 0; }
    } reset;
    Create();
    const SMediaTestStream stream = MakeMediaTestStream("SN-WAIT", 1, 160, 90, 25, 10, kStovaneStartMs);
    ASSERT_EQ(m_storage->StartRecord("k", nullptr, &m_fileInfo), 0);
    Record("k", stream);
    ASSERT_EQ(m_storage->StopRecord("k", &m_fileInfo), 0);

    // The storage thread sits in the callback's wait: the world is idle,
    // and only a step of the clock ends the wait.
    std::future<void> idle = std::async(std::launch::async, [] { simctl::WaitIdle(); });
    const bool wentIdle = idle.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    if (!wentIdle) {
        simctl::AdvanceTime(1000);  // lets the waiting thread go before failing
    }
    ASSERT_TRUE(wentIdle) << "the wait for idleness waited on the callback's clock wait";
    EXPECT_EQ(1u, CStovaneMessages::Instance().Count()) << "only the opening is told yet";
    simctl::AdvanceTime(1000);
    simctl::WaitIdle();
    const auto messages = CStovaneMessages::Instance().Take();
    ASSERT_EQ(2u, messages.size());
    EXPECT_EQ(STOVANE_MSG_FILE_CLOSED, messages[1].type);
}

TEST_F(StovaneTest, NoMessageAfterTheStorageObjectIsReleased) {
    Create();
    const SMediaTestStream stream = MakeMediaTestStream("SN-DEL", 1, 160, 90, 25, 30, kStovaneStartMs);
    ASSERT_EQ(m_storage->StartRecord("k", nullptr, &m_fileInfo), 0);
    Record("k", stream);
    DelStovaneClass(m_storage);  // still recording
    m_storage = nullptr;
    const size_t atRelease = CStovaneMessages::Instance().Count();
    simctl::WaitIdle();
    EXPECT_EQ(CStovaneMessages::Instance().Count(), atRelease);
}

}  // namespace kelo_stovane_test

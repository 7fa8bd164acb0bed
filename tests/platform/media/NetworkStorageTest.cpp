#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CommonUtil.h"
#include "LocalTimeFields.h"
#include "sim/MediaTestStreams.h"
#include "QuilfileSDK.h"
#include "StreamFormat.h"
#include "TestDir.h"
#include "simctl/SimControl.h"
#include "simctl/SimStorageControl.h"

namespace kelo_network_storage_test {

class CShareLog {
public:
    static void Callback(int handle, unsigned type, unsigned char* data, unsigned size, void* user) {
        auto* log = static_cast<CShareLog*>(user);
        log->m_inCallback = true;
        {
            std::lock_guard<std::mutex> lock(log->m_mutex);
            log->m_types.push_back(type);
            kelomedia::SPacketInfo info;
            if (type == QUIL_FILE_DATA_STREAM && kelomedia::ParsePacketHeader(data, size, &info)) {
                log->m_osd.push_back(info.osd);
            }
            log->m_handle = handle;
        }
        ++log->m_count;
        log->m_inCallback = false;
    }
    int Count() const { return m_count; }
    bool InCallback() const { return m_inCallback; }
    std::vector<unsigned> Types() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_types;
    }
    std::vector<uint32_t> Osd() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_osd;
    }

private:
    std::mutex m_mutex;
    std::vector<unsigned> m_types;
    std::vector<uint32_t> m_osd;
    int m_handle = -1;
    std::atomic<int> m_count{0};
    std::atomic<bool> m_inCallback{false};
};

QUIL_FILE_TIME QuilTime(time_t t) { return kelotest::ToLocalFields<QUIL_FILE_TIME>(t); }

class NetworkStorageTest : public ::testing::Test {
protected:
    // The share streams on the manual clock (resetting gives it back).
    void SetUp() override {
        simctl::Reset();
        simctl::SetTime(kelotest::kMediaTestWallMs);
    }
    void TearDown() override { simctl::Reset(); }
    kelotest::TestDir m_dir;
};

TEST_F(NetworkStorageTest, FreeSpaceOfAVolume) {
    unsigned long long total = 0, free = 0;
    ASSERT_EQ(GetLocalDriveSpace(m_dir.Path().c_str(), &total, &free), 0);
    EXPECT_GT(total, 0ull);
    EXPECT_LE(free, total);
    const unsigned long long keptTotal = total;
    EXPECT_EQ(GetLocalDriveSpace(m_dir.File("missing").c_str(), &total, &free), -1);
    EXPECT_EQ(total, keptTotal);  // untouched on failure
    EXPECT_EQ(GetLocalDriveSpace(nullptr, &total, &free), -1);
    EXPECT_EQ(GetLocalDriveSpace(m_dir.Path().c_str(), nullptr, &free), -1);

    // A test's override holds for the folder and below it, until reset.
    ASSERT_EQ(mkdir(m_dir.File("a").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(m_dir.File("a/b").c_str(), 0755), 0);
    simctl::SetFreeSpace(m_dir.File("a/"), 1234);
    ASSERT_EQ(GetLocalDriveSpace(m_dir.File("a/b").c_str(), &total, &free), 0);
    EXPECT_EQ(free, 1234ull);
    ASSERT_EQ(GetLocalDriveSpace(m_dir.Path().c_str(), &total, &free), 0);
    EXPECT_NE(free, 1234ull) << "a folder above keeps the real disk's";
    simctl::Reset();
    ASSERT_EQ(GetLocalDriveSpace(m_dir.File("a").c_str(), &total, &free), 0);
    EXPECT_NE(free, 1234ull);
}

TEST_F(NetworkStorageTest, AShareMountsOnAnEmptyFolderOnce) {
    const std::string folder = m_dir.File("Z");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    const std::string busy = m_dir.File("Y");
    ASSERT_EQ(mkdir(busy.c_str(), 0755), 0);
    ASSERT_TRUE(kelotest::WriteFileBytes(busy + "/file", "x"));
    const struct {
        const char* what;
        int type;
        const char* host;
        const char* path;
        std::string folder;
        int result;
    } cases[] = {
        {"another kind", 9, "nas1", "exports/cam", folder, 1},
        {"no host", COMMON_SHARE_NFS, "", "exports/cam", folder, 1},
        {"folder missing", COMMON_SHARE_NFS, "nas1", "exports/cam", m_dir.File("X"), 2},
        {"folder not empty", COMMON_SHARE_NFS, "nas1", "exports/cam", busy, 2},
        {"mounted", COMMON_SHARE_NFS, "nas1", "exports/cam", folder, 0},
        {"mounted twice", COMMON_SHARE_NFS, "nas2", "other", folder + "/", 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MapNetworkDriveToLocal(c.type, c.host, c.path, c.folder.c_str(), "nasuser", "naspass"), c.result)
            << c.what;
    }
    EXPECT_EQ(MapCancelLocalTarget((folder + "/").c_str(), 1), 0);
    EXPECT_EQ(MapCancelLocalTarget(folder.c_str(), 1), 1);
}

TEST_F(NetworkStorageTest, RecordingsOfAMountedShareStreamByTime) {
    const std::string folder = m_dir.File("Z");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(MapNetworkDriveToLocal(COMMON_SHARE_NFS, "nas1", "exports/cam", folder.c_str(), "u", "p"), 0);

    // Find a stretch with recordings: a span of a few seconds yesterday
    // around noon is almost always recorded; try a few hours until one is.
    const time_t now = kelotest::ClockSeconds();
    CShareLog log;
    QUIL_FILE_SOURCE source;
    std::memset(&source, 0, sizeof(source));
    const std::string slashFolder = folder + "/";
    source.szLocalPath = slashFolder.c_str();
    int handle = -1;
    time_t from = 0;
    for (int hour = 0; hour < 24 && handle < 0; ++hour) {
        from = now - 86400 - hour * 3600;
        const QUIL_FILE_TIME begin = QuilTime(from), end = QuilTime(from + 2);
        handle = QUIL_FILE_GetStreamByTimeEx(&source, &begin, &end, 7, 16, &CShareLog::Callback, &log);
        if (handle < 0) {
            EXPECT_EQ(QUIL_FILE_GetLastError(), QUIL_FILE_ERR_NO_FILE);
        }
    }
    ASSERT_GE(handle, 0);
    simctl::WaitIdle();  // a share stream goes as fast as it is taken
    ASSERT_EQ(QUIL_FILE_GetPos(handle), 100);
    ASSERT_EQ(QUIL_FILE_Stop(handle), 0);
    EXPECT_FALSE(log.InCallback());
    const int atStop = log.Count();
    kelotest::StepClockBy(5, 100);
    EXPECT_EQ(log.Count(), atStop);
    const auto types = log.Types();
    EXPECT_EQ(types.front(), static_cast<unsigned>(QUIL_FILE_DATA_HEADER));
    const auto osd = log.Osd();
    ASSERT_FALSE(osd.empty());
    EXPECT_EQ(osd.front(), kelomedia::OsdFromTime(from));
    EXPECT_EQ(QUIL_FILE_GetPos(handle), 200);  // no longer known
    EXPECT_EQ(QUIL_FILE_Stop(handle), -1);
}

TEST_F(NetworkStorageTest, ReadingWithoutAShareOrOutsideTheRecordingsFails) {
    const std::string folder = m_dir.File("Z");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    CShareLog log;
    QUIL_FILE_SOURCE source;
    std::memset(&source, 0, sizeof(source));
    source.szLocalPath = folder.c_str();
    const time_t now = kelotest::ClockSeconds();
    QUIL_FILE_TIME begin = QuilTime(now - 3600), end = QuilTime(now - 3590);
    EXPECT_EQ(QUIL_FILE_GetStreamByTimeEx(&source, &begin, &end, 1, 16, &CShareLog::Callback, &log), -1);
    EXPECT_EQ(QUIL_FILE_GetLastError(), QUIL_FILE_ERR_FOLDER);

    ASSERT_EQ(MapNetworkDriveToLocal(COMMON_SHARE_NFS, "nas1", "exports/cam", folder.c_str(), "u", "p"), 0);
    begin = QuilTime(now - 60 * 86400);
    end = QuilTime(now - 60 * 86400 + 10);
    EXPECT_EQ(QUIL_FILE_GetStreamByTimeEx(&source, &begin, &end, 1, 16, &CShareLog::Callback, &log), -1);
    EXPECT_EQ(QUIL_FILE_GetLastError(), QUIL_FILE_ERR_NO_FILE);
    end.dwMonth = 0;
    EXPECT_EQ(QUIL_FILE_GetStreamByTimeEx(&source, &begin, &end, 1, 16, &CShareLog::Callback, &log), -1);
    EXPECT_EQ(QUIL_FILE_GetLastError(), QUIL_FILE_ERR_PARAMETER);
    EXPECT_EQ(log.Count(), 0);
}

}  // namespace kelo_network_storage_test

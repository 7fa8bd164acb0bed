#include "AccessorTestFixture.h"
#include "RemoteBackUpOperator.h"

#include "simctl/SimBackupControl.h"
#include "simctl/SimDeviceControl.h"

#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace remotebackup {
namespace {

using accessortest::AccessorTest;
using YKConfig::RemoteBackUpOperator;

constexpr long kNoon = 1700049600;  // a time inside the pictures below

std::vector<simctl::DevicePicture> Pictures(int count) {
    std::vector<simctl::DevicePicture> pictures;
    for (int i = 0; i < count; ++i) {
        simctl::DevicePicture picture;
        picture.name = "ch01_pic_" + std::to_string(i) + ".jpg";
        picture.time = kNoon + i * 60;
        picture.data = {0xFF, 0xD8, 0xFF, 0xD9};
        pictures.push_back(picture);
    }
    return pictures;
}

NET_DVR_BACKUP_NAME_PARAM TwoFiles() {
    NET_DVR_BACKUP_NAME_PARAM param;
    std::memset(&param, 0, sizeof(param));
    param.dwFileNum = 2;
    std::strcpy(param.struFileList[0].sFileName, "ch01_a.mp4");
    std::strcpy(param.struFileList[1].sFileName, "ch01_b.mp4");
    return param;
}

TEST(PictureConditionTest, FieldsAsTheDeviceReadsThem) {
    const struct {
        const char* name;
        std::string card;
        BYTE flag;
        size_t copied;
    } cases[] = {
        {"no card", "", 0, 0},
        {"short card", "12345678", 1, 8},
        {"card of 40", std::string(40, '4'), 1, 40},
        {"card beyond 40", std::string(45, '5'), 1, 40},
    };
    for (const auto& c : cases) {
        const NET_DVR_FIND_PICTURE_PARAM condition =
            RemoteBackUpOperator::PictureCondition(3, kNoon, kNoon + 3600, 0x1FE, c.card);
        EXPECT_EQ(condition.dwSize, 140u) << c.name;
        EXPECT_EQ(condition.lChannel, 3) << c.name;
        EXPECT_EQ(condition.byFileType, 0xFE) << c.name;
        EXPECT_EQ(condition.byNeedCard, c.flag) << c.name;
        EXPECT_EQ(std::string(condition.sCardNum, c.copied), c.card.substr(0, c.copied)) << c.name;
        for (size_t i = c.copied; i < sizeof(condition.sCardNum); ++i) {
            EXPECT_EQ(condition.sCardNum[i], 0) << c.name << " byte " << i;
        }
        const NET_DVR_TIME start = simtest::LocalSdkTime(kNoon);
        const NET_DVR_TIME end = simtest::LocalSdkTime(kNoon + 3600);
        EXPECT_EQ(std::memcmp(&condition.struStartTime, &start, sizeof(start)), 0) << c.name;
        EXPECT_EQ(std::memcmp(&condition.struStopTime, &end, sizeof(end)), 0) << c.name;
        for (const BYTE b : condition.byRes1) {
            EXPECT_EQ(b, 0);
        }
        for (const BYTE b : condition.byRes2) {
            EXPECT_EQ(b, 0);
        }
    }
}

class RemoteBackupTest : public AccessorTest {
protected:
    void SetUp() override {
        AccessorTest::SetUp();
        m_backup.m_lUserID = m_login;
        ASSERT_TRUE(simctl::SetChannelPictures("nvr", 1, Pictures(5)));
    }

    std::vector<std::string> Functions() {
        std::vector<std::string> names;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            names.push_back(call.function);
        }
        return names;
    }

    RemoteBackUpOperator m_backup;
};

TEST_F(RemoteBackupTest, ANewBackupStopsTheRunningOneFirst) {
    NET_DVR_BACKUP_NAME_PARAM files = TwoFiles();
    ASSERT_TRUE(m_backup.BackUpByName(files));
    NET_DVR_BACKUP_PICTURE_PARAM pictures;
    std::memset(&pictures, 0, sizeof(pictures));
    pictures.dwSize = sizeof(pictures);
    pictures.dwPicNum = 1;
    ASSERT_TRUE(m_backup.BackUpByPicture(pictures));
    EXPECT_EQ(Functions(),
              (std::vector<std::string>{"NET_DVR_BackupByName", "NET_DVR_StopBackup", "NET_DVR_BackupPicture"}));
    EXPECT_TRUE(m_backup.StopBackUp());
    EXPECT_EQ(Error(), Pair(0, 77));
}

TEST_F(RemoteBackupTest, AFailedStopKeepsTheHandleAndStartsNothing) {
    NET_DVR_BACKUP_NAME_PARAM files = TwoFiles();
    ASSERT_TRUE(m_backup.BackUpByName(files));
    simctl::FailNextCall("NET_DVR_StopBackup", 17);
    NET_DVR_BACKUP_TIME_PARAM span;
    std::memset(&span, 0, sizeof(span));
    span.lChannel = 1;
    span.struStartTime = simtest::LocalSdkTime(kNoon);
    span.struStopTime = simtest::LocalSdkTime(kNoon + 600);
    EXPECT_FALSE(m_backup.BackUpByTime(span));
    EXPECT_EQ(Error(), Pair(1, 17));
    EXPECT_EQ(simctl::CountCalls("NET_DVR_BackupByTime"), 0u);
    // The first backup is still held, so the next start stops it again.
    EXPECT_TRUE(m_backup.BackUpByTime(span));
    EXPECT_EQ(simctl::CountCalls("NET_DVR_StopBackup"), 2u);
}

TEST_F(RemoteBackupTest, StopWithoutABackupAsksNobody) {
    EXPECT_FALSE(m_backup.StopBackUp());
    m_backup.m_lUserID = -1;
    NET_DVR_BACKUP_NAME_PARAM files = TwoFiles();
    EXPECT_FALSE(m_backup.BackUpByName(files));
    EXPECT_TRUE(simctl::CallLog().empty());
    EXPECT_EQ(Error(), Pair(0, 77));
}

TEST_F(RemoteBackupTest, ProgressCountsToDoneOnTheClock) {
    simctl::SetTime(1700000000000);
    NET_DVR_BACKUP_NAME_PARAM files = TwoFiles();
    ASSERT_TRUE(m_backup.BackUpByName(files));
    unsigned progress = 1234;
    ASSERT_TRUE(m_backup.GetBackUpProcess(&progress));
    EXPECT_EQ(progress, 0u);
    simctl::AdvanceTime(simctl::kBackupItemMs);
    ASSERT_TRUE(m_backup.GetBackUpProcess(&progress));
    EXPECT_EQ(progress, 50u);
    simctl::AdvanceTime(simctl::kBackupItemMs);
    ASSERT_TRUE(m_backup.GetBackUpProcess(&progress));
    EXPECT_EQ(progress, 100u);
    for (const uint32_t exception : {101u, 400u, 500u}) {
        ASSERT_TRUE(simctl::SetBackupProgress("nvr", exception));
        ASSERT_TRUE(m_backup.GetBackUpProcess(&progress));
        EXPECT_EQ(progress, exception);
    }
    EXPECT_TRUE(m_backup.StopBackUp());
    EXPECT_FALSE(m_backup.GetBackUpProcess(&progress));
}

TEST_F(RemoteBackupTest, PictureSearchFindsTheChannelsPictures) {
    std::vector<NET_DVR_FIND_PICTURE> found(1);  // kept: results are appended
    EXPECT_TRUE(m_backup.FindPics(found, 1, kNoon, kNoon + 3600, 0xFF, ""));
    ASSERT_EQ(found.size(), 6u);
    EXPECT_STREQ(found[1].sFileName, "ch01_pic_0.jpg");
    EXPECT_STREQ(found[5].sFileName, "ch01_pic_4.jpg");
    EXPECT_EQ(found[5].dwFileSize, 4u);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_CloseFindPicture"), 1u);
    // Start equal to end searches that one second.
    found.clear();
    EXPECT_TRUE(m_backup.FindPics(found, 1, kNoon + 60, kNoon + 60, 0xFF, ""));
    EXPECT_EQ(found.size(), 1u);
}

TEST_F(RemoteBackupTest, ABadSpanAsksNobodyButClearsTheStop) {
    std::vector<NET_DVR_FIND_PICTURE> found;
    m_backup.StopFindPic();
    EXPECT_FALSE(m_backup.FindPics(found, 1, kNoon + 10, kNoon, 0xFF, ""));
    EXPECT_FALSE(m_backup.FindPics(found, 1, -1, kNoon, 0xFF, ""));
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindPicture"), 0u);
    // The flag was cleared: a search that does not clear it runs whole.
    NET_DVR_FIND_PICTURE_PARAM condition = RemoteBackUpOperator::PictureCondition(1, kNoon, kNoon + 3600, 0xFF, "");
    EXPECT_TRUE(m_backup.FindPicsOnce(found, condition));
    EXPECT_EQ(found.size(), 5u);
    // Without a login nothing is touched.
    m_backup.m_lUserID = -1;
    EXPECT_FALSE(m_backup.FindPics(found, 1, kNoon, kNoon + 3600, 0xFF, ""));
    EXPECT_EQ(found.size(), 5u);
}

TEST_F(RemoteBackupTest, BrokenSearchesKeepWhatTheyFoundAndSaySo) {
    const struct {
        const char* name;
        bool refuse;
    } cases[] = {{"device gives up (1004)", false}, {"fetch fails (-1)", true}};
    for (const auto& c : cases) {
        simctl::BreakPictureSearch(10, 2, c.refuse);
        std::vector<NET_DVR_FIND_PICTURE> found;
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
        simctl::ClearCallLog();
        EXPECT_FALSE(m_backup.FindPics(found, 1, kNoon, kNoon + 3600, 0xFF, "")) << c.name;
        EXPECT_EQ(found.size(), 2u) << c.name;
        EXPECT_EQ(Error(), Pair(1, 10)) << c.name;
        EXPECT_EQ(simctl::CountCalls("NET_DVR_CloseFindPicture"), 1u) << c.name;
    }
}

TEST_F(RemoteBackupTest, StopFromAnotherThreadEndsTheSearch) {
    simctl::SetTime(1700000000000);
    // The first fetch finds a picture at once, without a pause on the held clock.
    ASSERT_TRUE(simctl::SetPictureSearchFinding("nvr", 1, 0));
    simctl::SetCallLatency("NET_DVR_FindNextPicture", 100);
    std::vector<NET_DVR_FIND_PICTURE> found;
    bool complete = true;
    std::thread search =
        simctl::StartThread([&] { complete = m_backup.FindPics(found, 1, kNoon, kNoon + 3600, 0xFF, ""); });
    // Idle once the first fetch waits out its latency; the stop comes meanwhile.
    simctl::WaitIdle();
    m_backup.StopFindPic();
    simctl::AdvanceTime(100);
    search.join();
    EXPECT_FALSE(complete);
    EXPECT_EQ(found.size(), 1u);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_CloseFindPicture"), 1u);
}

TEST_F(RemoteBackupTest, RecordFileSearchOverTheRecordings) {
    NET_DVR_FINDDATA_V40 file;
    EXPECT_EQ(m_backup.FindNextRemoteFile(-1, file), 0);
    EXPECT_TRUE(simctl::CallLog().empty());

    NET_DVR_FILECOND_V40 condition;
    std::memset(&condition, 0, sizeof(condition));
    condition.lChannel = 1;
    condition.dwFileType = 0xFF;
    condition.dwIsLocked = 0xFF;
    const long now = static_cast<long>(simctl::Now() / 1000);
    condition.struStartTime = simtest::LocalSdkTime(now - 24 * 3600);
    condition.struStopTime = simtest::LocalSdkTime(now);
    const LONG handle = m_backup.FindRemoteFile(condition);
    ASSERT_GE(handle, 0);
    int files = 0;
    for (;;) {
        std::memset(&file, 0, sizeof(file));
        const int status = m_backup.FindNextRemoteFile(handle, file);
        if (status == NET_DVR_FILE_SUCCESS) {
            ++files;
            EXPECT_NE(file.sFileName[0], 0);
            EXPECT_GT(file.dwFileSize, 0u);
        } else if (status != NET_DVR_ISFINDING) {
            break;
        }
    }
    EXPECT_GT(files, 0);
    EXPECT_TRUE(m_backup.FindRemoteFileClose(handle));
    EXPECT_FALSE(m_backup.FindRemoteFileClose(handle));
    EXPECT_EQ(CYKRemErrorCode::KindOf(Error()), 1);
}

TEST_F(RemoteBackupTest, DiskListFromTheDevicesDisks) {
    NET_DVR_DISKABILITY_LIST list;
    std::memset(&list, 0xEE, sizeof(list));
    simctl::FailNextCall("NET_DVR_GetDiskList", 23);
    EXPECT_FALSE(m_backup.GetConfig(list));
    EXPECT_EQ(Error(), Pair(1, 23));
    EXPECT_EQ(list.dwSize, 0xEEEEEEEEu);

    ASSERT_TRUE(m_backup.GetConfig(list));
    EXPECT_EQ(list.dwSize, sizeof(list));
    ASSERT_EQ(list.dwNodeNum, 1u);
    EXPECT_EQ(list.struDescNode[0].dwFreeSpace, 400u);
    EXPECT_STREQ(reinterpret_cast<const char*>(list.struDescNode[0].byDescribe), "HDD 1");
    EXPECT_EQ(list.struDescNode[1].dwFreeSpace, 0u);
}

}  // namespace
}  // namespace remotebackup

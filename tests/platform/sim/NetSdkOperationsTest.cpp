#include "sim/SimTestFixture.h"

#include "simctl/SimBackupControl.h"
#include "simctl/SimLogControl.h"

#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace {

simctl::DeviceLogEntry Entry(int64_t time, uint32_t major, uint32_t minor, bool smart = false) {
    simctl::DeviceLogEntry entry;
    entry.time = time;
    entry.major = major;
    entry.minor = minor;
    entry.smart = smart;
    return entry;
}

class NetSdkOperationsTest : public simtest::NvrTest {
protected:
    // The statuses of a whole recorder log search and the minor types found.
    std::vector<LONG> Search(LONG mode, DWORD major, DWORD minor, time_t from, time_t to, BOOL smart,
                             std::vector<DWORD>* minors) {
        NET_DVR_TIME start = simtest::LocalSdkTime(from), stop = simtest::LocalSdkTime(to);
        const LONG handle = NET_DVR_FindDVRLog_V30(m_login, mode, major, minor, &start, &stop, smart);
        EXPECT_GE(handle, 0) << NET_DVR_GetLastError();
        std::vector<LONG> statuses;
        for (;;) {
            NET_DVR_LOG_V30 log{};
            const LONG status = NET_DVR_FindNextLog_V30(handle, &log);
            statuses.push_back(status);
            if (status == NET_DVR_FILE_SUCCESS) {
                minors->push_back(log.dwMinorType);
            } else if (status != NET_DVR_ISFINDING) {
                break;
            }
        }
        EXPECT_TRUE(NET_DVR_FindLogClose_V30(handle));
        return statuses;
    }
};

TEST_F(NetSdkOperationsTest, LogSearchFiltersByModeTypeTimeAndSmartFlag) {
    const int64_t t0 = 1700000000;
    ASSERT_TRUE(simctl::SetDeviceLog(
        "nvr", {Entry(t0, 1, 3), Entry(t0 + 60, 3, 0x70), Entry(t0 + 120, 3, 0x41), Entry(t0 + 180, 4, 0xA2, true)}));
    const struct {
        const char* name;
        LONG mode;
        DWORD major, minor;
        time_t from, to;
        BOOL smart;
        std::vector<DWORD> minors;
    } cases[] = {
        {"all but S.M.A.R.T. information", 0, 9, 9, 0, 0, FALSE, {3, 0x70, 0x41}},
        {"by major", 1, 3, 0, 0, 0, FALSE, {0x70, 0x41}},
        {"by major and minor", 1, 3, 0x41, 0, 0, FALSE, {0x41}},
        {"by time, ends included", 2, 0, 0, t0 + 60, t0 + 120, FALSE, {0x70, 0x41}},
        {"by type and time", 3, 3, 0, t0 + 90, t0 + 600, FALSE, {0x41}},
        {"smart only", 0, 0, 0, 0, 0, TRUE, {0xA2}},
    };
    for (const auto& c : cases) {
        std::vector<DWORD> minors;
        const std::vector<LONG> statuses = Search(c.mode, c.major, c.minor, c.from, c.to, c.smart, &minors);
        EXPECT_EQ(minors, c.minors) << c.name;
        EXPECT_EQ(statuses.front(), NET_DVR_ISFINDING) << c.name;
        EXPECT_EQ(statuses.back(), NET_DVR_NOMOREFILE) << c.name;
    }
    std::vector<DWORD> none;
    EXPECT_EQ(Search(1, 2, 0, 0, 0, FALSE, &none).back(), NET_DVR_FILE_NOFIND);
    EXPECT_EQ(NET_DVR_FindDVRLog_V30(m_login, 4, 0, 0, nullptr, nullptr, FALSE), -1);
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_PARAMETER_ERROR));
}

TEST_F(NetSdkOperationsTest, OneBackupPerDeviceAtATime) {
    NET_DVR_BACKUP_NAME_PARAM files{};
    files.dwFileNum = 1;
    const LONG first = NET_DVR_BackupByName(m_login, &files);
    ASSERT_GE(first, 0);
    EXPECT_EQ(NET_DVR_BackupByName(m_login, &files), -1);
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_BUSY));
    EXPECT_TRUE(NET_DVR_StopBackup(first));
    EXPECT_FALSE(NET_DVR_StopBackup(first));
    files.dwFileNum = 21;
    EXPECT_EQ(NET_DVR_BackupByName(m_login, &files), -1);
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_PARAMETER_ERROR));
    NET_DVR_BACKUP_PICTURE_PARAM pictures{};
    pictures.dwPicNum = 1;  // no size word
    EXPECT_EQ(NET_DVR_BackupPicture(m_login, &pictures), -1);
}

TEST_F(NetSdkOperationsTest, UpgradeNeedsAFirmwareFile) {
    char missing[] = "/nonexistent/firmware.bin";
    EXPECT_EQ(NET_DVR_Upgrade(m_login, missing), -1);
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_FILEOPENFAIL));
}

TEST_F(NetSdkOperationsTest, ConfigurationFileGoesBackOnlyToItsKindOfDevice) {
    std::string path = ::testing::TempDir() + "kelo_nvr.cfg";
    ASSERT_TRUE(NET_DVR_GetConfigFile(m_login, &path[0]));
    EXPECT_TRUE(NET_DVR_SetConfigFile(m_login, &path[0]));
    const LONG camera = LoginCam();
    ASSERT_GE(camera, 0);
    EXPECT_FALSE(NET_DVR_SetConfigFile(camera, &path[0]));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_PARAMETER_ERROR));
}

TEST_F(NetSdkOperationsTest, OnlyAMatrixPanelListsSubsystems) {
    NET_DVR_ALLSUBSYSTEMINFO_V40* info = new NET_DVR_ALLSUBSYSTEMINFO_V40{};
    info->dwSize = sizeof(*info);
    EXPECT_FALSE(NET_DVR_MatrixGetSubSystemInfo_V40(m_login, info));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NOSUPPORT));
    delete info;
}

}  // namespace

// The simulated recorder's scripted backup ends and what its call log
// says about each backup's target.
#include "sim/SimTestFixture.h"

#include "simctl/SimBackupControl.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

class SimBackupOutcomeTest : public simtest::NvrTest {
protected:
    // Starts a backup of one file, lets its item run out and reads its state.
    DWORD EndOfNextBackup() {
        NET_DVR_BACKUP_NAME_PARAM files;
        std::memset(&files, 0, sizeof(files));
        files.dwFileNum = 1;
        const LONG handle = NET_DVR_BackupByName(m_login, &files);
        EXPECT_GE(handle, 0) << NET_DVR_GetLastError();
        DWORD state = 0;
        EXPECT_TRUE(NET_DVR_GetBackupProgress(handle, &state));
        EXPECT_EQ(0u, state) << "counts up as usual";
        simctl::AdvanceTime(simctl::kBackupItemMs);
        EXPECT_TRUE(NET_DVR_GetBackupProgress(handle, &state));
        EXPECT_TRUE(NET_DVR_StopBackup(handle));
        return state;
    }
};

TEST_F(SimBackupOutcomeTest, TheNthBackupStartedEndsInTheNthState) {
    simctl::SetTime(1700000000000);
    ASSERT_TRUE(simctl::SetBackupOutcomes("nvr", {100, 101, 0, 400}));
    // A start the device refuses takes no state of the script.
    simctl::FailNextCall("NET_DVR_BackupByName", NET_DVR_NETWORK_FAIL_CONNECT);
    NET_DVR_BACKUP_NAME_PARAM files;
    std::memset(&files, 0, sizeof(files));
    files.dwFileNum = 1;
    EXPECT_EQ(-1, NET_DVR_BackupByName(m_login, &files));

    EXPECT_EQ(100u, EndOfNextBackup());
    EXPECT_EQ(101u, EndOfNextBackup());
    EXPECT_EQ(100u, EndOfNextBackup()) << "0 in the script: as usual";
    EXPECT_EQ(400u, EndOfNextBackup());
    EXPECT_EQ(100u, EndOfNextBackup()) << "past the script";

    ASSERT_TRUE(simctl::SetBackupOutcomes("nvr", {500}));
    ASSERT_TRUE(simctl::SetBackupOutcomes("nvr", {}));
    EXPECT_EQ(100u, EndOfNextBackup()) << "an empty script ends the old one";
    EXPECT_FALSE(simctl::SetBackupOutcomes("nobody", {101}));
}

TEST_F(SimBackupOutcomeTest, TheCallLogNamesTheDiskAndThePlayerByte) {
    NET_DVR_BACKUP_NAME_PARAM files;
    std::memset(&files, 0, sizeof(files));
    files.dwFileNum = 2;
    std::memcpy(files.byDiskDes, "HDD 1", 5);
    files.byWithPlayer = 1;
    const LONG first = NET_DVR_BackupByName(m_login, &files);
    ASSERT_GE(first, 0);
    ASSERT_TRUE(NET_DVR_StopBackup(first));
    NET_DVR_BACKUP_PICTURE_PARAM pictures;
    std::memset(&pictures, 0, sizeof(pictures));
    pictures.dwSize = sizeof(pictures);
    pictures.dwPicNum = 3;
    // A description filling its field has no terminator.
    std::memset(pictures.byDiskDes, 'D', sizeof(pictures.byDiskDes));
    const LONG second = NET_DVR_BackupPicture(m_login, &pictures);
    ASSERT_GE(second, 0);
    ASSERT_TRUE(NET_DVR_StopBackup(second));
    std::vector<std::string> details;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == "NET_DVR_BackupByName" || call.function == "NET_DVR_BackupPicture") {
            details.push_back(call.detail);
        }
    }
    EXPECT_EQ(
        (std::vector<std::string>{"items=2 disk=HDD 1 player=1", "items=3 disk=" + std::string(32, 'D') + " player=0"}),
        details);
}

}  // namespace

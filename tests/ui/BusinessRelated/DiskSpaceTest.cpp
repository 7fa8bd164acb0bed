/*
 * Drives the free-space checks for snapshots and recordings against simulated volumes and pins
 * their answers: 0 when the volume has room, 2 when it has too little, 3 when it cannot be read.
 * The tests give folders their own free space, then call the checks with absolute, relative, not
 * yet made and empty paths, since the path decides which volume is measured. The last test leaves
 * disk space aside and covers the removal of channel picture folders by index, by handle and all
 * at once.
 */
#include "ui/BusinessRelatedFixture.h"
#include "BusinessRelated/DiskSpace.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfg.h"
#include "Public/GuiUtility.h"
#include "Public/KeloUtility.h"
#include "TestDir.h"
#include "simctl/SimControl.h"
#include "simctl/SimStorageControl.h"

#include <QDir>

#include <string>

#include <gtest/gtest.h>

namespace {

// The LL keeps the products 64 bits wide: 4096 * kMiB is 4294967296, one more than a 32-bit
// unsigned number holds.
const long long kMiB = 1024LL * 1024;

// Folders of the test's own, each given its own free space (the world's
// reset at the end forgets them).
class DiskSpaceTest : public kelotest::BusinessRelatedFixture {
protected:
    void SetUp() override {
        BusinessRelatedFixture::SetUp();
        for (const char* folder : {"shots", "clips", "wide", "narrow"}) {
            ASSERT_TRUE(QDir().mkpath(QString::fromStdString(m_dir.File(folder))));
        }
    }
    std::string Folder(const char* name) const { return m_dir.File(name); }
    QString Path(const std::string& path) const { return QString::fromStdString(path); }
    static Kelo7310::CSystemCfg* Options() {
        return Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg();
    }

    kelotest::TestDir m_dir;
};

TEST_F(DiskSpaceTest, EachCheckNeedsItsOwnAmountFree) {
    // The snapshot limit is pinned to the byte: 536870912 (512 MiB) passes and 536870911 does not.
    // The recording limit is only bracketed: 1536 MiB is refused, 2048 MiB passes.
    const struct {
        long long free;
        bool recording;
        int code;
    } cases[] = {
        {536870912, false, 0},  {536870911, false, 2},  {3072 * kMiB, true, 0},
        {1536 * kMiB, true, 2}, {2048 * kMiB, true, 0}, {0, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.free << (c.recording ? " recording" : " snapshot"));
        simctl::SetFreeSpace(Folder("shots"), c.free);
        const QString folder = Path(Folder("shots/"));
        EXPECT_EQ(c.code, c.recording ? CheckVedioSpace(folder) : CheckSnapshotSpace(folder));
        // The general check must agree when handed the same folder and the matching constant, so
        // wrapper and constant cannot drift apart.
        EXPECT_EQ(c.code, CheckHDSpace(folder, c.recording ? kVideoSpaceBytes : kSnapshotSpaceBytes));
    }
}

// Two absolute folders used to be measured on "/" alike; each is measured
// where it lies, a folder still to be made on the nearest one that exists.
TEST_F(DiskSpaceTest, FoldersOnDifferentVolumesAnswerDifferently) {
    simctl::SetFreeSpace(Folder("wide"), 4096 * kMiB);
    simctl::SetFreeSpace(Folder("narrow"), 100 * kMiB);
    EXPECT_EQ(0, CheckVedioSpace(Path(Folder("wide/"))));
    EXPECT_EQ(2, CheckVedioSpace(Path(Folder("narrow/"))));
    // Nothing below wide exists, so the walk upwards ends there and finds 4096 MiB; the same path
    // below narrow finds 100 MiB, short of the 512 a snapshot needs.
    EXPECT_EQ(0, CheckSnapshotSpace(Path(Folder("wide/not/made/yet/"))));
    EXPECT_EQ(2, CheckSnapshotSpace(Path(Folder("narrow/not/made/yet/"))));
    EXPECT_FALSE(QDir(Path(Folder("wide/not"))).exists()) << "a check makes no folder";

    unsigned long long total = 0;
    unsigned long long free = 0;
    ASSERT_TRUE(GetHDSpace(Path(Folder("narrow/later")), total, free));
    EXPECT_EQ(static_cast<unsigned long long>(100 * kMiB), free);
    EXPECT_GE(total, free);
}

// A relative folder is taken from the program's folder, not from wherever
// the process happens to run.
TEST_F(DiskSpaceTest, ARelativeFolderIsMeasuredBesideTheProgram) {
    const std::string program = Kelo7310::GetCurExeDir();
    ASSERT_FALSE(program.empty());
    // Only the program folder's space changes between the two calls, so the switch from 2 to 0
    // shows that it was the one measured.
    simctl::SetFreeSpace(program, 10 * kMiB);
    EXPECT_EQ(2, CheckSnapshotSpace("capture/"));
    simctl::SetFreeSpace(program, 1024 * kMiB);
    EXPECT_EQ(0, CheckSnapshotSpace("capture/"));
    EXPECT_EQ(Path(program).chopped(1), DiskSpaceVolumeOf("capture/"));
}

TEST_F(DiskSpaceTest, AnUnreadableVolumeGivesThreeAndLeavesTheOutputs) {
    simctl::FailNextCall("GetLocalDriveSpace", 1);
    EXPECT_EQ(3, CheckSnapshotSpace(Path(Folder("shots/"))));
    simctl::FailNextCall("GetLocalDriveSpace", 1);
    // Odd starting values, so that a write of zeros on failure would be noticed.
    unsigned long long total = 7;
    unsigned long long free = 9;
    EXPECT_FALSE(GetHDSpace(Path(Folder("shots/")), total, free));
    EXPECT_EQ(7u, total);
    EXPECT_EQ(9u, free);
}

TEST_F(DiskSpaceTest, AnEmptyPathChecksTheOptionsFolder) {
    // Both options point to narrow, so an empty path answers 2 from its 100 MiB, while a given
    // path to wide answers 0 whatever the options say.
    ASSERT_TRUE(Options()->SetCaptureFile(Folder("narrow/")));
    ASSERT_TRUE(Options()->SetVideoFile(Folder("narrow/")));
    simctl::SetFreeSpace(Folder("narrow"), 100 * kMiB);
    simctl::SetFreeSpace(Folder("wide"), 4096 * kMiB);
    EXPECT_EQ(2, CheckSnapshotSpace(QString()));
    EXPECT_EQ(2, CheckVedioSpace(QString()));
    EXPECT_EQ(0, CheckSnapshotSpace(Path(Folder("wide/"))));
    EXPECT_EQ(0, CheckVedioSpace(Path(Folder("wide/"))));

    EXPECT_EQ(Path(Folder("narrow/")), GetSnapshotPicPath());
    EXPECT_EQ(Path(Folder("narrow/")), GetRecordPath());
    Options()->SetPicQuality(Kelo7310::tagSystemParamData::HighQuality);
    EXPECT_TRUE(IsBestPictureQuality());
    Options()->SetPicQuality(Kelo7310::tagSystemParamData::LowQuality);
    EXPECT_FALSE(IsBestPictureQuality());
}

TEST_F(DiskSpaceTest, ChannelPicturesGoByDeviceAndOutOfRangeIndexesDoNothing) {
    Kelo7310::CHandle<Kelo7310::CDevice> second = OfflineDevice("yard-dvr", 1);
    std::vector<Kelo7310::CHandle<Kelo7310::CDevice>> devices;
    Mgr()->GetAllDevices(devices);
    const auto folderOf = [](const Kelo7310::CHandle<Kelo7310::CDevice>& device) {
        return QString::fromStdString(Kelo7310::GetCurExeDir() + "ChannelPicture/" + std::to_string(device->GetLSH()));
    };
    for (const auto& device : devices) {
        ASSERT_TRUE(QDir().mkpath(folderOf(device)));
    }
    // Valid indexes run from 0 to size() - 1; these two lie just outside on either side, and the
    // empty handle names no device. None of the three may remove a folder.
    ClearDeviceChannelPics(-1);
    ClearDeviceChannelPics(static_cast<int>(devices.size()));
    ClearDeviceChannelPics(Kelo7310::CHandle<Kelo7310::CDevice>());
    for (const auto& device : devices) {
        EXPECT_TRUE(QDir(folderOf(device)).exists());
    }
    // The index is looked up, as the order of devices in the manager is not assumed here.
    const int index = Mgr()->FindDeviceIndex(second);
    ASSERT_GE(index, 0);
    ClearDeviceChannelPics(index);
    EXPECT_FALSE(QDir(folderOf(second)).exists());
    EXPECT_TRUE(QDir(folderOf(m_recorder)).exists());
    ClearAllChannelsPics();
    EXPECT_FALSE(QDir(folderOf(m_recorder)).exists());
}

}  // namespace

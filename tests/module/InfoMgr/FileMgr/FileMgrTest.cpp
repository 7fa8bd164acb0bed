#include <sys/stat.h>

#include "module/GroupFixture.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "TestDir.h"

namespace {

using Kelo7310::CErrorMgr;
using Kelo7310::CFileMgr;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CStream;
using Kelo7310::tagClipFileData;
using Kelo7310::tagSnapshotFileData;

uint64_t FileError(unsigned int code) {
    return CErrorMgr::CreateErrorCode(CErrorMgr::EMM_INFOMGR, CErrorMgr::EMS_CLIENT, code);
}

class FileMgrTest : public kelotest::GroupFixture {
protected:
    static CFileMgr* Files() { return CFileMgr::Instance(); }
    tagClipFileData Clip(const std::string& path, long created = 1000, long start = 1000, long stop = 1100,
                         unsigned int stream = 7) {
        return Files()->AddClipFile(1, stream, tagClipFileData::LiveRecord, created, "clip.mp4", "clip.jpg", path,
                                    start, stop, 10);
    }
    kelotest::TestDir m_dir;
};

TEST_F(FileMgrTest, DeletingClips) {
    // With the file: file and picture go, then the row.
    const std::string path = m_dir.File("a.mp4");
    ASSERT_TRUE(kelotest::WriteFileBytes(path, "x"));
    ASSERT_TRUE(kelotest::WriteFileBytes(m_dir.File("a.jpg"), "x"));
    tagClipFileData clip = Clip(path);
    EXPECT_TRUE(Files()->DelClipFile(clip.LSH, true));
    EXPECT_FALSE(kelotest::FileExists(path));
    EXPECT_FALSE(kelotest::FileExists(m_dir.File("a.jpg")));
    EXPECT_FALSE(Files()->FindClipFileByLSH(clip, clip.LSH));

    // Removed by hand: the row goes, true.
    clip = Clip(m_dir.File("gone.mp4"));
    EXPECT_TRUE(Files()->DelClipFile(clip.LSH, true));
    EXPECT_FALSE(Files()->FindClipFileByLSH(clip, clip.LSH));
    EXPECT_TRUE(Files()->DelClipFile(clip.LSH, true)) << "no record counts as deleted";

    // Still there and not deletable (a folder): false, the row stays.
    const std::string folder = m_dir.File("folder.mp4");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    ASSERT_TRUE(kelotest::WriteFileBytes(folder + "/inside", "x"));
    clip = Clip(folder);
    EXPECT_FALSE(Files()->DelClipFile(clip.LSH, true));
    EXPECT_EQ(Files()->GetLastErrorCode(), FileError(CFileMgr::ErrorDeleteClip));
    EXPECT_TRUE(Files()->FindClipFileByLSH(clip, clip.LSH));
    EXPECT_TRUE(Files()->DelClipFile(clip.LSH, false)) << "without the flag only the row";
    EXPECT_FALSE(Files()->FindClipFileByLSH(clip, clip.LSH));

    // By path: every row of the path goes; a missing file is a failure.
    Files()->SetLastErrorCode(0);
    Clip(m_dir.File("twice.mp4"));
    Clip(m_dir.File("twice.mp4"));
    EXPECT_FALSE(Files()->DelClipFileByPath(m_dir.File("twice.mp4"), true));
    EXPECT_EQ(Files()->GetLastErrorCode(), FileError(CFileMgr::ErrorDeleteClip));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_ClipFile"), 0);
    EXPECT_FALSE(Files()->DelClipFileByPath("", true));
}

TEST_F(FileMgrTest, DeletingSnapshots) {
    const std::string folder = m_dir.File("shot.jpg");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    ASSERT_TRUE(kelotest::WriteFileBytes(folder + "/inside", "x"));
    tagSnapshotFileData shot = Files()->AddSnapshotFile(1, 7, 1000, "shot.jpg", folder, 10);
    EXPECT_FALSE(Files()->DelSnapshotFile(shot.LSH, true));
    EXPECT_EQ(Files()->GetLastErrorCode(), FileError(CFileMgr::ErrorDeleteSnapshot));
    EXPECT_FALSE(Files()->FindSnapshotFileByLSH(shot, shot.LSH)) << "the row is gone first";

    const std::string path = m_dir.File("ok.jpg");
    ASSERT_TRUE(kelotest::WriteFileBytes(path, "x"));
    shot = Files()->AddSnapshotFile(1, 7, 1000, "ok.jpg", path, 10);
    EXPECT_TRUE(Files()->DelSnapshotFile(shot.LSH, true));
    EXPECT_FALSE(kelotest::FileExists(path));
}

TEST_F(FileMgrTest, SearchesByStreamAndGroup) {
    CHandle<CGroup> hall = Groups()->CreateGroup("hall");
    CHandle<CStream> camera = hall->CreateStream(Channels(OfflineDevice("front", 1))[0], 0);
    const unsigned int key = camera->GetLSH();
    // Begun (and made) before `from`, ended inside the range.
    Clip("early.mp4", 900, 900, 1050, key);
    Clip("inside.mp4", 1010, 1010, 1020, key);
    Clip("other.mp4", 1010, 1010, 1020, key + 1);
    Files()->AddSnapshotFile(1, key, 1010, "s.jpg", "s.jpg", 1);

    std::vector<tagClipFileData> clips;
    Files()->FindClipFilesByStream(clips, 1000, 1100, key);
    EXPECT_EQ(clips.size(), 2u) << "by overlap of the span";
    Files()->FindClipFilesByGroup(clips, 1000, 1100, hall);
    ASSERT_EQ(clips.size(), 1u) << "by creation time";
    EXPECT_EQ(std::string(clips[0].FilePath), "inside.mp4");
    Files()->FindClipFilesByGroup(clips, 1000, 1100, CHandle<CGroup>());
    EXPECT_TRUE(clips.empty());

    std::vector<tagSnapshotFileData> shots;
    Files()->FindSnapshotFilesByGroup(shots, 1000, 1100, hall);
    EXPECT_EQ(shots.size(), 1u);
    Files()->FindSnapshotFilesByStream(shots, 1011, 1100, key);
    EXPECT_TRUE(shots.empty());
}

}  // namespace

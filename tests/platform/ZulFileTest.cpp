/*
 * Exercises the file and folder calls against real files in a temporary folder that each test
 * makes for itself. Results are checked twice where it matters: by the call's return value, and by
 * reading the bytes, mode or listing back through helpers or system calls outside the tested
 * interface. Failure cases also check that existing data survived the refused call.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>

#include "TestDir.h"
#include "Zul.h"

namespace {

// A short write counts as failure: the call must return 0 and also report every byte as written.
bool ZulFileTestWrite(int fd, const std::string& bytes) {
    unsigned int done = 0;
    return ZUL_WriteFile(fd, bytes.data(), static_cast<unsigned int>(bytes.size()), &done) == 0 && done == bytes.size();
}

}  // namespace

TEST(ZulFile, WriteCreateTruncateEmptiesAndSeekEndGivesSize) {
    kelotest::TestDir dir;
    const std::string path = dir.File("a.log");
    ASSERT_TRUE(kelotest::WriteFileBytes(path, "old content that must go"));

    const int fd = ZUL_OpenFile(path.c_str(), 22, ZUL_FILE_ATTR_NORMAL);
    ASSERT_GE(fd, 0);
    // The file held 24 bytes before the open, so an end position of 0 shows that opening emptied
    // it.
    EXPECT_EQ(ZUL_FileSeek(fd, 0, ZUL_SEEK_END), 0);
    ASSERT_TRUE(ZulFileTestWrite(fd, "hello"));
    ASSERT_TRUE(ZulFileTestWrite(fd, "\r\n"));
    // Five bytes of "hello" plus two for the line end give 7, so the line end is stored as
    // written, without translation.
    EXPECT_EQ(ZUL_FileSeek(fd, 0, ZUL_SEEK_END), 7);
    EXPECT_EQ(ZUL_CloseFile(fd), 0);
    EXPECT_EQ(kelotest::ReadFileBytes(path), "hello\r\n");

    // The same flags create a missing file.
    const std::string fresh = dir.File("new.log");
    const int fd2 = ZUL_OpenFile(fresh.c_str(), 22, ZUL_FILE_ATTR_NORMAL);
    ASSERT_GE(fd2, 0);
    ZUL_CloseFile(fd2);
    EXPECT_TRUE(kelotest::FileExists(fresh));
}

TEST(ZulFile, ReadOnlyAndMissingFiles) {
    kelotest::TestDir dir;
    const std::string path = dir.File("r.txt");
    ASSERT_TRUE(kelotest::WriteFileBytes(path, "abcdef"));

    const int fd = ZUL_OpenFile(path.c_str(), ZUL_FILE_READ, 0);
    ASSERT_GE(fd, 0);
    char buffer[16] = {0};
    unsigned int done = 0;
    // Asks for 16 bytes from a file of 6. Reaching the end early is still success, and done tells
    // how much of the buffer is valid.
    EXPECT_EQ(ZUL_ReadFile(fd, buffer, sizeof(buffer), &done), 0);
    EXPECT_EQ(std::string(buffer, done), "abcdef");
    // The handle was opened for reading, so the write must fail; the content is read back below to
    // show that nothing got through.
    EXPECT_NE(ZUL_WriteFile(fd, "x", 1, &done), 0);
    ZUL_CloseFile(fd);
    EXPECT_EQ(kelotest::ReadFileBytes(path), "abcdef");

    EXPECT_EQ(ZUL_OpenFile(dir.File("missing").c_str(), ZUL_FILE_READ, 0), -1);
    EXPECT_EQ(ZUL_OpenFile(dir.File("missing").c_str(), ZUL_FILE_WRITE, 0), -1);  // no create flag
    EXPECT_EQ(ZUL_DeleteFile(path.c_str()), 0);
    // The first delete removed the file, so the same call now has nothing to delete.
    EXPECT_EQ(ZUL_DeleteFile(path.c_str()), -1);
}

TEST(ZulFile, CopyHonoursFailIfExists) {
    struct Case {
        const char* name;
        bool targetExists;
        bool sourceExists;
        int failIfExists;
        int expected;
        const char* targetAfter;  // nullptr: no target
    };
    // The outcome depends on both files and the flag. With a target present, failIfExists 1 gives
    // -1 and keeps "target data", while 0 replaces it with "source data". A missing source fails
    // even when overwriting is allowed, and must neither create a target nor empty one that
    // exists.
    const Case cases[] = {
        {"new target", false, true, 1, 0, "source data"},
        {"existing target kept", true, true, 1, -1, "target data"},
        {"existing target overwritten", true, true, 0, 0, "source data"},
        {"missing source", false, false, 0, -1, nullptr},
        {"missing source, target untouched", true, false, 0, -1, "target data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case, so that files left by one case cannot decide the next.
        kelotest::TestDir dir;
        const std::string source = dir.File("source.db");
        const std::string target = dir.File("target.db");
        if (c.sourceExists) {
            ASSERT_TRUE(kelotest::WriteFileBytes(source, "source data"));
        }
        if (c.targetExists) {
            ASSERT_TRUE(kelotest::WriteFileBytes(target, "target data"));
        }
        EXPECT_EQ(ZUL_CopyFile(source.c_str(), target.c_str(), c.failIfExists), c.expected);
        if (c.targetAfter) {
            EXPECT_EQ(kelotest::ReadFileBytes(target), c.targetAfter);
        } else {
            EXPECT_FALSE(kelotest::FileExists(target));
        }
        // No leftovers beside the target.
        ZUL_DIR listing = ZUL_OpenDir(dir.Path().c_str());
        ASSERT_NE(listing, nullptr);
        ZUL_FILEINFO info;
        // Each entry found returns 0 and the end of the listing ends the loop. A partial or
        // temporary file left by the copy, even a failed one, would show up here under another
        // name.
        while (ZUL_FindFileInDir(listing, &info) == 0) {
            const std::string name = info.name;
            EXPECT_TRUE(name == "." || name == ".." || name == "source.db" || name == "target.db") << name;
        }
        ZUL_CloseDir(listing);
    }
}

// Overwriting is allowed here, so the refusal must come from source and target being the same
// file. A copy that emptied its target first would destroy the source.
TEST(ZulFile, CopyOntoItselfKeepsTheContent) {
    kelotest::TestDir dir;
    const std::string path = dir.File("same.db");
    ASSERT_TRUE(kelotest::WriteFileBytes(path, "precious"));
    EXPECT_EQ(ZUL_CopyFile(path.c_str(), path.c_str(), 0), -1);
    EXPECT_EQ(kelotest::ReadFileBytes(path), "precious");
}

TEST(ZulFile, CopyKeepsLargeContentAndMode) {
    kelotest::TestDir dir;
    std::string big(300000, '\0');
    for (size_t i = 0; i < big.size(); ++i) {
        // The pattern runs through all 256 byte values, zero included: at i = 219 the sum is 1536,
        // which is 6 * 256. A copy that treated the data as text would stop there.
        big[i] = static_cast<char>(i * 7 + 3);
    }
    const std::string source = dir.File("big.bin");
    const std::string target = dir.File("copy.bin");
    ASSERT_TRUE(kelotest::WriteFileBytes(source, big));
    // chmod is not subject to the umask, so the source has exactly this mode whatever the
    // environment.
    ASSERT_EQ(chmod(source.c_str(), 0640), 0);
    // The target exists already with shorter content, so the copy must replace both its bytes and
    // its mode.
    ASSERT_TRUE(kelotest::WriteFileBytes(target, "short"));
    ASSERT_EQ(ZUL_CopyFile(source.c_str(), target.c_str(), 0), 0);
    EXPECT_EQ(kelotest::ReadFileBytes(target), big);
    struct stat st;
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(ZulFile, AccessTestsExistenceAndWritePermission) {
    kelotest::TestDir dir;
    const std::string path = dir.File("f");
    // Asked before the file is written, so existence is seen to change from -1 to 0.
    EXPECT_EQ(ZUL_AccessFile(path.c_str(), ZUL_ACCESS_EXIST), -1);
    ASSERT_TRUE(kelotest::WriteFileBytes(path, "x"));
    EXPECT_EQ(ZUL_AccessFile(path.c_str(), ZUL_ACCESS_EXIST), 0);
    EXPECT_EQ(ZUL_AccessFile(path.c_str(), ZUL_ACCESS_WRITE), 0);
    if (geteuid() != 0) {  // root may write anything
        ASSERT_EQ(chmod(path.c_str(), 0444), 0);
        EXPECT_EQ(ZUL_AccessFile(path.c_str(), ZUL_ACCESS_WRITE), -1);
    }
}

TEST(ZulDir, ListingGivesDotEntriesAndDoesNotFollowLinks) {
    kelotest::TestDir dir;
    ASSERT_EQ(ZUL_MakeDir(dir.File("sub").c_str()), 0);
    EXPECT_EQ(ZUL_MakeDir(dir.File("sub").c_str()), -1);  // already there
    ASSERT_TRUE(kelotest::WriteFileBytes(dir.File("sub/inner.txt"), "inner"));
    ASSERT_TRUE(kelotest::WriteFileBytes(dir.File("file.txt"), "12345"));
    // One link to a folder and one to a file, so that following either would show as a wrong flag
    // in the listing.
    ASSERT_EQ(symlink(dir.File("sub").c_str(), dir.File("linkdir").c_str()), 0);
    ASSERT_EQ(symlink(dir.File("file.txt").c_str(), dir.File("linkfile").c_str()), 0);

    struct Seen {
        int isDirectory;
        int isLink;
        int64_t size;
    };
    // Keyed by name because the order in which a folder lists its entries is not fixed.
    std::map<std::string, Seen> seen;
    ZUL_DIR listing = ZUL_OpenDir(dir.Path().c_str());
    ASSERT_NE(listing, nullptr);
    ZUL_FILEINFO info;
    while (ZUL_FindFileInDir(listing, &info) == 0) {
        seen[info.name] = Seen{info.isDirectory, info.isLink, info.size};
    }
    EXPECT_EQ(ZUL_FindFileInDir(listing, &info), -1);  // stays at the end
    EXPECT_EQ(ZUL_CloseDir(listing), 0);

    // The two dot entries, sub, file.txt and the two links make six; sub/inner.txt is absent
    // because the listing does not descend.
    ASSERT_EQ(seen.size(), 6u);
    struct Expect {
        const char* name;
        int isDirectory;
        int isLink;
    };
    // linkdir points at a folder yet must report isDirectory 0 and isLink 1. A caller that walks
    // folders by isDirectory therefore does not leave the tree through a link.
    const Expect expected[] = {
        {".", 1, 0}, {"..", 1, 0}, {"sub", 1, 0}, {"file.txt", 0, 0}, {"linkdir", 0, 1}, {"linkfile", 0, 1},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.name);
        ASSERT_EQ(seen.count(e.name), 1u);
        EXPECT_EQ(seen[e.name].isDirectory, e.isDirectory);
        EXPECT_EQ(seen[e.name].isLink, e.isLink);
    }
    EXPECT_EQ(seen["file.txt"].size, 5);

    // A folder path without a final separator lists the same way.
    std::string noSlash = dir.Path();
    // Relies on Path() ending in a separator, which is the character removed here.
    noSlash.pop_back();
    ZUL_DIR again = ZUL_OpenDir(noSlash.c_str());
    ASSERT_NE(again, nullptr);
    bool sawLink = false;
    while (ZUL_FindFileInDir(again, &info) == 0) {
        if (std::string(info.name) == "linkdir") {
            // Stays false both when linkdir is not listed and when its flags are wrong, so one
            // check afterwards covers both.
            sawLink = info.isLink == 1 && info.isDirectory == 0;
        }
    }
    ZUL_CloseDir(again);
    EXPECT_TRUE(sawLink);
}

TEST(ZulDir, OpenAndRemoveRefuseWhatTheyCannotDo) {
    kelotest::TestDir dir;
    ASSERT_TRUE(kelotest::WriteFileBytes(dir.File("file"), "x"));
    EXPECT_EQ(ZUL_OpenDir(dir.File("file").c_str()), nullptr);
    EXPECT_EQ(ZUL_OpenDir(dir.File("missing").c_str()), nullptr);

    ASSERT_EQ(ZUL_MakeDir(dir.File("full").c_str()), 0);
    ASSERT_TRUE(kelotest::WriteFileBytes(dir.File("full/x"), "x"));
    // A folder with content is refused rather than emptied, so the file inside must still be there
    // afterwards.
    EXPECT_EQ(ZUL_RemoveDir(dir.File("full").c_str()), -1);
    EXPECT_TRUE(kelotest::FileExists(dir.File("full/x")));
    ASSERT_EQ(ZUL_MakeDir(dir.File("empty").c_str()), 0);
    EXPECT_EQ(ZUL_RemoveDir(dir.File("empty").c_str()), 0);
    EXPECT_FALSE(kelotest::FileExists(dir.File("empty")));
    // Only the last part of a path is created; missing parents make the call fail.
    EXPECT_EQ(ZUL_MakeDir(dir.File("no/such/parent").c_str()), -1);
}

TEST(ZulDir, ExePathNamesThisProgram) {
    char path[260];
    ASSERT_EQ(ZUL_GetCurExePath(path, sizeof(path)), 0);
    const std::string text = path;
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.front(), '/');
    // Tied to the name of the test executable: renaming that program means changing this text too.
    EXPECT_EQ(text.substr(text.rfind('/') + 1), "test_platform");
    EXPECT_EQ(ZUL_AccessFile(path, ZUL_ACCESS_EXIST), 0);

    // A buffer too small for the path gets no cut path.
    char small[8];
    // The path ends in "/test_platform", 14 characters before the terminator, so it cannot fit in
    // 8 bytes wherever the program is installed.
    EXPECT_EQ(ZUL_GetCurExePath(small, sizeof(small)), -1);
    EXPECT_EQ(small[0], '\0');
}

/*
 * Exercises time text checks, address parsing, folder creation and folder deletion with table rows
 * and real file trees. The first two groups run plain tables through one call each. The folder
 * groups build their trees in a TestDir of their own, call MakeFullPathDir or DeleteDir, and then
 * look at the disk. The deletion cases lean on MakeFullPathDir to build their tree, so a fault
 * there shows up in them too. Setup steps use ASSERT, which leaves just the helper it stands in,
 * while the checks mostly use EXPECT and carry on.
 */
#ifndef KELO_TESTS_MODULE_PUBLIC_KELOSHAREDUTILITYCASES_H
#define KELO_TESTS_MODULE_PUBLIC_KELOSHAREDUTILITYCASES_H

// The folder, time and address checks are built into the program and into
// the library from one source; both test executables replay these cases
// against the build they link (KELO_CORE_NS).

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "Public/GuiVariant.h"
#include "Public/KeloSharedUtility.h"
#include "TestDir.h"

namespace kelotest {

// Looks at the entry itself and does not follow links, so a symbolic link to a folder gives false.
// A missing path gives false as well, because the error goes into ec instead of being thrown.
inline bool SharedUtilityIsDir(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(std::filesystem::symlink_status(path, ec));
}

// Creates one level: the parent must exist already, and an existing path gives false.
inline bool SharedUtilityMakeDir(const std::string& path) { return ::mkdir(path.c_str(), 0755) == 0; }

inline bool SharedUtilityLink(const std::string& target, const std::string& link) {
    return ::symlink(target.c_str(), link.c_str()) == 0;
}

inline void ExpectTimeTextsOfThisBuild() {
    struct Case {
        const char* text;
        bool valid;
    };
    // Each field takes one or two digits, so "7:05:9" passes while "001:00:00" fails although its
    // hour is in range. The upper bounds are 23, 59 and 59, and a space at either end is refused.
    const Case cases[] = {
        {"23:59:59", true},   {"0:0:0", true},      {"00:00:59", true},         {"1:2:3", true},
        {"7:05:9", true},     {"24:00:00", false},  {"12:60:00", false},        {"00:60:00", false},
        {"12:00:60", false},  {"00:00:60", false},  {"12:00", false},           {"12:00:00:00", false},
        {"123:00:00", false}, {"001:00:00", false}, {"12::00", false},          {"12:0a:00", false},
        {"1:2:345", false},   {" 1:02:03", false},  {"1:02:03 ", false},        {"", false},
        {"::", false},        {"12:00:", false},    {"99999999999:0:0", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KELO_CORE_NS::IsStrTimeValid(c.text), c.valid) << '"' << c.text << '"';
    }
    EXPECT_FALSE(KELO_CORE_NS::IsStrTimeValid(nullptr));
}

inline void ExpectAddressTextsOfThisBuild() {
    struct Case {
        const char* text;
        bool valid;
        unsigned long value;
    };
    const Case cases[] = {
        {"", true, 0},
        {"192.168.1.64", true, (192ul << 24) | (168ul << 16) | (1ul << 8) | 64ul},
        {"192.168.1.2", true, 192ul * 16777216ul + 168ul * 65536ul + 1ul * 256ul + 2ul},
        {"255.255.255.255", true, 0xFFFFFFFFul},
        {"0.0.0.0", true, 0},
        {"10. 1. 2. 3", true, (10ul << 24) | (1ul << 16) | (2ul << 8) | 3ul},
        {"256.1.1.1", false, 0},
        {"1.2.3.256", false, 0},
        {"1.2.3", false, 0},
        {"1.2.3.4.5", false, 0},
        {"1..2.3", false, 0},
        {"1.2.3.x", false, 0},
        {"1.2.3.a", false, 0},
        {"1.2.3.", false, 0},
        {".1.2.3", false, 0},
        {"1 .2.3.4", false, 0},
        {"-1.2.3.4", false, 0},
        {"99999999999999999999.1.1.1", false, 0},
    };
    for (const Case& c : cases) {
        // Starts at a value that no row expects, so the check below proves that the call wrote the
        // result, including the 0 it must store for a refused text.
        unsigned long value = 12345;
        // A writable copy with its terminator; the + 1 also gives the empty text one byte, so
        // data() points at a proper string.
        std::vector<char> text(c.text, c.text + std::strlen(c.text) + 1);
        EXPECT_EQ(KELO_CORE_NS::checkIPStr(text.data(), &value), c.valid) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

inline void ExpectFolderCreationOfThisBuild() {
    kelotest::TestDir dir;
    // Without a separator at the end, the last part is taken as a file name: a and a/b are made,
    // c.txt is not.
    KELO_CORE_NS::MakeFullPathDir((dir.Path() + "a/b/c.txt").c_str());
    EXPECT_TRUE(SharedUtilityIsDir(dir.Path() + "a"));
    EXPECT_TRUE(SharedUtilityIsDir(dir.Path() + "a/b"));
    EXPECT_FALSE(kelotest::FileExists(dir.Path() + "a/b/c.txt"));

    // A trailing separator creates the whole path; existing folders are fine.
    KELO_CORE_NS::MakeFullPathDir((dir.Path() + "a/x/y/").c_str());
    EXPECT_TRUE(SharedUtilityIsDir(dir.Path() + "a/x/y"));
    EXPECT_TRUE(SharedUtilityIsDir(dir.Path() + "a/b"));

    // Longer than the old 260-byte buffers: handled whole, no overrun.
    std::string deep = dir.Path();
    // Each round adds 21 bytes and ends in a separator, so the last level must be created too. The
    // whole path gets long while each single name stays at 20 characters, well within file system
    // limits.
    while (deep.size() < 400) {
        deep += "level_of_a_long_path/";
    }
    KELO_CORE_NS::MakeFullPathDir(deep.c_str());
    EXPECT_TRUE(SharedUtilityIsDir(deep));
    // Passes simply by returning; there is no result to check.
    KELO_CORE_NS::MakeFullPathDir(nullptr);
}

inline void ExpectFolderDeletionOfThisBuild() {
    kelotest::TestDir dir;
    // Despite its name, DeleteDir must also remove a single plain file.
    const std::string file = dir.File("plain.txt");
    ASSERT_TRUE(kelotest::WriteFileBytes(file, "x"));
    EXPECT_TRUE(KELO_CORE_NS::DeleteDir(file.c_str()));
    EXPECT_FALSE(kelotest::FileExists(file));

    const std::string tree = dir.Path() + "tree";
    // This call makes tree itself as well, which the one-level SharedUtilityMakeDir below depends
    // on. The tree then holds an empty folder, a file at the top and a file two levels down.
    KELO_CORE_NS::MakeFullPathDir((tree + "/a/b/").c_str());
    ASSERT_TRUE(SharedUtilityMakeDir(tree + "/empty"));
    ASSERT_TRUE(kelotest::WriteFileBytes(tree + "/top.txt", "1"));
    ASSERT_TRUE(kelotest::WriteFileBytes(tree + "/a/b/deep.txt", "2"));
    EXPECT_TRUE(KELO_CORE_NS::DeleteDir(tree.c_str()));
    EXPECT_FALSE(kelotest::FileExists(tree));

    // A path that isn't there counts as a failure, so deleting the same path twice gives true and
    // then false.
    EXPECT_FALSE(KELO_CORE_NS::DeleteDir((dir.Path() + "missing").c_str()));
    EXPECT_FALSE(KELO_CORE_NS::DeleteDir(nullptr));
}

// Links are removed, never followed: whatever they point to survives.
inline void ExpectDeletionStaysInsideTheTree() {
    kelotest::TestDir dir;
    const std::string outside = dir.Path() + "outside";
    ASSERT_TRUE(SharedUtilityMakeDir(outside));
    ASSERT_TRUE(SharedUtilityMakeDir(outside + "/inner"));
    ASSERT_TRUE(kelotest::WriteFileBytes(outside + "/keep.txt", "keep"));
    ASSERT_TRUE(kelotest::WriteFileBytes(outside + "/inner/keep2.txt", "keep"));

    const std::string tree = dir.Path() + "tree";
    ASSERT_TRUE(SharedUtilityMakeDir(tree));
    ASSERT_TRUE(SharedUtilityMakeDir(tree + "/sub"));
    ASSERT_TRUE(SharedUtilityLink(outside, tree + "/folderlink"));
    ASSERT_TRUE(SharedUtilityLink(outside + "/keep.txt", tree + "/sub/filelink"));
    // A link can be made to a target that doesn't exist. A check that follows links would see
    // nothing here, yet the entry still keeps its folder from being removed.
    ASSERT_TRUE(SharedUtilityLink(dir.Path() + "nowhere", tree + "/dangling"));

    EXPECT_TRUE(KELO_CORE_NS::DeleteDir(tree.c_str()));
    EXPECT_FALSE(kelotest::FileExists(tree));
    // Comparing the contents also catches a file that was emptied or rewritten through the link,
    // not just one that was deleted.
    EXPECT_EQ(kelotest::ReadFileBytes(outside + "/keep.txt"), "keep");
    EXPECT_EQ(kelotest::ReadFileBytes(outside + "/inner/keep2.txt"), "keep");

    // The path given may itself be a link to a folder.
    const std::string topLink = dir.Path() + "toplink";
    ASSERT_TRUE(SharedUtilityLink(outside, topLink));
    EXPECT_TRUE(KELO_CORE_NS::DeleteDir(topLink.c_str()));
    EXPECT_FALSE(kelotest::FileExists(topLink));
    EXPECT_EQ(kelotest::ReadFileBytes(outside + "/inner/keep2.txt"), "keep");

    const std::string danglingTop = dir.Path() + "danglingtop";
    ASSERT_TRUE(SharedUtilityLink(dir.Path() + "nowhere", danglingTop));
    // Must give true, unlike the missing path in the cases above: the link exists even though its
    // target doesn't.
    EXPECT_TRUE(KELO_CORE_NS::DeleteDir(danglingTop.c_str()));
    EXPECT_FALSE(kelotest::FileExists(danglingTop));
}

}  // namespace kelotest

#endif

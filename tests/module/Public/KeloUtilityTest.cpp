#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "ChildTestRun.h"
#include "Public/KeloUtility.h"
#include "TestDir.h"

namespace {

bool KeloUtilityTestIsDir(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(std::filesystem::symlink_status(path, ec));
}

bool KeloUtilityTestMakeDir(const std::string& path) { return ::mkdir(path.c_str(), 0755) == 0; }

bool KeloUtilityTestLink(const std::string& target, const std::string& link) {
    return ::symlink(target.c_str(), link.c_str()) == 0;
}

// Restores the folder GetCurExeDir reported before the test.
class KeloUtilityExeDirGuard {
public:
    KeloUtilityExeDirGuard() : m_before(Kelo7310::GetCurExeDir()) {}
    ~KeloUtilityExeDirGuard() { Kelo7310::SetCurExeDir(m_before); }

private:
    std::string m_before;
};

std::string KeloUtilityTestRealExeDir() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return exe.parent_path().string() + "/";
}

}  // namespace

TEST(KeloUtility, IsStrTimeValid) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"23:59:59", true},   {"0:0:0", true},      {"00:00:59", true},         {"1:2:3", true},
        {"7:05:9", true},     {"24:00:00", false},  {"12:60:00", false},        {"00:60:00", false},
        {"12:00:60", false},  {"00:00:60", false},  {"12:00", false},           {"12:00:00:00", false},
        {"123:00:00", false}, {"001:00:00", false}, {"12::00", false},          {"12:0a:00", false},
        {"1:2:345", false},   {" 1:02:03", false},  {"1:02:03 ", false},        {"", false},
        {"::", false},        {"12:00:", false},    {"99999999999:0:0", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Kelo7310::IsStrTimeValid(c.text), c.valid) << '"' << c.text << '"';
    }
    EXPECT_FALSE(Kelo7310::IsStrTimeValid(nullptr));
}

TEST(KeloUtility, CheckIPStr) {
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
        unsigned long value = 12345;
        std::vector<char> text(c.text, c.text + std::strlen(c.text) + 1);
        EXPECT_EQ(Kelo7310::checkIPStr(text.data(), &value), c.valid) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

TEST(KeloUtility, MakeFullPathDirCreatesFoldersBeforeEachSeparator) {
    kelotest::TestDir dir;
    Kelo7310::MakeFullPathDir((dir.Path() + "a/b/c.txt").c_str());
    EXPECT_TRUE(KeloUtilityTestIsDir(dir.Path() + "a"));
    EXPECT_TRUE(KeloUtilityTestIsDir(dir.Path() + "a/b"));
    EXPECT_FALSE(kelotest::FileExists(dir.Path() + "a/b/c.txt"));

    // A trailing separator creates the whole path; existing folders are fine.
    Kelo7310::MakeFullPathDir((dir.Path() + "a/x/y/").c_str());
    EXPECT_TRUE(KeloUtilityTestIsDir(dir.Path() + "a/x/y"));
    EXPECT_TRUE(KeloUtilityTestIsDir(dir.Path() + "a/b"));

    // Longer than the old 260-byte buffers: handled whole, no overrun.
    std::string deep = dir.Path();
    while (deep.size() < 400) {
        deep += "level_of_a_long_path/";
    }
    Kelo7310::MakeFullPathDir(deep.c_str());
    EXPECT_TRUE(KeloUtilityTestIsDir(deep));
    Kelo7310::MakeFullPathDir(nullptr);
}

TEST(KeloUtility, DeleteDirFilesTreesAndMissingPaths) {
    kelotest::TestDir dir;
    const std::string file = dir.File("plain.txt");
    ASSERT_TRUE(kelotest::WriteFileBytes(file, "x"));
    EXPECT_TRUE(Kelo7310::DeleteDir(file.c_str()));
    EXPECT_FALSE(kelotest::FileExists(file));

    const std::string tree = dir.Path() + "tree";
    Kelo7310::MakeFullPathDir((tree + "/a/b/").c_str());
    ASSERT_TRUE(KeloUtilityTestMakeDir(tree + "/empty"));
    ASSERT_TRUE(kelotest::WriteFileBytes(tree + "/top.txt", "1"));
    ASSERT_TRUE(kelotest::WriteFileBytes(tree + "/a/b/deep.txt", "2"));
    EXPECT_TRUE(Kelo7310::DeleteDir(tree.c_str()));
    EXPECT_FALSE(kelotest::FileExists(tree));

    EXPECT_FALSE(Kelo7310::DeleteDir((dir.Path() + "missing").c_str()));
    EXPECT_FALSE(Kelo7310::DeleteDir(nullptr));
}

// Links are removed, never followed: whatever they point to survives.
TEST(KeloUtility, DeleteDirNeverLeavesTheTreeThroughLinks) {
    kelotest::TestDir dir;
    const std::string outside = dir.Path() + "outside";
    ASSERT_TRUE(KeloUtilityTestMakeDir(outside));
    ASSERT_TRUE(KeloUtilityTestMakeDir(outside + "/inner"));
    ASSERT_TRUE(kelotest::WriteFileBytes(outside + "/keep.txt", "keep"));
    ASSERT_TRUE(kelotest::WriteFileBytes(outside + "/inner/keep2.txt", "keep"));

    const std::string tree = dir.Path() + "tree";
    ASSERT_TRUE(KeloUtilityTestMakeDir(tree));
    ASSERT_TRUE(KeloUtilityTestMakeDir(tree + "/sub"));
    ASSERT_TRUE(KeloUtilityTestLink(outside, tree + "/folderlink"));
    ASSERT_TRUE(KeloUtilityTestLink(outside + "/keep.txt", tree + "/sub/filelink"));
    ASSERT_TRUE(KeloUtilityTestLink(dir.Path() + "nowhere", tree + "/dangling"));

    EXPECT_TRUE(Kelo7310::DeleteDir(tree.c_str()));
    EXPECT_FALSE(kelotest::FileExists(tree));
    EXPECT_EQ(kelotest::ReadFileBytes(outside + "/keep.txt"), "keep");
    EXPECT_EQ(kelotest::ReadFileBytes(outside + "/inner/keep2.txt"), "keep");

    // The path given may itself be a link to a folder.
    const std::string topLink = dir.Path() + "toplink";
    ASSERT_TRUE(KeloUtilityTestLink(outside, topLink));
    EXPECT_TRUE(Kelo7310::DeleteDir(topLink.c_str()));
    EXPECT_FALSE(kelotest::FileExists(topLink));
    EXPECT_EQ(kelotest::ReadFileBytes(outside + "/inner/keep2.txt"), "keep");

    const std::string danglingTop = dir.Path() + "danglingtop";
    ASSERT_TRUE(KeloUtilityTestLink(dir.Path() + "nowhere", danglingTop));
    EXPECT_TRUE(Kelo7310::DeleteDir(danglingTop.c_str()));
    EXPECT_FALSE(kelotest::FileExists(danglingTop));
}

TEST(KeloUtility, GetAddressByName) {
    EXPECT_TRUE(Kelo7310::GetAddressByName("").empty());

    const std::vector<std::string> addresses = Kelo7310::GetAddressByName("localhost");
    ASSERT_FALSE(addresses.empty());
    const std::regex ipv4(R"(\d{1,3}\.\d{1,3}\.\d{1,3}\.\d{1,3})");
    const std::regex ipv6(R"(([0-9a-f]{4}:){7}[0-9a-f]{4})");
    bool loopback = false;
    for (const std::string& address : addresses) {
        EXPECT_TRUE(std::regex_match(address, ipv4) || std::regex_match(address, ipv6)) << address;
        loopback = loopback || address == "127.0.0.1" || address == "0000:0000:0000:0000:0000:0000:0000:0001";
    }
    EXPECT_TRUE(loopback);

    // A numeric address resolves to itself.
    EXPECT_EQ(Kelo7310::GetAddressByName("10.20.30.40"), std::vector<std::string>{"10.20.30.40"});
}

TEST(KeloUtility, CurExeDirDefaultAndRedirect) {
    KeloUtilityExeDirGuard guard;
    Kelo7310::SetCurExeDir("");
    const std::string& real = Kelo7310::GetCurExeDir();
    ASSERT_FALSE(real.empty());
    EXPECT_EQ(real.back(), '/');
    EXPECT_EQ(real, KeloUtilityTestRealExeDir());
    EXPECT_EQ(&Kelo7310::GetCurExeDir(), &real);

    kelotest::TestDir dir;
    Kelo7310::SetCurExeDir(dir.Path());
    EXPECT_EQ(Kelo7310::GetCurExeDir(), dir.Path());
    const std::string withoutSlash = dir.Path().substr(0, dir.Path().size() - 1);
    Kelo7310::SetCurExeDir(withoutSlash);
    EXPECT_EQ(Kelo7310::GetCurExeDir(), dir.Path());

    // A reference handed out before a redirect still reads its old folder.
    EXPECT_EQ(real, KeloUtilityTestRealExeDir());

    Kelo7310::SetCurExeDir("");
    EXPECT_EQ(Kelo7310::GetCurExeDir(), KeloUtilityTestRealExeDir());
}

TEST(KeloUtility, CurExeDirFirstFillFromManyThreads) {
    KeloUtilityExeDirGuard guard;
    Kelo7310::SetCurExeDir("");
    std::atomic<bool> go{false};
    std::vector<const std::string*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&go, &seen, i] {
            while (!go.load()) {
            }
            seen[i] = &Kelo7310::GetCurExeDir();
        });
    }
    go = true;
    for (std::thread& t : threads) {
        t.join();
    }
    for (const std::string* text : seen) {
        EXPECT_EQ(text, seen[0]);
    }
    EXPECT_EQ(*seen[0], KeloUtilityTestRealExeDir());
}

// Runs in a child process that the next test starts with KELO7310_HOME set;
// on its own it has nothing to check.
// The child half of the test below: registered only in the child process
// that test starts, so ordinary runs neither list nor skip it.
class KeloUtilityHomeChild : public ::testing::Test {
public:
    void TestBody() override {
        const char* expected = std::getenv("KELO_UTILITY_TEST_EXPECT_HOME");
        ASSERT_NE(expected, nullptr);
        ASSERT_EQ(Kelo7310::GetCurExeDir(), std::string(expected) + "/");
        ASSERT_TRUE(kelotest::WriteFileBytes(Kelo7310::GetCurExeDir() + "seen", "1"));
    }
};

const bool kKeloUtilityHomeChildRegistered = [] {
    if (std::getenv("KELO_UTILITY_TEST_EXPECT_HOME") != nullptr) {
        ::testing::RegisterTest("KeloUtilityHomeChild", "ReadsFolderFromEnvironment", nullptr, nullptr, __FILE__,
                                __LINE__, []() -> ::testing::Test* { return new KeloUtilityHomeChild; });
    }
    return true;
}();

TEST(KeloUtilityHome, EnvironmentRedirectsTheFirstFill) {
    kelotest::TestDir dir;
    const std::string home = dir.Path().substr(0, dir.Path().size() - 1);
    EXPECT_EQ(0, kelotest::RunThisTestProgram("KeloUtilityHomeChild.ReadsFolderFromEnvironment",
                                              {"KELO7310_HOME=" + home, "KELO_UTILITY_TEST_EXPECT_HOME=" + home}));
    EXPECT_TRUE(kelotest::FileExists(dir.Path() + "seen"));
}

TEST(KeloUtility, ProcessPagefileUsageIsZero) { EXPECT_EQ(Kelo7310::GetProcessPagefileUsage(), 0u); }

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
#include "KeloSharedUtilityCases.h"
#include "Public/KeloUtility.h"
#include "TestDir.h"

namespace {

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

TEST(KeloUtility, SharedChecksAsTheProgramBuildsThem) {
    static_assert(kKeloBuild == KeloBuild::Program);
    kelotest::ExpectTimeTextsOfThisBuild();
    kelotest::ExpectAddressTextsOfThisBuild();
    kelotest::ExpectFolderCreationOfThisBuild();
    kelotest::ExpectFolderDeletionOfThisBuild();
    kelotest::ExpectDeletionStaysInsideTheTree();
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

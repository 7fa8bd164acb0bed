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

// ---- display names of IP alarm inputs and outputs ----

namespace {

struct KeloUtilityIpRecords {
    std::unique_ptr<tagNET_DVR_IPPARACFG_V31> v31{new tagNET_DVR_IPPARACFG_V31()};
    std::unique_ptr<tagNET_DVR_IPPARACFG_V40> v40{new tagNET_DVR_IPPARACFG_V40()};

    void SetV40(int index, BYTE kind, unsigned int deviceId) {
        NET_DVR_STREAM_MODE& entry = v40->struStreamMode[index];
        entry.byGetStreamType = kind;
        entry.uGetStream.struChanInfo.byIPID = static_cast<BYTE>(deviceId & 0xFF);
        entry.uGetStream.struChanInfo.byIPIDHigh = static_cast<BYTE>(deviceId >> 8);
    }
};

NET_DVR_IPALARMININFO KeloUtilityIn(BYTE id, BYTE number) {
    NET_DVR_IPALARMININFO info{};
    info.byIPID = id;
    info.byAlarmIn = number;
    return info;
}

NET_DVR_IPALARMOUTINFO KeloUtilityOut(BYTE id, BYTE number) {
    NET_DVR_IPALARMOUTINFO info{};
    info.byIPID = id;
    info.byAlarmOut = number;
    return info;
}

}  // namespace

TEST(KeloUtility, IPAlarmNamesFromOlderRecord) {
    KeloUtilityIpRecords r;
    r.v31->struIPChanInfo[0].byIPID = 7;
    r.v31->struIPChanInfo[2].byIPID = 5;
    r.v31->struIPChanInfo[4].byIPID = 5;  // the first channel of a device wins
    r.v31->struIPChanInfo[31].byIPID = 200;

    EXPECT_EQ(Kelo7310::GetIPAlarmInName(*r.v31, KeloUtilityIn(5, 2)), "D3<-2");
    EXPECT_EQ(Kelo7310::GetIPAlarmOutName(*r.v31, KeloUtilityOut(5, 2)), "D3->2");
    EXPECT_EQ(Kelo7310::GetIPAlarmInName(*r.v31, KeloUtilityIn(7, 255)), "D1<-255");
    EXPECT_EQ(Kelo7310::GetIPAlarmOutName(*r.v31, KeloUtilityOut(200, 1)), "D32->1");
    EXPECT_EQ(Kelo7310::GetIPAlarmInName(*r.v31, KeloUtilityIn(9, 1)), "");
    // Device number 0 never matches, although unused channels carry 0.
    EXPECT_EQ(Kelo7310::GetIPAlarmInName(*r.v31, KeloUtilityIn(0, 1)), "");
    EXPECT_EQ(Kelo7310::GetIPAlarmOutName(*r.v31, KeloUtilityOut(0, 1)), "");
}

TEST(KeloUtility, IPAlarmNamesFromGroupRecord) {
    KeloUtilityIpRecords r;
    r.SetV40(2, NET_DVR_STREAM_FROM_DEVICE, 5);
    r.SetV40(6, NET_DVR_STREAM_FROM_DEVICE, 5);
    r.SetV40(63, NET_DVR_STREAM_FROM_DEVICE, 64);
    // The core reads every entry as a direct channel, whatever its kind.
    r.SetV40(9, NET_DVR_STREAM_FROM_IP_SERVER, 6);

    EXPECT_EQ(Kelo7310::GetIPAlarmInName(*r.v40, KeloUtilityIn(5, 2)), "D3<-2");
    EXPECT_EQ(Kelo7310::GetIPAlarmOutName(*r.v40, KeloUtilityOut(5, 2)), "D3->2");
    EXPECT_EQ(Kelo7310::GetIPAlarmOutName(*r.v40, KeloUtilityOut(64, 9)), "D64->9");
    EXPECT_EQ(Kelo7310::GetIPAlarmInName(*r.v40, KeloUtilityIn(6, 1)), "D10<-1");
    EXPECT_EQ(Kelo7310::GetIPAlarmOutName(*r.v40, KeloUtilityOut(6, 1)), "D10->1");
    EXPECT_EQ(Kelo7310::GetIPAlarmInName(*r.v40, KeloUtilityIn(0, 1)), "");
    EXPECT_EQ(Kelo7310::GetIPAlarmOutName(*r.v40, KeloUtilityOut(65, 1)), "");

    const tagNET_DVR_IPPARACFG_V40* none = nullptr;
    EXPECT_EQ(Kelo7310::GetIPAlarmOutName(r.v40.get(), KeloUtilityOut(5, 2)), "D3->2");
    EXPECT_EQ(Kelo7310::GetIPAlarmOutName(none, KeloUtilityOut(5, 2)), "");
}

TEST(KeloUtility, IPAlarmNamesWithWideDeviceNumbers) {
    KeloUtilityIpRecords r;
    r.SetV40(0, NET_DVR_STREAM_FROM_DEVICE, 256);  // low byte 0, high byte 1
    r.SetV40(1, NET_DVR_STREAM_FROM_IP_SERVER, 300);
    r.SetV40(3, NET_DVR_STREAM_FROM_DEVICE, 300);

    tagNET_DVR_IPALARMININFO_V40 in{};
    in.dwIPID = 256;
    in.dwAlarmIn = 3;
    EXPECT_EQ(Kelo7310::GetIPAlarmInName(*r.v40, in, 0), "D1<-3");
    EXPECT_EQ(Kelo7310::GetIPAlarmInName(*r.v40, in, 1), "D65<-3");
    // Inputs skip entries that are not fed straight by a device; outputs do not.
    in.dwIPID = 300;
    EXPECT_EQ(Kelo7310::GetIPAlarmInName(*r.v40, in, 0), "D4<-3");

    tagNET_DVR_IPALARMOUTINFO_V40 out{};
    out.dwIPID = 300;
    out.dwAlarmOut = 4;
    EXPECT_EQ(Kelo7310::GetIPAlarmOutName(*r.v40, out, 0), "D2->4");
    EXPECT_EQ(Kelo7310::GetIPAlarmOutName(*r.v40, out, 2), "D130->4");
    out.dwIPID = 0;
    EXPECT_EQ(Kelo7310::GetIPAlarmOutName(*r.v40, out, 0), "");
    out.dwIPID = 70000;  // beyond 16 bits: no entry can carry it
    EXPECT_EQ(Kelo7310::GetIPAlarmOutName(*r.v40, out, 0), "");
    in.dwIPID = 0;
    EXPECT_EQ(Kelo7310::GetIPAlarmInName(*r.v40, in, 0), "");
}

TEST(KeloUtility, StorageServerAlarmNamesUseTheDeviceNumber) {
    KeloUtilityIpRecords r;
    struct Case {
        BYTE id;
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {0, "", ""}, {1, "D1<-1", "D1->1"}, {63, "D63<-1", "D63->1"}, {64, "", ""}, {255, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Kelo7310::GetPCNVRIPAlarmInName(*r.v40, KeloUtilityIn(c.id, 1)), c.in) << int(c.id);
        EXPECT_EQ(Kelo7310::GetPCNVRIPAlarmOutName(*r.v40, KeloUtilityOut(c.id, 1)), c.out) << int(c.id);
        EXPECT_EQ(Kelo7310::GetPCNVRIPAlarmOutName(r.v40.get(), KeloUtilityOut(c.id, 1)), c.out) << int(c.id);
    }
    const tagNET_DVR_IPPARACFG_V40* none = nullptr;
    EXPECT_EQ(Kelo7310::GetPCNVRIPAlarmOutName(none, KeloUtilityOut(12, 200)), "D12->200");

    tagNET_DVR_IPALARMOUTINFO_V40 wide{};
    wide.dwIPID = 63;
    wide.dwAlarmOut = 1;
    EXPECT_EQ(Kelo7310::GetPCNVRIPAlarmOutName(none, wide), "D63->1");
    wide.dwIPID = 64;
    EXPECT_EQ(Kelo7310::GetPCNVRIPAlarmOutName(none, wide), "");
}

// The records as the devices send them: bytes placed at the documented
// offsets must reach the same names.
TEST(KeloUtility, IPAlarmNamesFromRawRecordBytes) {
    std::vector<unsigned char> v31Bytes(sizeof(tagNET_DVR_IPPARACFG_V31), 0);
    v31Bytes[9508 + 36 * 2 + 1] = 5;
    std::vector<unsigned char> v40Bytes(sizeof(tagNET_DVR_IPPARACFG_V40), 0);
    v40Bytes[19028 + 496 * 2 + 0] = 0;
    v40Bytes[19028 + 496 * 2 + 5] = 5;
    v40Bytes[19028 + 496 * 7 + 5] = 0x2C;  // 300 = 0x012C
    v40Bytes[19028 + 496 * 7 + 7] = 0x01;
    unsigned char inBytes[20] = {5, 2};
    unsigned char wideInBytes[40] = {0x2C, 0x01, 0, 0, 9, 0, 0, 0};

    auto v31 = std::make_unique<tagNET_DVR_IPPARACFG_V31>();
    auto v40 = std::make_unique<tagNET_DVR_IPPARACFG_V40>();
    std::memcpy(v31.get(), v31Bytes.data(), v31Bytes.size());
    std::memcpy(v40.get(), v40Bytes.data(), v40Bytes.size());
    NET_DVR_IPALARMININFO in;
    std::memcpy(&in, inBytes, sizeof(in));
    tagNET_DVR_IPALARMININFO_V40 wideIn;
    std::memcpy(&wideIn, wideInBytes, sizeof(wideIn));

    EXPECT_EQ(Kelo7310::GetIPAlarmInName(*v31, in), "D3<-2");
    EXPECT_EQ(Kelo7310::GetIPAlarmInName(*v40, in), "D3<-2");
    EXPECT_EQ(Kelo7310::GetIPAlarmInName(*v40, wideIn, 0), "D8<-9");
}

TEST(KeloUtility, ProcessPagefileUsageIsZero) { EXPECT_EQ(Kelo7310::GetProcessPagefileUsage(), 0u); }

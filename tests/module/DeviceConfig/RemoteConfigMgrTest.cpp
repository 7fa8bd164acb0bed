#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ChildTestRun.h"
#include "DeviceConfig/CRemoteConfigMgr.h"
#include "ProcessFolder.h"
#include "TestDir.h"

namespace {

using Kelo7310::CRemoteConfigMgr;

// What the library was asked, in order, with answers the test chooses.
struct BridgeRecorder {
    std::vector<std::string> calls;
    std::string failing;  // the call that answers 0, once per name
    int failures = 0;
    std::vector<tagYKRemDeviceCongfigIn> requests;
};
BridgeRecorder* g_recorder = nullptr;

int BridgeAnswer(const std::string& call) {
    g_recorder->calls.push_back(call);
    if (!g_recorder->failing.empty() && call.rfind(g_recorder->failing, 0) == 0) {
        ++g_recorder->failures;
        return 0;
    }
    return 1;
}

CRemoteConfigMgr::LibraryCalls RecordingCalls() {
    CRemoteConfigMgr::LibraryCalls calls{};
    calls.init = [] { return BridgeAnswer("Init"); };
    calls.cleanup = [] { return BridgeAnswer("Cleanup"); };
    calls.setLanguageType = [](int language) { return BridgeAnswer("Language " + std::to_string(language)); };
    calls.setDefaultFilePath = [](const char* path) { return BridgeAnswer(std::string("Folder ") + path); };
    calls.setWndProperty = [](const tagYKRemWndProperty* property) {
        return BridgeAnswer("Window " + std::to_string(property->iWndWidth) + "x" +
                            std::to_string(property->iWndHeight) + (property->szIconPath ? " icon" : ""));
    };
    calls.showDeviceConfig = [](int login, tagYKRemDeviceCongfigIn* request) {
        g_recorder->requests.push_back(*request);
        return BridgeAnswer("Show " + std::to_string(login));
    };
    calls.getLastErrorInfo = [](int* length) {
        g_recorder->calls.push_back("Error");
        *length = 5;
        return "oops";
    };
    return calls;
}

class RemoteConfigBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_recorder = &recorder;
        bridge.SetLibraryCalls(RecordingCalls());
        bridge.SetErrorReporter([this](const std::string& text, QWidget* parent) {
            reported.push_back(text);
            parents.push_back(parent);
        });
    }
    void TearDown() override { g_recorder = nullptr; }

    BridgeRecorder recorder;
    CRemoteConfigMgr bridge;
    std::vector<std::string> reported;
    std::vector<QWidget*> parents;
};

TEST_F(RemoteConfigBridgeTest, StartingTheLibraryInItsOrder) {
    const struct {
        int language;
        int sent;
    } languages[] = {{5, 0}, {-1, 0}, {1, 1}, {0, 0}, {2, 0}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        recorder.calls.clear();
        EXPECT_TRUE(bridge.InitRemoteConfig(l.language, "/srv/config"));
        EXPECT_EQ((std::vector<std::string>{"Init", "Language " + std::to_string(l.sent), "Folder /srv/config",
                                            "Cleanup", "Init", "Window 850x650"}),
                  recorder.calls);
    }
    EXPECT_TRUE(reported.empty());
}

TEST_F(RemoteConfigBridgeTest, FailuresAreReportedAndOnlyStartFailuresStopIt) {
    const struct {
        const char* failing;
        bool result;
        std::vector<std::string> calls;
    } cases[] = {
        {"Init", false, {"Init", "Error"}},
        {"Language", true, {"Init", "Language 0", "Error", "Folder /f", "Cleanup", "Init", "Window 850x650"}},
        {"Folder", true, {"Init", "Language 0", "Folder /f", "Error", "Cleanup", "Init", "Window 850x650"}},
        {"Cleanup", false, {"Init", "Language 0", "Folder /f", "Cleanup", "Error"}},
        {"Window", true, {"Init", "Language 0", "Folder /f", "Cleanup", "Init", "Window 850x650", "Error"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        recorder.calls.clear();
        recorder.failing = c.failing;
        reported.clear();
        EXPECT_EQ(c.result, bridge.InitRemoteConfig(7, "/f"));
        EXPECT_EQ(c.calls, recorder.calls);
        EXPECT_EQ(std::vector<std::string>{"oops"}, reported) << "one report per failure";
    }

    recorder.calls.clear();
    recorder.failing = "Cleanup";
    reported.clear();
    EXPECT_FALSE(bridge.UninitRemoteConfig());
    EXPECT_TRUE(reported.empty()) << "the stop reports nothing";
}

TEST_F(RemoteConfigBridgeTest, ADevicesWindowIsAskedForWithItsLoginNameAndParent) {
    const struct {
        std::string user;
        std::string sent;
    } names[] = {{"admin", "admin"}, {std::string(40, 'u'), std::string(31, 'u')}, {"", ""}};
    QWidget* parent = reinterpret_cast<QWidget*>(0x1000);
    for (const auto& n : names) {
        SCOPED_TRACE(n.user);
        recorder.requests.clear();
        EXPECT_TRUE(bridge.ShowEncodeDeviceRemoteConfig(4, n.user, parent));
        ASSERT_EQ(1u, recorder.requests.size());
        const tagYKRemDeviceCongfigIn& request = recorder.requests[0];
        EXPECT_EQ(n.sent, std::string(request.szUserName));
        for (std::size_t i = n.sent.size(); i < sizeof(request.szUserName); ++i) {
            EXPECT_EQ(0, request.szUserName[i]) << i;
        }
        EXPECT_EQ(parent, request.pParentWnd);
        EXPECT_EQ(-1, request.iMatrixUserID) << "no matrix: login 0 is another device's";
        EXPECT_EQ(-1, request.iSlotNum);
        EXPECT_EQ(0, request.iAlarmWndType);
        EXPECT_EQ(0, request.szWndTitle[0]) << "the library keeps its title";
    }
    EXPECT_EQ((std::vector<std::string>{"Show 4", "Show 4", "Show 4"}), recorder.calls);
    EXPECT_TRUE(reported.empty());

    // A refused window is reported once, over the caller's widget.
    recorder.calls.clear();
    recorder.failing = "Show";
    EXPECT_FALSE(bridge.ShowEncodeDeviceRemoteConfig(4, "admin", parent));
    EXPECT_EQ((std::vector<std::string>{"Show 4", "Error"}), recorder.calls);
    EXPECT_EQ(std::vector<std::string>{"oops"}, reported);
    EXPECT_EQ(std::vector<QWidget*>{parent}, parents);
}

// The bridge over the real library: a started library answers without the
// "not initialised" error, a stopped one with it, on any thread. The library
// keeps its settings beside the running executable, and the bridge sets its
// default folder: the run goes to a child started from this process's
// folder, so the build's shared settings are never rewritten.
class RemoteConfigLibraryChild : public ::testing::Test {
protected:
    void TestBody() override;
};

const bool kRemoteConfigLibraryChildRegistered = [] {
    if (std::getenv("REMOTE_CONFIG_LIBRARY_CHILD") != nullptr) {
        ::testing::RegisterTest("RemoteConfigLibraryChild", "StartAndStop", nullptr, nullptr, __FILE__, __LINE__,
                                []() -> ::testing::Test* { return new RemoteConfigLibraryChild; });
    }
    return true;
}();

void RemoteConfigLibraryChild::TestBody() {
    CRemoteConfigMgr bridge;
    std::vector<std::string> reported;
    bridge.SetErrorReporter([&](const std::string& text, QWidget*) { reported.push_back(text); });
    const std::string notInitialised = "Error code is Ostrelle.dll[3].(SDK has not initialized yet.)";
    const auto errorOnNewThread = [] {
        std::string text;
        std::thread([&] {
            int length = 0;
            text = YK_REM_GetLastErrorInfo(&length);
        }).join();
        return text;
    };
    EXPECT_EQ(notInitialised, errorOnNewThread());
    ASSERT_TRUE(bridge.InitRemoteConfig(-1, "/srv/config"));
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ("", errorOnNewThread());
    EXPECT_TRUE(bridge.SetDefaultPath("/srv/other"));
    EXPECT_TRUE(bridge.UninitRemoteConfig());
    EXPECT_EQ(notInitialised, errorOnNewThread());
    EXPECT_FALSE(bridge.UninitRemoteConfig()) << "stopped once per start";
    EXPECT_FALSE(bridge.SetDefaultPath("/srv/other"));
    EXPECT_EQ(std::vector<std::string>{notInitialised}, reported);
}

TEST(RemoteConfigLibraryTest, StartAndStopTheLibrary) {
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string built = exe.substr(0, exe.rfind('/') + 1) + "YMRemConfig.xml";
    const std::string before = kelotest::ReadFileBytes(built);
    EXPECT_EQ(0,
              kelotest::RunThisTestProgram("RemoteConfigLibraryChild.StartAndStop", {"REMOTE_CONFIG_LIBRARY_CHILD=1"}));
    EXPECT_EQ(before, kelotest::ReadFileBytes(built)) << "the shipped settings are left as built";
    // Where the child could start from a hard link of this program, the
    // library wrote beside it.
    const std::string link = kelotest::ProcessFolderProgram(exe);
    if (link != exe && !std::filesystem::is_symlink(link)) {
        EXPECT_NE(std::string::npos, kelotest::ReadFileBytes(kelotest::ProcessFolder() + "YMRemConfig.xml")
                                         .find("<DefaultFilePath>/srv/other</DefaultFilePath>"));
    }
}

}  // namespace

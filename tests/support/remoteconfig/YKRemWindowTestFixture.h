/*
 * Runs each window test against a fresh set of simulated devices: SetUp loads the scenario and
 * then starts the library, and TearDown takes both down in the opposite order. A test logs in,
 * opens a window through the C interface and gets the window object back from the factory by its
 * handle. Messages the library sends meanwhile reach the static callback, which finds the running
 * fixture through its user pointer and appends to its list in order of arrival. A window's
 * capability fetch must be waited out before a test closes it.
 */
#ifndef KELO_TESTS_REMOTECONFIG_FRAME_YKREMWINDOWTESTFIXTURE_H
#define KELO_TESTS_REMOTECONFIG_FRAME_YKREMWINDOWTESTFIXTURE_H

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <QCoreApplication>

#include "CDevConfigUnify.h"
#include "CMainWinFactory.h"
#include "CYKRemErrorCode.h"
#include "ServeEvents.h"
#include "Window/CMainWindow.h"
#include "XRNetSDK.h"
#include "YKRemConfigApi.h"
#include "YKRemExportState.h"
#include "simctl/SimControl.h"
#include "sim/AdvanceClock.h"

namespace ykremwindow {

// One device per window family, each at its own address; "nvr" is a
// recorder with two channels.
inline const char* Scenario() {
    // Login sends one fixed user and password, so a device added here needs the same password as
    // the others to be reachable through it.
    return R"({
  "devices": [
    { "id": "nvr", "address": "192.0.2.10", "password": "Pass1234", "serial": "SN-NVR-65",
      "deviceType": 2201, "analogChannels": 2 },
    { "id": "t305", "address": "192.0.2.31", "password": "Pass1234", "deviceType": 305, "analogChannels": 1 },
    { "id": "t306", "address": "192.0.2.32", "password": "Pass1234", "deviceType": 306, "analogChannels": 1 },
    { "id": "t4", "address": "192.0.2.33", "password": "Pass1234", "deviceType": 4, "analogChannels": 1 },
    { "id": "t102", "address": "192.0.2.34", "password": "Pass1234", "deviceType": 102, "analogChannels": 1 },
    { "id": "t121", "address": "192.0.2.35", "password": "Pass1234", "deviceType": 121, "analogChannels": 1 },
    { "id": "t141", "address": "192.0.2.36", "password": "Pass1234", "deviceType": 141, "analogChannels": 1 },
    { "id": "t705", "address": "192.0.2.37", "password": "Pass1234", "deviceType": 705, "analogChannels": 1,
      "abilities": [ { "type": 3, "fixture": "zhv-compress.xml" } ] },
    { "id": "t706", "address": "192.0.2.38", "password": "Pass1234", "deviceType": 706, "analogChannels": 1 },
    { "id": "t700", "address": "192.0.2.39", "password": "Pass1234", "deviceType": 700, "analogChannels": 1 },
    { "id": "t750", "address": "192.0.2.40", "password": "Pass1234", "deviceType": 750, "analogChannels": 1 },
    { "id": "t751", "address": "192.0.2.41", "password": "Pass1234", "deviceType": 751, "analogChannels": 1 }
  ]
})";
}

struct SMessage {
    int login;
    int handle;
    int type;
    bool operator==(const SMessage& other) const {
        return std::tie(login, handle, type) == std::tie(other.login, other.handle, other.type);
    }
};

// Lets googletest print the three numbers when an expectation on messages fails; it is found
// because it shares the namespace of SMessage.
inline std::ostream& operator<<(std::ostream& out, const SMessage& m) {
    return out << "(" << m.login << ", " << m.handle << ", " << m.type << ")";
}

// The kind fills the low 32 bits and the code the high 32, so Pair(0, 77) is 77 << 32. The casts
// to uint32_t keep a negative kind from sign-extending over the code.
inline uint64_t Pair(int kind, int code) {
    return static_cast<uint32_t>(kind) | (static_cast<uint64_t>(static_cast<uint32_t>(code)) << 32);
}

// The library initialised on the simulated devices, with the host's
// message callback recording what it hears; everything is cleaned up
// again, windows included.
class WindowTest : public ::testing::Test {
protected:
    // A failed assertion here skips the test body, but TearDown still runs, so it has to cope with
    // a library that was never started.
    void SetUp() override {
        ASSERT_EQ(0, YKRemInitCount());
        simctl::Reset();
        std::string error;
        ASSERT_TRUE(simctl::LoadScenarioText(Scenario(), &error)) << error;
        ASSERT_TRUE(ROV_OVO_Dazo());
        ASSERT_EQ(1, YK_REM_Init());
        YK_REM_SetMessageCallBack(&WindowTest::Record, this);
        // The error store is a singleton that outlives a test, so each one starts from this known
        // value.
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
    }

    void TearDown() override {
        // The callback goes first: it holds a pointer to this fixture, and messages sent during
        // cleanup are not recorded.
        YK_REM_SetMessageCallBack(nullptr, nullptr);
        // A test may have initialised the library more than once; the count must be back at zero
        // for the next SetUp to pass.
        while (YKRemInitCount() > 0) {
            YK_REM_Cleanup();
        }
        // Deferred deletions of the windows run before the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        simctl::Reset();
    }

    static int Record(void* user, int login, int handle, YK_REM_MSGTYPE_ENUM type, void* data, unsigned int length) {
        // A message with a payload fails the test but is still recorded, since these checks are
        // not fatal.
        EXPECT_EQ(nullptr, data);
        EXPECT_EQ(0u, length);
        static_cast<WindowTest*>(user)->messages.push_back(SMessage{login, handle, type});
        return 1;
    }

    static int Login(const char* address) {
        NET_DVR_DEVICEINFO_V30 info{};
        return NET_DVR_Login_V30(address, 8000, "admin", "Pass1234", &info);
    }

    static uint64_t Error() { return CYKRemErrorCode::GetInstance()->GetYKRemInterLastError(); }

    static YKConfig::CMainWinFactory& Factory() { return *YKConfig::Singleton<YKConfig::CMainWinFactory>::instance(); }

    // Everything but the user name and these three fields stays zero.
    static tagYKRemDeviceCongfigIn Input(int offset36 = 0, int offset40 = 0, int offset44 = 0) {
        tagYKRemDeviceCongfigIn input{};
        std::snprintf(input.szUserName, sizeof(input.szUserName), "%s", "admin");
        input.iMatrixUserID = offset36;
        input.iSlotNum = offset40;
        input.iAlarmWndType = offset44;
        return input;
    }

    // A new, hidden window of the recorder "nvr", logged in for it.
    struct SOpened {
        int login = -1;
        int handle = -1;
        YKConfig::CMainWindow* window = nullptr;
    };
    // The checks do not stop the test, so after a failure the caller can receive a negative login
    // or a null window.
    static SOpened OpenRecorderWindow() {
        SOpened opened;
        opened.login = Login("192.0.2.10");
        EXPECT_GE(opened.login, 0);
        tagYKRemDeviceCongfigIn input = Input();
        opened.handle = YK_REM_GetNewWin(opened.login, &input);
        opened.window = Factory().GetMainWinByHandle(opened.handle);
        EXPECT_NE(nullptr, opened.window);
        return opened;
    }

    // Until the window's capability fetch has ended; the window refuses to
    // close before.
    static void WaitFetched(YKConfig::CMainWindow* window) {
        YKConfig::CDevConfigUnify* hub = window->GetDevConfigUnify();
        // A window without a hub counts as fetched. A timeout returns from this helper only, and
        // the calling test goes on with the failure noted.
        ASSERT_TRUE(kelotest::AdvanceClockUntil([hub] { return hub == nullptr || hub->InitAbilityIsEnd() != 0; }))
            << "the capability fetch never ended";
        // Delivers what is still queued for this thread before the caller goes on to use or close
        // the window.
        QCoreApplication::processEvents();
    }

    std::vector<SMessage> messages;
};

}  // namespace ykremwindow

#endif

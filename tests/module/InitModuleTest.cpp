/*
 * Starts and stops the whole core through InitModule and UninitModule and checks the order of the
 * library calls, the loaded managers and the running threads. The parent tests at the end only
 * launch this program again through RunChild; the environment variables they pass make the child
 * register its cases and choose the network performance. Each child works on its own database with
 * a simulated SDK, whose call log SCalls searches. The remote-configuration library is replaced by
 * counting functions. Failing starts are covered too: whatever had started must be stopped again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Alarm/Core/CAlarmMgr.h"
#include "ChildTestRun.h"
#include "DBFixture.h"
#include "DeviceConfig/CRemoteConfigMgr.h"
#include "ExceptionMgr/CExceptionMgr.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/EmapMgr/CEmapMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InitModule.h"
#include "PreviewEx/CWorkStateMgr.h"
#include "Public/CError.h"
#include "Public/CRecordScheduleMgr.h"
#include "Public/CSingleton.h"
#include "Public/KeloUtility.h"
#include "SyncTimeMgr/CSyncTimeMgr.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"

// The core starts once per process, so every case runs in a process of its
// own: the parent test starts this program again with one child case.
namespace kelo_init_module_test {

using namespace Kelo7310;

// The first variable makes a process register the child cases at all; the second carries the
// network performance for StartAndStop.
const char* kChildVariable = "KELO_INIT_MODULE_CHILD";
const char* kPerformanceVariable = "KELO_INIT_MODULE_PERFORMANCE";

template <class T>
T* Core() {
    return CSingleton<T>::Instance();
}

// The remote-configuration library's start and stop, counted.
struct SLibraryCount {
    // The balance of starts and stops: 1 while the core runs and 0 after it has stopped. A Cleanup
    // without an Init before it would bring it to -1 and report failure. The functions are static
    // because the library calls are handed over as plain function pointers, so the state has to
    // live in function-local statics.
    static int& Inits() {
        static int count = 0;
        return count;
    }
    static int Init() { return ++Inits() > 0 ? 1 : 0; }
    static int Cleanup() { return --Inits() >= 0 ? 1 : 0; }
    static int& Language() {
        // No case hands over -100, so the 1 expected later can only come from a call of Ok.
        static int language = -100;
        return language;
    }
    static std::string& Folder() {
        static std::string folder;
        return folder;
    }
    static int Ok(int language) {
        Language() = language;
        return 1;
    }
    static int OkPath(const char* folder) {
        Folder() = folder;
        return 1;
    }
    static int OkWnd(const tagYKRemWndProperty*) { return 1; }
    static const char* NoError(int* code) {
        *code = 0;
        return "";
    }
};

// The positions of the logged calls, for their order.
struct SCalls {
    // The log is copied when the object is made. Calls logged later are not in it, so each phase
    // of a test builds its own SCalls.
    std::vector<simctl::CallRecord> calls = simctl::CallLog();
    // Gives the first match, and an empty detail matches any. A call that is not in the log gives
    // -1, so "below 0" means it was not made. In a comparison of two positions, a missing first
    // call would look like an early one, which is why the tests first assert that it is there.
    long Index(const std::string& function, const std::string& detail = std::string()) const {
        for (size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].function == function && (detail.empty() || calls[i].detail == detail)) {
                return static_cast<long>(i);
            }
        }
        return -1;
    }
};

class InitModuleChild : public ::testing::Test {
protected:
    // Everything is put in place before the core starts: an empty simulator, the two devices that
    // BuildSite reaches by address and password, and the counting library functions.
    void SetUp() override {
        simctl::Reset();
        std::string error;
        ASSERT_TRUE(simctl::LoadScenarioText(R"({ "devices": [
            { "id": "dvr", "address": "192.0.2.10", "password": "Pass1234", "serial": "SN-INIT-1", "deviceType": 2201,
              "analogChannels": 2, "alarmInputs": 1 },
            { "id": "nvr", "address": "192.0.2.12", "password": "Pass1234", "serial": "SN-INIT-2", "deviceType": 202 }
          ] })",
                                             &error))
            << error;
        CRemoteConfigMgr::LibraryCalls calls{&SLibraryCount::Init,
                                             &SLibraryCount::Cleanup,
                                             &SLibraryCount::Ok,
                                             &SLibraryCount::OkPath,
                                             &SLibraryCount::OkWnd,
                                             &SLibraryCount::NoError,
                                             nullptr};
        Core<CRemoteConfigMgr>()->SetLibraryCalls(calls);
    }

    // The database of a site: a recorder (armed) and a storage server, a
    // group showing the recorder's first camera with an e-map, the options'
    // network performance and automatic time synchronisation on; the
    // managers stopped again afterwards, as after a run of the program.
    static void BuildSite(int performance) {
        // The SDK is started by hand because the recorder has to log in below. NET_DVR_Cleanup at
        // the end balances it, so InitModule later finds the library stopped.
        ASSERT_TRUE(ROV_OVO_Dazo());
        Core<CNVRMgr>()->InitNVRMgr();
        Core<CDeviceMgr>()->InitDeviceMgr();
        Core<CSMSMgr>()->InitSMSMgr();
        Core<CGroupMgr>()->InitGroupMgr();
        Core<CEmapMgr>()->InitEmapMgr();
        Core<CSystemCfgMgr>()->InitSystemMgr();
        Core<CAlarmMgr>()->InitAlarmMgr();
        CHandle<CNVR> nvr = Core<CNVRMgr>()->CreateNVRByIP("nvr", "192.0.2.12", 8000, "admin", "Pass1234");
        CHandle<CDevice> dvr = Core<CDeviceMgr>()->CreateDeviceByIP("dvr", "192.0.2.10", 8000, "admin", "Pass1234", "");
        ASSERT_FALSE(nvr.Empty());
        ASSERT_FALSE(dvr.Empty());
        ASSERT_TRUE(dvr->Login());
        std::vector<CHandle<CChannel>> channels;
        // The login comes first, because the group below needs one of the recorder's channels.
        dvr->GetAllChannels(channels);
        ASSERT_FALSE(channels.empty());
        CHandle<CGroup> group = Core<CGroupMgr>()->CreateGroup("Hall");
        ASSERT_FALSE(group->CreateStream(channels[0], 0).Empty());
        ASSERT_FALSE(Core<CEmapMgr>()->CreateEmap(group, "hall.png").Empty());
        ASSERT_FALSE(Core<CAlarmMgr>()->OnGuard(dvr).Empty());
        CSystemCfg* options = Core<CSystemCfgMgr>()->GetSystemCfg();
        // Neither option is saved explicitly; UninitSystemMgr writes them, and InitModule reads
        // them back from the database.
        options->SetNetworkPerformance(static_cast<tagSystemParamData::PicQualityType>(performance));
        options->SetIsAutoSyncTime(true);
        // The managers stop in exactly the reverse order of their start above, so each one stops
        // before those that were started ahead of it.
        Core<CAlarmMgr>()->UninitAlarmMgr();
        Core<CSystemCfgMgr>()->UninitSystemMgr();
        Core<CEmapMgr>()->UninitEmapMgr();
        Core<CGroupMgr>()->UninitGroupMgr();
        Core<CSMSMgr>()->UninitSMSMgr();
        Core<CDeviceMgr>()->UninitDeviceMgr();
        Core<CNVRMgr>()->UninitNVRMgr();
        ASSERT_TRUE(NET_DVR_Cleanup());
        // The calls made while building the site must not be mistaken for those of InitModule.
        simctl::ClearCallLog();
    }

    // A thread id of 0 stands for a thread that is not running.
    static bool NoCoreThread() {
        return Core<CLocalLogMgr>()->GetThreadId() == 0 && Core<CExceptionMgr>()->GetThreadId() == 0 &&
               Core<CSyncTimeMgr>()->GetThreadId() == 0;
    }

    // As a member it exists before SetUp and lasts until the case object is destroyed, so the
    // database is there for the whole case.
    kelotest::TestDatabase m_database;
};

// TestBody is overridden directly, without TEST_F, because that macro would register the case in
// the parent process as well. RegisterChild does it in child processes only.
class StartAndStop : public InitModuleChild {
    void TestBody() override {
        const char* given = std::getenv(kPerformanceVariable);
        // Without the variable the case runs with performance 1.
        const int performance = given ? std::atoi(given) : 1;
        BuildSite(performance);
        // The language is set before the start, because InitModule hands it on to the
        // remote-configuration library.
        SetClientLanguageType(1);
        InitModule(3);
        EXPECT_EQ(SLibraryCount::Language(), 1) << "the language the application handed over";
        EXPECT_EQ(SLibraryCount::Folder(), Core<CSystemCfgMgr>()->GetSystemCfg()->GetDeviceConfigFile());

        std::vector<CHandle<CDevice>> devices;
        Core<CDeviceMgr>()->GetAllDevices(devices);
        ASSERT_EQ(devices.size(), 1u);
        std::vector<CHandle<CNVR>> nvrs;
        Core<CNVRMgr>()->GetAllNVRs(nvrs);
        EXPECT_EQ(nvrs.size(), 1u);
        std::vector<CHandle<CGroup>> groups;
        Core<CGroupMgr>()->GetAllGroups(groups);
        ASSERT_EQ(groups.size(), 1u);
        std::vector<CHandle<CEmap>> emaps;
        Core<CEmapMgr>()->GetAllEmaps(emaps);
        EXPECT_EQ(emaps.size(), 1u);
        EXPECT_NE(CSingleton<CRecordScheduleMgr>::Instance()->GetRecordSchedule(65), nullptr)
            << "the schedule templates load from the database";
        // BuildSite armed the recorder in the earlier run, so the armed state must have been
        // restored from the database.
        EXPECT_TRUE(Core<CAlarmMgr>()->IsOnGuard(devices[0]));
        EXPECT_NE(Core<CLocalLogMgr>()->GetThreadId(), 0u);
        EXPECT_NE(Core<CExceptionMgr>()->GetThreadId(), 0u);
        // This thread runs because BuildSite switched automatic time synchronisation on.
        EXPECT_NE(Core<CSyncTimeMgr>()->GetThreadId(), 0u);
        EXPECT_EQ(SLibraryCount::Inits(), 1);

        const std::string sdkLog = GetCurExeDir() + "log/xrnetsdk/";
        EXPECT_TRUE(std::filesystem::is_directory(sdkLog));
        const SCalls started;
        // The 3 given to InitModule arrives as the SDK's log level, together with the folder
        // checked above.
        EXPECT_GE(started.Index("NET_DVR_SetLogToFile", "level=3 dir=" + sdkLog), 0);
        const long message = started.Index("NET_DVR_SetDVRMessageCallBack_V30", "set");
        const long exception = started.Index("NET_DVR_SetExceptionCallBack_V30", "set");
        // The message callback must be present before the order is compared: a missing one would
        // give -1 and pass as "earlier".
        ASSERT_GE(message, 0);
        EXPECT_LT(message, exception);
        const char* waits[] = {"wait=3000 tries=0", "wait=15000 tries=0", "wait=30000 tries=0"};
        // The performance is the index into waits, so 0 expects a wait of 3000 and 2 one of 30000.
        // With 3 there must be no such call with any detail.
        if (performance < 3) {
            EXPECT_GE(started.Index("NET_DVR_SetConnectTime", waits[performance]), 0);
        } else {
            EXPECT_LT(started.Index("NET_DVR_SetConnectTime"), 0);
        }

        simctl::ClearCallLog();
        InitModule(3);  // started already: nothing happens
        EXPECT_TRUE(SCalls().calls.empty());
        EXPECT_EQ(SLibraryCount::Inits(), 1);

        simctl::ClearCallLog();
        EXPECT_TRUE(UninitModule());
        const SCalls stopped;
        // Stopping reverses the start: first the exception callback goes, then the message
        // callback, then the stream client, and the SDK itself last, since the steps before it
        // still use it.
        const long exceptionOff = stopped.Index("NET_DVR_SetExceptionCallBack_V30", "removed");
        const long messageOff = stopped.Index("NET_DVR_SetDVRMessageCallBack_V30", "removed");
        ASSERT_GE(exceptionOff, 0);
        EXPECT_LT(exceptionOff, messageOff);
        EXPECT_LT(messageOff, stopped.Index("FiniStreamClientLib"));
        EXPECT_LT(stopped.Index("FiniStreamClientLib"), stopped.Index("NET_DVR_Cleanup"));
        EXPECT_EQ(SLibraryCount::Inits(), 0);
        EXPECT_TRUE(NoCoreThread());

        simctl::ClearCallLog();
        InitModule(3);  // once stopped, the core stays stopped
        // An empty log and no threads show that a second start in the same process does nothing.
        // This is why each case needs a process of its own.
        EXPECT_TRUE(SCalls().calls.empty());
        EXPECT_TRUE(NoCoreThread());
    }
};

class NotStarted : public InitModuleChild {
    void TestBody() override { EXPECT_FALSE(UninitModule()); }
};

class SdkRefuses : public InitModuleChild {
    void TestBody() override {
        // The very first library fails. The start must end there, without touching the stream
        // client or the log settings.
        simctl::FailNextCall("ROV_OVO_Dazo", NET_DVR_ALLOC_RESOURCE_ERROR);
        try {
            InitModule(3);
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            // The text is compared letter by letter, so a change to the message in InitModule has
            // to be made here as well.
            EXPECT_STREQ(error.what(), "Inital netsdk failed!");
        }
        const SCalls calls;
        EXPECT_LT(calls.Index("InitStreamClientLib"), 0);
        EXPECT_LT(calls.Index("NET_DVR_SetLogToFile"), 0);
        EXPECT_TRUE(NoCoreThread());
        EXPECT_FALSE(UninitModule()) << "the started flag stays clear";
    }
};

class StreamClientRefuses : public InitModuleChild {
    void TestBody() override {
        // Here the SDK has already started when the second library fails. The log file and the
        // callbacks come after that point, so neither may appear in the log.
        simctl::FailNextCall("InitStreamClientLib", 1);
        try {
            InitModule(3);
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Initial stream clinet failed!");
        }
        const SCalls calls;
        EXPECT_LT(calls.Index("NET_DVR_SetLogToFile"), 0);
        EXPECT_LT(calls.Index("NET_DVR_SetDVRMessageCallBack_V30"), 0) << "no manager started";
        EXPECT_TRUE(NoCoreThread());
        EXPECT_FALSE(UninitModule());
    }
};

class LaterManagerFails : public InitModuleChild {
    void TestBody() override {
        // The site must exist before the table is dropped; the missing table then makes InitModule
        // fail halfway, with several managers and threads already running.
        BuildSite(1);
        // The work states start after the log writer, the alarm manager and
        // the exception thread.
        CBaseProcess::Execute("DROP TABLE TState_Module;");
        // The exception is only noted here, because the checks of what was stopped have to run
        // after it.
        bool thrown = false;
        try {
            InitModule(3);
        } catch (const CError&) {
            thrown = true;
        }
        EXPECT_TRUE(thrown);
        EXPECT_TRUE(NoCoreThread());
        const SCalls calls;
        const long exceptionOff = calls.Index("NET_DVR_SetExceptionCallBack_V30", "removed");
        // The removal proves two things: the callback had been set before the failure, and the
        // failed start took it back in the same order as a normal stop.
        ASSERT_GE(exceptionOff, 0);
        EXPECT_LT(exceptionOff, calls.Index("NET_DVR_SetDVRMessageCallBack_V30", "removed"));
        EXPECT_GE(calls.Index("FiniStreamClientLib"), 0);
        EXPECT_GE(calls.Index("NET_DVR_Cleanup"), 0);
        EXPECT_FALSE(UninitModule()) << "the started flag stays clear";
        std::vector<CHandle<CDevice>> devices;
        Core<CDeviceMgr>()->GetAllDevices(devices);
        EXPECT_TRUE(devices.empty()) << "the managers started before it were stopped";
    }
};

// Registers a case at run time under the suite name that RunChild puts in its filter. The two null
// pointers are the unused type and value parameters; GoogleTest calls the function to create the
// case object and deletes it afterwards.
template <class Case>
void RegisterChild(const char* name) {
    ::testing::RegisterTest("InitModuleChild", name, nullptr, nullptr, __FILE__, __LINE__,
                            []() -> ::testing::Test* { return new Case; });
}

// The initialiser runs before main, and GoogleTest wants tests registered before RUN_ALL_TESTS.
// The value itself does not matter. Without the variable nothing is registered, so a normal run
// lists only the parent tests.
const bool kInitModuleChildrenRegistered = [] {
    if (std::getenv(kChildVariable) != nullptr) {
        RegisterChild<StartAndStop>("StartAndStop");
        RegisterChild<NotStarted>("NotStarted");
        RegisterChild<SdkRefuses>("SdkRefuses");
        RegisterChild<StreamClientRefuses>("StreamClientRefuses");
        RegisterChild<LaterManagerFails>("LaterManagerFails");
    }
    return true;
}();

// The list is taken by value because the child variable is added to it. Callers treat a result of
// 0 as a passed child.
int RunChild(const std::string& name, std::vector<std::string> variables = {}) {
    variables.push_back(std::string(kChildVariable) + "=1");
    return kelotest::RunThisTestProgram("InitModuleChild." + name, variables);
}

TEST(InitModule, StartsEveryManagerAndStopsThemInReverse) {
    // Network performance 0 to 2 set the connect time; 3 leaves the SDK's.
    for (int performance = 0; performance <= 3; ++performance) {
        // One process per setting, since a process can start the core only once. The number in the
        // message tells which setting failed.
        EXPECT_EQ(0, RunChild("StartAndStop", {std::string(kPerformanceVariable) + "=" + std::to_string(performance)}))
            << performance;
    }
}

TEST(InitModule, StoppingWhatNeverStartedReturnsFalse) { EXPECT_EQ(0, RunChild("NotStarted")); }

TEST(InitModule, AClosedLibraryThatDoesNotStartEndsTheStartAtOnce) {
    EXPECT_EQ(0, RunChild("SdkRefuses"));
    EXPECT_EQ(0, RunChild("StreamClientRefuses"));
}

TEST(InitModule, AManagerThatFailsStopsTheOnesBeforeItAndReleasesTheLibraries) {
    EXPECT_EQ(0, RunChild("LaterManagerFails"));
}

}  // namespace kelo_init_module_test

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Alarm/Core/AlarmSetupText.h"
#include "AlarmPushFixture.h"
#include "InfoMgr/DataProcess/CAlarmGuardDataProcess.h"
#include "Public/CHandleException.h"
#include "Public/StringResource.h"

namespace {

using Kelo7310::CDevice;
using Kelo7310::CDeviceGuard;
using Kelo7310::CHandle;
using Kelo7310::CNVR;
using Kelo7310::CNVRGuard;

struct ErrorTexts {
    std::vector<std::string> texts;
    std::vector<void*> users;
    static void Receive(const std::string& text, void* user) {
        auto* self = static_cast<ErrorTexts*>(user);
        self->texts.push_back(text);
        self->users.push_back(user);
    }
};

class AlarmMgrTest : public kelotest::AlarmPushFixture {
protected:
    static int GuardRows() { return Count("SELECT COUNT(*) FROM TInfo_AlarmGuard"); }

    // The SDK calls of the alarm channels and logouts, in order.
    static std::vector<std::string> ChannelCalls() {
        std::vector<std::string> calls;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == "NET_DVR_SetupAlarmChan_V30" || call.function == "NET_DVR_CloseAlarmChan_V30" ||
                call.function == "NET_DVR_Logout_V30") {
                calls.push_back(call.function.substr(8));
            }
        }
        return calls;
    }
};

TEST_F(AlarmMgrTest, ArmingTwiceKeepsOneGuardRowAndChannel) {
    CHandle<CDevice> dvr = LoggedIn("dvr", "192.0.2.10");
    simctl::ClearCallLog();
    CHandle<CDeviceGuard> first = AlarmMgr()->OnGuard(dvr);
    CHandle<CDeviceGuard> second = AlarmMgr()->OnGuard(dvr);
    ASSERT_FALSE(first.Empty());
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(AlarmMgr()->FindGuard(dvr) == first);
    EXPECT_EQ(1, GuardRows());
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_SetupAlarmChan_V30"));
    EXPECT_EQ(1, simctl::OpenAlarmChannels("dvr"));
    EXPECT_NE(-1, first->GetAlarmHandle());
    EXPECT_TRUE(AlarmMgr()->OnGuard(CHandle<CDevice>()).Empty());
}

TEST_F(AlarmMgrTest, DisarmingEmptiesEveryGuardHandleClosesTheChannelAndDropsTheRow) {
    CHandle<CDevice> dvr = LoggedIn("dvr", "192.0.2.10");
    CHandle<CDevice> idle = AddByIP("idle", "192.0.2.12");
    CHandle<CDeviceGuard> armed = AlarmMgr()->OnGuard(dvr);
    CHandle<CDeviceGuard> offline = AlarmMgr()->OnGuard(idle);
    EXPECT_TRUE(AlarmMgr()->IsOnGuard(idle)) << "armed while logged out";
    EXPECT_EQ(-1, offline->GetAlarmHandle());
    CHandle<CDeviceGuard> found = AlarmMgr()->FindGuard(dvr);
    EXPECT_EQ(2, GuardRows());

    AlarmMgr()->DelGuard(dvr);
    EXPECT_TRUE(armed.Empty());
    EXPECT_TRUE(found.Empty());
    EXPECT_FALSE(AlarmMgr()->IsOnGuard(dvr));
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_CloseAlarmChan_V30"));
    EXPECT_EQ(0, simctl::OpenAlarmChannels("dvr"));
    EXPECT_EQ(1, GuardRows());

    CHandle<CDevice> never = AddByIP("never", "192.0.2.13");
    AlarmMgr()->DelGuard(never);
    EXPECT_EQ(1, GuardRows());
    EXPECT_TRUE(AlarmMgr()->IsOnGuard(idle));
}

TEST_F(AlarmMgrTest, GuardsFollowLoginsAndCloseBeforeTheLogout) {
    CHandle<CDevice> dvr = AddByIP("dvr", "192.0.2.10");
    CHandle<CDeviceGuard> guard = AlarmMgr()->OnGuard(dvr);
    kelotest::StateLog<CDeviceGuard> states(guard);
    simctl::ClearCallLog();
    ASSERT_TRUE(dvr->Login());
    EXPECT_EQ(1, simctl::OpenAlarmChannels("dvr"));
    EXPECT_TRUE(guard->OnGuard()) << "open already: no second channel";
    dvr->Logout();
    dvr->Logout();
    EXPECT_EQ((std::vector<std::string>{"SetupAlarmChan_V30", "CloseAlarmChan_V30", "Logout_V30"}), ChannelCalls());
    EXPECT_EQ((std::vector<int>{1, 2}), states.states);

    CHandle<CNVR> nvr = Nvrs()->CreateNVRByIP("nvr", "192.0.2.40", 8000, "admin", "Pass1234");
    CHandle<CNVRGuard> nvrGuard = AlarmMgr()->OnGuard(nvr);
    EXPECT_FALSE(nvrGuard->IsEnable());
    simctl::ClearCallLog();
    ASSERT_TRUE(nvr->Login());
    EXPECT_TRUE(nvrGuard->IsEnable());
    EXPECT_EQ(1, simctl::OpenAlarmChannels("nvr"));
    nvr->Logout();
    EXPECT_EQ((std::vector<std::string>{"SetupAlarmChan_V30", "CloseAlarmChan_V30", "Logout_V30"}), ChannelCalls());
}

TEST_F(AlarmMgrTest, DeletingAGuardClosesOnlyAChannelOfAValidLogin) {
    CHandle<CDevice> dvr = LoggedIn("dvr", "192.0.2.10");
    AlarmMgr()->OnGuard(dvr);
    AlarmMgr()->ClearDeviceGuards();
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_CloseAlarmChan_V30"));
    EXPECT_EQ(1, GuardRows()) << "clearing keeps the stored list";

    // Without the observe flag the guard misses the logout and still holds
    // the handle when it goes.
    {
        CDeviceGuard guard(dvr, false);
        ASSERT_TRUE(guard.OnGuard());
        dvr->Logout();
        simctl::ClearCallLog();
    }
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_CloseAlarmChan_V30"));
}

TEST_F(AlarmMgrTest, AFailedOpeningSendsOneTextAndTheNextLoginRetries) {
    ErrorTexts errors;
    AlarmMgr()->SendErrorMsg("nobody listens");
    AlarmMgr()->SetGuardErrorMsgCallBack(&ErrorTexts::Receive, &errors);
    CHandle<CDevice> dvr = LoggedIn("dvr", "192.0.2.10");
    simctl::FailNextCall("NET_DVR_SetupAlarmChan_V30", NET_DVR_ALLOC_RESOURCE_ERROR);
    CHandle<CDeviceGuard> guard = AlarmMgr()->OnGuard(dvr);
    ASSERT_FALSE(guard.Empty()) << "armed all the same";
    EXPECT_EQ((std::vector<std::string>{"Failed to setup alarm, device name: dvr, error code: 41."}), errors.texts);
    EXPECT_EQ((std::vector<void*>{&errors}), errors.users);
    EXPECT_EQ(-1, guard->GetAlarmHandle());

    dvr->Logout();
    ASSERT_TRUE(dvr->Login());
    EXPECT_NE(-1, guard->GetAlarmHandle());
    EXPECT_EQ(1u, errors.texts.size());

    CHandle<CNVR> nvr = LoggedInNVR("nvr", "192.0.2.40");
    simctl::FailNextCall("NET_DVR_SetupAlarmChan_V30", NET_DVR_ALLOC_RESOURCE_ERROR);
    AlarmMgr()->OnGuard(nvr);
    ASSERT_EQ(2u, errors.texts.size());
    EXPECT_EQ("Failed to setup alarm, NVR name: nvr, error code: 41.", errors.texts[1]);
}

TEST(AlarmSetupTextTest, ATranslationIsUsedOnlyWhenItTakesANameThenANumber) {
    const char* builtIn = "Failed to setup alarm, device name: %s, error code: %d.";
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"Alarm of %s failed (%d), 100%% sure", "Alarm of dvr failed (7), 100% sure"},
        {"%d %s", "Failed to setup alarm, device name: dvr, error code: 7."},
        {"%s %s", "Failed to setup alarm, device name: dvr, error code: 7."},
        {"%s %d %n", "Failed to setup alarm, device name: dvr, error code: 7."},
        {"%s %5d", "Failed to setup alarm, device name: dvr, error code: 7."},
        {"%s only", "Failed to setup alarm, device name: dvr, error code: 7."},
        {"%s %d %", "Failed to setup alarm, device name: dvr, error code: 7."},
        {nullptr, "Failed to setup alarm, device name: dvr, error code: 7."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.second, Kelo7310::FormatAlarmSetupFailure(c.first, builtIn, "dvr", 7, 499))
            << (c.first ? c.first : "null");
    }
    EXPECT_EQ("Failed", Kelo7310::FormatAlarmSetupFailure(builtIn, builtIn, "dvr", 7, 6)) << "cut to the limit";
}

TEST_F(AlarmMgrTest, AnUnfitTranslationFallsBackToTheBuiltInText) {
    ErrorTexts errors;
    AlarmMgr()->SetGuardErrorMsgCallBack(&ErrorTexts::Receive, &errors);
    char saved[sizeof(Kelo7310::g_struStrResource.szDeviceAlarmSetupFailed)];
    std::memcpy(saved, Kelo7310::g_struStrResource.szDeviceAlarmSetupFailed, sizeof(saved));
    std::strcpy(Kelo7310::g_struStrResource.szDeviceAlarmSetupFailed, "%s%s%s%s");
    CHandle<CDevice> dvr = LoggedIn("dvr", "192.0.2.10");
    simctl::FailNextCall("NET_DVR_SetupAlarmChan_V30", NET_DVR_ALLOC_RESOURCE_ERROR);
    AlarmMgr()->OnGuard(dvr);
    std::memcpy(Kelo7310::g_struStrResource.szDeviceAlarmSetupFailed, saved, sizeof(saved));
    EXPECT_EQ((std::vector<std::string>{"Failed to setup alarm, device name: dvr, error code: 41."}), errors.texts);
}

TEST_F(AlarmMgrTest, TheStoredListArmsAgainAtTheNextStart) {
    CHandle<CDevice> dvr = LoggedIn("dvr", "192.0.2.10");
    CHandle<CNVR> nvr = LoggedInNVR("nvr", "192.0.2.40");
    AlarmMgr()->InitAlarmMgr();
    AlarmMgr()->OnGuard(dvr);
    AlarmMgr()->OnGuard(nvr);
    AlarmMgr()->UninitAlarmMgr();
    EXPECT_FALSE(AlarmMgr()->IsOnGuard(dvr));
    EXPECT_FALSE(AlarmMgr()->IsOnGuard(nvr));
    EXPECT_EQ(0, simctl::OpenAlarmChannels("dvr"));
    EXPECT_EQ(2, GuardRows());

    AlarmMgr()->InitAlarmMgr();
    EXPECT_TRUE(AlarmMgr()->IsOnGuard(dvr));
    EXPECT_TRUE(AlarmMgr()->IsOnGuard(nvr));
    EXPECT_EQ(1, simctl::OpenAlarmChannels("dvr"));
    EXPECT_EQ(1, simctl::OpenAlarmChannels("nvr"));
    EXPECT_EQ(2, GuardRows()) << "no row written at the start";
}

// A login worker that found the guard a moment earlier keeps calling it
// while the guard is disarmed, and logins keep notifying it.
TEST_F(AlarmMgrTest, DisarmingWhileTheGuardIsInUseIsClean) {
    CHandle<CDevice> dvr = LoggedIn("dvr", "192.0.2.10");
    for (int round = 0; round < 20; ++round) {
        CHandle<CDeviceGuard> guard = AlarmMgr()->OnGuard(dvr);
        std::atomic<bool> go{false};
        std::thread worker([&] {
            while (!go.load()) {
            }
            for (int i = 0; i < 50; ++i) {
                try {
                    guard->OnGuard();
                    guard->OffGuard();
                } catch (const Kelo7310::CHandleException&) {
                    break;
                }
            }
        });
        std::thread logins([&] {
            while (!go.load()) {
            }
            dvr->Logout();
            dvr->Login();
        });
        go.store(true);
        AlarmMgr()->DelGuard(dvr);
        worker.join();
        logins.join();
        EXPECT_TRUE(guard.Empty());
    }
    ASSERT_TRUE(dvr->IsLogin() || dvr->Login());
    EXPECT_EQ(0, simctl::OpenAlarmChannels("dvr")) << "no channel left open by a disarmed guard";
    EXPECT_EQ(0, GuardRows());
}

}  // namespace

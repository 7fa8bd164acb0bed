#ifndef KELO_TESTS_MODULE_ALARM_CORE_ALARMPUSHFIXTURE_H
#define KELO_TESTS_MODULE_ALARM_CORE_ALARMPUSHFIXTURE_H

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "module/GroupFixture.h"
#include "Alarm/Core/AlarmFactory.h"
#include "Alarm/Core/CAlarmFactoryV30.h"
#include "Alarm/Core/CAlarmMgr.h"
#include "AlarmTestSupport.h"
#include "LogCapture.h"
#include "TestDir.h"
#include "Zul.h"
#include "simctl/SimAlarmControl.h"
#include "sim/AdvanceClock.h"

namespace kelotest {

// Recorders and storage servers that push alarms: "dvr" (4 cameras from
// channel 1, a zero channel), "dvr33" (2 cameras from channel 33), the
// storage servers "nvr" and "twin".
inline const char* AlarmScenario() {
    return R"({
  "devices": [
    { "id": "dvr", "address": "192.0.2.10", "password": "Pass1234", "serial": "SN-DVR", "deviceType": 2201,
      "analogChannels": 4, "zeroChannels": 1, "alarmInputs": 2 },
    { "id": "dvr33", "address": "192.0.2.12", "password": "Pass1234", "serial": "SN-33", "deviceType": 2201,
      "analogChannels": 2, "firstChannel": 33 },
    { "id": "nvr", "address": "192.0.2.40", "password": "Pass1234", "serial": "SN-NVR", "deviceType": 202 },
    { "id": "twin", "address": "192.0.2.41", "password": "Pass1234", "serial": "SN-TWIN", "deviceType": 202 }
  ]
})";
}

// The managers on a fixture database over the alarm scenario; the alarm
// manager is stopped and its guards dropped after each test. The log of each
// test is captured, and every line of it must be GBK.
class AlarmPushFixture : public GroupFixture {
protected:
    void SetUp() override {
        GroupFixture::SetUp();
        LoadWorld(AlarmScenario());
    }
    void TearDown() override {
        AlarmMgr()->UninitAlarmMgr();
        AlarmMgr()->SetGuardErrorMsgCallBack(nullptr, nullptr);
        Center()->ClearAlarms();
        ZUL_Clock_UseReal();
        GroupFixture::TearDown();
        m_log.Text();
    }

    static Kelo7310::CAlarmMgr* AlarmMgr() { return Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance(); }
    static Kelo7310::CAlarmCenter* Center() { return Kelo7310::CSingleton<Kelo7310::CAlarmCenter>::Instance(); }
    static Kelo7310::CAlarmFactoryV30* Factory() {
        return dynamic_cast<Kelo7310::CAlarmFactoryV30*>(AlarmMgr()->GetAlarmSource());
    }

    static Kelo7310::CHandle<Kelo7310::CDevice> LoggedIn(const char* name, const char* address) {
        Kelo7310::CHandle<Kelo7310::CDevice> device = AddByIP(name, address);
        EXPECT_TRUE(device->Login()) << name;
        return device;
    }
    static Kelo7310::CHandle<Kelo7310::CNVR> LoggedInNVR(const char* name, const char* address) {
        Kelo7310::CHandle<Kelo7310::CNVR> nvr = Nvrs()->CreateNVRByIP(name, address, 8000, "admin", "Pass1234");
        EXPECT_TRUE(nvr->Login()) << name;
        return nvr;
    }

    // Waits until the factory's worker has processed every queued message.
    // With the clock held still its pause ends only when the clock moves,
    // so the clock is stepped by the pause meanwhile.
    static bool WaitForFactory() {
        if (ZUL_Clock_IsManual()) {
            return kelotest::AdvanceClockUntil([] { return Factory()->QueuedCount() == 0; });
        }
        // On the system's clock the pauses pass by themselves; the bound
        // only keeps a hang from stalling the suite (generous: under
        // ThreadSanitizer a whole site takes minutes).
        const auto backstop = std::chrono::steady_clock::now() + std::chrono::seconds(600);
        while (Factory()->QueuedCount() != 0) {
            if (std::chrono::steady_clock::now() > backstop) {
                return false;
            }
            std::this_thread::yield();
        }
        return true;
    }

    static std::vector<std::string> Details(const Kelo7310::AlarmRecords& records) {
        std::vector<std::string> details;
        for (const auto& record : records) {
            details.push_back(record->GetDetail());
        }
        return details;
    }

    kelotest::LogCapture m_log;
};

}  // namespace kelotest

#endif

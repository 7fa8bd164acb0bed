#ifndef KELO_TESTS_MODULE_ALARM_CORE_ALARMCENTERFIXTURE_H
#define KELO_TESTS_MODULE_ALARM_CORE_ALARMCENTERFIXTURE_H

#include <string>
#include <vector>

#include "module/GroupFixture.h"
#include "AlarmTestSupport.h"
#include "LogCapture.h"
#include "Zul.h"

namespace kelotest {

// The managers on a fixture database, an offline recorder "dvr" with four
// channels of which the first three are cameras of the group "hall", and the
// clock held still. The centre's thread is not started: tests step the
// clock and run its passes themselves. The log of each test is captured, and
// every line of it must be GBK.
class AlarmCenterFixture : public GroupFixture {
protected:
    void SetUp() override {
        GroupFixture::SetUp();
        ZUL_Clock_SetManual(kStart * 1000);
        m_device = OfflineDevice("dvr", 4);
        m_channels = Channels(m_device);
        ASSERT_EQ(4u, m_channels.size());
        m_hall = Groups()->CreateGroup("hall");
        for (int i = 0; i < 3; ++i) {
            ASSERT_FALSE(m_hall->CreateStream(m_channels[i], 99).Empty());
        }
    }
    void TearDown() override {
        Center()->Close();
        Center()->ClearAlarms();
        ZUL_Clock_UseReal();
        GroupFixture::TearDown();
        m_log.Text();
    }

    static Kelo7310::CAlarmCenter* Center() { return Kelo7310::CSingleton<Kelo7310::CAlarmCenter>::Instance(); }

    unsigned Dvr() const { return m_device->GetLSH(); }
    unsigned Channel(int index) const { return m_channels[index]->GetLSH(); }

    // Moves the clock in the thread's steps, each followed by its pass.
    static void Step(int milliseconds) {
        for (int done = 0; done < milliseconds; done += 500) {
            ZUL_Clock_Advance(500);
            Center()->FinishExpiredAlarms();
        }
    }

    static constexpr int64_t kStart = 1767261600;  // 2026-01-01 10:00:00 UTC

    kelotest::LogCapture m_log;

    Kelo7310::CHandle<Kelo7310::CDevice> m_device;
    std::vector<Kelo7310::CHandle<Kelo7310::CChannel>> m_channels;
    Kelo7310::CHandle<Kelo7310::CGroup> m_hall;
};

}  // namespace kelotest

#endif

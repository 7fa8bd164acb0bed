#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "Alarm/Core/CAlarmAppLog.h"
#include "Alarm/Core/CAlarmInfoMemPoolBase.h"
#include "AlarmPushFixture.h"
#include "AlarmSite.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "sim/AdvanceClock.h"

namespace {

using Kelo7310::CAlarmInfo;
using Kelo7310::CHandle;

// A user logged in, the alarm log writer listening, and the clock held
// still from 2026-01-01 10:00 UTC.
class AlarmPushTest : public kelotest::AlarmPushFixture {
protected:
    void SetUp() override {
        AlarmPushFixture::SetUp();
        ZUL_Clock_SetManual(int64_t{1767261600} * 1000);
        Users()->InitUserMgr();
        ASSERT_NE(nullptr, Users()->RegisterSuperAdmin("root", "rootpw"));
    }
    void TearDown() override {
        Users()->UninitUserMgr();
        AlarmPushFixture::TearDown();
    }
    static Kelo7310::CUserMgr* Users() { return Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance(); }

    static int AlarmLogRows() {
        Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance()->ExecuteCmd();
        return Count("SELECT COUNT(*) FROM TLog_Alarm");
    }

    // The centre's period: the clock advances by it while a test waits.
    static constexpr int64_t kCentreStepMs = 500;
};

TEST_F(AlarmPushTest, AMotionOfAnArmedRecorderIsDeliveredLoggedAndFinishedOnce) {
    CHandle<Kelo7310::CDevice> dvr = LoggedIn("dvr", "192.0.2.10");
    std::vector<CHandle<Kelo7310::CChannel>> channels = Channels(dvr);
    CHandle<Kelo7310::CGroup> hall = Groups()->CreateGroup("hall");
    ASSERT_FALSE(hall->CreateStream(channels[0], 99).Empty());
    AlarmMgr()->OnGuard(dvr);
    AlarmMgr()->InitAlarmMgr();
    Kelo7310::CAlarmAppLog log(Kelo7310::CAlarmListener::kAny, Kelo7310::CAlarmListener::kAny);
    kelotest::RecordingListener listener;
    AlarmMgr()->RegisterListener(&log);
    AlarmMgr()->RegisterListener(&listener);

    simctl::AlarmFields motion;
    motion.type = 3;
    motion.channels = {0};
    ASSERT_TRUE(simctl::SendAlarm("dvr", COMM_ALARM_V30, simctl::AlarmBodyV30(motion)));
    ASSERT_TRUE(WaitForFactory());
    ASSERT_TRUE(simctl::SendAlarm("dvr", COMM_ALARM_V30, simctl::AlarmBodyV30(motion)));
    ASSERT_TRUE(simctl::SendAlarm("dvr", COMM_ALARM_V30, simctl::AlarmBodyV30(motion)));
    ASSERT_TRUE(WaitForFactory());
    EXPECT_EQ((std::vector<std::string>{"R:dvr " + channels[0]->GetName()}), listener.Story());
    EXPECT_EQ(1, AlarmLogRows());

    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return listener.Events().size() >= 2; }, kCentreStepMs));
    EXPECT_EQ((std::vector<std::string>{"R:dvr " + channels[0]->GetName(), "F:dvr " + channels[0]->GetName()}),
              listener.Story());
    EXPECT_EQ(0u, Center()->GetActiveAlarmCount());
    AlarmMgr()->UnregisterListener(&listener);
    AlarmMgr()->UnregisterListener(&log);
    EXPECT_EQ(1, AlarmLogRows());
}

// What makes an alarm distinct, counted as each call comes: a finished
// record may be gone once the call has returned.
class AlarmKeyCounter : public Kelo7310::CAlarmListener {
public:
    using Key = std::tuple<int, int, unsigned, unsigned, std::string>;

    AlarmKeyCounter() : CAlarmListener(kAny, kAny) {}
    ~AlarmKeyCounter() override {
        if (IsRegistered()) {
            Kelo7310::CSingleton<Kelo7310::CAlarmCenter>::Instance()->UnregisterListener(this);
        }
    }
    void Receive(const CAlarmInfo* alarm) override { Count(m_received, alarm); }
    void ReceiveFinishAlarm(const CAlarmInfo* alarm) override { Count(m_finished, alarm); }

    std::map<Key, int> Received() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received;
    }
    std::map<Key, int> Finished() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_finished;
    }
    std::size_t FinishedCount() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_finished.size();
    }

private:
    void Count(std::map<Key, int>& counts, const CAlarmInfo* alarm) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++counts[Key(alarm->GetSource(), alarm->GetAlarmType(), alarm->GetDeviceLSH(), alarm->GetChannelLSH(),
                     alarm->GetDetail())];
    }

    mutable std::mutex m_mutex;
    std::map<Key, int> m_received;
    std::map<Key, int> m_finished;
};

// A whole site reports at once: 252 recorders and 4 storage servers push
// 10,000 messages from 8 SDK threads.
TEST_F(AlarmPushTest, AWholeSiteReportingAtOnceLosesAndRepeatsNothing) {
    constexpr int kRecorders = 252;
    constexpr int kServers = 4;
    LoadWorld(kelotest::AlarmSite::Scenario(kRecorders, kServers).c_str());
    ZUL_Clock_SetManual(int64_t{1767261600} * 1000);  // the new world started on real time
    kelotest::AlarmSite site;
    ASSERT_TRUE(site.Build(kRecorders, kServers));
    AlarmMgr()->InitAlarmMgr();
    Kelo7310::CAlarmAppLog log(Kelo7310::CAlarmListener::kAny, Kelo7310::CAlarmListener::kAny);
    AlarmKeyCounter listener;
    AlarmMgr()->RegisterListener(&log);
    AlarmMgr()->RegisterListener(&listener);
    const std::size_t bodiesBefore = Kelo7310::CAlarmInfoMemPoolBase<NET_DVR_ALARMINFO_V30>::Statistics().blocksOut;
    const std::size_t recordsBefore = kelotest::RecordBlocksOut();

    std::size_t distinct = 0;
    const auto messages = site.Storm(kRecorders + kServers, 10000, 33, &distinct);
    ASSERT_GE(distinct, 8000u);
    ASSERT_LT(distinct, messages.size()) << "some messages repeat";
    ASSERT_EQ(messages.size(), simctl::SendAlarms(messages, 8));
    ASSERT_TRUE(WaitForFactory());

    const auto received = listener.Received();
    EXPECT_EQ(distinct, received.size());
    EXPECT_TRUE(std::all_of(received.begin(), received.end(), [](const auto& c) { return c.second == 1; }));
    EXPECT_EQ(distinct, Center()->GetActiveAlarmCount()) << "repeats are absorbed";

    // The centre's thread checks each time the clock has moved on by its
    // period, so the clock keeps moving until every alarm has finished.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return listener.FinishedCount() >= distinct; }, kCentreStepMs));
    EXPECT_EQ(received, listener.Finished()) << "each alarm finishes exactly once";
    EXPECT_EQ(0u, Center()->GetActiveAlarmCount());
    EXPECT_EQ(static_cast<int>(distinct), AlarmLogRows());

    AlarmMgr()->UnregisterListener(&listener);
    AlarmMgr()->UnregisterListener(&log);
    AlarmMgr()->UninitAlarmMgr();  // the centre's last pass may still be releasing its records
    EXPECT_EQ(0u, Factory()->BlocksOut());
    EXPECT_EQ(0u, Factory()->QueuedCount());
    EXPECT_EQ(bodiesBefore, Kelo7310::CAlarmInfoMemPoolBase<NET_DVR_ALARMINFO_V30>::Statistics().blocksOut);
    EXPECT_EQ(recordsBefore, kelotest::RecordBlocksOut());
}

}  // namespace

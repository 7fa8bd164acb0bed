#include "CYKRemErrorCode.h"
#include "integrated/CAlarmIntegratedConfig.h"

#include "MarkedRecord.h"
#include "sim/AdvanceClock.h"
#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"

#include <cstring>
#include <set>
#include <vector>

// The panel-wide reads of the integrated configuration on the demo panel:
// the caller's record changes only when the panel answered.
namespace alarmintegratedconfig {
namespace {

class AlarmIntegratedConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        const LONG login = simtest::LoginDemoPanel();
        ASSERT_GE(login, 0);
        m_config.SetUserID(login);
        simctl::ClearCallLog();
    }
    void TearDown() override { simctl::Reset(); }

    static uint64_t LastError() { return CYKRemErrorCode::GetInstance()->GetYKRemInterLastError(); }

    YKConfig::CAlarmIntegratedConfig m_config;
};

TEST_F(AlarmIntegratedConfigTest, BinaryAbilityFillsTheCallersRecord) {
    NET_DVR_ALARMHOST_ABILITY ability = kelotest::Marked<NET_DVR_ALARMHOST_ABILITY>();
    ASSERT_EQ(m_config.GetAlarmHostStruAbility(ability), 1);
    EXPECT_EQ(ability.dwSize, 220u);
    EXPECT_EQ(ability.wTotalAlarmInNum, 8);
    EXPECT_EQ(ability.wTotalSensorNum, 4);
    EXPECT_EQ(ability.byDevType, 0);
    EXPECT_EQ(ability.byTotalRs485Slot, 4);

    const NET_DVR_ALARMHOST_ABILITY marked = kelotest::Marked<NET_DVR_ALARMHOST_ABILITY>();
    NET_DVR_ALARMHOST_ABILITY refused = marked;
    simctl::FailNextCall("NET_DVR_GetDeviceAbility", NET_DVR_NOSUPPORT);
    EXPECT_EQ(m_config.GetAlarmHostStruAbility(refused), 0);
    EXPECT_EQ(CYKRemErrorCode::KindOf(LastError()), 1);
    EXPECT_EQ(CYKRemErrorCode::CodeOf(LastError()), NET_DVR_NOSUPPORT);
    EXPECT_EQ(kelotest::ChangedBytes(refused, marked), (std::set<size_t>{0, 1, 2, 3})) << "only the size word is set";
    EXPECT_EQ(refused.dwSize, 220u);
}

TEST_F(AlarmIntegratedConfigTest, DeviceListsReplaceTheCallersOnlyWhenRead) {
    NET_DVR_DEVICE_TYPE_LIST types = kelotest::Marked<NET_DVR_DEVICE_TYPE_LIST>();
    ASSERT_EQ(m_config.GetDeviceTypeList(types), 1);
    EXPECT_EQ(types.dwSize, 5140u);
    EXPECT_EQ(types.dwTypeNum, 0u);

    const NET_DVR_DEVICE_PROTO_LIST marked = kelotest::Marked<NET_DVR_DEVICE_PROTO_LIST>();
    NET_DVR_DEVICE_PROTO_LIST protocols = marked;
    EXPECT_EQ(m_config.GetDeviceProtoList(7, protocols), 0);
    EXPECT_EQ(std::memcmp(&protocols, &marked, sizeof(marked)), 0);
    EXPECT_EQ(CYKRemErrorCode::KindOf(LastError()), 1);
    EXPECT_EQ(CYKRemErrorCode::CodeOf(LastError()), NET_DVR_NOSUPPORT);
    ASSERT_FALSE(simctl::CallLog().empty());
    EXPECT_EQ(simctl::CallLog().back().detail, "type=7");

    YKConfig::CAlarmIntegratedConfig unbound;
    NET_DVR_DEVICE_TYPE_LIST kept = kelotest::Marked<NET_DVR_DEVICE_TYPE_LIST>();
    const NET_DVR_DEVICE_TYPE_LIST before = kept;
    EXPECT_EQ(unbound.GetDeviceTypeList(kept), 0);
    EXPECT_EQ(std::memcmp(&kept, &before, sizeof(kept)), 0);
}

// A progress message's value is its first 4 bytes, a shorter one fills the
// low bytes; a status message carries none.
TEST_F(AlarmIntegratedConfigTest, ModuleSessionsKeepTheirCallbacksValue) {
    const struct {
        const char* what;
        uint32_t command;
        uint32_t type;
        std::vector<uint8_t> data;
        int state;
    } cases[] = {
        {"search, 8 bytes", 2041, 1, {1, 2, 3, 4, 5, 6, 7, 8}, 0x04030201},
        {"search, 2 bytes", 2041, 1, {0x34, 0x12}, 0x1234},
        {"register, 8 bytes", 2042, 1, {8, 7, 6, 5, 4, 3, 2, 1}, 0x05060708},
        {"register, a status", 2042, 0, {0xE8, 0x03, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        simctl::LongSessionStep step;
        step.afterMs = 10;
        step.type = c.type;
        step.data = c.data;
        simctl::SetLongSessionScript("alarm-panel", c.command, {step});
        YKConfig::CAlarmIntegratedConfig config;
        config.SetUserID(m_config.GetUserID());
        const bool search = c.command == 2041;
        ASSERT_EQ(search ? config.StartAutoSearchExternalMoudle() >= 0 : config.StartAutoRegisterExternalMoudle() == 1,
                  true);
        const auto state = [&] { return search ? config.GetSearchState() : config.GetRegisterState(); };
        ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return state() != -1; }));
        EXPECT_EQ(state(), c.state);
        EXPECT_EQ(search ? config.StopAutoSearchExternalMoudle() : config.StopAutoRegisterExternalMoudle(), 1);
        EXPECT_EQ(simctl::OpenLongSessions(), 0);
    }
}

// A stop of a session never started asks the SDK nothing, whatever the
// other session does; an object that goes stops what it started, since
// the callbacks would write into it afterwards.
TEST_F(AlarmIntegratedConfigTest, SessionsStopOnlyWhatTheyStarted) {
    simctl::SetLongSessionScript("alarm-panel", 2041, {simctl::LongSessionProgress(1000, 10)});
    ASSERT_GE(m_config.StartAutoSearchExternalMoudle(), 0);
    const size_t stops = simctl::CountCalls("NET_DVR_StopRemoteConfig");
    EXPECT_EQ(m_config.StopAutoRegisterExternalMoudle(), 0);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_StopRemoteConfig"), stops);
    EXPECT_EQ(simctl::OpenLongSessions(), 1);
    {
        YKConfig::CAlarmIntegratedConfig leaving;
        leaving.SetUserID(m_config.GetUserID());
        ASSERT_EQ(leaving.StartAutoRegisterExternalMoudle(), 1);
        EXPECT_EQ(simctl::OpenLongSessions(), 2);
    }
    EXPECT_EQ(simctl::OpenLongSessions(), 1);
    EXPECT_EQ(m_config.StopAutoSearchExternalMoudle(), 1);
    EXPECT_EQ(m_config.StopAutoSearchExternalMoudle(), 0) << "stopped already";
    EXPECT_EQ(simctl::OpenLongSessions(), 0);
}

}  // namespace
}  // namespace alarmintegratedconfig

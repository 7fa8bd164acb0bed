#include "CYKRemErrorCode.h"
#include "integrated/CAlarmIntegratedConfig.h"

#include "MarkedRecord.h"
#include "sim/SimTestFixture.h"

#include <cstring>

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

}  // namespace
}  // namespace alarmintegratedconfig

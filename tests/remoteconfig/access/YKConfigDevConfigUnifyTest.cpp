#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "DeviceArrayConfigClasses.h"
#include "DeviceUpgrade.h"
#include "integrated/CAlarmDeviceIntegratedOperator.h"
#include "integrated/CAlarmDeviceIntegratedStatus.h"
#include "integrated/CAlarmIntegratedConfig.h"
#include "LogSearchConfig.h"
#include "RemoteBackUpOperator.h"
#include "ResourceUsage.h"
#include "RaidOperator.h"

#include "AccessorTestFixture.h"
#include "simctl/SimDeviceControl.h"

#include <cstring>
#include <string>
#include <vector>

namespace devconfigunify {
namespace {

using accessortest::AccessorTest;
using YKConfig::CDevConfigUnify;

// A hub that counts how often its factories were asked.
class CountingHub : public CDevConfigUnify {
public:
    CountingHub() : CDevConfigUnify(1) {}
    int dvrAsked = 0;
    int streamAsked = 0;

protected:
    YKConfig::DeviceConfigInterface* CreateDvrConfigByID(int id) override {
        ++dvrAsked;
        return CDevConfigUnify::CreateDvrConfigByID(id);
    }
    YKConfig::StreamConfigInterface* CreateStreamConfigByID(int id) override {
        ++streamAsked;
        return CDevConfigUnify::CreateStreamConfigByID(id);
    }
};

using DevConfigUnifyTest = AccessorTest;

TEST_F(DevConfigUnifyTest, LookupsKeepOneAccessorPerIdBoundToTheLogin) {
    CDevConfigUnify hub(1);
    ASSERT_EQ(hub.SetUserID(m_login), 1);
    EXPECT_EQ(hub.GetDvrConfigByID(2), hub.GetDvrConfigByID(2));
    EXPECT_EQ(hub.GetStreamConfigByID(8199), hub.GetStreamConfigByID(8199));
    EXPECT_EQ(hub.GetBatchConfigByID(3216), hub.GetBatchConfigByID(3216));
    EXPECT_EQ(hub.GetSTDDeviceConfigByID(13000), hub.GetSTDDeviceConfigByID(13000));
    ASSERT_NE(hub.GetDeviceUpdatePtr(), nullptr);
    EXPECT_EQ(static_cast<YKConfig::AbsOperationConfig*>(hub.GetDeviceUpdatePtr()), hub.GetOperationConfigByID(16385));
    EXPECT_EQ(static_cast<YKConfig::AbsOperationConfig*>(hub.GetLogSearchConfigPtr()),
              hub.GetOperationConfigByID(16386));
    EXPECT_EQ(static_cast<YKConfig::AbsOperationConfig*>(hub.GetResourceUsagePtr()), hub.GetOperationConfigByID(16387));
    EXPECT_EQ(static_cast<YKConfig::AbsOperationConfig*>(hub.GetDiskListConfigPtr()),
              hub.GetOperationConfigByID(16388));
    EXPECT_EQ(hub.GetDiskListConfigPtr()->m_lUserID, m_login);
    ASSERT_NE(hub.GetRaidOperatorPtr(), nullptr);
    EXPECT_EQ(hub.GetRaidOperatorPtr(), hub.GetOperationConfigByID(16389));
    EXPECT_EQ(hub.GetRaidOperatorPtr()->m_lUserID, m_login);
    // The same number in two kinds names two accessors.
    EXPECT_NE(static_cast<void*>(hub.GetDvrConfigByID(8194)), static_cast<void*>(hub.GetStreamConfigByID(8194)));

    // Bound before its first use: the read reaches the recorder.
    NET_DVR_NETCFG_V30 network{};
    const size_t reads = simctl::CountCalls("NET_DVR_GetDVRConfig");
    ASSERT_EQ(hub.GetConfig(2, &network, 0), 1);
    EXPECT_GT(simctl::CountCalls("NET_DVR_GetDVRConfig"), reads);
    EXPECT_EQ(Error(), Pair(0, 77));
}

TEST_F(DevConfigUnifyTest, UnknownIdGivesNullAndTheFactoryIsAskedAgain) {
    CountingHub hub;
    ASSERT_EQ(hub.SetUserID(m_login), 1);
    const int before = hub.dvrAsked;
    EXPECT_EQ(hub.GetDvrConfigByID(11), nullptr);
    EXPECT_EQ(Error(), Pair(0, 1));
    EXPECT_EQ(hub.GetDvrConfigByID(11), nullptr);
    EXPECT_EQ(hub.dvrAsked, before + 2);
    EXPECT_EQ(hub.GetStreamConfigByID(8203), nullptr);
    EXPECT_EQ(hub.GetStreamConfigByID(8203), nullptr);
    EXPECT_EQ(hub.streamAsked, 2);

    // Forwarding to an unknown id calls nothing and fails.
    const size_t calls = simctl::CallLog().size();
    uint8_t buffer[64] = {};
    EXPECT_EQ(hub.GetConfig(11, buffer, 0), 0);
    EXPECT_EQ(hub.SetConfig(35, buffer), 0);
    EXPECT_EQ(hub.UpdateToDevice(77), 0);
    EXPECT_EQ(hub.GetConfig(12304, 1, buffer, 0), 0);
    EXPECT_EQ(hub.GetConfig(1, buffer, buffer, 1, 0), 0);
    NET_DVR_STD_CONFIG std{};
    EXPECT_EQ(hub.STDGetConfig(1, std), 0);
    const std::map<int, int> unwritten = hub.CopyToWithError(8203, 1, {2, 3});
    EXPECT_EQ(unwritten.size(), 2u) << "no target was written";
    EXPECT_EQ(hub.BatchCopyToWithError(1, 1, {4}).count(4), 1u);
    EXPECT_EQ(simctl::CallLog().size(), calls);

    // The operation lookup records nothing.
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
    EXPECT_EQ(hub.GetOperationConfigByID(16390), nullptr);
    EXPECT_EQ(Error(), Pair(0, 77));
}

// The device parameters a hub keeps at login, from recorders whose
// parameters say so.
TEST(DevConfigUnifyLoginTest, LoginKeepsTypeSerialAndVersionKey) {
    const std::string serial48 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijkl";
    const struct {
        const char* name;
        std::string serial;
        std::string folder;
    } cases[] = {
        {"signs that cannot name a folder", "AB/C:1", "AB~2~C~3~1"},
        {"a serial that fills its field", serial48, serial48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        simctl::Reset();
        std::string error;
        ASSERT_TRUE(simctl::LoadScenarioText(R"({"devices": [{"id": "dvr", "address": "192.0.2.30",
            "password": "Pass1234", "deviceType": 4660, "analogChannels": 1, "serial": ")" +
                                                 c.serial + R"(", "softwareVersion": 84148229,
            "buildDate": 1114916, "hardwareVersion": 0}]})",
                                             &error))
            << error;
        ASSERT_TRUE(ROV_OVO_Dazo());
        NET_DVR_DEVICEINFO_V30 info{};
        const LONG login = NET_DVR_Login_V30("192.0.2.30", 8000, "admin", "Pass1234", &info);
        ASSERT_GE(login, 0);
        CDevConfigUnify hub(1);
        ASSERT_EQ(hub.SetUserID(login), 1);
        EXPECT_EQ(hub.GetUserID(), login);
        EXPECT_EQ(hub.GetDeviceType(), 4660);
        EXPECT_EQ(hub.GetDevSerial(), c.folder);
        EXPECT_EQ(hub.GetVersionKey(), "8414822911149160");
        EXPECT_NE(hub.GetAlarmDevAbilityHepler(), nullptr);
        EXPECT_EQ(hub.GetAlarmDevOperator()->GetUserID(), login);
    }
    simctl::Reset();
}

TEST_F(DevConfigUnifyTest, LoginChangesReachEveryAccessor) {
    CDevConfigUnify hub(1);
    EXPECT_EQ(hub.SetUserID(-1), 0);
    EXPECT_EQ(hub.GetUserID(), -1);
    // Made before any login: bound to none, reading nothing.
    YKConfig::DeviceConfigInterface* network = hub.GetDvrConfigByID(2);
    YKConfig::StreamConfigInterface* record = hub.GetStreamConfigByID(8199);
    ASSERT_NE(network, nullptr);
    ASSERT_NE(record, nullptr);
    NET_DVR_NETCFG_V30 block{};
    EXPECT_EQ(network->GetConfig(&block, 0), 0);

    ASSERT_EQ(hub.SetUserID(m_login), 1);
    EXPECT_EQ(hub.SetUserID(-5), 0);
    EXPECT_EQ(hub.GetUserID(), m_login);
    EXPECT_EQ(network->GetConfig(&block, 0), 1);
    NET_DVR_RECORD_V30 schedule{};
    EXPECT_EQ(record->GetConfig(&schedule, 1, 0), 1);
    EXPECT_EQ(hub.GetDeviceType(), 2201);

    // A device parameters read that fails keeps the new login bound all
    // the same, and what was learned at the last login.
    const std::string serial = hub.GetDevSerial();
    simctl::FailNextCall("NET_DVR_GetDVRConfig", NET_DVR_NETWORK_FAIL_CONNECT, 1, NET_DVR_GET_DEVICECFG_V40);
    const LONG second = LoginNvr();
    ASSERT_GE(second, 0);
    EXPECT_EQ(hub.SetUserID(second), 0);
    EXPECT_EQ(hub.GetUserID(), second);
    EXPECT_EQ(Error(), Pair(1, NET_DVR_NETWORK_FAIL_CONNECT));
    EXPECT_EQ(hub.GetDevSerial(), serial);
    EXPECT_EQ(hub.GetRaidOperatorPtr()->m_lUserID, second);
    ASSERT_TRUE(NET_DVR_Logout_V30(m_login));
    const size_t calls = simctl::CountCalls("NET_DVR_GetDVRConfig");
    EXPECT_EQ(network->GetConfig(&block, 0), 1) << "read anew with the new login";
    EXPECT_GT(simctl::CountCalls("NET_DVR_GetDVRConfig"), calls);
}

TEST_F(DevConfigUnifyTest, ResetAllConfigDropsEditsAndRestoreChannelRereads) {
    CDevConfigUnify hub(1);
    hub.ResetAllConfig();  // nothing cached yet
    ASSERT_EQ(hub.SetUserID(m_login), 1);
    NET_DVR_NETCFG_V30 network{};
    ASSERT_EQ(hub.GetConfig(2, &network, 0), 1);
    network.byRes[0] ^= 1;
    ASSERT_EQ(hub.SetConfig(2, &network), 1);
    NET_DVR_RECORD_V30 record{};
    ASSERT_EQ(hub.GetConfig(8199, 1, &record, 0), 1);
    record.byRes[0] ^= 1;
    ASSERT_EQ(hub.SetConfig(8199, 1, &record), 1);
    EXPECT_EQ(hub.Changed(2), 1);
    EXPECT_EQ(hub.Changed(8199, 1), 1);

    const size_t calls = simctl::CallLog().size();
    hub.ResetAllConfig();
    EXPECT_EQ(hub.Changed(2), 0);
    EXPECT_EQ(hub.Changed(8199, 1), 0);
    ASSERT_EQ(hub.GetConfig(8199, 1, &record, 0), 1);
    EXPECT_EQ(simctl::CallLog().size(), calls) << "served from the device copies";

    EXPECT_EQ(hub.RestoreChannel(1), 0);
    ASSERT_EQ(hub.GetConfig(8199, 1, &record, 0), 1);
    EXPECT_GT(simctl::CallLog().size(), calls) << "the channel is read again";
    EXPECT_EQ(hub.RestoreChannel(-1), 0);
}

TEST(DevConfigUnifyDemoTest, AlarmCountsAreTheAlarmAccessorsCounts) {
    const LONG login = simtest::LoginDemoRecorder();
    ASSERT_GE(login, 0);
    CDevConfigUnify hub(1);
    ASSERT_EQ(hub.SetUserID(login), 1);
    auto* inputs = dynamic_cast<YKConfig::AlarmInConfig*>(hub.GetDvrConfigByID(14));
    auto* outputs = dynamic_cast<YKConfig::AlarmOutConfig*>(hub.GetDvrConfigByID(13));
    ASSERT_NE(inputs, nullptr);
    ASSERT_NE(outputs, nullptr);
    ASSERT_EQ(inputs->GetConfig(nullptr, 0), 1);
    ASSERT_EQ(outputs->GetConfig(nullptr, 0), 1);
    const size_t calls = simctl::CallLog().size();
    EXPECT_EQ(hub.GetAlarmInCount(), inputs->GetAlarmCount());
    EXPECT_EQ(hub.GetAlarmOutCount(), outputs->GetAlarmCount());
    // Four inputs of its own and the one of its lobby camera.
    EXPECT_EQ(hub.GetAlarmInCount(), 5);
    EXPECT_EQ(hub.GetAlarmOutCount(), 2);
    EXPECT_EQ(simctl::CallLog().size(), calls) << "counted from what was read";
    // No trigger numbering parsed: an alarm panel's outputs count 0.
    EXPECT_EQ(hub.GetAlarmDeviceAlarmOutCount(), 0);
    simctl::Reset();
}

// The panel's objects live beside the hub: there before any login (no
// login of their own yet, no helper), then each bound to every login the
// hub takes, the helper made at the first.
TEST(DevConfigUnifyDemoTest, ThePanelsObjectsFollowEachLogin) {
    CDevConfigUnify hub(1);
    EXPECT_EQ(hub.GetAlarmDevAbilityHepler(), nullptr);
    EXPECT_EQ(hub.GetAlarmDevOperator()->GetUserID(), -1);
    EXPECT_EQ(hub.GetAlarmDevIntegratedOperator()->GetUserID(), -1);
    EXPECT_EQ(hub.GetAlarmDevIntegratedStatus()->GetUserID(), -1);
    EXPECT_EQ(hub.GetAlarmDeviceAlarmOutCount(), 0);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const LONG login = simtest::LoginDemoRecorder();
        ASSERT_GE(login, 0);
        ASSERT_EQ(hub.SetUserID(login), 1);
        EXPECT_EQ(hub.GetAlarmDevOperator()->GetUserID(), login);
        EXPECT_EQ(hub.GetAlarmDevIntegratedOperator()->GetUserID(), login);
        EXPECT_EQ(hub.GetAlarmDevIntegratedStatus()->GetUserID(), login);
        EXPECT_NE(hub.GetAlarmDevAbilityHepler(), nullptr);
    }
    simctl::Reset();
}

TEST(DevConfigUnifyMembersTest, PlainMembers) {
    CDevConfigUnify hub(7);
    EXPECT_EQ(hub.GetHandle(), 7);
    EXPECT_EQ(hub.SetHandle(9), 1);
    EXPECT_EQ(hub.GetHandle(), 9);
    EXPECT_EQ(hub.GetDeviceType(), -1);
    EXPECT_EQ(hub.GetChannelID(), 1);
    EXPECT_EQ(hub.InitAbilityIsEnd(), 1);
    EXPECT_EQ(hub.EndInitAbility(), 1);
    EXPECT_EQ(hub.InitAbility(), 0) << "no login";

    EXPECT_EQ(hub.SetUserName(std::string(40, 'u').c_str()), 1);
    EXPECT_EQ(std::string(hub.GetUserName()), std::string(32, 'u'));
    EXPECT_EQ(hub.SetUserName(nullptr), 1);
    EXPECT_STREQ(hub.GetUserName(), "");

    // The matrix login and slot reach the device log search too.
    EXPECT_EQ(hub.SetMatrixUserID(12), 1);
    EXPECT_EQ(hub.SetSlotNum(3), 1);
    EXPECT_EQ(hub.GetMatrixUserID(), 12);
    EXPECT_EQ(hub.GetSlotNum(), 3);
    ASSERT_NE(hub.GetLogSearchConfigPtr(), nullptr);
    EXPECT_EQ(hub.GetLogSearchConfigPtr()->GetMatrixUserID(), 12);
    EXPECT_EQ(hub.GetLogSearchConfigPtr()->GetSlotNum(), 3);

    const std::map<int, std::string> keys = {{1, "k1"}, {3, "k3"}};
    hub.SetStreamKeys(keys);
    EXPECT_EQ(hub.GetStreamKyes(), keys);
    hub.SetChannelKey(3, "new");
    EXPECT_EQ(hub.GetStreamKyes(), (std::map<int, std::string>{{1, "k1"}, {3, "new"}}));
}

}  // namespace
}  // namespace devconfigunify

#include "AccessorTestFixture.h"
#include "DeviceUpgrade.h"
#include "LogSearchConfig.h"
#include "OperationConfigRows.h"
#include "RaidOperator.h"
#include "RemoteBackUpOperator.h"
#include "ResourceUsage.h"

#include "simctl/SimRaidControl.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <typeinfo>

namespace upgradeusage {
namespace {

using accessortest::AccessorTest;

// A firmware file the upgrade can send.
std::string FirmwareFile() {
    const std::string path = ::testing::TempDir() + "kelo_firmware.bin";
    std::ofstream(path, std::ios::binary) << "firmware";
    return path;
}

TEST(DeviceUpgradeStateTest, OnlyTheStatesThePagesKnowPassThrough) {
    const struct {
        int sdk;
        int expected;
    } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {0, -1}, {6, -1}, {-1, -1}, {1000, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(YKConfig::DeviceUpgrade::MapUpgradeState(c.sdk), c.expected) << "SDK state " << c.sdk;
    }
}

TEST(ResourceUsageTypeTest, SupportedTypesAreExactlyTheListedOnes) {
    for (const int type : {188, 189, 194, 195, 196, 197, 198}) {
        EXPECT_TRUE(YKConfig::ResourceUsage::IsSupportResourceUsage(type)) << type;
    }
    for (const int type : {0, 187, 190, 193, 199, 2201}) {
        EXPECT_FALSE(YKConfig::ResourceUsage::IsSupportResourceUsage(type)) << type;
    }
}

TEST(OperationConfigRowsTest, EachOperationIdMakesItsClassUnbound) {
    const struct {
        int id;
        const char* name;
        const std::type_info& type;
    } rows[] = {
        {16385, "DeviceUpgrade", typeid(YKConfig::DeviceUpgrade)},
        {16386, "LogSearchConfig", typeid(YKConfig::LogSearchConfig)},
        {16387, "ResourceUsage", typeid(YKConfig::ResourceUsage)},
        {16388, "RemoteBackUpOperator", typeid(YKConfig::RemoteBackUpOperator)},
        {16389, "RaidOperator", typeid(YKConfig::RaidOperator)},
    };
    for (const auto& expected : rows) {
        const YKConfig::SOperationConfigRow* row = YKConfig::FindOperationConfigRow(expected.id);
        ASSERT_NE(row, nullptr) << expected.id;
        EXPECT_STREQ(row->className, expected.name);
        std::unique_ptr<YKConfig::AbsOperationConfig> operation(row->create());
        ASSERT_NE(operation, nullptr);
        EXPECT_TRUE(typeid(*operation) == expected.type) << expected.name;
        EXPECT_EQ(operation->m_lUserID, -1);
    }
    EXPECT_EQ(YKConfig::FindOperationConfigRow(16390), nullptr);
}

class DeviceUpgradeTest : public AccessorTest {
protected:
    void SetUp() override {
        AccessorTest::SetUp();
        m_upgrade.m_lUserID = m_login;
        m_firmware = FirmwareFile();
    }

    YKConfig::DeviceUpgrade m_upgrade;
    std::string m_firmware;
};

TEST_F(DeviceUpgradeTest, WithoutLoginOrPathNothingIsAsked) {
    EXPECT_FALSE(m_upgrade.Update(""));
    m_upgrade.m_lUserID = -1;
    EXPECT_FALSE(m_upgrade.Update(m_firmware));
    EXPECT_EQ(simctl::CountCalls("NET_DVR_Upgrade"), 0u);
    EXPECT_EQ(Error(), Pair(0, 77));
    // Nothing started: nothing to ask or close.
    EXPECT_EQ(m_upgrade.GetState(), -1);
    EXPECT_EQ(m_upgrade.GetProgress(), -1);
    EXPECT_FALSE(m_upgrade.CloseUpdate());
    EXPECT_TRUE(simctl::CallLog().empty());
    EXPECT_EQ(Error(), Pair(0, 77));
}

TEST_F(DeviceUpgradeTest, RefusedStartIsRecordedAndLeavesNoHandle) {
    EXPECT_FALSE(m_upgrade.Update(::testing::TempDir() + "no-such-firmware.bin"));
    EXPECT_EQ(Error(), Pair(1, 35));
    simctl::ClearCallLog();
    EXPECT_EQ(m_upgrade.GetState(), -1);
    EXPECT_EQ(m_upgrade.GetProgress(), -1);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetUpgradeState"), 0u);
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetUpgradeProgress"), 0u);
}

TEST_F(DeviceUpgradeTest, PolledOnTheClockUntilItSucceeds) {
    simctl::SetTime(1700000000000);
    ASSERT_TRUE(m_upgrade.Update(m_firmware));
    EXPECT_EQ(m_upgrade.GetState(), 2);
    simctl::AdvanceTime(3000);
    EXPECT_EQ(m_upgrade.GetState(), 2);
    EXPECT_EQ(m_upgrade.GetProgress(), 30);
    simctl::AdvanceTime(3000);
    EXPECT_EQ(m_upgrade.GetProgress(), 60);
    simctl::AdvanceTime(4000);
    EXPECT_EQ(m_upgrade.GetState(), 1);
    EXPECT_TRUE(m_upgrade.CloseUpdate());
    // Closing keeps the handle: a second close is the SDK's to refuse.
    EXPECT_FALSE(m_upgrade.CloseUpdate());
    EXPECT_EQ(Error(), Pair(1, 17));
}

TEST_F(DeviceUpgradeTest, EndStatesReachThePage) {
    const struct {
        int scripted;
        bool drop;
        int expected;
    } cases[] = {{3, false, 3}, {5, false, 5}, {1, true, 4}};
    for (const auto& c : cases) {
        simctl::SetTime(1700000000000);
        ASSERT_TRUE(simctl::SetUpgradeOutcome("nvr", c.scripted, 1000));
        ASSERT_TRUE(m_upgrade.Update(m_firmware));
        if (c.drop) {
            simctl::DropConnection("nvr");
            simctl::WaitIdle();
        }
        simctl::AdvanceTime(500);
        if (!c.drop) {
            EXPECT_EQ(m_upgrade.GetState(), 2);
        }
        simctl::AdvanceTime(500);
        EXPECT_EQ(m_upgrade.GetState(), c.expected) << "scripted " << c.scripted << " drop " << c.drop;
        EXPECT_TRUE(m_upgrade.CloseUpdate());
    }
}

class ResourceUsageTest : public AccessorTest {
protected:
    YKConfig::ResourceUsage m_usage;
};

TEST_F(ResourceUsageTest, ReadsIntoTheCallersRecordOrLeavesItAlone) {
    NET_DEVICE_NET_USING_INFO info;
    std::memset(&info, 0xEE, sizeof(info));
    EXPECT_FALSE(m_usage.GetResourceUsage(info));
    EXPECT_EQ(info.dwSize, 0xEEEEEEEEu);
    EXPECT_TRUE(simctl::CallLog().empty());
    EXPECT_EQ(Error(), Pair(0, 77));

    m_usage.m_lUserID = m_login;
    ASSERT_TRUE(m_usage.GetResourceUsage(info));
    EXPECT_EQ(info.dwSize, sizeof(info));
    ASSERT_EQ(simctl::CallLog().size(), 1u);
    EXPECT_NE(simctl::CallLog()[0].detail.find("6009"), std::string::npos) << simctl::CallLog()[0].detail;

    simctl::FailNextCall("NET_DVR_GetDVRConfig", 23);
    EXPECT_FALSE(m_usage.GetResourceUsage(info));
    EXPECT_EQ(Error(), Pair(1, 23));
}

}  // namespace
}  // namespace upgradeusage

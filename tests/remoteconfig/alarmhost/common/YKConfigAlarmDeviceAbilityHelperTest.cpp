#include "CDevConfigUnify.h"
#include "GetCurExeDir.h"
#include "ProcessFolder.h"
#include "cache/XmlFileManager.h"
#include "common/CAlarmDeviceAbilityHelper.h"

#include "sim/SimTestFixture.h"

#include <QTemporaryDir>

#include <climits>
#include <string>

// What an alarm panel's windows and pages count from its capability
// documents.
namespace alarmabilityhelper {
namespace {

using YKConfig::CAlarmDeviceAbilityHelper;

TEST(AlarmDeviceAbilityHelperTest, RangesCountTheirNumbers) {
    const struct {
        const char* xml;  // null: the element is absent
        int count;
    } cases[] = {
        {nullptr, 0},
        {R"(<zone min="1" max="16"/>)", 16},
        {R"(<zone min="0" max="0"/>)", 1},
        {R"(<zone min="5" max="4"/>)", 0},
        // The whole 32-bit span wraps to 0 in 32 bits.
        {R"(<zone min="0" max="4294967295"/>)", INT_MAX},
        {R"(<zone min="9" max="16"/>)", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml != nullptr ? c.xml : "absent");
        const YKConfig::MinMaxAttributeElement range =
            c.xml != nullptr ? YKConfig::MinMaxAttributeElement(c.xml) : YKConfig::MinMaxAttributeElement();
        EXPECT_EQ(CAlarmDeviceAbilityHelper::Count(range), c.count);
    }
}

TEST(AlarmDeviceAbilityHelperTest, SubsystemsAreTheOptionsButTheAllOption) {
    const struct {
        const char* options;  // null: the element is absent
        int count;
    } cases[] = {
        {"1,2,3,0xffffffff", 3}, {"1,2", 2}, {"0xffffffff", 0}, {nullptr, 0}, {"0xffffffff,1,0xffffffff", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options != nullptr ? c.options : "absent");
        const YKConfig::OptElement list =
            c.options != nullptr ? YKConfig::OptElement(c.options) : YKConfig::OptElement();
        EXPECT_EQ(CAlarmDeviceAbilityHelper::CountSubsystems(list), c.count);
    }
}

// The demo panel's documents, parsed by a hub whose capability cache is a
// fresh folder, so what the panel reports now is what is counted.
class AlarmDeviceAbilityHubTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_exe.isValid());
        YKConfig::SetCurExeDir(m_exe.path().toStdString());
        YKConfig::XmlFileManager::instance()->MapFileToMemory();
        m_login = simtest::LoginDemoPanel();
        ASSERT_GE(m_login, 0);
        ASSERT_EQ(m_hub.SetUserID(m_login), 1);
    }
    void TearDown() override {
        simctl::Reset();
        YKConfig::SetCurExeDir(kelotest::ProcessFolder());
        YKConfig::XmlFileManager::instance()->MapFileToMemory();
    }

    QTemporaryDir m_exe;
    LONG m_login = -1;
    YKConfig::CDevConfigUnify m_hub{1};
};

TEST_F(AlarmDeviceAbilityHubTest, DemoPanelCountsItsPoints) {
    const CAlarmDeviceAbilityHelper* helper = m_hub.GetAlarmDevAbilityHepler();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->GetTotalDefenceAreaNum(), 0) << "nothing before a parse";
    EXPECT_EQ(helper->GetSubsysyemNum(), 0);
    ASSERT_EQ(m_hub.InitAbility(), 1);
    m_hub.EndInitAbility();

    const struct {
        const char* what;
        int (CAlarmDeviceAbilityHelper::*getter)() const;
        int count;
    } cases[] = {
        {"local zones", &CAlarmDeviceAbilityHelper::GetLocalDefenceAreaNum, 8},
        {"module zones", &CAlarmDeviceAbilityHelper::GetExtendDefenceAreaNum, 8},
        {"zones", &CAlarmDeviceAbilityHelper::GetTotalDefenceAreaNum, 16},
        {"local triggers", &CAlarmDeviceAbilityHelper::GetLocalTriggerNum, 4},
        {"triggers", &CAlarmDeviceAbilityHelper::GetTotalTriggerNum, 8},
        {"sirens", &CAlarmDeviceAbilityHelper::GetSirenNum, 2},
        {"sensors", &CAlarmDeviceAbilityHelper::GetTotalSensorNum, 4},
        {"extended sensors", &CAlarmDeviceAbilityHelper::GetExtendSensorNum, 0},
        {"gates", &CAlarmDeviceAbilityHelper::GetAccessNum, 2},
        {"subsystems", &CAlarmDeviceAbilityHelper::GetSubsysyemNum, 2},
        {"local RS-485", &CAlarmDeviceAbilityHelper::GetLocalRS485Num, 2},
        {"RS-485", &CAlarmDeviceAbilityHelper::GetTotalRS485Num, 3},
        {"RS-485 slots", &CAlarmDeviceAbilityHelper::GetRS485SlotNum, 4},
        {"full duplex", &CAlarmDeviceAbilityHelper::GetFullDuplex485Num, 1},
        {"analog channels", &CAlarmDeviceAbilityHelper::GetAnalogChannelNum, 0},
        {"keyboards", &CAlarmDeviceAbilityHelper::GetKeyboardNum, 4},
        {"3G centres", &CAlarmDeviceAbilityHelper::Get3GCenterNum, 1},
        {"public subsystems", &CAlarmDeviceAbilityHelper::GetPublicSubsystem, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ((helper->*c.getter)(), c.count);
    }
}

TEST(AlarmDeviceAbilityHelperTest, WithoutAHubEveryCountIsZero) {
    const CAlarmDeviceAbilityHelper helper(nullptr);
    EXPECT_EQ(helper.GetTotalDefenceAreaNum(), 0);
    EXPECT_EQ(helper.GetLocalRS232Num(), 0);
    EXPECT_EQ(helper.GetSubsysyemNum(), 0);
    EXPECT_EQ(helper.GetPublicSubsystem(), 0);
}

}  // namespace
}  // namespace alarmabilityhelper

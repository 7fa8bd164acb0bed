/*
 * Checks how an alarm panel's capability XML becomes the counts that CAlarmDeviceAbilityHelper
 * reports. The plain tests pass small snippets to its static counters, or build a helper with no
 * hub at all. The fixture tests log in to a simulated panel, run InitAbility and EndInitAbility on
 * a CDevConfigUnify hub, and only then read the counts through the helper that hub hands out. One
 * hub serves the demo panel as it is, the other a copy whose documents state more than the records
 * hold. The executable folder, the file mapping and the simulator are shared by the process, so
 * the fixture sets them up and puts them back around each test.
 */
#include "CDevConfigUnify.h"
#include "GetCurExeDir.h"
#include "ProcessFolder.h"
#include "cache/XmlFileManager.h"
#include "common/CAlarmDeviceAbilityHelper.h"

#include "sim/SimTestFixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <climits>
#include <functional>
#include <cstdint>
#include <string>
#include <vector>

// What an alarm panel's windows and pages count from its capability
// documents.
namespace alarmabilityhelper {
namespace {

using YKConfig::CAlarmDeviceAbilityHelper;

// Both ends belong to the range, so a count is max - min + 1: 9 to 16 gives 8. A range of 0 to 0
// holds one number, while a reversed one, 5 to 4, holds none instead of going negative.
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
        // An absent element is a default-constructed one. It has to count 0 although a present 0
        // to 0 counts 1, so the counter cannot go by the two bounds being zero.
        const YKConfig::MinMaxAttributeElement range =
            c.xml != nullptr ? YKConfig::MinMaxAttributeElement(c.xml) : YKConfig::MinMaxAttributeElement();
        EXPECT_EQ(CAlarmDeviceAbilityHelper::Count(range), c.count);
    }
}

// The all option is taken off the number of options once, however often it is listed:
// "1,2,3,0xffffffff" gives 4 - 1 = 3, and "0xffffffff,1,0xffffffff" gives 3 - 1 = 2, not 1.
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
        // A failed assertion here skips the test body, yet TearDown still runs, so TearDown must
        // cope with a setup that stopped halfway.
        ASSERT_TRUE(m_exe.isValid());
        // The folder is switched before the files are mapped, so that the mapping is made for the
        // temporary folder and not for the one used before.
        YKConfig::SetCurExeDir(m_exe.path().toStdString());
        YKConfig::XmlFileManager::instance()->MapFileToMemory();
        m_login = simtest::LoginDemoPanel();
        // Zero is a usable login handle; only a negative one means the login failed.
        ASSERT_GE(m_login, 0);
        ASSERT_EQ(m_hub.SetUserID(m_login), 1);
    }
    // The members are destroyed after this, and m_exe deletes its folder then. The process must
    // therefore be pointed back at its usual folder and remapped here, or later tests would be
    // left with a folder that no longer exists.
    void TearDown() override {
        simctl::Reset();
        YKConfig::SetCurExeDir(kelotest::ProcessFolder());
        YKConfig::XmlFileManager::instance()->MapFileToMemory();
    }

    // A copy of the demo panel at `address` whose basic capability is
    // `basic` and whose alarm-host capability has `edit` made to it, logged
    // in and parsed.
    void ParsePanel(const char* address, const std::string& basic, const std::function<void(QString&)>& edit) {
        // The copy is built as JSON from the demo scenario, so it differs from the demo panel only
        // in what is replaced below. The function returns void because the fatal assertions need
        // that; they leave this function only, so a caller has to wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        QJsonObject panel;
        const QJsonDocument demo = QJsonDocument::fromJson(QByteArray::fromStdString(simctl::DemoScenarioText()));
        for (const QJsonValue device : demo.object().value(QStringLiteral("devices")).toArray()) {
            if (device.toObject().value(QStringLiteral("id")).toString() == QLatin1String("alarm-panel")) {
                panel = device.toObject();
            }
        }
        // Still empty means that no device in the scenario had the id looked for.
        ASSERT_FALSE(panel.isEmpty());
        // The document is a Qt resource and read-only; the edit is made to the string read from
        // it, so other tests see the resource unchanged.
        QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString host = QString::fromUtf8(file.readAll());
        edit(host);
        QJsonArray abilities;
        for (const QJsonValue entry : panel.value(QStringLiteral("abilities")).toArray()) {
            // toObject gives a copy. A change reaches the panel only because each entry, changed
            // or not, is appended to a new array that replaces the old one below.
            QJsonObject ability = entry.toObject();
            if (ability.value(QStringLiteral("request")).toString() == QLatin1String("AlarmHostAbility")) {
                // The entry gives up its fixture and carries the edited document inline, so it
                // does not hold two sources at once.
                ability.remove(QStringLiteral("fixture"));
                ability[QStringLiteral("text")] = host;
            }
            abilities.append(ability);
        }
        // The basic capability goes in as a further entry, picked out by a type number where the
        // alarm-host one is picked out by a request name.
        abilities.append(
            QJsonObject{{QStringLiteral("type"), 1}, {QStringLiteral("text"), QString::fromStdString(basic)}});
        panel[QStringLiteral("abilities")] = abilities;
        // The demo panel logged in by SetUp is still there, so the copy gets an id, address,
        // serial and MAC of its own to be a separate device.
        panel[QStringLiteral("id")] = QStringLiteral("panel-counts");
        panel[QStringLiteral("address")] = QString::fromLatin1(address);
        panel[QStringLiteral("serial")] = QStringLiteral("KS-AP8-counts");
        panel[QStringLiteral("mac")] = QStringLiteral("02:4b:53:00:01:41");
        std::string error;
        ASSERT_TRUE(simctl::AddDevice(QJsonDocument(panel).toJson().toStdString(), &error)) << error;
        // The login call wants a structure to fill; nothing reads it afterwards.
        NET_DVR_DEVICEINFO_V30 info{};
        const LONG login = NET_DVR_Login_V30(address, 8000, "admin", "Demo12345", &info);
        ASSERT_GE(login, 0);
        ASSERT_EQ(m_stated.SetUserID(login), 1);
        // The same two steps in the same order as for the demo hub: the counts are read only after
        // both.
        ASSERT_EQ(m_stated.InitAbility(), 1);
        m_stated.EndInitAbility();
    }

    // Declared first and so destroyed last: both hubs are gone before the folder is deleted.
    QTemporaryDir m_exe;
    LONG m_login = -1;
    // Logged in by SetUp but not parsed, so that a test can look at the counts before InitAbility.
    YKConfig::CDevConfigUnify m_hub{1};
    // Has no user until ParsePanel gives it one, and shares no parsed counts with m_hub.
    YKConfig::CDevConfigUnify m_stated{1};
};

TEST_F(AlarmDeviceAbilityHubTest, DemoPanelCountsItsPoints) {
    // The pointer is fetched before the parse and used again after it. The same helper answers 0
    // first and 16 zones later, so it reads the hub's present state and not a copy taken when it
    // was handed out.
    const CAlarmDeviceAbilityHelper* helper = m_hub.GetAlarmDevAbilityHepler();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->GetTotalDefenceAreaNum(), 0) << "nothing before a parse";
    EXPECT_EQ(helper->GetSubsysyemNum(), 0);
    ASSERT_EQ(m_hub.InitAbility(), 1);
    m_hub.EndInitAbility();

    // Each row pairs a label for the failure message with a pointer to a getter. The totals join
    // the local and the module points: 8 + 8 = 16 zones, and 4 local triggers out of 8.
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
        // The inner parentheses are needed because a call binds tighter than ->*.
        EXPECT_EQ((helper->*c.getter)(), c.count);
    }
}

// A document may state any 32-bit number; the pages list, allocate and
// read by these counts, so each is held to what its record can carry, and
// each count held is named once with what the document stated.
TEST_F(AlarmDeviceAbilityHubTest, CountsBeyondTheirRecordsAreBoundedAndNamed) {
    // The stated ranges reach each bound in a different way. Zones 1 to 500 and 501 to 600 make
    // 600 against a set of 512, so the second range keeps 512 - 500 = 12. Triggers 0 to 4294967295
    // fill all 512 alone and leave 0 for the modules. The two local RS-485 ports leave 65535 - 2 =
    // 65533 for the expanded ones.
    const std::string basic =
        "<BasicCapability version=\"2.0\"><HardwareCapability>"
        "<AnalogChannelNum>4294967295</AnalogChannelNum>"
        "<RS485><localRs485No min=\"1\" max=\"2\"/><expandRS485No min=\"0\" max=\"4294967295\"/>"
        "<RS485SlotNo min=\"1\" max=\"2147483647\"/></RS485>"
        "<ZoneNum><localZoneNo min=\"1\" max=\"500\"/><extendZoneNo min=\"501\" max=\"600\"/></ZoneNum>"
        "<sirenNo min=\"1\" max=\"9\"/><mobileGateNo min=\"1\" max=\"8\"/>"
        "<TriggerNum><localTriggerNo min=\"0\" max=\"4294967295\"/>"
        "<extendTriggerNo min=\"0\" max=\"4294967295\"/></TriggerNum>"
        "<Sensor><localSensorNo min=\"1\" max=\"4\"/></Sensor>"
        "</HardwareCapability><SoftwareCapability></SoftwareCapability></BasicCapability>";
    ASSERT_NO_FATAL_FAILURE(ParsePanel("192.0.2.141", basic, [](QString& host) {
        // The replacement needs the element spelled exactly like this in the resource. If it did
        // not match, nothing would be edited and the keyboards row below would not reach its
        // expected 64. The new range states 65, one more than the bound.
        host.replace(QStringLiteral("<keyboardNo min=\"1\" max=\"4\"/>"),
                     QStringLiteral("<keyboardNo min=\"1\" max=\"65\"/>"));
    }));
    const CAlarmDeviceAbilityHelper* helper = m_stated.GetAlarmDevAbilityHepler();
    ASSERT_NE(helper, nullptr);
    const struct {
        const char* what;
        int (CAlarmDeviceAbilityHelper::*getter)() const;
        int count;
    } cases[] = {
        // The extended zones get what the local ones leave of the zone set.
        {"local zones", &CAlarmDeviceAbilityHelper::GetLocalDefenceAreaNum, 500},
        {"module zones", &CAlarmDeviceAbilityHelper::GetExtendDefenceAreaNum, 12},
        {"zones", &CAlarmDeviceAbilityHelper::GetTotalDefenceAreaNum, 512},
        {"local triggers", &CAlarmDeviceAbilityHelper::GetLocalTriggerNum, 512},
        {"module triggers", &CAlarmDeviceAbilityHelper::GetExtendTriggerNum, 0},
        {"triggers", &CAlarmDeviceAbilityHelper::GetTotalTriggerNum, 512},
        {"sirens", &CAlarmDeviceAbilityHelper::GetSirenNum, 8},
        {"gates", &CAlarmDeviceAbilityHelper::GetAccessNum, 8},
        {"sensors", &CAlarmDeviceAbilityHelper::GetTotalSensorNum, 4},
        {"RS-485", &CAlarmDeviceAbilityHelper::GetTotalRS485Num, 65535},
        {"RS-485 slots", &CAlarmDeviceAbilityHelper::GetRS485SlotNum, 255},
        {"analog channels", &CAlarmDeviceAbilityHelper::GetAnalogChannelNum, 64},
        {"keyboards", &CAlarmDeviceAbilityHelper::GetKeyboardNum, 64},
        {"subsystems", &CAlarmDeviceAbilityHelper::GetSubsysyemNum, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ((helper->*c.getter)(), c.count);
    }
    std::vector<std::string> named;
    // The stated number is kept before bounding and needs more than 32 bits: 0 to 4294967295 holds
    // 4294967296 numbers. Counts that fit, such as the 500 local zones and the 8 gates, are not
    // listed.
    for (const CAlarmDeviceAbilityHelper::SOverstated& count : helper->Overstated()) {
        named.push_back(std::string(count.element) + " " + std::to_string(count.stated) + " > " +
                        std::to_string(count.bound));
    }
    // The comparison covers order and repetition too. The getters have all been called by now, the
    // zone and trigger totals among them, so reading a count must not add a second entry for it.
    EXPECT_EQ((std::vector<std::string>{
                  "ZoneNum/extendZoneNo 100 > 12",
                  "TriggerNum/localTriggerNo 4294967296 > 512",
                  "TriggerNum/extendTriggerNo 4294967296 > 0",
                  "sirenNo 9 > 8",
                  "RS485/expandRS485No 4294967296 > 65533",
                  "RS485/RS485SlotNo 2147483647 > 255",
                  "AnalogChannelNum 4294967295 > 64",
                  "keyboardNo 65 > 64",
              }),
              named);
    // The demo panel states nothing beyond its records.
    ASSERT_EQ(m_hub.InitAbility(), 1);
    m_hub.EndInitAbility();
    // The list belongs to one hub: the eight entries of m_stated do not show up here.
    EXPECT_TRUE(m_hub.GetAlarmDevAbilityHepler()->Overstated().empty());
}

// A helper may be built without a hub, so its getters have to check for null before they ask it
// for anything.
TEST(AlarmDeviceAbilityHelperTest, WithoutAHubEveryCountIsZero) {
    const CAlarmDeviceAbilityHelper helper(nullptr);
    EXPECT_EQ(helper.GetTotalDefenceAreaNum(), 0);
    EXPECT_EQ(helper.GetLocalRS232Num(), 0);
    EXPECT_EQ(helper.GetSubsysyemNum(), 0);
    EXPECT_EQ(helper.GetPublicSubsystem(), 0);
    EXPECT_TRUE(helper.Overstated().empty());
}

}  // namespace
}  // namespace alarmabilityhelper

// The alarm panel's capability classes of zones, triggers, sirens, status,
// subsystems, sensors, variables and points, read from element texts.

#include "remoteconfig/AlarmHostDescribe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace alarmhostcaps {
namespace {

using namespace YKConfig;

TEST(AlarmPanelClasses, EveryClassKeepsItsDefaultsForAnEmptyOrBrokenText) {
    for (const auto& each : EveryClass()) {
        SCOPED_TRACE(each.name);
        const std::string capable = each.capable;
        EXPECT_EQ(each.read(""), "-");
        EXPECT_EQ(each.read(capable).substr(0, 1), "C") << "the sample counts when well-formed: " << capable;
        // The same text cut before its last '>' is refused whole.
        EXPECT_EQ(each.read(capable.substr(0, capable.size() - 1)), "-");
        EXPECT_EQ(each.read("<R><unclosed></R>" + capable), "-");
        EXPECT_EQ(each.read("no markup at all"), "-");
    }
}

// clang-format off
TEST(AlarmPanelClasses, FlagAbilitiesReadTheirOneChild) {
    CheckRows({
        {"true", &Read<AlarmGetZoneList>, "<GetZoneList><enabled>true</enabled></GetZoneList>", "C enabled"},
        {"TRUE", &Read<AlarmGetZoneList>, "<GetZoneList><enabled>TRUE</enabled></GetZoneList>", "C enabled"},
        {"1", &Read<AlarmGetZoneList>, "<GetZoneList><enabled>1</enabled></GetZoneList>", "C enabled"},
        {"0", &Read<AlarmGetZoneList>, "<GetZoneList><enabled>0</enabled></GetZoneList>", "C"},
        {"yes", &Read<AlarmGetZoneList>, "<GetZoneList><enabled>yes</enabled></GetZoneList>", "C"},
        {"any root name", &Read<AlarmSubSystemCloseWarming>, "<X><enabled>1</enabled></X>", "C enabled"},
        {"empty element", &Read<AlarmGetZoneList>, "<GetZoneList/>", "-"},
        {"two enabled: the first", &Read<AlarmGetZoneList>,
         "<GetZoneList><enabled>0</enabled><enabled>1</enabled></GetZoneList>", "C"},
        {"enabled one level deeper", &Read<AlarmGetZoneList>,
         "<GetZoneList><x><enabled>1</enabled></x></GetZoneList>", "-"},
        {"data upload reads enable only", &Read<AlarmHostDataUpload>,
         "<AlarmHostDataUpload><enabled>1</enabled></AlarmHostDataUpload>", "-"},
        {"data upload enable 1", &Read<AlarmHostDataUpload>,
         "<AlarmHostDataUpload><enable>1</enable></AlarmHostDataUpload>", "C enable"},
        {"switch point reads osd only", &Read<AlarmSwitchPoint>, "<SwitchPoint><enabled>1</enabled></SwitchPoint>",
         "-"},
        {"switch point osd", &Read<AlarmSwitchPoint>, "<SwitchPoint><osd>1</osd></SwitchPoint>", "C osd"},
    });
}

TEST(AlarmPanelClasses, ZonesTriggersGatewayAndSirens) {
    CheckRows({
        {"enabled then zoneType", &Read<AlarmZoneConfig>,
         "<ZoneConfig><enabled>1</enabled><zoneType opt=\"1,2\"/></ZoneConfig>", "C enabled zoneType=C[1,2]"},
        {"zoneType before enabled is not seen", &Read<AlarmZoneConfig>,
         "<ZoneConfig><zoneType opt=\"1,2\"/><enabled>1</enabled></ZoneConfig>", "C enabled"},
        {"enabled 0 alone", &Read<AlarmZoneConfig>, "<ZoneConfig><enabled>0</enabled></ZoneConfig>", "C"},
        {"zone with an empty configuration", &Read<AlarmZoon>, "<Zone><ZoneConfig/></Zone>", "-"},
        {"zone list false still counts", &Read<AlarmZoon>,
         "<Zone><GetZoneList><enabled>false</enabled></GetZoneList></Zone>", "C GetZoneList{C}"},
        {"module status both", &Read<AlarmZoneConfig>,
         "<ZoneConfig><moduleStatus attri=\"readonly\" opt=\"0,1\"/></ZoneConfig>",
         "C moduleStatusAttri=C'readonly' moduleStatusOpt=C[0,1]"},
        {"module status attri only", &Read<AlarmZoneConfig>,
         "<ZoneConfig><moduleStatus attri=\"readonly\"/></ZoneConfig>", "C moduleStatusAttri=C'readonly'"},
        {"module status without attributes", &Read<AlarmZoneConfig>, "<ZoneConfig><moduleStatus/></ZoneConfig>",
         "-"},
        {"zone numbers as their sister", &Read<AlarmZoneConfig>,
         "<ZoneConfig><zoneNo attri=\"rw\" opt=\"1,8\"/><subsystemNo attri=\"2\"/></ZoneConfig>",
         "C zoneNoAttri=C'rw' zoneNoOpt=C[1,8] subsystemNo=C'2'"},
        {"module address without attributes", &Read<AlarmZoon>,
         "<Zone><ZoneConfig><moduleAddress/></ZoneConfig></Zone>", "C ZoneConfig{C moduleAddress=C0..0}"},
        {"the zone configuration in order", &Read<AlarmZoneConfig>,
         "<ZoneConfig><delayInParam>1</delayInParam><detectorType opt=\"panicButton\"/>"
         "<uploadAlarmRecoveryReport>1</uploadAlarmRecoveryReport><zoneDelayTime opt=\"10\"/>"
         "<sensitivity opt=\"10ms,250ms\"/><arrayBypass>true</arrayBypass><moduleAddress min=\"1\" max=\"8\"/>"
         "<moduleType opt=\"wired\"/></ZoneConfig>",
         "C delayInParam detectorType=C[panicButton] uploadAlarmRecoveryReport zoneDelayTime=C[10] "
         "sensitivity=C[10ms,250ms] arrayBypass moduleAddress=C1..8 moduleType=C[wired]"},
        {"trigger output delay", &Read<AlarmTrigger>,
         "<Trigger><TriggerConfig><outputDelay min=\"0\" max=\"599\"/></TriggerConfig>"
         "<GetTriggerList><enabled>1</enabled></GetTriggerList></Trigger>",
         "C TriggerConfig{C outputDelay=C0..599} GetTriggerList{C enabled}"},
        {"siren name", &Read<AlarmSirenConfig>, "<SirenConfig><sirenName>1</sirenName></SirenConfig>", "C sirenName"},
        {"siren off by subsystem events", &Read<AlarmSirenConfig>,
         "<SirenConfig><subsystemEventTriggerSirenOff opt=\"3\"/></SirenConfig>",
         "C subsystemEventTriggerSirenOff=C[3]"},
        {"siren on with an empty opt", &Read<AlarmSirenConfig>,
         "<SirenConfig><subsystemEventTriggerSirenOn opt=\"\"/></SirenConfig>", "-"},
        {"lock modes of commas only", &Read<AlarmGatewayConfig>,
         "<GatewayConfig><lockWorkMode opt=\",,\"/></GatewayConfig>", "-"},
        {"gateway in order", &Read<AlarmGatewayConfig>,
         "<GatewayConfig><delayTime min=\"1\" max=\"255\"/><nameLen min=\"0\" max=\"32\"/>"
         "<enabledLocal>1</enabledLocal><lockWorkMode opt=\"setUpEnabled\"/></GatewayConfig>",
         "C delayTime=C1..255 nameLen=C0..32 enabledLocal lockWorkMode=C[setUpEnabled]"},
        {"main status kinds", &Read<AlarmSearchMainStatus>,
         "<SearchMainStatus><enabled>1</enabled><mainStatusType opt=\"zoneArmed,zoneAlarm\"/></SearchMainStatus>",
         "C enabled mainStatusType=C[zoneArmed,zoneAlarm]"},
        {"enable kinds", &Read<AlarmEnableConfig>,
         "<EnableConfig><enableType opt=\"a\"/><serialPurpose opt=\"b,c\"/></EnableConfig>",
         "C enableType=C[a] serialPurpose=C[b,c]"},
    });
}

TEST(AlarmPanelClasses, SubsystemsPassCapabilityUpward) {
    CheckRows({
        {"numbers and arm types", &Read<AlarmSubSystem>,
         "<SubSystem><subSystemNo opt=\"1,2,3\"/><subSystemArmType opt=\"away,stay\"/></SubSystem>",
         "C subSystemNo=C[1,2,3] subSystemArmType=C[away,stay]"},
        {"arm time alone", &Read<AlarmSubSystem>,
         "<SubSystem><SubSystemConfig><Part2Config><armTime>1</armTime></Part2Config></SubSystemConfig></SubSystem>",
         "C SubSystemConfig{C Part2Config{C armTime}}"},
        {"empty part 2 before part 1", &Read<AlarmSubSystemConfig>,
         "<SubSystemConfig><Part2Config/><Part1Config><enterDelayTime min=\"0\" max=\"255\"/></Part1Config>"
         "</SubSystemConfig>",
         "C Part1Config{C enterDelayTime=C0..255}"},
        {"a filled part 2 before part 1 is not seen either", &Read<AlarmSubSystemConfig>,
         "<SubSystemConfig><Part2Config><armTime>1</armTime></Part2Config><Part1Config><exitDelayTime max=\"9\"/>"
         "</Part1Config></SubSystemConfig>",
         "C Part1Config{C exitDelayTime=C0..9}"},
        {"public subsystem 9", &Read<AlarmSubSystemPart1Config>,
         "<Part1Config><publicSubSystemNum>9</publicSubSystemNum></Part1Config>", "C publicSubSystemNum=9"},
        {"public subsystem not a number", &Read<AlarmSubSystemPart1Config>,
         "<Part1Config><publicSubSystemNum>x</publicSubSystemNum></Part1Config>", "C"},
        {"empty siren delay", &Read<AlarmSubSystemPart1Config>, "<Part1Config><sirenDelayTime/></Part1Config>",
         "C sirenDelayTime=C0..0"},
        {"close warning by its misspelt class", &Read<AlarmSubSystem>,
         "<SubSystem><SubSystemCloseWarning><enabled>1</enabled></SubSystemCloseWarning></SubSystem>",
         "C SubSystemCloseWarning{C enabled}"},
        {"subsystem numbers with an empty opt", &Read<AlarmSubSystem>, "<SubSystem><subSystemNo opt=\"\"/></SubSystem>",
         "-"},
        {"part 2 in order", &Read<AlarmSubSystemPart2Config>,
         "<Part2Config><alarmInAdvance min=\"0\" max=\"45\"/><jointKeyboard>1</jointKeyboard>"
         "<jointOperaterUser>1</jointOperaterUser></Part2Config>",
         "C alarmInAdvance=C0..45 jointKeyboard jointOperaterUser"},
    });
}

TEST(AlarmPanelClasses, SensorsVariablesAndPoints) {
    CheckRows({
        {"measuring range as doubles", &Read<AlarmSensorConfig>,
         "<SensorConfig><measureHigh min=\"-20.5\" max=\"120\"/></SensorConfig>",
         "C measureHighMin=-20.5 measureHighMax=120"},
        {"measuring range without attributes", &Read<AlarmSensorConfig>,
         "<SensorConfig><measureHigh/></SensorConfig>", "C"},
        {"both ends", &Read<AlarmSensorConfig>,
         "<SensorConfig><measureHigh min=\"50\" max=\"x\"/><measureLow min=\"-0.25e1\"/></SensorConfig>",
         "C measureHighMin=50 measureLowMin=-2.5"},
        {"sensor point range as floats", &Read<AlarmSensorPoint>,
         "<SensorPoint><measureHigh min=\"0.5\" max=\"99.5\"/></SensorPoint>", "C measureHigh=C0.5..99.5"},
        {"sensitive before osd", &Read<AlarmSensorConfig>,
         "<SensorConfig><sensitive min=\"1\" max=\"10\"/><osd>1</osd></SensorConfig>", "C osd"},
        {"osd before sensitive", &Read<AlarmSensorConfig>,
         "<SensorConfig><osd>0</osd><sensitive min=\"1\" max=\"10\"/></SensorConfig>", "C sensitive=C1..10"},
        {"name length", &Read<AlarmSensor>,
         "<Sensor><SensorConfig><sensorNameLength min=\"1\" max=\"32\"/></SensorConfig></Sensor>",
         "C SensorConfig{C sensorNameLength=C1..32}"},
        {"value query and linkage", &Read<AlarmSensor>,
         "<Sensor><GetSensorValue><value>1</value></GetSensorValue><SensorAlarmUpload><enabled>1</enabled>"
         "</SensorAlarmUpload><SensorJointConfig><sensorJointSiren opt=\"1\"/></SensorJointConfig></Sensor>",
         "C GetSensorValue{C value} SensorAlarmUpload{C enabled} SensorJointConfig{C sensorJointSiren=C[1]}"},
        {"local sensor channel", &Read<AlarmLocalSensor>,
         "<LocalSensorChannel><enable>1</enable><channel>1</channel><subChannel>0</subChannel></LocalSensorChannel>",
         "C enable channel"},
        {"local switch channel", &Read<AlarmLocalSwitch>,
         "<LocalSwitchChannel><enable>1</enable><channel>1</channel><subChannel>0</subChannel></LocalSwitchChannel>",
         "C enable channel"},
        {"RS-485 channel", &Read<AlarmRs485>,
         "<RS485Channel><enable>1</enable><channel>1</channel><subChannel>0</subChannel></RS485Channel>",
         "C enable channel"},
        {"variable type", &Read<AlarmVariableConfig>,
         "<AlarmVariableConfig><variableType attri=\"readonly\" opt=\"1,2\"/></AlarmVariableConfig>",
         "C variableTypeAttri=C'readonly' variableTypeOpt=C[1,2]"},
        {"empty description alone", &Read<AlarmVariableConfig>,
         "<AlarmVariableConfig><variableDescribe/></AlarmVariableConfig>", "C"},
        {"empty index alone", &Read<AlarmVariableConfig>, "<AlarmVariableConfig><variableIndex/></AlarmVariableConfig>",
         "-"},
        {"switch point up the chain", &Read<AlarmPointConfig>,
         "<AlarmPointConfig><PointParam><SwitchPoint><osd>1</osd></SwitchPoint></PointParam></AlarmPointConfig>",
         "C PointParam{C SwitchPoint{C osd}}"},
        {"empty sensor point", &Read<AlarmPointParam>, "<PointParam><SensorPoint/></PointParam>", "-"},
        {"point types", &Read<AlarmPointConfig>,
         "<AlarmPointConfig><pointNo min=\"1\" max=\"64\"/><pointType opt=\"1,2,3\"/></AlarmPointConfig>",
         "C pointNo=C1..64 pointType=C[1,2,3]"},
        {"empty RS-485 channel", &Read<AlarmGetVaribleList>, "<GetVariableList><RS485Channel/></GetVariableList>",
         "-"},
        {"channel kinds of the variable list", &Read<AlarmGetVaribleList>,
         "<GetVariableList><LocalSwitchChannel><channel>1</channel></LocalSwitchChannel>"
         "<AlarmVariableConfig><variableDescribe/></AlarmVariableConfig></GetVariableList>",
         "C LocalSwitchChannel{C channel} AlarmVariableConfig{C}"},
        {"upload mode of a comma", &Read<AlarmModeConfig>, "<AlarmModeConfig><dataUploadMode opt=\",\"/></AlarmModeConfig>",
         "-"},
        {"upload modes", &Read<AlarmModeConfig>,
         "<AlarmModeConfig><enable>0</enable><dataUploadMode opt=\"uploadByChannel,uploadByPoint\"/></AlarmModeConfig>",
         "C dataUploadMode=C[uploadByChannel,uploadByPoint]"},
    });
}
// clang-format on

TEST(AlarmPanelClasses, ASecondParseOverwritesOnlyWhatItReads) {
    AlarmZoneConfig zone("<ZoneConfig><zoneType opt=\"a,b\"/><moduleStatus attri=\"ro\"/></ZoneConfig>");
    zone.Parse("<ZoneConfig><enabled>1</enabled><zoneType opt=\"\"/><moduleStatus opt=\"1\"/></ZoneConfig>");
    EXPECT_EQ(Describe(zone), "C enabled zoneType=C[a,b] moduleStatusAttri=C'ro' moduleStatusOpt=C[1]");
}

TEST(AlarmPanelClasses, ACopyIsItsOwnValue) {
    AlarmSubSystem original(
        "<SubSystem><subSystemNo opt=\"1,2\"/><SubSystemConfig><Part1Config><publicSubSystemNum>2</publicSubSystemNum>"
        "</Part1Config></SubSystemConfig><SubSystemDisarm><enabled>1</enabled></SubSystemDisarm></SubSystem>");
    const AlarmSubSystem copy = original;
    const std::string before = Describe(copy);
    EXPECT_EQ(before,
              "C subSystemNo=C[1,2] SubSystemConfig{C Part1Config{C publicSubSystemNum=2}} "
              "SubSystemDisarm{C enabled}");

    original.Parse(
        "<SubSystem><subSystemNo opt=\"7\"/><SubSystemConfig><Part1Config><publicSubSystemNum>5</publicSubSystemNum>"
        "</Part1Config><Part2Config><armTime>1</armTime></Part2Config></SubSystemConfig></SubSystem>");
    original.SubSystemConfig.Part1Config.enterDelayTime.m_nMax = 99;
    original.subSystemArmType.m_options.push_back("armStay");
    const std::string changed =
        "C subSystemNo=C[7] SubSystemConfig{C Part1Config{C enterDelayTime=-0..99 publicSubSystemNum=5} "
        "Part2Config{C armTime}} subSystemArmType=-[armStay] SubSystemDisarm{C enabled}";
    EXPECT_EQ(Describe(original), changed);
    EXPECT_EQ(Describe(copy), before);

    // The holders' reset: assigning an object built from the empty text.
    AlarmSubSystem assigned;
    assigned = original;
    original = AlarmSubSystem("");
    EXPECT_EQ(Describe(original), "-");
    EXPECT_EQ(Describe(assigned), changed);
}

}  // namespace
}  // namespace alarmhostcaps

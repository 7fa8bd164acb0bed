// The alarm panel's capability document: its root, the communication,
// fault, printer, safety cabin, history search, LED screen and output
// schedule sections, and the whole document the demo panel answers.

#include "remoteconfig/AlarmHostDescribe.h"

#include "sim/SimTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace alarmhostcaps {
namespace {

using namespace YKConfig;

using SMembers = std::vector<std::pair<const char*, const CBaseCapability*>>;

// The document's members, in table order.
SMembers Members(const AlarmHostAbility& o) {
    return {
        {"keyboardNo", &o.keyboardNo},
        {"operatorUserNo", &o.operatorUserNo},
        {"operatorPasswordLen", &o.operatorPasswordLen},
        {"operatorPassword", &o.operatorPassword},
        {"installerNo", &o.installerNo},
        {"installerPasswordLen", &o.installerPasswordLen},
        {"installerPassword", &o.installerPassword},
        {"Zone", &o.Zone},
        {"Trigger", &o.Trigger},
        {"AutoRegisterExternalModule", &o.AutoRegisterExternalModule},
        {"AutoSearchExternalModule", &o.AutoSearchExternalModule},
        {"moduleNo", &o.moduleNo},
        {"ModuleConfig", &o.ModuleConfig},
        {"assistantControl", &o.assistantControl},
        {"GatewayConfig", &o.GatewayConfig},
        {"SirenConfig", &o.SirenConfig},
        {"SearchMainStatus", &o.SearchMainStatus},
        {"SearchOtherStatus", &o.SearchOtherStatus},
        {"EnableConfig", &o.EnableConfig},
        {"TransparencySerial", &o.TransparencySerial},
        {"Get485DeviceList", &o.Get485DeviceList},
        {"Get485DeviceProtocolList", &o.Get485DeviceProtocolList},
        {"RS485Config", &o.RS485Config},
        {"AlarmhostRS485Config", &o.AlarmhostRS485Config},
        {"RS485SlotConfig", &o.RS485SlotConfig},
        {"UploadExternalDeviceAlarm", &o.UploadExternalDeviceAlarm},
        {"GetExternalDeviceStatus", &o.GetExternalDeviceStatus},
        {"ExternalDeviceLimitValueConfig", &o.ExternalDeviceLimitValueConfig},
        {"Sensor", &o.Sensor},
        {"SwitchAlarmUpload", &o.SwitchAlarmUpload},
        {"SubSystem", &o.SubSystem},
        {"telModuleNo", &o.telModuleNo},
        {"DialConfig", &o.DialConfig},
        {"DialMode", &o.DialMode},
        {"GPRSModuleNo", &o.GPRSModuleNo},
        {"threeGModuleNo", &o.threeGModuleNo},
        {"WirelessNetworkConfig", &o.WirelessNetworkConfig},
        {"netModuleNo", &o.netModuleNo},
        {"NetworkConfig", &o.NetworkConfig},
        {"centerGroupNo", &o.centerGroupNo},
        {"ReportModeConfig", &o.ReportModeConfig},
        {"ProcessFaultConfig", &o.ProcessFaultConfig},
        {"OverallFaultAlarmNo", &o.OverallFaultAlarmNo},
        {"CloseOverallFaultAlarm", &o.CloseOverallFaultAlarm},
        {"TriggerEventConfig", &o.TriggerEventConfig},
        {"BatteryVoltage", &o.BatteryVoltage},
        {"AlarmHostLog", &o.AlarmHostLog},
        {"FaultAlarmUpload", &o.FaultAlarmUpload},
        {"RemoteUpgrade", &o.RemoteUpgrade},
        {"VoiceUpload", &o.VoiceUpload},
        {"VoiceDownload", &o.VoiceDownload},
        {"voiceNo", &o.voiceNo},
        {"VoiceControl", &o.VoiceControl},
        {"UploadSafetyCabinState", &o.UploadSafetyCabinState},
        {"UploadAlarmoutStatus", &o.UploadAlarmoutStatus},
        {"UploadSirenStatus", &o.UploadSirenStatus},
        {"AudioAssociateAlarmEventConfig", &o.AudioAssociateAlarmEventConfig},
        {"CIDReportUpload", &o.CIDReportUpload},
        {"GetVariableList", &o.GetVariableList},
        {"AlarmPointConfig", &o.AlarmPointConfig},
        {"AlarmModeConfig", &o.AlarmModeConfig},
        {"AlarmHostDataUpload", &o.AlarmHostDataUpload},
        {"PrinterConfig", &o.PrinterConfig},
        {"SearchHistoryData", &o.SearchHistoryData},
        {"OutputScheduleRuleCfg", &o.OutputScheduleRuleCfg},
        {"LED", &o.LED},
        {"safetyCabinWorkMode", &o.safetyCabinWorkMode},
        {"SafetyCabinPersonSignal", &o.SafetyCabinPersonSignal},
    };
}

// The text the demo alarm panel answers to the document's request.
std::string DemoPanelText() {
    simctl::Reset();
    std::string error;
    EXPECT_TRUE(simctl::LoadScenarioText(simctl::DemoScenarioText(), &error)) << error;
    EXPECT_TRUE(ROV_OVO_Dazo());
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.40", 8000, "admin", "Demo12345", &info);
    EXPECT_GE(login, 0) << NET_DVR_GetLastError();
    std::string request = "<AlarmHostAbility version=\"2.0\"></AlarmHostAbility>";
    std::vector<char> answer(1 << 20, '\0');
    EXPECT_TRUE(NET_DVR_GetDeviceAbility(login, 17, &request[0], static_cast<DWORD>(request.size() + 1), answer.data(),
                                         static_cast<DWORD>(answer.size() - 1)))
        << NET_DVR_GetLastError();
    simctl::Reset();
    return answer.data();
}

// clang-format off
TEST(AlarmPanelDocument, TheRootLooksItsChildrenUpInTableOrder) {
    CheckRows({
        {"a root of another name", &Read<AlarmHostAbility>, "<Panel><keyboardNo min=\"1\" max=\"4\"/></Panel>",
         "C keyboardNo=C1..4"},
        {"keyboardNo then Zone", &Read<AlarmHostAbility>,
         "<AlarmHostAbility><keyboardNo min=\"1\" max=\"4\"/><Zone><GetZoneList><enabled>1</enabled></GetZoneList>"
         "</Zone></AlarmHostAbility>",
         "C keyboardNo=C1..4 Zone{C GetZoneList{C enabled}}"},
        {"Zone then keyboardNo", &Read<AlarmHostAbility>,
         "<AlarmHostAbility><Zone><GetZoneList><enabled>1</enabled></GetZoneList></Zone><keyboardNo min=\"1\" "
         "max=\"4\"/></AlarmHostAbility>",
         "C keyboardNo=C1..4"},
        {"an empty keyboardNo", &Read<AlarmHostAbility>, "<AlarmHostAbility><keyboardNo/></AlarmHostAbility>",
         "C keyboardNo=C0..0"},
        {"two Zone: the first", &Read<AlarmHostAbility>,
         "<AlarmHostAbility><Zone><ZoneArmDisarm><enabled>0</enabled></ZoneArmDisarm></Zone><Zone><GetZoneList>"
         "<enabled>1</enabled></GetZoneList></Zone></AlarmHostAbility>",
         "C Zone{C ZoneArmDisarm{C}}"},
        {"operator password options a,,b", &Read<AlarmHostAbility>,
         "<AlarmHostAbility><operatorPassword opt=\"a,,b\"/></AlarmHostAbility>", "C operatorPassword=C[a,b]"},
        {"operator password without opt", &Read<AlarmHostAbility>,
         "<AlarmHostAbility><operatorPassword/></AlarmHostAbility>", "-"},
        {"the safety cabin work modes alone", &Read<AlarmHostAbility>,
         "<AlarmHostAbility><safetyCabinWorkMode opt=\"oneWay\"/></AlarmHostAbility>", "C safetyCabinWorkMode=C[oneWay]"},
        {"voice upload enabled false", &Read<AlarmHostAbility>,
         "<AlarmHostAbility><VoiceUpload><enabled>false</enabled></VoiceUpload></AlarmHostAbility>", "C VoiceUpload{C}"},
        {"3GModuleNo fills threeGModuleNo", &Read<AlarmHostAbility>,
         "<AlarmHostAbility><3GModuleNo min=\"1\" max=\"2\"/></AlarmHostAbility>", "C threeGModuleNo=C1..2"},
        {"3GModuleNo before GPRSModuleNo is not seen", &Read<AlarmHostAbility>,
         "<AlarmHostAbility><3GModuleNo min=\"1\" max=\"2\"></3GModuleNo><GPRSModuleNo min=\"1\" max=\"1\"/>"
         "</AlarmHostAbility>",
         "C GPRSModuleNo=C1..1"},
        {"a section of nothing known", &Read<AlarmHostAbility>,
         "<AlarmHostAbility><DialConfig><x>1</x></DialConfig><LED/></AlarmHostAbility>", "-"},
        {"a limit one level deeper", &Read<AlarmHostAbility>,
         "<AlarmHostAbility><x><keyboardNo min=\"1\" max=\"4\"/></x></AlarmHostAbility>", "-"},
        {"the last rows", &Read<AlarmHostAbility>,
         "<AlarmHostAbility><OutputScheduleRuleCfg><OutputScheduleRuleList><ruleNum>2</ruleNum></OutputScheduleRuleList>"
         "</OutputScheduleRuleCfg><LED><LEDTimeAdjustment>1</LEDTimeAdjustment></LED><SafetyCabinPersonSignal>"
         "<devUseTimeOut min=\"5\" max=\"30\"/></SafetyCabinPersonSignal></AlarmHostAbility>",
         "C OutputScheduleRuleCfg{C OutputScheduleRuleList{C ruleNum=2}} LED{C LEDTimeAdjustment} "
         "SafetyCabinPersonSignal{C devUseTimeOut=C5..30}"},
    });
}

TEST(AlarmPanelDocument, CommunicationSections) {
    CheckRows({
        {"reportEnable 0 alone", &Read<AlarmDialConfig>, "<DialConfig><reportEnable>0</reportEnable></DialConfig>",
         "C"},
        {"reportEnable in capitals", &Read<AlarmDialConfig>,
         "<DialConfig><reportEnable>TRUE</reportEnable></DialConfig>", "C reportEnable"},
        {"reportEnable of another word", &Read<AlarmDialConfig>,
         "<DialConfig><reportEnable>yes</reportEnable></DialConfig>", "C"},
        {"reportEnable before PhoneCenterParameter", &Read<AlarmDialConfig>,
         "<DialConfig><reportEnable>1</reportEnable><PhoneCenterParameter><repeatCall min=\"1\" max=\"3\"/>"
         "</PhoneCenterParameter></DialConfig>",
         "C PhoneCenterParameter{C repeatCall=C1..3}"},
        {"a phone centre of unknown children", &Read<AlarmDialConfig>,
         "<DialConfig><PhoneCenterParameter><x>1</x><centerPhoneNumber/></PhoneCenterParameter></DialConfig>", "-"},
        {"a report period without attributes", &Read<AlarmDialConfig>, "<DialConfig><reportPeried/></DialConfig>",
         "C reportPeried=C0..0"},
        {"the phone centre in order", &Read<AlarmPhoneCenterParameter>,
         "<PhoneCenterParameter><centerPhoneNumberLength min=\"1\" max=\"32\"/><centerPhoneNumber opt=\"0-9,*,#\"/>"
         "<dialDelay max=\"10\"/><pstnTransMode opt=\"DTMF 5/S,DTMF 10/S\"/><receiveIDLength min=\"4\" max=\"6\"/>"
         "</PhoneCenterParameter>",
         "C centerPhoneNumberLength=C1..32 centerPhoneNumber=C[0-9,*,#] dialDelay=C0..10 "
         "pstnTransMode=C[DTMF 5/S,DTMF 10/S] receiveIDLength=C4..6"},
        {"APN user name true, password false", &Read<AlarmWirelessNetworkConfig>,
         "<WirelessNetworkConfig><APNUserName>true</APNUserName><APNPassword>false</APNPassword>"
         "</WirelessNetworkConfig>",
         "C APNUserName"},
        {"APN password alone", &Read<AlarmWirelessNetworkConfig>,
         "<WirelessNetworkConfig><APNPassword>true</APNPassword></WirelessNetworkConfig>", "C APNPassword"},
        {"any root: the mobile centre and SIM", &Read<AlarmWirelessNetworkConfig>,
         "<X><NetParameter><reportProtocol opt=\"private,NAL2300\"/><deviceIDLength min=\"1\" max=\"32\"/>"
         "</NetParameter><SIMNumberLength max=\"20\"/><SIMIP>1</SIMIP></X>",
         "C NetParameter{C reportProtocol=C[private,NAL2300] deviceIDLength=C1..32} SIMNumberLength=C0..20 SIMIP"},
        {"wired: a centre of a false domain name", &Read<AlarmNetworkConfig>,
         "<NetworkConfig><NetParameter><domainName>0</domainName></NetParameter></NetworkConfig>", "C NetParameter{C}"},
        {"wired: a centre of a comma", &Read<AlarmNetworkConfig>,
         "<NetworkConfig><NetParameter><reportProtocol opt=\",\"/></NetParameter></NetworkConfig>", "-"},
        {"wired: the centre's children outside it", &Read<AlarmNetworkConfig>,
         "<NetworkConfig><domainName>1</domainName><deviceID opt=\"0-9\"/></NetworkConfig>", "-"},
        {"report modes", &Read<AlarmReportModeConfig>,
         "<ReportModeConfig><valid>0</valid><dataType opt=\"allData\"/><uploadZoneReport opt=\"\"/>"
         "<uploadNonZoneReport opt=\"armReport,disarmReport\"/></ReportModeConfig>",
         "C dataType=C[allData] uploadNonZoneReport=C[armReport,disarmReport]"},
    });
}

TEST(AlarmPanelDocument, FaultsTriggerEventsPrinterAndSafetyCabin) {
    CheckRows({
        {"fault types without opt", &Read<AlarmProcessFaultConfig>,
         "<ProcessFaultConfig><supportFaultType/></ProcessFaultConfig>", "-"},
        {"faultJointFaultLight 0 alone", &Read<AlarmProcessFaultConfig>,
         "<ProcessFaultConfig><faultJointFaultLight>0</faultJointFaultLight></ProcessFaultConfig>", "C"},
        {"fault types and the panel LED", &Read<AlarmProcessFaultConfig>,
         "<ProcessFaultConfig><supportFaultType opt=\"ACOutage,sensorFault\"/><overallFaultJointLED>1"
         "</overallFaultJointLED></ProcessFaultConfig>",
         "C supportFaultType=C[ACOutage,sensorFault] overallFaultJointLED"},
        {"each trigger boolean from its own element", &Read<AlarmTriggerEventConfig>,
         "<TriggerEventConfig><overallEventTriggerAlarmoutOff>1</overallEventTriggerAlarmoutOff>"
         "<subsystemEventTriggerAlarmoutOn>true</subsystemEventTriggerAlarmoutOn></TriggerEventConfig>",
         "C overallEventTriggerAlarmoutOff subsystemEventTriggerAlarmoutOn"},
        {"subsystem events", &Read<AlarmTriggerEventConfig>,
         "<TriggerEventConfig><supportSubsystemEvent opt=\"arm,disarm\"/></TriggerEventConfig>",
         "C supportSubsystemEvent=C[arm,disarm]"},
        {"printer: alarmInfo before enablePrinter", &Read<AlarmPrinterConfig>,
         "<PrinterConfig><alarmInfo opt=\"zoneAlarm\"/><enablePrinter>1</enablePrinter></PrinterConfig>",
         "C enablePrinter"},
        {"printer in order", &Read<AlarmPrinterConfig>,
         "<PrinterConfig><enablePrinter>1</enablePrinter><alarmInfo opt=\"zoneAlarm\"/><operateInfo opt=\"arm\"/>"
         "</PrinterConfig>",
         "C enablePrinter alarmInfo=C[zoneAlarm] operateInfo=C[arm]"},
        {"curtainDelayTime with max only", &Read<SafetyCabinPersonSigAbility>,
         "<SafetyCabinPersonSignal><curtainDelayTime max=\"30\"/></SafetyCabinPersonSignal>", "C curtainDelayTime=C0..30"},
        {"any root: the sensor types", &Read<SafetyCabinPersonSigAbility>,
         "<X><sensorType opt=\"infrared-shooting,curtain-sensor\"/></X>",
         "C sensorType=C[infrared-shooting,curtain-sensor]"},
    });
}

TEST(AlarmPanelDocument, HistoryDataSearch) {
    CheckRows({
        {"a record's time 1 alone", &Read<AlarmSearchHistoryData>,
         "<SearchHistoryData><HistoryData><time>1</time></HistoryData></SearchHistoryData>", "C HistoryData{C time}"},
        {"HistoryData before SearchCondition", &Read<AlarmSearchHistoryData>,
         "<SearchHistoryData><HistoryData><time>1</time></HistoryData><SearchCondition><startTime>1</startTime>"
         "</SearchCondition></SearchHistoryData>",
         "C SearchCondition{C startTime}"},
        {"an RS-485 channel of subChanNo only", &Read<AlarmSearchCondition>,
         "<SearchCondition><RS485Chan><subChanNo min=\"1\" max=\"16\"/></RS485Chan></SearchCondition>",
         "C RS485Chan{C subChanNo=C1..16}"},
        {"channel types of commas only", &Read<AlarmSearchCondition>,
         "<SearchCondition><chanType opt=\",,\"/></SearchCondition>", "-"},
        {"the same names fill each section's own members", &Read<AlarmSearchHistoryData>,
         "<SearchHistoryData><SearchCondition><chanType opt=\"sensor\"/><variableNo min=\"1\" max=\"32\"/>"
         "</SearchCondition><HistoryData><chanType opt=\"RS485\"/><chanNo min=\"1\" max=\"2\"/><pointNo min=\"1\" "
         "max=\"64\"/></HistoryData></SearchHistoryData>",
         "C SearchCondition{C chanType=C[sensor] variableNo=C1..32} HistoryData{C chanType=C[RS485] chanNo=C1..2 "
         "pointNo=C1..64}"},
        {"a record's channel outside the RS-485 element", &Read<AlarmSearchCondition>,
         "<SearchCondition><chanNo min=\"1\" max=\"2\"/></SearchCondition>", "-"},
    });
}

TEST(AlarmPanelDocument, LedScreen) {
    CheckRows({
        {"LEDTimeAdjustment 0 alone", &Read<LEDAbility>, "<LED><LEDTimeAdjustment>0</LEDTimeAdjustment></LED>", "C"},
        {"the content's stay time as floats", &Read<LEDContentAbility>,
         "<LEDContent><contentStayTime min=\"0.5\" max=\"2.5\"/></LEDContent>", "C contentStayTime=C0.5..2.5"},
        {"four switch times, the entry read once", &Read<LEDSwitchAutoAbility>,
         "<Auto><switchTimeNum>4</switchTimeNum><SwitchTime><valid>1</valid></SwitchTime><SwitchTime><onTime>1"
         "</onTime></SwitchTime></Auto>",
         "C switchTimeNum=4 SwitchTime{C valid}"},
        {"the polarities", &Read<LEDScreenAbility>,
         "<LEDScreen><dataPolarity opt=\"negative\"/><OEPolarity opt=\"negative,positive\"/></LEDScreen>",
         "C dataPolarity=C[negative] OEPolarity=C[negative,positive]"},
        {"OEPolarity without dataPolarity", &Read<LEDScreenAbility>,
         "<LEDScreen><OEPolarity opt=\"positive\"/></LEDScreen>", "C OEPolarity=C[positive]"},
        {"the operation sections", &Read<LEDAbility>,
         "<LED><LEDSwitch><Auto><SwitchTime><offTime>TRUE</offTime></SwitchTime></Auto></LEDSwitch>"
         "<LEDBrightnessAdjustment><Auto><BrightnessStep><timeSegNum>8</timeSegNum></BrightnessStep></Auto>"
         "</LEDBrightnessAdjustment><LEDStatus><brightNess min=\"1\" max=\"16\"/></LEDStatus></LED>",
         "C LEDSwitch{C Auto{C SwitchTime{C offTime}}} LEDBrightnessAdjustment{C Auto{C BrightnessStep{C "
         "timeSegNum=8}}} LEDStatus{C brightNess=C1..16}"},
        {"an empty brightness step", &Read<LEDBrightnessAbility>, "<X><Auto><BrightnessStep/></Auto></X>", "-"},
    });
}

TEST(AlarmPanelDocument, OutputSchedules) {
    CheckRows({
        {"two rules: the first only", &Read<OutputScheduleRuleList>,
         "<OutputScheduleRuleList><OutputScheduleRule><enabled>true</enabled></OutputScheduleRule><OutputScheduleRule>"
         "<scheduleDate>true</scheduleDate></OutputScheduleRule></OutputScheduleRuleList>",
         "C OutputScheduleRule{C enabled}"},
        {"enabled 1", &Read<OutputScheduleRule>, "<OutputScheduleRule><enabled>1</enabled></OutputScheduleRule>", "C"},
        {"enabled in capitals", &Read<OutputScheduleRule>,
         "<OutputScheduleRule><enabled>TRUE</enabled></OutputScheduleRule>", "C"},
        {"a rule's text handed to OutputSchedule", &Read<OutputSchedule>,
         "<OutputScheduleRule><scheduleTime>true</scheduleTime><state opt=\"on\"/></OutputScheduleRule>", "-"},
        {"ruleNum alone", &Read<OutputScheduleRuleCfg>,
         "<OutputScheduleRuleCfg><OutputScheduleRuleList><ruleNum>8</ruleNum></OutputScheduleRuleList>"
         "</OutputScheduleRuleCfg>",
         "C OutputScheduleRuleList{C ruleNum=8}"},
        {"a configuration under another root", &Read<OutputScheduleRuleCfg>,
         "<Cfg><OutputScheduleRuleList><ruleNum>8</ruleNum></OutputScheduleRuleList></Cfg>", "-"},
        {"a rule list as the top element: found among the top-level elements", &Read<OutputScheduleRuleCfg>,
         "<OutputScheduleRuleList><ruleNum>8</ruleNum></OutputScheduleRuleList>", "C OutputScheduleRuleList{C ruleNum=8}"},
        {"a rule list of another name", &Read<OutputScheduleRuleCfg>,
         "<OutputScheduleRuleCfg><RuleList><ruleNum>8</ruleNum></RuleList></OutputScheduleRuleCfg>", "-"},
        {"the whole chain", &Read<OutputScheduleRuleCfg>,
         "<OutputScheduleRuleCfg><OutputScheduleRuleList><OutputScheduleRule><OutputScheduleList><scheduleNum>0"
         "</scheduleNum><OutputSchedule><state opt=\"on,off\"/></OutputSchedule></OutputScheduleList>"
         "</OutputScheduleRule></OutputScheduleRuleList></OutputScheduleRuleCfg>",
         "C OutputScheduleRuleList{C OutputScheduleRule{C OutputScheduleList{C OutputSchedule{C state=C[on,off]}}}}"},
        {"a schedule's states without opt", &Read<OutputScheduleList>,
         "<OutputScheduleList><OutputSchedule><state/></OutputSchedule></OutputScheduleList>", "-"},
    });
}
// clang-format on

TEST(AlarmPanelDocument, ASecondParseSetsScheduleFlagsOnlyAndOverwritesLedFlags) {
    OutputScheduleRule rule("<OutputScheduleRule><enabled>true</enabled></OutputScheduleRule>");
    rule.Parse("<OutputScheduleRule><enabled>false</enabled><scheduleDate>true</scheduleDate></OutputScheduleRule>");
    EXPECT_EQ(Describe(rule), "C enabled scheduleDate");

    LEDAutoSwitchTime time("<SwitchTime><valid>1</valid><onTime>1</onTime></SwitchTime>");
    time.Parse("<SwitchTime><valid>0</valid></SwitchTime>");
    EXPECT_EQ(Describe(time), "C onTime");

    AlarmHostAbility document(
        "<AlarmHostAbility><operatorPassword opt=\"a\"/><voiceNo min=\"1\" max=\"8\"/>"
        "</AlarmHostAbility>");
    document.Parse("<AlarmHostAbility><operatorPassword opt=\"\"/><voiceNo max=\"4\"/></AlarmHostAbility>");
    EXPECT_EQ(Describe(document), "C operatorPassword=C[a] voiceNo=C0..4");
}

TEST(AlarmPanelDocument, TheDemoPanelAnswersEverySection) {
    const std::string text = DemoPanelText();
    ASSERT_NE(text.find("<AlarmHostAbility"), std::string::npos) << text;
    const AlarmHostAbility document(text);
    const SMembers members = Members(document);
    EXPECT_EQ(members.size(), 68u);
    for (const auto& member : members) {
        EXPECT_TRUE(member.second->m_bCapable) << member.first;
    }
    EXPECT_TRUE(document.m_bCapable);

    // One value of each kind, as the panel writes it.
    EXPECT_EQ(document.keyboardNo.m_nMin, 1u);
    EXPECT_EQ(document.keyboardNo.m_nMax, 4u);
    EXPECT_EQ(document.operatorUserNo.m_nMax, 16u);
    EXPECT_EQ(document.operatorPasswordLen.m_nMin, 4u);
    EXPECT_EQ(document.operatorPasswordLen.m_nMax, 6u);
    EXPECT_EQ(document.installerNo.m_nMax, 1u);
    EXPECT_EQ(document.threeGModuleNo.m_nMax, 1u);
    EXPECT_EQ(document.voiceNo.m_nMax, 8u);
    EXPECT_EQ(document.assistantControl.m_options, (std::vector<std::string>{"siren", "trigger"}));
    EXPECT_EQ(document.Zone.ZoneConfig.detectorType.m_options.size(), 15u);
    EXPECT_EQ(document.Zone.ZoneConfig.zoneType.m_options.size(), 9u);
    EXPECT_EQ(document.Zone.ZoneConfig.sensitivity.m_options.size(), 4u);
    EXPECT_EQ(document.Trigger.TriggerConfig.outputDelay.m_nMax, 599u);
    EXPECT_EQ(document.SubSystem.subSystemNo.m_options, (std::vector<std::string>{"1", "2", "0xffffffff"}));
    EXPECT_EQ(document.SubSystem.subSystemArmType.m_options.size(), 3u);
    EXPECT_EQ(document.SubSystem.SubSystemConfig.Part1Config.publicSubSystemNum, 2u);
    EXPECT_EQ(document.Sensor.SensorConfig.sensorNameLength.m_nMax, 32u);
    EXPECT_DOUBLE_EQ(document.Sensor.SensorConfig.measureHighMax, 150.5);
    EXPECT_EQ(document.DialConfig.PhoneCenterParameter.pstnTransMode.m_options,
              (std::vector<std::string>{"DTMF 5/S", "DTMF 10/S"}));
    EXPECT_TRUE(document.DialConfig.reportEnable);
    EXPECT_TRUE(document.WirelessNetworkConfig.APNPassword);
    EXPECT_EQ(Describe(document.NetworkConfig),
              "C NetParameter{C domainName reportProtocol=C[private,NAL2300] deviceIDLength=C1..32 "
              "deviceID=C[0-9,A-Z,a-z]}");
    EXPECT_EQ(document.ReportModeConfig.uploadNonZoneReport.m_options.size(), 10u);
    EXPECT_EQ(document.ProcessFaultConfig.supportFaultType.m_options.size(), 11u);
    EXPECT_EQ(document.PrinterConfig.deviceInfo.m_options.size(), 19u);
    EXPECT_EQ(Describe(document.SearchHistoryData.SearchCondition.RS485Chan), "C chanNo=C1..2 subChanNo=C1..16");
    EXPECT_FLOAT_EQ(document.LED.LEDContent.contentStayTime.m_fMax, 25.5f);
    EXPECT_EQ(document.LED.LEDSwitch.Auto.switchTimeNum, 3u);
    EXPECT_EQ(document.LED.LEDBrightnessAdjustment.Auto.BrightnessStep.timeSegNum, 8u);
    EXPECT_EQ(Describe(document.OutputScheduleRuleCfg),
              "C OutputScheduleRuleList{C ruleNum=8 OutputScheduleRule{C enabled scheduleDate OutputScheduleList{C "
              "scheduleNum=4 OutputSchedule{C scheduleTime state=C[on,off]}}}}");
    EXPECT_EQ(document.SafetyCabinPersonSignal.sensorType.m_options.size(), 2u);

    // The sections read here, every member of them as the panel wrote it.
    EXPECT_EQ(Describe(document.DialConfig),
              "C PhoneCenterParameter{C centerPhoneNumberLength=C1..32 centerPhoneNumber=C[0-9,*,#] repeatCall=C1..15 "
              "dialDelay=C0..10 pstnTransMode=C[DTMF 5/S,DTMF 10/S] receiveID=C[0-9,A-F] receiveIDLength=C4..6} "
              "reportPeried=C1..168 firstReportTime=C0..1440 reportEnable");
    EXPECT_EQ(Describe(document.WirelessNetworkConfig),
              "C NetParameter{C domainName reportProtocol=C[private,NAL2300] deviceIDLength=C1..32 "
              "deviceID=C[0-9,A-Z,a-z]} APNName APNUserName APNPassword reconnectTime=C10..300 overTime=C5..60 "
              "detectLinkTime=C30..300 SIMNumberLength=C1..20 SIMIP");
    EXPECT_EQ(Describe(document.SearchHistoryData),
              "C SearchCondition{C majorType=C[all,time,type,timeAndtype] minorType=C[point,variable] startTime "
              "stopTime chanType=C[sensor,RS485] sensorChan=C1..8 RS485Chan{C chanNo=C1..2 subChanNo=C1..16} "
              "variableNo=C1..32 pointNo=C1..64} HistoryData{C time chanType=C[sensor,RS485] chanNo=C1..8 "
              "subChanNo=C1..16 variableNo=C1..32 pointNo=C1..64 data}");
    EXPECT_EQ(Describe(document.LED),
              "C LEDScreen{C nameLength=C1..32 alarmInfo=C[zoneAlarm,sensorAlarm] "
              "color=C[monochrome,bicolour,256GrayDualColor,fullcolor] dataPolarity=C[negative,positive] "
              "OEPolarity=C[negative,positive] scanMode=C[1/16,1/8,1/4,1/2,static] width=C16..2048 height=C16..512} "
              "LEDContent{C contentLength=C1..512 contentAct=C[static,leftShift,rightShift,upShift,downShift] "
              "contentSpeed=C1..24 contentStayTime=C0.5..25.5} LEDSwitch{C manual Auto{C switchTimeNum=3 "
              "SwitchTime{C valid onTime offTime}}} LEDTimeAdjustment LEDBrightnessAdjustment{C manual Auto{C "
              "BrightnessStep{C valid timeSegNum=8}}} LEDStatus{C switchState=C[on,off] brightNess=C1..16}");
    EXPECT_EQ(Describe(document.SafetyCabinPersonSignal),
              "C sensorType=C[infrared-shooting,curtain-sensor] sensorSensitivity=C1..10 devUseTimeOut=C5..30 "
              "curtainDelayTime=C1..30 curtainResponseTime=C100..1000");
    // Of the long option lists only how many; every flag set.
    const auto& mode = document.ReportModeConfig;
    EXPECT_TRUE(mode.enabled && mode.valid && mode.alarmChannelMode && mode.dealFailCenter);
    EXPECT_EQ(mode.dataType.m_options.size(), 5u);
    EXPECT_EQ(mode.uploadZoneReport.m_options.size(), 2u);
    const auto& fault = document.ProcessFaultConfig;
    EXPECT_TRUE(fault.checkFault && fault.overallFaultJointLED && fault.overallFaultJointSound &&
                fault.subsystemFaultJointLED && fault.subsystemFaultJointSound && fault.faultJointFaultLight);
    const auto& events = document.TriggerEventConfig;
    EXPECT_EQ(events.supportOverallEvent.m_options.size(), 6u);
    EXPECT_EQ(events.supportSubsystemEvent.m_options.size(), 7u);
    EXPECT_TRUE(events.overallEventTriggerAlarmoutOn && events.overallEventTriggerAlarmoutOff &&
                events.subsystemEventTriggerAlarmoutOn && events.subsystemEventTriggerAlarmoutOff);
    const auto& printer = document.PrinterConfig;
    EXPECT_TRUE(printer.enablePrinter && printer.printTime && printer.faultDetect);
    EXPECT_EQ(printer.alarmInfo.m_options.size(), 4u);
    EXPECT_EQ(printer.operateInfo.m_options.size(), 8u);

    // The hub's refill: a document built from the empty text, then the text.
    AlarmHostAbility refilled(text);
    refilled = AlarmHostAbility();
    EXPECT_EQ(Describe(refilled), "-");
    refilled.Parse(text);
    EXPECT_EQ(Describe(refilled), Describe(document));
}

TEST(AlarmPanelDocument, ACopyIsItsOwnValue) {
    AlarmHostAbility original(
        "<AlarmHostAbility><keyboardNo min=\"1\" max=\"4\"/><LED><LEDStatus><switchState "
        "opt=\"on\"/></LEDStatus></LED></AlarmHostAbility>");
    const AlarmHostAbility copy = original;
    original.LED.LEDStatus.switchState.m_options.push_back("off");
    original.keyboardNo.m_nMax = 8;
    original.Parse("<AlarmHostAbility><DialConfig><reportEnable>1</reportEnable></DialConfig></AlarmHostAbility>");
    EXPECT_EQ(Describe(original),
              "C keyboardNo=C1..8 DialConfig{C reportEnable} LED{C LEDStatus{C switchState=C[on,off]}}");
    EXPECT_EQ(Describe(copy), "C keyboardNo=C1..4 LED{C LEDStatus{C switchState=C[on]}}");
}

}  // namespace
}  // namespace alarmhostcaps

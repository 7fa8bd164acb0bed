// The alarm panel document's part of a fuzz input, compiled into the
// library's builds only: the fuzz target's and the corpus replay of the
// library's tests. Each section reads the input on its own too, since an
// input is as often a fragment as a whole document.

#include "CapabilityFuzzInput.h"

#include "AlarmHostAbility.h"
#include "alarmhost/AlarmDialConfig.h"
#include "alarmhost/AlarmNetworkConfig.h"
#include "alarmhost/AlarmPrinterConfig.h"
#include "alarmhost/AlarmProcessFaultConfig.h"
#include "alarmhost/AlarmReportModeConfig.h"
#include "alarmhost/AlarmSearchHistoryData.h"
#include "alarmhost/AlarmTriggerEventConfig.h"
#include "alarmhost/AlarmWirelessNetworkConfig.h"
#include "alarmhost/LEDAbility.h"
#include "alarmhost/OutputScheduleRuleCfg.h"
#include "alarmhost/SafetyCabinPersonSigAbility.h"

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

void RunAlarmHostCapabilityInput(const std::string& text) {
    AlarmHostAbility document(text);
    document.Parse(text);
    AlarmHostAbility copy = document;
    copy = AlarmHostAbility();
    copy.Parse(text);
    AlarmDialConfig dial(text);
    AlarmWirelessNetworkConfig wireless(text);
    AlarmNetworkConfig network(text);
    AlarmReportModeConfig reportMode(text);
    AlarmProcessFaultConfig fault(text);
    AlarmTriggerEventConfig triggerEvent(text);
    AlarmPrinterConfig printer(text);
    SafetyCabinPersonSigAbility safetyCabin(text);
    AlarmSearchHistoryData history(text);
    AlarmSearchCondition condition(text);
    AlarmHistoryData record(text);
    LEDAbility led(text);
    LEDScreenAbility screen(text);
    LEDContentAbility content(text);
    LEDSwitchAbility ledSwitch(text);
    LEDBrightnessAbility brightness(text);
    LEDStatusAbility status(text);
    OutputScheduleRuleCfg schedules(text);
    OutputScheduleRuleList rules(text);
    OutputScheduleRule rule(text);
    OutputScheduleList scheduleList(text);
    OutputSchedule schedule(text);
    schedule.Parse(text);
}

}  // namespace YKConfig

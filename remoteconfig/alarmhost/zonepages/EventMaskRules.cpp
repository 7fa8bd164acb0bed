#include "zonepages/EventMaskRules.h"

#include "common/CAlarmDeviceNameResource.h"
#include "common/CheckListMask.h"

namespace YKConfig {

namespace {

template <class T>
std::vector<SEventRow> EventRowsOf(const std::vector<std::string>& words, const std::map<std::string, T>& table,
                                   const CAlarmDeviceNameResource* names) {
    std::vector<SEventRow> rows;
    for (const std::string& word : words) {
        const auto found = table.find(word);
        if (found != table.end()) {
            rows.push_back(
                {names != nullptr ? names->NameOf(found->second) : QString(), static_cast<int>(found->second)});
        }
    }
    return rows;
}

}  // namespace

const std::map<std::string, EnumSubsystemEventType>& EventMaskRules::TriggerSubsystemEvents() {
    static const std::map<std::string, EnumSubsystemEventType> table = {
        {"enterDelayTime", SUBSYSTEM_EVENT_ENTER_DELAY},
        {"exitDelayTime", SUBSYSTEM_EVENT_EXIT_DELAY},
        {"arm", SUBSYSTEM_EVENT_ARM},
        {"disarm", SUBSYSTEM_EVENT_DISARM},
        {"alarm", SUBSYSTEM_EVENT_ALARM},
        {"clearAlarm", SUBSYSTEM_EVENT_CLEAR_ALARM},
        {"AlarmRestore", SUBSYSTEM_EVENT_ALARM_RESTORE},
    };
    return table;
}

const std::map<std::string, EnumOverallEventType>& EventMaskRules::TriggerOverallEvents() {
    // "telephoneOffLinek" is the panel's own spelling.
    static const std::map<std::string, EnumOverallEventType> table = {
        {"ACOutage", OVERALL_EVENT_AC_OUTAGE},
        {"lowVoltageOfBattery", OVERALL_EVENT_LOW_BATTERY},
        {"telephoneOffLinek", OVERALL_EVENT_TELEPHONE_OFFLINE},
        {"networkAbnormal", OVERALL_EVENT_NETWORK_ABNORMAL},
        {"wirelessNetworkAbnormal", OVERALL_EVENT_WIRELESS_ABNORMAL},
        {"harddiskFault", OVERALL_EVENT_HARDDISK_FAULT},
    };
    return table;
}

const std::map<std::string, GlobalSirenTriggerOnEvent>& EventMaskRules::SirenOverallOnEvents() {
    static const std::map<std::string, GlobalSirenTriggerOnEvent> table = {
        {"tamperAlarm", GLOBAL_SIREN_ON_DEVICE_TAMPER},
        {"overallKeypadEmergencyAlarm", GLOBAL_SIREN_ON_KEYPAD_EMERGENCY},
    };
    return table;
}

const std::map<std::string, SubSystemTriggerOnEvent>& EventMaskRules::SirenSubsystemOnEvents() {
    static const std::map<std::string, SubSystemTriggerOnEvent> table = {
        {"emergencyKeypadAlarm", SUBSYSTEM_SIREN_ON_EMERGENCY},
        {"arm", SUBSYSTEM_SIREN_ON_ARM},
        {"disarm", SUBSYSTEM_SIREN_ON_DISARM},
    };
    return table;
}

std::vector<SEventRow> EventMaskRules::Rows(const std::vector<std::string>& words,
                                            const std::map<std::string, EnumSubsystemEventType>& table,
                                            const CAlarmDeviceNameResource* names) {
    return EventRowsOf(words, table, names);
}

std::vector<SEventRow> EventMaskRules::Rows(const std::vector<std::string>& words,
                                            const std::map<std::string, EnumOverallEventType>& table,
                                            const CAlarmDeviceNameResource* names) {
    return EventRowsOf(words, table, names);
}

std::vector<SEventRow> EventMaskRules::Rows(const std::vector<std::string>& words,
                                            const std::map<std::string, GlobalSirenTriggerOnEvent>& table,
                                            const CAlarmDeviceNameResource* names) {
    return EventRowsOf(words, table, names);
}

std::vector<SEventRow> EventMaskRules::Rows(const std::vector<std::string>& words,
                                            const std::map<std::string, SubSystemTriggerOnEvent>& table,
                                            const CAlarmDeviceNameResource* names) {
    return EventRowsOf(words, table, names);
}

std::vector<SEventRowState> EventMaskRules::Shown(const std::vector<int>& values, uint32_t shown, uint32_t opposite) {
    std::vector<SEventRowState> states;
    for (const int value : values) {
        const uint32_t bit = MaskBit(value);
        SEventRowState state;
        state.ticked = (shown & bit) != 0;
        state.enabled = state.ticked || (opposite & bit) == 0;
        states.push_back(state);
    }
    return states;
}

std::vector<int> EventMaskRules::SubsystemNumbers(const std::vector<std::string>& words) {
    std::vector<int> numbers;
    for (const std::string& word : words) {
        if (word == "0xffffffff") {
            continue;
        }
        bool ok = false;
        const int number = QString::fromStdString(word).toInt(&ok, 10);
        if (ok && HasMask(number)) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

uint32_t EventMaskRules::TriggerMask(const NET_DVR_TRIGGER_EVENT& record, int subsystem, int style) {
    const bool on = style == kStyleOn;
    if (subsystem == 0) {
        return on ? record.dwOverallEventJointTriggerOn : record.dwOverallEventJointTriggerOff;
    }
    if (!HasMask(subsystem)) {
        return 0;
    }
    const size_t entry = static_cast<size_t>(subsystem - 1);
    return on ? record.dwSubSystemEventJointTriggerOn[entry] : record.dwSubSystemEventJointTriggerOff[entry];
}

bool EventMaskRules::SetTriggerMask(NET_DVR_TRIGGER_EVENT& record, int subsystem, int style, uint32_t mask) {
    const bool on = style == kStyleOn;
    if (subsystem == 0) {
        if (on) {
            record.dwOverallEventJointTriggerOn = mask;
        } else {
            record.dwOverallEventJointTriggerOff = mask;
        }
        return true;
    }
    if (!HasMask(subsystem)) {
        return false;
    }
    const size_t entry = static_cast<size_t>(subsystem - 1);
    if (on) {
        record.dwSubSystemEventJointTriggerOn[entry] = mask;
    } else {
        record.dwSubSystemEventJointTriggerOff[entry] = mask;
    }
    return true;
}

uint32_t EventMaskRules::SirenMask(const NET_DVR_SIREN_PARAM& record, int subsystem) {
    if (subsystem == 0) {
        return record.dwOverallEventJointSirenOn;
    }
    return HasMask(subsystem) ? record.dwSubSystemEventJointSirenOn[subsystem - 1] : 0;
}

bool EventMaskRules::SetSirenMask(NET_DVR_SIREN_PARAM& record, int subsystem, uint32_t mask) {
    if (subsystem == 0) {
        record.dwOverallEventJointSirenOn = mask;
        return true;
    }
    if (!HasMask(subsystem)) {
        return false;
    }
    record.dwSubSystemEventJointSirenOn[subsystem - 1] = mask;
    return true;
}

}  // namespace YKConfig

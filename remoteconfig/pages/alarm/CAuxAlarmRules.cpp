#include "alarm/CAuxAlarmRules.h"

#include <QCoreApplication>

#include <algorithm>

#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"
#include "event/CEventLinkageRules.h"

namespace YKConfig {

namespace {

QString AuxRulesText(const char* text) { return QCoreApplication::translate("YKConfig::CAuxAlarmCfg", text); }

}  // namespace

const channelEntry* CAuxAlarmRules::Entry(const AlarmAbility& ability) {
    if (!ability.m_bCapable || ability.channelEntryList.empty()) {
        return nullptr;
    }
    return &ability.channelEntryList.front();
}

std::vector<CAuxAlarmRules::SKind> CAuxAlarmRules::Kinds(const AlarmAbility& ability) {
    std::vector<SKind> kinds;
    const channelEntry* entry = Entry(ability);
    if (entry == nullptr) {
        return kinds;
    }
    if (entry->PIRAlarm.m_bCapable) {
        kinds.push_back({AuxRulesText("PIR Alarm"), kPir});
    }
    if (entry->wirelessAlarm.m_bCapable) {
        kinds.push_back({AuxRulesText("Wireless Alarm"), kWireless});
    }
    if (entry->CallHelpAlarm.m_bCapable) {
        kinds.push_back({AuxRulesText("Emergency Alarm"), kEmergency});
    }
    return kinds;
}

int CAuxAlarmRules::WirelessCount(const AlarmAbility& ability) {
    const channelEntry* entry = Entry(ability);
    if (entry == nullptr) {
        return 0;
    }
    return static_cast<int>(std::min<unsigned int>(entry->wirelessAlarm.wirelessAlarmID.m_nMax, kWirelessAlarms));
}

int CAuxAlarmRules::AlarmTime(const AlarmAbility& ability) {
    const channelEntry* entry = Entry(ability);
    // A count from the document never reaches past the eight segments a
    // day of the record.
    return entry == nullptr
               ? 0
               : static_cast<int>(std::min<unsigned int>(entry->PIRAlarm.alarmTime, NET_DVR_MAX_TIMESEGMENT_V30));
}

bool CAuxAlarmRules::EmergencySwitchOffered(const AlarmAbility& ability) {
    const channelEntry* entry = Entry(ability);
    return entry != nullptr && entry->CallHelpAlarm.enabled.m_bCapable;
}

QString CAuxAlarmRules::WirelessRowText(int index) { return AuxRulesText("Wireless Alarm %1").arg(index + 1); }

int CAuxAlarmRules::FirstEntry(const NET_IPC_AUX_ALARMCFG& record, int type) {
    for (int entry = 0; entry < kEntries; ++entry) {
        if (record.struAlarm[entry].byAlarmType == type) {
            return entry;
        }
    }
    return -1;
}

QString CAuxAlarmRules::NameOf(const BYTE (&name)[NET_IPC_AUX_ALARM_NAME_LEN]) { return DeviceFieldText(name, true); }

void CAuxAlarmRules::StoreName(const QString& text, BYTE (&name)[NET_IPC_AUX_ALARM_NAME_LEN]) {
    StoreDeviceField(name, text, true);
}

QString CAuxAlarmRules::NameRefusal(const QString& name) {
    return CanEncodeText(name, true) ? QString()
                                     : AuxRulesText("The alarm name contains characters the device cannot store.");
}

CAuxAlarmRules::SShown CAuxAlarmRules::Shown(const NET_IPC_AUX_ALARMCFG& record, int type, int wirelessIndex) {
    SShown shown;
    const int at = FirstEntry(record, type);
    if (at < 0) {
        return shown;
    }
    const NET_IPC_AUX_ALARM_UNION& section = record.struAlarm[at].uAlarm;
    switch (type) {
        case kPir:
            shown.found = true;
            shown.name = NameOf(section.struPIRAlarm.struPIRAlarm.byAlarmName);
            shown.enabled = section.struPIRAlarm.struPIRAlarm.byAlarmHandle != 0;
            break;
        case kWireless:
            if (wirelessIndex >= 0 && wirelessIndex < kWirelessAlarms) {
                const NET_IPC_SINGLE_WIRELESS_ALARMCFG& alarm =
                    section.struWirelessAlarm.struWirelessAlarm[wirelessIndex];
                shown.found = true;
                shown.name = NameOf(alarm.byAlarmName);
                shown.enabled = alarm.byAlarmHandle != 0;
            }
            break;
        case kEmergency:
            shown.found = true;
            shown.enabled = section.struCallHelpAlarm.struCallHelp.byAlarmHandle != 0;
            break;
        default:
            break;
    }
    return shown;
}

bool CAuxAlarmRules::Store(NET_IPC_AUX_ALARMCFG& record, int type, int wirelessIndex, const QString& name, bool enabled,
                           bool switchEditable) {
    const int at = FirstEntry(record, type);
    if (at < 0) {
        return false;
    }
    NET_IPC_AUX_ALARM_UNION& section = record.struAlarm[at].uAlarm;
    switch (type) {
        case kPir: {
            NET_IPC_PIR_ALARMCFG& pir = section.struPIRAlarm.struPIRAlarm;
            pir.byAlarmHandle = enabled ? 1 : 0;
            StoreName(name, pir.byAlarmName);
            return true;
        }
        case kWireless: {
            if (wirelessIndex < 0 || wirelessIndex >= kWirelessAlarms) {
                return false;
            }
            NET_IPC_SINGLE_WIRELESS_ALARMCFG& alarm = section.struWirelessAlarm.struWirelessAlarm[wirelessIndex];
            alarm.byAlarmHandle = enabled ? 1 : 0;
            StoreName(name, alarm.byAlarmName);
            return true;
        }
        case kEmergency:
            if (switchEditable) {
                section.struCallHelpAlarm.struCallHelp.byAlarmHandle = enabled ? 1 : 0;
            }
            return true;
        default:
            return false;
    }
}

ScheduleWeek CAuxAlarmRules::PirWeek(const NET_IPC_AUX_ALARM_ENTRY& entry) {
    return CEventLinkageRules::ShowWeek(entry.uAlarm.struPIRAlarm.struAlarmTime, nullptr);
}

void CAuxAlarmRules::StorePirWeek(const ScheduleWeek& week, NET_IPC_AUX_ALARM_ENTRY& entry) {
    CEventLinkageRules::StoreWeek(week, entry.uAlarm.struPIRAlarm.struAlarmTime);
}

std::vector<CAuxAlarmRules::SRow> CAuxAlarmRules::OutputRows(const NET_DVR_ALARMOUTCFG_V30* outputs, size_t count) {
    std::vector<SRow> rows;
    const size_t listed = std::min<size_t>(count, kLocalOutputRows);
    for (size_t i = 0; outputs != nullptr && i < listed; ++i) {
        if (outputs[i].dwSize != 0) {
            const int index = static_cast<int>(i);
            rows.push_back({AuxRulesText("Analog AlarmOut ") + QString::number(index + 1), index});
        }
    }
    return rows;
}

std::vector<CAuxAlarmRules::SRow> CAuxAlarmRules::CameraRows(int analogChannels) {
    std::vector<SRow> rows;
    const int count = std::min(analogChannels, static_cast<int>(kRecordFlags));
    for (int k = 0; k < count; ++k) {
        rows.push_back({AuxRulesText("Camera ") + QString::asprintf("%02d", k + 1), k});
    }
    return rows;
}

void CAuxAlarmRules::StoreOutputFlags(const std::set<int>& checked, int localOutputs, BYTE (&flags)[kOutputFlags]) {
    const int count = std::min(localOutputs, static_cast<int>(kOutputFlags));
    for (int i = 0; i < count; ++i) {
        flags[i] = checked.count(i) != 0 ? 1 : 0;
    }
}

void CAuxAlarmRules::StoreRecordFlags(const std::set<int>& checked, int analogChannels, BYTE (&flags)[kRecordFlags]) {
    const int count = std::min(analogChannels, static_cast<int>(kRecordFlags));
    for (int k = 0; k < count; ++k) {
        flags[k] = checked.count(k) != 0 ? 1 : 0;
    }
}

}  // namespace YKConfig

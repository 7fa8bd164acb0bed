#include "operation/AlarmOperationRules.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>

#include "Public/DeviceFieldText.h"

namespace YKConfig {

namespace {

// Each text is translated in the context of the class that shows it.
QString SubsystemText(const char* text) { return QCoreApplication::translate("YKConfig::CSubsystemOpreation", text); }
QString ModelText(const char* text) { return QCoreApplication::translate("YKConfig::CZoneOperationViewModel", text); }
QString TriggerText(const char* text) { return QCoreApplication::translate("YKConfig::CTriggerOperation", text); }
QString FaultWarningText(const char* text) {
    return QCoreApplication::translate("YKConfig::CFaultAudioWarningOperation", text);
}
QString PowerText(const char* text) { return QCoreApplication::translate("YKConfig::CPowerControl", text); }

bool Contains(const std::vector<std::string>& options, const char* option) {
    return std::find(options.begin(), options.end(), option) != options.end();
}

// Only exactly 1 is a state that is set.
bool FlagSet(const unsigned char* block, size_t length, size_t at) {
    return block != nullptr && at < length && block[at] == 1;
}

}  // namespace

std::vector<SSubsystemEntry> AlarmOperationRules::SubsystemEntries(const AlarmSubSystem& ability) {
    return SubsystemPageRules::SelectorEntries(ability.subSystemNo.m_options);
}

QString AlarmOperationRules::ArmText(EnumOperatorCommandID command) {
    switch (command) {
        case OPERATOR_SUBSYSTEM_STAY_ON_GUARD:
            return SubsystemText(QT_TRANSLATE_NOOP("YKConfig::CSubsystemOpreation", "InsideAlarm"));
        case OPERATOR_SUBSYSTEM_INSTANT_ON_GUARD:
            return SubsystemText(QT_TRANSLATE_NOOP("YKConfig::CSubsystemOpreation", "Instant Arm"));
        default:
            return SubsystemText(QT_TRANSLATE_NOOP("YKConfig::CSubsystemOpreation", "Egress Alarm"));
    }
}

std::vector<SArmEntry> AlarmOperationRules::ArmMenu(const std::vector<std::string>& armTypes) {
    std::vector<SArmEntry> entries;
    const struct {
        const char* type;
        EnumOperatorCommandID command;
    } kinds[] = {{"armAway", OPERATOR_SUBSYSTEM_AWAY_ON_GUARD},
                 {"armStay", OPERATOR_SUBSYSTEM_STAY_ON_GUARD},
                 {"armInstant", OPERATOR_SUBSYSTEM_INSTANT_ON_GUARD}};
    for (const auto& kind : kinds) {
        if (Contains(armTypes, kind.type)) {
            entries.push_back({kind.command, ArmText(kind.command)});
        }
    }
    return entries;
}

SSubsystemButtons AlarmOperationRules::SubsystemButtons(const AlarmSubSystem& ability) {
    SSubsystemButtons buttons;
    buttons.arm = !ability.subSystemArmType.m_options.empty();
    buttons.disarm = ability.SubSystemDisarm.enabled;
    buttons.clearAlarm = ability.SubSystemClearAlarm.enabled;
    buttons.groupBypass = ability.SubSystemGroupBypass.enabled;
    return buttons;
}

SPagingState AlarmOperationRules::Paging(int currentPage, int pageCount) {
    return SubsystemPageRules::PagingState(currentPage, pageCount);
}

std::vector<unsigned char> AlarmOperationRules::ZoneFlags(int zoneCount, const std::vector<SZoneMark>& rows) {
    int size = std::max(zoneCount, 0);
    for (const SZoneMark& row : rows) {
        if (row.zone >= 0 && row.zone < kZoneSetSize) {
            size = std::max(size, row.zone + 1);
        }
    }
    std::vector<unsigned char> flags(static_cast<size_t>(std::min(size, kZoneSetSize)), 0);
    for (const SZoneMark& row : rows) {
        if (row.checkState == Qt::Checked && row.zone >= 0 && static_cast<size_t>(row.zone) < flags.size()) {
            flags[static_cast<size_t>(row.zone)] = 1;
        }
    }
    return flags;
}

QStringList AlarmOperationRules::ZoneStateTexts(const unsigned char* block, size_t length, int zone, bool read) {
    if (!read) {
        return {QString(), QString(), QString()};
    }
    const bool known = zone >= 0 && zone < kZoneSetSize;
    const size_t at = known ? static_cast<size_t>(zone) : length;
    const size_t lane = static_cast<size_t>(kZoneSetSize);
    return {FlagSet(block, length, at) ? ModelText(QT_TRANSLATE_NOOP("YKConfig::CZoneOperationViewModel", "Arm"))
                                       : ModelText(QT_TRANSLATE_NOOP("YKConfig::CZoneOperationViewModel", "Disarm")),
            FlagSet(block, length, known ? at + lane : length)
                ? ModelText(QT_TRANSLATE_NOOP("YKConfig::CZoneOperationViewModel", "Bypass"))
                : ModelText(QT_TRANSLATE_NOOP("YKConfig::CZoneOperationViewModel", "Bypass recovery")),
            FlagSet(block, length, known ? at + 2 * lane : length)
                ? ModelText(QT_TRANSLATE_NOOP("YKConfig::CZoneOperationViewModel", "Alarm"))
                : ModelText(QT_TRANSLATE_NOOP("YKConfig::CZoneOperationViewModel", "Normal"))};
}

QString AlarmOperationRules::TriggerStateText(const unsigned char* block, size_t length, int trigger, bool read) {
    if (!read) {
        return QString();
    }
    const bool on = trigger >= 0 && FlagSet(block, length, static_cast<size_t>(trigger));
    return on ? TriggerText(QT_TRANSLATE_NOOP("YKConfig::CTriggerOperation", "Output"))
              : TriggerText(QT_TRANSLATE_NOOP("YKConfig::CTriggerOperation", "Close"));
}

QString AlarmOperationRules::TriggerFailureText(EnumOperatorCommandID command, int trigger) {
    const char* text = command == OPERATOR_TRIGGER_OUTPUT_OPEN
                           ? QT_TRANSLATE_NOOP("YKConfig::CTriggerOperation", "Open trigger %1 failed.")
                           : QT_TRANSLATE_NOOP("YKConfig::CTriggerOperation", "Close trigger %1 failed.");
    return TriggerText(text).arg(trigger + 1);
}

std::vector<int> AlarmOperationRules::TriggerTargets(const std::vector<STriggerMark>& rows) {
    std::vector<int> triggers;
    for (const STriggerMark& row : rows) {
        if (row.checkState != Qt::Unchecked) {
            triggers.push_back(row.trigger);
        }
    }
    return triggers;
}

SOperationCommand AlarmOperationRules::FaultSoundCommand(int entry) {
    if (entry == 0) {
        return {OPERATOR_CLOSE_OVERALL_FAULT_ALARM, -1,
                FaultWarningText(QT_TRANSLATE_NOOP("YKConfig::CFaultAudioWarningOperation",
                                                   "Failed to turn off global keyboard fault audio warning."))};
    }
    return {OPERATOR_CLOSE_SUBSYSTEM_FAULT_ALARM, entry,
            FaultWarningText(QT_TRANSLATE_NOOP("YKConfig::CFaultAudioWarningOperation",
                                               "Failed to turn off subsystem keyboard fault audio warning."))};
}

std::vector<SSubsystemEntry> AlarmOperationRules::FaultSoundEntries(const AlarmHostAbility& ability) {
    std::vector<SSubsystemEntry> entries;
    if (ability.CloseOverallFaultAlarm.enabled) {
        entries.push_back({FaultWarningText(QT_TRANSLATE_NOOP("YKConfig::CFaultAudioWarningOperation", "Global")), 0});
    }
    if (!ability.SubSystem.SubSystemCloseWarning.enabled) {
        return entries;
    }
    // The subsystem a silence reaches is the number the panel lists, as
    // everywhere else; an entry that names no subsystem is left out, as its
    // 0 would silence the whole panel instead.
    for (const SSubsystemEntry& entry : SubsystemEntries(ability.SubSystem)) {
        if (entry.value == kAllSubsystems) {
            entries.push_back(
                {FaultWarningText(QT_TRANSLATE_NOOP("YKConfig::CFaultAudioWarningOperation", "All Subsystem")),
                 entry.value});
        } else if (entry.value > 0) {
            entries.push_back(
                {FaultWarningText(QT_TRANSLATE_NOOP("YKConfig::CFaultAudioWarningOperation", "Subsystem")) +
                     QLatin1Char(' ') + QString::number(entry.value),
                 entry.value});
        }
    }
    return entries;
}

QStringList AlarmOperationRules::ModeTexts() {
    return {PowerText(QT_TRANSLATE_NOOP("YKConfig::CPowerControl", "Refrigeration")),
            PowerText(QT_TRANSLATE_NOOP("YKConfig::CPowerControl", "Heating")),
            PowerText(QT_TRANSLATE_NOOP("YKConfig::CPowerControl", "Oil wet")),
            PowerText(QT_TRANSLATE_NOOP("YKConfig::CPowerControl", "Automatic"))};
}

QString AlarmOperationRules::TemperatureHint() {
    return PowerText(QT_TRANSLATE_NOOP("YKConfig::CPowerControl", "Temperature range from %1 to %2."))
        .arg(kMinTemperature)
        .arg(kMaxTemperature);
}

std::optional<int> AlarmOperationRules::Temperature(const QString& text) {
    bool ok = false;
    int value = text.trimmed().toInt(&ok, 10);
    if (!ok) {
        value = 0;
    }
    if (value < kMinTemperature || value > kMaxTemperature) {
        return std::nullopt;
    }
    return value;
}

std::optional<SAirConditionCommand> AlarmOperationRules::AirCondition(int port, int mode, const QString& temperature,
                                                                      int operation) {
    const std::optional<int> degrees = Temperature(temperature);
    if (!degrees) {
        return std::nullopt;
    }
    SAirConditionCommand command;
    command.port = port;
    std::memset(&command.block, 0, sizeof(command.block));
    command.block.dwSize = sizeof(command.block);
    command.block.byEnable = static_cast<BYTE>(operation);
    command.block.byMode = static_cast<BYTE>(mode);
    command.block.byTemperature = static_cast<BYTE>(*degrees);
    return command;
}

QString AlarmOperationRules::ZoneName(const NET_DVR_ALARMIN_PARAM& record) {
    return DeviceFieldText(record.byName, false);
}

QString AlarmOperationRules::TriggerName(const NET_DVR_ALARMOUT_PARAM& record) {
    return DeviceFieldText(record.byName, false);
}

QString AlarmOperationRules::SirenName(const NET_DVR_SIREN_PARAM& record) {
    return DeviceFieldText(record.byName, true);
}

QString AlarmOperationRules::GateName(const NET_DVR_GATEWAY_CFG& record) {
    return DeviceFieldText(record.byName, true);
}

}  // namespace YKConfig

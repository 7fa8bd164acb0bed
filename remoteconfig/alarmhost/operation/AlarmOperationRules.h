#ifndef YK_CONFIG_ALARMHOST_OPERATION_ALARMOPERATIONRULES_H
#define YK_CONFIG_ALARMHOST_OPERATION_ALARMOPERATIONRULES_H

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "AlarmHostAbility.h"
#include "XRNetSDK.h"
#include "integrated/COperatorBaseCommand.h"
#include "zonepages/SubsystemPageRules.h"

namespace YKConfig {

// An entry of the subsystem page's arm menu: the command it runs.
struct SArmEntry {
    EnumOperatorCommandID command = OPERATOR_SUBSYSTEM_AWAY_ON_GUARD;
    QString text;
};

// The subsystem page's buttons the panel offers.
struct SSubsystemButtons {
    bool arm = false;
    bool disarm = false;
    bool clearAlarm = false;
    bool groupBypass = false;
};

// One row of a zone table as a command sees it.
struct SZoneMark {
    int zone = 0;
    int checkState = 0;  // Qt::CheckState
};

// One row of the trigger table as a command sees it.
struct STriggerMark {
    int trigger = 0;
    int checkState = 0;  // Qt::CheckState
};

// What one press sends: the command, the one number it acts on and what
// its refusal tells.
struct SOperationCommand {
    EnumOperatorCommandID command = OPERATOR_CLOSE_OVERALL_FAULT_ALARM;
    int target = 0;
    QString failText;
};

// A command of the air-conditioner page: the RS-485 port and its block.
struct SAirConditionCommand {
    int port = 0;
    NET_DVR_AIR_CONDITION_PARAM block;
};

// What the alarm panel's operation pages decide without widgets: selector
// entries, shown buttons, paging, the zone flags a command carries, the
// state texts of zones and triggers, the fault-sound entries, the
// air-conditioner block and the names of the panel's records.
class AlarmOperationRules {
public:
    static constexpr int kAllSubsystems = SubsystemPageRules::kAllSubsystems;
    static constexpr int kZoneSetSize = NET_DVR_ALARMHOST_MAX_ZONES;
    static constexpr int kMinTemperature = 16;
    static constexpr int kMaxTemperature = 30;

    // The configuration page's entries: one rule for both kinds of page.
    static std::vector<SSubsystemEntry> SubsystemEntries(const AlarmSubSystem& ability);

    // Away, stay, instant, as far as the panel lists them.
    static std::vector<SArmEntry> ArmMenu(const std::vector<std::string>& armTypes);
    static QString ArmText(EnumOperatorCommandID command);
    static SSubsystemButtons SubsystemButtons(const AlarmSubSystem& ability);

    static SPagingState Paging(int currentPage, int pageCount);

    // The flags of a zone command: as many as the panel has zones, grown to
    // reach the largest listed zone, never past the command's 512; every
    // checked row's zone is 1, partly checked ones are not.
    static std::vector<unsigned char> ZoneFlags(int zoneCount, const std::vector<SZoneMark>& rows);

    // Guard, bypass and alarm of `zone` from the zone status block; an
    // unread block gives three empty texts.
    static QStringList ZoneStateTexts(const unsigned char* block, size_t length, int zone, bool read);
    // "Output" or "Close" from the trigger status block; empty when unread.
    static QString TriggerStateText(const unsigned char* block, size_t length, int trigger, bool read);
    static QString TriggerFailureText(EnumOperatorCommandID command, int trigger);
    // The triggers one press switches, each with a command of its own: every
    // row not unchecked, partly checked ones among them, in the table's order.
    static std::vector<int> TriggerTargets(const std::vector<STriggerMark>& rows);

    // "Global" when the panel silences its own fault sound, then each
    // subsystem by its number.
    static std::vector<SSubsystemEntry> FaultSoundEntries(const AlarmHostAbility& ability);
    // What silencing the entry sends: the panel-wide silence, which names no
    // subsystem, for entry 0; else the subsystem the entry names (255 all).
    static SOperationCommand FaultSoundCommand(int entry);

    static QStringList ModeTexts();
    static QString TemperatureHint();
    // A whole number from 16 to 30; any other text is refused.
    static std::optional<int> Temperature(const QString& text);
    // No command for a temperature out of range.
    static std::optional<SAirConditionCommand> AirCondition(int port, int mode, const QString& temperature,
                                                            int operation);

    static QString ZoneName(const NET_DVR_ALARMIN_PARAM& record);
    static QString TriggerName(const NET_DVR_ALARMOUT_PARAM& record);
    static QString SirenName(const NET_DVR_SIREN_PARAM& record);
    static QString GateName(const NET_DVR_GATEWAY_CFG& record);
};

}  // namespace YKConfig

#endif

#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_EVENTMASKRULES_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_EVENTMASKRULES_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <QString>

#include "XRNetSDK.h"
#include "common/AlarmDeviceEnums.h"

namespace YKConfig {

class CAlarmDeviceNameResource;

// One row of an event list: the event's display name and its value, the
// bit it stands for in the panel's masks.
struct SEventRow {
    QString name;
    int value = 0;
};

// How a row shows one mask beside the opposite one (the "on" mask beside
// the "off" mask of the same events, or the reverse).
struct SEventRowState {
    bool ticked = false;
    bool enabled = true;
};

// The event masks of triggers and sirens without widgets: which panel
// words become rows, how a mask shows in a list and how a list goes back
// into it, and where each subsystem's mask lies. The panel's records hold
// masks for subsystems 1 to 32 only; any other number addresses nothing.
class EventMaskRules {
public:
    static constexpr int kSubsystems = 32;
    // The trigger's event styles.
    static constexpr int kStyleOn = 0;
    static constexpr int kStyleOff = 1;

    static const std::map<std::string, EnumSubsystemEventType>& TriggerSubsystemEvents();
    static const std::map<std::string, EnumOverallEventType>& TriggerOverallEvents();
    static const std::map<std::string, GlobalSirenTriggerOnEvent>& SirenOverallOnEvents();
    static const std::map<std::string, SubSystemTriggerOnEvent>& SirenSubsystemOnEvents();

    // One row per word the table knows, in the words' order, named from the
    // name tables handed in (none: empty names); unknown words are left out.
    static std::vector<SEventRow> Rows(const std::vector<std::string>& words,
                                       const std::map<std::string, EnumSubsystemEventType>& table,
                                       const CAlarmDeviceNameResource* names);
    static std::vector<SEventRow> Rows(const std::vector<std::string>& words,
                                       const std::map<std::string, EnumOverallEventType>& table,
                                       const CAlarmDeviceNameResource* names);
    static std::vector<SEventRow> Rows(const std::vector<std::string>& words,
                                       const std::map<std::string, GlobalSirenTriggerOnEvent>& table,
                                       const CAlarmDeviceNameResource* names);
    static std::vector<SEventRow> Rows(const std::vector<std::string>& words,
                                       const std::map<std::string, SubSystemTriggerOnEvent>& table,
                                       const CAlarmDeviceNameResource* names);

    // A row is ticked when its bit is set in `shown`; it can be ticked while
    // its bit is set there or clear in `opposite`, so an event never both
    // switches a trigger on and off.
    static std::vector<SEventRowState> Shown(const std::vector<int>& values, uint32_t shown, uint32_t opposite);
    // The list's "Select All" would tick events the opposite mask holds.
    static bool HeaderClickable(uint32_t opposite) { return opposite == 0; }

    // The subsystem numbers the box offers: the words read as decimal
    // numbers, without "0xffffffff" (all subsystems) and without numbers
    // that have no mask.
    static std::vector<int> SubsystemNumbers(const std::vector<std::string>& words);
    static bool HasMask(int subsystem) { return subsystem >= 1 && subsystem <= kSubsystems; }

    // A trigger's masks by style; subsystem 0 stands for the overall mask.
    // Reading a number without a mask gives 0, storing one changes nothing
    // and returns false.
    static uint32_t TriggerMask(const NET_DVR_TRIGGER_EVENT& record, int subsystem, int style);
    static bool SetTriggerMask(NET_DVR_TRIGGER_EVENT& record, int subsystem, int style, uint32_t mask);
    // A siren's "on" masks, subsystem 0 the overall one, alike.
    static uint32_t SirenMask(const NET_DVR_SIREN_PARAM& record, int subsystem);
    static bool SetSirenMask(NET_DVR_SIREN_PARAM& record, int subsystem, uint32_t mask);
};

}  // namespace YKConfig

#endif

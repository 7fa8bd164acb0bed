#ifndef YK_CONFIG_ALARMHOST_PERIPHERAL_FAULTCONFIGRULES_H
#define YK_CONFIG_ALARMHOST_PERIPHERAL_FAULTCONFIGRULES_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <QString>
#include <QVariant>

#include "XRNetSDK.h"
#include "common/AlarmDeviceEnums.h"

namespace YKConfig {

class CAlarmDeviceNameResource;

class AlarmProcessFaultConfig;

// A source of fault signals: the whole panel (value 0) or a subsystem
// (value s, its position in the panel's subsystem list).
struct SFaultSource {
    QString text;
    int value = 0;
};

// The fault handling page without widgets: which fault kinds become rows,
// which sources and tabs the panel's document offers, and where each
// source's masks are in the fault record. Bit n of every mask is fault
// kind n.
class FaultConfigRules {
public:
    enum EFaultTab { IndicatorLight, SoundOutput, FaultLight };
    static constexpr int kGlobal = 0;
    static constexpr int kSubsystems = 32;

    static std::map<std::string, EnumFaultType> TokenTable();
    // The rows of all four lists: the name of each fault word the page
    // knows, in the words' order, and its kind as the row's value.
    static void Rows(const std::vector<std::string>& tokens, std::vector<QString>& texts, std::vector<QVariant>& values,
                     const CAlarmDeviceNameResource* names);

    // "Global" when the panel signals faults panel-wide; then "SubsystemN"
    // for each entry of the subsystem list but "0xffffffff", N its position
    // from 1 (a skipped entry still counts). Positions past the record's 32
    // subsystems have no masks and give no source.
    static std::vector<SFaultSource> Sources(const AlarmProcessFaultConfig& ability,
                                             const std::vector<std::string>& subsystems);
    static bool SourceShown(const AlarmProcessFaultConfig& ability);
    static std::vector<EFaultTab> Tabs(const AlarmProcessFaultConfig& ability);

    static bool HasMasks(int source) { return source >= kGlobal && source <= kSubsystems; }
    // A source's indicator-light and sound masks; 0 for one without masks.
    static uint32_t LightMask(const NET_DVR_ALARMHOST_FAULT_CFG& record, int source);
    static uint32_t SoundMask(const NET_DVR_ALARMHOST_FAULT_CFG& record, int source);
    // Stores both; a source without masks changes nothing and gives false.
    static bool StoreLinkage(NET_DVR_ALARMHOST_FAULT_CFG& record, int source, uint32_t light, uint32_t sound);

    static QString SettingName();
};

}  // namespace YKConfig

#endif

/*
 * Works out what the fault page offers and moves its linkage masks in and out of the record, with
 * no widget involved. The ability decides the sources, the tabs and whether a source can be picked
 * at all. A source's value is kGlobal or a subsystem position counted from 1, and the mask
 * functions take that same value to find their field.
 */
#include "peripheral/FaultConfigRules.h"

#include <QCoreApplication>

#include "AlarmHostAbility.h"
#include "common/AlarmHostPageHelper.h"

namespace YKConfig {

namespace {

// Has to name the same context as the QT_TRANSLATE_NOOP marks below, or the texts stay
// untranslated.
QString FaultText(const char* text) { return QCoreApplication::translate("YKConfig::CFaultConfig", text); }

// The panel's word for a subsystem it does not have.
constexpr const char* kNoSubsystem = "0xffffffff";

}  // namespace

// Keys are matched letter for letter, case included, so they must stay spelled as the ability
// reports them. Each call builds a fresh map.
std::map<std::string, EnumFaultType> FaultConfigRules::TokenTable() {
    return {
        {"ACOutage", FAULT_AC_OUTAGE},
        {"lowVoltageOfBattery", FAULT_LOW_BATTERY},
        {"devicePreventDisassemble", FAULT_DEVICE_TAMPER},
        {"telephoneOffLine", FAULT_TELEPHONE_OFFLINE},
        {"RS485busAbnormal", FAULT_RS485_ABNORMAL},
        {"networkAbnormal", FAULT_NETWORK},
        {"wirelessAbnormal", FAULT_WIRELESS},
        {"expandbusAbnormal", FAULT_EXPANSION_BUS},
        {"hardDiskAbnormal", FAULT_HARDDISK},
        {"FPGAFault", FAULT_FPGA},
        {"sensorFault", FAULT_SENSOR},
    };
}

void FaultConfigRules::Rows(const std::vector<std::string>& tokens, std::vector<QString>& texts,
                            std::vector<QVariant>& values, const CAlarmDeviceNameResource* names) {
    std::map<std::string, EnumFaultType> table = TokenTable();
    InitSupportByAbilityUseNameRes<EnumFaultType>(tokens, texts, values, table, names);
}

// Global comes first if either overall linkage is supported, then the subsystems the panel has.
// The result may be empty.
std::vector<SFaultSource> FaultConfigRules::Sources(const AlarmProcessFaultConfig& ability,
                                                    const std::vector<std::string>& subsystems) {
    std::vector<SFaultSource> sources;
    if (ability.overallFaultJointLED || ability.overallFaultJointSound) {
        sources.push_back({FaultText(QT_TRANSLATE_NOOP("YKConfig::CFaultConfig", "Global")), kGlobal});
    }
    if (!ability.subsystemFaultJointLED && !ability.subsystemFaultJointSound) {
        return sources;
    }
    for (size_t at = 0; at < subsystems.size(); ++at) {
        // Counted over the whole list, absent subsystems included, so the number stays tied to the
        // record's arrays: with the second of three absent, the rows are Subsystem1 and
        // Subsystem3, with values 1 and 3.
        const int position = static_cast<int>(at) + 1;
        if (position > kSubsystems) {
            break;
        }
        if (subsystems[at] == kNoSubsystem) {
            continue;
        }
        sources.push_back(
            {FaultText(QT_TRANSLATE_NOOP("YKConfig::CFaultConfig", "Subsystem")) + QString::number(position),
             position});
    }
    return sources;
}

// Goes by the ability alone, so it can be true while Sources returns nothing, as when only
// subsystem linkage is supported and every subsystem is absent.
bool FaultConfigRules::SourceShown(const AlarmProcessFaultConfig& ability) {
    return ability.overallFaultJointLED || ability.overallFaultJointSound || ability.subsystemFaultJointLED ||
           ability.subsystemFaultJointSound;
}

// Light and sound tabs appear if either the overall or the subsystem linkage supports them; the
// fault light has a flag of its own.
std::vector<FaultConfigRules::EFaultTab> FaultConfigRules::Tabs(const AlarmProcessFaultConfig& ability) {
    std::vector<EFaultTab> tabs;
    if (ability.subsystemFaultJointLED || ability.overallFaultJointLED) {
        tabs.push_back(IndicatorLight);
    }
    if (ability.subsystemFaultJointSound || ability.overallFaultJointSound) {
        tabs.push_back(SoundOutput);
    }
    if (ability.faultJointFaultLight) {
        tabs.push_back(FaultLight);
    }
    return tabs;
}

// The HasMasks check guards the index below: subsystem 3 reads element 2. An unknown source gives
// 0, the same as a source with no fault linked.
uint32_t FaultConfigRules::LightMask(const NET_DVR_ALARMHOST_FAULT_CFG& record, int source) {
    if (!HasMasks(source)) {
        return 0;
    }
    return source == kGlobal ? record.dwOverallFaultJointLED : record.dwSubSystemFaultJointLED[source - 1];
}

uint32_t FaultConfigRules::SoundMask(const NET_DVR_ALARMHOST_FAULT_CFG& record, int source) {
    if (!HasMasks(source)) {
        return 0;
    }
    return source == kGlobal ? record.dwOverallFaultJointSound : record.dwSubSystemFaultJointSound[source - 1];
}

// Writes both masks at once, so a caller changing one has to pass the other's current value. On
// false the record is untouched.
bool FaultConfigRules::StoreLinkage(NET_DVR_ALARMHOST_FAULT_CFG& record, int source, uint32_t light, uint32_t sound) {
    if (!HasMasks(source)) {
        return false;
    }
    if (source == kGlobal) {
        record.dwOverallFaultJointLED = light;
        record.dwOverallFaultJointSound = sound;
    } else {
        record.dwSubSystemFaultJointLED[source - 1] = light;
        record.dwSubSystemFaultJointSound[source - 1] = sound;
    }
    return true;
}

QString FaultConfigRules::SettingName() {
    return FaultText(QT_TRANSLATE_NOOP("YKConfig::CFaultConfig", "fault handling"));
}

}  // namespace YKConfig

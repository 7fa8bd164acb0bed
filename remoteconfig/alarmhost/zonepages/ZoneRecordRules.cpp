#include "zonepages/ZoneRecordRules.h"

#include <algorithm>
#include <set>

#include <QCoreApplication>

#include "Public/DeviceFieldText.h"
#include "common/AlarmHostPageHelper.h"
#include "common/CAlarmDeviceNameResource.h"
#include "integrated/AlarmHostConverters.h"

namespace YKConfig {

namespace {

QString ZoneRulesPageText(const char* text) { return QCoreApplication::translate("YKConfig::CZoneConfig", text); }
QString ZoneRulesDialogText(const char* text) {
    return QCoreApplication::translate("YKConfig::CDefenceAreaSettings", text);
}

constexpr int kZoneRulesNoAddress = 0xFFFF;
constexpr int kZoneRulesNoChannel = 255;

// clang-format off
std::map<std::string, tagDETECTOR_TYPE> ZoneRulesDetectorMap() {
    return {
        {"panicButton", DETECTOR_PANIC_BUTTON},
        {"magneticContact", DETECTOR_MAGNETIC_CONTACT},
        {"smokeDetector", DETECTOR_SMOKE},
        {"activeInfraredDetector", DETECTOR_ACTIVE_INFRARED},
        {"passiveInfraredDetector", DETECTOR_PASSIVE_INFRARED},
        {"glassBreakDetector", DETECTOR_GLASS_BREAK},
        {"vibrationDetector", DETECTOR_VIBRATION},
        {"dualTechnologyPirDetector", DETECTOR_DUAL_TECHNOLOGY_PIR},
        {"tripleTechnologyPirDetector", DETECTOR_TRIPLE_TECHNOLOGY_PIR},
        {"humidityDetector", DETECTOR_HUMIDITY},
        {"temperatureDetector", DETECTOR_TEMPERATURE},
        {"combustibleGasDetector", DETECTOR_COMBUSTIBLE_GAS},
        {"dynamicSwitch", DETECTOR_DYNAMIC_SWITCH},
        {"controlSwitch", DETECTOR_CONTROL_SWITCH},
        {"otherDetector", DETECTOR_OTHER},
    };
}

std::map<std::string, EnumDefenceType> ZoneRulesTypeMap() {
    return {
        {"instantZone", DEFENCE_INSTANT},
        {"24hourAudibleZone", DEFENCE_24HOUR_AUDIBLE},
        {"delayZone", DEFENCE_DELAY},
        {"interiorWithDelayZone", DEFENCE_INTERIOR_WITH_DELAY},
        {"keyswitchZone", DEFENCE_KEYSWITCH},
        {"supervisedFireZone", DEFENCE_SUPERVISED_FIRE},
        {"perimeterZone", DEFENCE_PERIMETER},
        {"24hourSlientZone", DEFENCE_24HOUR_SILENT},
        {"disable", DEFENCE_DISABLED},
    };
}

std::map<std::string, int> ZoneRulesSensitivityMap() {
    return {{"10ms", 0}, {"250ms", 1}, {"500ms", 2}, {"750ms", 3}};
}
// clang-format on

}  // namespace

SZoneRow ZoneRecordRules::Row(const NET_DVR_ALARMIN_PARAM& record, int zone, bool extendedZones,
                              const CAlarmDeviceNameResource* names) {
    SZoneRow row;
    row.zone = extendedZones ? static_cast<int>(record.wZoneIndex) : zone;
    row.number = QString::number(row.zone + 1);
    row.name = DeviceFieldText(record.byName, true);
    row.subsystemValue = record.bySubSystemNo;
    row.subsystem = QString::number(record.bySubSystemNo);
    if (names != nullptr) {
        row.zoneType = names->NameOf(static_cast<EnumDefenceType>(record.byType));
        row.detector = names->NameOf(static_cast<tagDETECTOR_TYPE>(record.wDetectorType));
        row.moduleType = names->NameOf(static_cast<EnumDefenceModuleType>(record.byModuleType));
    }
    row.moduleStatus = ModuleStatusText(record.byModuleStatus);
    row.moduleAddress = ModuleAddressText(record.wModuleAddress);
    row.moduleChannel = ModuleChannelText(record.byModuleChan);
    return row;
}

QString ZoneRecordRules::ModuleStatusText(int status) {
    if (status == 1) {
        return ZoneRulesPageText(QT_TRANSLATE_NOOP("YKConfig::CZoneConfig", "Online"));
    }
    if (status == 2) {
        return ZoneRulesPageText(QT_TRANSLATE_NOOP("YKConfig::CZoneConfig", "Offline"));
    }
    return QString();
}

QString ZoneRecordRules::ModuleAddressText(int address) {
    return address == kZoneRulesNoAddress ? ZoneRulesPageText(QT_TRANSLATE_NOOP("YKConfig::CZoneConfig", "invalid"))
                                          : QString::number(address);
}

QString ZoneRecordRules::ModuleChannelText(int channel) {
    return channel == kZoneRulesNoChannel ? ZoneRulesPageText(QT_TRANSLATE_NOOP("YKConfig::CZoneConfig", "invalid"))
                                          : QString::number(channel);
}

std::vector<SSubsystemEntry> ZoneRecordRules::SelectorEntries(const std::vector<std::string>& options) {
    std::vector<SSubsystemEntry> entries;
    for (const std::string& option : options) {
        if (option == "0xffffffff") {
            entries.push_back({ZoneRulesPageText(QT_TRANSLATE_NOOP("YKConfig::CZoneConfig", "All Subsystem")),
                               SubsystemPageRules::kAllSubsystems});
        } else {
            const QString text = QString::fromStdString(option);
            entries.push_back({text, text.toInt()});
        }
    }
    entries.push_back({ZoneRulesPageText(QT_TRANSLATE_NOOP("YKConfig::CZoneConfig", "Other Zones")), kOtherZones});
    return entries;
}

std::vector<int> ZoneRecordRules::OtherZones(int total, const std::vector<int>& listed) {
    const std::set<int> inSubsystems(listed.begin(), listed.end());
    std::vector<int> others;
    for (int zone = 0; zone < total; ++zone) {
        if (inSubsystems.count(zone) == 0) {
            others.push_back(zone);
        }
    }
    return others;
}

SZoneOptions ZoneRecordRules::DetectorOptions(const AlarmZoneConfig& ability, const CAlarmDeviceNameResource* names) {
    SZoneOptions options;
    std::map<std::string, tagDETECTOR_TYPE> map = ZoneRulesDetectorMap();
    InitSupportByAbilityUseNameRes(ability.detectorType.m_options, options.texts, options.values, map, names);
    return options;
}

SZoneOptions ZoneRecordRules::ZoneTypeOptions(const AlarmZoneConfig& ability, const CAlarmDeviceNameResource* names) {
    SZoneOptions options;
    std::map<std::string, EnumDefenceType> map = ZoneRulesTypeMap();
    InitSupportByAbilityUseNameRes(ability.zoneType.m_options, options.texts, options.values, map, names);
    return options;
}

SZoneOptions ZoneRecordRules::SensitivityOptions(const AlarmZoneConfig& ability) {
    SZoneOptions options;
    std::map<std::string, int> map = ZoneRulesSensitivityMap();
    InitSupportByAbility(ability.sensitivity.m_options, options.texts, options.values, map);
    return options;
}

SZoneTypeEffects ZoneRecordRules::Effects(int zoneType, bool zoneTypeEnabled, bool delaySupported) {
    SZoneTypeEffects effects;
    effects.delayEnabled = zoneTypeEnabled && zoneType == kDelayZone && delaySupported;
    effects.clearSirens = zoneType == kSilentZone;
    effects.sirenTabEnabled = zoneType != kSilentZone;
    effects.arrayBypassEnabled = zoneType == DEFENCE_INSTANT || zoneType == DEFENCE_DELAY ||
                                 zoneType == DEFENCE_INTERIOR_WITH_DELAY || zoneType == DEFENCE_PERIMETER;
    return effects;
}

QString ZoneRecordRules::DelayHint() {
    return ZoneRulesDialogText(
        QT_TRANSLATE_NOOP("YKConfig::CDefenceAreaSettings", "Delay Time ranges from 1s to 65535s."));
}

bool ZoneRecordRules::DelayAccepted(const QString& text) {
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    return ok && value >= kMinDelay && value <= kMaxDelay;
}

SZoneForm ZoneRecordRules::FormOf(const NET_DVR_ALARMIN_PARAM& record, unsigned int triggers, unsigned int sirens) {
    SZoneForm form;
    form.name = DeviceFieldText(record.byName, true);
    form.detector = record.wDetectorType;
    form.zoneType = record.byType;
    form.delay = QString::number(record.dwParam);
    form.sensitivity = record.bySensitivityParam;
    form.arrayBypass = record.byArrayBypass == 1;
    form.recoveryReport = record.byUploadAlarmRecoveryReport != 0;
    form.recoveryReportShown = true;
    NET_DVR_ALARMIN_PARAM copy = record;
    form.triggers.assign(triggers, 0);
    form.triggersLoaded =
        ByteArrayToVector(form.triggers, triggers, copy.byAssociateAlarmOut, sizeof(copy.byAssociateAlarmOut)) != 0;
    if (!form.triggersLoaded) {
        form.triggers.clear();
    }
    form.sirens.assign(sirens, 0);
    form.sirensLoaded =
        ByteArrayToVector(form.sirens, sirens, copy.byAssociateSirenOut, sizeof(copy.byAssociateSirenOut)) != 0;
    if (!form.sirensLoaded) {
        form.sirens.clear();
    }
    return form;
}

void ZoneRecordRules::StoreForm(NET_DVR_ALARMIN_PARAM& record, const SZoneForm& form) {
    StoreDeviceField(record.byName, form.name.trimmed(), true);
    if (form.detector >= 0) {
        record.wDetectorType = static_cast<WORD>(form.detector);
    }
    if (form.zoneType >= 0) {
        record.byType = static_cast<BYTE>(form.zoneType);
    }
    bool ok = false;
    const unsigned int delay = form.delay.trimmed().toUInt(&ok);
    record.dwParam = ok ? delay : 0;
    if (form.sensitivity >= 0) {
        record.bySensitivityParam = static_cast<BYTE>(form.sensitivity);
    }
    record.byArrayBypass = form.arrayBypass ? 1 : 0;
    if (form.triggersLoaded) {
        VectorToByteArray(record.byAssociateAlarmOut, sizeof(record.byAssociateAlarmOut), form.triggers);
    }
    if (form.sirensLoaded) {
        VectorToByteArray(record.byAssociateSirenOut, sizeof(record.byAssociateSirenOut), form.sirens);
    }
    if (form.recoveryReportShown) {
        record.byUploadAlarmRecoveryReport = form.recoveryReport ? 1 : 0;
    }
}

}  // namespace YKConfig

#ifndef YK_CONFIG_ALARMHOST_COMMON_CALARMDEVICENAMERESOURCE_H
#define YK_CONFIG_ALARMHOST_COMMON_CALARMDEVICENAMERESOURCE_H

#include <QString>

#include <map>

#include "Public/CSingleton.h"
#include "common/AlarmDeviceEnums.h"

namespace YKConfig {

// The display names of the alarm panel's values, one table per kind, shared
// by every alarm-host page: the library lends its one object through the
// page context's services, and the pages hand it to their rules.
// The texts are translated when the tables are filled, so the pages refill
// them (Init) when they are shown and a language loaded meanwhile reaches
// them. GUI thread only, but for the first Instance().
class CAlarmDeviceNameResource {
public:
    // Empties every table and fills it anew in the language loaded now.
    // Every text a lookup returned before is gone: callers copy at once.
    void Init();

    // The value's name; the empty text for a value the kind does not name.
    // A lookup never adds to a table.
    const QString& NameOf(tagDETECTOR_TYPE value) const;
    const QString& NameOf(EnumDefenceType value) const;
    const QString& NameOf(EnumDefenceModuleType value) const;
    const QString& NameOf(EnumTriggerModuleType value) const;
    const QString& NameOf(EnumSubsystemEventType value) const;
    const QString& NameOf(EnumOverallEventType value) const;
    const QString& NameOf(tagSENSOR_TYPE value) const;
    const QString& NameOf(EnumSensorAlarmMode value) const;
    const QString& NameOf(EnumFaultType value) const;
    const QString& NameOf(GlobalSirenTriggerOnEvent value) const;
    const QString& NameOf(GlobalSirenTriggerOffEvent value) const;
    const QString& NameOf(SubSystemTriggerOnEvent value) const;
    const QString& NameOf(SubSystemTriggerOffEvent value) const;
    const QString& getNameOf(const std::map<int, QString>& table, int value) const;

private:
    friend class KELO_CORE_NS::CSingleton<CAlarmDeviceNameResource>;
    CAlarmDeviceNameResource();
    ~CAlarmDeviceNameResource();
    CAlarmDeviceNameResource(const CAlarmDeviceNameResource&) = delete;
    CAlarmDeviceNameResource& operator=(const CAlarmDeviceNameResource&) = delete;

    QString m_empty;
    std::map<int, QString> m_detectorTypes;
    std::map<int, QString> m_defenceTypes;
    std::map<int, QString> m_defenceModuleTypes;
    std::map<int, QString> m_triggerModuleTypes;
    std::map<int, QString> m_subsystemEventTypes;
    std::map<int, QString> m_overallEventTypes;
    std::map<int, QString> m_sensorTypes;
    std::map<int, QString> m_sensorAlarmModes;
    std::map<int, QString> m_faultTypes;
    std::map<int, QString> m_globalSirenOnEvents;
    std::map<int, QString> m_globalSirenOffEvents;
    std::map<int, QString> m_subsystemSirenOnEvents;
    std::map<int, QString> m_subsystemSirenOffEvents;
};

}  // namespace YKConfig

#endif

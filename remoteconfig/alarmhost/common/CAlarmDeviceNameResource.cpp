/*
 * Gives the alarm panel's numeric values their display texts in the language loaded at the time.
 * `Init` clears the tables and fills them through `FillAlarmNames`, translating each text as its
 * row is built. Each `NameOf` overload picks the table of its enum type and leaves the search to
 * `getNameOf`, which falls back on one shared empty text. Lookups return references into the
 * tables, so a refill and the use of a looked-up text must not overlap.
 */
#include "common/CAlarmDeviceNameResource.h"

#include <QObject>

#include <initializer_list>
#include <utility>

namespace YKConfig {

namespace {

using AlarmNameRow = std::pair<int, QString>;

// Rows are inserted, not assigned: a value already in the table keeps its text, and of two rows
// with the same value the first wins. A refill therefore shows new texts only if the table was
// emptied before.
void FillAlarmNames(std::map<int, QString>& table, std::initializer_list<AlarmNameRow> rows) {
    for (const AlarmNameRow& row : rows) {
        table.insert(row);
    }
}

}  // namespace

// The tables are filled before the first lookup can happen, with whatever translation is installed
// at that moment. A translator installed later has no effect on them until `Init` runs again.
CAlarmDeviceNameResource::CAlarmDeviceNameResource() { Init(); }

CAlarmDeviceNameResource::~CAlarmDeviceNameResource() = default;

// The English texts here are also the keys by which Qt finds a translation, in the context
// "QObject". Changing even one letter of a text, or its context, makes the lookup miss and the
// English text appear until the translation files follow.
void CAlarmDeviceNameResource::Init() {
    // A table added to the class must join this list as well. Left out, it would keep its old rows
    // on a refill, since inserting does not replace them, and its texts would stay in the former
    // language.
    for (std::map<int, QString>* table :
         {&m_detectorTypes, &m_defenceTypes, &m_defenceModuleTypes, &m_triggerModuleTypes, &m_subsystemEventTypes,
          &m_overallEventTypes, &m_sensorTypes, &m_sensorAlarmModes, &m_faultTypes, &m_globalSirenOnEvents,
          &m_globalSirenOffEvents, &m_subsystemSirenOnEvents, &m_subsystemSirenOffEvents}) {
        table->clear();
    }
    m_empty = QString();

    // clang-format off
    FillAlarmNames(m_detectorTypes, {
        {DETECTOR_PANIC_BUTTON, QObject::tr("Emergency Switch")},
        {DETECTOR_MAGNETIC_CONTACT, QObject::tr("Magnetic Switch")},
        {DETECTOR_SMOKE, QObject::tr("Smoke Sensor")},
        {DETECTOR_ACTIVE_INFRARED, QObject::tr("Active Infrared Detector")},
        {DETECTOR_PASSIVE_INFRARED, QObject::tr("Passive Infrared Detector")},
        {DETECTOR_GLASS_BREAK, QObject::tr("Glass Break Detector")},
        {DETECTOR_VIBRATION, QObject::tr("Vibration Detector")},
        {DETECTOR_DUAL_TECHNOLOGY_PIR, QObject::tr("Dual Technology Motion Detector")},
        {DETECTOR_TRIPLE_TECHNOLOGY_PIR, QObject::tr("Three Detector")},
        {DETECTOR_HUMIDITY, QObject::tr("Humidity Detector")},
        {DETECTOR_TEMPERATURE, QObject::tr("Temperature Detector")},
        {DETECTOR_COMBUSTIBLE_GAS, QObject::tr("Combustible Gas Detector")},
        {DETECTOR_DYNAMIC_SWITCH, QObject::tr("Dynamic Switch")},
        {DETECTOR_CONTROL_SWITCH, QObject::tr("Control Switch")},
        {DETECTOR_OTHER, QObject::tr("Other Detector")},
    });
    // The tables are separate because their keys are plain ints: a zone type and a detector type
    // may have the same number, and in one table the second would be dropped.
    FillAlarmNames(m_defenceTypes, {
        {DEFENCE_INSTANT, QObject::tr("Instant Defence")},
        {DEFENCE_24HOUR_AUDIBLE, QObject::tr("24 Hour Standoff Defence")},
        {DEFENCE_DELAY, QObject::tr("Time Delay Control Defence")},
        {DEFENCE_INTERIOR_WITH_DELAY, QObject::tr("In Defence")},
        {DEFENCE_KEYSWITCH, QObject::tr("Key Defence")},
        {DEFENCE_SUPERVISED_FIRE, QObject::tr("Fire Defence")},
        {DEFENCE_PERIMETER, QObject::tr("Beside Defence")},
        {DEFENCE_24HOUR_SILENT, QObject::tr("24 Hour No Sound Defence")},
        {DEFENCE_DISABLED, QObject::tr("No Defence")},
    });
    FillAlarmNames(m_defenceModuleTypes, {
        {DEFENCE_MODULE_LOCAL, QObject::tr("Local Defence")},
        {DEFENCE_MODULE_SINGLE, QObject::tr("Single Defence")},
        {DEFENCE_MODULE_DOUBLE, QObject::tr("Double Defence")},
        {DEFENCE_MODULE_EIGHT, QObject::tr("Eight Defence")},
        {DEFENCE_MODULE_EIGHT_SENSOR, QObject::tr("Eight Sensor Defence")},
        {DEFENCE_MODULE_SINGLE_TRIGGER, QObject::tr("Single Defence Trigger")},
    });
    FillAlarmNames(m_triggerModuleTypes, {
        {TRIGGER_MODULE_LOCAL, QObject::tr("Local Trigger")},
        {TRIGGER_MODULE_FOUR_CHANNELS, QObject::tr("Four Chan Trigger")},
        {TRIGGER_MODULE_EIGHT_CHANNELS, QObject::tr("Eight Chan Trigger")},
        {TRIGGER_MODULE_SINGLE_ZONE, QObject::tr("Single Zone Trigger")},
        {TRIGGER_MODULE_32_CHANNELS, QObject::tr("32 Chan Trigger")},
    });
    // These are events of a single subsystem; those of the whole panel follow in a table of their
    // own, with their own enum.
    FillAlarmNames(m_subsystemEventTypes, {
        {SUBSYSTEM_EVENT_ENTER_DELAY, QObject::tr("Enter Delay")},
        {SUBSYSTEM_EVENT_EXIT_DELAY, QObject::tr("Exit Delay")},
        {SUBSYSTEM_EVENT_ARM, QObject::tr("Alarm Setup")},
        {SUBSYSTEM_EVENT_DISARM, QObject::tr("Alarm Close")},
        {SUBSYSTEM_EVENT_ALARM, QObject::tr("Alarm On")},
        {SUBSYSTEM_EVENT_CLEAR_ALARM, QObject::tr("Alarm Clear")},
        {SUBSYSTEM_EVENT_ALARM_RESTORE, QObject::tr("Alarm Restore")},
    });
    // Some conditions also occur among the faults below, at times with another wording: the low
    // battery is "Battery voltage" here and "Battery under voltage" there. Changing one table
    // leaves the other as it is.
    FillAlarmNames(m_overallEventTypes, {
        {OVERALL_EVENT_AC_OUTAGE, QObject::tr("AC power down")},
        {OVERALL_EVENT_LOW_BATTERY, QObject::tr("Battery voltage")},
        {OVERALL_EVENT_TELEPHONE_OFFLINE, QObject::tr("Line got disconnected")},
        {OVERALL_EVENT_NETWORK_ABNORMAL, QObject::tr("Cable network anomaly")},
        {OVERALL_EVENT_WIRELESS_ABNORMAL, QObject::tr("Wireless network anomaly")},
        {OVERALL_EVENT_HARDDISK_FAULT, QObject::tr("Hard Disk Fault")},
    });
    // Has a row for each type that `SensorTypeTokens` can yield, so a type added there needs a row
    // here or it shows as an empty text. The type for "others" is shown as "Undefined". "NULL" is
    // the name of the type for no sensor and differs from the empty text of an unknown value.
    FillAlarmNames(m_sensorTypes, {
        {SENSOR_TYPE_NONE, QObject::tr("NULL")},
        {SENSOR_TYPE_TEMPERATURE, QObject::tr("Temperature")},
        {SENSOR_TYPE_HUMIDITY, QObject::tr("Humidity")},
        {SENSOR_TYPE_WIND_SPEED, QObject::tr("Wind speed")},
        {SENSOR_TYPE_GAS, QObject::tr("Gas")},
        {SENSOR_TYPE_AC_VOLTAGE, QObject::tr("AC Voltage")},
        {SENSOR_TYPE_AC_CURRENT, QObject::tr("AC Current")},
        {SENSOR_TYPE_DC_VOLTAGE, QObject::tr("DC Voltage")},
        {SENSOR_TYPE_DC_CURRENT, QObject::tr("DC Current")},
        {SENSOR_TYPE_WATER_PRESSURE, QObject::tr("Water Pressure")},
        {SENSOR_TYPE_PRESSURE_TRANSMITTER, QObject::tr("Pressure Transmitter")},
        {SENSOR_TYPE_FLOW_TRANSMITTER, QObject::tr("Flow Transmitter")},
        {SENSOR_TYPE_WATER_LEAKAGE, QObject::tr("Water Leakage")},
        {SENSOR_TYPE_INTEGRATED_TEMPERATURE, QObject::tr("Interegated Tempature Detector")},
        {SENSOR_TYPE_ISOLATION_TEMPERATURE, QObject::tr("Isolationtempature Detector")},
        {SENSOR_TYPE_RESIDUAL_CHLORINE, QObject::tr("Residual Chlorine")},
        {SENSOR_TYPE_UNDEFINED, QObject::tr("Undefined")},
    });
    // Only modes whose "up" steps all come before the "down" ones have a row, the same five shapes
    // as the words in `SensorAlarmModeTokens`. A mixed mode such as up-down-up-down has no name
    // and gives the empty text.
    FillAlarmNames(m_sensorAlarmModes, {
        {SENSOR_ALARM_MODE_DDDD, QObject::tr("down-down-down-down")},
        {SENSOR_ALARM_MODE_UDDD, QObject::tr("up-down-down-down")},
        {SENSOR_ALARM_MODE_UUDD, QObject::tr("up-up-down-down")},
        {SENSOR_ALARM_MODE_UUUD, QObject::tr("up-up-up-down")},
        {SENSOR_ALARM_MODE_UUUU, QObject::tr("up-up-up-up")},
    });
    FillAlarmNames(m_faultTypes, {
        {FAULT_AC_OUTAGE, QObject::tr("AC power down")},
        {FAULT_LOW_BATTERY, QObject::tr("Battery under voltage")},
        {FAULT_DEVICE_TAMPER, QObject::tr("Host prevent apart")},
        {FAULT_TELEPHONE_OFFLINE, QObject::tr("Line got disconnected")},
        {FAULT_RS485_ABNORMAL, QObject::tr("485 Abnormal")},
        {FAULT_NETWORK, QObject::tr("Network fault")},
        {FAULT_WIRELESS, QObject::tr("Wireless exception")},
        {FAULT_EXPANSION_BUS, QObject::tr("Expansion Bus exception")},
        {FAULT_HARDDISK, QObject::tr("HDD exception")},
        {FAULT_FPGA, QObject::tr("FPGA fault")},
        {FAULT_SENSOR, QObject::tr("Sensor fault")},
    });
    FillAlarmNames(m_globalSirenOnEvents, {
        {GLOBAL_SIREN_ON_DEVICE_TAMPER, QObject::tr("Host Tamper")},
        {GLOBAL_SIREN_ON_KEYPAD_EMERGENCY, QObject::tr("Overall Keypad Emergency Alarm")},
    });
    FillAlarmNames(m_subsystemSirenOnEvents, {
        {SUBSYSTEM_SIREN_ON_EMERGENCY, QObject::tr("Emergency")},
        {SUBSYSTEM_SIREN_ON_ARM, QObject::tr("Arming")},
        {SUBSYSTEM_SIREN_ON_DISARM, QObject::tr("Disarming")},
    });
    // clang-format on
}

// Takes the table from the caller, so the value must be of that table's kind: the int alone does
// not tell which. The result refers to the map's own entry or to `m_empty` and costs no copy.
const QString& CAlarmDeviceNameResource::getNameOf(const std::map<int, QString>& table, int value) const {
    // `find` leaves the table alone, where `operator[]` would add an empty row for each unknown
    // value and could not be used on a const map.
    const auto found = table.find(value);
    return found != table.end() ? found->second : m_empty;
}

// The overload is chosen by the argument's enum type, and a plain int matches none. A caller with
// a raw number must first cast it to the right enum, and that cast decides which table is
// searched.
const QString& CAlarmDeviceNameResource::NameOf(tagDETECTOR_TYPE value) const {
    return getNameOf(m_detectorTypes, value);
}

const QString& CAlarmDeviceNameResource::NameOf(EnumDefenceType value) const {
    return getNameOf(m_defenceTypes, value);
}

const QString& CAlarmDeviceNameResource::NameOf(EnumDefenceModuleType value) const {
    return getNameOf(m_defenceModuleTypes, value);
}

const QString& CAlarmDeviceNameResource::NameOf(EnumTriggerModuleType value) const {
    return getNameOf(m_triggerModuleTypes, value);
}

const QString& CAlarmDeviceNameResource::NameOf(EnumSubsystemEventType value) const {
    return getNameOf(m_subsystemEventTypes, value);
}

const QString& CAlarmDeviceNameResource::NameOf(EnumOverallEventType value) const {
    return getNameOf(m_overallEventTypes, value);
}

// Works on the values of `SensorTypeTokens` directly: the word "gas" leads to SENSOR_TYPE_GAS and
// from there to "Gas".
const QString& CAlarmDeviceNameResource::NameOf(tagSENSOR_TYPE value) const { return getNameOf(m_sensorTypes, value); }

const QString& CAlarmDeviceNameResource::NameOf(EnumSensorAlarmMode value) const {
    return getNameOf(m_sensorAlarmModes, value);
}

// Faults and overall events are different enums, so the same condition must be looked up by the
// type it was reported as.
const QString& CAlarmDeviceNameResource::NameOf(EnumFaultType value) const { return getNameOf(m_faultTypes, value); }

const QString& CAlarmDeviceNameResource::NameOf(GlobalSirenTriggerOnEvent value) const {
    return getNameOf(m_globalSirenOnEvents, value);
}

const QString& CAlarmDeviceNameResource::NameOf(GlobalSirenTriggerOffEvent value) const {
    return getNameOf(m_globalSirenOffEvents, value);
}

// Looks in the subsystem's own table; the panel-wide siren events have another enum and table, so
// equal numbers do not mix.
const QString& CAlarmDeviceNameResource::NameOf(SubSystemTriggerOnEvent value) const {
    return getNameOf(m_subsystemSirenOnEvents, value);
}

const QString& CAlarmDeviceNameResource::NameOf(SubSystemTriggerOffEvent value) const {
    return getNameOf(m_subsystemSirenOffEvents, value);
}

}  // namespace YKConfig

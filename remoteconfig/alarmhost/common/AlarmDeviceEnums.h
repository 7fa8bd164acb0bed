#ifndef YK_CONFIG_ALARMHOST_COMMON_ALARMDEVICEENUMS_H
#define YK_CONFIG_ALARMHOST_COMMON_ALARMDEVICEENUMS_H

// The values an alarm panel puts into its records and that its capability
// words stand for, one enumeration per kind. The numbers are the panel's:
// they travel in record bytes and event mask bits, so none may change. Each
// is held in an int, so that any number a panel sends, one no table names
// among them, is still a value of its type.

namespace YKConfig {

// A zone's detector (16 bits of the zone record).
enum tagDETECTOR_TYPE : int {
    DETECTOR_PANIC_BUTTON = 0,
    DETECTOR_MAGNETIC_CONTACT = 1,
    DETECTOR_SMOKE = 2,
    DETECTOR_ACTIVE_INFRARED = 3,
    DETECTOR_PASSIVE_INFRARED = 4,
    DETECTOR_GLASS_BREAK = 5,
    DETECTOR_VIBRATION = 6,
    DETECTOR_DUAL_TECHNOLOGY_PIR = 7,
    DETECTOR_TRIPLE_TECHNOLOGY_PIR = 8,
    DETECTOR_HUMIDITY = 9,
    DETECTOR_TEMPERATURE = 10,
    DETECTOR_COMBUSTIBLE_GAS = 11,
    DETECTOR_DYNAMIC_SWITCH = 12,
    DETECTOR_CONTROL_SWITCH = 13,
    // The panel marks "other" with the field's highest value.
    DETECTOR_OTHER = 0xFFFF,
};

// A zone's type.
enum EnumDefenceType : int {
    DEFENCE_INSTANT = 0,
    DEFENCE_24HOUR_AUDIBLE = 1,
    DEFENCE_DELAY = 2,
    DEFENCE_INTERIOR_WITH_DELAY = 3,
    DEFENCE_KEYSWITCH = 4,
    DEFENCE_SUPERVISED_FIRE = 5,
    DEFENCE_PERIMETER = 6,
    DEFENCE_24HOUR_SILENT = 7,
    DEFENCE_DISABLED = 255,
};

// The module a zone sits on.
enum EnumDefenceModuleType : int {
    DEFENCE_MODULE_LOCAL = 1,
    DEFENCE_MODULE_SINGLE = 2,
    DEFENCE_MODULE_DOUBLE = 3,
    DEFENCE_MODULE_EIGHT = 4,
    DEFENCE_MODULE_EIGHT_SENSOR = 5,
    DEFENCE_MODULE_SINGLE_TRIGGER = 6,
};

// The module a trigger sits on.
enum EnumTriggerModuleType : int {
    TRIGGER_MODULE_LOCAL = 1,
    TRIGGER_MODULE_FOUR_CHANNELS = 2,
    TRIGGER_MODULE_EIGHT_CHANNELS = 3,
    TRIGGER_MODULE_SINGLE_ZONE = 4,
    TRIGGER_MODULE_32_CHANNELS = 5,
};

// The subsystem events that switch a trigger (bit k: value k).
enum EnumSubsystemEventType : int {
    SUBSYSTEM_EVENT_ENTER_DELAY = 0,
    SUBSYSTEM_EVENT_EXIT_DELAY = 1,
    SUBSYSTEM_EVENT_ARM = 2,
    SUBSYSTEM_EVENT_DISARM = 3,
    SUBSYSTEM_EVENT_ALARM = 4,
    SUBSYSTEM_EVENT_CLEAR_ALARM = 5,
    SUBSYSTEM_EVENT_ALARM_RESTORE = 6,
};

// The panel-wide events that switch a trigger (bit k: value k).
enum EnumOverallEventType : int {
    OVERALL_EVENT_AC_OUTAGE = 0,
    OVERALL_EVENT_LOW_BATTERY = 1,
    OVERALL_EVENT_TELEPHONE_OFFLINE = 2,
    OVERALL_EVENT_NETWORK_ABNORMAL = 3,
    OVERALL_EVENT_WIRELESS_ABNORMAL = 4,
    OVERALL_EVENT_HARDDISK_FAULT = 5,
};

// An analog sensor's kind.
enum tagSENSOR_TYPE : int {
    SENSOR_TYPE_NONE = 0,
    SENSOR_TYPE_TEMPERATURE = 1,
    SENSOR_TYPE_HUMIDITY = 2,
    SENSOR_TYPE_WIND_SPEED = 3,
    SENSOR_TYPE_GAS = 4,
    SENSOR_TYPE_AC_VOLTAGE = 5,
    SENSOR_TYPE_AC_CURRENT = 6,
    SENSOR_TYPE_DC_VOLTAGE = 7,
    SENSOR_TYPE_DC_CURRENT = 8,
    SENSOR_TYPE_WATER_PRESSURE = 9,
    SENSOR_TYPE_PRESSURE_TRANSMITTER = 10,
    SENSOR_TYPE_FLOW_TRANSMITTER = 11,
    SENSOR_TYPE_WATER_LEAKAGE = 12,
    SENSOR_TYPE_INTEGRATED_TEMPERATURE = 13,
    SENSOR_TYPE_ISOLATION_TEMPERATURE = 14,
    SENSOR_TYPE_RESIDUAL_CHLORINE = 15,
    SENSOR_TYPE_UNDEFINED = 255,
};

// Which of a sensor's four limits alarm upwards: bits 3 to 0 stand for
// limits 1 to 4, a set bit for "up"; the panel knows only these five.
enum EnumSensorAlarmMode : int {
    SENSOR_ALARM_MODE_DDDD = 0,
    SENSOR_ALARM_MODE_UDDD = 8,
    SENSOR_ALARM_MODE_UUDD = 12,
    SENSOR_ALARM_MODE_UUUD = 14,
    SENSOR_ALARM_MODE_UUUU = 15,
};

// A panel fault.
enum EnumFaultType : int {
    FAULT_AC_OUTAGE = 0,
    FAULT_LOW_BATTERY = 1,
    FAULT_DEVICE_TAMPER = 2,
    FAULT_TELEPHONE_OFFLINE = 3,
    FAULT_RS485_ABNORMAL = 4,
    FAULT_NETWORK = 5,
    FAULT_WIRELESS = 6,
    FAULT_EXPANSION_BUS = 7,
    FAULT_HARDDISK = 8,
    FAULT_FPGA = 9,
    FAULT_SENSOR = 10,
};

// The panel-wide events that switch a siren on (bit k: value k).
enum GlobalSirenTriggerOnEvent : int {
    GLOBAL_SIREN_ON_DEVICE_TAMPER = 0,
    GLOBAL_SIREN_ON_KEYPAD_EMERGENCY = 1,
};

// The panel-wide events that switch a siren off: the panel offers none.
enum GlobalSirenTriggerOffEvent : int {};

// The subsystem events that switch a siren on (bit k: value k).
enum SubSystemTriggerOnEvent : int {
    SUBSYSTEM_SIREN_ON_EMERGENCY = 0,
    SUBSYSTEM_SIREN_ON_ARM = 1,
    SUBSYSTEM_SIREN_ON_DISARM = 2,
};

// The subsystem events that switch a siren off: the panel offers none.
enum SubSystemTriggerOffEvent : int {};

}  // namespace YKConfig

#endif

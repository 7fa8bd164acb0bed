/*
 * Network device SDK: alarm panel records, their configuration commands and
 * the panel's own calls (zone sets, outputs, sirens, gateways, subsystems,
 * external device lists, battery).
 *
 * Points are counted as the panel counts them: zones and triggers from 0,
 * sirens, analog sensors, gateways, subsystems and RS-485 ports from 1; an
 * RS-485 slot goes out as (port << 16) | slot. Every record begins with its
 * own size. Name fields are 32 bytes of the panel's code page, zero-padded
 * and unterminated when full. The records whose pages lay out their fields
 * themselves are a size word and reserved bytes here.
 */
#ifndef XRNETSDK_NETSDKALARMHOST_H
#define XRNETSDK_NETSDKALARMHOST_H

#include <stddef.h>

#include "NetSdkDevice.h"
#include "NetSdkDeviceSettings.h"
#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- configuration commands: whole panel (channel -1 or 0, ignored) ---- */
#define NET_DVR_GET_ALARMHOST_ENABLECFG 1193 /* NET_DVR_ALARMHOST_ENABLECFG, 172 */
#define NET_DVR_SET_ALARMHOST_ENABLECFG 1192
#define NET_DVR_GET_ALARMHOSTDIALCFG 1198 /* NET_DVR_ALARMHOSTDIALCFG, 476 */
#define NET_DVR_SET_ALARMHOSTDIALCFG 1199
#define NET_DVR_GET_ALARMHOST_WIRELESS_NETWORK_CFG 2005 /* NET_DVR_ALARMHOST_WIRELESS_NETWORK_CFG, 1344 */
#define NET_DVR_SET_ALARMHOST_WIRELESS_NETWORK_CFG 2006
#define NET_DVR_GET_ALARMHOST_NETCFG 2007 /* NET_DVR_ALARMHOST_NETCFG, 1060 */
#define NET_DVR_SET_ALARMHOST_NETCFG 2008
#define NET_DVR_GET_LED_SCREEN_CFG 2009 /* NET_DVR_LED_SCREEN_CFG, 112 */
#define NET_DVR_SET_LED_SCREEN_CFG 2010
#define NET_DVR_GET_LED_CONTENT_CFG 2011 /* NET_DVR_LED_CONTENT_CFG, 552 */
#define NET_DVR_SET_LED_CONTENT_CFG 2012
#define NET_DVR_GET_LED_TIMER_SWITCH 2015 /* NET_DVR_LED_SWITCH_TIME, 128 */
#define NET_DVR_SET_LED_TIMER_SWITCH 2016
#define NET_DVR_GET_LED_BRIGHTNESS 2018 /* NET_DVR_LED_BRIGHTNESS_STEP, 104 */
#define NET_DVR_SET_LED_BRIGHTNESS 2019
#define NET_DVR_LED_CHECKTIME 2020       /* NET_DVR_TIME_EX, 8, write only, no size word */
#define NET_DVR_GET_AUDIO_ASSOCIATE 2021 /* KELO_ALARMHOST_AUDIO_ASSOCIATE_CFG, 660 */
#define NET_DVR_SET_AUDIO_ASSOCIATE 2022
#define NET_DVR_GET_LED_STATUS 2023            /* NET_DVR_LED_STATUS, 68, read only */
#define NET_DVR_GET_ALARMHOST_PRINTER_CFG 2032 /* NET_DVR_ALARMHOST_PRINTER_CFG, 276 */
#define NET_DVR_SET_ALARMHOST_PRINTER_CFG 2033
#define NET_DVR_GET_ALARMHOST_FAULT_CFG 2039 /* NET_DVR_ALARMHOST_FAULT_CFG, 336 */
#define NET_DVR_SET_ALARMHOST_FAULT_CFG 2040
#define NET_DVR_GET_SAFETYCABIN_WORK_MODE 2044 /* NET_DVR_SAFETYCABIN_WORK_MODE, 20 */
#define NET_DVR_SET_SAFETYCABIN_WORK_MODE 2045
#define NET_DVR_GET_SAFETYCABIN_PERSON_SIGNAL_CFG 2046 /* NET_DVR_SAFETYCABIN_PERSON_SIGNAL_CFG, 44 */
#define NET_DVR_SET_SAFETYCABIN_PERSON_SIGNAL_CFG 2047
#define NET_DVR_GET_OUTPUT_SCHEDULE_RULECFG 2068 /* NET_DVR_OUTPUT_SCHEDULE_RULECFG, 1284 */
#define NET_DVR_SET_OUTPUT_SCHEDULE_RULECFG 2069

/* ---- configuration commands: one point (channel numbering above) ---- */
#define NET_DVR_SET_SENSOR_CFG 1180 /* NET_DVR_SENSOR_INFO, 188, sensor */
#define NET_DVR_GET_SENSOR_CFG 1181
#define NET_DVR_SET_ALARMIN_PARAM 1182 /* NET_DVR_ALARMIN_PARAM, 728, zone */
#define NET_DVR_GET_ALARMIN_PARAM 1183
#define NET_DVR_SET_ALARMOUT_PARAM 1184 /* NET_DVR_ALARMOUT_PARAM, 612, trigger */
#define NET_DVR_GET_ALARMOUT_PARAM 1185
#define NET_DVR_SET_SIREN_PARAM 1186 /* NET_DVR_SIREN_PARAM, 620, siren */
#define NET_DVR_GET_SIREN_PARAM 1187
#define NET_DVR_SET_ALARM_RS485CFG 1188 /* NET_DVR_ALARM_RS485CFG, 88, RS-485 port */
#define NET_DVR_GET_ALARM_RS485CFG 1189
#define NET_DVR_GET_ALARMHOST_OTHER_STATUS 1191 /* NET_DVR_ALARMHOST_OTHER_STATUS, 104, read only */
#define NET_DVR_GET_GATEWAY_CFG 1196            /* NET_DVR_GATEWAY_CFG, 72, gateway */
#define NET_DVR_SET_GATEWAY_CFG 1197
#define NET_DVR_GET_ALARMHOSTSUBSYSTEM_CFG 2001 /* NET_DVR_ALARMSUBSYSTEMPARAM, 664, subsystem */
#define NET_DVR_SET_ALARMHOSTSUBSYSTEM_CFG 2002
#define NET_DVR_GET_SUBSYSTEM_PARAM_EX 2030 /* NET_DVR_SUBSYSTEM_PARAM_EX, 848, subsystem */
#define NET_DVR_SET_SUBSYSTEM_PARAM_EX 2031
#define NET_DVR_GET_ALARMHOST_ZONE_LIST_IN_SUBSYSTEM 2034 /* session: NET_DVR_ZONE_LIST_COND in */
#define NET_DVR_GET_ALARMHOST_TRIGGER_LIST 2035           /* session: NET_DVR_ALARMOUT_PARAM items */
#define NET_DVR_GET_TRIGGER_EVENT 2037                    /* NET_DVR_TRIGGER_EVENT, 396, trigger */
#define NET_DVR_SET_TRIGGER_EVENT 2038
#define NET_DVR_GET_ALARMHOST_MODULE_CFG 2048 /* NET_DVR_ALARMHOST_MODULE_CFG, 260, module address, read only */
#define NET_DVR_GET_ALARMHOST_EXTERNAL_DEVICE_STATE 2050       /* status: NET_DVR_ALARMHOST_EXTERNAL_DEVICE_STATE */
#define NET_DVR_SET_ALARMHOST_EXTERNAL_DEVICE_LIMIT_VALUE 2051 /* 140, (port << 16) | slot */
#define NET_DVR_GET_ALARMHOST_EXTERNAL_DEVICE_LIMIT_VALUE 2052
#define NET_DVR_GET_ALARMHOST_SENSOR_JOINT_CFG 2053 /* NET_DVR_ALARMHOST_SENSOR_JOINT_CFG, 652, sensor */
#define NET_DVR_SET_ALARMHOST_SENSOR_JOINT_CFG 2054
#define NET_DVR_SET_ALARMHOST_RS485_SLOT_CFG 2055 /* NET_DVR_ALARMHOST_RS485_SLOT_CFG, 104, (port << 16) | slot */
#define NET_DVR_GET_ALARMHOST_RS485_SLOT_CFG 2056
#define NET_DVR_GET_ALARMHOST_VARIABLE_LIST 2057   /* session: NET_DVR_ALARM_VARIABLE_CFG items */
#define NET_DVR_SEARCH_ALARMHOST_HISTORY_DATA 2060 /* session: NET_DVR_HISTORY_DATA items */
#define NET_DVR_GET_ALARMHOST_MAIN_STATUS_V40 2072 /* NET_DVR_ALARMHOST_MAIN_STATUS_V40, 4132, read only */
#define NET_DVR_GET_ALARMHOST_ABILITY 1280         /* NET_DVR_GetDeviceAbility: NET_DVR_ALARMHOST_ABILITY, 220 */

#define NET_DVR_ALARMHOST_MAX_ZONES 512
#define NET_DVR_ALARMHOST_MAX_TRIGGERS 512
#define NET_DVR_ALARMHOST_MAX_SIRENS 8
#define NET_DVR_ALARMHOST_MAX_SUBSYSTEMS 32
#define NET_DVR_ALARMHOST_MAX_GATEWAYS 8
#define NET_DVR_ALARMHOST_LIST_ENTRIES 256

/* Operating the panel (NET_DVR_RemoteControl): a subsystem's arm, bypass,
 * end of bypass and fault alarm take a NET_DVR_ALARMHOST_SUBSYSTEM_CONTROL;
 * the overall fault alarm takes no block. */
#define NET_DVR_CLOSE_SUBSYSTEM_FAULT_ALARM 2027
#define NET_DVR_SET_SUBSYSTEM_BYPASS 2028
#define NET_DVR_CANCEL_SUBSYSTEM_BYPASS 2029
#define NET_DVR_ARM_ALARMHOST_SUBSYSTEM 2036
#define NET_DVR_CLOSE_ALARMHOST_OVERALL_FAULT_ALARM 2043
/* The panel's LED screen: on, off and brightness, each with a
 * NET_DVR_LED_CONTROL block. */
#define NET_DVR_TURNON_LED 2013
#define NET_DVR_TURNOFF_LED 2014
#define NET_DVR_LED_BRIGHTNESS_ADJUST 2017
#define NET_DVR_LED_SWITCH_ENTRIES 6
#define NET_DVR_LED_BRIGHTNESS_SEGMENTS 96
/* The siren control type of NET_DVR_AlarmHostAssistantControl. */
#define NET_DVR_ALARMHOST_ASSISTANT_SIREN 4

#pragma pack(push, 1)

/* A zone (1182/1183). */
typedef struct tagNET_DVR_ALARMIN_PARAM {
    DWORD dwSize;
    BYTE byName[32];
    WORD wDetectorType; /* tagDETECTOR_TYPE */
    BYTE byType;        /* EnumDefenceType */
    BYTE byUploadAlarmRecoveryReport;
    DWORD dwParam; /* delay, seconds */
    BYTE byRes1[112];
    BYTE byAssociateAlarmOut[NET_DVR_ALARMHOST_MAX_TRIGGERS]; /* byte i: trigger i linked */
    BYTE byAssociateSirenOut[NET_DVR_ALARMHOST_MAX_SIRENS];   /* byte i: siren i + 1 linked */
    BYTE bySensitivityParam;
    BYTE byArrayBypass;
    BYTE bySubSystemNo;  /* 0: in no subsystem */
    BYTE byModuleStatus; /* 1 online, 2 offline */
    WORD wModuleAddress; /* 0xFFFF: none */
    BYTE byModuleChan;   /* 255: none */
    BYTE byModuleType;   /* EnumDefenceModuleType */
    WORD wZoneIndex;     /* the zone's number as the panel reports it */
    BYTE byRes2[42];
} NET_DVR_ALARMIN_PARAM, *LPNET_DVR_ALARMIN_PARAM;

/* A trigger, an alarm output of the panel (1184/1185). */
typedef struct tagNET_DVR_ALARMOUT_PARAM {
    DWORD dwSize;
    BYTE byName[32];
    WORD wDelay; /* output delay, seconds */
    WORD wTriggerIndex;
    BYTE byRes1[512];
    BYTE byModuleType; /* EnumTriggerModuleType */
    BYTE byModuleStatus;
    WORD wModuleAddress;
    BYTE byModuleChan;
    BYTE byRes2[55];
} NET_DVR_ALARMOUT_PARAM, *LPNET_DVR_ALARMOUT_PARAM;

/* The events that switch a trigger on and off (2037/2038); bit k of a mask
 * is the event of value k, the subsystem entries by subsystem number - 1. */
typedef struct tagNET_DVR_TRIGGER_EVENT {
    DWORD dwSize;
    DWORD dwOverallEventJointTriggerOn;
    DWORD dwOverallEventJointTriggerOff;
    DWORD dwSubSystemEventJointTriggerOn[NET_DVR_ALARMHOST_MAX_SUBSYSTEMS];
    DWORD dwSubSystemEventJointTriggerOff[NET_DVR_ALARMHOST_MAX_SUBSYSTEMS];
    BYTE byRes[128];
} NET_DVR_TRIGGER_EVENT, *LPNET_DVR_TRIGGER_EVENT;

/* A siren (1186/1187); the events that switch it on, overall and for each
 * subsystem from 1 (entry s - 1). */
typedef struct tagNET_DVR_SIREN_PARAM {
    DWORD dwSize;
    BYTE byName[32];
    WORD wDelay;
    BYTE byRes1[2];
    DWORD dwOverallEventJointSirenOn;
    DWORD dwSubSystemEventJointSirenOn[NET_DVR_ALARMHOST_MAX_SUBSYSTEMS];
    BYTE byRes2[448];
} NET_DVR_SIREN_PARAM, *LPNET_DVR_SIREN_PARAM;

/* The panel's enable switches (1192/1193); byte p of the siren switches
 * stands for siren p + 1. */
typedef struct tagNET_DVR_ALARMHOST_ENABLECFG {
    DWORD dwSize;
    BYTE byRes1[96];
    BYTE bySirenEnable[NET_DVR_ALARMHOST_MAX_SIRENS];
    BYTE byRes2[64];
} NET_DVR_ALARMHOST_ENABLECFG, *LPNET_DVR_ALARMHOST_ENABLECFG;

/* An analog sensor (1180/1181). */
typedef struct tagNET_DVR_SENSOR_INFO {
    DWORD dwSize;
    BYTE byName[32];
    BYTE byEnable;
    BYTE byValid;
    BYTE byType;      /* tagSENSOR_TYPE */
    BYTE byAlarmMode; /* EnumSensorAlarmMode */
    float fMeasureHigh;
    float fMeasureLow;
    float fAlarm1;
    float fAlarm2;
    float fAlarm3;
    float fAlarm4;
    BYTE byRes1[4];
    float fSensitive;      /* a fraction */
    BYTE bySensorStandard; /* 0 4~20mA, 1 0~5V */
    BYTE byRes2[115];
} NET_DVR_SENSOR_INFO, *LPNET_DVR_SENSOR_INFO;

/* What an analog sensor's alarm drives (2053/2054). */
typedef struct tagNET_DVR_ALARMHOST_SENSOR_JOINT_CFG {
    DWORD dwSize;
    BYTE bySensorJointAlarmOut[NET_DVR_ALARMHOST_MAX_TRIGGERS];
    BYTE bySensorJointSiren[NET_DVR_ALARMHOST_MAX_SIRENS];
    BYTE bySensorAlarmTypeJointAlarmOut[64];
    BYTE bySensorAlarmTypeJointSiren[NET_DVR_ALARMHOST_MAX_SIRENS];
    BYTE byRes[56];
} NET_DVR_ALARMHOST_SENSOR_JOINT_CFG, *LPNET_DVR_ALARMHOST_SENSOR_JOINT_CFG;

/* A subsystem (2001/2002). */
typedef struct tagNET_DVR_ALARMSUBSYSTEMPARAM {
    DWORD dwSize;
    WORD wEnterDelay;
    WORD wExitDelay;
    BYTE byHostageReport;
    BYTE bySubsystemEnable;
    BYTE byKeyToneOfArmOrDisarm;
    BYTE byKeyToneOfManualTestReport;
    WORD wDelayTime; /* siren delay */
    BYTE byRes1;
    BYTE byPublicAttributeEnable;
    DWORD dwJointSubSystem; /* bit i: subsystem i + 1 */
    BYTE byRes2[16];
    BYTE byKeyZoneArm;
    BYTE byKeyZoneArmReport;
    BYTE byKeyZoneDisarm;
    BYTE byKeyZoneDisarmReport;
    BYTE byRes3[624];
} NET_DVR_ALARMSUBSYSTEMPARAM, *LPNET_DVR_ALARMSUBSYSTEMPARAM;

/* A subsystem's members (2030/2031): bit i of a mask stands for element
 * i + 1, the zones by index + 1. */
typedef struct tagNET_DVR_SUBSYSTEM_PARAM_EX {
    DWORD dwSize;
    BYTE byRes1[228];
    BYTE byJointZone[NET_DVR_ALARMHOST_MAX_ZONES / 8];
    BYTE byJointKeyboard[8];
    BYTE byJointOpetaterUser[32];
    BYTE byRes2[512];
} NET_DVR_SUBSYSTEM_PARAM_EX, *LPNET_DVR_SUBSYSTEM_PARAM_EX;

/* One time segment of an output schedule rule; 1 switches the outputs on. */
typedef struct tagNET_DVR_OUTPUT_SCHEDULE {
    BYTE byStartHour;
    BYTE byStartMinute;
    BYTE byEndHour;
    BYTE byEndMinute;
    BYTE byState;
    BYTE byRes[11];
} NET_DVR_OUTPUT_SCHEDULE, *LPNET_DVR_OUTPUT_SCHEDULE;

typedef struct tagNET_DVR_ONE_OUTPUT_SCHEDULE_RULE {
    BYTE byEnable;
    BYTE byRes1[3];
    BYTE byStartMonth;
    BYTE byStartDay;
    BYTE byEndMonth;
    BYTE byEndDay;
    NET_DVR_OUTPUT_SCHEDULE struOutputSchedule[9];
} NET_DVR_ONE_OUTPUT_SCHEDULE_RULE, *LPNET_DVR_ONE_OUTPUT_SCHEDULE_RULE;

/* The output schedule rules (2068/2069). */
typedef struct tagNET_DVR_OUTPUT_SCHEDULE_RULECFG {
    DWORD dwSize;
    NET_DVR_ONE_OUTPUT_SCHEDULE_RULE struOutputRule[8];
    BYTE byRes[64];
} NET_DVR_OUTPUT_SCHEDULE_RULECFG, *LPNET_DVR_OUTPUT_SCHEDULE_RULECFG;

/* A safety cabin's work mode (2044/2045): 0 nobody-doorOpen, 1 nobody-doorLocked. */
typedef struct tagNET_DVR_SAFETYCABIN_WORK_MODE {
    DWORD dwSize;
    BYTE byWorkMode;
    BYTE byRes[15];
} NET_DVR_SAFETYCABIN_WORK_MODE, *LPNET_DVR_SAFETYCABIN_WORK_MODE;

/* How a safety cabin senses a person (2046/2047). */
typedef struct tagNET_DVR_SAFETYCABIN_PERSON_SIGNAL_CFG {
    DWORD dwSize;
    BYTE bySensorType; /* 0 infrared-shooting, 1 curtain-sensor */
    BYTE bySensitivity;
    BYTE byUseTimeOut; /* minutes */
    BYTE byRes1;
    WORD wCurtainDelayTime;    /* seconds */
    WORD wCurtainResponseTime; /* seconds */
    BYTE byRes2[32];
} NET_DVR_SAFETYCABIN_PERSON_SIGNAL_CFG, *LPNET_DVR_SAFETYCABIN_PERSON_SIGNAL_CFG;

/* An expansion module by its address (2048, read only). */
typedef struct tagNET_DVR_ALARMHOST_MODULE_CFG {
    DWORD dwSize;
    BYTE byRes1;
    BYTE byZoneType;    /* EnumDefenceModuleType, 0 for none */
    BYTE byTriggerType; /* EnumTriggerModuleType, 0 for none */
    BYTE byRes2[253];
} NET_DVR_ALARMHOST_MODULE_CFG, *LPNET_DVR_ALARMHOST_MODULE_CFG;

/* A gateway, a door of the panel (1196/1197). */
typedef struct tagNET_DVR_GATEWAY_CFG {
    DWORD dwSize;
    BYTE byName[32];     /* device code page, NUL-padded; a full name has no terminator */
    BYTE byEnable;       /* 1 yes, 0 no */
    BYTE byLocalEnable;  /* 1 yes, 0 no */
    WORD wDelayTime;     /* opening delay, seconds */
    BYTE byLockWorkMode; /* 0 setup enabled, 1 interrupt enabled */
    BYTE byRes[31];
} NET_DVR_GATEWAY_CFG, *LPNET_DVR_GATEWAY_CFG;

/* What the panel's points are doing now (2072): one byte per zone, trigger
 * or subsystem. */
typedef struct tagNET_DVR_ALARMHOST_MAIN_STATUS_V40 {
    DWORD dwSize;
    BYTE bySetupAlarmStatus[NET_DVR_ALARMHOST_MAX_ZONES];
    BYTE byAlarmInStatus[NET_DVR_ALARMHOST_MAX_ZONES];
    BYTE byAlarmOutStatus[NET_DVR_ALARMHOST_MAX_TRIGGERS];
    BYTE byBypassStatus[NET_DVR_ALARMHOST_MAX_ZONES];
    BYTE bySubSystemGuardStatus[NET_DVR_ALARMHOST_MAX_SUBSYSTEMS];
    BYTE byAlarmInFaultStatus[NET_DVR_ALARMHOST_MAX_ZONES];
    BYTE byAlarmInMemoryStatus[NET_DVR_ALARMHOST_MAX_ZONES];
    BYTE byRes[1024];
} NET_DVR_ALARMHOST_MAIN_STATUS_V40, *LPNET_DVR_ALARMHOST_MAIN_STATUS_V40;

/* The sirens' state and the rest of the panel's status (1191). */
typedef struct tagNET_DVR_ALARMHOST_OTHER_STATUS {
    DWORD dwSize;
    BYTE bySirenStatus[NET_DVR_ALARMHOST_MAX_SIRENS];
    BYTE byRes[92];
} NET_DVR_ALARMHOST_OTHER_STATUS, *LPNET_DVR_ALARMHOST_OTHER_STATUS;

/* The panel's binary ability (ability type 1280). */
typedef struct tagNET_DVR_ALARMHOST_ABILITY {
    DWORD dwSize;
    WORD wTotalAlarmInNum; /* switch inputs */
    BYTE byRes1[18];
    WORD wTotalSensorNum;
    BYTE byRes2[46];
    BYTE byDevType; /* compared with 0 only */
    BYTE byRes3[23];
    BYTE byTotalRs485Slot;
    BYTE byRes4[123];
} NET_DVR_ALARMHOST_ABILITY, *LPNET_DVR_ALARMHOST_ABILITY;

/* One entry of the external device type or protocol list. */
typedef struct tagNET_DVR_DEVICE_LIST_ENTRY {
    DWORD dwValue;
    BYTE byName[16];
} NET_DVR_DEVICE_LIST_ENTRY, *LPNET_DVR_DEVICE_LIST_ENTRY;

/* The RS-485 external device types the panel knows, and the protocols of one
 * type: a count and that many entries. */
typedef struct tagNET_DVR_DEVICE_TYPE_LIST {
    DWORD dwSize;
    DWORD dwTypeNum;
    NET_DVR_DEVICE_LIST_ENTRY struDeviceType[NET_DVR_ALARMHOST_LIST_ENTRIES];
    BYTE byRes[12];
} NET_DVR_DEVICE_TYPE_LIST, *LPNET_DVR_DEVICE_TYPE_LIST;

typedef struct tagNET_DVR_DEVICE_PROTO_LIST {
    DWORD dwSize;
    DWORD dwProtoNum;
    NET_DVR_DEVICE_LIST_ENTRY struProtoType[NET_DVR_ALARMHOST_LIST_ENTRIES];
    BYTE byRes[12];
} NET_DVR_DEVICE_PROTO_LIST, *LPNET_DVR_DEVICE_PROTO_LIST;

/* The readings of an RS-485 external device, by phase: signed, most in
 * tenths (power in whole units, load and power factors in hundredths). The
 * last word of the current, frequency and load-factor groups is unused. */
typedef struct tagNET_DVR_VOLTAGE {
    int iPhaseAVol;
    int iPhaseBVol;
    int iPhaseCVol;
    int iAveragePhaseVol;
} NET_DVR_VOLTAGE, *LPNET_DVR_VOLTAGE;

typedef struct tagNET_DVR_CURRENT {
    int iPhaseACurrent;
    int iPhaseBCurrent;
    int iPhaseCCurrent;
    BYTE byRes[4];
} NET_DVR_CURRENT, *LPNET_DVR_CURRENT;

typedef struct tagNET_DVR_FREQUENCY {
    int iPhaseAFrequency;
    int iPhaseBFrequency;
    int iPhaseCFrequency;
    BYTE byRes[4];
} NET_DVR_FREQUENCY, *LPNET_DVR_FREQUENCY;

typedef struct tagNET_DVR_POWER {
    int iPhaseAPower;
    int iPhaseBPower;
    int iPhaseCPower;
    int iSystemTotalPower;
} NET_DVR_POWER, *LPNET_DVR_POWER;

typedef struct tagNET_DVR_LOAD_FACTOR {
    int iPhaseALoadFactor;
    int iPhaseBLoadFactor;
    int iPhaseCLoadFactor;
    BYTE byRes[4];
} NET_DVR_LOAD_FACTOR, *LPNET_DVR_LOAD_FACTOR;

typedef struct _tagNET_DVR_LINE_VOLTAGE {
    int iABLineVoltage;
    int iBCLineVoltage;
    int iCALineVoltage;
    int iAverageLineVoltage;
} NET_DVR_LINE_VOLTAGE, *LPNET_DVR_LINE_VOLTAGE;

typedef struct tagNET_DVR_POWER_FACTOR {
    int iPhaseAPowerFactor;
    int iPhaseBPowerFactor;
    int iPhaseCPowerFactor;
    int iSystemTotalFactor;
} NET_DVR_POWER_FACTOR, *LPNET_DVR_POWER_FACTOR;

/* The device part of the external device state, one layout per device type;
 * the run states are 1 normal, 2 abnormal (an air conditioner: 2 shut down). */
typedef struct tagNET_DVR_EXTERNAL_UPS_STATE {
    NET_DVR_VOLTAGE struInputVoltage;
    NET_DVR_VOLTAGE struBypassVoltage;
    NET_DVR_VOLTAGE struOutputVoltage;
    int iRectifierVoltage;
    int iInverterVoltage;
    NET_DVR_CURRENT struInputCurrent;
    NET_DVR_CURRENT struBypassCurrent;
    NET_DVR_CURRENT struOutputCurrent;
    int iInverterCurrent;
    NET_DVR_FREQUENCY struInputFrequency;
    NET_DVR_FREQUENCY struBypassFrequency;
    NET_DVR_FREQUENCY struOutputFrequency;
    int iInverterFrequency;
    NET_DVR_POWER struInputPower;
    NET_DVR_POWER struBypassPower;
    NET_DVR_POWER struOutputPower;
    NET_DVR_POWER struComplexPower;
    int iNormalPower;
    int iPowerFactor;
    NET_DVR_LOAD_FACTOR struBatteryLoadFactor;
    int iBatteryEstimatedTime; /* minutes */
    int iBatteryTemperature;
    int iBatteryVoltage;
    BYTE byRectifierState;
    BYTE byInverterState;
    BYTE byChargeState;
    BYTE byBatteryState;
    BYTE byAutoBypassState;
    BYTE byRes[279];
} NET_DVR_EXTERNAL_UPS_STATE;

typedef struct tagNET_DVR_EXTERNAL_SWITCH_POWER_STATE {
    NET_DVR_VOLTAGE struACVoltage;
    int iDCConvertVoltage;
    NET_DVR_CURRENT struACCurrent;
    int iTotalCurrent;
    int iBatteryTemperature[2];
    int iBatteryCurrent[4];
    int iBatteryTestVoltage;
    int iRectifierOutputVoltage;
    int iRectifierOutputCurrent;
    int iDCOutputVoltage;
    BYTE byRes[464];
} NET_DVR_EXTERNAL_SWITCH_POWER_STATE;

typedef struct tagNET_DVR_EXTERNAL_GAS_DETECTOR_STATE {
    int iSF6;  /* ppm */
    int iFlow; /* ml/min */
    int iTemperature;
    int iO2;
    int iHumidity;
    BYTE byRes[524];
} NET_DVR_EXTERNAL_GAS_DETECTOR_STATE;

typedef struct tagNET_DVR_EXTERNAL_TEMP_HUMIDITY_STATE {
    int iTemperature;
    int iHumidity;
    BYTE byRes[536];
} NET_DVR_EXTERNAL_TEMP_HUMIDITY_STATE;

typedef struct tagNET_DVR_EXTERNAL_AIR_CONDITION_STATE {
    int iTemperature;
    int iHumidity;
    BYTE byRunState;
    BYTE byRes[535];
} NET_DVR_EXTERNAL_AIR_CONDITION_STATE;

typedef struct tagNET_DVR_EXTERNAL_ELECTRICITY_STATE {
    int iDCVoltage;
    int iDCCurrent;
    NET_DVR_VOLTAGE struPhaseVoltage;
    NET_DVR_LINE_VOLTAGE struLineVoltage;
    NET_DVR_CURRENT struCurrent[4];
    int iAverageCurrent;
    int iNeutralCurrent;
    NET_DVR_POWER struActivePower[4];
    NET_DVR_POWER struReactivePower[4];
    NET_DVR_POWER struApparentPower[4];
    NET_DVR_POWER_FACTOR struPowerFactor[4];
    NET_DVR_FREQUENCY struFrequency;
    BYTE byRes[160];
} NET_DVR_EXTERNAL_ELECTRICITY_STATE;

typedef struct tagNET_DVR_EXTERNAL_TRANSFORMER_STATE {
    int iPhaseTemperature[4]; /* phases A to D */
    BYTE byRes[528];
} NET_DVR_EXTERNAL_TRANSFORMER_STATE;

typedef union tagNET_DVR_EXTERNAL_DEVICE_UNION {
    BYTE byRes[544];
    NET_DVR_EXTERNAL_UPS_STATE struUps;
    NET_DVR_EXTERNAL_SWITCH_POWER_STATE struSwitchPower;
    NET_DVR_EXTERNAL_GAS_DETECTOR_STATE struGasDetector;
    NET_DVR_EXTERNAL_TEMP_HUMIDITY_STATE struTempHumidity;
    NET_DVR_EXTERNAL_AIR_CONDITION_STATE struAirCondition;
    NET_DVR_EXTERNAL_ELECTRICITY_STATE struElectricity;
    NET_DVR_EXTERNAL_TRANSFORMER_STATE struTransformer;
} NET_DVR_EXTERNAL_DEVICE_UNION;

/* The state of the device on an RS-485 slot (status 2050): its type (1 UPS,
 * 2 switch power, 3 gas detector, 4 temperature-humidity sensor, 5 air
 * conditioner, 6 electricity meter, 7 transformer) and its readings. */
typedef struct tagNET_DVR_ALARMHOST_EXTERNAL_DEVICE_STATE {
    DWORD dwSize;
    BYTE byDevType;
    BYTE byRes1[3];
    NET_DVR_EXTERNAL_DEVICE_UNION struDevState;
} NET_DVR_ALARMHOST_EXTERNAL_DEVICE_STATE, *LPNET_DVR_ALARMHOST_EXTERNAL_DEVICE_STATE;

/* The condition of a zone list session (2034): 255 lists every zone in a
 * subsystem. */
typedef struct tagNET_DVR_ZONE_LIST_COND {
    DWORD dwSize;
    BYTE bySubSystemNo;
    BYTE byRes[63];
} NET_DVR_ZONE_LIST_COND, *LPNET_DVR_ZONE_LIST_COND;

/* One variable a point's channel delivers (2057 item). */
typedef struct tagNET_DVR_ALARM_VARIABLE_CFG {
    DWORD dwSize;
    WORD wVariableIndex;
    WORD wVariableType; /* 1 sensor, 2 switch */
    BYTE byVariableName[32];
    BYTE byLimitLineType; /* 0 no alarm limits, 1 limits 1 and 2, 2 limits 1 to 4 */
    BYTE byRes[31];
} NET_DVR_ALARM_VARIABLE_CFG, *LPNET_DVR_ALARM_VARIABLE_CFG;

/* What a history data search (2060) asks for; a field left 0 asks for
 * nothing. */
typedef struct _NET_DVR_SEARCH_CONDITION {
    DWORD dwSize;
    BYTE byMajorType; /* 1 all, 2 by time, 3 by type, 4 by time and type */
    BYTE byMinorType; /* 1 point, 2 channel, slot and variable */
    BYTE byRes1[2];
    NET_DVR_TIME struStartTime;
    NET_DVR_TIME struEndTime;
    BYTE byChanType; /* 1 analog, 2 RS-485 */
    BYTE byRes2[3];
    LONG lChanNo;
    LONG lSubChanNo;
    LONG lVariableNo;
    LONG lPointNo;
    BYTE byRes3[32];
} NET_DVR_SEARCH_CONDITION, *LPNET_DVR_SEARCH_CONDITION;

/* One reading a history data search found (2060 item); a number the
 * reading has none of is -1. */
typedef struct _NET_DVR_HISTORY_DATA {
    DWORD dwSize;
    NET_DVR_TIME struTime;
    BYTE byChanType; /* 1 analog sensor, 2 RS-485 channel */
    BYTE byRes1[3];
    LONG lChanNo;
    LONG lSubChanNo;
    LONG lVariableNo;
    LONG lPointNo;
    LONG lData; /* in thousandths */
    BYTE byRes2[32];
} NET_DVR_HISTORY_DATA, *LPNET_DVR_HISTORY_DATA;

/* The block of a subsystem's remote control (arm 2036, bypass 2028/2029,
 * fault alarm 2027). */
typedef struct tagNET_DVR_ALARMHOST_SUBSYSTEM_CONTROL {
    DWORD dwSize;
    BYTE byRes1[32];
    WORD wRes;
    BYTE bySubSystemNo; /* 255: every subsystem */
    BYTE byRes2;
    DWORD dwArmType;
    BYTE byRes3[32];
} NET_DVR_ALARMHOST_SUBSYSTEM_CONTROL, *LPNET_DVR_ALARMHOST_SUBSYSTEM_CONTROL;

/* The zones an arm, disarm or bypass acts on: byte i is 1 for zone i. */
typedef struct tagNET_DVR_ALARMHOST_ZONE_SET {
    BYTE byIndex[NET_DVR_ALARMHOST_MAX_ZONES];
    BYTE byRes[100];
} NET_DVR_ALARMHOST_ZONE_SET, *LPNET_DVR_ALARMHOST_ZONE_SET;

/* An air conditioner's control on an RS-485 port. */
typedef struct tagNET_DVR_AIR_CONDITION_PARAM {
    DWORD dwSize;
    BYTE byEnable;      /* 1 switch on, 0 switch off */
    BYTE byMode;        /* 0 cooling, 1 heating, 2 drying, 3 automatic */
    BYTE byTemperature; /* target, degrees Celsius */
    BYTE byRes[9];
} NET_DVR_AIR_CONDITION_PARAM, *LPNET_DVR_AIR_CONDITION_PARAM;

/* The prompt audio of the gateways and zones (2021/2022): byte g of the door
 * lists for gateway g + 1, byte z of the zones for zone z. The SDK has no
 * name for this record. */
typedef struct tagKELO_ALARMHOST_AUDIO_ASSOCIATE_CFG {
    DWORD dwSize;
    BYTE byEnterDoor[NET_DVR_ALARMHOST_MAX_GATEWAYS];
    BYTE byExitDoor[NET_DVR_ALARMHOST_MAX_GATEWAYS];
    BYTE byZone[NET_DVR_ALARMHOST_MAX_ZONES];
    BYTE byRes[128];
} KELO_ALARMHOST_AUDIO_ASSOCIATE_CFG, *LPKELO_ALARMHOST_AUDIO_ASSOCIATE_CFG;

/* The panel's fault handling: bit n of every mask is fault kind n (AC
 * outage 0 .. sensor fault 10). The linkage masks of subsystems 1 to 32 are
 * at 16 + 4 (s - 1) and 144 + 4 (s - 1). */
typedef struct tagNET_DVR_ALARMHOST_FAULT_CFG {
    DWORD dwSize;
    DWORD dwCheckFault; /* the faults the panel detects */
    DWORD dwOverallFaultJointLED;
    DWORD dwOverallFaultJointSound;
    DWORD dwSubSystemFaultJointLED[32];
    DWORD dwSubSystemFaultJointSound[32];
    DWORD dwFaultJointFaultLight;
    BYTE byRes[60];
} NET_DVR_ALARMHOST_FAULT_CFG, *LPNET_DVR_ALARMHOST_FAULT_CFG;
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_FAULT_CFG, dwCheckFault) == 4, "fault: detection at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_FAULT_CFG, dwOverallFaultJointLED) == 8, "fault: global light at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_FAULT_CFG, dwOverallFaultJointSound) == 12, "fault: global sound at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_FAULT_CFG, dwSubSystemFaultJointLED) == 16, "fault: subsystem lights at 16");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_FAULT_CFG, dwSubSystemFaultJointSound) == 144,
               "fault: subsystem sounds at 144");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_FAULT_CFG, dwFaultJointFaultLight) == 272, "fault: fault light at 272");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_FAULT_CFG, byRes) == 276, "fault: reserved at 276");

/* What the panel's printer prints; a set bit prints that kind of event. */
typedef struct tagNET_DVR_ALARMHOST_PRINTER_CFG {
    DWORD dwSize;
    BYTE byPrinterEnable;
    BYTE byPrintTime;
    BYTE byFaultDetect;
    BYTE byRes1;
    DWORD dwAlarmInfo;
    DWORD dwDeviceInfo;
    DWORD dwOperateInfo;
    BYTE byRes[256];
} NET_DVR_ALARMHOST_PRINTER_CFG, *LPNET_DVR_ALARMHOST_PRINTER_CFG;
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_PRINTER_CFG, byPrinterEnable) == 4, "printer: enable at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_PRINTER_CFG, byPrintTime) == 5, "printer: time at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_PRINTER_CFG, byFaultDetect) == 6, "printer: fault detection at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_PRINTER_CFG, dwAlarmInfo) == 8, "printer: alarm mask at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_PRINTER_CFG, dwDeviceInfo) == 12, "printer: device mask at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_PRINTER_CFG, dwOperateInfo) == 16, "printer: operation mask at 16");

/* The alarm limits the panel keeps for the device on one RS-485 slot:
 * 1 UPS, 2 temperature-humidity sensor; the limits' meaning and unit follow
 * the type. */
typedef struct tagNET_DVR_ALARMHOST_EXTERNAL_DEVICE_LIMIT_VALUE {
    DWORD dwSize;
    BYTE byDevType;
    BYTE byRes1[3];
    LONG lLimitValue[9];
    BYTE byRes[96];
} NET_DVR_ALARMHOST_EXTERNAL_DEVICE_LIMIT_VALUE, *LPNET_DVR_ALARMHOST_EXTERNAL_DEVICE_LIMIT_VALUE;
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_EXTERNAL_DEVICE_LIMIT_VALUE, byDevType) == 4, "limits: device type at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_EXTERNAL_DEVICE_LIMIT_VALUE, lLimitValue) == 8, "limits: values at 8 + 4k");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_EXTERNAL_DEVICE_LIMIT_VALUE, byRes) == 44, "limits: reserved at 44");

/* One wireless alarm centre of NET_DVR_ALARMHOST_WIRELESS_NETWORK_CFG (four
 * of them from byte 4). */
typedef struct tagNET_DVR_ALARMHOST_NETPARAM {
    DWORD dwSize;
    char sIP[16]; /* dotted IPv4 */
    BYTE byRes1[108];
    WORD wPort;
    BYTE byRes2[2];
    char sDomainName[64];
    BYTE byReportProtocol;
    char sDevID[32];
    BYTE byRes3[27];
} NET_DVR_ALARMHOST_NETPARAM, *LPNET_DVR_ALARMHOST_NETPARAM;
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMHOST_NETPARAM) == 256, "NET_DVR_ALARMHOST_NETPARAM is 256 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_NETPARAM, sIP) == 4, "wireless centre: address at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_NETPARAM, wPort) == 128, "wireless centre: port at 128");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_NETPARAM, sDomainName) == 132, "wireless centre: domain at 132");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_NETPARAM, byReportProtocol) == 196, "wireless centre: protocol at 196");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_NETPARAM, sDevID) == 197, "wireless centre: device id at 197");

/* An RS-485 port (1188/1189): the external device on it, its line settings
 * (codes of the port page's lists), its duplex (1 full) and its work mode
 * (0 control panel, 1 transparent channel). */
typedef struct tagNET_DVR_ALARM_RS485CFG {
    DWORD dwSize;
    BYTE sDeviceName[32];
    WORD wDeviceType;
    WORD wDeviceProtocol;
    DWORD dwBaudRate;
    BYTE byDataBit;
    BYTE byStopBit;
    BYTE byParity;
    BYTE byFlowcontrol;
    BYTE byDuplex;
    BYTE byWorkMode;
    BYTE byRes[38];
} NET_DVR_ALARM_RS485CFG, *LPNET_DVR_ALARM_RS485CFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARM_RS485CFG) == 88, "NET_DVR_ALARM_RS485CFG is 88 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_RS485CFG, sDeviceName) == 4, "RS-485 port: name at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_RS485CFG, wDeviceType) == 36, "RS-485 port: device type at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_RS485CFG, wDeviceProtocol) == 38, "RS-485 port: protocol at 38");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_RS485CFG, dwBaudRate) == 40, "RS-485 port: bit rate at 40");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_RS485CFG, byDataBit) == 44, "RS-485 port: data bits at 44");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_RS485CFG, byStopBit) == 45, "RS-485 port: stop bits at 45");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_RS485CFG, byParity) == 46, "RS-485 port: parity at 46");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_RS485CFG, byFlowcontrol) == 47, "RS-485 port: flow control at 47");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_RS485CFG, byDuplex) == 48, "RS-485 port: duplex at 48");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_RS485CFG, byWorkMode) == 49, "RS-485 port: work mode at 49");

/* The external device in one slot of an RS-485 port (2055/2056, channel
 * (port << 16) | slot): its name, type, protocol and bus address. */
typedef struct tagNET_DVR_ALARMHOST_RS485_SLOT_CFG {
    DWORD dwSize;
    BYTE sDeviceName[32];
    WORD wDeviceType;
    WORD wDeviceProtocol;
    WORD wAddress;
    BYTE byRes[62];
} NET_DVR_ALARMHOST_RS485_SLOT_CFG, *LPNET_DVR_ALARMHOST_RS485_SLOT_CFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMHOST_RS485_SLOT_CFG) == 104, "NET_DVR_ALARMHOST_RS485_SLOT_CFG is 104 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_RS485_SLOT_CFG, sDeviceName) == 4, "RS-485 slot: name at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_RS485_SLOT_CFG, wDeviceType) == 36, "RS-485 slot: device type at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_RS485_SLOT_CFG, wDeviceProtocol) == 38, "RS-485 slot: protocol at 38");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_RS485_SLOT_CFG, wAddress) == 40, "RS-485 slot: address at 40");

/* The LED screen's build (2009/2010); texts in the panel's code page. */
typedef struct tagNET_DVR_LED_SCREEN_CFG {
    DWORD dwSize;
    BYTE sLEDName[32];
    BYTE byRes1[2];
    BYTE byColor;        /* 1 monochrome, 2 bicolour, 3 256-grey bicolour, 4 full colour */
    BYTE byDataPolarity; /* 0 negative, 1 positive */
    BYTE byOEPolarity;   /* 0 low, 1 high */
    BYTE byScanMode;     /* 1 1/16, 2 1/8, 3 1/4, 4 1/2, 5 static */
    BYTE byRes2[2];
    WORD wLEDWidth;
    WORD wLEDHeight;
    BYTE byRes3[64];
} NET_DVR_LED_SCREEN_CFG, *LPNET_DVR_LED_SCREEN_CFG;

/* What the LED screen shows (2011/2012). */
typedef struct tagNET_DVR_LED_CONTENT_CFG {
    DWORD dwSize;
    BYTE sLEDContent[512];
    BYTE byContentAct;
    BYTE byContentSpeed;
    BYTE byContentStayTime; /* whole units */
    BYTE byRes[33];
} NET_DVR_LED_CONTENT_CFG, *LPNET_DVR_LED_CONTENT_CFG;

/* The LED screen's state (2023, read only). */
typedef struct tagNET_DVR_LED_STATUS {
    DWORD dwSize;
    BYTE bySwitchState; /* 1 on, 2 off */
    BYTE byBrightValue;
    BYTE byRes[62];
} NET_DVR_LED_STATUS, *LPNET_DVR_LED_STATUS;

/* One on/off time of the LED screen; the times' hour and minute count. */
typedef struct tagNET_DVR_LED_SWITCH_ENTRY {
    BYTE byValid; /* 1 yes, 2 no */
    BYTE byRes[3];
    NET_DVR_TIME_EX struTimeOn;
    NET_DVR_TIME_EX struTimeOff;
} NET_DVR_LED_SWITCH_ENTRY, *LPNET_DVR_LED_SWITCH_ENTRY;

/* The LED screen's on/off times (2015/2016). */
typedef struct tagNET_DVR_LED_SWITCH_TIME {
    DWORD dwSize;
    NET_DVR_LED_SWITCH_ENTRY struTimeSwitch[NET_DVR_LED_SWITCH_ENTRIES];
    BYTE byRes[4];
} NET_DVR_LED_SWITCH_TIME, *LPNET_DVR_LED_SWITCH_TIME;

/* The LED screen's brightness by time segment (2018/2019). */
typedef struct tagNET_DVR_LED_BRIGHTNESS_STEP {
    DWORD dwSize;
    BYTE byValid;
    BYTE byRes[3];
    BYTE byValue[NET_DVR_LED_BRIGHTNESS_SEGMENTS];
} NET_DVR_LED_BRIGHTNESS_STEP, *LPNET_DVR_LED_BRIGHTNESS_STEP;

/* The block of the LED screen's remote controls (2013, 2014, 2017): its
 * size and, for 2017, the brightness wanted. */
typedef struct tagNET_DVR_LED_CONTROL {
    DWORD dwSize;
    BYTE byBrightness;
    BYTE byRes[71];
} NET_DVR_LED_CONTROL, *LPNET_DVR_LED_CONTROL;

/* Records whose pages lay out their fields in place. */
#define NET_DVR_ALARMHOST_OPAQUE_RECORD(name, bytes) \
    typedef struct tag##name {                       \
        DWORD dwSize;                                \
        BYTE byRes[(bytes)-4];                       \
    } name, *LP##name
NET_DVR_ALARMHOST_OPAQUE_RECORD(NET_DVR_ALARMHOST_NETCFG, 1060);
NET_DVR_ALARMHOST_OPAQUE_RECORD(NET_DVR_ALARMHOST_WIRELESS_NETWORK_CFG, 1344);
NET_DVR_ALARMHOST_OPAQUE_RECORD(NET_DVR_ALARMHOSTDIALCFG, 476);
#undef NET_DVR_ALARMHOST_OPAQUE_RECORD

#pragma pack(pop)

/* clang-format off */
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMIN_PARAM) == 728, "NET_DVR_ALARMIN_PARAM is 728 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMIN_PARAM, byName) == 4, "zone: name at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMIN_PARAM, wDetectorType) == 36, "zone: detector type at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMIN_PARAM, byType) == 38, "zone: zone type at 38");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMIN_PARAM, byUploadAlarmRecoveryReport) == 39, "zone: recovery report at 39");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMIN_PARAM, dwParam) == 40, "zone: delay at 40");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMIN_PARAM, byAssociateAlarmOut) == 156, "zone: trigger linkage at 156");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMIN_PARAM, byAssociateSirenOut) == 668, "zone: siren linkage at 668");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMIN_PARAM, bySensitivityParam) == 676, "zone: sensitivity at 676");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMIN_PARAM, byArrayBypass) == 677, "zone: array bypass at 677");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMIN_PARAM, bySubSystemNo) == 678, "zone: subsystem at 678");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMIN_PARAM, byModuleStatus) == 679, "zone: module status at 679");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMIN_PARAM, wModuleAddress) == 680, "zone: module address at 680");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMIN_PARAM, byModuleChan) == 682, "zone: module channel at 682");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMIN_PARAM, byModuleType) == 683, "zone: module type at 683");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMIN_PARAM, wZoneIndex) == 684, "zone: number at 684");

NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMOUT_PARAM) == 612, "NET_DVR_ALARMOUT_PARAM is 612 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMOUT_PARAM, byName) == 4, "trigger: name at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMOUT_PARAM, wDelay) == 36, "trigger: delay at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMOUT_PARAM, wTriggerIndex) == 38, "trigger: number at 38");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMOUT_PARAM, byModuleType) == 552, "trigger: module type at 552");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMOUT_PARAM, byModuleStatus) == 553, "trigger: module status at 553");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMOUT_PARAM, wModuleAddress) == 554, "trigger: module address at 554");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMOUT_PARAM, byModuleChan) == 556, "trigger: module channel at 556");

NET_DVR_LAYOUT(sizeof(NET_DVR_TRIGGER_EVENT) == 396, "NET_DVR_TRIGGER_EVENT is 396 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_TRIGGER_EVENT, dwOverallEventJointTriggerOn) == 4, "trigger event: overall on at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_TRIGGER_EVENT, dwOverallEventJointTriggerOff) == 8, "trigger event: overall off at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_TRIGGER_EVENT, dwSubSystemEventJointTriggerOn) == 12, "trigger event: subsystems on at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_TRIGGER_EVENT, dwSubSystemEventJointTriggerOff) == 140, "trigger event: subsystems off at 140");
NET_DVR_LAYOUT(offsetof(NET_DVR_TRIGGER_EVENT, byRes) == 268, "trigger event: reserved at 268");

NET_DVR_LAYOUT(sizeof(NET_DVR_SIREN_PARAM) == 620, "NET_DVR_SIREN_PARAM is 620 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SIREN_PARAM, byName) == 4, "siren: name at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_SIREN_PARAM, wDelay) == 36, "siren: delay at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_SIREN_PARAM, dwOverallEventJointSirenOn) == 40, "siren: overall events at 40");
NET_DVR_LAYOUT(offsetof(NET_DVR_SIREN_PARAM, dwSubSystemEventJointSirenOn) == 44, "siren: subsystem 1's events at 40 + 4");

NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMHOST_ENABLECFG) == 172, "NET_DVR_ALARMHOST_ENABLECFG is 172 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_ENABLECFG, bySirenEnable) == 100, "enable: sirens at 100");

NET_DVR_LAYOUT(sizeof(NET_DVR_SENSOR_INFO) == 188, "NET_DVR_SENSOR_INFO is 188 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SENSOR_INFO, byName) == 4, "sensor: name at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_SENSOR_INFO, byEnable) == 36, "sensor: enabled at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_SENSOR_INFO, byValid) == 37, "sensor: valid at 37");
NET_DVR_LAYOUT(offsetof(NET_DVR_SENSOR_INFO, byType) == 38, "sensor: type at 38");
NET_DVR_LAYOUT(offsetof(NET_DVR_SENSOR_INFO, byAlarmMode) == 39, "sensor: alarm mode at 39");
NET_DVR_LAYOUT(offsetof(NET_DVR_SENSOR_INFO, fMeasureHigh) == 40, "sensor: upper limit at 40");
NET_DVR_LAYOUT(offsetof(NET_DVR_SENSOR_INFO, fMeasureLow) == 44, "sensor: lower limit at 44");
NET_DVR_LAYOUT(offsetof(NET_DVR_SENSOR_INFO, fAlarm1) == 48, "sensor: alarm limit 1 at 48");
NET_DVR_LAYOUT(offsetof(NET_DVR_SENSOR_INFO, fAlarm2) == 52, "sensor: alarm limit 2 at 52");
NET_DVR_LAYOUT(offsetof(NET_DVR_SENSOR_INFO, fAlarm3) == 56, "sensor: alarm limit 3 at 56");
NET_DVR_LAYOUT(offsetof(NET_DVR_SENSOR_INFO, fAlarm4) == 60, "sensor: alarm limit 4 at 60");
NET_DVR_LAYOUT(offsetof(NET_DVR_SENSOR_INFO, byRes1) == 64, "sensor: unused word at 64");
NET_DVR_LAYOUT(offsetof(NET_DVR_SENSOR_INFO, fSensitive) == 68, "sensor: sensitivity at 68");
NET_DVR_LAYOUT(offsetof(NET_DVR_SENSOR_INFO, bySensorStandard) == 72, "sensor: signal standard at 72");

NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMHOST_SENSOR_JOINT_CFG) == 652, "NET_DVR_ALARMHOST_SENSOR_JOINT_CFG is 652 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_SENSOR_JOINT_CFG, bySensorJointAlarmOut) == 4, "sensor joint: outputs at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_SENSOR_JOINT_CFG, bySensorJointSiren) == 516, "sensor joint: sirens at 516");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_SENSOR_JOINT_CFG, bySensorAlarmTypeJointAlarmOut) == 524, "sensor joint: output types at 524");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_SENSOR_JOINT_CFG, bySensorAlarmTypeJointSiren) == 588, "sensor joint: siren types at 588");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_SENSOR_JOINT_CFG, byRes) == 596, "sensor joint: reserved at 596");

NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMSUBSYSTEMPARAM) == 664, "NET_DVR_ALARMSUBSYSTEMPARAM is 664 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMSUBSYSTEMPARAM, wEnterDelay) == 4, "subsystem: entry delay at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMSUBSYSTEMPARAM, wExitDelay) == 6, "subsystem: exit delay at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMSUBSYSTEMPARAM, byHostageReport) == 8, "subsystem: hostage report at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMSUBSYSTEMPARAM, bySubsystemEnable) == 9, "subsystem: enabled at 9");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMSUBSYSTEMPARAM, byKeyToneOfArmOrDisarm) == 10, "subsystem: arm tone at 10");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMSUBSYSTEMPARAM, byKeyToneOfManualTestReport) == 11, "subsystem: test tone at 11");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMSUBSYSTEMPARAM, wDelayTime) == 12, "subsystem: siren delay at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMSUBSYSTEMPARAM, byPublicAttributeEnable) == 15, "subsystem: public at 15");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMSUBSYSTEMPARAM, dwJointSubSystem) == 16, "subsystem: linked subsystems at 16");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMSUBSYSTEMPARAM, byKeyZoneArm) == 36, "subsystem: key-switch arm at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMSUBSYSTEMPARAM, byKeyZoneDisarmReport) == 39, "subsystem: key-switch disarm report at 39");

NET_DVR_LAYOUT(sizeof(NET_DVR_SUBSYSTEM_PARAM_EX) == 848, "NET_DVR_SUBSYSTEM_PARAM_EX is 848 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SUBSYSTEM_PARAM_EX, byJointZone) == 232, "subsystem members: zones at 232");
NET_DVR_LAYOUT(offsetof(NET_DVR_SUBSYSTEM_PARAM_EX, byJointKeyboard) == 296, "subsystem members: keyboards at 296");
NET_DVR_LAYOUT(offsetof(NET_DVR_SUBSYSTEM_PARAM_EX, byJointOpetaterUser) == 304, "subsystem members: keyboard users at 304");

NET_DVR_LAYOUT(sizeof(NET_DVR_OUTPUT_SCHEDULE) == 16, "NET_DVR_OUTPUT_SCHEDULE is 16 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_OUTPUT_SCHEDULE, byStartMinute) == 1, "schedule segment: start minute at 1");
NET_DVR_LAYOUT(offsetof(NET_DVR_OUTPUT_SCHEDULE, byEndHour) == 2, "schedule segment: end hour at 2");
NET_DVR_LAYOUT(offsetof(NET_DVR_OUTPUT_SCHEDULE, byEndMinute) == 3, "schedule segment: end minute at 3");
NET_DVR_LAYOUT(offsetof(NET_DVR_OUTPUT_SCHEDULE, byState) == 4, "schedule segment: state at 4");
NET_DVR_LAYOUT(sizeof(NET_DVR_ONE_OUTPUT_SCHEDULE_RULE) == 152, "NET_DVR_ONE_OUTPUT_SCHEDULE_RULE is 152 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ONE_OUTPUT_SCHEDULE_RULE, byStartMonth) == 4, "schedule rule: start month at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ONE_OUTPUT_SCHEDULE_RULE, byStartDay) == 5, "schedule rule: start day at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_ONE_OUTPUT_SCHEDULE_RULE, byEndMonth) == 6, "schedule rule: end month at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_ONE_OUTPUT_SCHEDULE_RULE, byEndDay) == 7, "schedule rule: end day at 7");
NET_DVR_LAYOUT(offsetof(NET_DVR_ONE_OUTPUT_SCHEDULE_RULE, struOutputSchedule) == 8, "schedule rule: segments at 8 + 16k");
NET_DVR_LAYOUT(sizeof(NET_DVR_OUTPUT_SCHEDULE_RULECFG) == 1284, "NET_DVR_OUTPUT_SCHEDULE_RULECFG is 1284 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_OUTPUT_SCHEDULE_RULECFG, struOutputRule) == 4, "schedule rules at 4 + 152r");
NET_DVR_LAYOUT(offsetof(NET_DVR_OUTPUT_SCHEDULE_RULECFG, byRes) == 1220, "schedule rules: reserved at 1220");

NET_DVR_LAYOUT(sizeof(NET_DVR_SAFETYCABIN_WORK_MODE) == 20, "NET_DVR_SAFETYCABIN_WORK_MODE is 20 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SAFETYCABIN_WORK_MODE, byWorkMode) == 4, "cabin: work mode at 4");
NET_DVR_LAYOUT(sizeof(NET_DVR_SAFETYCABIN_PERSON_SIGNAL_CFG) == 44, "NET_DVR_SAFETYCABIN_PERSON_SIGNAL_CFG is 44 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SAFETYCABIN_PERSON_SIGNAL_CFG, bySensorType) == 4, "cabin: sensor type at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_SAFETYCABIN_PERSON_SIGNAL_CFG, bySensitivity) == 5, "cabin: sensitivity at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_SAFETYCABIN_PERSON_SIGNAL_CFG, byUseTimeOut) == 6, "cabin: time-out at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_SAFETYCABIN_PERSON_SIGNAL_CFG, wCurtainDelayTime) == 8, "cabin: curtain delay at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_SAFETYCABIN_PERSON_SIGNAL_CFG, wCurtainResponseTime) == 10, "cabin: curtain response at 10");

NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMHOST_MODULE_CFG) == 260, "NET_DVR_ALARMHOST_MODULE_CFG is 260 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_MODULE_CFG, byZoneType) == 5, "module: zone module type at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_MODULE_CFG, byTriggerType) == 6, "module: trigger module type at 6");

NET_DVR_LAYOUT(sizeof(NET_DVR_GATEWAY_CFG) == 72, "NET_DVR_GATEWAY_CFG is 72 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_GATEWAY_CFG, byName) == 4, "gateway: name at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_GATEWAY_CFG, byEnable) == 36, "gateway: enabled at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_GATEWAY_CFG, byLocalEnable) == 37, "gateway: local enable at 37");
NET_DVR_LAYOUT(offsetof(NET_DVR_GATEWAY_CFG, wDelayTime) == 38, "gateway: delay at 38");
NET_DVR_LAYOUT(offsetof(NET_DVR_GATEWAY_CFG, byLockWorkMode) == 40, "gateway: lock work mode at 40");

NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMHOST_MAIN_STATUS_V40) == 4132, "NET_DVR_ALARMHOST_MAIN_STATUS_V40 is 4132 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_MAIN_STATUS_V40, byAlarmInStatus) == 516, "main status: zone alarm at 516");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_MAIN_STATUS_V40, byAlarmOutStatus) == 1028, "main status: trigger output at 1028");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_MAIN_STATUS_V40, byBypassStatus) == 1540, "main status: zone bypass at 1540");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_MAIN_STATUS_V40, bySubSystemGuardStatus) == 2052, "main status: subsystems at 2052");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_MAIN_STATUS_V40, byAlarmInFaultStatus) == 2084, "main status: zone fault at 2084");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_MAIN_STATUS_V40, byAlarmInMemoryStatus) == 2596, "main status: alarm memory at 2596");

NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMHOST_OTHER_STATUS) == 104, "NET_DVR_ALARMHOST_OTHER_STATUS is 104 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_OTHER_STATUS, bySirenStatus) == 4, "other status: sirens at 4");

NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMHOST_ABILITY) == 220, "NET_DVR_ALARMHOST_ABILITY is 220 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_ABILITY, wTotalAlarmInNum) == 4, "ability: switch count at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_ABILITY, wTotalSensorNum) == 24, "ability: sensor count at 24");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_ABILITY, byDevType) == 72, "ability: byte 72");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_ABILITY, byTotalRs485Slot) == 96, "ability: RS-485 slots at 96");

NET_DVR_LAYOUT(sizeof(NET_DVR_DEVICE_LIST_ENTRY) == 20, "NET_DVR_DEVICE_LIST_ENTRY is 20 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICE_LIST_ENTRY, byName) == 4, "list entry: name at 4");
NET_DVR_LAYOUT(sizeof(NET_DVR_DEVICE_TYPE_LIST) == 5140, "NET_DVR_DEVICE_TYPE_LIST is 5140 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICE_TYPE_LIST, dwTypeNum) == 4, "type list: count at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICE_TYPE_LIST, struDeviceType) == 8, "type list: entries at 8");
NET_DVR_LAYOUT(sizeof(NET_DVR_DEVICE_LIST_ENTRY) == 20, "a list entry is 20 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICE_LIST_ENTRY, byName) == 4, "list entry: name at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICE_PROTO_LIST, dwProtoNum) == 4, "protocol list: count at 4");
NET_DVR_LAYOUT(sizeof(NET_DVR_DEVICE_PROTO_LIST) == 5140, "NET_DVR_DEVICE_PROTO_LIST is 5140 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVICE_PROTO_LIST, struProtoType) == 8, "protocol list: entries at 8");

NET_DVR_LAYOUT(sizeof(NET_DVR_VOLTAGE) == 16, "NET_DVR_VOLTAGE is 16 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_CURRENT) == 16, "NET_DVR_CURRENT is 16 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_FREQUENCY) == 16, "NET_DVR_FREQUENCY is 16 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_POWER) == 16, "NET_DVR_POWER is 16 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_LOAD_FACTOR) == 16, "NET_DVR_LOAD_FACTOR is 16 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_LINE_VOLTAGE) == 16, "NET_DVR_LINE_VOLTAGE is 16 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_POWER_FACTOR) == 16, "NET_DVR_POWER_FACTOR is 16 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMHOST_EXTERNAL_DEVICE_STATE) == 552, "NET_DVR_ALARMHOST_EXTERNAL_DEVICE_STATE is 552 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_EXTERNAL_DEVICE_STATE, byDevType) == 4, "external device: type at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_EXTERNAL_DEVICE_STATE, struDevState) == 8, "external device: readings at 8");
NET_DVR_LAYOUT(sizeof(NET_DVR_EXTERNAL_DEVICE_UNION) == 544, "external device readings are 544 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_UPS_STATE, struBypassVoltage) == 16, "UPS: BypassVoltage at 24 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_UPS_STATE, struOutputVoltage) == 32, "UPS: OutputVoltage at 40 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_UPS_STATE, iRectifierVoltage) == 48, "UPS: RectifierVoltage at 56 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_UPS_STATE, iInverterVoltage) == 52, "UPS: InverterVoltage at 60 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_UPS_STATE, struInputCurrent) == 56, "UPS: InputCurrent at 64 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_UPS_STATE, struBypassCurrent) == 72, "UPS: BypassCurrent at 80 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_UPS_STATE, struOutputCurrent) == 88, "UPS: OutputCurrent at 96 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_UPS_STATE, iInverterCurrent) == 104, "UPS: InverterCurrent at 112 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_UPS_STATE, struInputFrequency) == 108, "UPS: InputFrequency at 116 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_UPS_STATE, struBypassFrequency) == 124, "UPS: BypassFrequency at 132 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_UPS_STATE, struOutputFrequency) == 140, "UPS: OutputFrequency at 148 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_UPS_STATE, iInverterFrequency) == 156, "UPS: InverterFrequency at 164 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_UPS_STATE, struInputPower) == 160, "UPS: InputPower at 168 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_UPS_STATE, struBypassPower) == 176, "UPS: BypassPower at 184 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_UPS_STATE, struOutputPower) == 192, "UPS: OutputPower at 200 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_UPS_STATE, struComplexPower) == 208, "UPS: ComplexPower at 216 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_UPS_STATE, iNormalPower) == 224, "UPS: NormalPower at 232 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_UPS_STATE, iPowerFactor) == 228, "UPS: PowerFactor at 236 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_UPS_STATE, struBatteryLoadFactor) == 232, "UPS: BatteryLoadFactor at 240 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_UPS_STATE, iBatteryEstimatedTime) == 248, "UPS: BatteryEstimatedTime at 256 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_UPS_STATE, iBatteryTemperature) == 252, "UPS: BatteryTemperature at 260 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_UPS_STATE, iBatteryVoltage) == 256, "UPS: BatteryVoltage at 264 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_UPS_STATE, byRectifierState) == 260, "UPS: RectifierState at 268 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_UPS_STATE, byAutoBypassState) == 264, "UPS: AutoBypassState at 272 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_SWITCH_POWER_STATE, iDCConvertVoltage) == 16, "switch power: DCConvertVoltage at 24 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_SWITCH_POWER_STATE, struACCurrent) == 20, "switch power: ACCurrent at 28 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_SWITCH_POWER_STATE, iTotalCurrent) == 36, "switch power: TotalCurrent at 44 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_SWITCH_POWER_STATE, iBatteryTemperature) == 40, "switch power: BatteryTemperature at 48 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_SWITCH_POWER_STATE, iBatteryCurrent) == 48, "switch power: BatteryCurrent at 56 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_SWITCH_POWER_STATE, iBatteryTestVoltage) == 64, "switch power: BatteryTestVoltage at 72 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_SWITCH_POWER_STATE, iRectifierOutputVoltage) == 68, "switch power: RectifierOutputVoltage at 76 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_SWITCH_POWER_STATE, iRectifierOutputCurrent) == 72, "switch power: RectifierOutputCurrent at 80 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_SWITCH_POWER_STATE, iDCOutputVoltage) == 76, "switch power: DCOutputVoltage at 84 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_GAS_DETECTOR_STATE, iFlow) == 4, "gas detector: Flow at 12 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_GAS_DETECTOR_STATE, iTemperature) == 8, "gas detector: Temperature at 16 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_GAS_DETECTOR_STATE, iO2) == 12, "gas detector: O2 at 20 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_GAS_DETECTOR_STATE, iHumidity) == 16, "gas detector: Humidity at 24 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_TEMP_HUMIDITY_STATE, iHumidity) == 4, "climate sensor: humidity at 12 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_AIR_CONDITION_STATE, byRunState) == 8, "air conditioner: run state at 16");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_ELECTRICITY_STATE, struPhaseVoltage) == 8, "meter: PhaseVoltage at 16 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_ELECTRICITY_STATE, struLineVoltage) == 24, "meter: LineVoltage at 32 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_ELECTRICITY_STATE, struCurrent) == 40, "meter: Current at 48 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_ELECTRICITY_STATE, iAverageCurrent) == 104, "meter: AverageCurrent at 112 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_ELECTRICITY_STATE, iNeutralCurrent) == 108, "meter: NeutralCurrent at 116 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_ELECTRICITY_STATE, struActivePower) == 112, "meter: ActivePower at 120 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_ELECTRICITY_STATE, struReactivePower) == 176, "meter: ReactivePower at 184 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_ELECTRICITY_STATE, struApparentPower) == 240, "meter: ApparentPower at 248 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_ELECTRICITY_STATE, struPowerFactor) == 304, "meter: PowerFactor at 312 in the record");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXTERNAL_ELECTRICITY_STATE, struFrequency) == 368, "meter: Frequency at 376 in the record");
NET_DVR_LAYOUT(sizeof(NET_DVR_EXTERNAL_UPS_STATE) == 544, "NET_DVR_EXTERNAL_UPS_STATE is 544 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_EXTERNAL_SWITCH_POWER_STATE) == 544, "NET_DVR_EXTERNAL_SWITCH_POWER_STATE is 544 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_EXTERNAL_GAS_DETECTOR_STATE) == 544, "NET_DVR_EXTERNAL_GAS_DETECTOR_STATE is 544 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_EXTERNAL_TEMP_HUMIDITY_STATE) == 544, "NET_DVR_EXTERNAL_TEMP_HUMIDITY_STATE is 544 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_EXTERNAL_AIR_CONDITION_STATE) == 544, "NET_DVR_EXTERNAL_AIR_CONDITION_STATE is 544 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_EXTERNAL_ELECTRICITY_STATE) == 544, "NET_DVR_EXTERNAL_ELECTRICITY_STATE is 544 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_EXTERNAL_TRANSFORMER_STATE) == 544, "NET_DVR_EXTERNAL_TRANSFORMER_STATE is 544 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_ZONE_LIST_COND) == 68, "NET_DVR_ZONE_LIST_COND is 68 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ZONE_LIST_COND, bySubSystemNo) == 4, "zone list condition: subsystem at 4");
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARM_VARIABLE_CFG) == 72, "NET_DVR_ALARM_VARIABLE_CFG is 72 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_VARIABLE_CFG, wVariableIndex) == 4, "variable: number at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_VARIABLE_CFG, wVariableType) == 6, "variable: type at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_VARIABLE_CFG, byVariableName) == 8, "variable: description at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_VARIABLE_CFG, byLimitLineType) == 40, "variable: limit lines at 40");
NET_DVR_LAYOUT(sizeof(NET_DVR_SEARCH_CONDITION) == 108, "NET_DVR_SEARCH_CONDITION is 108 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SEARCH_CONDITION, byMajorType) == 4, "history search: main type at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_SEARCH_CONDITION, byMinorType) == 5, "history search: sub type at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_SEARCH_CONDITION, struStartTime) == 8, "history search: start at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_SEARCH_CONDITION, struEndTime) == 32, "history search: end at 32");
NET_DVR_LAYOUT(offsetof(NET_DVR_SEARCH_CONDITION, byChanType) == 56, "history search: channel type at 56");
NET_DVR_LAYOUT(offsetof(NET_DVR_SEARCH_CONDITION, lChanNo) == 60, "history search: channel at 60");
NET_DVR_LAYOUT(offsetof(NET_DVR_SEARCH_CONDITION, lSubChanNo) == 64, "history search: slot at 64");
NET_DVR_LAYOUT(offsetof(NET_DVR_SEARCH_CONDITION, lVariableNo) == 68, "history search: variable at 68");
NET_DVR_LAYOUT(offsetof(NET_DVR_SEARCH_CONDITION, lPointNo) == 72, "history search: point at 72");
NET_DVR_LAYOUT(offsetof(NET_DVR_SEARCH_CONDITION, byRes3) == 76, "history search: reserved at 76");
NET_DVR_LAYOUT(sizeof(NET_DVR_HISTORY_DATA) == 84, "NET_DVR_HISTORY_DATA is 84 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_HISTORY_DATA, struTime) == 4, "history record: time at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_HISTORY_DATA, byChanType) == 28, "history record: channel type at 28");
NET_DVR_LAYOUT(offsetof(NET_DVR_HISTORY_DATA, lChanNo) == 32, "history record: channel at 32");
NET_DVR_LAYOUT(offsetof(NET_DVR_HISTORY_DATA, lSubChanNo) == 36, "history record: slot at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_HISTORY_DATA, lVariableNo) == 40, "history record: variable at 40");
NET_DVR_LAYOUT(offsetof(NET_DVR_HISTORY_DATA, lPointNo) == 44, "history record: point at 44");
NET_DVR_LAYOUT(offsetof(NET_DVR_HISTORY_DATA, lData) == 48, "history record: value at 48");
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMHOST_SUBSYSTEM_CONTROL) == 76, "NET_DVR_ALARMHOST_SUBSYSTEM_CONTROL is 76 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_SUBSYSTEM_CONTROL, wRes) == 36, "subsystem control: zero word at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_SUBSYSTEM_CONTROL, bySubSystemNo) == 38, "subsystem control: subsystem at 38");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_SUBSYSTEM_CONTROL, dwArmType) == 40, "subsystem control: arm kind at 40");
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMHOST_ZONE_SET) == 612, "NET_DVR_ALARMHOST_ZONE_SET is 612 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_AIR_CONDITION_PARAM) == 16, "NET_DVR_AIR_CONDITION_PARAM is 16 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_AIR_CONDITION_PARAM, byEnable) == 4, "air conditioner: operation at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_AIR_CONDITION_PARAM, byMode) == 5, "air conditioner: mode at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_AIR_CONDITION_PARAM, byTemperature) == 6, "air conditioner: temperature at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_AIR_CONDITION_PARAM, byRes) == 7, "air conditioner: reserved from 7");

NET_DVR_LAYOUT(sizeof(KELO_ALARMHOST_AUDIO_ASSOCIATE_CFG) == 660, "KELO_ALARMHOST_AUDIO_ASSOCIATE_CFG is 660 bytes");
NET_DVR_LAYOUT(offsetof(KELO_ALARMHOST_AUDIO_ASSOCIATE_CFG, byEnterDoor) == 4, "audio: enter door at 4");
NET_DVR_LAYOUT(offsetof(KELO_ALARMHOST_AUDIO_ASSOCIATE_CFG, byExitDoor) == 12, "audio: exit door at 12");
NET_DVR_LAYOUT(offsetof(KELO_ALARMHOST_AUDIO_ASSOCIATE_CFG, byZone) == 20, "audio: zones at 20");
NET_DVR_LAYOUT(offsetof(KELO_ALARMHOST_AUDIO_ASSOCIATE_CFG, byRes) == 532, "audio: reserved at 532");

NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMHOST_NETCFG) == 1060, "NET_DVR_ALARMHOST_NETCFG is 1060 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMHOST_WIRELESS_NETWORK_CFG) == 1344, "NET_DVR_ALARMHOST_WIRELESS_NETWORK_CFG is 1344 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMHOSTDIALCFG) == 476, "NET_DVR_ALARMHOSTDIALCFG is 476 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMHOST_FAULT_CFG) == 336, "NET_DVR_ALARMHOST_FAULT_CFG is 336 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_LED_SCREEN_CFG) == 112, "NET_DVR_LED_SCREEN_CFG is 112 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_LED_SCREEN_CFG, sLEDName) == 4, "LED screen: name at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_LED_SCREEN_CFG, byColor) == 38, "LED screen: colour at 38");
NET_DVR_LAYOUT(offsetof(NET_DVR_LED_SCREEN_CFG, byDataPolarity) == 39, "LED screen: data polarity at 39");
NET_DVR_LAYOUT(offsetof(NET_DVR_LED_SCREEN_CFG, byOEPolarity) == 40, "LED screen: OE polarity at 40");
NET_DVR_LAYOUT(offsetof(NET_DVR_LED_SCREEN_CFG, byScanMode) == 41, "LED screen: scan mode at 41");
NET_DVR_LAYOUT(offsetof(NET_DVR_LED_SCREEN_CFG, wLEDWidth) == 44, "LED screen: width at 44");
NET_DVR_LAYOUT(offsetof(NET_DVR_LED_SCREEN_CFG, wLEDHeight) == 46, "LED screen: height at 46");
NET_DVR_LAYOUT(sizeof(NET_DVR_LED_CONTENT_CFG) == 552, "NET_DVR_LED_CONTENT_CFG is 552 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_LED_CONTENT_CFG, sLEDContent) == 4, "LED content: text at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_LED_CONTENT_CFG, byContentAct) == 516, "LED content: action at 516");
NET_DVR_LAYOUT(offsetof(NET_DVR_LED_CONTENT_CFG, byContentSpeed) == 517, "LED content: speed at 517");
NET_DVR_LAYOUT(offsetof(NET_DVR_LED_CONTENT_CFG, byContentStayTime) == 518, "LED content: stay time at 518");
NET_DVR_LAYOUT(sizeof(NET_DVR_LED_STATUS) == 68, "NET_DVR_LED_STATUS is 68 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_LED_STATUS, bySwitchState) == 4, "LED status: switch state at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_LED_STATUS, byBrightValue) == 5, "LED status: brightness at 5");
NET_DVR_LAYOUT(sizeof(NET_DVR_LED_SWITCH_ENTRY) == 20, "NET_DVR_LED_SWITCH_ENTRY is 20 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_LED_SWITCH_ENTRY, struTimeOn) == 4, "LED on/off time: on at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_LED_SWITCH_ENTRY, struTimeOn) + offsetof(NET_DVR_TIME_EX, byHour) == 8, "LED on/off time: on hour at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_LED_SWITCH_ENTRY, struTimeOff) == 12, "LED on/off time: off at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_LED_SWITCH_ENTRY, struTimeOff) + offsetof(NET_DVR_TIME_EX, byMinute) == 17, "LED on/off time: off minute at 17");
NET_DVR_LAYOUT(sizeof(NET_DVR_LED_SWITCH_TIME) == 128, "NET_DVR_LED_SWITCH_TIME is 128 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_LED_SWITCH_TIME, struTimeSwitch) == 4, "LED on/off times: entries at 4");
NET_DVR_LAYOUT(sizeof(NET_DVR_LED_BRIGHTNESS_STEP) == 104, "NET_DVR_LED_BRIGHTNESS_STEP is 104 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_LED_BRIGHTNESS_STEP, byValid) == 4, "LED brightness: enable at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_LED_BRIGHTNESS_STEP, byValue) == 8, "LED brightness: segments at 8");
NET_DVR_LAYOUT(sizeof(NET_DVR_LED_CONTROL) == 76, "NET_DVR_LED_CONTROL is 76 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_LED_CONTROL, byBrightness) == 4, "LED control: brightness at 4");
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMHOST_PRINTER_CFG) == 276, "NET_DVR_ALARMHOST_PRINTER_CFG is 276 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMHOST_EXTERNAL_DEVICE_LIMIT_VALUE) == 140, "NET_DVR_ALARMHOST_EXTERNAL_DEVICE_LIMIT_VALUE is 140 bytes");
/* clang-format on */

/* ---- the panel's own calls ---- */
/* Each fails with NET_DVR_NOSUPPORT on a panel that does not answer it. The
 * lists take a record whose size word is set; a protocol list of a type the
 * panel does not know fails with NET_DVR_NOSUPPORT. */
NET_DVR_API BOOL NET_DVR_GetDeviceTypeList(LONG lUserID, LPNET_DVR_DEVICE_TYPE_LIST lpDeviceTypeList);
NET_DVR_API BOOL NET_DVR_GetDeviceProtoList(LONG lUserID, LONG lDeviceType, LPNET_DVR_DEVICE_PROTO_LIST lpProtoList);
/* Zones armed, disarmed, bypassed or restored: byte i of the set, 1 = act. */
NET_DVR_API BOOL NET_DVR_AlarmHostSetupAlarmChan(LONG lUserID, LPNET_DVR_ALARMHOST_ZONE_SET lpZoneSet);
NET_DVR_API BOOL NET_DVR_AlarmHostCloseAlarmChan(LONG lUserID, LPNET_DVR_ALARMHOST_ZONE_SET lpZoneSet);
NET_DVR_API BOOL NET_DVR_BypassAlarmChan(LONG lUserID, LPNET_DVR_ALARMHOST_ZONE_SET lpZoneSet);
NET_DVR_API BOOL NET_DVR_UnBypassAlarmChan(LONG lUserID, LPNET_DVR_ALARMHOST_ZONE_SET lpZoneSet);
NET_DVR_API BOOL NET_DVR_AlarmHostSubSystemCloseAlarmChan(LONG lUserID, LONG lSubSystemNum);
NET_DVR_API BOOL NET_DVR_AlarmHostClearAlarm(LONG lUserID, LONG lSubSystemNum);
/* An output (trigger) or a gateway: 1 open, 0 close. */
NET_DVR_API BOOL NET_DVR_SetAlarmHostOut(LONG lUserID, LONG lAlarmOutPort, LONG lAlarmOutStatic);
NET_DVR_API BOOL NET_DVR_ControlGateway(LONG lUserID, LONG lGatewayIndex, DWORD dwStatic);
/* Plays (command 1) or clears (command 2) the panel's prompt voice 1..6. */
NET_DVR_API BOOL NET_DVR_AudioCtrl(LONG lUserID, LONG lVoiceIndex, DWORD dwCommand);
/* A siren of the given type: 1 on, 0 off. */
NET_DVR_API BOOL NET_DVR_AlarmHostAssistantControl(LONG lUserID, DWORD dwType, DWORD dwNumber, DWORD dwCmdParam);
NET_DVR_API BOOL NET_DVR_SetAirCondition(LONG lUserID, LONG lAirConditionNo, LPNET_DVR_AIR_CONDITION_PARAM lpControl);
/* The storage battery's voltage, in volts. */
NET_DVR_API BOOL NET_DVR_GetBatteryVoltage(LONG lUserID, float* pVoltage);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKALARMHOST_H */

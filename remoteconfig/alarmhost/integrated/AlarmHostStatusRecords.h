#ifndef YK_CONFIG_ALARMHOST_INTEGRATED_ALARMHOSTSTATUSRECORDS_H
#define YK_CONFIG_ALARMHOST_INTEGRATED_ALARMHOSTSTATUSRECORDS_H

#include <cstddef>

#include "XRNetSDK.h"

namespace YKConfig {

// What the status pages ask for.
enum EnumStatusTypeID {
    STATUS_ZONE = 0,
    STATUS_TRIGGER = 1,
    STATUS_SUBSYSTEM = 2,
    STATUS_SIREN = 3,
    STATUS_STORAGE_BATTERY = 4,
    STATUS_EXTERNAL_DEVICE = 5,
};

// A status request and its answer. It carries the caller's buffer, so its
// size follows the platform's pointers; the field order is what callers
// fill.
struct tagStruGetStatusParam {
    unsigned int dwInput;      // the external device: RS-485 number * 65536 + slot
    unsigned int dwInputLen;   // 4 with an external device
    void* lpOutput;            // the caller's buffer, as large as the kind's record
    unsigned int dwOutputLen;  // the bytes written
};

#pragma pack(push, 1)

// One byte per zone from zone index 0 in each list: 1 in that state.
struct tagStruZoneStatus {
    BYTE byArming[NET_DVR_ALARMHOST_MAX_ZONES];
    BYTE byBypass[NET_DVR_ALARMHOST_MAX_ZONES];
    BYTE byAlarm[NET_DVR_ALARMHOST_MAX_ZONES];
    BYTE byFault[NET_DVR_ALARMHOST_MAX_ZONES];
    BYTE byAlarmMemory[NET_DVR_ALARMHOST_MAX_ZONES];
};

struct tagStruTriggerStatus {
    BYTE byOutput[NET_DVR_ALARMHOST_MAX_TRIGGERS];
};

// Subsystem s at s - 1: 1 while armed.
struct tagStruSubsytemStatus {
    BYTE byArming[NET_DVR_ALARMHOST_MAX_SUBSYSTEMS];
};

// Siren k at k - 1: 1 while sounding.
struct tagStruSirenStatus {
    BYTE bySiren[NET_DVR_ALARMHOST_MAX_SIRENS];
};

struct tagStruStorageBatteryStatus {
    float fVoltage;  // volts
};

#pragma pack(pop)

// clang-format off
NET_DVR_LAYOUT(sizeof(tagStruZoneStatus) == 2560, "zone status is 2560 bytes");
NET_DVR_LAYOUT(offsetof(tagStruZoneStatus, byBypass) == 512, "zone status: bypass at 512");
NET_DVR_LAYOUT(offsetof(tagStruZoneStatus, byAlarm) == 1024, "zone status: alarm at 1024");
NET_DVR_LAYOUT(offsetof(tagStruZoneStatus, byFault) == 1536, "zone status: fault at 1536");
NET_DVR_LAYOUT(offsetof(tagStruZoneStatus, byAlarmMemory) == 2048, "zone status: alarm memory at 2048");
NET_DVR_LAYOUT(sizeof(tagStruTriggerStatus) == 512, "trigger status is 512 bytes");
NET_DVR_LAYOUT(sizeof(tagStruSubsytemStatus) == 32, "subsystem status is 32 bytes");
NET_DVR_LAYOUT(sizeof(tagStruSirenStatus) == 8, "siren status is 8 bytes");
NET_DVR_LAYOUT(sizeof(tagStruStorageBatteryStatus) == 4, "battery status is 4 bytes");
// clang-format on

}  // namespace YKConfig

#endif

/*
 * Network device SDK: the alarm messages a device or storage server pushes
 * to an armed client, as the message callback hands them over: the sender
 * record and one body per command. Only the fields the client reads are
 * named; the rest is reserved, so the sizes hold on every platform.
 */
#ifndef XRNETSDK_NETSDKALARM_H
#define XRNETSDK_NETSDKALARM_H

#include "NetSdkTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Commands of the message callback. */
#define COMM_ALARM 0x1100
#define COMM_ALARM_RULE 0x1102
#define COMM_UPLOAD_FACESNAP_RESULT 0x1112
#define COMM_SCENECHANGE_DETECTION_UPLOAD 0x1130
#define COMM_ALARM_AUDIOEXCEPTION 0x1150
#define COMM_ALARM_DEFOCUS 0x1151
#define COMM_ALARM_V30 0x4000

#pragma pack(push, 1)

/* The sender of a message (372 bytes). */
typedef struct tagNET_DVR_ALARMER {
    BYTE byUserIDValid;
    BYTE bySerialValid;
    BYTE byVersionValid;
    BYTE byDeviceNameValid;
    BYTE byMacAddrValid;
    BYTE byLinkPortValid;
    BYTE byDeviceIPValid;
    BYTE bySocketIPValid;
    LONG lUserID;
    BYTE sSerialNumber[48]; /* zero-terminated unless all 48 bytes are used */
    DWORD dwDeviceVersion;
    char sDeviceName[32];
    BYTE byMacAddr[6];
    WORD wLinkPort;
    char sDeviceIP[128];
    char sSocketIP[128];
    BYTE byIpProtocol;
    BYTE byRes[11];
} NET_DVR_ALARMER, *LPNET_DVR_ALARMER;

/* COMM_ALARM (216 bytes): flags are 1 when set. */
typedef struct tagNET_DVR_ALARMINFO {
    DWORD dwAlarmType;
    DWORD dwAlarmInputNumber;
    DWORD dwAlarmOutputNumber[4];
    DWORD dwAlarmRelateChannel[16];
    DWORD dwChannel[16];
    DWORD dwDiskNumber[16];
} NET_DVR_ALARMINFO, *LPNET_DVR_ALARMINFO;

/* COMM_ALARM_V30 (268 bytes). */
typedef struct tagNET_DVR_ALARMINFO_V30 {
    DWORD dwAlarmType;
    DWORD dwAlarmInputNumber;
    BYTE byAlarmOutputNumber[96];
    BYTE byAlarmRelateChannel[64];
    BYTE byChannel[64];
    BYTE byDiskNumber[33];
    BYTE byRes[3];
} NET_DVR_ALARMINFO_V30, *LPNET_DVR_ALARMINFO_V30;

/* COMM_ALARM_RULE (340 bytes): 1 line crossing, 8 intrusion. */
typedef struct tagNET_VCA_RULE_ALARM {
    DWORD dwSize;
    BYTE byRes1[44];
    DWORD dwEventType;
    BYTE byRes2[262];
    BYTE byChannel;
    BYTE byRes3[25];
} NET_VCA_RULE_ALARM, *LPNET_VCA_RULE_ALARM;

/* COMM_UPLOAD_FACESNAP_RESULT (284 bytes). */
typedef struct tagNET_VCA_FACESNAP_RESULT {
    DWORD dwSize;
    BYTE byRes1[203];
    BYTE byChannel;
    BYTE byRes2[76];
} NET_VCA_FACESNAP_RESULT, *LPNET_VCA_FACESNAP_RESULT;

/* COMM_ALARM_DEFOCUS (216 bytes). */
typedef struct tagNET_DVR_DEFOCUS_ALARM {
    DWORD dwSize;
    BYTE byRes1[147];
    BYTE byChannel;
    BYTE byRes2[64];
} NET_DVR_DEFOCUS_ALARM, *LPNET_DVR_DEFOCUS_ALARM;

/* COMM_SCENECHANGE_DETECTION_UPLOAD (280 bytes). */
typedef struct tagNET_DVR_SCENECHANGE_DETECTION_RESULT {
    DWORD dwSize;
    BYTE byRes1[147];
    BYTE byChannel;
    BYTE byRes2[128];
} NET_DVR_SCENECHANGE_DETECTION_RESULT, *LPNET_DVR_SCENECHANGE_DETECTION_RESULT;

/* COMM_ALARM_AUDIOEXCEPTION (220 bytes): kind 1 input exception, 2 sudden
 * change of the sound level. */
typedef struct tagNET_DVR_AUDIOEXCEPTION_ALARM {
    DWORD dwSize;
    BYTE byAlarmType;
    BYTE byRes1[150];
    BYTE byChannel;
    BYTE byRes2[64];
} NET_DVR_AUDIOEXCEPTION_ALARM, *LPNET_DVR_AUDIOEXCEPTION_ALARM;

#pragma pack(pop)

NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMER) == 372, "NET_DVR_ALARMER is 372 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMER, lUserID) == 8, "user id at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMER, sSerialNumber) == 12, "serial number at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMER, sDeviceIP) == 104, "device address at 104");
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMINFO) == 216, "NET_DVR_ALARMINFO is 216 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINFO, dwAlarmInputNumber) == 4, "alarm input at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINFO, dwAlarmRelateChannel) == 24, "linked channels at 24");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINFO, dwChannel) == 88, "channels at 88");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINFO, dwDiskNumber) == 152, "disks at 152");
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMINFO_V30) == 268, "NET_DVR_ALARMINFO_V30 is 268 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINFO_V30, dwAlarmInputNumber) == 4, "alarm input at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINFO_V30, byAlarmRelateChannel) == 104, "linked channels at 104");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINFO_V30, byChannel) == 168, "channels at 168");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMINFO_V30, byDiskNumber) == 232, "disks at 232");
NET_DVR_LAYOUT(sizeof(NET_VCA_RULE_ALARM) == 340, "NET_VCA_RULE_ALARM is 340 bytes");
NET_DVR_LAYOUT(offsetof(NET_VCA_RULE_ALARM, dwEventType) == 48, "event type at 48");
NET_DVR_LAYOUT(offsetof(NET_VCA_RULE_ALARM, byChannel) == 314, "channel at 314");
NET_DVR_LAYOUT(sizeof(NET_VCA_FACESNAP_RESULT) == 284, "NET_VCA_FACESNAP_RESULT is 284 bytes");
NET_DVR_LAYOUT(offsetof(NET_VCA_FACESNAP_RESULT, byChannel) == 207, "channel at 207");
NET_DVR_LAYOUT(sizeof(NET_DVR_DEFOCUS_ALARM) == 216, "NET_DVR_DEFOCUS_ALARM is 216 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEFOCUS_ALARM, byChannel) == 151, "channel at 151");
NET_DVR_LAYOUT(sizeof(NET_DVR_SCENECHANGE_DETECTION_RESULT) == 280,
               "NET_DVR_SCENECHANGE_DETECTION_RESULT is 280 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SCENECHANGE_DETECTION_RESULT, byChannel) == 151, "channel at 151");
NET_DVR_LAYOUT(sizeof(NET_DVR_AUDIOEXCEPTION_ALARM) == 220, "NET_DVR_AUDIOEXCEPTION_ALARM is 220 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_AUDIOEXCEPTION_ALARM, byAlarmType) == 4, "kind at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_AUDIOEXCEPTION_ALARM, byChannel) == 155, "channel at 155");

/* The one message callback of the SDK: lCommand is one of the COMM_*
 * values (others may come), pAlarmInfo the body of dwBufLen bytes. Both
 * pointers are valid only during the call. */
typedef void (*NET_DVR_MESSAGE_CALLBACK)(LONG lCommand, NET_DVR_ALARMER* pAlarmer, char* pAlarmInfo, DWORD dwBufLen,
                                         void* pUser);

/* Replaces the message callback; a null callback removes it and returns
 * only after a callback in flight has returned. */
NET_DVR_API BOOL NET_DVR_SetDVRMessageCallBack_V30(NET_DVR_MESSAGE_CALLBACK fMessageCallBack, void* pUser);
/* Opens the alarm channel of a login: the device pushes its alarms to the
 * message callback while the channel is open. The channel handle, or -1. */
NET_DVR_API LONG NET_DVR_SetupAlarmChan_V30(LONG lUserID);
NET_DVR_API BOOL NET_DVR_CloseAlarmChan_V30(LONG lAlarmHandle);

#ifdef __cplusplus
}
#endif

#endif /* XRNETSDK_NETSDKALARM_H */

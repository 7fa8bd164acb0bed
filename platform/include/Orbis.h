/*
 * Orbis: the device search and activation library. Finds the devices of the
 * local network and, without a login, changes their network parameters,
 * activates them and resets their passwords, naming each device by its MAC
 * address or serial number.
 *
 * Texts are zero-terminated single-byte strings unless a field is filled to
 * its end. Every call returns 1 on success; after a failure
 * ORBIS_GetLastError() on the same thread tells why. Calls block until the
 * device answers.
 */
#ifndef ORBIS_H
#define ORBIS_H

#include <stddef.h>
#include <stdint.h>

#if defined(__GNUC__)
#define ORBIS_API __attribute__((visibility("default")))
#else
#define ORBIS_API
#endif

#ifdef __cplusplus
#define ORBIS_LAYOUT(cond, msg) static_assert(cond, msg)
extern "C" {
#else
#define ORBIS_LAYOUT(cond, msg) _Static_assert(cond, msg)
#endif

/* Report kinds (iResult of a report). */
#define ORBIS_REPORT_ONLINE 1
#define ORBIS_REPORT_CHANGED 2
#define ORBIS_REPORT_OFFLINE 3
#define ORBIS_REPORT_RESTART 4

/* Ability bits (bySupport of a report). */
#define ORBIS_SUPPORT_KEY_DEFAULT_RESTORE (1u << 5)
#define ORBIS_SUPPORT_KEY_NEW_PASSWORD (1u << 6)

/* Commands of ORBIS_GetDeviceConfig. */
#define ORBIS_CONFIG_RESET_FILE 1

/* Error numbers of ORBIS_GetLastError. */
#define ORBIS_ERR_NONE 0
#define ORBIS_ERR_NOT_STARTED 1
#define ORBIS_ERR_PARAMETER 2
#define ORBIS_ERR_NO_DEVICE 3
#define ORBIS_ERR_PASSWORD 4
#define ORBIS_ERR_ALREADY_ACTIVE 5
#define ORBIS_ERR_NOT_ACTIVE 6
#define ORBIS_ERR_ADDRESS_IN_USE 7
#define ORBIS_ERR_KEY_FILE 8
#define ORBIS_ERR_SECURITY_CODE 9
#define ORBIS_ERR_NOT_SUPPORTED 10
#define ORBIS_ERR_BUFFER_SIZE 11
#define ORBIS_ERR_ALREADY_STARTED 12

#pragma pack(push, 1)

/* One report of the search: a device present, changed or gone. */
typedef struct tagORBIS_DEVICE_INFO {
    char szSeries[12];
    char szSerialNO[48];
    char szMAC[20];
    char szIPv4Address[16];
    char szIPv4SubnetMask[16];
    uint32_t dwDeviceType;
    uint32_t dwPort;
    uint32_t dwNumberOfEncoders;
    uint32_t dwNumberOfHardDisk;
    char szDeviceSoftwareVersion[48];
    char szDSPVersion[48];
    char szBootTime[48];
    int32_t iResult; /* ORBIS_REPORT_* */
    char szDevDesc[24];
    uint8_t byRes1[24];
    char szIPv4Gateway[16];
    char szIPv6Address[46];
    char szIPv6Gateway[46];
    uint8_t byIPv6MaskLen;
    uint8_t bySupport;     /* ORBIS_SUPPORT_* */
    uint8_t byDhcpEnabled; /* the network flag, handed back unchanged on a change */
    uint8_t byRes2[24];
    uint8_t byNotActivated; /* non-zero: no administrator password set yet */
    uint8_t byRes3[52];
} ORBIS_DEVICE_INFO, tagORBIS_DEVICE_INFO;

/* New network parameters of ORBIS_ModifyDeviceNetParam. */
typedef struct tagORBIS_NET_PARAM {
    char szIPv4Address[16];
    char szIPv4SubNetMask[16];
    char szIPv4Gateway[16];
    char szIPv6Address[128];
    char szIPv6Gateway[128];
    uint16_t wPort;
    uint8_t byIPv6MaskLen;
    uint8_t byDhcpEnable;
    uint16_t wHttpPort;
    uint8_t byRes[126];
} ORBIS_NET_PARAM;

/* A password reset by key file: the key file's path and, for a new
 * password, the password (empty: the default password is restored). */
typedef struct tagORBIS_RESET_PARAM {
    uint8_t byRes1[256];
    char szKeyFilePath[260];
    char szNewPassword[16];
    uint8_t byRes2[512];
} ORBIS_RESET_PARAM;

/* The answer of ORBIS_CONFIG_RESET_FILE: dwLength of byData are the file. */
typedef struct tagORBIS_RESET_FILE {
    uint32_t dwLength;
    uint8_t byData[256];
} ORBIS_RESET_FILE;

#pragma pack(pop)

ORBIS_LAYOUT(offsetof(ORBIS_DEVICE_INFO, szSerialNO) == 12, "serial at 12");
ORBIS_LAYOUT(offsetof(ORBIS_DEVICE_INFO, szMAC) == 60, "MAC at 60");
ORBIS_LAYOUT(offsetof(ORBIS_DEVICE_INFO, szIPv4Address) == 80, "address at 80");
ORBIS_LAYOUT(offsetof(ORBIS_DEVICE_INFO, szIPv4SubnetMask) == 96, "mask at 96");
ORBIS_LAYOUT(offsetof(ORBIS_DEVICE_INFO, dwDeviceType) == 112, "type at 112");
ORBIS_LAYOUT(offsetof(ORBIS_DEVICE_INFO, dwPort) == 116, "port at 116");
ORBIS_LAYOUT(offsetof(ORBIS_DEVICE_INFO, dwNumberOfEncoders) == 120, "encoders at 120");
ORBIS_LAYOUT(offsetof(ORBIS_DEVICE_INFO, dwNumberOfHardDisk) == 124, "disks at 124");
ORBIS_LAYOUT(offsetof(ORBIS_DEVICE_INFO, szDeviceSoftwareVersion) == 128, "software version at 128");
ORBIS_LAYOUT(offsetof(ORBIS_DEVICE_INFO, szDSPVersion) == 176, "DSP version at 176");
ORBIS_LAYOUT(offsetof(ORBIS_DEVICE_INFO, szBootTime) == 224, "boot time at 224");
ORBIS_LAYOUT(offsetof(ORBIS_DEVICE_INFO, iResult) == 272, "kind at 272");
ORBIS_LAYOUT(offsetof(ORBIS_DEVICE_INFO, szDevDesc) == 276, "description at 276");
ORBIS_LAYOUT(offsetof(ORBIS_DEVICE_INFO, szIPv4Gateway) == 324, "gateway at 324");
ORBIS_LAYOUT(offsetof(ORBIS_DEVICE_INFO, szIPv6Address) == 340, "IPv6 address at 340");
ORBIS_LAYOUT(offsetof(ORBIS_DEVICE_INFO, szIPv6Gateway) == 386, "IPv6 gateway at 386");
ORBIS_LAYOUT(offsetof(ORBIS_DEVICE_INFO, byIPv6MaskLen) == 432, "prefix length at 432");
ORBIS_LAYOUT(offsetof(ORBIS_DEVICE_INFO, bySupport) == 433, "ability bits at 433");
ORBIS_LAYOUT(offsetof(ORBIS_DEVICE_INFO, byDhcpEnabled) == 434, "network flag at 434");
ORBIS_LAYOUT(offsetof(ORBIS_DEVICE_INFO, byNotActivated) == 459, "inactive mark at 459");
ORBIS_LAYOUT(sizeof(ORBIS_DEVICE_INFO) == 512, "report of 512 bytes");

ORBIS_LAYOUT(offsetof(ORBIS_NET_PARAM, szIPv4SubNetMask) == 16, "mask at 16");
ORBIS_LAYOUT(offsetof(ORBIS_NET_PARAM, szIPv4Gateway) == 32, "gateway at 32");
ORBIS_LAYOUT(offsetof(ORBIS_NET_PARAM, szIPv6Address) == 48, "IPv6 address at 48");
ORBIS_LAYOUT(offsetof(ORBIS_NET_PARAM, szIPv6Gateway) == 176, "IPv6 gateway at 176");
ORBIS_LAYOUT(offsetof(ORBIS_NET_PARAM, wPort) == 304, "port at 304");
ORBIS_LAYOUT(offsetof(ORBIS_NET_PARAM, byIPv6MaskLen) == 306, "prefix length at 306");
ORBIS_LAYOUT(offsetof(ORBIS_NET_PARAM, byDhcpEnable) == 307, "network flag at 307");
ORBIS_LAYOUT(offsetof(ORBIS_NET_PARAM, wHttpPort) == 308, "16-bit value at 308");
ORBIS_LAYOUT(sizeof(ORBIS_NET_PARAM) == 436, "network parameters of 436 bytes");

ORBIS_LAYOUT(offsetof(ORBIS_RESET_PARAM, szKeyFilePath) == 256, "key file path at 256");
ORBIS_LAYOUT(offsetof(ORBIS_RESET_PARAM, szNewPassword) == 516, "new password at 516");
ORBIS_LAYOUT(sizeof(ORBIS_RESET_PARAM) == 1044, "reset record of 1044 bytes");

ORBIS_LAYOUT(sizeof(ORBIS_RESET_FILE) == 260, "reset file answer of 260 bytes");

/* One report; pDevInfo is valid during the call only. */
typedef void (*ORBIS_DEVICE_FIND_CALLBACK)(const ORBIS_DEVICE_INFO* pDevInfo, void* pUserData);

/* Starts searching; 1 = started. Until ORBIS_Stop() the callback runs on a
 * thread of the library, once per report: every device present once after
 * the start, then what changed, at each search (every 15 seconds and on
 * ORBIS_SendInquiry). iMode 1 searches the local network. */
ORBIS_API int ORBIS_Start_V30(ORBIS_DEVICE_FIND_CALLBACK fnCallback, int iMode, void* pUserData);
/* Searches at once. */
ORBIS_API int ORBIS_SendInquiry(void);
/* Ends searching; no callback follows its return. */
ORBIS_API int ORBIS_Stop(void);

/* The device with this MAC address takes the new address, mask and port;
 * sPassword is its administrator password. */
ORBIS_API int ORBIS_ModifyDeviceNetParam(const char* sMAC, const char* sPassword, const ORBIS_NET_PARAM* pNetParam);
/* Sets the first administrator password of a device not activated yet. */
ORBIS_API int ORBIS_ActivateDevice(const char* sSerialNO, const char* sPassword);
/* A new or the default password, proven by the key file made from the
 * device's reset file. */
ORBIS_API int ORBIS_ResetPasswd(const char* sSerialNO, const ORBIS_RESET_PARAM* pResetParam);
/* The default password, proven by the device's security code. */
ORBIS_API int ORBIS_ResetDefaultPasswd(const char* sSerialNO, const char* sSecurityCode);
/* A configuration of the device; ORBIS_CONFIG_RESET_FILE answers an
 * ORBIS_RESET_FILE. Non-zero = success. */
ORBIS_API int ORBIS_GetDeviceConfig(const char* sSerialNO, unsigned int dwCommand, void* lpInBuffer,
                                    unsigned int dwInBuffSize, void* lpOutBuffer, unsigned int dwOutBuffSize);
/* The number of the calling thread's last failure. */
ORBIS_API unsigned int ORBIS_GetLastError(void);

#ifdef __cplusplus
}
#endif

#endif /* ORBIS_H */

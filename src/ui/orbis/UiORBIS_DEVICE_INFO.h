#ifndef KELO_UI_ORBIS_UIORBIS_DEVICE_INFO_H
#define KELO_UI_ORBIS_UIORBIS_DEVICE_INFO_H

#include <cstdint>
#include <type_traits>

// One device that the search reported, as the program keeps it: a plain
// record copied by value into events, lists and the callers' lists. The
// serial number identifies the device. A text that fills its field has no
// terminator; read texts with OrbisSearchRules::FieldText.
struct UiORBIS_DEVICE_INFO {
    char szSerialNo[64];
    char szMac[20];
    char szIpv4[20];
    char szMask[20];
    char szGateway[16];
    char szIpv6[46];
    char szIpv6Gateway[46];
    char szSoftVersion[20];
    char szDspVersion[20];
    char szStartTime[24];
    char szDeviceDesc[24];
    uint32_t uDeviceType;
    int32_t iPort;
    uint32_t uEncoderNum;
    uint32_t uDiskNum;
    uint8_t byReported;
    uint8_t byIpv6PrefixLen;
    uint8_t byNetFlag;
    uint8_t byAbility;
    uint8_t byInactive;
};

static_assert(std::is_trivially_copyable<UiORBIS_DEVICE_INFO>::value, "copied by value and by bytes");

#endif

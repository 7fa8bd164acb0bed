#include "CDeviceCfgBusiness.h"

#include <QDateTime>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "Log/LogText.h"
#include "Public/DeviceVersionText.h"
#include "Public/NetSdkRecordTransfer.h"
#include "Public/RecordWhole.h"
#include "Zul.h"

namespace Kelo7310 {

namespace {

// How a failed SDK call is reported: most operations say -1 and leave the
// error to the caller; a few hand the SDK's number back themselves.
enum class EFailure { MinusOne, ErrorCode };

int DeviceCfgFailure(EFailure failure) {
    return failure == EFailure::ErrorCode ? static_cast<int>(NET_DVR_GetLastError()) : -1;
}

// Reads into a zeroed private block first, so that a failed read never
// leaves half an answer in the caller's structure.
template <class T, class Call>
int DeviceCfgRead(LONG login, T* cfg, EFailure failure, bool sizeWord, Call call) {
    return NetSdkReadRecord(
               login, NetSdkRecordOf(cfg), sizeWord,
               failure == EFailure::ErrorCode ? ENetSdkFailResult::ErrorNumber : ENetSdkFailResult::MinusOne,
               [&](void* block, DWORD*) { return call(static_cast<T*>(block)); })
        .result;
}

template <class T>
int DeviceCfgGet(LONG login, DWORD command, LONG channel, T* cfg, EFailure failure = EFailure::MinusOne,
                 bool sizeWord = false) {
    return NetSdkReadConfig(
               login, command, channel, NetSdkRecordOf(cfg), sizeWord,
               failure == EFailure::ErrorCode ? ENetSdkFailResult::ErrorNumber : ENetSdkFailResult::MinusOne)
        .result;
}

// The read straight into the caller's structure, for the few settings read
// that way; a part of the record is still a failed read.
template <class T>
int DeviceCfgGetDirect(LONG login, DWORD command, T* cfg) {
    if (login < 0 || cfg == nullptr) {
        return -1;
    }
    DWORD returned = 0;
    return NET_DVR_GetDVRConfig(login, command, -1, cfg, sizeof(T), &returned) && RecordTakeWhole(*cfg, returned) ? 0
                                                                                                                  : -1;
}

template <class T>
int DeviceCfgSet(LONG login, DWORD command, LONG channel, T* cfg, bool sizeWord = false) {
    return NetSdkWriteConfig(login, command, channel, cfg, sizeof(T), sizeWord).result;
}

template <class T, class Call>
int DeviceCfgWriteWith(LONG login, T* cfg, EFailure failure, Call call) {
    if (login < 0 || cfg == nullptr) {
        return -1;
    }
    return call(cfg) ? 0 : DeviceCfgFailure(failure);
}

// A private copy goes to the device: the caller's structure stays as it is.
template <class T>
int DeviceCfgSetAlarmSlot(LONG login, DWORD command, const T* cfg, int index) {
    if (login < 0 || cfg == nullptr) {
        return -1;
    }
    if (cfg->dwSize == 0) {
        return 0;
    }
    T copy = *cfg;
    return NET_DVR_SetDVRConfig(login, command, index, &copy, sizeof(T)) ? 0 : -1;
}

template <class T>
int DeviceCfgRemoteControl(LONG login, int command, T* param) {
    if (login < 0 || command < 0 || param == nullptr) {
        return -1;
    }
    param->dwSize = sizeof(T);
    return NET_DVR_RemoteControl(login, static_cast<DWORD>(command), param, sizeof(T)) ? 0 : -1;
}

void DeviceCfgTraceAlarmIn(const char* stage, int index) {
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(ZUL_GetWallTime());
    ZUL_OutputDebug("--GX--  NET_DVR_SET_ALARMINCFG_V30 %s: No.%d:    %d:%d:%d.", stage, index, now.time().minute(),
                    now.time().second(), now.time().msec());
}

}  // namespace

#define KELO_DEVICE_CFG_PAIR(Get, Set, Type, getCommand, setCommand, channel)                                    \
    int CDeviceCfgBusiness::Get(LONG login, Type* cfg) { return DeviceCfgGet(login, getCommand, channel, cfg); } \
    int CDeviceCfgBusiness::Set(LONG login, Type* cfg) { return DeviceCfgSet(login, setCommand, channel, cfg); }

KELO_DEVICE_CFG_PAIR(GetDeviceParameters, SetDeviceParameters, NET_DVR_DEVICECFG, 100, 101, -1)
KELO_DEVICE_CFG_PAIR(GetDeviceV40Parameters, SetDeviceV40Parameters, NET_DVR_DEVICECFG_V40, 1100, 1101, -1)
KELO_DEVICE_CFG_PAIR(GetNetParameters, SetNetParameters, NET_DVR_NETCFG_V30, 1000, 1001, -1)
KELO_DEVICE_CFG_PAIR(GetNetBondingParameters, SetNetBondingParameters, NET_DVR_NETWORK_BONDING, 1254, 1255, -1)
KELO_DEVICE_CFG_PAIR(GetMutilNetParameters, SetMutilNetParameters, NET_DVR_NETCFG_MULTI, 1161, 1162, -1)
KELO_DEVICE_CFG_PAIR(GetMultiNetParameters, SetMultiNetParameters, NET_DVR_NETCFG_MULTI, 1161, 1162, -1)
KELO_DEVICE_CFG_PAIR(GetUserParameters, SetUserParameters, NET_DVR_USER_V30, 1006, 1007, -1)
KELO_DEVICE_CFG_PAIR(GetHDParameters, SetHDParameters, NET_DVR_HDCFG, 1054, 1055, -1)
KELO_DEVICE_CFG_PAIR(GetNFSParameters, SetNFSParameters, NET_DVR_NFSCFG, 230, 231, -1)
KELO_DEVICE_CFG_PAIR(GetHDGroupParameters, SetHDGroupParameters, NET_DVR_HDGROUP_CFG, 1056, 1057, -1)
KELO_DEVICE_CFG_PAIR(GetDrawFrameDiskQuota, SetDrawFrameDiskQuota, NET_DVR_DRAWFRAME_DISK_QUOTA_CFG, 6109, 6110, -1)
KELO_DEVICE_CFG_PAIR(GetExceptionParameters, SetExceptionParameters, NET_DVR_EXCEPTION_V30, 1034, 1035, -1)
KELO_DEVICE_CFG_PAIR(GetRS232Parameters, SetRS232Parameters, NET_DVR_RS232CFG_V30, 1036, 1037, -1)
KELO_DEVICE_CFG_PAIR(GetIPParameters, SetIPParameters, NET_DVR_IPPARACFG_V31, 1060, 1061, -1)
KELO_DEVICE_CFG_PAIR(GetIPParametersV40, SetIPParametersV40, NET_DVR_IPPARACFG_V40, 1062, 1063, 0)
KELO_DEVICE_CFG_PAIR(GetZeroChannelConfig, SetZeroChannelConfig, NET_DVR_ZEROCHANCFG, 1102, 1103, 1)
KELO_DEVICE_CFG_PAIR(GetZeroChannelPreview, SetZeroChannelPreview, NET_DVR_PREVIEWCFG_V30, 1104, 1105, -1)
KELO_DEVICE_CFG_PAIR(GetPoeParameters, SetPoeParameters, NET_DVR_POE_CFG, 6114, 6115, -1)
KELO_DEVICE_CFG_PAIR(GetUPnPParameters, SetUPnPParameters, NET_DVR_NAT_CFG, 6111, 6112, -1)
KELO_DEVICE_CFG_PAIR(GetNetDiskParameters, SetNetDiskParameters, NET_DVR_NET_DISKCFG, 1038, 1039, -1)
KELO_DEVICE_CFG_PAIR(GetSynchronous, SetSynchronous, NET_DVR_SYNCHRONOUS_IPC, 6005, 6006, -1)
KELO_DEVICE_CFG_PAIR(GetESATAminiSASCfg, SetESATAminiSASCfg, NET_DVR_ESATA_MINISAS_USAGE, 6120, 6121, -1)
#undef KELO_DEVICE_CFG_PAIR

// Reads that hand the SDK's error number back.
#define KELO_DEVICE_CFG_PAIR_CODE(Get, Set, Type, getCommand, setCommand, writeSizeWord) \
    int CDeviceCfgBusiness::Get(LONG login, Type* cfg) {                                 \
        return DeviceCfgGet(login, getCommand, -1, cfg, EFailure::ErrorCode);            \
    }                                                                                    \
    int CDeviceCfgBusiness::Set(LONG login, Type* cfg) {                                 \
        return DeviceCfgSet(login, setCommand, -1, cfg, writeSizeWord);                  \
    }

KELO_DEVICE_CFG_PAIR_CODE(GetDDNSParameters, SetDDNSParameters, NET_DVR_DDNSPARA_V30, 1010, 1011, false)
KELO_DEVICE_CFG_PAIR_CODE(GetNTPParameters, SetNTPParameters, NET_DVR_NTPPARA, 224, 225, false)
KELO_DEVICE_CFG_PAIR_CODE(GetEmailParameters, SetEmailParameters, NET_DVR_EMAILCFG_V30, 1012, 1013, true)
KELO_DEVICE_CFG_PAIR_CODE(GetWifiParameters, SetWifiParameters, NET_DVR_WIFI_CFG, 307, 306, true)
KELO_DEVICE_CFG_PAIR_CODE(GetFTPParameters, SetFTPParameters, NET_DVR_FTPCFG, 134, 135, false)
KELO_DEVICE_CFG_PAIR_CODE(GetSecondFTPParameters, SetSecondFTPParameters, NET_DVR_FTPCFG, 6103, 6104, false)
KELO_DEVICE_CFG_PAIR_CODE(GetSNMPParameters, SetSNMPParameters, NET_DVR_SNMPCFG_V30, 1114, 1115, false)
KELO_DEVICE_CFG_PAIR_CODE(GetZoneAndDST, SetZoneAndDST, NET_DVR_ZONEANDDST, 128, 129, false)
#undef KELO_DEVICE_CFG_PAIR_CODE

int CDeviceCfgBusiness::GetWifiWorkModeParameters(LONG login, NET_DVR_WIFI_WORKMODE* cfg) {
    return DeviceCfgGet(login, 309, -1, cfg);
}
int CDeviceCfgBusiness::SetWifiWorkModeParameters(LONG login, NET_DVR_WIFI_WORKMODE* cfg) {
    return DeviceCfgSet(login, 308, -1, cfg, true);
}
int CDeviceCfgBusiness::GetWifiListParameters(LONG login, NET_DVR_AP_INFO_LIST* cfg) {
    return DeviceCfgGet(login, 305, -1, cfg);
}
int CDeviceCfgBusiness::GetHolidayParmCfg(LONG login, NET_DVR_HOLIDAY_PARAM_CFG* cfg) {
    return DeviceCfgGet(login, 1240, -1, cfg);
}
int CDeviceCfgBusiness::GetAdapterParameters(LONG login, NET_DVR_RAID_ADAPTER_INFO* cfg) {
    return DeviceCfgGet(login, 1134, -1, cfg, EFailure::MinusOne, true);
}
int CDeviceCfgBusiness::SetAdapterParameters(LONG login, NET_DVR_RAID_ADAPTER_INFO* cfg) {
    return DeviceCfgSet(login, 1135, -1, cfg);
}
int CDeviceCfgBusiness::GetResourceUsage(LONG login, NET_DEVICE_NET_USING_INFO* cfg) {
    return DeviceCfgGet(login, 6009, -1, cfg);
}
int CDeviceCfgBusiness::SetIPCNetParameter(LONG login, LONG channel, NET_DVR_IPC_NETCFG* cfg) {
    return DeviceCfgSet(login, 6012, channel, cfg);
}
int CDeviceCfgBusiness::SetIPCPassword(LONG login, LONG channel, NET_DVR_IPC_PASSWD* cfg) {
    return DeviceCfgSet(login, 6008, channel, cfg);
}
int CDeviceCfgBusiness::GetVideoOutInfo(LONG login, NET_DVR_VIDEOOUT_V30* cfg) {
    const int result = DeviceCfgGet(login, 1028, -1, cfg);
    if (result != 0 && login >= 0 && cfg != nullptr) {
        ZUL_OutputDebug("---GX--- NET_DVR_GET_VIDEOOUTCFG_V30 false");
    }
    return result;
}

int CDeviceCfgBusiness::GetAuxAlarmInfo(LONG login, NET_IPC_AUX_ALARMCFG* cfg) {
    const int result = DeviceCfgGet(login, 3209, 1, cfg);
    if (result != 0 && login >= 0 && cfg != nullptr) {
        ZUL_OutputDebug("---GX---  NET_IPC_GET_AUX_ALARMCFG%s.", LogText("失败").c_str());
    }
    return result;
}
int CDeviceCfgBusiness::SetAuxAlarmInfo(LONG login, NET_IPC_AUX_ALARMCFG* cfg) {
    const int result = DeviceCfgSet(login, 3210, 1, cfg);
    if (result != 0 && login >= 0 && cfg != nullptr) {
        ZUL_OutputDebug("---GX---  NET_IPC_SET_AUX_ALARMCFG%s.", LogText("失败").c_str());
    }
    return result;
}

int CDeviceCfgBusiness::GetDiskRaidInfo(LONG login, NET_DVR_DISK_RAID_INFO* cfg) {
    return DeviceCfgGet(login, 6001, -1, cfg, EFailure::MinusOne, true);
}
int CDeviceCfgBusiness::SetDiskRaidInfo(LONG login, NET_DVR_DISK_RAID_INFO* cfg) {
    return DeviceCfgSet(login, 6002, -1, cfg);
}
int CDeviceCfgBusiness::GetDevicePin(LONG login, NET_DVR_PIN_PARAM* cfg) {
    return DeviceCfgGetDirect(login, 3221, cfg);
}
int CDeviceCfgBusiness::GetWPSEnableCfg(LONG login, NET_DVR_WPS_PARAM* cfg) {
    return DeviceCfgGetDirect(login, 3218, cfg);
}
int CDeviceCfgBusiness::SetWPSEnableCfg(LONG login, NET_DVR_WPS_PARAM* cfg) {
    return DeviceCfgSet(login, 3219, -1, cfg);
}
int CDeviceCfgBusiness::GetMenuOutputModeCfg(LONG login, NET_DVR_MENU_OUTPUT_MODE* cfg) {
    return DeviceCfgGetDirect(login, 155649, cfg);
}
int CDeviceCfgBusiness::SetMenuOutputModeCfg(LONG login, NET_DVR_MENU_OUTPUT_MODE* cfg) {
    return DeviceCfgSet(login, 155650, -1, cfg);
}

int CDeviceCfgBusiness::SetAlarmInputSettings(LONG login, NET_DVR_ALARMINCFG_V30* cfg, int index) {
    if (login < 0 || cfg == nullptr || cfg->dwSize == 0) {
        return DeviceCfgSetAlarmSlot(login, 1025, cfg, index);
    }
    DeviceCfgTraceAlarmIn("Begin", index);
    const int result = DeviceCfgSetAlarmSlot(login, 1025, cfg, index);
    DeviceCfgTraceAlarmIn(result == 0 ? "succeed end" : "false  end", index);
    return result;
}
int CDeviceCfgBusiness::SetAlarmInHolidaySettings(LONG login, NET_DVR_HOLIDAY_HANDLE* cfg, int index) {
    return DeviceCfgSetAlarmSlot(login, 1249, cfg, index);
}
int CDeviceCfgBusiness::SetAlarmOutputSettings(LONG login, NET_DVR_ALARMOUTCFG_V30* cfg, int index) {
    return DeviceCfgSetAlarmSlot(login, 1027, cfg, index);
}
int CDeviceCfgBusiness::SetAlarmOutHolidaySettings(LONG login, NET_DVR_HOLIDAY_HANDLE* cfg, int index) {
    return DeviceCfgSetAlarmSlot(login, 1251, cfg, index);
}

int CDeviceCfgBusiness::GetAlarmInputSettings(LONG login, NET_DVR_ALARMINCFG_V30* alarmIns,
                                              NET_DVR_IPALARMINCFG* ipAlarmIns, NET_DVR_HOLIDAY_HANDLE* holidays) {
    const SNetSdkAlarmSide inputs{kAlarmInSlots,
                                  false,
                                  1024,
                                  sizeof(NET_DVR_ALARMINCFG_V30),
                                  1248,
                                  1050,
                                  sizeof(NET_DVR_IPALARMINCFG),
                                  NET_DVR_MAX_IP_ALARMIN,
                                  RecordSizeWordFirst<NET_DVR_ALARMINCFG_V30>(),
                                  RecordSizeWordFirst<NET_DVR_IPALARMINCFG>()};
    return NetSdkReadAlarmSlots(login, inputs, alarmIns, ipAlarmIns, holidays).result;
}

int CDeviceCfgBusiness::GetAlarmOutputSettings(LONG login, NET_DVR_ALARMOUTCFG_V30* alarmOuts,
                                               NET_DVR_IPALARMOUTCFG* ipAlarmOuts, NET_DVR_HOLIDAY_HANDLE* holidays) {
    const SNetSdkAlarmSide outputs{kAlarmOutSlots,
                                   true,
                                   1026,
                                   sizeof(NET_DVR_ALARMOUTCFG_V30),
                                   1250,
                                   1052,
                                   sizeof(NET_DVR_IPALARMOUTCFG),
                                   NET_DVR_MAX_IP_ALARMOUT,
                                   RecordSizeWordFirst<NET_DVR_ALARMOUTCFG_V30>(),
                                   RecordSizeWordFirst<NET_DVR_IPALARMOUTCFG>()};
    return NetSdkReadAlarmSlots(login, outputs, alarmOuts, ipAlarmOuts, holidays).result;
}

int CDeviceCfgBusiness::GetCustomProCfg(LONG login, NET_DVR_CUSTOM_PROTOCAL* protocols) {
    if (login < 0 || protocols == nullptr) {
        return -1;
    }
    std::vector<NET_DVR_CUSTOM_PROTOCAL> read(kCustomProtocols);
    for (int i = 0; i < kCustomProtocols; ++i) {
        DWORD returned = 0;
        if (!NET_DVR_GetDVRConfig(login, 6116, i + 1, &read[static_cast<size_t>(i)], sizeof(NET_DVR_CUSTOM_PROTOCAL),
                                  &returned) ||
            !RecordTakeWhole(read[static_cast<size_t>(i)], returned)) {
            return -1;
        }
    }
    std::memcpy(static_cast<void*>(protocols), read.data(), sizeof(NET_DVR_CUSTOM_PROTOCAL) * read.size());
    return 0;
}

int CDeviceCfgBusiness::SetCustomProCfg(LONG login, NET_DVR_CUSTOM_PROTOCAL* protocols) {
    if (login < 0 || protocols == nullptr) {
        return -1;
    }
    for (int i = 0; i < kCustomProtocols; ++i) {
        if (!NET_DVR_SetDVRConfig(login, 6117, i + 1, &protocols[i], sizeof(NET_DVR_CUSTOM_PROTOCAL))) {
            return -1;
        }
    }
    return 0;
}

int CDeviceCfgBusiness::GetRtspParameters(LONG login, NET_DVR_RTSPCFG* cfg) {
    return DeviceCfgRead(login, cfg, EFailure::ErrorCode, false, [login](NET_DVR_RTSPCFG* block) {
        return NET_DVR_GetRtspConfig(login, 0, block, sizeof(NET_DVR_RTSPCFG));
    });
}
int CDeviceCfgBusiness::SetRtspPatameters(LONG login, NET_DVR_RTSPCFG* cfg) {
    return DeviceCfgWriteWith(login, cfg, EFailure::MinusOne, [login](NET_DVR_RTSPCFG* block) {
        return NET_DVR_SetRtspConfig(login, 0, block, sizeof(NET_DVR_RTSPCFG));
    });
}
int CDeviceCfgBusiness::GetWorkStateParameters(LONG login, NET_DVR_WORKSTATE_V30* cfg) {
    return DeviceCfgRead(login, cfg, EFailure::MinusOne, false,
                         [login](NET_DVR_WORKSTATE_V30* block) { return NET_DVR_GetDVRWorkState_V30(login, block); });
}
int CDeviceCfgBusiness::GetScaleParameters(LONG login, NET_DVR_SCALECFG* cfg) {
    return DeviceCfgRead(login, cfg, EFailure::MinusOne, false,
                         [login](NET_DVR_SCALECFG* block) { return NET_DVR_GetScaleCFG_V30(login, block); });
}
int CDeviceCfgBusiness::SetScaleParameters(LONG login, NET_DVR_SCALECFG* cfg) {
    return DeviceCfgWriteWith(login, cfg, EFailure::ErrorCode,
                              [login](NET_DVR_SCALECFG* block) { return NET_DVR_SetScaleCFG_V30(login, block); });
}
int CDeviceCfgBusiness::GetIPCProtoList(LONG login, NET_DVR_IPC_PROTO_LIST* cfg) {
    return DeviceCfgRead(login, cfg, EFailure::MinusOne, false,
                         [login](NET_DVR_IPC_PROTO_LIST* block) { return NET_DVR_GetIPCProtoList(login, block); });
}
int CDeviceCfgBusiness::GetIPCProto(LONG login, NET_DVR_IPC_PROTO_LIST* cfg) { return GetIPCProtoList(login, cfg); }
int CDeviceCfgBusiness::GetATMConfig(LONG login, NET_DVR_ATM_FRAMEFORMAT_V30* cfg) {
    return DeviceCfgRead(login, cfg, EFailure::MinusOne, false, [login](NET_DVR_ATM_FRAMEFORMAT_V30* block) {
        return NET_DVR_GetAtmFrameFormat_V30(login, 0, block);
    });
}
int CDeviceCfgBusiness::SetATMConfig(LONG login, NET_DVR_ATM_FRAMEFORMAT_V30* cfg) {
    return DeviceCfgWriteWith(login, cfg, EFailure::MinusOne, [login](NET_DVR_ATM_FRAMEFORMAT_V30* block) {
        return NET_DVR_SetAtmFrameFormat_V30(login, 0, block);
    });
}
int CDeviceCfgBusiness::GetATMProtocol(LONG login, NET_DVR_ATM_PROTOCOL* cfg) {
    return DeviceCfgRead(login, cfg, EFailure::MinusOne, false,
                         [login](NET_DVR_ATM_PROTOCOL* block) { return NET_DVR_GetAtmProtocol(login, block); });
}
int CDeviceCfgBusiness::GetNATStateParameters(LONG login, NET_DVR_UPNP_NAT_STATE* cfg) {
    return DeviceCfgRead(login, cfg, EFailure::MinusOne, false,
                         [login](NET_DVR_UPNP_NAT_STATE* block) { return NET_DVR_GetUpnpNatState(login, block); });
}
int CDeviceCfgBusiness::GetArrayPhysicalDiskParameters(LONG login, NET_DVR_PHY_DISK_LIST* cfg) {
    return DeviceCfgRead(login, cfg, EFailure::MinusOne, true,
                         [login](NET_DVR_PHY_DISK_LIST* block) { return NET_DVR_GetPDList(login, block); });
}
int CDeviceCfgBusiness::GetArrayParameters(LONG login, NET_DVR_ARRAY_LIST* cfg) {
    return DeviceCfgRead(login, cfg, EFailure::MinusOne, true,
                         [login](NET_DVR_ARRAY_LIST* block) { return NET_DVR_GetArrayList(login, block); });
}
int CDeviceCfgBusiness::GetVirtualDiskParameters(LONG login, NET_DVR_VD_LIST* cfg) {
    return DeviceCfgRead(login, cfg, EFailure::MinusOne, true,
                         [login](NET_DVR_VD_LIST* block) { return NET_DVR_GetVDList(login, block); });
}
int CDeviceCfgBusiness::GetArrayAllocParameters(LONG login, DWORD arrayId, NET_DVR_ARRAY_SPACE_ALLOC_INFO* info) {
    return DeviceCfgRead(login, info, EFailure::MinusOne, false,
                         [login, arrayId](NET_DVR_ARRAY_SPACE_ALLOC_INFO* block) {
                             return NET_DVR_GetArraySpaceAlloc(login, arrayId, block);
                         });
}

int CDeviceCfgBusiness::RebootDevice(LONG login) { return login < 0 ? -1 : NET_DVR_RebootDVR(login); }
int CDeviceCfgBusiness::ResetDevice(LONG login) { return login < 0 ? -1 : NET_DVR_RestoreConfig(login); }

int CDeviceCfgBusiness::RemoteControlStudy(LONG login, int command, NET_DVR_REMOTECONTROL_STUDY_PARAM* param) {
    return DeviceCfgRemoteControl(login, command, param);
}
int CDeviceCfgBusiness::WirelessStudy(LONG login, int command, NET_DVR_WIRELESS_ALARM_STUDY_PARAM* param) {
    return DeviceCfgRemoteControl(login, command, param);
}
int CDeviceCfgBusiness::RemoteControlArm(LONG login, int command, NET_DVR_REMOTECONTROL_ALARM_PARAM* param) {
    return DeviceCfgRemoteControl(login, command, param);
}
int CDeviceCfgBusiness::SetWPSConnectCfg(LONG login, NET_DVR_WPS_CONNECT_PARAM_* param) {
    return DeviceCfgWriteWith(login, param, EFailure::MinusOne, [login](NET_DVR_WPS_CONNECT_PARAM_* block) {
        return NET_DVR_RemoteControl(login, NET_DVR_WPS_CONNECT, block, sizeof(NET_DVR_WPS_CONNECT_PARAM_));
    });
}
int CDeviceCfgBusiness::UpdateDevicePin(LONG login) {
    if (login < 0) {
        return -1;
    }
    return NET_DVR_RemoteControl(login, NET_DVR_UPDATE_PIN, nullptr, 0) ? 0 : -1;
}
int CDeviceCfgBusiness::DeleteInvalidDisk(LONG login, NET_DVR_INVALID_DISK_PARAM* param) {
    return DeviceCfgWriteWith(login, param, EFailure::MinusOne, [login](NET_DVR_INVALID_DISK_PARAM* block) {
        return NET_DVR_RemoteControl(login, NET_DVR_DEL_INVALID_DISK, block, sizeof(NET_DVR_INVALID_DISK_PARAM));
    });
}

std::string CDeviceCfgBusiness::GetDeviceSoftwareVersion(DWORD version, DWORD buildDate) {
    return ConvertDeviceSoftwareVersionToStr(version, buildDate);
}

std::string CDeviceCfgBusiness::GetDeviceDSPVersion(DWORD version, DWORD buildDate) {
    return ConvertDeviceDSPVersionToStr(version, buildDate);
}

}  // namespace Kelo7310

#include "CDeviceCfgBusiness.h"

#include <cstring>
#include <memory>
#include <new>

#include "CYKRemErrorCode.h"
#include "Public/NetSdkRecordTransfer.h"
#include "RecordAnswer.h"
#include "YKRemOutputDebug.h"

namespace YKConfig {

namespace {

// One direction of one settings block: its command, the name its failure
// report carries, whether a failed read hands back the SDK's error number,
// and whether the block's size goes into its first word before the call.
struct SDecoderRow {
    DWORD command;
    const char* token;
    bool errorNumber;
    bool presetSize;
};

constexpr SDecoderRow kGetDeviceParameters{1100, "NET_DVR_GET_DEVICECFG_V40", false, false};
constexpr SDecoderRow kSetDeviceParameters{1101, "NET_DVR_SET_DEVICECFG_V40", false, false};
constexpr SDecoderRow kGetDeviceV40Parameters{1100, "NET_DVR_GET_DEVICECFG_V40", false, false};
constexpr SDecoderRow kSetDeviceV40Parameters{1101, "NET_DVR_SET_DEVICECFG_V40", false, false};
constexpr SDecoderRow kGetNetParameters{1000, "NET_DVR_GET_NETCFG_V30", false, false};
constexpr SDecoderRow kSetNetParameters{1001, "NET_DVR_SET_NETCFG_V30", false, false};
constexpr SDecoderRow kGetNetBondingParameters{1254, "NET_DVR_GET_NETWORK_BONDING", false, false};
constexpr SDecoderRow kSetNetBondingParameters{1255, "NET_DVR_SET_NETWORK_BONDING", false, false};
constexpr SDecoderRow kGetMutilNetParameters{1161, "NET_DVR_GET_NETCFG_MULTI", false, false};
constexpr SDecoderRow kSetMutilNetParameters{1162, "NET_DVR_SET_NETCFG_MULTI", false, false};
constexpr SDecoderRow kGetMultiNetParameters{1161, "NET_DVR_GET_NETCFG_MULTI", false, false};
constexpr SDecoderRow kSetMultiNetParameters{1162, "NET_DVR_SET_NETCFG_MULTI", false, false};
constexpr SDecoderRow kGetDDNSParameters{1010, "NET_DVR_GET_DDNSCFG_V30", true, false};
constexpr SDecoderRow kSetDDNSParameters{1011, "NET_DVR_SET_DDNSCFG_V30", false, false};
constexpr SDecoderRow kGetNTPParameters{224, "NET_DVR_GET_NTPCFG", true, false};
constexpr SDecoderRow kSetNTPParameters{225, "NET_DVR_SET_NTPCFG", false, false};
constexpr SDecoderRow kGetEmailParameters{1012, "NET_DVR_GET_EMAILCFG_V30", true, false};
constexpr SDecoderRow kSetEmailParameters{1013, "NET_DVR_SET_EMAILCFG_V30", false, true};
constexpr SDecoderRow kGetWifiParameters{307, "NET_DVR_GET_WIFI_CFG", true, false};
constexpr SDecoderRow kSetWifiParameters{306, "NET_DVR_SET_WIFI_CFG", false, true};
constexpr SDecoderRow kGetWifiWorkModeParameters{309, "NET_DVR_GET_WIFI_WORKMODE", false, false};
constexpr SDecoderRow kSetWifiWorkModeParameters{308, "NET_DVR_SET_WIFI_WORKMODE", false, true};
constexpr SDecoderRow kGetWifiListParameters{305, "NET_DVR_GET_AP_INFO_LIST", false, false};
constexpr SDecoderRow kGetUserParameters{1006, "NET_DVR_GET_USERCFG_V30", false, false};
constexpr SDecoderRow kSetUserParameters{1007, "NET_DVR_SET_USERCFG_V30", false, false};
constexpr SDecoderRow kGetHDParameters{1054, "NET_DVR_GET_HDCFG", false, false};
constexpr SDecoderRow kSetHDParameters{1055, "NET_DVR_SET_HDCFG", false, false};
constexpr SDecoderRow kGetNFSParameters{230, "NET_DVR_GET_NFSCFG", false, false};
constexpr SDecoderRow kSetNFSParameters{231, "NET_DVR_SET_NFSCFG", false, false};
constexpr SDecoderRow kGetHDGroupParameters{1056, "NET_DVR_GET_HDGROUP_CFG", false, false};
constexpr SDecoderRow kSetHDGroupParameters{1057, "NET_DVR_SET_HDGROUP_CFG", false, false};
constexpr SDecoderRow kGetExceptionParameters{1034, "NET_DVR_GET_EXCEPTIONCFG_V30", false, false};
constexpr SDecoderRow kSetExceptionParameters{1035, "NET_DVR_SET_EXCEPTIONCFG_V30", false, false};
constexpr SDecoderRow kGetRS232Parameters{1036, "NET_DVR_GET_RS232CFG_V30", false, false};
constexpr SDecoderRow kSetRS232Parameters{1037, "NET_DVR_SET_RS232CFG_V30", false, false};
constexpr SDecoderRow kGetRS485Parameter{1042, "NET_DVR_GET_DECODERCFG_V30", false, false};
constexpr SDecoderRow kSetRS485Parameter{1043, "NET_DVR_SET_DECODERCFG_V30", false, false};
constexpr SDecoderRow kGetIPParameters{1060, "NET_DVR_GET_IPPARACFG_V31", false, false};
constexpr SDecoderRow kSetIPParameters{1061, "NET_DVR_SET_IPPARACFG_V31", false, false};
constexpr SDecoderRow kGetIPParametersV40{1062, "NET_DVR_GET_IPPARACFG_V40", false, false};
constexpr SDecoderRow kSetIPParametersV40{1063, "NET_DVR_SET_IPPARACFG_V40", false, false};
constexpr SDecoderRow kGetZeroChannelConfig{1102, "NET_DVR_GET_ZEROCHANCFG", false, false};
constexpr SDecoderRow kSetZeroChannelConfig{1103, "NET_DVR_SET_ZEROCHANCFG", false, false};
constexpr SDecoderRow kGetZeroChannelPreview{1104, "NET_DVR_GET_ZERO_PREVIEWCFG_V30", false, false};
constexpr SDecoderRow kSetZeroChannelPreview{1105, "NET_DVR_SET_ZERO_PREVIEWCFG_V30", false, false};
constexpr SDecoderRow kGetFTPParameters{134, "NET_DVR_GET_FTPCFG", true, false};
constexpr SDecoderRow kSetFTPParameters{135, "NET_DVR_SET_FTPCFG", false, false};
constexpr SDecoderRow kGetSNMPParameters{1112, "NET_DVR_GET_SNMPCFG", true, false};
constexpr SDecoderRow kSetSNMPParameters{1113, "NET_DVR_SET_SNMPCFG", false, false};
constexpr SDecoderRow kGetNetDiskParameters{1038, "NET_DVR_GET_NET_DISKCFG", false, false};
constexpr SDecoderRow kSetNetDiskParameters{1039, "NET_DVR_SET_NET_DISKCFG", false, false};
constexpr SDecoderRow kGetAdapterParameters{1134, "NET_DVR_GET_RAID_ADAPTER_INFO", false, true};
constexpr SDecoderRow kSetAdapterParameters{1135, "NET_DVR_SET_RAID_ADAPTER_INFO", false, false};
constexpr SDecoderRow kGetHolidayParmCfg{1240, "NET_DVR_GET_HOLIDAY_PARAM_CFG", false, false};
constexpr SDecoderRow kGetAutoReboot{1710, "NET_DVR_GET_AUTO_REBOOT_CFG", false, false};
constexpr SDecoderRow kSetAutoReboot{1711, "NET_DVR_SET_AUTO_REBOOT_CFG", false, false};
// The work mode has no failure report: its pages say nothing when it fails.
constexpr SDecoderRow kGetWorkMode{NET_DVR_GET_DEV_WORK_MODE, nullptr, false, false};
constexpr SDecoderRow kSetWorkMode{NET_DVR_SET_DEV_WORK_MODE, nullptr, false, false};

void DecoderRecordFailure(int code) { CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, code); }

// Reports an SDK refusal under the row's token; the number only, never the
// record, which may hold the device's passwords.
void DecoderReport(const char* token, const SNetSdkTransfer& transfer) {
    if (transfer.noMemory) {
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::NoMemory);
        return;
    }
    if (transfer.partRecord) {
        RecordAnswer::RecordShort(transfer.returned, transfer.stated, transfer.size);
        return;
    }
    if (!transfer.sdkFailed || token == nullptr) {
        return;
    }
    const int code = static_cast<int>(transfer.sdkError);
    YK_REM_OutputDebug(YK_REM_LOG_ERROR, "Decoder: %s failed.Last Error: %d", token, code);
    DecoderRecordFailure(code);
}

template <class T>
int DecoderRead(const SDecoderRow& row, int login, LONG channel, T* out) {
    const SNetSdkTransfer transfer =
        NetSdkReadConfig(login, row.command, channel, NetSdkRecordOf(out), row.presetSize,
                         row.errorNumber ? ENetSdkFailResult::ErrorNumber : ENetSdkFailResult::MinusOne);
    DecoderReport(row.token, transfer);
    return transfer.result;
}

template <class T>
int DecoderWrite(const SDecoderRow& row, int login, LONG channel, T* in) {
    const SNetSdkTransfer transfer = NetSdkWriteConfig(login, row.command, channel, in, sizeof(T), row.presetSize);
    DecoderReport(row.token, transfer);
    return transfer.result;
}

// A read through one of the SDK's own calls; its name is the token.
template <class T, class Call>
int DecoderReadBy(const char* token, int login, T* out, bool presetSize, Call call) {
    const SNetSdkTransfer transfer =
        NetSdkReadRecord(login, NetSdkRecordOf(out), presetSize, ENetSdkFailResult::MinusOne,
                         [&](void* record, DWORD*) { return call(static_cast<T*>(record)); });
    DecoderReport(token, transfer);
    return transfer.result;
}

// The private copies of the alarm loops run to hundreds of kilobytes: on
// the heap, zeroed.
template <class T>
std::unique_ptr<T[]> DecoderZeroed(std::size_t count) {
    std::unique_ptr<T[]> block(new (std::nothrow) T[count]);
    if (!block) {
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::NoMemory);
        return block;
    }
    std::memset(static_cast<void*>(block.get()), 0, sizeof(T) * count);
    return block;
}

// What differs between the alarm inputs and the alarm outputs.
struct SAlarmSide {
    SNetSdkAlarmSide read;
    DWORD setCommand;
    DWORD setHolidayCommand;
    const char* setToken;
    const char* setHolidayToken;
};

constexpr SAlarmSide kAlarmInputSide{
    {CDeviceCfgBusiness::kAlarmInputs, false, NET_DVR_GET_ALARMINCFG_V30, sizeof(NET_DVR_ALARMINCFG_V30),
     NET_DVR_GET_ALARMIN_HOLIDAY_HANDLE, NET_DVR_GET_IPALARMINCFG, sizeof(NET_DVR_IPALARMINCFG), NET_DVR_MAX_IP_ALARMIN,
     RecordSizeWordFirst<NET_DVR_ALARMINCFG_V30>(), RecordSizeWordFirst<NET_DVR_IPALARMINCFG>()},
    NET_DVR_SET_ALARMINCFG_V30,
    NET_DVR_SET_ALARMIN_HOLIDAY_HANDLE,
    "NET_DVR_SET_ALARMINCFG_V30",
    "NET_DVR_SET_ALARMIN_HOLIDAY_HANDLE"};
constexpr SAlarmSide kAlarmOutputSide{
    {CDeviceCfgBusiness::kAlarmOutputs, true, NET_DVR_GET_ALARMOUTCFG_V30, sizeof(NET_DVR_ALARMOUTCFG_V30),
     NET_DVR_GET_ALARMOUT_HOLIDAY_HANDLE, NET_DVR_GET_IPALARMOUTCFG, sizeof(NET_DVR_IPALARMOUTCFG),
     NET_DVR_MAX_IP_ALARMOUT, RecordSizeWordFirst<NET_DVR_ALARMOUTCFG_V30>(),
     RecordSizeWordFirst<NET_DVR_IPALARMOUTCFG>()},
    NET_DVR_SET_ALARMOUTCFG_V30,
    NET_DVR_SET_ALARMOUT_HOLIDAY_HANDLE,
    "NET_DVR_SET_ALARMOUTCFG_V30",
    "NET_DVR_SET_ALARMOUT_HOLIDAY_HANDLE"};

// A present entry carries its size in its first word.
bool DecoderEntryPresent(const void* entry) {
    DWORD size = 0;
    std::memcpy(&size, entry, sizeof(size));
    return size != 0;
}

int DecoderReadAlarms(const SAlarmSide& side, int login, void* entries, void* ipTable,
                      NET_DVR_HOLIDAY_HANDLE* holidays) {
    const SNetSdkTransfer transfer = NetSdkReadAlarmSlots(login, side.read, entries, ipTable, holidays);
    DecoderReport("NET_DVR_GET_DEVICECFG", transfer);
    return transfer.result;
}

template <class Entry>
int DecoderWriteAlarms(const SAlarmSide& side, int login, const Entry* entries,
                       const NET_DVR_HOLIDAY_HANDLE* holidays) {
    if (login < 0 || entries == nullptr) {
        return -1;
    }
    std::unique_ptr<Entry[]> entryCopy = DecoderZeroed<Entry>(side.read.count);
    std::unique_ptr<NET_DVR_HOLIDAY_HANDLE[]> holidayCopy = DecoderZeroed<NET_DVR_HOLIDAY_HANDLE>(side.read.count);
    if (!entryCopy || !holidayCopy) {
        return -1;
    }
    std::memcpy(static_cast<void*>(entryCopy.get()), entries, sizeof(Entry) * side.read.count);
    if (holidays != nullptr) {
        std::memcpy(static_cast<void*>(holidayCopy.get()), holidays, sizeof(NET_DVR_HOLIDAY_HANDLE) * side.read.count);
    }
    for (int number = 0; number < side.read.count; ++number) {
        if (!DecoderEntryPresent(&entryCopy[number])) {
            continue;
        }
        if (!NET_DVR_SetDVRConfig(login, side.setCommand, number, &entryCopy[number], sizeof(Entry))) {
            const int code = static_cast<int>(NET_DVR_GetLastError());
            YK_REM_OutputDebug(YK_REM_LOG_ERROR, "Decoder: %s failed.Last Error: %d", side.setToken, code);
            DecoderRecordFailure(code);
            return -1;
        }
        if (!DecoderEntryPresent(&holidayCopy[number])) {
            continue;
        }
        if (!NET_DVR_SetDVRConfig(login, side.setHolidayCommand, number, &holidayCopy[number],
                                  sizeof(NET_DVR_HOLIDAY_HANDLE))) {
            const int code = static_cast<int>(NET_DVR_GetLastError());
            YK_REM_OutputDebug(YK_REM_LOG_ERROR, "Decoder: %s failed.Last Error: %d", side.setHolidayToken, code);
            DecoderRecordFailure(code);
            return -1;
        }
    }
    return 0;
}

}  // namespace

int CDeviceCfgBusiness::GetDeviceParameters(int login, NET_DVR_DEVICECFG_V40* out) {
    return DecoderRead(kGetDeviceParameters, login, -1, out);
}
int CDeviceCfgBusiness::SetDeviceParameters(int login, NET_DVR_DEVICECFG_V40* in) {
    return DecoderWrite(kSetDeviceParameters, login, -1, in);
}
int CDeviceCfgBusiness::GetDeviceV40Parameters(int login, NET_DVR_DEVICECFG_V40* out) {
    return DecoderRead(kGetDeviceV40Parameters, login, -1, out);
}
int CDeviceCfgBusiness::SetDeviceV40Parameters(int login, NET_DVR_DEVICECFG_V40* in) {
    return DecoderWrite(kSetDeviceV40Parameters, login, -1, in);
}
int CDeviceCfgBusiness::GetNetParameters(int login, NET_DVR_NETCFG_V30* out) {
    return DecoderRead(kGetNetParameters, login, -1, out);
}
int CDeviceCfgBusiness::SetNetParameters(int login, NET_DVR_NETCFG_V30* in) {
    return DecoderWrite(kSetNetParameters, login, -1, in);
}
int CDeviceCfgBusiness::GetNetBondingParameters(int login, NET_DVR_NETWORK_BONDING* out) {
    return DecoderRead(kGetNetBondingParameters, login, -1, out);
}
int CDeviceCfgBusiness::SetNetBondingParameters(int login, NET_DVR_NETWORK_BONDING* in) {
    return DecoderWrite(kSetNetBondingParameters, login, -1, in);
}
int CDeviceCfgBusiness::GetMutilNetParameters(int login, NET_DVR_NETCFG_MULTI* out) {
    return DecoderRead(kGetMutilNetParameters, login, -1, out);
}
int CDeviceCfgBusiness::SetMutilNetParameters(int login, NET_DVR_NETCFG_MULTI* in) {
    return DecoderWrite(kSetMutilNetParameters, login, -1, in);
}
int CDeviceCfgBusiness::GetMultiNetParameters(int login, NET_DVR_NETCFG_MULTI* out) {
    return DecoderRead(kGetMultiNetParameters, login, -1, out);
}
int CDeviceCfgBusiness::SetMultiNetParameters(int login, NET_DVR_NETCFG_MULTI* in) {
    return DecoderWrite(kSetMultiNetParameters, login, -1, in);
}
int CDeviceCfgBusiness::GetDDNSParameters(int login, NET_DVR_DDNSPARA_V30* out) {
    return DecoderRead(kGetDDNSParameters, login, -1, out);
}
int CDeviceCfgBusiness::SetDDNSParameters(int login, NET_DVR_DDNSPARA_V30* in) {
    return DecoderWrite(kSetDDNSParameters, login, -1, in);
}
int CDeviceCfgBusiness::GetNTPParameters(int login, NET_DVR_NTPPARA* out) {
    return DecoderRead(kGetNTPParameters, login, -1, out);
}
int CDeviceCfgBusiness::SetNTPParameters(int login, NET_DVR_NTPPARA* in) {
    return DecoderWrite(kSetNTPParameters, login, -1, in);
}
int CDeviceCfgBusiness::GetEmailParameters(int login, NET_DVR_EMAILCFG_V30* out) {
    return DecoderRead(kGetEmailParameters, login, -1, out);
}
int CDeviceCfgBusiness::SetEmailParameters(int login, NET_DVR_EMAILCFG_V30* in) {
    return DecoderWrite(kSetEmailParameters, login, -1, in);
}
int CDeviceCfgBusiness::GetWifiParameters(int login, NET_DVR_WIFI_CFG* out) {
    return DecoderRead(kGetWifiParameters, login, -1, out);
}
int CDeviceCfgBusiness::SetWifiParameters(int login, NET_DVR_WIFI_CFG* in) {
    return DecoderWrite(kSetWifiParameters, login, -1, in);
}
int CDeviceCfgBusiness::GetWifiWorkModeParameters(int login, NET_DVR_WIFI_WORKMODE* out) {
    return DecoderRead(kGetWifiWorkModeParameters, login, -1, out);
}
int CDeviceCfgBusiness::SetWifiWorkModeParameters(int login, NET_DVR_WIFI_WORKMODE* in) {
    return DecoderWrite(kSetWifiWorkModeParameters, login, -1, in);
}
int CDeviceCfgBusiness::GetWifiListParameters(int login, NET_DVR_AP_INFO_LIST* out) {
    return DecoderRead(kGetWifiListParameters, login, -1, out);
}
int CDeviceCfgBusiness::GetUserParameters(int login, NET_DVR_USER_V30* out) {
    return DecoderRead(kGetUserParameters, login, -1, out);
}
int CDeviceCfgBusiness::SetUserParameters(int login, NET_DVR_USER_V30* in) {
    return DecoderWrite(kSetUserParameters, login, -1, in);
}
int CDeviceCfgBusiness::GetHDParameters(int login, NET_DVR_HDCFG* out) {
    return DecoderRead(kGetHDParameters, login, -1, out);
}
int CDeviceCfgBusiness::SetHDParameters(int login, NET_DVR_HDCFG* in) {
    return DecoderWrite(kSetHDParameters, login, -1, in);
}
int CDeviceCfgBusiness::GetNFSParameters(int login, NET_DVR_NFSCFG* out) {
    return DecoderRead(kGetNFSParameters, login, -1, out);
}
int CDeviceCfgBusiness::SetNFSParameters(int login, NET_DVR_NFSCFG* in) {
    return DecoderWrite(kSetNFSParameters, login, -1, in);
}
int CDeviceCfgBusiness::GetHDGroupParameters(int login, NET_DVR_HDGROUP_CFG* out) {
    return DecoderRead(kGetHDGroupParameters, login, -1, out);
}
int CDeviceCfgBusiness::SetHDGroupParameters(int login, NET_DVR_HDGROUP_CFG* in) {
    return DecoderWrite(kSetHDGroupParameters, login, -1, in);
}
int CDeviceCfgBusiness::GetExceptionParameters(int login, NET_DVR_EXCEPTION_V30* out) {
    return DecoderRead(kGetExceptionParameters, login, -1, out);
}
int CDeviceCfgBusiness::SetExceptionParameters(int login, NET_DVR_EXCEPTION_V30* in) {
    return DecoderWrite(kSetExceptionParameters, login, -1, in);
}
int CDeviceCfgBusiness::GetRS232Parameters(int login, NET_DVR_RS232CFG_V30* out) {
    return DecoderRead(kGetRS232Parameters, login, -1, out);
}
int CDeviceCfgBusiness::SetRS232Parameters(int login, NET_DVR_RS232CFG_V30* in) {
    return DecoderWrite(kSetRS232Parameters, login, -1, in);
}
int CDeviceCfgBusiness::GetRS485Parameter(int login, int channel, NET_DVR_DECODERCFG_V30* out) {
    return DecoderRead(kGetRS485Parameter, login, channel, out);
}
int CDeviceCfgBusiness::SetRS485Parameter(int login, int channel, NET_DVR_DECODERCFG_V30* in) {
    return DecoderWrite(kSetRS485Parameter, login, channel, in);
}
int CDeviceCfgBusiness::GetIPParameters(int login, NET_DVR_IPPARACFG_V31* out) {
    return DecoderRead(kGetIPParameters, login, -1, out);
}
int CDeviceCfgBusiness::SetIPParameters(int login, NET_DVR_IPPARACFG_V31* in) {
    return DecoderWrite(kSetIPParameters, login, -1, in);
}
int CDeviceCfgBusiness::GetIPParametersV40(int login, NET_DVR_IPPARACFG_V40* out) {
    return DecoderRead(kGetIPParametersV40, login, 0, out);
}
int CDeviceCfgBusiness::SetIPParametersV40(int login, NET_DVR_IPPARACFG_V40* in) {
    return DecoderWrite(kSetIPParametersV40, login, 0, in);
}
int CDeviceCfgBusiness::GetZeroChannelConfig(int login, NET_DVR_ZEROCHANCFG* out) {
    return DecoderRead(kGetZeroChannelConfig, login, 1, out);
}
int CDeviceCfgBusiness::SetZeroChannelConfig(int login, NET_DVR_ZEROCHANCFG* in) {
    return DecoderWrite(kSetZeroChannelConfig, login, 1, in);
}
int CDeviceCfgBusiness::GetZeroChannelPreview(int login, NET_DVR_PREVIEWCFG_V30* out) {
    return DecoderRead(kGetZeroChannelPreview, login, -1, out);
}
int CDeviceCfgBusiness::SetZeroChannelPreview(int login, NET_DVR_PREVIEWCFG_V30* in) {
    return DecoderWrite(kSetZeroChannelPreview, login, -1, in);
}
int CDeviceCfgBusiness::GetFTPParameters(int login, NET_DVR_FTPCFG* out) {
    return DecoderRead(kGetFTPParameters, login, -1, out);
}
int CDeviceCfgBusiness::SetFTPParameters(int login, NET_DVR_FTPCFG* in) {
    return DecoderWrite(kSetFTPParameters, login, -1, in);
}
int CDeviceCfgBusiness::GetSNMPParameters(int login, NET_DVR_SNMPCFG* out) {
    return DecoderRead(kGetSNMPParameters, login, -1, out);
}
int CDeviceCfgBusiness::SetSNMPParameters(int login, NET_DVR_SNMPCFG* in) {
    return DecoderWrite(kSetSNMPParameters, login, -1, in);
}
int CDeviceCfgBusiness::GetNetDiskParameters(int login, NET_DVR_NET_DISKCFG* out) {
    return DecoderRead(kGetNetDiskParameters, login, -1, out);
}
int CDeviceCfgBusiness::SetNetDiskParameters(int login, NET_DVR_NET_DISKCFG* in) {
    return DecoderWrite(kSetNetDiskParameters, login, -1, in);
}
int CDeviceCfgBusiness::GetAdapterParameters(int login, NET_DVR_RAID_ADAPTER_INFO* out) {
    return DecoderRead(kGetAdapterParameters, login, -1, out);
}
int CDeviceCfgBusiness::SetAdapterParameters(int login, NET_DVR_RAID_ADAPTER_INFO* in) {
    return DecoderWrite(kSetAdapterParameters, login, -1, in);
}

int CDeviceCfgBusiness::GetHolidayParmCfg(int login, NET_DVR_HOLIDAY_PARAM_CFG* out) {
    return DecoderRead(kGetHolidayParmCfg, login, -1, out);
}

int CDeviceCfgBusiness::DecodeRebootOffered(int login) {
    if (login < 0) {
        return -1;
    }
    std::unique_ptr<char[]> ability = DecoderZeroed<char>(NET_DVR_DECODER_ABILITY_SIZE);
    if (!ability) {
        return -1;
    }
    if (!NET_DVR_GetDeviceAbility(login, NET_DVR_DECODER_ABILITY, nullptr, 0, ability.get(),
                                  NET_DVR_DECODER_ABILITY_SIZE)) {
        DecoderRecordFailure(static_cast<int>(NET_DVR_GetLastError()));
        return -1;
    }
    return ability[NET_DVR_DECODER_ABILITY_AUTO_REBOOT] == 0 ? -2 : 1;
}

int CDeviceCfgBusiness::GetDecodeRebootTime(int login, NET_DVR_AUTO_REBOOT_CFG* out) {
    const int offered = DecodeRebootOffered(login);
    if (offered < 0) {
        return offered;
    }
    return DecoderRead(kGetAutoReboot, login, -1, out);
}

int CDeviceCfgBusiness::SetDecodeRebootTime(int login, NET_DVR_AUTO_REBOOT_CFG* in) {
    return DecoderWrite(kSetAutoReboot, login, -1, in);
}

int CDeviceCfgBusiness::GetWorkMode(int login, NET_DVR_DEV_WORK_MODE* out) {
    return DecoderRead(kGetWorkMode, login, -1, out);
}

int CDeviceCfgBusiness::SetWorkMode(int login, NET_DVR_DEV_WORK_MODE* in) {
    return DecoderWrite(kSetWorkMode, login, -1, in);
}

int CDeviceCfgBusiness::GetWorkStateParameters(int login, NET_DVR_WORKSTATE_V30* out) {
    return DecoderReadBy("NET_DVR_GetDVRWorkState_V30", login, out, false,
                         [&](NET_DVR_WORKSTATE_V30* record) { return NET_DVR_GetDVRWorkState_V30(login, record); });
}

int CDeviceCfgBusiness::GetScaleParameters(int login, NET_DVR_SCALECFG* out) {
    return DecoderReadBy("NET_DVR_GetScaleCFG_V30", login, out, false,
                         [&](NET_DVR_SCALECFG* record) { return NET_DVR_GetScaleCFG_V30(login, record); });
}

int CDeviceCfgBusiness::SetScaleParameters(int login, NET_DVR_SCALECFG* in) {
    const SNetSdkTransfer transfer = NetSdkWriteRecord(login, in, sizeof(NET_DVR_SCALECFG), false, [&](void* record) {
        return NET_DVR_SetScaleCFG_V30(login, static_cast<NET_DVR_SCALECFG*>(record));
    });
    DecoderReport("NET_DVR_SetScaleCFG_V30", transfer);
    return transfer.result;
}

int CDeviceCfgBusiness::GetIPCProtoList(int login, NET_DVR_IPC_PROTO_LIST* out) {
    return DecoderReadBy("NET_DVR_GetIPCProtoList", login, out, false,
                         [&](NET_DVR_IPC_PROTO_LIST* record) { return NET_DVR_GetIPCProtoList(login, record); });
}

int CDeviceCfgBusiness::GetArrayPhysicalDiskParameters(int login, NET_DVR_PHY_DISK_LIST* out) {
    return DecoderReadBy("NET_DVR_GetPDList", login, out, true,
                         [&](NET_DVR_PHY_DISK_LIST* record) { return NET_DVR_GetPDList(login, record); });
}

int CDeviceCfgBusiness::GetArrayParameters(int login, NET_DVR_ARRAY_LIST* out) {
    return DecoderReadBy("NET_DVR_GetArrayList", login, out, true,
                         [&](NET_DVR_ARRAY_LIST* record) { return NET_DVR_GetArrayList(login, record); });
}

int CDeviceCfgBusiness::GetVirtualDiskParameters(int login, NET_DVR_VD_LIST* out) {
    return DecoderReadBy("NET_DVR_GetVDList", login, out, true,
                         [&](NET_DVR_VD_LIST* record) { return NET_DVR_GetVDList(login, record); });
}

int CDeviceCfgBusiness::GetArrayAllocParameters(int login, int array, NET_DVR_ARRAY_SPACE_ALLOC_INFO* out) {
    return DecoderReadBy("NET_DVR_GetArraySpaceAlloc", login, out, false, [&](NET_DVR_ARRAY_SPACE_ALLOC_INFO* record) {
        return NET_DVR_GetArraySpaceAlloc(login, static_cast<DWORD>(array), record);
    });
}

int CDeviceCfgBusiness::GetPTZProtocol(int login, int, NET_DVR_PTZCFG* out) {
    return DecoderReadBy("NET_DVR_GetPTZProtocol", login, out, false,
                         [&](NET_DVR_PTZCFG* record) { return NET_DVR_GetPTZProtocol(login, record); });
}

int CDeviceCfgBusiness::RebootDevice(int login) {
    if (login < 0) {
        return -1;
    }
    const BOOL done = NET_DVR_RebootDVR(login);
    if (!done) {
        DecoderRecordFailure(static_cast<int>(NET_DVR_GetLastError()));
        return 0;
    }
    return static_cast<int>(done);
}

int CDeviceCfgBusiness::ResetDevice(int login) {
    if (login < 0) {
        return -1;
    }
    const BOOL done = NET_DVR_RestoreConfig(login);
    if (!done) {
        DecoderRecordFailure(static_cast<int>(NET_DVR_GetLastError()));
        return 0;
    }
    return static_cast<int>(done);
}

int CDeviceCfgBusiness::GetAlarmInputSettings(int login, NET_DVR_ALARMINCFG_V30* inputs, NET_DVR_IPALARMINCFG* ipInputs,
                                              NET_DVR_HOLIDAY_HANDLE* holidays) {
    return DecoderReadAlarms(kAlarmInputSide, login, inputs, ipInputs, holidays);
}

int CDeviceCfgBusiness::SetAlarmInputSettings(int login, NET_DVR_ALARMINCFG_V30* inputs,
                                              NET_DVR_HOLIDAY_HANDLE* holidays) {
    return DecoderWriteAlarms(kAlarmInputSide, login, inputs, holidays);
}

int CDeviceCfgBusiness::GetAlarmOutputSettings(int login, NET_DVR_ALARMOUTCFG_V30* outputs,
                                               NET_DVR_IPALARMOUTCFG* ipOutputs, NET_DVR_HOLIDAY_HANDLE* holidays) {
    return DecoderReadAlarms(kAlarmOutputSide, login, outputs, ipOutputs, holidays);
}

int CDeviceCfgBusiness::SetAlarmOutputSettings(int login, NET_DVR_ALARMOUTCFG_V30* outputs,
                                               NET_DVR_HOLIDAY_HANDLE* holidays) {
    return DecoderWriteAlarms(kAlarmOutputSide, login, outputs, holidays);
}

}  // namespace YKConfig

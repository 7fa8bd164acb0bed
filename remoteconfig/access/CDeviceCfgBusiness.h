#ifndef YK_CONFIG_ACCESS_CDEVICECFGBUSINESS_H
#define YK_CONFIG_ACCESS_CDEVICECFGBUSINESS_H

#include "XRNetSDK.h"
#include "xrnetsdk/NetSdkDecoderSettings.h"

namespace YKConfig {

// Direct, uncached whole-device settings of the decoder and ZHV server
// windows: every call is one exchange with the device over a record the
// caller owns. A read fills the caller's record only when it succeeds; a
// write sends it as it stands. The caller keeps its own copies and decides
// what to send. Keeps no state.
//
// Results: 0 for success, -1 for a negative login, a missing record or a
// device refusal; the reads of DDNS, NTP, e-mail, Wi-Fi, FTP and SNMP
// settings return the SDK's error number instead. A refusal is logged
// ("Decoder: <command> failed.Last Error: <n>") and recorded as (1, n) in
// the calling thread's last error; the log never carries a record's bytes
// (the user table holds the device's passwords).
class CDeviceCfgBusiness {
public:
    int GetDeviceParameters(int login, NET_DVR_DEVICECFG_V40* out);
    int SetDeviceParameters(int login, NET_DVR_DEVICECFG_V40* in);
    int GetDeviceV40Parameters(int login, NET_DVR_DEVICECFG_V40* out);
    int SetDeviceV40Parameters(int login, NET_DVR_DEVICECFG_V40* in);
    int GetNetParameters(int login, NET_DVR_NETCFG_V30* out);
    int SetNetParameters(int login, NET_DVR_NETCFG_V30* in);
    int GetNetBondingParameters(int login, NET_DVR_NETWORK_BONDING* out);
    int SetNetBondingParameters(int login, NET_DVR_NETWORK_BONDING* in);
    int GetMutilNetParameters(int login, NET_DVR_NETCFG_MULTI* out);
    int SetMutilNetParameters(int login, NET_DVR_NETCFG_MULTI* in);
    int GetMultiNetParameters(int login, NET_DVR_NETCFG_MULTI* out);
    int SetMultiNetParameters(int login, NET_DVR_NETCFG_MULTI* in);
    int GetDDNSParameters(int login, NET_DVR_DDNSPARA_V30* out);
    int SetDDNSParameters(int login, NET_DVR_DDNSPARA_V30* in);
    int GetNTPParameters(int login, NET_DVR_NTPPARA* out);
    int SetNTPParameters(int login, NET_DVR_NTPPARA* in);
    int GetEmailParameters(int login, NET_DVR_EMAILCFG_V30* out);
    int SetEmailParameters(int login, NET_DVR_EMAILCFG_V30* in);
    int GetWifiParameters(int login, NET_DVR_WIFI_CFG* out);
    int SetWifiParameters(int login, NET_DVR_WIFI_CFG* in);
    int GetWifiWorkModeParameters(int login, NET_DVR_WIFI_WORKMODE* out);
    int SetWifiWorkModeParameters(int login, NET_DVR_WIFI_WORKMODE* in);
    int GetWifiListParameters(int login, NET_DVR_AP_INFO_LIST* out);
    int GetUserParameters(int login, NET_DVR_USER_V30* out);
    int SetUserParameters(int login, NET_DVR_USER_V30* in);
    int GetHDParameters(int login, NET_DVR_HDCFG* out);
    int SetHDParameters(int login, NET_DVR_HDCFG* in);
    int GetNFSParameters(int login, NET_DVR_NFSCFG* out);
    int SetNFSParameters(int login, NET_DVR_NFSCFG* in);
    int GetHDGroupParameters(int login, NET_DVR_HDGROUP_CFG* out);
    int SetHDGroupParameters(int login, NET_DVR_HDGROUP_CFG* in);
    int GetExceptionParameters(int login, NET_DVR_EXCEPTION_V30* out);
    int SetExceptionParameters(int login, NET_DVR_EXCEPTION_V30* in);
    int GetRS232Parameters(int login, NET_DVR_RS232CFG_V30* out);
    int SetRS232Parameters(int login, NET_DVR_RS232CFG_V30* in);
    int GetRS485Parameter(int login, int channel, NET_DVR_DECODERCFG_V30* out);
    int SetRS485Parameter(int login, int channel, NET_DVR_DECODERCFG_V30* in);
    int GetIPParameters(int login, NET_DVR_IPPARACFG_V31* out);
    int SetIPParameters(int login, NET_DVR_IPPARACFG_V31* in);
    int GetIPParametersV40(int login, NET_DVR_IPPARACFG_V40* out);
    int SetIPParametersV40(int login, NET_DVR_IPPARACFG_V40* in);
    int GetZeroChannelConfig(int login, NET_DVR_ZEROCHANCFG* out);
    int SetZeroChannelConfig(int login, NET_DVR_ZEROCHANCFG* in);
    int GetZeroChannelPreview(int login, NET_DVR_PREVIEWCFG_V30* out);
    int SetZeroChannelPreview(int login, NET_DVR_PREVIEWCFG_V30* in);
    int GetFTPParameters(int login, NET_DVR_FTPCFG* out);
    int SetFTPParameters(int login, NET_DVR_FTPCFG* in);
    int GetSNMPParameters(int login, NET_DVR_SNMPCFG* out);
    int SetSNMPParameters(int login, NET_DVR_SNMPCFG* in);
    int GetNetDiskParameters(int login, NET_DVR_NET_DISKCFG* out);
    int SetNetDiskParameters(int login, NET_DVR_NET_DISKCFG* in);
    int GetAdapterParameters(int login, NET_DVR_RAID_ADAPTER_INFO* out);
    int SetAdapterParameters(int login, NET_DVR_RAID_ADAPTER_INFO* in);

    // The holiday table: needs no instance.
    static int GetHolidayParmCfg(int login, NET_DVR_HOLIDAY_PARAM_CFG* out);

    // -1 for a negative login or a failed read, -2 when the device cannot
    // reboot by itself at a set time (the caller's record is then untouched
    // and nothing is recorded).
    int GetDecodeRebootTime(int login, NET_DVR_AUTO_REBOOT_CFG* out);
    // Whether the decoder's ability record offers an automatic reboot time:
    // 1 it does, -2 it does not, -1 the record could not be read.
    int DecodeRebootOffered(int login);
    int SetDecodeRebootTime(int login, NET_DVR_AUTO_REBOOT_CFG* in);

    // Neither logged nor recorded on failure.
    int GetWorkMode(int login, NET_DVR_DEV_WORK_MODE* out);
    int SetWorkMode(int login, NET_DVR_DEV_WORK_MODE* in);

    int GetWorkStateParameters(int login, NET_DVR_WORKSTATE_V30* out);
    int GetScaleParameters(int login, NET_DVR_SCALECFG* out);
    int SetScaleParameters(int login, NET_DVR_SCALECFG* in);
    int GetIPCProtoList(int login, NET_DVR_IPC_PROTO_LIST* out);
    int GetArrayPhysicalDiskParameters(int login, NET_DVR_PHY_DISK_LIST* out);
    int GetArrayParameters(int login, NET_DVR_ARRAY_LIST* out);
    int GetVirtualDiskParameters(int login, NET_DVR_VD_LIST* out);
    int GetArrayAllocParameters(int login, int array, NET_DVR_ARRAY_SPACE_ALLOC_INFO* out);
    // The protocols are the device's, whatever the channel.
    int GetPTZProtocol(int login, int channel, NET_DVR_PTZCFG* out);

    // -1 for a negative login; otherwise the SDK's own answer: greater than 0
    // when done, 0 when refused (recorded, not logged).
    int RebootDevice(int login);
    // Restores the device's default configuration.
    int ResetDevice(int login);

    // All 160 alarm inputs (0-31 local, 32 + k IP entry k) with their
    // holiday handling, and the IP alarm-input table. Only the inputs the
    // device has are read; every other entry comes back all zero. The
    // holiday array may be null.
    int GetAlarmInputSettings(int login, NET_DVR_ALARMINCFG_V30* inputs, NET_DVR_IPALARMINCFG* ipInputs,
                              NET_DVR_HOLIDAY_HANDLE* holidays);
    // Writes, in ascending number, every input whose size word is set and
    // then its holiday entry when that is set too; stops at the first
    // refusal, leaving on the device what was written before.
    int SetAlarmInputSettings(int login, NET_DVR_ALARMINCFG_V30* inputs, NET_DVR_HOLIDAY_HANDLE* holidays);
    // The same for the 96 alarm outputs (0-31 local, 32 + k IP entry k).
    int GetAlarmOutputSettings(int login, NET_DVR_ALARMOUTCFG_V30* outputs, NET_DVR_IPALARMOUTCFG* ipOutputs,
                               NET_DVR_HOLIDAY_HANDLE* holidays);
    int SetAlarmOutputSettings(int login, NET_DVR_ALARMOUTCFG_V30* outputs, NET_DVR_HOLIDAY_HANDLE* holidays);

    static constexpr int kAlarmInputs = 160;
    static constexpr int kAlarmOutputs = 96;
    // IP alarm inputs and outputs follow the 32 local numbers.
    static constexpr int kFirstIPAlarm = 32;
};

}  // namespace YKConfig

#endif

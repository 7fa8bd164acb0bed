#ifndef KELO_MODULE_DEVICECONFIG_CDEVICECFGBUSINESS_H
#define KELO_MODULE_DEVICECONFIG_CDEVICECFGBUSINESS_H

#include <string>

#include "XRNetSDK.h"

namespace Kelo7310 {

// The program's direct reads and writes of a whole device's settings, one
// SDK structure each, for a logged-in device. It keeps nothing, so any
// thread may use its own instance; every call blocks until the device
// answers.
//
// Results: 0 on success; -1 for a negative login (the device is not
// asked), a missing structure, or a failed SDK call. The reads of DDNS, NTP,
// e-mail, Wi-Fi, FTP, SNMP, time zone and RTSP and the scale write give the
// SDK's error number instead of -1 when the SDK fails. A failed read leaves
// the caller's structure as it was; the caller reads NET_DVR_GetLastError
// after a -1 itself.
class CDeviceCfgBusiness {
public:
    static constexpr int kAlarmInSlots = 160;    // 32 local, 128 IP
    static constexpr int kAlarmOutSlots = 96;    // 32 local, 64 IP
    static constexpr int kCustomProtocols = 16;  // channels 1 to 16

    int GetDeviceParameters(LONG login, NET_DVR_DEVICECFG* cfg);
    int SetDeviceParameters(LONG login, NET_DVR_DEVICECFG* cfg);
    int GetDeviceV40Parameters(LONG login, NET_DVR_DEVICECFG_V40* cfg);
    int SetDeviceV40Parameters(LONG login, NET_DVR_DEVICECFG_V40* cfg);
    int GetNetParameters(LONG login, NET_DVR_NETCFG_V30* cfg);
    int SetNetParameters(LONG login, NET_DVR_NETCFG_V30* cfg);
    int GetNetBondingParameters(LONG login, NET_DVR_NETWORK_BONDING* cfg);
    int SetNetBondingParameters(LONG login, NET_DVR_NETWORK_BONDING* cfg);
    int GetMutilNetParameters(LONG login, NET_DVR_NETCFG_MULTI* cfg);
    int SetMutilNetParameters(LONG login, NET_DVR_NETCFG_MULTI* cfg);
    int GetMultiNetParameters(LONG login, NET_DVR_NETCFG_MULTI* cfg);
    int SetMultiNetParameters(LONG login, NET_DVR_NETCFG_MULTI* cfg);
    int GetDDNSParameters(LONG login, NET_DVR_DDNSPARA_V30* cfg);
    int SetDDNSParameters(LONG login, NET_DVR_DDNSPARA_V30* cfg);
    int GetNTPParameters(LONG login, NET_DVR_NTPPARA* cfg);
    int SetNTPParameters(LONG login, NET_DVR_NTPPARA* cfg);
    int GetEmailParameters(LONG login, NET_DVR_EMAILCFG_V30* cfg);
    int SetEmailParameters(LONG login, NET_DVR_EMAILCFG_V30* cfg);
    int GetWifiParameters(LONG login, NET_DVR_WIFI_CFG* cfg);
    int SetWifiParameters(LONG login, NET_DVR_WIFI_CFG* cfg);
    int GetWifiWorkModeParameters(LONG login, NET_DVR_WIFI_WORKMODE* cfg);
    int SetWifiWorkModeParameters(LONG login, NET_DVR_WIFI_WORKMODE* cfg);
    int GetWifiListParameters(LONG login, NET_DVR_AP_INFO_LIST* cfg);
    int GetUserParameters(LONG login, NET_DVR_USER_V30* cfg);
    int SetUserParameters(LONG login, NET_DVR_USER_V30* cfg);
    int GetHDParameters(LONG login, NET_DVR_HDCFG* cfg);
    int SetHDParameters(LONG login, NET_DVR_HDCFG* cfg);
    int GetNFSParameters(LONG login, NET_DVR_NFSCFG* cfg);
    int SetNFSParameters(LONG login, NET_DVR_NFSCFG* cfg);
    int GetHDGroupParameters(LONG login, NET_DVR_HDGROUP_CFG* cfg);
    int SetHDGroupParameters(LONG login, NET_DVR_HDGROUP_CFG* cfg);
    int GetDrawFrameDiskQuota(LONG login, NET_DVR_DRAWFRAME_DISK_QUOTA_CFG* cfg);
    int SetDrawFrameDiskQuota(LONG login, NET_DVR_DRAWFRAME_DISK_QUOTA_CFG* cfg);
    int GetExceptionParameters(LONG login, NET_DVR_EXCEPTION_V30* cfg);
    int SetExceptionParameters(LONG login, NET_DVR_EXCEPTION_V30* cfg);
    int GetRS232Parameters(LONG login, NET_DVR_RS232CFG_V30* cfg);
    int SetRS232Parameters(LONG login, NET_DVR_RS232CFG_V30* cfg);
    int GetIPParameters(LONG login, NET_DVR_IPPARACFG_V31* cfg);
    int SetIPParameters(LONG login, NET_DVR_IPPARACFG_V31* cfg);
    int GetIPParametersV40(LONG login, NET_DVR_IPPARACFG_V40* cfg);
    int SetIPParametersV40(LONG login, NET_DVR_IPPARACFG_V40* cfg);
    int GetZeroChannelConfig(LONG login, NET_DVR_ZEROCHANCFG* cfg);
    int SetZeroChannelConfig(LONG login, NET_DVR_ZEROCHANCFG* cfg);
    int GetZeroChannelPreview(LONG login, NET_DVR_PREVIEWCFG_V30* cfg);
    int SetZeroChannelPreview(LONG login, NET_DVR_PREVIEWCFG_V30* cfg);
    int GetFTPParameters(LONG login, NET_DVR_FTPCFG* cfg);
    int SetFTPParameters(LONG login, NET_DVR_FTPCFG* cfg);
    int GetSecondFTPParameters(LONG login, NET_DVR_FTPCFG* cfg);
    int SetSecondFTPParameters(LONG login, NET_DVR_FTPCFG* cfg);
    int GetPoeParameters(LONG login, NET_DVR_POE_CFG* cfg);
    int SetPoeParameters(LONG login, NET_DVR_POE_CFG* cfg);
    int GetSNMPParameters(LONG login, NET_DVR_SNMPCFG_V30* cfg);
    int SetSNMPParameters(LONG login, NET_DVR_SNMPCFG_V30* cfg);
    int GetUPnPParameters(LONG login, NET_DVR_NAT_CFG* cfg);
    int SetUPnPParameters(LONG login, NET_DVR_NAT_CFG* cfg);
    int GetNetDiskParameters(LONG login, NET_DVR_NET_DISKCFG* cfg);
    int SetNetDiskParameters(LONG login, NET_DVR_NET_DISKCFG* cfg);
    int GetAdapterParameters(LONG login, NET_DVR_RAID_ADAPTER_INFO* cfg);
    int SetAdapterParameters(LONG login, NET_DVR_RAID_ADAPTER_INFO* cfg);
    int GetResourceUsage(LONG login, NET_DEVICE_NET_USING_INFO* cfg);
    int GetSynchronous(LONG login, NET_DVR_SYNCHRONOUS_IPC* cfg);
    int SetSynchronous(LONG login, NET_DVR_SYNCHRONOUS_IPC* cfg);
    int GetVideoOutInfo(LONG login, NET_DVR_VIDEOOUT_V30* cfg);
    int GetAuxAlarmInfo(LONG login, NET_IPC_AUX_ALARMCFG* cfg);
    int SetAuxAlarmInfo(LONG login, NET_IPC_AUX_ALARMCFG* cfg);
    int GetDiskRaidInfo(LONG login, NET_DVR_DISK_RAID_INFO* cfg);
    int SetDiskRaidInfo(LONG login, NET_DVR_DISK_RAID_INFO* cfg);
    int GetESATAminiSASCfg(LONG login, NET_DVR_ESATA_MINISAS_USAGE* cfg);
    int SetESATAminiSASCfg(LONG login, NET_DVR_ESATA_MINISAS_USAGE* cfg);
    int GetDevicePin(LONG login, NET_DVR_PIN_PARAM* cfg);
    int GetWPSEnableCfg(LONG login, NET_DVR_WPS_PARAM* cfg);
    int SetWPSEnableCfg(LONG login, NET_DVR_WPS_PARAM* cfg);
    int GetMenuOutputModeCfg(LONG login, NET_DVR_MENU_OUTPUT_MODE* cfg);
    int SetMenuOutputModeCfg(LONG login, NET_DVR_MENU_OUTPUT_MODE* cfg);
    int GetZoneAndDST(LONG login, NET_DVR_ZONEANDDST* cfg);
    int SetZoneAndDST(LONG login, NET_DVR_ZONEANDDST* cfg);
    int GetRtspParameters(LONG login, NET_DVR_RTSPCFG* cfg);
    int SetRtspPatameters(LONG login, NET_DVR_RTSPCFG* cfg);
    int GetWorkStateParameters(LONG login, NET_DVR_WORKSTATE_V30* cfg);
    int GetScaleParameters(LONG login, NET_DVR_SCALECFG* cfg);
    int SetScaleParameters(LONG login, NET_DVR_SCALECFG* cfg);
    int GetIPCProtoList(LONG login, NET_DVR_IPC_PROTO_LIST* cfg);
    int GetIPCProto(LONG login, NET_DVR_IPC_PROTO_LIST* cfg);
    int GetATMConfig(LONG login, NET_DVR_ATM_FRAMEFORMAT_V30* cfg);
    int SetATMConfig(LONG login, NET_DVR_ATM_FRAMEFORMAT_V30* cfg);
    int GetATMProtocol(LONG login, NET_DVR_ATM_PROTOCOL* cfg);
    int GetNATStateParameters(LONG login, NET_DVR_UPNP_NAT_STATE* cfg);
    int GetArrayPhysicalDiskParameters(LONG login, NET_DVR_PHY_DISK_LIST* cfg);
    int GetArrayParameters(LONG login, NET_DVR_ARRAY_LIST* cfg);
    int GetVirtualDiskParameters(LONG login, NET_DVR_VD_LIST* cfg);

    // Device-wide holidays: reads without an instance.
    static int GetHolidayParmCfg(LONG login, NET_DVR_HOLIDAY_PARAM_CFG* cfg);

    // An IP channel's camera settings, sent through the recorder.
    int SetIPCNetParameter(LONG login, LONG channel, NET_DVR_IPC_NETCFG* cfg);
    int SetIPCPassword(LONG login, LONG channel, NET_DVR_IPC_PASSWD* cfg);

    // One alarm input or output (the index is the SDK's channel). A
    // structure whose size word is 0 was never filled: nothing is sent and
    // the result is 0.
    int SetAlarmInputSettings(LONG login, NET_DVR_ALARMINCFG_V30* cfg, int index);
    int SetAlarmInHolidaySettings(LONG login, NET_DVR_HOLIDAY_HANDLE* cfg, int index);
    int SetAlarmOutputSettings(LONG login, NET_DVR_ALARMOUTCFG_V30* cfg, int index);
    int SetAlarmOutHolidaySettings(LONG login, NET_DVR_HOLIDAY_HANDLE* cfg, int index);

    // Every alarm input (kAlarmInSlots) or output (kAlarmOutSlots) slot the
    // device has, local first, then the IP ones its IP table lists; the
    // others stay zero, as do slots the device would not give. The holiday
    // array may be null. -1 when the device parameters cannot be read.
    int GetAlarmInputSettings(LONG login, NET_DVR_ALARMINCFG_V30* alarmIns, NET_DVR_IPALARMINCFG* ipAlarmIns,
                              NET_DVR_HOLIDAY_HANDLE* holidays);
    int GetAlarmOutputSettings(LONG login, NET_DVR_ALARMOUTCFG_V30* alarmOuts, NET_DVR_IPALARMOUTCFG* ipAlarmOuts,
                               NET_DVR_HOLIDAY_HANDLE* holidays);

    // The kCustomProtocols custom camera protocols. A read is whole or
    // nothing: a set written back after a partial read would wipe the
    // entries that were not read on the device.
    int GetCustomProCfg(LONG login, NET_DVR_CUSTOM_PROTOCAL* protocols);
    // Stops at the first entry the device refuses.
    int SetCustomProCfg(LONG login, NET_DVR_CUSTOM_PROTOCAL* protocols);

    int GetArrayAllocParameters(LONG login, DWORD arrayId, NET_DVR_ARRAY_SPACE_ALLOC_INFO* info);

    // The SDK's own result: 1 done, 0 failed; -1 for a negative login.
    int RebootDevice(LONG login);
    // Back to the factory settings; as RebootDevice.
    int ResetDevice(LONG login);

    // Remote control commands; the size word of the block is set here. -1
    // also for a negative command.
    int RemoteControlStudy(LONG login, int command, NET_DVR_REMOTECONTROL_STUDY_PARAM* param);
    int WirelessStudy(LONG login, int command, NET_DVR_WIRELESS_ALARM_STUDY_PARAM* param);
    int RemoteControlArm(LONG login, int command, NET_DVR_REMOTECONTROL_ALARM_PARAM* param);
    int SetWPSConnectCfg(LONG login, NET_DVR_WPS_CONNECT_PARAM_* param);
    int UpdateDevicePin(LONG login);
    int DeleteInvalidDisk(LONG login, NET_DVR_INVALID_DISK_PARAM* param);

    // "V<major>.<minor>[.<revision>] build <yymmdd>" from the version and
    // build date words of the device parameters (year in the high 16 bits,
    // month in bits 8-15, day in bits 0-7).
    std::string GetDeviceSoftwareVersion(DWORD version, DWORD buildDate);
    std::string GetDeviceDSPVersion(DWORD version, DWORD buildDate);
};

}  // namespace Kelo7310

#endif

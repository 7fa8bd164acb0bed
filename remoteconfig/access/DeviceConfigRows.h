#ifndef YK_CONFIG_ACCESS_DEVICECONFIGROWS_H
#define YK_CONFIG_ACCESS_DEVICECONFIGROWS_H

#include <cstdint>
#include <vector>

#include "DeviceConfigInterface.h"
// The decoder rows name blocks only the decoder windows move.
#include "xrnetsdk/NetSdkDecoderSettings.h"

namespace YKConfig {

// The whole-device accessors that move their structure with the generic
// configuration calls, one row each:
//   ROW(class, config id, second config id or 0, structure, its size,
//       get command, set command, channel argument, reboot rule or nullptr)
// The classes, the hub's whole-device factory rows and the rows the tests
// walk all come from this list. A command of -999 is a direction the device
// lacks (read-only rows).
#define YK_DEVICE_CONFIG_SAME_GET_ROWS(ROW)                                                                         \
    ROW(IPChannelSecurityState, 13001, 0, NET_DVR_DIGITAL_CHANNEL_SECURITY_STATUS_, 1400, 13001, 13001, 1, nullptr) \
    ROW(RecordPackConfig, 85, 0, NET_DVR_RECORD_PACK, 40, 6301, 6302, 1, nullptr)                                   \
    ROW(CEthernetChannelConfig, 1306, 0, NET_DVR_ETHERNET_CHANNEL_INFO, 44, 1306, 1307, 0, nullptr)                 \
    ROW(GBTAccessConfig, 87, 0, NET_DVR_GBT28181_ACCESS_CFG, 752, 3249, 3250, 1, nullptr)                           \
    ROW(FuzzyUpgradConfig, 78, 0, NET_DVR_FUZZY_UPGRADE, 116, 3239, -999, -1, nullptr)                              \
    ROW(CheckTimeConfig, 72, 0, NET_DVR_TIME, 24, 118, 119, -1, nullptr)                                            \
    ROW(ParkActionConfig, 68, 0, NET_DVR_PTZ_PARKACTION_CFG, 144, 3314, 3315, 1, nullptr)                           \
    ROW(MotionTrackConfig, 67, 0, NET_DVR_MOTION_TRACK_CFG, 68, 3228, 3229, 1, nullptr)                             \
    ROW(CorridorModeConfig, 66, 0, NET_DVR_CORRIDOR_MODE, 132, 3354, 3355, 1, nullptr)                              \
    ROW(DehazeConfig, 65, 0, NET_DVR_CAMERA_DEHAZE_CFG, 12, 3203, 3204, 1, DehazeNeedsReboot)                       \
    ROW(RecordTemplateConfig, 64, 0, NET_DVR_RECORD_V30, 508, 1004, 1005, 1, nullptr)                               \
    ROW(AeModeConfig, 63, 0, NET_DVR_AEMODECFG, 92, 3309, 3310, 1, nullptr)                                         \
    ROW(InfrareConfig, 62, 0, NET_DVR_INFRARE_CFG, 72, 3307, 3308, 1, nullptr)                                      \
    ROW(FocusModeConfig, 61, 0, NET_DVR_FOCUSMODE_CFG, 76, 3305, 3306, 1, nullptr)                                  \
    ROW(LowLightConfig, 60, 0, NET_DVR_LOW_LIGHT_CFG, 72, 3303, 3304, 1, nullptr)                                   \
    ROW(HttpsConfig, 57, 0, NET_DVR_HTTPS_CFG, 132, 6134, 6135, -1, nullptr)                                        \
    ROW(SocksConfig, 56, 0, NET_DVR_SOCKS_CFG, 392, 6130, 6131, -1, nullptr)                                        \
    ROW(QoSConfig, 55, 0, NET_DVR_QOS_CFG, 136, 6132, 6133, -1, nullptr)                                            \
    ROW(BonjourConfig, 54, 0, NET_DVR_BONJOUR_CFG, 200, 6127, 6128, -1, nullptr)                                    \
    ROW(IPAddFiliterConfig, 53, 0, NET_DVR_IPADDR_FILTERCFG, 1048, 3232, 3233, 1, nullptr)                          \
    ROW(AuxAlarmConfig, 51, 0, NET_IPC_AUX_ALARMCFG, 15332, 3209, 3210, 1, nullptr)                                 \
    ROW(FTPConfig, 22, 0, NET_DVR_FTPCFG, 108, 134, 135, -1, nullptr)                                               \
    ROW(SecondFTPConfig, 50, 0, NET_DVR_FTPCFG, 108, 6103, 6104, -1, nullptr)                                       \
    ROW(WifiApInfo, 49, 0, NET_DVR_AP_INFO_LIST, 1048, 305, -999, -1, nullptr)                                      \
    ROW(WPSConfig, 46, 0, NET_DVR_WPS_PARAM, 36, 3218, 3219, -1, nullptr)                                           \
    ROW(UPnPConfig, 34, 0, NET_DVR_NAT_CFG, 360, 6111, 6112, -1, nullptr)                                           \
    ROW(ZeroChannelPreviewPara, 32, 0, NET_DVR_PREVIEWCFG_V30, 288, 1104, 1105, -1, nullptr)                        \
    ROW(ZeroChannelConfig, 31, 0, NET_DVR_ZEROCHANCFG, 48, 1102, 1103, 1, nullptr)                                  \
    ROW(HolidayParamCfgConfig, 28, 0, NET_DVR_HOLIDAY_PARAM_CFG, 2340, 1240, 1241, 1, nullptr)                      \
    ROW(NetworkBondingConfig, 24, 8195, NET_DVR_NETWORK_BONDING, 1000, 1254, 1255, -1, nullptr)                     \
    ROW(SNMPConfig, 23, 0, NET_DVR_SNMPCFG_V30, 320, 1114, 1115, -1, nullptr)                                       \
    ROW(IPAlarmOutV40Config, 21, 0, NET_DVR_IPALARMOUTCFG_V40, 164104, 6185, -999, 0, nullptr)                      \
    ROW(IPAlarmOutConfig, 19, 0, NET_DVR_IPALARMOUTCFG, 1284, 1052, -999, 0, nullptr)                               \
    ROW(ExceptionConfig, 12, 8203, NET_DVR_EXCEPTION_V30, 3204, 1034, 1035, 0, nullptr)                             \
    ROW(WIFIWorkMode, 7, 0, NET_DVR_WIFI_WORKMODE, 8, 309, 308, -1, nullptr)                                        \
    ROW(WIFIConfig, 6, 0, NET_DVR_WIFI_CFG, 296, 307, 306, -1, nullptr)                                             \
    ROW(NTPConfig, 5, 8205, NET_DVR_NTPPARA, 80, 224, 225, -1, nullptr)                                             \
    ROW(EmailConfig, 4, 0, NET_DVR_EMAILCFG_V30, 564, 1012, 1013, -1, nullptr)                                      \
    ROW(DDNSConfig, 3, 8206, NET_DVR_DDNSPARA_V30, 1900, 1010, 1011, -1, nullptr)                                   \
    ROW(CameraConfigIsp, 1, 0, NET_DVR_ISP_CAMERAPARAMCFG, 2012, 3255, 3256, 1, IspNeedsReboot)                     \
    ROW(SoftHardwareConfig, 8, 8193, NET_DVR_DEVICECFG_V40, 180, 1100, 1101, -1, nullptr)                           \
    /* A matrix's main board keeps its user table at the platform channel. */                                       \
    ROW(MatrixUserConfig, 93, 0, NET_DVR_USER_V30, 25348, 1006, 1007, 0xFFFF, nullptr)                              \
    /* A matrix's main board keeps its own records at the platform channel. */                                      \
    ROW(MatrixBoardConfig, 92, 0, NET_DVR_DEVICECFG_V40, 180, 1100, 1101, 0xFFFF, nullptr)                          \
    ROW(MatrixNatAssociateConfig, 95, 0, tagNET_DVR_NATASSOCIATECFG, 3980, 1110, 1111, 0xFFFF, nullptr)             \
    ROW(MatrixPlatformAlarmConfig, 96, 0, tagNET_DVR_VIDEOPLATFORMALARMCFG, 2364, 1130, 1131, 0xFFFF, nullptr)      \
    ROW(RS232Config, 36, 0, NET_DVR_RS232CFG_V30, 492, 1036, 1037, -1, Rs232NeedsReboot)                            \
    ROW(SynchronousIPCConfig, 58, 0, NET_DVR_SYNCHRONOUS_IPC, 12, 6005, 6006, 1, nullptr)                           \
    ROW(ZoneAndDstConfig, 52, 0, NET_DVR_ZONEANDDST, 68, 128, 129, 1, nullptr)                                      \
    /* The device reads and writes the channel states with one command. */                                          \
    ROW(IPChannelState, 74, 0, NET_DVR_DIGITAL_CHANNEL_STATE, 580, 6126, 6126, 0, nullptr)                          \
    ROW(DeviceServerConfig, 86, 0, NET_DVR_DEVSERVER_CFG, 260, 3257, 3258, 1, nullptr)                              \
    ROW(NetworkMultiConfig, 25, 8207, NET_DVR_NETCFG_MULTI, 3848, 1161, 1162, -1, NetworkMultiNeedsReboot)          \
    ROW(IPParamConfig, 27, 0, NET_DVR_IPPARACFG_V40, 50792, 1062, 1063, 0, IpParamNeedsReboot)                      \
    ROW(DiskConfig, 38, 0, NET_DVR_NET_DISKCFG, 5508, 1038, 1039, -1, nullptr)                                      \
    ROW(HDGroupConfig, 40, 8197, NET_DVR_HDGROUP_CFG, 1224, 1056, 1057, -1, nullptr)                                \
    ROW(RaidAdapterConfig, 45, 0, NET_DVR_RAID_ADAPTER_INFO, 48, 1134, 1135, -1, nullptr)                           \
    ROW(CDrawframeDiskQuotaConfig, 73, 0, NET_DVR_DRAWFRAME_DISK_QUOTA_CFG, 68, 6109, 6110, -1, nullptr)            \
    ROW(RaidBTSConfig, 75, 0, NET_DVR_RAID_BTS_CFG, 132, 6175, 6176, -1, nullptr)                                   \
    ROW(NPlusOneModeConfig, 76, 0, NET_DVR_N_PLUS_ONE_WORK_MODE_CFG, 132, 6168, 6169, -1, nullptr)                  \
    ROW(HDSleepingStatusConfig, 79, 0, NET_DVR_HD_STATUS, 132, 6170, 6171, -1, nullptr)                             \
    ROW(ESATAMiniSASConfig, 81, 0, NET_DVR_ESATA_MINISAS_USAGE, 148, 6120, 6121, -1, nullptr)                       \
    ROW(MaxMachineNumConfig, 82, 0, NET_DVR_MACHINE_MAX_NUM_CFG, 40, 6214, 6215, -1, nullptr)                       \
    ROW(DataCallbackConfig, 83, 0, NET_DVR_DATA_CALLBACK_CFG, 36, 6218, 6219, -1, nullptr)                          \
    ROW(DiskRaidInfoConfig, 84, 0, NET_DVR_DISK_RAID_INFO, 40, 6001, 6002, -1, nullptr)                             \
    /* An alarm panel's panel-wide settings; its screen clock is only set and */                                    \
    /* its screen status only read. */                                                                              \
    ROW(OutputSheduleRuleConfig, 2068, 0, NET_DVR_OUTPUT_SCHEDULE_RULECFG, 1284, 2068, 2069, -1, nullptr)           \
    ROW(EnableConfig, 8198, 0, NET_DVR_ALARMHOST_ENABLECFG, 172, 1193, 1192, -1, nullptr)                           \
    ROW(NetCenterConfig, 8199, 0, NET_DVR_ALARMHOST_NETCFG, 1060, 2007, 2008, -1, nullptr)                          \
    ROW(WirelessCenterConfig, 8201, 0, NET_DVR_ALARMHOST_WIRELESS_NETWORK_CFG, 1344, 2005, 2006, -1, nullptr)       \
    ROW(DialCenterConfig, 8202, 0, NET_DVR_ALARMHOSTDIALCFG, 476, 1198, 1199, -1, nullptr)                          \
    ROW(FaultConfig, 8204, 0, NET_DVR_ALARMHOST_FAULT_CFG, 336, 2039, 2040, -1, nullptr)                            \
    ROW(AudioAssociateConfig, 8209, 0, KELO_ALARMHOST_AUDIO_ASSOCIATE_CFG, 660, 2021, 2022, 0, nullptr)             \
    ROW(SafetycabinWorkModeConfig, 8210, 0, NET_DVR_SAFETYCABIN_WORK_MODE, 20, 2044, 2045, 0, nullptr)              \
    ROW(SafetycabinPersonnalConfig, 8211, 0, NET_DVR_SAFETYCABIN_PERSON_SIGNAL_CFG, 44, 2046, 2047, 0, nullptr)     \
    ROW(LEDScreenConfig, 8212, 0, NET_DVR_LED_SCREEN_CFG, 112, 2009, 2010, 0, nullptr)                              \
    ROW(LEDContentConfig, 8213, 0, NET_DVR_LED_CONTENT_CFG, 552, 2011, 2012, 0, nullptr)                            \
    ROW(LEDCheckTimeConfig, 8214, 0, NET_DVR_TIME_EX, 8, -999, 2020, 0, nullptr)                                    \
    ROW(LEDStatusConfig, 8215, 0, NET_DVR_LED_STATUS, 68, 2023, -999, 0, nullptr)                                   \
    ROW(LEDTimeSwitchConfig, 8216, 0, NET_DVR_LED_SWITCH_TIME, 128, 2015, 2016, 0, nullptr)                         \
    ROW(LEDTimeBrightnessConfig, 8217, 0, NET_DVR_LED_BRIGHTNESS_STEP, 104, 2018, 2019, 0, nullptr)                 \
    /* The printer, like the centres, is addressed as the whole panel. */                                           \
    ROW(PrinterCfg, 12304, 0, NET_DVR_ALARMHOST_PRINTER_CFG, 276, 2032, 2033, -1, nullptr)                          \
    /* A decoder's work and display mode, and the time it restarts itself. */                                       \
    ROW(DecoderWorkModeConfig, 90, 0, NET_DVR_DEV_WORK_MODE, 68, 9108, 9109, -1, nullptr)                           \
    ROW(DecoderAutoRebootConfig, 91, 0, NET_DVR_AUTO_REBOOT_CFG, 20, 1710, 1711, -1, nullptr)

// The whole-device accessors with device steps of their own, each class in
// its own files: ROW(class, config id, second config id or 0, structure,
// its size, read call, write call). A write call of null marks a class
// whose writes send nothing and fail; a read call of null one whose reads do.
#define YK_DEVICE_CONFIG_OWN_ROWS(ROW)                                                                            \
    ROW(NetWorkConfig, 2, 8194, NET_DVR_NETCFG_V30, 1956, "NET_DVR_GetDVRConfig", "NET_DVR_SetDVRConfig")         \
    ROW(PinConfig, 48, 0, NET_DVR_PIN_PARAM, 44, "NET_DVR_GetDVRConfig", "NET_DVR_RemoteControl")                 \
    ROW(WPSConnectConfig, 47, 0, NET_DVR_WPS_CONNECT_PARAM_, 80, nullptr, "NET_DVR_RemoteControl")                \
    ROW(UPnPStatusConfig, 59, 0, NET_DVR_UPNP_NAT_STATE, 3992, "NET_DVR_GetUpnpNatState", nullptr)                \
    ROW(RTSPConfig, 26, 8208, NET_DVR_RTSPCFG, 60, "NET_DVR_GetRtspConfig", "NET_DVR_SetRtspConfig")              \
    ROW(FTPV40Config, 70, 0, NET_DVR_FTPCFG_V40, 588, "NET_DVR_GetDeviceConfig", "NET_DVR_SetDeviceConfig")       \
    ROW(SecondFTPV40Config, 71, 0, NET_DVR_FTPCFG_V40, 588, "NET_DVR_GetDeviceConfig", "NET_DVR_SetDeviceConfig") \
    ROW(IPAlarmInConfig, 18, 0, NET_DVR_IPALARMINCFG, 2564, "NET_DVR_GetDVRConfig", nullptr)                      \
    ROW(IPAlarmInV40Config, 20, 0, NET_DVR_IPALARMINCFG_V40, 164104, "NET_DVR_GetDVRConfig", nullptr)             \
    ROW(ATMConfig, 29, 0, NET_DVR_ATM_FRAMEFORMAT_V30, 2084, "NET_DVR_GetAtmFrameFormat_V30",                     \
        "NET_DVR_SetAtmFrameFormat_V30")                                                                          \
    ROW(ATMProtocol, 30, 0, NET_DVR_ATM_PROTOCOL, 36920, "NET_DVR_GetAtmProtocol", nullptr)                       \
    ROW(CertInfoConfig, 69, 0, NET_DVR_CERT_INFO, 1296, nullptr, nullptr)                                         \
    ROW(DevWorkStatus, 37, 0, NET_DVR_WORKSTATE_V30, 57760, "NET_DVR_GetDVRWorkState_V30", nullptr)               \
    ROW(IPProtolConfig, 33, 0, NET_DVR_IPC_PROTO_LIST, 1016, "NET_DVR_GetIPCProtoList", nullptr)                  \
    ROW(ScaleConfig, 9, 0, NET_DVR_SCALECFG, 20, "NET_DVR_GetScaleCFG_V30", "NET_DVR_SetScaleCFG_V30")            \
    ROW(IPCCustomProConfig, 80, 0, IPCCustomProtocols, 12992, "NET_DVR_GetDVRConfig", "NET_DVR_SetDVRConfig")     \
    ROW(HDConfig, 39, 8196, NET_DVR_HDCFG, 4760, "NET_DVR_GetDVRConfig", "NET_DVR_SetDVRConfig")                  \
    ROW(PhyDiskListConfig, 42, 0, NET_DVR_PHY_DISK_LIST, 2760, "NET_DVR_GetPDList", nullptr)                      \
    ROW(ArrayListConfig, 43, 0, NET_DVR_ARRAY_LIST, 1544, "NET_DVR_GetArrayList", nullptr)                        \
    ROW(VirtualDiskConfig, 44, 0, NET_DVR_VD_LIST, 33800, "NET_DVR_GetVDList", nullptr)                           \
    ROW(UserRight, 10, 0, NET_DVR_USER_V30, 25348, "NET_DVR_GetDVRConfig", "NET_DVR_SetDVRConfig")

struct SDeviceConfigRow {
    const char* className;
    int configId;
    int secondConfigId;  // 0: none
    uint32_t size;       // of the structure
    int getCommand;      // of the generic calls; -999 for a class of its own
    int setCommand;
    int channel;
    // A fresh accessor with its commands set, not yet bound to a login; null
    // when memory ran out.
    DeviceConfigInterface* (*create)();
    // The SDK functions that move the structure; null for a direction the
    // accessor lacks.
    const char* readCall;
    const char* writeCall;
    bool ownTransfer;  // a class of its own files rather than the generic pair
};

const std::vector<SDeviceConfigRow>& DeviceConfigRows();
// The row whose first or second config id is `configId`; null for none.
const SDeviceConfigRow* FindDeviceConfigRow(int configId);

}  // namespace YKConfig

#endif

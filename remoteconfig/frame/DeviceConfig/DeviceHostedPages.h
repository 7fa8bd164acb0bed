#ifndef YK_CONFIG_FRAME_DEVICECONFIG_DEVICEHOSTEDPAGES_H
#define YK_CONFIG_FRAME_DEVICECONFIG_DEVICEHOSTEDPAGES_H

namespace YKConfig {

// The pages of other areas that the device configuration window hosts in
// its page stack, each made on its first visit and kept by this id.
enum class EHostedPage {
    SystemTime,
    SystemMaintenance,
    RS232,
    RemoteLog,
    DeviceServer,
    VoiceTalkBind,
    FisheyeDisplay,
    NetworkGeneral,
    DDNS,
    PPPoE,
    SNMP,
    FTP,
    UPnP,
    Wifi,
    IPFilter,
    Bonjour,
    QoS,
    Socks,
    HTTPS,
    NetAdvance,
    GBTAccess,
    // Made by the ability display, not by a tree visit.
    Stream,
    ChannelHost,
    Email,
    CCDParam,
    CodeDisplay,
    Alarm,
    EventException,
    AuxAlarm,
    VQDManual,
    VCADetect,
    HDDGeneral,
    NFS,
    Raid,
};

}  // namespace YKConfig

#endif

#ifndef YK_CONFIG_ACCESS_DEVICELOG_H
#define YK_CONFIG_ACCESS_DEVICELOG_H

#include <cstddef>

#include "XRNetSDK.h"

namespace YKConfig {

// One device log entry in the library's own form, whichever family of
// device it came from; the device log pages read only this.
#pragma pack(push, 1)
struct tagDEVICE_LOG {
    NET_DVR_TIME strLogTime;
    DWORD dwMajorType;
    DWORD dwMinorType;
    BYTE sNetUser[32];    // not terminated when it fills the field
    BYTE sPanelUser[16];  // the local (panel) user
    NET_DVR_IPADDR struRemoteHostAddr;
    DWORD dwParaType;  // kAlarmHostLogParameter for an alarm host's entry
    DWORD dwChannel;   // 0 for none
    DWORD dwInfoLen;   // valid bytes of sInfo, never more than the field
    char sInfo[11840];
};
#pragma pack(pop)

static_assert(sizeof(tagDEVICE_LOG) == 12076, "tagDEVICE_LOG is 12076 bytes");
static_assert(offsetof(tagDEVICE_LOG, dwMajorType) == 24, "major type at 24");
static_assert(offsetof(tagDEVICE_LOG, dwMinorType) == 28, "minor type at 28");
static_assert(offsetof(tagDEVICE_LOG, sNetUser) == 32, "remote operator at 32");
static_assert(offsetof(tagDEVICE_LOG, sPanelUser) == 64, "local operator at 64");
static_assert(offsetof(tagDEVICE_LOG, struRemoteHostAddr) == 80, "remote host address at 80");
static_assert(offsetof(tagDEVICE_LOG, dwParaType) == 224, "parameter word at 224");
static_assert(offsetof(tagDEVICE_LOG, dwChannel) == 228, "channel at 228");
static_assert(offsetof(tagDEVICE_LOG, dwInfoLen) == 232, "info length at 232");
static_assert(offsetof(tagDEVICE_LOG, sInfo) == 236, "info at 236");

// The parameter word that marks an alarm host's entry.
constexpr DWORD kAlarmHostLogParameter = 999;

}  // namespace YKConfig

#endif

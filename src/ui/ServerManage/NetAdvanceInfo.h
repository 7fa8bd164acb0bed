#ifndef KELO_UI_NETADVANCEINFO_H
#define KELO_UI_NETADVANCEINFO_H

#include <cstddef>

#include "XRNetSDK.h"

// The part of a storage server's network configuration that the advanced
// network dialog edits, copied in and out whole by the configuration
// dialog: two DNS servers, the alarm host and its port (434 bytes).
#pragma pack(push, 1)
struct NetAdvanceInfo {
    NET_DVR_IPADDR struDnsServer1IpAddr;
    NET_DVR_IPADDR struDnsServer2IpAddr;
    NET_DVR_IPADDR struAlarmHostIpAddr;
    WORD wAlarmHostIpPort;
};
#pragma pack(pop)

static_assert(sizeof(NET_DVR_IPADDR) == 144, "an address record is 144 bytes");
static_assert(sizeof(NetAdvanceInfo) == 434, "the advanced network record is 434 bytes");
static_assert(offsetof(NetAdvanceInfo, struDnsServer2IpAddr) == 144, "DNS server 2 at 144");
static_assert(offsetof(NetAdvanceInfo, struAlarmHostIpAddr) == 288, "alarm host at 288");
static_assert(offsetof(NetAdvanceInfo, wAlarmHostIpPort) == 432, "alarm host port at 432");

#endif

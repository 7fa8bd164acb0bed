#ifndef YK_CONFIG_PAGES_NETWORK_CNETWORKCFGRULES_H
#define YK_CONFIG_PAGES_NETWORK_CNETWORKCFGRULES_H

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// The advanced network page's four items of the network record: both DNS
// servers and the alarm host with its port.
struct SNetAdvanceRecords {
    NET_DVR_IPADDR dnsServer1{};
    NET_DVR_IPADDR dnsServer2{};
    NET_DVR_IPADDR alarmHost{};
    WORD alarmHostPort = 0;
};

// The texts of the advanced page's edits, as typed.
struct SNetAdvanceForm {
    QString dns1;
    QString dns1Ipv6;
    QString dns2;
    QString dns2Ipv6;
    QString alarmHost;
    QString alarmHostIpv6;
    QString alarmHostPort;
};

// The edit a refusal points at, in the order the checks run.
enum class ENetAdvanceField { None, Dns1, Dns1Ipv6, Dns2, Dns2Ipv6, AlarmHost, AlarmHostIpv6 };

struct SNetAdvanceRefusal {
    ENetAdvanceField field = ENetAdvanceField::None;
    QString message;
    bool Refused() const { return field != ENetAdvanceField::None; }
};

// The rules of the network record (config id 2) without widgets, for the
// pages that edit it: each page reads its fields out of the hub's working
// copy and writes only them back, so the other pages' bytes pass through.
class CNetworkCfgRules {
public:
    static SNetAdvanceRecords AdvanceRecords(const NET_DVR_NETCFG_V30& record);
    // The texts shown; without IPv6 support the IPv6 texts stay empty.
    static SNetAdvanceForm AdvanceForm(const SNetAdvanceRecords& records, bool ipv6);
    // Whether the IPv4 DNS edits take input: not while PPPoE assigns the
    // servers, never on device type 203.
    static bool AdvanceDnsEditable(const NET_DVR_NETCFG_V30& record, int deviceType);
    // The first text refused, with its message; the texts are trimmed first.
    static SNetAdvanceRefusal CheckAdvance(const SNetAdvanceForm& form, bool ipv6);
    // The checked texts into the page's items; without IPv6 support the IPv6
    // texts keep what was loaded. An empty or unreadable port stores 0.
    static void StoreAdvance(const SNetAdvanceForm& form, bool ipv6, SNetAdvanceRecords& records);
    // The items into a record read afresh; no other byte changes.
    static void MergeAdvance(const SNetAdvanceRecords& records, NET_DVR_NETCFG_V30& record);

    static const int kConfigId = 2;
    static const int kNoDnsEditDeviceType = 203;
};

}  // namespace YKConfig

#endif

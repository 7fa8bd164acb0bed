#ifndef YK_CONFIG_PAGES_NETWORK_CNETWORKCFGRULES_H
#define YK_CONFIG_PAGES_NETWORK_CNETWORKCFGRULES_H

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "NeedReboot.h"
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

// One item of a combo: its text and its item data.
struct SNetChoice {
    QString text;
    int data = 0;
};

// The general page's texts and choices, as the operator left them.
struct SNetGeneralForm {
    QString ipv4;
    QString ipv6;
    QString mask;
    QString gateway;
    QString gatewayIpv6;
    QString prefixLength;
    QString mtu;
    QString devicePort;
    QString multicast;
    QString httpPort;
    QString rtspPort;
    bool dhcp = false;
    int nicType = 0;       // the NIC type item's data, 0 without an item
    int ipv6Mode = 0;      // the IPv6 mode item's data, 0 without an item
    int defaultRoute = 0;  // index of the default-route item
    int mainNic = 0;       // index of the main-NIC item
    // Which rows show: a hidden row is neither checked nor stored.
    bool ipv6Shown = false;         // the IPv6 address edit
    bool ipv6ModeShown = false;     // the IPv6 mode combo
    bool prefixShown = false;       // the prefix length edit
    bool gatewayIpv6Shown = false;  // the IPv6 gateway edit
    bool mtuShown = false;
    bool httpShown = false;
    bool rtspShown = false;
};

// What the general page's check needs of the device besides the form.
struct SNetGeneralLimits {
    bool ipv6Support = false;
    bool ipv6Multicast = false;  // "IPV6" among the multicast options
    int deviceType = 0;
    unsigned mtuMin = 500;
    unsigned mtuMax = 9676;
};

enum class ENetGeneralField {
    None,
    Ipv4,
    Ipv6,
    DevicePort,
    Mask,
    Gateway,
    GatewayIpv6,
    Mtu,
    Multicast,
    HttpPort,
    RtspPort
};

struct SNetGeneralRefusal {
    ENetGeneralField field = ENetGeneralField::None;
    QString message;
    bool Refused() const { return field != ENetGeneralField::None; }
};

// Which items of the records differ between the hub's two copies: kinds 0
// to 6 of the network record, and the PPPoE block of the multi-NIC record.
struct SNetChanges {
    bool nicType = false;
    bool httpPort = false;
    bool addresses = false;
    bool devicePort = false;
    bool pppoe = false;
    bool multicast = false;
    bool dhcp = false;
    bool multiPppoe = false;
};

// The PPPoE page's switch and texts, as the operator left them.
struct SPppoeForm {
    bool enabled = false;
    QString userName;
    QString password;
    QString confirm;
};

enum class EPppoeField { None, UserName, Password, Confirm };

struct SPppoeRefusal {
    EPppoeField field = EPppoeField::None;
    QString message;
    bool Refused() const { return field != EPppoeField::None; }
};

// The rules of the network record (config id 2) without widgets, for the
// pages that edit it: each page reads its fields out of the hub's working
// copy and writes only them back, so the other pages' bytes pass through.
// The general page's rules also cover the records it sends with it: the
// bond (24), the multi-NIC record (25) and the RTSP record (26).
class CNetworkCfgRules {
public:
    // ---- the general page ----

    // The NIC type code of a capability token, 0 for a token not known.
    static int NicTypeOfToken(const std::string& token);
    // The shown text of a NIC type code; empty for a code not known.
    static QString NicTypeText(int code);
    // Items for the capability tokens in order; unknown tokens add nothing.
    static std::vector<SNetChoice> NicTypeItems(const std::vector<std::string>& tokens);
    // All six NIC types in code order, for a device that lists none.
    static std::vector<SNetChoice> AllNicTypeItems();
    // The work modes a device offers (its MultiNetworkCardMode codes); an
    // empty list offers the three modes 0, 1 and 2.
    static std::vector<SNetChoice> WorkModeItems(const std::vector<int>& codes);
    // The IPv6 modes of the capability tokens, in their order.
    static std::vector<SNetChoice> Ipv6ModeItems(const std::vector<std::string>& tokens);
    // The NIC selector's items: "NIC n" per NIC in mode 2, "Internal" and
    // "External" in mode 3. The record holds four NICs at most, so a device
    // reporting more gets four.
    static std::vector<SNetChoice> NicItems(int workMode, int nicCount);
    static int UsableNicCount(int nicCount);

    // The number of one bits of an IPv6 mask written as hexadecimal groups.
    static int SubnetPrefixLength(const QString& mask);
    // The mask text of a prefix length, eight groups in lower case.
    static QString IPv6Mask(int length);

    // Whether the DHCP box shows: not on types 200 and 203, nor when the
    // device has no DHCP (0xFF).
    static bool DhcpShown(int deviceType, BYTE dhcp);
    // The multicast text shown: the IPv6 one when it is an address but "::".
    static QString MulticastText(const NET_DVR_IPADDR& multicast);
    // The single-NIC form shows (no mode row) when the document lists fewer
    // than two interfaces or the record fewer than two NICs.
    static bool SingleNicForm(unsigned interfaceNum, int nicCount);
    // The work mode of a load: the bond's when it is on and valid, else 3
    // or 2 by the multi-NIC record; -1 for a bond on without a valid mode.
    static int LoadedWorkMode(const NET_DVR_NETWORK_BONDING& bond, const NET_DVR_NETCFG_MULTI& multi);
    // The MAC as six hexadecimal pairs.
    static QString MacText(const BYTE (&mac)[6]);

    // The first field refused, in the order the checks run; texts are
    // trimmed first.
    static SNetGeneralRefusal CheckGeneral(const SNetGeneralForm& form, const SNetGeneralLimits& limits);

    // The form into the network record read afresh. NIC 1's addresses and
    // DHCP go in only with `nic1Fields` (the single-NIC form, or a device
    // with one NIC). Returns whether NIC 1's IPv4 address changed; a mask
    // refused leaves the record as it came and sets `maskRefused`.
    static bool StoreNetwork(const SNetGeneralForm& form, bool ipv6Support, bool nic1Fields, NET_DVR_NETCFG_V30& record,
                             bool* maskRefused);
    static void StoreRtsp(const SNetGeneralForm& form, NET_DVR_RTSPCFG& record);
    // A bonded work mode (0 or 1) into the bond record.
    static void StoreBonding(const SNetGeneralForm& form, int workMode, bool ipv6Support,
                             NET_DVR_NETWORK_BONDING& record);
    // The shown NIC's fields into its record of the multi-NIC record.
    static void StoreNic(const SNetGeneralForm& form, bool ipv6Support, NET_DVR_NETCFG_MULTI_NIC& nic);
    // A per-NIC work mode (2 or 3) into the multi-NIC record read afresh:
    // the edited NICs, the ports, the multicast address, and the DNS
    // servers and alarm host of the network record.
    static void StoreMulti(const SNetGeneralForm& form, int workMode, const NET_DVR_NETCFG_MULTI& edited,
                           const NET_DVR_NETCFG_V30& network, NET_DVR_NETCFG_MULTI& record);
    // An IPv6 multicast text clears the IPv4 one to "0.0.0.0"; an IPv4 text
    // turns a stored IPv6 address into "::".
    static void StoreMulticast(const QString& text, NET_DVR_IPADDR& multicast);

    static SNetChanges Changes(const NET_DVR_NETCFG_V30& working, const NET_DVR_NETCFG_V30& device,
                               const NET_DVR_NETCFG_MULTI& multiWorking, const NET_DVR_NETCFG_MULTI& multiDevice);
    // Whether a saved change of the network record needs a reboot.
    static bool NetworkNeedsReboot(const SNetChanges& changes, const KELO_CORE_NS::NeedReboot& flags, int deviceType);
    // Whether a saved change of work mode needs a reboot: none from the
    // first load (-1) or to the same mode; between the per-NIC modes, and
    // into or out of mode 3 by the per-NIC road, none.
    static bool WorkModeNeedsReboot(int from, int to);
    // The texts in order, each once.
    static QStringList DistinctTexts(const QStringList& texts);

    static const int kBondingId = 24;
    static const int kMultiId = 25;
    static const int kRtspId = 26;
    static const int kDeviceId = 8;
    static const int kTypeOffset = 138;
    static const int kRebootExType = 203;

    // ---- the advanced page ----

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

    // ---- the PPPoE page ----

    // The switch (any non-zero word is on) and the texts of the block; both
    // password edits show the stored password.
    static SPppoeForm PppoeForm(const NET_DVR_PPPOECFG& block);
    // The address the device dialled up, never read past its 16 bytes.
    static QString PppoeAddress(const NET_DVR_PPPOECFG& block);
    // What the DHCP byte makes of the PPPoE switch and Apply: 1 offered,
    // 0 not offered, -1 left as they are. While DHCP is on they are offered
    // only to a device that can dial with DHCP on (`dhcpAndPppoe`).
    static int PppoeOffered(BYTE dhcp, int dhcpAndPppoe);
    // The first refusal, in the page's order; PPPoE off refuses nothing.
    static SPppoeRefusal CheckPppoe(const SPppoeForm& form);
    // The switch as 1 or 0 and the trimmed texts, each cut to its field in
    // whole characters of the device code page; the address stays.
    static void StorePppoe(const SPppoeForm& form, NET_DVR_PPPOECFG& block);
    // As StorePppoe, for the switch and texts the operator changed from
    // what the page showed (`shown`); the others keep the device's bytes,
    // also a switch of 2 or a text that fills its field.
    static void StorePppoe(const SPppoeForm& form, const SPppoeForm& shown, NET_DVR_PPPOECFG& block);
    // The page's switch, user name and password into a record read afresh;
    // no other byte changes, the address the device reports included.
    static void MergePppoe(const NET_DVR_PPPOECFG& block, NET_DVR_NETCFG_V30& record);

    static const int kPppoeUserBytes = 32;
    static const int kPppoePasswordBytes = 16;
};

}  // namespace YKConfig

#endif

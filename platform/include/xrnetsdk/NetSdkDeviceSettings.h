/*
 * Network device SDK: settings blocks of a whole device, of its channels
 * and of its alarm panel that the client moves whole through the
 * configuration and fixed-structure calls without looking inside, apart
 * from the few fields its callers name by offset. Most begin with their own
 * size; the rest is the device's.
 */
#ifndef XRNETSDK_NETSDKDEVICESETTINGS_H
#define XRNETSDK_NETSDKDEVICESETTINGS_H

#include <stddef.h>

#include "NetSdkChannelSettings.h"
#include "NetSdkIpParam.h"
#include "NetSdkTypes.h"
#include "NetSdkStorage.h"

#pragma pack(push, 1)

/* One wired interface of NET_DVR_NETCFG_V30 (304 bytes). The array of
 * these and the type word keep the names other callers know them by. */
typedef struct tagNET_DVR_ETHERNET_V30 {
    NET_DVR_IPADDR address;
    NET_DVR_IPADDR mask;  /* IPv6 mask as colon-separated hexadecimal groups */
    DWORD dwNetInterface; /* NIC type: 1 10M half, 2 10M full, 3 100M half, 4 100M full, 5 auto, 6 1000M full */
    WORD devicePort;
    WORD mtuSize;
    BYTE mac[6];
    BYTE byRes[2];
} NET_DVR_ETHERNET_V30, *LPNET_DVR_ETHERNET_V30;
NET_DVR_LAYOUT(sizeof(NET_DVR_ETHERNET_V30) == 304, "NET_DVR_ETHERNET_V30 is 304 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ETHERNET_V30, address) == 0, "interface address at 0");
NET_DVR_LAYOUT(offsetof(NET_DVR_ETHERNET_V30, mask) == 144, "interface mask at 144");
NET_DVR_LAYOUT(offsetof(NET_DVR_ETHERNET_V30, dwNetInterface) == 288, "interface type at 288");
NET_DVR_LAYOUT(offsetof(NET_DVR_ETHERNET_V30, devicePort) == 292, "interface device port at 292");
NET_DVR_LAYOUT(offsetof(NET_DVR_ETHERNET_V30, mtuSize) == 294, "interface MTU at 294");
NET_DVR_LAYOUT(offsetof(NET_DVR_ETHERNET_V30, mac) == 296, "interface MAC at 296");
NET_DVR_LAYOUT(offsetof(NET_DVR_ETHERNET_V30, byRes) == 302, "interface reserve at 302");

/* PPPoE dial-up of NET_DVR_NETCFG_V30 (196 bytes); texts in the device
 * code page, zero-padded, unterminated when they fill their field. */
typedef struct tagNET_DVR_PPPOECFG {
    DWORD pppoeEnabled; /* 0 off, any other value on */
    BYTE sPPPoEUser[32];
    char sPPPoEPassword[16];
    NET_DVR_IPADDR struPPPoEIP; /* the address the device dialled up; the device's to set */
} NET_DVR_PPPOECFG, *LPNET_DVR_PPPOECFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_PPPOECFG) == 196, "NET_DVR_PPPOECFG is 196 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_PPPOECFG, pppoeEnabled) == 0, "PPPoE switch at 0");
NET_DVR_LAYOUT(offsetof(NET_DVR_PPPOECFG, sPPPoEUser) == 4, "PPPoE user at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_PPPOECFG, sPPPoEPassword) == 36, "PPPoE password at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_PPPOECFG, struPPPoEIP) == 52, "PPPoE address at 52");

/* Network interfaces and ports (1000/1001). */
typedef struct tagNET_DVR_NETCFG_V30 {
    DWORD dwSize;
    NET_DVR_ETHERNET_V30 struEtherNet[2]; /* NIC 1, then one no page uses */
    NET_DVR_IPADDR struRes1[2];
    NET_DVR_IPADDR alarmHostAddress;
    BYTE byRes2[4];
    WORD alarmHostPort;
    BYTE dhcp;         /* 1 on, 0 off, 0xFF: the device has no such switch */
    BYTE ipv6AddrMode; /* 0 router advertisement, 1 manual, 2 DHCP */
    NET_DVR_IPADDR dnsServer1;
    NET_DVR_IPADDR dnsServer2;
    BYTE byIpResolver[64];
    WORD wIpResolverPort;
    WORD httpPortNo; /* 0: the device has no HTTP port to set */
    NET_DVR_IPADDR multicastAddress;
    NET_DVR_IPADDR gateway;
    NET_DVR_PPPOECFG pppoe;
    BYTE byRes[64];
} NET_DVR_NETCFG_V30, *LPNET_DVR_NETCFG_V30;
NET_DVR_LAYOUT(sizeof(NET_DVR_NETCFG_V30) == 1956, "NET_DVR_NETCFG_V30 is 1956 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, struEtherNet) == 4, "first interface's address at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, struEtherNet[0].mask) == 148, "first interface's mask at 148");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, struEtherNet[0].dwNetInterface) == 292, "NIC type at 292");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, struEtherNet[0].devicePort) == 296, "device port at 296");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, struEtherNet[0].mac) == 300, "MAC address at 300");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, struRes1) == 612, "reserve at 612");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, alarmHostAddress) == 900, "alarm host at 900");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, byRes2) == 1044, "reserve at 1044");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, alarmHostPort) == 1048, "alarm host port at 1048");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, dhcp) == 1050, "DHCP flag at 1050");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, dnsServer1) == 1052, "DNS server 1 at 1052");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, dnsServer2) == 1196, "DNS server 2 at 1196");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, byIpResolver) == 1340, "reserve at 1340");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, gateway) == 1552, "default gateway at 1552");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, struEtherNet[0].address.sIpV6) == 20, "first interface's IPv6 at 20");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, struEtherNet[0].mtuSize) == 298, "MTU at 298");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, struEtherNet[1]) == 308, "second interface at 308");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, alarmHostAddress.sIpV6) == 916, "alarm host IPv6 at 916");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, ipv6AddrMode) == 1051, "IPv6 mode at 1051");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, dnsServer1.sIpV6) == 1068, "DNS server 1 IPv6 at 1068");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, dnsServer2.sIpV6) == 1212, "DNS server 2 IPv6 at 1212");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, httpPortNo) == 1406, "HTTP port at 1406");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, multicastAddress) == 1408, "multicast at 1408");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, gateway.sIpV6) == 1568, "IPv6 gateway at 1568");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, byRes) == 1892, "tail at 1892");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, pppoe) == 1696, "PPPoE block at 1696");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, pppoe.pppoeEnabled) == 1696, "PPPoE switch at 1696");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, pppoe.sPPPoEUser) == 1700, "PPPoE user at 1700");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, pppoe.sPPPoEPassword) == 1732, "PPPoE password at 1732");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_V30, pppoe.struPPPoEIP) == 1748, "PPPoE address at 1748");

/* Bonded network interfaces (1254/1255); texts zero-padded, unterminated
 * when they fill their field. */
typedef struct tagNET_DVR_NETWORK_BONDING {
    DWORD dwSize;
    BYTE bondingEnabled; /* non-zero: the cards work as one bond */
    BYTE bondCount;
    BYTE byRes1[2];
    BYTE bondMode; /* 0 fault tolerance, 1 load balancing */
    BYTE bondDhcp;
    BYTE primaryNic; /* primary card (fault tolerance) */
    BYTE bondValid;  /* 1: bondMode holds the work mode */
    BYTE byRes2[4];
    char bondIpv4[16];
    char bondIpv6[128];
    char bondMask[16];
    BYTE byRes3[132];
    WORD bondDevicePort;
    WORD bondMtu;
    BYTE bondMac[6];
    BYTE byRes4[2];
    char bondGateway[16];
    char bondGatewayIpv6[128];
    BYTE byRes5[536];
} NET_DVR_NETWORK_BONDING, *LPNET_DVR_NETWORK_BONDING;
NET_DVR_LAYOUT(sizeof(NET_DVR_NETWORK_BONDING) == 1000, "NET_DVR_NETWORK_BONDING is 1000 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETWORK_BONDING, bondingEnabled) == 4, "bonding switch at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETWORK_BONDING, bondCount) == 5, "bond count at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETWORK_BONDING, byRes1) == 6, "reserve at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETWORK_BONDING, bondMode) == 8, "bond mode at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETWORK_BONDING, bondDhcp) == 9, "bond DHCP at 9");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETWORK_BONDING, primaryNic) == 10, "primary card at 10");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETWORK_BONDING, bondValid) == 11, "bond mode valid at 11");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETWORK_BONDING, byRes2) == 12, "reserve at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETWORK_BONDING, bondIpv4) == 16, "bond IPv4 at 16");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETWORK_BONDING, bondIpv6) == 32, "bond IPv6 at 32");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETWORK_BONDING, bondMask) == 160, "bond mask at 160");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETWORK_BONDING, byRes3) == 176, "reserve at 176");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETWORK_BONDING, bondDevicePort) == 308, "bond device port at 308");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETWORK_BONDING, bondMtu) == 310, "bond MTU at 310");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETWORK_BONDING, bondMac) == 312, "bond MAC at 312");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETWORK_BONDING, byRes4) == 318, "reserve at 318");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETWORK_BONDING, bondGateway) == 320, "bond gateway at 320");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETWORK_BONDING, bondGatewayIpv6) == 336, "bond IPv6 gateway at 336");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETWORK_BONDING, byRes5) == 464, "tail at 464");

/* One card of NET_DVR_NETCFG_MULTI (740 bytes). */
typedef struct tagNET_DVR_NETCFG_MULTI_NIC {
    char nicIpv4[16];
    char nicIpv6[128];
    char nicMask[16];
    BYTE byRes1[128];
    DWORD nicType; /* as dwNetInterface of NET_DVR_ETHERNET_V30 */
    BYTE byRes2[2];
    WORD nicMtu;
    BYTE nicMac[6];
    BYTE byRes3[2];
    BYTE nicDhcp;
    BYTE byRes4[3];
    char nicGateway[16];
    char nicGatewayIpv6[128];
    NET_DVR_IPADDR nicDns1;
    NET_DVR_IPADDR nicDns2;
} NET_DVR_NETCFG_MULTI_NIC, *LPNET_DVR_NETCFG_MULTI_NIC;
NET_DVR_LAYOUT(sizeof(NET_DVR_NETCFG_MULTI_NIC) == 740, "NET_DVR_NETCFG_MULTI_NIC is 740 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI_NIC, nicIpv4) == 0, "card IPv4 at 0");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI_NIC, nicIpv6) == 16, "card IPv6 at 16");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI_NIC, nicMask) == 144, "card mask at 144");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI_NIC, byRes1) == 160, "reserve at 160");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI_NIC, nicType) == 288, "card type at 288");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI_NIC, byRes2) == 292, "reserve at 292");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI_NIC, nicMtu) == 294, "card MTU at 294");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI_NIC, nicMac) == 296, "card MAC at 296");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI_NIC, byRes3) == 302, "reserve at 302");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI_NIC, nicDhcp) == 304, "card DHCP at 304");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI_NIC, byRes4) == 305, "reserve at 305");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI_NIC, nicGateway) == 308, "card gateway at 308");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI_NIC, nicGatewayIpv6) == 324, "card IPv6 gateway at 324");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI_NIC, nicDns1) == 452, "card DNS 1 at 452");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI_NIC, nicDns2) == 596, "card DNS 2 at 596");

#define NET_DVR_MAX_NETCFG_MULTI_NICS 4

/* Several network interfaces (1161/1162). At most four cards exist
 * whatever nicCount says. */
typedef struct tagNET_DVR_NETCFG_MULTI {
    DWORD dwSize;
    BYTE defaultRoute; /* card of the default route */
    BYTE nicCount;     /* cards the device has */
    BYTE innerOuter;   /* 1 internal and external network, 0 several settings */
    BYTE byRes1;
    NET_DVR_NETCFG_MULTI_NIC nic[NET_DVR_MAX_NETCFG_MULTI_NICS];
    BYTE byRes2[288];
    NET_DVR_IPADDR multiAlarmHostAddress;
    BYTE byRes3[4];
    WORD multiAlarmHostPort;
    BYTE byRes4[66];
    WORD multiDevicePort;
    WORD multiHttpPort;
    BYTE byRes5[6];
    NET_DVR_IPADDR multiMulticastAddress;
    BYTE byRes6[2];
    NET_DVR_PPPOECFG multiPppoe;
    BYTE byRes7[24];
} NET_DVR_NETCFG_MULTI, *LPNET_DVR_NETCFG_MULTI;
NET_DVR_LAYOUT(sizeof(NET_DVR_NETCFG_MULTI) == 3848, "NET_DVR_NETCFG_MULTI is 3848 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI, defaultRoute) == 4, "default route at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI, nicCount) == 5, "card count at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI, innerOuter) == 6, "work mode at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI, byRes1) == 7, "reserve at 7");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI, nic) == 8, "cards at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI, byRes2) == 2968, "reserve at 2968");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI, multiAlarmHostAddress) == 3256, "alarm host at 3256");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI, byRes3) == 3400, "reserve at 3400");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI, multiAlarmHostPort) == 3404, "alarm host port at 3404");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI, byRes4) == 3406, "reserve at 3406");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI, multiDevicePort) == 3472, "device port at 3472");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI, multiHttpPort) == 3474, "HTTP port at 3474");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI, byRes5) == 3476, "reserve at 3476");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI, multiMulticastAddress) == 3482, "multicast at 3482");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI, byRes6) == 3626, "reserve at 3626");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI, multiPppoe) == 3628, "PPPoE at 3628");
NET_DVR_LAYOUT(offsetof(NET_DVR_NETCFG_MULTI, byRes7) == 3824, "tail at 3824");

#define NET_DVR_MAX_DDNS_SERVERS 10

/* One dynamic DNS service's account (188 bytes). Texts are in the device's
 * code page, zero-padded, unterminated when they fill their field. */
typedef struct tagNET_DVR_DDNS_SERVER {
    BYTE sUsername[32];
    BYTE sPassword[16];
    BYTE sDomainName[64];
    BYTE sServerName[64];
    WORD wDDNSPort;
    BYTE byRes[10];
} NET_DVR_DDNS_SERVER, *LPNET_DVR_DDNS_SERVER;
NET_DVR_LAYOUT(sizeof(NET_DVR_DDNS_SERVER) == 188, "NET_DVR_DDNS_SERVER is 188 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_DDNS_SERVER, sPassword) == 32, "DDNS password at 32");
NET_DVR_LAYOUT(offsetof(NET_DVR_DDNS_SERVER, sDomainName) == 48, "DDNS domain at 48");
NET_DVR_LAYOUT(offsetof(NET_DVR_DDNS_SERVER, sServerName) == 112, "DDNS server at 112");
NET_DVR_LAYOUT(offsetof(NET_DVR_DDNS_SERVER, wDDNSPort) == 176, "DDNS port at 176");

/* Dynamic DNS (1010/1011); no size word. Entry i is the account of service
 * type i (0 IP server, 1 Dyndns, 2 PeanutHull, 3 No-IP, 4 tkDDNS). */
typedef struct tagNET_DVR_DDNSPARA_V30 {
    BYTE enableDdns;
    BYTE hostType; /* the service type in use */
    BYTE byRes1[2];
    NET_DVR_DDNS_SERVER struDDNS[NET_DVR_MAX_DDNS_SERVERS];
    BYTE byRes2[16];
} NET_DVR_DDNSPARA_V30, *LPNET_DVR_DDNSPARA_V30;
NET_DVR_LAYOUT(sizeof(NET_DVR_DDNSPARA_V30) == 1900, "NET_DVR_DDNSPARA_V30 is 1900 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_DDNSPARA_V30, enableDdns) == 0, "DDNS switch at 0");
NET_DVR_LAYOUT(offsetof(NET_DVR_DDNSPARA_V30, hostType) == 1, "DDNS service type at 1");
NET_DVR_LAYOUT(offsetof(NET_DVR_DDNSPARA_V30, struDDNS) == 4, "DDNS accounts at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_DDNSPARA_V30, byRes2) == 1884, "DDNS reserve at 1884");

/* Time server (224/225); no size word. The time difference to GMT is whole
 * hours plus minutes of the hours' sign. */
typedef struct tagNET_DVR_NTPPARA {
    BYTE sNTPServer[64]; /* unterminated when it fills the field */
    WORD wInterval;      /* minutes between two synchronisations */
    BYTE byEnableNTP;
    signed char cTimeDifferenceH;
    signed char cTimeDifferenceM;
    BYTE byRes1;
    WORD wNtpPort;
    BYTE byRes[8];
} NET_DVR_NTPPARA, *LPNET_DVR_NTPPARA;
NET_DVR_LAYOUT(sizeof(NET_DVR_NTPPARA) == 80, "NET_DVR_NTPPARA is 80 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_NTPPARA, wInterval) == 64, "NTP interval at 64");
NET_DVR_LAYOUT(offsetof(NET_DVR_NTPPARA, byEnableNTP) == 66, "NTP switch at 66");
NET_DVR_LAYOUT(offsetof(NET_DVR_NTPPARA, cTimeDifferenceH) == 67, "GMT hours at 67");
NET_DVR_LAYOUT(offsetof(NET_DVR_NTPPARA, cTimeDifferenceM) == 68, "GMT minutes at 68");
NET_DVR_LAYOUT(offsetof(NET_DVR_NTPPARA, wNtpPort) == 70, "NTP port at 70");
NET_DVR_LAYOUT(offsetof(NET_DVR_NTPPARA, byRes) == 72, "NTP reserve at 72");

/* One party of a mail, the sender or a receiver (80 bytes): a display name
 * and an address, both device texts, zero-padded and unterminated when they
 * fill their field. */
typedef struct tagNET_DVR_EMAIL_PARTY {
    BYTE sName[32];
    BYTE sAddress[48];
} NET_DVR_EMAIL_PARTY, *LPNET_DVR_EMAIL_PARTY;
NET_DVR_LAYOUT(sizeof(NET_DVR_EMAIL_PARTY) == 80, "NET_DVR_EMAIL_PARTY is 80 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_EMAIL_PARTY, sAddress) == 32, "mail party address at 32");

/* E-mail sending (1012/1013). Only the order of the fields and their widths
 * are the device's own; the offsets pinned below (packed, in that order,
 * the rest reserved) are this stand-in's choice and the simulator's. */
typedef struct tagNET_DVR_EMAILCFG_V30 {
    DWORD dwSize;
    BYTE sAccount[32];  /* SMTP user name */
    BYTE sPassword[32]; /* SMTP password */
    NET_DVR_EMAIL_PARTY struSender;
    BYTE sSmtpServer[48];
    NET_DVR_EMAIL_PARTY struReceiver[3];
    BYTE byAttachment;       /* 0/1: a picture goes with the mail */
    BYTE bySmtpServerVerify; /* 0/1: the server wants the user name and password */
    BYTE byMailInterval;     /* 0 to 3: 2 s to 5 s between the attached pictures */
    BYTE byEnableSSL;        /* 0/1 */
    WORD wSmtpPort;
    BYTE byRes[122];
} NET_DVR_EMAILCFG_V30, *LPNET_DVR_EMAILCFG_V30;
NET_DVR_LAYOUT(sizeof(NET_DVR_EMAILCFG_V30) == 564, "NET_DVR_EMAILCFG_V30 is 564 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_EMAILCFG_V30, sAccount) == 4, "mail user name at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_EMAILCFG_V30, sPassword) == 36, "mail password at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_EMAILCFG_V30, struSender) == 68, "mail sender at 68");
NET_DVR_LAYOUT(offsetof(NET_DVR_EMAILCFG_V30, sSmtpServer) == 148, "mail server at 148");
NET_DVR_LAYOUT(offsetof(NET_DVR_EMAILCFG_V30, struReceiver) == 196, "mail receivers at 196");
NET_DVR_LAYOUT(offsetof(NET_DVR_EMAILCFG_V30, byAttachment) == 436, "mail attachment at 436");
NET_DVR_LAYOUT(offsetof(NET_DVR_EMAILCFG_V30, bySmtpServerVerify) == 437, "mail authentication at 437");
NET_DVR_LAYOUT(offsetof(NET_DVR_EMAILCFG_V30, byMailInterval) == 438, "mail interval at 438");
NET_DVR_LAYOUT(offsetof(NET_DVR_EMAILCFG_V30, byEnableSSL) == 439, "mail SSL at 439");
NET_DVR_LAYOUT(offsetof(NET_DVR_EMAILCFG_V30, wSmtpPort) == 440, "mail port at 440");
NET_DVR_LAYOUT(offsetof(NET_DVR_EMAILCFG_V30, byRes) == 442, "mail reserve at 442");

/* WEP part of the wireless security parameters (kind 1). */
typedef struct tagNET_DVR_WIFI_WEP_PARAM {
    DWORD dwAuthentication; /* 0 open, 1 shared */
    DWORD dwKeyLength;      /* 0 64-bit, 1 128-bit, 2 152-bit */
    DWORD dwKeyType;        /* 0 hexadecimal, 1 ASCII */
    DWORD dwActive;         /* 0 to 3: the key in use */
    BYTE sKeyInfo[4][33];
} NET_DVR_WIFI_WEP_PARAM, *LPNET_DVR_WIFI_WEP_PARAM;
NET_DVR_LAYOUT(sizeof(NET_DVR_WIFI_WEP_PARAM) == 148, "NET_DVR_WIFI_WEP_PARAM is 148 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_WIFI_WEP_PARAM, dwActive) == 12, "WEP active key at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_WIFI_WEP_PARAM, sKeyInfo) == 16, "WEP keys at 16");

/* Pre-shared key part (kinds 2 and 4): the key has no terminator when it
 * fills its 63 bytes. */
typedef struct tagNET_DVR_WIFI_WPA_PSK_PARAM {
    DWORD dwKeyLength; /* characters of the key */
    BYTE sKeyInfo[63];
    BYTE byEncryptType; /* 0 AES, 1 TKIP */
    BYTE byRes[80];
} NET_DVR_WIFI_WPA_PSK_PARAM, *LPNET_DVR_WIFI_WPA_PSK_PARAM;
NET_DVR_LAYOUT(sizeof(NET_DVR_WIFI_WPA_PSK_PARAM) == 148, "NET_DVR_WIFI_WPA_PSK_PARAM is 148 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_WIFI_WPA_PSK_PARAM, sKeyInfo) == 4, "PSK key at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_WIFI_WPA_PSK_PARAM, byEncryptType) == 67, "PSK encryption at 67");

/* Enterprise part (kinds 3 and 5). The three texts mean, by EAP method:
 * TTLS and PEAP anonymous identity, user name, password; TLS identity,
 * private-key password and nothing. */
typedef struct tagNET_DVR_WIFI_WPA_ENTERPRISE_PARAM {
    BYTE byEncryptType; /* 0 AES, 1 TKIP */
    BYTE byAuthType;    /* 0 TTLS, 1 PEAP, 2 TLS */
    BYTE byRes1[2];
    BYTE byEapolVersion;  /* 0 version 1, 1 version 2 */
    BYTE byInnerAuthType; /* TTLS 0 PAP, 1 MSCHAPV2; PEAP 0 GTC, 1 MD5, 2 MSCHAPV2 */
    BYTE byPeapVersion;
    BYTE byPeapLabel; /* 0 old, 1 new */
    BYTE sTextA[32];
    BYTE sTextB[32];
    BYTE sTextC[32];
    BYTE byRes[44];
} NET_DVR_WIFI_WPA_ENTERPRISE_PARAM, *LPNET_DVR_WIFI_WPA_ENTERPRISE_PARAM;
NET_DVR_LAYOUT(sizeof(NET_DVR_WIFI_WPA_ENTERPRISE_PARAM) == 148, "NET_DVR_WIFI_WPA_ENTERPRISE_PARAM is 148 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_WIFI_WPA_ENTERPRISE_PARAM, byEapolVersion) == 4, "EAPOL version at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_WIFI_WPA_ENTERPRISE_PARAM, sTextA) == 8, "enterprise text A at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_WIFI_WPA_ENTERPRISE_PARAM, sTextB) == 40, "enterprise text B at 40");
NET_DVR_LAYOUT(offsetof(NET_DVR_WIFI_WPA_ENTERPRISE_PARAM, sTextC) == 72, "enterprise text C at 72");

typedef union tagNET_DVR_WIFI_SECURITY_UNION {
    NET_DVR_WIFI_WEP_PARAM struWep;
    NET_DVR_WIFI_WPA_PSK_PARAM struWpaPsk;
    NET_DVR_WIFI_WPA_ENTERPRISE_PARAM struWpaEnterprise;
} NET_DVR_WIFI_SECURITY_UNION;
NET_DVR_LAYOUT(sizeof(NET_DVR_WIFI_SECURITY_UNION) == 148, "NET_DVR_WIFI_SECURITY_UNION is 148 bytes");

/* Wireless network (307/306). Texts are zero-padded and unterminated when
 * they fill their field. */
typedef struct tagNET_DVR_WIFI_CFG {
    DWORD dwSize;
    BYTE sIpAddress[16];
    BYTE sIpMask[16];
    BYTE byMACAddr[6];
    BYTE byRes1[2];
    DWORD dwEnableDhcp; /* 1 on */
    DWORD dwAutoDns;    /* non-zero: DNS servers obtained */
    BYTE sFirstDns[16];
    BYTE sSecondDns[16];
    BYTE sGatewayIpAddr[16];
    BYTE byRes2[8];
    BYTE sEssid[32];
    DWORD dwMode;     /* 0 managed, 1 ad-hoc */
    DWORD dwSecurity; /* 0 none, 1 WEP, 2 WPA-PSK, 3 WPA-enterprise, 4 WPA2-PSK, 5 WPA2-enterprise */
    NET_DVR_WIFI_SECURITY_UNION unSecurity;
} NET_DVR_WIFI_CFG, *LPNET_DVR_WIFI_CFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_WIFI_CFG) == 296, "NET_DVR_WIFI_CFG is 296 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_WIFI_CFG, sIpAddress) == 4, "Wi-Fi address at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_WIFI_CFG, sIpMask) == 20, "Wi-Fi mask at 20");
NET_DVR_LAYOUT(offsetof(NET_DVR_WIFI_CFG, byMACAddr) == 36, "Wi-Fi MAC at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_WIFI_CFG, dwEnableDhcp) == 44, "Wi-Fi DHCP at 44");
NET_DVR_LAYOUT(offsetof(NET_DVR_WIFI_CFG, dwAutoDns) == 48, "Wi-Fi automatic DNS at 48");
NET_DVR_LAYOUT(offsetof(NET_DVR_WIFI_CFG, sFirstDns) == 52, "Wi-Fi DNS 1 at 52");
NET_DVR_LAYOUT(offsetof(NET_DVR_WIFI_CFG, sSecondDns) == 68, "Wi-Fi DNS 2 at 68");
NET_DVR_LAYOUT(offsetof(NET_DVR_WIFI_CFG, sGatewayIpAddr) == 84, "Wi-Fi gateway at 84");
NET_DVR_LAYOUT(offsetof(NET_DVR_WIFI_CFG, sEssid) == 108, "Wi-Fi SSID at 108");
NET_DVR_LAYOUT(offsetof(NET_DVR_WIFI_CFG, dwMode) == 140, "Wi-Fi working mode at 140");
NET_DVR_LAYOUT(offsetof(NET_DVR_WIFI_CFG, dwSecurity) == 144, "Wi-Fi security kind at 144");
NET_DVR_LAYOUT(offsetof(NET_DVR_WIFI_CFG, unSecurity) == 148, "Wi-Fi security parameters at 148");

/* Wireless work mode (309/308). */
typedef struct tagNET_DVR_WIFI_WORKMODE {
    DWORD dwSize;
    DWORD dwNetworkInterfaceMode; /* 0 automatic switch, 1 wired */
} NET_DVR_WIFI_WORKMODE, *LPNET_DVR_WIFI_WORKMODE;
NET_DVR_LAYOUT(sizeof(NET_DVR_WIFI_WORKMODE) == 8, "NET_DVR_WIFI_WORKMODE is 8 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_WIFI_WORKMODE, dwNetworkInterfaceMode) == 4, "interface mode at 4");

#define NET_DVR_MAX_AP_COUNT 20

/* One access point in reach (52 bytes). */
typedef struct tagNET_DVR_AP_INFO {
    BYTE sSsid[32];
    DWORD dwMode;     /* 0 managed, 1 ad-hoc */
    DWORD dwSecurity; /* the Wi-Fi record's kinds */
    DWORD dwChannel;
    DWORD dwSignalStrength;
    DWORD dwSpeed; /* Mbps */
} NET_DVR_AP_INFO, *LPNET_DVR_AP_INFO;
NET_DVR_LAYOUT(sizeof(NET_DVR_AP_INFO) == 52, "NET_DVR_AP_INFO is 52 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_AP_INFO, dwMode) == 32, "access point mode at 32");
NET_DVR_LAYOUT(offsetof(NET_DVR_AP_INFO, dwSpeed) == 48, "access point rate at 48");

/* Wireless access points in reach (305). The count is the device's and may
 * exceed the entries the list holds. */
typedef struct tagNET_DVR_AP_INFO_LIST {
    DWORD dwSize;
    DWORD dwCount;
    NET_DVR_AP_INFO struApInfo[NET_DVR_MAX_AP_COUNT];
} NET_DVR_AP_INFO_LIST, *LPNET_DVR_AP_INFO_LIST;
NET_DVR_LAYOUT(sizeof(NET_DVR_AP_INFO_LIST) == 1048, "NET_DVR_AP_INFO_LIST is 1048 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_AP_INFO_LIST, dwCount) == 4, "access point count at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_AP_INFO_LIST, struApInfo) == 8, "access points at 8");

#define NET_DVR_MAX_DISKNUM_V30 33

/* One disk of the disk block (144 bytes). The places of the type and the
 * drive-letter bytes are this header's own choice: the type at 17 (0 local,
 * 1 eSATA, 2 NAS, 3 iSCSI), the drive letter at 18. */
typedef struct tagNET_DVR_SINGLE_HD {
    DWORD dwHDNo;      /* counted from 0 */
    DWORD dwCapacity;  /* MB */
    DWORD dwFreeSpace; /* MB */
    DWORD dwHdStatus;  /* 0 normal, 1 raw, 2 error, 3 SMART, 4 unmatched, 5 sleep, 6 off line */
    BYTE byHDAttr;
    BYTE byHDType;
    BYTE byDiskDriver;
    BYTE byRes1;
    DWORD dwHdGroup;
    BYTE byRecycling;
    BYTE byRes2[119];
} NET_DVR_SINGLE_HD, *LPNET_DVR_SINGLE_HD;
NET_DVR_LAYOUT(sizeof(NET_DVR_SINGLE_HD) == 144, "NET_DVR_SINGLE_HD is 144 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SINGLE_HD, dwCapacity) == 4, "disk capacity at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_SINGLE_HD, dwFreeSpace) == 8, "disk free space at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_SINGLE_HD, dwHdStatus) == 12, "disk state at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_SINGLE_HD, byHDType) == 17, "disk type at 17");
NET_DVR_LAYOUT(offsetof(NET_DVR_SINGLE_HD, byDiskDriver) == 18, "drive letter at 18");
NET_DVR_LAYOUT(offsetof(NET_DVR_SINGLE_HD, dwHdGroup) == 20, "disk group at 20");
NET_DVR_LAYOUT(offsetof(NET_DVR_SINGLE_HD, byRecycling) == 24, "disk recycling at 24");

/* Disks (1054/1055). The count may exceed the entries the block holds. */
typedef struct tagNET_DVR_HDCFG {
    DWORD dwSize;
    DWORD dwHDCount;
    NET_DVR_SINGLE_HD struHDInfo[NET_DVR_MAX_DISKNUM_V30];
} NET_DVR_HDCFG, *LPNET_DVR_HDCFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_HDCFG) == 4760, "NET_DVR_HDCFG is 4760 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_HDCFG, dwHDCount) == 4, "disk count at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_HDCFG, struHDInfo) == 8, "disk entries at 8");

/* Network file systems (230/231). */
typedef struct tagNET_DVR_NFSCFG {
    DWORD dwSize;
    BYTE byRes[1152];
} NET_DVR_NFSCFG, *LPNET_DVR_NFSCFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_NFSCFG) == 1156, "NET_DVR_NFSCFG is 1156 bytes");

/* One disk group: number 0 is a free entry, 1 to 16 a group. */
typedef struct tagNET_DVR_SINGLE_HDGROUP {
    DWORD dwHDGroupNo;
    BYTE byHDGroupChans[64];
    BYTE byRes[8];
} NET_DVR_SINGLE_HDGROUP, *LPNET_DVR_SINGLE_HDGROUP;
NET_DVR_LAYOUT(sizeof(NET_DVR_SINGLE_HDGROUP) == 76, "NET_DVR_SINGLE_HDGROUP is 76 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SINGLE_HDGROUP, byHDGroupChans) == 4, "disk group channels at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_SINGLE_HDGROUP, byRes) == 68, "disk group reserved bytes at 68");

/* Disk groups (1056/1057). */
typedef struct tagNET_DVR_HDGROUP_CFG {
    DWORD dwSize;
    DWORD dwHDGroupCount;
    NET_DVR_SINGLE_HDGROUP struHDGroupAttr[16];
} NET_DVR_HDGROUP_CFG, *LPNET_DVR_HDGROUP_CFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_HDGROUP_CFG) == 1224, "NET_DVR_HDGROUP_CFG is 1224 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_HDGROUP_CFG, dwHDGroupCount) == 4, "disk groups in use at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_HDGROUP_CFG, struHDGroupAttr) == 8, "disk group entries at 8");

/* Disk shares of a draw-frame recorder (6109/6110), in percent. */
typedef struct tagNET_DVR_DRAWFRAME_DISK_QUOTA_CFG {
    DWORD dwSize;
    BYTE byPicQuota;
    BYTE byOrdinaryRecordQuota;
    BYTE byDrawFrameRecordQuota;
    BYTE byRes[61];
} NET_DVR_DRAWFRAME_DISK_QUOTA_CFG, *LPNET_DVR_DRAWFRAME_DISK_QUOTA_CFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_DRAWFRAME_DISK_QUOTA_CFG) == 68, "NET_DVR_DRAWFRAME_DISK_QUOTA_CFG is 68 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_DRAWFRAME_DISK_QUOTA_CFG, byPicQuota) == 4, "draw frame: picture share at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_DRAWFRAME_DISK_QUOTA_CFG, byOrdinaryRecordQuota) == 5, "draw frame: ordinary at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_DRAWFRAME_DISK_QUOTA_CFG, byDrawFrameRecordQuota) == 6, "draw frame: drawn at 6");

#define NET_DVR_MAX_EXCEPTIONNUM_V30 32

/* What the device does on one kind of exception (100 bytes). Action bits:
 * 0x2 audio warning, 0x4 upload to the center; the rest are the device's. */
typedef struct tagNET_DVR_HANDLEEXCEPTION_V30 {
    DWORD dwHandleType;
    BYTE byRelAlarmOut[96];
} NET_DVR_HANDLEEXCEPTION_V30, *LPNET_DVR_HANDLEEXCEPTION_V30;
NET_DVR_LAYOUT(sizeof(NET_DVR_HANDLEEXCEPTION_V30) == 100, "NET_DVR_HANDLEEXCEPTION_V30 is 100 bytes");

/* Exception handling (1034/1035); entry i is exception type i (2 network
 * broken, 4 illegal access among them). */
typedef struct tagNET_DVR_EXCEPTION_V30 {
    DWORD dwSize;
    NET_DVR_HANDLEEXCEPTION_V30 struExceptionHandleType[NET_DVR_MAX_EXCEPTIONNUM_V30];
} NET_DVR_EXCEPTION_V30, *LPNET_DVR_EXCEPTION_V30;
NET_DVR_LAYOUT(sizeof(NET_DVR_EXCEPTION_V30) == 3204, "NET_DVR_EXCEPTION_V30 is 3204 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_EXCEPTION_V30, struExceptionHandleType) == 4, "exception entries at 4");

/* One serial port of NET_DVR_RS232CFG_V30 (12 bytes); every field holds the
 * device's value code, not the rate or count itself. */
typedef struct tagNET_DVR_SINGLE_RS232 {
    DWORD dwBaudRate;
    BYTE byDataBit;
    BYTE byStopBit;
    BYTE byParity;
    BYTE byFlowcontrol;
    DWORD dwWorkMode;
} NET_DVR_SINGLE_RS232, *LPNET_DVR_SINGLE_RS232;
NET_DVR_LAYOUT(sizeof(NET_DVR_SINGLE_RS232) == 12, "NET_DVR_SINGLE_RS232 is 12 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SINGLE_RS232, byDataBit) == 4, "data bits at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_SINGLE_RS232, byStopBit) == 5, "stop bits at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_SINGLE_RS232, byParity) == 6, "parity at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_SINGLE_RS232, byFlowcontrol) == 7, "flow control at 7");
NET_DVR_LAYOUT(offsetof(NET_DVR_SINGLE_RS232, dwWorkMode) == 8, "working mode at 8");

/* Serial port (1036/1037). */
typedef struct tagNET_DVR_RS232CFG_V30 {
    DWORD dwSize;
    NET_DVR_SINGLE_RS232 struRs232[8];
    BYTE byRes[392];
} NET_DVR_RS232CFG_V30, *LPNET_DVR_RS232CFG_V30;
NET_DVR_LAYOUT(sizeof(NET_DVR_RS232CFG_V30) == 492, "NET_DVR_RS232CFG_V30 is 492 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_RS232CFG_V30, struRs232) == 4, "serial ports at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_RS232CFG_V30, byRes) == 100, "serial reserve at 100");

/* Zero-channel preview (1104/1105). */
typedef struct tagNET_DVR_PREVIEWCFG_V30 {
    DWORD dwSize;
    BYTE byPreviewNumber; /* split mode: 0 one window, 1 four, 2 nine, 3 sixteen */
    BYTE byRes1;
    WORD wSwitchTime;      /* dwell code: 0 no switch, 1 5s ... 7 300s */
    BYTE bySwitchSeq[256]; /* camera per window; the order dialog edits the first 32 */
    BYTE byRes[24];
} NET_DVR_PREVIEWCFG_V30, *LPNET_DVR_PREVIEWCFG_V30;
NET_DVR_LAYOUT(sizeof(NET_DVR_PREVIEWCFG_V30) == 288, "NET_DVR_PREVIEWCFG_V30 is 288 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_PREVIEWCFG_V30, byPreviewNumber) == 4, "zero preview: split mode at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_PREVIEWCFG_V30, wSwitchTime) == 6, "zero preview: dwell code at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_PREVIEWCFG_V30, bySwitchSeq) == 8, "zero preview: camera sequence at 8");

/* FTP server (134/135, 6103/6104). */
typedef struct tagNET_DVR_FTPCFG {
    DWORD dwSize;
    BYTE byRes[104];
} NET_DVR_FTPCFG, *LPNET_DVR_FTPCFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_FTPCFG) == 108, "NET_DVR_FTPCFG is 108 bytes");

/* Power over Ethernet (6114/6115). */
typedef struct tagNET_DVR_POE_CFG {
    DWORD dwSize;
    BYTE byRes[268];
} NET_DVR_POE_CFG, *LPNET_DVR_POE_CFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_POE_CFG) == 272, "NET_DVR_POE_CFG is 272 bytes");

/* One SNMP v3 user: level 1 no check, 2 authentication only, 3
 * authentication and privacy; algorithms 0 MD5 / 1 SHA and 0 DES / 1 AES.
 * The passwords are unterminated when they fill their 16 bytes. */
typedef struct tagNET_DVR_SNMPV3_USER {
    BYTE userName[32];
    BYTE securityLevel;
    BYTE authAlgorithm;
    BYTE privAlgorithm;
    BYTE byRes[5];
    BYTE authPassword[16];
    BYTE privPassword[16];
} NET_DVR_SNMPV3_USER, *LPNET_DVR_SNMPV3_USER;
NET_DVR_LAYOUT(sizeof(NET_DVR_SNMPV3_USER) == 72, "NET_DVR_SNMPV3_USER is 72 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SNMPV3_USER, securityLevel) == 32, "security level at 32");
NET_DVR_LAYOUT(offsetof(NET_DVR_SNMPV3_USER, authPassword) == 40, "authentication password at 40");
NET_DVR_LAYOUT(offsetof(NET_DVR_SNMPV3_USER, privPassword) == 56, "privacy password at 56");

/* SNMP (1114/1115). The fields stand in the device's order; the byte after
 * the three switches (which keeps the port on its 16-bit boundary) and the
 * four bytes at the end are placed here by this stand-in, not given by the
 * device's description, and are passed on as read. Texts are unterminated
 * when they fill their field. */
typedef struct tagNET_DVR_SNMPCFG_V30 {
    DWORD dwSize;
    BYTE enableV1;
    BYTE enableV2;
    BYTE enableV3;
    BYTE byRes1;
    WORD snmpPort;
    BYTE readCommunity[32];
    BYTE writeCommunity[32];
    BYTE trapHostAddress[64];
    WORD trapPort;
    NET_DVR_SNMPV3_USER readWriteUser;
    NET_DVR_SNMPV3_USER readOnlyUser;
    BYTE trapCommunity[32];
    BYTE byRes[4];
} NET_DVR_SNMPCFG_V30, *LPNET_DVR_SNMPCFG_V30;
NET_DVR_LAYOUT(sizeof(NET_DVR_SNMPCFG_V30) == 320, "NET_DVR_SNMPCFG_V30 is 320 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SNMPCFG_V30, enableV1) == 4, "v1 switch at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_SNMPCFG_V30, enableV3) == 6, "v3 switch at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_SNMPCFG_V30, snmpPort) == 8, "SNMP port at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_SNMPCFG_V30, readCommunity) == 10, "read community at 10");
NET_DVR_LAYOUT(offsetof(NET_DVR_SNMPCFG_V30, writeCommunity) == 42, "write community at 42");
NET_DVR_LAYOUT(offsetof(NET_DVR_SNMPCFG_V30, trapHostAddress) == 74, "trap address at 74");
NET_DVR_LAYOUT(offsetof(NET_DVR_SNMPCFG_V30, trapPort) == 138, "trap port at 138");
NET_DVR_LAYOUT(offsetof(NET_DVR_SNMPCFG_V30, readWriteUser) == 140, "read-write user at 140");
NET_DVR_LAYOUT(offsetof(NET_DVR_SNMPCFG_V30, readOnlyUser) == 212, "read-only user at 212");
NET_DVR_LAYOUT(offsetof(NET_DVR_SNMPCFG_V30, trapCommunity) == 284, "trap community at 284");
NET_DVR_LAYOUT(offsetof(NET_DVR_SNMPCFG_V30, byRes) == 316, "tail at 316");

/* One service port the router is asked to map. */
typedef struct tagNET_DVR_UPNP_PORT {
    WORD mapEnabled;   /* 1: the port is mapped */
    WORD externalPort; /* the router's port */
    BYTE byRes[12];
} NET_DVR_UPNP_PORT, *LPNET_DVR_UPNP_PORT;
NET_DVR_LAYOUT(sizeof(NET_DVR_UPNP_PORT) == 16, "NET_DVR_UPNP_PORT is 16 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_UPNP_PORT, externalPort) == 2, "external port at 2");

/* UPnP port mapping (6111/6112). */
typedef struct tagNET_DVR_NAT_CFG {
    DWORD dwSize;
    WORD upnpEnabled; /* non-zero: on */
    WORD mappingWord; /* 1 once saved with UPnP on; never read */
    NET_DVR_IPADDR address;
    NET_DVR_UPNP_PORT httpPort;
    NET_DVR_UPNP_PORT serverPort;
    NET_DVR_UPNP_PORT rtspPort;
    BYTE friendlyName[64]; /* unterminated when it fills the field */
    BYTE mappingType;      /* 0 manual, 1 auto */
    BYTE byRes1[3];
    NET_DVR_UPNP_PORT httpsPort;
    BYTE byRes2[76];
} NET_DVR_NAT_CFG, *LPNET_DVR_NAT_CFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_NAT_CFG) == 360, "NET_DVR_NAT_CFG is 360 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_NAT_CFG, upnpEnabled) == 4, "UPnP switch at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_NAT_CFG, mappingWord) == 6, "mapping word at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_NAT_CFG, address) == 8, "address block at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_NAT_CFG, httpPort) == 152, "HTTP mapping at 152");
NET_DVR_LAYOUT(offsetof(NET_DVR_NAT_CFG, serverPort) == 168, "server mapping at 168");
NET_DVR_LAYOUT(offsetof(NET_DVR_NAT_CFG, rtspPort) == 184, "RTSP mapping at 184");
NET_DVR_LAYOUT(offsetof(NET_DVR_NAT_CFG, friendlyName) == 200, "friendly name at 200");
NET_DVR_LAYOUT(offsetof(NET_DVR_NAT_CFG, mappingType) == 264, "mapping type at 264");
NET_DVR_LAYOUT(offsetof(NET_DVR_NAT_CFG, httpsPort) == 268, "HTTPS mapping at 268");
NET_DVR_LAYOUT(offsetof(NET_DVR_NAT_CFG, byRes2) == 284, "tail at 284");

/* The 12-byte date block of one holiday, one layout per date mode; the
 * bytes a mode leaves unused keep what they held. */
typedef struct tagNET_DVR_HOLIDATE_MONTHDAY { /* date mode 0 */
    BYTE byStartMonth;                        /* 1-12 */
    BYTE byStartDay;                          /* 1-31 */
    BYTE byEndMonth;
    BYTE byEndDay;
    BYTE byRes[8];
} NET_DVR_HOLIDATE_MONTHDAY;
NET_DVR_LAYOUT(sizeof(NET_DVR_HOLIDATE_MONTHDAY) == 12, "NET_DVR_HOLIDATE_MONTHDAY is 12 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_HOLIDATE_MONTHDAY, byEndDay) == 3, "month-and-day end day at 3");

typedef struct tagNET_DVR_HOLIDATE_WEEKDAY { /* date mode 1 */
    BYTE byStartMonth;                       /* 1-12 */
    BYTE byStartWeekNum;                     /* 1-4 the first to the fourth week, 5 the last */
    BYTE byStartWeekday;                     /* 1 Monday ... 7 Sunday */
    BYTE byEndMonth;
    BYTE byEndWeekNum;
    BYTE byEndWeekday;
    BYTE byRes[6];
} NET_DVR_HOLIDATE_WEEKDAY;
NET_DVR_LAYOUT(sizeof(NET_DVR_HOLIDATE_WEEKDAY) == 12, "NET_DVR_HOLIDATE_WEEKDAY is 12 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_HOLIDATE_WEEKDAY, byEndWeekday) == 5, "by-week end weekday at 5");

typedef struct tagNET_DVR_HOLIDATE_DATE { /* date mode 2 */
    WORD wStartYear;
    BYTE byStartMonth;
    BYTE byStartDay;
    WORD wEndYear;
    BYTE byEndMonth;
    BYTE byEndDay;
    BYTE byRes[4];
} NET_DVR_HOLIDATE_DATE;
NET_DVR_LAYOUT(sizeof(NET_DVR_HOLIDATE_DATE) == 12, "NET_DVR_HOLIDATE_DATE is 12 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_HOLIDATE_DATE, wEndYear) == 4, "full-date end year at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_HOLIDATE_DATE, byEndDay) == 7, "full-date end day at 7");

typedef union tagNET_DVR_HOLIDATE_UNION {
    BYTE byRes[12];
    NET_DVR_HOLIDATE_MONTHDAY struMonthDay;
    NET_DVR_HOLIDATE_WEEKDAY struWeekDay;
    NET_DVR_HOLIDATE_DATE struDate;
} NET_DVR_HOLIDATE_UNION;
NET_DVR_LAYOUT(sizeof(NET_DVR_HOLIDATE_UNION) == 12, "NET_DVR_HOLIDATE_UNION is 12 bytes");

/* One holiday (68 bytes). */
typedef struct tagNET_DVR_HOLIDAY_PARAM {
    BYTE byEnable;   /* nonzero = enabled */
    BYTE byDateMode; /* 0 by month and day, 1 by week, 2 by full date */
    BYTE byRes1[2];
    NET_DVR_HOLIDATE_UNION uHolidate;
    BYTE byName[32]; /* device text, zero-padded; no terminator when all 32 are used */
    BYTE byRes2[20];
} NET_DVR_HOLIDAY_PARAM, *LPNET_DVR_HOLIDAY_PARAM;
NET_DVR_LAYOUT(sizeof(NET_DVR_HOLIDAY_PARAM) == 68, "NET_DVR_HOLIDAY_PARAM is 68 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_HOLIDAY_PARAM, byDateMode) == 1, "holiday date mode at 1");
NET_DVR_LAYOUT(offsetof(NET_DVR_HOLIDAY_PARAM, uHolidate) == 4, "holiday date block at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_HOLIDAY_PARAM, byName) == 16, "holiday name at 16");
NET_DVR_LAYOUT(offsetof(NET_DVR_HOLIDAY_PARAM, byRes2) == 48, "holiday reserved tail at 48");

/* Holidays: 32 entries of 68 bytes from byte 4, each led by its enable flag (1240/1241). */
typedef struct tagNET_DVR_HOLIDAY_PARAM_CFG {
    DWORD dwSize;
    NET_DVR_HOLIDAY_PARAM struHolidayParam[32];
    BYTE byRes[160];
} NET_DVR_HOLIDAY_PARAM_CFG, *LPNET_DVR_HOLIDAY_PARAM_CFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_HOLIDAY_PARAM_CFG) == 2340, "NET_DVR_HOLIDAY_PARAM_CFG is 2340 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_HOLIDAY_PARAM_CFG, struHolidayParam) == 4, "holidays from byte 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_HOLIDAY_PARAM_CFG, byRes) == 2180, "holiday reserved tail at 2180");

/* RAID adapter (1134/1135). */
typedef struct tagNET_DVR_RAID_ADAPTER_INFO {
    DWORD dwSize;
    WORD wVersion[4];      /* the firmware's four version parts */
    BYTE byPortCount;      /* disk interfaces */
    BYTE bySupportMigrate; /* 1: arrays can be migrated */
    BYTE bySupportExpand;  /* 1: arrays can be expanded */
    BYTE byRes1;
    WORD wPortType;        /* mask of the interface types */
    WORD wSupportRaidType; /* mask of the RAID levels the adapter builds */
    BYTE byAutoRebuild;    /* 1: rebuild onto a spare by itself */
    BYTE byRes2[27];
} NET_DVR_RAID_ADAPTER_INFO, *LPNET_DVR_RAID_ADAPTER_INFO;
NET_DVR_LAYOUT(sizeof(NET_DVR_RAID_ADAPTER_INFO) == 48, "NET_DVR_RAID_ADAPTER_INFO is 48 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_RAID_ADAPTER_INFO, wVersion) == 4, "adapter: version at 4, 6, 8, 10");
NET_DVR_LAYOUT(offsetof(NET_DVR_RAID_ADAPTER_INFO, byPortCount) == 12, "adapter: interfaces at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_RAID_ADAPTER_INFO, bySupportMigrate) == 13, "adapter: migration at 13");
NET_DVR_LAYOUT(offsetof(NET_DVR_RAID_ADAPTER_INFO, bySupportExpand) == 14, "adapter: expansion at 14");
NET_DVR_LAYOUT(offsetof(NET_DVR_RAID_ADAPTER_INFO, wPortType) == 16, "adapter: interface mask at 16");
NET_DVR_LAYOUT(offsetof(NET_DVR_RAID_ADAPTER_INFO, wSupportRaidType) == 18, "RAID level mask at 18");
NET_DVR_LAYOUT(offsetof(NET_DVR_RAID_ADAPTER_INFO, byAutoRebuild) == 20, "adapter: auto rebuild at 20");

/* Network resource usage (6009): bandwidth in kbps. */
typedef struct tagNET_DEVICE_NET_USING_INFO {
    DWORD dwSize;
    DWORD dwPreview;   /* live preview */
    DWORD dwPlayback;  /* playback */
    DWORD dwIPCModule; /* the IP cameras' streams */
    BYTE byRes[36];
} NET_DEVICE_NET_USING_INFO, *LPNET_DEVICE_NET_USING_INFO;
NET_DVR_LAYOUT(sizeof(NET_DEVICE_NET_USING_INFO) == 52, "NET_DEVICE_NET_USING_INFO is 52 bytes");
NET_DVR_LAYOUT(offsetof(NET_DEVICE_NET_USING_INFO, dwPreview) == 4, "preview bandwidth at 4");
NET_DVR_LAYOUT(offsetof(NET_DEVICE_NET_USING_INFO, dwPlayback) == 8, "playback bandwidth at 8");
NET_DVR_LAYOUT(offsetof(NET_DEVICE_NET_USING_INFO, dwIPCModule) == 12, "IP camera bandwidth at 12");

/* IP camera synchronisation (6005/6006). */
typedef struct tagNET_DVR_SYNCHRONOUS_IPC {
    DWORD dwSize;
    BYTE byEnable; /* 1 on, anything else off */
    BYTE byRes[7];
} NET_DVR_SYNCHRONOUS_IPC, *LPNET_DVR_SYNCHRONOUS_IPC;
NET_DVR_LAYOUT(sizeof(NET_DVR_SYNCHRONOUS_IPC) == 12, "NET_DVR_SYNCHRONOUS_IPC is 12 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SYNCHRONOUS_IPC, byEnable) == 4, "synchronous switch at 4");

/* An IP camera's network (6012, per channel). */
typedef struct tagNET_DVR_IPC_NETCFG {
    DWORD dwSize;
    NET_DVR_IPADDR struIP; /* the IPv4 text at 4; the IPv6 part stays zero */
    WORD wPort;
    BYTE byRes[126];
} NET_DVR_IPC_NETCFG, *LPNET_DVR_IPC_NETCFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_IPC_NETCFG) == 276, "NET_DVR_IPC_NETCFG is 276 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPC_NETCFG, struIP) == 4, "camera network: address at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPC_NETCFG, wPort) == 148, "camera network: port at 148");

/* An IP camera's password change (6008, per channel, write only): the
 * recorder changes the password of the account it reaches the camera with
 * and keeps the new one for that camera. */
typedef struct tagNET_DVR_IPC_PASSWD {
    DWORD dwSize;
    char sOldPasswd[16];
    char sNewPasswd[16];
    BYTE byRes[32];
} NET_DVR_IPC_PASSWD, *LPNET_DVR_IPC_PASSWD;
NET_DVR_LAYOUT(sizeof(NET_DVR_IPC_PASSWD) == 68, "NET_DVR_IPC_PASSWD is 68 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPC_PASSWD, sOldPasswd) == 4, "old password at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPC_PASSWD, sNewPasswd) == 20, "new password at 20");

/* Video outputs (1028). */
typedef struct tagNET_DVR_VIDEOOUT_V30 {
    DWORD dwSize;
    BYTE byRes1[10];
    BYTE byVideoFormat; /* 1 NTSC; anything else is taken as PAL */
    BYTE byRes2[1357];
} NET_DVR_VIDEOOUT_V30, *LPNET_DVR_VIDEOOUT_V30;
NET_DVR_LAYOUT(sizeof(NET_DVR_VIDEOOUT_V30) == 1372, "NET_DVR_VIDEOOUT_V30 is 1372 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_VIDEOOUT_V30, byVideoFormat) == 14, "video standard at 14");

/* Auxiliary alarms of an IP camera (3209/3210): eight alarm entries, each
 * a kind byte and the kind's section from byte 4. Names are in the device
 * code page, zero-padded, without a terminator when they fill the field.
 * Output flags: one byte per output index; recording flags: one byte per
 * channel index; 1 = linked. */
#define NET_IPC_AUX_ALARM_ENTRIES 8
#define NET_IPC_AUX_WIRELESS_ALARMS 8
#define NET_IPC_AUX_ALARM_OUTPUTS 96
#define NET_IPC_AUX_ALARM_RECORDS 64
#define NET_IPC_AUX_ALARM_NAME_LEN 32
#define NET_IPC_AUX_ALARM_PIR 1
#define NET_IPC_AUX_ALARM_WIRELESS 2
#define NET_IPC_AUX_ALARM_CALLHELP 3

/* The PIR alarm's name through its recording flags. */
typedef struct tagNET_IPC_PIR_ALARMCFG {
    BYTE byAlarmName[NET_IPC_AUX_ALARM_NAME_LEN];
    BYTE byAlarmHandle; /* 1: the alarm sets off its actions */
    BYTE byRes1[3];
    DWORD dwHandleType; /* linkage bits */
    BYTE byRelAlarmOut[NET_IPC_AUX_ALARM_OUTPUTS];
    BYTE byRelRecordChan[NET_IPC_AUX_ALARM_RECORDS];
} NET_IPC_PIR_ALARMCFG, *LPNET_IPC_PIR_ALARMCFG;
NET_DVR_LAYOUT(sizeof(NET_IPC_PIR_ALARMCFG) == 200, "NET_IPC_PIR_ALARMCFG is 200 bytes");
NET_DVR_LAYOUT(offsetof(NET_IPC_PIR_ALARMCFG, byAlarmHandle) == 32, "PIR enable at 32 of the record");
NET_DVR_LAYOUT(offsetof(NET_IPC_PIR_ALARMCFG, dwHandleType) == 36, "PIR handling word at 36 of the record");
NET_DVR_LAYOUT(offsetof(NET_IPC_PIR_ALARMCFG, byRelAlarmOut) == 40, "PIR outputs at 40 of the record");
NET_DVR_LAYOUT(offsetof(NET_IPC_PIR_ALARMCFG, byRelRecordChan) == 136, "PIR recordings at 136 of the record");

/* One wireless alarm input. */
typedef struct tagNET_IPC_SINGLE_WIRELESS_ALARMCFG {
    BYTE byAlarmName[NET_IPC_AUX_ALARM_NAME_LEN];
    BYTE byAlarmHandle;
    BYTE byRes1[3];
    DWORD dwHandleType;
    BYTE byRelAlarmOut[NET_IPC_AUX_ALARM_OUTPUTS];
    BYTE byRelRecordChan[NET_IPC_AUX_ALARM_RECORDS];
    BYTE byRes2[32];
} NET_IPC_SINGLE_WIRELESS_ALARMCFG, *LPNET_IPC_SINGLE_WIRELESS_ALARMCFG;
NET_DVR_LAYOUT(sizeof(NET_IPC_SINGLE_WIRELESS_ALARMCFG) == 232, "a wireless alarm record is 232 bytes");
NET_DVR_LAYOUT(offsetof(NET_IPC_SINGLE_WIRELESS_ALARMCFG, byAlarmHandle) == 32, "wireless enable at 32");
NET_DVR_LAYOUT(offsetof(NET_IPC_SINGLE_WIRELESS_ALARMCFG, dwHandleType) == 36, "wireless handling word at 36");
NET_DVR_LAYOUT(offsetof(NET_IPC_SINGLE_WIRELESS_ALARMCFG, byRelAlarmOut) == 40, "wireless outputs at 40");
NET_DVR_LAYOUT(offsetof(NET_IPC_SINGLE_WIRELESS_ALARMCFG, byRelRecordChan) == 136, "wireless recordings at 136");

/* The emergency (call-for-help) alarm's enable through its recording flags. */
typedef struct tagNET_IPC_CALLHELP_ALARMCFG {
    BYTE byAlarmHandle;
    BYTE byRes1[3];
    DWORD dwHandleType;
    BYTE byRelAlarmOut[NET_IPC_AUX_ALARM_OUTPUTS];
    BYTE byRelRecordChan[NET_IPC_AUX_ALARM_RECORDS];
} NET_IPC_CALLHELP_ALARMCFG, *LPNET_IPC_CALLHELP_ALARMCFG;
NET_DVR_LAYOUT(sizeof(NET_IPC_CALLHELP_ALARMCFG) == 168, "NET_IPC_CALLHELP_ALARMCFG is 168 bytes");
NET_DVR_LAYOUT(offsetof(NET_IPC_CALLHELP_ALARMCFG, dwHandleType) == 4, "emergency handling word at 4 of the record");
NET_DVR_LAYOUT(offsetof(NET_IPC_CALLHELP_ALARMCFG, byRelAlarmOut) == 8, "emergency outputs at 8 of the record");
NET_DVR_LAYOUT(offsetof(NET_IPC_CALLHELP_ALARMCFG, byRelRecordChan) == 104,
               "emergency recordings at 104 of the record");

typedef struct tagNET_IPC_PIR_ALARM_SECTION {
    NET_IPC_PIR_ALARMCFG struPIRAlarm;
    NET_DVR_SCHEDTIME struAlarmTime[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30];
    BYTE byRes[1480];
} NET_IPC_PIR_ALARM_SECTION;
typedef struct tagNET_IPC_WIRELESS_ALARM_SECTION {
    NET_IPC_SINGLE_WIRELESS_ALARMCFG struWirelessAlarm[NET_IPC_AUX_WIRELESS_ALARMS];
    BYTE byRes[48];
} NET_IPC_WIRELESS_ALARM_SECTION;
typedef struct tagNET_IPC_CALLHELP_ALARM_SECTION {
    NET_IPC_CALLHELP_ALARMCFG struCallHelp;
    BYTE byRes[1736];
} NET_IPC_CALLHELP_ALARM_SECTION;

typedef union tagNET_IPC_AUX_ALARM_UNION {
    NET_IPC_PIR_ALARM_SECTION struPIRAlarm;
    NET_IPC_WIRELESS_ALARM_SECTION struWirelessAlarm;
    NET_IPC_CALLHELP_ALARM_SECTION struCallHelpAlarm;
    BYTE byRes[1904];
} NET_IPC_AUX_ALARM_UNION;
NET_DVR_LAYOUT(sizeof(NET_IPC_AUX_ALARM_UNION) == 1904, "an auxiliary alarm section is 1904 bytes");

typedef struct tagNET_IPC_AUX_ALARM_ENTRY {
    BYTE byAlarmType; /* 1 PIR, 2 wireless, 3 emergency */
    BYTE byRes1[3];
    NET_IPC_AUX_ALARM_UNION uAlarm;
} NET_IPC_AUX_ALARM_ENTRY;
NET_DVR_LAYOUT(sizeof(NET_IPC_AUX_ALARM_ENTRY) == 1908, "an auxiliary alarm entry is 1908 bytes");
NET_DVR_LAYOUT(offsetof(NET_IPC_AUX_ALARM_ENTRY, uAlarm) == 4, "the section at 4 of the entry");
NET_DVR_LAYOUT(offsetof(NET_IPC_AUX_ALARM_ENTRY, uAlarm.struPIRAlarm.struPIRAlarm.byAlarmName) == 4, "PIR name at 4");
NET_DVR_LAYOUT(offsetof(NET_IPC_AUX_ALARM_ENTRY, uAlarm.struPIRAlarm.struPIRAlarm.byAlarmHandle) == 36,
               "PIR enable at 36");
NET_DVR_LAYOUT(offsetof(NET_IPC_AUX_ALARM_ENTRY, uAlarm.struPIRAlarm.struPIRAlarm.dwHandleType) == 40,
               "PIR handling word at 40");
NET_DVR_LAYOUT(offsetof(NET_IPC_AUX_ALARM_ENTRY, uAlarm.struPIRAlarm.struPIRAlarm.byRelAlarmOut) == 44,
               "PIR outputs at 44");
NET_DVR_LAYOUT(offsetof(NET_IPC_AUX_ALARM_ENTRY, uAlarm.struPIRAlarm.struPIRAlarm.byRelRecordChan) == 140,
               "PIR recordings at 140");
NET_DVR_LAYOUT(offsetof(NET_IPC_AUX_ALARM_ENTRY, uAlarm.struPIRAlarm.struAlarmTime) == 204, "PIR schedule at 204");
NET_DVR_LAYOUT(offsetof(NET_IPC_AUX_ALARM_ENTRY, uAlarm.struPIRAlarm.byRes) == 428, "PIR tail at 428");
NET_DVR_LAYOUT(offsetof(NET_IPC_AUX_ALARM_ENTRY, uAlarm.struWirelessAlarm.struWirelessAlarm) == 4,
               "wireless records from 4");
NET_DVR_LAYOUT(offsetof(NET_IPC_AUX_ALARM_ENTRY, uAlarm.struWirelessAlarm.byRes) == 4 + 8 * 232,
               "wireless tail after eight records");
NET_DVR_LAYOUT(offsetof(NET_IPC_AUX_ALARM_ENTRY, uAlarm.struCallHelpAlarm.struCallHelp.byAlarmHandle) == 4,
               "emergency enable at 4");
NET_DVR_LAYOUT(offsetof(NET_IPC_AUX_ALARM_ENTRY, uAlarm.struCallHelpAlarm.struCallHelp.dwHandleType) == 8,
               "emergency handling word at 8");
NET_DVR_LAYOUT(offsetof(NET_IPC_AUX_ALARM_ENTRY, uAlarm.struCallHelpAlarm.struCallHelp.byRelAlarmOut) == 12,
               "emergency outputs at 12");
NET_DVR_LAYOUT(offsetof(NET_IPC_AUX_ALARM_ENTRY, uAlarm.struCallHelpAlarm.struCallHelp.byRelRecordChan) == 108,
               "emergency recordings at 108");

typedef struct tagNET_IPC_AUX_ALARMCFG {
    DWORD dwSize;
    NET_IPC_AUX_ALARM_ENTRY struAlarm[NET_IPC_AUX_ALARM_ENTRIES];
    BYTE byRes[64];
} NET_IPC_AUX_ALARMCFG, *LPNET_IPC_AUX_ALARMCFG;
NET_DVR_LAYOUT(sizeof(NET_IPC_AUX_ALARMCFG) == 15332, "NET_IPC_AUX_ALARMCFG is 15332 bytes");
NET_DVR_LAYOUT(offsetof(NET_IPC_AUX_ALARMCFG, struAlarm) == 4, "alarm entries from 4");
NET_DVR_LAYOUT(offsetof(NET_IPC_AUX_ALARMCFG, byRes) == 15268, "reserved tail at 15268");

/* Disk RAID switch (6001/6002). */
typedef struct tagNET_DVR_DISK_RAID_INFO {
    DWORD dwSize;
    BYTE byEnable; /* software RAID: 1 on */
    BYTE byRes[35];
} NET_DVR_DISK_RAID_INFO, *LPNET_DVR_DISK_RAID_INFO;
NET_DVR_LAYOUT(sizeof(NET_DVR_DISK_RAID_INFO) == 40, "NET_DVR_DISK_RAID_INFO is 40 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_DISK_RAID_INFO, byEnable) == 4, "software RAID enable at 4");

/* eSATA and miniSAS usage (6120/6121): one byte per port, 255 the port is
 * absent, 0 backup, any other value recording and snapshots. */
#define NET_DVR_MAX_ESATA_PORTS 16
#define NET_DVR_MAX_MINISAS_PORTS 96
#define NET_DVR_PORT_ABSENT 255
typedef struct tagNET_DVR_ESATA_MINISAS_USAGE {
    DWORD dwSize;
    BYTE byESATAUsage[NET_DVR_MAX_ESATA_PORTS];
    BYTE byMiniSASUsage[NET_DVR_MAX_MINISAS_PORTS];
    BYTE byRes[32];
} NET_DVR_ESATA_MINISAS_USAGE, *LPNET_DVR_ESATA_MINISAS_USAGE;
NET_DVR_LAYOUT(sizeof(NET_DVR_ESATA_MINISAS_USAGE) == 148, "NET_DVR_ESATA_MINISAS_USAGE is 148 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ESATA_MINISAS_USAGE, byESATAUsage) == 4, "eSATA usage at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ESATA_MINISAS_USAGE, byMiniSASUsage) == 20, "miniSAS usage at 20");
NET_DVR_LAYOUT(offsetof(NET_DVR_ESATA_MINISAS_USAGE, byRes) == 116, "usage reserve at 116");

/* Device PIN (3221; remote control 3223 makes a new one). */
typedef struct tagNET_DVR_PIN_PARAM {
    DWORD dwSize;
    BYTE sPIN[40]; /* text up to the first zero byte */
} NET_DVR_PIN_PARAM, *LPNET_DVR_PIN_PARAM;
NET_DVR_LAYOUT(sizeof(NET_DVR_PIN_PARAM) == 44, "NET_DVR_PIN_PARAM is 44 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_PIN_PARAM, sPIN) == 4, "device PIN at 4");

/* WPS switch (3218/3219). */
typedef struct tagNET_DVR_WPS_PARAM {
    DWORD dwSize;
    BYTE byEnableWps; /* 1 on */
    BYTE byRes[31];
} NET_DVR_WPS_PARAM, *LPNET_DVR_WPS_PARAM;
NET_DVR_LAYOUT(sizeof(NET_DVR_WPS_PARAM) == 36, "NET_DVR_WPS_PARAM is 36 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_WPS_PARAM, byEnableWps) == 4, "WPS switch at 4");

/* Menu output mode (155649/155650). */
typedef struct tagNET_DVR_MENU_OUTPUT_MODE {
    DWORD dwSize;
    BYTE byRes[64];
} NET_DVR_MENU_OUTPUT_MODE, *LPNET_DVR_MENU_OUTPUT_MODE;
NET_DVR_LAYOUT(sizeof(NET_DVR_MENU_OUTPUT_MODE) == 68, "NET_DVR_MENU_OUTPUT_MODE is 68 bytes");

/* Time zone and daylight saving (128/129). */
/* One daylight-saving switch point (20 bytes): month 0-11, week of the
 * month 0-4 (4 the last), weekday 0 Sunday-6, hour, minute. */
typedef struct tagNET_DVR_TIMEPOINT {
    DWORD dwMonth;
    DWORD dwWeekNo;
    DWORD dwWeekDate;
    DWORD dwHour;
    DWORD dwMin;
} NET_DVR_TIMEPOINT, *LPNET_DVR_TIMEPOINT;
NET_DVR_LAYOUT(sizeof(NET_DVR_TIMEPOINT) == 20, "NET_DVR_TIMEPOINT is 20 bytes");

typedef struct tagNET_DVR_ZONEANDDST {
    DWORD dwSize;
    BYTE byRes1[16];
    DWORD dwEnableDST;
    BYTE byDSTBias; /* minutes */
    BYTE byRes2[3];
    NET_DVR_TIMEPOINT struBeginPoint;
    NET_DVR_TIMEPOINT struEndPoint;
} NET_DVR_ZONEANDDST, *LPNET_DVR_ZONEANDDST;
NET_DVR_LAYOUT(sizeof(NET_DVR_ZONEANDDST) == 68, "NET_DVR_ZONEANDDST is 68 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ZONEANDDST, dwEnableDST) == 20, "DST switch at 20");
NET_DVR_LAYOUT(offsetof(NET_DVR_ZONEANDDST, byDSTBias) == 24, "DST bias at 24");
NET_DVR_LAYOUT(offsetof(NET_DVR_ZONEANDDST, struBeginPoint) == 28, "DST start at 28");
NET_DVR_LAYOUT(offsetof(NET_DVR_ZONEANDDST, struEndPoint) == 48, "DST stop at 48");

/* One alarm output (1026/1027). */
typedef struct tagNET_DVR_ALARMOUTCFG_V30 {
    DWORD dwSize; /* non-zero: the device has this output */
    BYTE sAlarmOutName[32];
    DWORD dwAlarmOutDelay;
    BYTE struAlarmOutTime[7 * 8 * 4]; /* the output's week, 8 segments a day */
    BYTE byRes[16];
} NET_DVR_ALARMOUTCFG_V30, *LPNET_DVR_ALARMOUTCFG_V30;
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMOUTCFG_V30) == 280, "NET_DVR_ALARMOUTCFG_V30 is 280 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMOUTCFG_V30, sAlarmOutName) == 4, "alarm output: name at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMOUTCFG_V30, dwAlarmOutDelay) == 36, "alarm output: delay at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMOUTCFG_V30, struAlarmOutTime) == 40, "alarm output: week at 40");

/* One custom IP camera protocol (6116/6117, channels 1-16). */
typedef struct tagNET_DVR_CUSTOM_PROTOCAL {
    DWORD dwSize;
    BYTE byRes1[4];
    char sProtocalName[16]; /* device code page, no terminator when full */
    BYTE byRes2[64];
    DWORD dwEnableSubStream; /* any non-zero value: on */
    BYTE byMainProType;      /* 1 RTSP */
    BYTE byMainTransType;    /* 0 auto, 1 UDP, 2 RTP over RTSP */
    WORD wMainPort;
    char sMainPath[256]; /* no terminator when full */
    BYTE bySubProType;
    BYTE bySubTransType;
    WORD wSubPort;
    char sSubPath[256];
    BYTE byRes3[200];
} NET_DVR_CUSTOM_PROTOCAL, *LPNET_DVR_CUSTOM_PROTOCAL;
NET_DVR_LAYOUT(sizeof(NET_DVR_CUSTOM_PROTOCAL) == 812, "NET_DVR_CUSTOM_PROTOCAL is 812 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_CUSTOM_PROTOCAL, sProtocalName) == 8, "custom protocol: name at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_CUSTOM_PROTOCAL, dwEnableSubStream) == 88, "custom protocol: sub switch at 88");
NET_DVR_LAYOUT(offsetof(NET_DVR_CUSTOM_PROTOCAL, byMainProType) == 92, "custom protocol: main type at 92");
NET_DVR_LAYOUT(offsetof(NET_DVR_CUSTOM_PROTOCAL, byMainTransType) == 93, "custom protocol: main transport at 93");
NET_DVR_LAYOUT(offsetof(NET_DVR_CUSTOM_PROTOCAL, wMainPort) == 94, "custom protocol: main port at 94");
NET_DVR_LAYOUT(offsetof(NET_DVR_CUSTOM_PROTOCAL, sMainPath) == 96, "custom protocol: main path at 96");
NET_DVR_LAYOUT(offsetof(NET_DVR_CUSTOM_PROTOCAL, bySubProType) == 352, "custom protocol: sub type at 352");
NET_DVR_LAYOUT(offsetof(NET_DVR_CUSTOM_PROTOCAL, bySubTransType) == 353, "custom protocol: sub transport at 353");
NET_DVR_LAYOUT(offsetof(NET_DVR_CUSTOM_PROTOCAL, wSubPort) == 354, "custom protocol: sub port at 354");
NET_DVR_LAYOUT(offsetof(NET_DVR_CUSTOM_PROTOCAL, sSubPath) == 356, "custom protocol: sub path at 356");
NET_DVR_LAYOUT(offsetof(NET_DVR_CUSTOM_PROTOCAL, byRes3) == 612, "custom protocol: tail at 612");

/* RTSP port. */
typedef struct tagNET_DVR_RTSPCFG {
    DWORD dwSize;
    WORD rtspPortNo;
    BYTE byRes[54];
} NET_DVR_RTSPCFG, *LPNET_DVR_RTSPCFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_RTSPCFG) == 60, "NET_DVR_RTSPCFG is 60 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_RTSPCFG, rtspPortNo) == 4, "RTSP port at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_RTSPCFG, byRes) == 6, "RTSP reserve at 6");

/* Output scaling. */
typedef struct tagNET_DVR_SCALECFG {
    DWORD dwSize;
    DWORD dwMajorScale; /* main BNC output: 0 off, 1 on */
    DWORD dwMinorScale; /* spot BNC output: 0 off, 1 on */
    BYTE byRes[8];
} NET_DVR_SCALECFG, *LPNET_DVR_SCALECFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_SCALECFG) == 20, "NET_DVR_SCALECFG is 20 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SCALECFG, dwMajorScale) == 4, "main scale at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_SCALECFG, dwMinorScale) == 8, "spot scale at 8");

/* IP camera protocols the device knows. */
#define NET_DVR_MAX_PROTO_NUM 50
#define NET_DVR_DESC_LEN 16

/* One protocol a recorder can log in to IP cameras with. */
typedef struct tagNET_DVR_PROTO_TYPE {
    DWORD dwType;                      /* the protocol's type id */
    BYTE byDescribe[NET_DVR_DESC_LEN]; /* its name; no terminator when it fills the field */
} NET_DVR_PROTO_TYPE, *LPNET_DVR_PROTO_TYPE;
NET_DVR_LAYOUT(sizeof(NET_DVR_PROTO_TYPE) == 20, "NET_DVR_PROTO_TYPE is 20 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_PROTO_TYPE, byDescribe) == 4, "protocol name at 4");

/* The protocols a recorder offers for its IP cameras; dwProtoNum of the 50
   entries are meaningful, whatever the device says. */
typedef struct tagNET_DVR_IPC_PROTO_LIST {
    DWORD dwSize;
    DWORD dwProtoNum;
    NET_DVR_PROTO_TYPE struProto[NET_DVR_MAX_PROTO_NUM];
    BYTE byRes[8];
} NET_DVR_IPC_PROTO_LIST, *LPNET_DVR_IPC_PROTO_LIST;
NET_DVR_LAYOUT(sizeof(NET_DVR_IPC_PROTO_LIST) == 1016, "NET_DVR_IPC_PROTO_LIST is 1016 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPC_PROTO_LIST, dwProtoNum) == 4, "protocol count at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPC_PROTO_LIST, struProto) == 8, "protocol entries at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPC_PROTO_LIST, byRes) == 1008, "protocol list reserve at 1008");

/* ATM frame format. */

/* How a packet of the teller machine starts and ends. A mode byte of 1 means
   the code is written as hexadecimal digits (the digits themselves, as
   characters), anything else ASCII. */
typedef struct tagNET_DVR_ATM_PACKET_IDENTIFY {
    BYTE byStartMode;
    BYTE byStopMode;
    BYTE byRes1[2];
    BYTE byStartCode[12]; /* NUL-padded; a full code has no terminator */
    BYTE byStopCode[12];
    BYTE byRes2[12];
} NET_DVR_ATM_PACKET_IDENTIFY, *LPNET_DVR_ATM_PACKET_IDENTIFY;
NET_DVR_LAYOUT(sizeof(NET_DVR_ATM_PACKET_IDENTIFY) == 40, "ATM packet identification is 40 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKET_IDENTIFY, byStopMode) == 1, "ATM packet: stop mode at 1");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKET_IDENTIFY, byStartCode) == 4, "ATM packet: start code at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKET_IDENTIFY, byStopCode) == 16, "ATM packet: stop code at 16");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKET_IDENTIFY, byRes2) == 28, "ATM packet: reserve at 28");

/* Only packets holding a text at a position are taken in. */
typedef struct tagNET_DVR_ATM_PACKET_FILTER {
    BYTE byEnable;
    BYTE byMode;      /* 1 HEX, otherwise ASCII */
    BYTE byFilterPos; /* byte position of the text in the packet */
    BYTE byRes1;
    BYTE byFilterText[16];
    BYTE byRes2[12];
} NET_DVR_ATM_PACKET_FILTER, *LPNET_DVR_ATM_PACKET_FILTER;
NET_DVR_LAYOUT(sizeof(NET_DVR_ATM_PACKET_FILTER) == 32, "ATM packet filter is 32 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKET_FILTER, byMode) == 1, "ATM filter: mode at 1");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKET_FILTER, byFilterPos) == 2, "ATM filter: position at 2");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKET_FILTER, byFilterText) == 4, "ATM filter: text at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKET_FILTER, byRes2) == 20, "ATM filter: reserve at 20");

/* Where a transaction field starts in a packet: at a fixed offset, or after
   a token (times a multiplier, plus extra characters). */
typedef struct tagNET_DVR_ATM_PACKAGE_LOCATION {
    BYTE byLocationMode; /* 1 fixed offset, 0 after the token (nonzero reads as fixed) */
    BYTE byRes1[3];
    DWORD dwOffsetPos;
    BYTE byToken[12];
    BYTE byMultiplierValue;
    BYTE byOffsetCode; /* extra character length */
    BYTE byTokenHex;
    BYTE byRes2[9];
} NET_DVR_ATM_PACKAGE_LOCATION, *LPNET_DVR_ATM_PACKAGE_LOCATION;
NET_DVR_LAYOUT(sizeof(NET_DVR_ATM_PACKAGE_LOCATION) == 32, "ATM field location is 32 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKAGE_LOCATION, dwOffsetPos) == 4, "ATM location: offset at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKAGE_LOCATION, byToken) == 8, "ATM location: token at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKAGE_LOCATION, byMultiplierValue) == 20, "ATM location: multiplier at 20");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKAGE_LOCATION, byOffsetCode) == 21, "ATM location: extra length at 21");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKAGE_LOCATION, byTokenHex) == 22, "ATM location: token mode at 22");

/* How long a transaction field is. */
typedef struct tagNET_DVR_ATM_PACKAGE_LENGTH {
    BYTE byLengthMode; /* 0 variable, 1 fixed, 2 (and any other) automatic */
    BYTE byRes1[3];
    DWORD dwFixLength;
    DWORD dwMaxLength;
    DWORD dwMinLength;
    BYTE byEndHex; /* termination character mode */
    BYTE byRes2[3];
    BYTE byEndCode[12];
    DWORD dwLengthPos; /* automatic mode: where the length value is */
    DWORD dwLengthLen; /* automatic mode: the length value */
    BYTE byRes3[8];
} NET_DVR_ATM_PACKAGE_LENGTH, *LPNET_DVR_ATM_PACKAGE_LENGTH;
NET_DVR_LAYOUT(sizeof(NET_DVR_ATM_PACKAGE_LENGTH) == 48, "ATM field length is 48 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKAGE_LENGTH, dwFixLength) == 4, "ATM length: fixed at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKAGE_LENGTH, dwMaxLength) == 8, "ATM length: maximum at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKAGE_LENGTH, dwMinLength) == 12, "ATM length: minimum at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKAGE_LENGTH, byEndHex) == 16, "ATM length: termination mode at 16");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKAGE_LENGTH, byEndCode) == 20, "ATM length: termination at 20");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKAGE_LENGTH, dwLengthPos) == 32, "ATM length: position at 32");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKAGE_LENGTH, dwLengthLen) == 36, "ATM length: length value at 36");

/* Where the field's text goes on the picture, in half preview pixels. */
typedef struct tagNET_DVR_ATM_OSD_POSITION {
    BYTE byPositionMode; /* 1 shown */
    BYTE byRes1[3];
    DWORD dwPosX;
    DWORD dwPosY;
    BYTE byRes2[8];
} NET_DVR_ATM_OSD_POSITION, *LPNET_DVR_ATM_OSD_POSITION;
NET_DVR_LAYOUT(sizeof(NET_DVR_ATM_OSD_POSITION) == 20, "ATM picture position is 20 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_OSD_POSITION, dwPosX) == 4, "ATM position: X at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_OSD_POSITION, dwPosY) == 8, "ATM position: Y at 8");

/* The card number, amount and serial number of a transaction. */
typedef struct tagNET_DVR_ATM_PACKAGE_OTHERS {
    NET_DVR_ATM_PACKAGE_LOCATION struPackageLocation;
    NET_DVR_ATM_PACKAGE_LENGTH struPackageLength;
    NET_DVR_ATM_OSD_POSITION struOsdPosition;
    BYTE byPrecedeText[12]; /* display prefix */
    BYTE byRes[8];
} NET_DVR_ATM_PACKAGE_OTHERS, *LPNET_DVR_ATM_PACKAGE_OTHERS;
NET_DVR_LAYOUT(sizeof(NET_DVR_ATM_PACKAGE_OTHERS) == 120, "ATM transaction field is 120 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKAGE_OTHERS, struPackageLength) == 32, "ATM field: length at 32");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKAGE_OTHERS, struPackageLength.byEndCode) == 52, "ATM field: termination at 52");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKAGE_OTHERS, struPackageLength.dwLengthPos) == 64,
               "ATM field: length position at 64");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKAGE_OTHERS, struOsdPosition) == 80, "ATM field: picture position at 80");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKAGE_OTHERS, struOsdPosition.dwPosX) == 84, "ATM field: X at 84");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKAGE_OTHERS, struOsdPosition.dwPosY) == 88, "ATM field: Y at 88");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKAGE_OTHERS, byPrecedeText) == 100, "ATM field: prefix at 100");

/* One kind of trade action (card in, query, withdrawal...), told by its code. */
typedef struct tagNET_DVR_ATM_PACKAGE_ACTION {
    NET_DVR_ATM_PACKAGE_LOCATION struPackageLocation;
    NET_DVR_ATM_OSD_POSITION struOsdPosition;
    BYTE byActionCode[12];
    BYTE byPrecedeText[12];
    BYTE byActionCodeHex;
    BYTE byRes[7];
} NET_DVR_ATM_PACKAGE_ACTION, *LPNET_DVR_ATM_PACKAGE_ACTION;
NET_DVR_LAYOUT(sizeof(NET_DVR_ATM_PACKAGE_ACTION) == 84, "ATM trade action is 84 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKAGE_ACTION, struOsdPosition) == 32, "ATM action: picture position at 32");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKAGE_ACTION, struOsdPosition.dwPosX) == 36, "ATM action: X at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKAGE_ACTION, struOsdPosition.dwPosY) == 40, "ATM action: Y at 40");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKAGE_ACTION, byActionCode) == 52, "ATM action: code at 52");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKAGE_ACTION, byPrecedeText) == 64, "ATM action: prefix at 64");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PACKAGE_ACTION, byActionCodeHex) == 76, "ATM action: code mode at 76");

/* The channels a transaction triggers: flag n - 1 for channel n, 1 to 64. */
#define NET_DVR_ATM_TRIGGER_CHANNELS 64
#define NET_DVR_ATM_TRADE_ACTIONS 12
typedef struct tagNET_DVR_ATM_TRIGGER_CHAN {
    BYTE byTriggerChan[NET_DVR_ATM_TRIGGER_CHANNELS]; /* 1 triggered */
    DWORD dwDelayTime;                                /* seconds */
    BYTE byDelayEnable;
    BYTE byRes[11];
} NET_DVR_ATM_TRIGGER_CHAN, *LPNET_DVR_ATM_TRIGGER_CHAN;
NET_DVR_LAYOUT(sizeof(NET_DVR_ATM_TRIGGER_CHAN) == 80, "ATM trigger channels are 80 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_TRIGGER_CHAN, dwDelayTime) == 64, "ATM trigger: delay at 64");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_TRIGGER_CHAN, byDelayEnable) == 68, "ATM trigger: delay switch at 68");

typedef struct tagNET_DVR_ATM_FRAMEFORMAT_V30 {
    DWORD dwSize;
    BYTE byEnable;    /* 1: the device takes in ATM data */
    BYTE byInputMode; /* 0 network interception, 1 IP network, 2 serial interception, 3 serial network */
    BYTE byRes1[34];
    BYTE sATMIP[16]; /* the teller machine's IPv4 address as text, NUL-padded */
    BYTE byRes2[128];
    WORD wATMPort;
    BYTE byRes3[2];
    DWORD dwATMType; /* protocol type code */
    NET_DVR_ATM_PACKET_IDENTIFY struPacketIdentify;
    NET_DVR_ATM_PACKET_FILTER struPacketFilter;
    NET_DVR_ATM_PACKAGE_OTHERS struCardNoPara;
    NET_DVR_ATM_PACKAGE_ACTION struTradeActionPara[NET_DVR_ATM_TRADE_ACTIONS];
    NET_DVR_ATM_PACKAGE_OTHERS struAmountPara;
    NET_DVR_ATM_PACKAGE_OTHERS struSerialNoPara;
    NET_DVR_ATM_TRIGGER_CHAN struTriggerChan;
    BYTE byRes4[372];
} NET_DVR_ATM_FRAMEFORMAT_V30, *LPNET_DVR_ATM_FRAMEFORMAT_V30;
NET_DVR_LAYOUT(sizeof(NET_DVR_ATM_FRAMEFORMAT_V30) == 2084, "NET_DVR_ATM_FRAMEFORMAT_V30 is 2084 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_FRAMEFORMAT_V30, byEnable) == 4, "ATM frame: enable at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_FRAMEFORMAT_V30, byInputMode) == 5, "ATM frame: input mode at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_FRAMEFORMAT_V30, sATMIP) == 40, "ATM frame: address at 40");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_FRAMEFORMAT_V30, wATMPort) == 184, "ATM frame: port at 184");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_FRAMEFORMAT_V30, dwATMType) == 188, "ATM frame: type at 188");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_FRAMEFORMAT_V30, struPacketIdentify) == 192,
               "ATM frame: packet identifiers at 192");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_FRAMEFORMAT_V30, struPacketFilter) == 232, "ATM frame: packet filter at 232");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_FRAMEFORMAT_V30, struCardNoPara) == 264, "ATM frame: card number at 264");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_FRAMEFORMAT_V30, struTradeActionPara) == 384, "ATM frame: trade actions at 384");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_FRAMEFORMAT_V30, struAmountPara) == 1392, "ATM frame: amount at 1392");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_FRAMEFORMAT_V30, struSerialNoPara) == 1512, "ATM frame: serial number at 1512");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_FRAMEFORMAT_V30, struTriggerChan) == 1632, "ATM frame: trigger channels at 1632");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_FRAMEFORMAT_V30, byRes4) == 1712, "ATM frame: reserve at 1712");

/* ATM protocols the device knows. */
#define NET_DVR_MAX_ATM_PROTOCOL_NUM 256
typedef struct tagNET_DVR_ATM_PROTOCOL_TYPE {
    DWORD dwAtmType; /* protocol type code */
    char chDesc[32]; /* its description, NUL-padded */
} NET_DVR_ATM_PROTOCOL_TYPE, *LPNET_DVR_ATM_PROTOCOL_TYPE;
typedef struct tagNET_DVR_ATM_PROTOCOL_LIST {
    DWORD dwCount; /* as the device says; the list holds 256 */
    NET_DVR_ATM_PROTOCOL_TYPE struType[NET_DVR_MAX_ATM_PROTOCOL_NUM];
} NET_DVR_ATM_PROTOCOL_LIST, *LPNET_DVR_ATM_PROTOCOL_LIST;
typedef struct tagNET_DVR_ATM_PROTOCOL {
    DWORD dwSize;
    NET_DVR_ATM_PROTOCOL_LIST struNetListenList;    /* network interception */
    NET_DVR_ATM_PROTOCOL_LIST struSerialListenList; /* serial interception */
    NET_DVR_ATM_PROTOCOL_LIST struNetProtoList;     /* IP network */
    NET_DVR_ATM_PROTOCOL_LIST struSerialProtoList;  /* serial network */
    NET_DVR_ATM_PROTOCOL_TYPE struCustomProto;      /* the custom protocol */
} NET_DVR_ATM_PROTOCOL, *LPNET_DVR_ATM_PROTOCOL;
NET_DVR_LAYOUT(sizeof(NET_DVR_ATM_PROTOCOL_TYPE) == 36, "ATM protocol entry is 36 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_ATM_PROTOCOL_LIST) == 9220, "ATM protocol list is 9220 bytes");
NET_DVR_LAYOUT(sizeof(NET_DVR_ATM_PROTOCOL) == 36920, "NET_DVR_ATM_PROTOCOL is 36920 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PROTOCOL, struNetListenList) == 4, "ATM protocols: first list at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PROTOCOL, struSerialListenList) == 9224, "ATM protocols: second list at 9224");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PROTOCOL, struNetProtoList) == 18444, "ATM protocols: third list at 18444");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PROTOCOL, struSerialProtoList) == 27664, "ATM protocols: fourth list at 27664");
NET_DVR_LAYOUT(offsetof(NET_DVR_ATM_PROTOCOL, struCustomProto) == 36884, "ATM protocols: custom protocol at 36884");

/* What the router made of one port mapping. */
typedef struct tagNET_DVR_UPNP_PORT_STATE {
    DWORD mapEnabled;
    WORD internalPort;
    WORD externalPort;
    DWORD state; /* 0 to 2 not in effect, 3 in effect */
    NET_DVR_IPADDR externalAddress;
    BYTE byRes[160];
} NET_DVR_UPNP_PORT_STATE, *LPNET_DVR_UPNP_PORT_STATE;
NET_DVR_LAYOUT(sizeof(NET_DVR_UPNP_PORT_STATE) == 316, "NET_DVR_UPNP_PORT_STATE is 316 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_UPNP_PORT_STATE, internalPort) == 4, "internal port at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_UPNP_PORT_STATE, externalPort) == 6, "external port at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_UPNP_PORT_STATE, state) == 8, "state at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_UPNP_PORT_STATE, externalAddress) == 12, "external address at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_UPNP_PORT_STATE, byRes) == 156, "tail at 156");

/* UPnP mapping state; no size word. Entries 0 to 3 are the HTTP, server,
 * RTSP and HTTPS ports. */
#define NET_DVR_MAX_UPNP_PORTS 12
typedef struct tagNET_DVR_UPNP_NAT_STATE {
    NET_DVR_UPNP_PORT_STATE portState[NET_DVR_MAX_UPNP_PORTS];
    BYTE byRes[200];
} NET_DVR_UPNP_NAT_STATE, *LPNET_DVR_UPNP_NAT_STATE;
NET_DVR_LAYOUT(sizeof(NET_DVR_UPNP_NAT_STATE) == 3992, "NET_DVR_UPNP_NAT_STATE is 3992 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_UPNP_NAT_STATE, byRes) == 3792, "tail at 3792");

/* Physical disks of the arrays; the first word is the device's own, not a
 * size. */
typedef struct tagNET_DVR_PHY_DISK_LIST {
    DWORD dwRes;
    DWORD dwCount;
    NET_DVR_PHY_DISK_INFO struPhyDiskInfo[NET_DVR_MAX_PHY_DISKS];
} NET_DVR_PHY_DISK_LIST, *LPNET_DVR_PHY_DISK_LIST;
NET_DVR_LAYOUT(sizeof(NET_DVR_PHY_DISK_LIST) == 2760, "NET_DVR_PHY_DISK_LIST is 2760 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_PHY_DISK_LIST, dwCount) == 4, "disk list: count at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_PHY_DISK_LIST, struPhyDiskInfo) == 8, "disk list: entries from 8");

/* Disk arrays; the first word is the device's own, not a size. */
typedef struct tagNET_DVR_ARRAY_LIST {
    DWORD dwRes;
    DWORD dwCount;
    NET_DVR_ARRAY_INFO struArrayInfo[NET_DVR_MAX_ARRAYS];
} NET_DVR_ARRAY_LIST, *LPNET_DVR_ARRAY_LIST;
NET_DVR_LAYOUT(sizeof(NET_DVR_ARRAY_LIST) == 1544, "NET_DVR_ARRAY_LIST is 1544 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ARRAY_LIST, dwCount) == 4, "array list: count at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ARRAY_LIST, struArrayInfo) == 8, "array list: entries from 8");

/* Virtual disks. */
typedef struct tagNET_DVR_VD_LIST {
    DWORD dwSize;
    DWORD dwCount;
    NET_DVR_VD_INFO struVDInfo[NET_DVR_MAX_VIRTUAL_DISKS];
} NET_DVR_VD_LIST, *LPNET_DVR_VD_LIST;
NET_DVR_LAYOUT(sizeof(NET_DVR_VD_LIST) == 33800, "NET_DVR_VD_LIST is 33800 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_VD_LIST, dwCount) == 4, "virtual disk list: count at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_VD_LIST, struVDInfo) == 8, "virtual disk list: entries from 8");

/* Space allocation of one disk array. */
typedef struct tagNET_DVR_ARRAY_SPACE_ALLOC_INFO {
    DWORD dwSize;
    BYTE bySlotCount; /* may claim more than the 128 slots */
    BYTE byRes1[3];
    NET_DVR_ARRAY_SPACE_SLOT struSlots[NET_DVR_MAX_SPACE_SLOTS];
    BYTE byRes[508];
} NET_DVR_ARRAY_SPACE_ALLOC_INFO, *LPNET_DVR_ARRAY_SPACE_ALLOC_INFO;
NET_DVR_LAYOUT(sizeof(NET_DVR_ARRAY_SPACE_ALLOC_INFO) == 2052, "NET_DVR_ARRAY_SPACE_ALLOC_INFO is 2052 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ARRAY_SPACE_ALLOC_INFO, bySlotCount) == 4, "space: slot count at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ARRAY_SPACE_ALLOC_INFO, struSlots) == 8, "space: slots from 8");

/* One PTZ protocol: its number and its name, ending at the first NUL or
 * after the 16th byte. */
typedef struct tagNET_DVR_PTZ_PROTOCOL {
    DWORD dwType;
    BYTE byDescribe[16];
} NET_DVR_PTZ_PROTOCOL, *LPNET_DVR_PTZ_PROTOCOL;
NET_DVR_LAYOUT(sizeof(NET_DVR_PTZ_PROTOCOL) == 20, "NET_DVR_PTZ_PROTOCOL is 20 bytes");

/* PTZ protocols: the first dwPtzNum of the 200 entries are valid. */
typedef struct tagNET_DVR_PTZCFG {
    DWORD dwSize;
    NET_DVR_PTZ_PROTOCOL struPtz[200];
    DWORD dwPtzNum;
    BYTE byRes[8];
} NET_DVR_PTZCFG, *LPNET_DVR_PTZCFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_PTZCFG) == 4016, "NET_DVR_PTZCFG is 4016 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_PTZCFG, struPtz) == 4, "the protocols from 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_PTZCFG, dwPtzNum) == 4004, "the count after the 200 entries");
NET_DVR_LAYOUT(offsetof(NET_DVR_PTZCFG, byRes) == 4008, "8 reserved bytes last");

/* Backlight compensation of the camera image: the mode and level, then the
 * area's two corners in device coordinates (twice the preview pixels). */
typedef struct tagNET_DVR_BACKLIGHT {
    BYTE byBacklightMode; /* 6: the custom area below */
    BYTE byBacklightLevel;
    BYTE byRes1[2];
    DWORD dwPositionX1;
    DWORD dwPositionY1;
    DWORD dwPositionX2;
    DWORD dwPositionY2;
} NET_DVR_BACKLIGHT, *LPNET_DVR_BACKLIGHT;
NET_DVR_LAYOUT(sizeof(NET_DVR_BACKLIGHT) == 20, "NET_DVR_BACKLIGHT is 20 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_BACKLIGHT, byBacklightLevel) == 1, "backlight level at 1");
NET_DVR_LAYOUT(offsetof(NET_DVR_BACKLIGHT, dwPositionX1) == 4, "backlight left at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_BACKLIGHT, dwPositionY1) == 8, "backlight top at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_BACKLIGHT, dwPositionX2) == 12, "backlight right at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_BACKLIGHT, dwPositionY2) == 16, "backlight bottom at 16");

/* Camera image (1067/1068); also the first 152 bytes of each parameter set
 * of the ISP camera image record (3255/3256). Every field is one byte unless
 * its type says otherwise. */
typedef struct tagNET_DVR_CAMERAPARAMCFG {
    DWORD dwSize;
    BYTE byBrightness;
    BYTE byContrast;
    BYTE bySharpness;
    BYTE bySaturation;
    BYTE byHue;
    BYTE byFunctionBits; /* bit 0 Smart IR, 1 illumination, 2 highlight compensation, 3 sharpness type */
    BYTE byLightInhibitLevel;
    BYTE byGrayLevel; /* 0 "0-255", 1 "16-235" */
    BYTE byGain;
    BYTE byRes1[7];
    BYTE byWhiteBalanceMode;
    BYTE byWhiteBalanceRGain;
    BYTE byWhiteBalanceBGain;
    BYTE byRes2[5];
    BYTE byExposureMode;
    BYTE byAutoApertureLevel;
    BYTE byRes3[2];
    DWORD dwExposureUserSet; /* microseconds */
    BYTE byRes4[8];
    BYTE byGammaCorrectionEnabled;
    BYTE byGammaCorrectionLevel;
    BYTE byRes5[6];
    BYTE byWDREnabled; /* 0 off, 1 on, 2 automatic */
    BYTE byWDRLevel1;
    BYTE byWDRLevel2;
    BYTE byWDRContrastLevel;
    BYTE byRes6[16];
    BYTE byDayNightFilterType; /* 0 day, 1 night, 2 automatic, 3 schedule, 4 alarm trigger */
    BYTE byRes7;
    BYTE byBeginHour;
    BYTE byEndHour;
    BYTE byDayToNightFilterLevel;
    BYTE byNightToDayFilterLevel;
    BYTE byDayNightFilterTime; /* seconds */
    BYTE byBeginMinute;
    BYTE byBeginSecond;
    BYTE byEndMinute;
    BYTE byEndSecond;
    BYTE byAlarmTrigState; /* 0 day, 1 night */
    NET_DVR_BACKLIGHT struBackLight;
    BYTE byRes8[4];
    BYTE byDigitalNoiseReductionEnable; /* 0 off, 1 normal, 2 expert */
    BYTE byDigitalNoiseReductionLevel;
    BYTE bySpectralLevel;
    BYTE byTemporalLevel;
    BYTE byRes9[4];
    BYTE byPowerLineFrequencyMode; /* 0 50 Hz, 1 60 Hz; takes effect on reboot */
    BYTE byIrisMode;               /* 0 auto, 1 manual, 2 the P-iris lens */
    BYTE byMirror;
    BYTE byDigitalZoom;
    BYTE byDeadPixelDetect;
    BYTE byRes10;
    BYTE byEPTZ;
    BYTE byLocalOutPutMode;
    BYTE byModeTrans;
    BYTE byLineCoding;
    BYTE byRes11[25];
    BYTE bySceneMode; /* 0 outdoor, 1 indoor, 2 default, 3 dim light */
} NET_DVR_CAMERAPARAMCFG, *LPNET_DVR_CAMERAPARAMCFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_CAMERAPARAMCFG) == 152, "NET_DVR_CAMERAPARAMCFG is 152 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_CAMERAPARAMCFG, byBrightness) == 4, "brightness at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_CAMERAPARAMCFG, byHue) == 8, "hue at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_CAMERAPARAMCFG, byGain) == 12, "gain at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_CAMERAPARAMCFG, byWhiteBalanceMode) == 20, "white balance at 20");
NET_DVR_LAYOUT(offsetof(NET_DVR_CAMERAPARAMCFG, byExposureMode) == 28, "exposure mode at 28");
NET_DVR_LAYOUT(offsetof(NET_DVR_CAMERAPARAMCFG, dwExposureUserSet) == 32, "exposure time at 32");
NET_DVR_LAYOUT(offsetof(NET_DVR_CAMERAPARAMCFG, byGammaCorrectionEnabled) == 44, "gamma at 44");
NET_DVR_LAYOUT(offsetof(NET_DVR_CAMERAPARAMCFG, byWDREnabled) == 52, "WDR at 52");
NET_DVR_LAYOUT(offsetof(NET_DVR_CAMERAPARAMCFG, byWDRContrastLevel) == 55, "WDR contrast at 55");
NET_DVR_LAYOUT(offsetof(NET_DVR_CAMERAPARAMCFG, byDayNightFilterType) == 72, "day/night filter at 72");
NET_DVR_LAYOUT(offsetof(NET_DVR_CAMERAPARAMCFG, byAlarmTrigState) == 83, "alarm trigger state at 83");
NET_DVR_LAYOUT(offsetof(NET_DVR_CAMERAPARAMCFG, struBackLight) == 84, "backlight at 84");
NET_DVR_LAYOUT(offsetof(NET_DVR_CAMERAPARAMCFG, byDigitalNoiseReductionEnable) == 108, "noise reduction at 108");
NET_DVR_LAYOUT(offsetof(NET_DVR_CAMERAPARAMCFG, byTemporalLevel) == 111, "temporal level at 111");
NET_DVR_LAYOUT(offsetof(NET_DVR_CAMERAPARAMCFG, byPowerLineFrequencyMode) == 116, "power line at 116");
NET_DVR_LAYOUT(offsetof(NET_DVR_CAMERAPARAMCFG, byIrisMode) == 117, "iris mode at 117");
NET_DVR_LAYOUT(offsetof(NET_DVR_CAMERAPARAMCFG, byEPTZ) == 122, "EPTZ at 122");
NET_DVR_LAYOUT(offsetof(NET_DVR_CAMERAPARAMCFG, byLineCoding) == 125, "line encoding at 125");
NET_DVR_LAYOUT(offsetof(NET_DVR_CAMERAPARAMCFG, bySceneMode) == 151, "scene mode at 151");

/* One text line over a channel's picture. */
typedef struct tagNET_DVR_SHOWSTRINGINFO {
    WORD wShowString; /* 0 hidden, 1 shown */
    WORD wStringSize; /* at most 44 */
    WORD wShowStringTopLeftX;
    WORD wShowStringTopLeftY;
    char sString[44];
} NET_DVR_SHOWSTRINGINFO, *LPNET_DVR_SHOWSTRINGINFO;
NET_DVR_LAYOUT(sizeof(NET_DVR_SHOWSTRINGINFO) == 52, "NET_DVR_SHOWSTRINGINFO is 52 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SHOWSTRINGINFO, wStringSize) == 2, "text length at 2");
NET_DVR_LAYOUT(offsetof(NET_DVR_SHOWSTRINGINFO, wShowStringTopLeftX) == 4, "x at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_SHOWSTRINGINFO, wShowStringTopLeftY) == 6, "y at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_SHOWSTRINGINFO, sString) == 8, "text at 8");

/* Text overlays of a channel (1030/1031): eight lines. */
typedef struct tagNET_DVR_SHOWSTRING_V30 {
    DWORD dwSize;
    NET_DVR_SHOWSTRINGINFO struStringInfo[8];
} NET_DVR_SHOWSTRING_V30, *LPNET_DVR_SHOWSTRING_V30;
NET_DVR_LAYOUT(sizeof(NET_DVR_SHOWSTRING_V30) == 420, "NET_DVR_SHOWSTRING_V30 is 420 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SHOWSTRING_V30, struStringInfo) == 4, "lines from 4");

/* PTZ decoder of a channel (1042/1043): the RS-485 line as indices of
 * the line tables (baud rate 0-14: 50 ... 115.2k; data bits 0-3: 5-8; stop
 * bits 0-1: 1-2; parity 0 none, 1 odd, 2 even; flow control 0 none, 1
 * software, 2 hardware), the protocol number and the decoder's bus address,
 * then the preset, patrol and pattern tables of the camera. */
typedef struct tagNET_DVR_DECODERCFG_V30 {
    DWORD dwSize;
    DWORD dwBaudRate;
    BYTE byDataBit;
    BYTE byStopBit;
    BYTE byParity;
    BYTE byFlowcontrol;
    WORD wDecoderType;
    WORD wDecoderAddress;
    BYTE bySetPreset[256];
    BYTE bySetCruise[256];
    BYTE bySetTrack[256];
} NET_DVR_DECODERCFG_V30, *LPNET_DVR_DECODERCFG_V30;
NET_DVR_LAYOUT(sizeof(NET_DVR_DECODERCFG_V30) == 784, "NET_DVR_DECODERCFG_V30 is 784 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_DECODERCFG_V30, dwBaudRate) == 4, "the baud rate at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_DECODERCFG_V30, byDataBit) == 8, "the four line bytes at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_DECODERCFG_V30, byFlowcontrol) == 11, "flow control at 11");
NET_DVR_LAYOUT(offsetof(NET_DVR_DECODERCFG_V30, wDecoderType) == 12, "the protocol at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_DECODERCFG_V30, wDecoderAddress) == 14, "the address at 14");
NET_DVR_LAYOUT(offsetof(NET_DVR_DECODERCFG_V30, bySetPreset) == 16, "the three tables from 16");
NET_DVR_LAYOUT(offsetof(NET_DVR_DECODERCFG_V30, bySetTrack) == 528, "the pattern table last");

/* Video input effect of a channel (1286/1287). */
typedef struct tagNET_DVR_VIDEO_INPUT_EFFECT {
    DWORD dwSize;
    WORD wEffectMode; /* 0 standard, 1-3 indoor / dim / outdoor, 255 custom */
    BYTE byRes1[146];
    DWORD dwBrightValue; /* the four colours 0-255 */
    DWORD dwContrastValue;
    DWORD dwSaturationValue;
    DWORD dwHueValue;
    DWORD dwSharpness; /* the device's own range */
    DWORD dwDenoising;
    BYTE byRes[72];
} NET_DVR_VIDEO_INPUT_EFFECT, *LPNET_DVR_VIDEO_INPUT_EFFECT;
NET_DVR_LAYOUT(sizeof(NET_DVR_VIDEO_INPUT_EFFECT) == 248, "NET_DVR_VIDEO_INPUT_EFFECT is 248 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_VIDEO_INPUT_EFFECT, wEffectMode) == 4, "the effect mode is at byte 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_VIDEO_INPUT_EFFECT, dwBrightValue) == 152, "the six values start at byte 152");
NET_DVR_LAYOUT(offsetof(NET_DVR_VIDEO_INPUT_EFFECT, dwDenoising) == 172, "noise reduction is the sixth value");

/* The camera behind an IP channel (6201). */
typedef struct tagNET_DVR_ACCESS_CAMERA_INFO {
    DWORD dwSize;
    BYTE byRes[64];
} NET_DVR_ACCESS_CAMERA_INFO, *LPNET_DVR_ACCESS_CAMERA_INFO;
NET_DVR_LAYOUT(sizeof(NET_DVR_ACCESS_CAMERA_INFO) == 68, "NET_DVR_ACCESS_CAMERA_INFO is 68 bytes");

/* Audio encoding of a channel (1058/1059); it begins with no size word.
 * A new encoding type takes effect when the device restarts. */
typedef struct tagNET_DVR_COMPRESSION_AUDIO {
    BYTE byAudioEncType;
    BYTE byAudioSamplingRate;
    BYTE byAudioBitRate;
    BYTE byRes[5];
} NET_DVR_COMPRESSION_AUDIO, *LPNET_DVR_COMPRESSION_AUDIO;
NET_DVR_LAYOUT(sizeof(NET_DVR_COMPRESSION_AUDIO) == 8, "NET_DVR_COMPRESSION_AUDIO is 8 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_COMPRESSION_AUDIO, byAudioEncType) == 0, "encoding type at 0");

/* Audio input of a channel (3201/3202); it begins with no size word. */
typedef struct tagNET_DVR_AUDIO_INPUT_PARAM {
    BYTE byAudioInputType;    /* 0 microphone, 1 line in */
    BYTE byVolume;            /* input volume */
    BYTE byEnableNoiseFilter; /* 0 on, 1 off */
    BYTE byRes[5];
} NET_DVR_AUDIO_INPUT_PARAM, *LPNET_DVR_AUDIO_INPUT_PARAM;
NET_DVR_LAYOUT(sizeof(NET_DVR_AUDIO_INPUT_PARAM) == 8, "NET_DVR_AUDIO_INPUT_PARAM is 8 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_AUDIO_INPUT_PARAM, byVolume) == 1, "input volume at 1");
NET_DVR_LAYOUT(offsetof(NET_DVR_AUDIO_INPUT_PARAM, byEnableNoiseFilter) == 2, "noise filter at 2");

/* CABAC switch of a channel (6118/6119). */
typedef struct tagNET_DVR_STREAM_CABAC {
    DWORD dwSize;
    BYTE byRes[32];
} NET_DVR_STREAM_CABAC, *LPNET_DVR_STREAM_CABAC;
NET_DVR_LAYOUT(sizeof(NET_DVR_STREAM_CABAC) == 36, "NET_DVR_STREAM_CABAC is 36 bytes");

/* How a PoE channel is added (6124/6125). */
typedef struct tagNET_DVR_POE_CHANNEL_ADD_MODE {
    DWORD dwSize;
    BYTE byAddMode; /* 0: plugged in; otherwise added over the network */
    BYTE byRes[127];
} NET_DVR_POE_CHANNEL_ADD_MODE, *LPNET_DVR_POE_CHANNEL_ADD_MODE;
NET_DVR_LAYOUT(sizeof(NET_DVR_POE_CHANNEL_ADD_MODE) == 132, "NET_DVR_POE_CHANNEL_ADD_MODE is 132 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_POE_CHANNEL_ADD_MODE, byAddMode) == 4, "PoE add mode at 4");

/* A privacy mask rectangle. */
typedef struct tagNET_DVR_SHELTER {
    WORD wHideAreaTopLeftX;
    WORD wHideAreaTopLeftY;
    WORD wHideAreaWidth;
    WORD wHideAreaHeight;
} NET_DVR_SHELTER, *LPNET_DVR_SHELTER;
NET_DVR_LAYOUT(sizeof(NET_DVR_SHELTER) == 8, "NET_DVR_SHELTER is 8 bytes");

#define NET_DVR_MAX_SHELTERNUM 4

/* Picture of a channel (1002/1003): its name and on-screen display, then
 * the video loss, audio loss, motion and tamper blocks (328, 328, 6536 and
 * 336 bytes, laid out as NET_DVR_VILOST_V30, NET_DVR_MOTION_V30 and
 * NET_DVR_HIDEALARM_V30, none led by a size), the privacy masks and the
 * date display. */
typedef struct tagNET_DVR_PICCFG_V30 {
    DWORD dwSize;
    BYTE sChanName[32];
    DWORD dwVideoFormat;
    BYTE byVideoParam[64];
    DWORD dwShowChanName;
    WORD wShowNameTopLeftX;
    WORD wShowNameTopLeftY;
    BYTE byVILost[328];
    BYTE byAULost[328];
    BYTE byMotion[6536];
    BYTE byHideAlarm[336];
    DWORD dwEnableHide;
    NET_DVR_SHELTER struShelter[NET_DVR_MAX_SHELTERNUM];
    DWORD dwShowOsd;
    WORD wOSDTopLeftX;
    WORD wOSDTopLeftY;
    BYTE byOSDType; /* date format */
    BYTE byDispWeek;
    BYTE byOSDAttrib;   /* transparent or not, flashing or not */
    BYTE byHourOSDType; /* 24 or 12 hour */
    BYTE byFontSize;
    BYTE byRes[63];
} NET_DVR_PICCFG_V30, *LPNET_DVR_PICCFG_V30;
NET_DVR_LAYOUT(sizeof(NET_DVR_PICCFG_V30) == 7752, "NET_DVR_PICCFG_V30 is 7752 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V30, sChanName) == 4, "V30 name at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V30, dwShowChanName) == 104, "V30 show name at 104");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V30, wShowNameTopLeftX) == 108, "V30 name x at 108");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V30, wShowNameTopLeftY) == 110, "V30 name y at 110");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V30, byVILost) == 112, "V30 video loss at 112");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V30, byMotion) == 768, "V30 motion at 768");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V30, byHideAlarm) == 7304, "V30 tamper at 7304");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V30, dwEnableHide) == 7640, "V30 mask switch at 7640");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V30, struShelter) == 7644, "V30 mask rectangles at 7644");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V30, dwShowOsd) == 7676, "V30 OSD switch at 7676");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V30, wOSDTopLeftX) == 7680, "V30 OSD x at 7680");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V30, wOSDTopLeftY) == 7682, "V30 OSD y at 7682");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V30, byOSDType) == 7684, "V30 date format at 7684");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V30, byDispWeek) == 7685, "V30 week day at 7685");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V30, byOSDAttrib) == 7686, "V30 OSD attribute at 7686");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V30, byHourOSDType) == 7687, "V30 hour format at 7687");
NET_DVR_LAYOUT(offsetof(NET_DVR_PICCFG_V30, byFontSize) == 7688, "V30 font size at 7688");

/* Video-loss block of the picture: the switch, what the device does on a
 * loss and when it watches. */
typedef struct tagNET_DVR_VILOST_V30 {
    BYTE byEnableHandleVILost;
    BYTE byRes[3];
    NET_DVR_HANDLEEXCEPTION_V30 strVILostHandleType;
    NET_DVR_SCHEDTIME struAlarmTime[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30];
} NET_DVR_VILOST_V30, *LPNET_DVR_VILOST_V30;
NET_DVR_LAYOUT(sizeof(NET_DVR_VILOST_V30) == 328, "NET_DVR_VILOST_V30 is 328 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_VILOST_V30, byEnableHandleVILost) == 0, "video loss switch at 0");
NET_DVR_LAYOUT(offsetof(NET_DVR_VILOST_V30, strVILostHandleType) == 4, "video loss handling at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_VILOST_V30, struAlarmTime) == 104, "video loss week at 104");

/* Motion block of the picture: one byte per cell of the detection grid (1
 * detects), the sensitivity (0-5, 255 the lowest), the switch, the
 * highlight of moving areas, the handling, the week and the channels that
 * record on motion (entry n - 1 for channel n). */
typedef struct tagNET_DVR_MOTION_V30 {
    BYTE byMotionScope[64][96];
    BYTE byMotionSensitive;
    BYTE byEnableHandleMotion;
    BYTE byEnableDisplay;
    BYTE byRes;
    NET_DVR_HANDLEEXCEPTION_V30 struMotionHandleType;
    NET_DVR_SCHEDTIME struAlarmTime[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30];
    BYTE byRelRecordChan[64];
} NET_DVR_MOTION_V30, *LPNET_DVR_MOTION_V30;
NET_DVR_LAYOUT(sizeof(NET_DVR_MOTION_V30) == 6536, "NET_DVR_MOTION_V30 is 6536 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOTION_V30, byMotionScope) == 0, "motion cells at 0");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOTION_V30, byMotionSensitive) == 6144, "motion sensitivity at 6144");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOTION_V30, byEnableHandleMotion) == 6145, "motion switch at 6145");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOTION_V30, byEnableDisplay) == 6146, "motion highlight at 6146");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOTION_V30, struMotionHandleType) == 6148, "motion handling at 6148");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOTION_V30, struAlarmTime) == 6248, "motion week at 6248");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOTION_V30, byRelRecordChan) == 6472, "motion record channels at 6472");

/* Tamper block of the picture: 0 off, 1-3 on with that sensitivity; the
 * watched rectangle in device coordinates; the handling and the week. */
typedef struct tagNET_DVR_HIDEALARM_V30 {
    DWORD dwEnableHideAlarm;
    WORD wHideAlarmAreaTopLeftX;
    WORD wHideAlarmAreaTopLeftY;
    WORD wHideAlarmAreaWidth;
    WORD wHideAlarmAreaHeight;
    NET_DVR_HANDLEEXCEPTION_V30 strHideAlarmHandleType;
    NET_DVR_SCHEDTIME struAlarmTime[NET_DVR_MAX_DAYS][NET_DVR_MAX_TIMESEGMENT_V30];
} NET_DVR_HIDEALARM_V30, *LPNET_DVR_HIDEALARM_V30;
NET_DVR_LAYOUT(sizeof(NET_DVR_HIDEALARM_V30) == 336, "NET_DVR_HIDEALARM_V30 is 336 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_HIDEALARM_V30, dwEnableHideAlarm) == 0, "tamper switch at 0");
NET_DVR_LAYOUT(offsetof(NET_DVR_HIDEALARM_V30, wHideAlarmAreaTopLeftX) == 4, "tamper area at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_HIDEALARM_V30, wHideAlarmAreaHeight) == 10, "tamper height at 10");
NET_DVR_LAYOUT(offsetof(NET_DVR_HIDEALARM_V30, strHideAlarmHandleType) == 12, "tamper handling at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_HIDEALARM_V30, struAlarmTime) == 112, "tamper week at 112");

/* Default video effect of a channel (6105). */
typedef struct tagNET_DVR_VIDEO_EFFECT {
    DWORD dwSize;
    DWORD dwBrightValue; /* the four colours 0-255 */
    DWORD dwContrastValue;
    DWORD dwSaturationValue;
    DWORD dwHueValue;
    DWORD dwSharpness;
    DWORD dwDenoising;
    BYTE byRes[8];
} NET_DVR_VIDEO_EFFECT, *LPNET_DVR_VIDEO_EFFECT;
NET_DVR_LAYOUT(sizeof(NET_DVR_VIDEO_EFFECT) == 36, "NET_DVR_VIDEO_EFFECT is 36 bytes");

/* Condition of a default video effect read (6105). */
typedef struct tagNET_DVR_DEFAULT_VIDEO_COND {
    DWORD dwSize;
    DWORD dwChannel;
    DWORD dwVideoMode; /* the effect mode whose defaults are asked */
    BYTE byRes[32];
} NET_DVR_DEFAULT_VIDEO_COND, *LPNET_DVR_DEFAULT_VIDEO_COND;
NET_DVR_LAYOUT(sizeof(NET_DVR_DEFAULT_VIDEO_COND) == 44, "NET_DVR_DEFAULT_VIDEO_COND is 44 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEFAULT_VIDEO_COND, dwVideoMode) == 8, "the mode follows the channel");

/* One video effect value of a channel (remote control 6106). */
typedef struct tagNET_DVR_VIDEOPARA_V40 {
    DWORD dwChannel;
    DWORD dwVideoParamType; /* 0-3 the colours, 4 sharpness, 5 noise reduction */
    DWORD dwVideoParamValue;
    BYTE byRes[12];
} NET_DVR_VIDEOPARA_V40, *LPNET_DVR_VIDEOPARA_V40;
NET_DVR_LAYOUT(sizeof(NET_DVR_VIDEOPARA_V40) == 24, "NET_DVR_VIDEOPARA_V40 is 24 bytes");

/* A network user of an alarm panel. Texts are zero-padded and have no
   terminator when they fill their field. The channel bitmaps hold channel c
   (from 0) in bit c % 8 of byte c / 8. */
typedef struct tagNET_DVR_ALARM_DEVICE_USER {
    DWORD dwSize;
    BYTE sUserName[32];
    BYTE sPassword[16];
    NET_DVR_IPADDR struUserIP; /* the bound address; "0.0.0.0" binds none */
    BYTE byMACAddr[6];         /* the bound MAC address; all zero binds none */
    BYTE byUserType;           /* 0 guest, 1 administrator */
    BYTE byAlarmOnRight;       /* 0 no, 1 yes */
    BYTE byAlarmOffRight;
    BYTE byBypassRight;
    BYTE byOtherRight[32];     /* entry n: right 100 + n */
    BYTE byNetPreviewRight[8]; /* channel bitmaps */
    BYTE byNetRecordRight[8];
    BYTE byNetPlaybackRight[8];
    BYTE byNetPTZRight[8];
    BYTE byRes2[170];
} NET_DVR_ALARM_DEVICE_USER, *LPNET_DVR_ALARM_DEVICE_USER;
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARM_DEVICE_USER) == 440, "NET_DVR_ALARM_DEVICE_USER is 440 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_DEVICE_USER, sUserName) == 4, "panel user: name at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_DEVICE_USER, sPassword) == 36, "panel user: password at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_DEVICE_USER, struUserIP) == 52, "panel user: IPv4 text at 52");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_DEVICE_USER, byMACAddr) == 196, "panel user: MAC at 196");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_DEVICE_USER, byUserType) == 202, "panel user: level at 202");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_DEVICE_USER, byAlarmOnRight) == 203, "panel user: arm at 203");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_DEVICE_USER, byAlarmOffRight) == 204, "panel user: disarm at 204");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_DEVICE_USER, byBypassRight) == 205, "panel user: bypass at 205");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_DEVICE_USER, byOtherRight) == 206, "panel user: rights at 206");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_DEVICE_USER, byNetPreviewRight) == 238, "panel user: preview at 238");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_DEVICE_USER, byNetRecordRight) == 246, "panel user: record at 246");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_DEVICE_USER, byNetPlaybackRight) == 254, "panel user: playback at 254");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARM_DEVICE_USER, byNetPTZRight) == 262, "panel user: PTZ at 262");

/* A keypad user of an alarm panel: the installer (number 0) or an operator. */
typedef struct tagNET_DVR_OPERATE_USER {
    DWORD dwSize;
    BYTE sUserName[32];
    BYTE sPassword[16];
    BYTE byPermission; /* an operator's 1..12; 0 for the installer */
    BYTE byRes[63];
} NET_DVR_OPERATE_USER, *LPNET_DVR_OPERATE_USER;
NET_DVR_LAYOUT(sizeof(NET_DVR_OPERATE_USER) == 116, "NET_DVR_OPERATE_USER is 116 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_OPERATE_USER, sUserName) == 4, "keypad user: name at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_OPERATE_USER, sPassword) == 36, "keypad user: password at 36");
NET_DVR_LAYOUT(offsetof(NET_DVR_OPERATE_USER, byPermission) == 52, "keypad user: permission at 52");

/* An alarm panel's analog sensor (2063). */
typedef struct tagNET_DVR_SENSOR_ALARM {
    DWORD dwSize;
    DWORD dwAbsTime;
    BYTE byName[32]; /* 8-bit characters; a full name has no terminator */
    BYTE byRes1;
    BYTE bySensorType;
    BYTE byAlarmType;
    BYTE byAlarmMode;
    float fValue;
    BYTE byRes2[32];
} NET_DVR_SENSOR_ALARM, *LPNET_DVR_SENSOR_ALARM;
NET_DVR_LAYOUT(sizeof(NET_DVR_SENSOR_ALARM) == 80, "NET_DVR_SENSOR_ALARM is 80 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SENSOR_ALARM, dwAbsTime) == 4, "sensor reading: time at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_SENSOR_ALARM, byName) == 8, "sensor reading: name at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_SENSOR_ALARM, bySensorType) == 41, "sensor reading: sensor type at 41");
NET_DVR_LAYOUT(offsetof(NET_DVR_SENSOR_ALARM, byAlarmType) == 42, "sensor reading: alarm type at 42");
NET_DVR_LAYOUT(offsetof(NET_DVR_SENSOR_ALARM, byAlarmMode) == 43, "sensor reading: alarm mode at 43");
NET_DVR_LAYOUT(offsetof(NET_DVR_SENSOR_ALARM, fValue) == 44, "sensor reading: value at 44");

/* One-key arm or disarm (remote control 3205/3206). */
typedef struct tagNET_DVR_REMOTECONTROL_ALARM_PARAM {
    DWORD dwSize;
    DWORD dwAlarm;   /* 1 */
    WORD wDelayTime; /* arm delay in seconds, 0 to 300; 0 for a disarm */
    BYTE byRes[30];
} NET_DVR_REMOTECONTROL_ALARM_PARAM, *LPNET_DVR_REMOTECONTROL_ALARM_PARAM;
NET_DVR_LAYOUT(sizeof(NET_DVR_REMOTECONTROL_ALARM_PARAM) == 40, "NET_DVR_REMOTECONTROL_ALARM_PARAM is 40 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_REMOTECONTROL_ALARM_PARAM, dwAlarm) == 4, "arm word at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_REMOTECONTROL_ALARM_PARAM, wDelayTime) == 8, "arm delay at 8");

/* Remote control study (remote control 3207). */
typedef struct tagNET_DVR_REMOTECONTROL_STUDY_PARAM {
    DWORD dwSize;
    DWORD dwStudy; /* 1 */
    BYTE byRes[16];
} NET_DVR_REMOTECONTROL_STUDY_PARAM, *LPNET_DVR_REMOTECONTROL_STUDY_PARAM;
NET_DVR_LAYOUT(sizeof(NET_DVR_REMOTECONTROL_STUDY_PARAM) == 24, "NET_DVR_REMOTECONTROL_STUDY_PARAM is 24 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_REMOTECONTROL_STUDY_PARAM, dwStudy) == 4, "study word at 4");

/* Wireless detector study (remote control 3208). */
typedef struct tagNET_DVR_WIRELESS_ALARM_STUDY_PARAM {
    DWORD dwSize;
    BYTE byRes1[4];
    BYTE byIndex; /* the detector's number, 1 to 8 */
    BYTE byRes[15];
} NET_DVR_WIRELESS_ALARM_STUDY_PARAM, *LPNET_DVR_WIRELESS_ALARM_STUDY_PARAM;
NET_DVR_LAYOUT(sizeof(NET_DVR_WIRELESS_ALARM_STUDY_PARAM) == 24, "NET_DVR_WIRELESS_ALARM_STUDY_PARAM is 24 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_WIRELESS_ALARM_STUDY_PARAM, byIndex) == 8, "detector number at 8");

/* WPS connection (remote control 3220). */
typedef struct tagNET_DVR_WPS_CONNECT_PARAM_ {
    DWORD dwSize;
    BYTE byConnectType; /* 0 push button, 1 the access point's PIN */
    BYTE byRes1[3];
    BYTE sPIN[8]; /* eight digits, no terminator */
    BYTE sEssid[32];
    BYTE byRes[32];
} NET_DVR_WPS_CONNECT_PARAM_, *LPNET_DVR_WPS_CONNECT_PARAM_;
NET_DVR_LAYOUT(sizeof(NET_DVR_WPS_CONNECT_PARAM_) == 80, "NET_DVR_WPS_CONNECT_PARAM_ is 80 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_WPS_CONNECT_PARAM_, byConnectType) == 4, "WPS connect mode at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_WPS_CONNECT_PARAM_, sPIN) == 8, "WPS connect PIN at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_WPS_CONNECT_PARAM_, sEssid) == 16, "WPS connect SSID at 16");

/* Removal of an invalid disk (remote control 6107). */
typedef struct tagNET_DVR_INVALID_DISK_PARAM {
    DWORD dwSize;
    BYTE byRes1[4];
    BYTE byAllDisk; /* 1: every invalid disk */
    BYTE byRes2[31];
} NET_DVR_INVALID_DISK_PARAM, *LPNET_DVR_INVALID_DISK_PARAM;
NET_DVR_LAYOUT(sizeof(NET_DVR_INVALID_DISK_PARAM) == 40, "NET_DVR_INVALID_DISK_PARAM is 40 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_INVALID_DISK_PARAM, byAllDisk) == 8, "all invalid disks at 8");

/* Security state of the IP channels (13001). */
typedef struct tagNET_DVR_DIGITAL_CHANNEL_SECURITY_STATUS_ {
    DWORD dwSize;
    /* Per IP channel index: 1 inactive, 2 risky, 3 weak, 4 medium, 5 strong. */
    BYTE byDigitalChanSecurityLevel[1396];
} NET_DVR_DIGITAL_CHANNEL_SECURITY_STATUS_, *LPNET_DVR_DIGITAL_CHANNEL_SECURITY_STATUS_;
NET_DVR_LAYOUT(sizeof(NET_DVR_DIGITAL_CHANNEL_SECURITY_STATUS_) == 1400,
               "NET_DVR_DIGITAL_CHANNEL_SECURITY_STATUS_ is 1400 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_DIGITAL_CHANNEL_SECURITY_STATUS_, byDigitalChanSecurityLevel) == 4,
               "security levels at 4");

/* Packing of recordings into files (6301/6302). */
typedef struct tagNET_DVR_RECORD_PACK {
    DWORD dwSize;
    DWORD dwPackageTime; /* length of a clip, in minutes */
    BYTE byRes[32];
} NET_DVR_RECORD_PACK, *LPNET_DVR_RECORD_PACK;
NET_DVR_LAYOUT(sizeof(NET_DVR_RECORD_PACK) == 40, "NET_DVR_RECORD_PACK is 40 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_RECORD_PACK, dwPackageTime) == 4, "clip length at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_RECORD_PACK, byRes) == 8, "reserved from 8");

/* Ethernet channel information (1306/1307): the aggregated link of network
 * ports 1-8, one byte each (1-8 the link, 0 in none). */
typedef struct tagNET_DVR_ETHERNET_CHANNEL_INFO {
    DWORD dwSize;
    BYTE byConverge[8];
    BYTE byRes[32];
} NET_DVR_ETHERNET_CHANNEL_INFO, *LPNET_DVR_ETHERNET_CHANNEL_INFO;
NET_DVR_LAYOUT(sizeof(NET_DVR_ETHERNET_CHANNEL_INFO) == 44, "NET_DVR_ETHERNET_CHANNEL_INFO is 44 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ETHERNET_CHANNEL_INFO, byConverge) == 4, "ports' links at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ETHERNET_CHANNEL_INFO, byRes) == 12, "reserve at 12");

/* Standard video platform access (3249/3250): the device's registration
 * with a SIP server. Texts are unterminated when they fill their field. */
typedef struct tagNET_DVR_GBT28181_ACCESS_CFG {
    DWORD dwSize;
    BYTE enable; /* 1 on, 0 off */
    BYTE byRes1;
    WORD localSipPort;
    BYTE serverId[64];
    BYTE serverDomain[128];
    BYTE serverAddress[128];
    WORD serverSipPort;
    BYTE byRes2[2];
    BYTE sipUserName[64];
    BYTE sipAuthId[64];
    BYTE sipAuthPassword[32];
    DWORD registerValid;      /* registration expiry, seconds */
    BYTE heartbeatInterval;   /* seconds */
    BYTE maxHeartbeatTimeOut; /* missed heartbeats that count as a time-out */
    BYTE streamType;          /* 0 main, 1 sub, 2 third stream */
    BYTE byRes[253];
} NET_DVR_GBT28181_ACCESS_CFG, *LPNET_DVR_GBT28181_ACCESS_CFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_GBT28181_ACCESS_CFG) == 752, "NET_DVR_GBT28181_ACCESS_CFG is 752 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_GBT28181_ACCESS_CFG, enable) == 4, "platform access switch at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_GBT28181_ACCESS_CFG, localSipPort) == 6, "local SIP port at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_GBT28181_ACCESS_CFG, serverId) == 8, "server id at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_GBT28181_ACCESS_CFG, serverDomain) == 72, "server domain at 72");
NET_DVR_LAYOUT(offsetof(NET_DVR_GBT28181_ACCESS_CFG, serverAddress) == 200, "server address at 200");
NET_DVR_LAYOUT(offsetof(NET_DVR_GBT28181_ACCESS_CFG, serverSipPort) == 328, "server SIP port at 328");
NET_DVR_LAYOUT(offsetof(NET_DVR_GBT28181_ACCESS_CFG, sipUserName) == 332, "SIP user at 332");
NET_DVR_LAYOUT(offsetof(NET_DVR_GBT28181_ACCESS_CFG, sipAuthId) == 396, "authentication id at 396");
NET_DVR_LAYOUT(offsetof(NET_DVR_GBT28181_ACCESS_CFG, sipAuthPassword) == 460, "authentication password at 460");
NET_DVR_LAYOUT(offsetof(NET_DVR_GBT28181_ACCESS_CFG, registerValid) == 492, "registration expiry at 492");
NET_DVR_LAYOUT(offsetof(NET_DVR_GBT28181_ACCESS_CFG, heartbeatInterval) == 496, "heartbeat period at 496");
NET_DVR_LAYOUT(offsetof(NET_DVR_GBT28181_ACCESS_CFG, maxHeartbeatTimeOut) == 497, "time-out heartbeats at 497");
NET_DVR_LAYOUT(offsetof(NET_DVR_GBT28181_ACCESS_CFG, streamType) == 498, "stream type at 498");
NET_DVR_LAYOUT(offsetof(NET_DVR_GBT28181_ACCESS_CFG, byRes) == 499, "tail at 499");

/* Fuzzy-upgrade record (3239, read only). */
typedef struct tagNET_DVR_FUZZY_UPGRADE {
    DWORD dwSize;
    BYTE byRes[112];
} NET_DVR_FUZZY_UPGRADE, *LPNET_DVR_FUZZY_UPGRADE;
NET_DVR_LAYOUT(sizeof(NET_DVR_FUZZY_UPGRADE) == 116, "NET_DVR_FUZZY_UPGRADE is 116 bytes");

/* PTZ park action (3314/3315): after the park time without operation the
 * dome starts the action; the number names the patrol, pattern or preset
 * of the actions that take one. */
typedef struct tagNET_DVR_PTZ_PARKACTION_CFG {
    DWORD dwSize;
    BYTE byEnable; /* 0 off, any other value on */
    BYTE byRes1[3];
    LONG iParkTime;   /* seconds */
    WORD wActionType; /* 0 auto scan ... 7 vertical scan; 3 patrol, 4 pattern, 5 preset */
    WORD wID;         /* the patrol, pattern or preset number */
    BYTE byRes[128];
} NET_DVR_PTZ_PARKACTION_CFG, *LPNET_DVR_PTZ_PARKACTION_CFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_PTZ_PARKACTION_CFG) == 144, "NET_DVR_PTZ_PARKACTION_CFG is 144 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_PTZ_PARKACTION_CFG, byEnable) == 4, "park action switch at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_PTZ_PARKACTION_CFG, iParkTime) == 8, "park time at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_PTZ_PARKACTION_CFG, wActionType) == 12, "park action type at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_PTZ_PARKACTION_CFG, wID) == 14, "park action number at 14");

/* PTZ motion tracking (3228/3229). */
typedef struct tagNET_DVR_MOTION_TRACK_CFG {
    DWORD dwSize;
    BYTE byEnableTrack; /* 0 off, 1 on */
    BYTE byRes[63];
} NET_DVR_MOTION_TRACK_CFG, *LPNET_DVR_MOTION_TRACK_CFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_MOTION_TRACK_CFG) == 68, "NET_DVR_MOTION_TRACK_CFG is 68 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_MOTION_TRACK_CFG, byEnableTrack) == 4, "motion tracking switch at 4");

/* Corridor mode of the picture (3354/3355). */
typedef struct tagNET_DVR_CORRIDOR_MODE {
    DWORD dwSize;
    BYTE byRes[128];
} NET_DVR_CORRIDOR_MODE, *LPNET_DVR_CORRIDOR_MODE;
NET_DVR_LAYOUT(sizeof(NET_DVR_CORRIDOR_MODE) == 132, "NET_DVR_CORRIDOR_MODE is 132 bytes");

/* Automatic exposure mode of a dome (3309/3310). The iris, gain, gain
 * limit and compensation are in units of the capability's Multiple. */
typedef struct tagNET_DVR_AEMODECFG {
    DWORD dwSize;
    int iIrisSet;            /* iris value */
    int iGainSet;            /* gain value */
    int iGainLimit;          /* highest gain of the automatic exposure */
    int iExposureCompensate; /* exposure compensation */
    BYTE byExposureModeSet;  /* 0 manual, 1 automatic, 2 aperture, 3 shutter, 4 gain priority */
    BYTE byShutterSet;       /* shutter code 0-49 */
    BYTE byImageStabilizeLevel;
    BYTE byCameraIrCorrect; /* 0 off, 1 on, 2 automatic */
    BYTE byHighSensitivity; /* 0 off, 1 on */
    BYTE byInitializeLens;  /* 0 off, 1 on */
    BYTE byChromaSuppress;
    BYTE byRes[65];
} NET_DVR_AEMODECFG, *LPNET_DVR_AEMODECFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_AEMODECFG) == 92, "NET_DVR_AEMODECFG is 92 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_AEMODECFG, iIrisSet) == 4, "dome iris at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_AEMODECFG, iGainSet) == 8, "dome gain at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_AEMODECFG, iGainLimit) == 12, "gain limit at 12");
NET_DVR_LAYOUT(offsetof(NET_DVR_AEMODECFG, iExposureCompensate) == 16, "exposure compensation at 16");
NET_DVR_LAYOUT(offsetof(NET_DVR_AEMODECFG, byExposureModeSet) == 20, "dome exposure mode at 20");
NET_DVR_LAYOUT(offsetof(NET_DVR_AEMODECFG, byShutterSet) == 21, "dome shutter at 21");
NET_DVR_LAYOUT(offsetof(NET_DVR_AEMODECFG, byImageStabilizeLevel) == 22, "image stabilisation level at 22");
NET_DVR_LAYOUT(offsetof(NET_DVR_AEMODECFG, byCameraIrCorrect) == 23, "infrared correction at 23");
NET_DVR_LAYOUT(offsetof(NET_DVR_AEMODECFG, byHighSensitivity) == 24, "high sensitivity at 24");
NET_DVR_LAYOUT(offsetof(NET_DVR_AEMODECFG, byInitializeLens) == 25, "lens initialisation at 25");
NET_DVR_LAYOUT(offsetof(NET_DVR_AEMODECFG, byChromaSuppress) == 26, "chroma suppression at 26");
NET_DVR_LAYOUT(offsetof(NET_DVR_AEMODECFG, byRes) == 27, "automatic exposure tail at 27");

/* Infrared illumination of a dome (3307/3308). */
typedef struct tagNET_DVR_INFRARE_CFG {
    DWORD dwSize;
    BYTE byIrControlMode; /* 0 automatic, other values manual */
    BYTE byIrBrightness;
    BYTE byIrSensitivity;
    BYTE byIrTrigMode; /* 0 camera, 1 photosensitive sensor */
    BYTE byIrBrightnessLimit;
    BYTE byRes[63];
} NET_DVR_INFRARE_CFG, *LPNET_DVR_INFRARE_CFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_INFRARE_CFG) == 72, "NET_DVR_INFRARE_CFG is 72 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_INFRARE_CFG, byIrControlMode) == 4, "infrared mode at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_INFRARE_CFG, byIrBrightness) == 5, "infrared brightness at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_INFRARE_CFG, byIrSensitivity) == 6, "infrared sensitivity at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_INFRARE_CFG, byIrTrigMode) == 7, "infrared trigger at 7");
NET_DVR_LAYOUT(offsetof(NET_DVR_INFRARE_CFG, byIrBrightnessLimit) == 8, "infrared brightness limit at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_INFRARE_CFG, byRes) == 9, "infrared tail at 9");

/* Focus and zoom of a dome lens (3305/3306). */
typedef struct tagNET_DVR_FOCUSMODE_CFG {
    DWORD dwSize;
    BYTE byFocusMode;       /* 0 automatic, 1 manual, 2 semi-automatic */
    BYTE byAutoFocusMode;   /* 0 off, 1 A, 2 B, 3 AB, 4 C */
    WORD wMinFocusDistance; /* cm; 0 automatic, 65535 infinity */
    BYTE byZoomSpeedLevel;
    BYTE byFocusSpeedLevel;
    BYTE byOpticalZoom; /* optical zoom limit */
    BYTE byDigitalZoom; /* digital zoom limit */
    BYTE byRes[64];
} NET_DVR_FOCUSMODE_CFG, *LPNET_DVR_FOCUSMODE_CFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_FOCUSMODE_CFG) == 76, "NET_DVR_FOCUSMODE_CFG is 76 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_FOCUSMODE_CFG, byFocusMode) == 4, "focus mode at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_FOCUSMODE_CFG, byAutoFocusMode) == 5, "auto-focus mode at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_FOCUSMODE_CFG, wMinFocusDistance) == 6, "minimum focus distance at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_FOCUSMODE_CFG, byZoomSpeedLevel) == 8, "zoom speed at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_FOCUSMODE_CFG, byFocusSpeedLevel) == 9, "focus speed at 9");
NET_DVR_LAYOUT(offsetof(NET_DVR_FOCUSMODE_CFG, byOpticalZoom) == 10, "optical zoom limit at 10");
NET_DVR_LAYOUT(offsetof(NET_DVR_FOCUSMODE_CFG, byDigitalZoom) == 11, "digital zoom limit at 11");
NET_DVR_LAYOUT(offsetof(NET_DVR_FOCUSMODE_CFG, byRes) == 12, "focus tail at 12");

/* Slow shutter of a dome in low light (3303/3304). */
typedef struct tagNET_DVR_LOW_LIGHT_CFG {
    DWORD dwSize;
    BYTE byLowLightLimit;      /* slow shutter: 0 off, 1 on */
    BYTE byLowLightLimitLevel; /* 0-15, the slow shutter's multiplier step */
    BYTE byRes[66];
} NET_DVR_LOW_LIGHT_CFG, *LPNET_DVR_LOW_LIGHT_CFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_LOW_LIGHT_CFG) == 72, "NET_DVR_LOW_LIGHT_CFG is 72 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOW_LIGHT_CFG, byLowLightLimit) == 4, "slow shutter at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOW_LIGHT_CFG, byLowLightLimitLevel) == 5, "slow-shutter level at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_LOW_LIGHT_CFG, byRes) == 6, "low-light tail at 6");

/* HTTPS service (6134/6135). The port and the switch follow the size word
 * directly, in that order; this header fixes their places. */
typedef struct tagNET_DVR_HTTPS_CFG {
    DWORD dwSize;
    WORD wHttpsPort;
    BYTE byEnable; /* 1 on, 0 off */
    BYTE byRes[125];
} NET_DVR_HTTPS_CFG, *LPNET_DVR_HTTPS_CFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_HTTPS_CFG) == 132, "NET_DVR_HTTPS_CFG is 132 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_HTTPS_CFG, wHttpsPort) == 4, "HTTPS port at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_HTTPS_CFG, byEnable) == 6, "HTTPS switch at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_HTTPS_CFG, byRes) == 7, "HTTPS tail at 7");

/* SOCKS proxy (6130/6131). Texts are unterminated when they fill their
 * field. */
typedef struct tagNET_DVR_SOCKS_CFG {
    DWORD dwSize;
    BYTE socksEnabled; /* 1 on, 0 off */
    BYTE version;      /* 4 or 5 */
    WORD proxyPort;
    BYTE proxyAddress[64];
    BYTE userName[64];
    BYTE password[32];
    BYTE localAddresses[96]; /* "address/mask" entries joined by ';' */
    BYTE byRes[128];
} NET_DVR_SOCKS_CFG, *LPNET_DVR_SOCKS_CFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_SOCKS_CFG) == 392, "NET_DVR_SOCKS_CFG is 392 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_SOCKS_CFG, socksEnabled) == 4, "SOCKS switch at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_SOCKS_CFG, version) == 5, "version at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_SOCKS_CFG, proxyPort) == 6, "proxy port at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_SOCKS_CFG, proxyAddress) == 8, "proxy address at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_SOCKS_CFG, userName) == 72, "user name at 72");
NET_DVR_LAYOUT(offsetof(NET_DVR_SOCKS_CFG, password) == 136, "password at 136");
NET_DVR_LAYOUT(offsetof(NET_DVR_SOCKS_CFG, localAddresses) == 168, "local addresses at 168");
NET_DVR_LAYOUT(offsetof(NET_DVR_SOCKS_CFG, byRes) == 264, "tail at 264");

/* QoS marking (6132/6133): the DSCP value, 0 to 63, the device marks
 * each kind of its traffic with. */
typedef struct tagNET_DVR_QOS_CFG {
    DWORD dwSize;
    BYTE byManageDscp;
    BYTE byAlarmDscp;
    BYTE byVideoDscp; /* video and audio together when byFlag is 0 */
    BYTE byAudioDscp; /* used when byFlag is 1 */
    BYTE byFlag;      /* 1: video and audio marked apart, 0: together */
    BYTE byEnable;    /* 1 marking on, 0 off */
    BYTE byRes[126];
} NET_DVR_QOS_CFG, *LPNET_DVR_QOS_CFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_QOS_CFG) == 136, "NET_DVR_QOS_CFG is 136 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_QOS_CFG, byManageDscp) == 4, "management DSCP at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_QOS_CFG, byAlarmDscp) == 5, "alarm DSCP at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_QOS_CFG, byVideoDscp) == 6, "video DSCP at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_QOS_CFG, byAudioDscp) == 7, "audio DSCP at 7");
NET_DVR_LAYOUT(offsetof(NET_DVR_QOS_CFG, byFlag) == 8, "video and audio split at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_QOS_CFG, byEnable) == 9, "QoS switch at 9");
NET_DVR_LAYOUT(offsetof(NET_DVR_QOS_CFG, byRes) == 10, "tail at 10");

/* Service announcement (6127/6128). */
typedef struct tagNET_DVR_BONJOUR_CFG {
    DWORD dwSize;
    BYTE bonjourEnabled; /* 1 on, 0 off */
    BYTE byRes1[3];
    BYTE sFriendlyName[64]; /* device code page; unterminated when it fills the field */
    BYTE byRes2[128];
} NET_DVR_BONJOUR_CFG, *LPNET_DVR_BONJOUR_CFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_BONJOUR_CFG) == 200, "NET_DVR_BONJOUR_CFG is 200 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_BONJOUR_CFG, bonjourEnabled) == 4, "Bonjour switch at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_BONJOUR_CFG, sFriendlyName) == 8, "friendly name at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_BONJOUR_CFG, byRes2) == 72, "tail at 72");

/* IP address filter (3232/3233). */
typedef struct tagNET_DVR_IPADDR_FILTERCFG {
    DWORD dwSize;
    BYTE filterEnabled; /* non-zero: filter on */
    BYTE filterMode;    /* 0 the list is refused, 1 the list alone is allowed */
    BYTE byRes1[18];
    BYTE addressList[1024]; /* addresses each followed by ';', zero-terminated */
} NET_DVR_IPADDR_FILTERCFG, *LPNET_DVR_IPADDR_FILTERCFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_IPADDR_FILTERCFG) == 1048, "NET_DVR_IPADDR_FILTERCFG is 1048 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPADDR_FILTERCFG, filterEnabled) == 4, "filter switch at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPADDR_FILTERCFG, filterMode) == 5, "filter mode at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPADDR_FILTERCFG, addressList) == 24, "address list at 24");

/* The IPv6 addresses of a card, one record at a time (remote
 * configuration 3236). */
#define NET_DVR_GET_IPV6_LIST 3236
typedef struct tagNET_DVR_IPV6_ADDR_COND {
    DWORD conditionSize;  /* 76 */
    BYTE conditionMac[6]; /* of NIC 1 */
    BYTE byRes[66];
} NET_DVR_IPV6_ADDR_COND, *LPNET_DVR_IPV6_ADDR_COND;
NET_DVR_LAYOUT(sizeof(NET_DVR_IPV6_ADDR_COND) == 76, "NET_DVR_IPV6_ADDR_COND is 76 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPV6_ADDR_COND, conditionSize) == 0, "condition size at 0");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPV6_ADDR_COND, conditionMac) == 4, "card MAC at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPV6_ADDR_COND, byRes) == 10, "condition reserve at 10");

typedef struct tagNET_DVR_IPV6_ADDR {
    DWORD dwSize;
    BYTE ipv6Source; /* 0 router advertisement, 1 manual, 2 DHCP */
    BYTE byRes1[3];
    char ipv6Text[64];
    BYTE byRes2[64];
} NET_DVR_IPV6_ADDR, *LPNET_DVR_IPV6_ADDR;
NET_DVR_LAYOUT(sizeof(NET_DVR_IPV6_ADDR) == 136, "NET_DVR_IPV6_ADDR is 136 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPV6_ADDR, ipv6Source) == 4, "address source at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPV6_ADDR, byRes1) == 5, "address reserve at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPV6_ADDR, ipv6Text) == 8, "address text at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_IPV6_ADDR, byRes2) == 72, "address tail at 72");

/* States of the IP channels (6126). */
typedef struct tagNET_DVR_DIGITAL_CHANNEL_STATE {
    DWORD dwSize;
    BYTE byRes1[64];
    /* Link state codes of IP channel indexes 0-63, then of 64-255; 0 no error. */
    BYTE byDigitalChanState[64];
    BYTE byRes2[192];
    BYTE byDigitalChanStateEx[192];
    BYTE byRes3[64];
} NET_DVR_DIGITAL_CHANNEL_STATE, *LPNET_DVR_DIGITAL_CHANNEL_STATE;
NET_DVR_LAYOUT(sizeof(NET_DVR_DIGITAL_CHANNEL_STATE) == 580, "NET_DVR_DIGITAL_CHANNEL_STATE is 580 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_DIGITAL_CHANNEL_STATE, byDigitalChanState) == 68, "link states at 68");
NET_DVR_LAYOUT(offsetof(NET_DVR_DIGITAL_CHANNEL_STATE, byDigitalChanStateEx) == 324, "further link states at 324");

/* Service switches of the device (3257/3258). */
typedef struct tagNET_DVR_DEVSERVER_CFG {
    DWORD dwSize;
    BYTE byIrLampServer; /* 0 off */
    BYTE byTelnetServer; /* 0 off */
    BYTE byABFServer;    /* inverted: 0 on, 1 off */
    BYTE byRes[253];
} NET_DVR_DEVSERVER_CFG, *LPNET_DVR_DEVSERVER_CFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_DEVSERVER_CFG) == 260, "NET_DVR_DEVSERVER_CFG is 260 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVSERVER_CFG, byIrLampServer) == 4, "IR lamp at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVSERVER_CFG, byTelnetServer) == 5, "telnet at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_DEVSERVER_CFG, byABFServer) == 6, "ABF at 6");

/* FTP server by index (device config 6162/6163, 4-byte condition). The
 * address holds, for address type 0, an IPv4 text in its first 16 bytes and
 * an IPv6 text in the 128 after them; for type 1 a domain name from its
 * first byte. Texts are unterminated when they fill their field. */
typedef struct tagNET_DVR_FTPCFG_V40 {
    DWORD dwSize;
    BYTE enable;       /* 1 the server is used */
    BYTE protocolType; /* 0 FTP, 1 SFTP */
    WORD port;
    BYTE address[144];
    BYTE userName[32];
    BYTE password[16];
    BYTE topCustomDir[64]; /* local code page */
    BYTE subCustomDir[64];
    BYTE dirLevel;   /* 0 root, 1 one level, 2 two levels */
    BYTE topDirMode; /* 1 device name ... 6 custom */
    BYTE subDirMode; /* 1 channel name ... 5 custom */
    BYTE byRes1;
    BYTE enableAnony; /* the main server's anonymous login */
    BYTE addressType; /* 0 IP address, 1 domain name */
    BYTE byRes[254];
} NET_DVR_FTPCFG_V40, *LPNET_DVR_FTPCFG_V40;
NET_DVR_LAYOUT(sizeof(NET_DVR_FTPCFG_V40) == 588, "NET_DVR_FTPCFG_V40 is 588 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_FTPCFG_V40, enable) == 4, "FTP switch at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_FTPCFG_V40, protocolType) == 5, "protocol at 5");
NET_DVR_LAYOUT(offsetof(NET_DVR_FTPCFG_V40, port) == 6, "port at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_FTPCFG_V40, address) == 8, "address at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_FTPCFG_V40, userName) == 152, "user name at 152");
NET_DVR_LAYOUT(offsetof(NET_DVR_FTPCFG_V40, password) == 184, "password at 184");
NET_DVR_LAYOUT(offsetof(NET_DVR_FTPCFG_V40, topCustomDir) == 200, "top custom name at 200");
NET_DVR_LAYOUT(offsetof(NET_DVR_FTPCFG_V40, subCustomDir) == 264, "sub custom name at 264");
NET_DVR_LAYOUT(offsetof(NET_DVR_FTPCFG_V40, dirLevel) == 328, "directory level at 328");
NET_DVR_LAYOUT(offsetof(NET_DVR_FTPCFG_V40, subDirMode) == 330, "sub rule at 330");
NET_DVR_LAYOUT(offsetof(NET_DVR_FTPCFG_V40, enableAnony) == 332, "anonymous at 332");
NET_DVR_LAYOUT(offsetof(NET_DVR_FTPCFG_V40, addressType) == 333, "address type at 333");

/* Dehaze of the camera picture (3203/3204); the mode needs a reboot. */
typedef struct tagNET_DVR_CAMERA_DEHAZE_CFG {
    DWORD dwSize;
    BYTE byDehazeMode;
    BYTE byRes[7];
} NET_DVR_CAMERA_DEHAZE_CFG, *LPNET_DVR_CAMERA_DEHAZE_CFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_CAMERA_DEHAZE_CFG) == 12, "NET_DVR_CAMERA_DEHAZE_CFG is 12 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_CAMERA_DEHAZE_CFG, byDehazeMode) == 4, "dehaze mode at 4");

/* One of the three 492-byte parameter sets of the ISP camera image record:
 * the camera image record's fields, then what only the ISP cameras have. */
typedef struct tagNET_DVR_ISP_PARAMSET {
    NET_DVR_CAMERAPARAMCFG struBase;
    BYTE byDehazeMode; /* 0 off, 1 automatic, 2 on */
    BYTE byDehazeLevel;
    BYTE byRes1[6];
    BYTE byElecStabEnable;
    BYTE byElecStabLevel;
    BYTE byRes2[6];
    BYTE byCorridorMode;
    BYTE byRes3[13];
    BYTE byCaptureModeN; /* capture mode at 60 Hz */
    BYTE byCaptureModeP; /* capture mode at 50 Hz */
    BYTE bySmartIRMode;  /* 0 automatic, 1 manual */
    BYTE bySmartIRLevel;
    BYTE byRes4[2];
    BYTE byPIrisMode; /* 0 automatic, 1 manual */
    BYTE byPIrisAperture;
    BYTE byRes5[302];
} NET_DVR_ISP_PARAMSET, *LPNET_DVR_ISP_PARAMSET;
NET_DVR_LAYOUT(sizeof(NET_DVR_ISP_PARAMSET) == 492, "NET_DVR_ISP_PARAMSET is 492 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ISP_PARAMSET, byDehazeMode) == 152, "dehaze mode at set 152");
NET_DVR_LAYOUT(offsetof(NET_DVR_ISP_PARAMSET, byElecStabEnable) == 160, "stabilisation at set 160");
NET_DVR_LAYOUT(offsetof(NET_DVR_ISP_PARAMSET, byCorridorMode) == 168, "corridor mode at set 168");
NET_DVR_LAYOUT(offsetof(NET_DVR_ISP_PARAMSET, byCaptureModeN) == 182, "60 Hz capture mode at set 182");
NET_DVR_LAYOUT(offsetof(NET_DVR_ISP_PARAMSET, bySmartIRMode) == 184, "Smart IR mode at set 184");
NET_DVR_LAYOUT(offsetof(NET_DVR_ISP_PARAMSET, byPIrisMode) == 188, "P-iris mode at set 188");
NET_DVR_LAYOUT(offsetof(NET_DVR_ISP_PARAMSET, byPIrisAperture) == 189, "P-iris aperture at set 189");

/* A time of day of the ISP record's day window. */
typedef struct tagNET_DVR_ISP_TIME {
    BYTE byHour;
    BYTE byMinute;
    BYTE bySecond;
    BYTE byRes1;
    WORD wMilliSec;
    BYTE byRes2[2];
} NET_DVR_ISP_TIME, *LPNET_DVR_ISP_TIME;
NET_DVR_LAYOUT(sizeof(NET_DVR_ISP_TIME) == 8, "NET_DVR_ISP_TIME is 8 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ISP_TIME, wMilliSec) == 4, "milliseconds at 4");

/* Camera image parameters (3255/3256): the work mode, the day window of the
 * scheduled switch and three parameter sets (common, day, night). The common
 * set's power-line frequency and dehaze mode take effect on reboot. */
typedef struct tagNET_DVR_ISP_CAMERAPARAMCFG {
    DWORD dwSize;
    BYTE byWorkType; /* 0 auto switch, 1 scheduled switch */
    BYTE byRes1[3];
    NET_DVR_ISP_TIME struDayStartTime;
    NET_DVR_ISP_TIME struDayEndTime;
    NET_DVR_ISP_PARAMSET struCommonParam;
    NET_DVR_ISP_PARAMSET struDayParam;
    NET_DVR_ISP_PARAMSET struNightParam;
    BYTE byRes2[512];
} NET_DVR_ISP_CAMERAPARAMCFG, *LPNET_DVR_ISP_CAMERAPARAMCFG;
NET_DVR_LAYOUT(sizeof(NET_DVR_ISP_CAMERAPARAMCFG) == 2012, "NET_DVR_ISP_CAMERAPARAMCFG is 2012 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_ISP_CAMERAPARAMCFG, byWorkType) == 4, "work mode at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_ISP_CAMERAPARAMCFG, struDayStartTime) == 8, "day start at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_ISP_CAMERAPARAMCFG, struDayEndTime) == 16, "day end at 16");
NET_DVR_LAYOUT(offsetof(NET_DVR_ISP_CAMERAPARAMCFG, struCommonParam) == 24, "common set at 24");
NET_DVR_LAYOUT(offsetof(NET_DVR_ISP_CAMERAPARAMCFG, struDayParam) == 516, "day set at 516");
NET_DVR_LAYOUT(offsetof(NET_DVR_ISP_CAMERAPARAMCFG, struNightParam) == 1008, "night set at 1008");
NET_DVR_LAYOUT(offsetof(NET_DVR_ISP_CAMERAPARAMCFG, struCommonParam.struBase.byPowerLineFrequencyMode) == 140,
               "flicker filter at 140");
NET_DVR_LAYOUT(offsetof(NET_DVR_ISP_CAMERAPARAMCFG, struCommonParam.byDehazeMode) == 176, "dehaze mode at 176");

/* Names a certificate for device config 6147, remote control 6139 and the
 * certificate transfers (download type 0, upload type 1). */
#define NET_DVR_CERT_FUNC_HTTPS 1
#define NET_DVR_CERT_KIND_INSTALLED 1 /* the installed (self-signed or signed) certificate */
#define NET_DVR_CERT_KIND_REQUEST 2   /* the certificate request */
#define NET_DVR_DOWNLOAD_CERT_REQUEST 0
#define NET_DVR_UPLOAD_SIGNED_CERT 1
typedef struct tagNET_DVR_CERT_PARAM {
    DWORD dwSize;    /* 44 */
    WORD wCertFunc;  /* 0 wireless enterprise authentication, 1 HTTPS */
    WORD wCertType;  /* NET_DVR_CERT_KIND_*; wireless: 0 CA certificate, 1 user certificate, 2 private key */
    BYTE byFileType; /* 0 PEM */
    BYTE byRes[35];
} NET_DVR_CERT_PARAM, *LPNET_DVR_CERT_PARAM;
NET_DVR_LAYOUT(sizeof(NET_DVR_CERT_PARAM) == 44, "NET_DVR_CERT_PARAM is 44 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_CERT_PARAM, wCertFunc) == 4, "certificate function at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_CERT_PARAM, wCertType) == 6, "certificate kind at 6");
NET_DVR_LAYOUT(offsetof(NET_DVR_CERT_PARAM, byFileType) == 8, "file type at 8");
NET_DVR_LAYOUT(offsetof(NET_DVR_CERT_PARAM, byRes) == 9, "parameter tail at 9");

/* A date and time of a certificate. Its size is fixed here at eight bytes:
 * the year, five one-byte fields and a reserved byte. */
typedef struct tagNET_DVR_TIME_EX {
    WORD wYear;
    BYTE byMonth;
    BYTE byDay;
    BYTE byHour;
    BYTE byMinute;
    BYTE bySecond;
    BYTE byRes;
} NET_DVR_TIME_EX, *LPNET_DVR_TIME_EX;
NET_DVR_LAYOUT(sizeof(NET_DVR_TIME_EX) == 8, "NET_DVR_TIME_EX is 8 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_TIME_EX, byMonth) == 2, "month at 2");
NET_DVR_LAYOUT(offsetof(NET_DVR_TIME_EX, bySecond) == 6, "second at 6");

/* The names of a certificate's subject or issuer, in the device code page,
 * zero-padded and unterminated when they fill their field. The block's
 * reserved tail is fixed here at 128 bytes. */
typedef struct tagNET_DVR_CERT_NAME {
    BYTE byCountry[4]; /* two capital letters */
    BYTE byState[64];
    BYTE byLocality[64];
    BYTE byOrganization[64];
    BYTE byUnit[64];
    BYTE byCommonName[64]; /* host name or IP address */
    BYTE byEmail[64];
    BYTE byRes[128];
} NET_DVR_CERT_NAME, *LPNET_DVR_CERT_NAME;
NET_DVR_LAYOUT(sizeof(NET_DVR_CERT_NAME) == 516, "NET_DVR_CERT_NAME is 516 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_CERT_NAME, byState) == 4, "state at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_CERT_NAME, byLocality) == 68, "locality at 68");
NET_DVR_LAYOUT(offsetof(NET_DVR_CERT_NAME, byOrganization) == 132, "organization at 132");
NET_DVR_LAYOUT(offsetof(NET_DVR_CERT_NAME, byUnit) == 196, "unit at 196");
NET_DVR_LAYOUT(offsetof(NET_DVR_CERT_NAME, byCommonName) == 260, "common name at 260");
NET_DVR_LAYOUT(offsetof(NET_DVR_CERT_NAME, byEmail) == 324, "e-mail at 324");
NET_DVR_LAYOUT(offsetof(NET_DVR_CERT_NAME, byRes) == 388, "name tail at 388");

/* A certificate: what to make (remote control 6138) or what the device
 * holds (device config 6147). */
typedef struct tagNET_DVR_CERT_INFO {
    DWORD dwSize; /* 1296 */
    NET_DVR_CERT_PARAM struCertParam;
    DWORD dwValidDays; /* a self-signed certificate's validity, 1 to 5000 */
    BYTE byPassword[32];
    NET_DVR_CERT_NAME struCertName; /* the subject */
    NET_DVR_CERT_NAME struIssuerName;
    NET_DVR_TIME_EX struBeginTime;
    NET_DVR_TIME_EX struEndTime;
    BYTE byRes[164];
} NET_DVR_CERT_INFO, *LPNET_DVR_CERT_INFO;
NET_DVR_LAYOUT(sizeof(NET_DVR_CERT_INFO) == 1296, "NET_DVR_CERT_INFO is 1296 bytes");
NET_DVR_LAYOUT(offsetof(NET_DVR_CERT_INFO, struCertParam) == 4, "parameter at 4");
NET_DVR_LAYOUT(offsetof(NET_DVR_CERT_INFO, dwValidDays) == 48, "days at 48");
NET_DVR_LAYOUT(offsetof(NET_DVR_CERT_INFO, byPassword) == 52, "password at 52");
NET_DVR_LAYOUT(offsetof(NET_DVR_CERT_INFO, struCertName) == 84, "subject at 84");
NET_DVR_LAYOUT(offsetof(NET_DVR_CERT_INFO, struIssuerName) == 600, "issuer at 600");
NET_DVR_LAYOUT(offsetof(NET_DVR_CERT_INFO, struBeginTime) == 1116, "start of validity at 1116");
NET_DVR_LAYOUT(offsetof(NET_DVR_CERT_INFO, struEndTime) == 1124, "end of validity at 1124");
NET_DVR_LAYOUT(offsetof(NET_DVR_CERT_INFO, byRes) == 1132, "certificate tail at 1132");

#pragma pack(pop)

#endif /* XRNETSDK_NETSDKDEVICESETTINGS_H */

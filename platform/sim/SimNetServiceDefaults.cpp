#include "SimNetServiceDefaults.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "CSimDevice.h"
#include "SimBytes.h"
#include "SimDeviceOps.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace kelosim {

namespace {

const uint16_t kHttpsPort = 443;
// An automatic mapping moves each port by this much on the router.
const uint32_t kAutoPortShift = 30000;
const char kRouterAddress[] = "203.0.113.24";
const uint32_t kMappingInEffect = 3;

const std::vector<uint8_t>& KeptBlock(const SConfigContext& ctx, uint32_t getCommand) {
    return ctx.device->Block(*CSimConfigRegistry::FindRead(getCommand), 0, ctx);
}

constexpr uint32_t kNetAppAbilityType = 13;

// Whether the device's network-application document counts the time
// server's interval in hours: its NTP element names a unit other than
// minutes. A device without the document, or without the element, shows no
// interval at all.
bool CountsNtpHours(const SConfigContext& ctx) {
    if (ctx.device == nullptr) {
        return false;
    }
    for (const SAbilityDesc& ability : ctx.device->Desc().abilities) {
        if (ability.type != kNetAppAbilityType || ability.error != 0) {
            continue;
        }
        const std::string& text = ability.text;
        const size_t ntp = text.find("<NTP>");
        const size_t end = ntp == std::string::npos ? ntp : text.find("</NTP>", ntp);
        if (end == std::string::npos) {
            continue;
        }
        const std::string element = text.substr(ntp, end - ntp);
        const std::string open = "<intervalUnit>";
        const size_t unit = element.find(open);
        if (unit == std::string::npos) {
            continue;
        }
        const size_t from = unit + open.size();
        const size_t to = element.find('<', from);
        return element.substr(from, to == std::string::npos ? std::string::npos : to - from) != "minute";
    }
    return false;
}

}  // namespace

// A day between synchronisations, in the unit the device's document names.
void SimFillNtp(const SConfigContext& ctx, int32_t, uint8_t* block) {
    auto* ntp = reinterpret_cast<NET_DVR_NTPPARA*>(block);
    PutText(ntp->sNTPServer, 0, sizeof(ntp->sNTPServer), "time.example.net");
    ntp->wInterval = CountsNtpHours(ctx) ? 24 : 1440;
    ntp->wNtpPort = 123;
    ntp->cTimeDifferenceH = 8;
    ntp->byEnableNTP = 1;
}

void SimFillDdns(const SConfigContext&, int32_t, uint8_t* block) {
    auto* ddns = reinterpret_cast<NET_DVR_DDNSPARA_V30*>(block);
    NET_DVR_DDNS_SERVER& ipServer = ddns->struDDNS[0];
    PutText(ipServer.sServerName, 0, sizeof(ipServer.sServerName), "ddns.example.net");
    ipServer.wDDNSPort = 7070;
    // One account at each of the other services; No-IP is the one in use.
    struct Account {
        const char* server;
        const char* user;
        const char* domain;
        uint16_t port;
    };
    const Account accounts[] = {
        {"members.dyndns.example", "kelo-dyn", "lobby-dyn.example.org", 80},
        {"", "kelo-peanut", "", 6060},
        {"dynupdate.no-ip.example", "kelo-noip", "lobby.no-ip.example", 8245},
        {"tv.ddns.example", "", "lobby-tv", 7071},
    };
    for (int type = 1; type <= 4; ++type) {
        const Account& account = accounts[type - 1];
        NET_DVR_DDNS_SERVER& record = ddns->struDDNS[type];
        PutText(record.sServerName, 0, sizeof(record.sServerName), account.server);
        PutText(record.sUsername, 0, sizeof(record.sUsername), account.user);
        if (account.user[0] != '\0') {
            PutText(record.sPassword, 0, sizeof(record.sPassword), "Ddns2024");
        }
        PutText(record.sDomainName, 0, sizeof(record.sDomainName), account.domain);
        record.wDDNSPort = account.port;
    }
    ddns->enableDdns = 1;
    ddns->hostType = 3;
}

void SimFillEmail(const SConfigContext&, int32_t, uint8_t* block) {
    auto* mail = reinterpret_cast<NET_DVR_EMAILCFG_V30*>(block);
    PutText(mail->sAccount, 0, sizeof(mail->sAccount), "alarms");
    PutText(mail->sPassword, 0, sizeof(mail->sPassword), "Mail2024");
    PutText(mail->struSender.sName, 0, sizeof(mail->struSender.sName), "Recorder");
    PutText(mail->struSender.sAddress, 0, sizeof(mail->struSender.sAddress), "recorder@example.net");
    PutText(mail->sSmtpServer, 0, sizeof(mail->sSmtpServer), "smtp.example.net");
    PutText(mail->struReceiver[0].sName, 0, sizeof(mail->struReceiver[0].sName), "Control Room");
    PutText(mail->struReceiver[0].sAddress, 0, sizeof(mail->struReceiver[0].sAddress), "control@example.net");
    PutText(mail->struReceiver[1].sName, 0, sizeof(mail->struReceiver[1].sName), "Night Guard");
    PutText(mail->struReceiver[1].sAddress, 0, sizeof(mail->struReceiver[1].sAddress), "guard@example.net");
    mail->byAttachment = 1;
    mail->bySmtpServerVerify = 1;
    mail->byMailInterval = 1;
    mail->byEnableSSL = 0;
    mail->wSmtpPort = 587;
}

void SimFillIpFilter(const SConfigContext&, int32_t, uint8_t* block) {
    auto* filter = reinterpret_cast<NET_DVR_IPADDR_FILTERCFG*>(block);
    filter->filterEnabled = 0;
    filter->filterMode = 0;
    PutText(filter->addressList, 0, sizeof(filter->addressList), "192.0.2.201;192.0.2.202;");
}

void SimFillNat(const SConfigContext& ctx, int32_t, uint8_t* block) {
    auto* nat = reinterpret_cast<NET_DVR_NAT_CFG*>(block);
    nat->upnpEnabled = 1;
    nat->mappingWord = 1;
    nat->mappingType = 0;
    const std::string& name = ctx.device->Desc().name;
    PutText(nat->friendlyName, 0, sizeof(nat->friendlyName), name.empty() ? std::string("Recorder") : name);
    const uint16_t ports[] = {80, 8000, 554, kHttpsPort};
    NET_DVR_UPNP_PORT* mappings[] = {&nat->httpPort, &nat->serverPort, &nat->rtspPort, &nat->httpsPort};
    for (int i = 0; i < 4; ++i) {
        mappings[i]->mapEnabled = 1;
        mappings[i]->externalPort = ports[i];
    }
}

void SimOverlayUpnpState(const SConfigContext& ctx, int32_t, uint8_t* out) {
    std::memset(out, 0, sizeof(NET_DVR_UPNP_NAT_STATE));
    NET_DVR_NAT_CFG nat;
    std::memcpy(&nat, KeptBlock(ctx, 6111).data(), sizeof(nat));
    NET_DVR_NETCFG_V30 network;
    std::memcpy(&network, KeptBlock(ctx, 1000).data(), sizeof(network));
    NET_DVR_RTSPCFG rtsp;
    std::memcpy(&rtsp, KeptBlock(ctx, kSimRtspBlock).data(), sizeof(rtsp));
    const uint16_t internal[] = {network.httpPortNo, network.struEtherNet[0].devicePort, rtsp.rtspPortNo, kHttpsPort};
    const NET_DVR_UPNP_PORT* mappings[] = {&nat.httpPort, &nat.serverPort, &nat.rtspPort, &nat.httpsPort};
    auto* state = reinterpret_cast<NET_DVR_UPNP_NAT_STATE*>(out);
    for (int i = 0; i < 4; ++i) {
        NET_DVR_UPNP_PORT_STATE& entry = state->portState[i];
        entry.internalPort = internal[i];
        if (nat.upnpEnabled == 0 || mappings[i]->mapEnabled == 0) {
            continue;
        }
        entry.mapEnabled = 1;
        if (nat.mappingType == 1) {
            const uint32_t chosen = internal[i] + kAutoPortShift;
            entry.externalPort = static_cast<WORD>(chosen <= 65535 ? chosen : internal[i]);
        } else {
            entry.externalPort = mappings[i]->externalPort;
        }
        entry.state = kMappingInEffect;
        PutText(reinterpret_cast<uint8_t*>(entry.externalAddress.sIpV4), 0, sizeof(entry.externalAddress.sIpV4),
                kRouterAddress);
    }
}

void SimFillSocks(const SConfigContext&, int32_t, uint8_t* block) {
    auto* socks = reinterpret_cast<NET_DVR_SOCKS_CFG*>(block);
    socks->socksEnabled = 0;
    socks->version = 5;
    socks->proxyPort = 1080;
    PutText(socks->proxyAddress, 0, sizeof(socks->proxyAddress), "198.51.100.20");
    PutText(socks->localAddresses, 0, sizeof(socks->localAddresses), "192.0.2.0/255.255.255.0");
}

void SimFillGbtAccess(const SConfigContext&, int32_t, uint8_t* block) {
    auto* access = reinterpret_cast<NET_DVR_GBT28181_ACCESS_CFG*>(block);
    access->enable = 0;
    access->localSipPort = 5060;
    PutText(access->serverId, 0, sizeof(access->serverId), "34020000002000000001");
    PutText(access->serverDomain, 0, sizeof(access->serverDomain), "3402000000");
    PutText(access->serverAddress, 0, sizeof(access->serverAddress), "198.51.100.50");
    access->serverSipPort = 5060;
    PutText(access->sipUserName, 0, sizeof(access->sipUserName), "34020000001110000001");
    PutText(access->sipAuthId, 0, sizeof(access->sipAuthId), "34020000001110000001");
    PutText(access->sipAuthPassword, 0, sizeof(access->sipAuthPassword), "Sip#2024");
    access->registerValid = 3600;
    access->heartbeatInterval = 60;
    access->maxHeartbeatTimeOut = 3;
    access->streamType = 0;
}

namespace {

// Platform ids: the 10-digit domain, a 3-digit kind (131 camera, 134 alarm
// input) and a 7-digit number.
std::string GbtId(const char* kind, uint32_t number) {
    char id[32];
    std::snprintf(id, sizeof(id), "3402000000%s%07u", kind, static_cast<unsigned>(number % 10000000u));
    return id;
}

}  // namespace

std::string SimGbtChannelId(uint32_t channel) { return GbtId("131", channel); }

std::string SimGbtAlarmInId(uint32_t alarmIn) { return GbtId("134", alarmIn); }

void SimFillFtp(const SConfigContext&, int32_t server, uint8_t* block) {
    if (server != 0) {
        return;
    }
    auto* ftp = reinterpret_cast<NET_DVR_FTPCFG_V40*>(block);
    ftp->enable = 1;
    ftp->protocolType = 0;
    ftp->port = 21;
    ftp->addressType = 0;
    PutText(ftp->address, 0, 16, "198.51.100.30");
    PutText(ftp->userName, 0, sizeof(ftp->userName), "uploader");
    PutText(ftp->password, 0, sizeof(ftp->password), "Ftp2024");
    ftp->dirLevel = 1;
    ftp->topDirMode = 1;
    ftp->subDirMode = 1;
}

void SimFillSnmp(const SConfigContext&, int32_t, uint8_t* block) {
    auto* snmp = reinterpret_cast<NET_DVR_SNMPCFG_V30*>(block);
    snmp->enableV1 = 0;
    snmp->enableV2 = 1;
    snmp->enableV3 = 0;
    snmp->snmpPort = 161;
    PutText(snmp->readCommunity, 0, sizeof(snmp->readCommunity), "public");
    PutText(snmp->writeCommunity, 0, sizeof(snmp->writeCommunity), "private");
    PutText(snmp->trapHostAddress, 0, sizeof(snmp->trapHostAddress), "198.51.100.40");
    snmp->trapPort = 162;
    PutText(snmp->trapCommunity, 0, sizeof(snmp->trapCommunity), "traps");
    struct User {
        NET_DVR_SNMPV3_USER* user;
        const char* name;
        BYTE level;
    };
    const User users[] = {{&snmp->readWriteUser, "operator", 3}, {&snmp->readOnlyUser, "observer", 2}};
    for (const User& u : users) {
        PutText(u.user->userName, 0, sizeof(u.user->userName), u.name);
        u.user->securityLevel = u.level;
        u.user->authAlgorithm = 1;
        u.user->privAlgorithm = 1;
        PutText(u.user->authPassword, 0, sizeof(u.user->authPassword), "Auth2024");
        PutText(u.user->privPassword, 0, sizeof(u.user->privPassword), "Priv2024");
    }
}

void SimFillHttps(const SConfigContext&, int32_t, uint8_t* block) {
    auto* https = reinterpret_cast<NET_DVR_HTTPS_CFG*>(block);
    https->wHttpsPort = kHttpsPort;
    https->byEnable = 0;
}

void SimFillQos(const SConfigContext&, int32_t, uint8_t* block) {
    auto* qos = reinterpret_cast<NET_DVR_QOS_CFG*>(block);
    qos->byManageDscp = 48;
    qos->byAlarmDscp = 46;
    qos->byVideoDscp = 34;
    qos->byAudioDscp = 40;
    qos->byFlag = 1;
    qos->byEnable = 1;
}

namespace {

const char kSimFirstWpsPin[] = "1234567";

int SimWpsChecksum(const std::string& seven) {
    int accum = 0;
    for (size_t i = 0; i < 7; ++i) {
        const int digit = seven[i] - '0';
        accum += (i % 2 == 0) ? 3 * digit : digit;
    }
    return (10 - accum % 10) % 10;
}

std::string SimWithChecksum(const std::string& seven) { return seven + static_cast<char>('0' + SimWpsChecksum(seven)); }

}  // namespace

bool SimWpsPinValid(const std::string& pin) {
    if (pin.size() != 8 || pin.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    return pin[7] - '0' == SimWpsChecksum(pin.substr(0, 7));
}

std::string SimNextWpsPin(const std::string& pin) {
    unsigned long base = 0;
    if (pin.size() >= 7 && pin.substr(0, 7).find_first_not_of("0123456789") == std::string::npos) {
        base = std::stoul(pin.substr(0, 7));
    }
    base = (base * 7919UL + 104729UL) % 10000000UL;
    char seven[8];
    std::snprintf(seven, sizeof(seven), "%07lu", base);
    return SimWithChecksum(seven);
}

void SimFillWifi(const SConfigContext& ctx, int32_t, uint8_t* block) {
    auto* wifi = reinterpret_cast<NET_DVR_WIFI_CFG*>(block);
    PutText(wifi->sIpAddress, 0, sizeof(wifi->sIpAddress), "192.0.2.81");
    PutText(wifi->sIpMask, 0, sizeof(wifi->sIpMask), "255.255.255.0");
    PutText(wifi->sGatewayIpAddr, 0, sizeof(wifi->sGatewayIpAddr), "192.0.2.1");
    PutText(wifi->sFirstDns, 0, sizeof(wifi->sFirstDns), "192.0.2.53");
    PutText(wifi->sSecondDns, 0, sizeof(wifi->sSecondDns), "198.51.100.53");
    if (ctx.device != nullptr) {
        const auto& mac = ctx.device->Desc().mac;
        std::memcpy(wifi->byMACAddr, mac.data(), std::min(mac.size(), sizeof(wifi->byMACAddr)));
        // The wireless interface has an address of its own beside the wired one.
        wifi->byMACAddr[5] = static_cast<uint8_t>(wifi->byMACAddr[5] ^ 0x01);
    }
    wifi->dwEnableDhcp = 1;
    wifi->dwAutoDns = 1;
    PutText(wifi->sEssid, 0, sizeof(wifi->sEssid), "Kelo-Office");
    wifi->dwMode = 0;
    wifi->dwSecurity = 4;
    NET_DVR_WIFI_WPA_PSK_PARAM& psk = wifi->unSecurity.struWpaPsk;
    const std::string key = "Lobby-Wireless-2024";
    PutText(psk.sKeyInfo, 0, sizeof(psk.sKeyInfo), key);
    psk.dwKeyLength = static_cast<uint32_t>(key.size());
    psk.byEncryptType = 0;
}

void SimFillWps(const SConfigContext&, int32_t, uint8_t* block) {
    reinterpret_cast<NET_DVR_WPS_PARAM*>(block)->byEnableWps = 1;
}

void SimFillWpsPin(const SConfigContext&, int32_t, uint8_t* block) {
    auto* pin = reinterpret_cast<NET_DVR_PIN_PARAM*>(block);
    PutText(pin->sPIN, 0, sizeof(pin->sPIN), SimWithChecksum(kSimFirstWpsPin));
}

void SimFillApList(const SConfigContext&, int32_t, uint8_t* block) {
    auto* list = reinterpret_cast<NET_DVR_AP_INFO_LIST*>(block);
    struct SNetwork {
        const char* ssid;
        uint32_t mode;
        uint32_t security;
        uint32_t channel;
        uint32_t signal;
        uint32_t speed;
    };
    const SNetwork networks[] = {
        {"Kelo-Office", 0, 4, 6, 82, 144}, {"Kelo-Guest", 0, 0, 11, 64, 54}, {"Lobby-Legacy", 0, 1, 1, 47, 11},
        {"Warehouse-AP", 0, 2, 3, 38, 54}, {"Kelo-Corp", 0, 5, 36, 71, 300}, {"Site-Radius", 0, 3, 44, 29, 150},
        {"Camera-Mesh", 1, 0, 9, 22, 11},
    };
    list->dwCount = static_cast<uint32_t>(sizeof(networks) / sizeof(networks[0]));
    for (uint32_t i = 0; i < list->dwCount; ++i) {
        NET_DVR_AP_INFO& entry = list->struApInfo[i];
        PutText(entry.sSsid, 0, sizeof(entry.sSsid), networks[i].ssid);
        entry.dwMode = networks[i].mode;
        entry.dwSecurity = networks[i].security;
        entry.dwChannel = networks[i].channel;
        entry.dwSignalStrength = networks[i].signal;
        entry.dwSpeed = networks[i].speed;
    }
}

void SimFillRs232(const SConfigContext&, int32_t, uint8_t* block) {
    auto* serial = reinterpret_cast<NET_DVR_RS232CFG_V30*>(block);
    for (NET_DVR_SINGLE_RS232& port : serial->struRs232) {
        port.dwBaudRate = 9;
        port.byDataBit = 3;
        port.byStopBit = 0;
        port.byParity = 0;
        port.byFlowcontrol = 0;
        port.dwWorkMode = 1;
    }
}

void SimFillZoneAndDst(const SConfigContext&, int32_t, uint8_t* block) {
    auto* dst = reinterpret_cast<NET_DVR_ZONEANDDST*>(block);
    dst->dwEnableDST = 1;
    dst->byDSTBias = 60;
    dst->struBeginPoint = NET_DVR_TIMEPOINT{2, 4, 0, 2, 0};
    dst->struEndPoint = NET_DVR_TIMEPOINT{9, 4, 0, 3, 0};
}

void SimFillDevServer(const SConfigContext&, int32_t, uint8_t* block) {
    auto* services = reinterpret_cast<NET_DVR_DEVSERVER_CFG*>(block);
    services->byIrLampServer = 1;
    services->byTelnetServer = 0;
    services->byABFServer = 1;
}

}  // namespace kelosim

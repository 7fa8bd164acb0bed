#include "network/CNetworkCfgRules.h"

#include <algorithm>
#include <bitset>
#include <cstring>

#include <QCoreApplication>

#include "DeviceConfigRules.h"
#include "DeviceTypePredicates.h"
#include "Public/AddressValidate.h"
#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"
#include "YKConfigInputCheck.h"
#include "YKConfigPageHelper.h"

namespace YKConfig {

namespace {

QString AdvanceText(const char* text) { return QCoreApplication::translate("YKConfig::CNetAdvanceSettings", text); }

bool BadIpv4(const QString& text) { return !text.isEmpty() && !ParseTavIPv4(text); }

bool BadIpv6(const QString& text, bool ipv6) {
    return !text.isEmpty() && ipv6 && text != QLatin1String("::") && !ParseIpv6(text);
}

// Addresses are ASCII once checked; the helper still never writes past the
// field.
template <size_t N>
void StoreAddressText(char (&field)[N], const QString& text) {
    StoreDeviceField(field, text.toUtf8());
}

QString PppoeText(const char* text) { return QCoreApplication::translate("YKConfig::CPPPOESettings", text); }

QString GeneralText(const char* text) { return QCoreApplication::translate("YKConfig::CNetWorkGeneral", text); }

const struct {
    int code;
    const char* text;
    const char* tokens[2];
} kNicTypes[] = {
    {1, QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral", "10M Half-Dup"), {"10Mbase-T", nullptr}},
    {2, QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral", "10M Full-Dup"), {"10MBase-T-full", nullptr}},
    {3, QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral", "100M Half-Dup"), {"100MBase-TX", nullptr}},
    {4, QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral", "100M Full-Dup"), {"100M-full", nullptr}},
    {5,
     QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral", "10M/100M/1000M Auto"),
     {"10M/100M/1000M-adapt", "10M/100M/1000M-ad"}},
    {6, QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral", "1000M Full-Dup"), {"1000M-full", nullptr}},
};

// A number typed into an edit; a text that is not a decimal number is 0.
long long Number(const QString& text) {
    bool ok = false;
    const long long value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

WORD Port(const QString& text) {
    bool ok = false;
    const ushort value = text.trimmed().toUShort(&ok);
    return ok ? value : 0;
}

bool InPortRange(const QString& text) {
    const long long port = Number(text);
    return port >= 1 && port <= 65535;
}

}  // namespace

int CNetworkCfgRules::NicTypeOfToken(const std::string& token) {
    for (const auto& type : kNicTypes) {
        for (const char* known : type.tokens) {
            if (known != nullptr && token == known) {
                return type.code;
            }
        }
    }
    return 0;
}

QString CNetworkCfgRules::NicTypeText(int code) {
    for (const auto& type : kNicTypes) {
        if (type.code == code) {
            return GeneralText(type.text);
        }
    }
    return QString();
}

std::vector<SNetChoice> CNetworkCfgRules::NicTypeItems(const std::vector<std::string>& tokens) {
    std::vector<SNetChoice> items;
    for (const std::string& token : tokens) {
        if (const int code = NicTypeOfToken(token)) {
            items.push_back({NicTypeText(code), code});
        }
    }
    return items;
}

std::vector<SNetChoice> CNetworkCfgRules::AllNicTypeItems() {
    std::vector<SNetChoice> items;
    for (const auto& type : kNicTypes) {
        items.push_back({GeneralText(type.text), type.code});
    }
    return items;
}

std::vector<SNetChoice> CNetworkCfgRules::WorkModeItems(const std::vector<int>& codes) {
    // The device's codes and the page's modes are numbered differently.
    const struct {
        int code;
        int mode;
        const char* text;
    } modes[] = {
        {2, 0, QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral", "NetWork Fault Tolerant")},
        {3, 1, QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral", "Load Balancing")},
        {0, 2, QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral", "Multiple Settings")},
        {1, 3, QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral", "internal and external network")},
    };
    std::vector<SNetChoice> items;
    for (const auto& mode : modes) {
        const bool listed = std::find(codes.begin(), codes.end(), mode.code) != codes.end();
        if (codes.empty() ? mode.mode != 3 : listed) {
            items.push_back({GeneralText(mode.text), mode.mode});
        }
    }
    return items;
}

std::vector<SNetChoice> CNetworkCfgRules::Ipv6ModeItems(const std::vector<std::string>& tokens) {
    std::vector<SNetChoice> items;
    for (const std::string& token : tokens) {
        if (token == "routerAdvertisement") {
            items.push_back({GeneralText(QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral", "Router Advertisement")), 0});
        } else if (token == "DHCP") {
            items.push_back({GeneralText(QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral", "DHCP")), 2});
        } else if (token == "manual") {
            items.push_back({GeneralText(QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral", "Manual")), 1});
        }
    }
    return items;
}

int CNetworkCfgRules::UsableNicCount(int nicCount) {
    return std::max(0, std::min(nicCount, static_cast<int>(NET_DVR_MAX_NETCFG_MULTI_NICS)));
}

std::vector<SNetChoice> CNetworkCfgRules::NicItems(int workMode, int nicCount) {
    std::vector<SNetChoice> items;
    if (workMode == 3) {
        items.push_back({GeneralText(QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral", "Internal")), 0});
        items.push_back({GeneralText(QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral", "External")), 1});
        return items;
    }
    for (int i = 0; i < UsableNicCount(nicCount); ++i) {
        items.push_back({GeneralText(QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral", "NIC %1")).arg(i + 1), i});
    }
    return items;
}

int CNetworkCfgRules::SubnetPrefixLength(const QString& mask) {
    int ones = 0;
    for (const QString& group : mask.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const uint value = group.toUInt(&ok, 16);
        if (ok) {
            ones += static_cast<int>(std::bitset<32>(value).count());
        }
    }
    return ones;
}

QString CNetworkCfgRules::IPv6Mask(int length) {
    length = std::max(0, std::min(length, 128));
    QStringList groups;
    for (int i = 0; i < length / 16; ++i) {
        groups << QStringLiteral("ffff");
    }
    if (length % 16 != 0) {
        const uint bits = (0xFFFFu << (16 - length % 16)) & 0xFFFFu;
        groups << QString::number(bits, 16);
    }
    while (groups.size() < 8) {
        groups << QStringLiteral("0");
    }
    return groups.join(QLatin1Char(':'));
}

bool CNetworkCfgRules::DhcpShown(int deviceType, BYTE dhcp) {
    return deviceType != 200 && deviceType != 203 && dhcp != 0xFF;
}

QString CNetworkCfgRules::MulticastText(const NET_DVR_IPADDR& multicast) {
    const QString ipv6 = DeviceFieldText(multicast.sIpV6, true);
    if (ipv6 != QLatin1String("::") && ParseIpv6Multicast(ipv6)) {
        return ipv6;
    }
    return DeviceFieldText(multicast.sIpV4, true);
}

bool CNetworkCfgRules::SingleNicForm(unsigned interfaceNum, int nicCount) { return interfaceNum < 2 || nicCount < 2; }

int CNetworkCfgRules::LoadedWorkMode(const NET_DVR_NETWORK_BONDING& bond, const NET_DVR_NETCFG_MULTI& multi) {
    if (bond.bondingEnabled != 0) {
        return bond.bondValid == 1 ? bond.bondMode : -1;
    }
    return multi.innerOuter != 0 ? 3 : 2;
}

QString CNetworkCfgRules::MacText(const BYTE (&mac)[6]) {
    return QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

SNetGeneralRefusal CNetworkCfgRules::CheckGeneral(const SNetGeneralForm& form, const SNetGeneralLimits& limits) {
    const auto refuse = [](ENetGeneralField field, const QString& message) {
        return SNetGeneralRefusal{field, message};
    };
    const bool raOrNone = form.ipv6Mode == 0;

    const QString ipv4 = form.ipv4.trimmed();
    if (ipv4.isEmpty()) {
        return refuse(ENetGeneralField::Ipv4,
                      GeneralText(QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral", "IP address cannot be Empty.")));
    }
    const bool ipDeviceAny = ipv4 == QLatin1String("0.0.0.0") && IsIPDevice(limits.deviceType);
    if (!(ParseIp4(ipv4) && IsAvailableIpv4(ipv4)) && !ipDeviceAny) {
        return refuse(ENetGeneralField::Ipv4,
                      GeneralText(QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral", "IP address is not correct.")));
    }
    const QString ipv6 = form.ipv6.trimmed();
    if (form.ipv6Shown && limits.ipv6Support && !ParseIpv6(ipv6) && ipv6 != QLatin1String("::") &&
        !(ipv6.isEmpty() && raOrNone)) {
        return refuse(ENetGeneralField::Ipv6,
                      GeneralText(QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral", "IP address is not correct.")));
    }
    const long long devicePort = Number(form.devicePort);
    if (devicePort < 2000 || devicePort > 65535) {
        return refuse(ENetGeneralField::DevicePort, GetDevicePortTooltipString());
    }
    const QString mask = form.mask.trimmed();
    if (mask.isEmpty()) {
        return refuse(ENetGeneralField::Mask, GeneralText(QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral",
                                                                            "Subnet mask address cannot be empty.")));
    }
    if (!IsNetMask(mask)) {
        return refuse(ENetGeneralField::Mask, GeneralText(QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral",
                                                                            "Subnet mask address is not correct.")));
    }
    const QString gateway = form.gateway.trimmed();
    if (gateway != QLatin1String("0.0.0.0")) {
        if (gateway.isEmpty()) {
            return refuse(
                ENetGeneralField::Gateway,
                GeneralText(QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral", "Default gateway cannot be empty.")));
        }
        if (!IsAvailableIpv4(gateway)) {
            return refuse(ENetGeneralField::Gateway, GeneralText(QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral",
                                                                                   "Default gateway is not correct.")));
        }
    }
    const QString gatewayIpv6 = form.gatewayIpv6.trimmed();
    if (form.gatewayIpv6Shown && !ParseIpv6(gatewayIpv6) && !(gatewayIpv6.isEmpty() && raOrNone)) {
        return refuse(ENetGeneralField::GatewayIpv6,
                      GeneralText(QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral", "Default gateway is not correct.")));
    }
    const long long mtu = Number(form.mtu);
    if (form.mtuShown && (mtu < limits.mtuMin || mtu > limits.mtuMax)) {
        return refuse(ENetGeneralField::Mtu,
                      GeneralText(QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral", "MTU ranges from %1 to %2."))
                          .arg(limits.mtuMin)
                          .arg(limits.mtuMax));
    }
    const QString multicast = form.multicast.trimmed();
    const bool multicastOk = multicast.isEmpty() || multicast == QLatin1String("0.0.0.0") ||
                             multicast == QLatin1String("::") || IsMulticast(multicast) ||
                             (limits.ipv6Multicast && ParseIpv6Multicast(multicast));
    if (!multicastOk) {
        return refuse(ENetGeneralField::Multicast,
                      GeneralText(QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral", "Multicast address is not correct.")));
    }
    if (form.httpShown && !InPortRange(form.httpPort)) {
        return refuse(ENetGeneralField::HttpPort,
                      GeneralText(QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral", "Http port range is 1-65535.")));
    }
    if (form.rtspShown && !InPortRange(form.rtspPort)) {
        return refuse(ENetGeneralField::RtspPort,
                      GeneralText(QT_TRANSLATE_NOOP("YKConfig::CNetWorkGeneral", "Rtsp port ranges from 1 to 65535.")));
    }
    return {};
}

void CNetworkCfgRules::StoreMulticast(const QString& text, NET_DVR_IPADDR& multicast) {
    const QString trimmed = text.trimmed();
    if (ParseIpv6Multicast(trimmed)) {
        StoreAddressText(multicast.sIpV6, trimmed);
        StoreAddressText(multicast.sIpV4, QStringLiteral("0.0.0.0"));
        return;
    }
    StoreAddressText(multicast.sIpV4, trimmed);
    if (multicast.sIpV6[0] != 0) {
        StoreAddressText(multicast.sIpV6, QStringLiteral("::"));
    }
}

bool CNetworkCfgRules::StoreNetwork(const SNetGeneralForm& form, bool ipv6Support, bool nic1Fields,
                                    NET_DVR_NETCFG_V30& record, bool* maskRefused) {
    NET_DVR_NETCFG_V30 out = record;
    NET_DVR_ETHERNET_V30& nic1 = out.struEtherNet[0];
    bool ipChanged = false;
    if (maskRefused != nullptr) {
        *maskRefused = false;
    }
    nic1.dwNetInterface = static_cast<DWORD>(form.nicType);
    if (nic1Fields) {
        const QString ipv4 = form.ipv4.trimmed();
        ipChanged = ipv4 != DeviceFieldText(nic1.address.sIpV4, true);
        StoreAddressText(nic1.address.sIpV4, ipv4);
        if (ipv6Support && form.ipv6Shown) {
            StoreAddressText(nic1.address.sIpV6, form.ipv6.trimmed());
        }
        if (out.dhcp != 0xFF) {
            out.dhcp = form.dhcp ? 1 : 0;
        }
        const QString mask = form.mask.trimmed();
        if (!IsNetMask(mask)) {
            if (maskRefused != nullptr) {
                *maskRefused = true;
            }
            return false;
        }
        StoreAddressText(nic1.mask.sIpV4, mask);
        StoreAddressText(out.gateway.sIpV4, form.gateway.trimmed());
        if (ipv6Support) {
            StoreAddressText(out.gateway.sIpV6, form.gatewayIpv6.trimmed());
        }
    }
    if (form.ipv6ModeShown) {
        out.ipv6AddrMode = static_cast<BYTE>(form.ipv6Mode);
        if (form.ipv6Mode == 1 && form.prefixShown) {
            StoreAddressText(nic1.address.sIpV6, form.ipv6.trimmed());
            const QString stored = QString::number(SubnetPrefixLength(DeviceFieldText(nic1.mask.sIpV6, true)));
            if (form.prefixLength.trimmed() != stored) {
                StoreAddressText(nic1.mask.sIpV6, IPv6Mask(static_cast<int>(Number(form.prefixLength))));
            }
        }
    }
    nic1.devicePort = Port(form.devicePort);
    StoreMulticast(form.multicast, out.multicastAddress);
    // A device without an HTTP port row keeps its 0.
    if (form.httpShown) {
        out.httpPortNo = Port(form.httpPort);
    }
    nic1.mtuSize = Port(form.mtu);
    record = out;
    return ipChanged;
}

void CNetworkCfgRules::StoreRtsp(const SNetGeneralForm& form, NET_DVR_RTSPCFG& record) {
    record.rtspPortNo = Port(form.rtspPort);
}

void CNetworkCfgRules::StoreBonding(const SNetGeneralForm& form, int workMode, bool ipv6Support,
                                    NET_DVR_NETWORK_BONDING& record) {
    if (workMode == 2 || workMode == 3) {
        record.bondingEnabled = 0;
        record.bondCount = 1;
        return;
    }
    if (workMode != 0 && workMode != 1) {
        return;
    }
    record.bondMode = static_cast<BYTE>(workMode);
    record.bondingEnabled = 1;
    record.bondCount = 1;
    record.bondDhcp = form.dhcp ? 1 : 0;
    if (workMode == 0) {
        record.primaryNic = static_cast<BYTE>(form.mainNic);
    }
    record.bondDevicePort = Port(form.devicePort);
    StoreAddressText(record.bondIpv4, form.ipv4.trimmed());
    if (ipv6Support) {
        StoreAddressText(record.bondIpv6, form.ipv6.trimmed());
    }
    StoreAddressText(record.bondMask, form.mask.trimmed());
    StoreAddressText(record.bondGateway, form.gateway.trimmed());
    if (ipv6Support) {
        StoreAddressText(record.bondGatewayIpv6, form.gatewayIpv6.trimmed());
    }
    record.bondMtu = Port(form.mtu);
}

void CNetworkCfgRules::StoreNic(const SNetGeneralForm& form, bool ipv6Support, NET_DVR_NETCFG_MULTI_NIC& nic) {
    nic.nicDhcp = form.dhcp ? 1 : 0;
    StoreAddressText(nic.nicIpv4, form.ipv4.trimmed());
    if (ipv6Support) {
        StoreAddressText(nic.nicIpv6, form.ipv6.trimmed());
    }
    nic.nicType = static_cast<DWORD>(form.nicType);
    StoreAddressText(nic.nicMask, form.mask.trimmed());
    StoreAddressText(nic.nicGateway, form.gateway.trimmed());
    // The panel shows the NIC's IPv6 gateway, so it keeps what was typed.
    if (ipv6Support && form.gatewayIpv6Shown) {
        StoreAddressText(nic.nicGatewayIpv6, form.gatewayIpv6.trimmed());
    }
    nic.nicMtu = Port(form.mtu);
}

void CNetworkCfgRules::StoreMulti(const SNetGeneralForm& form, int workMode, const NET_DVR_NETCFG_MULTI& edited,
                                  const NET_DVR_NETCFG_V30& network, NET_DVR_NETCFG_MULTI& record) {
    record.defaultRoute = static_cast<BYTE>(form.defaultRoute);
    record.multiDevicePort = Port(form.devicePort);
    record.multiHttpPort = Port(form.httpPort);
    record.innerOuter = workMode == 3 ? 1 : 0;
    StoreMulticast(form.multicast, record.multiMulticastAddress);
    std::memcpy(record.nic, edited.nic, sizeof(record.nic));
    record.nic[0].nicDns1 = network.dnsServer1;
    record.nic[0].nicDns2 = network.dnsServer2;
    record.multiAlarmHostAddress = network.alarmHostAddress;
    record.multiAlarmHostPort = network.alarmHostPort;
}

SNetChanges CNetworkCfgRules::Changes(const NET_DVR_NETCFG_V30& working, const NET_DVR_NETCFG_V30& device,
                                      const NET_DVR_NETCFG_MULTI& multiWorking,
                                      const NET_DVR_NETCFG_MULTI& multiDevice) {
    SNetChanges changes;
    changes.nicType = NetworkItemChanged(working, device, kNetItemInterface) != 0;
    changes.httpPort = NetworkItemChanged(working, device, kNetItemHttpPort) != 0;
    changes.addresses = NetworkItemChanged(working, device, kNetItemAddresses) != 0;
    changes.devicePort = NetworkItemChanged(working, device, kNetItemServicePort) != 0;
    changes.pppoe = NetworkItemChanged(working, device, kNetItemPppoe) != 0;
    changes.multicast = NetworkItemChanged(working, device, kNetItemMulticast) != 0;
    changes.dhcp = NetworkItemChanged(working, device, kNetItemDhcp) != 0;
    changes.multiPppoe = NetworkMultiNeedsReboot(multiWorking, multiDevice, 0) != 0;
    return changes;
}

bool CNetworkCfgRules::NetworkNeedsReboot(const SNetChanges& changes, const KELO_CORE_NS::NeedReboot& flags,
                                          int deviceType) {
    if (deviceType >= 200 && deviceType <= 202) {
        return true;
    }
    const bool keepsLink = IsDeviceTypeQR4712(deviceType);
    const bool keepsAddresses = keepsLink || deviceType == kRebootExType || IsDecoderDevice(deviceType);
    return (changes.nicType && !keepsLink) || (changes.httpPort && flags.HttpPortChange) ||
           (changes.addresses && !keepsAddresses) || (changes.devicePort && flags.NetPortChange) ||
           (changes.pppoe && flags.PPPoEChange) || (changes.multiPppoe && flags.PPPoEChange) ||
           (changes.multicast && flags.NetMultiCastIPChange) || (changes.dhcp && flags.DhcpEnableChange);
}

bool CNetworkCfgRules::WorkModeNeedsReboot(int from, int to) {
    if (from < 0 || from == to) {
        return false;
    }
    if (to == 0 || to == 1) {
        return true;
    }
    if (to == 2 || to == 3) {
        return from != 3 && to != 3;
    }
    return false;
}

QStringList CNetworkCfgRules::DistinctTexts(const QStringList& texts) {
    QStringList distinct;
    for (const QString& text : texts) {
        if (!distinct.contains(text)) {
            distinct << text;
        }
    }
    return distinct;
}

SNetAdvanceRecords CNetworkCfgRules::AdvanceRecords(const NET_DVR_NETCFG_V30& record) {
    SNetAdvanceRecords records;
    records.dnsServer1 = record.dnsServer1;
    records.dnsServer2 = record.dnsServer2;
    records.alarmHost = record.alarmHostAddress;
    records.alarmHostPort = record.alarmHostPort;
    return records;
}

SNetAdvanceForm CNetworkCfgRules::AdvanceForm(const SNetAdvanceRecords& records, bool ipv6) {
    SNetAdvanceForm form;
    form.dns1 = DeviceFieldText(records.dnsServer1.sIpV4, true);
    form.dns2 = DeviceFieldText(records.dnsServer2.sIpV4, true);
    form.alarmHost = DeviceFieldText(records.alarmHost.sIpV4, true);
    if (ipv6) {
        form.dns1Ipv6 = DeviceFieldText(records.dnsServer1.sIpV6, true);
        form.dns2Ipv6 = DeviceFieldText(records.dnsServer2.sIpV6, true);
        form.alarmHostIpv6 = DeviceFieldText(records.alarmHost.sIpV6, true);
    }
    form.alarmHostPort = QString::number(records.alarmHostPort);
    return form;
}

bool CNetworkCfgRules::AdvanceDnsEditable(const NET_DVR_NETCFG_V30& record, int deviceType) {
    return record.pppoe.pppoeEnabled != 1 && deviceType != kNoDnsEditDeviceType;
}

SNetAdvanceRefusal CNetworkCfgRules::CheckAdvance(const SNetAdvanceForm& form, bool ipv6) {
    const struct {
        QString text;
        bool v6;
        ENetAdvanceField field;
        const char* message;
        // clang-format off
    } checks[] = {
        {form.dns1.trimmed(), false, ENetAdvanceField::Dns1, QT_TRANSLATE_NOOP("YKConfig::CNetAdvanceSettings", "DNS server1 address is not correct.")},
        {form.dns1Ipv6.trimmed(), true, ENetAdvanceField::Dns1Ipv6, QT_TRANSLATE_NOOP("YKConfig::CNetAdvanceSettings", "DNS server1 address is not correct.")},
        {form.dns2.trimmed(), false, ENetAdvanceField::Dns2, QT_TRANSLATE_NOOP("YKConfig::CNetAdvanceSettings", "DNS Server2 Address is not correct.")},
        {form.dns2Ipv6.trimmed(), true, ENetAdvanceField::Dns2Ipv6, QT_TRANSLATE_NOOP("YKConfig::CNetAdvanceSettings", "DNS server2 address is not correct.")},
        {form.alarmHost.trimmed(), false, ENetAdvanceField::AlarmHost, QT_TRANSLATE_NOOP("YKConfig::CNetAdvanceSettings", "Alarm host IP address is not correct.")},
        {form.alarmHostIpv6.trimmed(), true, ENetAdvanceField::AlarmHostIpv6, QT_TRANSLATE_NOOP("YKConfig::CNetAdvanceSettings", "Alarm host IP address is not correct.")},
    };
    // clang-format on
    for (const auto& check : checks) {
        if (check.v6 ? BadIpv6(check.text, ipv6) : BadIpv4(check.text)) {
            return {check.field, AdvanceText(check.message)};
        }
    }
    return {};
}

void CNetworkCfgRules::StoreAdvance(const SNetAdvanceForm& form, bool ipv6, SNetAdvanceRecords& records) {
    StoreAddressText(records.dnsServer1.sIpV4, form.dns1.trimmed());
    StoreAddressText(records.dnsServer2.sIpV4, form.dns2.trimmed());
    StoreAddressText(records.alarmHost.sIpV4, form.alarmHost.trimmed());
    if (ipv6) {
        StoreAddressText(records.dnsServer1.sIpV6, form.dns1Ipv6.trimmed());
        StoreAddressText(records.dnsServer2.sIpV6, form.dns2Ipv6.trimmed());
        StoreAddressText(records.alarmHost.sIpV6, form.alarmHostIpv6.trimmed());
    }
    bool ok = false;
    const ushort port = form.alarmHostPort.trimmed().toUShort(&ok);
    records.alarmHostPort = ok ? port : 0;
}

void CNetworkCfgRules::MergeAdvance(const SNetAdvanceRecords& records, NET_DVR_NETCFG_V30& record) {
    record.dnsServer1 = records.dnsServer1;
    record.dnsServer2 = records.dnsServer2;
    record.alarmHostAddress = records.alarmHost;
    record.alarmHostPort = records.alarmHostPort;
}

// ---- the PPPoE page ----

static_assert(sizeof(NET_DVR_PPPOECFG::sPPPoEUser) == CNetworkCfgRules::kPppoeUserBytes, "PPPoE user field");
static_assert(sizeof(NET_DVR_PPPOECFG::sPPPoEPassword) == CNetworkCfgRules::kPppoePasswordBytes,
              "PPPoE password field");

SPppoeForm CNetworkCfgRules::PppoeForm(const NET_DVR_PPPOECFG& block) {
    SPppoeForm form;
    form.enabled = block.pppoeEnabled != 0;
    form.userName = DeviceFieldText(block.sPPPoEUser, true);
    form.password = DeviceFieldText(block.sPPPoEPassword, true);
    form.confirm = form.password;
    return form;
}

QString CNetworkCfgRules::PppoeAddress(const NET_DVR_PPPOECFG& block) {
    return DeviceFieldText(block.struPPPoEIP.sIpV4, true);
}

int CNetworkCfgRules::PppoeOffered(BYTE dhcp, int dhcpAndPppoe) {
    switch (dhcp) {
        case 0:
        case 0xFF:
            return 1;
        case 1:
            return dhcpAndPppoe != 0 ? 1 : 0;
        default:
            return -1;
    }
}

SPppoeRefusal CNetworkCfgRules::CheckPppoe(const SPppoeForm& form) {
    if (!form.enabled) {
        return {};
    }
    const QString password = form.password.trimmed();
    const QString confirm = form.confirm.trimmed();
    if (form.userName.trimmed().isEmpty()) {
        return {EPppoeField::UserName,
                PppoeText(QT_TRANSLATE_NOOP("YKConfig::CPPPOESettings", "User name cannot be empty."))};
    }
    if (password.isEmpty()) {
        return {EPppoeField::Password,
                PppoeText(QT_TRANSLATE_NOOP("YKConfig::CPPPOESettings", "Password cannot be empty."))};
    }
    if (confirm.isEmpty()) {
        return {EPppoeField::Confirm,
                PppoeText(QT_TRANSLATE_NOOP("YKConfig::CPPPOESettings", "Password cannot be empty."))};
    }
    if (password != confirm) {
        return {EPppoeField::Confirm,
                PppoeText(QT_TRANSLATE_NOOP("YKConfig::CPPPOESettings", "The password you typed do not match."))};
    }
    // A character the device code page lacks would be stored as "?": an
    // account the provider refuses, the device then offline without a word.
    if (!CanEncodeText(form.userName.trimmed(), true)) {
        return {EPppoeField::UserName,
                PppoeText(QT_TRANSLATE_NOOP("YKConfig::CPPPOESettings",
                                            "The user name contains characters the device cannot store."))};
    }
    if (!CanEncodeText(password, true)) {
        return {EPppoeField::Password,
                PppoeText(QT_TRANSLATE_NOOP("YKConfig::CPPPOESettings",
                                            "The password contains characters the device cannot store."))};
    }
    return {};
}

void CNetworkCfgRules::StorePppoe(const SPppoeForm& form, NET_DVR_PPPOECFG& block) {
    block.pppoeEnabled = form.enabled ? 1 : 0;
    StoreDeviceField(block.sPPPoEUser, form.userName.trimmed(), true);
    StoreDeviceField(block.sPPPoEPassword, form.password.trimmed(), true);
}

void CNetworkCfgRules::StorePppoe(const SPppoeForm& form, const SPppoeForm& shown, NET_DVR_PPPOECFG& block) {
    NET_DVR_PPPOECFG edited = block;
    StorePppoe(form, edited);
    if (form.enabled != shown.enabled) {
        block.pppoeEnabled = edited.pppoeEnabled;
    }
    if (form.userName != shown.userName) {
        std::memcpy(block.sPPPoEUser, edited.sPPPoEUser, sizeof(block.sPPPoEUser));
    }
    if (form.password != shown.password) {
        std::memcpy(block.sPPPoEPassword, edited.sPPPoEPassword, sizeof(block.sPPPoEPassword));
    }
}

void CNetworkCfgRules::MergePppoe(const NET_DVR_PPPOECFG& block, NET_DVR_NETCFG_V30& record) {
    record.pppoe.pppoeEnabled = block.pppoeEnabled;
    std::memcpy(record.pppoe.sPPPoEUser, block.sPPPoEUser, sizeof(record.pppoe.sPPPoEUser));
    std::memcpy(record.pppoe.sPPPoEPassword, block.sPPPoEPassword, sizeof(record.pppoe.sPPPoEPassword));
}

}  // namespace YKConfig

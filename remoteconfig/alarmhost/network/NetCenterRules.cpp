#include "network/NetCenterRules.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>

#include "alarmhost/AlarmNetParameter.h"
#include "Public/DeviceFieldText.h"
#include "YKConfigInputCheck.h"
#include "common/AlarmHostPageHelper.h"

namespace YKConfig {

// clang-format off
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMHOST_NETCFG) == 1060, "the network centre setting is 1060 bytes");
NET_DVR_LAYOUT(NetCenterRules::kFirstCentre + NetCenterRules::kCentres * NetCenterRules::kCentreBytes == NetCenterRules::kReserved, "the reserved bytes follow centre 4 at 1028");
NET_DVR_LAYOUT(NetCenterRules::kReserved + NetCenterRules::kReservedBytes == sizeof(NET_DVR_ALARMHOST_NETCFG), "32 reserved bytes end the record");
NET_DVR_LAYOUT(NetCenterRules::kAddress + NetCenterRules::kAddressBytes <= NetCenterRules::kPort, "the address at 4 ends before the port");
NET_DVR_LAYOUT(NetCenterRules::kPort == 148 && NetCenterRules::kProtocol == 216 && NetCenterRules::kAccount == 217, "port at 148, protocol at 216, account at 217");
NET_DVR_LAYOUT(NetCenterRules::kAccount + NetCenterRules::kAccountBytes <= NetCenterRules::kCentreBytes, "the account lies inside its centre");
// clang-format on

namespace {

constexpr int kNetPortMax = 65535;

const char* const kNetContext = "YKConfig::CNetCenter";

uint8_t* NetCentreAt(NET_DVR_ALARMHOST_NETCFG& record, int centre) {
    return reinterpret_cast<uint8_t*>(&record) + NetCenterRules::kFirstCentre +
           static_cast<size_t>(centre) * NetCenterRules::kCentreBytes;
}

const uint8_t* NetCentreAt(const NET_DVR_ALARMHOST_NETCFG& record, int centre) {
    return reinterpret_cast<const uint8_t*>(&record) + NetCenterRules::kFirstCentre +
           static_cast<size_t>(centre) * NetCenterRules::kCentreBytes;
}

bool IsNetCentre(int centre) { return centre >= 0 && static_cast<size_t>(centre) < NetCenterRules::kCentres; }

}  // namespace

int NetCenterRules::CentreCount(int offered) { return std::clamp(offered, 0, static_cast<int>(kCentres)); }

std::vector<SNetCentreOption> NetCenterRules::Protocols(const std::vector<std::string>& tokens) {
    std::vector<SNetCentreOption> options;
    for (const std::string& token : tokens) {
        if (token == "private") {
            options.push_back({QStringLiteral("TAV"), 1});
        } else if (token == "NAL2300") {
            options.push_back({QStringLiteral("NAL2300"), 2});
        }
    }
    return options;
}

SNetAccountRule NetCenterRules::AccountRule(const AlarmNetParameter& parameter) {
    SNetAccountRule rule;
    rule.minLength = static_cast<int>(parameter.deviceIDLength.m_nMin);
    rule.maxLength = static_cast<int>(parameter.deviceIDLength.m_nMax);
    rule.pattern = BuildInputRegxStr(parameter.deviceID.m_options, rule.minLength, rule.maxLength);
    rule.hint = BuildInputToolTipStr(parameter.deviceID.m_options, rule.minLength, rule.maxLength);
    return rule;
}

SNetCentreForm NetCenterRules::View(const NET_DVR_ALARMHOST_NETCFG& record, int centre) {
    SNetCentreForm form;
    if (!IsNetCentre(centre)) {
        return form;
    }
    const uint8_t* bytes = NetCentreAt(record, centre);
    form.address = DeviceFieldBytesText(bytes + kAddress, kAddressBytes, false);
    uint16_t port = 0;
    std::memcpy(&port, bytes + kPort, sizeof(port));
    form.port = QString::number(port);
    form.protocol = bytes[kProtocol];
    form.account = DeviceFieldBytesText(bytes + kAccount, kAccountBytes, false);
    return form;
}

SNetCentreCheck NetCenterRules::Check(const SNetCentreForm& form, const SNetAccountRule& account) {
    if (!ParseTavIPv4(form.address.trimmed())) {
        return {ENetCentreField::Address, AddressHint()};
    }
    const QString port = form.port.trimmed();
    bool ok = false;
    const uint value = port.toUInt(&ok);
    if (port.isEmpty() || !ok || value > static_cast<uint>(kNetPortMax)) {
        return {ENetCentreField::Port, PortHint()};
    }
    const int length = form.account.length();
    if (length < account.minLength || length > account.maxLength) {
        return {ENetCentreField::Account, account.hint};
    }
    return {};
}

void NetCenterRules::Store(const SNetCentreForm& form, NET_DVR_ALARMHOST_NETCFG& record, int centre) {
    if (!IsNetCentre(centre)) {
        return;
    }
    uint8_t* bytes = NetCentreAt(record, centre);
    // The check trims, so a blank around the address would otherwise reach
    // the panel; the last byte stays the terminator.
    std::memset(bytes + kAddress, 0, kAddressBytes);
    StoreDeviceFieldBytes(bytes + kAddress, kAddressBytes - 1, form.address.trimmed(), false);
    const uint16_t port = static_cast<uint16_t>(form.port.trimmed().toUInt());
    std::memcpy(bytes + kPort, &port, sizeof(port));
    bytes[kProtocol] = static_cast<uint8_t>(form.protocol);
    StoreDeviceFieldBytes(bytes + kAccount, kAccountBytes, form.account, false);
}

QString NetCenterRules::CentreName(int number) {
    return QCoreApplication::translate(kNetContext, "Net Center") + QString::number(number);
}

QString NetCenterRules::AddressHint() { return QCoreApplication::translate(kNetContext, "IP address is not correct."); }

QString NetCenterRules::PortHint() { return QCoreApplication::translate(kNetContext, "Port ranges from 0 to 65535."); }

QString NetCenterRules::SettingName() { return QCoreApplication::translate(kNetContext, "NetCenter"); }

}  // namespace YKConfig

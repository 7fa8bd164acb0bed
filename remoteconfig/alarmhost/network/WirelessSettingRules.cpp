#include "network/WirelessSettingRules.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include <QCoreApplication>

#include "Public/DeviceFieldText.h"
#include "YKConfigInputCheck.h"
#include "common/AlarmHostPageHelper.h"

namespace YKConfig {

using Rules = WirelessSettingRules;
using Record = NET_DVR_ALARMHOST_WIRELESS_NETWORK_CFG;

// clang-format off
NET_DVR_LAYOUT(offsetof(Record, byRes) == 4, "centres follow the size word");
NET_DVR_LAYOUT(Rules::kApnName == 4 + Rules::kCentres * Rules::kCentreWidth, "APN name after the four centres");
NET_DVR_LAYOUT(Rules::kApnUserName == Rules::kApnName + Rules::kApnNameWidth, "APN user at 1060");
NET_DVR_LAYOUT(Rules::kApnPassword == Rules::kApnUserName + Rules::kApnUserNameWidth, "APN password at 1084");
NET_DVR_LAYOUT(Rules::kReconnectTime == Rules::kApnPassword + Rules::kApnPasswordWidth, "reconnect time at 1100");
NET_DVR_LAYOUT(Rules::kSimNumber == 1104 && Rules::kSimIp == Rules::kSimNumber + Rules::kSimNumberWidth, "SIM at 1104, its IP at 1136");
NET_DVR_LAYOUT(Rules::kSimIp < sizeof(Record), "SIM IP inside");
NET_DVR_LAYOUT(Rules::kCentrePort == 128 && Rules::kCentreDomain == 132, "centre port at 128, domain at 132");
NET_DVR_LAYOUT(Rules::kCentreProtocol == Rules::kCentreDomain + Rules::kCentreDomainWidth, "protocol at 196");
NET_DVR_LAYOUT(Rules::kCentreDeviceId + Rules::kCentreDeviceIdWidth <= Rules::kCentreWidth, "device ID inside the centre");
// Each centre block is the SDK's centre record, read at its fields' offsets.
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMHOST_NETPARAM) == Rules::kCentreWidth, "a centre is one NET_DVR_ALARMHOST_NETPARAM");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_NETPARAM, sIP) == Rules::kCentreAddress, "centre address");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_NETPARAM, wPort) == Rules::kCentrePort, "centre port");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_NETPARAM, sDomainName) == Rules::kCentreDomain, "centre domain");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_NETPARAM, byReportProtocol) == Rules::kCentreProtocol, "centre protocol");
NET_DVR_LAYOUT(offsetof(NET_DVR_ALARMHOST_NETPARAM, sDevID) == Rules::kCentreDeviceId, "centre device id");
// clang-format on

namespace {

QString WirelessText(const char* text) { return QCoreApplication::translate("YKConfig::CWirelessSetting", text); }

const BYTE* At(const Record& record, size_t offset) { return reinterpret_cast<const BYTE*>(&record) + offset; }
BYTE* At(Record& record, size_t offset) { return reinterpret_cast<BYTE*>(&record) + offset; }

// A number field's text as the panel counts: not a number reads 0.
long long Number(const QString& text) {
    bool ok = false;
    const long long value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

bool InRange(long long value, const MinMaxAttributeElement& range) {
    return value >= static_cast<long long>(range.m_nMin) && value <= static_cast<long long>(range.m_nMax);
}

QString RangeHint(const MinMaxAttributeElement& range) {
    return range.m_bCapable ? BuildInputToolTipStr(static_cast<int>(range.m_nMin), static_cast<int>(range.m_nMax))
                            : QString();
}

QString LengthHint(const std::vector<std::string>& tokens, const MinMaxAttributeElement& range) {
    return BuildInputToolTipStr(tokens, static_cast<int>(range.m_nMin), static_cast<int>(range.m_nMax));
}

}  // namespace

EWirelessMode WirelessSettingRules::Mode(int threeGCount, int gprsCount, EWirelessMode previous) {
    if (threeGCount > 0) {
        return EWirelessMode::ThreeG;
    }
    if (gprsCount > 0) {
        return EWirelessMode::Gprs;
    }
    return previous;
}

int WirelessSettingRules::CentreCount(EWirelessMode mode, int threeGCount, int gprsCount) {
    const int count = mode == EWirelessMode::ThreeG ? threeGCount : mode == EWirelessMode::Gprs ? gprsCount : 0;
    return std::clamp(count, 0, static_cast<int>(kCentres));
}

SWirelessRows WirelessSettingRules::Rows(const AlarmWirelessNetworkConfig& capability, EWirelessMode mode) {
    SWirelessRows rows;
    const bool gprsRows = mode != EWirelessMode::ThreeG;
    rows.apnName = gprsRows && capability.APNName;
    rows.apnUserName = gprsRows && capability.APNUserName;
    rows.apnPassword = gprsRows && capability.APNPassword;
    rows.reconnectTime = gprsRows && capability.reconnectTime.m_bCapable;
    rows.overTime = gprsRows && capability.overTime.m_bCapable;
    rows.detectLinkTime = gprsRows && capability.detectLinkTime.m_bCapable;
    rows.simNumber = capability.SIMNumberLength.m_bCapable;
    rows.simIp = capability.SIMIP;
    rows.deviceId = capability.NetParameter.deviceID.m_bCapable && !capability.NetParameter.deviceID.m_options.empty();
    rows.protocol =
        capability.NetParameter.reportProtocol.m_bCapable && !capability.NetParameter.reportProtocol.m_options.empty();
    return rows;
}

std::vector<SWirelessOption> WirelessSettingRules::Protocols(const OptElement& element) {
    std::vector<SWirelessOption> options;
    if (!element.m_bCapable) {
        return options;
    }
    for (const std::string& token : element.m_options) {
        if (token == "private") {
            options.push_back({WirelessText(QT_TRANSLATE_NOOP("YKConfig::CWirelessSetting", "TAV")), 1});
        } else if (token == "NAL2300") {
            options.push_back({WirelessText(QT_TRANSLATE_NOOP("YKConfig::CWirelessSetting", "NAL2300")), 2});
        }
    }
    return options;
}

std::vector<std::string> WirelessSettingRules::SimDigits() {
    std::vector<std::string> digits;
    for (char digit = '0'; digit <= '9'; ++digit) {
        digits.emplace_back(1, digit);
    }
    return digits;
}

SWirelessForm WirelessSettingRules::View(const Record& record, EWirelessMode mode) {
    SWirelessForm form;
    if (mode == EWirelessMode::Gprs) {
        form.apnName = DeviceFieldBytesText(At(record, kApnName), kApnNameWidth, true);
        form.apnUserName = DeviceFieldBytesText(At(record, kApnUserName), kApnUserNameWidth, true);
        form.apnPassword = DeviceFieldBytesText(At(record, kApnPassword), kApnPasswordWidth, true);
        form.reconnectTime = QString::number(*At(record, kReconnectTime));
        form.overTime = QString::number(*At(record, kOverTime));
        form.detectLinkTime = QString::number(*At(record, kDetectLinkTime));
    }
    form.simNumber = DeviceFieldBytesText(At(record, kSimNumber), kSimNumberWidth, true);
    // The panel states no width for the SIM card's IP: up to its zero, and
    // never past the record.
    form.simIp = DeviceFieldBytesText(At(record, kSimIp), sizeof(Record) - kSimIp, true);
    return form;
}

WirelessCentreBlock WirelessSettingRules::Centre(const Record& record, size_t index) {
    WirelessCentreBlock centre{};
    if (index < kCentres) {
        std::memcpy(centre.data(), At(record, 4 + index * kCentreWidth), kCentreWidth);
    }
    return centre;
}

SWirelessCentre WirelessSettingRules::CentreView(const WirelessCentreBlock& centre) {
    SWirelessCentre form;
    form.address = DeviceFieldBytesText(centre.data() + kCentreAddress, kCentreAddressWidth, true);
    WORD port = 0;
    std::memcpy(&port, centre.data() + kCentrePort, sizeof(port));
    form.port = QString::number(port);
    form.protocol = centre[kCentreProtocol];
    form.deviceId = DeviceFieldBytesText(centre.data() + kCentreDeviceId, kCentreDeviceIdWidth, true);
    form.domain = DeviceFieldBytesText(centre.data() + kCentreDomain, kCentreDomainWidth, true);
    return form;
}

void WirelessSettingRules::StoreCentre(WirelessCentreBlock& centre, const SWirelessCentre& form) {
    // An address is ASCII whatever the codec.
    StoreDeviceFieldRaw(centre.data() + kCentreAddress, kCentreAddressWidth, form.address.trimmed().toLatin1());
    const WORD port = static_cast<WORD>(Number(form.port));
    std::memcpy(centre.data() + kCentrePort, &port, sizeof(port));
    centre[kCentreProtocol] = static_cast<BYTE>(form.protocol);
    StoreDeviceFieldBytes(centre.data() + kCentreDeviceId, kCentreDeviceIdWidth, form.deviceId.trimmed(), true);
    StoreDeviceFieldBytes(centre.data() + kCentreDomain, kCentreDomainWidth, form.domain.trimmed(), true);
}

SWirelessRefusal WirelessSettingRules::CheckCentre(const SWirelessCentre& centre, const SWirelessRows& rows,
                                                   const AlarmWirelessNetworkConfig& capability) {
    const AlarmNetParameter& net = capability.NetParameter;
    if (rows.deviceId) {
        const long long length = centre.deviceId.trimmed().length();
        if (!InRange(length, net.deviceIDLength)) {
            return {EWirelessField::DeviceId, LengthHint(net.deviceID.m_options, net.deviceIDLength)};
        }
    }
    if (!ParseTavIPv4(centre.address.trimmed())) {
        return {EWirelessField::Address,
                WirelessText(QT_TRANSLATE_NOOP("YKConfig::CWirelessSetting", "IP address is not correct."))};
    }
    const long long port = Number(centre.port);
    if (centre.port.trimmed().isEmpty() || port < 0 || port > 65535) {
        return {EWirelessField::Port,
                WirelessText(QT_TRANSLATE_NOOP("YKConfig::CWirelessSetting", "Port ranges from 0 to 65535."))};
    }
    return {};
}

SWirelessRefusal WirelessSettingRules::Check(const SWirelessForm& form, const SWirelessCentre& centre,
                                             const SWirelessRows& rows, const AlarmWirelessNetworkConfig& capability,
                                             EWirelessMode mode) {
    if (rows.simNumber && !InRange(form.simNumber.trimmed().length(), capability.SIMNumberLength)) {
        return {EWirelessField::SimNumber, LengthHint(SimDigits(), capability.SIMNumberLength)};
    }
    if (mode == EWirelessMode::Gprs) {
        if (rows.reconnectTime && !InRange(Number(form.reconnectTime), capability.reconnectTime)) {
            return {EWirelessField::ReconnectTime, RangeHint(capability.reconnectTime)};
        }
        if (rows.overTime && !InRange(Number(form.overTime), capability.overTime)) {
            return {EWirelessField::OverTime, RangeHint(capability.overTime)};
        }
        if (rows.detectLinkTime && !InRange(Number(form.detectLinkTime), capability.detectLinkTime)) {
            return {EWirelessField::DetectLinkTime, RangeHint(capability.detectLinkTime)};
        }
    }
    return CheckCentre(centre, rows, capability);
}

void WirelessSettingRules::Store(Record& record, const SWirelessForm& form, const SWirelessRows& rows,
                                 EWirelessMode mode, const std::vector<WirelessCentreBlock>& centres) {
    record.dwSize = sizeof(record);
    if (mode == EWirelessMode::Gprs) {
        if (rows.apnName) {
            StoreDeviceFieldBytes(At(record, kApnName), kApnNameWidth, form.apnName.trimmed(), true);
        }
        if (rows.apnUserName) {
            StoreDeviceFieldBytes(At(record, kApnUserName), kApnUserNameWidth, form.apnUserName.trimmed(), true);
        }
        if (rows.apnPassword) {
            StoreDeviceFieldBytes(At(record, kApnPassword), kApnPasswordWidth, form.apnPassword.trimmed(), true);
        }
        if (rows.reconnectTime) {
            *At(record, kReconnectTime) = static_cast<BYTE>(Number(form.reconnectTime));
        }
        if (rows.overTime) {
            *At(record, kOverTime) = static_cast<BYTE>(Number(form.overTime));
        }
        if (rows.detectLinkTime) {
            *At(record, kDetectLinkTime) = static_cast<BYTE>(Number(form.detectLinkTime));
        }
    }
    if (rows.simNumber) {
        StoreDeviceFieldBytes(At(record, kSimNumber), kSimNumberWidth, form.simNumber.trimmed(), true);
    }
    const size_t count = std::min(centres.size(), kCentres);
    for (size_t i = 0; i < count; ++i) {
        std::memcpy(At(record, 4 + i * kCentreWidth), centres[i].data(), kCentreWidth);
    }
}

QString WirelessSettingRules::SettingName() {
    return WirelessText(QT_TRANSLATE_NOOP("YKConfig::CWirelessSetting", "Wireless Method Configuration"));
}

}  // namespace YKConfig

#include "network/CNetworkCfgRules.h"

#include <QCoreApplication>

#include "Public/AddressValidate.h"
#include "Public/DeviceFieldText.h"
#include "YKConfigInputCheck.h"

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

}  // namespace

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
    } checks[] = {
        {form.dns1.trimmed(), false, ENetAdvanceField::Dns1, QT_TRANSLATE_NOOP("YKConfig::CNetAdvanceSettings", "DNS server1 address is not correct.")},
        {form.dns1Ipv6.trimmed(), true, ENetAdvanceField::Dns1Ipv6, QT_TRANSLATE_NOOP("YKConfig::CNetAdvanceSettings", "DNS server1 address is not correct.")},
        {form.dns2.trimmed(), false, ENetAdvanceField::Dns2, QT_TRANSLATE_NOOP("YKConfig::CNetAdvanceSettings", "DNS Server2 Address is not correct.")},
        {form.dns2Ipv6.trimmed(), true, ENetAdvanceField::Dns2Ipv6, QT_TRANSLATE_NOOP("YKConfig::CNetAdvanceSettings", "DNS server2 address is not correct.")},
        {form.alarmHost.trimmed(), false, ENetAdvanceField::AlarmHost, QT_TRANSLATE_NOOP("YKConfig::CNetAdvanceSettings", "Alarm host IP address is not correct.")},
        {form.alarmHostIpv6.trimmed(), true, ENetAdvanceField::AlarmHostIpv6, QT_TRANSLATE_NOOP("YKConfig::CNetAdvanceSettings", "Alarm host IP address is not correct.")},
    };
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

}  // namespace YKConfig

#include "ServerManage/CNVRConfigRules.h"

#include <QByteArray>

#include <cstddef>
#include <cstring>

#include "ServerManage/CNVRIpChannels.h"
#include "Public/AddressValidate.h"
#include "Public/GuiTextCodec.h"
#include "ServerManage/SettingsFields.h"

namespace {

// The older record's fields sit at the same offsets, from the name up to
// the sixteen one-byte counts.
constexpr size_t kOldFirst = offsetof(NET_DVR_DEVICECFG, sDVRName);
constexpr size_t kOldEnd = sizeof(NET_DVR_DEVICECFG);
static_assert(kOldFirst == 4 && kOldEnd == 132, "the older device record's shared bytes are 4 to 131");

constexpr int kMinDevicePort = 2000;
constexpr int kMaxDevicePort = 65535;
constexpr WORD kRebootOnAnyChangeTypes[] = {200, 201, 202};

// A trimmed text for an address field: ASCII, at most the 16-byte field
// with its terminator.
void StoreIpv4(char (&field)[16], const QString& text) {
    const QByteArray bytes = text.trimmed().toLatin1();
    std::memset(field, 0, sizeof(field));
    std::strncpy(field, bytes.constData(), sizeof(field) - 1);
}

QString Ipv4Text(const char (&field)[16]) {
    char text[17] = {};
    std::memcpy(text, field, 16);
    return QString::fromLatin1(text);
}

bool SameCString(const void* a, const void* b, size_t width) {
    return std::strncmp(static_cast<const char*>(a), static_cast<const char*>(b), width) == 0;
}

}  // namespace

void CNVRConfigRules::FromOldDeviceRecord(NET_DVR_DEVICECFG_V40& record, const NET_DVR_DEVICECFG& old) {
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    record.dwSize = sizeof(NET_DVR_DEVICECFG_V40);
    std::memcpy(bytes + kOldFirst, reinterpret_cast<const unsigned char*>(&old) + kOldFirst, kOldEnd - kOldFirst);
    std::memset(bytes + 132, 0, 6);
    record.wDevType = old.byDVRType;
    std::memset(record.byDevTypeName, 0, sizeof(record.byDevTypeName));
    std::memset(bytes + 172, 0, 8);
}

NET_DVR_DEVICECFG CNVRConfigRules::ToOldDeviceRecord(const NET_DVR_DEVICECFG_V40& record) {
    NET_DVR_DEVICECFG old;
    std::memset(&old, 0, sizeof(old));
    old.dwSize = sizeof(NET_DVR_DEVICECFG);
    std::memcpy(reinterpret_cast<unsigned char*>(&old) + kOldFirst,
                reinterpret_cast<const unsigned char*>(&record) + kOldFirst, kOldEnd - kOldFirst);
    return old;
}

QString CNVRConfigRules::PanelVersionText(DWORD version) { return QString::asprintf("V%d", static_cast<int>(version)); }

QString CNVRConfigRules::HardwareVersionText(DWORD version) { return QString::asprintf("0x%x", version); }

QString CNVRConfigRules::DeviceNameText(const NET_DVR_DEVICECFG_V40& record) {
    return DeviceFieldText(record.sDVRName, true);
}

void CNVRConfigRules::StoreDeviceName(NET_DVR_DEVICECFG_V40& record, const QString& text) {
    StoreDeviceField(record.sDVRName, text.trimmed(), true);
}

bool CNVRConfigRules::IsDeviceNameStorable(const QString& text) {
    return qKelo7310::CanEncodeText(text.trimmed(), true);
}

bool CNVRConfigRules::IsDeviceNumberValid(const QString& text) {
    const int number = text.trimmed().toInt();
    return number >= 1 && number <= 255;
}

CNVRConfigRules::NetworkFields CNVRConfigRules::ShowNetwork(const NET_DVR_NETCFG_V30& record) {
    const NET_DVR_ETHERNET_V30& ether = record.struEtherNet[0];
    NetworkFields fields;
    fields.ip = Ipv4Text(ether.address.sIpV4);
    fields.mask = Ipv4Text(ether.mask.sIpV4);
    fields.gateway = Ipv4Text(record.gateway.sIpV4);
    fields.port = QString::number(ether.devicePort);
    fields.mac = MacText(ether.mac);
    fields.obtainAuto = record.dhcp == 1;
    fields.nicType = ether.dwNetInterface;
    return fields;
}

QString CNVRConfigRules::MacText(const BYTE (&mac)[6]) {
    return QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

CNVRConfigRules::NetworkCheck CNVRConfigRules::CheckNetwork(const NetworkFields& fields) {
    const QString ip = fields.ip.trimmed();
    if (!qKelo7310::IsAvailableIpv4(ip)) {
        return {FieldIP, ip.isEmpty() ? QT_TRANSLATE_NOOP("CNVRConfig", "IP Address cannot be empty.")
                                      : QT_TRANSLATE_NOOP("CNVRConfig", "IP Address is not correct.")};
    }
    const int port = fields.port.trimmed().toInt();
    if (port < kMinDevicePort || port > kMaxDevicePort) {
        return {FieldPort, QT_TRANSLATE_NOOP("CNVRConfig", "Device Port range is 2000-65535.")};
    }
    const QString mask = fields.mask.trimmed();
    if (mask != QLatin1String("0.0.0.0")) {
        if (mask.isEmpty()) {
            return {FieldMask, QT_TRANSLATE_NOOP("CNVRConfig", "Subnet mask address cannot be empty.")};
        }
        if (!qKelo7310::IsNetMask(mask)) {
            return {FieldMask, QT_TRANSLATE_NOOP("CNVRConfig", "Subnet mask address is not correct.")};
        }
    }
    const QString gateway = fields.gateway.trimmed();
    if (gateway != QLatin1String("0.0.0.0")) {
        if (gateway.isEmpty()) {
            return {FieldGateway, QT_TRANSLATE_NOOP("CNVRConfig", "Default gateway cannot be empty.")};
        }
        if (!qKelo7310::IsAvailableIpv4(gateway)) {
            return {FieldGateway, QT_TRANSLATE_NOOP("CNVRConfig", "Default Gateway is not correct.")};
        }
    }
    return {};
}

void CNVRConfigRules::CollectNetwork(NET_DVR_NETCFG_V30& record, const NetworkFields& fields, bool hasNicItem,
                                     const NetAdvanceInfo& advance) {
    NET_DVR_ETHERNET_V30& ether = record.struEtherNet[0];
    if (hasNicItem) {
        ether.dwNetInterface = fields.nicType;
    }
    StoreIpv4(ether.address.sIpV4, fields.ip);
    if (record.dhcp != 0xFF) {
        record.dhcp = fields.obtainAuto ? 1 : 0;
    }
    ether.devicePort = fields.port.trimmed().toUShort();
    StoreIpv4(ether.mask.sIpV4, fields.mask);
    StoreIpv4(record.gateway.sIpV4, fields.gateway);
    record.dnsServer1 = advance.struDnsServer1IpAddr;
    record.dnsServer2 = advance.struDnsServer2IpAddr;
    record.alarmHostAddress = advance.struAlarmHostIpAddr;
    record.alarmHostPort = advance.wAlarmHostIpPort;
}

NetAdvanceInfo CNVRConfigRules::AdvanceFromNetwork(const NET_DVR_NETCFG_V30& record) {
    NetAdvanceInfo advance{};
    advance.struDnsServer1IpAddr = record.dnsServer1;
    advance.struDnsServer2IpAddr = record.dnsServer2;
    advance.struAlarmHostIpAddr = record.alarmHostAddress;
    advance.wAlarmHostIpPort = record.alarmHostPort;
    return advance;
}

bool CNVRConfigRules::NetworkNeedsReboot(WORD deviceType, const NET_DVR_NETCFG_V30& before,
                                         const NET_DVR_NETCFG_V30& after) {
    for (WORD type : kRebootOnAnyChangeTypes) {
        if (type == deviceType) {
            return std::memcmp(&before, &after, sizeof(before)) != 0;
        }
    }
    return before.struEtherNet[0].devicePort != after.struEtherNet[0].devicePort ||
           before.pppoe.pppoeEnabled != after.pppoe.pppoeEnabled ||
           !SameCString(before.pppoe.sPPPoEUser, after.pppoe.sPPPoEUser, sizeof(before.pppoe.sPPPoEUser)) ||
           !SameCString(before.pppoe.sPPPoEPassword, after.pppoe.sPPPoEPassword, sizeof(before.pppoe.sPPPoEPassword));
}

bool CNVRConfigRules::ExceptionAudio(const NET_DVR_EXCEPTION_V30& record, int index) {
    return (record.struExceptionHandleType[index].dwHandleType & kAudioBit) != 0;
}

bool CNVRConfigRules::ExceptionUpload(const NET_DVR_EXCEPTION_V30& record, int index) {
    return (record.struExceptionHandleType[index].dwHandleType & kUploadBit) != 0;
}

void CNVRConfigRules::StoreException(NET_DVR_EXCEPTION_V30& record, int index, bool audio, bool upload) {
    DWORD& mask = record.struExceptionHandleType[index].dwHandleType;
    mask = (mask & ~(kAudioBit | kUploadBit)) | (audio ? kAudioBit : 0) | (upload ? kUploadBit : 0);
}

const char* CNVRConfigRules::DiskStatusText(DWORD status) {
    static const char* const kTexts[] = {
        QT_TRANSLATE_NOOP("CNVRConfig", "Normal Status"), QT_TRANSLATE_NOOP("CNVRConfig", "Raw"),
        QT_TRANSLATE_NOOP("CNVRConfig", "Error"),         QT_TRANSLATE_NOOP("CNVRConfig", "SMART State"),
        QT_TRANSLATE_NOOP("CNVRConfig", "Unmatched"),     QT_TRANSLATE_NOOP("CNVRConfig", "Sleep"),
        QT_TRANSLATE_NOOP("CNVRConfig", "Off Line"),
    };
    return status < sizeof(kTexts) / sizeof(kTexts[0]) ? kTexts[status] : "";
}

const char* CNVRConfigRules::DiskTypeText(BYTE type) {
    static const char* const kTexts[] = {
        QT_TRANSLATE_NOOP("CNVRConfig", "Local"),
        QT_TRANSLATE_NOOP("CNVRConfig", "ESATA"),
        QT_TRANSLATE_NOOP("CNVRConfig", "NAS"),
        QT_TRANSLATE_NOOP("CNVRConfig", "iSCSI"),
    };
    return type < sizeof(kTexts) / sizeof(kTexts[0]) ? kTexts[type] : "";
}

int CNVRConfigRules::DiskRows(const NET_DVR_HDCFG& record) {
    return record.dwHDCount > NET_DVR_MAX_DISKNUM_V30 ? NET_DVR_MAX_DISKNUM_V30 : static_cast<int>(record.dwHDCount);
}

bool CNVRConfigRules::HasRemoteParameterRight(const NET_DVR_USER_V30& users, const char* loginName) {
    for (const NET_DVR_USER_INFO_V30& user : users.struUser) {
        char name[sizeof(user.sUserName) + 1] = {};
        std::memcpy(name, user.sUserName, sizeof(user.sUserName));
        if (std::strcmp(name, loginName) == 0) {
            return user.byRemoteRight[3] == 1;
        }
    }
    return true;
}

bool CNVRConfigRules::IsDigitalChannelInUse(const NET_DVR_IPPARACFG_V40& record, int index) {
    return CNVRIpChannels::IsInUse(record, index);
}

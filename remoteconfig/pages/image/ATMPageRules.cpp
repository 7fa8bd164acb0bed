#include "image/ATMPageRules.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>

#include "Public/AddressValidate.h"

namespace YKConfig {

namespace ATMPageRules {

namespace {

QString PageText(const char* text) { return QCoreApplication::translate("YKConfig::CDeviceConfig", text); }

QString FixedText(const char* bytes, std::size_t room) {
    const std::size_t length = static_cast<std::size_t>(std::find(bytes, bytes + room, '\0') - bytes);
    return QString::fromLatin1(bytes, static_cast<int>(length));
}

const NET_DVR_ATM_PROTOCOL_LIST* ListOf(const NET_DVR_ATM_PROTOCOL& protocols, int mode) {
    switch (mode) {
        case kNetworkInterception:
            return &protocols.struNetListenList;
        case kIpNetwork:
            return &protocols.struNetProtoList;
        case kSerialInterception:
            return &protocols.struSerialListenList;
        case kSerialNetwork:
            return &protocols.struSerialProtoList;
        default:
            return nullptr;
    }
}

}  // namespace

SModeFields ModeFields(int mode) {
    SModeFields fields;
    fields.ipEnabled = mode == kNetworkInterception;
    fields.portEnabled = mode == kIpNetwork;
    fields.customize = mode == kNetworkInterception || mode == kSerialInterception;
    return fields;
}

std::vector<STypeItem> TypeItems(const NET_DVR_ATM_PROTOCOL& protocols, int mode, const QString& customizeText) {
    std::vector<STypeItem> items;
    const NET_DVR_ATM_PROTOCOL_LIST* list = ListOf(protocols, mode);
    if (list == nullptr) {
        return items;
    }
    const DWORD count = std::min<DWORD>(static_cast<DWORD>(list->dwCount), NET_DVR_MAX_ATM_PROTOCOL_NUM);
    for (DWORD i = 0; i < count; ++i) {
        const NET_DVR_ATM_PROTOCOL_TYPE& entry = list->struType[i];
        items.push_back({FixedText(entry.chDesc, sizeof(entry.chDesc)), entry.dwAtmType});
    }
    if (ModeFields(mode).customize) {
        items.push_back({customizeText, protocols.struCustomProto.dwAtmType});
    }
    return items;
}

int SelectedType(const std::vector<STypeItem>& items, const NET_DVR_ATM_FRAMEFORMAT_V30& frame, int mode) {
    if (items.empty()) {
        return -1;
    }
    if (frame.byInputMode == mode) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].code == frame.dwATMType) {
                return static_cast<int>(i);
            }
        }
    }
    return 0;
}

std::vector<STypeItem> ShownTypes(const NET_DVR_ATM_PROTOCOL* protocols, const NET_DVR_ATM_FRAMEFORMAT_V30& frame,
                                  int mode, const QString& customizeText) {
    std::vector<STypeItem> items;
    if (protocols != nullptr) {
        items = TypeItems(*protocols, mode, customizeText);
    }
    if (frame.byInputMode != mode) {
        return items;
    }
    const bool listed = std::any_of(items.begin(), items.end(),
                                    [&frame](const STypeItem& item) { return item.code == frame.dwATMType; });
    if (!listed) {
        items.push_back({QString::number(frame.dwATMType), frame.dwATMType});
    }
    return items;
}

QString StoredAddress(const NET_DVR_ATM_FRAMEFORMAT_V30& frame) {
    return FixedText(reinterpret_cast<const char*>(frame.sATMIP), sizeof(frame.sATMIP));
}

QString StoredPort(const NET_DVR_ATM_FRAMEFORMAT_V30& frame) { return QString::number(frame.wATMPort); }

ECheck Check(int mode, const QString& ipText, const QString& portText) {
    if (mode == kNetworkInterception) {
        const QString ip = ipText.trimmed();
        if (!IsAvailableIpv4(ip) && !ParseIpv6(ip) && ip != QLatin1String("0.0.0.0")) {
            return ECheck::BadAddress;
        }
    }
    if (mode == kIpNetwork) {
        if (portText.isEmpty()) {
            return ECheck::EmptyPort;
        }
        bool ok = false;
        const int port = portText.trimmed().toInt(&ok, 10);
        if (!ok || port < 1 || port > 65535) {
            return ECheck::PortRange;
        }
    }
    return ECheck::Ok;
}

QString CheckText(ECheck check) {
    switch (check) {
        case ECheck::BadAddress:
            return PageText("IP address is not correct.");
        case ECheck::EmptyPort:
            return PageText("Port cannot be empty.");
        case ECheck::PortRange:
            return PageText("Port range is 1 to 65535.");
        case ECheck::Ok:
            break;
    }
    return QString();
}

void Apply(NET_DVR_ATM_FRAMEFORMAT_V30& frame, bool enabled, int mode, const QString& ipText, const QString& portText,
           std::optional<std::uint32_t> type) {
    if (!enabled) {
        if (frame.byEnable == 1) {
            frame.byEnable = 0;
        }
        return;
    }
    frame.byEnable = 1;
    if (mode < kNetworkInterception || mode > kSerialNetwork) {
        return;
    }
    frame.byInputMode = static_cast<BYTE>(mode);
    if (mode == kIpNetwork) {
        frame.wATMPort = static_cast<WORD>(portText.trimmed().toUInt(nullptr, 10));
    } else if (mode == kNetworkInterception && ipText.trimmed() != StoredAddress(frame)) {
        // The field has room for an IPv4 text; a longer IPv6 text is cut at
        // the record's 16 bytes, NUL-padded like every stored address.
        const QByteArray ip = ipText.trimmed().toLatin1();
        std::memset(frame.sATMIP, 0, sizeof(frame.sATMIP));
        std::memcpy(frame.sATMIP, ip.constData(), std::min<std::size_t>(ip.size(), sizeof(frame.sATMIP)));
    }
    if (type) {
        frame.dwATMType = *type;
    }
}

}  // namespace ATMPageRules

}  // namespace YKConfig

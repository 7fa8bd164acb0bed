#include "matrix/MatrixNetGeneralRules.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <QCoreApplication>

#include "Public/AddressValidate.h"
#include "Public/GuiTextCodec.h"
#include "YKConfigPageHelper.h"
#include "matrix/MatrixSubsystemRules.h"

namespace YKConfig {

namespace MatrixNetGeneralRules {

namespace {

QString NetGeneralText(const char* text) { return QCoreApplication::translate("YKConfig::CNetGeneralCfg", text); }

QString NetAddressText(const NET_DVR_IPADDR& address) {
    return MatrixSubsystemRules::FieldText(address.sIpV4, sizeof(address.sIpV4));
}

// Clears the 16-byte text and copies at most 15 bytes of the locale code
// page, so the text always ends inside its field.
void PutNetAddress(NET_DVR_IPADDR* address, const QString& text) {
    std::memset(address->sIpV4, 0, sizeof(address->sIpV4));
    const std::string bytes = ConvertFromUnicodeQString(text, false);
    const std::size_t length = std::min(bytes.size(), sizeof(address->sIpV4) - 1);
    std::memcpy(address->sIpV4, bytes.data(), length);
}

int NetPortOf(const QString& text) {
    bool ok = false;
    const int port = text.trimmed().toInt(&ok, 10);
    return ok ? port : 0;
}

const char* const kNetGatewayAny = "0.0.0.0";

}  // namespace

const std::vector<SNicItem>& NicItems() {
    static const std::vector<SNicItem> items = {
        {QT_TRANSLATE_NOOP("NetGeneral", "10M Half-Dup"), 1},
        {QT_TRANSLATE_NOOP("NetGeneral", "10M Full-Dup"), 2},
        {QT_TRANSLATE_NOOP("NetGeneral", "100M Half-Dup"), 3},
        {QT_TRANSLATE_NOOP("NetGeneral", "100M Full-Dup"), 4},
        {QT_TRANSLATE_NOOP("NetGeneral", "10M/100M/1000M Auto"), 5},
        {QT_TRANSLATE_NOOP("NetGeneral", "1000M Full-Dup"), 6},
    };
    return items;
}

int NicItemOf(DWORD type) {
    const std::vector<SNicItem>& items = NicItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (static_cast<DWORD>(items[i].type) == type) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

SForm FormOf(const NET_DVR_NETCFG_V30& net) {
    const NET_DVR_ETHERNET_V30& nic = net.struEtherNet[0];
    SForm form;
    form.nicItem = NicItemOf(nic.dwNetInterface);
    form.ip = NetAddressText(nic.address);
    form.port = QString::number(nic.devicePort);
    form.mask = NetAddressText(nic.mask);
    form.gateway = NetAddressText(net.gateway);
    form.mac = QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", nic.mac[0], nic.mac[1], nic.mac[2], nic.mac[3],
                                 nic.mac[4], nic.mac[5]);
    form.httpPort = QString::number(net.httpPortNo);
    return form;
}

SCheck Check(const SForm& form) {
    SCheck result;
    const auto refuse = [&result](EField field, const QString& message) {
        result.field = field;
        result.message = message;
        return result;
    };
    const QString ip = form.ip.trimmed();
    const QString mask = form.mask.trimmed();
    const QString gateway = form.gateway.trimmed();
    if (ip.isEmpty()) {
        return refuse(kFieldIp,
                      NetGeneralText(QT_TRANSLATE_NOOP("YKConfig::CNetGeneralCfg", "IP address cannot be Empty.")));
    }
    if (!ParseIp4(ip) || !IsAvailableIpv4(ip)) {
        return refuse(kFieldIp,
                      NetGeneralText(QT_TRANSLATE_NOOP("YKConfig::CNetGeneralCfg", "IP address is not correct.")));
    }
    if (!IsInValidDevicePortRange(NetPortOf(form.port))) {
        return refuse(kFieldPort, GetDevicePortTooltipString());
    }
    if (mask.isEmpty()) {
        return refuse(kFieldMask, NetGeneralText(QT_TRANSLATE_NOOP("YKConfig::CNetGeneralCfg",
                                                                   "Subnet mask address cannot be empty.")));
    }
    if (!IsNetMask(mask)) {
        return refuse(kFieldMask,
                      NetGeneralText(QT_TRANSLATE_NOOP("YKConfig::CNetGeneralCfg", "The device mask is not correct!")));
    }
    if (gateway != QLatin1String(kNetGatewayAny)) {
        if (gateway.isEmpty()) {
            return refuse(kFieldGateway,
                          NetGeneralText(QT_TRANSLATE_NOOP("YKConfig::CNetGeneralCfg", "Gateway IP cannot be empty.")));
        }
        if (!ParseIp4(gateway) || !IsAvailableIpv4(gateway)) {
            return refuse(kFieldGateway,
                          NetGeneralText(QT_TRANSLATE_NOOP("YKConfig::CNetGeneralCfg", "Gateway IP is not correct.")));
        }
    }
    return result;
}

bool Fill(const SForm& form, NET_DVR_NETCFG_V30* net) {
    if (net == nullptr || Check(form).field != kNoField) {
        return false;
    }
    NET_DVR_ETHERNET_V30& nic = net->struEtherNet[0];
    PutNetAddress(&nic.address, form.ip.trimmed());
    PutNetAddress(&nic.mask, form.mask.trimmed());
    PutNetAddress(&net->gateway, form.gateway.trimmed());
    nic.devicePort = static_cast<WORD>(NetPortOf(form.port));
    return true;
}

bool Differs(const NET_DVR_NETCFG_V30& a, const NET_DVR_NETCFG_V30& b) {
    return std::memcmp(&a, &b, sizeof(NET_DVR_NETCFG_V30)) != 0;
}

}  // namespace MatrixNetGeneralRules

}  // namespace YKConfig

#include "matrix/EthernetChannelRules.h"

#include <QCoreApplication>

namespace YKConfig {

namespace EthernetChannelRules {

namespace {

bool EthernetIsPort(int port) { return port >= 0 && port < kMaxCount; }

}  // namespace

int LimitCount(unsigned int count) {
    if (static_cast<int>(count) < 0 || count > static_cast<unsigned int>(kMaxCount)) {
        return kMaxCount;
    }
    return static_cast<int>(count);
}

bool IsInLink(const NET_DVR_ETHERNET_CHANNEL_INFO& info, int port, int link) {
    return EthernetIsPort(port) && link >= 0 && info.byConverge[port] == link + 1;
}

void SetPort(NET_DVR_ETHERNET_CHANNEL_INFO* info, int port, int link, bool ticked) {
    if (info == nullptr || !EthernetIsPort(port) || (ticked && (link < 0 || link >= kMaxCount))) {
        return;
    }
    info->byConverge[port] = ticked ? static_cast<BYTE>(link + 1) : 0;
}

QString PortCaption(int port) {
    return QCoreApplication::translate("YKConfig::CEthernetChannel", "NetPort") + QString::number(port + 1);
}

QStringList LinkCaptions(int links) {
    QStringList captions;
    for (int i = 1; i <= links; ++i) {
        captions << QString::number(i);
    }
    return captions;
}

}  // namespace EthernetChannelRules

}  // namespace YKConfig

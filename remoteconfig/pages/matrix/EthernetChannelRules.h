#ifndef YK_CONFIG_PAGES_MATRIX_ETHERNETCHANNELRULES_H
#define YK_CONFIG_PAGES_MATRIX_ETHERNETCHANNELRULES_H

#include <cstddef>

#include <QString>
#include <QStringList>

#include "XRNetSDK.h"

namespace YKConfig {

// The matrix's Ethernet channel page without widgets: which network port
// belongs to which aggregated link, one link byte per port.
namespace EthernetChannelRules {

// Ports 1-8 carry their link number (1-8, 0 none) in bytes 4-11; the rest
// of the record is sent back as read.
constexpr int kMaxCount = 8;
constexpr std::size_t kLinkBytesOffset = offsetof(NET_DVR_ETHERNET_CHANNEL_INFO, byConverge);
static_assert(sizeof(NET_DVR_ETHERNET_CHANNEL_INFO) == 44, "the Ethernet channels are 44 bytes");
static_assert(kLinkBytesOffset == 4, "port 1's link at 4");
static_assert(sizeof(static_cast<NET_DVR_ETHERNET_CHANNEL_INFO*>(nullptr)->byConverge) == kMaxCount,
              "room for eight ports' links");

// A count from the capability document, kept to the eight ports and links
// the record holds: above 8, or negative as a signed number, gives 8.
int LimitCount(unsigned int count);

// Whether port `port` (0-based) belongs to the link at combo index `link`
// (0-based, so link number link + 1). False for a port the record has no
// byte for.
bool IsInLink(const NET_DVR_ETHERNET_CHANNEL_INFO& info, int port, int link);
// A ticked port joins the selected link and leaves any other; an unticked
// one belongs to no link. A port outside the record changes nothing.
void SetPort(NET_DVR_ETHERNET_CHANNEL_INFO* info, int port, int link, bool ticked);

// "NetPort" (translated) directly followed by the 1-based number.
QString PortCaption(int port);
// "1", "2", ... for the combo.
QStringList LinkCaptions(int links);

}  // namespace EthernetChannelRules

}  // namespace YKConfig

#endif

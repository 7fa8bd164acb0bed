#ifndef YK_CONFIG_PAGES_SYSTEM_INFOPAGERULES_H
#define YK_CONFIG_PAGES_SYSTEM_INFOPAGERULES_H

#include <cstdint>

#include <QString>

#include "Public/FlowCardSetup.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The device information and resource usage pages without widgets: the
// device parameters (config id 8) as the page's texts, which network cards
// the flow tests measure and with what request, and the usage figures.
class InfoPageRules {
public:
    // The texts of the information page, in the order it shows them.
    struct STexts {
        QString deviceType;
        QString channels;
        QString disks;
        QString alarmInputs;
        QString alarmOutputs;
        QString serial;
        QString version;
        QString encodeVersion;
        QString panelVersion;
        QString hardwareVersion;
    };
    // The type name in the locale's code page, the serial in the device's,
    // each never read beyond its field; a zero record gives empty texts,
    // zero counts and the version formats applied to zeros.
    static STexts Texts(const NET_DVR_DEVICECFG_V40& device);

    // The cards to measure from the bonding record (config id 24) and the
    // multi-network record (config id 25): bonded when the bonding byte is
    // set, else card 0, and card 1 too when the device uses two cards.
    static SFlowCardSetup Cards(const NET_DVR_NETWORK_BONDING& bonding, const NET_DVR_NETCFG_MULTI& cards);
    // The request of one card's test: the card index and the sampling
    // interval, the rest zero.
    static NET_DVR_FLOW_TEST_PARAM FlowRequest(uint32_t card);

    // A usage figure in kbps as the page shows it: "1.50 Mbps" (divided by
    // 1024, two decimals, the unit translated).
    static QString UsageText(uint32_t kbps);

    static constexpr uint32_t kFlowInterval = 10;
};

}  // namespace YKConfig

#endif

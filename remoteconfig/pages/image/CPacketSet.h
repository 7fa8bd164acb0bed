#ifndef YK_CONFIG_PAGES_IMAGE_CPACKETSET_H
#define YK_CONFIG_PAGES_IMAGE_CPACKETSET_H

#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The packet analysis of an ATM frame format: packet identifiers and the
// data packet filter. The caller fills both blocks after construction and
// takes them back when exec() returns 1.
class CPacketSet : public CBaseDialog {
    Q_OBJECT

public:
    explicit CPacketSet(QWidget* parent);

    void SetPacketInfo();

    BYTE m_byPacketIdentify[40]{};
    BYTE m_byPacketFilter[32]{};
};

}  // namespace YKConfig

#endif

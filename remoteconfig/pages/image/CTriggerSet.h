#ifndef YK_CONFIG_PAGES_IMAGE_CTRIGGERSET_H
#define YK_CONFIG_PAGES_IMAGE_CTRIGGERSET_H

#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The channels an ATM transaction triggers. The caller fills the trigger
// block, the IP parameters and the analog channel count and first number
// after construction, and takes the block back when exec() returns 1.
class CTriggerSet : public CBaseDialog {
    Q_OBJECT

public:
    explicit CTriggerSet(QWidget* parent);

    void SetInitInfo();

    BYTE m_byTriggerChannels[80]{};
    NET_DVR_IPPARACFG_V40 m_struIPParaCfg{};
    int m_iAnalogChanNum = 0;
    int m_iStartChan = 0;
};

}  // namespace YKConfig

#endif

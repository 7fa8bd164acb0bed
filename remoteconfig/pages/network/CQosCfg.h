#ifndef YK_CONFIG_PAGES_NETWORK_CQOSCFG_H
#define YK_CONFIG_PAGES_NETWORK_CQOSCFG_H

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The QoS page.
class CQosCfg : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CQosCfg(QWidget* parent);

    // Copies the record into the page and shows it.
    void ShowQosInfo(tagNET_DVR_QOS_CFG* cfg);

    tagNET_DVR_QOS_CFG m_struQosCfg{};
};

}  // namespace YKConfig

#endif

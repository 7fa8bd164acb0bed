#ifndef YK_CONFIG_PAGES_NETWORK_CBONJOURCFG_H
#define YK_CONFIG_PAGES_NETWORK_CBONJOURCFG_H

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The Bonjour page.
class CBonjourCfg : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CBonjourCfg(QWidget* parent);

    // Copies the record into the page and shows it.
    void ShowBonjourInfo(tagNET_DVR_BONJOUR_CFG* cfg);

    tagNET_DVR_BONJOUR_CFG m_struBonjourCfg{};
};

}  // namespace YKConfig

#endif

#ifndef YK_CONFIG_PAGES_NETWORK_CSOCKSCFG_H
#define YK_CONFIG_PAGES_NETWORK_CSOCKSCFG_H

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The SOCKS proxy page.
class CSocksCfg : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CSocksCfg(QWidget* parent);

    // Copies the record into the page, applies the capability and shows
    // it.
    void ShowSocksInfo(tagNET_DVR_SOCKS_CFG* cfg);

    tagNET_DVR_SOCKS_CFG m_struSocksCfg{};
};

}  // namespace YKConfig

#endif

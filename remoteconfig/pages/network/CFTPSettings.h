#ifndef YK_CONFIG_PAGES_NETWORK_CFTPSETTINGS_H
#define YK_CONFIG_PAGES_NETWORK_CFTPSETTINGS_H

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The FTP page: the main and the second server.
class CFTPSettings : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CFTPSettings(QWidget* parent);

    // The main server; the window fills it (config id 70).
    tagNET_DVR_FTPCFG_V40 m_struFtpCfg{};
};

}  // namespace YKConfig

#endif

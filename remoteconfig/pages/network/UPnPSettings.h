#ifndef YK_CONFIG_PAGES_NETWORK_UPNPSETTINGS_H
#define YK_CONFIG_PAGES_NETWORK_UPNPSETTINGS_H

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The NAT (UPnP port mapping) page.
class UPnPSettings : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit UPnPSettings(QWidget* parent);

    void ShowUPnPInfo();

    // The window fills it (config id 34) before ShowUPnPInfo.
    tagNET_DVR_NAT_CFG m_struNatCfg{};
};

}  // namespace YKConfig

#endif

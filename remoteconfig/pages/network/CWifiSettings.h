#ifndef YK_CONFIG_PAGES_NETWORK_CWIFISETTINGS_H
#define YK_CONFIG_PAGES_NETWORK_CWIFISETTINGS_H

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The Wi-Fi page.
class CWifiSettings : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CWifiSettings(QWidget* parent);

    void ShowWifiInfo();

    // The window fills it (config id 6) before ShowWifiInfo.
    tagNET_DVR_WIFI_CFG m_struWifiCfg{};
};

}  // namespace YKConfig

#endif

#ifndef YK_CONFIG_ACCESS_WPSCONNECTCONFIG_H
#define YK_CONFIG_ACCESS_WPSCONNECTCONFIG_H

#include "AbsDevConfigWithSameGet.h"

namespace YKConfig {

// A Wi-Fi Protected Setup connect request: nothing to read, the page fills
// the record and sends it as a control command. The copies stay as they
// were after a request, so the page may send it again. Never logged.
class WPSConnectConfig : public AbsDevConfigWithSameGet<NET_DVR_WPS_CONNECT_PARAM_> {
public:
    WPSConnectConfig();
    int SaveStruToDev() override;
};

}  // namespace YKConfig

#endif

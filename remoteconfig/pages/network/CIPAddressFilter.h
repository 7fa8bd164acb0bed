#ifndef YK_CONFIG_PAGES_NETWORK_CIPADDRESSFILTER_H
#define YK_CONFIG_PAGES_NETWORK_CIPADDRESSFILTER_H

#include <map>

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The IP address filter page.
class CIPAddressFilter : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CIPAddressFilter(QWidget* parent);

    // Fills the camera and mode choices and the address table from the
    // table below.
    void InitIPFilterInfo();

    // The camera whose settings the page shows, and the settings loaded
    // by the window, by camera number.
    int m_nChannel = 0;
    std::map<int, tagNET_DVR_IPADDR_FILTERCFG> m_mapFilterCfg;
};

}  // namespace YKConfig

#endif

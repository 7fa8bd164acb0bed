#ifndef YK_CONFIG_PAGES_NETWORK_CDDNSSETTINGS_H
#define YK_CONFIG_PAGES_NETWORK_CDDNSSETTINGS_H

#include <vector>

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The DDNS page.
class CDDNSSettings : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CDDNSSettings(QWidget* parent);

    // Fills the service type choice from the device's type codes.
    void SetSupportDDNSTypeList(const std::vector<int>& types);
    const std::vector<int>& SupportDDNSTypes() const { return m_vecDDNSTypes; }

    // The record as loaded and as edited; the window reads config id 3
    // into it.
    NET_DVR_DDNSPARA_V30 m_struDdnsCfg{};

private:
    std::vector<int> m_vecDDNSTypes;
};

}  // namespace YKConfig

#endif

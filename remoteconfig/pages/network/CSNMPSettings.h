#ifndef YK_CONFIG_PAGES_NETWORK_CSNMPSETTINGS_H
#define YK_CONFIG_PAGES_NETWORK_CSNMPSETTINGS_H

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The SNMP page.
class CSNMPSettings : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CSNMPSettings(QWidget* parent);

    void ShowSNMPInfo();

    // The window fills it (config id 23) before ShowSNMPInfo.
    tagNET_DVR_SNMPCFG_V30 m_struSnmpCfg{};
};

}  // namespace YKConfig

#endif

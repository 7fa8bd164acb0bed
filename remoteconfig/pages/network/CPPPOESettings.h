#ifndef YK_CONFIG_PAGES_NETWORK_CPPPOESETTINGS_H
#define YK_CONFIG_PAGES_NETWORK_CPPPOESETTINGS_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The PPPoE page.
class CPPPOESettings : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CPPPOESettings(QWidget* parent);

    // Shows the PPPoE part of config id 2; `dhcpAndPppoe` decides whether
    // the page is enabled while the device dials.
    void ShowPPPOEInfo(int dhcpAndPppoe);
    int DHCPAndPPPoEFlag() const { return m_iDHCPAndPPPoE; }

private:
    int m_iDHCPAndPPPoE = 0;
};

}  // namespace YKConfig

#endif

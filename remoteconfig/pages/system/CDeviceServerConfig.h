#ifndef YK_CONFIG_PAGES_SYSTEM_CDEVICESERVERCONFIG_H
#define YK_CONFIG_PAGES_SYSTEM_CDEVICESERVERCONFIG_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The switches of the device's own services.
class CDeviceServerConfig : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CDeviceServerConfig(QWidget* parent);

    // Reads the service switches (config id 86) and shows those the
    // device offers.
    void ShowDevServerInfo();
};

}  // namespace YKConfig

#endif

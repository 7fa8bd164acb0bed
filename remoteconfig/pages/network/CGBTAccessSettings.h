#ifndef YK_CONFIG_PAGES_NETWORK_CGBTACCESSSETTINGS_H
#define YK_CONFIG_PAGES_NETWORK_CGBTACCESSSETTINGS_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The GB/T 28181 access page.
class CGBTAccessSettings : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CGBTAccessSettings(QWidget* parent);

    void ShowGBTAccessInfo();
};

}  // namespace YKConfig

#endif

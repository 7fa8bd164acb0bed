#ifndef YK_CONFIG_PAGES_SYSTEM_CSYSTEMMAINTENANCE_H
#define YK_CONFIG_PAGES_SYSTEM_CSYSTEMMAINTENANCE_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The device maintenance page: reboot, defaults, upgrade and the configuration file.
class CSystemMaintenance : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CSystemMaintenance(QWidget* parent);
};

}  // namespace YKConfig

#endif

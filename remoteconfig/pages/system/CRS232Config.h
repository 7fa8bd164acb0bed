#ifndef YK_CONFIG_PAGES_SYSTEM_CRS232CONFIG_H
#define YK_CONFIG_PAGES_SYSTEM_CRS232CONFIG_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The RS-232 serial port page.
class CRS232Config : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CRS232Config(QWidget* parent);
};

}  // namespace YKConfig

#endif

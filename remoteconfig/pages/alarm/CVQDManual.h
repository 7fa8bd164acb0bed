#ifndef YK_CONFIG_PAGES_ALARM_CVQDMANUAL_H
#define YK_CONFIG_PAGES_ALARM_CVQDMANUAL_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The manual video quality diagnosis page.
class CVQDManual : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CVQDManual(QWidget* parent);
};

}  // namespace YKConfig

#endif

#ifndef YK_CONFIG_ALARMHOST_PERIPHERAL_CFAULTCONFIG_H
#define YK_CONFIG_ALARMHOST_PERIPHERAL_CFAULTCONFIG_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's fault handling page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CFaultConfig : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CFaultConfig(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

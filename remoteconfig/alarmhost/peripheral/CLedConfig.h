#ifndef YK_CONFIG_ALARMHOST_PERIPHERAL_CLEDCONFIG_H
#define YK_CONFIG_ALARMHOST_PERIPHERAL_CLEDCONFIG_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's LED screen page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CLedConfig : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CLedConfig(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

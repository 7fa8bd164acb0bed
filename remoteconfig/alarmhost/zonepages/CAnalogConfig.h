#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_CANALOGCONFIG_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_CANALOGCONFIG_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's analog sensor page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CAnalogConfig : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CAnalogConfig(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

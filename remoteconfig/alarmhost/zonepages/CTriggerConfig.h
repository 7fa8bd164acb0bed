#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_CTRIGGERCONFIG_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_CTRIGGERCONFIG_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's trigger page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CTriggerConfig : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CTriggerConfig(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

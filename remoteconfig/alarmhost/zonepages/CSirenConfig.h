#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_CSIRENCONFIG_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_CSIRENCONFIG_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's siren page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CSirenConfig : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CSirenConfig(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

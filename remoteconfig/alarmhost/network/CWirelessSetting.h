#ifndef YK_CONFIG_ALARMHOST_NETWORK_CWIRELESSSETTING_H
#define YK_CONFIG_ALARMHOST_NETWORK_CWIRELESSSETTING_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's wireless centre page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CWirelessSetting : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CWirelessSetting(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

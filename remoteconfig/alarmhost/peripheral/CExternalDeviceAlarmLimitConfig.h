#ifndef YK_CONFIG_ALARMHOST_PERIPHERAL_CEXTERNALDEVICEALARMLIMITCONFIG_H
#define YK_CONFIG_ALARMHOST_PERIPHERAL_CEXTERNALDEVICEALARMLIMITCONFIG_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's external device limit page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CExternalDeviceAlarmLimitConfig : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CExternalDeviceAlarmLimitConfig(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

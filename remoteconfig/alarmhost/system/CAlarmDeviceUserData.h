#ifndef YK_CONFIG_ALARMHOST_SYSTEM_CALARMDEVICEUSERDATA_H
#define YK_CONFIG_ALARMHOST_SYSTEM_CALARMDEVICEUSERDATA_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's device users page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CAlarmDeviceUserData : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CAlarmDeviceUserData(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

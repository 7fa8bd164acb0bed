#ifndef YK_CONFIG_ALARMHOST_SYSTEM_CDEVICEBASEINFO_H
#define YK_CONFIG_ALARMHOST_SYSTEM_CDEVICEBASEINFO_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's base information page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CDeviceBaseInfo : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CDeviceBaseInfo(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

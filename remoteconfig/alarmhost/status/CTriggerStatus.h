#ifndef YK_CONFIG_ALARMHOST_STATUS_CTRIGGERSTATUS_H
#define YK_CONFIG_ALARMHOST_STATUS_CTRIGGERSTATUS_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's trigger status page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CTriggerStatus : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CTriggerStatus(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

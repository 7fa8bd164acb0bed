#ifndef YK_CONFIG_ALARMHOST_STATUS_CSIRENSTATUS_H
#define YK_CONFIG_ALARMHOST_STATUS_CSIRENSTATUS_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's siren status page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CSirenStatus : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CSirenStatus(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

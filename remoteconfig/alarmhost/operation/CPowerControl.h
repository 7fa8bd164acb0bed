#ifndef YK_CONFIG_ALARMHOST_OPERATION_CPOWERCONTROL_H
#define YK_CONFIG_ALARMHOST_OPERATION_CPOWERCONTROL_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's power control page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CPowerControl : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CPowerControl(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

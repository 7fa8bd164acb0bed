#ifndef YK_CONFIG_ALARMHOST_SYSTEM_CAUDIOCTRL_H
#define YK_CONFIG_ALARMHOST_SYSTEM_CAUDIOCTRL_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's prompt audio page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CAudioCtrl : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CAudioCtrl(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

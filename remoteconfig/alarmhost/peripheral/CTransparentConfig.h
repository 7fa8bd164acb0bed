#ifndef YK_CONFIG_ALARMHOST_PERIPHERAL_CTRANSPARENTCONFIG_H
#define YK_CONFIG_ALARMHOST_PERIPHERAL_CTRANSPARENTCONFIG_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's transparent channel page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CTransparentConfig : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CTransparentConfig(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

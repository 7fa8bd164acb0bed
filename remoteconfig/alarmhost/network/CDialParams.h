#ifndef YK_CONFIG_ALARMHOST_NETWORK_CDIALPARAMS_H
#define YK_CONFIG_ALARMHOST_NETWORK_CDIALPARAMS_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's dial centre page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CDialParams : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CDialParams(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

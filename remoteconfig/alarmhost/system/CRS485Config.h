#ifndef YK_CONFIG_ALARMHOST_SYSTEM_CRS485CONFIG_H
#define YK_CONFIG_ALARMHOST_SYSTEM_CRS485CONFIG_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's RS-485 page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CRS485Config : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CRS485Config(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

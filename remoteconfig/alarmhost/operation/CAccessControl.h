#ifndef YK_CONFIG_ALARMHOST_OPERATION_CACCESSCONTROL_H
#define YK_CONFIG_ALARMHOST_OPERATION_CACCESSCONTROL_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's access control page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CAccessControl : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CAccessControl(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

#ifndef YK_CONFIG_ALARMHOST_OPERATION_CSUBSYSTEMOPREATION_H
#define YK_CONFIG_ALARMHOST_OPERATION_CSUBSYSTEMOPREATION_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's subsystem operation page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CSubsystemOpreation : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CSubsystemOpreation(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

#ifndef YK_CONFIG_ALARMHOST_OPERATION_CSIRENOPERATION_H
#define YK_CONFIG_ALARMHOST_OPERATION_CSIRENOPERATION_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's siren operation page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CSirenOperation : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CSirenOperation(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

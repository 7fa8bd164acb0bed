#ifndef YK_CONFIG_ALARMHOST_OPERATION_CTRIGGEROPERATION_H
#define YK_CONFIG_ALARMHOST_OPERATION_CTRIGGEROPERATION_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's trigger operation page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CTriggerOperation : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CTriggerOperation(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

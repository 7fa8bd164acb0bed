#ifndef YK_CONFIG_ALARMHOST_PERIPHERAL_CLEDOPERATION_H
#define YK_CONFIG_ALARMHOST_PERIPHERAL_CLEDOPERATION_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's LED operation page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CLEDOperation : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CLEDOperation(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

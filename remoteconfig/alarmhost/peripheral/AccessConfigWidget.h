#ifndef YK_CONFIG_ALARMHOST_PERIPHERAL_ACCESSCONFIGWIDGET_H
#define YK_CONFIG_ALARMHOST_PERIPHERAL_ACCESSCONFIGWIDGET_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's access gateway page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class AccessConfigWidget : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit AccessConfigWidget(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

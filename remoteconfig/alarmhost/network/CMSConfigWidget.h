#ifndef YK_CONFIG_ALARMHOST_NETWORK_CMSCONFIGWIDGET_H
#define YK_CONFIG_ALARMHOST_NETWORK_CMSCONFIGWIDGET_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's platform access page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CMSConfigWidget : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CMSConfigWidget(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

#ifndef YK_CONFIG_ALARMHOST_POINTS_POINTCONFIGWIDGET_H
#define YK_CONFIG_ALARMHOST_POINTS_POINTCONFIGWIDGET_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's points page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class PointConfigWidget : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit PointConfigWidget(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

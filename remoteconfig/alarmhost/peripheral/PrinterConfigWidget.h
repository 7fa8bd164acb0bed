#ifndef YK_CONFIG_ALARMHOST_PERIPHERAL_PRINTERCONFIGWIDGET_H
#define YK_CONFIG_ALARMHOST_PERIPHERAL_PRINTERCONFIGWIDGET_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's printer page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class PrinterConfigWidget : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit PrinterConfigWidget(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

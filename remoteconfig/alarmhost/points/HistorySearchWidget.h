#ifndef YK_CONFIG_ALARMHOST_POINTS_HISTORYSEARCHWIDGET_H
#define YK_CONFIG_ALARMHOST_POINTS_HISTORYSEARCHWIDGET_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's history search page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class HistorySearchWidget : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit HistorySearchWidget(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

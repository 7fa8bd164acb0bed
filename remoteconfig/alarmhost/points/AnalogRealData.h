#ifndef YK_CONFIG_ALARMHOST_POINTS_ANALOGREALDATA_H
#define YK_CONFIG_ALARMHOST_POINTS_ANALOGREALDATA_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's analog real-time data page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class AnalogRealData : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit AnalogRealData(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

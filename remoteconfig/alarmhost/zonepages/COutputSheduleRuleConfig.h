#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_COUTPUTSHEDULERULECONFIG_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_COUTPUTSHEDULERULECONFIG_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's output schedule rule page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class COutputSheduleRuleConfig : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit COutputSheduleRuleConfig(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

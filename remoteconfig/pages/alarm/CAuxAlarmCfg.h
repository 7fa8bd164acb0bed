#ifndef YK_CONFIG_PAGES_ALARM_CAUXALARMCFG_H
#define YK_CONFIG_PAGES_ALARM_CAUXALARMCFG_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The auxiliary alarm page: PIR, wireless and emergency alarms of cameras.
class CAuxAlarmCfg : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CAuxAlarmCfg(QWidget* parent);
};

}  // namespace YKConfig

#endif

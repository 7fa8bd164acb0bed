#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_CSUBSYSTEMCONFIG_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_CSUBSYSTEMCONFIG_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's subsystem page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CSubsystemConfig : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CSubsystemConfig(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

#ifndef YK_CONFIG_ALARMHOST_STATUS_CSTORAGEBATTERYSTATUS_H
#define YK_CONFIG_ALARMHOST_STATUS_CSTORAGEBATTERYSTATUS_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's storage battery status page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CStorageBatteryStatus : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CStorageBatteryStatus(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

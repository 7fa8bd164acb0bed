#ifndef YK_CONFIG_ALARMHOST_STATUS_CDEFENCEAREASTATUS_H
#define YK_CONFIG_ALARMHOST_STATUS_CDEFENCEAREASTATUS_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's zone status page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CDefenceAreaStatus : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CDefenceAreaStatus(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

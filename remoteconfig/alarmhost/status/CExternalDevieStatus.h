#ifndef YK_CONFIG_ALARMHOST_STATUS_CEXTERNALDEVIESTATUS_H
#define YK_CONFIG_ALARMHOST_STATUS_CEXTERNALDEVIESTATUS_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's external device status page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CExternalDevieStatus : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CExternalDevieStatus(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

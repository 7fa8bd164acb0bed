#ifndef YK_CONFIG_ALARMHOST_NETWORK_CUPLOADMODECFG_H
#define YK_CONFIG_ALARMHOST_NETWORK_CUPLOADMODECFG_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's report upload page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CUploadModeCfg : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CUploadModeCfg(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

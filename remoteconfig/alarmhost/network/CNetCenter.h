#ifndef YK_CONFIG_ALARMHOST_NETWORK_CNETCENTER_H
#define YK_CONFIG_ALARMHOST_NETWORK_CNETCENTER_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's network centre page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CNetCenter : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CNetCenter(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

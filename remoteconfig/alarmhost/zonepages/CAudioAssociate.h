#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_CAUDIOASSOCIATE_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_CAUDIOASSOCIATE_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's audio association page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CAudioAssociate : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CAudioAssociate(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

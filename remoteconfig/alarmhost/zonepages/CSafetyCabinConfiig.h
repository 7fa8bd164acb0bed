#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_CSAFETYCABINCONFIIG_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_CSAFETYCABINCONFIIG_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's safety cabin page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CSafetyCabinConfiig : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CSafetyCabinConfiig(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

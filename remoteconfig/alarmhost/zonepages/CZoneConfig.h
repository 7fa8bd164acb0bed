#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_CZONECONFIG_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_CZONECONFIG_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm panel's zone page, made by the panel windows' page factories.
// It holds no form yet: the windows can already build, keep and show it.
class CZoneConfig : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CZoneConfig(QWidget* parent = nullptr);

    bool ShowWnd() override;
};

}  // namespace YKConfig

#endif

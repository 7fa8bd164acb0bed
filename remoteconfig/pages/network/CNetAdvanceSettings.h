#ifndef YK_CONFIG_PAGES_NETWORK_CNETADVANCESETTINGS_H
#define YK_CONFIG_PAGES_NETWORK_CNETADVANCESETTINGS_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The advanced network page: DNS, alarm host and multicast.
class CNetAdvanceSettings : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CNetAdvanceSettings(QWidget* parent);

    void ShowAdvanceInfo();
};

}  // namespace YKConfig

#endif

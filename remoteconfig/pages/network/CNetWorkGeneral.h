#ifndef YK_CONFIG_PAGES_NETWORK_CNETWORKGENERAL_H
#define YK_CONFIG_PAGES_NETWORK_CNETWORKGENERAL_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The general network page: addresses, ports and network cards.
class CNetWorkGeneral : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CNetWorkGeneral(QWidget* parent);
};

}  // namespace YKConfig

#endif

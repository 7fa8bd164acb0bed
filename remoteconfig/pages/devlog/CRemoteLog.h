#ifndef YK_CONFIG_PAGES_DEVLOG_CREMOTELOG_H
#define YK_CONFIG_PAGES_DEVLOG_CREMOTELOG_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The device log search page.
class CRemoteLog : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CRemoteLog(QWidget* parent);

    // Set by the opening window before each showing: 1 when the device
    // is reached through a matrix login (its log is searched by slot), 0
    // otherwise; the slot, -1 when none.
    int m_iDeviceKind = 0;
    int m_iSlotNum = -1;
};

}  // namespace YKConfig

#endif

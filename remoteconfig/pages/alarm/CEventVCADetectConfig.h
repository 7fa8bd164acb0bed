#ifndef YK_CONFIG_PAGES_ALARM_CEVENTVCADETECTCONFIG_H
#define YK_CONFIG_PAGES_ALARM_CEVENTVCADETECTCONFIG_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The VCA exception page.
class CEventVCADetectConfig : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CEventVCADetectConfig(QWidget* parent);
};

}  // namespace YKConfig

#endif

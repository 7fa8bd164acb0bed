#ifndef YK_CONFIG_PAGES_ALARM_CEVENTEXCEPTION_H
#define YK_CONFIG_PAGES_ALARM_CEVENTEXCEPTION_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The exception actions page (config id 88).
class CEventException : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CEventException(QWidget* parent);
};

}  // namespace YKConfig

#endif

#ifndef YK_CONFIG_PAGES_SYSTEM_CSYSTEMTIME_H
#define YK_CONFIG_PAGES_SYSTEM_CSYSTEMTIME_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The device time page: time zone, NTP and daylight saving time.
class CSystemTime : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CSystemTime(QWidget* parent);
};

}  // namespace YKConfig

#endif

#ifndef YK_CONFIG_ALARMHOST_STATUS_CDEFENCEAREASTATUS_H
#define YK_CONFIG_ALARMHOST_STATUS_CDEFENCEAREASTATUS_H

#include "status/CAlarmStatusPage.h"

namespace YKConfig {

// The alarm panel's zones: alarm, guard, bypass, fault and alarm memory of each.
class CDefenceAreaStatus : public CAlarmStatusPage {
    Q_OBJECT

public:
    explicit CDefenceAreaStatus(QWidget* parent = nullptr);

protected:
    void ShowStatus() override;
    QString StatusName() const override { return tr("Defence area status"); }
};

}  // namespace YKConfig

#endif

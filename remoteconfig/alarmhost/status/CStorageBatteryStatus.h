#ifndef YK_CONFIG_ALARMHOST_STATUS_CSTORAGEBATTERYSTATUS_H
#define YK_CONFIG_ALARMHOST_STATUS_CSTORAGEBATTERYSTATUS_H

#include "status/CAlarmStatusPage.h"

namespace YKConfig {

// The voltage of the alarm panel's storage battery.
class CStorageBatteryStatus : public CAlarmStatusPage {
    Q_OBJECT

public:
    explicit CStorageBatteryStatus(QWidget* parent = nullptr);

protected:
    void ShowStatus() override;
    QString StatusName() const override { return tr("Storage status"); }
};

}  // namespace YKConfig

#endif

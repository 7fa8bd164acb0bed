#ifndef YK_CONFIG_ALARMHOST_STATUS_CTRIGGERSTATUS_H
#define YK_CONFIG_ALARMHOST_STATUS_CTRIGGERSTATUS_H

#include "status/CAlarmStatusPage.h"

namespace YKConfig {

// Whether each of the alarm panel's triggers is switched on.
class CTriggerStatus : public CAlarmStatusPage {
    Q_OBJECT

public:
    explicit CTriggerStatus(QWidget* parent = nullptr);

protected:
    void ShowStatus() override;
    QString StatusName() const override { return tr("Trigger status"); }
};

}  // namespace YKConfig

#endif

#ifndef YK_CONFIG_ALARMHOST_STATUS_CSIRENSTATUS_H
#define YK_CONFIG_ALARMHOST_STATUS_CSIRENSTATUS_H

#include "status/CAlarmStatusPage.h"

namespace YKConfig {

// Whether each of the alarm panel's sirens sounds.
class CSirenStatus : public CAlarmStatusPage {
    Q_OBJECT

public:
    explicit CSirenStatus(QWidget* parent = nullptr);

protected:
    void ShowStatus() override;
    QString StatusName() const override { return tr("Siren status"); }
};

}  // namespace YKConfig

#endif

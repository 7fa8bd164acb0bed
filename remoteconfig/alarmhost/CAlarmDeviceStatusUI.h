#ifndef YK_CONFIG_ALARMHOST_CALARMDEVICESTATUSUI_H
#define YK_CONFIG_ALARMHOST_CALARMDEVICESTATUSUI_H

#include "CAlarmDeviceBaseUI.h"

namespace YKConfig {

// The alarm host's status window (window kind 3).
class CAlarmDeviceStatusUI : public CAlarmDeviceBaseUI {
    Q_OBJECT

public:
    explicit CAlarmDeviceStatusUI(QWidget* parent);

    bool Init(int loginId, const char* userName) override;
};

}  // namespace YKConfig

#endif
